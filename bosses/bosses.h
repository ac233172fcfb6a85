#pragma once
// The end bosses: their records, their weapon tables and the operations the stage scripts
// call. Every weapon family is a fixed table of slots with Draw/Fire/Launch/Move named after
// it. The stage scripts alone advance a boss's attackCounter; BossReset puts every record
// and table back to its start values.
#include <cstdint>

#include "enemies/records.h"  // PlainShot, AimedShot

// ---------------------------------------------------------------- records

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

// ---------------------------------------------------------------- records and tables

inline BossState Boss1State;
inline BossState Boss2State;
inline BossState Boss3State;
inline BossState Boss4State;
inline BossState Boss5State;
inline BossState Boss6State;
inline BossState Boss7State;
inline BossState Boss8State;

inline CannonState Boss1Cannon;
inline BossIntro Boss1Intro;
inline BossIntro Boss5Intro;
inline BossIntro Boss7Intro;

// Boss 1.
inline MissileSlot Boss1MissilesTable[MissileLanes][MissileSlots];
inline MissileSlot Boss1LoopMissileATable[13];
inline MissileSlot Boss1LoopMissileBTable[13];
inline MissileSlot Boss1LoopMissileCTable[13];
inline MissileSlot Boss1LoopMissileDTable[13];
inline PlainShot Boss1PairsATable[20];
inline PlainShot Boss1PairsBTable[20];
inline PlainShot Boss1PairsCTable[20];
inline PlainShot Boss1PairsDTable[20];
inline AimedShot Boss1Aimed5ATable[5];
inline AimedShot Boss1Aimed5BTable[5];
inline AimedShot Boss1MuzzleTable[20];
inline AimedShot64 Boss1Fan5ATable[25];
inline AimedShot64 Boss1Fan5BTable[25];
inline AimedShot64 Boss1Fan7Table[35];
inline PlainShot Boss1TriosATable[30];
inline PlainShot Boss1TriosBTable[30];
inline PlainShot Boss1SpreadTable[35];
inline PlainShot Boss1VolleyATable[50];
inline PlainShot Boss1VolleyBTable[50];
inline PlainShot Boss1BombsATable[2];
inline PlainShot Boss1BombsBTable[3];
inline PlainShot Boss1BombsCTable[4];
inline ExplosionSlot Boss1SmallBlasts[6];
inline ExplosionSlot Boss1BigBlasts[8];

// Boss 2.
inline MissileSlot Boss2EscortTrioTable[MissileLanes][MissileSlots];
inline AimedShot64 Boss2BladesATable[36];
inline AimedShot64 Boss2BladesBTable[72];
inline PlainShot Boss2SpreadTable[35];
inline AimedShot Boss2BoltATable[5];
inline AimedShot Boss2BoltBTable[5];
inline MissileSlot Boss2StraightMissileTable[13];
inline MissileSlot Boss2DriftMissileATable[13];
inline MissileSlot Boss2DriftMissileBTable[13];
inline MissileSlot Boss2MissilesTable[MissileLanes][MissileSlots];
inline PlainShot Boss2PairsATable[20];
inline PlainShot Boss2PairsBTable[20];
inline AimedShot Boss2Ring12ATable[72];
inline AimedShot Boss2Ring12BTable[72];
inline PlainShot Boss2TriosATable[30];
inline PlainShot Boss2TriosBTable[30];
inline PlainShot Boss2VolleyATable[50];
inline PlainShot Boss2VolleyBTable[50];
inline PlainShot Boss2VolleyCTable[50];
inline PlainShot Boss2VolleyDTable[50];
inline PlainShot Boss2VolleyETable[50];
inline PlainShot Boss2BombsATable[2];
inline PlainShot Boss2BombsBTable[3];
inline PlainShot Boss2BombsCTable[3];
inline PlainShot Boss2BombsDTable[3];
inline PlainShot Boss2BombsETable[4];
inline ExplosionSlot Boss2SmallBlasts[6];
inline ExplosionSlot Boss2BigBlasts[8];

