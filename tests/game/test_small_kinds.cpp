// The small kinds of the side-scrolling stages over the shared enemy engine: entry values and
// random order, motion and exits, explosions and their copies, the aimed and plain shot
// groups (arming, aiming, flight, bounds, BulletClear, contact, animation) and the kinds'
// rows of the hit table.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <span>

#include "support/small_kinds.h"
#include "weapons/hit_table.h"

namespace {

// ---------------------------------------------------------------- spawn

struct SpawnCase {
  const char* name;
  void (*spawn)(int);
  EnemyRecord* table;
  int slots;
  int draws;
  // x, y, vx, vy from the random values of one slot, in drawing order.
  std::array<float, 4> (*expect)(const int* r);
};

// The lambdas give the order in which a kind's draws are used, which differs from field order. For
// Zak7A, r[0] sets vy and r[1] sets vx. For the B kinds, r[1] sets vy and r[2] sets vx. Example
// for Zak1A with r = {500, 100}: y = 80 + 500 % 410 = 170 and vx = 90 + 100 % 70 = 120.
const SpawnCase SpawnCases[] = {
    {"Zak1A", Zak1ASpawn, Zak1ATable, 3, 2,
     [](const int* r) { return std::array<float, 4>{800, 80.0f + r[0] % 410, 90.0f + r[1] % 70, 0}; }},
    {"Zak2A", Zak2ASpawn, Zak2ATable, 3, 2,
     [](const int* r) { return std::array<float, 4>{100.0f + r[0] % 360, 480, 0, -120.0f - r[1] % 100}; }},
    {"Zak3A", Zak3ASpawn, Zak3ATable, 3, 2,
     [](const int* r) { return std::array<float, 4>{100.0f + r[0] % 340, 480, 0, -120.0f - r[1] % 80}; }},
    {"Zak7A", Zak7ASpawn, Zak7ATable, 5, 2,
     [](const int* r) { return std::array<float, 4>{800, 170, 60.0f + r[1] % 200, r[0] % 20 - 10.0f}; }},
    {"Zak7B", Zak7BSpawn, Zak7BTable, 5, 2,
     [](const int* r) { return std::array<float, 4>{800, 370, 60.0f + r[1] % 200, r[0] % 20 - 10.0f}; }},
    {"Zak1B", Zak1BSpawn, Zak1BTable, 3, 3,
     [](const int* r) { return std::array<float, 4>{800, 80.0f + r[0] % 410, 180.0f + r[2] % 60, float(r[1] % 10)}; }},
    {"Zak2B", Zak2BSpawn, Zak2BTable, 3, 3,
     [](const int* r) { return std::array<float, 4>{800, 80.0f + r[0] % 410, 200.0f + r[2] % 80, float(r[1] % 10)}; }},
    {"Zak3B", Zak3BSpawn, Zak3BTable, 3, 3,
     [](const int* r) { return std::array<float, 4>{800, 80.0f + r[0] % 410, 40.0f + r[2] % 80, float(r[1] % 10)}; }},
    {"Zak8", Zak8Spawn, Zak8Table, 3, 2,
     [](const int* r) { return std::array<float, 4>{800, r[0] % 420 - 40.0f, 50.0f + r[1] % 60, 0}; }},
};

// The spawn's random draws are replayed with the same seed, slot by slot, to rebuild the values
// each free slot must hold.
TEST_F(SmallKindTest, SpawnFillsEveryFreeSlotWithTheEntryValuesInDrawingOrder) {
  for (const SpawnCase& c : SpawnCases) {
    SCOPED_TRACE(c.name);
    // Slot 1 is busy; the others are free and keep their cycles and noHit.
    Place(c.table[1], 123.0f, 45.0f, 6.0f, 7.0f);
    c.table[0].cycles = 2;
    c.table[0].noHit = 1;
    c.table[0].frame = 5;
    c.table[0].spare = 6;
    c.table[0].exploding = 1;
    SeedRand(99);
    c.spawn(0);
    // Reseeding with 99 restarts the sequence the spawn consumed, so the Rand() calls below yield
    // the same values in the same order.
    SeedRand(99);
    for (int k = 0; k < c.slots; ++k) {
      SCOPED_TRACE(k);
      const EnemyRecord& e = c.table[k];
      EXPECT_EQ(e.active, 1);
      // The busy slot is skipped before any Rand() call. This keeps the replay aligned, since the
      // spawn drew nothing for it either.
      if (k == 1) {
        EXPECT_EQ(e.x, 123.0f);
        EXPECT_EQ(e.y, 45.0f);
        continue;
      }
      int r[3] = {};
      for (int i = 0; i < c.draws; ++i) r[i] = Rand();
      const std::array<float, 4> want = c.expect(r);
      EXPECT_EQ(e.x, want[0]);
      EXPECT_EQ(e.y, want[1]);
      EXPECT_EQ(e.vx, want[2]);
      EXPECT_EQ(e.vy, want[3]);
      EXPECT_EQ(e.exploding, 0);
      EXPECT_EQ(e.frame, 0);
      EXPECT_EQ(e.spare, 0);
    }
    EXPECT_EQ(c.table[0].cycles, 2);
    EXPECT_EQ(c.table[0].noHit, 1);
    // A full table spawns nothing and draws no random value.
    const uint32_t state = RandomState;
    const EnemyRecord before = c.table[2];
    c.spawn(0);
    EXPECT_EQ(RandomState, state);
    EXPECT_EQ(c.table[2].x, before.x);
    EXPECT_EQ(c.table[2].y, before.y);
  }
}

// Spawning resets every marker of the two rising kinds to (-500, 500), unlocked, whichever slots
// it fills.
TEST_F(SmallKindTest, Zak2AAndZak3ASpawnsResetTheSlotMarkers) {
  Zak2AMarkers[1] = {300, 200, 1, 0};
  Zak3AMarkers[2] = {300, 200, 1, 0};
  Zak2ASpawn(0);
  Zak3ASpawn(0);
  EXPECT_EQ(Zak2AMarkers[1].locked, 0);
  EXPECT_EQ(Zak2AMarkers[1].x, -500);
  EXPECT_EQ(Zak2AMarkers[1].y, 500);
  EXPECT_EQ(Zak3AMarkers[2].locked, 0);
}

// ---------------------------------------------------------------- motion

struct MotionCase {
  const char* name;
  void (*move)(int);
  EnemyRecord* table;
  float x, y, vx, vy;
  float x64, y64;  // after 64 moves of 1/64 s
};

// Over the 64 steps these rows amount to one second, so each position moves by one velocity. Zak1A
// and Zak8 ignore their vy of 9 and stay at y 300, while Zak7A, Zak7B and Zak3B add it. Speeds are
// chosen so each step is an exact binary fraction (for example 128 / 64 = 2 and 9 / 64), which
// lets EXPECT_EQ compare floats.
const MotionCase MotionCases[] = {
    {"Zak1A flies left", Zak1AMove, Zak1ATable, 800, 300, 128, 9, 672, 300},
    {"Zak8 flies left", Zak8Move, Zak8Table, 800, 300, 64, 9, 736, 300},
    {"Zak7A drifts", Zak7AMove, Zak7ATable, 800, 170, 64, -8, 736, 162},
    {"Zak7B drifts", Zak7BMove, Zak7BTable, 800, 370, 100, 8, 700, 378},
    {"Zak3B sinks while it crosses", Zak3BMove, Zak3BTable, 800, 300, 40, 9, 760, 309},
    {"Zak2A rises", Zak2AMove, Zak2ATable, 200, 480, 0, -128, 200, 352},
    {"Zak3A rises", Zak3AMove, Zak3ATable, 300, 480, 0, -192, 300, 288},
};

TEST_F(SmallKindTest, ActiveSlotsMoveBySpeedTimesFrameTime) {
  for (const MotionCase& c : MotionCases) {
    SCOPED_TRACE(c.name);
    Place(c.table[0], c.x, c.y, c.vx, c.vy);
    for (int i = 0; i < 64; ++i) c.move(0);
    EXPECT_EQ(c.table[0].x, c.x64);
    EXPECT_EQ(c.table[0].y, c.y64);
    EXPECT_EQ(c.table[0].active, 1);
  }
}

TEST_F(SmallKindTest, Zak1BAndZak2BSteerTowardsTheShipsTopEdge) {
  struct Case {
    void (*move)(int);
    EnemyRecord* table;
    float climb;
  };
  for (const Case& c : {Case{Zak1BMove, Zak1BTable, 50}, Case{Zak2BMove, Zak2BTable, 55}}) {
    // The move applies the current vy before choosing a new one from the position. Here y goes
    // from 264 to 264 + 4/64 = 264.0625 and x from 700 to 699. Only then, being below 200, does vy
    // become -climb.
    Place(c.table[0], 700, 264, 64, 4);  // below the ship: sinks once more, then climbs
    c.move(0);
    EXPECT_EQ(c.table[0].y, 264.0625f);
    EXPECT_EQ(c.table[0].x, 699.0f);
    EXPECT_EQ(c.table[0].vy, -c.climb);
    c.move(0);
    EXPECT_EQ(c.table[0].y, 264.0625f - c.climb / 64.0f);
    Place(c.table[1], 700, 136, 64, 0);  // above: sinks
    c.move(0);
    EXPECT_EQ(c.table[1].vy, c.climb);
    // At y 200 exactly, neither branch fires. FrameTime 0 keeps the slot at 200 so that only the
    // level case is tested.
    Place(c.table[2], 700, 200, 64, -7);  // level: keeps its speed
    FrameTime = 0.0f;
    c.move(0);
    EXPECT_EQ(c.table[2].vy, -7.0f);
    FrameTime = 1.0f / 64.0f;
  }
}

struct ExitCase {
  const char* name;
  void (*move)(int);
  EnemyRecord* table;
  float x, y;
  bool freed;
};

// All bounds are strict: a slot at the bound stays, and a slot 0.25 past it is freed. Zak2A keeps
// x in [20, 540] and y in [-100, 480]. Zak3A has a left bound of 0 and a top bound of -120. Zak3B
// at y 530 is not freed.
const ExitCase ExitCases[] = {
    {"Zak1A at the left bound", Zak1AMove, Zak1ATable, -60, 300, false},
    {"Zak1A past it", Zak1AMove, Zak1ATable, -60.25f, 300, true},
    {"Zak7A at -80", Zak7AMove, Zak7ATable, -80, 300, false},
    {"Zak7B past -80", Zak7BMove, Zak7BTable, -80.25f, 300, true},
    {"Zak1B past -60", Zak1BMove, Zak1BTable, -60.25f, 300, true},
    {"Zak2B past -60", Zak2BMove, Zak2BTable, -60.25f, 300, true},
    {"Zak3B past -60", Zak3BMove, Zak3BTable, -60.25f, 300, true},
    {"Zak3B low in the field", Zak3BMove, Zak3BTable, 400, 530, false},
    {"Zak8 at -90", Zak8Move, Zak8Table, -90, 300, false},
    {"Zak8 past -90", Zak8Move, Zak8Table, -90.25f, 300, true},
    {"Zak2A at its corner bounds", Zak2AMove, Zak2ATable, 20, -100, false},
    {"Zak2A left", Zak2AMove, Zak2ATable, 19.75f, 300, true},
    {"Zak2A right", Zak2AMove, Zak2ATable, 540.25f, 300, true},
    {"Zak2A top", Zak2AMove, Zak2ATable, 200, -100.25f, true},
    {"Zak2A bottom", Zak2AMove, Zak2ATable, 200, 480.25f, true},
    {"Zak3A at its corner bounds", Zak3AMove, Zak3ATable, 0, -120, false},
    {"Zak3A left", Zak3AMove, Zak3ATable, -0.25f, 300, true},
    {"Zak3A top", Zak3AMove, Zak3ATable, 200, -120.25f, true},
};

TEST_F(SmallKindTest, SlotsOutsideTheirKindsBoundsAreFreedAndKeepTheirExplosionState) {
  // With zero frame time the move shifts nothing, so each case tests only the bounds check on the
  // given point.
  FrameTime = 0.0f;
  for (const ExitCase& c : ExitCases) {
    SCOPED_TRACE(c.name);
    Place(c.table[0], c.x, c.y);
    c.table[0].exploding = 1;
    c.table[0].frame = 3;
    c.table[0].cycles = 1;
    c.move(0);
    EXPECT_EQ(c.table[0].active, c.freed ? 0 : 1);
    // A freed slot is parked at (-500, 2550), while exploding, frame and cycles keep their values.
    EXPECT_EQ(c.table[0].x, c.freed ? -500.0f : c.x);
    EXPECT_EQ(c.table[0].y, c.freed ? 2550.0f : c.y);
    EXPECT_EQ(c.table[0].exploding, 1);
    EXPECT_EQ(c.table[0].frame, 3);
    EXPECT_EQ(c.table[0].cycles, 1);
  }
}

TEST_F(SmallKindTest, Zak3BCrossesTheFieldAndLeavesOnTheLeft) {
  Place(Zak3BTable[0], 800, 300, 40, 0);
  int moves = 0;
  // The 10000 cap stops the loop if the slot never leaves.
  while (Zak3BTable[0].active != 0 && moves < 10000) {
    Zak3BMove(0);
    ++moves;
  }
  // Each step is 40 / 64 = 0.625 px. After 1376 steps x is exactly -60, which is not past the
  // strict bound, so step 1377 frees it.
  EXPECT_EQ(moves, 860 * 64 / 40 + 1);  // x < -60 after 860 px at 40 px/s
}

TEST_F(SmallKindTest, AMarkerOfARisingKindIsResetOnlyOutsideItsBox) {
  struct Case {
    LockMarker marker;
    bool reset;
  };
  // The marker survives while x is in [70, 540] and y in [-70, 480], bounds included. One unit
  // outside any side resets it.
  const Case cases[] = {
      {{70, -70, 1, 0}, false}, {{540, 480, 1, 0}, false}, {{69, 100, 1, 0}, true},
      {{541, 100, 1, 0}, true}, {{100, -71, 1, 0}, true},  {{100, 481, 1, 0}, true},
  };
  FrameTime = 0.0f;
  for (const Case& c : cases) {
    struct Kind {
      void (*move)(int);
      EnemyRecord* table;
      LockMarker* markers;
    };
    for (auto [move, table, markers] :
         {Kind{Zak2AMove, Zak2ATable, Zak2AMarkers}, Kind{Zak3AMove, Zak3ATable, Zak3AMarkers}}) {
      // FrameTime is 0, so y -130 stays past both tops (-100 and -120) and the move frees the slot
      // at once.
      Place(table[0], 200, -130);  // above both kinds' top bound
      markers[0] = c.marker;
      move(0);
      EXPECT_EQ(table[0].active, 0);
      EXPECT_EQ(markers[0].locked, c.reset ? 0 : 1) << c.marker.x << "," << c.marker.y;
      // A slot still inside its bounds never touches its marker.
      Place(table[1], 200, 300);
      markers[1] = {0, 0, 1, 0};
      move(0);
      EXPECT_EQ(markers[1].locked, 1);
    }
  }
}

// ---------------------------------------------------------------- explosions

struct DeathCase {
  const char* name;
  void (*draw)(int);
  void (*hit)(int);
  EnemyRecord* table;
  int calls;  // F x K
  // Whether the first draw of the death zeroes the velocity. The rising kinds keep moving while
  // they explode.
  bool stops;
};

const DeathCase DeathCases[] = {
    {"Zak1A", Zak1ADraw, Zak1AHit, Zak1ATable, 30, true},
    {"Zak2A", Zak2ADraw, Zak2AHit, Zak2ATable, 32, false},
    {"Zak3A", Zak3ADraw, Zak3AHit, Zak3ATable, 32, false},
    {"Zak7A", Zak7ADraw, Zak7AHit, Zak7ATable, 40, true},
    {"Zak7B", Zak7BDraw, Zak7BHit, Zak7BTable, 40, true},
    {"Zak1B", Zak1BDraw, Zak1BHit, Zak1BTable, 24, true},
    {"Zak2B", Zak2BDraw, Zak2BHit, Zak2BTable, 24, true},
    {"Zak3B", Zak3BDraw, Zak3BHit, Zak3BTable, 32, true},
    {"Zak8", Zak8Draw, Zak8Hit, Zak8Table, 32, true},
};

TEST_F(SmallKindTest, AHitEnemyExplodesForFTimesKDrawsWhateverFurtherHitsItTakes) {
  for (const DeathCase& c : DeathCases) {
    SCOPED_TRACE(c.name);
    blastCount = 0;
    Place(c.table[1], 400, 300, 10, 5);
    // noHit is set before the hit, yet the hit still starts the explosion, and the freed slot ends
    // with noHit 0.
    c.table[1].noHit = 1;
    c.hit(1);
    EXPECT_EQ(c.table[1].exploding, 1);
    EXPECT_EQ(blastCount, 1);
    for (int call = 1; call < c.calls; ++call) {
      c.draw(0);
      if (call == 1) {
        EXPECT_EQ(c.table[1].vx, c.stops ? 0.0f : 10.0f);
        EXPECT_EQ(c.table[1].vy, c.stops ? 0.0f : 5.0f);
      }
      // blastCount rises to 2, but the countdown is not restarted: the slot is still freed on the
      // same draw.
      if (call == 5) c.hit(1);  // a second hit keeps the one explosion going
      ASSERT_EQ(c.table[1].active, 1) << "draw " << call;
    }
    EXPECT_EQ(blastCount, 2);
    c.draw(0);
    const EnemyRecord& e = c.table[1];
    EXPECT_EQ(e.active, 0);
    EXPECT_EQ(e.exploding, 0);
    EXPECT_EQ(e.noHit, 0);
    EXPECT_EQ(e.cycles, 0);
    EXPECT_EQ(e.frame, 0);
    EXPECT_EQ(e.x, -500.0f);
    EXPECT_EQ(e.y, 2550.0f);
  }
}

TEST_F(SmallKindTest, AHitOutsideTheTableIsIgnored) {
  // Index 3 is past a three-slot table and 5 past a five-slot one; -1 is negative.
  Zak1AHit(3);
  Zak7AHit(5);
  Zak1AHit(-1);
  EXPECT_EQ(blastCount, 0);
}

TEST_F(SmallKindTest, ARisingKindParkedMidDeathRunsAShorterNextDeath) {
  // vy -650 moves the slot 650 / 64 ≈ 10.16 px per step, taking y from -90 to about -100.16.
  Place(Zak2ATable[0], 200, -90, 0, -650);
  Zak2AHit(0);
  for (int i = 0; i < 10; ++i) Zak2ADraw(0);  // one cycle and two frames played
  EXPECT_EQ(Zak2ATable[0].cycles, 1);
  Zak2AMove(0);  // 10 px up: past -100, freed mid-death
  EXPECT_EQ(Zak2ATable[0].active, 0);
  blits.clear();
  Zak2ADraw(0);
  // The parked slot draws no blast and its frame stays at 2.
  EXPECT_TRUE(BlitsOf(Zbak2bPicture).empty());  // no blast while parked
  EXPECT_EQ(Zak2ATable[0].frame, 2);
  Zak2ASpawn(0);
  EXPECT_EQ(Zak2ATable[0].exploding, 0);
  EXPECT_EQ(Zak2ATable[0].frame, 0);
  // Spawn clears exploding and frame but keeps cycles at 1.
  EXPECT_EQ(Zak2ATable[0].cycles, 1);
  Zak2AHit(0);
  int calls = 0;
  while (Zak2ATable[0].active != 0 && calls < 100) {
    Zak2ADraw(0);
    ++calls;
  }
  // Ten draws gave one cycle plus two frames, so a cycle is eight draws. Starting one cycle in,
  // the 32-draw death lasts 32 - 8 = 24 draws.
  EXPECT_EQ(calls, 24);
}

// Zak1A draws the body of each of its three free slots at the park; Zak2A draws none of its free
// slots.
TEST_F(SmallKindTest, FreeSlotsOfCrossingKindsAreDrawnAtThePark_RisingKindsNot) {
  Zak1ADraw(0);
  Zak2ADraw(0);
  const auto bodies = BlitsOf(Zak1Picture);
  ASSERT_EQ(bodies.size(), 3u);
  EXPECT_EQ(bodies[0].x, -500);
  EXPECT_EQ(bodies[0].y, 2550);
  EXPECT_TRUE(BlitsOf(Zak2Picture).empty());
}

TEST_F(SmallKindTest, BodiesAreDrawnAtTheTruncatedPositionFromTheirCell) {
  struct Case {
    void (*draw)(int);
    EnemyRecord* table;
    int32_t* picture;
    int right, bottom;
  };
  const Case cases[] = {
      {Zak1ADraw, Zak1ATable, &Zak1Picture, 60, 50},  {Zak2ADraw, Zak2ATable, &Zak2Picture, 80, 100},
      {Zak3ADraw, Zak3ATable, &Zak3Picture, 100, 120}, {Zak7ADraw, Zak7ATable, &Zak7Picture, 80, 60},
      {Zak7BDraw, Zak7BTable, &Zak7Picture, 80, 60},  {Zak1BDraw, Zak1BTable, &Zak1Picture, 60, 50},
      {Zak2BDraw, Zak2BTable, &Zak2Picture, 60, 50},  {Zak3BDraw, Zak3BTable, &Zak3Picture, 60, 50},
      {Zak8Draw, Zak8Table, &Zak8Picture, 90, 60},
  };
  for (const Case& c : cases) {
    blits.clear();
    // Fractional positions show truncation: 120.9 → 120 and 200.7 → 200. The source rectangle is
    // the kind's cell from (0, 0) to (right, bottom).
    Place(c.table[0], 120.9f, 200.7f);
    c.draw(0);
    const auto b = BlitsOf(*c.picture);
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b[0].blit, enemy::Blit::Put);
    EXPECT_EQ(b[0].x, 120);
    EXPECT_EQ(b[0].y, 200);
    EXPECT_EQ(b[0].left, 0);
    EXPECT_EQ(b[0].top, 0);
    EXPECT_EQ(b[0].right, c.right);
    EXPECT_EQ(b[0].bottom, c.bottom);
  }
}

