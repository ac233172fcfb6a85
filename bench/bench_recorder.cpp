// Writing a ten-minute recording of the output (TVX_AUDIO_RECORD), as a quitting game does:
// the recorder's own write and, for comparison, the same file written a byte at a time
// through the stream. The file goes to the temporary folder.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/mixer.h"
#include "platform/wav_recorder.h"

namespace {

constexpr size_t kTenMinutes = size_t(platform::kMixRate) * 600;  // stereo frames

const std::filesystem::path& OutputPath() {
  static const std::filesystem::path path = std::filesystem::temp_directory_path() /
      ("tvx-bench-recording-" + std::to_string(::getpid()) + ".wav");
  return path;
}

// Ten minutes of output, the same for both ways of writing.
const std::vector<int16_t>& Recording() {
  static const std::vector<int16_t> samples = [] {
    std::vector<int16_t> s(2 * kTenMinutes);
    for (size_t i = 0; i < s.size(); i++) s[i] = int16_t(uint16_t(i * 40503u));
    return s;
  }();
  return samples;
}

void BM_WriteTenMinutes(benchmark::State& state) {
  platform::StartWavRecording(OutputPath());
  const std::vector<int16_t>& s = Recording();
  for (size_t at = 0; at < kTenMinutes; at += 735)
    platform::CaptureWavFrames(s.data() + 2 * at, int(std::min<size_t>(735, kTenMinutes - at)));
  for (auto _ : state) platform::FinishWavRecording(false);
  platform::StartWavRecording({});
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(44 + 2 * s.size()));
  std::filesystem::remove(OutputPath());
}

void PutLe(std::ofstream& f, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) f.put(char((v >> (8 * i)) & 0xFF));
}

void BM_WriteTenMinutesByteAtATime(benchmark::State& state) {
  const std::vector<int16_t>& s = Recording();
  for (auto _ : state) {
    std::ofstream f(OutputPath(), std::ios::binary | std::ios::trunc);
    const uint32_t data = uint32_t(s.size() * 2);
    f.write("RIFF", 4);
    PutLe(f, 36 + data, 4);
    f.write("WAVEfmt ", 8);
    PutLe(f, 16, 4);
    PutLe(f, 1, 2);
    PutLe(f, 2, 2);
    PutLe(f, platform::kMixRate, 4);
    PutLe(f, platform::kMixRate * 4, 4);
    PutLe(f, 4, 2);
    PutLe(f, 16, 2);
    f.write("data", 4);
    PutLe(f, data, 4);
    for (int16_t v : s) PutLe(f, uint16_t(v), 2);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(44 + 2 * s.size()));
  std::filesystem::remove(OutputPath());
}

}  // namespace

BENCHMARK(BM_WriteTenMinutes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_WriteTenMinutesByteAtATime)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

BENCHMARK_MAIN();
