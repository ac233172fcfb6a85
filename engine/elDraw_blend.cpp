// Per-pixel blend blits: each lit source pixel combined with the back-buffer pixel under it,
// through the colour tables (5-bit channels) or by arithmetic on the pixel's own channels.
#include <algorithm>

#include "engine/elDraw.h"
#include "engine/elDraw_effects_internal.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace elDraw {
namespace {

using effects::LockedPair;
using effects::Span;

// ---------------------------------------------------------------- table access
inline uint16_t Fade(int k, int level, int s, int d) {
  return FadeTable[k * 32768 + level * 1024 + s * 32 + d];
}
inline uint16_t Add(int k, int level, int s, int d) {
  return AddTable[k * 32768 + level * 1024 + s * 32 + d];
}
inline uint16_t Sub(int k, int a, int b) { return SubTable[k * 1024 + a * 32 + b]; }
// Three 5-bit channel values at their 5-bit positions.
inline uint16_t At5(int r, int g, int b) {
  return static_cast<uint16_t>((r << RedPos) | (g << GreenPos) | (b << BluePos));
}

// ---------------------------------------------------------------- arithmetic channels
struct Channels {
  int shift[3];
  int max[3];
  static Channels Current() {
    return Channels{{RedShift, GreenShift, BlueShift}, {RedMax, GreenMax, BlueMax}};
  }
  int Get(uint16_t p, int k) const { return (p >> shift[k]) & max[k]; }
  uint16_t Put(int k, int v) const { return static_cast<uint16_t>(v << shift[k]); }
};

// A weight in 0..1; anything else (NaN included) is brought to the nearest end.
inline float Unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }

// trunc(s * a + d * b), kept inside 0..max.
inline int Mix(int s, float a, int d, float b, int max) {
  const float v = static_cast<float>(s) * a + static_cast<float>(d) * b;
  return effects::TruncClamp(v, 0, max);
}

// ---------------------------------------------------------------- the pixel loops
// Calls f(s, d) for every lit source pixel s with its destination pixel d.
template <class F>
void EachLit(const Span& s, const LockedPair& p, F&& f) {
  for (int64_t j = 0; j < s.h; ++j) {
    const uint16_t* src = p.SrcRow(s.top + j) + s.left;
    uint16_t* dst = p.DstRow(s.y + j) + s.x;
    for (int64_t i = 0; i < s.w; ++i) {
      const uint16_t v = src[i];
      if (v != 0) f(v, dst[i]);
    }
  }
}

template <class F>
int BlendBlit(int x, int y, int slot, int left, int top, int right, int bottom, F&& f) {
  return effects::SoftwareBlit(x, y, slot, left, top, right, bottom,
                               [&](const Span& s, const LockedPair& p) { EachLit(s, p, f); });
}


// ---------------------------------------------------------------- eight or sixteen at a time
// These give exactly the results of the per-pixel code above (the tests compare both); they
// only take the work of the table loads and the float conversions off the common case.
#if defined(__SSE2__)
// The colour tables in the 5-6-5 layout: the 5-bit channels of p are p >> 11, (p >> 6) & 31
// and p & 31, and a table result is the 5-bit value at those places.
bool Tables565() {
  return RedShift == 11 && GreenShift == 5 && BlueShift == 0 && GreenMax == 63 &&
         RgbSplitTable[0xFFFF].red == 31 && AddTable[1 * 32 + 1] == (2 << 11);
}

// Lanes where the source is 0 keep the destination.
inline __m128i KeepWhereClear(__m128i s, __m128i d, __m128i out) {
  const __m128i clear = _mm_cmpeq_epi16(s, _mm_setzero_si128());
  return _mm_or_si128(_mm_and_si128(clear, d), _mm_andnot_si128(clear, out));
}

