#pragma once
#include <cstdint>

// The game's pseudo-random source: the classic linear congruential generator with results
// 0..32767, seedable, one sequence for the whole process (engine effects and game alike).
inline uint32_t RandomState = 1;

constexpr int RandMax = 32767;

inline void SeedRand(uint32_t seed) { RandomState = seed; }

inline int Rand() {
  RandomState = RandomState * 214013u + 2531011u;
  return static_cast<int>((RandomState >> 16) & 0x7fffu);
}
