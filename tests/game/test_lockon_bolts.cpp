// The lock-on bolts: launch at locked markers in the field, homing flight, drop, landing with
// the hit and the 300 points (and a boss's hp), and the lightning on the back buffer.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "bosses/bosses.h"
#include "enemies/enemies.h"
#include "support/lockon.h"

namespace {

constexpr float Pi = 3.14159265358979f;

// What a bolt table is, seen from outside: its operations, bolts, markers, launch point from
// the ship's corner, speed, landing row, what its landings hit, and whether it shows its
// lightning.
struct BoltSet {
  std::string name;
  void (*launch)(int);
  void (*move)(int);
  void (*draw)(int);
  LockOnBolt* bolts;
  LockMarker* markers;
  int count;
  bool threeBolt;        // a start drift, and the launch vector kept for the lightning
  float startX, startY;  // launch point minus (PlayerX, PlayerY)
  float speed;
  float yArrive;
  int32_t* hitFlag;      // what the hit routine sets for bolt 1's target
  float* hp;             // the boss's hp, or null
  float hpLoss;          // hp per second of the landing frame
  bool drawn;
};

#define KIND_OPS(K) #K, K##LockOnLaunch, K##LockOnMove, K##LockOnDraw, K##LockOnTable, K##Markers
#define BOSS_OPS(N, S)                                                                  \
  "Boss" #N #S, Boss##N##LockOnLaunch##S, Boss##N##LockOnMove##S, Boss##N##LockOnDraw##S, \
      Boss##N##LockOnTable##S, Boss##N##Markers##S
#define THREE_BOLT(K) \
  {KIND_OPS(K), 3, true, 20.0f, 10.0f, 700.0f, 20.0f, &K##Table[1].exploding, nullptr, 0.0f, true}
#define ZAK4(K, y, arrive) \
  {KIND_OPS(K), 5, false, 20.0f, y, 750.0f, arrive, &K##Table[1].exploding, nullptr, 0.0f, true}
#define BOSS_SET(N, S, n, dx, loss, drawn)                                                  \
  {BOSS_OPS(N, S), n, false, dx, 10.0f, 600.0f, 20.0f, &Boss##N##State.hitFlag,             \
   &Boss##N##State.hp, loss, drawn}
// Set A starts 20 pixels left of the ship and shows its lightning; set B starts 60 pixels
// right of it and flies unseen.
#define BOSS(N, n, loss) \
  BOSS_SET(N, A, n, -20.0f, loss, true), BOSS_SET(N, B, n, 60.0f, loss, false)

// Every bolt table: the twelve lockable kinds and both marker sets of the eight end bosses.
std::vector<BoltSet> Sets() {
  return {
      THREE_BOLT(Zak2A),   THREE_BOLT(Zak3A),   THREE_BOLT(DiverL),   THREE_BOLT(DiverR),
      THREE_BOLT(GliderL), THREE_BOLT(GliderR), THREE_BOLT(SwooperL), THREE_BOLT(SwooperR),
      ZAK4(Zak4A, 10.0f, 20.0f), ZAK4(Zak4B, 9.0f, 21.0f),
      ZAK4(Zak4C, 9.0f, 22.0f),  ZAK4(Zak4D, 8.0f, 23.0f),
      BOSS(1, 3, 100.0f),  BOSS(2, 3, 150.0f),  BOSS(3, 5, 150.0f),   BOSS(4, 3, 150.0f),
      BOSS(5, 5, 150.0f),  BOSS(6, 9, 150.0f),  BOSS(7, 5, 150.0f),   BOSS(8, 5, 150.0f),
  };
}

#undef BOSS
#undef BOSS_SET
#undef ZAK4
#undef THREE_BOLT
#undef BOSS_OPS
#undef KIND_OPS

class LockOnBoltTest : public LockOnTest {};

// A bolt launched straight below its marker lands on it: it parks, frees the marker, hits
// its own target once and scores 300 (a boss also loses hp). Without a start drift it flies
// straight up at its speed and lands in the first frame that brings it within 30 pixels of
// the marker's row; the start drift only delays the three-bolt kinds a little.
TEST_F(LockOnBoltTest, EverySetLandsOnItsOwnTargetOnce) {
  for (const BoltSet& s : Sets()) {
    SCOPED_TRACE(s.name);
    StageReset();
    BossReset();
    Score = 0;
    const float hp0 = s.hp ? *s.hp : 0.0f;
    const float x0 = PlayerX + s.startX, y0 = PlayerY + s.startY;
    const int32_t my = 100;
    LockAt(s.markers[1], static_cast<int32_t>(x0) - 20, my);  // aim point straight above
    s.launch(0);
    ASSERT_EQ(s.bolts[1].active, 1);
    EXPECT_EQ(s.bolts[1].x, x0);
    EXPECT_EQ(s.bolts[1].y, y0);
    EXPECT_EQ(s.bolts[1].speed, s.speed);
    EXPECT_EQ(s.bolts[0].active, 0);  // its marker is not locked

    const float step = s.speed * Dt;
    const int expected = static_cast<int>(std::ceil((y0 - (my + 30.0f)) / step));
    ASSERT_GE(y0 - expected * step - my, s.yArrive);  // the landing row is not stepped over
    int landed = 0;
    for (int frame = 1; frame <= 120; ++frame) {
      s.move(0);
      if (landed == 0 && s.bolts[1].active == 0) landed = frame;
    }
    if (s.threeBolt) {
      EXPECT_GE(landed, expected);
      EXPECT_LE(landed, expected + 3);
    } else {
      EXPECT_EQ(landed, expected);
    }
    EXPECT_EQ(s.bolts[1].x, -500.0f);
    EXPECT_EQ(s.bolts[1].y, 2550.0f);
    EXPECT_EQ(s.markers[1].locked, 0);
    EXPECT_EQ(s.markers[1].x, -500);
    EXPECT_EQ(s.markers[1].y, 500);
    EXPECT_EQ(*s.hitFlag, 1);
    EXPECT_EQ(Score, 300);  // once, though the moves went on
    if (s.hp) {
      EXPECT_EQ(*s.hp, hp0 - s.hpLoss * Dt);
    }
  }
}

// Every set but the bosses' set B shows a lightning from the ship to the centre of its
// marker's sight while its bolt flies; set B's bolts fly unseen.
TEST_F(LockOnBoltTest, EverySetButBossSetBShowsItsLightning) {
  for (const BoltSet& s : Sets()) {
    SCOPED_TRACE(s.name);
    StageReset();
    ClearBack();
    LockAt(s.markers[1], 300, 150);
    s.launch(0);
    s.draw(0);
    if (s.drawn) {
      EXPECT_TRUE(LightningNear(329, 179, 1));  // the marker's sight centre
      EXPECT_TRUE(LightningNear(327, 440, 4));  // the start on the ship
    } else {
      EXPECT_EQ(CountLit(0, 0, 800, screen::Height).inside, 0);
    }
  }
}

// Every bolt flies at its own marker and hits its own slot.
TEST_F(LockOnBoltTest, EachBoltHitsItsOwnSlot) {
  for (int i = 0; i < 5; ++i) LockAt(Zak4AMarkers[i], 60 * i + 100, 150);
  Zak4AMarkers[3].locked = 0;
  Zak4ALockOnLaunch(0);
  for (int frame = 0; frame < 120; ++frame) Zak4ALockOnMove(0);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Zak4ATable[i].exploding, i == 3 ? 0 : 1) << i;
  EXPECT_EQ(Score, 4 * 300);
  EXPECT_EQ(Zak4AMarkers[3].x, 280);  // an unlocked marker is left where it is
}

// Launch: only at a locked marker strictly inside the field, and only with an idle bolt.
TEST_F(LockOnBoltTest, LaunchesOnlyAtLockedMarkersInsideTheField) {
  struct Case {
    int32_t x, y, locked;
    bool zak4c;  // Zak4C's field reaches x 542
    bool launches;
  } cases[] = {
      {1, 200, 1, false, true},     {0, 200, 1, false, false},   {539, 200, 1, false, true},
      {540, 200, 1, false, false},  {541, 200, 1, true, true},   {542, 200, 1, true, false},
      {200, 1, 1, false, true},     {200, 0, 1, false, false},   {200, 479, 1, false, true},
      {200, 480, 1, false, false},  {200, 200, 0, false, false}, {-500, 500, 1, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    StageReset();
    LockMarker& m = c.zak4c ? Zak4CMarkers[0] : Zak4AMarkers[0];
    m = LockMarker{c.x, c.y, c.locked, 0};
    (c.zak4c ? Zak4CLockOnLaunch : Zak4ALockOnLaunch)(0);
    EXPECT_EQ((c.zak4c ? Zak4CLockOnTable : Zak4ALockOnTable)[0].active, c.launches ? 1 : 0);
  }
  // A bolt in flight is not launched again.
  StageReset();
  LockAt(Zak4AMarkers[0], 200, 200);
  Zak4ALockOnLaunch(0);
  Zak4ALockOnMove(0);
  const LockOnBolt flying = Zak4ALockOnTable[0];
  Zak4ALockOnLaunch(0);
  EXPECT_EQ(Zak4ALockOnTable[0].x, flying.x);
  EXPECT_EQ(Zak4ALockOnTable[0].y, flying.y);
}

// The three-bolt kinds keep the launch vector for the lightning; the Zak4 kinds and the
// bosses do not.
TEST_F(LockOnBoltTest, ThreeBoltKindsKeepTheirLaunchVector) {
  LockAt(DiverLMarkers[2], 420, 130);
  DiverLLockOnLaunch(0);
  const LockOnBolt& b = DiverLLockOnTable[2];
  EXPECT_EQ(b.x, 320.0f);
  EXPECT_EQ(b.y, 410.0f);
  EXPECT_EQ(b.speed, 700.0f);
  EXPECT_EQ(b.launchDx, 440.0f - 320.0f);
  EXPECT_EQ(b.launchDy, 150.0f - 410.0f);
  LockAt(Zak4AMarkers[2], 420, 130);
  Zak4ALockOnLaunch(0);
  EXPECT_EQ(Zak4ALockOnTable[2].launchDx, 0.0f);
  LockAt(Boss2MarkersA[2], 420, 130);
  Boss2LockOnLaunchA(0);
  EXPECT_EQ(Boss2LockOnTableA[2].launchDx, 0.0f);
}

// In its first frames a three-bolt bolt drifts sideways at half its speed, once for every
// active bolt of its kind: three times as far with three bolts in flight as with one.
TEST_F(LockOnBoltTest, StartDriftCountsTheActiveBolts) {
  const float drift = 700.0f * Dt / 2.0f;
  struct Case {
    const char* name;
    void (*launch)(int);
    void (*move)(int);
    LockOnBolt* bolts;
    LockMarker* markers;
    float side[3];  // -1 left, +1 right
  } cases[] = {
      {"Zak2A", Zak2ALockOnLaunch, Zak2ALockOnMove, Zak2ALockOnTable, Zak2AMarkers, {-1, -1, 1}},
      {"Zak3A", Zak3ALockOnLaunch, Zak3ALockOnMove, Zak3ALockOnTable, Zak3AMarkers, {1, 1, -1}},
      {"GliderR", GliderRLockOnLaunch, GliderRLockOnMove, GliderRLockOnTable, GliderRMarkers,
       {1, 1, -1}},
      {"SwooperR", SwooperRLockOnLaunch, SwooperRLockOnMove, SwooperRLockOnTable,
       SwooperRMarkers, {1, 1, 1}},
  };
  for (const Case& c : cases) {
    for (int active : {1, 2}) {  // bolt 1 alone, or bolts 0 and 1
      SCOPED_TRACE(std::string(c.name) + " active " + std::to_string(active));
      StageReset();
      // Markers straight above the launch point: the homing step itself moves little sideways.
      LockAt(c.markers[1], 300, 100);
      if (active == 2) LockAt(c.markers[0], 300, 60);
      c.launch(0);
      c.move(0);
      const float moved = c.bolts[1].x - 320.0f;
      EXPECT_NEAR(moved, c.side[1] * drift * static_cast<float>(active), 0.8f);
      EXPECT_NEAR(c.bolts[1].y, 410.0f + 700.0f * Dt / 10.0f * active - 700.0f * Dt, 0.3f);
    }
  }
}

// The start drift lasts while the bolt's own clock (260 per second) is at most 30: seven
// frames at 64 frames per second. Then the bolt only homes.
TEST_F(LockOnBoltTest, StartPhaseEndsAfterItsClockPassesThirty) {
  LockAt(DiverRMarkers[0], 300, 100);
  DiverRLockOnLaunch(0);
  int drifting = 0;
  for (int frame = 0; frame < 20; ++frame) {
    const float before = DiverRLockOnTable[0].x;
    DiverRLockOnMove(0);
    if (DiverRLockOnTable[0].x - before > 3.0f) ++drifting;  // 5.5 right, less the homing
  }
  EXPECT_EQ(drifting, 7);
  EXPECT_EQ(DiverRLockOnTable[0].startTimer, 300.0f);
}

// The landing window, bounds included, seen with a still bolt (FrameTime 0).
TEST_F(LockOnBoltTest, LandingWindowBoundsAreInclusive) {
  struct Case {
    float ax, ay;  // bolt minus marker
    bool zak4d;
    bool lands;
  } cases[] = {
      {10.0f, 20.0f, false, true},  {9.5f, 25.0f, false, false}, {30.0f, 30.0f, false, true},
      {30.5f, 25.0f, false, false}, {20.0f, 19.5f, false, false}, {20.0f, 30.5f, false, false},
      {20.0f, 22.5f, true, false},  {20.0f, 23.0f, true, true},
  };
  FrameTime = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.ax) + "," + std::to_string(c.ay));
    StageReset();
    Score = 0;
    LockMarker& m = c.zak4d ? Zak4DMarkers[0] : Zak4AMarkers[0];
    LockOnBolt& b = (c.zak4d ? Zak4DLockOnTable : Zak4ALockOnTable)[0];
    LockAt(m, 200, 200);
    b.active = 1;
    b.x = 200.0f + c.ax;
    b.y = 200.0f + c.ay;
    (c.zak4d ? Zak4DLockOnMove : Zak4ALockOnMove)(0);
    EXPECT_EQ(b.active, c.lands ? 0 : 1);
    EXPECT_EQ(Score, c.lands ? 300 : 0);
    EXPECT_EQ((c.zak4d ? Zak4DTable : Zak4ATable)[0].exploding, c.lands ? 1 : 0);
  }
}

// Every bolt, active or idle, is dropped when it lies left of x 80, right of the kind's edge,
// above y -20, below y 480, or while a bomb runs; all bounds strict. The marker stays locked.
TEST_F(LockOnBoltTest, DropsOutsideTheFieldAndUnderABomb) {
  struct Case {
    float x, y;
    bool zak4d;  // Zak4D's edge is 543
    int bomb;
    bool dropped;
  } cases[] = {
      {79.5f, 200.0f, false, 0, true},   {80.0f, 200.0f, false, 0, false},
      {540.5f, 200.0f, false, 0, true},  {540.0f, 200.0f, false, 0, false},
      {543.0f, 200.0f, true, 0, false},  {543.5f, 200.0f, true, 0, true},
      {200.0f, -20.5f, false, 0, true},  {200.0f, -20.0f, false, 0, false},
      {200.0f, 480.5f, false, 0, true},  {200.0f, 480.0f, false, 0, false},
      {200.0f, 200.0f, false, 1, true},
  };
  FrameTime = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    StageReset();
    LockMarker& m = c.zak4d ? Zak4DMarkers[0] : Zak4AMarkers[0];
    LockOnBolt& b = (c.zak4d ? Zak4DLockOnTable : Zak4ALockOnTable)[0];
    LockAt(m, 300, 300);
    b.active = 1;
    b.tag = 7;
    b.x = c.x;
    b.y = c.y;
    BulletClear = c.bomb;
    (c.zak4d ? Zak4DLockOnMove : Zak4ALockOnMove)(0);
    EXPECT_EQ(b.active, c.dropped ? 0 : 1);
    EXPECT_EQ(b.x, c.dropped ? -500.0f : c.x);
    EXPECT_EQ(b.tag, c.dropped ? 0 : 7);
    EXPECT_EQ(m.locked, 1);
    EXPECT_EQ(Score, 0);
  }
  BulletClear = 0;
}

