// The beam ships: entry heights, the beam script (fly in, stop and fire, move on; held still
// from the second cycle), BeamShipD's dive script and bomb pattern, the growing beams, the
// falling bombs and the explosion.
#include <gtest/gtest.h>

#include <string>

#include "support/large_enemies.h"

namespace {

class BeamShipTest : public LargeEnemyTest {};

// Each spawn's y is base + (first - second), where both are Rand() % 20, so y lies in base - 19 ..
// base + 19. hp and cycles are preset to show that spawning leaves them unchanged.
TEST_F(BeamShipTest, SpawnHeightsDrawTwoRandomValuesFirstMinusSecond) {
  struct Case {
    const char* name;
    void (*spawn)();
    LargeEnemyState* e;
    float base;
  };
  const Case cases[] = {{"A", BeamShipASpawn, &BeamShipAState, 225},
                        {"B", BeamShipBSpawn, &BeamShipBState, 85},
                        {"C", BeamShipCSpawn, &BeamShipCState, 385}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.e->hp = -1.0f;
    c.e->cycles = 1;
    SeedRand(7);
    const int first = Rand() % 20;
    const int second = Rand() % 20;
    SeedRand(7);
    c.spawn();
    EXPECT_EQ(c.e->x, 800.0f);
    EXPECT_EQ(c.e->y, static_cast<float>(first - second) + c.base);
    EXPECT_EQ(c.e->speedX, 220.0f);
    EXPECT_EQ(c.e->active, 1);
    EXPECT_EQ(c.e->hp, -1.0f);
    EXPECT_EQ(c.e->cycles, 1);
  }
  // BeamShipD spawns at a fixed place and must not advance the generator.
  const uint32_t state = RandomState;
  BeamShipDSpawn();
  EXPECT_EQ(RandomState, state);
  EXPECT_EQ(BeamShipDState.x, 540.0f);
  EXPECT_EQ(BeamShipDState.y, -150.0f);
  EXPECT_EQ(BeamShipDState.speedX, 200.0f);
}

TEST_F(BeamShipTest, BeamScriptFliesInFiresBothBeamsAndHoldsStillFromTheSecondCycle) {
  SeedRand(11);
  BeamShipBSpawn();
  LargeEnemyState& e = BeamShipBState;
  const float y = e.y;
  int frames = 0;
  while (BeamShipBBeam1.active == 0 && frames < 200) {
    BeamShipBMove();
    ++frames;
  }
  ASSERT_GE(e.scriptTimer, 51.0f);
  // The expected x treats 50 script units as 50/45 s at 220 px/s: 800 - 244.4 ≈ 555.6, within 4
  // px.
  EXPECT_NEAR(e.x, 800.0f - 220.0f * 50.0f / 45.0f, 4.0f);
  EXPECT_EQ(e.speedX, 0.0f);
  const int sx = static_cast<int>(e.x), sy = static_cast<int>(e.y);
  // Beam origins are offsets from the ship's truncated position: beam 1 at (+100, +40), beam 2 at
  // (+120, +95).
  EXPECT_EQ(BeamShipBBeam1.x, sx + 100);
  EXPECT_EQ(BeamShipBBeam1.y, sy + 40);
  EXPECT_EQ(BeamShipBBeam2.x, sx + 120);
  EXPECT_EQ(BeamShipBBeam2.y, sy + 95);
  EXPECT_EQ(BeamShipBBeam2.active, 1);
  EXPECT_EQ(BeamShipBBeam1.length, 0);
  EXPECT_EQ(BeamShipBBeam1.speed, 420.0f);
  // Then 250 px/s until 120; from the restart on, 0 to 50 holds still.
  while (e.scriptTimer >= 51.0f) BeamShipBMove();
  const float held = e.x;
  // 250 px/s over 49/45 s is about 272 px left of the stop point.
  EXPECT_NEAR(held, sx - 250.0f * 49.0f / 45.0f, 5.0f);
  while (e.scriptTimer <= 70.0f) {
    BeamShipBMove();
    ASSERT_EQ(e.x, held);
  }
  // It leaves on the left, never changing height, and is parked past x -200.
  frames = 0;
  while (e.active && frames < 2000) {
    ASSERT_EQ(e.y, y);
    ASSERT_GE(e.x, -200.0f);
    BeamShipBMove();
    ++frames;
  }
  EXPECT_TRUE(Parked(e));
  // Ship B's bomb table stays empty through the whole script.
  for (const PlainShot& b : BeamShipBBombTable) EXPECT_EQ(b.active, 0);  // never fired
}

TEST_F(BeamShipTest, ParkingBoundsOfTheBeamScriptAndTheDiveScript) {
  struct Case {
    void (*move)();
    LargeEnemyState* e;
    float x, y;
    bool parked;
  };
  // Each ship parks only strictly past its bound. A at 810 stays but at 810.5 parks; C uses y -150
  // and 540; D uses x 540 and -100 and y -160 and 480.
  const Case cases[] = {
      {BeamShipAMove, &BeamShipAState, 810, 300, false},   {BeamShipAMove, &BeamShipAState, 810.5f, 300, true},
      {BeamShipAMove, &BeamShipAState, -200, 300, false},  {BeamShipAMove, &BeamShipAState, -200.5f, 300, true},
      {BeamShipCMove, &BeamShipCState, 300, -150, false},  {BeamShipCMove, &BeamShipCState, 300, -150.5f, true},
      {BeamShipCMove, &BeamShipCState, 300, 540, false},   {BeamShipCMove, &BeamShipCState, 300, 540.5f, true},
      {BeamShipDMove, &BeamShipDState, 540, -150, false},  {BeamShipDMove, &BeamShipDState, 540.5f, 0, true},
      {BeamShipDMove, &BeamShipDState, -100, 0, false},    {BeamShipDMove, &BeamShipDState, -100.5f, 0, true},
      {BeamShipDMove, &BeamShipDState, 0, -160.5f, true},  {BeamShipDMove, &BeamShipDState, 0, 480.5f, true},
  };
  // FrameTime 0 means the move call only tests the bounds.
  FrameTime = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Place(*c.e, c.x, c.y, 50.5f);  // between two windows: nothing moves
    c.move();
    EXPECT_EQ(Parked(*c.e), c.parked);
  }
}

