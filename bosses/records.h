#pragma once
// The records the end bosses and their weapon tables are made of.
#include <cstdint>

#include "enemies/records.h"  // PlainShot, AimedShot

struct BossState {
  int32_t frame;              // damage-smoke frame 0..9
  int32_t attackCounter;      // the stage script's attack schedule
  int32_t launchCounters[7];  // one per timed launcher (5, 7 and 6 used by bosses 1, 2, 3)
  float x, y;                 // top-left of the body picture
  float scriptTimer;          // +10 per second
  float hp;
  float defeatTimer;          // +10 per second once hp <= 0
  int32_t noHit;
  int32_t hitFlag;            // set by Hit, cleared by Draw
};

// A slot of the aimed fans and the rotating blades.
struct AimedShot64 {
  int32_t frame;
  int32_t launchTimer;
  int32_t headingDeg;  // blades: drawing angle in degrees
  float x, y;
  float aimDx, aimDy;
  float startX, startY;
  float angle;
  float speed;
  int32_t active;
};

// One missile, moved in whole pixels per frame.
struct MissileSlot {
  float pathTimer;  // loop missiles only
  int32_t x, y;
  int32_t stepX;
  int32_t stepY;
  int32_t active;
};

struct ExplosionSlot {
  int32_t frame;
  float x, y;
};

struct CannonState {
  int32_t step;  // 0..42
  int32_t x, y;  // top-left of the 600x80 beam
  int32_t active;
};

struct BossIntro {
  float x, y;
  float spare;
  float speed;
};

constexpr int MissileLanes = 3;
constexpr int MissileSlots = 13;

// The record of every end boss: position, hit points, clocks and attack schedule.
inline BossState Boss1State;
inline BossState Boss2State;
inline BossState Boss3State;
inline BossState Boss4State;
inline BossState Boss5State;
inline BossState Boss6State;
inline BossState Boss7State;
inline BossState Boss8State;
