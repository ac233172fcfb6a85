// The weapon families of the bosses of stages 4 to 8: launch schedules across the members of
// each family, where a launch puts its shots, their speeds and drifts, the free limits of
// 640 by 480, the draws (the ones that step or blit free slots too) and the bomb's clear.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "bosses/boss_families.h"
#include "bosses/bosses.h"
#include "enemies/enemy_template.h"
#include "engine/random.h"
#include "support/stage.h"

namespace {

// Drives the weapon families of bosses 4 to 8 directly through their Launch, Fire, Move and Draw
// functions, which share global slot tables and globals such as FrameTime, PlayerX, PlayerAlive
// and BulletClear. The fixture seeds the random generator, resets the bosses, stands every boss at
// (100, 20) and parks the ship far away, so the expected numbers below are offsets from (100, 20).
// Every blit is routed into the vector drawn, so a Draw can be checked cell by cell. Most tests
// call Launch a known number of times to reach a tick and then read slots, or call Move once with
// a chosen FrameTime to measure speed per second.
constexpr double Pi = 3.141592653589793;

class LateFamiliesTest : public StageFrameTest {
protected:
  // Keep is static, so it reaches the fixture's vector only through this static pointer; SetUp
  // points it at drawn and TearDown sets both hooks back to null, so no later blit writes into a
  // vector that no longer exists.
  static inline std::vector<enemy::BlitRecord>* blits = nullptr;
  static void Keep(const enemy::BlitRecord& b) { blits->push_back(b); }

  void SetUp() override {
    StageFrameTest::SetUp();
    // A fixed seed makes any Rand-based value the same on every run.
    SeedRand(11);
    BossReset();
    // Tests that measure motion per second set FrameTime to 1 for one Move and then restore this
    // value, because later cases in the same test reuse it.
    FrameTime = 1.0f / 60.0f;
    BulletClear = 0;
    PlayerAlive = 1;
    // With the ship at (-3000, -3000) no contact box can reach it, so PlayerAlive changes only in
    // tests that move the ship.
    PlayerX = -3000.0f;  // far from every shot unless a test moves it
    PlayerY = -3000.0f;
    // Launch places its shots relative to these positions; for example Boss4Fan3A's muzzle at x
    // 160 is 100 + 60.
    for (BossState* b : {&Boss4State, &Boss5State, &Boss6State, &Boss7State, &Boss8State}) {
      b->x = 100.0f;
      b->y = 20.0f;
    }
    blits = &drawn;
    enemy::BlitTrace = Keep;
  }
  void TearDown() override {
    enemy::BlitTrace = nullptr;
    blits = nullptr;
    PlayerAlive = 1;
    BulletClear = 0;
    StageFrameTest::TearDown();
  }

  // Launch calls until slot `slot` is armed; 0 if not within `limit` calls.
  template <class Slot, size_t N>
  static int CallsUntilArmed(Slot (&table)[N], int slot, void (*launch)(int), int limit) {
    // n starts at 1 and counts Launch calls, so 0 can only mean the slot never armed within limit
    // calls.
    for (int n = 1; n <= limit; ++n) {
      launch(0);
      if (table[slot].active != 0) return n;
    }
    return 0;
  }
  template <class Slot, size_t N>
  static int Active(const Slot (&table)[N]) {
    int n = 0;
    // Any nonzero active flag counts as one armed slot.
    for (const Slot& s : table) n += s.active != 0 ? 1 : 0;
    return n;
  }
  template <class Slot, size_t N>
  static void FreeAll(Slot (&table)[N]) {
    // Only the flag is cleared; x, y and frame stay as they were.
    for (Slot& s : table) s.active = 0;
  }

