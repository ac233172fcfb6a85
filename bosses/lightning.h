#pragma once
// The lightning bolts of boss 2: aimed lines of jagged bolts.
#include <cstdint>

#include "bosses/records.h"

inline AimedShot Boss2BoltATable[5];
inline AimedShot Boss2BoltBTable[5];

void Boss2BoltAMove(int);
void Boss2BoltADraw(int);
void Boss2BoltBMove(int);
void Boss2BoltBDraw(int);
void Boss2BoltAFire(int);
void Boss2BoltBFire(int);
