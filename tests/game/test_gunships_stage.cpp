// The gunships in the stage frames: stage 1 fires a laser and moves and draws it in the same
// frame, stage 3 on the next; Zak51D covers twice its speed in both; the fan launcher of
// Zak50A counts only inside its window.
#include "support/stage.h"

namespace {

class GunshipStageTest : public StageFrameTest {
protected:
  void SetUp() override {
    StageFrameTest::SetUp();
    FrameTime = 1.0f / 60.0f;
    PlayerX = 100.0f;
    PlayerY = 200.0f;
  }
};

TEST_F(GunshipStageTest, StageOneMovesAndDrawsAFreshLaserInItsFrame) {
  StageClock = 1400.0f;
  Frame(Stage1Run);
  ASSERT_EQ(Zak51CState.active, 1);
  ASSERT_EQ(Zak51DState.active, 1);
  EXPECT_EQ(Zak51CBeam.active, 1);
  EXPECT_EQ(Zak51CBeam.x, 885 - 8);
  EXPECT_EQ(Zak51CBeam.length, 4);
  EXPECT_EQ(Zak51DBeam.x, 885 - 8);
  EXPECT_FLOAT_EQ(Zak51CState.x, 800.0f - Zak51CState.vx / 60.0f);
  EXPECT_NEAR(Zak51DState.x, 800.0f - 2.0f * Zak51DState.vx / 60.0f, 1e-3f);
}

TEST_F(GunshipStageTest, StageThreeFiresTheLaserAfterMovingIt) {
  StageClock = 510.0f;
  Frame(Stage3Run);
  ASSERT_EQ(Zak51CState.active, 1);
  EXPECT_EQ(Zak51CState.x, 800.0f);  // moved before its spawn window
  EXPECT_EQ(Zak51CBeam.x, 885);
  EXPECT_EQ(Zak51CBeam.length, 0);
  Frame(Stage3Run);
  EXPECT_EQ(Zak51CBeam.x, 877);
  EXPECT_EQ(Zak51CBeam.length, 4);
  EXPECT_NEAR(Zak51DState.x, 800.0f - 2.0f * Zak51DState.vx / 60.0f, 1e-3f);
}

TEST_F(GunshipStageTest, StageOneFiresZak50AFansOnlyInItsWindow) {
  StageClock = 1000.0f;  // before the window: the launcher does not count
  for (int i = 0; i < 20; ++i) Frame(Stage1Run);
  EXPECT_EQ(Zak50AShot1Table[0].launchTimer, 0);
  // Already in play and far enough left that its fans start inside the field.
  Zak50AState.x = 400.0f;
  Zak50AState.y = 120.0f;
  Zak50AState.active = 1;
  StageClock = 1101.0f;
  for (int i = 0; i < 15; ++i) Frame(Stage1Run);
  EXPECT_EQ(Zak50AShot1Table[0].launchTimer, 15);
  int armed = 0;
  for (const AimedShot& s : Zak50AShot1Table) armed += s.active;
  EXPECT_EQ(armed, 5);
  EXPECT_EQ(Zak50AShot1Table[0].active, 1);
}

}  // namespace