  // Blits of the current test in call order; tests clear it between draws.
  std::vector<enemy::BlitRecord> drawn;
};

// ---------------------------------------------------------------- volleys

TEST_F(LateFamiliesTest, VolleyZeroFiresOnItsTickAndAgainOneCycleLater) {
  struct Case {
    const char* name;
    PlainShot* table;
    void (*launch)(int);
    // first is the call on which slot 0 arms; again - first is the length of the cycle, e.g. 160 -
    // 10 = 150 for Boss4VolleyA.
    int first, again;  // Launch calls of volley 0's first and second firing
  };
  const Case cases[] = {
      {"Boss4VolleyA", Boss4VolleyATable, Boss4VolleyALaunch, 10, 160},
      {"Boss4VolleyF", Boss4VolleyFTable, Boss4VolleyFLaunch, 60, 780},
      {"Boss8VolleyA", Boss8VolleyATable, Boss8VolleyALaunch, 20, 250},
      {"Boss5VolleyA", Boss5VolleyATable, Boss5VolleyALaunch, 10, 150},
      {"Boss7VolleyD", Boss7VolleyDTable, Boss7VolleyDLaunch, 10, 270},
      {"Boss6VolleyB", Boss6VolleyBTable, Boss6VolleyBLaunch, 80, 940},
      {"Boss5VolleyD", Boss5VolleyDTable, Boss5VolleyDLaunch, 10, 160},
      {"Boss6VolleyF", Boss6VolleyFTable, Boss6VolleyFLaunch, 10, 160},
  };
  for (const Case& c : cases) {
    int armedAt = 0;
    int again = 0;
    // The loop stops after c.again calls, so a second firing that comes later than expected leaves
    // again at 0 and the check fails.
    for (int n = 1; n <= c.again && again == 0; ++n) {
      c.launch(0);
      if (c.table[0].active != 0) {
        if (armedAt == 0) {
          armedAt = n;
          // Without this free, slot 0 would still be armed on the next tick, and that tick could
          // not be seen.
          c.table[0].active = 0;  // freed, so that its next tick arms it again
        } else {
          again = n;
        }
      }
    }
    EXPECT_EQ(armedAt, c.first) << c.name;
    EXPECT_EQ(again, c.again) << c.name;
  }
}

TEST_F(LateFamiliesTest, Boss7VolleyDFiresInThreeBurstsOfItsCycle) {
  std::vector<int> fired;
  // No Move is called, so nothing is freed, and each rise in the active count marks a volley fired
  // on that call.
  for (int n = 1; n <= 260; ++n) {
    const int before = Active(Boss7VolleyDTable);
    Boss7VolleyDLaunch(0);
    if (Active(Boss7VolleyDTable) > before) fired.push_back(n);
  }
  // Three bursts 10 calls apart: four volleys from 10 to 40, then three from 100 and three from
  // 180.
  EXPECT_EQ(fired, (std::vector<int>{10, 20, 30, 40, 100, 110, 120, 180, 190, 200}));
}

TEST_F(LateFamiliesTest, FreshVolleyStandsAsItsKindSays) {
  // The V kinds: the five places on one x, at the V heights; the spread row: side by side.
  struct Case {
    const char* name;
    PlainShot* table;
    void (*launch)(int);
    int tick;
    float x[5];
    float y[5];
  };
  // With the boss at (100, 20), Boss4VolleyA puts all five places at x 310 = 100 + 210 and y 20 +
  // 60, 83, 90, 83, 60; the spread kinds step x by 22 instead.
  const Case cases[] = {
      {"Boss4VolleyA", Boss4VolleyATable, Boss4VolleyALaunch, 10,
       {310, 310, 310, 310, 310}, {80, 103, 110, 103, 80}},
      {"Boss8VolleyA", Boss8VolleyATable, Boss8VolleyALaunch, 20,
       {330, 330, 330, 330, 330}, {130, 153, 160, 153, 130}},
      {"Boss5VolleyC", Boss5VolleyCTable, Boss5VolleyCLaunch, 10,
       {330, 330, 330, 330, 330}, {80, 103, 110, 103, 80}},
      {"Boss6VolleyA", Boss6VolleyATable, Boss6VolleyALaunch, 30,
       {320, 320, 320, 320, 320}, {130, 153, 160, 153, 130}},
      {"Boss6VolleyF", Boss6VolleyFTable, Boss6VolleyFLaunch, 10,
       {176, 198, 220, 242, 264}, {70, 93, 100, 93, 70}},
      {"Boss7VolleyG", Boss7VolleyGTable, Boss7VolleyGLaunch, 10,
       {416, 438, 460, 482, 504}, {70, 93, 100, 93, 70}},
  };
  for (const Case& c : cases) {
    // Exactly tick calls, so the last call is volley 0's tick and places 0 to 4 hold the fresh
    // volley.
    for (int n = 0; n < c.tick; ++n) c.launch(0);
    for (int k = 0; k < 5; ++k) {
      EXPECT_EQ(c.table[k].active, 1) << c.name << " place " << k;
      EXPECT_FLOAT_EQ(c.table[k].x, c.x[k]) << c.name << " place " << k;
      EXPECT_FLOAT_EQ(c.table[k].y, c.y[k]) << c.name << " place " << k;
    }
  }
}

TEST_F(LateFamiliesTest, VolleyPlacesMoveAtTheirFlightPlusDrift) {
  // Pixels per second of x and y for places 0 to 4 after one Move of one second.
  struct Case {
    const char* name;
    PlainShot* table;
    void (*launch)(int);
    void (*move)(int);
    int tick;
    float vx[5];
    float vy;
  };
  // The x speeds step by 50 per place in the first four families; Boss6VolleyF and Boss7VolleyF
  // move only their outer places sideways.
  const Case cases[] = {
      {"Boss5VolleyE", Boss5VolleyETable, Boss5VolleyELaunch, Boss5VolleyEMove, 10,
       {-200, -150, -100, -50, 0}, 120},
      {"Boss4VolleyD", Boss4VolleyDTable, Boss4VolleyDLaunch, Boss4VolleyDMove, 10,
       {-10, 40, 90, 140, 190}, 110},
      {"Boss4VolleyC", Boss4VolleyCTable, Boss4VolleyCLaunch, Boss4VolleyCMove, 10,
       {-130, -80, -30, 20, 70}, 250},
      {"Boss6VolleyB", Boss6VolleyBTable, Boss6VolleyBLaunch, Boss6VolleyBMove, 80,
       {-100, -50, 0, 50, 100}, 120},
      {"Boss6VolleyF", Boss6VolleyFTable, Boss6VolleyFLaunch, Boss6VolleyFMove, 10,
       {-200, 0, 0, 0, 200}, 180},
      {"Boss7VolleyF", Boss7VolleyFTable, Boss7VolleyFLaunch, Boss7VolleyFMove, 10,
       {-100, 0, 0, 0, 100}, 180},
  };
  for (const Case& c : cases) {
    for (int n = 0; n < c.tick; ++n) c.launch(0);
    float x0[5], y0[5];
    for (int k = 0; k < 5; ++k) {
      x0[k] = c.table[k].x;
      y0[k] = c.table[k].y;
    }
    // With FrameTime 1, the change over one Move equals the speed in pixels per second.
    FrameTime = 1.0f;
    c.move(0);
    FrameTime = 1.0f / 60.0f;
    for (int k = 0; k < 5; ++k) {
      EXPECT_NEAR(c.table[k].x - x0[k], c.vx[k], 1e-3) << c.name << " place " << k;
      // A slot freed during the move is parked at y 2550, as VolleyFreeLimitAndClear shows, so y
      // is compared only for slots still armed.
      if (c.table[k].active != 0) {
        EXPECT_NEAR(c.table[k].y - y0[k], c.vy, 1e-3) << c.name << " place " << k;
      }
    }
  }
}

TEST_F(LateFamiliesTest, SpreadVolleyTickPutsFallingShotsBackAndFiresNothingWhenAllFall) {
  // Ten calls reach volley 0's first tick, and half a second of Move lets the five places fall.
  for (int n = 0; n < 10; ++n) Boss6VolleyFLaunch(0);
  FrameTime = 0.5f;
  Boss6VolleyFMove(0);
  // Place 3 freed early; the next tick of volley 0 re-arms it and puts the other four back.
  Boss6VolleyFTable[3].active = 0;
  // 150 more calls reach volley 0's second tick at call 160; its places stand again at 20 + 50,
  // 73, 80, 73, 50, the heights of the fresh spread row.
  for (int n = 0; n < 150; ++n) Boss6VolleyFLaunch(0);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Boss6VolleyFTable[k].active, 1) << k;
    EXPECT_FLOAT_EQ(Boss6VolleyFTable[k].y, 20.0f + (k == 2 ? 80.0f : (k == 0 || k == 4 ? 50.0f : 73.0f)));
  }
  // With all five still falling, the tick writes nothing.
  Boss6VolleyFMove(0);
  // After one more Move all five are falling again, so this y shows whether the next tick writes
  // anything.
  const float y = Boss6VolleyFTable[2].y;
  for (int n = 0; n < 150; ++n) Boss6VolleyFLaunch(0);
  EXPECT_FLOAT_EQ(Boss6VolleyFTable[2].y, y);
}

