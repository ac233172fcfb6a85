// Frame pacing: runs the main loop's gate for ten seconds on the real clock with a scene that
// draws nothing, and prints the mean and standard deviation of the interval between granted
// frames and the processor time used.
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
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

}  // namespace

int main(int argc, char** argv) {
  double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
  platform::Init(platform::Backend::Headless);
  platform::SetClock(nullptr);
  platform::Window& window = platform::GetWindow();
  window.Create({});
  elSystem::InitFrame(60);
  elSystem::SetFrameLimit(1);

  platform::Clock& clock = platform::GetClock();
  std::vector<double> intervals;
  std::vector<float> frameTimes;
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
      frameTimes.push_back(FrameTime);
    }
  }
  double cpu = CpuSeconds() - cpuStart;
  double wall = static_cast<double>(clock.Counter() - start) / 1e9;

  double mean = 0;
  for (double v : intervals) mean += v;
  mean /= static_cast<double>(intervals.size());
  double var = 0;
  double worst = 0;
  for (double v : intervals) {
    var += (v - mean) * (v - mean);
    worst = std::max(worst, v);
  }
  double sd = std::sqrt(var / static_cast<double>(intervals.size()));
  std::printf("frames granted: %zu in %.2f s\n", intervals.size() + 1, wall);
  std::printf("interval mean: %.3f ms, standard deviation: %.3f ms, longest: %.3f ms\n", mean, sd,
              worst);
  std::printf("processor time: %.3f s = %.2f %% of one core\n", cpu, 100.0 * cpu / wall);
  platform::Shutdown();
  bool ok = std::fabs(mean - 16.667) <= 0.2 && sd < 1.0 && cpu / wall < 0.05;
  std::printf("%s\n", ok ? "within targets" : "OUTSIDE targets");
  return 0;
}
