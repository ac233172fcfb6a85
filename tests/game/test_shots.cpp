// The player-shot pass and the bomb's collision pass over rows of test kinds: steps and
// bounds, shot copies, filters and truncation, the effect classes, table exceptions and the
// carrier pick-up. The real kinds' rows are added with their kinds.
#include <gtest/gtest.h>

#include <vector>

#include "support/player.h"
#include "weapons/hit_table.h"

namespace {

// An enemy slot parked at (-500, 2550), away from every box until a test moves it; a nonzero noHit
// keeps it out of the pass, as the last Filters case shows.
struct TestEnemy {
  float x = -500.0f, y = 2550.0f;
  int32_t noHit = 0;
};
// The record form read through RecordOf: the same place and noHit, plus hp, which the Large,
// Counter and Boss cells change.
struct TestLarge {
  float x = -500.0f, y = 2550.0f;
  int32_t noHit = 0;
  float hp = 0.0f;
};

TestEnemy Small[3];
TestLarge Big;
TestLarge Chief;
std::vector<int> SmallHits;
int BigHits = 0;
int ChiefHits = 0;

void SmallHit(int slot) { SmallHits.push_back(slot); }

// HitBox gives x from, x to, y from and y to about the enemy's point; here x spans -60 to +60, the
// right edge the Filters cases probe.
constexpr HitBox SmallBox{-60, 60, -60, 50};
// The filter reads the enemy's float y; each hit is worth 50, or 52 with two bombs in stock.
constexpr HitCell SmallCell = Piercing(YAtLeast(-45.0f), SmallBox, 50);

// A small kind, a large enemy and an end boss, with the exceptions of single tables.
const HitRow Rows[] = {
    {HitKind::DropperA, 3, SlotOf<Small>, SmallHit,
     {PiercingInline(YAtLeast(-45.0f), SmallBox, 20), SmallCell, SmallCell, SmallCell,
      SmallCell},
     0,
     {FilterIn(ShotTableId::MainShotDown, YAtLeast(-3.0f)),
      UseUpIn(ShotTableId::ThirdShotRight, UseUp::First)}},
    {HitKind::CarrierB, 1, RecordOf<Big>, [](int) { ++BigHits; },
     {Counter(YAtLeast(-30.0f), {0, 120, -60, 180}, 500, UseUp::First),
      Counter(YAtLeast(-30.0f), {60, 180, -60, 200}, 500, UseUp::Never),
      Large(XAtMost(560.0f), {60, 140, -20, 140}, 97.0f),
      Large(XAtMost(560.0f), {60, 140, -20, 140}, 89.0f),
      Large(XAtMost(560.0f), {60, 140, -20, 140}, 97.0f)},
     200},
    {HitKind::Boss1, 1, RecordOf<Chief>, [](int) { ++ChiefHits; },
     {Boss({20, 300, 10, 200}, 150, 60.0f), Boss({80, 300, 10, 200}, 100, 20.0f),
      Boss({60, 400, 60, 240}, 50, 50.0f), Boss({60, 400, 60, 240}, 100, 20.0f),
      Boss({60, 400, 60, 240}, 50, 50.0f)}},
};

class ShotPassTest : public PlayerFixture {
protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    for (TestEnemy& e : Small) e = TestEnemy{};
    Big = TestLarge{};
    Chief = TestLarge{};
    SmallHits.clear();
    BigHits = ChiefHits = 0;
    BombStock = 0;
    Score = 0;
  }
  static void Pass() { ShotHitCheckWith(Rows); }
  // A flying shot at (x, y) with step (dx, dy); each table applies the step its own way, as the
  // ShotSteps cases show.
  static void Fly(PlayerShot& s, int x, int y, int dx, int dy) { s = PlayerShot{x, y, dx, dy, 1}; }
};

TEST_F(ShotPassTest, AShotRetiredInThisPassIsStillTestedOnIt) {
  Small[0].x = 810.0f;
  Small[0].y = 300.0f;
  // 790 + 20 lands on 810, past the right bound, so this pass moves, retires and still tests the
  // shot; Small[0] at 810 lies in its box.
  Fly(MainShotTable[1], 790, 300, 20, 0);
  Pass();
  EXPECT_EQ(MainShotTable[1].x, 810);
  EXPECT_EQ(MainShotTable[1].active, 0);
  EXPECT_EQ(SmallHits, std::vector<int>{0});
  EXPECT_EQ(Score, 50);
  Pass();  // no longer moved or tested
  EXPECT_EQ(MainShotTable[1].x, 810);
  EXPECT_EQ(SmallHits.size(), 1u);
}

struct StepCase {
  PlayerShot* table;
  PlayerShot start;
  int32_t wantX, wantY, wantActive;
};