TEST_F(LateFamiliesTest, VolleyFreeLimitAndClear) {
  // Boss8VolleyA's first tick is call 20, which arms places 0 to 4.
  for (int n = 0; n < 20; ++n) Boss8VolleyALaunch(0);
  ASSERT_EQ(Active(Boss8VolleyATable), 5);
  // FrameTime 0 keeps Move from shifting the shots, so only the limit test decides: y 480 stays
  // and 480.5 is freed and parked at 2550.
  FrameTime = 0.0f;
  Boss8VolleyATable[0].y = 480.0f;
  Boss8VolleyATable[1].y = 480.5f;
  Boss8VolleyAMove(0);
  EXPECT_EQ(Boss8VolleyATable[0].active, 1);
  EXPECT_EQ(Boss8VolleyATable[1].active, 0);
  EXPECT_FLOAT_EQ(Boss8VolleyATable[1].y, 2550.0f);
  // With BulletClear set, Move frees every shot wherever it stands.
  BulletClear = 1;
  Boss8VolleyAMove(0);
  EXPECT_EQ(Active(Boss8VolleyATable), 0);
}

TEST_F(LateFamiliesTest, ContactBoxOfTheBigVolleysAndOfThePlainOnes) {
  struct Case {
    PlainShot* table;
    void (*launch)(int);
    void (*move)(int);
    int tick;
    float dx, dy;
    bool kills;
  };
  // dx and dy are shot minus ship. The big Boss5VolleyA box takes 0 to 20 on both axes, while the
  // plain Boss4VolleyA uses x 10 to 30 and y 20 to 30, so (0, 0) kills only with the big one.
  const Case cases[] = {
      {Boss5VolleyATable, Boss5VolleyALaunch, Boss5VolleyAMove, 10, 0, 0, true},
      {Boss5VolleyATable, Boss5VolleyALaunch, Boss5VolleyAMove, 10, 20, 20, true},
      {Boss5VolleyATable, Boss5VolleyALaunch, Boss5VolleyAMove, 10, 20.1f, 10, false},
      {Boss5VolleyATable, Boss5VolleyALaunch, Boss5VolleyAMove, 10, 10, -0.1f, false},
      {Boss4VolleyATable, Boss4VolleyALaunch, Boss4VolleyAMove, 10, 0, 0, false},
      {Boss4VolleyATable, Boss4VolleyALaunch, Boss4VolleyAMove, 10, 10, 20, true},
      {Boss4VolleyATable, Boss4VolleyALaunch, Boss4VolleyAMove, 10, 30, 30, true},
  };
  for (const Case& c : cases) {
    // Each case starts from fresh tables, and because the reset parks the bosses, their positions
    // are set again before launching.
    BossReset();
    Boss5State.x = Boss4State.x = 100.0f;
    Boss5State.y = Boss4State.y = 20.0f;
    for (int n = 0; n < c.tick; ++n) c.launch(0);
    FrameTime = 0.0f;  // no fall, no drift: place 2 stays where Fire put it
    PlayerAlive = 1;
    PlayerX = c.table[2].x - c.dx;
    PlayerY = c.table[2].y - c.dy;
    c.move(0);
    EXPECT_EQ(PlayerAlive == 0, c.kills) << c.dx << "," << c.dy;
    EXPECT_EQ(c.table[2].active, 1) << "the shot flies on";
  }
}

