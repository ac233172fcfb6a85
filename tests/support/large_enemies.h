#pragma once
// A fixture for the large enemies (carriers, beam ships) and their weapons: the world at a
// stage start (support/world.h, the ship at (100, 300)) and a way to put a record in flight.
#include "engine/elSystem.h"
#include "engine/random.h"
#include "enemies/enemies.h"
#include "enemies/large_enemies.h"
#include "game/game.h"
#include "game/player.h"
#include "game/stage.h"
#include "support/world.h"

class LargeEnemyTest : public WorldTest {
protected:

  // Puts a record in flight at (x, y) with the given script clock.
  static void Place(LargeEnemyState& e, float x, float y, float timer = 0.0f) {
    e.active = 1;
    e.exploding = 0;
    e.x = x;
    e.y = y;
    e.speedX = 220.0f;
    e.speedY = 280.0f;
    e.scriptTimer = timer;
  }
  static bool Parked(const LargeEnemyState& e) {
    return e.active == 0 && e.x == -500.0f && e.y == 2550.0f;
  }
};
