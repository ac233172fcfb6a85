// The 480-line build of the large enemies: entry heights 60 pixels higher, the carriers' home
// point at y 140, and the field's bottom at 480; BeamShipD's bounds are the same in both builds.
#include <gtest/gtest.h>

#include <string>

#include "support/large_enemies.h"

namespace {

class LargeEnemy480Test : public LargeEnemyTest {};

TEST_F(LargeEnemy480Test, CarriersEnterHigherAndStopAtTheirHomeAt140) {
  struct Case {
    void (*spawn)();
    LargeEnemyState* e;
    float low, high;
  };
  // Each row is a spawn kind with its carrier and the inclusive y range it must enter in. Each
  // range spans 20 rows.
  const Case cases[] = {{CarrierSpawn, &CarrierState, 150, 169},
                        {CarrierBSpawn, &CarrierBState, 150, 169},
                        {CarrierCSpawn, &CarrierCState, 140, 159},
                        {CarrierDSpawn, &CarrierDState, 160, 179}};
  for (const Case& c : cases) {
    for (uint32_t seed = 1; seed <= 40; ++seed) {
      SeedRand(seed);
      c.e->active = 0;
      c.spawn();
      ASSERT_GE(c.e->y, c.low);
      ASSERT_LE(c.e->y, c.high);
    }
  }
  // A single frame of 0.01 s from (400, 250) ends exactly on CarrierD's home point (520, 140).
  FrameTime = 0.01f;
  Place(CarrierDState, 400.0f, 250.0f, 130.0f);
  CarrierDMove();
  EXPECT_EQ(CarrierDState.x, 520.0f);
  EXPECT_EQ(CarrierDState.y, 140.0f);
}

TEST_F(LargeEnemy480Test, TheFieldEndsAt480) {
  FrameTime = 0.0f;
  struct Case {
    void (*move)();
    LargeEnemyState* e;
  };
  for (const Case& c : {Case{CarrierMove, &CarrierState}, Case{BeamShipCMove, &BeamShipCState},
                        Case{BeamShipDMove, &BeamShipDState}}) {
    // A y of exactly 480 keeps the enemy active, while half a pixel more parks it, so only rows
    // below 480 end its flight.
    Place(*c.e, 300.0f, 480.0f, 50.5f);
    c.move();
    EXPECT_EQ(c.e->active, 1);
    Place(*c.e, 300.0f, 480.5f, 50.5f);
    c.move();
    EXPECT_TRUE(Parked(*c.e));
  }
  // The lower beam at y 481 is freed by a single move.
  BeamShipCBeam2 = {0, 300, 481, 420.0f, 0, 1};
  BeamShipCBeam2Move();
  EXPECT_EQ(BeamShipCBeam2.active, 0);
}

TEST_F(LargeEnemy480Test, BeamShipCsLowerBeamStaysInsideTheField) {
  // Over 40 seeds, the spawn height of 306..344 keeps the lower beam's y at 439 or above it, and
  // that beam survives its first move.
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    SeedRand(seed);
    BeamShipCState.active = 0;
    BeamShipCSpawn();
    ASSERT_GE(BeamShipCState.y, 306.0f);
    ASSERT_LE(BeamShipCState.y, 344.0f);
    BeamShipCBeam2.active = 0;
    BeamShipCBeam2Fire();
    ASSERT_LE(BeamShipCBeam2.y, 439);
    BeamShipCBeam2Move();
    ASSERT_EQ(BeamShipCBeam2.active, 1);
  }
}

}  // namespace
