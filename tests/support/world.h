#pragma once
// The world at the start of a stage, for tests of the kinds, their weapons and the bosses:
// every table reset as StageReset and BossReset leave it (at a fixed date, so that the
// date-seeded draws repeat), a fixed seed and frame time, the ship alive, no bombs in stock
// (so that an award is exactly its points), no score, the first difficulty, plain effects.
// A fixture that needs another seed, frame time or ship position sets it after this SetUp.
#include <ctime>

#include "engine/random.h"
#include "game/game.h"
#include "game/stage.h"
#include "world/flow.h"
#include "world/state.h"
#include "support/headless.h"

class WorldTest : public HeadlessTest {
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
    EffectMode = 0;
    DifficultyLevel = 1;
    DifficultyBoost = 0;
    BombStock = 0;
    Score = 0;
    HiScore = 0;
  }
  void TearDown() override {
    FrameTime = 0.0f;
    HeadlessTest::TearDown();
  }
};
