// The lock-on sight and the acquisition: which enemy slots and end bosses the sight locks,
// and where the boss lock setters place the markers.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "bosses/bosses.h"
#include "enemies/enemies.h"
#include "support/lockon.h"

namespace {

class LockOnSightTest : public LockOnTest {};

TEST_F(LockOnSightTest, SightStandsAboveTheShipWhileItLives) {
  PlayerX = 300.7f;
  PlayerY = 400.2f;
  LockOnSightDraw();
  EXPECT_EQ(LockSight.x, 180);
  EXPECT_EQ(LockSight.y, 130);
  Facing = 2;
  PlayerX = 200.0f;
  LockOnSightDraw();
  EXPECT_EQ(LockSight.x, 80);
  // A dead ship, or one facing neither way, leaves the last sight.
  PlayerX = 500.0f;
  PlayerAlive = 0;
  LockOnSightDraw();
  PlayerAlive = 1;
  Facing = 0;
  LockOnSightDraw();
  EXPECT_EQ(LockSight.x, 80);
  EXPECT_EQ(LockSight.y, 130);
}

// The slot tables of the lockable kinds seen from the acquisition: x, y, noHit of slot i,
// the marker it locks, and the kind's window margins.
struct Kind {
  const char* name;
  int slots;
  float* (*x)(int);
  float* (*y)(int);
  int32_t* (*noHit)(int);
  LockMarker* markers;
  int a, b, c;
};

template <auto& Table>
Kind KindOf(const char* name, LockMarker* markers, int a, int b, int c) {
  return {name,
          static_cast<int>(std::size(Table)),
          [](int i) { return &Table[i].x; },
          [](int i) { return &Table[i].y; },
          [](int i) { return &Table[i].noHit; },
          markers,
          a,
          b,
          c};
}

std::vector<Kind> Kinds() {
  return {
      KindOf<Zak2ATable>("Zak2A", Zak2AMarkers, 20, 60, 40),
      KindOf<Zak3ATable>("Zak3A", Zak3AMarkers, 40, 60, 60),
      KindOf<DiverLTable>("DiverL", DiverLMarkers, 20, 60, 20),
      KindOf<DiverRTable>("DiverR", DiverRMarkers, 20, 60, 20),
      KindOf<GliderLTable>("GliderL", GliderLMarkers, 20, 60, 0),
      KindOf<GliderRTable>("GliderR", GliderRMarkers, 20, 60, 0),
      KindOf<SwooperLTable>("SwooperL", SwooperLMarkers, 30, 60, 30),
      KindOf<SwooperRTable>("SwooperR", SwooperRMarkers, 30, 60, 30),
      KindOf<Zak4ATable>("Zak4A", Zak4AMarkers, 40, 80, 40),
      KindOf<Zak4BTable>("Zak4B", Zak4BMarkers, 40, 80, 40),
      KindOf<Zak4CTable>("Zak4C", Zak4CMarkers, 40, 80, 40),
      KindOf<Zak4DTable>("Zak4D", Zak4DMarkers, 40, 80, 40),
  };
}

// A slot locks when its truncated top-left lies from (sx - b, sy - b) to
// (sx + 300 - a, sy + 240 - c), bounds included.
TEST_F(LockOnSightTest, EnemySlotsLockInsideTheSightWindow) {
  const int sx = 150, sy = 100;
  struct Case {
    const char* what;
    float dx, dy;  // the slot's top-left minus the window's corner named by `what`
    bool lowCorner;  // relative to (sx - b, sy - b), else to (sx + 300 - a, sy + 240 - c)
    bool locks;
  } cases[] = {
      {"top-left corner", 0.0f, 0.0f, true, true},
      {"left of it", -1.0f, 0.0f, true, false},
      {"above it", 0.0f, -1.0f, true, false},
      {"bottom-right corner", 0.0f, 0.0f, false, true},
      {"bottom-right, fraction", 0.9f, 0.9f, false, true},  // truncated onto the corner
      {"right of it", 1.0f, 0.0f, false, false},
      {"below it", 0.0f, 1.0f, false, false},
      {"middle", -100.0f, -80.0f, false, true},
  };
  for (const Kind& k : Kinds()) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(k.name) + ": " + c.what);
      StageReset();
      LockSight.x = sx;
      LockSight.y = sy;
      const int slot = k.slots - 1;
      const float cx = c.lowCorner ? sx - k.b : sx + 300 - k.a;
      const float cy = c.lowCorner ? sy - k.b : sy + 240 - k.c;
      *k.x(slot) = cx + c.dx;
      *k.y(slot) = cy + c.dy;
      LockOnAcquire();
      for (int i = 0; i < k.slots; ++i) {
        EXPECT_EQ(k.markers[i].locked, i == slot && c.locks ? 1 : 0) << i;
      }
      EXPECT_EQ(k.markers[slot].x, -500);  // locking does not move the marker
    }
  }
}

