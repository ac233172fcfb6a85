/*
 * Declares the 35-slot column spread tables of bosses 1 and 2 and their operations; each Launch
 * calls its boss's Fire for every slot that comes due.
 */
#pragma once
// The column spreads of bosses 1 and 2.
#include <cstdint>

#include "bosses/records.h"

inline PlainShot Boss1SpreadTable[35];
inline PlainShot Boss2SpreadTable[35];

void Boss1SpreadMove(int);
void Boss1SpreadDraw(int);
void Boss2SpreadMove(int);
void Boss2SpreadDraw(int);
// Arms one slot of the seven-slot group that begins at first; boss 1 fires nothing while its laser
// cannon is active.
void Boss1SpreadFire(int slot, int first);
void Boss1SpreadLaunch(int);
void Boss2SpreadFire(int slot, int first);
void Boss2SpreadLaunch(int);
