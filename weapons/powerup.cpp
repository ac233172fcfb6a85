// The power-up carrier: spawn, crossing, draw and the award of the pick-up. It lives with the
// weapons because its pick-up is tested by the shot pass and raises the weapon levels.
#include "weapons/powerup.h"

#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/screen.h"
#include "world/sounds.h"
#include "world/state.h"

namespace {

// The first and second carrier since a death or a new game give the first weapon level and
// one bomb; the third and every later one both levels and two bombs. A carrier collected
// after a death that came after its spawn (count 0) gives the first level and two bombs.
void Award() {
  if (PickupCount == 0) {
    WeaponLevel1 = 1;
    WeaponLevel2 = 0;
    PickupCount = 1;
    BombStock += 1;
  }
  if (PickupCount == 1) {
    WeaponLevel1 = 1;
    WeaponLevel2 = 0;
    BombStock += 1;
  }
  if (PickupCount >= 2) {
    WeaponLevel1 = 1;
    WeaponLevel2 = 0;
    BombStock += 1;
  }
  if (PickupCount >= 3) {
    WeaponLevel1 = 1;
    WeaponLevel2 = 1;
    BombStock += 1;
  }
  PowerCarrier.spare2 = 0;
  PowerCarrier.spare3 = 0;
}

}  // namespace

void PowerCarrierFree() {
  Park(PowerCarrier);
  PowerCarrier.hit = 0;
}

void PowerCarrierSpawn() {
  if (PowerCarrier.active != 0) return;
  PowerCarrier.y = static_cast<float>(screen::CarrierSpawnTop + Rand() % 390);
  PowerCarrier.x = 800.0f;
  PowerCarrier.speed = static_cast<float>(100 + Rand() % 130);
  PowerCarrier.active = 1;
  PowerCarrier.hit = 0;
  PickupCount += 1;
}

void PowerCarrierMove() {
  if (PowerCarrier.active != 0) PowerCarrier.x -= PowerCarrier.speed * FrameTime;
  if (PowerCarrier.x < -60.0f) PowerCarrierFree();
}

void PowerCarrierDraw() {
  if (PowerCarrier.hit == 0) {
    elDraw::Put(static_cast<int>(PowerCarrier.x), static_cast<int>(PowerCarrier.y),
                PowerPicture, 0, 0, 60, 60);
    return;
  }
  Award();
  PowerCarrierFree();
}

void PowerCarrierHit() {
  PowerCarrier.hit = 1;
  elSound::Play(BlastSound, -1);
}
