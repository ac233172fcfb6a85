// Stretched blits, the half blend, the mirror blit and the row effects.
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/elDraw.h"
#include "engine/elDraw_effects_internal.h"
#include "engine/elSystem.h"
#include "engine/random.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace elDraw {
namespace {

using effects::AddSat;
using effects::LockedPair;
using effects::Span;

// ---------------------------------------------------------------- stretch
// The hardware path: one stretch blit into the back buffer, unclipped, refused when the
// destination leaves the back buffer.
int HardwareStretchBlit(int x, int y, int slot, int left, int top, int right, int bottom,
                        int width, int height, bool keyed) {
  platform::Surface* dst = BackBufferSurface();
  platform::Surface* src = ObjectSurface(slot);
  if (dst == nullptr || src == nullptr) return 0;
  if (width <= 0 || height <= 0) return 0;
  const int64_t r = int64_t(x) + width, b = int64_t(y) + height;
  if (r > dst->width || b > dst->height) return 0;  // refused: outside the back buffer
  const platform::Rect to{x, y, static_cast<int>(r), static_cast<int>(b)};
  const platform::BlitResult result =
      platform::StretchRect(*dst, to, *src, platform::Rect{left, top, right, bottom}, keyed);
  if (result == platform::BlitResult::Lost) {
    Restore();
    return 0;
  }
  return result == platform::BlitResult::Ok ? 1 : 0;
}

// The software path: a plain stretch of the source rectangle onto (0, 0, width, height) of
// slot 0, cut at slot 0's edges. Nothing when a surface cannot be reached or the source
// rectangle is not a picture rectangle.
void StretchIntoBuffer(int slot, int left, int top, int right, int bottom, int width,
                       int height) {
  platform::Surface* buffer = ObjectSurface(BufferSlot);
  platform::Surface* src = ObjectSurface(slot);
  if (buffer == nullptr || src == nullptr) return;
  const platform::Rect from{left, top, right, bottom};
  if (!src->Contains(from) || from.Width() == 0 || from.Height() == 0) return;
  platform::LockedPixels s, d;
  if (!platform::Lock(*src, s)) return;
  if (!platform::Lock(*buffer, d)) {
    platform::Unlock(*src);
    return;
  }
  const int sw = from.Width(), sh = from.Height();
  // Stretching slot 0 into itself reads from a copy of the source rectangle.
  std::vector<uint16_t> copy;
  const uint16_t* base = s.pixels + static_cast<size_t>(top) * s.pitch + left;
  int pitch = s.pitch;
  if (src == buffer) {
    copy.resize(static_cast<size_t>(sw) * sh);
    for (int j = 0; j < sh; ++j)
      std::memcpy(&copy[static_cast<size_t>(j) * sw], base + static_cast<size_t>(j) * pitch,
                  sw * sizeof(uint16_t));
    base = copy.data();
    pitch = sw;
  }
  const int cw = std::min(width, d.width), ch = std::min(height, d.height);
  for (int j = 0; j < ch; ++j) {
    const uint16_t* row = base + static_cast<int64_t>(j) * sh / height * pitch;
    uint16_t* out = d.pixels + static_cast<size_t>(j) * d.pitch;
    for (int i = 0; i < cw; ++i) out[i] = row[static_cast<int64_t>(i) * sw / width];
  }
  platform::Unlock(*src);
  platform::Unlock(*buffer);
}

int StretchBlit(int x, int y, int slot, int left, int top, int right, int bottom, int width,
                int height, bool keyed) {
  if (HardwareStretch == 1)
    return HardwareStretchBlit(x, y, slot, left, top, right, bottom, width, height, keyed);
  if (width <= 0 || height <= 0) return 0;
  StretchIntoBuffer(slot, left, top, right, bottom, width, height);
  return keyed ? Put(x, y, BufferSlot, 0, 0, width, height)
               : PutSolid(x, y, BufferSlot, 0, 0, width, height);
}

// ---------------------------------------------------------------- row effects
// The picture's surface when the source rectangle is a non-empty rectangle inside it; the row
// effects draw nothing (and keep their phases) otherwise.
platform::Surface* RowSource(int slot, int left, int top, int right, int bottom) {
  platform::Surface* src = ObjectSurface(slot);
  if (src == nullptr) return nullptr;
  const platform::Rect r{left, top, right, bottom};
  if (!src->Contains(r) || r.Width() <= 0 || r.Height() <= 0) return nullptr;
  return src;
}

// Offset of row r: trunc(amplitude * sin(angle)), angle in degrees r / period + trunc(phase),
// or trunc(phase) + r for a period of 0.
int WaveOffset(int amplitude, int period, float phase, int64_t r) {
  const int64_t whole = static_cast<int64_t>(phase);  // phases stay within +-360
  const int64_t angle = period != 0 ? r / period + whole : whole + r;
  const double radians = static_cast<double>(angle) * elSystem::TwoPi / 360.0;
  return static_cast<int>(amplitude * std::sin(radians));
}

// A running value kept inside (-limit, limit): wrapped once the way the effects do, then
// brought back by the remainder when a large step left it outside; a value that is no longer
// a number starts again from 0.
float KeepWithin(float v, float limit) {
  if (!std::isfinite(v)) return 0.0f;
  if (v >= limit || v <= -limit) v = std::fmod(v, limit);
  return v;
}

// phase += FrameTime * speed, less 360 when it reaches 360.
void AdvancePhase(float& phase, float speed) {
  phase += ::FrameTime * speed;
  if (phase >= 360.0f) phase -= 360.0f;
  phase = KeepWithin(phase, 360.0f);
}

// scroll -= FrameTime * speed, wrapped into 0..h.
void AdvanceScroll(float& scroll, float speed, int h) {
  const float fh = static_cast<float>(h);
  scroll -= ::FrameTime * speed;
  if (scroll < 0.0f) scroll += fh;
  else if (scroll >= fh) scroll -= fh;
  scroll = KeepWithin(scroll, fh);
  if (scroll < 0.0f) scroll += fh;
  if (!(scroll < fh)) scroll = 0.0f;  // h - tiny rounded up to h
}

// Destination rows that Put could show: rows outside the play area (and outside the back
// buffer) draw nothing, so loops over them may be skipped.
int64_t FirstVisibleRow() { return std::max(PlayArea.top, 0); }
int64_t EndVisibleRow() {
  platform::Surface* back = BackBufferSurface();
  return std::min<int64_t>(PlayArea.bottom, back ? back->height : 0);
}

void PutRow(int x, int64_t y, int slot, int left, int64_t row, int right, bool solid) {
  const int r = static_cast<int>(row);
  const int yy = AddSat(y, 0);
  if (solid) PutSolid(x, yy, slot, left, r, right, r + 1);
  else Put(x, yy, slot, left, r, right, r + 1);
}

}  // namespace