// PutAdd of n pixels in 5-6-5: min(s + d, 31) per 5-bit channel. Returns the pixels done.
int64_t AddRow565(const uint16_t* src, uint16_t* dst, int64_t n) {
  const __m128i m31 = _mm_set1_epi16(31);
  int64_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    const __m128i r = _mm_min_epi16(_mm_add_epi16(_mm_srli_epi16(s, 11), _mm_srli_epi16(d, 11)), m31);
    const __m128i g = _mm_min_epi16(_mm_add_epi16(_mm_and_si128(_mm_srli_epi16(s, 6), m31),
                                                  _mm_and_si128(_mm_srli_epi16(d, 6), m31)),
                                    m31);
    const __m128i b =
        _mm_min_epi16(_mm_add_epi16(_mm_and_si128(s, m31), _mm_and_si128(d, m31)), m31);
    const __m128i out =
        _mm_or_si128(_mm_slli_epi16(r, 11), _mm_or_si128(_mm_slli_epi16(g, 6), b));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), KeepWhereClear(s, d, out));
  }
  return i;
}

// trunc(s * a + d * b) for the four 32-bit lanes of one channel, in single precision as the
// per-pixel code computes it.
inline __m128i MixLanes(__m128i s32, __m128i d32, __m128i shift, __m128i max, __m128 a,
                        __m128 b) {
  const __m128 sc = _mm_cvtepi32_ps(_mm_and_si128(_mm_srl_epi32(s32, shift), max));
  const __m128 dc = _mm_cvtepi32_ps(_mm_and_si128(_mm_srl_epi32(d32, shift), max));
  const __m128i v = _mm_cvttps_epi32(_mm_add_ps(_mm_mul_ps(sc, a), _mm_mul_ps(dc, b)));
  return _mm_sll_epi32(v, shift);
}

// PutAlphaRgb of n pixels (weights already in 0..1). Returns the pixels done.
int64_t AlphaRow(const uint16_t* src, uint16_t* dst, int64_t n, const Channels& c,
                 const float* a, const float* b) {
  __m128i shift[3], max[3];
  __m128 av[3], bv[3];
  for (int k = 0; k < 3; ++k) {
    shift[k] = _mm_cvtsi32_si128(c.shift[k]);
    max[k] = _mm_set1_epi32(c.max[k]);
    av[k] = _mm_set1_ps(a[k]);
    bv[k] = _mm_set1_ps(b[k]);
  }
  const __m128i zero = _mm_setzero_si128(), bias32 = _mm_set1_epi32(0x8000),
                bias16 = _mm_set1_epi16(static_cast<short>(0x8000));
  int64_t i = 0;
  for (; i + 8 <= n; i += 8) {
    const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    if (_mm_movemask_epi8(_mm_cmpeq_epi16(s, zero)) == 0xFFFF) continue;  // all transparent
    const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i half[2];
    for (int h = 0; h < 2; ++h) {
      const __m128i s32 = h == 0 ? _mm_unpacklo_epi16(s, zero) : _mm_unpackhi_epi16(s, zero);
      const __m128i d32 = h == 0 ? _mm_unpacklo_epi16(d, zero) : _mm_unpackhi_epi16(d, zero);
      __m128i out = zero;
      for (int k = 0; k < 3; ++k)
        out = _mm_or_si128(out, MixLanes(s32, d32, shift[k], max[k], av[k], bv[k]));
      half[h] = _mm_sub_epi32(out, bias32);  // into the signed range for the pack
    }
    const __m128i out = _mm_add_epi16(_mm_packs_epi32(half[0], half[1]), bias16);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), KeepWhereClear(s, d, out));
  }
  return i;
}
#endif

