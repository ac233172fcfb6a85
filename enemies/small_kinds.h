/*
 * Declares the slot tables of the small kinds and the operations that small_kinds.cpp defines over
 * them. The tables are inline variables, so every file that includes this header shares one copy
 * of each. Each shot table has as many slots as the body table it fires from. Zak2A and Zak3A each
 * have a marker table beside their body table, and their spawn, move and draw operations are given
 * it.
 */
#pragma once
// The small kinds of the side-scrolling stages (Zak1A to Zak8) and their shot groups, bound
// to the engine of enemy_template.h. Operations take one integer they ignore; Hit takes the
// slot index.
#include <cstdint>

#include "enemies/records.h"

// Small kinds of the side-scrolling stages.
inline EnemyRecord Zak1ATable[3];
inline EnemyRecord Zak2ATable[3];
inline EnemyRecord Zak3ATable[3];
// There are three markers each, one for every slot of Zak2ATable and Zak3ATable. The rising kinds'
// exit test sends a marker back to park when it lies outside its box.
inline LockMarker Zak2AMarkers[3];
inline LockMarker Zak3AMarkers[3];
// Zak7A and Zak7B hold five slots, where most kinds hold three. Their aimed shot tables are five
// long as well.
inline EnemyRecord Zak7ATable[5];
inline AimedShot Zak7AShot1Table[5];
inline EnemyRecord Zak7BTable[5];
inline AimedShot Zak7BShot1Table[5];
inline EnemyRecord Zak1BTable[3];
inline AimedShot Zak1BShot1Table[3];
inline EnemyRecord Zak2BTable[3];
inline AimedShot Zak2BShot1Table[3];
inline EnemyRecord Zak3BTable[3];
inline AimedShot Zak3BShot1Table[3];
inline EnemyRecord Zak8Table[3];
// Zak8 has three plain shot tables, one for each of the groups Zak8Shot1 to Zak8Shot3. Each group
// is fired from Zak8Table by enemy::PlainFire.
inline PlainShot Zak8Shot1Table[3];
inline PlainShot Zak8Shot2Table[3];
inline PlainShot Zak8Shot3Table[3];

// ---------------------------------------------------------------- operations

// Small kinds.
void Zak1ASpawn(int);
void Zak1AMove(int);
void Zak1ADraw(int);
void Zak1AHit(int slot);
void Zak2ASpawn(int);
void Zak2AMove(int);
void Zak2ADraw(int);
void Zak2AHit(int slot);
void Zak3ASpawn(int);
void Zak3AMove(int);
void Zak3ADraw(int);
void Zak3AHit(int slot);
void Zak7ASpawn(int);
void Zak7AMove(int);
void Zak7ADraw(int);
void Zak7AHit(int slot);
void Zak7AShot1Fire(int);
void Zak7AShot1Move(int);
void Zak7AShot1Draw(int);
void Zak7BSpawn(int);
void Zak7BMove(int);
void Zak7BDraw(int);
void Zak7BHit(int slot);
void Zak7BShot1Fire(int);
void Zak7BShot1Move(int);
void Zak7BShot1Draw(int);
void Zak1BSpawn(int);
void Zak1BMove(int);
void Zak1BDraw(int);
void Zak1BHit(int slot);
void Zak1BShot1Fire(int);
void Zak1BShot1Move(int);
void Zak1BShot1Draw(int);
void Zak2BSpawn(int);
void Zak2BMove(int);
void Zak2BDraw(int);
void Zak2BHit(int slot);
void Zak2BShot1Fire(int);
void Zak2BShot1Move(int);
void Zak2BShot1Draw(int);
void Zak3BSpawn(int);
void Zak3BMove(int);
void Zak3BDraw(int);
void Zak3BHit(int slot);
void Zak3BShot1Fire(int);
void Zak3BShot1Move(int);
void Zak3BShot1Draw(int);
void Zak8Spawn(int);
void Zak8Move(int);
void Zak8Draw(int);
void Zak8Hit(int slot);
void Zak8Shot1Fire(int);
void Zak8Shot1Move(int);
void Zak8Shot1Draw(int);
void Zak8Shot2Fire(int);
void Zak8Shot2Move(int);
void Zak8Shot2Draw(int);
void Zak8Shot3Fire(int);
void Zak8Shot3Move(int);
void Zak8Shot3Draw(int);
