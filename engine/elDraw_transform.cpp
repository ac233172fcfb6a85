// Transform blits: ripple surface, rotated and perspective tilings, edge smearing,
// refraction, light rays and the tunnel warp map.
#include "engine/elDraw_transform.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/elDraw.h"
#include "engine/elDraw_effects_internal.h"

namespace elDraw {

namespace {

using effects::LockedPair;
using effects::Span;

// Packs three channels into one pixel at RedPos, GreenPos and BluePos without masking them, so
// callers keep each channel within 0..31: the channel lambda, the min with 31 in PutGlow.
uint16_t Join(int r, int g, int b) {
  return uint16_t((r << RedPos) | (g << GreenPos) | (b << BluePos));
}

// Half-open test: the right and bottom edges of PlayArea are outside it.
bool InPlayArea(int64_t x, int64_t y) {
  return x >= PlayArea.left && x < PlayArea.right && y >= PlayArea.top && y < PlayArea.bottom;
}

// A pixel of a locked surface, or 0 outside it.
uint16_t Get(const platform::LockedPixels& p, int64_t x, int64_t y) {
  // The index treats pitch as a count of pixels per row, not bytes.
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) return 0;
  return p.pixels[y * p.pitch + x];
}
// Writes a pixel when it lies inside the surface.
void Set(const platform::LockedPixels& p, int64_t x, int64_t y, uint16_t v) {
  if (x < 0 || y < 0 || x >= p.width || y >= p.height) return;
  p.pixels[y * p.pitch + x] = v;
}

// v == v is false only for NaN, which gives 0. Values beyond ±9e15 saturate, so the cast never
// overflows int64. Everything else truncates towards zero, e.g. -2.7 gives -2.
int64_t TruncTo64(double v) {
  if (!(v == v)) return 0;
  if (v >= 9.0e15) return int64_t(9.0e15);
  if (v <= -9.0e15) return -int64_t(9.0e15);
  return static_cast<int64_t>(v);
}

// m must be positive; the result is in 0..m-1. Example: PositiveMod(-30, 360) gives -30 % 360 =
// -30, plus 360 = 330.
int64_t PositiveMod(int64_t v, int64_t m) {
  const int64_t r = v % m;
  return r < 0 ? r + m : r;
}

// Example: -90 gives 270 and 450 gives 90. SineTable is then read at a and a + 90, so at indices
// up to 449.
int NormalAngle(int angle) { return int(PositiveMod(angle, 360)); }

// The rotated tiling of both tile blits; zoomAt(j, zx, zy) gives the zooms of box row j and
// colour(p) the pixel written for a lit source pixel.
template <class Zooms, class Colour>
int RotateTile(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, int slot, int sl,
               int st, int sr, int sb, Zooms&& nextRow, Colour&& colour) {
  // Box sizes in int64, so right - left cannot overflow int.
  const int64_t BW = int64_t(boxRight) - boxLeft, BH = int64_t(boxBottom) - boxTop;
  // i0..i1 and j0..j1 are the box columns and rows inside PlayArea, counted from the box corner.
  // Example: boxLeft -10 with PlayArea.left 0 gives i0 = 10.
  int64_t i1 = BW, i0 = 0, j1 = BH, j0 = 0;
  if (boxLeft + BW > PlayArea.right) i1 = int64_t(PlayArea.right) - boxLeft;
  if (boxLeft < PlayArea.left) i0 = int64_t(PlayArea.left) - boxLeft;
  if (boxTop + BH > PlayArea.bottom) j1 = int64_t(PlayArea.bottom) - boxTop;
  if (boxTop < PlayArea.top) j0 = int64_t(PlayArea.top) - boxTop;
  // A box wholly outside PlayArea, or an inverted box, counts as done (1) without locking.
  if (i1 < i0 || j1 < j0) return 1;
  LockedPair pair;
  if (!pair.Lock(slot)) return 0;
  // A source rectangle with no area skips the loops but still unlocks and returns 1.
  const int64_t SW = int64_t(sr) - sl, SH = int64_t(sb) - st;
  if (SW > 0 && SH > 0) {
    // Only the rows and columns that land in the back buffer are visited.
    j0 = std::max<int64_t>(j0, -int64_t(boxTop));
    j1 = std::min<int64_t>(j1, int64_t(pair.dst.height) - boxTop);
    i0 = std::max<int64_t>(i0, -int64_t(boxLeft));
    i1 = std::min<int64_t>(i1, int64_t(pair.dst.width) - boxLeft);
    // cx and cy are the box centre; ox and oy centre the source tile in the box. Example: BW 200
    // and SW 64 give ox = 68.
    const int64_t cx = BW >> 1, cy = BH >> 1, ox = (BW - SW) >> 1, oy = (BH - SH) >> 1;
    const int a = NormalAngle(angle);
    const int64_t sn = SineTable[a], cs = SineTable[a + 90];
    // zx and zy live across rows so that nextRow can accumulate them.
    float zx = 0, zy = 0;
    // The loop starts at 0, not j0, so nextRow runs for every row and the perspective zooms step
    // the same whatever the clipping; rows above j0 only advance the zooms.
    for (int64_t j = 0; j < j1; ++j) {
      nextRow(j, zx, zy);
      if (j < j0) continue;
      // !(z > 0) also rejects NaN, so such a row draws nothing.
      if (!(zx > 0.0f) || !(zy > 0.0f)) continue;
      for (int64_t i = i0; i < i1; ++i) {
        // (i, j) is rotated about the box centre; U and V carry a factor of 360, which U / 360
        // removes.
        const int64_t U = 360 * cx + cs * (i - cx) - sn * (j - cy);
        const int64_t V = 360 * cy + sn * (i - cx) + cs * (j - cy);
        // std::abs folds negative coordinates back, giving the mirror images left of and above the
        // source corner.
        const int64_t su = std::abs(TruncTo64(float(U / 360 - ox) / zx));
        const int64_t sv = std::abs(TruncTo64(float(V / 360 - oy) / zy));
        // The modulo repeats the source rectangle across the box; Get gives 0, drawn as
        // transparent, for reads off the surface.
        const uint16_t p = Get(pair.src, sl + su % SW, st + sv % SH);
        if (p != 0) Set(pair.dst, boxLeft + i, boxTop + j, colour(p));
      }
    }
  }
  // The pair is unlocked on every path once locked, including when nothing was drawn.
  pair.Unlock();
  return 1;
}

// Clip to PlayArea and lock; body(span, pair) runs with the span clipped but not fitted to
// the surfaces (the bodies check each access). 1 when done, 0 when a lock failed.
template <class Body>
int ClipLock(int x, int y, int slot, int left, int top, int right, int bottom, Body&& body) {
  Span span;
  // Nothing left after clipping counts as done without taking the lock.
  if (!effects::ClipToPlayArea(x, y, left, top, right, bottom, span)) return 1;
  LockedPair pair;
  if (!pair.Lock(slot)) return 0;
  // Rows and columns beyond both surfaces cannot draw anything; keep the loops bounded.
  span.w = std::min<int64_t>(span.w, int64_t(pair.dst.width) + pair.src.width);
  span.h = std::min<int64_t>(span.h, int64_t(pair.dst.height) + pair.src.height);
  // body runs only with a positive span; the lock is released either way.
  if (span.w > 0 && span.h > 0) body(span, pair);
  pair.Unlock();
  return 1;
}

}  // namespace