// The drop comes before the landing: a bolt in its landing window but past the field's
// right edge is dropped without a hit.
TEST_F(LockOnBoltTest, DropComesBeforeTheLanding) {
  FrameTime = 0.0f;
  LockAt(Zak4AMarkers[0], 525, 200);
  Zak4ALockOnTable[0].active = 1;
  Zak4ALockOnTable[0].x = 541.0f;  // 16 right of the marker: inside the window
  Zak4ALockOnTable[0].y = 225.0f;
  Zak4ALockOnMove(0);
  EXPECT_EQ(Zak4ALockOnTable[0].active, 0);
  EXPECT_EQ(Zak4ATable[0].exploding, 0);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(Zak4AMarkers[0].locked, 1);
}

// The heading towards the aim point (marker + 20): straight above is 3pi/2, below pi/2, and
// into the left half the half turn is added.
TEST_F(LockOnBoltTest, HeadingFollowsTheAimingRule) {
  struct Case {
    float dx, dy;  // aim point minus bolt
    float angle;
  } cases[] = {
      {0.0f, -60.0f, 1.5f * Pi}, {0.0f, 60.0f, 0.5f * Pi},  {60.0f, 0.0f, 0.0f},
      {-60.0f, 0.0f, Pi},        {60.0f, 60.0f, 0.25f * Pi}, {-60.0f, -60.0f, 1.25f * Pi},
      {-60.0f, 60.0f, 0.75f * Pi},
  };
  FrameTime = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + "," + std::to_string(c.dy));
    StageReset();
    LockAt(Zak4BMarkers[0], 250, 250);
    LockOnBolt& b = Zak4BLockOnTable[0];
    b.active = 1;
    b.x = 270.0f - c.dx;
    b.y = 270.0f - c.dy;
    Zak4BLockOnMove(0);
    EXPECT_EQ(b.dx, c.dx);
    EXPECT_EQ(b.dy, c.dy);
    EXPECT_NEAR(b.angle, c.angle, 1e-5f);
  }
}

