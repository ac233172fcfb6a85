/*
 * Tests the frame gate. InitFrame sets FrameInterval from the rate and the counter frequency.
 * WaitFrame returns 1 once a frame is due, sleeping until then when the limit is on, and sets
 * FrameTime. Each test runs on the fixture's fake clock at 60 frames a second with the limit on. A
 * test that installs another clock puts the fixture's clock back before its own one goes out of
 * scope.
 */
#include <algorithm>
#include <vector>

#include "engine/elSystem.h"
#include "support/headless.h"

namespace {

class FrameGate : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    elSystem::InitFrame(60);
    elSystem::SetFrameLimit(1);
  }
  // Counter ticks are microseconds on the fake clock.
  int64_t Interval() const { return elSystem::FrameInterval; }
};

TEST_F(FrameGate, IntervalIsFrequencyOverRate) {
  // Integer division gives 16666 ticks. A rate of 0 gives an interval of 0.
  EXPECT_EQ(elSystem::FrameInterval, 1000000 / 60);
  elSystem::InitFrame(0);
  EXPECT_EQ(elSystem::FrameInterval, 0);
}

TEST_F(FrameGate, NeverGrantsWithinOneIntervalOfTheLastGrant) {
  clock.AdvanceMicros(Interval());
  ASSERT_EQ(elSystem::WaitFrame(), 1);
  uint64_t granted = clock.Counter();
  // Asked again at once: the gate sleeps until the frame is due, never earlier.
  ASSERT_EQ(elSystem::WaitFrame(), 1);
  // The grant may come at most 10 ticks past its due time.
  EXPECT_GE(clock.Counter() - granted, static_cast<uint64_t>(Interval()));
  EXPECT_LT(clock.Counter() - granted, static_cast<uint64_t>(Interval()) + 10);
  EXPECT_GE(clock.Sleeps(), 1);
}

TEST_F(FrameGate, LatePollDoesNotShortenTheNextInterval) {
  // The next grant must still come a full interval after this late one.
  clock.AdvanceMicros(Interval() + 7000);  // polled 7 ms late
  ASSERT_EQ(elSystem::WaitFrame(), 1);
  uint64_t granted = clock.Counter();
  ASSERT_EQ(elSystem::WaitFrame(), 1);
  EXPECT_EQ(clock.Counter() - granted, static_cast<uint64_t>(Interval()));
}

// A clock whose sleeps wake a fixed time after the target, as a real kernel does.
class LateWakingClock final : public platform::Clock {
public:
  explicit LateWakingClock(uint64_t late) : late_(late) {}
  uint32_t Millis() override { return static_cast<uint32_t>(now_ / 1000); }
  uint64_t Counter() override { return now_; }
  uint64_t CounterFrequency() override { return 1000000; }
  // Every sleep wakes late_ microseconds after its target. The clock starts at one second.
  void SleepMs(uint32_t ms) override { now_ += uint64_t(ms) * 1000 + late_; }
  // The clock never goes back, even for a target already past.
  void SleepUntil(uint64_t target) override { now_ = std::max(now_, target) + late_; }
  void Advance(uint64_t us) { now_ += us; }

private:
  uint64_t now_ = 1000000;
  uint64_t late_;
};

TEST_F(FrameGate, WakeUpLatenessDoesNotLengthenTheIntervals) {
  struct Case {
    uint64_t late;     // how late every sleep wakes, microseconds
    uint64_t period;  // expected mean interval
  };
  const int64_t interval = 1000000 / 60;
  const Case cases[] = {
      {0, uint64_t(interval)},
      {300, uint64_t(interval)},    // late wake-ups: the schedule holds
      {5000, uint64_t(interval)},
      {20000, uint64_t(interval) + 20000},  // later than a whole interval: counted from then
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.late);
    LateWakingClock late(c.late);
    platform::SetClock(&late);
    elSystem::InitFrame(60);
    std::vector<uint64_t> grants;
    // WaitFrame can return 0 without granting, so the loop runs until 61 grants give 60 intervals.
    while (grants.size() < 61) {
      if (elSystem::WaitFrame()) grants.push_back(late.Counter());
    }
    // `late` is destroyed at the end of this iteration.
    platform::SetClock(&clock);
    EXPECT_EQ((grants.back() - grants.front()) / 60, c.period);
  }
}

TEST_F(FrameGate, LimitOffGrantsEveryCallAndSetsFrameTime) {
  elSystem::SetFrameLimit(0);
  for (int i = 0; i < 3; ++i) {
    clock.AdvanceMs(1);
    EXPECT_EQ(elSystem::WaitFrame(), 1);
    // With the limit off there is no sleep, and FrameTime is the 1 ms that passed since the last
    // call.
    EXPECT_FLOAT_EQ(FrameTime, 0.001f);
  }
  EXPECT_EQ(clock.Sleeps(), 0);
}

TEST_F(FrameGate, CounterGoingBackwardsRestartsTheInterval) {
  clock.AdvanceMicros(Interval());
  ASSERT_EQ(elSystem::WaitFrame(), 1);
  float before = FrameTime;
  clock.SetCounter(clock.Counter() - 50000);
  // After the counter goes back, no frame is granted. FrameLast restarts from the present counter
  // and FrameTime keeps its last value.
  EXPECT_EQ(elSystem::WaitFrame(), 0);
  EXPECT_EQ(elSystem::FrameLast, static_cast<int64_t>(clock.Counter()));
  EXPECT_FLOAT_EQ(FrameTime, before);
}

TEST_F(FrameGate, FrameTimeIsWholeMillisecondsAt60PerSecond) {
  std::vector<float> seen;
  for (int i = 0; i < 6; ++i) {
    ASSERT_EQ(elSystem::WaitFrame(), 1);
    seen.push_back(FrameTime);
  }
  for (size_t i = 1; i < seen.size(); ++i) {
    EXPECT_TRUE(seen[i] == 0.016f || seen[i] == 0.017f) << "frame " << i << ": " << seen[i];
  }
}

TEST_F(FrameGate, FrameTimeIsCappedAfterALongPause) {
  ASSERT_EQ(elSystem::WaitFrame(), 1);
  clock.AdvanceMs(5000);  // a message box or an inactive window
  elSystem::ResetFrameTime();
  ASSERT_EQ(elSystem::WaitFrame(), 1);
  // After the 5 s pause, FrameTime comes out as MaxFrameTime.
  EXPECT_FLOAT_EQ(FrameTime, elSystem::MaxFrameTime);
}

TEST_F(FrameGate, ResetFrameTimeClearsFrameTimeAndStampsTheLoopTime) {
  FrameTime = 0.5f;
  clock.AdvanceMs(123);
  elSystem::ResetFrameTime();
  EXPECT_EQ(FrameTime, 0.0f);
  EXPECT_EQ(elSystem::LastLoopTime, clock.Millis());
}

TEST_F(FrameGate, MillisecondClockWrapStillGrants) {
  elSystem::SetFrameLimit(0);
  // This leaves Millis 5 ms short of wrapping. The 16 ms step crosses 2^32, and the expected 16 ms
  // shows that the elapsed time is still measured across the wrap.
  clock.SetMillisOffset(int64_t(0xFFFFFFFFu) - clock.Millis() - 5);
  elSystem::InitFrame(60);
  elSystem::SetFrameLimit(0);
  clock.AdvanceMs(16);  // crosses 2^32
  ASSERT_EQ(elSystem::WaitFrame(), 1);
  EXPECT_FLOAT_EQ(FrameTime, 0.016f);
}

}  // namespace