int PutRipple(int x, int y, int amplitude, int frequency, int step, float scale, float skew,
              int slot, int left, int top, int right, int bottom) {
  // A step below 1 would stall the loops, so it becomes 1.
  if (step < 1) step = 1;
  return ClipLock(x, y, slot, left, top, right, bottom, [&](const Span& s, LockedPair& p) {
    // du and dv run from the clipped span's corner to the right and bottom edges, so u and v go
    // from -1 to 1. Example: du 100, col 50 gives u = 0.
    const double du = double(right) - double(s.left), dv = double(bottom) - double(s.top);
    for (int64_t row = 0; row < s.h; row += step) {
      for (int64_t col = 0; col < s.w; col += step) {
        // A zero extent would divide by zero, so that axis stays at 0.
        const float u = du != 0 ? float(double(col) * 2 / du - 1) : 0.0f;
        const float v = dv != 0 ? float(double(row) * 2 / dv - 1) : 0.0f;
        const float r = std::sqrt(u * u + v * v);
        // Damping: the wave fades out towards the corners of the rectangle.
        const float e = std::exp(-(u * u + v * v));
        // Each row is pushed down by between 0 and amplitude times a factor in 0..1. At the centre
        // r = 0 and e = 1, so cos(0) = 1 and ry = row + amplitude.
        const float ry = float(row) + float(amplitude) * (1.0f + std::cos(float(frequency) * r) * e) / 2.0f;
        // skew shears each row sideways in proportion to the row; scale multiplies both offsets.
        const int64_t dx = TruncTo64((float(col) + float(row) * skew) * scale);
        const int64_t dy = TruncTo64(ry * scale);
        const int64_t X = s.x + dx, Y = s.y + dy;
        // Writes are limited to PlayArea here; Set also limits them to the back buffer.
        if (!InPlayArea(X, Y)) continue;
        const int64_t sx = s.left + col, sy = s.top + row;
        // Source pixels off the surface are skipped rather than drawn as 0.
        if (sx < 0 || sy < 0 || sx >= p.src.width || sy >= p.src.height) continue;
        Set(p.dst, X, Y, Get(p.src, sx, sy));
      }
    }
  });
}