#if defined(__x86_64__)
// PutAlphaRgb of a whole span, sixteen pixels at a time in 32-bit lanes, where every weight
// is 0 or at least 2^-100 and the processor has AVX2 and fused multiply-add. A channel is
// taken in place (p & max << shift, an exact float of value * 2^shift) rather than shifted
// down: scaling by a power of two changes no rounding of the products and the sum while they
// stay normal numbers, and the truncated result masked with the channel's bits is the
// truncated value shifted up. The pixels are widened to 32 bits within each 128-bit half (the
// unpacks) and narrowed the same way (the pack), so they come back in their order without
// moving across the halves. The last pixels of a row go through the same steps from a copy
// padded with transparent pixels.
struct AlphaWeightsAvx2 {
  __m256i lifted[3];  // 2^23's bits with the channel's bits: what a lifted pixel keeps
  __m256i mask[3];    // the channel's bits in 16-bit lanes
  __m256 a[3], b[3], aLift[3], bLift[3];
};

// Sixteen pixels widened to 32-bit lanes (low half of each 128-bit half, then high half) as
// the bits of the float 2^23 + p; masked with a channel's bits and 2^23's, each lane is the
// float 2^23 + x for the channel-in-place value x.
struct Lifted {
  __m256i lo, hi;
};
__attribute__((target("avx2"))) inline Lifted Lift(__m256i p) {
  const __m256i top = _mm256_set1_epi16(0x4B00);
  return {_mm256_unpacklo_epi16(p, top), _mm256_unpackhi_epi16(p, top)};
}

// trunc(x * a + y * b) of lifted values: (2^23 + x) * a - 2^23 * a, rounded once, is x * a
// rounded, so the fused multiply-add takes the place of a conversion and a multiplication.
__attribute__((target("avx2,fma"))) inline __m256i MixLifted(__m256i s, __m256i d,
                                                              __m256i lifted, __m256 a,
                                                              __m256 b, __m256 aLift,
                                                              __m256 bLift) {
  const __m256 sx = _mm256_castsi256_ps(_mm256_and_si256(s, lifted));
  const __m256 dx = _mm256_castsi256_ps(_mm256_and_si256(d, lifted));
  return _mm256_cvttps_epi32(
      _mm256_add_ps(_mm256_fmadd_ps(sx, a, aLift), _mm256_fmadd_ps(dx, b, bLift)));
}

// Sixteen pixels; nothing is read from or written to dst when all of them are transparent.
// Each channel's results are narrowed to 16 bits (the pack undoes the unpacks' order) and
// masked there.
__attribute__((target("avx2,fma"))) inline void AlphaSixteenAvx2(const uint16_t* src,
                                                                 uint16_t* dst,
                                                                 const AlphaWeightsAvx2& w) {
  const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src));
  const __m256i clear = _mm256_cmpeq_epi16(s, _mm256_setzero_si256());
  if (static_cast<unsigned>(_mm256_movemask_epi8(clear)) == 0xFFFFFFFFu) return;
  __m256i* out = reinterpret_cast<__m256i*>(dst);
  const __m256i d = _mm256_loadu_si256(out);
  const Lifted sl = Lift(s), dl = Lift(d);
  __m256i px = _mm256_setzero_si256();
  for (int k = 0; k < 3; ++k) {
    const __m256i lo =
        MixLifted(sl.lo, dl.lo, w.lifted[k], w.a[k], w.b[k], w.aLift[k], w.bLift[k]);
    const __m256i hi =
        MixLifted(sl.hi, dl.hi, w.lifted[k], w.a[k], w.b[k], w.aLift[k], w.bLift[k]);
    px = _mm256_or_si256(px, _mm256_and_si256(_mm256_packus_epi32(lo, hi), w.mask[k]));
  }
  _mm256_storeu_si256(out, _mm256_blendv_epi8(px, d, clear));
}

