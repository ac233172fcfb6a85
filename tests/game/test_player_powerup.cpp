// The power-up carrier: spawn, crossing, and the award by pick-up count.
#include <gtest/gtest.h>

#include "support/player.h"

namespace {

class CarrierTest : public PlayerFixture {};

// count is PickupCount before the hit; the rest are the levels, the bombs gained and the count
// expected afterwards.
struct AwardCase {
  int32_t count;
  int32_t level1, level2, bombsGained, countAfter;
};

class CarrierAward : public CarrierTest, public ::testing::WithParamInterface<AwardCase> {};

// PowerCarrierHit only marks the hit; the following PowerCarrierDraw hands out the award and parks
// the carrier at y 2550. A second draw must not award again.
TEST_P(CarrierAward, DependsOnThePickUpCount) {
  const AwardCase& c = GetParam();
  PickupCount = c.count;
  BombStock = 3;
  PowerCarrier.active = 1;
  PowerCarrier.x = 300.0f;
  PowerCarrier.y = 200.0f;
  PowerCarrierHit();
  PowerCarrierDraw();
  EXPECT_EQ(WeaponLevel1, c.level1);
  EXPECT_EQ(WeaponLevel2, c.level2);
  EXPECT_EQ(BombStock, 3 + c.bombsGained);
  EXPECT_EQ(PickupCount, c.countAfter);
  EXPECT_EQ(PowerCarrier.active, 0);
  EXPECT_EQ(PowerCarrier.hit, 0);
  EXPECT_FLOAT_EQ(PowerCarrier.y, 2550.0f);
  PowerCarrierDraw();  // nothing more to award
  EXPECT_EQ(BombStock, 3 + c.bombsGained);
}

// Count 0 gives level 1 and two bombs and becomes 1; counts 1 and 2 give level 1 and one bomb; 3
// or more also give level 2 and two bombs.
INSTANTIATE_TEST_SUITE_P(Counts, CarrierAward,
                         ::testing::Values(AwardCase{0, 1, 0, 2, 1}, AwardCase{1, 1, 0, 1, 1},
                                           AwardCase{2, 1, 0, 1, 2}, AwardCase{3, 1, 1, 2, 3},
                                           AwardCase{7, 1, 1, 2, 7}));

// Ten spawn calls while a carrier is live count a single appearance. It enters at x 800 with a row
// in 90..479 and a speed in 100..229.
TEST_F(CarrierTest, OneCarrierAtATimeEachAppearanceCounted) {
  for (int frame = 0; frame < 10; ++frame) PowerCarrierSpawn();
  EXPECT_EQ(PickupCount, 1);
  EXPECT_FLOAT_EQ(PowerCarrier.x, 800.0f);
  EXPECT_GE(PowerCarrier.y, 90.0f);
  EXPECT_LE(PowerCarrier.y, 479.0f);
  EXPECT_GE(PowerCarrier.speed, 100.0f);
  EXPECT_LE(PowerCarrier.speed, 229.0f);

  // It scrolls off the left edge unawarded; the next one comes in the same window.
  FrameTime = 1.0f;
  for (int frame = 0; frame < 10 && PowerCarrier.active; ++frame) PowerCarrierMove();
  EXPECT_EQ(PowerCarrier.active, 0);
  EXPECT_FLOAT_EQ(PowerCarrier.x, -500.0f);
  EXPECT_EQ(WeaponLevel1, 0);
  PowerCarrierSpawn();
  EXPECT_EQ(PickupCount, 2);
}

// A fixed seed keeps the run repeatable; clearing the record before each call makes every call
// spawn.
TEST_F(CarrierTest, SpawnRowsAndSpeedsStayInTheirRanges) {
  SeedRand(7);
  for (int i = 0; i < 500; ++i) {
    PowerCarrier = PowerCarrierRecord{};
    PowerCarrierSpawn();
    ASSERT_GE(PowerCarrier.y, 90.0f);
    ASSERT_LE(PowerCarrier.y, 479.0f);
    ASSERT_GE(PowerCarrier.speed, 100.0f);
    ASSERT_LE(PowerCarrier.speed, 229.0f);
  }
}

// A single draw with the ship dead already zeroes both levels and the pick-up count.
TEST_F(CarrierTest, ADeathDropsTheLevelsAndTheCount) {
  WeaponLevel1 = WeaponLevel2 = 1;
  PickupCount = 5;
  PlayerAlive = 0;
  PlayerDraw();
  EXPECT_EQ(WeaponLevel1 + WeaponLevel2 + PickupCount, 0);
}

}  // namespace