// A bolt standing on its aim point: the aiming rule divides only by a non-zero x distance,
// so the heading is straight up and the bolt moves on, never to a position that is not a
// number.
TEST_F(LockOnBoltTest, BoltOnItsAimPointGetsAHeading) {
  LockAt(Zak4AMarkers[0], 250, 250);
  LockOnBolt& b = Zak4ALockOnTable[0];
  b.active = 1;
  b.speed = 750.0f;
  b.x = 270.0f;
  b.y = 270.0f;
  Zak4ALockOnMove(0);
  EXPECT_FLOAT_EQ(b.angle, 1.5f * Pi);
  EXPECT_TRUE(std::isfinite(b.x) && std::isfinite(b.y));
  EXPECT_NEAR(b.x, 270.0f, 1e-3f);
  EXPECT_FLOAT_EQ(b.y, 270.0f - 750.0f * Dt);
  EXPECT_EQ(b.active, 1);
  // The next move turns it back down onto the marker, where it lands.
  Zak4ALockOnMove(0);
  EXPECT_EQ(b.active, 0);
  EXPECT_EQ(Score, 300);
}

// A moving marker is followed: the bolt lands where the marker has gone.
TEST_F(LockOnBoltTest, FollowsAMovingMarker) {
  LockAt(Zak4CMarkers[4], 150, 120);
  Zak4CLockOnLaunch(0);
  int32_t lastX = 0;
  int frames = 0;
  while (Zak4CLockOnTable[4].active != 0 && frames < 200) {
    Zak4CMarkers[4].x += 4;  // as the kind's draw carries a locked marker with its enemy
    lastX = Zak4CMarkers[4].x;
    Zak4CLockOnMove(0);
    ++frames;
  }
  EXPECT_LT(frames, 200);
  EXPECT_EQ(Zak4CTable[4].exploding, 1);
  EXPECT_EQ(Score, 300);
  EXPECT_GE(lastX - 150, 4 * 20);  // far from where it was locked
}

