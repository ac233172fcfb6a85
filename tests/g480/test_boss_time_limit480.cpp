// The time limit of the boss fights of stages 2 to 8 in the 480-line build: the same stage
// scripts end the fight in the same steps.
#include "support/boss_time_limit.h"

namespace {

class BossTimeLimit480Test : public BossTimeLimitTest {
protected:
  int ScreenH() const override { return 480; }
};

TEST_F(BossTimeLimit480Test, TheForcedDefeatEndsTheFightOnceAndLeavesTheBossAsTheResetsMadeIt) {
  RunEveryBossOutOfTime();
}

}  // namespace
