#pragma once
#include <cstdint>

#include "world/park.h"

// The power-up carrier: one pick-up crossing the field leftwards at a random height and
// speed. Touching it (tested by ShotHitCheck) is worth 500 points; on the next frame its
// draw awards the weapon levels (WeaponLevel1/2 in world/state.h) and bombs.

struct PowerCarrierRecord {
  float x = ParkX;  // top-left of the 60x60 picture
  float y = ParkY;
  float speed = 0.0f;  // px/s, leftwards
  int32_t spare0 = 0;  // cleared by the resets, never read
  int32_t spare1 = 0;
  int32_t active = 0;
  int32_t hit = 0;  // touched by the ship, award pending
  int32_t spare2 = 0;
  int32_t spare3 = 0;
};

inline PowerCarrierRecord PowerCarrier;
// Carriers spawned since the last death or new game; decides the award.
inline int32_t PickupCount = 0;

void PowerCarrierSpawn();
void PowerCarrierDraw();
void PowerCarrierMove();
void PowerCarrierHit();
// Frees the carrier: inactive, no award pending, parked at (-500, 2550).
void PowerCarrierFree();
