// The 480-line build: the bosses park 60 pixels higher, boss 1 leaves at the bottom of the
// shorter field, and the aimed fans, lines, muzzle shots and rings free their shots at 480;
// the hit-table rows of the late bosses are those of the other build.
#include <gtest/gtest.h>

#include "bosses/boss_weapons.h"
#include "bosses/bosses.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "game/game.h"
#include "support/boss_hit_cells.h"

namespace {

class Boss480Test : public ::testing::Test {
protected:
  void SetUp() override {
    SeedRand(1);
    BossReset();
    FrameTime = 0.1f;
    BulletClear = 0;
    PlayerAlive = 1;
    PlayerX = 100.0f;
    PlayerY = 100.0f;
  }
  void TearDown() override { BossReset(); }
};

TEST_F(Boss480Test, BossesParkAtRow90) {
  Boss2Script();
  EXPECT_EQ(Boss2State.y, 90.0f);
  Boss3State.scriptTimer = 80.0f;
  Boss3Script();
  EXPECT_EQ(Boss3State.y, 90.0f);
  Boss1State.scriptTimer = 61.0f;
  Boss1Script();
  EXPECT_EQ(Boss1State.y, 90.0f);
  // Boss 1's exit ends at the bottom of the field.
  Boss1State.scriptTimer = 300.0f;
  Boss1State.y = 479.0f;
  Boss1Script();
  EXPECT_EQ(Boss1State.y, 2550.0f);
}

TEST_F(Boss480Test, AimedShotsAreFreedBelow480) {
  FrameTime = 0.0f;
  struct Case {
    float y;
    bool stays;
  };
  for (const Case c : {Case{480.0f, true}, Case{480.5f, false}}) {
    Boss1Fan7Table[0].active = 1;
    Boss1Fan7Table[0].x = 300.0f;
    Boss1Fan7Table[0].y = c.y;
    Boss1Fan7Move(0);
    EXPECT_EQ(Boss1Fan7Table[0].active, c.stays ? 1 : 0);
    Boss3Ring20Table[0].active = 1;
    Boss3Ring20Table[0].x = 300.0f;
    Boss3Ring20Table[0].y = c.y;
    Boss3Ring20Move(0);
    EXPECT_EQ(Boss3Ring20Table[0].active, c.stays ? 1 : 0);
    Boss1MuzzleTable[0].active = 1;
    Boss1MuzzleTable[0].x = 300.0f;
    Boss1MuzzleTable[0].y = c.y;
    Boss1MuzzleMove(0);
    EXPECT_EQ(Boss1MuzzleTable[0].active, c.stays ? 1 : 0);
  }
}

TEST_F(Boss480Test, HitTableCellsOfTheLateBossesAreThoseOfTheOtherBuild) { CheckLateBossHitCells(); }

}  // namespace
