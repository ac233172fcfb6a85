#pragma once
// The Zak4 kinds (Zak4A to Zak4D), their markers and volleys: wave kinds on the engine of
// wave_kinds.h.
#include <cstdint>

#include "enemies/records.h"

// Zak4 kinds, their markers and volleys.
inline EnemyRecord48 Zak4ATable[5];
inline EnemyRecord48 Zak4BTable[5];
inline EnemyRecord48 Zak4CTable[5];
inline EnemyRecord48 Zak4DTable[5];
inline LockMarker Zak4AMarkers[5];
inline LockMarker Zak4BMarkers[5];
inline LockMarker Zak4CMarkers[5];
inline LockMarker Zak4DMarkers[5];
inline AimedShot Zak4AShot1Table[4];
inline AimedShot Zak4AShot2Table[5];
inline AimedShot Zak4BShot1Table[4];
inline AimedShot Zak4BShot2Table[5];

// Zak4 kinds and their volleys.
void Zak4ASpawnWave();
void Zak4AMove();
void Zak4ADraw();
void Zak4AHit(int slot);
void Zak4AShot1Move();
void Zak4AShot1Draw();
void Zak4AShot2Move();
void Zak4AShot2Draw();
void Zak4BSpawnWave();
void Zak4BMove();
void Zak4BDraw();
void Zak4BHit(int slot);
void Zak4BShot1Move();
void Zak4BShot1Draw();
void Zak4BShot2Move();
void Zak4BShot2Draw();
void Zak4CSpawnWave();
void Zak4CMove();
void Zak4CDraw();
void Zak4CHit(int slot);
void Zak4DSpawnWave();
void Zak4DMove();
void Zak4DDraw();
void Zak4DHit(int slot);

// Releases of one slot and fire routines, called only from inside their kind.
void Zak4ASpawnOne(int k);
void Zak4BSpawnOne(int k);
void Zak4CSpawnOne(int k);
void Zak4DSpawnOne(int k);
void Zak4AShot1Fire(int slot);
void Zak4AShot2Fire(int slot);
void Zak4BShot1Fire(int slot);
void Zak4BShot2Fire(int slot);
