// Loading the game's pictures at start-up: the whole list of 91 files as the game loads
// it, and the largest single picture, from the generated assets beside the program, on the
// headless platform.
//
//     ./build/bench_load
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/window.h"
#include "world/pictures.h"

namespace {

bool SetUp() {
  static bool ready = false;
  if (ready) return true;
  platform::Init(platform::Backend::Headless);
  // The assets are generated into the build folder, where this program lives.
  const std::filesystem::path folder =
      std::filesystem::canonical("/proc/self/exe").parent_path();
  if (!std::filesystem::exists(folder / "IMAGE/TITLEC.BMP")) {
    std::fprintf(stderr, "no IMAGE/ beside %s: build the assets first\n", folder.c_str());
    return false;
  }
  platform::SetProgramFolder(folder);
  elSystem::FullScreen = 0;
  elSystem::MouseClipOn = 0;
  platform::GetWindow().Create(platform::WindowSpec{});
  elDraw::Screen(800, 600, 2);
  ready = true;
  return true;
}

void ReleaseAll() {
  for (const PictureEntry& e : PictureList) {
    elDraw::ReleaseObject(*e.handle);
    *e.handle = 0;
  }
}

void BM_LoadAllPictures(benchmark::State& state) {
  if (!SetUp()) {
    state.SkipWithError("no assets");
    return;
  }
  for (auto _ : state) {
    LoadPictures1to83();
    LoadPictures84to91();
    state.PauseTiming();
    ReleaseAll();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * PictureCount);
}
BENCHMARK(BM_LoadAllPictures)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_LoadTitlePicture(benchmark::State& state) {
  if (!SetUp()) {
    state.SkipWithError("no assets");
    return;
  }
  for (auto _ : state) {
    const int slot = elDraw::LoadObject("IMAGE/TITLEC.BMP", 1);
    state.PauseTiming();
    elDraw::ReleaseObject(slot);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadTitlePicture)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
