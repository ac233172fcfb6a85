// The shot groups of the narrow field's small kinds: the falling groups of every kind (start,
// speeds and their random order, flight, bounds, the bomb, contact, drawing), the divers' and
// gliders' volleys, Zak9's rows and the divers' timed fans.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "enemies/gunships.h"
#include "support/narrow_small_kinds.h"

namespace {

using enemy::Blit;

// ---------------------------------------------------------------- falling groups

struct FallCase {
  const char* name;
  void (*fire)(int);
  void (*move)(int);
  void (*draw)(int);
  PlainShot* shots;
  int slots;
  SlotRef (*enemy)(int);
  float ox, oy;
  // Each fire draws this speed per armed slot. For example, DiverLShot3 has base 100 and range 50,
  // so a slot gets 100 plus a value from 0 to 49. The Dropper and Zak51 groups have range 0 and
  // draw nothing.
  int vyBase, vyRange;  // vy := base + rand() % range (range 0: fixed)
  // Magnitude only: the move multiplies it by dirX, so a group with dirX 0 keeps x fixed even
  // though the test still compares vx as stored.
  float vx;             // drift, px/s
  float dirX;           // -1 left, +1 right, 0 none
  // Picture id that BlitsOf filters the recorded blits by.
  int picture;
  // With 16 cells, each 16 pixels wide, frame 15 draws from 240 to 256 and then wraps to 0. With
  // 0, the draw uses the still cell 0..16 and leaves the frame alone.
  int frames;           // animation cells (0: one still cell)
  // True only for the DropperB groups, whose draw blits every slot, including free ones lying at
  // the park, and advances their frames too.
  bool drawsFree;
  // False only for the Zak51 groups, whose shots survive BulletClear.
  bool bulletClear;
};

// The Zak51 groups have two slots; every other group has three. Start offsets differ by kind: Zak9
// starts 20 below the enemy's top, while the other kinds start 50 below it.
const FallCase FallCases[] = {
    {"DiverLShot3", DiverLShot3Fire, DiverLShot3Move, DiverLShot3Draw, DiverLShot3Table, 3, SlotAt<DiverLTable>, 32, 50, 100, 50, 0, 0, 52, 0, false, true},
    {"DiverLShot4", DiverLShot4Fire, DiverLShot4Move, DiverLShot4Draw, DiverLShot4Table, 3, SlotAt<DiverLTable>, 32, 50, 100, 50, 30, -1, 52, 0, false, true},
    {"DiverLShot5", DiverLShot5Fire, DiverLShot5Move, DiverLShot5Draw, DiverLShot5Table, 3, SlotAt<DiverLTable>, 32, 50, 100, 50, 30, 1, 52, 0, false, true},
    {"DiverRShot3", DiverRShot3Fire, DiverRShot3Move, DiverRShot3Draw, DiverRShot3Table, 3, SlotAt<DiverRTable>, 32, 50, 100, 50, 0, 0, 52, 0, false, true},
    {"DiverRShot4", DiverRShot4Fire, DiverRShot4Move, DiverRShot4Draw, DiverRShot4Table, 3, SlotAt<DiverRTable>, 32, 50, 100, 50, 30, -1, 52, 0, false, true},
    {"DiverRShot5", DiverRShot5Fire, DiverRShot5Move, DiverRShot5Draw, DiverRShot5Table, 3, SlotAt<DiverRTable>, 32, 50, 100, 50, 30, 1, 52, 0, false, true},
    {"Zak9Shot1", Zak9Shot1Fire, Zak9Shot1Move, Zak9Shot1Draw, Zak9Shot1Table, 3, SlotAt<Zak9Table>, 32, 20, 100, 50, 0, 0, 54, 16, false, true},
    {"Zak9Shot2", Zak9Shot2Fire, Zak9Shot2Move, Zak9Shot2Draw, Zak9Shot2Table, 3, SlotAt<Zak9Table>, 32, 20, 100, 50, 30, -1, 54, 16, false, true},
    {"Zak9Shot3", Zak9Shot3Fire, Zak9Shot3Move, Zak9Shot3Draw, Zak9Shot3Table, 3, SlotAt<Zak9Table>, 32, 20, 100, 50, 30, 1, 54, 16, false, true},
    {"Zak9Shot4", Zak9Shot4Fire, Zak9Shot4Move, Zak9Shot4Draw, Zak9Shot4Table, 3, SlotAt<Zak9Table>, 32, 20, 100, 50, 46, -1, 54, 16, false, true},
    {"Zak9Shot5", Zak9Shot5Fire, Zak9Shot5Move, Zak9Shot5Draw, Zak9Shot5Table, 3, SlotAt<Zak9Table>, 32, 20, 100, 50, 46, 1, 54, 16, false, true},
    {"GliderLShot3", GliderLShot3Fire, GliderLShot3Move, GliderLShot3Draw, GliderLShot3Table, 3, SlotAt<GliderLTable>, 32, 50, 100, 30, 0, 0, 43, 0, false, true},
    {"GliderLShot4", GliderLShot4Fire, GliderLShot4Move, GliderLShot4Draw, GliderLShot4Table, 3, SlotAt<GliderLTable>, 32, 50, 100, 30, 30, -1, 43, 0, false, true},
    {"GliderLShot5", GliderLShot5Fire, GliderLShot5Move, GliderLShot5Draw, GliderLShot5Table, 3, SlotAt<GliderLTable>, 32, 50, 100, 30, 30, 1, 43, 0, false, true},
    {"GliderRShot3", GliderRShot3Fire, GliderRShot3Move, GliderRShot3Draw, GliderRShot3Table, 3, SlotAt<GliderRTable>, 32, 50, 100, 30, 0, 0, 43, 0, false, true},
    {"GliderRShot4", GliderRShot4Fire, GliderRShot4Move, GliderRShot4Draw, GliderRShot4Table, 3, SlotAt<GliderRTable>, 32, 50, 100, 30, 30, -1, 43, 0, false, true},
    {"GliderRShot5", GliderRShot5Fire, GliderRShot5Move, GliderRShot5Draw, GliderRShot5Table, 3, SlotAt<GliderRTable>, 32, 50, 100, 30, 30, 1, 43, 0, false, true},
    {"DropperAShot1", DropperAShot1Fire, DropperAShot1Move, DropperAShot1Draw, DropperAShot1Table, 3, SlotAt<DropperATable>, 22, 50, 100, 0, 0, 0, 43, 0, false, true},
    {"DropperAShot2", DropperAShot2Fire, DropperAShot2Move, DropperAShot2Draw, DropperAShot2Table, 3, SlotAt<DropperATable>, 22, 50, 90, 0, 20, -1, 43, 0, false, true},
    {"DropperAShot3", DropperAShot3Fire, DropperAShot3Move, DropperAShot3Draw, DropperAShot3Table, 3, SlotAt<DropperATable>, 22, 50, 90, 0, 20, 1, 43, 0, false, true},
    {"DropperBShot1", DropperBShot1Fire, DropperBShot1Move, DropperBShot1Draw, DropperBShot1Table, 3, SlotAt<DropperBTable>, 42, 50, 110, 0, 0, 0, 53, 16, true, true},
    {"DropperBShot2", DropperBShot2Fire, DropperBShot2Move, DropperBShot2Draw, DropperBShot2Table, 3, SlotAt<DropperBTable>, 42, 50, 105, 0, 10, -1, 53, 16, true, true},
    {"DropperBShot3", DropperBShot3Fire, DropperBShot3Move, DropperBShot3Draw, DropperBShot3Table, 3, SlotAt<DropperBTable>, 42, 50, 105, 0, 10, 1, 53, 16, true, true},
    {"DropperBShot4", DropperBShot4Fire, DropperBShot4Move, DropperBShot4Draw, DropperBShot4Table, 3, SlotAt<DropperBTable>, 42, 50, 96, 0, 20, -1, 53, 16, true, true},
    {"DropperBShot5", DropperBShot5Fire, DropperBShot5Move, DropperBShot5Draw, DropperBShot5Table, 3, SlotAt<DropperBTable>, 42, 50, 96, 0, 20, 1, 53, 16, true, true},
    {"Zak51AShot1", Zak51AShot1Fire, Zak51AShot1Move, Zak51AShot1Draw, Zak51AShot1Table, 2, SlotAt<Zak51ATable>, 112, 50, 110, 0, 0, 0, 55, 0, false, false},
    {"Zak51AShot2", Zak51AShot2Fire, Zak51AShot2Move, Zak51AShot2Draw, Zak51AShot2Table, 2, SlotAt<Zak51ATable>, 112, 50, 105, 0, 10, -1, 55, 0, false, false},
    {"Zak51AShot3", Zak51AShot3Fire, Zak51AShot3Move, Zak51AShot3Draw, Zak51AShot3Table, 2, SlotAt<Zak51ATable>, 112, 50, 105, 0, 10, 1, 55, 0, false, false},
    {"Zak51AShot4", Zak51AShot4Fire, Zak51AShot4Move, Zak51AShot4Draw, Zak51AShot4Table, 2, SlotAt<Zak51ATable>, 112, 50, 96, 0, 20, -1, 55, 0, false, false},
    {"Zak51AShot5", Zak51AShot5Fire, Zak51AShot5Move, Zak51AShot5Draw, Zak51AShot5Table, 2, SlotAt<Zak51ATable>, 112, 50, 96, 0, 20, 1, 55, 0, false, false},
    {"Zak51BShot1", Zak51BShot1Fire, Zak51BShot1Move, Zak51BShot1Draw, Zak51BShot1Table, 2, SlotAt<Zak51BTable>, 112, 50, 110, 0, 0, 0, 55, 0, false, false},
    {"Zak51BShot2", Zak51BShot2Fire, Zak51BShot2Move, Zak51BShot2Draw, Zak51BShot2Table, 2, SlotAt<Zak51BTable>, 112, 50, 105, 0, 10, -1, 55, 0, false, false},
    {"Zak51BShot3", Zak51BShot3Fire, Zak51BShot3Move, Zak51BShot3Draw, Zak51BShot3Table, 2, SlotAt<Zak51BTable>, 112, 50, 105, 0, 10, 1, 55, 0, false, false},
    {"Zak51BShot4", Zak51BShot4Fire, Zak51BShot4Move, Zak51BShot4Draw, Zak51BShot4Table, 2, SlotAt<Zak51BTable>, 112, 50, 96, 0, 20, -1, 55, 0, false, false},
    {"Zak51BShot5", Zak51BShot5Fire, Zak51BShot5Move, Zak51BShot5Draw, Zak51BShot5Table, 2, SlotAt<Zak51BTable>, 112, 50, 96, 0, 20, 1, 55, 0, false, false},
};

TEST_F(NarrowSmallKindTest, FallingGroupsArmEveryFreeShotUnderItsEnemyAndLetItFall) {
  // With the ship dead, contact cannot change anything while the shots are armed and moved.
  PlayerAlive = 0;
  for (const FallCase& c : FallCases) {
    SCOPED_TRACE(c.name);
    FreeNarrow();
    // Each enemy gets its own x and a fractional y (40.5, 41.5, 42.5). This proves every shot
    // copies its own enemy's position without rounding.
    for (int k = 0; k < c.slots; ++k) PlaceAt(c.enemy(k), 100.0f + 100.0f * k, 40.5f + k);
    c.shots[1].active = 1;  // flying: keeps its place and speeds
    c.shots[1].x = 7.0f;
    c.shots[1].vy = 3.0f;
    SeedRand(31);
    c.fire(0);
    // Reseeding replays the fire's random sequence, so the loop below can recompute each armed
    // slot's speed in slot order and compare it exactly.
    SeedRand(31);
    for (int k = 0; k < c.slots; ++k) {
      SCOPED_TRACE(k);
      const PlainShot& s = c.shots[k];
      EXPECT_EQ(s.active, 1);
      if (k == 1) {
        EXPECT_EQ(s.x, 7.0f);
        EXPECT_EQ(s.vy, 3.0f);
        continue;
      }
      EXPECT_EQ(s.x, 100.0f + 100.0f * k + c.ox);
      EXPECT_EQ(s.y, 40.5f + k + c.oy);
      const float vy = static_cast<float>(c.vyBase + (c.vyRange > 0 ? Rand() % c.vyRange : 0));
      EXPECT_EQ(s.vy, vy);
      EXPECT_EQ(s.vx, c.vx);
    }
    if (c.vyRange == 0) {
      // A group with range 0 must not consume random numbers, or a seeded stage would drift out of
      // step.
      EXPECT_EQ(RandomState, 31u);  // the fixed speeds draw nothing
    }
    // One second later the shot has fallen by vy and drifted by vx.
    const PlainShot before = c.shots[0];
    // 64 calls make up one second. For example, DiverLShot4 (vx 30, dirX -1) ends 30 pixels left
    // of its start, and DiverLShot3 (dirX 0) ends where it started.
    for (int i = 0; i < 64; ++i) c.move(0);
    EXPECT_EQ(c.shots[0].y, before.y + before.vy);
    EXPECT_EQ(c.shots[0].x, before.x + c.dirX * c.vx);
  }
}

TEST_F(NarrowSmallKindTest, AFallingShotArmedUnderAFreeEnemyIsFreedByItsNextMove) {
  for (const FallCase& c : FallCases) {
    SCOPED_TRACE(c.name);
    FreeNarrow();
    // FreeNarrow leaves every enemy parked at (-500, 2550). Fire still arms slot 0 from that spot
    // instead of checking whether the enemy is live.
    c.fire(0);
    EXPECT_EQ(c.shots[0].active, 1);
    EXPECT_EQ(c.shots[0].x, -500.0f + c.ox);
    EXPECT_EQ(c.shots[0].y, 2550.0f + c.oy);
    // A y of 2550 lies far below the bottom bound, so the first move frees the shot. A stray shot
    // from a dead enemy therefore never reaches the field.
    c.move(0);
    EXPECT_EQ(c.shots[0].active, 0);
  }
}

TEST_F(NarrowSmallKindTest, FallingShotsLeaveOnlyAtTheTopAndBottomAndMostOfThemUnderABomb) {
  struct Place {
    float x, y;
    bool freed;
  };
  // The far left and right x values stay armed, because falling shots have no side bounds. y -16
  // and 480 are the last kept values, and 0.25 beyond either frees the shot.
  const Place places[] = {
      {-1000, 300, false}, {2000, 300, false}, {300, -16, false},
      {300, -16.25f, true}, {300, 480, false}, {300, 480.25f, true},
  };
  // A zero frame time keeps the shot still during the move. The bound is then tested at exactly
  // the placed coordinates.
  FrameTime = 0.0f;
  PlayerAlive = 0;
  for (const FallCase& c : FallCases) {
    SCOPED_TRACE(c.name);
    // The last slot is used, so bounds are checked over the whole table and not just slot 0.
    PlainShot& s = c.shots[c.slots - 1];
    for (const Place& p : places) {
      s.active = 1;
      s.x = p.x;
      s.y = p.y;
      c.move(0);
      EXPECT_EQ(s.active, p.freed ? 0 : 1) << p.x << "," << p.y;
    }
    // BulletClear is shared state. It is set just around this one move and cleared afterwards, so
    // later cases and tests start without a bomb.
    BulletClear = 1;
    s.active = 1;
    s.x = 300.0f;
    s.y = 300.0f;
    c.move(0);
    EXPECT_EQ(s.active, c.bulletClear ? 0 : 1);
    BulletClear = 0;
  }
}

TEST_F(NarrowSmallKindTest, AFallingShotOnTheShipKillsItAndFliesOn) {
  struct Offset {
    float dx, dy;
    bool kills;
  };
  // The kill box runs from 14 to 30 in x and from 24 to 30 in y relative to the ship's corner,
  // with both edges inclusive. Each 0.25 step outside an edge misses.
  const Offset offsets[] = {{14, 24, true}, {30, 30, true}, {13.75f, 24, false},
                            {30.25f, 30, false}, {20, 23.75f, false}, {20, 30.25f, false}};
  FrameTime = 0.0f;
  for (const FallCase& c : FallCases) {
    SCOPED_TRACE(c.name);
    for (const Offset& o : offsets) {
      // Ship life is restored before each offset, because a kill from the previous offset leaves
      // it at 0.
      PlayerAlive = 1;
      PlainShot& s = c.shots[0];
      s.active = 1;
      s.x = PlayerX + o.dx;
      s.y = PlayerY + o.dy;
      c.move(0);
      EXPECT_EQ(PlayerAlive, o.kills ? 0 : 1) << o.dx << "," << o.dy;
      // A hit kills the ship but leaves the shot active, so it keeps falling through.
      EXPECT_EQ(s.active, 1);
    }
  }
}

TEST_F(NarrowSmallKindTest, FallingShotsAreDrawnFromTheirPictureAndAnimateWhereTheyDo) {
  for (const FallCase& c : FallCases) {
    SCOPED_TRACE(c.name);
    FreeNarrow();
    blits.clear();
    c.shots[0].active = 1;
    c.shots[0].x = 100.5f;
    // Drawing truncates, so 100.5 and 200.9 blit at (100, 200).
    c.shots[0].y = 200.9f;
    c.shots[0].frame = 15;
    // Slot 1 is left free. Only groups that draw free slots may touch its frame.
    c.shots[1].frame = 9;  // a free slot
    c.draw(0);
    const auto b = BlitsOf(c.picture);
    ASSERT_EQ(b.size(), c.drawsFree ? static_cast<size_t>(c.slots) : 1u);
    EXPECT_EQ(b[0].x, 100);
    EXPECT_EQ(b[0].y, 200);
    EXPECT_EQ(b[0].left, c.frames > 0 ? 240 : 0);
    EXPECT_EQ(b[0].right, c.frames > 0 ? 256 : 16);
    EXPECT_EQ(b[0].bottom, 16);
    // The animated groups draw cell 15 and then wrap the frame to 0, while still groups leave it
    // at 15.
    EXPECT_EQ(c.shots[0].frame, c.frames > 0 ? 0 : 15);
    EXPECT_EQ(c.shots[1].frame, c.drawsFree ? 10 : 9);
    if (c.drawsFree) {
      EXPECT_EQ(b[1].x, -500);
      // The free slot draws cell 9 (9 × 16 = 144) and only then advances to 10, so the blit uses
      // the frame as it was before the step.
      EXPECT_EQ(b[1].left, 144);
    }
  }
}

// ---------------------------------------------------------------- volleys

struct VolleyCase {
  const char* name;
  void (*fire)(int);
  void (*move)(int);
  void (*draw)(int);
  AimedShot* shots;
  // The volley arms this many slots from one fire call, either 4 or 5.
  int count;
  SlotRef (*enemy)(int);
  // The enemy slot that fire(0) launches from. The Shot2 groups take enemy slot 1 even though they
  // are called with 0.
  int from;
  float oy;  // the start is (x + 30, y + oy)
};

const VolleyCase VolleyCases[] = {
    {"DiverLShot1", DiverLShot1Fire, DiverLShot1Move, DiverLShot1Draw, DiverLShot1Table, 4, SlotAt<DiverLTable>, 0, 50},
    {"DiverLShot2", DiverLShot2Fire, DiverLShot2Move, DiverLShot2Draw, DiverLShot2Table, 5, SlotAt<DiverLTable>, 1, 50},
    {"DiverRShot1", DiverRShot1Fire, DiverRShot1Move, DiverRShot1Draw, DiverRShot1Table, 4, SlotAt<DiverRTable>, 0, 50},
    {"DiverRShot2", DiverRShot2Fire, DiverRShot2Move, DiverRShot2Draw, DiverRShot2Table, 5, SlotAt<DiverRTable>, 1, 50},
    {"GliderLShot1", GliderLShot1Fire, GliderLShot1Move, GliderLShot1Draw, GliderLShot1Table, 4, SlotAt<GliderLTable>, 0, 40},
    {"GliderLShot2", GliderLShot2Fire, GliderLShot2Move, GliderLShot2Draw, GliderLShot2Table, 5, SlotAt<GliderLTable>, 1, 40},
    {"GliderRShot1", GliderRShot1Fire, GliderRShot1Move, GliderRShot1Draw, GliderRShot1Table, 4, SlotAt<GliderRTable>, 0, 40},
    {"GliderRShot2", GliderRShot2Fire, GliderRShot2Move, GliderRShot2Draw, GliderRShot2Table, 5, SlotAt<GliderRTable>, 1, 40},
};

TEST_F(NarrowSmallKindTest, AVolleyLeavesItsSlotAsALineOfShotsAimedAtTheShip) {
  PlayerAlive = 0;
  for (const VolleyCase& c : VolleyCases) {
    SCOPED_TRACE(c.name);
    FreeNarrow();
    // Only the launching enemy gets the tested spot. The other slot sits elsewhere, so a volley
    // read from the wrong enemy shows up as a wrong start.
    PlaceAt(c.enemy(c.from), 200.25f, 100.5f);
    PlaceAt(c.enemy(1 - c.from), 400, 300);
    // Slot 2 is already flying. The fire keeps its x at 50 but still writes its speed, which is
    // why the speed check below runs before the skip.
    c.shots[2].active = 1;  // flying: keeps its place, gets its speed again
    c.shots[2].x = 50.0f;
    const uint32_t state = RandomState;
    c.fire(0);
    // Volleys use no randomness at all, so RandomState must be unchanged.
    EXPECT_EQ(RandomState, state);
    const float x0 = 230.25f;
    const float y0 = 100.5f + c.oy;
    for (int k = 0; k < c.count; ++k) {
      SCOPED_TRACE(k);
      const AimedShot& s = c.shots[k];
      EXPECT_EQ(s.active, 1);
      // The speeds step by 40 per slot: 120, 160, 200, 240 and, for the five-shot volleys, 280.
      EXPECT_EQ(s.speed, 120.0f + 40.0f * k);
      if (k == 2) continue;
      EXPECT_EQ(s.x, x0);
      EXPECT_EQ(s.y, y0);
      // Aim goes at the ship's point 22 pixels inside its corner, measured from the shared start
      // (x + 30, y + oy).
      EXPECT_EQ(s.aimDx, PlayerX + 22.0f - x0);
      EXPECT_EQ(s.aimDy, PlayerY + 22.0f - y0);
      EXPECT_EQ(s.angle, enemy::AimAngle(s.aimDx, s.aimDy));
    }
    // Half a second on, the shots lie along the aim, each by its own speed.
    for (int i = 0; i < 32; ++i) c.move(0);
    const float len = std::hypot(PlayerX + 22.0f - x0, PlayerY + 22.0f - y0);
    for (int k : {0, 1, 3}) {
      const float dx = c.shots[k].x - x0;
      const float dy = c.shots[k].y - y0;
      // After 32 moves, half a second, shots 0, 1 and 3 lie 60, 80 and 120 pixels along the same
      // aim line. The line below checks that their directions match the aim's.
      EXPECT_NEAR(std::hypot(dx, dy), (120.0f + 40.0f * k) / 2.0f, 0.01f);
      EXPECT_NEAR(dx / std::hypot(dx, dy), (PlayerX + 22.0f - x0) / len, 1e-4f);
    }
  }
}

TEST_F(NarrowSmallKindTest, AVolleyFiredFromAFreeSlotStartsNearTheParkAndIsFreedAtOnce) {
  for (const VolleyCase& c : VolleyCases) {
    SCOPED_TRACE(c.name);
    FreeNarrow();
    c.fire(0);
    // From a free slot the start is the park plus the offsets. For example, -500 + 30 gives -470.
    EXPECT_EQ(c.shots[0].x, -470.0f);
    EXPECT_EQ(c.shots[0].y, 2550.0f + c.oy);
    c.move(0);
    // All shots of the volley start below the field, so a single move frees every one of them.
    for (int k = 0; k < c.count; ++k) EXPECT_EQ(c.shots[k].active, 0);
  }
}

TEST_F(NarrowSmallKindTest, VolleyShotsLeaveTheFieldOnAnySideAndHitWithTheWideBox) {
  struct Place {
    float x, y;
    bool freed;
  };
  // Volleys have bounds on all four sides: x from -20 to 540 and y from -20 to 480, with both ends
  // kept. Anything 0.25 past a bound is freed.
  const Place places[] = {
      {-20, 300, false},    {-20.25f, 300, true}, {540, 300, false}, {540.25f, 300, true},
      {300, -20, false},    {300, -20.25f, true}, {300, 480, false}, {300, 480.25f, true},
  };
  FrameTime = 0.0f;
  for (const VolleyCase& c : VolleyCases) {
    SCOPED_TRACE(c.name);
    AimedShot& s = c.shots[c.count - 1];
    PlayerAlive = 0;
    for (const Place& p : places) {
      s.active = 1;
      s.x = p.x;
      s.y = p.y;
      c.move(0);
      EXPECT_EQ(s.active, p.freed ? 0 : 1) << p.x << "," << p.y;
    }
    BulletClear = 1;
    s.active = 1;
    s.x = 300.0f;
    s.y = 300.0f;
    c.move(0);
    // The bomb frees volley shots in every group.
    EXPECT_EQ(s.active, 0);
    BulletClear = 0;
    // The volley box starts at 10 in x and 20 in y from the ship's corner, wider than a falling
    // shot's 14 and 24. Each 0.25 short of either edge misses.
    for (auto [dx, dy, kills] : {std::tuple{10.0f, 20.0f, true}, std::tuple{9.75f, 20.0f, false},
                                 std::tuple{30.0f, 19.75f, false}}) {
      PlayerAlive = 1;
      s.active = 1;
      s.x = PlayerX + dx;
      s.y = PlayerY + dy;
      c.move(0);
      EXPECT_EQ(PlayerAlive, kills ? 0 : 1);
    }
  }
}

TEST_F(NarrowSmallKindTest, VolleysDrawEverySlotAndWrapTheSevenCellAnimation) {
  for (const VolleyCase& c : VolleyCases) {
    SCOPED_TRACE(c.name);
    FreeNarrow();
    blits.clear();
    c.shots[0].active = 1;
    c.shots[0].x = 100.5f;
    c.shots[0].y = 200.5f;
    c.shots[0].frame = 6;
    // Frame 9 lies past the last of the seven cells. The draw shows cell 9 mod 7 = 2 and then
    // resets it to 0.
    c.shots[1].frame = 9;  // a start frame of the stage reset past the last cell
    c.draw(0);
    const auto b = BlitsOf(Val201Picture);
    ASSERT_EQ(b.size(), static_cast<size_t>(c.count));
    EXPECT_EQ(b[0].x, 100);
    // Cells are 20 pixels wide, so frame 6 draws from 120 to 140 and then wraps to 0.
    EXPECT_EQ(b[0].left, 120);
    EXPECT_EQ(b[0].right, 140);
    EXPECT_EQ(b[0].bottom, 20);
    // Every slot is drawn, including the free ones lying at the park.
    EXPECT_EQ(b[1].x, -500);
    EXPECT_EQ(b[1].left, 40);  // cell 9 mod 7
    EXPECT_EQ(c.shots[0].frame, 0);
    EXPECT_EQ(c.shots[1].frame, 0);
  }
}

// ---------------------------------------------------------------- Zak9's rows

struct RowCase {
  const char* name;
  void (*fire)(int, int);
  void (*move)(int, int);
  void (*draw)(int, int);
  ShotRow* rows;
  float oy;  // start y below the enemy's top edge
  // Sideways drift in pixels per second, with its sign built in. There is no separate direction as
  // in the falling groups.
  float vx;
};

const RowCase RowCases[] = {
    {"Zak9Shot6", Zak9Shot6Fire, Zak9Shot6Move, Zak9Shot6Draw, Zak9Shot6Table, 70, 0},
    {"Zak9Shot7", Zak9Shot7Fire, Zak9Shot7Move, Zak9Shot7Draw, Zak9Shot7Table, 67, -8},
    {"Zak9Shot8", Zak9Shot8Fire, Zak9Shot8Move, Zak9Shot8Draw, Zak9Shot8Table, 67, 8},
    {"Zak9Shot9", Zak9Shot9Fire, Zak9Shot9Move, Zak9Shot9Draw, Zak9Shot9Table, 63, -17},
    {"Zak9Shot10", Zak9Shot10Fire, Zak9Shot10Move, Zak9Shot10Draw, Zak9Shot10Table, 63, 17},
};

TEST_F(NarrowSmallKindTest, ARowOfFiveFallsApartByTwentyPixelsPerSecondBetweenNeighbours) {
  PlayerAlive = 0;
  for (const RowCase& c : RowCases) {
    SCOPED_TRACE(c.name);
    FreeNarrow();
    // Three Zak9 enemies are placed 100 pixels apart. Each enemy fills its own row of five shots.
    for (int k = 0; k < 3; ++k) Place(Zak9Table[k], 100.0f + 100.0f * k, 20.0f);
    const uint32_t state = RandomState;
    c.fire(0, 0);
    EXPECT_EQ(RandomState, state);
    for (int k = 0; k < 3; ++k) {
      for (int s = 0; s < 5; ++s) {
        const PlainShot& shot = c.rows[k].shots[s];
        EXPECT_EQ(shot.active, 1);
        // All five shots of a row start at the same point, 30 right of the enemy. They differ only
        // in speed: 140, 160, 180, 200 and 220.
        EXPECT_EQ(shot.x, 130.0f + 100.0f * k);
        EXPECT_EQ(shot.y, 20.0f + c.oy);
        EXPECT_EQ(shot.vy, 140.0f + 20.0f * s);
        EXPECT_EQ(shot.vx, c.vx);
      }
    }
    for (int i = 0; i < 64; ++i) c.move(0, 0);
    const ShotRow& row = c.rows[1];
    // After one second the fastest shot (220) leads the slowest (140) by 80 pixels. The rows
    // spread apart only through their speeds.
    EXPECT_EQ(row.shots[4].y - row.shots[0].y, 80.0f);
    EXPECT_EQ(row.shots[0].y, 20.0f + c.oy + 140.0f);
    // Shot 3 of row 1 started at 230 and has drifted by one second's vx.
    EXPECT_EQ(row.shots[3].x, 230.0f + c.vx);
  }
}

TEST_F(NarrowSmallKindTest, ARowIsRefilledShotByShotWhileItsSlowShotsStillFall) {
  for (const RowCase& c : RowCases) {
    SCOPED_TRACE(c.name);
    FreeNarrow();
    Place(Zak9Table[0], 100, 20);
    c.fire(0, 0);
    // Moving the enemy lets the refilled shots be told apart from those still flying: new shots
    // start from y 50 + oy.
    Zak9Table[0].y = 50.0f;
    ShotRow& row = c.rows[0];
    Park(row.shots[3]);
    Park(row.shots[4]);
    row.shots[1].y = 300.0f;
    row.shots[1].vy = 999.0f;  // rewritten with its own row speed
    c.fire(0, 0);
    // A flying shot keeps its place, but its speed is reset to its position's row speed: 140 + 20
    // × 1 = 160.
    EXPECT_EQ(row.shots[1].y, 300.0f);
    EXPECT_EQ(row.shots[1].vy, 160.0f);
    EXPECT_EQ(row.shots[0].y, 20.0f + c.oy);
    // Free shots are re-armed from the enemy's current position, while shot 0 stays where it was.
    EXPECT_EQ(row.shots[3].y, 50.0f + c.oy);
    EXPECT_EQ(row.shots[4].active, 1);
    EXPECT_EQ(row.shots[4].vy, 220.0f);
  }
}

TEST_F(NarrowSmallKindTest, RowShotsLeaveAtTheTopOrBottomOrUnderABombAndHitWithTheWideBox) {
  FrameTime = 0.0f;
  for (const RowCase& c : RowCases) {
    SCOPED_TRACE(c.name);
    PlainShot& s = c.rows[2].shots[4];
    PlayerAlive = 0;
    // Row shots have no side bounds. A shot is freed only 0.25 past the top (-16) or the bottom
    // (480).
    for (auto [x, y, freed] : {std::tuple{-900.0f, 300.0f, false}, std::tuple{300.0f, -16.25f, true},
                               std::tuple{300.0f, 480.0f, false}, std::tuple{300.0f, 480.25f, true}}) {
      s.active = 1;
      s.x = x;
      s.y = y;
      c.move(0, 0);
      EXPECT_EQ(s.active, freed ? 0 : 1) << x << "," << y;
    }
    BulletClear = 1;
    s.active = 1;
    s.y = 300.0f;
    c.move(0, 0);
    EXPECT_EQ(s.active, 0);
    BulletClear = 0;
    PlayerAlive = 1;
    s.active = 1;
    // Row shots use the volleys' wide box, so a shot at (10, 20) from the ship's corner kills it.
    s.x = PlayerX + 10.0f;
    s.y = PlayerY + 20.0f;
    c.move(0, 0);
    EXPECT_EQ(PlayerAlive, 0);
  }
}

TEST_F(NarrowSmallKindTest, RowShotsDrawTheStillCellOfTheUnloadedShotPicture) {
  for (const RowCase& c : RowCases) {
    SCOPED_TRACE(c.name);
    FreeNarrow();
    blits.clear();
    c.rows[1].shots[2].active = 1;
    c.rows[1].shots[2].x = 10.5f;
    c.rows[1].shots[2].y = 20.5f;
    c.draw(0, 0);
    // Only the one active shot is drawn, so free row shots produce no blit.
    ASSERT_EQ(blits.size(), 1u);
    EXPECT_EQ(blits[0].picture, ShotPicture);
    EXPECT_EQ(blits[0].x, 10);
    EXPECT_EQ(blits[0].y, 20);
    EXPECT_EQ(blits[0].left, 0);
    // A still cell 20 pixels square at the picture's left edge. No frame is read or advanced.
    EXPECT_EQ(blits[0].right, 20);
    EXPECT_EQ(blits[0].bottom, 20);
  }
}

// ---------------------------------------------------------------- the timed fans

struct FanCase {
  const char* name;
  void (*fire)(int);
  void (*move)(int);
  void (*draw)(int);
  TimedAimedShot* shots;
  // The diver table whose enemy slot 0 is the fan's origin.
  EnemyRecord44* divers;
};

const FanCase FanCases[] = {
    {"DiverLShot6", DiverLShot6Fire, DiverLShot6Move, DiverLShot6Draw, DiverLShot6Table, DiverLTable},
    {"DiverRShot6", DiverRShot6Fire, DiverRShot6Move, DiverRShot6Draw, DiverRShot6Table, DiverRTable},
};

int ActiveShots(const TimedAimedShot* shots) {
  int n = 0;
  // This sums the active flags over the fan's 25 slots, so it counts shots only while active holds
  // 0 or 1.
  for (int i = 0; i < 25; ++i) n += shots[i].active;
  return n;
}

TEST_F(NarrowSmallKindTest, ATimedFanThrowsFiveWavesFortyCallsApartEvery250Calls) {
  for (const FanCase& c : FanCases) {
    SCOPED_TRACE(c.name);
    FreeNarrow();
    c.divers[0].x = 100.0f;
    c.divers[0].y = 50.0f;
    c.divers[0].active = 1;
    for (int call = 1; call <= 250; ++call) {
      c.fire(0);
      // Each 40 calls throw one more wave of five shots: call 40 arms 5 and call 200 arms all 25.
      // The count then holds until call 250.
      const int waves = call >= 200 ? 5 : call / 40;
      ASSERT_EQ(ActiveShots(c.shots), 5 * waves) << "call " << call;
    }
    // After call 250 the timers are back at 0, so the 250-call cycle starts again.
    EXPECT_EQ(c.shots[0].timer, 0);
    EXPECT_EQ(c.shots[24].timer, 0);
    // Three shots of wave 0 have gone; on call 290 only they are thrown again, aimed anew.
    for (int i : {0, 2, 4}) Park(c.shots[i]);
    const float oldAngle = c.shots[1].angle;
    PlayerX = 100.0f;
    // Forty calls after the reset, wave 0's turn comes again, at call 290.
    for (int call = 251; call <= 290; ++call) c.fire(0);
    EXPECT_EQ(ActiveShots(c.shots), 25);
    // Shot 1 was still flying, so it was neither re-armed nor re-aimed.
    EXPECT_EQ(c.shots[1].angle, oldAngle);
    // The re-armed shot aims from the diver's x + 32 = 132 at the moved ship plus 20.
    EXPECT_EQ(c.shots[2].aimDx, 100.0f + 20.0f - 132.0f);
  }
}

TEST_F(NarrowSmallKindTest, AFanWaveSpreadsFromMinus24ToPlus24DegreesAroundTheShip) {
  constexpr float Pi = enemy::Pi;
  struct Case {
    float diverX, diverY;
    // NaN means only the AimAngle comparison is made, because there is no simple angle to state.
    float middle;  // the middle shot's angle; NaN: the arctangent's
  };
  const Case cases[] = {
      {100, 50, NAN},
      {288, 50, Pi / 2.0f},         // straight above the aim point: the middle shot falls
      {288, 400, 3.0f * Pi / 2.0f},  // straight below: it climbs
  };
  for (const FanCase& c : FanCases) {
    for (const Case& k : cases) {
      SCOPED_TRACE(std::string(c.name) + " from " + std::to_string(k.diverX));
      FreeNarrow();
      // A second active diver away from the first shows that the fan starts only from slot 0.
      c.divers[1].x = 0.0f;  // not the origin
      c.divers[1].active = 1;
      c.divers[0].x = k.diverX;
      c.divers[0].y = k.diverY;
      c.divers[0].active = 1;
      // Eighty calls arm waves 0 and 1, ten shots in all.
      for (int call = 0; call < 80; ++call) c.fire(0);  // waves 0 and 1
      const float x0 = k.diverX + 32.0f;
      const float y0 = k.diverY + 40.0f;
      for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        const TimedAimedShot& s = c.shots[i];
        EXPECT_EQ(s.x, x0);
        EXPECT_EQ(s.y, y0);
        EXPECT_EQ(s.startX, x0);
        EXPECT_EQ(s.speed, 180.0f);
        EXPECT_EQ(s.aimDx, PlayerX + 20.0f - x0);
        EXPECT_EQ(s.aimDy, PlayerY + 20.0f - y0);
        // The five shots of a wave spread in steps of 2π/30 = 12 degrees: -24, -12, 0, 12 and 24
        // degrees around the aim.
        const float spread = static_cast<float>(i % 5 - 2) * (2.0f * Pi / 30.0f);
        EXPECT_EQ(s.angle, enemy::AimAngle(s.aimDx, s.aimDy, spread));
        if (i % 5 == 2 && !std::isnan(k.middle)) {
          EXPECT_FLOAT_EQ(s.angle, k.middle);
        }
      }
    }
  }
}

