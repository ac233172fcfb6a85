#pragma once
#include <cstdint>

// Monotonic time: a millisecond clock that wraps at 2^32 like a tick count, a
// high-resolution counter, and sleeping. Tests install a FakeClock whose time moves only
// when told to (or when something sleeps on it).
namespace platform {

class Clock {
public:
  virtual ~Clock() = default;
  virtual uint32_t Millis() = 0;             // milliseconds since an arbitrary start
  virtual uint64_t Counter() = 0;            // high-resolution ticks
  virtual uint64_t CounterFrequency() = 0;   // ticks per second
  virtual void SleepMs(uint32_t ms) = 0;
  // Sleeps until Counter() reaches target (returns at once if it already has).
  virtual void SleepUntil(uint64_t target) = 0;
};

// The clock every service uses. Defaults to the real monotonic clock.
Clock& GetClock();
// Installs a clock; nullptr puts the real one back. The caller keeps ownership.
void SetClock(Clock* clock);

class RealClock final : public Clock {
public:
  uint32_t Millis() override;
  uint64_t Counter() override;
  uint64_t CounterFrequency() override;
  void SleepMs(uint32_t ms) override;
  void SleepUntil(uint64_t target) override;
};

// Time in microseconds that moves only through Advance and the sleeps.
class FakeClock final : public Clock {
public:
  explicit FakeClock(uint64_t startMicros = 0) : now_(startMicros) {}
  uint32_t Millis() override { return static_cast<uint32_t>((now_ / 1000) + millisOffset_); }
  uint64_t Counter() override { return now_; }
  uint64_t CounterFrequency() override { return 1000000; }
  void SleepMs(uint32_t ms) override { now_ += uint64_t(ms) * 1000; sleeps_++; }
  void SleepUntil(uint64_t target) override { if (target > now_) now_ = target; sleeps_++; }
  void AdvanceMicros(uint64_t us) { now_ += us; }
  void AdvanceMs(uint64_t ms) { now_ += ms * 1000; }
  // Shifts the millisecond clock alone (to test its 32-bit wrap).
  void SetMillisOffset(int64_t offset) { millisOffset_ = offset; }
  // Moves the counter backwards or forwards to an exact value.
  void SetCounter(uint64_t us) { now_ = us; }
  int Sleeps() const { return sleeps_; }

private:
  uint64_t now_;
  int64_t millisOffset_ = 0;
  int sleeps_ = 0;
};

}  // namespace platform
