// Frame pacing: runs the main loop's gate for ten seconds on the real clock with a scene that
// draws nothing, and prints the mean and standard deviation of the interval between granted
// frames and the processor time used. Then, for comparison on the same machine at the same
// time, a bare loop that only sleeps to each frame's time on the absolute clock: what any
// program waking 60 times a second costs here, and how evenly it is woken.
#include <sys/resource.h>
#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <vector>

#include "engine/elSystem.h"
#include "platform/clock.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace {

double CpuSeconds() {
  rusage ru{};
  getrusage(RUSAGE_SELF, &ru);
  return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
         static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

uint64_t Now() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return uint64_t(ts.tv_sec) * 1000000000ull + uint64_t(ts.tv_nsec);
}

struct Figures {
  size_t frames = 0;
  double wall = 0, cpu = 0, mean = 0, sd = 0, worst = 0;
};

Figures Summarise(const std::vector<double>& intervals, double wall, double cpu) {
  Figures f;
  f.frames = intervals.size() + 1;
  f.wall = wall;
  f.cpu = cpu;
  for (double v : intervals) f.mean += v;
  f.mean /= static_cast<double>(intervals.size());
  double var = 0;
  for (double v : intervals) {
    var += (v - f.mean) * (v - f.mean);
    f.worst = std::max(f.worst, v);
  }
  f.sd = std::sqrt(var / static_cast<double>(intervals.size()));
  return f;
}

void Print(const char* what, const Figures& f) {
  std::printf("%s: %zu frames in %.2f s; interval mean %.3f ms, standard deviation %.3f ms, "
              "longest %.3f ms; processor %.3f s = %.2f %% of one core\n",
              what, f.frames, f.wall, f.mean, f.sd, f.worst, f.cpu, 100.0 * f.cpu / f.wall);
}

// The gate of the main loop, as the game runs it.
Figures RunGate(double seconds) {
  platform::Window& window = platform::GetWindow();
  platform::Clock& clock = platform::GetClock();
  std::vector<double> intervals;
  double cpuStart = CpuSeconds();
  uint64_t start = clock.Counter();
  uint64_t last = 0;
  const uint64_t end = start + static_cast<uint64_t>(seconds * 1e9);
  while (clock.Counter() < end) {
    platform::Event e;
    while (window.PollEvent(e)) {
    }
    if (elSystem::WaitFrame()) {
      uint64_t now = clock.Counter();
      if (last) intervals.push_back(static_cast<double>(now - last) / 1e6);
      last = now;
    }
  }
  return Summarise(intervals, static_cast<double>(clock.Counter() - start) / 1e9,
                   CpuSeconds() - cpuStart);
}

// Nothing but a sleep to each frame's time.
Figures RunBareSleeper(double seconds) {
  std::vector<double> intervals;
  double cpuStart = CpuSeconds();
  const uint64_t start = Now();
  uint64_t due = start, last = 0;
  while (due < start + static_cast<uint64_t>(seconds * 1e9)) {
    due += 1000000000ull / 60;
    const timespec ts{static_cast<time_t>(due / 1000000000ull),
                      static_cast<long>(due % 1000000000ull)};
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr);
    const uint64_t now = Now();
    if (last) intervals.push_back(static_cast<double>(now - last) / 1e6);
    last = now;
  }
  return Summarise(intervals, static_cast<double>(Now() - start) / 1e9, CpuSeconds() - cpuStart);
}

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  platform::Init(platform::Backend::Headless);
  platform::SetClock(nullptr);
  platform::GetWindow().Create({});
  elSystem::InitFrame(60);
  elSystem::SetFrameLimit(1);

  const Figures gate = RunGate(seconds);
  const Figures bare = RunBareSleeper(seconds);
  platform::Shutdown();
  Print("frame gate  ", gate);
  Print("bare sleeper", bare);
  const double pacing = 100.0 * (gate.cpu / gate.wall - bare.cpu / bare.wall);
  std::printf("pacing costs %.2f %% of one core beyond a bare sleeper's wake-ups\n", pacing);
  bool ok = std::fabs(gate.mean - 16.667) <= 0.2 && gate.sd < 1.0 && pacing <= 0.3;
  std::printf("%s\n", ok ? "within targets" : "OUTSIDE targets");
  return 0;
}
