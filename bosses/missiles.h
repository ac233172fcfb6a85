/*
 * Declares the shared slot tables and the per-frame Launch, Move, Draw and Fire functions for the
 * bosses' missile trios and their straight and drifting missiles. Launch advances a counter and
 * calls Fire on a schedule; Fire arms slots; Move steps, frees and tests them against the ship;
 * Draw blits the active ones. The tables are inline globals that all of these calls read and
 * write.
 */
#pragma once
// The missile trios and the straight and drifting missiles of the bosses, on the missile
// engine of boss_families.h.
#include <cstdint>

#include "bosses/records.h"

inline MissileSlot Boss1MissilesTable[MissileLanes][MissileSlots];
// Single-lane weapons use a flat table of 13 slots. Launch fills only slots 1 to 12 of it.
inline MissileSlot Boss2StraightMissileTable[13];
inline MissileSlot Boss2DriftMissileATable[13];
inline MissileSlot Boss2DriftMissileBTable[13];
inline MissileSlot Boss2MissilesTable[MissileLanes][MissileSlots];
inline MissileSlot Boss3MissilesATable[MissileLanes][MissileSlots];
inline MissileSlot Boss3MissilesBTable[MissileLanes][MissileSlots];
inline MissileSlot Boss3MissilesCTable[MissileLanes][MissileSlots];

// Each weapon's Launch and Move take no argument. Draw takes an int it does not read.
void Boss1MissilesLaunch();
void Boss1MissilesMove();
void Boss1MissilesDraw(int);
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
void Boss3MissilesALaunch();
void Boss3MissilesAMove();
void Boss3MissilesADraw(int);
void Boss3MissilesBMove();
void Boss3MissilesBDraw(int);
void Boss3MissilesCLaunch();
void Boss3MissilesCMove();
void Boss3MissilesCDraw(int);
void Boss1MissilesFire(int slot);
void Boss2MissilesFire(int slot);
void Boss2StraightMissileFire(int slot);
void Boss2DriftMissileAFire(int slot);
void Boss2DriftMissileBFire(int slot);
void Boss3MissilesAFire(int slot);
void Boss3MissilesBFire(int slot);
void Boss3MissilesBLaunch();
void Boss3MissilesCFire(int slot);