TEST_F(BeamShipTest, BeamsGrowFourPixelsADrawToTwoHundredAndFlySevenPixelsAFrame) {
  // Fired from a ship at x 500.5, the beam starts at int(500.5) + 100 = 600. Each move takes 7 px
  // and each draw adds 4 to the length until it reaches 200 on draw 50.
  Place(BeamShipAState, 500.5f, 200.5f);
  BeamShipABeam1Fire();
  ASSERT_EQ(BeamShipABeam1.x, 600);
  for (int draw = 1; draw <= 60; ++draw) {
    BeamShipABeam1Move();
    BeamShipABeam1Draw();
    ASSERT_EQ(BeamShipABeam1.x, 600 - 7 * draw);
    ASSERT_EQ(BeamShipABeam1.length, draw < 50 ? 4 * draw : 200) << draw;
  }
  BulletClear = 1;  // a player bomb does not stop a beam
  // From -193 a move reaches exactly -200 and the beam keeps flying. The next move passes -200 and
  // parks the beam at (-500, 500).
  BeamShipABeam1.x = -193;
  BeamShipABeam1Move();
  EXPECT_EQ(BeamShipABeam1.active, 1);
  EXPECT_EQ(BeamShipABeam1.x, -200);
  BeamShipABeam1Move();
  EXPECT_EQ(BeamShipABeam1.active, 0);
  EXPECT_EQ(BeamShipABeam1.x, -500);
  EXPECT_EQ(BeamShipABeam1.y, 500);
  // A fire call while the beam flies does nothing; an idle beam starts again from length 0.
  BeamShipABeam1Fire();
  EXPECT_EQ(BeamShipABeam1.length, 0);
  const int32_t x = BeamShipABeam1.x;
  BeamShipAState.x = 100.0f;
  // This fire happens while the beam flies, so moving the ship does not move the beam.
  BeamShipABeam1Fire();
  EXPECT_EQ(BeamShipABeam1.x, x);
}