// One expected explosion copy: the source is cell 2 of a strip of size × size cells, so left =
// 2·size and right = 3·size.
struct CopyWant {
  int picture;
  enemy::Blit blit;
  int x, y, size;
};

// The third explosion frame (f = 2) of an enemy at (100.7, 200.9).
void CheckThirdFrame(SmallKindTest* t, void (*hit)(int), void (*draw)(int), EnemyRecord* table,
                     std::span<const CopyWant> want, std::vector<enemy::BlitRecord>& blits) {
  (void)t;
  // The hit, then two draws, play frames 0 and 1. Clearing blits leaves only the third draw, which
  // shows frame 2, at the truncated (100, 200).
  table[0].x = 100.7f;
  table[0].y = 200.9f;
  table[0].active = 1;
  hit(0);
  draw(0);
  draw(0);
  blits.clear();
  draw(0);
  // Only the first want.size() blits are compared; any further blits, such as bodies of free
  // slots, are allowed.
  ASSERT_GE(blits.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    const enemy::BlitRecord& b = blits[i];
    EXPECT_EQ(b.picture, want[i].picture);
    EXPECT_EQ(b.blit, want[i].blit);
    EXPECT_EQ(b.x, want[i].x);
    EXPECT_EQ(b.y, want[i].y);
    EXPECT_EQ(b.left, 2 * want[i].size);
    EXPECT_EQ(b.right, 3 * want[i].size);
    EXPECT_EQ(b.top, 0);
    EXPECT_EQ(b.bottom, want[i].size);
  }
}

