// Falling pairs and trios, column spreads, volleys of fifty and diverging bombs: launch
// schedules, group placement, drift, free limits, the bomb's clear and the ship contact.
#include <gtest/gtest.h>

#include "bosses/boss_families.h"
#include "bosses/bosses.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "game/game.h"
#include "game/player.h"

namespace {

// One 60 Hz frame, the default FrameTime. Inside this namespace it hides any other Frame.
constexpr float Frame = 1.0f / 60.0f;

// The fixture seeds the random generator with 7, resets the bosses and places bosses 1, 2 and 3 at
// fixed points. Most expected positions below are these points plus a launch offset.
class BossDropsTest : public ::testing::Test {
protected:
  void SetUp() override {
    SeedRand(7);
    BossReset();
    FrameTime = Frame;
    BulletClear = 0;
    PlayerAlive = 1;
    PlayerX = -3000.0f;  // far from everything unless a test moves it
    PlayerY = -3000.0f;
    Boss1State.x = 100.0f;
    Boss1State.y = 50.0f;
    Boss2State.x = 300.0f;
    Boss2State.y = 80.0f;
    Boss3State.x = 200.0f;
    Boss3State.y = 40.0f;
  }
  // The contact cases clear PlayerAlive, so TearDown sets it back for the next test.
  void TearDown() override { PlayerAlive = 1; }

