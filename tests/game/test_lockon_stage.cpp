// Stage frames with the lock-on weapon armed by the test.
#include "support/lockon_stage.h"

namespace {

TEST_F(LockOnStageTest, ArmedWeaponShowsLightningAndDestroysTheLockedEnemies) {
  ArmedStageFrameShowsLightningAndKills();
}

TEST_F(LockOnStageTest, ArmedWeaponWearsDownTheBoss) { ArmedStageFrameWearsDownTheBoss(); }

TEST_F(LockOnStageTest, ArmedWeaponZigZagsToADiverAndDestroysIt) {
  ArmedNarrowStageFrameZigZagsAndKills();
}

// In game600 the lock-on field reaches above the play area (y 0 to 60 is the HUD's band):
// the lightning stops at the play area's top row.
TEST_F(LockOnStageTest, LightningStopsAtThePlayAreaTop) {
  LockAt(Zak4AMarkers[0], 200, 5);  // sight centre (229, 34)
  Zak4ALockOnLaunch(0);
  Zak4ALockOnDraw(0);
  const LitCount lit = CountLitInPlayArea();
  EXPECT_EQ(lit.outside, 0);
  EXPECT_GT(lit.inside, 0);
  EXPECT_TRUE(LightningNear(229, 63, 3));  // where the stroke meets row 60
}

}  // namespace
