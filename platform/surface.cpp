/*
 * Copies, stretches and fills rectangles of 16-bit pixels on Surfaces, and hands out raw pixel
 * access through Lock. Each blit checks the lost flags first and then validates its rectangles
 * without clipping, so a call either draws all of it or nothing. Keyed copies go through KeyedRow,
 * which uses AVX2 when the processor reports it at run time, SSE2 where the build allows it, and a
 * plain loop for what is left of each row. Copies and stretches within one surface read through a
 * buffer, so no pixel is read after it has been overwritten.
 */
#include "platform/surface.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Set on any x86 build: the one AVX2 function is compiled for AVX2 through its target attribute,
// and it is only called when HasAvx2 finds AVX2 at run time.
#define TVX_CAN_AVX2 1
#endif

namespace platform {
namespace {

#if defined(TVX_CAN_AVX2)
// The keyed copy sixteen pixels at a time where the processor has AVX2 (checked once at
// run time). Returns how many pixels it did; the rest is left to the loops below.
__attribute__((target("avx2"))) int KeyedRowAvx2(uint16_t* dst, const uint16_t* src, int n,
                                                 uint16_t key) {
  const __m256i k = _mm256_set1_epi16(static_cast<short>(key));
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i s = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    const __m256i m = _mm256_cmpeq_epi16(s, k);
    // The byte mask holds two bits per 16-bit pixel, so all 32 bits set means all 16 pixels match
    // the key.
    const unsigned keyed = static_cast<unsigned>(_mm256_movemask_epi8(m));
    if (keyed == 0xFFFFFFFFu) continue;  // 16 transparent pixels: nothing to write
    auto* d = reinterpret_cast<__m256i*>(dst + i);
    if (keyed == 0) {
      _mm256_storeu_si256(d, s);
      continue;
    }
    // blendv takes the destination's bytes where the mask is set, so keyed pixels keep what was
    // already there.
    _mm256_storeu_si256(d, _mm256_blendv_epi8(s, _mm256_loadu_si256(d), m));
  }
  return i;
}

const bool HasAvx2 = __builtin_cpu_supports("avx2");
#endif

// Copies n pixels, leaving the destination where the source holds the key.
void KeyedRow(uint16_t* dst, const uint16_t* src, int n, uint16_t key) {
  int i = 0;
#if defined(TVX_CAN_AVX2)
  // AVX2 leaves fewer than 16 pixels, so the 16-wide SSE2 loop is then skipped: for n = 45, AVX2
  // does 32, the 8-wide loop does 8 and the plain loop does the last 5.
  if (HasAvx2) i = KeyedRowAvx2(dst, src, n, key);
#endif
#if defined(__SSE2__)
  const __m128i k = _mm_set1_epi16(static_cast<short>(key));
  for (; i + 16 <= n; i += 16) {
    __m128i s0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i s1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i + 8));
    __m128i m0 = _mm_cmpeq_epi16(s0, k);
    __m128i m1 = _mm_cmpeq_epi16(s1, k);
    // The two masks are ANDed, so the byte mask is 0xFFFF only when all 16 pixels are keyed.
    int all = _mm_movemask_epi8(_mm_and_si128(m0, m1));
    if (all == 0xFFFF) continue;  // 16 transparent pixels: nothing to write
    __m128i d0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    __m128i d1 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i + 8));
    // Bitwise select: lanes that match the key keep the destination, and the others take the
    // source.
    d0 = _mm_or_si128(_mm_and_si128(m0, d0), _mm_andnot_si128(m0, s0));
    d1 = _mm_or_si128(_mm_and_si128(m1, d1), _mm_andnot_si128(m1, s1));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), d0);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i + 8), d1);
  }
  for (; i + 8 <= n; i += 8) {
    __m128i s0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
    __m128i m0 = _mm_cmpeq_epi16(s0, k);
    __m128i d0 = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
    d0 = _mm_or_si128(_mm_and_si128(m0, d0), _mm_andnot_si128(m0, s0));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), d0);
  }
#endif
  for (; i < n; ++i) {
    if (src[i] != key) dst[i] = src[i];
  }
}

// Example: x = INT_MAX - 5 with w = 10 wraps negative as an int, while as int64 it lies past the
// width and is refused.
bool DestinationInside(const Surface& dst, int x, int y, int w, int h) {
  // 64-bit sums: coordinates near the int limits must not wrap into range.
  return x >= 0 && y >= 0 && static_cast<int64_t>(x) + w <= dst.width &&
         static_cast<int64_t>(y) + h <= dst.height;
}

}  // namespace