int PutRotateTile(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, float zoom,
                  int slot, int sl, int st, int sr, int sb) {
  // The same zoom for every row, and the pixel is written unchanged.
  return RotateTile(
      boxLeft, boxTop, boxRight, boxBottom, angle, slot, sl, st, sr, sb,
      [&](int64_t, float& zx, float& zy) { zx = zy = zoom; }, [](uint16_t p) { return p; });
}

int PutPerspectiveTile(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle,
                       float zoomX, float zoomXStep, float zoomY, float zoomYStep, float factorR,
                       float factorG, float factorB, int slot, int sl, int st, int sr, int sb) {
  // Scales one 5-bit channel: NaN or 0 or less gives 0, 31 or more gives 31. Example: 20 × 1.2
  // gives 24.
  auto channel = [](int v, float f) {
    const float p = float(v) * f;
    if (!(p > 0.0f)) return 0;
    return p >= 31.0f ? 31 : int(p);
  };
  return RotateTile(
      boxLeft, boxTop, boxRight, boxBottom, angle, slot, sl, st, sr, sb,
      [&](int64_t j, float& zx, float& zy) {
        // Row 0 uses the given zooms; each later row adds the steps once more.
        if (j == 0) {
          zx = zoomX;
          zy = zoomY;
        } else {
          zx += zoomXStep;
          zy += zoomYStep;
        }
      },
      [&](uint16_t p) {
        // RgbSplitTable is indexed by the whole 16-bit pixel value.
        const RgbSplit& c = RgbSplitTable[p];
        return Join(channel(c.red, factorR), channel(c.green, factorG), channel(c.blue, factorB));
      });
}

