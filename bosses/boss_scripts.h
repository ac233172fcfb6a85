#pragma once
// The timeline engine of the boss flight paths, shared by every boss's Script.
#include <cstdint>
#include <span>

#include "bosses/records.h"

namespace bossscript {

enum class Action {
  Set,   // x, y := a, b
  Move,  // x += a * FrameTime, y += b * FrameTime (px/s)
  Loop,  // scriptTimer := a
};

// A range of the timer: from low (exclusive when lowOpen) to high (inclusive).
struct Window {
  float low;
  bool lowOpen;
  float high;
  Action action;
  float a, b;
  bool Holds(float t) const;
};

// scriptTimer += 10 per second.
void Advance(BossState& boss);
void Apply(BossState& boss, const Window& w);
// Applies every window that holds the timer, in order.
void RunWindows(BossState& boss, std::span<const Window> windows);

// A picture flown up the screen before a boss enters: while the timer lies in [0, placeEnd]
// it is placed at (x, y) with its speed; while it lies in (riseStart, riseEnd] it is put at x
// again and rises until its y is below -gone, where it is parked off the screen. When the
// row names a picture, both windows draw it at its position (truncated) before moving it.
struct IntroRow {
  BossIntro* intro;
  float x, y, speed;
  float placeEnd, riseStart, riseEnd;
  float gone;
  const int32_t* picture;  // null: the script does not draw it
  int32_t w, h;
};
void RunIntro(float timer, const IntroRow& row);

}  // namespace bossscript

// ---------------------------------------------------------------- the bosses
// The records of the entry pictures, and each boss's Script over its timeline.
inline BossIntro Boss1Intro;
inline BossIntro Boss5Intro;
inline BossIntro Boss7Intro;

void Boss1Script();
void Boss2Script();
void Boss3Script();

// Bosses 4 to 8.
void Boss4Script();
void Boss5Script();
void Boss6Script();
void Boss7Script();
void Boss8Script();
