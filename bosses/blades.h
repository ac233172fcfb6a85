/*
 * Declares the slot tables of the blade rows of bosses 2 and 3 and their entry points. Launch
 * steps the boss's launch counter and calls Fire for each slot due. Move flies, frees and checks
 * contact; Draw draws.
 */
#pragma once
// The rotating blades of bosses 2 and 3.
#include <cstdint>

#include "bosses/records.h"

// One slot per blade, 36 to a ring; Fire leaves an active slot untouched.
inline AimedShot64 Boss2BladesATable[36];
inline AimedShot64 Boss2BladesBTable[72];
inline AimedShot64 Boss3BladesATable[36];
inline AimedShot64 Boss3BladesBTable[72];
inline AimedShot64 Boss3BladesCTable[108];

// The int argument is not read.
void Boss2BladesAMove(int);
void Boss2BladesADraw(int);
void Boss2BladesBMove(int);
void Boss2BladesBDraw(int);
void Boss3BladesAMove(int);
void Boss3BladesADraw(int);
void Boss3BladesBMove(int);
void Boss3BladesBDraw(int);
void Boss3BladesCMove(int);
void Boss3BladesCDraw(int);
void Boss2BladesAFire(int slot, int heading);
void Boss2BladesALaunch();
void Boss2BladesBFire(int slot, int heading);
void Boss2BladesBLaunch();
void Boss3BladesAFire(int slot, int heading);
void Boss3BladesALaunch();
void Boss3BladesBFire(int slot, int heading);
void Boss3BladesBLaunch();
void Boss3BladesCFire(int slot, int heading);
void Boss3BladesCLaunch();
