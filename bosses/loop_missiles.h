/*
 * Declares the slot tables and per-frame entry points for boss 1's four loop-missile weapons and
 * boss 2's escort trio. The tables are inline globals: their Fire functions arm slots and their
 * Move and Draw functions walk them, and Launch passes Fire a slot index of 1 to 12 only.
 */
#pragma once
// The loop missiles of boss 1 and the escort trio of boss 2, on the missile engine of
// boss_families.h.
#include <cstdint>

#include "bosses/records.h"

inline MissileSlot Boss1LoopMissileATable[13];
inline MissileSlot Boss1LoopMissileBTable[13];
inline MissileSlot Boss1LoopMissileCTable[13];
inline MissileSlot Boss1LoopMissileDTable[13];
// Indexed as [lane][slot], so each escort lane of the Family points at one row.
inline MissileSlot Boss2EscortTrioTable[MissileLanes][MissileSlots];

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
void Boss2EscortTrioLaunch();
void Boss2EscortTrioMove();
void Boss2EscortTrioDraw(int);
void Boss1LoopMissileAFire(int slot);
void Boss1LoopMissileBFire(int slot);
void Boss1LoopMissileBLaunch();
void Boss1LoopMissileCFire(int slot);
void Boss1LoopMissileCLaunch();
void Boss1LoopMissileDFire(int slot);
void Boss2EscortTrioFire(int slot);
