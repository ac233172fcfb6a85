// The score operations: every award goes through one of these three.
#include "world/score.h"

#include <limits>

#include "world/state.h"

namespace {

int32_t ClampToInt32(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// How much each bomb in stock adds to an award, by (DifficultyLevel, DifficultyBoost).
int64_t BombBonusFactor() {
  if (DifficultyBoost == 0 && DifficultyLevel == 1) return 1;
  if (DifficultyBoost == 0 && DifficultyLevel == 2) return 2;
  if (DifficultyBoost == 1 && DifficultyLevel == 1) return 6;
  if (DifficultyBoost == 1 && DifficultyLevel == 2) return 10;
  return 0;
}

// Caps the sum at ScoreCap and raises HiScore with the new score.
void SetCappedScore(int64_t score) {
  if (score > ScoreCap) score = ScoreCap;
  Score = ClampToInt32(score);
  if (Score > HiScore) HiScore = Score;
}

}  // namespace

void AddScore(int points) {
  SetCappedScore(int64_t{Score} + points + BombBonusFactor() * int64_t{BombStock});
}

void AddScorePlain(int32_t points) { SetCappedScore(int64_t{Score} + points); }

void AddScoreUncapped(int64_t points) { Score = ClampToInt32(int64_t{Score} + points); }