class ShotSteps : public ShotPassTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShotSteps, MoveByTheirTablesStepAndRetireAtItsBound) {
  // ThirdShotTable rises by dy plus 2, retiring at -67 but keeping -42, and ThirdShotRightTable
  // retires at -61; MainShotTable keeps a shot at x 800 while SecondShotTable retires one at 801;
  // SecondShotSteepUpTable keeps one at y -908.
  const StepCase cases[] = {
      {ThirdShotTable, {100, -45, 6, 20, 1}, 100, -67, 0},
      {ThirdShotTable, {100, -20, 6, 20, 1}, 100, -42, 1},
      {ThirdShotLeftTable, {100, 10, 6, 20, 1}, 94, -10, 1},
      {ThirdShotRightTable, {100, -41, 6, 20, 1}, 106, -61, 0},
      {MainShotTable, {780, 300, 20, 9, 1}, 800, 300, 1},
      {MainShotUpTable, {100, 300, 20, 4, 1}, 120, 296, 1},
      {MainShotDownTable, {100, 300, 20, 4, 1}, 120, 304, 1},
      {SpareShotLeftTable, {100, 300, 6, 20, 1}, 94, 280, 1},
      {SpareShotRightTable, {100, 300, 6, 20, 1}, 106, 280, 1},
      {SecondShotTable, {781, 300, 20, 9, 1}, 801, 300, 0},
      {SecondShotUpTable, {100, 300, 28, 4, 1}, 128, 296, 1},
      {SecondShotDownTable, {100, 300, 28, 4, 1}, 128, 304, 1},
      {SecondShotSteepUpTable, {100, -900, 20, 8, 1}, 120, -908, 1},
      {SecondShotSteepDownTable, {100, 300, 20, 8, 1}, 120, 308, 1},
      {ThirdShotWideLeftTable, {100, 300, 10, 20, 1}, 100, 300, 1},  // never moved
  };
  const StepCase& c = cases[GetParam()];
  c.table[5] = c.start;
  Pass();
  EXPECT_EQ(c.table[5].x, c.wantX);
  EXPECT_EQ(c.table[5].y, c.wantY);
  EXPECT_EQ(c.table[5].active, c.wantActive);
}

// The range must match the count of cases above.
INSTANTIATE_TEST_SUITE_P(Tables, ShotSteps, ::testing::Range(0, 15));

TEST_F(ShotPassTest, APiercingShotHitsEverySlotInItsBoxOnEveryFrame) {
  Small[0].x = Small[1].x = 400.0f;
  Small[0].y = Small[1].y = 300.0f;
  Small[1].x = 430.0f;
  BombStock = 2;
  Fly(MainShotTable[1], 410, 300, 0, 0);  // stays put
  for (int f = 0; f < 4; ++f) Pass();
  EXPECT_EQ(SmallHits, (std::vector<int>{0, 1, 0, 1, 0, 1, 0, 1}));
  // Eight hits at 50 plus 2 bombs each; the shot stays active throughout.
  EXPECT_EQ(Score, 8 * 52);
  EXPECT_EQ(MainShotTable[1].active, 1);
}

struct FilterCase {
  float x, y;
  int32_t noHit;
  bool hit;
};

class Filters : public ShotPassTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(Filters, TestTheFloatBeforeTruncatingTowardZero) {
  const FilterCase& c = GetParam();
  Small[2].x = c.x;
  Small[2].y = c.y;
  Small[2].noHit = c.noHit;
  // The box's right edge (+60) lies exactly on the shot: x -0.9 truncates to 0 and is hit,
  // x -1.0 is not.
  Fly(MainShotTable[1], 40, 0, 20, 0);
  Pass();
  EXPECT_EQ(SmallHits.size(), c.hit ? 1u : 0u);
}

// The float is filtered before truncation: y -45.5 would truncate to -45 and pass YAtLeast(-45),
// yet it misses.
INSTANTIATE_TEST_SUITE_P(Cases, Filters,
                         ::testing::Values(FilterCase{-0.9f, 0.0f, 0, true},
                                           FilterCase{-1.0f, 0.0f, 0, false},
                                           FilterCase{-0.9f, -45.0f, 0, true},
                                           FilterCase{-0.9f, -45.5f, 0, false},
                                           FilterCase{-0.9f, 0.0f, 1, false}));