// A marker that leaves the field (its enemy died and was parked) is not followed: the bolt
// flies on along its last heading and is dropped at the field's edge without a hit.
TEST_F(LockOnBoltTest, MarkerLeavingTheFieldIsNotFollowed) {
  LockAt(Zak4AMarkers[0], 300, 100);
  Zak4ALockOnLaunch(0);
  for (int frame = 0; frame < 5; ++frame) Zak4ALockOnMove(0);
  const float heading = Zak4ALockOnTable[0].angle;
  Zak4AMarkers[0] = LockMarker{-500, 500, 1, 0};
  Zak4ALockOnMove(0);
  EXPECT_EQ(Zak4ALockOnTable[0].angle, heading);
  for (int frame = 0; frame < 100; ++frame) Zak4ALockOnMove(0);
  EXPECT_EQ(Zak4ALockOnTable[0].active, 0);
  EXPECT_EQ(Zak4ATable[0].exploding, 0);
  EXPECT_EQ(Score, 0);
}

// SwooperL and SwooperR have three bolts and markers but two enemy slots: their third bolt
// has no target and does nothing at all, so no hit lands outside the kind's table.
TEST_F(LockOnBoltTest, BoltWithoutATargetSlotDoesNothing) {
  FrameTime = 0.0f;
  LockAt(SwooperLMarkers[2], 200, 200);
  SwooperLLockOnLaunch(0);
  EXPECT_EQ(SwooperLLockOnTable[2].active, 0);
  // Even forced into flight on its landing point, it neither lands, scores nor draws.
  LockOnBolt& b = SwooperLLockOnTable[2];
  b.active = 1;
  b.x = 220.0f;
  b.y = 225.0f;
  SwooperLLockOnMove(0);
  EXPECT_EQ(b.active, 1);
  EXPECT_EQ(b.x, 220.0f);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(SwooperLTable[0].exploding + SwooperLTable[1].exploding, 0);
  EXPECT_EQ(SwooperLMarkers[2].locked, 1);
  const uint32_t state = RandomState;
  SwooperLLockOnDraw(0);
  EXPECT_EQ(RandomState, state);
  EXPECT_EQ(CountLit(0, 0, 800, screen::Height).inside, 0);
}

