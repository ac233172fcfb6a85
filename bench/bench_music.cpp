// What the music costs and what cheaper synthesiser set-ups would change: one of the game's
// songs rendered offline through the game's FluidSynth player, with the game's set-up and
// with variants of it. For each: the processor time per second of music (core_percent, on
// this thread's clock), and the difference from the game's own output, as the level of the
// difference signal against the music's (diff_db, RMS) and its peak against the music's peak
// (peak_db). A difference under about -40 dB is not heard; -inf means the same samples.
// A synthesiser at half the rate also starts each note on its own clock steps (64 of its
// frames), so its difference is mostly time and says little; what it loses for certain is
// the game's output above its half rate, given as hf_lost_db (against the music).
// BM_FontLoad is the time from asking a fresh player for its synthesiser until its loading
// thread has read the sound font (TVX_SOUNDFONT names another), wall-clock.
//
//     ./build/bench_music                        # MIDI/TVX1.MID beside the program
//     TVX_BENCH_SONG=build/MIDI/TVX3.MID ./build/bench_music --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/platform.h"
#include "platform/sdl/music_sdl.h"

namespace {

namespace fs = std::filesystem;

constexpr double kMaxSeconds = 120.0;  // a song is rendered to its end or this long

struct Variant {
  const char* name;
  platform::SynthOptions options;
  int blockFrames = 512;          // frames per Render call (the device's callback)
  int synthRate = platform::kMixRate;
  bool song = true;               // false: the synthesiser idles with no song
};

platform::SynthOptions With(void (*change)(platform::SynthOptions&)) {
  platform::SynthOptions o;
  change(o);
  return o;
}

const Variant kVariants[] = {
    {"game", {}},
    {"block_64", {}, 64},
    {"block_1024", {}, 1024},
    {"block_2048", {}, 2048},
    {"reverb_off", With([](platform::SynthOptions& o) { o.reverb = false; })},
    {"chorus_off", With([](platform::SynthOptions& o) { o.chorus = false; })},
    {"reverb_chorus_off", With([](platform::SynthOptions& o) { o.reverb = o.chorus = false; })},
    {"interp_none", With([](platform::SynthOptions& o) { o.interpolation = 0; })},
    {"interp_linear", With([](platform::SynthOptions& o) { o.interpolation = 1; })},
    {"interp_7", With([](platform::SynthOptions& o) { o.interpolation = 7; })},
    {"polyphony_64", With([](platform::SynthOptions& o) { o.polyphony = 64; })},
    {"polyphony_32", With([](platform::SynthOptions& o) { o.polyphony = 32; })},
    {"polyphony_16", With([](platform::SynthOptions& o) { o.polyphony = 16; })},
    {"synth_22050", {}, 256, 22050},
    {"linear_22050", With([](platform::SynthOptions& o) { o.interpolation = 1; }), 256, 22050},
    {"idle_no_song", {}, 512, platform::kMixRate, false},
    {"idle_no_song_running", With([](platform::SynthOptions& o) { o.restWhenSilent = false; }), 512,
     platform::kMixRate, false},
};

fs::path SongPath() {
  if (const char* env = std::getenv("TVX_BENCH_SONG"); env && *env) return env;
  return fs::canonical("/proc/self/exe").parent_path() / "MIDI/TVX1.MID";
}

double ThreadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

struct Rendering {
  std::vector<float> samples;  // interleaved stereo at kMixRate, -1..1
  double cpuSeconds = 0.0;     // spent in Render
  bool ok = false;
};

// Renders the song (or `seconds` of idling) as the mixer would pull it, a block at a time;
// a synthesiser at another rate is brought to the mixer's by linear interpolation.
Rendering Render(const Variant& v, double seconds) {
  Rendering r;
  platform::FluidMusicPlayer player;
  player.SetAttachToMixer(false);
  player.SetSynthOptions(v.options);
  const fs::path song = SongPath();
  // The font loads on the player's own thread: the rendering starts once it is ready.
  if (!player.HasSynth() || !player.Open(song)) {
    std::fprintf(stderr, "cannot open %s (or no sound font)\n", song.c_str());
    return r;
  }
  if (v.song) {
    player.SeekToStart();
    player.Play();
  }
  std::vector<float> block(2 * size_t(v.blockFrames));
  std::vector<float> synth;
  const long total = long(seconds * v.synthRate);
  for (long done = 0; done < total; done += v.blockFrames) {
    const double start = ThreadSeconds();
    if (!player.Render(block.data(), v.blockFrames, v.synthRate))
      std::fill(block.begin(), block.end(), 0.0f);
    r.cpuSeconds += ThreadSeconds() - start;
    synth.insert(synth.end(), block.begin(), block.end());
    if (v.song && player.Mode() != platform::MusicMode::Playing) break;
  }
  if (v.synthRate == platform::kMixRate) {
    r.samples = std::move(synth);
  } else {
    const size_t frames = synth.size() / 2;
    const double step = double(v.synthRate) / platform::kMixRate;
    for (size_t i = 0;; ++i) {
      const double at = double(i) * step;
      const size_t k = size_t(at);
      if (k + 1 >= frames) break;
      const float f = float(at - double(k));
      for (int c = 0; c < 2; ++c)
        r.samples.push_back(synth[2 * k + c] + (synth[2 * (k + 1) + c] - synth[2 * k + c]) * f);
    }
  }
  r.ok = true;
  return r;
}

const Rendering& Reference() {
  static const Rendering ref = Render(kVariants[0], kMaxSeconds);
  return ref;
}

double Db(double ratio) {
  return ratio > 0.0 ? 20.0 * std::log10(ratio) : -std::numeric_limits<double>::infinity();
}

// The level of what the music has above `hz`, against the whole music: the music less itself
// through a windowed-sinc low-pass (255 taps, Blackman window) at `hz`.
double LevelAbove(const std::vector<float>& music, double hz) {
  constexpr int kHalf = 127;
  const double fc = hz / platform::kMixRate;
  const double pi = std::acos(-1.0);
  std::vector<double> taps(2 * kHalf + 1);
  double sum = 0.0;
  for (int k = -kHalf; k <= kHalf; ++k) {
    const double sinc = k == 0 ? 2.0 * fc : std::sin(2.0 * pi * fc * k) / (pi * k);
    const double w = 0.42 + 0.5 * std::cos(pi * k / kHalf) + 0.08 * std::cos(2.0 * pi * k / kHalf);
    taps[size_t(k + kHalf)] = sinc * w;
    sum += sinc * w;
  }
  for (double& t : taps) t /= sum;
  const long frames = long(music.size() / 2);
  double all = 0.0, high = 0.0;
  for (long i = kHalf; i + kHalf < frames; ++i) {
    for (int c = 0; c < 2; ++c) {
      double low = 0.0;
      for (int k = -kHalf; k <= kHalf; ++k)
        low += taps[size_t(k + kHalf)] * music[size_t(2 * (i + k) + c)];
      const double x = music[size_t(2 * i + c)];
      all += x * x;
      high += (x - low) * (x - low);
    }
  }
  return Db(std::sqrt(high / std::max(all, 1e-30)));
}

void BM_Music(benchmark::State& state, const Variant& v) {
  platform::Init(platform::Backend::Headless);
  const Rendering& ref = Reference();
  if (!ref.ok) {
    state.SkipWithError("the song could not be rendered");
    return;
  }
  const double seconds = double(ref.samples.size() / 2) / platform::kMixRate;
  Rendering r;
  for (auto _ : state) {
    r = Render(v, seconds);
    state.SetIterationTime(r.cpuSeconds);
  }
  if (!r.ok) {
    state.SkipWithError("the song could not be rendered");
    return;
  }
  state.counters["music_s"] = seconds;
  state.counters["core_percent"] = 100.0 * r.cpuSeconds / seconds;
  if (!v.song) return;
  const size_t n = std::min(r.samples.size(), ref.samples.size());
  double music = 0.0, diff = 0.0, musicPeak = 0.0, diffPeak = 0.0;
  for (size_t i = 0; i < n; ++i) {
    const double d = double(r.samples[i]) - ref.samples[i];
    music += double(ref.samples[i]) * ref.samples[i];
    diff += d * d;
    musicPeak = std::max(musicPeak, std::fabs(double(ref.samples[i])));
    diffPeak = std::max(diffPeak, std::fabs(d));
  }
  state.counters["music_dbfs"] = Db(std::sqrt(music / double(n)));
  state.counters["diff_db"] = Db(std::sqrt(diff / std::max(music, 1e-30)));
  state.counters["peak_db"] = Db(diffPeak / std::max(musicPeak, 1e-30));
  if (v.synthRate < platform::kMixRate)
    state.counters["hf_lost_db"] = LevelAbove(ref.samples, v.synthRate / 2.0);
}

void BM_FontLoad(benchmark::State& state) {
  platform::Init(platform::Backend::Headless);
  const fs::path font = platform::FindSoundFont();
  if (font.empty()) {
    state.SkipWithError("no sound font");
    return;
  }
  for (auto _ : state) {
    platform::FluidMusicPlayer player;
    player.SetAttachToMixer(false);
    const auto start = std::chrono::steady_clock::now();
    if (!player.HasSynth()) {
      state.SkipWithError("the sound font did not load");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.counters["font_mb"] = double(fs::file_size(font)) / (1 << 20);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::RegisterBenchmark("BM_FontLoad", BM_FontLoad)
      ->Iterations(5)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  for (const Variant& v : kVariants)
    benchmark::RegisterBenchmark((std::string("BM_Music/") + v.name).c_str(), BM_Music, v)
        ->Iterations(1)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
