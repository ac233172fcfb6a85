// The small kinds of the narrow field (Divers, Zak9, Gliders, Droppers, Zak51A and Zak51B):
// entry values and random order, paths and exits, lock-on markers, explosions and their
// copies, the hit operation and the kinds' rows of the hit table.
#include <gtest/gtest.h>

#include <array>
#include <span>
#include <vector>

#include "support/narrow_small_kinds.h"
#include "weapons/hit_table.h"

namespace {

using enemy::Blit;

// ---------------------------------------------------------------- spawn

TEST_F(NarrowSmallKindTest, SpawnFillsEveryFreeSlotWithTheEntryValuesInDrawingOrder) {
  CheckSpawnCases();
}

// Markers belong to the Divers and Gliders only; kinds whose marker pointer is null are skipped. A
// spawn must neither unlock a locked marker nor move it.
TEST_F(NarrowSmallKindTest, DiverAndGliderSpawnsLeaveTheMarkersAlone) {
  for (const NarrowSmallKind& k : NarrowSmallKinds) {
    if (!k.markers) continue;
    SCOPED_TRACE(k.name);
    k.markers[0] = {250, 260, 1, 0};
    k.spawn(0);
    EXPECT_EQ(k.markers[0].locked, 1);
    EXPECT_EQ(k.markers[0].x, 250);
  }
}

// ---------------------------------------------------------------- paths and exits

struct PathCase {
  const char* kind;
  float x, y, vx, vy;
  // The fixture's frame time is taken as 1/64 s, so 64 moves add exactly one second of speed. Both
  // factors are powers of two, which keeps the float results exact for EXPECT_EQ.
  float x64, y64;  // after 64 moves of 1/64 s
};

// The rows show which speeds each kind uses. Divers use vx and vy (DiverL 10 → 74 and 0 → 32,
// DiverR leftward 540 → 476). Gliders move only along x. Zak9 and the Droppers move only by vy.
// The Zak51s move by vy on both axes (Zak51A −100 → −36 and −160 → −96), so their vx of 100 has no
// effect.
const PathCase PathCases[] = {
    {"DiverL", 10, 0, 64, 32, 74, 32},         {"DiverR", 540, 0, 64, 32, 476, 32},
    {"Zak9", 100, -100, 50, 64, 100, -36},     {"GliderL", 10, 100, 64, 50, 74, 100},
    {"GliderR", 540, 100, 64, 50, 476, 100},   {"DropperA", 100, -80, 50, 64, 100, -16},
    {"DropperB", 439, -60, 50, 128, 439, 68},  {"Zak51A", -100, -160, 100, 64, -36, -96},
    {"Zak51B", 540, -160, 100, 64, 476, -96},
};

// The slot must still be active after the one-second trip, so none of these paths crosses a bound
// of its kind.
TEST_F(NarrowSmallKindTest, ActiveSlotsFollowTheirPathBySpeedTimesFrameTime) {
  for (const PathCase& c : PathCases) {
    SCOPED_TRACE(c.kind);
    const NarrowSmallKind& k = KindNamed(c.kind);
    PlaceAt(k.at(0), c.x, c.y, c.vx, c.vy);
    for (int i = 0; i < 64; ++i) k.move(0);
    EXPECT_EQ(*k.at(0).x, c.x64);
    EXPECT_EQ(*k.at(0).y, c.y64);
    EXPECT_EQ(*k.at(0).active, 1);
  }
}

struct ExitCase {
  const char* kind;
  float x, y;
  bool freed;
};

// The rows mark each kind's bounds. A value a quarter pixel past a limit is freed and the limit
// itself is kept. Divers and Gliders use x 10 to 540, Zak9 and the Droppers only a left limit of
// 20, and the Zak51s no side limit at all. Every kind frees below y 480, and no kind frees above
// the top (y −500 is kept).
const ExitCase ExitCases[] = {
    {"DiverL", 10, 100, false},    {"DiverL", 9.75f, 100, true},  {"DiverL", 540, 480, false},
    {"DiverL", 540.25f, 100, true}, {"DiverL", 200, 480.25f, true}, {"DiverL", 200, -500, false},
    {"DiverR", 540, 100, false},   {"DiverR", 9.75f, 100, true},  {"DiverR", 200, 480.25f, true},
    {"GliderL", 10, 0, false},     {"GliderL", 540.25f, 0, true}, {"GliderR", 540, 480, false},
    {"GliderR", 9.75f, 0, true},   {"GliderR", 200, 480.25f, true},
    {"Zak9", 20, 480, false},      {"Zak9", 19.75f, 100, true},   {"Zak9", 900, 100, false},
    {"Zak9", 200, 480.25f, true},  {"Zak9", 200, -500, false},
    {"DropperA", 20, 100, false},  {"DropperA", 19.75f, 100, true},
    {"DropperA", 200, 480.25f, true}, {"DropperB", 19.75f, 100, true},
    {"DropperB", 900, 480, false}, {"DropperB", 200, 480.25f, true},
    {"Zak51A", -300, 480, false},  {"Zak51A", 900, 100, false},   {"Zak51A", 200, 480.25f, true},
    {"Zak51B", -300, 100, false},  {"Zak51B", 900, 480.25f, true},
};

TEST_F(NarrowSmallKindTest, SlotsOutsideTheirKindsBoundsAreFreedAndKeepTheirExplosionState) {
  // With a frame time of zero a move leaves the position unchanged, so it does nothing but run the
  // bounds check on the place given.
  FrameTime = 0.0f;
  for (const ExitCase& c : ExitCases) {
    SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.x) + "," + std::to_string(c.y));
    const NarrowSmallKind& k = KindNamed(c.kind);
    const SlotRef s = k.at(0);
    PlaceAt(s, c.x, c.y);
    *s.exploding = 1;
    *s.frame = 3;
    *s.spare = 4;
    *s.cycles = 1;
    k.move(0);
    EXPECT_EQ(*s.active, c.freed ? 0 : 1);
    // A freed slot is parked at (−500, 2550). Its explosion fields are left untouched, because a
    // blast that is already running is handled on its own by the draw.
    EXPECT_EQ(*s.x, c.freed ? -500.0f : c.x);
    EXPECT_EQ(*s.y, c.freed ? 2550.0f : c.y);
    EXPECT_EQ(*s.exploding, 1);
    EXPECT_EQ(*s.frame, 3);
    EXPECT_EQ(*s.spare, 4);
    EXPECT_EQ(*s.cycles, 1);
  }
}