__attribute__((target("avx2,fma"))) void AlphaSpanAvx2(const Span& span, const LockedPair& p,
                                                       const Channels& c, const float* a,
                                                       const float* b) {
  AlphaWeightsAvx2 w;
  for (int k = 0; k < 3; ++k) {
    w.mask[k] = _mm256_set1_epi16(static_cast<short>(c.max[k] << c.shift[k]));
    w.lifted[k] = _mm256_set1_epi32(0x4B000000 | (c.max[k] << c.shift[k]));
    w.a[k] = _mm256_set1_ps(a[k]);
    w.b[k] = _mm256_set1_ps(b[k]);
    w.aLift[k] = _mm256_set1_ps(-0x1p23f * a[k]);
    w.bLift[k] = _mm256_set1_ps(-0x1p23f * b[k]);
  }
  const int64_t n = span.w, whole = n & ~int64_t(15);
  for (int64_t j = 0; j < span.h; ++j) {
    const uint16_t* src = p.SrcRow(span.top + j) + span.left;
    uint16_t* dst = p.DstRow(span.y + j) + span.x;
    for (int64_t i = 0; i < whole; i += 16) AlphaSixteenAvx2(src + i, dst + i, w);
    if (whole < n) {
      alignas(32) uint16_t s[16] = {}, d[16] = {};
      std::copy(src + whole, src + n, s);
      std::copy(dst + whole, dst + n, d);
      AlphaSixteenAvx2(s, d, w);
      std::copy(d, d + (n - whole), dst + whole);
    }
  }
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
  return has;
}

// The same as AlphaSpanAvx2 with 512-bit registers, thirty-two pixels at a time: the lanes
// past the row's end and the transparent ones are masked off the loads and the store, so a
// row's last pixels need no copy and the back buffer is only read and written where the
// picture is lit.
__attribute__((target("avx512f,avx512bw"))) void AlphaSpanAvx512(const Span& span,
                                                                  const LockedPair& p,
                                                                  const Channels& c,
                                                                  const float* a,
                                                                  const float* b) {
  __m512i lifted[3], mask[3];
  __m512 av[3], bv[3], aLift[3], bLift[3];
  for (int k = 0; k < 3; ++k) {
    mask[k] = _mm512_set1_epi16(static_cast<short>(c.max[k] << c.shift[k]));
    lifted[k] = _mm512_set1_epi32(0x4B000000 | (c.max[k] << c.shift[k]));
    av[k] = _mm512_set1_ps(a[k]);
    bv[k] = _mm512_set1_ps(b[k]);
    aLift[k] = _mm512_set1_ps(-0x1p23f * a[k]);
    bLift[k] = _mm512_set1_ps(-0x1p23f * b[k]);
  }
  const __m512i top = _mm512_set1_epi16(0x4B00);
  for (int64_t j = 0; j < span.h; ++j) {
    const uint16_t* src = p.SrcRow(span.top + j) + span.left;
    uint16_t* dst = p.DstRow(span.y + j) + span.x;
    for (int64_t i = 0; i < span.w; i += 32) {
      const int64_t left = span.w - i;
      const __mmask32 inRow = left >= 32 ? ~__mmask32(0) : (__mmask32(1) << left) - 1;
      const __m512i s = _mm512_maskz_loadu_epi16(inRow, src + i);
      const __mmask32 lit = _mm512_test_epi16_mask(s, s);
      if (lit == 0) continue;
      const __m512i d = _mm512_maskz_loadu_epi16(lit, dst + i);
      const __m512i sLo = _mm512_unpacklo_epi16(s, top), sHi = _mm512_unpackhi_epi16(s, top);
      const __m512i dLo = _mm512_unpacklo_epi16(d, top), dHi = _mm512_unpackhi_epi16(d, top);
      __m512i px = _mm512_setzero_si512();
      for (int k = 0; k < 3; ++k) {
        auto mix = [&](__m512i sw, __m512i dw) __attribute__((target("avx512f,avx512bw"))) {
          const __m512 sx = _mm512_castsi512_ps(_mm512_and_si512(sw, lifted[k]));
          const __m512 dx = _mm512_castsi512_ps(_mm512_and_si512(dw, lifted[k]));
          // (Zero-masked with every lane kept: the unmasked form trips a compiler warning.)
          return _mm512_maskz_cvttps_epi32(
              __mmask16(0xFFFF), _mm512_add_ps(_mm512_fmadd_ps(sx, av[k], aLift[k]),
                                               _mm512_fmadd_ps(dx, bv[k], bLift[k])));
        };
        const __m512i packed = _mm512_packus_epi32(mix(sLo, dLo), mix(sHi, dHi));
        px = _mm512_ternarylogic_epi32(px, packed, mask[k], 0xF8);  // px | (packed & mask)
      }
      _mm512_mask_storeu_epi16(dst + i, lit, px);
    }
  }
}

