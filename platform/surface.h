#pragma once
#include <cstddef>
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
  // Source colour key: with a keyed copy, source pixels equal to colorKey are skipped.
  bool hasColorKey = false;
  uint16_t colorKey = 0;
  // Test hook: the next failLocks calls of Lock fail.
  int failLocks = 0;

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
  // Brings a lost surface back; its contents are kept (memory is never really lost).
  void Restore() { lost = false; }
  void SetColorKey(uint16_t key) { hasColorKey = true; colorKey = key; }
};

// Result of the copies and fills below.
enum class BlitResult {
  Ok,
  Lost,     // the source or the destination is lost; nothing was drawn
  Invalid,  // a rectangle lies outside its surface (or is reversed); nothing was drawn
};

// Plain or keyed copy of srcRect of src to (x, y) of dst. Validates, never clips: the
// source rectangle must lie inside src and the destination rectangle inside dst. A
// rectangle of width or height 0 is valid and draws nothing.
BlitResult CopyRect(Surface& dst, int x, int y, const Surface& src, const Rect& srcRect,
                    bool keyed);
// Nearest-neighbour stretch of srcRect onto dstRect, optionally keyed; validated as above.
BlitResult StretchRect(Surface& dst, const Rect& dstRect, const Surface& src,
                       const Rect& srcRect, bool keyed);
// Fills the rectangle (the whole surface when rect is null) with the pixel value.
BlitResult FillRect(Surface& dst, const Rect* rect, uint16_t value);

// Direct pixel access for the software effects. Fails (nullptr) when the surface is lost or
// a lock failure was injected. Unlock does nothing but documents the end of the pixel loop.
struct LockedPixels {
  uint16_t* pixels = nullptr;
  int pitch = 0;  // pixels per row
  int width = 0;
  int height = 0;
};
bool Lock(Surface& surface, LockedPixels& out);
inline void Unlock(Surface&) {}

}  // namespace platform