  // Calls of launch until the first slot of `table` at index `slot` becomes active; 0 if never
  // within `limit` calls.
  template <class Slot, size_t N>
  static int CallsUntilArmed(Slot (&table)[N], int slot, void (*launch)(int), int limit) {
    // Calls are counted from the launcher's current state, not from reset. Back-to-back calls on
    // one table therefore measure the gap between two ticks.
    for (int n = 1; n <= limit; ++n) {
      launch(0);
      if (table[slot].active) return n;
    }
    return 0;
  }
};

// ---------------------------------------------------------------- pairs and trios

TEST_F(BossDropsTest, PairScheduleArmsEachPairOnItsTickAndAgainOneCycleLater) {
  // Pair 0 arms on call 10. Its halves start at offsets (110, 170) and (310, 170) from the boss at
  // (100, 50).
  EXPECT_EQ(CallsUntilArmed(Boss1PairsCTable, 0, Boss1PairsCLaunch, 500), 10);
  EXPECT_EQ(Boss1PairsCTable[1].active, 1) << "both halves armed by the same call";
  EXPECT_FLOAT_EQ(Boss1PairsCTable[0].x, 100.0f + 110.0f);
  EXPECT_FLOAT_EQ(Boss1PairsCTable[1].x, 100.0f + 310.0f);
  EXPECT_FLOAT_EQ(Boss1PairsCTable[0].y, 50.0f + 170.0f);
  EXPECT_FLOAT_EQ(Boss1PairsCTable[1].y, 50.0f + 170.0f);
  // Pair 5 (tick 80) on the 80th call.
  EXPECT_EQ(CallsUntilArmed(Boss1PairsCTable, 10, Boss1PairsCLaunch, 500), 70);
  // Free pair 0 and count on: it comes back on call 150 (10 + 140).
  Boss1PairsCTable[0].active = Boss1PairsCTable[1].active = 0;
  // Helper counts run on from call 80, so 70 more calls means call 150.
  EXPECT_EQ(CallsUntilArmed(Boss1PairsCTable, 0, Boss1PairsCLaunch, 500), 70);
}

TEST_F(BossDropsTest, PairsOfACycleOf150NeverArmTheirLastTwoPairs) {
  // Each pass frees every slot so any tick could re-arm its pair. Slots 16 to 19 still never leave
  // the parked x of -500 in 2000 calls.
  for (int n = 0; n < 2000; ++n) {
    Boss1PairsALaunch(0);
    for (PlainShot& s : Boss1PairsATable) s.active = 0;  // keep every pair re-armable
    for (int i = 16; i < 20; ++i) ASSERT_EQ(Boss1PairsATable[i].x, -500.0f) << i;
  }
}

TEST_F(BossDropsTest, SpreadingPairHalvesPartAt240PixelsPerSecond) {
  // Ten calls arm pair 0 with its halves 160 px apart. One second of moves widens the gap to 400
  // px, which is 240 px per second, while the pair falls 250 px.
  for (int n = 0; n < 10; ++n) Boss1PairsBLaunch(0);
  ASSERT_EQ(Boss1PairsBTable[0].active, 1);
  EXPECT_FLOAT_EQ(Boss1PairsBTable[1].x - Boss1PairsBTable[0].x, 160.0f);
  FrameTime = 0.25f;
  for (int n = 0; n < 4; ++n) Boss1PairsBMove(0);
  EXPECT_FLOAT_EQ(Boss1PairsBTable[1].x - Boss1PairsBTable[0].x, 400.0f);
  EXPECT_FLOAT_EQ(Boss1PairsBTable[0].y, 50.0f + 130.0f + 250.0f);
}

TEST_F(BossDropsTest, FallingShotsStayOnTheLimitAndGoBeyondIt) {
  struct Case {
    PlainShot* slot;
    void (*move)(int);
    float speed;
  };
  const Case cases[] = {{&Boss1PairsCTable[0], Boss1PairsCMove, 200.0f},
                        {&Boss1TriosATable[0], Boss1TriosAMove, 120.0f},
                        {&Boss1BombsBTable[1], Boss1BombsBMove, 220.0f},
                        {&Boss1VolleyATable[2], Boss1VolleyAMove, 130.0f}};
  // Each shot starts half a second of its speed above y 480. The first move lands exactly on 480
  // and the shot stays. The second passes it, frees the shot and parks it at (-500, 2550), the
  // same for all four families.
  FrameTime = 0.5f;
  for (const Case& c : cases) {
    c.slot->active = 1;
    c.slot->x = 300.0f;
    c.slot->y = 480.0f - c.speed * 0.5f;
    c.move(0);
    EXPECT_EQ(c.slot->active, 1) << c.speed;
    EXPECT_FLOAT_EQ(c.slot->y, 480.0f);
    c.move(0);
    EXPECT_EQ(c.slot->active, 0) << c.speed;
    EXPECT_EQ(c.slot->x, -500.0f);
    EXPECT_EQ(c.slot->y, 2550.0f);
  }
}

TEST_F(BossDropsTest, BombClearsPairsSpreadsVolleysAndBombsButNotTrios) {
  Boss1PairsDTable[4].active = 1;
  Boss1PairsDTable[4].y = 100.0f;
  Boss1SpreadTable[3].active = 1;
  Boss1SpreadTable[3].y = 100.0f;
  Boss2VolleyDTable[7].active = 1;
  Boss2VolleyDTable[7].x = 400.0f;
  Boss1BombsCTable[2].active = 1;
  Boss1BombsCTable[2].y = 100.0f;
  Boss1TriosBTable[5].active = 1;
  Boss1TriosBTable[5].y = 100.0f;
  // With BulletClear set, one Move frees pairs D, the spread, volley D and bombs C, while the trio
  // B slot stays active.
  BulletClear = 1;
  Boss1PairsDMove(0);
  Boss1SpreadMove(0);
  Boss2VolleyDMove(0);
  Boss1BombsCMove(0);
  Boss1TriosBMove(0);
  EXPECT_EQ(Boss1PairsDTable[4].active, 0);
  EXPECT_EQ(Boss1SpreadTable[3].active, 0);
  EXPECT_EQ(Boss2VolleyDTable[7].active, 0);
  EXPECT_EQ(Boss1BombsCTable[2].active, 0);
  EXPECT_EQ(Boss1TriosBTable[5].active, 1);
  BulletClear = 0;
}

TEST_F(BossDropsTest, TrioIsArmedInOneCallAndDriftsThreeTimesItsStepsFreeOrNot) {
  // The trio arms on call 20 with all three shots at x 380 and heights 90, 113 and 120 below the
  // boss.
  EXPECT_EQ(CallsUntilArmed(Boss2TriosATable, 0, Boss2TriosALaunch, 500), 20);
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(Boss2TriosATable[k].active, 1);
    EXPECT_FLOAT_EQ(Boss2TriosATable[k].x, 300.0f + 80.0f);
  }
  EXPECT_FLOAT_EQ(Boss2TriosATable[0].y, 80.0f + 90.0f);
  EXPECT_FLOAT_EQ(Boss2TriosATable[1].y, 80.0f + 113.0f);
  EXPECT_FLOAT_EQ(Boss2TriosATable[2].y, 80.0f + 120.0f);
  const float armed = Boss2TriosATable[1].x;
  const float parked = Boss2TriosATable[4].x;  // trio 1, middle, free
  // One 1/60 s move shifts x by 1.75 (105 px per second) for an armed slot and a free one alike,
  // and the free slot keeps its parked y.
  Boss2TriosAMove(0);
  EXPECT_NEAR(Boss2TriosATable[1].x - armed, 1.75f, 1e-4f);
  EXPECT_NEAR(Boss2TriosATable[4].x - parked, 1.75f, 1e-4f);
  EXPECT_EQ(Boss2TriosATable[4].y, 2550.0f);
}

