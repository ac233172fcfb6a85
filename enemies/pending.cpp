// Empty bodies of the enemy operations whose behaviour comes with later work. When a kind
// gets its real code, its lines here are removed; this file then shrinks to nothing.
#include "enemies/divers_gliders.h"
#include "enemies/falling_kinds.h"

// Empty definitions for the spawn, move, draw and hit operations of the DiverL, DiverR, GliderL,
// GliderR, Zak9, DropperA, DropperB, Zak51A and Zak51B kinds, and for the fire, move and draw
// operations of each of their numbered shot groups. Every body returns at once and ignores its
// arguments, so a call writes to no table. Records of these kinds keep whatever values
// EnemyTablesReset or other code gave them. The parameters are left unnamed, which keeps the
// compiler from warning about unused parameters.
void DiverLSpawn(int) {}
void DiverLMove(int) {}
void DiverLDraw(int) {}
// An empty Hit means a hit on a DiverL slot changes none of its fields here, so noHit, active and
// exploding stay as they were.
void DiverLHit(int) {}
// DiverL has six shot groups, each with its own Fire, Move and Draw, and DiverR mirrors them
// below.
void DiverLShot1Fire(int) {}
void DiverLShot1Move(int) {}
void DiverLShot1Draw(int) {}
void DiverLShot2Fire(int) {}
void DiverLShot2Move(int) {}
void DiverLShot2Draw(int) {}
void DiverLShot3Fire(int) {}
void DiverLShot3Move(int) {}
void DiverLShot3Draw(int) {}
void DiverLShot4Fire(int) {}
void DiverLShot4Move(int) {}
void DiverLShot4Draw(int) {}
void DiverLShot5Fire(int) {}
void DiverLShot5Move(int) {}
void DiverLShot5Draw(int) {}
void DiverLShot6Fire(int) {}
void DiverLShot6Move(int) {}
void DiverLShot6Draw(int) {}
// DiverR repeats DiverL's set one for one: the body operations, then six shot groups.
void DiverRSpawn(int) {}
void DiverRMove(int) {}
void DiverRDraw(int) {}
void DiverRHit(int) {}
void DiverRShot1Fire(int) {}
void DiverRShot1Move(int) {}
void DiverRShot1Draw(int) {}
void DiverRShot2Fire(int) {}
void DiverRShot2Move(int) {}
void DiverRShot2Draw(int) {}
void DiverRShot3Fire(int) {}
void DiverRShot3Move(int) {}
void DiverRShot3Draw(int) {}
void DiverRShot4Fire(int) {}
void DiverRShot4Move(int) {}
void DiverRShot4Draw(int) {}
void DiverRShot5Fire(int) {}
void DiverRShot5Move(int) {}
void DiverRShot5Draw(int) {}
void DiverRShot6Fire(int) {}
void DiverRShot6Move(int) {}
void DiverRShot6Draw(int) {}
// The Gliders carry five shot groups each, one fewer than the Divers.
void GliderLSpawn(int) {}
void GliderLMove(int) {}
void GliderLDraw(int) {}
void GliderLHit(int) {}
void GliderLShot1Fire(int) {}
void GliderLShot1Move(int) {}
void GliderLShot1Draw(int) {}
void GliderLShot2Fire(int) {}
void GliderLShot2Move(int) {}
void GliderLShot2Draw(int) {}
void GliderLShot3Fire(int) {}
void GliderLShot3Move(int) {}
void GliderLShot3Draw(int) {}
void GliderLShot4Fire(int) {}
void GliderLShot4Move(int) {}
void GliderLShot4Draw(int) {}
void GliderLShot5Fire(int) {}
void GliderLShot5Move(int) {}
void GliderLShot5Draw(int) {}
// GliderR mirrors GliderL group for group.
void GliderRSpawn(int) {}
void GliderRMove(int) {}
void GliderRDraw(int) {}
void GliderRHit(int) {}
void GliderRShot1Fire(int) {}
void GliderRShot1Move(int) {}
void GliderRShot1Draw(int) {}
void GliderRShot2Fire(int) {}
void GliderRShot2Move(int) {}
void GliderRShot2Draw(int) {}
void GliderRShot3Fire(int) {}
void GliderRShot3Move(int) {}
void GliderRShot3Draw(int) {}
void GliderRShot4Fire(int) {}
void GliderRShot4Move(int) {}
void GliderRShot4Draw(int) {}
void GliderRShot5Fire(int) {}
void GliderRShot5Move(int) {}
void GliderRShot5Draw(int) {}
// Zak9 has ten shot groups, the most of any kind here.
void Zak9Spawn(int) {}
void Zak9Move(int) {}
void Zak9Draw(int) {}
void Zak9Hit(int) {}
void Zak9Shot1Fire(int) {}
void Zak9Shot1Move(int) {}
void Zak9Shot1Draw(int) {}
void Zak9Shot2Fire(int) {}
void Zak9Shot2Move(int) {}
void Zak9Shot2Draw(int) {}
void Zak9Shot3Fire(int) {}
void Zak9Shot3Move(int) {}
void Zak9Shot3Draw(int) {}
void Zak9Shot4Fire(int) {}
void Zak9Shot4Move(int) {}
void Zak9Shot4Draw(int) {}
void Zak9Shot5Fire(int) {}
void Zak9Shot5Move(int) {}
void Zak9Shot5Draw(int) {}
// Groups 6 to 10 take two integers, where every other definition here takes one; records.h gives
// these groups ShotRow entries of five PlainShot records each.
void Zak9Shot6Fire(int, int) {}
void Zak9Shot6Move(int, int) {}
void Zak9Shot6Draw(int, int) {}
void Zak9Shot7Fire(int, int) {}
void Zak9Shot7Move(int, int) {}
void Zak9Shot7Draw(int, int) {}
void Zak9Shot8Fire(int, int) {}
void Zak9Shot8Move(int, int) {}
void Zak9Shot8Draw(int, int) {}
void Zak9Shot9Fire(int, int) {}
void Zak9Shot9Move(int, int) {}
void Zak9Shot9Draw(int, int) {}
void Zak9Shot10Fire(int, int) {}
void Zak9Shot10Move(int, int) {}
void Zak9Shot10Draw(int, int) {}
// DropperA has three shot groups and DropperB has five.
void DropperASpawn(int) {}
void DropperAMove(int) {}
void DropperADraw(int) {}
void DropperAHit(int) {}
void DropperAShot1Fire(int) {}
void DropperAShot1Move(int) {}
void DropperAShot1Draw(int) {}
void DropperAShot2Fire(int) {}
void DropperAShot2Move(int) {}
void DropperAShot2Draw(int) {}
void DropperAShot3Fire(int) {}
void DropperAShot3Move(int) {}
void DropperAShot3Draw(int) {}
void DropperBSpawn(int) {}
void DropperBMove(int) {}
void DropperBDraw(int) {}
void DropperBHit(int) {}
void DropperBShot1Fire(int) {}
void DropperBShot1Move(int) {}
void DropperBShot1Draw(int) {}
void DropperBShot2Fire(int) {}
void DropperBShot2Move(int) {}
void DropperBShot2Draw(int) {}
void DropperBShot3Fire(int) {}
void DropperBShot3Move(int) {}
void DropperBShot3Draw(int) {}
void DropperBShot4Fire(int) {}
void DropperBShot4Move(int) {}
void DropperBShot4Draw(int) {}
void DropperBShot5Fire(int) {}
void DropperBShot5Move(int) {}
void DropperBShot5Draw(int) {}
// Zak51A and Zak51B each have five shot groups. Zak51C and Zak51D are reset as single records in
// EnemyTablesReset and have no entries here.
void Zak51ASpawn(int) {}
void Zak51AMove(int) {}
void Zak51ADraw(int) {}
void Zak51AHit(int) {}
void Zak51AShot1Fire(int) {}
void Zak51AShot1Move(int) {}
void Zak51AShot1Draw(int) {}
void Zak51AShot2Fire(int) {}
void Zak51AShot2Move(int) {}
void Zak51AShot2Draw(int) {}
void Zak51AShot3Fire(int) {}
void Zak51AShot3Move(int) {}
void Zak51AShot3Draw(int) {}
void Zak51AShot4Fire(int) {}
void Zak51AShot4Move(int) {}
void Zak51AShot4Draw(int) {}
void Zak51AShot5Fire(int) {}
void Zak51AShot5Move(int) {}
void Zak51AShot5Draw(int) {}
void Zak51BSpawn(int) {}
void Zak51BMove(int) {}
void Zak51BDraw(int) {}
void Zak51BHit(int) {}
void Zak51BShot1Fire(int) {}
void Zak51BShot1Move(int) {}
void Zak51BShot1Draw(int) {}
void Zak51BShot2Fire(int) {}
void Zak51BShot2Move(int) {}
void Zak51BShot2Draw(int) {}
void Zak51BShot3Fire(int) {}
void Zak51BShot3Move(int) {}
void Zak51BShot3Draw(int) {}
void Zak51BShot4Fire(int) {}
void Zak51BShot4Move(int) {}
void Zak51BShot4Draw(int) {}
void Zak51BShot5Fire(int) {}
void Zak51BShot5Move(int) {}
void Zak51BShot5Draw(int) {}