TEST_F(LateFamiliesTest, VolleyDrawsEverySlotAsItsKindSays) {
  // Ten calls arm volley 0, but the draw blits all 50 slots whether armed or free.
  for (int n = 0; n < 10; ++n) Boss5VolleyALaunch(0);  // volley 0 armed
  Boss5VolleyATable[7].frame = 3;
  Boss5VolleyADraw(0);
  ASSERT_EQ(drawn.size(), 50u);
  for (int s = 0; s < 50; ++s) {
    const int c = s % 5;
    EXPECT_EQ(drawn[s].picture, BigVolleyPictureA);
    // The cell comes from the place within its volley, s % 5, 40 px wide each: slot 7 is place 2
    // at left 80.
    EXPECT_EQ(drawn[s].left, 40 * c) << s;
    EXPECT_EQ(drawn[s].right, 40 * c + 40) << s;
    EXPECT_EQ(drawn[s].bottom, 40) << s;
  }
  EXPECT_EQ(Boss5VolleyATable[7].frame, 3) << "the big draw has no animation";

  // The animated kind steps every slot, free or not, through seven cells.
  drawn.clear();
  Boss4VolleyBTable[0].frame = 6;
  Boss4VolleyBTable[1].frame = 2;
  Boss4VolleyBDraw(0);
  ASSERT_EQ(drawn.size(), 50u);
  // Frame 6 shows left 120 and frame 2 shows left 40; after the draw frame 6 wraps to 0 and frame
  // 2 steps to 3.
  EXPECT_EQ(drawn[0].left, 120);
  EXPECT_EQ(drawn[1].left, 40);
  EXPECT_EQ(drawn[0].picture, Val201Picture);
  EXPECT_EQ(Boss4VolleyBTable[0].frame, 0);
  EXPECT_EQ(Boss4VolleyBTable[1].frame, 3);

  // The static kind: one cell for every slot.
  drawn.clear();
  // Every blit uses the same 20-px cell of ShotPicture.
  Boss6VolleyGDraw(0);
  ASSERT_EQ(drawn.size(), 50u);
  for (const enemy::BlitRecord& b : drawn) {
    EXPECT_EQ(b.picture, ShotPicture);
    EXPECT_EQ(b.left, 0);
    EXPECT_EQ(b.right, 20);
  }
}

