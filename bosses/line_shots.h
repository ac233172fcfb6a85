#pragma once
// The aimed lines and the muzzle volleys of boss 1.
#include <cstdint>

#include "bosses/records.h"

inline AimedShot Boss1Aimed5ATable[5];
inline AimedShot Boss1Aimed5BTable[5];
inline AimedShot Boss1MuzzleTable[20];

void Boss1MuzzleLaunch(int);
void Boss1MuzzleMove(int);
void Boss1MuzzleDraw(int);
void Boss1Aimed5AMove(int);
void Boss1Aimed5ADraw(int);
void Boss1Aimed5BMove(int);
void Boss1Aimed5BDraw(int);
void Boss1Aimed5AFire(int);
void Boss1Aimed5BFire(int);