using enemy::Blit;

TEST_F(SmallKindTest, Zak1AExplodesInFiveSmokeCopiesInBothEffectModes) {
  // Offsets from (100, 200) are (0,0), (32,32), (8,16), (32,8) and (18,32), all 80-pixel cells of
  // picture 23.
  const CopyWant mode0[] = {
      {23, Blit::Put, 100, 200, 80}, {23, Blit::Put, 132, 232, 80}, {23, Blit::Put, 108, 216, 80},
      {23, Blit::Put, 132, 208, 80}, {23, Blit::Put, 118, 232, 80},
  };
  CheckThirdFrame(this, Zak1AHit, Zak1ADraw, Zak1ATable, mode0, blits);
  // Slots 1 and 2 are free, so Zak1A also draws their two parked bodies.
  EXPECT_EQ(blits.size(), 5u + 2u);  // and the two free slots' bodies
  // FreeAll clears the first death so the second run starts from a free table.
  FreeAll();
  EffectMode = 1;
  const CopyWant mode1[] = {
      {23, Blit::PutAdd, 100, 200, 80}, {23, Blit::PutHalf, 108, 208, 80},
      {23, Blit::PutAdd, 132, 224, 80}, {23, Blit::Put, 108, 232, 80},
      {23, Blit::PutAdd, 122, 208, 80},
  };
  CheckThirdFrame(this, Zak1AHit, Zak1ADraw, Zak1ATable, mode1, blits);
}