TEST_F(BossDropsTest, LeftMovingPairsOfBoss3CrossTheFieldAndGoPastTheLeftEdge) {
  EXPECT_EQ(CallsUntilArmed(Boss3PairsATable, 0, Boss3PairsALaunch, 500), 10);
  EXPECT_FLOAT_EQ(Boss3PairsATable[0].x, 200.0f + 80.0f);
  EXPECT_FLOAT_EQ(Boss3PairsATable[1].x, 200.0f + 80.0f);
  EXPECT_FLOAT_EQ(Boss3PairsATable[0].y, 40.0f + 90.0f);
  EXPECT_FLOAT_EQ(Boss3PairsATable[1].y, 40.0f + 135.0f);
  // At 0.125 s per move, the 25 px per move is 200 px per second toward the left.
  FrameTime = 0.125f;
  int moves = 0;
  while (Boss3PairsATable[0].active && moves < 1000) {
    Boss3PairsAMove(0);
    ++moves;
  }
  EXPECT_EQ(moves, 13);  // 280 at 25 px per move: past -40 on the 13th
}

TEST_F(BossDropsTest, ContactBoxesAreInclusiveAndTheShotFliesOn) {
  struct Case {
    PlainShot* slot;
    void (*move)(int);
    float dx, dy;
    bool hit;
  };
  // The cases bound each box inclusively: pairs C dx 10 to 30 and dy 20 to 30, the spread -10 to
  // 30 on both axes, bombs B dx from 14 with dy up to 30, and volleys B dx up to 30. The slot is
  // freed after each case.
  FrameTime = 0.0f;  // no flight: the offsets are exact
  const Case cases[] = {
      {&Boss1PairsCTable[0], Boss1PairsCMove, 10.0f, 20.0f, true},
      {&Boss1PairsCTable[0], Boss1PairsCMove, 30.0f, 30.0f, true},
      {&Boss1PairsCTable[0], Boss1PairsCMove, 9.9f, 25.0f, false},
      {&Boss1PairsCTable[0], Boss1PairsCMove, 20.0f, 30.1f, false},
      {&Boss2SpreadTable[3], Boss2SpreadMove, -10.0f, -10.0f, true},
      {&Boss2SpreadTable[3], Boss2SpreadMove, 30.0f, 30.0f, true},
      {&Boss2SpreadTable[3], Boss2SpreadMove, -10.1f, 0.0f, false},
      {&Boss1BombsBTable[1], Boss1BombsBMove, 14.0f, 24.0f, true},
      {&Boss1BombsBTable[1], Boss1BombsBMove, 13.9f, 24.0f, false},
      {&Boss1BombsBTable[1], Boss1BombsBMove, 30.0f, 30.1f, false},
      {&Boss2VolleyBTable[2], Boss2VolleyBMove, 10.0f, 30.0f, true},
      {&Boss2VolleyBTable[2], Boss2VolleyBMove, 30.1f, 20.0f, false},
  };
  PlayerX = 200.0f;
  PlayerY = 250.0f;
  for (const Case& c : cases) {
    PlayerAlive = 1;
    c.slot->active = 1;
    c.slot->x = PlayerX + c.dx;
    c.slot->y = PlayerY + c.dy;
    c.move(0);
    EXPECT_EQ(PlayerAlive, c.hit ? 0 : 1) << c.dx << ", " << c.dy;
    EXPECT_EQ(c.slot->active, 1);
    c.slot->active = 0;
  }
  // Nothing is tested while the ship is down.
  PlayerAlive = 0;
  // The offset (20, 25) lies inside the pair box and would hit a living ship.
  Boss1PairsCTable[0].active = 1;
  Boss1PairsCTable[0].x = PlayerX + 20.0f;
  Boss1PairsCTable[0].y = PlayerY + 25.0f;
  Boss1PairsCMove(0);
  EXPECT_EQ(PlayerAlive, 0);
}

// ---------------------------------------------------------------- column spread

