// The lock-on weapon in the 800x480 build: the same lock-on field and flights, the lightning
// in the build's own play area (the whole 480-line screen), and the armed stage frames.
#include "support/lockon_stage.h"

namespace {

class LockOn480Test : public LockOnTest {};

TEST_F(LockOn480Test, LightningReachesTheTopRowsOfThe480LineField) {
  LockAt(Zak4AMarkers[0], 200, 5);  // sight centre (229, 34): inside this build's play area
  Zak4ALockOnLaunch(0);
  Zak4ALockOnDraw(0);
  EXPECT_TRUE(LightningNear(229, 34, 1));
}

TEST_F(LockOn480Test, LightningIsClippedToTheBottomOfTheScreen) {
  PlayerY = 420.0f;  // the ship's lowest row: the lightning starts at y 460
  LockAt(Zak4AMarkers[0], 100, 470);  // sight centre (129, 499), below the screen
  Zak4ALockOnLaunch(0);
  Zak4ALockOnDraw(0);
  const LitCount lit = CountLit(0, 0, 800, 480);
  EXPECT_GT(lit.inside, 0);
  EXPECT_TRUE(LightningNear(245, 476, 4));  // runs on to the last rows
  EXPECT_EQ(lit.outside, 0);
}

// The lock-on field has the same numbers in both builds: a bolt flies and lands as in game600.
TEST_F(LockOn480Test, BoltLandsAsInTheMainBuild) {
  LockAt(Zak4AMarkers[2], 300, 100);
  Zak4ALockOnLaunch(0);
  int frames = 0;
  while (Zak4ALockOnTable[2].active != 0 && frames < 100) {
    Zak4ALockOnMove(0);
    ++frames;
  }
  EXPECT_EQ(frames, 24);  // (410 - 130) / (750 / 64) rounded up
  EXPECT_EQ(Zak4ATable[2].exploding, 1);
  EXPECT_EQ(Score, 300);
}

TEST_F(LockOnStageTest, ArmedWeaponShowsLightningAndDestroysTheLockedEnemies480) {
  ArmedStageFrameShowsLightningAndKills();
}

TEST_F(LockOnStageTest, ArmedWeaponWearsDownTheBoss480) { ArmedStageFrameWearsDownTheBoss(); }

TEST_F(LockOnStageTest, ArmedWeaponZigZagsToADiverAndDestroysIt480) {
  ArmedNarrowStageFrameZigZagsAndKills();
}

}  // namespace