// ---------------------------------------------------------------- rings

TEST_F(LateFamiliesTest, RingTicksAndGaps) {
  std::vector<int> fired;
  for (int n = 1; n <= 390; ++n) {
    const int before = Active(Boss6Ring30Table);
    Boss6Ring30Launch(0);
    if (Active(Boss6Ring30Table) > before) fired.push_back(n);
  }
  // Rings leave every 30 calls with gaps at 90 and 270; ten rings of 30 make the 300 armed shots,
  // since nothing is moved or freed.
  EXPECT_EQ(fired, (std::vector<int>{30, 60, 120, 150, 180, 210, 240, 300, 330, 360}));
  EXPECT_EQ(Active(Boss6Ring30Table), 300);
}

TEST_F(LateFamiliesTest, Boss7RingsLeaveTogetherFromMuzzles200Apart) {
  // The aim point is the ship plus 20 on both axes, (320, 420), which the atan2 below uses from
  // muzzle A at (240, 150).
  PlayerX = 300.0f;
  PlayerY = 400.0f;
  for (int n = 0; n < 30; ++n) {
    Boss7Ring12ALaunch(0);
    Boss7Ring12BLaunch(0);
  }
  ASSERT_EQ(Active(Boss7Ring12ATable), 12);
  ASSERT_EQ(Active(Boss7Ring12BTable), 12);
  // The muzzles stand at boss x + 140 and + 340, 200 px apart, both at y 20 + 130.
  EXPECT_FLOAT_EQ(Boss7Ring12ATable[0].x, 240.0f);
  EXPECT_FLOAT_EQ(Boss7Ring12BTable[0].x, 440.0f);
  EXPECT_FLOAT_EQ(Boss7Ring12ATable[0].y, 150.0f);
  EXPECT_FLOAT_EQ(Boss7Ring12ATable[0].speed, 140.0f);
  // Each ring's first shot heads at the ship; the others 30 degrees apart.
  const double aimA = std::atan2(420.0 - 150.0, 320.0 - 240.0);
  EXPECT_NEAR(std::remainder(Boss7Ring12ATable[0].angle - aimA, 2 * Pi), 0.0, 1e-4);
  EXPECT_NEAR(Boss7Ring12ATable[1].angle - Boss7Ring12ATable[0].angle, 2 * Pi / 12, 1e-4);
}

TEST_F(LateFamiliesTest, LateAimedShotsStopAt640By480) {
  struct Case {
    float x, y;
    bool stays;
  };
  const Case cases[] = {{640.0f, 100.0f, true}, {640.5f, 100.0f, false},
                        {100.0f, 480.0f, true}, {100.0f, 480.5f, false},
                        {-20.0f, 100.0f, true}, {100.0f, -20.5f, false}};
  for (const Case& c : cases) {
    // The same points are tested on three families; speed 0 keeps Move from shifting them, so only
    // the limits 640 and 480 and the -20 edges decide.
    for (AimedShot* t : {Boss8Ring30Table, Boss4Fan3ATable}) {
      t[0] = AimedShot{};
      t[0].active = 1;
      t[0].x = c.x;
      t[0].y = c.y;
      t[0].speed = 0.0f;
    }
    // Boss5Fan7A uses the wider AimedShot64 slot type, so it is set up apart from the two
    // AimedShot tables.
    Boss5Fan7ATable[0] = AimedShot64{};
    Boss5Fan7ATable[0].active = 1;
    Boss5Fan7ATable[0].x = c.x;
    Boss5Fan7ATable[0].y = c.y;
    Boss8Ring30Move(0);
    Boss4Fan3AMove(0);
    Boss5Fan7AMove(0);
    EXPECT_EQ(Boss8Ring30Table[0].active == 1, c.stays) << c.x << "," << c.y;
    EXPECT_EQ(Boss4Fan3ATable[0].active == 1, c.stays) << c.x << "," << c.y;
    EXPECT_EQ(Boss5Fan7ATable[0].active == 1, c.stays) << c.x << "," << c.y;
  }
}

