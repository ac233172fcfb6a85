#pragma once
// The timeline engine of the boss flight paths, shared by every boss's Script.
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
