// The Zak4 wave in stage 1's own frames: the script's spawn window releases the wave, the
// frame moves it along its hook and the first stretch fires a volley at the ship.
#include <gtest/gtest.h>

#include "enemies/enemies.h"
#include "support/stage.h"

namespace {

class WaveStageTest : public StageFrameTest {};

TEST_F(WaveStageTest, Stage1ReleasesZak4AAndItsHookFiresAVolley) {
  StageClock = 899.5f;
  FrameTime = 1.0f / 60.0f;
  int released[5] = {0, 0, 0, 0, 0};
  bool volley = false;
  for (int frame = 1; frame <= 200; ++frame) {
    Frame(Stage1Run);
    for (int k = 0; k < 5; ++k) {
      if (released[k] == 0 && Zak4ATable[k].active) released[k] = frame;
    }
    for (const AimedShot& s : Zak4AShot1Table) volley = volley || s.active;
  }
  // One slot every 30 calls of the open window, slot 0 first.
  for (int k = 0; k < 5; ++k) EXPECT_GT(released[k], 0) << k;
  for (int k = 1; k < 5; ++k) EXPECT_EQ(released[k] - released[k - 1], 30) << k;
  EXPECT_TRUE(volley);
  EXPECT_EQ(Zak4ATable[0].active, 1);
  EXPECT_GT(Zak4ATable[0].y, 0.0f);    // came down from -70
  EXPECT_GT(Zak4ATable[0].x, 300.0f);  // and bent right from 125
}

}  // namespace
