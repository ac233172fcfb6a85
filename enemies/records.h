#pragma once
// The records every enemy table is made of: the slots of the kinds, their lock-on markers,
// their shots, beams and missiles, and the single records of the large enemies.
//
// Free slots wait at the park position (world/park.h): float records at x -500, y 2550 (the
// path kinds at y -2550 after a stage reset), integer records (markers, lasers, missiles) at
// x -500, y 500.
#include <cstdint>

// One frame of a death's explosion: the cell counter steps through `cells` cells and counts a
// round each time it wraps to the first. True once `rounds` rounds have ended; the caller
// then frees the record and clears both counters.
inline bool ExplosionStep(int32_t& cell, int32_t& roundsDone, int cells = 8, int rounds = 4) {
  cell += 1;
  if (cell > cells - 1) {
    cell = 0;
    roundsDone += 1;
  }
  return roundsDone > rounds - 1;
}

// One slot of a small kind (and the single record of a gunship).
struct EnemyRecord {
  int32_t cycles;  // explosion cycles completed in the current death
  int32_t frame;   // explosion frame of the kinds that count it here
  int32_t spare;   // zeroed by a spawn; several kinds count their explosion frame here
  float x, y;      // top-left corner of the body
  float vx, vy;    // px/s, applied in the kind's own directions
  int32_t noHit;   // the collision passes skip the slot while not 0
  int32_t active;
  int32_t exploding;
};

// One slot of DiverL and DiverR: the EnemyRecord fields and one more word.
struct EnemyRecord44 {
  int32_t cycles;
  int32_t spare;
  int32_t unused;
  int32_t frame;
  float x, y;
  float vx, vy;
  int32_t noHit;
  int32_t active;
  int32_t exploding;
};

// One slot of a wave kind (Streamer, Hook, Zak12 and Zak4 kinds).
struct EnemyRecord48 {
  int32_t cycles;
  int32_t frame;       // explosion cell 0..7
  int32_t spawnTimer;  // counted by the kind's SpawnWave
  int32_t spare;
  float pathTimer;     // clock of the path script
  float x, y;
  float vx, vy;
  int32_t noHit;
  int32_t active;
  int32_t exploding;
};

// The lock-on marker of one slot of a lockable kind.
struct LockMarker {
  int32_t x, y;  // top-left of the 60x60 sight
  int32_t locked;
  int32_t spare;
};

// An enemy shot with a fixed velocity.
struct PlainShot {
  int32_t frame;
  int32_t launchTimer;
  float x, y;
  float vx, vy;
  int32_t spare;
  int32_t active;
};

// An enemy shot flying along an angle.
struct AimedShot {
  int32_t frame;
  int32_t launchTimer;
  float x, y;
  float spareA, spareB, spareC;
  float aimDx, aimDy;    // aim point minus start point
  float startX, startY;  // the start point, copied at Fire
  float angle;           // radians, 0 right, pi/2 down
  float speed;
  int32_t spare;
  int32_t active;
};

// One shot of the 25-shot timed fan of the Divers.
struct TimedAimedShot {
  int32_t frame;
  float x, y;
  int32_t spareA, spareB, spareC;
  int32_t timer;
  int32_t active;
  float aimDx, aimDy;
  float startX, startY;
  float angle;
  float speed;
};

// A row of five plain shots (Zak9's groups 6 to 10).
struct ShotRow {
  PlainShot shots[5];
};

// A growing laser or beam.
struct BeamState {
  int32_t length;  // pixels drawn
  int32_t x, y;
  float speed;     // px/s to the left
  int32_t spare;
  int32_t active;
};

// The single record of a mid-boss (the carriers) or a beam ship.
struct LargeEnemyState {
  int32_t cycles;
  int32_t spare;
  int32_t frame;
  int32_t trioLaunch;    // the Carrier's escort-trio launch counter
  int32_t schedule;      // the carrier's escort schedule, counted by the stage scripts only
  int32_t loopLaunchA;
  int32_t spareCounter;
  int32_t loopLaunchB;
  int32_t trioLaunchB, trioLaunchC, trioLaunchD;
  float x, y;
  float speedX, speedY;
  float scriptTimer;
  float hp;              // lowered by the player's weapons; read by the stage scripts
  int32_t noHit;
  int32_t active;
  int32_t exploding;     // stays set after a carrier's explosion until its next spawn
};

// One missile of an escort-trio lane.
struct EscortMissile {
  int32_t x, y;
  int32_t step;   // px per move, leftwards
  int32_t drift;  // px per move, up or down by lane
  int32_t active;
};

// One loop missile of the Carrier.
struct LoopMissileSlot {
  float pathTimer;
  int32_t x, y;
  int32_t step;
  int32_t active;
};