TEST_F(SmallKindTest, Zak1BAndZak2BThrowDebrisFromTheBlastCentre) {
  // One 80-pixel blast of picture 22 at the centre, then 40-pixel debris of picture 26 at
  // per-piece offsets. Zak2B throws five pieces, Zak1B three.
  const CopyWant zak1b[] = {
      {22, Blit::Put, 100, 200, 80}, {26, Blit::Put, 130, 230, 40},
      {26, Blit::Put, 108, 208, 40}, {26, Blit::Put, 132, 212, 40},
  };
  CheckThirdFrame(this, Zak1BHit, Zak1BDraw, Zak1BTable, zak1b, blits);
  const CopyWant zak2b[] = {
      {22, Blit::Put, 100, 200, 80}, {26, Blit::Put, 128, 232, 40}, {26, Blit::Put, 108, 210, 40},
      {26, Blit::Put, 132, 214, 40}, {26, Blit::Put, 108, 232, 40}, {26, Blit::Put, 110, 230, 40},
  };
  CheckThirdFrame(this, Zak2BHit, Zak2BDraw, Zak2BTable, zak2b, blits);
  FreeAll();
  EffectMode = 1;
  // In effect mode 1 every Zak1B piece uses PutAdd, and the debris offsets change.
  const CopyWant zak1bAdded[] = {
      {22, Blit::PutAdd, 100, 200, 80}, {26, Blit::PutAdd, 110, 210, 40},
      {26, Blit::PutAdd, 132, 232, 40}, {26, Blit::PutAdd, 108, 228, 40},
  };
  CheckThirdFrame(this, Zak1BHit, Zak1BDraw, Zak1BTable, zak1bAdded, blits);
}