// Moves slot 0 until it is freed and returns where it was before that move.
std::array<float, 2> LastPlaceBeforeLeaving(const NarrowSmallKind& k) {
  const SlotRef s = k.at(0);
  std::array<float, 2> last{*s.x, *s.y};
  // The 100000 cap stops the loop if the slot is never freed. `last` is updated before each move,
  // so on exit it holds the place just before the move that freed the slot.
  for (int i = 0; i < 100000 && *s.active != 0; ++i) {
    last = {*s.x, *s.y};
    k.move(0);
  }
  EXPECT_EQ(*s.active, 0);
  return last;
}

// From (10, 0) the diver needs 480 px down but 530 px across. With vy 129 it crosses y 480 while x
// is still inside, and with the speeds swapped it crosses x 540 first, so the last step is checked
// on both axes.
TEST_F(NarrowSmallKindTest, ASteepDiverLeavesAtTheBottomAndAFlatOneAtTheSide) {
  const NarrowSmallKind& diverL = KindNamed("DiverL");
  PlaceAt(diverL.at(0), 10, 0, 30, 129);
  auto last = LastPlaceBeforeLeaving(diverL);
  EXPECT_GT(last[1] + 129.0f / 64.0f, 480.0f);
  EXPECT_LT(last[0] + 30.0f / 64.0f, 540.0f);
  PlaceAt(diverL.at(0), 10, 0, 129, 30);
  last = LastPlaceBeforeLeaving(diverL);
  EXPECT_GT(last[0] + 129.0f / 64.0f, 540.0f);
  EXPECT_LT(last[1] + 30.0f / 64.0f, 480.0f);
}

TEST_F(NarrowSmallKindTest, Zak51ACrossesToTheBottomRightCornerAndZak51BToTheBottomLeft) {
  struct Case {
    const char* kind;
    float entryX, exitX;
  };
  for (const Case& c : {Case{"Zak51A", -100, 540}, Case{"Zak51B", 540, -100}}) {
    SCOPED_TRACE(c.kind);
    const NarrowSmallKind& k = KindNamed(c.kind);
    const SlotRef s = k.at(1);
    PlaceAt(s, c.entryX, -160, 170, 64);
    // At vy 64 px/s, 640 moves of 1/64 s cover 640 px on each axis. That takes Zak51A from (−100,
    // −160) to exactly (540, 480) and Zak51B from 540 to −100, and vx 170 plays no part.
    for (int i = 0; i < 640; ++i) k.move(0);  // 640 / 64 seconds
    EXPECT_EQ(*s.x, c.exitX);
    EXPECT_EQ(*s.y, 480.0f);
    EXPECT_EQ(*s.active, 1);
    // y 480 itself is still inside the field, so the slot is freed only on the next move.
    k.move(0);
    EXPECT_EQ(*s.active, 0);
  }
}

