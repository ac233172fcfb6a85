// The stage bench: runs any of the stages 1 to 8 headless from its entry into its boss phase
// with the game's own pictures, a fixed seed, a fixed frame time and the main weapon held
// while the ship sweeps up and down, and
//  - prints, per stage, the frame time before the present (median and 99th percentile) in
//    the stage's busiest second, each frame at its best over several identical runs, with
//    the whole frame beside it;
//  - writes chosen frames as BMP pictures (--shot), since no scene enters stages 4 to 8.
// Built twice, as bench_stages600 and bench_stages480, from the two builds of the game.
//
//   bench_stages600 [--stages 1,4,8] [--runs 5] [--seed 1] [--shot 4:1200,5:900]
//                   [--shots-only]
// Pictures go to shots/stage<S>_<build>_f<frame>.bmp in the program folder; the program
// prints each one it wrote. A run ends 15 s into the boss phase: a frame asked for past that
// end, or a picture that could not be written, is named on stderr and the exit status is 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bosses/bosses.h"
#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "game/game.h"
#include "game/player.h"
#include "world/screen.h"
#include "game/stage.h"
#include "game/trace.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/headless/window_headless.h"
#include "platform/window.h"

namespace {

using Clock = std::chrono::steady_clock;

struct StageEntry {
  int number;
  void (*run)();
  float bossFrom;  // the clock at which the boss phase opens
  float rate;      // clock units per second
};

const StageEntry Stages[] = {
    {1, Stage1Run, 323.0f, 20.0f},  // on StageClock2, once the Carrier is down
    {2, Stage2Run, 1450.0f, 20.0f}, {3, Stage3Run, 1313.0f, 18.0f},
    {4, Stage4Run, 1300.0f, 16.0f}, {5, Stage5Run, 1300.0f, 14.0f},
    {6, Stage6Run, 1250.0f, 13.0f}, {7, Stage7Run, 1260.0f, 20.0f},
    {8, Stage8Run, 1800.0f, 20.0f},
};

constexpr int FramesPerSecond = 60;
constexpr float FrameSeconds = 1.0f / FramesPerSecond;
constexpr int BossSeconds = 15;        // how far into the boss phase a run goes
constexpr int MaxFrames = 60 * 60 * 3;  // a stage that never reaches its boss stops here
constexpr int SweepFrames = 90;        // the ship moves up, then down, this long each

#if TVX_SCREEN_480
constexpr const char* BuildName = "480";
#else
constexpr const char* BuildName = "600";
#endif

// The moment of this frame at which the present began (the first call of the present).
Clock::time_point presentStart;
void NotePresent(const char* name) {
  if (name[0] == 'e' && std::strcmp(name, "elDraw::SetVSync") == 0) presentStart = Clock::now();
}

std::time_t FixedCalendar() { return 1700000000; }

void StartGame(uint32_t seed) {
  NewGameReset();
  StageReset();
  BossReset();
  SeedRand(seed);
  Facing = 1;
  DifficultyLevel = 1;
  DifficultyBoost = 0;
  SimpleBackground = 0;
  Pause = 0;
  GameOver = 0;
  elDraw::TransitionDir = 0;
  elDraw::TransitionCounter = 0;
}

// The keys of frame f: the main weapon always, Up and Down in turn.
void Keys(platform::HeadlessWindow& window, int f) {
  window.SetKey('C', true);
  const bool up = (f / SweepFrames) % 2 == 0;
  window.SetKey(38, up);
  window.SetKey(40, !up);
}

bool BossReached(const StageEntry& s) {
  const float clock = s.number == 1 ? StageClock2 : StageClock;
  return clock > s.bossFrom + s.rate * BossSeconds;
}

struct FrameTimes {
  std::vector<double> beforePresent;  // microseconds
  std::vector<double> whole;
};

// One run of a stage from its entry; records every frame, and writes the frames asked for
// (the names of those written are added to `written`).
FrameTimes RunStage(const StageEntry& s, uint32_t seed, const std::set<int>& shots, int frameLimit,
                    std::vector<std::string>& written) {
  platform::HeadlessWindow& window = *platform::GetHeadlessWindow();
  StartGame(seed);
  FrameTimes times;
  CallTrace = NotePresent;
  for (int f = 0; f < frameLimit; ++f) {
    Keys(window, f);
    SceneChanged = f == 0 ? 1 : 0;
    if (Pause != 0 && GameOver == 1) elSystem::LastKey = 89;  // continue at the prompt
    FrameTime = FrameSeconds;
    presentStart = Clock::time_point{};
    const Clock::time_point start = Clock::now();
    s.run();
    const Clock::time_point end = Clock::now();
    elSystem::LastKey = 0;
    if (presentStart == Clock::time_point{}) presentStart = end;  // a paused frame
    times.beforePresent.push_back(
        std::chrono::duration<double, std::micro>(presentStart - start).count());
    times.whole.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    if (shots.count(f) != 0) {
      const std::string name = "shots/stage" + std::to_string(s.number) + "_" + BuildName +
                               "_f" + std::to_string(f) + ".bmp";
      if (elDraw::SaveBmp(name, elDraw::ScreenWidth, elDraw::ScreenHeight)) {
        written.push_back(elSystem::GetPath(0) + name);
      } else {
        std::fprintf(stderr, "could not write %s%s\n", elSystem::GetPath(0).c_str(), name.c_str());
      }
    }
    if (BossReached(s)) break;
  }
  CallTrace = nullptr;
  return times;
}

double Percentile(std::vector<double> v, double p) {
  if (v.empty()) return 0.0;
  std::sort(v.begin(), v.end());
  const size_t i = std::min(v.size() - 1, static_cast<size_t>(p * static_cast<double>(v.size())));
  return v[i];
}

// The second (60 frames from a multiple of 60) with the largest total time before the
// present, each frame counted at its best over the runs, so that a run preempted by another
// program on the machine does not choose the second.
int BusiestSecond(const std::vector<FrameTimes>& runs) {
  size_t frames = runs.front().beforePresent.size();
  for (const FrameTimes& r : runs) frames = std::min(frames, r.beforePresent.size());
  int best = 0;
  double bestSum = -1.0;
  for (size_t s = 0; s + FramesPerSecond <= frames; s += FramesPerSecond) {
    double sum = 0.0;
    for (size_t i = s; i < s + FramesPerSecond; ++i) {
      double fastest = runs.front().beforePresent[i];
      for (const FrameTimes& r : runs) fastest = std::min(fastest, r.beforePresent[i]);
      sum += fastest;
    }
    if (sum > bestSum) {
      bestSum = sum;
      best = static_cast<int>(s / FramesPerSecond);
    }
  }
  return best;
}

// Says what became of the pictures asked for in a run of `frames` frames: each one written,
// each frame outside the run. True when every picture asked for was written.
bool ReportShots(int stage, const std::set<int>& asked, const std::vector<std::string>& written,
                 size_t frames) {
  for (const std::string& path : written) std::printf("stage %d: wrote %s\n", stage, path.c_str());
  for (int f : asked) {
    if (f < 0 || size_t(f) >= frames) {
      std::fprintf(stderr,
                   "stage %d: frame %d lies outside the run, which has frames 0 to %zu and "
                   "ends %d s into the boss phase; no picture\n",
                   stage, f, frames == 0 ? 0 : frames - 1, BossSeconds);
    }
  }
  std::printf("stage %d: wrote %zu of %zu picture(s)\n", stage, written.size(), asked.size());
  return written.size() == asked.size();
}

std::vector<int> ParseList(const char* text) {
  std::vector<int> values;
  for (const char* p = text; *p;) {
    char* end = nullptr;
    const long v = std::strtol(p, &end, 10);
    if (end == p) break;
    values.push_back(static_cast<int>(v));
    p = *end ? end + 1 : end;
  }
  return values;
}

void Usage() {
  std::fprintf(stderr,
               "usage: bench_stages%s [--stages 1,2,...] [--runs N] [--seed N]\n"
               "                      [--shot STAGE:FRAME,...] [--shots-only]\n",
               BuildName);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> chosen = {1, 2, 3, 4, 5, 6, 7, 8};
  int runs = 5;
  uint32_t seed = 1;
  bool shotsOnly = false;
  std::map<int, std::set<int>> shots;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--stages" && i + 1 < argc) {
      chosen = ParseList(argv[++i]);
    } else if (a == "--runs" && i + 1 < argc) {
      runs = std::max(1, std::atoi(argv[++i]));
    } else if (a == "--seed" && i + 1 < argc) {
      seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
    } else if (a == "--shot" && i + 1 < argc) {
      const std::vector<int> pairs = ParseList(argv[++i]);  // stage, frame, stage, frame...
      for (size_t k = 0; k + 1 < pairs.size(); k += 2) shots[pairs[k]].insert(pairs[k + 1]);
    } else if (a == "--shots-only") {
      shotsOnly = true;
    } else {
      Usage();
      return 2;
    }
  }

  platform::Init(platform::Backend::Headless);
  elSystem::FullScreen = 0;
  elSystem::MouseClipOn = 0;
  platform::GetWindow().Create(platform::WindowSpec{});
  StageResetClock = FixedCalendar;
  InitGame();
  std::filesystem::create_directories(elSystem::GetPath(0) + "shots");

  std::printf("stage bench, game%s, %d run(s) per stage, seed %u, frame time 1/60 s\n",
              BuildName, runs, seed);
  std::printf("stage  frames  busiest second | before the present (us) | whole frame (us)\n");
  std::printf("                               |    median       p99     |  median      p99\n");
  bool allShots = true;
  for (int number : chosen) {
    const StageEntry* s = nullptr;
    for (const StageEntry& e : Stages) {
      if (e.number == number) s = &e;
    }
    if (s == nullptr) {
      Usage();
      return 2;
    }
    const std::set<int>& stageShots = shots[number];
    std::vector<std::string> written;
    if (shotsOnly) {
      if (stageShots.empty()) continue;
      const int last = std::max(0, *stageShots.rbegin());
      const FrameTimes run = RunStage(*s, seed, stageShots, std::min(last + 1, MaxFrames), written);
      allShots = ReportShots(number, stageShots, written, run.whole.size()) && allShots;
      continue;
    }
    // Every run plays the same frames; the busiest second is chosen over all of them. Each
    // of its frames counts at its best over the runs: the machine is shared, and a frame
    // preempted in one run (a time slice is about 4 ms) says nothing of the frame's cost.
    std::vector<FrameTimes> all;
    for (int r = 0; r < runs; ++r) {
      all.push_back(RunStage(*s, seed, r == 0 ? stageShots : std::set<int>{}, MaxFrames, written));
    }
    const int busiest = BusiestSecond(all);
    FrameTimes inBusiest;
    const size_t from = static_cast<size_t>(busiest) * FramesPerSecond;
    for (size_t i = from; i < from + FramesPerSecond; ++i) {
      double before = -1.0, whole = -1.0;
      for (const FrameTimes& t : all) {
        if (i >= t.whole.size()) continue;
        if (before < 0.0 || t.beforePresent[i] < before) before = t.beforePresent[i];
        if (whole < 0.0 || t.whole[i] < whole) whole = t.whole[i];
      }
      if (before < 0.0) continue;
      inBusiest.beforePresent.push_back(before);
      inBusiest.whole.push_back(whole);
    }
    std::printf("%5d  %6zu  %10d     | %9.1f %9.1f     | %7.1f %8.1f\n", number,
                all.front().whole.size(), busiest, Percentile(inBusiest.beforePresent, 0.5),
                Percentile(inBusiest.beforePresent, 0.99), Percentile(inBusiest.whole, 0.5),
                Percentile(inBusiest.whole, 0.99));
    if (!stageShots.empty())
      allShots = ReportShots(number, stageShots, written, all.front().whole.size()) && allShots;
  }
  for (const auto& [number, frames] : shots) {
    if (!frames.empty() && std::find(chosen.begin(), chosen.end(), number) == chosen.end()) {
      std::fprintf(stderr, "stage %d is not among the stages run; no picture\n", number);
      allShots = false;
    }
  }
  std::printf("target: before present <= 500 us per frame\n");
  platform::Shutdown();
  return allShots ? 0 : 1;
}
