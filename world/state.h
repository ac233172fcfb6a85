#pragma once
// The state every floor reads: the ship, the score, the lives and bombs, the mode flags and
// the stage clocks. Each value has one writer (the game's player, scenes and resets, or the
// weapon that spends it); the kinds, weapons and bosses only read it, except where a kind's
// shot clears PlayerAlive on contact (world/contact.h) or a hit pays points (world/score.h).
#include <cstdint>

inline float PlayerX = 0.0f;  // top-left corner of the 80x60 ship
inline float PlayerY = 0.0f;
inline int32_t PlayerAlive = 1;
inline int32_t PlayerInvincible = 0;
inline int32_t Facing = 1;  // 1 right, 2 left, 0 none (title): no weapon fires
inline int32_t WeaponLevel1 = 0;
inline int32_t WeaponLevel2 = 0;
inline int32_t Lives = 999;
inline int32_t BombStock = 0;
inline int32_t Pause = 0;
inline int32_t GameOver = 0;
inline int32_t Score = 0;
inline int32_t HiScore = 0;
inline int32_t BulletClear = 0;  // 1 while a bomb runs: enemy shots are freed
inline int32_t CourseFlags[3] = {1, 0, 0};
inline int32_t DifficultyLevel = 1;
inline int32_t DifficultyBoost = 0;
inline int32_t EffectMode = 0;
inline int32_t SimpleBackground = 0;
inline int32_t MouseControl = 0;
inline int32_t KeyboardControl = 1;
inline int32_t IntroFlag = 0;
inline float StageClock = 0.0f;
inline float StageClock2 = 0.0f;
