#pragma once
// The frame the software effects share: clipping like Put, locking the picture and the back
// buffer, and keeping every pixel access inside both surfaces.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/elDraw_screen.h"

namespace elDraw::effects {

// A rectangle of W x H pixels read at (left, top) of the picture and written at (x, y) of
// the back buffer.
struct Span {
  int64_t x = 0, y = 0, left = 0, top = 0, w = 0, h = 0;
};

// Clips as Put does: shorten on the right and bottom edges of PlayArea, move the source start
// with the destination on the left and top edges. False when nothing is left (W or H < 0);
// W or H of 0 is still a span (it locks and draws nothing).
inline bool ClipToPlayArea(int x, int y, int left, int top, int right, int bottom, Span& s) {
  const platform::Rect& a = PlayArea;
  s = Span{x, y, left, top, int64_t(right) - left, int64_t(bottom) - top};
  if (s.x + s.w > a.right) s.w = a.right - s.x;
  if (s.y + s.h > a.bottom) s.h = a.bottom - s.y;
  if (s.x < a.left) {
    s.left += a.left - s.x;
    s.w -= a.left - s.x;
    s.x = a.left;
  }
  if (s.y < a.top) {
    s.top += a.top - s.y;
    s.h -= a.top - s.y;
    s.y = a.top;
  }
  return s.w >= 0 && s.h >= 0;
}

// Narrows a clipped span further so that it reads only inside the picture and writes only
// inside the back buffer (the play area may reach past the back buffer, and callers may pass
// rectangles outside their picture). W or H may become 0.
inline void FitSurfaces(Span& s, const platform::LockedPixels& src,
                        const platform::LockedPixels& dst) {
  auto cut = [](int64_t& pos, int64_t& start, int64_t& len, int64_t posMax, int64_t startMax) {
    int64_t lead = std::max<int64_t>({0, -pos, -start});
    pos += lead;
    start += lead;
    len -= lead;
    len = std::min({len, posMax - pos, startMax - start});
    if (len < 0) len = 0;
  };
  cut(s.x, s.left, s.w, dst.width, src.width);
  cut(s.y, s.top, s.h, dst.height, src.height);
}

// The picture's surface and the back buffer, locked together for one pixel loop.
struct LockedPair {
  platform::Surface* srcSurface = nullptr;
  platform::Surface* dstSurface = nullptr;
  platform::LockedPixels src, dst;

  // Locks the picture, then the back buffer; false (nothing left locked) when either fails.
  bool Lock(int slot) {
    srcSurface = ObjectSurface(slot);
    dstSurface = BackBufferSurface();
    if (srcSurface == nullptr || !platform::Lock(*srcSurface, src)) {
      srcSurface = nullptr;
      return false;
    }
    if (dstSurface == nullptr || !platform::Lock(*dstSurface, dst)) {
      platform::Unlock(*srcSurface);
      srcSurface = dstSurface = nullptr;
      return false;
    }
    return true;
  }
  void Unlock() {
    if (srcSurface) platform::Unlock(*srcSurface);
    if (dstSurface) platform::Unlock(*dstSurface);
    srcSurface = dstSurface = nullptr;
  }
  const uint16_t* SrcRow(int64_t y) const { return src.pixels + y * src.pitch; }
  uint16_t* DstRow(int64_t y) const { return dst.pixels + y * dst.pitch; }
};

// The frame of the Put-shaped software blits: clip, lock, fit, run body(span, pair), unlock.
// Returns 1 when drawn or nothing to draw, 0 when a lock failed.
template <class Body>
int SoftwareBlit(int x, int y, int slot, int left, int top, int right, int bottom, Body&& body) {
  Span span;
  if (!ClipToPlayArea(x, y, left, top, right, bottom, span)) return 1;
  LockedPair pair;
  if (!pair.Lock(slot)) return 0;
  FitSurfaces(span, pair.src, pair.dst);
  if (span.w > 0 && span.h > 0) body(span, pair);
  pair.Unlock();
  return 1;
}

// A float as an int, truncated toward zero, clamped to lo..hi; NaN gives lo.
inline int TruncClamp(double v, int lo, int hi) {
  if (!(v > lo)) return lo;
  if (v >= hi) return hi;
  return static_cast<int>(v);
}

inline int ClampLevel(int level) { return std::clamp(level, 0, 31); }

// Sum of two ints saturated to the int range (positions far off stay far off).
inline int AddSat(int64_t a, int64_t b) {
  return static_cast<int>(std::clamp<int64_t>(a + b, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}

}  // namespace elDraw::effects
