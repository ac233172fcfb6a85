// The 480-line build runs the same stage scripts: same windows, same reset values.
#include "support/stage.h"
#include "game/background.h"

namespace {

class Stage480Test : public StageFrameTest {
protected:
  // Only the screen height changes; the stage scripts under test are the shared ones.
  int ScreenH() const override { return 480; }
};

TEST_F(Stage480Test, StageOneWindowsAndCarrierSwitchAreTheSame) {
  // At clock 150 stage one spawns the carrier but no Zak1B. With the carrier exploding, clock 1840
  // sends the clock back to −100.
  StageClock = 150.0f;
  const CallList& calls = Frame(Stage1Run);
  EXPECT_FALSE(Has(calls, "Zak1BSpawn"));
  EXPECT_TRUE(Has(calls, "PowerCarrierSpawn"));
  CarrierState.exploding = 1;
  StageClock = 1840.0f;
  Frame(Stage1Run);
  EXPECT_EQ(StageClock, -100.0f);
}

TEST_F(Stage480Test, ResetsGiveTheSameValues) {
  EXPECT_EQ(Boss1State.x, -640.0f);
  EXPECT_EQ(Boss3State.hp, 1020.0f);
  EXPECT_EQ(CarrierDState.hp, 280.0f);
  // Every star row the reset produces must fit inside the 480-row field.
  for (const StarRecord& s : StarTable) {
    EXPECT_LT(s.y, 480.0f);
  }
}

}  // namespace