TEST_F(BossDropsTest, SpreadGroupsFireOnTheirTicksOfA140CallCycle) {
  // Group 0 arms on call 25, and slot 28 arms on call 125, 100 calls later. Once freed, group 0
  // comes back on call 165, a 140-call cycle.
  EXPECT_EQ(CallsUntilArmed(Boss2SpreadTable, 0, Boss2SpreadLaunch, 1000), 25);
  EXPECT_EQ(CallsUntilArmed(Boss2SpreadTable, 28, Boss2SpreadLaunch, 1000), 100);
  for (PlainShot& s : Boss2SpreadTable) s.active = 0;
  EXPECT_EQ(CallsUntilArmed(Boss2SpreadTable, 0, Boss2SpreadLaunch, 1000), 40);  // call 165
  for (int k = 0; k < 7; ++k) {
    EXPECT_EQ(Boss2SpreadTable[k].active, 1);
    EXPECT_FLOAT_EQ(Boss2SpreadTable[k].x, 300.0f + 130.0f);
  }
  // The seven columns of a group share x 430. The middle one starts 34 px above the outer ones.
  EXPECT_FLOAT_EQ(Boss2SpreadTable[3].y, 80.0f + 180.0f + 66.0f);
  EXPECT_FLOAT_EQ(Boss2SpreadTable[0].y, 80.0f + 180.0f + 100.0f);
}

TEST_F(BossDropsTest, SpreadOfBoss1WaitsWhileTheCannonIsOut) {
  // While the cannon is out, 140 calls arm nothing and every slot keeps y 2550.
  Boss1Cannon.active = 1;
  for (int n = 0; n < 140; ++n) Boss1SpreadLaunch(0);
  for (const PlainShot& s : Boss1SpreadTable) {
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(s.y, 2550.0f);
  }
  Boss1Cannon.active = 0;
  // Once the cannon is back, group 0 arms after 25 calls, the same gap as a fresh start. Its
  // heights rise symmetrically from 154 at the outer columns to 200 in the middle.
  EXPECT_EQ(CallsUntilArmed(Boss1SpreadTable, 0, Boss1SpreadLaunch, 1000), 25);
  const float heights[7] = {154, 183, 194, 200, 194, 183, 154};
  for (int k = 0; k < 7; ++k) EXPECT_FLOAT_EQ(Boss1SpreadTable[k].y, 50.0f + heights[k]);
}

TEST_F(BossDropsTest, SpreadColumnsPartSevenTimesTheirStepsPerMove) {
  const float before[7] = {Boss1SpreadTable[0].x, Boss1SpreadTable[1].x, Boss1SpreadTable[2].x,
                           Boss1SpreadTable[3].x, Boss1SpreadTable[4].x, Boss1SpreadTable[5].x,
                           Boss1SpreadTable[6].x};
  // In one 1/60 s move the outer columns part by 3.5 px each (210 px per second), the middle
  // column stays put and the steps between are evenly spaced.
  Boss1SpreadMove(0);
  const float expected[7] = {-3.5f, -7.0f / 3.0f, -7.0f / 6.0f, 0.0f, 7.0f / 6.0f, 7.0f / 3.0f,
                             3.5f};
  for (int k = 0; k < 7; ++k) EXPECT_NEAR(Boss1SpreadTable[k].x - before[k], expected[k], 1e-3f);
}

// ---------------------------------------------------------------- volleys

TEST_F(BossDropsTest, VolleyCycleWrapsToZeroAndFiresVolleyZeroAgainOnCall370) {
  // Volley 0 arms on call 30 and slot 45 on call 300. The next 40 calls bring launchTimer to 0 at
  // call 340, so after freeing, volley 0 fires again on call 370.
  EXPECT_EQ(CallsUntilArmed(Boss2VolleyATable, 0, Boss2VolleyALaunch, 1000), 30);
  EXPECT_EQ(CallsUntilArmed(Boss2VolleyATable, 45, Boss2VolleyALaunch, 1000), 270);
  for (int n = 300; n < 340; ++n) Boss2VolleyALaunch(0);
  EXPECT_EQ(Boss2VolleyATable[0].launchTimer, 0);
  for (PlainShot& s : Boss2VolleyATable) s.active = 0;
  EXPECT_EQ(CallsUntilArmed(Boss2VolleyATable, 0, Boss2VolleyALaunch, 1000), 30);
}