// Boss 3.
inline AimedShot64 Boss3BladesATable[36];
inline AimedShot64 Boss3BladesBTable[72];
inline AimedShot64 Boss3BladesCTable[108];
inline MissileSlot Boss3MissilesATable[MissileLanes][MissileSlots];
inline MissileSlot Boss3MissilesBTable[MissileLanes][MissileSlots];
inline MissileSlot Boss3MissilesCTable[MissileLanes][MissileSlots];
inline AimedShot64 Boss3Fan5ATable[25];
inline AimedShot64 Boss3Fan5BTable[25];
inline AimedShot64 Boss3Fan5CTable[25];
inline AimedShot64 Boss3Fan7ATable[35];
inline AimedShot64 Boss3Fan7BTable[35];
inline AimedShot64 Boss3Fan7CTable[35];
inline PlainShot Boss3PairsATable[20];
inline PlainShot Boss3PairsBTable[20];
inline AimedShot Boss3Ring20Table[200];
inline AimedShot Boss3Ring30Table[300];
inline PlainShot Boss3VolleyATable[50];
inline PlainShot Boss3VolleyBTable[50];
inline PlainShot Boss3VolleyCTable[50];
inline PlainShot Boss3VolleyDTable[50];
inline PlainShot Boss3VolleyETable[50];
inline PlainShot Boss3BombsATable[2];
inline PlainShot Boss3BombsBTable[3];
inline PlainShot Boss3BombsCTable[3];
inline PlainShot Boss3BombsDTable[3];
inline PlainShot Boss3BombsETable[3];
inline PlainShot Boss3BombsFTable[3];
inline PlainShot Boss3BombsGTable[4];
inline ExplosionSlot Boss3SmallBlasts[6];
inline ExplosionSlot Boss3BigBlasts[8];

// Boss 4.
inline AimedShot Boss4Fan3ATable[15];
inline AimedShot Boss4Fan3BTable[15];
inline PlainShot Boss4PairsATable[20];
inline PlainShot Boss4PairsBTable[20];
inline PlainShot Boss4PairsCTable[20];
inline AimedShot Boss4Ring12ATable[72];
inline AimedShot Boss4Ring12BTable[72];
inline PlainShot Boss4VolleyATable[50];
inline PlainShot Boss4VolleyBTable[50];
inline PlainShot Boss4VolleyCTable[50];
inline PlainShot Boss4VolleyDTable[50];
inline PlainShot Boss4VolleyETable[50];
inline PlainShot Boss4VolleyFTable[50];
inline PlainShot Boss4VolleyGTable[50];
inline PlainShot Boss4BombsATable[2];
inline PlainShot Boss4BombsBTable[2];
inline PlainShot Boss4BombsCTable[2];
inline PlainShot Boss4BombsDTable[3];
inline PlainShot Boss4BombsETable[3];
inline PlainShot Boss4BombsFTable[3];
inline PlainShot Boss4BombsGTable[3];
inline PlainShot Boss4BombsHTable[3];
inline PlainShot Boss4BombsITable[4];
inline ExplosionSlot Boss4SmallBlasts[6];
inline ExplosionSlot Boss4BigBlasts[8];

// Boss 5.
inline AimedShot64 Boss5Fan7ATable[35];
inline AimedShot64 Boss5Fan7BTable[35];
inline AimedShot Boss5Fan5ATable[25];
inline AimedShot Boss5Fan5BTable[25];
inline PlainShot Boss5VolleyATable[50];
inline PlainShot Boss5VolleyBTable[50];
inline PlainShot Boss5VolleyCTable[50];
inline PlainShot Boss5VolleyDTable[50];
inline PlainShot Boss5VolleyETable[50];
inline PlainShot Boss5VolleyFTable[50];
inline PlainShot Boss5VolleyGTable[50];
inline PlainShot Boss5BombsATable[2];
inline PlainShot Boss5BombsBTable[2];
inline PlainShot Boss5BombsCTable[2];
inline PlainShot Boss5BombsDTable[3];
inline PlainShot Boss5BombsETable[3];
inline PlainShot Boss5BombsFTable[3];
inline PlainShot Boss5BombsGTable[3];
inline PlainShot Boss5BombsHTable[3];
inline PlainShot Boss5BombsITable[4];
inline ExplosionSlot Boss5SmallBlasts[6];
inline ExplosionSlot Boss5BigBlasts[8];