TEST_F(SmallKindTest, WithAnotherEffectModeNothingOfTheBlastIsDrawnButItStillRuns) {
  EffectMode = 2;
  Place(Zak7ATable[0], 300, 300);
  Zak7AHit(0);
  // 39 draws keep the slot active and the 40th frees it, matching Zak7A's 40 draws in DeathCases.
  for (int i = 0; i < 39; ++i) Zak7ADraw(0);
  EXPECT_TRUE(BlitsOf(Zbak2bPicture).empty());
  EXPECT_EQ(Zak7ATable[0].active, 1);
  Zak7ADraw(0);
  EXPECT_EQ(Zak7ATable[0].active, 0);
}

TEST_F(SmallKindTest, ALockedMarkerFollowsItsEnemyAndDrawsTheSight) {
  Place(Zak3ATable[1], 200.5f, 300.5f);
  Zak3AMarkers[1] = {0, 0, 1, 0};
  Zak3ADraw(0);
  // The marker sits at the enemy's position plus (20, 30), truncated: 200.5 → 220 and 300.5 → 330.
  EXPECT_EQ(Zak3AMarkers[1].x, 220);
  EXPECT_EQ(Zak3AMarkers[1].y, 330);
  // Slots 0 and 2 of the rising kind are free and draw nothing, so there is the slot-1 body and
  // then the 60-pixel sight.
  ASSERT_EQ(blits.size(), 2u);
  EXPECT_EQ(blits[1].picture, LockMarkerPicture);
  EXPECT_EQ(blits[1].x, 220);
  EXPECT_EQ(blits[1].right, 60);
  // The death resets it.
  Zak3AHit(1);
  for (int i = 0; i < 32; ++i) Zak3ADraw(0);
  EXPECT_EQ(Zak3AMarkers[1].locked, 0);
  EXPECT_EQ(Zak3AMarkers[1].x, -500);
}

// ---------------------------------------------------------------- aimed shots

TEST_F(SmallKindTest, AimAngleFollowsTheQuadrantRule) {
  constexpr float Pi = enemy::Pi;
  struct Case {
    float dx, dy, angle;
  };
  // The angle is atan(dy/dx), plus Pi when dx < 0, and is not wrapped, so (3, -4) stays negative.
  // With dx 0, dy > 0 gives Pi/2 and every other dy, 0 included, gives 3Pi/2. Expected values use
  // the same float expressions, so EXPECT_EQ holds exactly.
  const Case cases[] = {
      {0, 5, Pi / 2},
      {0, -5, Pi / 2 + Pi},
      {0, 0, Pi / 2 + Pi},
      {-5, 0, 0.0f + Pi},
      {5, 0, 0.0f},
      {3, 4, std::atan(4.0f / 3.0f)},
      {-3, 4, std::atan(4.0f / -3.0f) + Pi},
      {-3, -4, std::atan(-4.0f / -3.0f) + Pi},
      {3, -4, std::atan(-4.0f / 3.0f)},
  };
  for (const Case& c : cases) EXPECT_EQ(enemy::AimAngle(c.dx, c.dy), c.angle) << c.dx << "," << c.dy;
}

struct AimedCase {
  const char* name;
  void (*fire)(int);
  void (*move)(int);
  void (*draw)(int);
  EnemyRecord* enemies;
  AimedShot* shots;
  int slots;
  // Offset from the enemy's position to where its shot starts.
  float ox, oy;
};

