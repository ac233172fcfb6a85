// The bomb: its arming schedule, its end with and without stock, the fragments' steps and
// their retire bounds.
#include <gtest/gtest.h>

#include <map>

#include "support/player.h"

namespace {

class BombTest : public PlayerFixture {
protected:
  // Marks a bomb as running (BulletClear 1) with both ready flags and the step counter cleared,
  // the starting point every bomb test needs.
  void Start() {
    BulletClear = 1;
    BombReadyA = BombReadyB = 0;
    BombCounter = 0;
  }
};

TEST_F(BombTest, RingsAreArmedOnTheirStepsAndTheBombEndsTakingOneBomb) {
  BombStock = 1;
  Start();
  // Ring r owns fragments 10r .. 10r + 9. A ring counts as armed when all ten fly, and a partly
  // armed ring fails the test.
  std::map<int, int> armedAt;  // ring -> first step on which its fragments fly
  for (int step = 1; step <= 48; ++step) {
    BombSequence(0);
    for (int ring = 0; ring < 8; ++ring) {
      int flying = 0;
      for (int i = 10 * ring; i < 10 * ring + 10; ++i) flying += BombFragmentTable[i].active;
      if (flying == 10 && !armedAt.count(ring)) armedAt[ring] = step;
      ASSERT_TRUE(flying == 0 || flying == 10);
    }
    ASSERT_EQ(BulletClear, step < 48 ? 1 : 0) << "step " << step;
  }
  // Ring 1 arms on step 3 and each next ring three steps later, with ring 0 last on step 24. The
  // bomb ends on step 48, refilling the ready flags, resetting the counter and using one bomb.
  const std::map<int, int> want = {{1, 3}, {2, 6}, {3, 9}, {4, 12}, {5, 15}, {6, 18}, {7, 21},
                                   {0, 24}};
  EXPECT_EQ(armedAt, want);
  EXPECT_EQ(BombCounter, 0);
  EXPECT_EQ(BombReadyA, 1);
  EXPECT_EQ(BombReadyB, 1);
  EXPECT_EQ(BombStock, 0);
}

TEST_F(BombTest, ABombWithoutStockEndsOnItsFirstStep) {
  BombStock = 0;
  Start();
  BombSequence(0);
  EXPECT_EQ(BulletClear, 0);
  EXPECT_EQ(BombReadyA, 1);
  EXPECT_EQ(BombReadyB, 1);
  // With no stock the bomb ends at once: the counter has still advanced to 1, and no fragment was
  // armed.
  EXPECT_EQ(BombCounter, 1);
  EXPECT_EQ(BombStock, 0);
  for (const BombFragment& f : BombFragmentTable) ASSERT_EQ(f.active, 0);
}

TEST_F(BombTest, TheSecondWaveRearmsOnlyRetiredFragmentsFromTheShipsNewPlace) {
  BombStock = 2;
  PlayerX = 100.0f;
  PlayerY = 200.0f;
  Start();
  for (int step = 1; step <= 26; ++step) {
    BombSequence(0);
    BombHitCheck(0);
  }
  // Ring 1, direction 2 (19 px left a frame) left the field; direction 7 (19 px right) flies.
  EXPECT_EQ(BombFragmentTable[12].active, 0);
  EXPECT_EQ(BombFragmentTable[17].active, 1);
  const int32_t flyingX = BombFragmentTable[17].x;
  PlayerX = 300.0f;
  PlayerY = 250.0f;
  // Step 27 is 24 steps after ring 1 first armed, so ring 1 comes round again. Retired fragment 12
  // re-arms at the ship minus 10, (290, 240), while flying fragment 17 keeps its place.
  BombSequence(0);  // step 27: ring 1 again
  EXPECT_EQ(BombFragmentTable[12].active, 1);
  EXPECT_EQ(BombFragmentTable[12].x, 290);
  EXPECT_EQ(BombFragmentTable[12].y, 240);
  EXPECT_EQ(BombFragmentTable[17].x, flyingX);
}

TEST_F(BombTest, FragmentStepsFollowTheirDirectionNumber) {
  PlayerX = 400.9f;
  PlayerY = 300.9f;
  const int want[10][2] = {{-7, 18}, {-17, 10}, {-19, -1}, {-15, -12}, {-4, -19},
                           {7, -18}, {17, -10}, {19, 1},   {15, 12},   {4, 19}};
  for (int i = 0; i < 10; ++i) BombFragmentSpawn(30 + i);
  // A fragment starts at the truncated ship position minus 10, so 400.9 becomes 390.
  EXPECT_EQ(BombFragmentTable[30].x, 390);
  EXPECT_EQ(BombFragmentTable[30].y, 290);
  EXPECT_EQ(BombFragmentTable[30].speed, 20);
  BombHitCheck(0);
  // Fragment 30 + d has direction d, so the direction is the table index modulo 10, as fragments
  // 12 and 17 in the wave test also show.
  for (int d = 0; d < 10; ++d) {
    EXPECT_EQ(BombFragmentTable[30 + d].x - 390, want[d][0]) << "direction " << d;
    EXPECT_EQ(BombFragmentTable[30 + d].y - 290, want[d][1]) << "direction " << d;
  }
  // An armed fragment is not armed again.
  BombFragmentTable[30].x = 5;
  BombFragmentSpawn(30);
  EXPECT_EQ(BombFragmentTable[30].x, 5);
}

struct BoundCase {
  int32_t x, y;
  bool flies;
};

class FragmentBounds : public BombTest, public ::testing::WithParamInterface<BoundCase> {};

// A fragment flies while x is in [-80, 800] and y in [-20, 540]. One pixel further it retires and
// parks at (-500, 500).
TEST_P(FragmentBounds, RetireOnePixelBeyondTheField) {
  const BoundCase& c = GetParam();
  BombFragment& f = BombFragmentTable[0];
  f.active = 1;
  f.speed = 0;  // stays where it is put
  f.x = c.x;
  f.y = c.y;
  BombHitCheck(0);
  EXPECT_EQ(f.active, c.flies ? 1 : 0);
  if (!c.flies) {
    EXPECT_EQ(f.x, -500);
    EXPECT_EQ(f.y, 500);
  }
}

INSTANTIATE_TEST_SUITE_P(Edges, FragmentBounds,
                         ::testing::Values(BoundCase{800, 100, true}, BoundCase{801, 100, false},
                                           BoundCase{-80, 100, true}, BoundCase{-81, 100, false},
                                           BoundCase{100, 540, true}, BoundCase{100, 541, false},
                                           BoundCase{100, -20, true}, BoundCase{100, -21, false}));

}  // namespace
