// Blits, clear, present with a transition, and one whole game-like frame, on the headless
// platform (the present copies the frame as the window would receive it).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace {

// A 24-bit BMP whose pixels are black (the key) on a diagonal pattern, coloured elsewhere.
void WriteBmp(const std::filesystem::path& path, int w, int h, int holeEvery) {
  // Each BMP row is padded up to a multiple of four bytes; for example, w=60 gives 180 bytes,
  // already aligned, while w=61 gives 183 rounded up to 184.
  const int row = (w * 3 + 3) & ~3;
  // The 54 header bytes are a 14-byte file header plus a 40-byte info header; the zero fill leaves
  // every skipped pixel black, the key colour.
  std::vector<uint8_t> b(54 + size_t(row) * h, 0);
  // Stores a 32-bit header field little-endian, as BMP requires.
  auto put32 = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
  };
  b[0] = 'B';
  b[1] = 'M';
  put32(2, uint32_t(b.size()));
  put32(10, 54);
  put32(14, 40);
  put32(18, uint32_t(w));
  // A positive height means the rows are stored bottom-up.
  put32(22, uint32_t(h));
  b[26] = 1;
  b[28] = 24;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // A holeEvery of 0 gives no holes; with 3, pixels where x+y is a multiple of 3 stay black,
      // making diagonal stripes.
      if (holeEvery && (x + y) % holeEvery == 0) continue;
      uint8_t* p = &b[54 + size_t(y) * row + x * 3];
      // Bytes are in blue, green, red order; the values wrap past 255 on pictures wider or taller
      // than about 200.
      p[0] = uint8_t(40 + x);
      p[1] = uint8_t(80 + y);
      p[2] = 200;
    }
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()),
                                              std::streamsize(b.size()));
}

struct Pictures {
  int sprite = 0, background = 0, layer = 0, hud = 0;
};

// Every benchmark in the process shares one headless window and screen, so this runs once and
// hands back the same slots. The files must be written and the folder set before any LoadObject.
Pictures& SetUpScreen() {
  static Pictures pictures;
  static bool done = false;
  if (done) return pictures;
  done = true;
  platform::Init(platform::Backend::Headless);
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_draw";
  WriteBmp(folder / "IMAGE/SPRITE.BMP", 60, 60, 3);
  WriteBmp(folder / "IMAGE/BACK.BMP", 640, 480, 0);
  WriteBmp(folder / "IMAGE/LAYER.BMP", 640, 480, 2);
  WriteBmp(folder / "IMAGE/HUD.BMP", 200, 25, 4);
  platform::SetProgramFolder(folder);
  elSystem::FullScreen = 0;
  elSystem::MouseClipOn = 0;
  platform::GetWindow().Create(platform::WindowSpec{});
  elDraw::Screen(800, 600, 2);
  elDraw::SetArea(0, 60, 800, 540);
  pictures.sprite = elDraw::LoadObject("IMAGE/SPRITE.BMP", 1);
  pictures.background = elDraw::LoadObject("IMAGE/BACK.BMP", 1);
  pictures.layer = elDraw::LoadObject("IMAGE/LAYER.BMP", 1);
  pictures.hud = elDraw::LoadObject("IMAGE/HUD.BMP", 1);
  elDraw::SetVSync(0);
  SeedRand(1);
  return pictures;
}

void BM_PutSprite60(benchmark::State& state) {
  const Pictures& p = SetUpScreen();
  int i = 0;
  for (auto _ : state) {
    // The position walks x through 256 steps and moves y once every 8 calls; for example, i=300
    // gives x=144 and y=137.
    elDraw::Put(100 + (i & 255), 100 + ((i >> 3) & 255), p.sprite, 0, 0, 60, 60);
    ++i;
  }
  // 3600 is the 60x60 pixels of one sprite.
  state.SetItemsProcessed(state.iterations() * 3600);
}
BENCHMARK(BM_PutSprite60);

void BM_PutPicture640x480(benchmark::State& state) {
  const Pictures& p = SetUpScreen();
  for (auto _ : state) elDraw::Put(80, 60, p.layer, 0, 0, 640, 480);
  state.SetItemsProcessed(state.iterations() * 640 * 480);
}
BENCHMARK(BM_PutPicture640x480);

void BM_Clear(benchmark::State& state) {
  SetUpScreen();
  for (auto _ : state) elDraw::Clear();
  state.SetItemsProcessed(state.iterations() * 800 * 600);
}
BENCHMARK(BM_Clear);

void BM_FlipKind3(benchmark::State& state) {
  SetUpScreen();
  elDraw::CaptureScreen(1, 0, 0, 800, 600);
  for (auto _ : state) {
    // Restarts a kind-3 transition of length 30 whenever the counter is 0, so each timed Flip runs
    // with one set up.
    if (elDraw::TransitionCounter == 0) {
      elDraw::TransitionKind = 3;
      elDraw::TransitionLength = 30;
      elDraw::TransitionCounter = 30;
      elDraw::TransitionDir = -1;
    }
    elDraw::Flip();
  }
}
BENCHMARK(BM_FlipKind3);

// One stage-like frame: clear, three 640-wide background layers across the play area
// (scrolling, so each layer is drawn in two pieces), 300 keyed 60x60 sprites, the HUD band
// and the present.
void BM_Frame(benchmark::State& state) {
  const Pictures& p = SetUpScreen();
  // BM_FlipKind3 may have left transition state behind in this shared process, so it is cleared
  // before the timed frames.
  elDraw::TransitionCounter = 0;
  elDraw::TransitionDir = 0;
  int frame = 0;
  for (auto _ : state) {
    elDraw::Clear();
    const int layers[3] = {p.background, p.layer, p.layer};
    for (int l = 0; l < 3; ++l) {
      // Layer l moves l+1 pixels per frame; for example, frame 500 on layer 2 gives 1500%640=220,
      // so the pieces go at x=-220 and x=420.
      const int scroll = (frame * (l + 1)) % 640;
      for (int x = -scroll; x < 800; x += 640)
        elDraw::Put(x, 60, layers[l], 0, 0, 640, 480);
    }
    for (int s = 0; s < 300; ++s)
      elDraw::Put((s * 37 + frame) % 860 - 60, 40 + (s * 53) % 520, p.sprite, 0, 0, 60, 60);
    // The source is given as left, top, right, bottom here: nine 20-pixel columns of the HUD.
    for (int i = 0; i < 9; ++i) elDraw::Put(70 + 20 * i, 60, p.hud, 20 * i, 0, 20 * i + 20, 25);
    elDraw::Flip();
    ++frame;
  }
}
BENCHMARK(BM_Frame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