TEST_F(BeamShipTest, AFullLengthBeamKillsTheShipInsideItsBox) {
  struct Case {
    int dx, dy;  // beam position minus ship position
    bool hit;
  };
  // The beam sits at (400, 300). The ship dies when dx is in [-170, 60] and dy in [-24, 54], both
  // ends included, and the beam stays active with no score.
  const Case cases[] = {{60, 0, true},   {61, 0, false},  {-170, 0, true}, {-171, 0, false},
                        {0, -24, true},  {0, -25, false}, {0, 54, true},   {0, 55, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    BeamShipCBeam2 = {196, 400, 300, 420.0f, 0, 1};
    PlayerX = static_cast<float>(400 - c.dx);
    PlayerY = static_cast<float>(300 - c.dy);
    PlayerAlive = 1;
    BeamShipCBeam2Draw();
    EXPECT_EQ(PlayerAlive, c.hit ? 0 : 1);
    EXPECT_EQ(BeamShipCBeam2.active, 1);
    EXPECT_EQ(Score, 0);
  }
}

TEST_F(BeamShipTest, ExplosionLasts32DrawsFreesTheShipAndCyclesCarryOverToTheNextOne) {
  Place(BeamShipAState, 300.0f, 200.0f, 100.0f);
  BeamShipAHit();
  // A hit ship stays active for 31 draws and parks on the 32nd.
  for (int draw = 1; draw <= 31; ++draw) {
    BeamShipADraw();
    ASSERT_EQ(BeamShipAState.active, 1) << draw;
  }
  BeamShipADraw();
  EXPECT_TRUE(Parked(BeamShipAState));
  EXPECT_EQ(BeamShipAState.exploding, 0);
  // Parked after 12 draws of its explosion: the rest runs at the park position, but a new ship
  // spawned meanwhile inherits the cycles done and explodes for 24 draws.
  Place(BeamShipAState, 300.0f, 200.0f, 100.0f);
  BeamShipAHit();
  for (int draw = 0; draw < 12; ++draw) BeamShipADraw();
  // x -250 is past the -200.5 bound, so the move parks the ship while exploding is still 1.
  BeamShipAState.x = -250.0f;
  BeamShipAMove();
  EXPECT_TRUE(Parked(BeamShipAState));
  EXPECT_EQ(BeamShipAState.exploding, 1);
  BeamShipASpawn();
  EXPECT_EQ(BeamShipAState.cycles, 1);
  BeamShipAHit();
  int draws = 0;
  while (BeamShipAState.active && draws < 100) {
    BeamShipADraw();
    ++draws;
  }
  EXPECT_EQ(draws, 24);
}

TEST_F(BeamShipTest, BeamShipDDropsItsPatternAndTheOuterBombsDriftOncePerActiveBomb) {
  BeamShipDSpawn();
  int frames = 0;
  while (BeamShipDBombTable[0].active == 0 && frames < 200) {
    BeamShipDMove();
    ++frames;
  }
  const LargeEnemyState& e = BeamShipDState;
  ASSERT_GE(e.scriptTimer, 41.0f);
  const float px[6] = {120, 120, 120, 60, 60, 60};
  const float py[6] = {60, 105, 120, 120, 105, 60};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(BeamShipDBombTable[i].active, 1);
    EXPECT_EQ(BeamShipDBombTable[i].x, e.x + px[i]);
    EXPECT_EQ(BeamShipDBombTable[i].y, e.y + py[i]);
  }
  FrameTime = 0.1f;
  BeamShipDBombMove(0);
  // With six bombs active, one move adds 6 × drift × 0.1 to x, e.g. 16.8 px for bomb 0, and 150 ×
  // 0.1 = 15 px to y.
  const float drift[6] = {28, 14, 0, 0, -14, -28};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(BeamShipDBombTable[i].x, e.x + px[i] + 6 * drift[i] * 0.1f, 1e-3f);
    EXPECT_FLOAT_EQ(BeamShipDBombTable[i].y, e.y + py[i] + 15.0f);
    EXPECT_EQ(BeamShipDBombTable[i].vy, 150.0f);
  }
  // BulletClear retires every bomb and parks its y at 2550.
  BulletClear = 1;
  BeamShipDBombMove(0);
  for (const PlainShot& b : BeamShipDBombTable) {
    EXPECT_EQ(b.active, 0);
    EXPECT_EQ(b.y, 2550.0f);
  }
}

TEST_F(BeamShipTest, BombsFallOutAtTheBottomAndHitTheShipInTheirBox) {
  BeamShipABombTable[1] = {0, 0, 300.0f, 539.0f, 0.0f, 0.0f, 0, 1};
  BeamShipABombTable[2] = {0, 0, 300.0f, 300.0f, 0.0f, 0.0f, 0, 1};
  FrameTime = 0.01f;  // 150 px/s: 1.5 px down
  // Bomb 1 moves to 540.5 and retires past the bottom. Bomb 2 moves to 301.5, which leaves the
  // ship at offset (20, 25) from it, inside the hit box.
  PlayerX = 300.0f - 20.0f;
  PlayerY = 301.5f - 25.0f;
  BeamShipABombMove(0);
  EXPECT_EQ(BeamShipABombTable[1].active, 0);
  EXPECT_EQ(BeamShipABombTable[2].active, 1);
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(Score, 0);
}

TEST_F(BeamShipTest, BombDrawStepsThroughSevenCells) {
  // Frames run 0..6, so frame 6 wraps to 0.
  BeamShipCBombTable[4].frame = 6;
  BeamShipCBombDraw(0);
  EXPECT_EQ(BeamShipCBombTable[4].frame, 0);
  BeamShipCBombDraw(0);
  EXPECT_EQ(BeamShipCBombTable[4].frame, 1);
}

}  // namespace