const AimedCase AimedCases[] = {
    {"Zak7AShot1", Zak7AShot1Fire, Zak7AShot1Move, Zak7AShot1Draw, Zak7ATable, Zak7AShot1Table, 5, 32, 22},
    {"Zak7BShot1", Zak7BShot1Fire, Zak7BShot1Move, Zak7BShot1Draw, Zak7BTable, Zak7BShot1Table, 5, 32, 22},
    {"Zak1BShot1", Zak1BShot1Fire, Zak1BShot1Move, Zak1BShot1Draw, Zak1BTable, Zak1BShot1Table, 3, 20, 17},
    {"Zak2BShot1", Zak2BShot1Fire, Zak2BShot1Move, Zak2BShot1Draw, Zak2BTable, Zak2BShot1Table, 3, 20, 17},
    {"Zak3BShot1", Zak3BShot1Fire, Zak3BShot1Move, Zak3BShot1Draw, Zak3BTable, Zak3BShot1Table, 3, 20, 17},
};

TEST_F(SmallKindTest, AimedGroupsArmEveryFreeShotFromItsEnemyAimedAtTheShip) {
  for (const AimedCase& c : AimedCases) {
    SCOPED_TRACE(c.name);
    // FreeAll parks every enemy, so the free enemy slots sit at (-500, 2550).
    FreeAll();
    Place(c.enemies[0], 600, 300);
    c.shots[1].active = 1;  // flying: left alone
    c.shots[1].x = 10.0f;
    SeedRand(5);
    c.fire(0);
    SeedRand(5);
    for (int k = 0; k < c.slots; ++k) {
      if (k == 1) {
        EXPECT_EQ(c.shots[1].x, 10.0f);
        continue;
      }
      const AimedShot& s = c.shots[k];
      // Fire arms every free shot, even from a free enemy: the shot then starts at the park plus
      // the offset. It aims at (322, 222).
      const float x = (k == 0 ? 600.0f : -500.0f) + c.ox;
      const float y = (k == 0 ? 300.0f : 2550.0f) + c.oy;
      EXPECT_EQ(s.active, 1);
      EXPECT_EQ(s.x, x);
      EXPECT_EQ(s.y, y);
      // Each armed shot draws one speed of 100 + Rand() % 100 in slot order; the flying slot 1
      // draws none.
      EXPECT_EQ(s.speed, static_cast<float>(100 + Rand() % 100));
      EXPECT_EQ(s.aimDx, 322.0f - x);
      EXPECT_EQ(s.aimDy, 222.0f - y);
      EXPECT_EQ(s.angle, enemy::AimAngle(322.0f - x, 222.0f - y));
    }
    // Shots armed from free enemies start near the park and go on the next move.
    c.move(0);
    EXPECT_EQ(c.shots[0].active, 1);
    for (int k = 2; k < c.slots; ++k) EXPECT_EQ(c.shots[k].active, 0);
  }
}

TEST_F(SmallKindTest, AnAimedShotFromStraightAboveFliesStraightDown) {
  // With offset (20, 17) the shot starts at (322, 67), so dx is 0 and dy is positive, giving Pi/2.
  Place(Zak1BTable[0], 302, 50);  // the shot starts at x 322 = PlayerX + 22
  Zak1BShot1Fire(0);
  const AimedShot& s = Zak1BShot1Table[0];
  EXPECT_EQ(s.angle, enemy::Pi / 2);
  const float speed = s.speed;
  Zak1BShot1Move(0);
  EXPECT_EQ(s.x, 322.0f);
  // cos(Pi/2) in float is tiny, so x stays 322. sin is not exactly 1, hence the tolerance on y.
  EXPECT_NEAR(s.y, 67.0f + speed / 64.0f, 1e-3f);
}

TEST_F(SmallKindTest, AimedShotsAreFreedOutsideTheFieldOrUnderBulletClear) {
  struct Case {
    float x, y;
    bool freed;
  };
  // Field bounds are x in [-16, 800] and y in [-16, 540], both strict.
  const Case cases[] = {
      {-16, 300, false}, {-16.25f, 300, true}, {800, 300, false},  {800.25f, 300, true},
      {300, -16, false}, {300, -16.25f, true}, {300, 540, false}, {300, 540.25f, true},
  };
  // With the ship marked dead and speed 0, the move changes nothing but the bounds test.
  PlayerAlive = 0;
  for (const Case& c : cases) {
    AimedShot& s = Zak7AShot1Table[0];
    s.active = 1;
    s.x = c.x;
    s.y = c.y;
    s.speed = 0.0f;
    Zak7AShot1Move(0);
    EXPECT_EQ(s.active, c.freed ? 0 : 1) << c.x << "," << c.y;
  }
  // BulletClear frees every shot; a Fire of the same frame re-arms them, the next Move frees
  // them again.
  Place(Zak2BTable[0], 400, 300);
  Place(Zak2BTable[1], 400, 200);
  Zak2BShot1Fire(0);
  // BulletClear stays set, so Fire still re-arms in the same frame, and every later Move frees
  // again.
  BulletClear = 1;
  Zak2BShot1Move(0);
  for (const AimedShot& s : Zak2BShot1Table) EXPECT_EQ(s.active, 0);
  Zak2BShot1Fire(0);
  EXPECT_EQ(Zak2BShot1Table[0].active, 1);
  Zak2BShot1Move(0);
  for (const AimedShot& s : Zak2BShot1Table) EXPECT_EQ(s.active, 0);
}

