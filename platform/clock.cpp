#include "platform/clock.h"

#include <sys/prctl.h>

#include <cerrno>
#include <ctime>

namespace platform {
namespace {

RealClock gRealClock;
Clock* gClock = &gRealClock;

uint64_t MonotonicNanos() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return uint64_t(ts.tv_sec) * 1000000000ull + uint64_t(ts.tv_nsec);
}

}  // namespace

Clock& GetClock() { return *gClock; }
void SetClock(Clock* clock) { gClock = clock ? clock : &gRealClock; }

uint32_t RealClock::Millis() { return static_cast<uint32_t>(MonotonicNanos() / 1000000ull); }
uint64_t RealClock::Counter() { return MonotonicNanos(); }
uint64_t RealClock::CounterFrequency() { return 1000000000ull; }

void RealClock::SleepMs(uint32_t ms) {
  timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
  while (nanosleep(&ts, &ts) == -1 && errno == EINTR) {
  }
}

void RealClock::SleepUntil(uint64_t target) {
  // One sleep to the target on the absolute clock, with no timer slack (the kernel would
  // otherwise wake us up to 50 us late, and unevenly). Spinning the last fraction of a
  // millisecond away would keep the interval no steadier than the wake-up itself is, and
  // costs a core's share every frame.
  static const bool slackSet = prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
  (void)slackSet;
  const timespec ts{static_cast<time_t>(target / 1000000000ull),
                    static_cast<long>(target % 1000000000ull)};
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
  }
}

}  // namespace platform