TEST_F(ShotPassTest, ALargeEnemyUsesTheShotUpLosesHpAndExplodesAtZero) {
  Big.x = 300.0f;
  Big.y = 200.0f;
  Big.hp = 0.5f;
  BombStock = 1;
  Fly(MainShotTable[2], 360, 250, 20, 0);  // lands at 380
  Pass();
  EXPECT_EQ(MainShotTable[2].active, 0);
  // The shot lands at (380, 250), +80 and +50 from Big; 0.5 − 97/60 ≈ -1.12 is at or below zero,
  // so the hit callback runs, and the award is 300 plus 1 bomb.
  EXPECT_FLOAT_EQ(Big.hp, 0.5f - 97.0f / 60.0f);
  EXPECT_EQ(BigHits, 1);
  EXPECT_EQ(Score, 301);
  Fly(MainShotTable[3], 360, 250, 20, 0);  // the next one explodes it again
  Pass();
  EXPECT_EQ(BigHits, 2);
  EXPECT_EQ(Score, 602);

  Big.hp = 280.0f;
  Fly(MainShotUpTable[3], 360, 254, 20, 4);
  Pass();
  EXPECT_FLOAT_EQ(Big.hp, 280.0f - 89.0f / 60.0f);
  EXPECT_EQ(BigHits, 2);
  // The up table's cell takes 89/60 instead; hp stays above zero so there is no explosion, yet the
  // hit still scores 301.
  EXPECT_EQ(Score, 903);
}

TEST_F(ShotPassTest, AUsedUpShotStillReachesTheLaterBlocksOfItsPass) {
  Big.x = 300.0f;
  Big.y = 200.0f;
  Big.hp = 280.0f;
  Chief.x = 300.0f;
  Chief.y = 200.0f;
  Chief.hp = 500.0f;
  Fly(MainShotTable[1], 360, 300, 20, 0);
  // The shot lands at (380, 300), inside both Big's box and Chief's; used up on Big, it still hits
  // Chief later in the same pass: 300 plus Chief's 50.
  Pass();
  EXPECT_EQ(MainShotTable[1].active, 0);
  EXPECT_EQ(Score, 300 + 50);
  EXPECT_EQ(ChiefHits, 1);
  EXPECT_FLOAT_EQ(Chief.hp, 500.0f - 50.0f / 60.0f);
}

TEST_F(ShotPassTest, AnEndBossIsTestedFromRowZeroDown) {
  Chief.x = 300.0f;
  Chief.hp = 500.0f;
  // -0.5 would truncate to 0, yet only the 0.0 pass hits: the boss's float y must be at least 0.
  for (float y : {-0.5f, 0.0f}) {
    Chief.y = y;
    Fly(SecondShotTable[1], 380, 100, 20, 0);
    Pass();
  }
  EXPECT_EQ(ChiefHits, 1);
  EXPECT_EQ(Active(SecondShotTable), 0);  // the one that landed is used up
}

TEST_F(ShotPassTest, TheCounterClassRisesAndAwardsFromTwentyFive) {
  Big.x = 300.0f;
  Big.y = 200.0f;
  Big.hp = 280.0f;
  Fly(ThirdShotTable[1], 350, 282, 0, 0);  // climbs 2 a frame: y 280
  Pass();
  // The Counter cell raises hp by one a hit, 280 to 281, calls the hit callback each time and
  // awards its 500.
  EXPECT_FLOAT_EQ(Big.hp, 281.0f);
  EXPECT_EQ(BigHits, 1);
  EXPECT_EQ(Score, 500);
  EXPECT_EQ(ThirdShotTable[1].active, 0);  // used up in the straight-up table

  Fly(ThirdShotLeftTable[1], 400, 300, 0, 0);
  Pass();
  Pass();
  EXPECT_EQ(ThirdShotLeftTable[1].active, 1);  // flies on in the diagonal tables
  // Two passes in the diagonal table, whose cell never uses the shot up: hp 283 and two more hits.
  EXPECT_FLOAT_EQ(Big.hp, 283.0f);
  EXPECT_EQ(BigHits, 3);
}

TEST_F(ShotPassTest, TheInlineAwardHasNoBombBonusAndKeepsTheCap) {
  Small[0].x = 400.0f;
  Small[0].y = 300.0f;
  Score = 999999990;
  HiScore = 500;
  BombStock = 5;
  Fly(ThirdShotTable[1], 400, 302, 0, 0);
  Pass();
  // 20 is added with no bomb bonus though 5 bombs are held; the total stops at the cap and HiScore
  // follows; then 100 + 20 = 120.
  EXPECT_EQ(Score, 999999999);
  EXPECT_EQ(HiScore, 999999999);
  Score = 100;
  Fly(ThirdShotTable[1], 400, 302, 0, 0);
  Pass();
  EXPECT_EQ(Score, 120);
}

TEST_F(ShotPassTest, TableExceptionsApplyOnlyToTheirTable) {
  Small[0].x = 400.0f;
  Small[0].y = -10.0f;
  Fly(MainShotTable[1], 380, -10, 20, 0);
  Fly(MainShotDownTable[1], 380, -14, 20, 4);
  Pass();
  EXPECT_EQ(SmallHits, std::vector<int>{0});  // the down table's filter is y >= -3

  SmallHits.clear();
  // Both right tables step (394, 120) by (6, 20) onto (400, 100), the enemy's own point; the
  // UseUpIn exception names only ThirdShotRightTable.
  Small[0].y = 100.0f;
  Fly(ThirdShotRightTable[1], 394, 120, 6, 20);   // used up before its hit
  Fly(SpareShotRightTable[1], 394, 120, 6, 20);   // flies on
  Pass();
  EXPECT_EQ(SmallHits, (std::vector<int>{0, 0}));
  EXPECT_EQ(ThirdShotRightTable[1].active, 0);
  EXPECT_EQ(SpareShotRightTable[1].active, 1);
}