// The stage reset frees every bolt of every table and every marker of every kind and boss
// set, and puts the sight back to its park position; the start clocks keep their values.
TEST_F(LockOnBoltTest, StageResetFreesEveryTable) {
  struct Table {
    void (*launch)(int);
    std::span<LockOnBolt> bolts;
    std::span<LockMarker> markers;
  };
  const Table tables[] = {
      {Zak2ALockOnLaunch, Zak2ALockOnTable, Zak2AMarkers},
      {Zak3ALockOnLaunch, Zak3ALockOnTable, Zak3AMarkers},
      {DiverLLockOnLaunch, DiverLLockOnTable, DiverLMarkers},
      {DiverRLockOnLaunch, DiverRLockOnTable, DiverRMarkers},
      {GliderLLockOnLaunch, GliderLLockOnTable, GliderLMarkers},
      {GliderRLockOnLaunch, GliderRLockOnTable, GliderRMarkers},
      {SwooperLLockOnLaunch, SwooperLLockOnTable, SwooperLMarkers},
      {SwooperRLockOnLaunch, SwooperRLockOnTable, SwooperRMarkers},
      {Zak4ALockOnLaunch, Zak4ALockOnTable, Zak4AMarkers},
      {Zak4BLockOnLaunch, Zak4BLockOnTable, Zak4BMarkers},
      {Zak4CLockOnLaunch, Zak4CLockOnTable, Zak4CMarkers},
      {Zak4DLockOnLaunch, Zak4DLockOnTable, Zak4DMarkers},
      {Boss1LockOnLaunchA, Boss1LockOnTableA, Boss1MarkersA},
      {Boss1LockOnLaunchB, Boss1LockOnTableB, Boss1MarkersB},
      {Boss2LockOnLaunchA, Boss2LockOnTableA, Boss2MarkersA},
      {Boss2LockOnLaunchB, Boss2LockOnTableB, Boss2MarkersB},
      {Boss3LockOnLaunchA, Boss3LockOnTableA, Boss3MarkersA},
      {Boss3LockOnLaunchB, Boss3LockOnTableB, Boss3MarkersB},
      {Boss4LockOnLaunchA, Boss4LockOnTableA, Boss4MarkersA},
      {Boss4LockOnLaunchB, Boss4LockOnTableB, Boss4MarkersB},
      {Boss5LockOnLaunchA, Boss5LockOnTableA, Boss5MarkersA},
      {Boss5LockOnLaunchB, Boss5LockOnTableB, Boss5MarkersB},
      {Boss6LockOnLaunchA, Boss6LockOnTableA, Boss6MarkersA},
      {Boss6LockOnLaunchB, Boss6LockOnTableB, Boss6MarkersB},
      {Boss7LockOnLaunchA, Boss7LockOnTableA, Boss7MarkersA},
      {Boss7LockOnLaunchB, Boss7LockOnTableB, Boss7MarkersB},
      {Boss8LockOnLaunchA, Boss8LockOnTableA, Boss8MarkersA},
      {Boss8LockOnLaunchB, Boss8LockOnTableB, Boss8MarkersB},
  };
  for (const Table& t : tables) {
    for (LockMarker& m : t.markers) LockAt(m, 250, 150);
    t.launch(0);
  }
  Zak2ALockOnMove(0);  // a start clock running
  const float startTimer = Zak2ALockOnTable[0].startTimer;
  ASSERT_GT(startTimer, 0.0f);
  LockSight = LockSightRecord{120, 130, 1, 1};
  StageReset();
  for (const Table& t : tables) {
    for (const LockOnBolt& b : t.bolts) {
      EXPECT_EQ(b.active, 0);
      EXPECT_EQ(b.x, -500.0f);
      EXPECT_EQ(b.y, 2550.0f);
      EXPECT_EQ(b.speed, 0.0f);
    }
    for (const LockMarker& m : t.markers) {
      EXPECT_EQ(m.locked, 0);
      EXPECT_EQ(m.x, -500);
      EXPECT_EQ(m.y, 500);
    }
  }
  EXPECT_EQ(Zak2ALockOnTable[0].startTimer, startTimer);
  EXPECT_EQ(LockSight.x, -500);
  EXPECT_EQ(LockSight.y, 500);
  EXPECT_EQ(LockSight.spare0 + LockSight.spare1, 0);
}

