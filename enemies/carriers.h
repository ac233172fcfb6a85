#pragma once
// The four carrier mid-bosses (Carrier, CarrierB to CarrierD) and their weapons: escort
// trios, the Carrier's loop missiles and bombs.
#include <cstdint>

#include "enemies/records.h"

// The Carrier and its weapons.
inline LargeEnemyState CarrierState;
inline EscortMissile CarrierEscortTrioLane1[13];  // rising
inline EscortMissile CarrierEscortTrioLane2[13];  // sinking
inline EscortMissile CarrierEscortTrioLane3[13];  // straight
inline LoopMissileSlot CarrierLoopMissileATable[13];
inline LoopMissileSlot CarrierLoopMissileBTable[13];
inline PlainShot CarrierBombTable[4];

// Carrier variants B to D.
inline LargeEnemyState CarrierBState;
inline EscortMissile CarrierBEscortTrioLane1[13];
inline EscortMissile CarrierBEscortTrioLane2[13];
inline EscortMissile CarrierBEscortTrioLane3[13];
inline LargeEnemyState CarrierCState;
inline EscortMissile CarrierCEscortTrioLane1[13];
inline EscortMissile CarrierCEscortTrioLane2[13];
inline EscortMissile CarrierCEscortTrioLane3[13];
inline LargeEnemyState CarrierDState;
inline EscortMissile CarrierDEscortTrioLane1[13];
inline EscortMissile CarrierDEscortTrioLane2[13];
inline EscortMissile CarrierDEscortTrioLane3[13];

// The Carrier and its weapons.
void CarrierSpawn();
void CarrierMove();
void CarrierDraw();
void CarrierHit();
void CarrierEscortTrioLaunch();
void CarrierEscortTrioMove();
void CarrierEscortTrioDraw();
void CarrierLoopMissileAMove();
void CarrierLoopMissileADraw();
void CarrierLoopMissileBMove();
void CarrierLoopMissileBDraw();
void CarrierBombMove();
void CarrierBombDraw();

// Carrier variants.
void CarrierBSpawn();
void CarrierBMove();
void CarrierBDraw();
void CarrierBHit();
void CarrierBEscortTrioLaunch();
void CarrierBEscortTrioMove();
void CarrierBEscortTrioDraw();
void CarrierCSpawn();
void CarrierCMove();
void CarrierCDraw();
void CarrierCHit();
void CarrierCEscortTrioLaunch();
void CarrierCEscortTrioMove();
void CarrierCEscortTrioDraw();
void CarrierDSpawn();
void CarrierDMove();
void CarrierDDraw();
void CarrierDHit();
void CarrierDEscortTrioLaunch();
void CarrierDEscortTrioMove();
void CarrierDEscortTrioDraw();

// The weapon routines only the carriers' own code calls.
void CarrierEscortTrioFire(int k);
void CarrierLoopMissileALaunch();
void CarrierLoopMissileAFire(int k);
void CarrierLoopMissileBLaunch();
void CarrierLoopMissileBFire(int k);
void CarrierBombFire();
void CarrierBEscortTrioFire(int k);
void CarrierCEscortTrioFire(int k);
void CarrierDEscortTrioFire(int k);