int PutExtend(int x, int y, int direction, uint16_t edge, int slot, int left, int top, int right,
              int bottom) {
  // The clamp keeps the int64 difference within int when left or top is extreme.
  if (direction == 0) right = static_cast<int>(std::clamp<int64_t>(int64_t(ScreenWidth) - left, INT32_MIN, INT32_MAX));
  if (direction == 2) bottom = static_cast<int>(std::clamp<int64_t>(int64_t(ScreenHeight) - top, INT32_MIN, INT32_MAX));
  return ClipLock(x, y, slot, left, top, right, bottom, [&](const Span& s, LockedPair& p) {
    // A direction outside 0..3 draws nothing but still counts as done.
    if (direction < 0 || direction > 3) return;
    auto S = [&](int64_t c, int64_t r) { return Get(p.src, s.left + c, s.top + r); };
    auto draw = [&](int64_t c, int64_t r, uint16_t v) {
      if (v != 0) Set(p.dst, s.x + c, s.y + r, v);
    };
    // Edge is a column of the rectangle for directions 0 and 1 and a row for 2 and 3.
    const int64_t e = edge;
    // Rows and columns stop at the back buffer's bottom and right edges.
    const int64_t rows = std::min<int64_t>(s.h, int64_t(p.dst.height) - s.y);
    const int64_t cols = std::min<int64_t>(s.w, int64_t(p.dst.width) - s.x);
    // Direction 3 first paints each column's edge pixel into back-buffer rows 0..s.y-1. It uses
    // Set, so value 0 is written too.
    if (direction == 3) {
      for (int64_t c = 0; c < cols; ++c) {
        const uint16_t v = S(c, e);
        for (int64_t r = 0; r < s.y && r < p.dst.height; ++r) Set(p.dst, s.x + c, r, v);
      }
    }
    for (int64_t r = 0; r < rows; ++r) {
      for (int64_t c = 0; c < cols; ++c) {
        switch (direction) {
          // Example: with e 10, column 15 repeats S(10, r), while columns 0..10 are copied.
          case 0: draw(c, r, c <= e ? S(c, r) : S(e, r)); break;
          case 1: draw(c, r, c <= e ? S(e, r) : S(c, r)); break;
          case 2: draw(c, r, r <= e ? S(c, r) : S(c, e)); break;
          default: draw(c, r, r <= e ? S(c, e) : S(c, r)); break;
        }
      }
      // Direction 1 paints the row's edge pixel into back-buffer columns 0..s.x-1, value 0
      // included.
      if (direction == 1) {
        const uint16_t v = S(e, r);
        for (int64_t X = 0; X < s.x && X < p.dst.width; ++X) Set(p.dst, X, s.y + r, v);
      }
    }
  });
}

int PutRefract(int x, int y, float level, int slot, int left, int top, int right, int bottom) {
  // !(level >= 0) also turns NaN into 0.
  if (!(level >= 0.0f)) level = 0.0f;
  if (level > 1.0f) level = 1.0f;
  // Example: level 0.5 gives trunc(15.5) = 15; level 1 gives 0, level 0 gives 31.
  const int K = static_cast<int>(31.0f - 31.0f * level);
  return ClipLock(x, y, slot, left, top, right, bottom, [&](const Span& s, LockedPair& p) {
    for (int64_t r = 0; r < s.h; ++r) {
      for (int64_t c = 0; c < s.w; ++c) {
        const uint16_t sp = Get(p.src, s.left + c, s.top + r);
        if (sp == 0) continue;
        int64_t d = std::max(RgbSplitTable[sp].red - K, 0);
        // A shift reaching past the span's last row is dropped. Example: s.h 10, r 8, d 3 gives d
        // = 0.
        if (d >= s.h - r) d = 0;
        const int64_t X = s.x + c, Y = s.y + r;
        if (X < 0 || Y < 0 || X >= p.dst.width || Y >= p.dst.height) continue;
        // Rows go top to bottom and d is never negative, so each read comes from a pixel this pass
        // has not yet written.
        Set(p.dst, X, Y, Get(p.dst, X, Y + d));
      }
    }
  });
}

