// Rotated blits: integer rotation through the sine table, with a pattern and a zoom variant.
#include <cmath>
#include <cstdlib>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/elDraw.h"
#include "engine/elDraw_effects_internal.h"

namespace elDraw {
namespace {

enum class RotateKind { Plain, Wrap, Zoom };

// Everything one rotated draw needs, in box coordinates.
struct RotateSetup {
  int64_t dl, dt;          // box corner on the back buffer
  int64_t x0, y0, xe, ye;  // visible columns x0 .. xe - 1 and rows y0 .. ye - 1 of the box
  int64_t cx, cy;          // centre of the box
  int64_t ox, oy;          // where the source starts within the box
  int64_t sl, st, sw, sh;  // source rectangle
  int64_t u0, u1, v0, v1;  // source columns and rows that lie inside the picture
  int32_t sn, cs;          // sine and cosine, times 360
};

// Integer division by one step of the walk (a sine or cosine times 360, never 0 where it is
// used), rounded down or up, for |a| < 2^50: a multiplication by the reciprocal lands within
// one of the quotient, and whole-number products put it right.
struct Divisor {
  int64_t b;
  double inverse;
  explicit Divisor(int64_t divisor) : b(divisor), inverse(divisor ? 1.0 / double(divisor) : 0.0) {}
  // The largest q with q * b <= a (b > 0) or q * b >= a (b < 0).
  int64_t Floor(int64_t a) const {
    int64_t q = static_cast<int64_t>(double(a) * inverse);
    if (b > 0) {
      while (q * b > a) --q;
      while ((q + 1) * b <= a) ++q;
    } else {
      while (q * b < a) --q;
      while ((q + 1) * b >= a) ++q;
    }
    return q;
  }
  int64_t Ceil(int64_t a) const { return -Divisor{-b, -inverse}.Floor(a); }

private:
  Divisor(int64_t divisor, double inv) : b(divisor), inverse(inv) {}
};

// Narrows the columns [first, last) of a row to those where trunc((base + step * i) / 360)
// lies in lo .. hi - 1. The position is linear in i and its truncated quotient moves the
// same way, so the columns that qualify are one run.
inline void NarrowToRange(int64_t base, const Divisor& step, int64_t lo, int64_t hi,
                          int64_t& first, int64_t& last) {
  if (hi <= lo) {
    last = first;
    return;
  }
  // trunc(P / 360) >= lo exactly when P >= pLo; trunc(P / 360) <= hi - 1 when P <= pHi.
  const int64_t pLo = lo > 0 ? 360 * lo : 360 * (lo - 1) + 1;
  const int64_t pHi = hi - 1 >= 0 ? 360 * (hi - 1) + 359 : 360 * (hi - 1);
  if (step.b == 0) {
    if (base < pLo || base > pHi) last = first;
    return;
  }
  int64_t a, b;  // the columns with pLo <= base + step * i <= pHi are a .. b
  if (step.b > 0) {
    a = step.Ceil(pLo - base);
    b = step.Floor(pHi - base);
  } else {
    a = step.Ceil(pHi - base);
    b = step.Floor(pLo - base);
  }
  first = std::max(first, a);
  last = std::min(last, b + 1);
  if (last < first) last = first;
}

// The first column after `from` where base + step * column changes sign (negative against
// not), or `never` when it keeps its sign.
inline int64_t SignRunEnd(int64_t base, const Divisor& step, int64_t from, int64_t never) {
  const bool negative = base + step.b * from < 0;
  if (negative && step.b > 0) return step.Ceil(-base);
  if (!negative && step.b < 0) return step.Floor(-base) + 1;
  return never;
}

// Positions divided by 360 through a multiplication: for 0 <= n < 3.19e9,
// n / 360 == (n * kMagic) >> 40. A position is kept as n * kMagic, so that each column only
// adds a constant. kLift * 360 added to a position of a small walk makes it non-negative
// and keeps it inside that range.
constexpr uint64_t kMagic = 0xB60B60B7;  // 2^40 / 360, rounded up
constexpr int64_t kLift = int64_t(1) << 22;

#if defined(__x86_64__)
// trunc(P / 360) of an integer position P with |P| < 2^21, as trunc(float(P) * kTo360), eight
// at a time. kTo360 is the float just above 1/360 (1/360 rounded to float rounds up, by
// 6.7e-9 of itself): a multiple of 360 never falls below its quotient, and 360k + 359 stays
// below k + 1 while (k + 1) * (the excess + the rounding of the product) < 1/360, true far
// beyond 2^21 / 360 (checked for every |P| <= 2^22).
constexpr float kTo360 = 1.0f / 360.0f;
constexpr int64_t kFloatWalk = int64_t(1) << 21;

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

// floor(N / d) for 2 <= d <= 360 and |N| < 2^30, without a division: N is lifted by a
// multiple of d to n in 0 .. 2^32 - 1, and floor(n / d) is the high 64 bits of n * M with
// M = ceil(2^64 / d) = (2^64 + e) / d, 0 <= e < d. n * M / 2^64 = n / d + n * e / (d * 2^64),
// and the added part, below 2^-32, never reaches the next whole number, at least 1/d away.
class FloorBy {
public:
  explicit FloorBy(int64_t d)
      : magic_(~uint64_t(0) / uint64_t(d) + 1), lifts_((int64_t(1) << 31) / d + 1),
        lift_(lifts_ * d) {}
  int64_t operator()(int64_t n) const {
    const uint64_t lifted = uint64_t(n + lift_);
    return int64_t((static_cast<unsigned __int128>(lifted) * magic_) >> 64) - lifts_;
  }

private:
  uint64_t magic_;
  int64_t lifts_, lift_;
};

// The columns i of row j of a Plain walk where lo <= trunc((base + step * i) / 360) < hi, with
// base = base0 + slope * j: the position is linear in i, so they are one run a .. b. Each row
// is worked out on its own (no chain from row to row, so rows overlap in the processor), for
// |positions| < 2^22, |lo|, |hi| < 2^21 and 2 <= |step| <= 360 or step 0.
class AxisRun {
public:
  AxisRun(int64_t base0, int64_t slope, int64_t step, int64_t lo, int64_t hi)
      : empty_(hi <= lo),
        // trunc(P / 360) >= lo exactly when P >= pLo; trunc(P / 360) <= hi - 1 when P <= pHi.
        pLo_(lo > 0 ? 360 * lo : 360 * (lo - 1) + 1),
        pHi_(hi - 1 >= 0 ? 360 * (hi - 1) + 359 : 360 * (hi - 1)),
        base0_(base0), slope_(slope), step_(step),
        // a = ceil((pLo - base) / step) = -floor((base - pLo) / step) and
        // b = floor((pHi - base) / step) for step > 0; pLo and pHi change places for step < 0.
        a0_(step > 0 ? base0 - pLo_ : pHi_ - base0), aSlope_(step > 0 ? slope : -slope),
        b0_(step > 0 ? pHi_ - base0 : base0 - pLo_), bSlope_(-aSlope_),
        by_(step != 0 ? (step < 0 ? -step : step) : 1) {}
  // Narrows [first, last) to the run of row j.
  void Narrow(int64_t j, int64_t& first, int64_t& last) const {
    if (step_ != 0) {
      first = std::max(first, -by_(a0_ + aSlope_ * j));
      last = std::min(last, by_(b0_ + bSlope_ * j) + 1);
    } else {
      const int64_t base = base0_ + slope_ * j;
      if (base < pLo_ || base > pHi_) last = first;
    }
    if (empty_) last = first;
  }

private:
  bool empty_;
  int64_t pLo_, pHi_, base0_, slope_, step_;
  int64_t a0_, aSlope_, b0_, bSlope_;
  FloorBy by_;
};

// What one block of eight columns needs besides its positions.
struct Walk8 {
  const int* pic;
  __m256i pitch, lastPair, pick;
  __m256 csLanes, snLanes, to360;
};

// The picture's pixels at the eight positions U, V (lane k at column + k); the source index
// is trunc(V / 360) * pitch + trunc(U / 360) from `pic`. Where the walk may read the
// picture's very last pixel (Guarded), that pixel is read as the upper half of the pair
// before it.
template <bool Guarded>
__attribute__((target("avx2"))) inline __m256i Gather8(const Walk8& w, __m256 U, __m256 V) {
  const __m256i u = _mm256_cvttps_epi32(_mm256_mul_ps(U, w.to360));
  const __m256i v = _mm256_cvttps_epi32(_mm256_mul_ps(V, w.to360));
  const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(v, w.pitch), u);
  if constexpr (Guarded) {
    const __m256i over = _mm256_cmpgt_epi32(at, w.lastPair);
    const __m256i pairs = _mm256_i32gather_epi32(w.pic, _mm256_min_epi32(at, w.lastPair), 2);
    return _mm256_srlv_epi32(pairs, _mm256_and_si256(over, _mm256_set1_epi32(16)));
  } else {
    return _mm256_i32gather_epi32(w.pic, at, 2);
  }
}

// Writes the low halves of the eight lanes where they are not 0.
__attribute__((target("avx2"))) inline void Put8(const Walk8& w, __m256i px, uint16_t* dst) {
  const __m128i px16 = _mm256_castsi256_si128(
      _mm256_permute4x64_epi64(_mm256_shuffle_epi8(px, w.pick), _MM_SHUFFLE(3, 1, 2, 0)));
  __m128i* out = reinterpret_cast<__m128i*>(dst);
  const __m128i clear = _mm_cmpeq_epi16(px16, _mm_setzero_si128());
  _mm_storeu_si128(out, _mm_blendv_epi8(px16, _mm_loadu_si128(out), clear));
}

// Columns first .. last - 1 (at least eight) of one row of a Plain walk, every one inside the
// picture, sixteen at a time (two gathers in flight), then eight. Positions are floats
// (whole numbers below 2^21, so each step is exact). The last eight columns are done last,
// over again where they overlap the step before: a column gets the same pixel both times.
template <bool Guarded>
__attribute__((target("avx2"))) void PlainRunAvx2(const Walk8& w, uint16_t* dst, int64_t first,
                                                  int64_t last, int64_t ub, int64_t vb, int32_t cs,
                                                  int32_t sn) {
  const __m256 cs8 = _mm256_set1_ps(float(8 * cs)), sn8 = _mm256_set1_ps(float(8 * sn));
  __m256 U = _mm256_add_ps(_mm256_set1_ps(float(ub + cs * first)), w.csLanes);
  __m256 V = _mm256_add_ps(_mm256_set1_ps(float(vb + sn * first)), w.snLanes);
  int64_t i = first;
  for (; i + 16 <= last; i += 16) {
    const __m256 U1 = _mm256_add_ps(U, cs8), V1 = _mm256_add_ps(V, sn8);
    const __m256i px0 = Gather8<Guarded>(w, U, V), px1 = Gather8<Guarded>(w, U1, V1);
    Put8(w, px0, dst + i);
    Put8(w, px1, dst + i + 8);
    U = _mm256_add_ps(U1, cs8);
    V = _mm256_add_ps(V1, sn8);
  }
  if (i + 8 <= last) {
    Put8(w, Gather8<Guarded>(w, U, V), dst + i);
    i += 8;
  }
  if (i < last) {
    i = last - 8;
    U = _mm256_add_ps(_mm256_set1_ps(float(ub + cs * i)), w.csLanes);
    V = _mm256_add_ps(_mm256_set1_ps(float(vb + sn * i)), w.snLanes);
    Put8(w, Gather8<Guarded>(w, U, V), dst + i);
  }
}

// The whole Plain walk eight columns at a time, for boxes whose positions stay below
// kFloatWalk and pictures indexed with 32 bits. Runs shorter than eight columns go pixel by
// pixel.
__attribute__((target("avx2"))) void PlainRowsAvx2(const RotateSetup& r,
                                                   const effects::LockedPair& p) {
  const int64_t pitch = p.src.pitch;
  const int64_t count = int64_t(p.src.height - 1) * pitch + p.src.width;
  // Index of the pixel at box position (0, 0): pixel at + trunc(V / 360) * pitch + trunc(U / 360).
  const int64_t at = (r.st - r.oy) * pitch + r.sl - r.ox;
  const uint16_t* src = p.src.pixels;
  const int* pic = reinterpret_cast<const int*>(
      reinterpret_cast<uintptr_t>(src) + uintptr_t(at) * sizeof(uint16_t));
  const int32_t lastPair = int32_t(count - 2 - at);
  const __m256 lanes = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
  const Walk8 w{pic,
                _mm256_set1_epi32(int32_t(pitch)),
                _mm256_set1_epi32(lastPair),
                _mm256_setr_epi8(0, 1, 4, 5, 8, 9, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1, 0, 1,
                                 4, 5, 8, 9, 12, 13, -1, -1, -1, -1, -1, -1, -1, -1),
                _mm256_mul_ps(lanes, _mm256_set1_ps(float(r.cs))),
                _mm256_mul_ps(lanes, _mm256_set1_ps(float(r.sn))),
                _mm256_set1_ps(kTo360)};
  // Positions at column 0 of the box on the first row; column i adds i * (cs, sn), each row
  // (-sn, cs).
  const int64_t ub0 = 360 * r.cx - int64_t(r.cs) * r.cx - int64_t(r.sn) * (r.y0 - r.cy);
  const int64_t vb0 = 360 * r.cy - int64_t(r.sn) * r.cx + int64_t(r.cs) * (r.y0 - r.cy);
  AxisRun across(ub0, -r.sn, r.cs, r.u0 + r.ox, r.u1 + r.ox);
  AxisRun down(vb0, r.cs, r.sn, r.v0 + r.oy, r.v1 + r.oy);
  for (int64_t j = r.y0; j < r.ye; ++j) {
    const int64_t ub = ub0 - int64_t(r.sn) * (j - r.y0);
    const int64_t vb = vb0 + int64_t(r.cs) * (j - r.y0);
    int64_t first = r.x0, last = r.xe;
    across.Narrow(j - r.y0, first, last);
    down.Narrow(j - r.y0, first, last);
    if (first >= last) continue;
    uint16_t* dst = p.DstRow(r.dt + j) + r.dl;
    // Index (from `at`) of the source pixel at column i.
    auto index = [&](int64_t i) {
      return ((vb + r.sn * i) / 360) * pitch + (ub + r.cs * i) / 360;
    };
    if (last - first < 8) {
      for (int64_t i = first; i < last; ++i) {
        const uint16_t px = src[at + index(i)];
        if (px != 0) dst[i] = px;
      }
      continue;
    }
    // Source row and column each move one way along the run, so its largest index is at
    // one of its ends.
    if (std::max(index(first), index(last - 1)) > lastPair) {
      PlainRunAvx2<true>(w, dst, first, last, ub, vb, r.cs, r.sn);
    } else {
      PlainRunAvx2<false>(w, dst, first, last, ub, vb, r.cs, r.sn);
    }
  }
}
#else
constexpr int64_t kFloatWalk = 0;
bool HasAvx2() { return false; }
void PlainRowsAvx2(const RotateSetup&, const effects::LockedPair&) {}
#endif

// Columns first .. last - 1 of one row of a small Plain walk, every one inside the picture
// of `count` pixels. U and V are the positions at column `first`. Truncation toward zero is
// the floor of the position plus 359 where it is negative: the run is cut where U or V
// changes sign.
inline void PlainRun(const uint16_t* src, int64_t at, int pitch, uint16_t* dst,
                     int64_t first, int64_t last, int64_t U, int64_t V, const Divisor& csStep,
                     const Divisor& snStep) {
  const int64_t cs = csStep.b, sn = snStep.b;
  while (first < last) {
    const int64_t end = std::min({last, SignRunEnd(U - cs * first, csStep, first, last),
                                  SignRunEnd(V - sn * first, snStep, first, last)});
    uint64_t fu = uint64_t(U + (U < 0 ? 359 : 0) + 360 * kLift) * kMagic;
    uint64_t fv = uint64_t(V + (V < 0 ? 359 : 0) + 360 * kLift) * kMagic;
    const uint64_t du = uint64_t(cs) * kMagic, dv = uint64_t(sn) * kMagic;
    const int64_t rowAt = at - kLift * pitch - kLift;
    for (int64_t i = first; i < end; ++i, fu += du, fv += dv) {
      const uint16_t px = src[rowAt + int64_t(fv >> 40) * pitch + int64_t(fu >> 40)];
      dst[i] = px != 0 ? px : dst[i];
    }
    U += cs * (end - first);
    V += sn * (end - first);
    first = end;
  }
}

// The walk over the visible box. U and V are positions in 1/360 pixel units; each column adds
// (cs, sn) to them. Plain and Wrap use only integer arithmetic; Int is int32_t when every
// position fits. Plain walks, on each row, only the run of columns whose source lies inside
// the picture, worked out beforehand.
template <RotateKind Kind, class Int>
void RotateRows(const RotateSetup& r, const effects::LockedPair& p, float zoom) {
  const Int cs = r.cs, sn = r.sn;
  const Int ox = static_cast<Int>(r.ox), oy = static_cast<Int>(r.oy);
  const Int u0 = static_cast<Int>(r.u0), u1 = static_cast<Int>(r.u1);
  const Int v0 = static_cast<Int>(r.v0), v1 = static_cast<Int>(r.v1);
  const Int sw = static_cast<Int>(r.sw), sh = static_cast<Int>(r.sh);
  const Int cx = static_cast<Int>(r.cx), cy = static_cast<Int>(r.cy);
  const int pitch = p.src.pitch;
  const uint16_t* src = p.src.pixels;
  const int64_t base = r.st * pitch + r.sl;  // (sl, st) itself may lie outside the picture
  const Divisor csStep(r.cs), snStep(r.sn);
  for (int64_t j = r.y0; j < r.ye; ++j) {
    uint16_t* dst = p.DstRow(r.dt + j) + r.dl;
    if constexpr (Kind == RotateKind::Plain) {
      // Positions at column 0 of the box; column i adds i * (cs, sn).
      const int64_t ub = 360 * r.cx - int64_t(r.cs) * r.cx - int64_t(r.sn) * (j - r.cy);
      const int64_t vb = 360 * r.cy - int64_t(r.sn) * r.cx + int64_t(r.cs) * (j - r.cy);
      int64_t first = r.x0, last = r.xe;
      NarrowToRange(ub, csStep, r.u0 + r.ox, r.u1 + r.ox, first, last);
      NarrowToRange(vb, snStep, r.v0 + r.oy, r.v1 + r.oy, first, last);
      if (first >= last) continue;
      const int64_t at = base - r.oy * pitch - r.ox;
      if constexpr (sizeof(Int) == 4) {
        PlainRun(src, at, pitch, dst, first, last, ub + r.cs * first, vb + r.sn * first,
                 csStep, snStep);
      } else {
        int64_t U = ub + int64_t(r.cs) * first, V = vb + int64_t(r.sn) * first;
        for (int64_t i = first; i < last; ++i, U += r.cs, V += r.sn) {
          const uint16_t px = src[at + (V / 360) * pitch + U / 360];
          if (px != 0) dst[i] = px;
        }
      }
      continue;
    }
    const Int jj = static_cast<Int>(j), x0 = static_cast<Int>(r.x0);
    Int U = 360 * cx + cs * (x0 - cx) - sn * (jj - cy);
    Int V = 360 * cy + sn * (x0 - cx) + cs * (jj - cy);
    for (int64_t i = r.x0; i < r.xe; ++i, U += cs, V += sn) {
      Int u, v;
      if constexpr (Kind == RotateKind::Wrap) {
        u = U / 360 - ox;
        v = V / 360 - oy;
        u = (u < 0 ? -u : u) % sw;
        v = (v < 0 ? -v : v) % sh;
      } else {
        const float fu = static_cast<float>(U / 360 - ox) / zoom;
        const float fv = static_cast<float>(V / 360 - oy) / zoom;
        // trunc(f) lies in a..b-1 exactly when a - 1 < f < b (a, b >= 0).
        if (!(fu > static_cast<float>(u0) - 1.0f && fu < static_cast<float>(u1) &&
              fv > static_cast<float>(v0) - 1.0f && fv < static_cast<float>(v1)))
          continue;
        u = static_cast<Int>(fu);
        v = static_cast<Int>(fv);
      }
      const uint16_t px = src[base + static_cast<int64_t>(v) * pitch + u];
      if (px != 0) dst[i] = px;
    }
  }
}

// Whether the Plain walk can go eight columns at a time: the processor gathers, every position
// of the visible box stays below kFloatWalk, the picture is indexed with 32 bits, and sine
// and cosine are 0 or at least 2 in size (the row quotients need it; the table has no 1).
bool FloatWalk(const RotateSetup& r, const effects::LockedPair& p) {
  if (!VectorEffects || !HasAvx2()) return false;
  const int64_t pitch = p.src.pitch;
  const int64_t count = int64_t(p.src.height - 1) * pitch + p.src.width;
  constexpr int64_t Small = int64_t(1) << 19;
  if (count < 2 || std::llabs(r.ox) >= Small || std::llabs(r.oy) >= Small ||
      std::llabs(r.sl) >= Small || std::llabs(r.st) >= Small || pitch >= Small ||
      std::abs(r.cs) == 1 || std::abs(r.sn) == 1)
    return false;
  const int64_t at = (r.st - r.oy) * pitch + r.sl - r.ox;
  if (count + std::llabs(at) >= (int64_t(1) << 30)) return false;
  // |U| and |V| <= 360 * (|centre| + largest column and row distance from the centre).
  const int64_t dx = std::max(std::llabs(r.x0 - r.cx), std::llabs(r.xe - 1 - r.cx));
  const int64_t dy = std::max(std::llabs(r.y0 - r.cy), std::llabs(r.ye - 1 - r.cy));
  const int64_t reach = std::max(std::llabs(r.cx), std::llabs(r.cy)) + dx + dy;
  return reach < kFloatWalk / 360;
}

int RotateBlit(RotateKind kind, int dl, int dt, int dr, int db, int angle, float zoom, int slot,
               int sl, int st, int sr, int sb) {
  const platform::Rect& area = PlayArea;
  RotateSetup r{};
  const int64_t bw = int64_t(dr) - dl, bh = int64_t(db) - dt;
  // The visible part of the box.
  r.dl = dl;
  r.dt = dt;
  r.x0 = std::max<int64_t>(0, int64_t(area.left) - dl);
  r.y0 = std::max<int64_t>(0, int64_t(area.top) - dt);
  r.xe = dr > area.right ? int64_t(area.right) - dl : bw;
  r.ye = db > area.bottom ? int64_t(area.bottom) - dt : bh;
  if (r.xe < r.x0 || r.ye < r.y0) return 1;
  // A zoom of 0 or less (or not a number) has no picture to show.
  if (kind == RotateKind::Zoom && !(zoom > 0.0f)) return 1;
  // Both surfaces locked.
  effects::LockedPair p;
  if (!p.Lock(slot)) return 0;
  // Never write outside the back buffer, even when the play area reaches past it.
  r.x0 = std::max<int64_t>(r.x0, -r.dl);
  r.y0 = std::max<int64_t>(r.y0, -r.dt);
  r.xe = std::min<int64_t>(r.xe, p.dst.width - r.dl);
  r.ye = std::min<int64_t>(r.ye, p.dst.height - r.dt);
  // The box's centre, the source rectangle, the picture's offset in the box, sine and cosine.
  angle %= 360;
  if (angle < 0) angle += 360;
  r.cx = bw >> 1;
  r.cy = bh >> 1;
  r.sl = sl;
  r.st = st;
  r.sw = int64_t(sr) - sl;
  r.sh = int64_t(sb) - st;
  if (kind == RotateKind::Zoom) {
    const int64_t zw = effects::TruncClamp(double(float(r.sw) * zoom), -(1 << 30), 1 << 30);
    const int64_t zh = effects::TruncClamp(double(float(r.sh) * zoom), -(1 << 30), 1 << 30);
    r.ox = (bw - zw) >> 1;
    r.oy = (bh - zh) >> 1;
  } else {
    r.ox = (bw - r.sw) >> 1;
    r.oy = (bh - r.sh) >> 1;
  }
  r.sn = SineTable[angle];
  r.cs = SineTable[angle + 90];
  // Source positions u, v that read inside both the rectangle and the picture.
  r.u0 = std::max<int64_t>(0, -r.sl);
  r.v0 = std::max<int64_t>(0, -r.st);
  r.u1 = std::min<int64_t>(r.sw, p.src.width - r.sl);
  r.v1 = std::min<int64_t>(r.sh, p.src.height - r.st);
  bool draw = r.xe > r.x0 && r.ye > r.y0 && r.u1 > r.u0 && r.v1 > r.v0;
  // The pattern repeats the whole rectangle, so all of it must lie in the picture.
  if (kind == RotateKind::Wrap && (r.u0 != 0 || r.v0 != 0 || r.u1 != r.sw || r.v1 != r.sh))
    draw = false;
  if (draw) {
    // 32-bit positions suffice when box and source are below 2^20 pixels a side:
    // |U|, |V| <= 360 * 3 * 2^20 < 2^31, and the offsets stay below 2^21.
    constexpr int64_t Small = int64_t(1) << 20;
    const bool small = bw < Small && bh < Small && std::llabs(r.ox) < Small &&
                       std::llabs(r.oy) < Small && r.sw < Small && r.sh < Small;
    switch (kind) {
      case RotateKind::Plain:
        if (FloatWalk(r, p)) PlainRowsAvx2(r, p);
        else if (small) RotateRows<RotateKind::Plain, int32_t>(r, p, zoom);
        else RotateRows<RotateKind::Plain, int64_t>(r, p, zoom);
        break;
      case RotateKind::Wrap:
        if (small) RotateRows<RotateKind::Wrap, int32_t>(r, p, zoom);
        else RotateRows<RotateKind::Wrap, int64_t>(r, p, zoom);
        break;
      case RotateKind::Zoom:
        if (small) RotateRows<RotateKind::Zoom, int32_t>(r, p, zoom);
        else RotateRows<RotateKind::Zoom, int64_t>(r, p, zoom);
        break;
    }
  }
  p.Unlock();
  return 1;
}

}  // namespace

int PutRotate(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, int slot,
              int left, int top, int right, int bottom) {
  return RotateBlit(RotateKind::Plain, boxLeft, boxTop, boxRight, boxBottom, angle, 1.0f, slot,
                    left, top, right, bottom);
}

int PutRotateWrap(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, int slot,
                  int left, int top, int right, int bottom) {
  return RotateBlit(RotateKind::Wrap, boxLeft, boxTop, boxRight, boxBottom, angle, 1.0f, slot,
                    left, top, right, bottom);
}

int PutRotateZoom(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, float zoom,
                  int slot, int left, int top, int right, int bottom) {
  return RotateBlit(RotateKind::Zoom, boxLeft, boxTop, boxRight, boxBottom, angle, zoom, slot,
                    left, top, right, bottom);
}

}  // namespace elDraw
