#pragma once
// The Zak12 kinds (Zak12A to Zak12D) and their aimed shots: wave kinds on the engine of
// wave_kinds.h.
#include <cstdint>

#include "enemies/records.h"

// Zak12 kinds.
inline EnemyRecord48 Zak12ATable[5];
inline EnemyRecord48 Zak12BTable[5];
inline EnemyRecord48 Zak12CTable[5];
inline EnemyRecord48 Zak12DTable[5];
inline AimedShot Zak12AShot1Table[5];
inline AimedShot Zak12BShot1Table[5];
inline AimedShot Zak12CShot1Table[5];
inline AimedShot Zak12DShot1Table[5];

// Zak12 kinds.
void Zak12ASpawnWave();
void Zak12AMove();
void Zak12ADraw();
void Zak12AHit(int slot);
void Zak12AShot1Move();
void Zak12AShot1Draw();
void Zak12BSpawnWave();
void Zak12BMove();
void Zak12BDraw();
void Zak12BHit(int slot);
void Zak12BShot1Move();
void Zak12BShot1Draw();
void Zak12CSpawnWave();
void Zak12CMove();
void Zak12CDraw();
void Zak12CHit(int slot);
void Zak12CShot1Move();
void Zak12CShot1Draw();
void Zak12DSpawnWave();
void Zak12DMove();
void Zak12DDraw();
void Zak12DHit(int slot);
void Zak12DShot1Move();
void Zak12DShot1Draw();

// Releases of one slot and fire routines, called only from inside their kind.
void Zak12ASpawnOne(int k);
void Zak12BSpawnOne(int k);
void Zak12CSpawnOne(int k);
void Zak12DSpawnOne(int k);
void Zak12AShot1Fire(int slot);
void Zak12BShot1Fire(int slot);
void Zak12CShot1Fire(int slot);
void Zak12DShot1Fire(int slot);