void MakeWarpMap(int textureWidth, int textureHeight, int mapWidth, int mapHeight, int centreX,
                 int centreY, int fov, int motion, int metric, int scaleKind) {
  // The clamps keep the PositiveMod divisors above 0 and the wrapped results within uint16.
  textureWidth = std::clamp(textureWidth, 1, 32767);
  textureHeight = std::clamp(textureHeight, 1, 32767);
  // With no valid size the map is 0 × 0, the loops here are skipped, and PutWarp visits nothing.
  if (mapWidth <= 0 || mapHeight <= 0 || int64_t(mapWidth) * mapHeight > WarpMapSize)
    mapWidth = mapHeight = 0;
  WarpTextureWidth = textureWidth;
  WarpTextureHeight = textureHeight;
  WarpMapWidth = mapWidth;
  WarpMapHeight = mapHeight;
  // -1 puts the centre in the middle of the map.
  int64_t cx = centreX == -1 ? mapWidth / 2 : centreX;
  int64_t cy = centreY == -1 ? mapHeight / 2 : centreY;
  // A minimum of 2 keeps pi / fov / 2 at or below pi / 4, so tan stays finite and positive.
  // Example: texture height 256 with fov 8 gives F ≈ 256 / 0.398 ≈ 643.5.
  if (fov == -1) fov = 8;
  if (fov < 2) fov = 2;
  // Motion 1: cy starts at mapHeight and drops by 1 before each row. Motion 3: cx starts at
  // mapWidth and falls per row, not below 0. Motion 4: cx starts at 0 and rises per row, not above
  // mapWidth.
  if (motion == 1) cy = mapHeight;
  if (motion == 3) cx = mapWidth;
  if (motion == 4) cx = 0;
  const double pi = std::numbers::pi;
  const double F = double(textureHeight) / (2.0 * std::tan(pi / fov / 2.0));
  for (int64_t row = 0; row < mapHeight; ++row) {
    if (motion == 1) cy -= 1;
    // Motion 2 resets cx to mapWidth each row and drops it by 1 before each column, so column 0
    // uses mapWidth - 1.
    if (motion == 2) cx = mapWidth;
    if (motion == 3) cx = std::max<int64_t>(cx - 1, 0);
    if (motion == 4) cx = std::min<int64_t>(cx + 1, mapWidth);
    for (int64_t col = 0; col < mapWidth; ++col) {
      if (motion == 2) cx -= 1;
      const int64_t dx = col - cx, dy = row - cy;
      const int64_t ax = std::abs(dx), ay = std::abs(dy);
      double D;
      switch (metric) {
        case 0: D = std::sqrt(double(dx) * double(dx) + double(dy) * double(dy)); break;
        case 1: D = double(std::max(ax, ay)); break;
        // Integer halving: ax 3 and ay 4 give 3.
        case 2: D = double((ax + ay) / 2); break;
        case 3: D = double(std::min(ax, ay)); break;
        case 4: D = double(ax); break;
        case 5: D = double(ay); break;
        // An unknown metric uses cx as the distance for every entry.
        default: D = double(cx); break;
      }
      double divisor;
      switch (scaleKind) {
        // Integer division: any ay up to 8 gives 0, so those rows get (0, 0).
        case 1: divisor = double((ay + 1) / 10); break;
        case 2: divisor = double((ax + 1) / 10); break;
        case 3: divisor = double(std::max(ax, ay)); break;
        case 4: divisor = double((ax + ay) / 2); break;
        case 5: divisor = double(std::min(ax, ay)); break;
        default: divisor = 32.0; break;
      }
      WarpEntry& out = WarpMap[row * mapWidth + col];
      // At the centre (and wherever a divisor vanishes) the entry is simply (0, 0).
      if (D == 0.0 || divisor == 0.0) {
        out = WarpEntry{};
        continue;
      }
      const double k = std::abs(F / divisor);
      // atan2 gives -pi..pi, so u spans half the texture width either side of 0 before wrapping.
      // dx > 0 with dy = 0 gives 0.
      int64_t u = TruncTo64(std::atan2(double(dy), double(dx)) * textureWidth / (2.0 * pi));
      const double corner = std::sqrt(double(cx) * double(cx) + double(cy) * double(cy));
      // v grows as D shrinks. Example: F 643.5 and divisor 32 give k ≈ 20.1; with centre (100,
      // 100) corner ≈ 141.4, so D 50 gives v = trunc(20.1 × 91.4 / 50) = 36.
      int64_t v = TruncTo64(k * (corner - D) / D);
      // Wrapped into the texture; with sizes at most 32767 the value fits uint16.
      out.u = uint16_t(PositiveMod(u, textureWidth));
      out.v = uint16_t(PositiveMod(v, textureHeight));
    }
  }
}

