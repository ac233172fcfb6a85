// The time limit of the boss fights of stages 2 to 8, run through the stage scripts at
// several frame times.
#include "support/boss_time_limit.h"

namespace {

TEST_F(BossTimeLimitTest, TheForcedDefeatEndsTheFightOnceAndLeavesTheBossAsTheResetsMadeIt) {
  RunEveryBossOutOfTime();
}

}  // namespace