int Stretch(int x, int y, int slot, int left, int top, int right, int bottom, int width,
            int height) {
  return StretchBlit(x, y, slot, left, top, right, bottom, width, height, true);
}

void StretchSolid(int x, int y, int slot, int left, int top, int right, int bottom, int width,
                  int height) {
  StretchBlit(x, y, slot, left, top, right, bottom, width, height, false);
}

int PutHalf(int x, int y, int slot, int left, int top, int right, int bottom) {
  return effects::SoftwareBlit(
      x, y, slot, left, top, right, bottom, [](const Span& s, const LockedPair& p) {
        const uint16_t mask = static_cast<uint16_t>(HalfMask);
        for (int64_t j = 0; j < s.h; ++j) {
          const uint16_t* src = p.SrcRow(s.top + j) + s.left;
          uint16_t* dst = p.DstRow(s.y + j) + s.x;
          int64_t i = 0;
#if defined(__SSE2__)
          const __m128i m = _mm_set1_epi16(static_cast<short>(mask));
          const __m128i zero = _mm_setzero_si128();
          for (; i + 8 <= s.w; i += 8) {
            const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
            const __m128i dv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
            const __m128i blend =
                _mm_add_epi16(_mm_and_si128(_mm_srli_epi16(sv, 1), m),
                              _mm_and_si128(_mm_srli_epi16(dv, 1), m));
            const __m128i clear = _mm_cmpeq_epi16(sv, zero);  // transparent lanes keep d
            _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i),
                             _mm_or_si128(_mm_and_si128(clear, dv), _mm_andnot_si128(clear, blend)));
          }
#endif
          for (; i < s.w; ++i) {
            const uint16_t v = src[i];
            if (v != 0)
              dst[i] = static_cast<uint16_t>(((v >> 1) & mask) + ((dst[i] >> 1) & mask));
          }
        }
      });
}