int PutWarp(int x, int y, int offsetU, int offsetV, int slot) {
  LockedPair pair;
  // A failed lock returns 0 before anything is drawn.
  if (!pair.Lock(slot)) return 0;
  // A texture size of 0 means no map has been built yet, so nothing is drawn.
  if (WarpTextureWidth > 0 && WarpTextureHeight > 0) {
    for (int64_t r = 0; r < WarpMapHeight; ++r) {
      const int64_t Y = int64_t(y) + r;
      // Clipping is to the back buffer only, not to PlayArea.
      if (Y < 0 || Y >= pair.dst.height) continue;
      for (int64_t c = 0; c < WarpMapWidth; ++c) {
        const int64_t X = int64_t(x) + c;
        if (X < 0 || X >= pair.dst.width) continue;
        const WarpEntry& e = WarpMap[r * WarpMapWidth + c];
        // The offsets scroll the texture with wrap-around. Example: u 250, offset 10, width 256
        // gives 4.
        const int64_t su = PositiveMod(int64_t(e.u) + offsetU, WarpTextureWidth);
        const int64_t sv = PositiveMod(int64_t(e.v) + offsetV, WarpTextureHeight);
        // Texture coordinates past the object's surface are skipped.
        if (su >= pair.src.width || sv >= pair.src.height) continue;
        // Copied with Set, so value 0 is drawn as well.
        Set(pair.dst, X, Y, Get(pair.src, su, sv));
      }
    }
  }
  pair.Unlock();
  return 1;
}

int PutGlow(int x, int y, int shiftR, int shiftG, int shiftB, uint16_t rays, int drawSource,
            int slot, int left, int top, int right, int bottom) {
  // Shifts are limited to 0..8.
  shiftR = std::clamp(shiftR, 0, 8);
  shiftG = std::clamp(shiftG, 0, 8);
  shiftB = std::clamp(shiftB, 0, 8);
  struct Ray {
    uint16_t flag;
    int sx, sy, offset;  // pixel at step k: (X + sx k, Y + sy k + offset)
  };
  // Vertical and diagonal rays start one row below or above the pixel. The two horizontal rays
  // have offset 0, so at step 0 they add to the source pixel's own position.
  static constexpr Ray kRays[8] = {{0x01, -1, 1, 1},  {0x02, 0, 1, 1},   {0x04, 1, 1, 1},
                                   {0x08, -1, 0, 0},  {0x10, 1, 0, 0},   {0x20, -1, -1, -1},
                                   {0x40, 0, -1, -1}, {0x80, 1, -1, -1}};
  return ClipLock(x, y, slot, left, top, right, bottom, [&](const Span& s, LockedPair& p) {
    for (int64_t r = 0; r < s.h; ++r) {
      for (int64_t c = 0; c < s.w; ++c) {
        const uint16_t sp = Get(p.src, s.left + c, s.top + r);
        if (sp == 0) continue;
        const int64_t X = s.x + c, Y = s.y + r;
        if (drawSource != 0) Set(p.dst, X, Y, sp);
        const RgbSplit& split = RgbSplitTable[sp];
        // Example: red 24 with shift 1 starts that ray at 12.
        int g[3] = {split.red >> shiftR, split.green >> shiftG, split.blue >> shiftB};
        // The noise cursor is shared and advances once per lit pixel, so ray lengths vary from
        // pixel to pixel and from call to call.
        const int n = NoiseTable[GlowCursor];
        if (++GlowCursor >= 10000) GlowCursor = 0;
        for (int& v : g) v = v < n ? 0 : v - n;
        // Each step lowers every channel by 1 before drawing, and stops after 31 steps or once all
        // are 0. Example: g {5, 0, 0} adds 4, 3, 2, 1 to red over steps 0..3.
        for (int k = 0; k <= 30; ++k) {
          for (int& v : g)
            if (v != 0) --v;
          if (g[0] == 0 && g[1] == 0 && g[2] == 0) break;
          for (const Ray& ray : kRays) {
            if ((rays & ray.flag) == 0) continue;
            const int64_t px = X + ray.sx * k, py = Y + ray.sy * k + ray.offset;
            // Ray pixels must lie in PlayArea and in the back buffer.
            if (!InPlayArea(px, py)) continue;
            if (px < 0 || py < 0 || px >= p.dst.width || py >= p.dst.height) continue;
            const RgbSplit& d = RgbSplitTable[Get(p.dst, px, py)];
            // Adds to what the back buffer already holds, saturating each channel at 31, so
            // overlapping rays accumulate.
            Set(p.dst, px, py,
                Join(std::min(d.red + g[0], 31), std::min(d.green + g[1], 31),
                     std::min(d.blue + g[2], 31)));
          }
        }
      }
    }
  });
}

}  // namespace elDraw
