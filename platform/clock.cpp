#include "platform/clock.h"

#include <sched.h>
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
  // The kernel may wake us late by its timer slack; ask for none, sleep until just before
  // the target, and yield the last fraction of a millisecond away.
  static const bool slackSet = prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
  (void)slackSet;
  constexpr uint64_t kMargin = 250000;  // ns
  if (target > kMargin) {
    uint64_t early = target - kMargin;
    timespec ts{static_cast<time_t>(early / 1000000000ull),
                static_cast<long>(early % 1000000000ull)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
  }
  while (MonotonicNanos() < target) sched_yield();
}

}  // namespace platform