bool HasAvx512() {
  static const bool has = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
  return has;
}
#else
void AlphaSpanAvx2(const Span&, const LockedPair&, const Channels&, const float*,
                   const float*) {}
bool HasAvx2() { return false; }
void AlphaSpanAvx512(const Span&, const LockedPair&, const Channels&, const float*,
                     const float*) {}
bool HasAvx512() { return false; }
#endif

// Weights the sixteen-at-a-time channel-in-place code takes (see AlphaSpanAvx2).
bool InPlaceWeights(const float* w) {
  for (int k = 0; k < 3; ++k)
    if (w[k] != 0.0f && !(w[k] >= 0x1p-100f)) return false;
  return true;
}

#if !defined(__SSE2__)
bool Tables565() { return false; }
int64_t AddRow565(const uint16_t*, uint16_t*, int64_t) { return 0; }
int64_t AlphaRow(const uint16_t*, uint16_t*, int64_t, const Channels&, const float*,
                 const float*) {
  return 0;
}
#endif

// Runs row(src, dst, n) over each row of the span, which returns how many leading pixels it
// did; f(s, d) does the rest of the row per pixel.
template <class Row, class F>
void EachRow(const Span& s, const LockedPair& p, Row&& row, F&& f) {
  for (int64_t j = 0; j < s.h; ++j) {
    const uint16_t* src = p.SrcRow(s.top + j) + s.left;
    uint16_t* dst = p.DstRow(s.y + j) + s.x;
    for (int64_t i = row(src, dst, s.w); i < s.w; ++i)
      if (src[i] != 0) f(src[i], dst[i]);
  }
}

int AlphaRgb(int x, int y, float aR, float aG, float aB, int slot, int left, int top, int right,
             int bottom) {
  const Channels c = Channels::Current();
  const float a[3] = {Unit(aR), Unit(aG), Unit(aB)};
  const float b[3] = {1.0f - a[0], 1.0f - a[1], 1.0f - a[2]};
  auto pixel = [&](uint16_t s, uint16_t& d) {
    uint16_t out = 0;
    for (int k = 0; k < 3; ++k) out |= c.Put(k, Mix(c.Get(s, k), a[k], c.Get(d, k), b[k], c.max[k]));
    d = out;
  };
  const bool wide = VectorEffects;
  const bool inPlace = InPlaceWeights(a) && InPlaceWeights(b);
  const bool widest = VectorEffects >= 2 && HasAvx512() && inPlace;
  const bool wider = wide && HasAvx2() && inPlace;
  return effects::SoftwareBlit(
      x, y, slot, left, top, right, bottom, [&](const Span& s, const LockedPair& p) {
        if (widest) return AlphaSpanAvx512(s, p, c, a, b);
        if (wider) return AlphaSpanAvx2(s, p, c, a, b);
        EachRow(
            s, p,
            [&](const uint16_t* src, uint16_t* dst, int64_t n) {
              return wide ? AlphaRow(src, dst, n, c, a, b) : 0;
            },
            pixel);
      });
}

int FadeRgb(int x, int y, int levelR, int levelG, int levelB, int slot, int left, int top,
            int right, int bottom) {
  const int jR = 31 - effects::ClampLevel(levelR), jG = 31 - effects::ClampLevel(levelG),
            jB = 31 - effects::ClampLevel(levelB);
  return BlendBlit(x, y, slot, left, top, right, bottom, [&](uint16_t s, uint16_t& d) {
    const RgbSplit a = RgbSplitTable[s], b = RgbSplitTable[d];
    d = Fade(0, jR, a.red, b.red) | Fade(1, jG, a.green, b.green) | Fade(2, jB, a.blue, b.blue);
  });
}