TEST_F(SmallKindTest, AShotOnTheShipKillsItAndFliesOn) {
  struct Case {
    float dx, dy;
    bool kills;
  };
  // The ship's box runs from PlayerX + 14 to + 30 and from PlayerY + 24 to + 30, edges included. A
  // shot that kills the ship stays active.
  const Case cases[] = {
      {14, 24, true},      {30, 30, true},  {22, 27, true},   {13.75f, 24, false},
      {30.25f, 30, false}, {14, 23.75f, false}, {20, 30.25f, false},
  };
  // Zero frame time keeps the shot at its offset while the box is tested.
  FrameTime = 0.0f;
  for (const Case& c : cases) {
    PlayerAlive = 1;
    AimedShot& s = Zak3BShot1Table[2];
    s.active = 1;
    s.x = PlayerX + c.dx;
    s.y = PlayerY + c.dy;
    Zak3BShot1Move(0);
    EXPECT_EQ(PlayerAlive, c.kills ? 0 : 1) << c.dx << "," << c.dy;
    EXPECT_EQ(s.active, 1);
  }
  // Plain shots use the same box.
  PlayerAlive = 1;
  Zak8Shot2Table[0].active = 1;
  Zak8Shot2Table[0].x = PlayerX + 30;
  Zak8Shot2Table[0].y = PlayerY + 24;
  Zak8Shot2Move(0);
  EXPECT_EQ(PlayerAlive, 0);
}

TEST_F(SmallKindTest, AimedShotsAnimateThroughTwentyFourCellsAndOnlyFlyingOnesAreDrawn) {
  AimedShot& s = Zak7BShot1Table[3];
  s.active = 1;
  s.x = 100.9f;
  s.y = 50.2f;
  // Cells are 16 wide: frame 22 gives left 352, the next draw shows cell 23 (368), and the frame
  // then wraps to 0.
  s.frame = 22;
  Zak7BShot1Table[2].frame = 4;  // free: neither drawn nor stepped
  Zak7BShot1Draw(0);
  Zak7BShot1Draw(0);
  const auto b = BlitsOf(Val1624Picture);
  ASSERT_EQ(b.size(), 2u);
  EXPECT_EQ(b[0].x, 100);
  EXPECT_EQ(b[0].y, 50);
  EXPECT_EQ(b[0].left, 352);
  EXPECT_EQ(b[0].right, 368);
  EXPECT_EQ(b[0].bottom, 16);
  EXPECT_EQ(b[1].left, 368);
  EXPECT_EQ(s.frame, 0);
  EXPECT_EQ(Zak7BShot1Table[2].frame, 4);
}

TEST_F(SmallKindTest, AVolleyArmsFromOneSlotAndRewritesEverySpeed) {
  // from[1] is the only placed enemy and the one named by the third argument, so every shot starts
  // at (400 + 10, 100 + 20).
  EnemyRecord from[2] = {};
  Park(from[0]);
  Place(from[1], 400, 100);
  AimedShot volley[4] = {};
  for (AimedShot& s : volley) Park(s);
  volley[2].active = 1;  // flying: keeps its place, gets its speed
  volley[2].x = 50.0f;
  enemy::VolleyFire(volley, from, 1, 10.0f, 20.0f, 120.0f, 40.0f, 22.0f);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(volley[k].active, 1);
    // Slot k gets speed 120 + 40·k, flying or not.
    EXPECT_EQ(volley[k].speed, 120.0f + 40.0f * k);
    if (k == 2) continue;
    EXPECT_EQ(volley[k].x, 410.0f);
    EXPECT_EQ(volley[k].y, 120.0f);
    EXPECT_EQ(volley[k].angle, enemy::AimAngle(322.0f - 410.0f, 222.0f - 120.0f));
  }
  EXPECT_EQ(volley[2].x, 50.0f);
}

TEST_F(SmallKindTest, TimedFanShotsAimLikeTheOthersWithTheirSpread) {
  TimedAimedShot s{};
  s.x = 100.0f;
  s.y = 100.0f;
  // The target is (PlayerX + 20, PlayerY + 20) = (320, 220): 320 - 100 = 220 and 220 - 100 = 120.
  // The spread of 0.25 is added to the aimed angle, and startX records the start x.
  enemy::Aim(s, 20.0f, 0.25f);
  EXPECT_EQ(s.aimDx, 220.0f);
  EXPECT_EQ(s.aimDy, 120.0f);
  EXPECT_EQ(s.angle, std::atan(120.0f / 220.0f) + 0.25f);
  EXPECT_EQ(s.startX, 100.0f);
}

// ---------------------------------------------------------------- Zak8's plain shots

TEST_F(SmallKindTest, Zak8ShotsLeaveLeftwardsSinkingOrClimbing) {
  Place(Zak8Table[0], 500, 200);
  // All three groups fire from the same seed. Only Shot1's vx is checked against the first draw,
  // 140 + Rand() % 70.
  SeedRand(8);
  Zak8Shot1Fire(0);
  Zak8Shot2Fire(0);
  Zak8Shot3Fire(0);
  SeedRand(8);
  const float vx1 = static_cast<float>(140 + Rand() % 70);
  EXPECT_EQ(Zak8Shot1Table[0].vx, vx1);
  for (PlainShot* t : {Zak8Shot1Table, Zak8Shot2Table, Zak8Shot3Table}) {
    // Each group starts at the enemy's position plus (22, 30).
    EXPECT_EQ(t[0].x, 522.0f);
    EXPECT_EQ(t[0].y, 230.0f);
  }
  for (int i = 0; i < 64; ++i) {
    Zak8Shot1Move(0);
    Zak8Shot2Move(0);
    Zak8Shot3Move(0);
  }
  EXPECT_EQ(Zak8Shot1Table[0].x, 522.0f - vx1);
  EXPECT_EQ(Zak8Shot1Table[0].y, 230.0f);
  // After one second Shot2 and Shot3 have moved 150 px left, and 20 px down and up respectively.
  EXPECT_EQ(Zak8Shot2Table[0].x, 372.0f);
  EXPECT_EQ(Zak8Shot2Table[0].y, 250.0f);
  EXPECT_EQ(Zak8Shot3Table[0].x, 372.0f);
  EXPECT_EQ(Zak8Shot3Table[0].y, 210.0f);
  // The shots of the free slots went on their first move.
  EXPECT_EQ(Zak8Shot1Table[1].active, 0);
  blits.clear();
  // Only slot 0 is still flying, so one 16-pixel cell is drawn from left 0.
  Zak8Shot3Draw(0);
  ASSERT_EQ(blits.size(), 1u);
  EXPECT_EQ(blits[0].picture, Val13Picture);
  EXPECT_EQ(blits[0].right, 16);
  EXPECT_EQ(blits[0].left, 0);
}

