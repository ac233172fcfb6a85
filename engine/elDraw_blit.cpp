// Clear, fills and the PlayArea-clipped blits.
#include <algorithm>

#include "engine/elDraw.h"

namespace elDraw {
namespace {

// Returns 1 only when platform::FillRect reports Ok; a null surface gives 0 without a call. The
// rectangle is passed as given, with no clipping here.
int Fill(platform::Surface* surface, int left, int top, int right, int bottom, int pixel) {
  if (surface == nullptr) return 0;
  const platform::Rect r{left, top, right, bottom};
  return platform::FillRect(*surface, &r, static_cast<uint16_t>(pixel)) ==
                 platform::BlitResult::Ok
             ? 1
             : 0;
}

// The blit clipped to PlayArea (the source rectangle cut with it), into any destination
// surface.
int ClippedBlit(platform::Surface* dst, int x, int y, int slot, int left, int top, int right,
                int bottom, bool keyed) {
  // Right and bottom are cut first, from the unshifted position. For example, with area.right 640,
  // dx 600, l 0 and r 100, the end is 600 + 100 = 700, so r becomes 640 - 600 + 0 = 40.
  const platform::Rect& area = PlayArea;
  // 64-bit arithmetic: parked and far-off positions must not wrap around.
  int64_t l = left, t = top, r = right, b = bottom, dx = x, dy = y;
  if (dx + (r - l) > area.right) r = area.right - dx + l;
  if (dy + (b - t) > area.bottom) b = area.bottom - dy + t;
  // A start left of the play area moves the source left edge by the same amount. For example, dx
  // -10 gives l += 10 and dx 0.
  if (dx < area.left) {
    l += area.left - dx;
    dx = area.left;
  }
  if (dy < area.top) {
    t += area.top - dy;
    dy = area.top;
  }
  if (r < l || b < t) return 1;  // nothing of it lies in the play area
  // The slot and surfaces are checked only after the empty test, so a wholly clipped blit returns
  // 1 even for a bad slot or destination.
  if (slot < 0 || slot >= ObjectCount) return 0;
  platform::Surface* src = ObjectTable[slot].surface.get();
  if (dst == nullptr || src == nullptr) return 0;
  // Checks that the 64-bit edges fit in int before they are narrowed into platform::Rect.
  if (l < INT32_MIN || r > INT32_MAX || t < INT32_MIN || b > INT32_MAX) return 0;
  const platform::Rect rect{static_cast<int>(l), static_cast<int>(t), static_cast<int>(r),
                            static_cast<int>(b)};
  const platform::BlitResult result =
      platform::CopyRect(*dst, static_cast<int>(dx), static_cast<int>(dy), *src, rect, keyed);
  // A lost surface is reported as failure after Restore runs.
  if (result == platform::BlitResult::Lost) {
    Restore();  // this frame's picture is dropped
    return 0;
  }
  return result == platform::BlitResult::Ok ? 1 : 0;
}

}  // namespace

int Clear() { return Fill(BackBuffer.get(), 0, 0, ScreenWidth, ScreenHeight, 0); }

int ClearObject(int slot) {
  platform::Surface* s = ObjectSurface(slot);
  if (s == nullptr) return 0;
  return Fill(s, 0, 0, ObjectTable[slot].width, ObjectTable[slot].height, 0);
}

int ClearRect(int left, int top, int right, int bottom) {
  return Fill(BackBuffer.get(), left, top, right, bottom, 0);
}

// Draws four one-pixel strips in colour 0. Using &= means every strip is still drawn after a
// failure, and the result is 1 only if all four succeed.
int FrameRect(int left, int top, int right, int bottom) {
  platform::Surface* s = BackBuffer.get();
  int ok = Fill(s, left, top, right, top + 1, 0);
  ok &= Fill(s, left, bottom - 1, right, bottom, 0);
  ok &= Fill(s, left, top, left + 1, bottom, 0);
  ok &= Fill(s, right - 1, top, right, bottom, 0);
  return ok;
}

int WhiteOut() { return Fill(BackBuffer.get(), 0, 0, ScreenWidth, ScreenHeight, WhiteValue); }

int WhiteRect(int left, int top, int right, int bottom) {
  return Fill(BackBuffer.get(), left, top, right, bottom, WhiteValue);
}

int FillRect(int left, int top, int right, int bottom, int pixel) {
  return Fill(BackBuffer.get(), left, top, right, bottom, pixel);
}

// Clips to PlayArea first. Like ClippedBlit, an empty result counts as success (1), while a
// missing or unlockable back buffer gives 0.
int FillHalf(int left, int top, int right, int bottom, int pixel) {
  right = std::min(right, PlayArea.right);
  bottom = std::min(bottom, PlayArea.bottom);
  left = std::max(left, PlayArea.left);
  top = std::max(top, PlayArea.top);
  if (right < left || bottom < top) return 1;
  platform::Surface* s = BackBuffer.get();
  platform::LockedPixels px;
  if (s == nullptr || !platform::Lock(*s, px)) return 0;
  // The play area may reach past the back buffer: never touch pixels outside it.
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, px.width);
  bottom = std::min(bottom, px.height);
  const uint16_t mask = static_cast<uint16_t>(HalfMask);
  // Each pixel becomes (old >> 1 & HalfMask) + (pixel >> 1 & HalfMask). The halved colour is
  // computed once, outside the loops.
  const uint16_t c = static_cast<uint16_t>((static_cast<uint16_t>(pixel) >> 1) & mask);
  for (int y = top; y < bottom; ++y) {
    // Since pixels is uint16_t*, pitch counts pixels, not bytes. The size_t cast keeps y * pitch
    // from overflowing int.
    uint16_t* row = px.pixels + static_cast<size_t>(y) * px.pitch;
    for (int x = left; x < right; ++x)
      row[x] = static_cast<uint16_t>(((row[x] >> 1) & mask) + c);
  }
  platform::Unlock(*s);
  return 1;
}

// Put and PutToObject use the colour key (keyed true), while the Solid forms copy every pixel.
int Put(int x, int y, int slot, int left, int top, int right, int bottom) {
  return ClippedBlit(BackBuffer.get(), x, y, slot, left, top, right, bottom, true);
}

int PutSolid(int x, int y, int slot, int left, int top, int right, int bottom) {
  return ClippedBlit(BackBuffer.get(), x, y, slot, left, top, right, bottom, false);
}

// The clip is still PlayArea, not the destination object's size. A null ObjectSurface gives 0 only
// when something survives the clip.
int PutToObject(int destinationSlot, int x, int y, int slot, int left, int top, int right,
                int bottom) {
  return ClippedBlit(ObjectSurface(destinationSlot), x, y, slot, left, top, right, bottom, true);
}

int PutSolidToObject(int destinationSlot, int x, int y, int slot, int left, int top, int right,
                     int bottom) {
  return ClippedBlit(ObjectSurface(destinationSlot), x, y, slot, left, top, right, bottom,
                     false);
}

}  // namespace elDraw
