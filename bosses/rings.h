/*
 * Declares the aimed-ring tables of bosses 2, 3, 4, 6, 7 and 8 as inline AimedShot arrays,
 * together with each family's Fire, Launch, Move and Draw. Each table's length equals rings times
 * shots per ring in its row in rings.cpp: 72 is 6 rings of 12, 200 is 10 of 20 and 300 is 10 of
 * 30. Fire arms the slot whose index it is given. Launch, Move and Draw take an int that they
 * ignore.
 */
#pragma once
// The aimed rings of the bosses.
#include <cstdint>

#include "bosses/records.h"

// The A and B tables share size and schedule and differ only in where their muzzle sits.
inline AimedShot Boss2Ring12ATable[72];
inline AimedShot Boss2Ring12BTable[72];
inline AimedShot Boss3Ring20Table[200];
inline AimedShot Boss3Ring30Table[300];
inline AimedShot Boss4Ring12ATable[72];
inline AimedShot Boss4Ring12BTable[72];
inline AimedShot Boss6Ring30Table[300];
inline AimedShot Boss7Ring12ATable[72];
inline AimedShot Boss7Ring12BTable[72];
inline AimedShot Boss8Ring30Table[300];

void Boss3Ring20Launch(int);
void Boss3Ring20Move(int);
void Boss3Ring20Draw(int);
void Boss2Ring12AFire(int i);
void Boss2Ring12ALaunch(int);
void Boss2Ring12AMove(int);
void Boss2Ring12ADraw(int);
void Boss2Ring12BFire(int i);
void Boss2Ring12BLaunch(int);
void Boss2Ring12BMove(int);
void Boss2Ring12BDraw(int);
void Boss3Ring20Fire(int i);
void Boss3Ring30Fire(int i);
void Boss3Ring30Launch(int);
void Boss3Ring30Move(int);
void Boss3Ring30Draw(int);

// Bosses 4, 6, 7 and 8. Fire is called only by its family's Launch.
void Boss4Ring12AFire(int i);
void Boss4Ring12ALaunch(int);
void Boss4Ring12AMove(int);
void Boss4Ring12ADraw(int);
void Boss4Ring12BFire(int i);
void Boss4Ring12BLaunch(int);
void Boss4Ring12BMove(int);
void Boss4Ring12BDraw(int);
void Boss6Ring30Fire(int i);
void Boss6Ring30Launch(int);
void Boss6Ring30Move(int);
void Boss6Ring30Draw(int);
void Boss7Ring12AFire(int i);
void Boss7Ring12ALaunch(int);
void Boss7Ring12AMove(int);
void Boss7Ring12ADraw(int);
void Boss7Ring12BFire(int i);
void Boss7Ring12BLaunch(int);
void Boss7Ring12BMove(int);
void Boss7Ring12BDraw(int);
void Boss8Ring30Fire(int i);
void Boss8Ring30Launch(int);
void Boss8Ring30Move(int);
void Boss8Ring30Draw(int);