// Boss 6.
inline PlainShot Boss6PairsATable[20];
inline PlainShot Boss6PairsBTable[20];
inline PlainShot Boss6VolleyATable[50];
inline PlainShot Boss6VolleyBTable[50];
inline PlainShot Boss6VolleyCTable[50];
inline PlainShot Boss6VolleyDTable[50];
inline PlainShot Boss6VolleyETable[50];
inline PlainShot Boss6VolleyFTable[50];
inline PlainShot Boss6VolleyGTable[50];
inline AimedShot Boss6Ring30Table[300];
inline PlainShot Boss6BombsATable[2];
inline PlainShot Boss6BombsBTable[2];
inline PlainShot Boss6BombsCTable[2];
inline PlainShot Boss6BombsDTable[3];
inline PlainShot Boss6BombsETable[3];
inline PlainShot Boss6BombsFTable[3];
inline PlainShot Boss6BombsGTable[3];
inline PlainShot Boss6BombsHTable[3];
inline PlainShot Boss6BombsITable[4];
inline ExplosionSlot Boss6SmallBlasts[6];
inline ExplosionSlot Boss6BigBlasts[8];

// Boss 7.
inline PlainShot Boss7PairsATable[20];
inline PlainShot Boss7PairsBTable[20];
inline AimedShot Boss7Ring12ATable[72];
inline AimedShot Boss7Ring12BTable[72];
inline PlainShot Boss7VolleyATable[50];
inline PlainShot Boss7VolleyBTable[50];
inline PlainShot Boss7VolleyCTable[50];
inline PlainShot Boss7VolleyDTable[50];
inline PlainShot Boss7VolleyETable[50];
inline PlainShot Boss7VolleyFTable[50];
inline PlainShot Boss7VolleyGTable[50];
inline PlainShot Boss7BombsATable[2];
inline PlainShot Boss7BombsBTable[2];
inline PlainShot Boss7BombsCTable[2];
inline PlainShot Boss7BombsDTable[3];
inline PlainShot Boss7BombsETable[3];
inline PlainShot Boss7BombsFTable[3];
inline PlainShot Boss7BombsGTable[3];
inline PlainShot Boss7BombsHTable[3];
inline PlainShot Boss7BombsITable[4];
inline ExplosionSlot Boss7SmallBlasts[6];
inline ExplosionSlot Boss7BigBlasts[8];

// Boss 8.
inline PlainShot Boss8VolleyATable[50];
inline PlainShot Boss8VolleyBTable[50];
inline PlainShot Boss8VolleyCTable[50];
inline PlainShot Boss8VolleyDTable[50];
inline PlainShot Boss8VolleyETable[50];
inline AimedShot Boss8Ring30Table[300];
inline PlainShot Boss8BombsATable[2];
inline PlainShot Boss8BombsBTable[2];
inline PlainShot Boss8BombsCTable[2];
inline PlainShot Boss8BombsDTable[3];
inline PlainShot Boss8BombsETable[3];
inline PlainShot Boss8BombsFTable[3];
inline PlainShot Boss8BombsGTable[3];
inline PlainShot Boss8BombsHTable[3];
inline PlainShot Boss8BombsITable[4];
inline ExplosionSlot Boss8SmallBlasts[6];
inline ExplosionSlot Boss8BigBlasts[8];

// ---------------------------------------------------------------- operations

// Every boss record and table above back to its start values (a boss reset); draws the
// random start frames.
void BossTablesReset();

// Weapon Draw, Launch and Move take one integer they ignore, except the Launch and Move of
// the missiles and the escort trio, which take none.

// Every boss: Hit sets the hit flag and plays the blast (the collision passes call it).
void Boss1Hit();
void Boss2Hit();
void Boss3Hit();
void Boss4Hit();
void Boss5Hit();
void Boss6Hit();
void Boss7Hit();
void Boss8Hit();

