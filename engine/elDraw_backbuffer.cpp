// Back-buffer effects: inversion, rising and in-place blurs, 2x and 4x zooms through the
// Buffer slot, a circular mosaic and additive noise. They change the back buffer in place
// after the frame has been drawn into it.
#include "engine/elDraw_backbuffer.h"

#include <algorithm>
#include <cstdint>

#include "engine/elDraw.h"
#include "platform/text.h"

namespace elDraw {

namespace {

// The back buffer locked for one effect, with reads outside it answering black.
struct Back {
  // Null while nothing is locked, so Unlock after a failed Lock does nothing.
  platform::Surface* surface = nullptr;
  platform::LockedPixels px;

  // Fetches the back buffer afresh on every call and locks it into px. On failure surface goes
  // back to null and the effect returns 0 without touching pixels.
  bool Lock() {
    surface = BackBufferSurface();
    if (surface == nullptr || !platform::Lock(*surface, px)) {
      surface = nullptr;
      return false;
    }
    return true;
  }
  void Unlock() {
    if (surface) platform::Unlock(*surface);
    surface = nullptr;
  }
  bool Inside(int64_t x, int64_t y) const {
    return x >= 0 && y >= 0 && x < px.width && y < px.height;
  }
  // Reads outside the buffer give 0, so edge pixels blend with black. At has no bounds check:
  // callers keep X and Y inside through Within.
  uint16_t Get(int64_t x, int64_t y) const {
    return Inside(x, y) ? px.pixels[y * px.pitch + x] : uint16_t(0);
  }
  uint16_t& At(int64_t x, int64_t y) const { return px.pixels[y * px.pitch + x]; }
};

// No masking: each channel must already be 0..31. Mean4 averages to stay in range and NoiseWith
// clamps to 31.
uint16_t Join(int r, int g, int b) {
  return uint16_t((r << RedPos) | (g << GreenPos) | (b << BluePos));
}

// Range [lo, hi] of loop indices i (from first to last) whose pixel origin + i lies in
// 0..size-1; empty when lo > hi.
void Within(int64_t first, int64_t last, int64_t origin, int64_t size, int64_t& lo, int64_t& hi) {
  // Example: first 1, last 8 (height 10), origin y = -3, size 480 gives lo = max(1, 3) = 3 and hi
  // = min(8, 482) = 8. Rows 3..8 land on Y 0..5.
  lo = std::max(first, -origin);
  hi = std::min(last, size - 1 - origin);
}

int NextCursor(int32_t& cursor) {
  // Returns the entry at the cursor before advancing it, so the cursor must be in 0..9999 on
  // entry.
  const int n = NoiseTable[cursor];
  if (++cursor >= 10000) cursor = Random() % 1000;
  return n;
}

// Mean of four pixels per 5-bit channel, the flagged channels then faded by one.
uint16_t Mean4(uint16_t a, uint16_t b, uint16_t c, uint16_t d, bool fr, bool fg, bool fb) {
  const RgbSplit& A = RgbSplitTable[a];
  const RgbSplit& B = RgbSplitTable[b];
  const RgbSplit& C = RgbSplitTable[c];
  const RgbSplit& D = RgbSplitTable[d];
  // Four channel values of at most 31 sum to at most 124, and the shift by 2 brings that back to
  // 0..31. The fade below stops at 0.
  int r = (A.red + B.red + C.red + D.red) >> 2;
  int g = (A.green + B.green + C.green + D.green) >> 2;
  int bl = (A.blue + B.blue + C.blue + D.blue) >> 2;
  if (fr && r > 0) --r;
  if (fg && g > 0) --g;
  if (fb && bl > 0) --bl;
  return Join(r, g, bl);
}

int RiseBlurWith(int32_t& cursor, int32_t& counter, bool fr, bool fg, bool fb, int x, int y,
                 int width, int height) {
  // Rows run top down, so the pixels read below are still unchanged in this pass, and each call
  // moves the picture up one pixel. The counter counts pixels since the last break. Example: with
  // a table entry of 5 and counter 0, four pixels take the mean and the fifth is a plain copy,
  // which resets the counter and advances the cursor. Counter and cursor carry on across rows and
  // calls.
  Back b;
  if (!b.Lock()) return 0;
  int64_t r0, r1, c0, c1;
  Within(1, int64_t(height) - 2, y, b.px.height, r0, r1);
  Within(1, int64_t(width) - 2, x, b.px.width, c0, c1);
  for (int64_t r = r0; r <= r1; ++r) {
    const int64_t Y = y + r;
    for (int64_t c = c0; c <= c1; ++c) {
      const int64_t X = x + c;
      ++counter;
      if (counter < NoiseTable[cursor]) {
        // The four pixels around (X, Y+1): its left and right neighbours, the pixel above it and
        // the pixel below it.
        b.At(X, Y) = Mean4(b.Get(X - 1, Y + 1), b.Get(X + 1, Y + 1), b.Get(X, Y),
                           b.Get(X, Y + 2), fr, fg, fb);
      } else {
        b.At(X, Y) = b.Get(X, Y + 1);
        counter = 0;
        NextCursor(cursor);
      }
    }
  }
  b.Unlock();
  return 1;
}

int BlurWith(bool fr, bool fg, bool fb, int x, int y, int width, int height) {
  Back b;
  if (!b.Lock()) return 0;
  int64_t r0, r1, c0, c1;
  Within(1, int64_t(height) - 2, y, b.px.height, r0, r1);
  Within(1, int64_t(width) - 2, x, b.px.width, c0, c1);
  for (int64_t r = r0; r <= r1; ++r) {
    const int64_t Y = y + r;
    for (int64_t c = c0; c <= c1; ++c) {
      const int64_t X = x + c;
      // Works in place in reading order, so the left and upper neighbours are already blurred in
      // this pass. The smear therefore leans right and down.
      b.At(X, Y) = Mean4(b.Get(X - 1, Y), b.Get(X + 1, Y), b.Get(X, Y - 1), b.Get(X, Y + 1), fr,
                         fg, fb);
    }
  }
  b.Unlock();
  return 1;
}

// Enlargement by `scale` (2 or 4) into the Buffer; `part` x `part` of each block is written
// in the modes other than 0.
int ZoomBy(int scale, int part, int x, int y, int width, int height, int mode) {
  // Reads the back buffer from (x, y) and writes blocks into the Buffer from its own origin.
  platform::Surface* buffer = ObjectSurface(BufferSlot);
  platform::LockedPixels bp;
  if (buffer == nullptr || !platform::Lock(*buffer, bp)) return 0;
  Back b;
  if (!b.Lock()) {
    platform::Unlock(*buffer);
    return 0;
  }
  const int fill = mode == 0 ? scale : part;
  // Example: Buffer 640 wide, scale 4, width 200 gives min(200, 160) = 160 source columns.
  const int64_t rows = std::min<int64_t>(height, (int64_t(bp.height) + scale - 1) / scale);
  const int64_t cols = std::min<int64_t>(width, (int64_t(bp.width) + scale - 1) / scale);
  for (int64_t r = 0; r < rows; ++r) {
    for (int64_t c = 0; c < cols; ++c) {
      const uint16_t p = b.Get(int64_t(x) + c, int64_t(y) + r);
      // With a mode other than 0, the unwritten pixels of each block keep what the Buffer held
      // before.
      for (int j = 0; j < fill; ++j) {
        const int64_t by = r * scale + j;
        if (by >= bp.height) break;
        for (int i = 0; i < fill; ++i) {
          const int64_t bx = c * scale + i;
          if (bx >= bp.width) break;
          bp.pixels[by * bp.pitch + bx] = p;
        }
      }
    }
  }
  // Both surfaces are released before PutSolid draws the Buffer onto the back buffer.
  platform::Unlock(*buffer);
  b.Unlock();
  // Drawn back as large as the Buffer allows.
  const int64_t w = std::min<int64_t>(int64_t(width) * scale, bp.width);
  const int64_t h = std::min<int64_t>(int64_t(height) * scale, bp.height);
  // Example: width 200, scale 2, Buffer 640 wide gives w = min(400, 640) = 400.
  PutSolid(x, y, BufferSlot, 0, 0, int(w), int(h));
  return 1;
}

int NoiseWith(int32_t& cursor, bool nr, bool ng, bool nb, int shift, int x, int y, int width,
              int height) {
  Back b;
  if (!b.Lock()) return 0;
  // Each added value is the table entry shifted by this amount. Example: an entry of 3 with shift
  // 2 adds 12, so a channel of 25 becomes 31.
  shift = std::clamp(shift, 0, 16);
  int64_t r0, r1, c0, c1;
  Within(0, int64_t(height) - 1, y, b.px.height, r0, r1);
  Within(0, int64_t(width) - 1, x, b.px.width, c0, c1);
  for (int64_t r = r0; r <= r1; ++r) {
    for (int64_t c = c0; c <= c1; ++c) {
      uint16_t& p = b.At(x + c, y + r);
      // One cursor step per pixel, so consecutive calls read on through the table.
      const int n = NextCursor(cursor) << shift;
      const RgbSplit& s = RgbSplitTable[p];
      const int red = nr ? std::min(s.red + n, 31) : s.red;
      const int green = ng ? std::min(s.green + n, 31) : s.green;
      const int blue = nb ? std::min(s.blue + n, 31) : s.blue;
      p = Join(red, green, blue);
    }
  }
  b.Unlock();
  return 1;
}

}  // namespace

void Invert(int left, int top, int right, int bottom) {
  platform::Surface* back = BackBufferSurface();
  // Does nothing on a lost back buffer. It draws through a Canvas rather than a pixel lock and
  // reports nothing.
  if (back == nullptr || back->lost) return;
  platform::Canvas canvas(back);
  canvas.Invert(platform::Rect{left, top, right, bottom});
}

int RiseBlur(int x, int y, int width, int height) {
  // Each variant has its own cursor and counter, so runs of RiseBlur and RiseBlurFade do not
  // disturb each other.
  return RiseBlurWith(RiseBlurCursor, RiseBlurCounter, false, false, false, x, y, width, height);
}

int RiseBlurFade(int fadeR, int fadeG, int fadeB, int x, int y, int width, int height) {
  return RiseBlurWith(RiseBlurFadeCursor, RiseBlurFadeCounter, fadeR != 0, fadeG != 0,
                      fadeB != 0, x, y, width, height);
}

int Blur(int x, int y, int width, int height) {
  return BlurWith(false, false, false, x, y, width, height);
}

int BlurFade(int fadeR, int fadeG, int fadeB, int x, int y, int width, int height) {
  return BlurWith(fadeR != 0, fadeG != 0, fadeB != 0, x, y, width, height);
}

int Zoom2(int x, int y, int width, int height, int mode) {
  return ZoomBy(2, 1, x, y, width, height, mode);
}

int Zoom4(int x, int y, int width, int height, int mode) {
  return ZoomBy(4, 2, x, y, width, height, mode);
}

int CircleMosaic(int centreX, int centreY, int radius, int cell) {
  Back b;
  if (!b.Lock()) return 0;
  // With a bad cell or radius the buffer is still locked and released, and 1 is returned.
  if (cell >= 1 && radius > 0) {
    const int64_t cx = centreX, cy = centreY, rad = radius;
    // The block grid starts at the circle's bounding square, or at the buffer edge when that is
    // clipped. Example: centre 100, radius 10, cell 4 puts block columns at offsets -10, -6, -2, 2
    // and 6. The colour comes from each block's top-left pixel, even when that pixel lies outside
    // the circle.
    const int64_t left = std::max(-rad, -cx), top = std::max(-rad, -cy);
    const int64_t right = std::min(rad, int64_t(b.px.width) - cx);
    const int64_t bottom = std::min(rad, int64_t(b.px.height) - cy);
    for (int64_t by = top; by < bottom; by += cell) {
      for (int64_t bx = left; bx < right; bx += cell) {
        const uint16_t p = b.Get(cx + bx, cy + by);
        for (int64_t j = by; j < by + cell && cy + j < b.px.height; ++j) {
          for (int64_t i = bx; i < bx + cell && cx + i < b.px.width; ++i) {
            // trunc(sqrt(d2)) < radius exactly when d2 < radius squared.
            if (i * i + j * j < rad * rad && b.Inside(cx + i, cy + j)) b.At(cx + i, cy + j) = p;
          }
        }
      }
    }
  }
  b.Unlock();
  return 1;
}

int Noise(int shift, int x, int y, int width, int height) {
  // All three channels share NoiseCursor, apart from NoiseRgb's cursor.
  return NoiseWith(NoiseCursor, true, true, true, shift, x, y, width, height);
}

int NoiseRgb(int noiseR, int noiseG, int noiseB, int shift, int x, int y, int width, int height) {
  return NoiseWith(NoiseRgbCursor, noiseR != 0, noiseG != 0, noiseB != 0, shift, x, y, width,
                   height);
}

}  // namespace elDraw