// ---------------------------------------------------------------- markers

TEST_F(NarrowSmallKindTest, ALockedMarkerFollowsItsDiverOrGliderAndDrawsTheSight) {
  // A locked marker is placed at the slot's truncated position plus 10, so (200.5, 300.7) gives
  // (210, 310). The sight is drawn as a 60×60 cell right after the body.
  for (const NarrowSmallKind& k : NarrowSmallKinds) {
    if (!k.markers) continue;
    SCOPED_TRACE(k.name);
    blits.clear();
    PlaceAt(k.at(1), 200.5f, 300.7f);
    k.markers[1] = {0, 0, 1, 0};
    k.draw(0);
    EXPECT_EQ(k.markers[1].x, 210);
    EXPECT_EQ(k.markers[1].y, 310);
    ASSERT_EQ(blits.size(), 2u);  // the body and the sight; free slots draw nothing
    EXPECT_EQ(blits[1].picture, LockMarkerPicture);
    EXPECT_EQ(blits[1].x, 210);
    EXPECT_EQ(blits[1].y, 310);
    EXPECT_EQ(blits[1].right, 60);
    EXPECT_EQ(blits[1].bottom, 60);
    // An unlocked marker stays where it is.
    k.markers[2] = {7, 8, 0, 0};
    PlaceAt(k.at(2), 100, 100);
    k.draw(0);
    EXPECT_EQ(k.markers[2].x, 7);
  }
}

// When an enemy is freed, its locked marker is unlocked only if the marker's x lies outside 30 to
// 540, bounds kept. 29 and 541 reset, 30 and 540 do not, and a bottom exit with x 20 resets. The
// marker's y of 5000 is never looked at.
TEST_F(NarrowSmallKindTest, AMarkerIsResetWhenItsEnemyLeavesWithTheMarkerOutsideX30To540) {
  struct Case {
    float x, y;  // where the enemy is when it leaves: left, right or bottom
    int markerX;
    bool reset;
  };
  const Case cases[] = {
      {9.0f, 100, 30, false},  {9.0f, 100, 29, true},   {541.0f, 100, 540, false},
      {541.0f, 100, 541, true}, {200, 481.0f, 200, false}, {200, 481.0f, 20, true},
  };
  // A frame time of zero keeps each slot at its out-of-field place, so the single move is what
  // frees it.
  FrameTime = 0.0f;
  for (const NarrowSmallKind& k : NarrowSmallKinds) {
    if (!k.markers) continue;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(k.name) + " marker " + std::to_string(c.markerX));
      PlaceAt(k.at(0), c.x, c.y);
      k.markers[0] = {c.markerX, 5000, 1, 0};
      k.move(0);
      EXPECT_EQ(*k.at(0).active, 0);
      EXPECT_EQ(k.markers[0].locked, c.reset ? 0 : 1);
      // A slot inside the field leaves its marker alone, wherever the marker lies.
      PlaceAt(k.at(1), 200, 200);
      k.markers[1] = {c.markerX, 5000, 1, 0};
      k.move(0);
      EXPECT_EQ(k.markers[1].locked, 1);
    }
  }
}

// ---------------------------------------------------------------- explosions

TEST_F(NarrowSmallKindTest, AHitEnemyExplodesForFTimesKDrawsWhateverFurtherHitsItTakes) {
  // A death lasts k.calls draws. Kinds with k.stops zero their speed on the first draw. The blast
  // frame counts in spare or in frame depending on the kind. A second hit at draw 5 adds a blast
  // but does not restart the timer. After the last draw the slot is fully cleared and parked, and
  // the marker is unlocked at (−500, 500).
  for (const NarrowSmallKind& k : NarrowSmallKinds) {
    SCOPED_TRACE(k.name);
    blastCount = 0;
    const SlotRef s = k.at(1);
    PlaceAt(s, 200, 100, 10, 5);
    *s.noHit = 1;
    if (k.markers) k.markers[1] = {210, 110, 1, 0};
    k.hit(1);
    EXPECT_EQ(*s.exploding, 1);
    EXPECT_EQ(blastCount, 1);
    for (int call = 1; call < k.calls; ++call) {
      k.draw(0);
      if (call == 1) {
        EXPECT_EQ(*s.vx, k.stops ? 0.0f : 10.0f);
        EXPECT_EQ(*s.vy, k.stops ? 0.0f : 5.0f);
      }
      if (call == 3) {  // the frame runs in the kind's own counter
        EXPECT_EQ(k.countsInSpare ? *s.spare : *s.frame, 3);
        EXPECT_EQ(k.countsInSpare ? *s.frame : *s.spare, 0);
      }
      if (call == 5) k.hit(1);  // a second hit keeps the one explosion going
      ASSERT_EQ(*s.active, 1) << "draw " << call;
    }
    EXPECT_EQ(blastCount, 2);
    if (k.markers) {
      EXPECT_EQ(k.markers[1].locked, 1);  // it stays put during the blast
    }
    k.draw(0);
    EXPECT_EQ(*s.active, 0);
    EXPECT_EQ(*s.exploding, 0);
    EXPECT_EQ(*s.noHit, 0);
    EXPECT_EQ(*s.cycles, 0);
    EXPECT_EQ(*s.frame, 0);
    EXPECT_EQ(*s.spare, 0);
    EXPECT_EQ(*s.x, -500.0f);
    EXPECT_EQ(*s.y, 2550.0f);
    if (k.markers) {
      EXPECT_EQ(k.markers[1].locked, 0);
      EXPECT_EQ(k.markers[1].x, -500);
      EXPECT_EQ(k.markers[1].y, 500);
    }
  }
}

