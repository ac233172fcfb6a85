// AddScore with its bomb bonus, cap and high score; the HUD's digits.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "game/player.h"
#include "support/hud.h"

namespace {

// One AddScore call: the starting Score, HiScore, bomb stock, difficulty level and boost, the
// points added, and the Score and HiScore expected after it.
struct ScoreCase {
  std::string name;
  int32_t score, hiScore, bombs, level, boost, points;
  int32_t wantScore, wantHiScore;
};

class AddScoreTest : public ::testing::TestWithParam<ScoreCase> {};

TEST_P(AddScoreTest, AddsPointsAndBombBonusCapsAndRaisesHiScore) {
  const ScoreCase& c = GetParam();
  Score = c.score;
  HiScore = c.hiScore;
  BombStock = c.bombs;
  DifficultyLevel = c.level;
  DifficultyBoost = c.boost;
  // The bomb stock is added on top of the points, scaled by the difficulty: LevelTwoDoubles gives
  // 0 + 10 + 3×2 = 16, BoostSixfold 10 + 3×6 = 28, and both together 10 + 3×10 = 40.
  AddScore(c.points);
  EXPECT_EQ(Score, c.wantScore);
  EXPECT_EQ(HiScore, c.wantHiScore);
  // The bonus reads the stock without spending it.
  EXPECT_EQ(BombStock, c.bombs);
  DifficultyLevel = 1;
  DifficultyBoost = 0;
}

// Positive totals stop at 999999999 even when the score was already above it or the sum would pass
// INT32_MAX; negative totals go below zero and stop at INT32_MIN, and HiScore follows Score upward
// only.
INSTANTIATE_TEST_SUITE_P(
    Cases, AddScoreTest,
    ::testing::Values(
        ScoreCase{"Plain", 0, 500, 0, 1, 0, 100, 100, 500},
        ScoreCase{"FiveBombsAddFive", 1000, 500, 5, 1, 0, 300, 1305, 1305},
        ScoreCase{"ZeroStillAddsTheBombs", 498, 500, 3, 1, 0, 0, 501, 501},
        ScoreCase{"LevelTwoDoubles", 0, 500, 3, 2, 0, 10, 16, 500},
        ScoreCase{"BoostSixfold", 0, 500, 3, 1, 1, 10, 28, 500},
        ScoreCase{"LevelTwoBoostTenfold", 0, 500, 3, 2, 1, 10, 40, 500},
        ScoreCase{"CapsAtNineNines", 999999990, 999999990, 1, 1, 0, 500, 999999999, 999999999},
        ScoreCase{"BossBonusAboveCapIsCapped", 1500000000, 900000000, 0, 1, 0, 0, 999999999,
                  999999999},
        ScoreCase{"NoWrapNearInt32Max", INT32_MAX - 10, 500, 2, 1, 0, 500, 999999999, 999999999},
        ScoreCase{"NegativePointsGoBelowZero", 1000, 5000, 0, 1, 0, -2000, -1000, 5000},
        ScoreCase{"NegativeSaturatesAtInt32Min", INT32_MIN + 10, 500, 0, 1, 0, -2000, INT32_MIN,
                  500}),
    [](const auto& info) { return info.param.name; });

TEST(AddScoreUncappedTest, LeavesTheCapAndHiScoreAloneAndSaturates) {
  Score = 999999000;
  HiScore = 999999000;
  // 999999000 + 3000000 passes the cap and stays there while HiScore does not follow; the 64-bit
  // 3e9 then stops at INT32_MAX instead of wrapping.
  AddScoreUncapped(3000000);
  EXPECT_EQ(Score, 1002999000);
  EXPECT_EQ(HiScore, 999999000);
  AddScoreUncapped(int64_t{3} * 1000000000);
  EXPECT_EQ(Score, INT32_MAX);
  Score = 0;
  HiScore = 500;
}

class HudTest : public HudFixture {};

struct HudCase {
  std::string name;
  int32_t score, hiScore, lives, bombs;
  std::string big, hi, lives3, bombs2;
};

class HudDigits : public HudFixture, public ::testing::WithParamInterface<HudCase> {};

// Big reads the nine score cells and Small the given count of cells from an x; in the expected
// strings '.' is a cell with no digit drawn.
TEST_P(HudDigits, ShowOnlyDigitCharacters) {
  const HudCase& c = GetParam();
  Score = c.score;
  HiScore = c.hiScore;
  Lives = c.lives;
  BombStock = c.bombs;
  HudDraw();
  EXPECT_EQ(Big(9, 60), c.big);
  EXPECT_EQ(Small(300, 9, 66), c.hi);
  EXPECT_EQ(Small(440, 3, 66), c.lives3);
  EXPECT_EQ(Small(520, 2, 66), c.bombs2);
  // The labels before the bombs and before the lives.
  EXPECT_EQ(BackPixel(490, 66), 171);
  EXPECT_EQ(BackPixel(410, 66), 201);
  Score = 0;
  HiScore = 500;
}

// A number wider than its cells shows its leading digits: 1234567890 shows 123456789, and
// INT32_MIN shows an empty sign cell then 21474836, its first eight digits; negative lives or
// bombs leave every cell empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, HudDigits,
    ::testing::Values(
        HudCase{"NewGame", 0, 500, 999, 0, "000000000", "000000500", "999", "00"},
        HudCase{"Ordinary", 123456, 987654, 983, 7, "000123456", "000987654", "983", "07"},
        HudCase{"NegativeScoreLeavesTheSignCellEmpty", -2000, 500, 5, 3, ".00002000",
                "000000500", "005", "03"},
        HudCase{"OverCapShowsTheFirstNine", 1234567890, 999999999, 111, 12, "123456789",
                "999999999", "111", "12"},
        HudCase{"NegativeLivesAndBombsShowNothing", 0, 500, -9, -1, "000000000", "000000500",
                "...", ".."},
        HudCase{"LongStocksShowTheirFirstDigits", 0, 500, 1234, 123, "000000000", "000000500",
                "123", "12"},
        HudCase{"MostNegativeScore", INT32_MIN, 500, 0, 0, ".21474836", "000000500", "000",
                "00"}),
    [](const auto& info) { return info.param.name; });

}  // namespace
