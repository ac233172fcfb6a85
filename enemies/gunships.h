#pragma once
// The gunships (Zak50A, Zak50B, Zak51C, Zak51D), their fans, rings, pairs, square and lasers.
#include <cstdint>

#include "enemies/records.h"

// Gunships, their fans, rings, pairs, bombs and lasers.
inline EnemyRecord Zak50AState;
inline EnemyRecord Zak50BState;
inline EnemyRecord Zak51CState;
inline EnemyRecord Zak51DState;
inline AimedShot Zak50AShot1Table[25];
inline AimedShot Zak50BShot1Table[20];
inline AimedShot Zak50BShot2Table[20];
inline AimedShot Zak50BShot3Table[25];
inline AimedShot Zak50BShot4Table[25];
inline AimedShot Zak50BShot5Table[25];
inline AimedShot Zak51CShot1Table[20];
inline AimedShot Zak51CShot2Table[20];
inline AimedShot Zak51CShot3Table[25];
inline AimedShot Zak51CShot4Table[120];
inline PlainShot Zak51DShot1Table[4];
inline BeamState Zak51CBeam;
inline BeamState Zak51DBeam;

// Gunships.
void Zak50ASpawn();
void Zak50AMove();
void Zak50ADraw();
void Zak50AHit();
void Zak50AShot1Launch();
void Zak50AShot1Move();
void Zak50AShot1Draw();
void Zak50BSpawn();
void Zak50BMove();
void Zak50BDraw();
void Zak50BHit();
void Zak50BShot1Move();
void Zak50BShot1Draw();
void Zak50BShot2Move();
void Zak50BShot2Draw();
void Zak50BShot3Launch();
void Zak50BShot3Move();
void Zak50BShot3Draw();
void Zak50BShot4Move();
void Zak50BShot4Draw();
void Zak50BShot5Move();
void Zak50BShot5Draw();
void Zak51CSpawn();
void Zak51CMove();
void Zak51CDraw();
void Zak51CHit();
void Zak51CShot1Move();
void Zak51CShot1Draw();
void Zak51CShot2Move();
void Zak51CShot2Draw();
void Zak51CShot3Move();
void Zak51CShot3Draw();
void Zak51CBeamFire();
void Zak51CBeamMove();
void Zak51CBeamDraw();
void Zak51DSpawn();
void Zak51DMove();
void Zak51DDraw();
void Zak51DHit();
void Zak51DShot1Move();
void Zak51DShot1Draw();
void Zak51DBeamFire();
void Zak51DBeamMove();
void Zak51DBeamDraw();

// The weapon routines the stage scripts do not call: the fire routines (only each group's
// own launcher calls them), and the launchers, moves and draws of the groups that only later
// stages use.

// The 40x40 cells of the gunship pairs. No picture is loaded into this handle: it stays 0 and
// the pairs draw from object slot 0.
inline int32_t PairPicture = 0;

// Fans of five: fire slot `slot` of the fan whose first slot is `first`.
void Zak50AShot1Fire(int slot, int first);
void Zak50BShot3Fire(int slot, int first);
void Zak50BShot4Launch();
void Zak50BShot4Fire(int slot, int first);
void Zak50BShot5Launch();
void Zak50BShot5Fire(int slot, int first);
void Zak51CShot3Launch();
void Zak51CShot3Fire(int slot, int first);

// Rings of twelve.
void Zak51CShot4Launch();
void Zak51CShot4Fire(int slot);
void Zak51CShot4Move();
void Zak51CShot4Draw();

// Falling and spreading pairs: fire slot `slot` of the pair whose first slot is `first`.
void Zak50BShot1Launch();
void Zak50BShot1Fire(int slot, int first);
void Zak50BShot2Launch();
void Zak50BShot2Fire(int slot, int first);
void Zak51CShot1Launch();
void Zak51CShot1Fire(int slot, int first);
void Zak51CShot2Launch();
void Zak51CShot2Fire(int slot, int first);

// The square of four shots dropped from inside Zak51D.
void Zak51DShot1Fire();
