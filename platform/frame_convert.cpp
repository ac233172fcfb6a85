#include "platform/frame_convert.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define TVX_CAN_AVX2 1
#endif

namespace platform {
namespace {

#if defined(TVX_CAN_AVX2)
// Sixteen pixels at a time where the processor has AVX2 (checked once at run time): the
// same widening as the SSE2 loop below. Returns how many pixels it did.
__attribute__((target("avx2"))) int RowAvx2(const uint16_t* src, int n, uint32_t* out,
                                            uint8_t alpha) {
  const __m256i m5 = _mm256_set1_epi16(0x1F), m6 = _mm256_set1_epi16(0x3F);
  const __m256i a = _mm256_set1_epi16(static_cast<short>(alpha << 8));
  int i = 0;
  for (; i + 16 <= n; i += 16) {
    const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
    const __m256i b = _mm256_and_si256(p, m5);
    const __m256i g = _mm256_and_si256(_mm256_srli_epi16(p, 5), m6);
    const __m256i r = _mm256_srli_epi16(p, 11);
    const __m256i b8 = _mm256_or_si256(_mm256_slli_epi16(b, 3), _mm256_srli_epi16(b, 2));
    const __m256i g8 = _mm256_or_si256(_mm256_slli_epi16(g, 2), _mm256_srli_epi16(g, 4));
    const __m256i r8 = _mm256_or_si256(_mm256_slli_epi16(r, 3), _mm256_srli_epi16(r, 2));
    const __m256i gb = _mm256_or_si256(b8, _mm256_slli_epi16(g8, 8));  // 0xGGBB
    const __m256i ar = _mm256_or_si256(r8, a);                         // 0xAARR
    // The unpacks work within each 128-bit half: pixels 0-3 and 8-11, then 4-7 and 12-15.
    const __m256i lo = _mm256_unpacklo_epi16(gb, ar), hi = _mm256_unpackhi_epi16(gb, ar);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                        _mm256_permute2x128_si256(lo, hi, 0x20));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i + 8),
                        _mm256_permute2x128_si256(lo, hi, 0x31));
  }
  return i;
}

// The scaled row: each block of eight target columns reads at most eight neighbouring frame
// columns (when the picture is enlarged), so one load from the block's first frame column and
// one permute within the register give all eight. Blocks whose columns spread wider (a
// shrunken picture) have a base of -1 and are done one pixel at a time.
__attribute__((target("avx2"))) void ScaledRowAvx2(const uint32_t* frameRow, const int* bases,
                                                   const int32_t* lanes, const int* col, int n,
                                                   uint32_t* out) {
  int x = 0;
  for (int b = 0; x + 8 <= n; ++b, x += 8) {
    if (bases[b] < 0) {
      for (int i = 0; i < 8; ++i) out[x + i] = frameRow[col[x + i]];
      continue;
    }
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(frameRow + bases[b]));
    const __m256i idx = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lanes + 8 * b));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_permutevar8x32_epi32(v, idx));
  }
  for (; x < n; ++x) out[x] = frameRow[col[x]];
}

const bool HasAvx2 = __builtin_cpu_supports("avx2");
#endif

}  // namespace

FrameFit FitFrame(int frameW, int frameH, int targetW, int targetH) {
  FrameFit f;
  if (frameW <= 0 || frameH <= 0 || targetW <= 0 || targetH <= 0) return f;
  const double want = double(frameW) / frameH, real = double(targetW) / targetH;
  if (std::fabs(want - real) < 0.0001) {
    f.w = targetW;
    f.h = targetH;
  } else if (want > real) {  // bars above and below
    f.w = targetW;
    f.h = std::min(targetH, int(std::floor(frameH * (double(targetW) / frameW))));
    f.y = (targetH - f.h) / 2;
  } else {  // bars left and right
    f.h = targetH;
    f.w = std::min(targetW, int(std::floor(frameW * (double(targetH) / frameH))));
    f.x = (targetW - f.w) / 2;
  }
  return f;
}

void FrameConverter::SetTarget(int bytesPerPixel, std::vector<uint32_t> toTarget, bool xrgb,
                               uint8_t alpha) {
  bytes_ = bytesPerPixel == 2 ? 2 : 4;
  table_ = std::move(toTarget);
  table_.resize(65536, 0);
  xrgb_ = xrgb && bytes_ == 4;
  alpha_ = alpha;
}