TEST_F(LateFamiliesTest, RingDrawsAnimatedOrStatic) {
  Boss4Ring12ATable[5].frame = 6;
  Boss4Ring12ADraw(0);
  ASSERT_EQ(drawn.size(), 72u);
  EXPECT_EQ(drawn[5].left, 120);
  EXPECT_EQ(Boss4Ring12ATable[5].frame, 0);
  drawn.clear();
  Boss8Ring30Table[5].frame = 6;
  Boss8Ring30Draw(0);
  ASSERT_EQ(drawn.size(), 300u);
  EXPECT_EQ(drawn[5].left, 0);
  EXPECT_EQ(drawn[5].right, 20);
  EXPECT_EQ(Boss8Ring30Table[5].frame, 6);
}

// ---------------------------------------------------------------- fans

TEST_F(LateFamiliesTest, SevenShotFansOfBoss5NeverFireTheirLastFan) {
  std::vector<int> fired;
  for (int n = 1; n <= 450; ++n) {
    const int before = Active(Boss5Fan7ATable);
    Boss5Fan7ALaunch(0);
    if (Active(Boss5Fan7ATable) > before) fired.push_back(n);
    // Freeing at 150 empties slots 0 to 27 so the second cycle's fans show up as rises in the
    // count.
    if (n == 150) FreeAll(Boss5Fan7ATable);
  }
  // Fans leave 30 calls apart and each takes seven slots; the fifth fan, slots 28 to 34, is never
  // armed, and after 150 counting starts again with fan 0 at 180.
  EXPECT_EQ(fired, (std::vector<int>{30, 60, 90, 120, 180, 210, 240, 270}));
  for (int i = 28; i < 35; ++i) EXPECT_EQ(Boss5Fan7ATable[i].active, 0) << i;
}

TEST_F(LateFamiliesTest, ThreeShotFanOnAShipStraightBelow) {
  // The aim point PlayerX + 20 equals the muzzle x 160, so the middle shot flies straight down at
  // Pi / 2 and the side shots 12 degrees (2 Pi / 30) away.
  PlayerX = 100.0f + 60.0f - 20.0f;
  PlayerY = 400.0f;
  for (int n = 0; n < 20; ++n) Boss4Fan3ALaunch(0);
  ASSERT_EQ(Active(Boss4Fan3ATable), 3);
  for (int k = 0; k < 3; ++k) {
    EXPECT_FLOAT_EQ(Boss4Fan3ATable[k].x, 160.0f);
    EXPECT_FLOAT_EQ(Boss4Fan3ATable[k].y, 120.0f);
    EXPECT_FLOAT_EQ(Boss4Fan3ATable[k].speed, 150.0f);
    EXPECT_NEAR(Boss4Fan3ATable[k].angle, Pi / 2 + (k - 1) * 2 * Pi / 30, 1e-5) << k;
  }
}

TEST_F(LateFamiliesTest, FanDrawsEverySlotAnimatedOrStatic) {
  // Boss5Fan5B animates: frame 6 draws left 120 and wraps to 0. Boss5Fan7B draws every slot from
  // the static shot cell.
  Boss5Fan5BTable[24].frame = 6;
  Boss5Fan5BDraw(0);
  ASSERT_EQ(drawn.size(), 25u);
  EXPECT_EQ(drawn[24].left, 120);
  EXPECT_EQ(Boss5Fan5BTable[24].frame, 0);
  drawn.clear();
  Boss5Fan7BDraw(0);
  ASSERT_EQ(drawn.size(), 35u);
  EXPECT_EQ(drawn[34].picture, ShotPicture);
  EXPECT_EQ(drawn[34].left, 0);
}

// ---------------------------------------------------------------- pairs