struct PickupCase {
  int px, py;
  float cy;
  bool picked;
};

class CarrierPickup : public ShotPassTest, public ::testing::WithParamInterface<PickupCase> {};

TEST_P(CarrierPickup, TouchesWithinItsBoxAndAwardsOnTheNextDraw) {
  const PickupCase& c = GetParam();
  PowerCarrier.active = 1;
  PowerCarrier.x = 300.7f;
  PowerCarrier.y = c.cy;
  // The fractions of the carrier's 300.7 and the player's .9 drop away: x 350 (+50) and 240 (-60)
  // touch while 351 and 239 do not, y 230 (+30 from 200) touches while 231 does not, and the
  // carrier at y 0 with the player at -20 is not picked up.
  PlayerX = static_cast<float>(c.px) + 0.9f;
  PlayerY = static_cast<float>(c.py) + 0.9f;
  BombStock = 2;
  Pass();
  EXPECT_EQ(PowerCarrier.hit, c.picked ? 1 : 0);
  EXPECT_EQ(Score, c.picked ? 502 : 0);
  PowerCarrierDraw();
  Pass();  // the carrier is gone: one touch scores once
  EXPECT_EQ(Score, c.picked ? 502 : 0);
  // PowerCarrierDraw adds the two bombs and removes the carrier, so the pass after it has nothing
  // to touch.
  EXPECT_EQ(BombStock, c.picked ? 4 : 2);
  EXPECT_EQ(PowerCarrier.active, c.picked ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Edges, CarrierPickup,
                         ::testing::Values(PickupCase{350, 230, 200.5f, true},
                                           PickupCase{351, 230, 200.5f, false},
                                           PickupCase{240, 140, 200.5f, true},
                                           PickupCase{239, 140, 200.5f, false},
                                           PickupCase{300, 230, 200.5f, true},
                                           PickupCase{300, 231, 200.5f, false},
                                           PickupCase{300, -20, 0.0f, false}));

class BombPassTest : public ShotPassTest {
protected:
  static void BombPass() { BombHitCheckWith(Rows); }
};

TEST_F(BombPassTest, FragmentsAreTestedAfterTheirMoveAndNeverUsedUp) {
  Small[0].x = 500.0f;
  Small[0].y = 300.0f;
  PlayerX = 510.0f;  // armed at (500, 290): inside the box before it moves
  PlayerY = 300.0f;
  BombFragmentSpawn(7);  // direction 7: +19, +1 a frame
  BombPass();
  EXPECT_EQ(BombFragmentTable[7].x, 519);
  EXPECT_EQ(SmallHits, std::vector<int>{0});
  // x 538 and 557 still lie within 60 of the enemy at 500, each at y 292 and 293.
  BombPass();
  BombPass();
  EXPECT_EQ(SmallHits.size(), 3u);
  EXPECT_EQ(BombFragmentTable[7].active, 1);
  BombPass();  // x 576: outside +60
  EXPECT_EQ(SmallHits.size(), 3u);
}

TEST_F(BombPassTest, ARetiredFragmentIsNotTestedAndLargeBoxesAreWider) {
  Big.x = 500.0f;
  Big.y = 200.0f;
  Big.hp = 280.0f;
  BombFragment& f = BombFragmentTable[0];
  f.active = 1;
  f.speed = 0;
  f.x = 690;  // +190: beyond the shots' +140, inside the bomb's +200
  f.y = 250;
  BombPass();
  EXPECT_FLOAT_EQ(Big.hp, 280.0f - 97.0f / 60.0f);
  EXPECT_EQ(Score, 300);
  // Big moves to 700 so 801 is +101 from it, inside the Large box; the score stays 300 because
  // this fragment retires and, unlike a shot, is not tested on its retiring pass.
  f.x = 801;
  Big.x = 700.0f;
  BombPass();
  EXPECT_EQ(f.active, 0);
  EXPECT_EQ(Score, 300);
}

TEST(HitTableTest, HoldsNoRowForAKindThatIsNotBuilt) {
  // Unlike the Rows above, this walks the real HitTable: each row needs a positive slot count, a
  // target accessor and a hit callback.
  for (const HitRow& row : HitTable) {
    EXPECT_GT(row.slots, 0);
    EXPECT_NE(row.target, nullptr);
    EXPECT_NE(row.hit, nullptr);
  }
}

}  // namespace
