// The player in the 800x480 build: the ship's limits, the fragments' lower bound, the
// carrier's spawn rows and the HUD's rows.
#include <gtest/gtest.h>

#include "support/hud.h"
#include "support/player.h"

namespace {

// Gives the 480-line player tests their own suite name; the ship, key and timing helpers all come
// from PlayerFixture.
class Player480 : public PlayerFixture {};

struct LimitCase {
  float x, y;
  int key;
  float wantX, wantY;
};

class ShipLimits480 : public Player480, public ::testing::WithParamInterface<LimitCase> {};

// Each case starts the ship 5 pixels inside one edge and holds the key toward that edge. The
// expected values are the limits themselves: x 480 at the right, y 0 at the top and y 420 at the
// bottom. The test therefore only passes if the movement stops on the limit and does not overshoot
// it.
TEST_P(ShipLimits480, StopAtTheEdgesOfTheWindowedBuild) {
  const LimitCase& c = GetParam();
  PlayerX = c.x;
  PlayerY = c.y;
  // A fixed frame time of 0.1 makes the two moves below travel the same distance on every run.
  FrameTime = 0.1f;
  Hold(c.key);
  PlayerMove();
  PlayerMove();
  EXPECT_FLOAT_EQ(PlayerX, c.wantX);
  EXPECT_FLOAT_EQ(PlayerY, c.wantY);
}

INSTANTIATE_TEST_SUITE_P(Edges, ShipLimits480,
                         ::testing::Values(LimitCase{475, 200, platform::key::Right, 480, 200},
                                           LimitCase{100, 5, platform::key::Up, 100, 0},
                                           LimitCase{100, 415, platform::key::Down, 100, 420}));

TEST_F(Player480, TheMouseCannotTakeTheShipPastTheLimits) {
  KeyboardControl = 0;
  MouseControl = 1;
  // Mouse row 470 lies below the lowest ship row of 420, so the expected y of 420 shows the clamp
  // acting on mouse control as well as on keys.
  elSystem::MouseX = 20;
  elSystem::MouseY = 470;
  PlayerDraw();
  PlayerMove();
  EXPECT_FLOAT_EQ(PlayerX, 0.0f);
  EXPECT_FLOAT_EQ(PlayerY, 420.0f);
}

TEST_F(Player480, FragmentsRetireBelowRow480) {
  for (int32_t y : {480, 481}) {
    BombFragment& f = BombFragmentTable[0];
    // The record is cleared on each pass so that nothing left from the y 480 pass affects the y
    // 481 check.
    f = BombFragment{};
    f.active = 1;
    f.x = 100;
    f.y = y;
    BombHitCheck(0);
    // Row 480 itself still counts as on the field; only rows above 480 retire the fragment.
    EXPECT_EQ(f.active, y == 480 ? 1 : 0) << "y " << y;
  }
}

TEST_F(Player480, CarriersSpawnBetweenRows30And419) {
  // Each spawn draws a random row, so 200 spawns sample the range; ASSERT stops at the first row
  // outside 30 to 419.
  for (int i = 0; i < 200; ++i) {
    PowerCarrier = PowerCarrierRecord{};
    PowerCarrierSpawn();
    ASSERT_GE(PowerCarrier.y, 30.0f);
    ASSERT_LE(PowerCarrier.y, 419.0f);
  }
}

class Hud480 : public HudFixture {
protected:
  // Switching the fixture to a 480-row screen is the only difference from the 600-line HUD tests.
  int ScreenH() const override { return 480; }
};

TEST_F(Hud480, DrawsTheScoreRowAtTheTopOfTheWindow) {
  Score = 42;
  HiScore = 500;
  Lives = 999;
  BombStock = 3;
  HudDraw();
  // The score and hi-score are zero-padded to nine digits, the lives to three and the bomb stock
  // to two, so 3 reads "03".
  EXPECT_EQ(Big(9, 0), "000000042");
  EXPECT_EQ(Small(300, 9, 6), "000000500");
  EXPECT_EQ(Small(440, 3, 6), "999");
  EXPECT_EQ(Small(520, 2, 6), "03");
  // Score is a shared global, so it is put back to zero to keep later tests from starting with 42.
  Score = 0;
}

}  // namespace