TEST_F(LateFamiliesTest, PairsOfTheLateBosses) {
  // The drifting kind widens by 40 px/s, free or not.
  for (int n = 0; n < 10; ++n) Boss4PairsCLaunch(0);
  ASSERT_EQ(Boss4PairsCTable[0].active, 1);
  // The pair leaves at boss x + 80 and + 320, 240 apart, at y 20 + 180.
  EXPECT_FLOAT_EQ(Boss4PairsCTable[0].x, 180.0f);
  EXPECT_FLOAT_EQ(Boss4PairsCTable[1].x, 420.0f);
  EXPECT_FLOAT_EQ(Boss4PairsCTable[0].y, 200.0f);
  const float parked = Boss4PairsCTable[19].x;
  FrameTime = 1.0f;
  Boss4PairsCMove(0);
  // After one second the gap is 280, 40 more, y has fallen 200, and parked slot 19 has drifted 20
  // as well.
  EXPECT_FLOAT_EQ(Boss4PairsCTable[1].x - Boss4PairsCTable[0].x, 280.0f);
  EXPECT_FLOAT_EQ(Boss4PairsCTable[0].y, 400.0f);
  EXPECT_FLOAT_EQ(Boss4PairsCTable[19].x - parked, 20.0f);

  // A cycle of 150 never reaches the ticks 150 and 160; the spreading kind parts at 240 px/s.
  FrameTime = 1.0f / 60.0f;
  for (int n = 0; n < 600; ++n) {
    Boss7PairsBLaunch(0);
    // On the eleventh call the pair stands 160 apart; half a second of Move widens it to 280, so
    // the sides part at 240 px/s.
    if (n == 10) {
      EXPECT_FLOAT_EQ(Boss7PairsBTable[1].x - Boss7PairsBTable[0].x, 160.0f);
      FrameTime = 0.5f;
      Boss7PairsBMove(0);
      EXPECT_FLOAT_EQ(Boss7PairsBTable[1].x - Boss7PairsBTable[0].x, 280.0f);
      FrameTime = 1.0f / 60.0f;
    }
  }
  // Slots 16 to 19 belong to ticks 150 and 160, which a 150-call cycle never reaches.
  for (int i = 16; i < 20; ++i) EXPECT_EQ(Boss7PairsBTable[i].active, 0) << i;
  // All 20 slots are blitted; slots 0 and 1 use cells at 80 and 160.
  Boss7PairsBDraw(0);
  ASSERT_EQ(drawn.size(), 20u);
  EXPECT_EQ(drawn[0].left, 80);
  EXPECT_EQ(drawn[1].left, 160);
}

// ---------------------------------------------------------------- diverging bombs

TEST_F(LateFamiliesTest, BombDropPointsFollowTheNineFamilyPattern) {
  struct Case {
    const char* name;
    PlainShot* table;
    void (*fire)(int);
    float dx, dy;
  };
  const Case cases[] = {
      {"Boss4BombsA", Boss4BombsATable, Boss4BombsAFire, 212, 200},
      {"Boss4BombsH", Boss4BombsHTable, Boss4BombsHFire, 292, 110},
      {"Boss5BombsG", Boss5BombsGTable, Boss5BombsGFire, 102, 110},
      {"Boss6BombsB", Boss6BombsBTable, Boss6BombsBFire, 182, 110},
      {"Boss6BombsC", Boss6BombsCTable, Boss6BombsCFire, 242, 110},
      {"Boss6BombsE", Boss6BombsETable, Boss6BombsEFire, 172, 150},
      {"Boss7BombsF", Boss7BombsFTable, Boss7BombsFFire, 292, 150},
      {"Boss8BombsI", Boss8BombsITable, Boss8BombsIFire, 232, 200},
  };
  for (const Case& c : cases) {
    // One Fire drops the bomb at the boss position plus the family's offset, e.g. Boss4BombsA at
    // (312, 220).
    c.fire(0);
    EXPECT_EQ(c.table[0].active, 1) << c.name;
    EXPECT_FLOAT_EQ(c.table[0].x, 100.0f + c.dx) << c.name;
    EXPECT_FLOAT_EQ(c.table[0].y, 20.0f + c.dy) << c.name;
  }
  // Falls and drifts: I falls at 110 with outer slots 4 x 20 px/s apart.
  FrameTime = 1.0f;
  // Slot 3 starts at (332, 220); after one second it has drifted 80 right and fallen 110.
  Boss8BombsIMove(0);
  EXPECT_FLOAT_EQ(Boss8BombsITable[3].x, 332.0f + 80.0f);
  EXPECT_FLOAT_EQ(Boss8BombsITable[3].y, 220.0f + 110.0f);
}