// ---------------------------------------------------------------- lightning

// Idle bolts draw nothing and draw no random numbers, so the stage frames that call the
// draws every frame are not changed by them.
TEST_F(LockOnBoltTest, IdleBoltsDrawNothing) {
  void (*draws[])(int) = {
      Zak2ALockOnDraw,  Zak3ALockOnDraw,  DiverLLockOnDraw, DiverRLockOnDraw, GliderLLockOnDraw,
      GliderRLockOnDraw, SwooperLLockOnDraw, SwooperRLockOnDraw, Zak4ALockOnDraw,
      Zak4BLockOnDraw,  Zak4CLockOnDraw,  Zak4DLockOnDraw,  Boss1LockOnDrawA, Boss1LockOnDrawB,
      Boss2LockOnDrawA, Boss2LockOnDrawB, Boss3LockOnDrawA, Boss3LockOnDrawB, Boss4LockOnDrawA,
      Boss4LockOnDrawB, Boss5LockOnDrawA, Boss5LockOnDrawB, Boss6LockOnDrawA, Boss6LockOnDrawB,
      Boss7LockOnDrawA, Boss7LockOnDrawB, Boss8LockOnDrawA, Boss8LockOnDrawB};
  for (int i = 0; i < 3; ++i) LockAt(Zak2AMarkers[i], 200, 200);  // locked, but no bolt flies
  const uint32_t state = RandomState;
  for (auto draw : draws) draw(0);
  EXPECT_EQ(RandomState, state);
  EXPECT_EQ(CountLit(0, 0, 800, screen::Height).inside, 0);
}