int BrightRgb(int x, int y, float fR, float fG, float fB, int slot, int left, int top, int right,
              int bottom) {
  const Channels c = Channels::Current();
  const float f[3] = {fR, fG, fB};
  return BlendBlit(x, y, slot, left, top, right, bottom, [&](uint16_t s, uint16_t& d) {
    uint16_t out = 0;
    for (int k = 0; k < 3; ++k) out |= c.Put(k, Mix(c.Get(s, k), f[k], 0, 0.0f, c.max[k]));
    d = out;
  });
}

int DarkenRgb(int x, int y, int levelR, int levelG, int levelB, int slot, int left, int top,
              int right, int bottom) {
  const int nR = 31 - effects::ClampLevel(levelR), nG = 31 - effects::ClampLevel(levelG),
            nB = 31 - effects::ClampLevel(levelB);
  return BlendBlit(x, y, slot, left, top, right, bottom, [&](uint16_t s, uint16_t& d) {
    const RgbSplit a = RgbSplitTable[s];
    d = Sub(0, a.red, nR) | Sub(1, a.green, nG) | Sub(2, a.blue, nB);
  });
}

// The ramp of the gradient blits: positions past start step the values down once every
// `step` positions; direction 0 ramps along each row, any other down the rectangle.
struct Ramp {
  uint16_t start;
  int step;
  int counter = 0;
  // Advances to position p; true when the values step now.
  bool At(int64_t p) {
    if (static_cast<uint64_t>(p) <= start) return false;
    if (++counter < step) return false;
    counter = 0;
    return true;
  }
};

template <class Reset, class Step, class Pixel>
void Gradient(const Span& s, const LockedPair& p, int direction, uint16_t start, int step,
              Reset reset, Step stepDown, Pixel pixel) {
  Ramp ramp{start, step};
  reset();
  for (int64_t j = 0; j < s.h; ++j) {
    if (direction == 0) {
      ramp.counter = 0;
      reset();
    } else if (ramp.At(j)) {
      stepDown();
    }
    const uint16_t* src = p.SrcRow(s.top + j) + s.left;
    uint16_t* dst = p.DstRow(s.y + j) + s.x;
    for (int64_t i = 0; i < s.w; ++i) {
      if (direction == 0 && ramp.At(i)) stepDown();
      if (src[i] != 0) pixel(src[i], dst[i]);
    }
  }
}

}  // namespace

int PutAlpha(int x, int y, float alpha, int slot, int left, int top, int right, int bottom) {
  return AlphaRgb(x, y, alpha, alpha, alpha, slot, left, top, right, bottom);
}

int PutAlphaRgb(int x, int y, float alphaR, float alphaG, float alphaB, int slot, int left,
                int top, int right, int bottom) {
  return AlphaRgb(x, y, alphaR, alphaG, alphaB, slot, left, top, right, bottom);
}

int PutFade(int x, int y, int level, int slot, int left, int top, int right, int bottom) {
  return FadeRgb(x, y, level, level, level, slot, left, top, right, bottom);
}

int PutFadeRgb(int x, int y, int levelR, int levelG, int levelB, int slot, int left, int top,
               int right, int bottom) {
  return FadeRgb(x, y, levelR, levelG, levelB, slot, left, top, right, bottom);
}

int PutAlphaGradient(int x, int y, float alphaR, float alphaG, float alphaB, int direction,
                     uint16_t start, int step, int slot, int left, int top, int right,
                     int bottom) {
  const Channels c = Channels::Current();
  const float first[3] = {1.0f - Unit(alphaR), 1.0f - Unit(alphaG), 1.0f - Unit(alphaB)};
  float w[3];  // destination weights
  return effects::SoftwareBlit(
      x, y, slot, left, top, right, bottom, [&](const Span& s, const LockedPair& p) {
        Gradient(
            s, p, direction, start, step, [&] { std::copy(first, first + 3, w); },
            [&] {
              for (float& v : w) v = std::max(v - 1.0f / 32.0f, 0.0f);
            },
            [&](uint16_t sp, uint16_t& dp) {
              uint16_t out = 0;
              for (int k = 0; k < 3; ++k)
                out |= c.Put(k, Mix(c.Get(sp, k), 1.0f - w[k], c.Get(dp, k), w[k], c.max[k]));
              dp = out;
            });
      });
}

