// The present and the screen transitions over the captured old screen.
#include "support/draw.h"

#include "engine/random.h"

namespace {

constexpr uint16_t OldColour = 0xF800;
constexpr uint16_t NewColour = 0x001F;

// The game's 800x600 screen with its play area; the old screen captured as a scene change does.
class Transition : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    elDraw::SetArea(0, 60, 800, 540);
    SeedRand(12345);
  }
  // Captures an old screen whose pixel at (x, y) is old(x, y), and starts the transition.
  void Start(int kind, int length, const std::function<uint16_t(int, int)>& old) {
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) Back().Row(y)[x] = old(x, y);
    ASSERT_EQ(elDraw::CaptureScreen(1, 0, 0, 800, 600), 1);
    elDraw::TransitionKind = kind;
    elDraw::TransitionLength = length;
    elDraw::TransitionCounter = length;
    elDraw::TransitionDir = -1;
  }
  // One frame of the new scene, presented.
  void Frame() {
    elDraw::FillRect(0, 0, 800, 600, NewColour);
    elDraw::SetVSync(1);
    elDraw::Flip();
  }
  uint16_t Shown(int x, int y) { return Display().lastFrame[size_t(y) * 800 + x]; }
  bool RowIs(int y, uint16_t colour) {
    for (int x = 0; x < 800; ++x)
      if (Shown(x, y) != colour) return false;
    return true;
  }
};

}  // namespace

TEST_F(Transition, Kind2CoversThePlayAreaThenLeavesTwoRowBandsAndLasts26Frames) {
  Start(2, 26, [](int, int) { return OldColour; });
  int frames = 0;
  while (elDraw::TransitionCounter != 0) {
    const int c = elDraw::TransitionCounter;
    Frame();
    ++frames;
    ASSERT_LE(frames, 26);
    for (int y = 0; y < 600; ++y) {
      const bool inPlay = y >= 60 && y < 540;
      const bool inBand = (y % 26) <= c;  // band from y to y + c at every 26th row
      ASSERT_TRUE(RowIs(y, inPlay && inBand ? OldColour : NewColour)) << "c " << c << " row " << y;
    }
    if (frames == 1) {
      for (int y = 60; y < 540; ++y) ASSERT_TRUE(RowIs(y, OldColour)) << y;
    }
    if (c == 1) {
      // Rows 78, 79 (78 = 3 * 26) stay old, the rows between show the new scene.
      EXPECT_TRUE(RowIs(78, OldColour));
      EXPECT_TRUE(RowIs(79, OldColour));
      EXPECT_TRUE(RowIs(80, NewColour));
      EXPECT_TRUE(RowIs(103, NewColour));
    }
  }
  EXPECT_EQ(frames, 26);
  EXPECT_EQ(elDraw::TransitionDir, 0);
  Frame();
  for (int y = 0; y < 600; ++y) ASSERT_TRUE(RowIs(y, NewColour));
  EXPECT_EQ(Display().presents, 27);
  EXPECT_EQ(Display().vsyncPresents, 27);
}

TEST_F(Transition, Kind3ShiftsEachOldRowWithinItsRange) {
  // Old pixel = its column + 1, so a row's shift reads off any pixel in the middle.
  Start(3, 30, [](int x, int) { return uint16_t(x + 1); });
  struct Step {
    int c, lowest, highest;
  };
  // n = 30: at c the shift is rand() % (2(n - c) + 2) - (n - c + 1).
  for (const Step& step : {Step{30, -1, 0}, Step{16, -15, 14}, Step{2, -29, 28}}) {
    SCOPED_TRACE(step.c);
    elDraw::TransitionCounter = step.c;
    Frame();
    int lo = 1000, hi = -1000;
    for (int y = 0; y < 600; ++y) {
      const bool inPlay = y >= 60 && y < 540;
      if (!inPlay || y % step.c == 0) {
        ASSERT_TRUE(RowIs(y, NewColour)) << y;
        continue;
      }
      const int shift = 401 - Shown(400, y);
      lo = std::min(lo, shift);
      hi = std::max(hi, shift);
      // The whole row moved as one piece.
      ASSERT_EQ(Shown(300, y), 301 - shift) << y;
    }
    EXPECT_GE(lo, step.lowest);
    EXPECT_LE(hi, step.highest);
    // Over hundreds of rows both ends of the range turn up.
    EXPECT_EQ(lo, step.lowest);
    EXPECT_EQ(hi, step.highest);
  }
}