TEST_F(NarrowSmallKindTest, FanShotsFlyToTheWiderRightEdgeAndOnlyFlyingOnesAreTested) {
  struct Place {
    float x, y;
    bool freed;
  };
  // The fan's right edge is 640, wider than the volleys' 540. The other edges are -16 and 480, and
  // again 0.25 past an edge frees the shot.
  const Place places[] = {
      {640, 300, false}, {640.25f, 300, true}, {-16, 300, false}, {-16.25f, 300, true},
      {300, 480, false}, {300, 480.25f, true}, {300, -16, false}, {300, -16.25f, true},
  };
  for (const FanCase& c : FanCases) {
    SCOPED_TRACE(c.name);
    FreeNarrow();
    TimedAimedShot& s = c.shots[7];
    s.speed = 64.0f;
    // Speed 64 at angle 0 moves the shot one pixel right per call. Placing it one pixel short
    // makes it land exactly on the tested coordinate.
    s.angle = 0.0f;  // to the right: one pixel per move
    PlayerAlive = 0;
    for (const Place& p : places) {
      s.active = 1;
      s.x = p.x - 1.0f;
      s.y = p.y;
      c.move(0);
      EXPECT_EQ(s.active, p.freed ? 0 : 1) << p.x << "," << p.y;
    }
    BulletClear = 1;
    s.active = 1;
    s.x = 300.0f;
    s.y = 300.0f;
    c.move(0);
    EXPECT_EQ(s.active, 0);
    BulletClear = 0;
    // A flying shot on the ship kills it; a free one lying there is not looked at.
    PlayerAlive = 1;
    // The bomb has just freed the shot, so it is inactive here. With speed 0 it could not move in
    // any case, so an unchanged x shows the move skipped it.
    s.speed = 0.0f;
    s.x = PlayerX + 14.0f;
    s.y = PlayerY + 24.0f;
    c.move(0);
    EXPECT_EQ(PlayerAlive, 1);
    EXPECT_EQ(s.x, PlayerX + 14.0f);
    s.active = 1;
    c.move(0);
    EXPECT_EQ(PlayerAlive, 0);
    // Once active, the same spot kills the ship, and the shot keeps flying.
    EXPECT_EQ(s.active, 1);
  }
}

