#pragma once
// The aimed rings of the bosses.
#include <cstdint>

#include "bosses/records.h"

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