// Negative indices, the index one past the table and a far index are all rejected: no slot
// explodes and no blast is counted.
TEST_F(NarrowSmallKindTest, AHitOutsideTheTableIsIgnored) {
  for (const NarrowSmallKind& k : NarrowSmallKinds) {
    SCOPED_TRACE(k.name);
    k.hit(-1);
    k.hit(k.slots);
    k.hit(1 << 20);
    for (int slot = 0; slot < k.slots; ++slot) EXPECT_EQ(*k.at(slot).exploding, 0);
  }
  EXPECT_EQ(blastCount, 0);
}

// A kind that explodes only while active stops its blast when it is freed mid-death, and its
// next death is shorter by the cycles played; the others play the blast out at the park.
TEST_F(NarrowSmallKindTest, AnEnemyFreedMidDeathStopsOrPlaysItsBlastOutAtThePark) {
  // A frame time of zero keeps the slot still, and y 481 then frees it during the death. Ten draws
  // are one full cycle of 8 frames plus 2 more.
  FrameTime = 0.0f;
  for (const NarrowSmallKind& k : NarrowSmallKinds) {
    SCOPED_TRACE(k.name);
    FreeNarrow();
    const SlotRef s = k.at(0);
    PlaceAt(s, 200, 300);
    k.hit(0);
    for (int i = 0; i < 10; ++i) k.draw(0);  // one cycle and two frames played
    EXPECT_EQ(*s.cycles, 1);
    *s.y = 481.0f;
    k.move(0);
    ASSERT_EQ(*s.active, 0);
    EXPECT_EQ(*s.exploding, 1);
    blits.clear();
    k.draw(0);
    const int counter = k.countsInSpare ? *s.spare : *s.frame;
    // Kinds that need an active slot freeze the blast at frame 2 and draw nothing. A spawn clears
    // exploding but keeps the cycle played, so the next death runs 32 − 8 = 24 draws. The other
    // kinds keep drawing around the park position and play the death out, which clears cycles.
    if (k.needsActive) {
      EXPECT_TRUE(BlitsOf(Zbak2bPicture).empty());
      EXPECT_EQ(counter, 2);
      k.spawn(0);
      EXPECT_EQ(*s.exploding, 0);
      EXPECT_EQ(*s.cycles, 1);
      k.hit(0);
      int calls = 0;
      while (*s.active != 0 && calls < 100) {
        k.draw(0);
        ++calls;
      }
      EXPECT_EQ(calls, 32 - 8);  // F 8, K 4, one cycle played before
    } else {
      ASSERT_FALSE(blits.empty());
      EXPECT_LE(blits[0].x, -400);  // drawn around the park position
      EXPECT_EQ(counter, 3);
      for (int i = 11; i < k.calls; ++i) k.draw(0);
      EXPECT_EQ(*s.exploding, 0);
      EXPECT_EQ(*s.cycles, 0);
    }
  }
}

