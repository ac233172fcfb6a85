// The 800x480 build's positions of the title, course select and ending pictures, the
// credits and the parade, the star re-entry rows, the layer rows and the ship's start.
#include "support/scenes.h"

using namespace scenetest;

// The other scene tests read pixel rows up to 479 and only make sense if the back buffer really
// has 480 rows.
TEST_F(SceneTest, Is480LineBuild) {
  ASSERT_TRUE(screen::Is480);
  EXPECT_EQ(elDraw::BackBufferSurface()->height, 480);
}

// A 640-wide picture centred in the 800-wide window covers columns 80 to 719 (80 + 640 − 1) and
// rows 0 to 479, so column 79 must stay black.
TEST_F(SceneTest, MenuPicturesStandAtTheTopOfTheWindow) {
  TitleScene();
  EXPECT_EQ(BackPixel(80, 0), TitleColor);
  EXPECT_EQ(BackPixel(719, 479), TitleColor);
  EXPECT_EQ(BackPixel(79, 0), 0);
  CourseSelectScene();
  EXPECT_EQ(BackPixel(80, 0), LevelColor);
  EXPECT_EQ(BackPixel(719, 479), LevelColor);
}

TEST_F(SceneTest, EndingGreetingClosingPictureAndCreditsMoveUp) {
  // Hiding the stars and moving the ship to x −500 keeps both out of the pixels sampled below, so
  // only the ending pictures and text can light them.
  HideStars();
  PlayerX = -500.0f;
  EndingFrameAt(100.0f);
  // At time 100 the greeting occupies columns 250 to 549 and rows 190 to 289, and row 189 just
  // above it must differ.
  EXPECT_EQ(BackPixel(250, 190), GreetingColor);
  EXPECT_EQ(BackPixel(549, 289), GreetingColor);
  EXPECT_NE(BackPixel(250, 189), GreetingColor);
  EndingFrameAt(1800.0f);
  EXPECT_EQ(BackPixel(80, 0), ClosingColor);
  EndingFrameAt(2200.0f);
  // At time 2200 each 20-row band from 180 to 314 must hold some navy credit text, while
  // everything above row 180 and below row 320 stays dark.
  for (int y = 180; y <= 300; y += 20) EXPECT_TRUE(AnyOf(NavyColor, 360, y, 700, y + 14)) << y;
  EXPECT_FALSE(AnyLit(0, 0, 800, 180));
  EXPECT_FALSE(AnyLit(0, 320, 800, 480));
}

TEST_F(SceneTest, ParadeBossesEnterAtRow90) {
  // Each tick is run with the counters at 9, 999 and 1999 in turn, and each of the first three
  // parade bosses must then stand at row 90; the first enters at x 800, the window's right edge.
  for (ParadeRecord& r : EndingParade) r.counter = 9;
  EndingParadeTick();
  EXPECT_FLOAT_EQ(EndingParade[0].x, 800.0f);
  EXPECT_FLOAT_EQ(EndingParade[0].y, 90.0f);
  for (ParadeRecord& r : EndingParade) r.counter = 999;
  EndingParadeTick();
  EXPECT_FLOAT_EQ(EndingParade[1].y, 90.0f);
  for (ParadeRecord& r : EndingParade) r.counter = 1999;
  EndingParadeTick();
  EXPECT_FLOAT_EQ(EndingParade[2].y, 90.0f);
}

TEST_F(SceneTest, ReturningStarsTakeRowsFromTheWindowTop) {
  FrameTime = 0.1f;
  float lowest = 1000.0f, highest = -1.0f;
  for (int frame = 0; frame < 100; ++frame) {
    // Pushing every star to x −100 each frame makes all of them re-enter, so over 100 frames the
    // rows they pick should span nearly 0 to 479.
    for (StarRecord& star : StarTable) star.x = -100.0f;
    StarFieldDraw(80, 80);
    for (const StarRecord& star : StarTable) {
      lowest = std::min(lowest, star.y);
      highest = std::max(highest, star.y);
    }
  }
  EXPECT_GE(lowest, 0.0f);
  EXPECT_LT(lowest, 20.0f);
  EXPECT_LT(highest, 480.0f);
  EXPECT_GT(highest, 460.0f);
}

TEST_F(SceneTest, LayerRowsAndShipStart) {
  // With a zero frame time the layer draws do not scroll, so the rows read back are the layers'
  // starting rows.
  FrameTime = 0.0f;
  Back1LayerDraw();
  Back2LayerDraw();
  Back1uLayerDraw();
  EXPECT_FLOAT_EQ(Back1LayerTable[0].y, 1.0f);
  EXPECT_FLOAT_EQ(Back2LayerTable[0].y, 0.0f);
  EXPECT_FLOAT_EQ(Back1uLayerTable[0].y, 0.0f);
  KeyboardControl = 1;
  MouseControl = 0;
  NewGameReset();
  EXPECT_FLOAT_EQ(PlayerX, 60.0f);
  EXPECT_FLOAT_EQ(PlayerY, 210.0f);
}