// Slots the acquisition passes over: free (parked) slots, slots marked noHit, and slots
// above y -30; an exploding slot still locks.
TEST_F(LockOnSightTest, SkipsFreeSlotsNoHitAndSlotsFarAbove) {
  LockSight.x = 100;
  LockSight.y = -10;
  LockOnAcquire();  // every slot parked after the reset
  for (LockMarker* t : {Zak2AMarkers, Zak3AMarkers, DiverLMarkers, DiverRMarkers, GliderLMarkers,
                        GliderRMarkers, SwooperLMarkers, SwooperRMarkers, Zak4AMarkers,
                        Zak4BMarkers, Zak4CMarkers, Zak4DMarkers}) {
    for (int i = 0; i < 3; ++i) EXPECT_EQ(t[i].locked, 0);
  }
  struct Case {
    float y;
    int32_t noHit, exploding;
    bool locks;
  } cases[] = {
      {-30.0f, 0, 0, true}, {-30.5f, 0, 0, false}, {50.0f, 1, 0, false}, {50.0f, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    StageReset();
    LockSight.x = 100;
    LockSight.y = -10;
    Zak3ATable[1] = EnemyRecord{};
    Zak3ATable[1].x = 200.0f;
    Zak3ATable[1].y = c.y;
    Zak3ATable[1].noHit = c.noHit;
    Zak3ATable[1].exploding = c.exploding;
    LockOnAcquire();
    EXPECT_EQ(Zak3AMarkers[1].locked, c.locks ? 1 : 0);
  }
}

// While the ship faces neither way, the sight is not shown and nothing locks.
TEST_F(LockOnSightTest, NothingLocksWhileTheShipFacesNeitherWay) {
  LockSight.x = 100;
  LockSight.y = 100;
  Zak2ATable[0].x = 200.0f;
  Zak2ATable[0].y = 200.0f;
  Boss2State.x = 100.0f;
  Boss2State.y = 0.0f;
  Facing = 0;
  LockOnAcquire();
  BossLockOnAcquire();
  EXPECT_EQ(Zak2AMarkers[0].locked, 0);
  EXPECT_EQ(Boss2MarkersA[0].locked, 0);
  Facing = 2;
  LockOnAcquire();
  BossLockOnAcquire();
  EXPECT_EQ(Zak2AMarkers[0].locked, 1);
  EXPECT_EQ(Boss2MarkersA[0].locked, 1);
}

// ---------------------------------------------------------------- bosses

struct Boss {
  int n;
  BossState* state;
  LockMarker* a;
  LockMarker* b;
  float yMin;
  int xr, yb;
};

std::vector<Boss> Bosses() {
  return {
      {3, &Boss1State, Boss1MarkersA, Boss1MarkersB, -10.0f, 400, 320},
      {3, &Boss2State, Boss2MarkersA, Boss2MarkersB, -10.0f, 400, 340},
      {5, &Boss3State, Boss3MarkersA, Boss3MarkersB, -10.0f, 420, 340},
      {3, &Boss4State, Boss4MarkersA, Boss4MarkersB, -10.0f, 340, 340},
      {5, &Boss5State, Boss5MarkersA, Boss5MarkersB, -10.0f, 340, 340},
      {9, &Boss6State, Boss6MarkersA, Boss6MarkersB, 0.0f, 400, 340},
      {5, &Boss7State, Boss7MarkersA, Boss7MarkersB, 0.0f, 460, 340},
      {5, &Boss8State, Boss8MarkersA, Boss8MarkersB, 0.0f, 440, 340},
  };
}

// A boss locks all markers of both sets when its box (boss + 40 to boss + XR, boss + 40 to
// boss + YB, bounds included) holds the sight's centre, and none otherwise.
TEST_F(LockOnSightTest, BossLocksWhenItsBoxHoldsTheSightCentre) {
  const int cx = 350, cy = 450;  // the centre of a sight at (200, 330)
  struct Case {
    const char* what;
    int bx, by;  // boss top-left as a function of the box edges, below
    bool locks;
  };
  int number = 0;
  for (const Boss& boss : Bosses()) {
    ++number;
    const Case cases[] = {
        {"left edge", cx - 40, cy - 100, true},
        {"past left edge", cx - 39, cy - 100, false},
        {"right edge", cx - boss.xr, cy - 100, true},
        {"past right edge", cx - boss.xr - 1, cy - 100, false},
        {"top edge", cx - 100, cy - 40, true},
        {"past top edge", cx - 100, cy - 39, false},
        {"bottom edge", cx - 100, cy - boss.yb, true},
        {"past bottom edge", cx - 100, cy - boss.yb - 1, false},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE("boss " + std::to_string(number) + ": " + c.what);
      StageReset();
      BossReset();
      LockSight.x = cx - 150;
      LockSight.y = cy - 120;
      boss.state->x = static_cast<float>(c.bx);
      boss.state->y = static_cast<float>(c.by);
      boss.state->noHit = 0;
      BossLockOnAcquire();
      for (int i = 0; i < boss.n; ++i) {
        EXPECT_EQ(boss.a[i].locked, c.locks ? 1 : 0) << i;
        EXPECT_EQ(boss.b[i].locked, c.locks ? 1 : 0) << i;
      }
    }
  }
}

// A boss still entering from the top (above its y limit) or marked noHit is passed over.
TEST_F(LockOnSightTest, BossAboveItsLimitOrNoHitIsPassedOver) {
  int number = 0;
  for (const Boss& boss : Bosses()) {
    ++number;
    for (int variant = 0; variant < 3; ++variant) {
      SCOPED_TRACE("boss " + std::to_string(number) + " variant " + std::to_string(variant));
      StageReset();
      BossReset();
      boss.state->x = 100.0f;
      boss.state->y = variant == 0 ? boss.yMin : boss.yMin - 0.5f;
      boss.state->noHit = variant == 2 ? 1 : 0;
      if (variant == 2) boss.state->y = boss.yMin;
      LockSight.x = static_cast<int32_t>(100 + 40 - 150);
      LockSight.y = static_cast<int32_t>(boss.yMin) + 40 - 120;
      BossLockOnAcquire();
      EXPECT_EQ(boss.a[0].locked, variant == 0 ? 1 : 0);
    }
  }
}

// Where the setters place the markers: bosses 2 to 8 place the whole set on fixed points of
// the boss; boss 6's last marker differs between the sets.
TEST_F(LockOnSightTest, BossSettersPlaceTheWholeSet) {
  struct Offsets {
    void (*markA)(int);
    void (*markB)(int);
    BossState* state;
    LockMarker* a;
    LockMarker* b;
    std::vector<std::pair<int, int>> a_offsets, b_offsets;
  };
  const std::vector<std::pair<int, int>> boss6{{190, 170}, {100, 170}, {280, 170},
                                               {20, 10},   {360, 10},  {110, 120},
                                               {270, 120}, {70, 70}};
  auto with = [](std::vector<std::pair<int, int>> v, std::pair<int, int> last) {
    v.push_back(last);
    return v;
  };
  const std::vector<Offsets> table = {
      {Boss2LockMarkA, Boss2LockMarkB, &Boss2State, Boss2MarkersA, Boss2MarkersB,
       {{190, 160}, {120, 120}, {260, 120}}, {{190, 160}, {120, 120}, {260, 120}}},
      {Boss3LockMarkA, Boss3LockMarkB, &Boss3State, Boss3MarkersA, Boss3MarkersB,
       {{200, 160}, {130, 90}, {270, 90}, {80, 10}, {320, 10}},
       {{200, 160}, {130, 90}, {270, 90}, {80, 10}, {320, 10}}},
      {Boss4LockMarkA, Boss4LockMarkB, &Boss4State, Boss4MarkersA, Boss4MarkersB,
       {{190, 160}, {120, 100}, {260, 100}}, {{190, 160}, {120, 100}, {260, 100}}},
      {Boss5LockMarkA, Boss5LockMarkB, &Boss5State, Boss5MarkersA, Boss5MarkersB,
       {{160, 120}, {110, 80}, {210, 80}, {40, 130}, {280, 130}},
       {{160, 120}, {110, 80}, {210, 80}, {40, 130}, {280, 130}}},
      {Boss6LockMarkA, Boss6LockMarkB, &Boss6State, Boss6MarkersA, Boss6MarkersB,
       with(boss6, {310, -40}), with(boss6, {310, 70})},
      {Boss7LockMarkA, Boss7LockMarkB, &Boss7State, Boss7MarkersA, Boss7MarkersB,
       {{220, 120}, {150, 210}, {290, 210}, {80, 70}, {360, 70}},
       {{220, 120}, {150, 210}, {290, 210}, {80, 70}, {360, 70}}},
      {Boss8LockMarkA, Boss8LockMarkB, &Boss8State, Boss8MarkersA, Boss8MarkersB,
       {{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}},
       {{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}}},
  };
  int number = 1;
  for (const Offsets& o : table) {
    ++number;
    SCOPED_TRACE("boss " + std::to_string(number));
    StageReset();
    o.state->x = 100.9f;  // truncated to 100
    o.state->y = 50.5f;
    o.markA(1);
    o.markB(1);
    for (size_t i = 0; i < o.a_offsets.size(); ++i) {
      EXPECT_EQ(o.a[i].x, 100 + o.a_offsets[i].first) << i;
      EXPECT_EQ(o.a[i].y, 50 + o.a_offsets[i].second) << i;
      EXPECT_EQ(o.b[i].x, 100 + o.b_offsets[i].first) << i;
      EXPECT_EQ(o.b[i].y, 50 + o.b_offsets[i].second) << i;
      EXPECT_EQ(o.a[i].locked, i == 1 ? 1 : 0) << i;  // only the marker asked for is locked
    }
    // Locking another marker after the boss moved places the whole set again.
    o.state->x = 200.0f;
    o.markA(0);
    EXPECT_EQ(o.a[1].x, 200 + o.a_offsets[1].first);
    EXPECT_EQ(o.a[0].locked, 1);
  }
}

// Boss 1 places only the marker it locks, at boss + (190, 150); a marker already locked is
// left alone, and so are the others.
TEST_F(LockOnSightTest, BossOneSetterPlacesOnlyTheLockedMarker) {
  Boss1State.x = 10.0f;
  Boss1State.y = 20.0f;
  Boss1LockMarkA(0);
  EXPECT_EQ(Boss1MarkersA[0].x, 200);
  EXPECT_EQ(Boss1MarkersA[0].y, 170);
  EXPECT_EQ(Boss1MarkersA[1].x, -500);
  Boss1State.x = 110.0f;
  Boss1LockMarkA(0);  // already locked: nothing moves
  EXPECT_EQ(Boss1MarkersA[0].x, 200);
  Boss1LockMarkA(2);
  EXPECT_EQ(Boss1MarkersA[2].x, 300);
  EXPECT_EQ(Boss1MarkersA[0].x, 200);
  EXPECT_EQ(Boss1MarkersB[2].locked, 0);
}

// A setter that finds its marker locked changes nothing, not even the other markers.
TEST_F(LockOnSightTest, SetterOfALockedMarkerChangesNothing) {
  Boss7State.x = 0.0f;
  Boss7State.y = 0.0f;
  Boss7LockMarkB(3);
  Boss7State.x = 300.0f;
  Boss7LockMarkB(3);
  EXPECT_EQ(Boss7MarkersB[0].x, 220);
  EXPECT_EQ(Boss7MarkersB[4].x, 360);
}

// Lock setters ignore a marker number outside their table.
TEST_F(LockOnSightTest, SettersIgnoreMarkerNumbersOutsideTheirTable) {
  const LockMarker spare = SpareAMarkers[0];
  Zak2ALockMark(3);
  Zak2ALockMark(-1);
  SwooperLLockMark(3);
  Boss1LockMarkA(3);
  Boss6LockMarkB(9);
  SpareALockMark(5);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Zak2AMarkers[i].locked, 0);
    EXPECT_EQ(Boss1MarkersA[i].locked, 0);
  }
  EXPECT_EQ(SpareAMarkers[0].locked, spare.locked);
  SpareBLockMark(2);
  EXPECT_EQ(SpareBMarkers[2].locked, 1);
  SwooperRLockMark(2);  // the Swoopers' third marker exists, though their third slot does not
  EXPECT_EQ(SwooperRMarkers[2].locked, 1);
}

}  // namespace
