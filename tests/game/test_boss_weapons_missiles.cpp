// Missile trios, straight and drifting missiles, loop missiles and the escort trio: the
// four-call launcher, lane placement, whole-pixel steps, the left-edge free test, the hook
// path of the loop missiles and the 2,000-point contact.
#include <gtest/gtest.h>

#include "bosses/boss_families.h"
#include "bosses/bosses.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "game/game.h"
#include "game/player.h"

namespace {

// Each test starts from the same random seed and a reset boss state, at one frame per 1/60 s. The
// ship sits at (-3000, -3000), far from every lane, until a test moves it. All three bosses stand
// at (400, 100), so launch positions can be given as fixed numbers.
class BossMissilesTest : public ::testing::Test {
protected:
  void SetUp() override {
    SeedRand(3);
    BossReset();
    FrameTime = 1.0f / 60.0f;
    BulletClear = 0;
    PlayerAlive = 1;
    PlayerX = -3000.0f;
    PlayerY = -3000.0f;
    BombStock = 0;
    Score = 100000;
    Boss1State.x = 400.0f;
    Boss1State.y = 100.0f;
    Boss2State.x = 400.0f;
    Boss2State.y = 100.0f;
    Boss3State.x = 400.0f;
    Boss3State.y = 100.0f;
  }
  // Contact tests clear PlayerAlive, so it is set back here and the next test starts with a live
  // ship.
  void TearDown() override { PlayerAlive = 1; }
};

// Each launcher call bumps a counter, and every fourth call arms the next slot in all three lanes.
// Slot 0 is never used, and after 48 calls the counter is back at 0.
TEST_F(BossMissilesTest, LauncherFiresSlotsOneToTwelveEveryFourCallsAndNeverSlotZero) {
  for (int call = 1; call <= 48; ++call) {
    Boss1MissilesLaunch();
    int armed = 0;
    for (const MissileSlot& m : Boss1MissilesTable[0]) armed += m.active;
    // The armed count is call / 4: calls 4 to 7 leave one slot armed, and call 8 makes it two.
    ASSERT_EQ(armed, call / 4) << call;
    if (call % 4 == 0) {
      EXPECT_EQ(Boss1MissilesTable[2][call / 4].active, 1) << call;
    }
  }
  EXPECT_EQ(Boss1MissilesTable[0][0].active, 0);
  EXPECT_EQ(Boss1State.launchCounters[0], 0);
  for (auto& lane : Boss1MissilesTable) {
    for (MissileSlot& m : lane) m.active = 0;
  }
  // Calls 49 to 51 arm nothing. The fourth one after the wrap arms slot 1 again, not slot 13.
  for (int call = 49; call <= 51; ++call) Boss1MissilesLaunch();
  EXPECT_EQ(Boss1MissilesTable[0][1].active, 0);
  Boss1MissilesLaunch();
  EXPECT_EQ(Boss1MissilesTable[0][1].active, 1);
  EXPECT_EQ(Boss1MissilesTable[0][2].active, 0);
}

// The boss corner is truncated toward zero: x 99.9 becomes 99 and y -0.7 becomes 0. The straight
// lane starts at (99 + 170, 0 + 100) = (269, 100). The falling lane starts 30 above it and the
// rising lane 30 below. With floor, y would be -1 and every height would be one less.
TEST_F(BossMissilesTest, TrioLanesStartFromTheTruncatedBossCornerWithTheirSteps) {
  Boss1State.x = 99.9f;
  Boss1State.y = -0.7f;
  Boss1MissilesFire(5);
  const MissileSlot& straight = Boss1MissilesTable[0][5];
  const MissileSlot& falling = Boss1MissilesTable[1][5];
  const MissileSlot& rising = Boss1MissilesTable[2][5];
  EXPECT_EQ(straight.x, 269);
  EXPECT_EQ(straight.y, 100);
  EXPECT_EQ(falling.y, 70);
  EXPECT_EQ(rising.y, 130);
  // One Move steps the straight missile 20 left, the falling one 4 down and the rising one 4 up.
  Boss1MissilesMove();
  EXPECT_EQ(straight.x, 249);
  EXPECT_EQ(straight.y, 100);
  EXPECT_EQ(falling.y, 74);
  EXPECT_EQ(rising.y, 126);
  // A flying lane keeps its missile; the free lanes are armed again.
  Boss1MissilesTable[1][5].active = 0;
  // Fire skips a lane whose slot is still active. Only the freed falling lane is set back to 269,
  // and the straight missile stays at 249.
  Boss1MissilesFire(5);
  EXPECT_EQ(straight.x, 249);
  EXPECT_EQ(falling.x, 269);
}

// Slot 1 after one Fire and one Move of each kind. Only the straight missile keeps its launch
// height of 170. Drift A ends 26 below it and drift B 4 below.
TEST_F(BossMissilesTest, DriftingMissilesRiseOrFallAndTheStraightOneKeepsItsHeight) {
  Boss2StraightMissileFire(1);
  Boss2DriftMissileAFire(1);
  Boss2DriftMissileBFire(1);
  Boss2StraightMissileMove();
  Boss2DriftMissileAMove();
  Boss2DriftMissileBMove();
  EXPECT_EQ(Boss2StraightMissileTable[1].y, 170);
  EXPECT_EQ(Boss2DriftMissileATable[1].y, 196);
  EXPECT_EQ(Boss2DriftMissileBTable[1].y, 174);
  EXPECT_EQ(Boss2DriftMissileBTable[1].x, 550);
}

// The check runs after the step. From -39 a 20-pixel step reaches -59, which is still in play.
// From -40 it reaches -60 and the slot is freed. BulletClear is set throughout, to show that a
// player bomb frees none of these missiles.
TEST_F(BossMissilesTest, MissileIsFreedAtMinusSixtyAndNotByABomb) {
  MissileSlot& m = Boss3MissilesATable[0][3];
  m.active = 1;
  m.stepX = 20;
  m.x = -39;
  m.y = 200;
  BulletClear = 1;
  Boss3MissilesAMove();
  EXPECT_EQ(m.x, -59);
  EXPECT_EQ(m.active, 1);
  m.x = -40;
  Boss3MissilesAMove();
  EXPECT_EQ(m.active, 0);
  EXPECT_EQ(m.x, -60) << "a freed missile keeps its place";
  BulletClear = 0;
}

// Each case sets zero steps, so Move leaves the missile where the case puts it and checks contact
// there. The pairs of cases mark each box's edges against the ship at (100, 200). Boss1's box is x
// 110..140 and y 140..250. Boss3 C's is x 70..130 and y 170..230. The escort's is x 110..137 and y
// 176..244. A hit clears PlayerAlive and takes 2000 points, and the missile flies on.
TEST_F(BossMissilesTest, ContactBoxesOfEveryMissileKind) {
  struct Case {
    MissileSlot* m;
    void (*move)();
    int x, y;  // after the step; the ship at (100, 200)
    bool hit;
  };
  const Case cases[] = {
      {&Boss1MissilesTable[0][2], Boss1MissilesMove, 110, 140, true},
      {&Boss1MissilesTable[0][2], Boss1MissilesMove, 140, 250, true},
      {&Boss1MissilesTable[0][2], Boss1MissilesMove, 109, 200, false},
      {&Boss1MissilesTable[0][2], Boss1MissilesMove, 141, 200, false},
      {&Boss1MissilesTable[0][2], Boss1MissilesMove, 120, 139, false},
      {&Boss1MissilesTable[0][2], Boss1MissilesMove, 120, 251, false},
      {&Boss3MissilesCTable[0][2], Boss3MissilesCMove, 70, 170, true},
      {&Boss3MissilesCTable[0][2], Boss3MissilesCMove, 130, 230, true},
      {&Boss3MissilesCTable[0][2], Boss3MissilesCMove, 131, 200, false},
      {&Boss3MissilesCTable[0][2], Boss3MissilesCMove, 69, 200, false},
      {&Boss2EscortTrioTable[0][2], Boss2EscortTrioMove, 110, 176, true},
      {&Boss2EscortTrioTable[0][2], Boss2EscortTrioMove, 137, 244, true},
      {&Boss2EscortTrioTable[0][2], Boss2EscortTrioMove, 110, 175, false},
      {&Boss2EscortTrioTable[0][2], Boss2EscortTrioMove, 138, 200, false},
      {&Boss2EscortTrioTable[0][2], Boss2EscortTrioMove, 120, 245, false},
      {&Boss1LoopMissileATable[2], Boss1LoopMissileAMove, 110, 156, true},
      {&Boss1LoopMissileATable[2], Boss1LoopMissileAMove, 137, 244, true},
      {&Boss1LoopMissileATable[2], Boss1LoopMissileAMove, 110, 155, false},
      {&Boss1LoopMissileATable[2], Boss1LoopMissileAMove, 120, 245, false},
  };
  PlayerX = 100.7f;  // truncated to 100
  PlayerY = 200.9f;
  FrameTime = 0.0f;  // the loop clock stays in its gap between phases 4 and 5
  for (const Case& c : cases) {
    PlayerAlive = 1;
    Score = 100000;
    c.m->active = 1;
    c.m->stepX = 0;
    c.m->stepY = 0;
    c.m->pathTimer = 40.5f;
    c.m->x = c.x;
    c.m->y = c.y;
    c.move();
    EXPECT_EQ(PlayerAlive, c.hit ? 0 : 1) << c.x << ", " << c.y;
    EXPECT_EQ(Score, c.hit ? 98000 : 100000) << c.x << ", " << c.y;
    EXPECT_EQ(c.m->active, 1);
    // The same slots serve several cases, so each one is switched off before the next case arms
    // it.
    c.m->active = 0;
  }
}

// Three missiles lie on the ship. The first contact clears PlayerAlive, and the others take
// nothing while it is 0, so one Move costs 2000 points, not 6000.
TEST_F(BossMissilesTest, OnlyTheFirstContactOfAFrameTakesPoints) {
  PlayerX = 100.0f;
  PlayerY = 200.0f;
  for (int k = 1; k <= 3; ++k) {
    MissileSlot& m = Boss2MissilesTable[0][k];
    m.active = 1;
    m.stepX = 0;
    m.x = 120;
    m.y = 200;
  }
  Boss2MissilesMove();
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(Score, 98000);
  // While the ship is invincible its draw sets PlayerAlive back each frame: points again.
  PlayerAlive = 1;
  Boss2MissilesMove();
  EXPECT_EQ(Score, 96000);
}

// With frame time 0, the clock stays where each case sets it. The table maps clock windows to one
// step of stepX 10. Up to 10: (+10, -10). At 10.5 and 50.5 there is no motion. From 11 to 20: (0,
// -19). Then 25: (-10, -10), 35: (-10, 0), and from 45 on: (-10, +10). B's vertical steps are
// mirrored, and a clock at 251 wraps to 0.
TEST_F(BossMissilesTest, LoopMissilePhasesFollowTheClock) {
  struct Case {
    float clockBefore;  // the clock after this Move's advance (frame time 0)
    int dx, dy;         // of a rising member
  };
  const Case cases[] = {{0.0f, 10, -10},  {10.0f, 10, -10}, {10.5f, 0, 0},    {11.0f, 0, -19},
                        {20.0f, 0, -19},  {25.0f, -10, -10}, {35.0f, -10, 0}, {45.0f, -10, 10},
                        {50.5f, 0, 0},    {100.0f, -10, 10}, {251.0f, -10, 10}};
  FrameTime = 0.0f;
  for (const Case& c : cases) {
    for (MissileSlot* m : {&Boss1LoopMissileATable[4], &Boss1LoopMissileBTable[4]}) {
      m->active = 1;
      m->stepX = 10;
      m->x = 300;
      m->y = 300;
      m->pathTimer = c.clockBefore;
    }
    Boss1LoopMissileAMove();
    Boss1LoopMissileBMove();
    EXPECT_EQ(Boss1LoopMissileATable[4].x, 300 + c.dx) << c.clockBefore;
    EXPECT_EQ(Boss1LoopMissileATable[4].y, 300 + c.dy) << c.clockBefore;
    EXPECT_EQ(Boss1LoopMissileBTable[4].x, 300 + c.dx) << c.clockBefore;
    EXPECT_EQ(Boss1LoopMissileBTable[4].y, 300 - c.dy) << "mirrored " << c.clockBefore;
    // Only 251 restarts the clock. Every other case keeps its value because the frame time is 0.
    const float after = c.clockBefore >= 251.0f ? 0.0f : c.clockBefore;
    EXPECT_EQ(Boss1LoopMissileATable[4].pathTimer, after);
  }
}

// A's slot 1 launches at (530, 150). Forty frames at 60 fps take the clock through the rising
// phases.
TEST_F(BossMissilesTest, LoopMissileHookRisesOneHundredNinetyFivePixelsAt60Fps) {
  Boss1LoopMissileAFire(1);
  const MissileSlot& m = Boss1LoopMissileATable[1];
  EXPECT_EQ(m.x, 530);
  EXPECT_EQ(m.y, 150);
  int top = m.y;
  for (int frame = 1; frame <= 40; ++frame) {
    Boss1LoopMissileAMove();
    if (m.y < top) top = m.y;
    if (frame == 21) {
      EXPECT_EQ(m.x, 480);  // 50 right, then 50 left, then 50 left
    }
  }
  // The highest point reached is 195 pixels above the launch height, so the hook climbs to y -45.
  EXPECT_EQ(150 - top, 195);
}

// The attack counter at launch picks the step sizes. At 649 the trio uses stepX 10 and stepY 3. At
// 650 it uses 20 and 5.
TEST_F(BossMissilesTest, EscortStepsDependOnTheAttackScheduleAtLaunch) {
  Boss2State.attackCounter = 649;
  Boss2EscortTrioFire(1);
  Boss2State.attackCounter = 650;
  Boss2EscortTrioFire(2);
  EXPECT_EQ(Boss2EscortTrioTable[0][1].stepX, 10);
  EXPECT_EQ(Boss2EscortTrioTable[1][1].stepY, 3);
  EXPECT_EQ(Boss2EscortTrioTable[0][2].stepX, 20);
  EXPECT_EQ(Boss2EscortTrioTable[2][2].stepY, 5);
  Boss2EscortTrioMove();
  // Lanes straight, rising, falling start at +110, +80, +140 and fan out.
  EXPECT_EQ(Boss2EscortTrioTable[0][2].y, 210);
  EXPECT_EQ(Boss2EscortTrioTable[1][2].y, 175);
  EXPECT_EQ(Boss2EscortTrioTable[2][2].y, 245);
  // The falling lane of slot 2 has stepped 20 left, which is the fast rate.
  EXPECT_EQ(Boss2EscortTrioTable[2][2].x, 550);
}

}  // namespace