// Boss 1.
void Boss1Script();
void Boss1Draw();
void Boss1Defeat();
void Boss1CannonStep();
void Boss1Fan5ALaunch(int);
void Boss1Fan5AMove(int);
void Boss1Fan5ADraw(int);
void Boss1Fan5BLaunch(int);
void Boss1Fan5BMove(int);
void Boss1Fan5BDraw(int);
void Boss1Fan7Launch(int);
void Boss1Fan7Move(int);
void Boss1Fan7Draw(int);
void Boss1MuzzleLaunch(int);
void Boss1MuzzleMove(int);
void Boss1MuzzleDraw(int);
void Boss1Aimed5AMove(int);
void Boss1Aimed5ADraw(int);
void Boss1Aimed5BMove(int);
void Boss1Aimed5BDraw(int);
void Boss1MissilesLaunch();
void Boss1MissilesMove();
void Boss1MissilesDraw(int);
void Boss1LoopMissileALaunch();
void Boss1LoopMissileAMove();
void Boss1LoopMissileADraw(int);
void Boss1LoopMissileBMove();
void Boss1LoopMissileBDraw(int);
void Boss1LoopMissileCMove();
void Boss1LoopMissileCDraw(int);
void Boss1LoopMissileDLaunch();
void Boss1LoopMissileDMove();
void Boss1LoopMissileDDraw(int);
void Boss1PairsAMove(int);
void Boss1PairsADraw(int);
void Boss1PairsBMove(int);
void Boss1PairsBDraw(int);
void Boss1PairsCMove(int);
void Boss1PairsCDraw(int);
void Boss1PairsDMove(int);
void Boss1PairsDDraw(int);
void Boss1TriosAMove(int);
void Boss1TriosADraw(int);
void Boss1TriosBMove(int);
void Boss1TriosBDraw(int);
void Boss1SpreadMove(int);
void Boss1SpreadDraw(int);
void Boss1BombsAMove(int);
void Boss1BombsADraw(int);
void Boss1BombsBMove(int);
void Boss1BombsBDraw(int);
void Boss1BombsCMove(int);
void Boss1BombsCDraw(int);

// Boss 2.
void Boss2Script();
void Boss2Draw();
void Boss2Defeat();
void Boss2EscortTrioLaunch();
void Boss2EscortTrioMove();
void Boss2EscortTrioDraw(int);
void Boss2BladesAMove(int);
void Boss2BladesADraw(int);
void Boss2BladesBMove(int);
void Boss2BladesBDraw(int);
void Boss2BoltAMove(int);
void Boss2BoltADraw(int);
void Boss2BoltBMove(int);
void Boss2BoltBDraw(int);
void Boss2SpreadMove(int);
void Boss2SpreadDraw(int);
void Boss2StraightMissileLaunch();
void Boss2StraightMissileMove();
void Boss2StraightMissileDraw(int);
void Boss2DriftMissileALaunch();
void Boss2DriftMissileAMove();
void Boss2DriftMissileADraw(int);
void Boss2DriftMissileBLaunch();
void Boss2DriftMissileBMove();
void Boss2DriftMissileBDraw(int);
void Boss2MissilesLaunch();
void Boss2MissilesMove();
void Boss2MissilesDraw(int);
void Boss2VolleyALaunch(int);
void Boss2VolleyAMove(int);
void Boss2VolleyADraw(int);
void Boss2VolleyBLaunch(int);
void Boss2VolleyBMove(int);
void Boss2VolleyBDraw(int);
void Boss2VolleyCLaunch(int);
void Boss2VolleyCMove(int);
void Boss2VolleyCDraw(int);
void Boss2VolleyDLaunch(int);
void Boss2VolleyDMove(int);
void Boss2VolleyDDraw(int);
void Boss2VolleyELaunch(int);
void Boss2VolleyEMove(int);
void Boss2VolleyEDraw(int);

// Boss 3.
void Boss3Script();
void Boss3Draw();
void Boss3Defeat();
void Boss3BladesAMove(int);
void Boss3BladesADraw(int);
void Boss3BladesBMove(int);
void Boss3BladesBDraw(int);
void Boss3BladesCMove(int);
void Boss3BladesCDraw(int);
void Boss3MissilesALaunch();
void Boss3MissilesAMove();
void Boss3MissilesADraw(int);
void Boss3MissilesBMove();
void Boss3MissilesBDraw(int);
void Boss3MissilesCLaunch();
void Boss3MissilesCMove();
void Boss3MissilesCDraw(int);
void Boss3Fan5AMove(int);
void Boss3Fan5ADraw(int);
void Boss3Fan5BMove(int);
void Boss3Fan5BDraw(int);
void Boss3Fan5CMove(int);
void Boss3Fan5CDraw(int);
void Boss3Fan7ALaunch(int);
void Boss3Fan7AMove(int);
void Boss3Fan7ADraw(int);
void Boss3Fan7BLaunch(int);
void Boss3Fan7BMove(int);
void Boss3Fan7BDraw(int);
void Boss3Fan7CLaunch(int);
void Boss3Fan7CMove(int);
void Boss3Fan7CDraw(int);
void Boss3Ring20Launch(int);
void Boss3Ring20Move(int);
void Boss3Ring20Draw(int);