TEST_F(NarrowSmallKindTest, Zak51WrecksDriftOnAndASpawnCutsAParkedBlastShort) {
  // At vy 64 and a 1/64 s frame time the wreck falls 1 px per move: 470 + 11 = 481 on the 11th
  // move frees it. The 16 draws have by then played two cycles.
  Place(Zak51ATable[0], 300, 470, 170, 64);
  Zak51AHit(0);
  for (int i = 0; i < 16; ++i) {  // one blast frame and one pixel down per frame
    Zak51ADraw(0);
    Zak51AMove(0);
  }
  EXPECT_EQ(Zak51ATable[0].active, 0);  // passed y 480 on the 11th move
  EXPECT_EQ(Zak51ATable[0].exploding, 1);
  EXPECT_EQ(Zak51ATable[0].cycles, 2);
  // The spawn clears active, exploding and spare, but keeps the 2 cycles. That is why the next
  // death ends after only 8 draws.
  Zak51ASpawn(0);
  EXPECT_EQ(Zak51ATable[0].active, 1);
  EXPECT_EQ(Zak51ATable[0].exploding, 0);
  EXPECT_EQ(Zak51ATable[0].spare, 0);
  EXPECT_EQ(Zak51ATable[0].cycles, 2);
  Zak51AHit(0);
  int calls = 0;
  while (Zak51ATable[0].active != 0 && calls < 100) {
    Zak51ADraw(0);
    ++calls;
  }
  EXPECT_EQ(calls, 8);
}

TEST_F(NarrowSmallKindTest, BodiesAreDrawnFromTheirCellAndFreeSlotsOnlyByTheKindsThatDrawThemAll) {
  for (const NarrowSmallKind& k : NarrowSmallKinds) {
    SCOPED_TRACE(k.name);
    blits.clear();
    PlaceAt(k.at(0), 120.9f, 200.7f);
    k.draw(0);
    const auto b = BlitsOf(*k.body);
    ASSERT_EQ(b.size(), k.needsActive ? 1u : static_cast<size_t>(k.slots));
    EXPECT_EQ(b[0].blit, Blit::Put);
    EXPECT_EQ(b[0].x, 120);
    EXPECT_EQ(b[0].y, 200);
    EXPECT_EQ(b[0].left, 0);
    EXPECT_EQ(b[0].top, 0);
    EXPECT_EQ(b[0].right, k.width);
    EXPECT_EQ(b[0].bottom, k.height);
    if (!k.needsActive) {
      EXPECT_EQ(b[1].x, -500);
      EXPECT_EQ(b[1].y, 2550);
    }
  }
}

struct CopyWant {
  int picture;
  Blit blit;
  int x, y;
};

// The third explosion frame (f = 2) of an enemy at (100.7, 200.9): the copies are the first
// blits of the draw, each the 80x80 cell of frame 2.
void CheckThirdFrame(const NarrowSmallKind& k, std::span<const CopyWant> want,
                     std::vector<enemy::BlitRecord>& blits) {
  // Two draws after the hit reach frame 2, and the third draw shows it: the cell runs from 2 × 80
  // = 160 to 240. The copies must come first in that draw, and the blit after them must use
  // another picture.
  const SlotRef s = k.at(0);
  PlaceAt(s, 100.7f, 200.9f);
  k.hit(0);
  k.draw(0);
  k.draw(0);
  blits.clear();
  k.draw(0);
  ASSERT_GE(blits.size(), want.size());
  for (size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    const enemy::BlitRecord& b = blits[i];
    EXPECT_EQ(b.picture, want[i].picture);
    EXPECT_EQ(b.blit, want[i].blit);
    EXPECT_EQ(b.x, want[i].x);
    EXPECT_EQ(b.y, want[i].y);
    EXPECT_EQ(b.left, 160);
    EXPECT_EQ(b.right, 240);
    EXPECT_EQ(b.top, 0);
    EXPECT_EQ(b.bottom, 80);
  }
  if (blits.size() > want.size()) {
    EXPECT_NE(blits[want.size()].picture, want[0].picture);
  }
}

