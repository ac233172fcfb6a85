#pragma once
// A fixture for the gunships and their weapons: a headless screen with the play area of the
// build, the four gunships and every weapon table free and parked, a fixed frame time and
// seed, and a blast sound that counts its plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "enemies/gunships.h"
#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "game/game.h"
#include "support/draw.h"
#include "support/sound.h"
#include "world/screen.h"
#include "world/sounds.h"

class GunshipTest : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    elDraw::SetArea(0, screen::PlayTop, 800, screen::PlayBottom);
    SeedRand(4321);
    FrameTime = 1.0f / 60.0f;
    PlayerX = 100.0f;
    PlayerY = 200.0f;
    PlayerAlive = 1;
    BulletClear = 0;
    for (EnemyRecord* g : Gunships()) Parked(*g);
    for (auto* t : {Zak50AShot1Table, Zak50BShot3Table, Zak50BShot4Table, Zak50BShot5Table,
                    Zak51CShot3Table})
      std::for_each(t, t + 25, Free);
    std::for_each(std::begin(Zak51CShot4Table), std::end(Zak51CShot4Table), Free);
    for (auto* t : {Zak50BShot1Table, Zak50BShot2Table, Zak51CShot1Table, Zak51CShot2Table})
      std::for_each(t, t + 20, Free);
    for (PlainShot& s : Zak51DShot1Table) s = PlainShot{0, 0, -500.0f, 2550.0f, 0, 0, 0, 0};
    for (BeamState* b : {&Zak51CBeam, &Zak51DBeam}) *b = BeamState{0, -500, 500, 0.0f, 0, 0};
    blast.Arm();
  }
  void TearDown() override {
    blast.Disarm();
    DrawTest::TearDown();
  }

  static int BlastsPlayed() { return soundtest::CountedBlast::NextMix(); }

  static std::array<EnemyRecord*, 4> Gunships() {
    return {&Zak50AState, &Zak50BState, &Zak51CState, &Zak51DState};
  }
  static void Parked(EnemyRecord& e) {
    e = EnemyRecord{};
    e.x = -500.0f;
    e.y = 2550.0f;
  }
  static void Free(AimedShot& s) {
    s = AimedShot{};
    s.x = -500.0f;
    s.y = 2550.0f;
  }
  // Frees a shot as its move would: the launch timer keeps counting.
  static void Retire(AimedShot& s) {
    s.active = 0;
    s.x = -500.0f;
    s.y = 2550.0f;
  }
  static void Flying(EnemyRecord& e, float x, float y, float vx) {
    Parked(e);
    e.x = x;
    e.y = y;
    e.vx = vx;
    e.active = 1;
  }
  template <size_t N>
  static int Armed(const AimedShot (&table)[N]) {
    int n = 0;
    for (const AimedShot& s : table) n += s.active;
    return n;
  }

  soundtest::CountedBlast blast;
};