TEST_F(BossDropsTest, FreshVolleyPlacesPairUpAndOpenOutAlongTheDrift) {
  // Thirty calls arm places 0 to 4, all at x 440. The outer places pair off in height around the
  // middle one at y 150.
  for (int n = 0; n < 30; ++n) Boss2VolleyDLaunch(0);
  PlainShot* v = Boss2VolleyDTable;
  for (int k = 0; k < 5; ++k) EXPECT_FLOAT_EQ(v[k].x, 300.0f + 140.0f);
  EXPECT_FLOAT_EQ(v[0].y, v[4].y);
  EXPECT_FLOAT_EQ(v[1].y, v[3].y);
  EXPECT_FLOAT_EQ(v[2].y, 80.0f + 70.0f);
  // After one second the middle place is at x 260. The outer places are 200 px apart, the inner
  // ones 100 px, and the middle place has dropped 40 px.
  FrameTime = 0.5f;
  Boss2VolleyDMove(0);
  Boss2VolleyDMove(0);
  // One second: flight -180 px; drift along x of -100, -50, 0, +50, +100 per place.
  EXPECT_FLOAT_EQ(v[2].x, 440.0f - 180.0f);
  EXPECT_FLOAT_EQ(v[4].x - v[0].x, 200.0f);
  EXPECT_FLOAT_EQ(v[3].x - v[1].x, 100.0f);
  EXPECT_FLOAT_EQ(v[2].y, 150.0f + 40.0f);
}

TEST_F(BossDropsTest, VolleyTickGivesAFlyingPlaceTheNewVCoordinate) {
  for (int n = 0; n < 30; ++n) Boss2VolleyDLaunch(0);
  // Only place 4 is left flying when the boss moves to (500, 10). The next tick arms place 0 at
  // 500 + 140 and gives place 4 the new y of 10 + 100 while it keeps x 123.
  for (int k = 0; k < 4; ++k) Boss2VolleyDTable[k].active = 0;  // place 4 still flies
  Boss2VolleyDTable[4].x = 123.0f;
  Boss2State.x = 500.0f;
  Boss2State.y = 10.0f;
  for (int n = 0; n < 370; ++n) Boss2VolleyDLaunch(0);
  EXPECT_EQ(Boss2VolleyDTable[0].active, 1);
  EXPECT_FLOAT_EQ(Boss2VolleyDTable[0].x, 640.0f);
  EXPECT_FLOAT_EQ(Boss2VolleyDTable[4].x, 123.0f);
  EXPECT_FLOAT_EQ(Boss2VolleyDTable[4].y, 10.0f + 100.0f);
}

// ---------------------------------------------------------------- diverging bombs

TEST_F(BossDropsTest, BombsDropTogetherAndOuterSlotsDriftByTheirCountTimesTheStep) {
  // One Fire arms all four bombs at (312, 250). After a quarter second, x has moved 4 × drift ×
  // 0.25, which is each slot's drift value, and y has moved 65, or 260 px per second.
  Boss1BombsCFire(0);
  for (const PlainShot& b : Boss1BombsCTable) {
    EXPECT_EQ(b.active, 1);
    EXPECT_FLOAT_EQ(b.x, 100.0f + 212.0f);
    EXPECT_FLOAT_EQ(b.y, 50.0f + 200.0f);
  }
  FrameTime = 0.25f;
  Boss1BombsCMove(0);
  const float drift[4] = {-7.0f, 7.0f, -20.0f, 20.0f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(Boss1BombsCTable[i].x, 312.0f + 4.0f * drift[i] * 0.25f) << i;
    EXPECT_FLOAT_EQ(Boss1BombsCTable[i].y, 250.0f + 260.0f * 0.25f) << i;
  }
  // A second Fire re-arms only free slots, at the boss's new point.
  Boss1BombsCTable[1].active = 0;
  Boss1State.x = 0.0f;
  Boss1BombsCFire(0);
  EXPECT_FLOAT_EQ(Boss1BombsCTable[1].x, 212.0f);
  EXPECT_FLOAT_EQ(Boss1BombsCTable[0].y, 250.0f + 65.0f);
}

TEST_F(BossDropsTest, ParkedBombsDriftOneStepPerPassWithoutShowing) {
  // One Move on the parked bombs shifts slot 0 by -1 and slot 1 by +1 in x while y stays at 2550.
  const float x0 = Boss1BombsATable[0].x;
  const float x1 = Boss1BombsATable[1].x;
  Boss1BombsAMove(0);
  EXPECT_NEAR(Boss1BombsATable[0].x - x0, -1.0f, 1e-4f);
  EXPECT_NEAR(Boss1BombsATable[1].x - x1, 1.0f, 1e-4f);
  EXPECT_EQ(Boss1BombsATable[0].y, 2550.0f);
}

}  // namespace