void FrameConverter::Row(const uint16_t* src, int n, uint32_t* out) const {
  int i = 0;
#if defined(TVX_CAN_AVX2)
  if (xrgb_ && HasAvx2) i = RowAvx2(src, n, out, alpha_);
#endif
#if defined(__SSE2__)
  if (xrgb_) {
    // Eight pixels at a time: each 5- or 6-bit channel widened to 8 bits with its top bits
    // repeated below, the same values the table holds.
    const __m128i m5 = _mm_set1_epi16(0x1F), m6 = _mm_set1_epi16(0x3F);
    const __m128i a = _mm_set1_epi16(static_cast<short>(alpha_ << 8));
    for (; i + 8 <= n; i += 8) {
      const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
      const __m128i b = _mm_and_si128(p, m5);
      const __m128i g = _mm_and_si128(_mm_srli_epi16(p, 5), m6);
      const __m128i r = _mm_srli_epi16(p, 11);
      const __m128i b8 = _mm_or_si128(_mm_slli_epi16(b, 3), _mm_srli_epi16(b, 2));
      const __m128i g8 = _mm_or_si128(_mm_slli_epi16(g, 2), _mm_srli_epi16(g, 4));
      const __m128i r8 = _mm_or_si128(_mm_slli_epi16(r, 3), _mm_srli_epi16(r, 2));
      const __m128i gb = _mm_or_si128(b8, _mm_slli_epi16(g8, 8));  // 0xGGBB
      const __m128i ar = _mm_or_si128(r8, a);                      // 0xAARR
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_unpacklo_epi16(gb, ar));
      _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i + 4), _mm_unpackhi_epi16(gb, ar));
    }
  }
#endif
  const uint32_t* t = table_.data();
  for (; i < n; ++i) out[i] = t[src[i]];
}

void FrameConverter::ClearTarget(void* target, int W, int H, int targetPitchBytes) const {
  auto* bytes = static_cast<uint8_t*>(target);
  for (int y = 0; y < H; ++y) std::memset(bytes + size_t(y) * targetPitchBytes, 0, size_t(W) * bytes_);
}

void FrameConverter::Convert(const uint16_t* frame, int w, int h, int framePitch, void* target,
                             int W, int H, int targetPitchBytes) {
  const FrameFit fit = FitFrame(w, h, W, H);
  if (fit.w <= 0 || fit.h <= 0) return;
  auto* base = static_cast<uint8_t*>(target) + size_t(fit.y) * targetPitchBytes +
               size_t(fit.x) * bytes_;
  // Eight spare pixels past the row: a block's load may reach past the frame's last column
  // (the permute never picks them).
  if (row_.size() < size_t(w) + 8) row_.resize(size_t(w) + 8);
  if (fit.w == w && fit.h == h) {
    for (int y = 0; y < h; ++y) {
      uint8_t* out = base + size_t(y) * targetPitchBytes;
      const uint16_t* src = frame + size_t(y) * framePitch;
      if (bytes_ == 4) {
        Row(src, w, reinterpret_cast<uint32_t*>(out));
      } else {
        Row(src, w, row_.data());
        auto* o16 = reinterpret_cast<uint16_t*>(out);
        for (int x = 0; x < w; ++x) o16[x] = static_cast<uint16_t>(row_[x]);
      }
    }
    return;
  }
  if (planW_ != w || planFitW_ != fit.w) {
    // Each target column samples the frame column under its centre.
    columns_.resize(size_t(fit.w));
    for (int x = 0; x < fit.w; ++x)
      columns_[size_t(x)] = int((int64_t(2 * x + 1) * w) / (int64_t(2) * fit.w));
    // The columns only grow from left to right: a block's spread is its last minus its first.
    const int blocks = fit.w / 8;
    blockBases_.assign(size_t(blocks), -1);
    blockLanes_.assign(size_t(blocks) * 8, 0);
    for (int b = 0; b < blocks; ++b) {
      const int first = columns_[size_t(8 * b)];
      if (columns_[size_t(8 * b + 7)] - first > 7) continue;
      blockBases_[size_t(b)] = first;
      for (int i = 0; i < 8; ++i)
        blockLanes_[size_t(8 * b + i)] = columns_[size_t(8 * b + i)] - first;
    }
    planW_ = w;
    planFitW_ = fit.w;
  }
  uint32_t* frameRow = row_.data();
  int lastSource = -1;
  const uint8_t* lastOut = nullptr;
  for (int y = 0; y < fit.h; ++y) {
    uint8_t* out = base + size_t(y) * targetPitchBytes;
    const int sy = int((int64_t(2 * y + 1) * h) / (int64_t(2) * fit.h));
    if (sy == lastSource) {  // the row above shows the same frame row
      std::memcpy(out, lastOut, size_t(fit.w) * bytes_);
      continue;
    }
    Row(frame + size_t(sy) * framePitch, w, frameRow);
    const int* col = columns_.data();
    if (bytes_ == 4) {
      auto* o32 = reinterpret_cast<uint32_t*>(out);
#if defined(TVX_CAN_AVX2)
      if (HasAvx2 && vectorScaling_) {
        ScaledRowAvx2(frameRow, blockBases_.data(), blockLanes_.data(), col, fit.w, o32);
      } else
#endif
      {
        for (int x = 0; x < fit.w; ++x) o32[x] = frameRow[size_t(col[x])];
      }
    } else {
      auto* o16 = reinterpret_cast<uint16_t*>(out);
      for (int x = 0; x < fit.w; ++x) o16[x] = static_cast<uint16_t>(frameRow[size_t(col[x])]);
    }
    lastSource = sy;
    lastOut = out;
  }
}

}  // namespace platform
