#pragma once
// Zak9, DropperA and DropperB, Zak51A and Zak51B: the small kinds that come down from above
// the narrow field (540 by 480 at the screen's top-left corner, the same in both builds) and
// drop shots beneath them, with their tables and shot groups. Zak9 owns five falling groups
// (1 to 5) and five groups of shot rows (6 to 10, whose operations take two integers they
// ignore); DropperA three falling groups, DropperB, Zak51A and Zak51B five each. Operations
// take one integer they ignore; Hit takes the slot index and ignores one outside the table.
#include <cstdint>

#include "enemies/records.h"

// Picture handles that no code stores: they stay 0 and draw from object slot 0.
inline int32_t DropperAPicture = 0;  // 60x80
inline int32_t DropperBPicture = 0;  // 100x60
inline int32_t ShotPicture = 0;      // Zak9's row shots, 20x20

// Zak9.
inline EnemyRecord Zak9Table[3];
inline PlainShot Zak9Shot1Table[3];
inline PlainShot Zak9Shot2Table[3];
inline PlainShot Zak9Shot3Table[3];
inline PlainShot Zak9Shot4Table[3];
inline PlainShot Zak9Shot5Table[3];
inline ShotRow Zak9Shot6Table[3];
inline ShotRow Zak9Shot7Table[3];
inline ShotRow Zak9Shot8Table[3];
inline ShotRow Zak9Shot9Table[3];
inline ShotRow Zak9Shot10Table[3];

// DropperA and DropperB.
inline EnemyRecord DropperATable[3];
inline PlainShot DropperAShot1Table[3];
inline PlainShot DropperAShot2Table[3];
inline PlainShot DropperAShot3Table[3];
inline EnemyRecord DropperBTable[3];
inline PlainShot DropperBShot1Table[3];
inline PlainShot DropperBShot2Table[3];
inline PlainShot DropperBShot3Table[3];
inline PlainShot DropperBShot4Table[3];
inline PlainShot DropperBShot5Table[3];

// Zak51A and Zak51B.
inline EnemyRecord Zak51ATable[2];
inline PlainShot Zak51AShot1Table[2];
inline PlainShot Zak51AShot2Table[2];
inline PlainShot Zak51AShot3Table[2];
inline PlainShot Zak51AShot4Table[2];
inline PlainShot Zak51AShot5Table[2];
inline EnemyRecord Zak51BTable[2];
inline PlainShot Zak51BShot1Table[2];
inline PlainShot Zak51BShot2Table[2];
inline PlainShot Zak51BShot3Table[2];
inline PlainShot Zak51BShot4Table[2];
inline PlainShot Zak51BShot5Table[2];

// ---------------------------------------------------------------- operations

void Zak9Spawn(int);
void Zak9Move(int);
void Zak9Draw(int);
void Zak9Hit(int slot);
void Zak9Shot1Fire(int);
void Zak9Shot1Move(int);
void Zak9Shot1Draw(int);
void Zak9Shot2Fire(int);
void Zak9Shot2Move(int);
void Zak9Shot2Draw(int);
void Zak9Shot3Fire(int);
void Zak9Shot3Move(int);
void Zak9Shot3Draw(int);
void Zak9Shot4Fire(int);
void Zak9Shot4Move(int);
void Zak9Shot4Draw(int);
void Zak9Shot5Fire(int);
void Zak9Shot5Move(int);
void Zak9Shot5Draw(int);
void Zak9Shot6Fire(int, int);
void Zak9Shot6Move(int, int);
void Zak9Shot6Draw(int, int);
void Zak9Shot7Fire(int, int);
void Zak9Shot7Move(int, int);
void Zak9Shot7Draw(int, int);
void Zak9Shot8Fire(int, int);
void Zak9Shot8Move(int, int);
void Zak9Shot8Draw(int, int);
void Zak9Shot9Fire(int, int);
void Zak9Shot9Move(int, int);
void Zak9Shot9Draw(int, int);
void Zak9Shot10Fire(int, int);
void Zak9Shot10Move(int, int);
void Zak9Shot10Draw(int, int);

void DropperASpawn(int);
void DropperAMove(int);
void DropperADraw(int);
void DropperAHit(int slot);
void DropperAShot1Fire(int);
void DropperAShot1Move(int);
void DropperAShot1Draw(int);
void DropperAShot2Fire(int);
void DropperAShot2Move(int);
void DropperAShot2Draw(int);
void DropperAShot3Fire(int);
void DropperAShot3Move(int);
void DropperAShot3Draw(int);

void DropperBSpawn(int);
void DropperBMove(int);
void DropperBDraw(int);
void DropperBHit(int slot);
void DropperBShot1Fire(int);
void DropperBShot1Move(int);
void DropperBShot1Draw(int);
void DropperBShot2Fire(int);
void DropperBShot2Move(int);
void DropperBShot2Draw(int);
void DropperBShot3Fire(int);
void DropperBShot3Move(int);
void DropperBShot3Draw(int);
void DropperBShot4Fire(int);
void DropperBShot4Move(int);
void DropperBShot4Draw(int);
void DropperBShot5Fire(int);
void DropperBShot5Move(int);
void DropperBShot5Draw(int);

void Zak51ASpawn(int);
void Zak51AMove(int);
void Zak51ADraw(int);
void Zak51AHit(int slot);
void Zak51AShot1Fire(int);
void Zak51AShot1Move(int);
void Zak51AShot1Draw(int);
void Zak51AShot2Fire(int);
void Zak51AShot2Move(int);
void Zak51AShot2Draw(int);
void Zak51AShot3Fire(int);
void Zak51AShot3Move(int);
void Zak51AShot3Draw(int);
void Zak51AShot4Fire(int);
void Zak51AShot4Move(int);
void Zak51AShot4Draw(int);
void Zak51AShot5Fire(int);
void Zak51AShot5Move(int);
void Zak51AShot5Draw(int);

void Zak51BSpawn(int);
void Zak51BMove(int);
void Zak51BDraw(int);
void Zak51BHit(int slot);
void Zak51BShot1Fire(int);
void Zak51BShot1Move(int);
void Zak51BShot1Draw(int);
void Zak51BShot2Fire(int);
void Zak51BShot2Move(int);
void Zak51BShot2Draw(int);
void Zak51BShot3Fire(int);
void Zak51BShot3Move(int);
void Zak51BShot3Draw(int);
void Zak51BShot4Fire(int);
void Zak51BShot4Move(int);
void Zak51BShot4Draw(int);
void Zak51BShot5Fire(int);
void Zak51BShot5Move(int);
void Zak51BShot5Draw(int);