TEST_F(Transition, KindsThatDrawNothingStillCountDown) {
  struct Case {
    int kind, length, counter;
  };
  // Kind 1 at c = 1 leaves nothing (every row divides by 1); 13 is the no-capture kind;
  // a length of 0 must neither hang nor divide by zero.
  for (const Case& c : {Case{1, 26, 1}, Case{13, 5, 5}, Case{2, 0, 3}, Case{7, 0, 3},
                        Case{4, 0, 2}}) {
    SCOPED_TRACE(c.kind);
    Start(c.kind, c.length, [](int, int) { return OldColour; });
    elDraw::TransitionCounter = c.counter;
    int frames = 0;
    while (elDraw::TransitionCounter != 0 && frames < 100) {
      Frame();
      ++frames;
      for (int y = 0; y < 600; y += 7) ASSERT_TRUE(RowIs(y, NewColour)) << y;
    }
    EXPECT_EQ(frames, c.counter);
  }
}

TEST_F(Transition, SlidesMoveTheOldScreenByItsStep) {
  Start(8, 10, [](int x, int) { return uint16_t(x + 1); });
  Frame();  // c = 10: moved right by (800 / 10) * 1
  EXPECT_EQ(Shown(80, 100), 1);
  EXPECT_EQ(Shown(79, 100), NewColour);
  EXPECT_EQ(Shown(80, 30), NewColour);  // above the play area
  Frame();  // c = 9: by 160
  EXPECT_EQ(Shown(160, 100), 1);
}

TEST_F(Transition, ForwardFadeRunsTenFrames) {
  elDraw::FadeOut();
  int frames = 0;
  while (elDraw::TransitionCounter != 0 && frames < 100) {
    Frame();
    ++frames;
  }
  EXPECT_EQ(frames, 10);
}

TEST_F(DrawTest, PresentWaitsForTheVerticalBlankOnlyWhenAsked) {
  elDraw::SetVSync(0);
  elDraw::Flip();
  elDraw::SetVSync(1);
  elDraw::Flip();
  EXPECT_EQ(Display().presents, 2);
  EXPECT_EQ(Display().vsyncPresents, 1);
  EXPECT_EQ(Display().lastWidth, 800);
  EXPECT_EQ(Display().lastHeight, 600);
}

TEST_F(DrawTest, ALostBackBufferDropsOneFrame) {
  elDraw::WhiteOut();
  Back().MarkLost();
  elDraw::Flip();
  EXPECT_EQ(Display().presents, 0);
  EXPECT_FALSE(Back().lost);
  elDraw::Flip();
  EXPECT_EQ(Display().presents, 1);
}

TEST_F(DrawTest, ViewerScrollsWithTheArrowKeysAndStaysInItsRange) {
  drawtest::WriteFile(folder / "IMAGE/V.BMP",
                      drawtest::Bmp24(800, 700, [](int, int y) { return y < 350 ? 0xFFu : 0xFF00u; }));
  drawtest::WriteFile(folder / "IMAGE/T.BMP",
                      drawtest::Bmp24(64, 48, [](int, int) { return 0x808080u; }));
  elDraw::LoadViewer("IMAGE/V.BMP", "IMAGE/T.BMP", 700);
  ASSERT_NE(elDraw::ViewerPicture, 0);
  elDraw::ToggleViewer();
  ASSERT_EQ(elDraw::ViewerOn, 1);
  FrameTime = 0.5f;
  elSystem::ViewerKey = platform::key::Right;  // +300 per second
  elDraw::Flip();
  EXPECT_FLOAT_EQ(elDraw::ViewerScroll, 100.0f);  // clamped to 700 - 600
  elSystem::ViewerKey = platform::key::Up;
  for (int i = 0; i < 5; ++i) elDraw::Flip();
  EXPECT_FLOAT_EQ(elDraw::ViewerScroll, 0.0f);
  elSystem::ViewerKey = 0;
  FrameTime = 0.0f;
}
