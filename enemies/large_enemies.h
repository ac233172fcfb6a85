#pragma once
// The large single enemies (the four carriers and the four beam ships) and their weapons:
// the operations that only these files call, and the pieces the two bodies share.
#include <cstdint>
#include <span>

#include "enemies/enemies.h"
#include "world/screen.h"

namespace large {

// Where the carriers stop between their dives, and where they enter.
constexpr float HomeX = 520.0f;
constexpr float HomeY = screen::CarrierHomeY;
constexpr float EntryBase = screen::CarrierEntryBase;

// One 80x80 (or 40x40 debris) explosion sprite: a picture, its cell size, and where it sits
// relative to the enemy's truncated position; debris sprites also fly out by (ax, ay) per cell.
struct ExplosionSprite {
  const int32_t* picture;
  int cell;
  int dx, dy;
  int ax = 0, ay = 0;
};

// Draws the explosion sprites of cell `frame`, then steps the cell and the cycles; true once
// the fourth cycle is done (the caller frees the record its own way).
bool DrawExplosion(LargeEnemyState& e, std::span<const ExplosionSprite> sprites);

}  // namespace large

// ---------------------------------------------------------------- carrier weapons
void CarrierEscortTrioFire(int k);
void CarrierLoopMissileALaunch();
void CarrierLoopMissileAFire(int k);
void CarrierLoopMissileBLaunch();
void CarrierLoopMissileBFire(int k);
void CarrierBombFire();
void CarrierBEscortTrioFire(int k);
void CarrierCEscortTrioFire(int k);
void CarrierDEscortTrioFire(int k);

// ---------------------------------------------------------------- beam ships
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
