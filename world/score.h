#pragma once
// The score operations the kinds, weapons and bosses call. Score and HiScore live in
// world/state.h.
#include <cstdint>

constexpr int32_t ScoreCap = 999999999;

// Adds points (and the bomb-stock bonus) to Score, caps it and raises HiScore with it.
void AddScore(int points);
// Adds points without the bomb-stock bonus, capped, raising HiScore (the hits that pay
// their points straight to the score).
void AddScorePlain(int32_t points);
// Adds points straight to Score, without the cap and without raising HiScore (a boss
// defeat's stage bonus). The sum is taken in 64 bits and kept inside the int32 range.
void AddScoreUncapped(int64_t points);