int PutMirror(int x, int y, int mode, int slot, int left, int top, int right, int bottom) {
  mode &= 3;
  const int64_t w = int64_t(right) - left, h = int64_t(bottom) - top;
  Span clip;
  if (!effects::ClipToPlayArea(x, y, left, top, right, bottom, clip)) return 1;
  LockedPair p;
  if (!p.Lock(slot)) return 0;
  // Destination columns i (relative to x) and rows j (relative to y) that are visible, and
  // whose turned source pixel lies inside the picture.
  const bool flipX = (mode & 1) != 0, flipY = (mode & 2) != 0;
  int64_t i0 = clip.x - x, i1 = i0 + clip.w, j0 = clip.y - y, j1 = j0 + clip.h;
  i0 = std::max<int64_t>(i0, -int64_t(x));
  i1 = std::min<int64_t>(i1, p.dst.width - int64_t(x));
  j0 = std::max<int64_t>(j0, -int64_t(y));
  j1 = std::min<int64_t>(j1, p.dst.height - int64_t(y));
  // Source column of i: left + i, or left + w - 1 - i when mirrored.
  if (flipX) {
    i0 = std::max<int64_t>(i0, left + w - p.src.width);
    i1 = std::min<int64_t>(i1, left + w);
  } else {
    i0 = std::max<int64_t>(i0, -int64_t(left));
    i1 = std::min<int64_t>(i1, p.src.width - int64_t(left));
  }
  if (flipY) {
    j0 = std::max<int64_t>(j0, top + h - p.src.height);
    j1 = std::min<int64_t>(j1, top + h);
  } else {
    j0 = std::max<int64_t>(j0, -int64_t(top));
    j1 = std::min<int64_t>(j1, p.src.height - int64_t(top));
  }
  for (int64_t j = j0; j < j1; ++j) {
    const int64_t sy = flipY ? top + h - 1 - j : top + j;
    const uint16_t* src = p.SrcRow(sy);
    uint16_t* dst = p.DstRow(y + j) + x;
    for (int64_t i = i0; i < i1; ++i) {
      const uint16_t v = src[flipX ? left + w - 1 - i : left + i];
      if (v != 0) dst[i] = v;
    }
  }
  p.Unlock();
  return 1;
}

void WaveRows(int x, int y, int amplitude, int period, float speed, int slot, int left, int top,
              int right, int bottom, int alternate) {
  if (RowSource(slot, left, top, right, bottom) == nullptr) return;
  for (int r = top; r < bottom; ++r) {
    int offset = WaveOffset(amplitude, period, WaveRowsPhase, r);
    if (alternate) {
      offset *= WaveSign;
      WaveSign = -WaveSign;
    }
    PutRow(AddSat(x, offset), int64_t(y) + r - top, slot, left, r, right, false);
  }
  AdvancePhase(WaveRowsPhase, speed);
}

void WaveScroll(int x, int y, int amplitude, int period, float waveSpeed, float scrollSpeed,
                int slot, int left, int top, int right, int bottom) {
  if (RowSource(slot, left, top, right, bottom) == nullptr) return;
  const int64_t start = static_cast<int64_t>(WaveScrollOffset);  // 0 .. h - 1
  for (int r = top; r < bottom; ++r) {
    const int offset = WaveOffset(amplitude, period, WaveScrollPhase, r);
    int64_t s = start + r;
    if (s >= bottom) s = top + (s - bottom) + 1;
    PutRow(AddSat(x, offset), int64_t(y) + r, slot, left, s, right, false);
  }
  AdvancePhase(WaveScrollPhase, waveSpeed);
  AdvanceScroll(WaveScrollOffset, scrollSpeed, bottom - top);
}

void WaveBand(int screenTop, int screenBottom, int amplitude, int period, float waveSpeed,
              float scrollSpeed, int slot, int left, int top, int right, int bottom) {
  if (RowSource(slot, left, top, right, bottom) == nullptr) return;
  const int64_t h = int64_t(bottom) - top, w = int64_t(right) - left;
  const int64_t start = static_cast<int64_t>(WaveBandOffset);  // 0 .. h - 1
  // Screen rows outside the play area show nothing; skip them.
  const int64_t i0 = std::max<int64_t>(0, FirstVisibleRow() - screenTop);
  const int64_t i1 = std::min<int64_t>(int64_t(screenBottom) - screenTop,
                                       EndVisibleRow() - screenTop);
  const int64_t copies = ScreenWidth / w + 1;
  for (int64_t i = i0; i < i1; ++i) {
    int64_t s = i % h + start;
    if (s > h - 1) s -= h;
    const int offset = WaveOffset(amplitude, period, WaveBandPhase, i);
    for (int64_t k = 0; k <= copies; ++k)
      PutRow(AddSat(w * k + offset, -int64_t(amplitude)), screenTop + i, slot, left, top + s,
             right, false);
  }
  AdvancePhase(WaveBandPhase, waveSpeed);
  AdvanceScroll(WaveBandOffset, scrollSpeed, static_cast<int>(h));
}

