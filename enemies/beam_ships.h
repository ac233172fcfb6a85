#pragma once
// The four beam ships (BeamShipA to BeamShipD), their growing beams and their bombs.
#include <cstdint>

#include "enemies/records.h"

// Beam ships.
inline LargeEnemyState BeamShipAState;
inline BeamState BeamShipABeam1;
inline BeamState BeamShipABeam2;
inline PlainShot BeamShipABombTable[4];
inline LargeEnemyState BeamShipBState;
inline BeamState BeamShipBBeam1;
inline BeamState BeamShipBBeam2;
inline PlainShot BeamShipBBombTable[4];
inline LargeEnemyState BeamShipCState;
inline BeamState BeamShipCBeam1;
inline BeamState BeamShipCBeam2;
inline PlainShot BeamShipCBombTable[6];
inline LargeEnemyState BeamShipDState;
inline PlainShot BeamShipDBombTable[6];

// Beam ships.
void BeamShipASpawn();
void BeamShipAMove();
void BeamShipADraw();
void BeamShipAHit();
void BeamShipABeam1Move();
void BeamShipABeam1Draw();
void BeamShipABeam2Move();
void BeamShipABeam2Draw();
void BeamShipBSpawn();
void BeamShipBMove();
void BeamShipBDraw();
void BeamShipBHit();
void BeamShipBBeam1Move();
void BeamShipBBeam1Draw();
void BeamShipBBeam2Move();
void BeamShipBBeam2Draw();
void BeamShipCSpawn();
void BeamShipCMove();
void BeamShipCDraw();
void BeamShipCHit();
void BeamShipCBeam1Move();
void BeamShipCBeam1Draw();
void BeamShipCBeam2Move();
void BeamShipCBeam2Draw();
void BeamShipDHit();

// The routines only the beam ships' own code calls.
void BeamShipABeam1Fire();
void BeamShipABeam2Fire();
void BeamShipABombFire();
void BeamShipABombMove(int);
void BeamShipABombDraw(int);
void BeamShipBBeam1Fire();
void BeamShipBBeam2Fire();
void BeamShipBBombFire();
void BeamShipBBombMove(int);
void BeamShipBBombDraw(int);
void BeamShipCBeam1Fire();
void BeamShipCBeam2Fire();
void BeamShipCBombFire();
void BeamShipCBombMove(int);
void BeamShipCBombDraw(int);
// BeamShipD enters only in stages that no scene reaches; its routines are whole all the same.
void BeamShipDSpawn();
void BeamShipDMove();
void BeamShipDDraw();
void BeamShipDBombFire();
void BeamShipDBombMove(int);
void BeamShipDBombDraw(int);
