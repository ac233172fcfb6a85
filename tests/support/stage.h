#pragma once
// A fixture for the stage scripts: a headless screen, a fake music player, the game state
// after StageReset and BossReset with a fixed calendar clock, and a trace of the calls of
// one stage frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "bosses/bosses.h"
#include "engine/elSystem.h"
#include "enemies/enemies.h"
#include "game/game.h"
#include "game/player.h"
#include "game/stage.h"
#include "game/trace.h"
#include "platform/headless/music_headless.h"
#include "support/draw.h"

using CallList = std::vector<std::string>;

class StageFrameTest : public DrawTest {
protected:
  static inline CallList* recording = nullptr;
  static void Record(const char* name) { recording->push_back(name); }
  static std::time_t FixedSeconds() { return 1700000000; }

  void SetUp() override {
    DrawTest::SetUp();
    platform::SetMusicPlayer(&music);
    StageResetClock = FixedSeconds;
    StageReset();
    BossReset();
    FrameTime = 0.0f;
    SceneChanged = 0;
    elSystem::LastKey = 0;
    Lives = 999;
    BombStock = 3;
    Score = 0;
    PlayerX = 100.0f;
    PlayerY = 200.0f;
    Facing = 1;
    SimpleBackground = 0;
    DifficultyLevel = 1;
    DifficultyBoost = 0;
    StageClock2 = 0.0f;
    recording = &trace;
    CallTrace = Record;
  }
  void TearDown() override {
    CallTrace = nullptr;
    recording = nullptr;
    StageResetClock = nullptr;
    platform::SetMusicPlayer(nullptr);
    DrawTest::TearDown();
  }

  // Runs one frame of the stage and returns its calls.
  const CallList& Frame(void (*stage)()) {
    trace.clear();
    stage();
    return trace;
  }

  // The calls strictly between the first `from` and the next `to` after it.
  static CallList Between(const CallList& calls, const std::string& from, const std::string& to) {
    auto a = std::find(calls.begin(), calls.end(), from);
    if (a == calls.end()) return {"<no " + from + ">"};
    auto b = std::find(a + 1, calls.end(), to);
    if (b == calls.end()) return {"<no " + to + ">"};
    return CallList(a + 1, b);
  }
  static int Count(const CallList& calls, const std::string& name) {
    return static_cast<int>(std::count(calls.begin(), calls.end(), name));
  }
  static bool Has(const CallList& calls, const std::string& name) { return Count(calls, name) > 0; }

  CallList trace;
  platform::FakeMusicPlayer music;
};

// Concatenates lists of calls.
inline CallList Calls(std::initializer_list<CallList> parts) {
  CallList all;
  for (const CallList& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}