TEST_F(SmallKindTest, Zak8ShotsAreFreedOnlyAtTheLeftAndBottomEdges) {
  struct Case {
    float x, y;
    bool freed;
  };
  // Only x < -16 or y > 540 frees a plain shot; far above the field or right of it, it flies on.
  const Case cases[] = {
      {300, -400, false}, {900, 300, false}, {-16, 300, false},
      {-16.25f, 300, true}, {300, 540, false}, {300, 540.25f, true},
  };
  FrameTime = 0.0f;
  for (const Case& c : cases) {
    PlainShot& s = Zak8Shot3Table[1];
    s.active = 1;
    s.x = c.x;
    s.y = c.y;
    Zak8Shot3Move(0);
    EXPECT_EQ(s.active, c.freed ? 0 : 1) << c.x << "," << c.y;
  }
}

// ---------------------------------------------------------------- hit table rows

const HitRow& RowOf(HitKind kind) {
  // A linear scan for the kind's row. When none exists, it records a failure and returns a static
  // empty row so the caller can still run.
  for (const HitRow& r : HitTable)
    if (r.kind == kind) return r;
  static const HitRow none{};
  ADD_FAILURE() << "no row for kind " << static_cast<int>(kind);
  return none;
}

struct RowCase {
  const char* name;
  HitKind kind;
  EnemyRecord* table;
  HitGroup group;
  ShotTableId shotTable;
  float ex, ey;
  int32_t sx, sy;
  // When nonzero, the score the hit must add; 0 means the shot must miss.
  int points;  // 0: no hit
};

// Edge rows show the boxes are inclusive. Zak3A's Up box ends at x 400 for an enemy at 300, and
// 401 misses. Zak7B's Second box starts at y 270 for an enemy at 300, and 269 misses. Points
// depend on kind as well as group: Up scores 150 on Zak2B but 50 on Zak3B.
const RowCase RowCases[] = {
    {"Zak1A Main, far corner", HitKind::Zak1A, Zak1ATable, HitGroupMain, ShotTableId::MainShot, 300.9f, -45.0f, 360, 5, 50},
    {"Zak1A filtered out", HitKind::Zak1A, Zak1ATable, HitGroupMain, ShotTableId::MainShot, 300.9f, -45.5f, 300, 0, 0},
    {"Zak1A Up", HitKind::Zak1A, Zak1ATable, HitGroupUp, ShotTableId::ThirdShot, 300, 300, 180, 240, 150},
    {"Zak2A MainAngled", HitKind::Zak2A, Zak2ATable, HitGroupMainAngled, ShotTableId::MainShotUp, 300, 300, 360, 360, 250},
    {"Zak3A Up, right edge", HitKind::Zak3A, Zak3ATable, HitGroupUp, ShotTableId::ThirdShot, 300, 300, 400, 300, 250},
    {"Zak3A Up, past it", HitKind::Zak3A, Zak3ATable, HitGroupUp, ShotTableId::ThirdShot, 300, 300, 401, 300, 0},
    {"Zak7A Diagonal", HitKind::Zak7A, Zak7ATable, HitGroupDiagonal, ShotTableId::ThirdShotLeft, 300, 300, 340, 350, 100},
    {"Zak7B Second, top edge", HitKind::Zak7B, Zak7BTable, HitGroupSecond, ShotTableId::SecondShotUp, 400, 300, 460, 270, 50},
    {"Zak7B Second, above it", HitKind::Zak7B, Zak7BTable, HitGroupSecond, ShotTableId::SecondShotUp, 400, 300, 460, 269, 0},
    {"Zak1B Main", HitKind::Zak1B, Zak1BTable, HitGroupMain, ShotTableId::MainShot, 300, -30, 380, -90, 50},
    {"Zak2B Up", HitKind::Zak2B, Zak2BTable, HitGroupUp, ShotTableId::ThirdShot, 300, 300, 380, 350, 150},
    {"Zak3B Up scores 50", HitKind::Zak3B, Zak3BTable, HitGroupUp, ShotTableId::ThirdShot, 400, 300, 280, 240, 50},
    {"Zak8 Diagonal", HitKind::Zak8, Zak8Table, HitGroupDiagonal, ShotTableId::SpareShotRight, 400, 300, 360, 300, 100},
};

TEST_F(SmallKindTest, HitTableRowsHitTheKindsAndScore) {
  BombStock = 0;
  for (const RowCase& c : RowCases) {
    SCOPED_TRACE(c.name);
    FreeAll();
    blastCount = 0;
    Score = 0;
    // The enemy sits in slot 2, so the row must reach that slot.
    Place(c.table[2], c.ex, c.ey);
    PlayerShot shot{c.sx, c.sy, 10, 0, 1};
    const HitRow& row = RowOf(c.kind);
    // Passing a single-row span runs only this kind's row.
    RunHitBlocks(std::span<const HitRow>(&row, 1), c.group, c.shotTable, c.sx, c.sy, &shot, false);
    const bool hit = c.points != 0;
    EXPECT_EQ(c.table[2].exploding, hit ? 1 : 0);
    EXPECT_EQ(Score, c.points);
    EXPECT_EQ(shot.active, 1);  // piercing
  }
}

TEST_F(SmallKindTest, TheSmallKindsRowsStandFirstInBlockOrder) {
  const HitKind kinds[] = {HitKind::Zak1A, HitKind::Zak2A, HitKind::Zak3A, HitKind::Zak7A, HitKind::Zak7B,
                           HitKind::Zak1B, HitKind::Zak2B, HitKind::Zak3B, HitKind::Zak8};
  // Each row's slot count must match its kind's table size, 3 or 5.
  const int slots[] = {3, 3, 3, 5, 5, 3, 3, 3, 3};
  ASSERT_GE(HitTable.size(), std::size(kinds));
  for (size_t i = 0; i < std::size(kinds); ++i) {
    EXPECT_EQ(HitTable[i].kind, kinds[i]);
    EXPECT_EQ(HitTable[i].slots, slots[i]);
  }
}

}  // namespace
