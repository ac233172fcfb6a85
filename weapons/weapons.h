#pragma once
// Player weapons and collision: the pass that moves the player's shots and tests them
// against every enemy kind and end boss, the bomb and its collision pass, and the records of
// the lock-on weapon. The shot tables themselves are in weapons/player_shots.h.
#include <cstdint>

#include "weapons/player_shots.h"
#include "world/park.h"

// ---------------------------------------------------------------- bomb
// One of the bomb's 80 fragments. x, y is the top-left corner of its 80x80 picture and also
// the point tested against the hit boxes. An idle fragment waits at (-500, 500).
struct BombFragment {
  int32_t x = ParkIntX;
  int32_t y = ParkIntY;
  int32_t speed = 0;   // whole pixels per frame along angle; 20 when armed
  int32_t active = 0;
  float dx = 0.0f;     // cleared when armed; nothing reads them
  float dy = 0.0f;
  float angle = 0.0f;  // radians from +x towards +y (down the screen)
};

constexpr int BombFragmentCount = 80;  // eight rings of ten
inline BombFragment BombFragmentTable[BombFragmentCount];

// 1 while the main (A) and the second (B) weapon may fire; both 1 are needed to start a bomb,
// and the bomb sets both back to 1 when it ends.
inline int32_t BombReadyA = 1;
inline int32_t BombReadyB = 1;

// Steps of the running bomb, 0 when it starts and after it ends.
inline int32_t BombCounter = 0;

void BombDraw(int unused);
void BombSequence(int unused);
void BombFragmentSpawn(int i);
void BombHitCheck(int unused);
// Every fragment back to its free state (a stage reset).
void BombReset();

// ---------------------------------------------------------------- player-shot pass
void ShotHitCheck();

// ---------------------------------------------------------------- lock-on weapon records
// One homing bolt of the lock-on weapon; an idle bolt waits at (-500, 2550).
struct LockOnBolt {
  int32_t tag = 0;
  int32_t spare0 = 0;
  float x = ParkX;
  float y = ParkY;
  int32_t spare1 = 0;
  int32_t spare2 = 0;
  int32_t spare3 = 0;
  int32_t active = 0;
  float dx = 0.0f;        // aim point minus position
  float dy = 0.0f;
  float launchDx = 0.0f;  // aim point minus start point, kept for the lightning draw
  float launchDy = 0.0f;
  float angle = 0.0f;     // heading, radians
  float speed = 0.0f;     // px/s
  float startTimer = 0.0f;
};

inline LockOnBolt Zak2ALockOnTable[3];
inline LockOnBolt Zak3ALockOnTable[3];
inline LockOnBolt DiverLLockOnTable[3];
inline LockOnBolt DiverRLockOnTable[3];
inline LockOnBolt GliderLLockOnTable[3];
inline LockOnBolt GliderRLockOnTable[3];
inline LockOnBolt SwooperLLockOnTable[3];
inline LockOnBolt SwooperRLockOnTable[3];
inline LockOnBolt Zak4ALockOnTable[5];
inline LockOnBolt Zak4BLockOnTable[5];
inline LockOnBolt Zak4CLockOnTable[5];
inline LockOnBolt Zak4DLockOnTable[5];

inline LockOnBolt Boss1LockOnTableA[3];
inline LockOnBolt Boss1LockOnTableB[3];
inline LockOnBolt Boss2LockOnTableA[3];
inline LockOnBolt Boss2LockOnTableB[3];
inline LockOnBolt Boss3LockOnTableA[5];
inline LockOnBolt Boss3LockOnTableB[5];
inline LockOnBolt Boss4LockOnTableA[3];
inline LockOnBolt Boss4LockOnTableB[3];
inline LockOnBolt Boss5LockOnTableA[5];
inline LockOnBolt Boss5LockOnTableB[5];
inline LockOnBolt Boss6LockOnTableA[9];
inline LockOnBolt Boss6LockOnTableB[9];
inline LockOnBolt Boss7LockOnTableA[5];
inline LockOnBolt Boss7LockOnTableB[5];
inline LockOnBolt Boss8LockOnTableA[5];
inline LockOnBolt Boss8LockOnTableB[5];

// The lock-on sight's top-left corner and two words only the reset writes.
struct LockSightRecord {
  int32_t x = ParkIntX;
  int32_t y = ParkIntY;
  int32_t spare0 = 0;
  int32_t spare1 = 0;
};
inline LockSightRecord LockSight;
