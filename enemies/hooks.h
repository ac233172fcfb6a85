#pragma once
// The Hook kinds (HookTopL/R, HookLowL/R) and their volleys: wave kinds on the engine of
// wave_kinds.h, flying the hooking path in the narrow field.
#include <cstdint>

#include "enemies/records.h"

// Hook kinds and their volleys.
inline EnemyRecord48 HookTopLTable[5];
inline AimedShot HookTopLShot1Table[4];
inline AimedShot HookTopLShot2Table[5];
inline EnemyRecord48 HookTopRTable[5];
inline AimedShot HookTopRShot1Table[4];
inline AimedShot HookTopRShot2Table[5];
inline EnemyRecord48 HookLowLTable[5];
inline AimedShot HookLowLShot1Table[4];
inline AimedShot HookLowLShot2Table[5];
inline EnemyRecord48 HookLowRTable[5];
inline AimedShot HookLowRShot1Table[4];
inline AimedShot HookLowRShot2Table[5];

// Hook volleys moved and drawn by stage 2.
void HookLowLShot1Move();
void HookLowLShot1Draw();
void HookLowLShot2Move();
void HookLowLShot2Draw();
void HookLowRShot1Move();
void HookLowRShot1Draw();
void HookLowRShot2Move();
void HookLowRShot2Draw();

// Hits of the Hook kinds.
void HookTopLHit(int slot);
void HookTopRHit(int slot);
void HookLowLHit(int slot);
void HookLowRHit(int slot);

// The Hook kinds of the narrow field and their volleys, run only by stage 4.
void HookTopLSpawnWave();
void HookTopLSpawnOne(int k);
void HookTopLMove();
void HookTopLDraw();
void HookTopRSpawnWave();
void HookTopRSpawnOne(int k);
void HookTopRMove();
void HookTopRDraw();
void HookLowLSpawnWave();
void HookLowLSpawnOne(int k);
void HookLowLMove();
void HookLowLDraw();
void HookLowRSpawnWave();
void HookLowRSpawnOne(int k);
void HookLowRMove();
void HookLowRDraw();
void HookTopLShot1Fire(int slot);
void HookTopLShot1Move();
void HookTopLShot1Draw();
void HookTopLShot2Fire(int slot);
void HookTopLShot2Move();
void HookTopLShot2Draw();
void HookTopRShot1Fire(int slot);
void HookTopRShot1Move();
void HookTopRShot1Draw();
void HookTopRShot2Fire(int slot);
void HookTopRShot2Move();
void HookTopRShot2Draw();
void HookLowLShot1Fire(int slot);
void HookLowLShot2Fire(int slot);
void HookLowRShot1Fire(int slot);
void HookLowRShot2Fire(int slot);
