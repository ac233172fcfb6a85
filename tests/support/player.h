/*
 * The fixture runs each player test on the headless platform from HeadlessTest, with every global
 * the player code reads set to fixed values first. SetUp runs the base SetUp before ResetState,
 * and a test may call ResetState again to start over. AllShotTables feeds that reset and any loop
 * over shots. Active counts the live slots of one table.
 */
#pragma once
// A fixture for the player's tests: the headless platform, a fixed frame time and every
// player, shot, bomb and carrier value back at its stage-start state.
#include <algorithm>
#include <array>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "game/background.h"
#include "game/player.h"
#include "support/headless.h"
#include "weapons/powerup.h"
#include "weapons/weapons.h"

// Flying shots of a table.
inline int Active(const PlayerShot* table) {
  int n = 0;
  // Sums the active field over all PlayerShotSlots slots, so it is a count only while active holds
  // 0 or 1.
  for (int i = 0; i < PlayerShotSlots; ++i) n += table[i].active;
  return n;
}

class PlayerFixture : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    ResetState();
  }
  void ResetState() {
    // A fixed seed makes every random draw repeat from run to run.
    SeedRand(1234);
    FrameTime = 1.0f / 60.0f;
    elDraw::TransitionCounter = 0;
    PlayerX = 100.0f;
    PlayerY = 200.0f;
    PlayerVX = PlayerVY = 0.0f;
    Facing = 1;
    PlayerAlive = 1;
    PlayerInvincible = 0;
    InvincibleTimer = 0;
    WeaponLevel1 = WeaponLevel2 = 0;
    PickupCount = 0;
    MainFireCounter = SecondFireCounter = 0;
    BombReadyA = BombReadyB = 1;
    BulletClear = 0;
    BombCounter = 0;
    BombStock = 3;
    Lives = 999;
    Score = 0;
    HiScore = 500;
    Pause = GameOver = IntroFlag = 0;
    TimeUp = 0;
    DifficultyLevel = 1;
    DifficultyBoost = 0;
    KeyboardControl = 1;
    MouseControl = 0;
    elSystem::MouseLeft = elSystem::MouseRight = elSystem::MouseLeftDouble = 0;
    elSystem::MouseX = elSystem::MouseY = 0;
    for (int32_t* k : {&PlayerKeyLeft, &PlayerKeyRight, &PlayerKeyUp, &PlayerKeyDown, &PlayerKeyC,
                       &PlayerKeyV, &PlayerKeyB, &PlayerKeyShift, &PlayerKeyCtrl})
      *k = 0;
    // Each slot becomes a value-initialised PlayerShot, so Active gives 0 for every table right
    // after a reset.
    for (PlayerShot* t : AllShotTables()) std::fill(t, t + PlayerShotSlots, PlayerShot{});
    std::fill(std::begin(BombFragmentTable), std::end(BombFragmentTable), BombFragment{});
    PlayerBurstClear();
    PowerCarrier = PowerCarrierRecord{};
  }
  void TearDown() override {
    // Clears the transition count before the base teardown so none is left for the next test.
    elDraw::TransitionCounter = 0;
    HeadlessTest::TearDown();
  }

  // The array size must equal the number of tables listed, because ResetState fills through every
  // entry.
  static std::array<PlayerShot*, 15> AllShotTables() {
    return {
        MainShotTable,          MainShotUpTable,          MainShotDownTable,
        SecondShotTable,        SecondShotUpTable,        SecondShotDownTable,
        SecondShotSteepUpTable, SecondShotSteepDownTable, ThirdShotTable,
        ThirdShotLeftTable,     ThirdShotRightTable,      ThirdShotWideLeftTable,
        ThirdShotWideRightTable, SpareShotLeftTable,      SpareShotRightTable};
  }
  // Passing false releases the key.
  void Hold(int key, bool down = true) { Window().SetKey(key, down); }
};
