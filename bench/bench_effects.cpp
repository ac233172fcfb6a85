// Pixel effects against a plain colour-keyed copy of the same area, on the headless platform
// with an 800x600 screen and the game's play area. Pictures are round, sprite-like: lit in a
// disc, transparent (0) in the corners.
#include <benchmark/benchmark.h>

#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace {

struct Pictures {
  int disc59 = 0, disc80 = 0, full640 = 0;
};

int Disc(int w, int h) {
  const int slot = elDraw::CreateObject(w, h, 1);
  platform::Surface* s = elDraw::ObjectSurface(slot);
  const int cx = w / 2, cy = h / 2, r2 = (w / 2) * (w / 2);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int dx = x - cx, dy = y - cy;
      s->Row(y)[x] = dx * dx + dy * dy < r2 ? uint16_t(0x8000 + x * 37 + y * 11) : 0;
    }
  return slot;
}

Pictures& SetUp() {
  static Pictures p;
  static bool done = false;
  if (done) return p;
  done = true;
  platform::Init(platform::Backend::Headless);
  elSystem::FullScreen = 0;
  elSystem::MouseClipOn = 0;
  platform::GetWindow().Create(platform::WindowSpec{});
  elDraw::Screen(800, 600, 2);
  elDraw::SetArea(0, 60, 800, 540);
  p.disc59 = Disc(59, 59);
  p.disc80 = Disc(80, 80);
  p.full640 = Disc(640, 480);  // a disc of radius 320: most of the picture lit
  // Something to blend with.
  platform::Surface* back = elDraw::BackBufferSurface();
  for (int y = 0; y < back->height; ++y)
    for (int x = 0; x < back->width; ++x) back->Row(y)[x] = uint16_t(x * 13 + y * 7);
  SeedRand(1);
  return p;
}

void BM_PutKeyed59(benchmark::State& state) {
  const Pictures& p = SetUp();
  for (auto _ : state) benchmark::DoNotOptimize(elDraw::Put(300, 200, p.disc59, 0, 0, 59, 59));
}
BENCHMARK(BM_PutKeyed59);

void BM_PutRotate59(benchmark::State& state) {
  const Pictures& p = SetUp();
  int angle = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(elDraw::PutRotate(300, 200, 359, 259, angle, p.disc59, 0, 0, 59, 59));
    angle = (angle + 7) % 360;
  }
}
BENCHMARK(BM_PutRotate59);

void BM_PutKeyed80(benchmark::State& state) {
  const Pictures& p = SetUp();
  for (auto _ : state) benchmark::DoNotOptimize(elDraw::Put(300, 200, p.disc80, 0, 0, 80, 80));
}
BENCHMARK(BM_PutKeyed80);

void BM_PutAdd80(benchmark::State& state) {
  const Pictures& p = SetUp();
  for (auto _ : state) benchmark::DoNotOptimize(elDraw::PutAdd(300, 200, p.disc80, 0, 0, 80, 80));
}
BENCHMARK(BM_PutAdd80);

void BM_PutAlpha80(benchmark::State& state) {
  const Pictures& p = SetUp();
  for (auto _ : state)
    benchmark::DoNotOptimize(elDraw::PutAlpha(300, 200, 0.5f, p.disc80, 0, 0, 80, 80));
}
BENCHMARK(BM_PutAlpha80);

// The same with at most AVX2's registers (where the processor has wider ones).
void BM_PutAlpha80Avx2(benchmark::State& state) {
  const Pictures& p = SetUp();
  elDraw::VectorEffects = 1;
  for (auto _ : state)
    benchmark::DoNotOptimize(elDraw::PutAlpha(300, 200, 0.5f, p.disc80, 0, 0, 80, 80));
  elDraw::VectorEffects = 2;
}
BENCHMARK(BM_PutAlpha80Avx2);

#if defined(__x86_64__)
// What PutRotate59 cannot do without: 380 gathers of eight pixels of a 59x59 picture (about
// as many as its 59 rows of up to 59 columns take), indices along a turned line, two in
// flight, nothing else.
__attribute__((target("avx2"))) int Gathers(const int* pic, const int32_t* at, int n) {
  __m256i sum = _mm256_setzero_si256();
  for (int k = 0; k < n; k += 2) {
    const __m256i i0 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 8 * k));
    const __m256i i1 = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(at + 8 * k + 8));
    sum = _mm256_add_epi32(sum, _mm256_add_epi32(_mm256_i32gather_epi32(pic, i0, 2),
                                                 _mm256_i32gather_epi32(pic, i1, 2)));
  }
  return _mm256_extract_epi32(sum, 0) + _mm256_extract_epi32(sum, 7);
}

void BM_Gather8x380(benchmark::State& state) {
  if (!__builtin_cpu_supports("avx2")) {
    state.SkipWithError("no AVX2");
    return;
  }
  const Pictures& p = SetUp();
  const int* pic = reinterpret_cast<const int*>(elDraw::ObjectSurface(p.disc59)->Row(0));
  std::vector<int32_t> at(380 * 8);
  for (size_t k = 0; k < at.size(); ++k) {
    const int i = int(k % 52), j = int(k / 52) % 57;
    at[k] = (j * 300 + i * 200) / 360 % 58 * 59 + (i * 300 - j * 200 + 20000) / 360 % 58;
  }
  for (auto _ : state) {
    benchmark::DoNotOptimize(Gathers(pic, at.data(), 380));
  }
}
BENCHMARK(BM_Gather8x380);
#endif

void BM_PutKeyed640(benchmark::State& state) {
  const Pictures& p = SetUp();
  for (auto _ : state) benchmark::DoNotOptimize(elDraw::Put(80, 60, p.full640, 0, 0, 640, 480));
}
BENCHMARK(BM_PutKeyed640);

void BM_PutHalf640(benchmark::State& state) {
  const Pictures& p = SetUp();
  for (auto _ : state)
    benchmark::DoNotOptimize(elDraw::PutHalf(80, 60, p.full640, 0, 0, 640, 480));
}
BENCHMARK(BM_PutHalf640);

}  // namespace

BENCHMARK_MAIN();
