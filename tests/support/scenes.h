#pragma once
// A fixture for the scene and background tests: a headless screen of the build's size, the
// scene pictures replaced by solid blocks of colours of their own, a fake music player and
// the game state of a running program.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "game/background.h"
#include "game/game.h"
#include "game/player.h"
#include "game/scenes.h"
#include "game/stage.h"
#include "platform/headless/music_headless.h"
#include "support/draw.h"
#include "weapons/powerup.h"
#include "world/pictures.h"
#include "world/screen.h"

namespace scenetest {

// 5-6-5 colours that tell the pictures apart on the back buffer.
constexpr uint16_t TitleColor = 0xF800;
constexpr uint16_t LevelColor = 0x07E0;
constexpr uint16_t Back2Color = 0x001F;
constexpr uint16_t Back1Color = 0x0821;
constexpr uint16_t Back1uColor = 0x1042;
constexpr uint16_t GreetingColor = 0xFFE0;
constexpr uint16_t ClosingColor = 0xF81F;
constexpr uint16_t BossColors[3] = {0x8000, 0x0400, 0x0018};
// The background of the credits' debug text: navy.
constexpr uint16_t NavyColor = drawtest::P565(0x000080);

}  // namespace scenetest

class SceneTest : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    platform::SetMusicPlayer(&music);
    using namespace scenetest;
    TitlecPicture = Solid(640, 480, TitleColor);
    LevelPicture = Solid(640, 480, LevelColor);
    Back2Picture = Solid(640, 480, Back2Color);
    Back1Picture = Solid(640, 478, Back1Color);
    Back1uPicture = Solid(640, 480, Back1uColor);
    MygoodnPicture = Solid(300, 100, GreetingColor);
    Endcg1Picture = Solid(640, 480, ClosingColor);
    Boss1Picture = Solid(400, 300, BossColors[0]);
    Boss2Picture = Solid(400, 300, BossColors[1]);
    Boss3Picture = Solid(400, 300, BossColors[2]);
    // The stars' cells: column c of the 7 dots (x 139 + 3c) lit with colour c + 1.
    MymyPicture = elDraw::CreateObject(200, 100, 1);
    platform::Surface* mymy = elDraw::ObjectSurface(MymyPicture);
    for (int y = 70; y < 80; ++y)
      for (int x = 139; x < 160; ++x) mymy->Row(y)[x] = static_cast<uint16_t>((x - 139) / 3 + 1);

    SeedRand(42);
    FrameTime = 1.0f / 60.0f;
    elSystem::LastKey = 0;
    elSystem::MouseX = elSystem::MouseY = 0;
    Scene = 1;
    PrevScene = 1;
    SceneChanged = 0;
    Facing = 1;
    KeyboardControl = 1;
    MouseControl = 0;
    SimpleBackground = 0;
    TimeUp = 0;
    Pause = 0;
    GameOver = 0;
    HiScore = 500;
    elDraw::SetVSync(1);
    StageFrameCounter = 0;
    StageClock = 0.0f;
    StageClock2 = 0.0f;
    std::fill(std::begin(StarTable), std::end(StarTable), StarRecord{0, -500.0f, 2550.0f, 0, 0});
    NewGameReset();
    StageReset();
    BossReset();
  }
  void TearDown() override {
    platform::SetMusicPlayer(nullptr);
    for (int32_t* handle : {&TitlecPicture, &LevelPicture, &Back2Picture, &Back1Picture,
                            &Back1uPicture, &MygoodnPicture, &Endcg1Picture, &Boss1Picture,
                            &Boss2Picture, &Boss3Picture, &MymyPicture})
      *handle = 0;
    DrawTest::TearDown();
  }
  int ScreenH() const override { return screen::Height; }

  // A picture of one colour all over.
  int Solid(int w, int h, uint16_t color) {
    const int slot = elDraw::CreateObject(w, h, 1);
    platform::Surface* s = elDraw::ObjectSurface(slot);
    std::fill(s->pixels.begin(), s->pixels.end(), color);
    return slot;
  }
  // Puts every star far away so that the star field draws nothing on screen.
  void HideStars() {
    for (StarRecord& star : StarTable) star = StarRecord{0, 2000.0f, 2550.0f, 0.0f, 0.0f};
  }
  // Runs one ending frame that finds StageClock at `clock` after its advance.
  void EndingFrameAt(float clock) {
    StageClock = clock - 20.0f * FrameTime;
    EndingScene();
  }
  // Whether any pixel of the row band [top, bottom) from x left to right is lit.
  bool AnyLit(int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (BackPixel(x, y) != 0) return true;
    return false;
  }

  // Whether any pixel of the rectangle has the colour.
  bool AnyOf(uint16_t color, int left, int top, int right, int bottom) {
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x)
        if (BackPixel(x, y) == color) return true;
    return false;
  }

  platform::FakeMusicPlayer music;
};
