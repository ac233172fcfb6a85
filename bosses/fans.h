/*
 * Declares the shot tables and entry points of the aimed fans of bosses 1, 3, 4 and 5, defined in
 * fans.cpp. Each table holds five fans of n shots, five times n slots, and as inline variables
 * each table is one object shared by every file that includes the header. Launch reaches Fire
 * through a pointer, giving a slot and its fan's first slot; Move and Draw walk the whole table.
 */
#pragma once
// The aimed fans of the bosses.
#include <cstdint>

#include "bosses/records.h"

// Bosses 1 and 3 use AimedShot64 throughout: 25 slots for five-shot fans, 35 for seven-shot fans.
inline AimedShot64 Boss1Fan5ATable[25];
inline AimedShot64 Boss1Fan5BTable[25];
inline AimedShot64 Boss1Fan7Table[35];
inline AimedShot64 Boss3Fan5ATable[25];
inline AimedShot64 Boss3Fan5BTable[25];
inline AimedShot64 Boss3Fan5CTable[25];
inline AimedShot64 Boss3Fan7ATable[35];
inline AimedShot64 Boss3Fan7BTable[35];
inline AimedShot64 Boss3Fan7CTable[35];
// Bosses 4 and 5 mix AimedShot and AimedShot64. FanFire writes active, x, y and speed, so both
// types must carry these fields.
inline AimedShot Boss4Fan3ATable[15];
inline AimedShot Boss4Fan3BTable[15];
inline AimedShot64 Boss5Fan7ATable[35];
inline AimedShot64 Boss5Fan7BTable[35];
inline AimedShot Boss5Fan5ATable[25];
inline AimedShot Boss5Fan5BTable[25];

void Boss1Fan5ALaunch(int);
void Boss1Fan5AMove(int);
void Boss1Fan5ADraw(int);
void Boss1Fan5BLaunch(int);
void Boss1Fan5BMove(int);
void Boss1Fan5BDraw(int);
void Boss1Fan7Launch(int);
void Boss1Fan7Move(int);
void Boss1Fan7Draw(int);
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
// Each takes the slot and the first slot of its fan, matching the pointer type that Launch passes.
void Boss1Fan5AFire(int i, int first);
void Boss1Fan5BFire(int i, int first);
void Boss1Fan7Fire(int i, int first);
void Boss3Fan5AFire(int i, int first);
void Boss3Fan5ALaunch(int);
void Boss3Fan5BFire(int i, int first);
void Boss3Fan5BLaunch(int);
void Boss3Fan5CFire(int i, int first);
void Boss3Fan5CLaunch(int);
void Boss3Fan7AFire(int i, int first);
void Boss3Fan7BFire(int i, int first);
void Boss3Fan7CFire(int i, int first);

// Bosses 4 and 5. Fire is called only by its family's Launch.
void Boss4Fan3AFire(int i, int first);
void Boss4Fan3ALaunch(int);
void Boss4Fan3AMove(int);
void Boss4Fan3ADraw(int);
void Boss4Fan3BFire(int i, int first);
void Boss4Fan3BLaunch(int);
void Boss4Fan3BMove(int);
void Boss4Fan3BDraw(int);
void Boss5Fan7AFire(int i, int first);
void Boss5Fan7ALaunch(int);
void Boss5Fan7AMove(int);
void Boss5Fan7ADraw(int);
void Boss5Fan7BFire(int i, int first);
void Boss5Fan7BLaunch(int);
void Boss5Fan7BMove(int);
void Boss5Fan7BDraw(int);
void Boss5Fan5AFire(int i, int first);
void Boss5Fan5ALaunch(int);
void Boss5Fan5AMove(int);
void Boss5Fan5ADraw(int);
void Boss5Fan5BFire(int i, int first);
void Boss5Fan5BLaunch(int);
void Boss5Fan5BMove(int);
void Boss5Fan5BDraw(int);
