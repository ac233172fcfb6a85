// The new-game reset: the values that last for a whole game, and the background layout.
#include "engine/elSystem.h"
#include "game/background.h"
#include "game/game.h"
#include "world/park.h"
#include "weapons/powerup.h"
#include "world/screen.h"

namespace {


constexpr float KeyboardStartX = 60.0f;
// The mouse holds the ship by its centre (the ship is 80 by 60).
constexpr int MouseHoldX = 40;
constexpr int MouseHoldY = 30;

void ParkIntro(ShipIntroRecord& intro) {
  intro.x = ParkX;
  intro.y = ParkY;
  intro.counter = 0;
  intro.done = 0;
}

}  // namespace

void NewGameReset() {
  BackgroundLayout();

  PlayerX = ParkX;
  PlayerY = ParkY;
  Score = 0;
  BombStock = 5;
  Lives = 999;
  StageClock = 0.0f;
  StageClock2 = 0.0f;
  if (KeyboardControl > 0) {
    PlayerX = KeyboardStartX;
    PlayerY = static_cast<float>(screen::ShipStartY);
  }
  if (MouseControl > 0) {
    PlayerX = static_cast<float>(elSystem::MouseX - MouseHoldX);
    PlayerY = static_cast<float>(elSystem::MouseY - MouseHoldY);
  }

  PowerCarrier.x = ParkX;
  PowerCarrier.y = ParkY;
  PowerCarrier.speed = 0.0f;
  PowerCarrier.active = 0;
  PowerCarrier.hit = 0;
  WeaponLevel1 = 0;
  WeaponLevel2 = 0;
  PickupCount = 0;

  ParkIntro(ShipIntroRight);
  ParkIntro(ShipIntroLeft);
}
