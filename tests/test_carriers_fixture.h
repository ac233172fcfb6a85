#pragma once
// A fixture for the large enemies (carriers, beam ships) and their weapons: every table at its
// stage-start state, a fixed seed and frame time, the ship far from everything and alive, no
// bombs in stock (so that an award is exactly its points).
#include <ctime>

#include "engine/elSystem.h"
#include "engine/random.h"
#include "enemies/enemies.h"
#include "enemies/large_enemies.h"
#include "game/game.h"
#include "game/player.h"
#include "game/stage.h"
#include "test_support.h"

class LargeEnemyTest : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    StageResetClock = [] { return std::time_t{1700000000}; };
    StageReset();
    BossReset();
    StageResetClock = nullptr;
    SeedRand(4321);
    FrameTime = 1.0f / 60.0f;
    PlayerX = 100.0f;
    PlayerY = 300.0f;
    PlayerAlive = 1;
    BulletClear = 0;
    BombStock = 0;
    Score = 0;
    HiScore = 0;
    DifficultyLevel = 1;
    DifficultyBoost = 0;
  }
  void TearDown() override {
    FrameTime = 0.0f;
    HeadlessTest::TearDown();
  }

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
