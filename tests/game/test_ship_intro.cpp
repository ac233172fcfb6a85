// The ship intro: the launch picture stands, rises, rises faster, holds the ship at its start
// point while it passes the top and ends for good; and the blast-sound call.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/elSound.h"
#include "game/game.h"
#include "game/ship_intro.h"
#include "world/sounds.h"
#include "support/draw.h"

namespace {

constexpr uint32_t IntroColour = 0x30C060;

class ShipIntroTest : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    for (ShipIntroRecord* r : {&ShipIntroRight, &ShipIntroLeft}) *r = {0, 0, -500.0f, 2550.0f};
    Picture("IMAGE/INTRO.BMP", drawtest::Bmp24(480, 390, [](int, int) { return IntroColour; }));
    ShipIntroRightPicture = elDraw::LoadObject("IMAGE/INTRO.BMP", 1);
    ShipIntroLeftPicture = ShipIntroRightPicture;
    FrameTime = 1.0f / 60.0f;
    Facing = 1;
    PlayerX = 100.0f;
    PlayerY = 200.0f;
  }
  void TearDown() override {
    ShipIntroRightPicture = 0;
    ShipIntroLeftPicture = 0;
    DrawTest::TearDown();
  }
  // Where the picture's top stands after `frames` frames: still for 10, then 160 px/s, and
  // 560 px/s from the 180th frame.
  static float ExpectedY(int frames) {
    if (frames <= 10) return 480.0f;
    const int rising = frames - 10;
    const int fast = std::max(0, frames - 179);
    return 480.0f - 160.0f * FrameTime * rising - 400.0f * FrameTime * fast;
  }
};

TEST_F(ShipIntroTest, RisesThenHoldsTheShipWhilePassingTheTopThenEnds) {
  int frames = 0;
  bool held = false;
  while (ShipIntroRight.done == 0 && frames < 400) {
    elDraw::Clear();
    ShipIntroDraw();
    ++frames;
    if (ShipIntroRight.done != 0) break;
    ASSERT_EQ(ShipIntroRight.counter, frames);
    EXPECT_FLOAT_EQ(ShipIntroRight.x, 100.0f);
    EXPECT_NEAR(ShipIntroRight.y, ExpectedY(frames), 0.01f) << frames;
    if (ShipIntroRight.y < 50.0f) {
      held = true;
      EXPECT_EQ(PlayerX, 290.0f) << frames;
      EXPECT_EQ(PlayerY, 210.0f) << frames;
    } else {
      EXPECT_EQ(PlayerX, 100.0f) << frames;  // the ship is left alone until then
    }
    if (frames == 5) {
      // Standing at the bottom: the picture's top rows show at x 100..539, y 480 on.
      EXPECT_EQ(BackPixel(100, 480), drawtest::P565(IntroColour));
      EXPECT_EQ(BackPixel(539, 500), drawtest::P565(IntroColour));
      EXPECT_EQ(BackPixel(99, 500), 0);
    }
  }
  EXPECT_TRUE(held);
  // The last frame took the picture above -380: parked, counter cleared, done for good.
  EXPECT_GT(frames, 180);
  EXPECT_EQ(ShipIntroRight.done, 1);
  EXPECT_EQ(ShipIntroRight.counter, 0);
  EXPECT_EQ(ShipIntroRight.x, -500.0f);
  EXPECT_EQ(ShipIntroRight.y, -500.0f);
  elDraw::Clear();
  PlayerX = 5.0f;
  ShipIntroDraw();
  EXPECT_EQ(ShipIntroRight.counter, 0);
  EXPECT_EQ(PlayerX, 5.0f);
}

TEST_F(ShipIntroTest, EachFacingHasItsOwnRecordAndColumn) {
  Facing = 2;
  for (int i = 0; i < 3; ++i) ShipIntroDraw();
  EXPECT_EQ(ShipIntroLeft.counter, 3);
  EXPECT_FLOAT_EQ(ShipIntroLeft.x, 80.0f);
  EXPECT_EQ(ShipIntroRight.counter, 0);
  // With no facing (the title's 0) there is no intro.
  Facing = 0;
  ShipIntroDraw();
  EXPECT_EQ(ShipIntroLeft.counter, 3);
  EXPECT_EQ(ShipIntroRight.counter, 0);
}

TEST_F(ShipIntroTest, BlastSoundPlayPlaysTheNextMixOfTheBlast) {
  constexpr int handle = 9;
  const int saved = BlastSound;
  BlastSound = handle;
  elSound::SoundOn = 1;
  elSound::SoundDevice = 1;
  elSound::SoundObjects[handle].loaded = 1;
  elSound::SoundObjects[handle].mixCount = 3;
  elSound::SoundObjects[handle].nextMix = 0;
  BlastSoundPlay(17);
  BlastSoundPlay(0);
  EXPECT_EQ(elSound::SoundObjects[handle].nextMix, 2);
  elSound::SoundObjects[handle] = elSound::SoundObject{};
  elSound::SoundOn = 0;
  elSound::SoundDevice = 0;
  BlastSound = saved;
}

}  // namespace
