// The surface path's conversion of the 800x600 16-bit frame into 32-bit window pixels: as it
// stands (a window of the frame's size) and scaled into full-screen desktops, vectorised and
// through the table.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/frame_convert.h"

namespace {

std::vector<uint32_t> XrgbTable() {
  std::vector<uint32_t> t(65536);
  for (uint32_t p = 0; p < 65536; ++p) {
    const uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    t[p] = (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) | ((b << 3) | (b >> 2));
  }
  return t;
}

void BM_Convert(benchmark::State& state) {
  const int W = int(state.range(0)), H = int(state.range(1));
  const bool vector = state.range(2) != 0;
  std::vector<uint16_t> frame(800 * 600);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = uint16_t(i * 2654435761u >> 7);
  std::vector<uint32_t> target(size_t(W) * H);
  platform::FrameConverter c;
  c.SetTarget(4, XrgbTable(), vector, 0);
  for (auto _ : state) {
    c.Convert(frame.data(), 800, 600, 800, target.data(), W, H, W * 4);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Convert)
    ->Args({800, 600, 1})
    ->Args({800, 600, 0})
    ->Args({1280, 1024, 1})
    ->Args({1920, 1080, 1})
    ->Args({1920, 1080, 0});

}  // namespace

BENCHMARK_MAIN();