void ScrollTile(float xSpeed, float ySpeed, int slot, int left, int top, int right, int bottom) {
  if (RowSource(slot, left, top, right, bottom) == nullptr) return;
  const int w = right - left, h = bottom - top;
  const int ox = static_cast<int>(TileOffsetX), oy = static_cast<int>(TileOffsetY);
  for (int j = 0; j <= ScreenHeight / h + 1; ++j)
    for (int i = 0; i <= ScreenWidth / w + 1; ++i)
      Put(AddSat(int64_t(w) * i, ox), AddSat(int64_t(h) * j, oy), slot, left, top, right,
          bottom);
  auto advance = [](float& offset, float speed, int size) {
    const float fs = static_cast<float>(size);
    offset += ::FrameTime * speed;
    if (offset < -fs) offset += fs;
    else if (offset > 0.0f) offset -= fs;
    offset = KeepWithin(offset, fs);
    if (offset > 0.0f) offset -= fs;
  };
  advance(TileOffsetX, xSpeed, w);
  advance(TileOffsetY, ySpeed, h);
}

void RowMosaic(int x, int y, int size, int slot, int left, int top, int right, int bottom) {
  if (size <= 0 || RowSource(slot, left, top, right, bottom) == nullptr) return;
  // Destination row of k is y + k - top; only the visible ones are drawn.
  const int64_t kFirst = FirstVisibleRow() - y + top, kEnd = EndVisibleRow() - y + top;
  for (int64_t r = top; r < bottom; r += size) {
    const int64_t k0 = std::max(r, kFirst), k1 = std::min(r + size, kEnd);
    for (int64_t k = k0; k < k1; ++k) PutRow(x, int64_t(y) + k - top, slot, left, r, right, false);
  }
}

void Scanlines(int x, int y, int gap, int slot, int left, int top, int right, int bottom) {
  if (gap == 0 || RowSource(slot, left, top, right, bottom) == nullptr) return;
  auto step = [gap]() -> int64_t { return gap > 0 ? gap : Rand() % (-int64_t(gap)) + 1; };
  for (int64_t r = top + step(); r < bottom; r += step())
    PutRow(x, int64_t(y) + r - top, slot, left, r, right, false);
}

void Shake(int x, int y, int amount, int slot, int left, int top, int right, int bottom) {
  if (amount <= 0) {
    Put(x, y, slot, left, top, right, bottom);
    return;
  }
  if (RowSource(slot, left, top, right, bottom) == nullptr) return;
  for (int r = top; r < bottom; ++r) {
    const int64_t shift = Rand() % (2 * int64_t(amount)) - amount;
    PutRow(AddSat(x, shift), int64_t(y) + r - top, slot, left, r, right, false);
  }
}

void Roll(int x, int y, int forward, float speed, int slot, int left, int top, int right,
          int bottom) {
  // A one-row rectangle has no period to roll over (h - 1 would be 0).
  if (RowSource(slot, left, top, right, bottom) == nullptr || bottom - top < 2) return;
  const int h = bottom - top;  // inside the picture, so source rows 0 .. h - 1 are too
  const int half = h / 2;
  int64_t e = 0;
  for (int i = 0; i < h; ++i) {
    const double angle = (RollPhase + i) * elSystem::TwoPi / (h - 1);
    const int64_t end = static_cast<int64_t>(half + std::sin(angle) * half);
    for (int64_t k = e; k <= end; ++k) PutRow(x, int64_t(y) + k, slot, left, i, right, true);
    e = end + 1;
  }
  const float fh = static_cast<float>(h);
  if (forward) {
    RollPhase += speed * ::FrameTime;
    if (RollPhase >= fh) RollPhase -= fh;
  } else {
    RollPhase -= speed * ::FrameTime;
    if (RollPhase < 0.0f) RollPhase += fh;
  }
  RollPhase = KeepWithin(RollPhase, fh);
}

}  // namespace elDraw