TEST_F(NarrowSmallKindTest, TheFanDrawsAllTwentyFiveShotsAndRunsTheirSixteenCells) {
  for (const FanCase& c : FanCases) {
    SCOPED_TRACE(c.name);
    FreeNarrow();
    blits.clear();
    c.shots[3].active = 1;
    c.shots[3].x = 40.7f;
    c.shots[3].y = 60.2f;
    c.shots[3].frame = 15;
    c.draw(0);
    const auto b = BlitsOf(Val1Picture);
    // All 25 slots are drawn every call, including the free ones at the park.
    ASSERT_EQ(b.size(), 25u);
    EXPECT_EQ(b[3].x, 40);
    EXPECT_EQ(b[3].y, 60);
    // Frame 15 of 16 cells, each 16 pixels wide, draws from 240 to 256 and then wraps to 0.
    EXPECT_EQ(b[3].left, 240);
    EXPECT_EQ(b[3].right, 256);
    EXPECT_EQ(b[0].x, -500);
    EXPECT_EQ(c.shots[3].frame, 0);
    // A free slot's frame also advances, from 0 to 1.
    EXPECT_EQ(c.shots[0].frame, 1);
  }
}

// The gunships' fans and rings run on the same engine: a fire call for a slot outside the
// table arms nothing.
TEST_F(NarrowSmallKindTest, ALaunchedFireForASlotOutsideItsTableArmsNothing) {
  // Both tables are shared globals. Parking them first means any active slot afterwards can only
  // come from the calls below.
  for (AimedShot& s : Zak51CShot4Table) Park(s);
  for (AimedShot& s : Zak50AShot1Table) Park(s);
  // Slot indices 25 and -1 lie outside Zak50AShot1Table, while 24 is accepted below. Out-of-range
  // calls must return without arming or writing.
  Zak50AShot1Fire(25, 25);
  Zak50AShot1Fire(-1, 0);
  Zak51CShot4Fire(120);
  Zak51CShot4Fire(-5);
  for (const AimedShot& s : Zak50AShot1Table) EXPECT_EQ(s.active, 0);
  for (const AimedShot& s : Zak51CShot4Table) EXPECT_EQ(s.active, 0);
  Zak50AShot1Fire(24, 20);
  EXPECT_EQ(Zak50AShot1Table[24].active, 1);
  // Slot 24 is parked again so its armed shot does not carry over into later tests.
  Park(Zak50AShot1Table[24]);
}

}  // namespace