int PutFadeGradient(int x, int y, int levelR, int levelG, int levelB, int direction,
                    uint16_t start, int step, int slot, int left, int top, int right,
                    int bottom) {
  const int first[3] = {31 - effects::ClampLevel(levelR), 31 - effects::ClampLevel(levelG),
                        31 - effects::ClampLevel(levelB)};
  int j[3];  // table levels
  return effects::SoftwareBlit(
      x, y, slot, left, top, right, bottom, [&](const Span& s, const LockedPair& p) {
        Gradient(
            s, p, direction, start, step, [&] { std::copy(first, first + 3, j); },
            [&] {
              for (int& v : j)
                if (v != 0) --v;
            },
            [&](uint16_t sp, uint16_t& dp) {
              const RgbSplit a = RgbSplitTable[sp], b = RgbSplitTable[dp];
              dp = Fade(0, j[0], a.red, b.red) | Fade(1, j[1], a.green, b.green) |
                   Fade(2, j[2], a.blue, b.blue);
            });
      });
}

int PutAdd(int x, int y, int slot, int left, int top, int right, int bottom) {
  auto pixel = [](uint16_t s, uint16_t& d) {
    const RgbSplit a = RgbSplitTable[s], b = RgbSplitTable[d];
    d = Add(0, 0, a.red, b.red) | Add(1, 0, a.green, b.green) | Add(2, 0, a.blue, b.blue);
  };
  const bool wide = VectorEffects && Tables565();
  return effects::SoftwareBlit(
      x, y, slot, left, top, right, bottom, [&](const Span& s, const LockedPair& p) {
        EachRow(
            s, p,
            [wide](const uint16_t* src, uint16_t* dst, int64_t n) {
              return wide ? AddRow565(src, dst, n) : 0;
            },
            pixel);
      });
}

int PutAddLevel(int x, int y, float level, int slot, int left, int top, int right, int bottom) {
  const int J = effects::TruncClamp(31.0f - 31.0f * level, 0, 31);
  return BlendBlit(x, y, slot, left, top, right, bottom, [J](uint16_t s, uint16_t& d) {
    const RgbSplit a = RgbSplitTable[s], b = RgbSplitTable[d];
    d = Add(0, J, a.red, b.red) | Add(1, J, a.green, b.green) | Add(2, J, a.blue, b.blue);
  });
}

int PutSub(int x, int y, int slot, int left, int top, int right, int bottom) {
  return BlendBlit(x, y, slot, left, top, right, bottom, [](uint16_t s, uint16_t& d) {
    const int red = RgbSplitTable[s].red;  // the source's red takes off every channel
    const RgbSplit b = RgbSplitTable[d];
    d = Sub(0, b.red, red) | Sub(1, b.green, red) | Sub(2, b.blue, red);
  });
}