// A Zak4 kind's lightning is one straight stroke from the ship to the centre of the marker's
// sight; four random numbers are drawn per bolt.
TEST_F(LockOnBoltTest, Zak4LightningIsAStraightStrokeToTheMarker) {
  LockAt(Zak4AMarkers[1], 400, 150);
  Zak4ALockOnLaunch(0);
  SeedRand(99);
  Zak4ALockOnDraw(0);
  SeedRand(99);
  for (int i = 0; i < 4; ++i) Rand();
  const uint32_t afterFour = RandomState;
  SeedRand(99);
  Zak4ALockOnDraw(0);
  EXPECT_EQ(RandomState, afterFour);
  // From about (327, 440) to (429, 179).
  for (float t : {0.2f, 0.5f, 0.8f}) {
    const int x = static_cast<int>(327 + t * (429 - 327)), y = static_cast<int>(440 + t * (179 - 440));
    EXPECT_TRUE(LightningNear(x, y, 3)) << t;
  }
  EXPECT_TRUE(LightningNear(429, 179, 1));
  EXPECT_FALSE(LightningNear(327 + 60, 440, 3));  // no zig-zag out along x
  // Nothing else is drawn: every lit pixel lies within a few pixels of the stroke.
  const LitCount near = CountLit(320, 175, 435, 446);
  EXPECT_GT(near.inside, 200);
  EXPECT_EQ(near.outside, 0);
}