BlitResult CopyRect(Surface& dst, int x, int y, const Surface& src, const Rect& srcRect,
                    bool keyed) {
  // Lost is reported before any rectangle is checked, and an empty rectangle is still validated,
  // so an empty one out of range is Invalid.
  if (dst.lost || src.lost) return BlitResult::Lost;
  if (!src.Contains(srcRect)) return BlitResult::Invalid;
  const int w = srcRect.Width(), h = srcRect.Height();
  if (!DestinationInside(dst, x, y, w, h)) return BlitResult::Invalid;
  if (w == 0 || h == 0) return BlitResult::Ok;
  const bool useKey = keyed && src.hasColorKey;
  if (&dst == &src) {
    // Overlapping copy within one surface: go through a row buffer in a safe order.
    std::vector<uint16_t> row(static_cast<size_t>(w));
    // When the destination lies below the source, rows go bottom to top, so each source row is
    // read before a destination row can overwrite it. The row buffer covers overlap within a row.
    const bool up = y > srcRect.top;
    for (int j = 0; j < h; ++j) {
      const int r = up ? h - 1 - j : j;
      std::memcpy(row.data(), src.Row(srcRect.top + r) + srcRect.left, w * sizeof(uint16_t));
      uint16_t* d = dst.Row(y + r) + x;
      if (useKey) KeyedRow(d, row.data(), w, src.colorKey);
      else std::memcpy(d, row.data(), w * sizeof(uint16_t));
    }
    return BlitResult::Ok;
  }
  for (int j = 0; j < h; ++j) {
    const uint16_t* s = src.Row(srcRect.top + j) + srcRect.left;
    uint16_t* d = dst.Row(y + j) + x;
    if (useKey) KeyedRow(d, s, w, src.colorKey);
    else std::memcpy(d, s, w * sizeof(uint16_t));
  }
  return BlitResult::Ok;
}

BlitResult StretchRect(Surface& dst, const Rect& dstRect, const Surface& src,
                       const Rect& srcRect, bool keyed) {
  if (dst.lost || src.lost) return BlitResult::Lost;
  if (!src.Contains(srcRect) || !dst.Contains(dstRect)) return BlitResult::Invalid;
  const int dw = dstRect.Width(), dh = dstRect.Height();
  const int sw = srcRect.Width(), sh = srcRect.Height();
  if (dw == 0 || dh == 0 || sw == 0 || sh == 0) return BlitResult::Ok;
  const bool useKey = keyed && src.hasColorKey;
  // A copy of the source first, so that a stretch within one surface reads unchanged pixels.
  std::vector<uint16_t> copy;
  const Surface* from = &src;
  Surface temp;
  if (&dst == &src) {
    temp.Resize(sw, sh);
    for (int j = 0; j < sh; ++j)
      std::memcpy(temp.Row(j), src.Row(srcRect.top + j) + srcRect.left, sw * sizeof(uint16_t));
    from = &temp;
  }
  // temp holds only srcRect, so its offsets start at 0.
  const int ox = (&dst == &src) ? 0 : srcRect.left;
  const int oy = (&dst == &src) ? 0 : srcRect.top;
  for (int j = 0; j < dh; ++j) {
    // Nearest neighbour by floor: with sh = 4 and dh = 8, rows j = 0..7 read source rows
    // 0,0,1,1,2,2,3,3. The 64-bit product keeps j * sh from overflowing.
    const int sy = oy + static_cast<int>(static_cast<int64_t>(j) * sh / dh);
    const uint16_t* s = from->Row(sy) + ox;
    uint16_t* d = dst.Row(dstRect.top + j) + dstRect.left;
    for (int i = 0; i < dw; ++i) {
      const uint16_t p = s[static_cast<int64_t>(i) * sw / dw];
      // The key comes from src even when reading temp, which holds copies of src's pixels.
      if (!useKey || p != src.colorKey) d[i] = p;
    }
  }
  return BlitResult::Ok;
}

BlitResult FillRect(Surface& dst, const Rect* rect, uint16_t value) {
  if (dst.lost) return BlitResult::Lost;
  Rect r = rect ? *rect : Rect{0, 0, dst.width, dst.height};
  if (!dst.Contains(r)) return BlitResult::Invalid;
  const int w = r.Width();
  for (int y = r.top; y < r.bottom; ++y) {
    uint16_t* d = dst.Row(y) + r.left;
    if (value == 0) std::memset(d, 0, w * sizeof(uint16_t));
    else std::fill(d, d + w, value);
  }
  return BlitResult::Ok;
}

bool Lock(Surface& surface, LockedPixels& out) {
  out = LockedPixels{};
  // Injected failures are used up one per call, and this happens before the lost check.
  if (surface.failLocks > 0) {
    surface.failLocks--;
    return false;
  }
  if (surface.lost || surface.pixels.empty()) return false;
  // The pointer points into pixels, so a later Resize can reallocate what it points to.
  out.pixels = surface.pixels.data();
  out.pitch = surface.pitch;
  out.width = surface.width;
  out.height = surface.height;
  return true;
}

}  // namespace platform
