#pragma once
#include <cstdint>
#include <vector>

// A 16-bit RGB565 picture in memory: what every drawable (back buffer, work surfaces,
// loaded pictures) is. Made zero-filled. Never lost, except through MarkLost (tests).
namespace platform {

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

struct Surface {
  int width = 0;
  int height = 0;
  int pitch = 0;                 // pixels per row (== width)
  std::vector<uint16_t> pixels;  // width * height
  bool lost = false;

  Surface() = default;
  Surface(int w, int h) { Resize(w, h); }
  void Resize(int w, int h) {
    width = w > 0 ? w : 0;
    height = h > 0 ? h : 0;
    pitch = width;
    pixels.assign(static_cast<size_t>(width) * height, 0);
    lost = false;
  }
  uint16_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * pitch; }
  const uint16_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * pitch; }
  bool Contains(const Rect& r) const {
    return r.left >= 0 && r.top >= 0 && r.right <= width && r.bottom <= height &&
           r.left <= r.right && r.top <= r.bottom;
  }
  void MarkLost() { lost = true; }
};

}  // namespace platform