// A three-bolt kind's lightning zig-zags out along the launch vector and ends at the
// marker's sight centre.
TEST_F(LockOnBoltTest, ThreeBoltLightningZigZagsAlongTheLaunchVector) {
  LockAt(GliderLMarkers[0], 480, 110);  // launch vector (180, -280)
  GliderLLockOnLaunch(0);
  GliderLLockOnDraw(0);
  const int x0 = 327, y0 = 440;
  const int a1 = 180 / 9, a2 = 360 / 9, a3 = 540 / 9, b1 = -280 / 9, b2 = -560 / 9;
  // The first, widest stroke runs level from the ship; the others bend out and back.
  EXPECT_TRUE(LightningNear(x0 + (a2 + a3) / 2, y0, 1));
  EXPECT_TRUE(LightningNear(x0 + a2 + 2 * a3 + a1, y0 + 2 * b1 + b2 / 2, 3));
  EXPECT_TRUE(LightningNear(x0 + a2 + 2 * a3, y0 + 2 * b1 + 2 * b2 + b2 / 2, 3));
  EXPECT_TRUE(LightningNear(509, 139, 1));
}

// The lightning stays inside the play area and the back buffer wherever the ship and the
// marker lie, including markers parked or moved far outside.
TEST_F(LockOnBoltTest, LightningIsClippedToThePlayArea) {
  struct Case {
    int32_t mx, my;
    float px, py;
    bool crosses;  // some of it lies in the play area
  } cases[] = {
      {200, 5, 300.0f, 300.0f, true},  // ends above the play area's top in game600
      {400, 470, 300.0f, 440.0f, true},  // ends below the bottom of game480
      {-500, 500, 300.0f, 300.0f, true},  // parked marker
      {std::numeric_limits<int32_t>::max() - 5, std::numeric_limits<int32_t>::min() + 5,
       300.0f, 300.0f, true},
      {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), 300.0f,
       300.0f, true},
      {-5000, -5000, -4000.0f, -4000.0f, false},
      {900, 200, 2000.0f, 200.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.mx) + "," + std::to_string(c.my));
    for (bool narrow : {false, true}) {
      StageReset();
      ClearBack();
      if (narrow) {
        elDraw::SetArea(100, 150, 500, 350);  // a clip wipe's narrowed area
      } else {
        elDraw::SetArea(screen::PlayLeft, screen::PlayTop, screen::PlayRight, screen::PlayBottom);
      }
      PlayerX = c.px;
      PlayerY = c.py;
      for (LockOnBolt* t : {DiverLLockOnTable, Zak4DLockOnTable}) {
        t[0].active = 1;
        t[0].launchDx = 900.0f;  // joints far out as well
        t[0].launchDy = -2000.0f;
      }
      DiverLMarkers[0] = LockMarker{c.mx, c.my, 1, 0};
      Zak4DMarkers[0] = LockMarker{c.mx, c.my, 1, 0};
      DiverLLockOnDraw(0);
      Zak4DLockOnDraw(0);
      const LitCount lit = narrow ? CountLit(100, 150, 500, 350) : CountLitInPlayArea();
      EXPECT_EQ(lit.outside, 0);
      if (!narrow) {
        EXPECT_EQ(lit.inside > 0, c.crosses);
      }
    }
  }
  elDraw::SetArea(screen::PlayLeft, screen::PlayTop, screen::PlayRight, screen::PlayBottom);
}

}  // namespace
