#pragma once
// A fixture for the small enemy kinds: a headless screen, every small-kind table free, a
// fixed seed and frame time, the ship at a known place, and a log of the engines' blits and
// blast sounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "enemies/enemies.h"
#include "enemies/enemy_template.h"
#include "engine/random.h"
#include "game/game.h"
#include "support/draw.h"
#include "world/pictures.h"

class SmallKindTest : public DrawTest {
protected:
  // Distinct picture handles, so that the log tells the pictures apart.
  struct Handle {
    int32_t* handle;
    int32_t value;
  };
  static constexpr Handle Handles[] = {
      {&Zak1Picture, 11},    {&Zak2Picture, 12},    {&Zak3Picture, 13},   {&Zak7Picture, 17},
      {&Zak8Picture, 18},    {&Zbak2bPicture, 22},  {&Zbak3bPicture, 23}, {&Zbak6bPicture, 26},
      {&Val1624Picture, 41}, {&Val13Picture, 43},
  };
  int32_t saved[std::size(Handles)] = {};

  static inline std::vector<enemy::BlitRecord>* blitLog = nullptr;
  static inline int* blasts = nullptr;

  void SetUp() override {
    DrawTest::SetUp();
    SeedRand(4321);
    FrameTime = 1.0f / 64.0f;  // exact in binary: motion sums stay exact
    PlayerX = 300.0f;
    PlayerY = 200.0f;
    PlayerAlive = 1;
    BulletClear = 0;
    EffectMode = 0;
    FreeAll();
    for (size_t i = 0; i < std::size(Handles); ++i) {
      saved[i] = *Handles[i].handle;
      *Handles[i].handle = Handles[i].value;
    }
    blitLog = &blits;
    blasts = &blastCount;
    enemy::BlitTrace = [](const enemy::BlitRecord& r) { blitLog->push_back(r); };
    enemy::SoundTrace = [](int, int) { ++*blasts; };
  }
  void TearDown() override {
    enemy::BlitTrace = nullptr;
    enemy::SoundTrace = nullptr;
    blitLog = nullptr;
    blasts = nullptr;
    EffectMode = 0;
    FreeAll();
    for (size_t i = 0; i < std::size(Handles); ++i) *Handles[i].handle = saved[i];
    DrawTest::TearDown();
  }

  template <class T, size_t N>
  static void FreeTable(T (&table)[N]) {
    for (T& s : table) {
      s = T{};
      Park(s);
    }
  }
  template <size_t N>
  static void FreeMarkers(LockMarker (&markers)[N]) {
    for (LockMarker& m : markers) enemy::ResetMarker(m);
  }
  static void FreeAll() {
    FreeTable(Zak1ATable);
    FreeTable(Zak2ATable);
    FreeTable(Zak3ATable);
    FreeTable(Zak7ATable);
    FreeTable(Zak7BTable);
    FreeTable(Zak1BTable);
    FreeTable(Zak2BTable);
    FreeTable(Zak3BTable);
    FreeTable(Zak8Table);
    FreeTable(Zak7AShot1Table);
    FreeTable(Zak7BShot1Table);
    FreeTable(Zak1BShot1Table);
    FreeTable(Zak2BShot1Table);
    FreeTable(Zak3BShot1Table);
    FreeTable(Zak8Shot1Table);
    FreeTable(Zak8Shot2Table);
    FreeTable(Zak8Shot3Table);
    FreeMarkers(Zak2AMarkers);
    FreeMarkers(Zak3AMarkers);
  }

  // An alive enemy at (x, y) with the given speeds.
  static void Place(EnemyRecord& e, float x, float y, float vx = 0.0f, float vy = 0.0f) {
    e.x = x;
    e.y = y;
    e.vx = vx;
    e.vy = vy;
    e.active = 1;
    e.exploding = 0;
  }

  // The blits drawn from one picture.
  std::vector<enemy::BlitRecord> BlitsOf(int picture) const {
    std::vector<enemy::BlitRecord> out;
    std::copy_if(blits.begin(), blits.end(), std::back_inserter(out),
                 [&](const enemy::BlitRecord& r) { return r.picture == picture; });
    return out;
  }

  std::vector<enemy::BlitRecord> blits;
  int blastCount = 0;
};