TEST_F(NarrowSmallKindTest, Zak9AndDropperBSpreadTheirCopiesAlikeInBothEffectModes) {
  struct Case {
    const char* kind;
    int effectMode;
    std::vector<CopyWant> copies;
  };
  // The offsets are measured from the truncated position (100, 200). In mode 1 Zak9 and DropperB
  // switch some copies to PutHalf or PutAdd but keep their positions. The single-copy kinds draw
  // with Put in mode 0 and PutAdd in mode 1.
  const Case cases[] = {
      {"Zak9", 0, {{22, Blit::Put, 132, 218}, {22, Blit::Put, 132, 232}, {22, Blit::Put, 108, 228},
                   {22, Blit::Put, 124, 208}, {22, Blit::Put, 100, 200}, {22, Blit::Put, 108, 208}}},
      {"Zak9", 1, {{22, Blit::Put, 132, 218}, {22, Blit::PutHalf, 132, 232},
                   {22, Blit::PutAdd, 108, 228}, {22, Blit::PutHalf, 124, 208},
                   {22, Blit::PutAdd, 100, 200}, {22, Blit::PutAdd, 108, 208}}},
      {"DropperB", 0, {{23, Blit::Put, 108, 228}, {23, Blit::Put, 138, 216}, {23, Blit::Put, 100, 200},
                       {23, Blit::Put, 108, 208}, {23, Blit::Put, 132, 236}}},
      {"DropperB", 1, {{23, Blit::Put, 108, 228}, {23, Blit::Put, 138, 216},
                       {23, Blit::PutAdd, 100, 200}, {23, Blit::PutAdd, 108, 208},
                       {23, Blit::PutAdd, 132, 236}}},
      {"DiverL", 0, {{22, Blit::Put, 100, 200}}},
      {"DiverR", 1, {{22, Blit::PutAdd, 100, 200}}},
      {"GliderL", 1, {{22, Blit::PutAdd, 100, 200}}},
      {"DropperA", 0, {{22, Blit::Put, 100, 200}}},
      {"DropperA", 1, {{22, Blit::PutAdd, 100, 200}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " mode " + std::to_string(c.effectMode));
    FreeNarrow();
    EffectMode = c.effectMode;
    CheckThirdFrame(KindNamed(c.kind), c.copies, blits);
  }
}

TEST_F(NarrowSmallKindTest, Zak51ExplodesInEightFixedBlastsWithPutWhateverTheEffectMode) {
  const std::vector<CopyWant> zak51a = {
      {22, Blit::Put, 75, 235},  {23, Blit::Put, 235, 235}, {22, Blit::Put, 155, 155},
      {22, Blit::Put, 155, 315}, {22, Blit::Put, 98, 178},  {22, Blit::Put, 212, 178},
      {23, Blit::Put, 98, 292},  {23, Blit::Put, 212, 292},
  };
  // Zak51B's blasts are Zak51A's, except that the seventh uses picture 22 instead of 23.
  std::vector<CopyWant> zak51b = zak51a;
  zak51b[6].picture = 22;
  for (int mode : {0, 1, 2}) {
    SCOPED_TRACE(mode);
    FreeNarrow();
    EffectMode = mode;
    CheckThirdFrame(KindNamed("Zak51A"), zak51a, blits);
    CheckThirdFrame(KindNamed("Zak51B"), zak51b, blits);
  }
}

// Zak51 is left out because it draws its blasts in every mode. For the other kinds, mode 2 draws
// neither blast picture, yet the death still ends after exactly k.calls draws.
TEST_F(NarrowSmallKindTest, WithAnotherEffectModeTheOtherKindsDrawNoBlastButItStillRuns) {
  EffectMode = 2;
  for (const NarrowSmallKind& k : NarrowSmallKinds) {
    if (k.body == &Zak51Picture) continue;
    SCOPED_TRACE(k.name);
    blits.clear();
    PlaceAt(k.at(0), 300, 300);
    k.hit(0);
    for (int i = 0; i < k.calls - 1; ++i) k.draw(0);
    EXPECT_TRUE(BlitsOf(Zbak2bPicture).empty());
    EXPECT_TRUE(BlitsOf(Zbak3bPicture).empty());
    EXPECT_EQ(*k.at(0).active, 1);
    k.draw(0);
    EXPECT_EQ(*k.at(0).active, 0);
  }
}

// ---------------------------------------------------------------- hit table rows

const HitRow& RowOf(HitKind kind) {
  // Returns the first row of the given kind. If none exists, a failure is recorded and an empty
  // static row is returned, so the rest of the test can still run.
  for (const HitRow& r : HitTable)
    if (r.kind == kind) return r;
  static const HitRow none{};
  ADD_FAILURE() << "no row for kind " << static_cast<int>(kind);
  return none;
}

struct RowCase {
  const char* name;
  const char* kind;
  HitKind hitKind;
  HitGroup group;
  ShotTableId shotTable;
  float ex, ey;
  int32_t sx, sy;
  // Cases expecting no hit use 0 points. usedUp marks the rows that deactivate the shot when it
  // hits.
  int points;      // 0: no hit
  bool usedUp = false;
};

// The pairs pin down the box edges. The Up group filters out DiverL above y −60 (−60.5 misses).
// Zak9's Second box starts 30 px above the enemy (270 hits, 269 misses). DropperA's Up box reaches
// x + 60 and DropperB's x + 100. DropperA's MainShotDown and ThirdShotRight rows miss at y −10 but
// hit at −3, and SpareShotRight misses at −3.5.
const RowCase RowCases[] = {
    {"DiverL Up at the filter", "DiverL", HitKind::DiverL, HitGroupUp, ShotTableId::ThirdShot, 300, -60, 180, -120, 200},
    {"DiverL filtered out", "DiverL", HitKind::DiverL, HitGroupUp, ShotTableId::ThirdShot, 300, -60.5f, 300, -60, 0},
    {"DiverL Diagonal, left table", "DiverL", HitKind::DiverL, HitGroupDiagonal, ShotTableId::ThirdShotLeft, 300, 300, 260, 350, 150},
    {"DiverL Diagonal, right table uses the shot up", "DiverL", HitKind::DiverL, HitGroupDiagonal, ShotTableId::ThirdShotRight, 300, 300, 360, 240, 150, true},
    {"DiverL Diagonal, spare right table uses it up", "DiverL", HitKind::DiverL, HitGroupDiagonal, ShotTableId::SpareShotRight, 300, 300, 300, 300, 150, true},
    {"DiverL right table, missed: shot flies on", "DiverL", HitKind::DiverL, HitGroupDiagonal, ShotTableId::ThirdShotRight, 300, 300, 361, 300, 0},
    {"DiverR Diagonal, right table: not used up", "DiverR", HitKind::DiverR, HitGroupDiagonal, ShotTableId::ThirdShotRight, 300, 300, 300, 300, 150},
    {"DiverR MainAngled", "DiverR", HitKind::DiverR, HitGroupMainAngled, ShotTableId::MainShotUp, 300, 300, 260, 250, 150},
    {"DiverR Main", "DiverR", HitKind::DiverR, HitGroupMain, ShotTableId::MainShot, 300, 300, 380, 350, 50},
    {"Zak9 Second, top edge", "Zak9", HitKind::Zak9, HitGroupSecond, ShotTableId::SecondShotDown, 300, 300, 380, 270, 50},
    {"Zak9 Second, above it", "Zak9", HitKind::Zak9, HitGroupSecond, ShotTableId::SecondShotDown, 300, 300, 380, 269, 0},
    {"Zak9 Up", "Zak9", HitKind::Zak9, HitGroupUp, ShotTableId::ThirdShot, 300, -30, 180, -90, 150},
    {"GliderL Diagonal", "GliderL", HitKind::GliderL, HitGroupDiagonal, ShotTableId::SpareShotLeft, 300, 300, 260, 240, 200},
    {"GliderL Main", "GliderL", HitKind::GliderL, HitGroupMain, ShotTableId::MainShot, 300, 300, 240, 240, 50},
    {"GliderR MainAngled", "GliderR", HitKind::GliderR, HitGroupMainAngled, ShotTableId::MainShotDown, 300, 300, 360, 350, 200},
    {"GliderR Up", "GliderR", HitKind::GliderR, HitGroupUp, ShotTableId::ThirdShot, 300, 300, 380, 240, 200},
    {"DropperA Main at y -10", "DropperA", HitKind::DropperA, HitGroupMain, ShotTableId::MainShot, 300, -10, 300, 0, 50},
    {"DropperA MainShotUp at y -10", "DropperA", HitKind::DropperA, HitGroupMainAngled, ShotTableId::MainShotUp, 300, -10, 300, 0, 100},
    {"DropperA MainShotDown at y -10", "DropperA", HitKind::DropperA, HitGroupMainAngled, ShotTableId::MainShotDown, 300, -10, 300, 0, 0},
    {"DropperA MainShotDown at y -3", "DropperA", HitKind::DropperA, HitGroupMainAngled, ShotTableId::MainShotDown, 300, -3, 300, 0, 100},
    {"DropperA ThirdShotLeft at y -10", "DropperA", HitKind::DropperA, HitGroupDiagonal, ShotTableId::ThirdShotLeft, 300, -10, 300, 0, 100},
    {"DropperA ThirdShotRight at y -10", "DropperA", HitKind::DropperA, HitGroupDiagonal, ShotTableId::ThirdShotRight, 300, -10, 300, 0, 0},
    {"DropperA ThirdShotRight at y -3", "DropperA", HitKind::DropperA, HitGroupDiagonal, ShotTableId::ThirdShotRight, 300, -3, 300, 0, 100},
    {"DropperA SpareShotRight at y -3.5", "DropperA", HitKind::DropperA, HitGroupDiagonal, ShotTableId::SpareShotRight, 300, -3.5f, 300, 0, 0},
    {"DropperA SpareShotLeft at y -10", "DropperA", HitKind::DropperA, HitGroupDiagonal, ShotTableId::SpareShotLeft, 300, -10, 300, 0, 100},
    {"DropperA Up, right edge", "DropperA", HitKind::DropperA, HitGroupUp, ShotTableId::ThirdShot, 300, 300, 360, 300, 150},
    {"DropperB Up, right edge", "DropperB", HitKind::DropperB, HitGroupUp, ShotTableId::ThirdShot, 300, 300, 400, 300, 150},
    {"DropperB Up, past it", "DropperB", HitKind::DropperB, HitGroupUp, ShotTableId::ThirdShot, 300, 300, 401, 300, 0},
    {"DropperB MainAngled", "DropperB", HitKind::DropperB, HitGroupMainAngled, ShotTableId::MainShotUp, 300, 300, 380, 300, 100},
    {"Zak51A Up, left edge", "Zak51A", HitKind::Zak51A, HitGroupUp, ShotTableId::ThirdShot, 300, 300, 240, 300, 150},
    {"Zak51A Main, left of it", "Zak51A", HitKind::Zak51A, HitGroupMain, ShotTableId::MainShot, 300, 300, 299, 300, 0},
    {"Zak51A Main, far corner", "Zak51A", HitKind::Zak51A, HitGroupMain, ShotTableId::MainShot, 300, 300, 440, 350, 50},
    {"Zak51B Second", "Zak51B", HitKind::Zak51B, HitGroupSecond, ShotTableId::SecondShot, 300, 300, 300, 270, 50},
    {"Zak51B Diagonal", "Zak51B", HitKind::Zak51B, HitGroupDiagonal, ShotTableId::ThirdShotRight, 300, 300, 440, 240, 100},
};

TEST_F(NarrowSmallKindTest, HitTableRowsHitTheKindsScoreAndUseTheShotUpWhereTheTableSays) {
  // Bomb stock is cleared before the cases so that a hit's effect on it cannot vary from case to
  // case.
  BombStock = 0;
  for (const RowCase& c : RowCases) {
    SCOPED_TRACE(c.name);
    FreeNarrow();
    blastCount = 0;
    Score = 0;
    const NarrowSmallKind& k = KindNamed(c.kind);
    PlaceAt(k.at(1), c.ex, c.ey);
    PlayerShot shot{c.sx, c.sy, 10, 0, 1};
    const HitRow& row = RowOf(c.hitKind);
    // Only the one row under test is run, with the case's group and shot table. The shot starts
    // active and stays so unless the row uses it up.
    RunHitBlocks(std::span<const HitRow>(&row, 1), c.group, c.shotTable, c.sx, c.sy, &shot, false);
    const bool hit = c.points != 0;
    EXPECT_EQ(*k.at(1).exploding, hit ? 1 : 0);
    EXPECT_EQ(blastCount, hit ? 1 : 0);
    EXPECT_EQ(Score, c.points);
    EXPECT_EQ(shot.active, c.usedUp ? 0 : 1);
  }
}

TEST_F(NarrowSmallKindTest, TheNarrowKindsRowsFollowZak8InBlockOrder) {
  const HitKind kinds[] = {HitKind::Zak8,    HitKind::DiverL,   HitKind::DiverR,
                           HitKind::Zak9,    HitKind::GliderL,  HitKind::GliderR,
                           HitKind::DropperA, HitKind::DropperB, HitKind::Zak51A,
                           HitKind::Zak51B,  HitKind::SwooperL};
  // Zak51A, Zak51B and SwooperL have 2 slots and the others 3. The rows must start at index 8,
  // which the test after this one relies on.
  const int slots[] = {3, 3, 3, 3, 3, 3, 3, 3, 2, 2, 2};
  ASSERT_GE(HitTable.size(), 8 + std::size(kinds));
  for (size_t i = 0; i < std::size(kinds); ++i) {
    EXPECT_EQ(HitTable[8 + i].kind, kinds[i]) << i;
    EXPECT_EQ(HitTable[8 + i].slots, slots[i]) << i;
  }
}

TEST_F(NarrowSmallKindTest, ABombFragmentHitsTheKindsWithTheMainBoxesAndIsNeverUsedUp) {
  BombStock = 0;
  Score = 0;
  PlaceAt(KindNamed("DiverL").at(0), 300, 300);
  PlaceAt(KindNamed("Zak51B").at(1), 100, 100);
  // The nine rows from DiverL to Zak51B are taken as one span, which holds only because the block
  // order above keeps them next to each other.
  const std::span<const HitRow> rows(&RowOf(HitKind::DiverL), 9);
  EXPECT_EQ(rows.back().kind, HitKind::Zak51B);
  // A fragment passes no shot and sets the bomb flag, so nothing can be used up. Each fragment
  // hits through the Main boxes, and the two hits together score 100.
  RunHitBlocks(rows, HitGroupMain, ShotTableId::None, 380, 350, nullptr, true);
  RunHitBlocks(rows, HitGroupMain, ShotTableId::None, 240, 150, nullptr, true);
  EXPECT_EQ(DiverLTable[0].exploding, 1);
  EXPECT_EQ(Zak51BTable[1].exploding, 1);
  EXPECT_EQ(Score, 100);
}

}  // namespace
