// The 480-line build: the falling column spread and the blades stop at the bottom of its
// shorter field; the other drop limits are 480 in both builds.
#include <gtest/gtest.h>

#include "bosses/boss_families.h"
#include "bosses/bosses.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "game/game.h"

namespace {

class BossWeapons480Test : public ::testing::Test {
protected:
  void SetUp() override {
    SeedRand(1);
    BossReset();
    FrameTime = 0.0f;
    BulletClear = 0;
    PlayerAlive = 1;
    PlayerX = -3000.0f;
    PlayerY = -3000.0f;
  }
};

TEST_F(BossWeapons480Test, SpreadAndBladesAreFreedBelowRow480) {
  struct Case {
    float y;
    bool stays;
  };
  for (const Case c : {Case{480.0f, true}, Case{480.5f, false}}) {
    PlainShot& s = Boss1SpreadTable[3];
    s.active = 1;
    s.x = 300.0f;
    s.y = c.y;
    Boss1SpreadMove(0);
    EXPECT_EQ(s.active, c.stays ? 1 : 0) << c.y;

    AimedShot64& b = Boss2BladesATable[0];
    b.active = 1;
    b.x = 300.0f;
    b.y = c.y;
    Boss2BladesAMove(0);
    EXPECT_EQ(b.active, c.stays ? 1 : 0) << c.y;
  }
}

}  // namespace
