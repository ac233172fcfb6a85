#pragma once
// The shape of a small letter drawn in pixels: whether an M reads as an M (and a W as a W)
// rather than a block, checked on its ink cut to the ink's bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace lettershape {

// ink[y][x]: the pixel is lit. Rows of equal length.
using Ink = std::vector<std::vector<bool>>;

// The ink of the rectangle [left, right) x [top, bottom) for which `lit` holds, cut to the
// lit pixels' bounds (empty when none is lit).
inline Ink Cut(int left, int top, int right, int bottom, const std::function<bool(int, int)>& lit) {
  int l = right, r = left - 1, t = bottom, b = top - 1;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x)
      if (lit(x, y)) l = std::min(l, x), r = std::max(r, x), t = std::min(t, y), b = std::max(b, y);
  Ink ink;
  for (int y = t; y <= b; ++y) {
    ink.emplace_back();
    for (int x = l; x <= r; ++x) ink.back().push_back(lit(x, y));
  }
  return ink;
}

// The letters of a line of ink, split at the columns that hold no ink, each cut to its rows.
inline std::vector<Ink> Letters(const Ink& line) {
  std::vector<Ink> out;
  const int w = line.empty() ? 0 : static_cast<int>(line[0].size());
  const int h = static_cast<int>(line.size());
  auto empty = [&](int x) {
    for (int y = 0; y < h; ++y)
      if (line[y][x]) return false;
    return true;
  };
  for (int x = 0; x < w;) {
    if (empty(x)) {
      ++x;
      continue;
    }
    int end = x;
    while (end < w && !empty(end)) ++end;
    out.push_back(Cut(x, 0, end, h, [&](int px, int py) { return bool(line[py][px]); }));
    x = end;
  }
  return out;
}

// An M (openAtBottom) or a W: two stems at its outer columns (a W's legs may meet its peak
// on the bottom row), nothing between them on the row at its open end, and ink between them
// (the V hanging from the top, the peak rising from the bottom), none of it in the third of
// the letter next to the open end.
inline ::testing::AssertionResult StemsAndPoint(const Ink& ink, bool openAtBottom) {
  const int h = static_cast<int>(ink.size());
  const int w = h ? static_cast<int>(ink[0].size()) : 0;
  if (w < 3 || h < 3) return ::testing::AssertionFailure() << "no letter (" << w << "x" << h << ")";
  std::string picture;
  for (const auto& row : ink) {
    for (bool on : row) picture += on ? '#' : '.';
    picture += '\n';
  }
  const int openRow = openAtBottom ? h - 1 : 0;
  for (int y = 0; y < h; ++y) {
    if (!openAtBottom && y == h - 1) continue;
    if (!ink[y][0] || !ink[y][w - 1])
      return ::testing::AssertionFailure() << "a stem breaks on row " << y << "\n" << picture;
  }
  for (int x = 1; x < w - 1; ++x)
    if (ink[openRow][x])
      return ::testing::AssertionFailure() << "the open end is closed at column " << x << "\n"
                                           << picture;
  int inner = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 1; x < w - 1; ++x) {
      if (!ink[y][x]) continue;
      ++inner;
      const int fromOpen = openAtBottom ? h - 1 - y : y;
      if (3 * fromOpen < h)
        return ::testing::AssertionFailure()
               << "ink between the stems near the open end at column " << x << " row " << y
               << "\n" << picture;
    }
  if (inner == 0) return ::testing::AssertionFailure() << "nothing between the stems\n" << picture;
  return ::testing::AssertionSuccess();
}

}  // namespace lettershape