TEST_F(LateFamiliesTest, BombDrawsStaticForBosses4And5AndTurnsForBosses6To8) {
  // Bosses 4 and 5 draw their three slots from one 16-px cell of Val13Picture, with no frame step.
  Boss5BombsDDraw(0);
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].picture, Val13Picture);
  EXPECT_EQ(drawn[0].right, 16);
  drawn.clear();
  // After the reset every animated cell lies in 0 to 9; free slots step too.
  for (PlainShot* t : {Boss6BombsITable, Boss7BombsITable, Boss8BombsITable}) {
    for (int i = 0; i < 4; ++i) {
      EXPECT_GE(t[i].frame, 0);
      EXPECT_LE(t[i].frame, 9);
    }
  }
  // Frame 15 lies outside 0 to 9 yet draws left 240 = 16 x 15, then wraps to 0, while frame 4 just
  // steps to 5.
  Boss6BombsITable[0].frame = 15;
  Boss6BombsITable[1].frame = 4;
  Boss6BombsIDraw(0);
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].picture, Val1Picture);
  EXPECT_EQ(drawn[0].left, 240);
  EXPECT_EQ(drawn[0].right, 256);
  EXPECT_EQ(Boss6BombsITable[0].frame, 0);
  EXPECT_EQ(Boss6BombsITable[1].frame, 5);
}

TEST_F(LateFamiliesTest, BombClearFreesEveryLateFamily) {
  // Two hundred calls are enough for each family to arm at least one shot, as the asserts below
  // require.
  for (int n = 0; n < 200; ++n) {
    Boss4PairsALaunch(0);
    Boss7Ring12ALaunch(0);
    Boss5VolleyDLaunch(0);
    Boss5Fan5ALaunch(0);
  }
  Boss8BombsAFire(0);
  ASSERT_GT(Active(Boss4PairsATable), 0);
  ASSERT_GT(Active(Boss7Ring12ATable), 0);
  ASSERT_GT(Active(Boss5VolleyDTable), 0);
  ASSERT_GT(Active(Boss5Fan5ATable), 0);
  // With BulletClear set, a single Move of each family frees all of its shots.
  BulletClear = 1;
  Boss4PairsAMove(0);
  Boss7Ring12AMove(0);
  Boss5VolleyDMove(0);
  Boss5Fan5AMove(0);
  Boss8BombsAMove(0);
  EXPECT_EQ(Active(Boss4PairsATable), 0);
  EXPECT_EQ(Active(Boss7Ring12ATable), 0);
  EXPECT_EQ(Active(Boss5VolleyDTable), 0);
  EXPECT_EQ(Active(Boss5Fan5ATable), 0);
  EXPECT_EQ(Active(Boss8BombsATable), 0);
}

// ---------------------------------------------------------------- slots outside a table

TEST_F(LateFamiliesTest, FireIgnoresASlotOrGroupOutsideItsTable) {
  const PlainShot volleyBefore = Boss4VolleyATable[49];
  // A negative slot, a slot past 49 and a five-shot volley starting at 48 each leave the table
  // untouched, as the unchanged y of slot 49 shows.
  Boss4VolleyAFire(-1, 0);
  Boss4VolleyAFire(50, 45);
  Boss4VolleyAFire(48, 48);  // a volley that would run past the end
  EXPECT_EQ(Active(Boss4VolleyATable), 0);
  EXPECT_EQ(Boss4VolleyATable[49].y, volleyBefore.y);
  Boss4Fan3AFire(15, 15);
  // Slots 14 and 15 lie at or near the end of Boss4Fan3ATable, where a three-shot fan would not
  // fit.
  Boss4Fan3AFire(14, 14);
  Boss4Fan3AFire(-3, 0);
  EXPECT_EQ(Active(Boss4Fan3ATable), 0);
  Boss6Ring30Fire(300);
  Boss6Ring30Fire(-1);
  EXPECT_EQ(Active(Boss6Ring30Table), 0);
  Boss6PairsAFire(20, 20);
  // A pair starting at slot 19 would need slot 20, so nothing is armed.
  Boss6PairsAFire(19, 19);
  EXPECT_EQ(Active(Boss6PairsATable), 0);
}

}  // namespace
