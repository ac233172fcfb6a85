// Mixing cost of the sound effects: every one of the 70 sound objects with all its mixes
// playing at once, mixed at 44.1 kHz stereo; and the whole output (effects, limiter, 16-bit
// samples) as the device pulls it in play, with a few voices sounding among the game's 210
// idle ones and no music. The time per second of output is the share of one core the mixer
// needs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/platform.h"

namespace {

std::vector<std::unique_ptr<platform::SoundBuffer>> MakeVoices(int count, uint32_t rate, uint16_t channels) {
  platform::PcmFormat f{1, channels, rate, rate * 2u * channels, uint16_t(2 * channels), 16};
  std::vector<std::unique_ptr<platform::SoundBuffer>> voices;
  uint32_t bytes = rate * f.frameBytes;  // one second, played looping
  for (int i = 0; i < count; i++) {
    auto b = platform::MakeSoundBuffer(f, bytes);
    std::vector<uint8_t> samples(bytes);
    for (uint32_t j = 0; j < bytes; j++) samples[j] = uint8_t(j * 7 + i);
    b->Write(0, samples.data(), bytes);
    b->SetVolume(-600);
    b->SetPan((i % 5 - 2) * 1000);
    b->SetPosition((i * 1237u % rate) * f.frameBytes);
    b->Play(true);
    voices.push_back(std::move(b));
  }
  return voices;
}

// Arguments: voices (objects x mixes), the sounds' rate, channels.
void BM_MixOneSecond(benchmark::State& state) {
  platform::Init(platform::Backend::Headless);
  platform::OpenAudioDevice();
  auto voices = MakeVoices(int(state.range(0)), uint32_t(state.range(1)), uint16_t(state.range(2)));
  std::vector<float> out(platform::kMixRate * 2);
  double seconds = 0.0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    std::fill(out.begin(), out.end(), 0.0f);
    platform::MixEffects(out.data(), platform::kMixRate);
    benchmark::DoNotOptimize(out.data());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // Seconds of mixing per second of sound, as a percentage of one core.
  state.counters["core_percent"] = 100.0 * seconds / double(state.iterations());
  voices.clear();
  platform::Shutdown();
}

// Arguments: voices sounding; 210 voices exist in all (the game's 70 objects x 3 mixes).
void BM_OutputOneSecond(benchmark::State& state) {
  platform::Init(platform::Backend::Headless);
  platform::OpenAudioDevice();
  auto voices = MakeVoices(210, 22050, 1);
  for (size_t i = size_t(state.range(0)); i < voices.size(); i++) voices[i]->Stop();
  std::vector<int16_t> out(platform::kMixRate * 2);
  platform::RenderAudio(out.data(), 512);  // the stopped voices' fades
  double seconds = 0.0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int done = 0; done < platform::kMixRate; done += 512)  // the device's callbacks
      platform::RenderAudio(out.data() + 2 * done, std::min(512, platform::kMixRate - done));
    benchmark::DoNotOptimize(out.data());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["core_percent"] = 100.0 * seconds / double(state.iterations());
  voices.clear();
  platform::Shutdown();
}

}  // namespace

BENCHMARK(BM_OutputOneSecond)->ArgNames({"sounding"})->Arg(0)->Arg(4)->Arg(16)->Unit(
    benchmark::kMillisecond);

BENCHMARK(BM_MixOneSecond)
    ->ArgNames({"voices", "rate", "ch"})
    ->Args({210, 22050, 1})    // 70 objects x 3 mixes, the game's sound format
    ->Args({700, 22050, 1})    // 70 objects x 10 mixes
    ->Args({700, 44100, 1})
    ->Args({700, 44100, 2})
    ->Args({700, 11025, 2})
    ->Args({700, 32000, 1})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