int PutSoftEdge(int x, int y, int slot, int left, int top, int right, int bottom) {
  return effects::SoftwareBlit(
      x, y, slot, left, top, right, bottom, [](const Span& s, const LockedPair& p) {
        for (int64_t j = 0; j < s.h; ++j) {
          const uint16_t* src = p.SrcRow(s.top + j) + s.left;
          uint16_t* dst = p.DstRow(s.y + j) + s.x;
          for (int64_t i = 0; i < s.w; ++i) {
            const uint16_t v = src[i];
            if (v == 0) continue;
            const RgbSplit own = RgbSplitTable[v];
            int r = own.red, g = own.green, b = own.blue, n = 1;
            // Neighbours inside the rectangle, left, right, up, down: where the source is
            // transparent, the back buffer there joins the mean (it is never written by this
            // call, so it still holds what was there before).
            auto take = [&](int64_t di, int64_t dj) {
              const int64_t ni = i + di, nj = j + dj;
              if (ni < 0 || ni >= s.w || nj < 0 || nj >= s.h) return;
              if (p.SrcRow(s.top + nj)[s.left + ni] != 0) return;
              const RgbSplit d = RgbSplitTable[p.DstRow(s.y + nj)[s.x + ni]];
              r += d.red;
              g += d.green;
              b += d.blue;
              ++n;
            };
            take(-1, 0);
            take(1, 0);
            take(0, -1);
            take(0, 1);
            dst[i] = n == 1 ? v : At5(r / n, g / n, b / n);
          }
        }
      });
}

int PutMask(int x, int y, int keepR, int keepG, int keepB, int slot, int left, int top,
            int right, int bottom) {
  const uint16_t mask = static_cast<uint16_t>((keepR ? RedMask : 0) | (keepG ? GreenMask : 0) |
                                              (keepB ? BlueMask : 0));
  return BlendBlit(x, y, slot, left, top, right, bottom,
                   [mask](uint16_t s, uint16_t& d) { d = s & mask; });
}

int PutBright(int x, int y, float factor, int slot, int left, int top, int right, int bottom) {
  return BrightRgb(x, y, factor, factor, factor, slot, left, top, right, bottom);
}

int PutBrightRgb(int x, int y, float factorR, float factorG, float factorB, int slot, int left,
                 int top, int right, int bottom) {
  return BrightRgb(x, y, factorR, factorG, factorB, slot, left, top, right, bottom);
}

int PutDarken(int x, int y, int level, int slot, int left, int top, int right, int bottom) {
  return DarkenRgb(x, y, level, level, level, slot, left, top, right, bottom);
}

int PutDarkenRgb(int x, int y, int levelR, int levelG, int levelB, int slot, int left, int top,
                 int right, int bottom) {
  return DarkenRgb(x, y, levelR, levelG, levelB, slot, left, top, right, bottom);
}

int PutBlur(int x, int y, int size, int slot, int left, int top, int right, int bottom) {
  return effects::SoftwareBlit(
      x, y, slot, left, top, right, bottom, [size](const Span& s, const LockedPair& p) {
        // A block never larger than the drawn rectangle; below 1 there is no block at all.
        const int64_t n = std::min<int64_t>({int64_t(size), s.w, s.h});
        if (n < 1) return;
        const int64_t area = n * n;
        for (int64_t j = 0; j < s.h; ++j) {
          const uint16_t* src = p.SrcRow(s.top + j) + s.left;
          uint16_t* dst = p.DstRow(s.y + j) + s.x;
          const int64_t bj = std::min(j, s.h - n);  // moved back inside, never shrunk
          for (int64_t i = 0; i < s.w; ++i) {
            if (src[i] == 0) continue;
            const int64_t bi = std::min(i, s.w - n);
            int64_t r = 0, g = 0, b = 0;
            for (int64_t v = 0; v < n; ++v) {
              const uint16_t* row = p.SrcRow(s.top + bj + v) + s.left + bi;
              for (int64_t u = 0; u < n; ++u) {
                const RgbSplit c = RgbSplitTable[row[u]];
                r += c.red;
                g += c.green;
                b += c.blue;
              }
            }
            dst[i] = At5(static_cast<int>(r / area), static_cast<int>(g / area),
                         static_cast<int>(b / area));
          }
        }
      });
}

int PutGrey(int x, int y, int slot, int left, int top, int right, int bottom) {
  return BlendBlit(x, y, slot, left, top, right, bottom, [](uint16_t s, uint16_t& d) {
    const RgbSplit a = RgbSplitTable[s];
    const int g = GreyTable[a.red + a.green + a.blue];
    d = At5(g, g, g);
  });
}

}  // namespace elDraw
