// Clip wipes: start shapes of the nine patterns, the per-frame step, the end states.
#include <gtest/gtest.h>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "support/headless.h"

namespace {

using platform::Rect;

// Compares the four edges one by one; a failed check prints the rectangle through Show.
bool Same(const Rect& a, const Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
std::string Show(const Rect& r) {
  return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) +
         "," + std::to_string(r.bottom);
}

// SetUp gives every test a full play area and a frame time of 0.016 s, so a speed of 600 moves an
// edge by truncated 9.6 plus one, which is 10 pixels a frame, the step the frame counts below
// assume.
class WipeTest : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // A WipeState of 0 is the idle state in which StartWipe accepts a new wipe.
    elDraw::WipeState = 0;
    elDraw::PlayArea = Full;
    elDraw::SavedPlayArea = Full;
    FrameTime = 0.016f;
  }
  void TearDown() override {
    // These are globals that outlive the fixture, so TearDown sets them back to an 800x600 area,
    // an idle wipe and a zero frame time.
    elDraw::WipeState = 0;
    elDraw::PlayArea = Rect{0, 0, 800, 600};
    elDraw::SavedPlayArea = Rect{0, 0, 800, 600};
    FrameTime = 0.0f;
    HeadlessTest::TearDown();
  }
  // Steps until the wipe ends; the number of frames, or -1 after 10000.
  int RunToEnd() {
    // StepWipe returns 1 for each frame it steps. An opening ends with WipeState 0 and a closing
    // ends with -1, so the loop stops at any state of 0 or below.
    for (int n = 1; n <= 10000; ++n) {
      EXPECT_EQ(elDraw::StepWipe(), 1);
      if (elDraw::WipeState <= 0) return n;
    }
    return -1;
  }
  // The middle of this area is (0+800)/2 = 400 across and (60+540)/2 = 300 down.
  static constexpr Rect Full{0, 60, 800, 540};  // mx 400, my 300
};

TEST_F(WipeTest, OpeningStartsFromEachPatternsCollapsedShape) {
  struct Case {
    int pattern;
    Rect start;
  };
  // Patterns 1 to 4 collapse onto the bottom, top, right and left edges. Patterns 5 and 6 collapse
  // onto the middle lines and 7 onto the centre point. Patterns 8 and 9 collapse onto a band of
  // width 100 (the last argument), reaching 50 either side of the middle.
  const Case cases[] = {
      {1, {0, 540, 800, 540}},   {2, {0, 60, 800, 60}},   {3, {800, 60, 800, 540}},
      {4, {0, 60, 0, 540}},      {5, {0, 300, 800, 300}}, {6, {400, 60, 400, 540}},
      {7, {400, 300, 400, 300}}, {8, {350, 300, 450, 300}}, {9, {400, 250, 400, 350}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    elDraw::WipeState = 0;
    elDraw::PlayArea = Full;
    ASSERT_EQ(elDraw::StartWipe(0, c.pattern, 600.0f, 100), 1);
    EXPECT_EQ(elDraw::WipeState, 1);
    EXPECT_TRUE(Same(elDraw::PlayArea, c.start)) << Show(elDraw::PlayArea);
    EXPECT_TRUE(Same(elDraw::SavedPlayArea, Full));
    // Every pattern opens to the full area and says so.
    EXPECT_GT(RunToEnd(), 0);
    EXPECT_EQ(elDraw::WipeState, 0);
    EXPECT_EQ(elDraw::WipeOpened, 1);
    EXPECT_EQ(elDraw::WipeClosed, 0);
    EXPECT_TRUE(Same(elDraw::PlayArea, Full)) << Show(elDraw::PlayArea);
    // StepWipe returns 0 once the wipe is idle.
    EXPECT_EQ(elDraw::StepWipe(), 0);
  }
}

TEST_F(WipeTest, ClosingEndsInEachPatternsEmptyShape) {
  struct Case {
    int pattern;
    Rect end;
    int frames;  // at 10 pixels a frame
  };
  // At 10 pixels a frame, pattern 1's top travels 540-60 = 480 pixels in 48 frames. Pattern 7
  // takes the longer of 400/10 across and 240/10 down. Pattern 9 first brings top and bottom 190
  // pixels to the band in 19 frames, then brings the sides in over 40 frames.
  const Case cases[] = {
      {1, {0, 540, 800, 540}, 48}, {2, {0, 60, 800, 60}, 48},   {3, {800, 60, 800, 540}, 80},
      {4, {0, 60, 0, 540}, 80},    {5, {0, 300, 800, 300}, 24}, {6, {400, 60, 400, 540}, 40},
      {7, {400, 300, 400, 300}, 40},
      {8, {350, 300, 450, 300}, 35 + 24},  // sides to the band, then top and bottom
      {9, {400, 250, 400, 350}, 19 + 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    elDraw::WipeState = 0;
    elDraw::PlayArea = Full;
    ASSERT_EQ(elDraw::StartWipe(1, c.pattern, 600.0f, 100), 1);
    EXPECT_EQ(elDraw::WipeState, 2);
    EXPECT_TRUE(Same(elDraw::PlayArea, Full));
    EXPECT_EQ(RunToEnd(), c.frames);
    EXPECT_EQ(elDraw::WipeState, -1);
    EXPECT_EQ(elDraw::WipeClosed, 1);
    EXPECT_EQ(elDraw::WipeOpened, 0);
    EXPECT_TRUE(Same(elDraw::PlayArea, c.end)) << Show(elDraw::PlayArea);
  }
}

TEST_F(WipeTest, BandPatternsMoveOnePairAtATime) {
  ASSERT_EQ(elDraw::StartWipe(1, 8, 600.0f, 100), 1);
  // 35 frames of 10 pixels move each side 350 pixels, from 0 to 350 and from 800 to 450.
  for (int i = 0; i < 35; ++i) elDraw::StepWipe();
  // The sides have reached the band; top and bottom have not moved yet.
  EXPECT_TRUE(Same(elDraw::PlayArea, Rect{350, 60, 450, 540})) << Show(elDraw::PlayArea);
  elDraw::StepWipe();
  EXPECT_TRUE(Same(elDraw::PlayArea, Rect{350, 70, 450, 530})) << Show(elDraw::PlayArea);

  elDraw::WipeState = 0;
  elDraw::PlayArea = Full;
  ASSERT_EQ(elDraw::StartWipe(0, 9, 600.0f, 100), 1);  // band 400,250..400,350
  elDraw::StepWipe();
  // An opening band pattern also moves one pair first: the sides widen by 10 while top and bottom
  // stay on the band.
  EXPECT_TRUE(Same(elDraw::PlayArea, Rect{390, 250, 410, 350})) << Show(elDraw::PlayArea);
}

TEST_F(WipeTest, StepIsTruncatedFrameDistancePlusOne) {
  struct Case {
    float frameTime, speed;
    int step;
  };
  // 0.017 × 600 = 10.2 truncates to 10, giving a step of 11. A zero speed still gives a step of 1,
  // and a negative distance (0.5 × -100) is held at 1 as well.
  for (const Case c : {Case{0.017f, 600.0f, 11}, Case{0.016f, 600.0f, 10},
                       Case{0.016f, 0.0f, 1}, Case{0.5f, -100.0f, 1}}) {
    SCOPED_TRACE(c.speed);
    elDraw::WipeState = 0;
    elDraw::PlayArea = Full;
    FrameTime = c.frameTime;
    ASSERT_EQ(elDraw::StartWipe(1, 1, c.speed, 0), 1);
    elDraw::StepWipe();
    EXPECT_EQ(elDraw::PlayArea.top, 60 + c.step);
    elDraw::StepWipe();
    EXPECT_EQ(elDraw::PlayArea.top, 60 + 2 * c.step);
  }
}

TEST_F(WipeTest, StartWhileRunningChangesNothing) {
  ASSERT_EQ(elDraw::StartWipe(0, 5, 600.0f, 0), 1);
  elDraw::StepWipe();
  const Rect now = elDraw::PlayArea;
  // A start during a running wipe returns 0 and leaves pattern, mode and areas as they were.
  EXPECT_EQ(elDraw::StartWipe(1, 3, 10.0f, 40), 0);
  EXPECT_TRUE(Same(elDraw::PlayArea, now));
  EXPECT_TRUE(Same(elDraw::SavedPlayArea, Full));
  EXPECT_EQ(elDraw::WipeState, 1);
  EXPECT_EQ(elDraw::WipePattern, 5);
  EXPECT_EQ(elDraw::WipeMode, 0);
}

TEST_F(WipeTest, CloseWipeThenOpeningPutsTheFullAreaBackFirst) {
  // CloseWipe collapses the area to the point at the full area's top-left and ends in state -1, so
  // there is nothing left to step.
  elDraw::CloseWipe();
  EXPECT_EQ(elDraw::WipeState, -1);
  EXPECT_TRUE(Same(elDraw::PlayArea, Rect{0, 60, 0, 60}));
  EXPECT_TRUE(Same(elDraw::SavedPlayArea, Full));
  EXPECT_EQ(elDraw::StepWipe(), 0);
  ASSERT_EQ(elDraw::StartWipe(0, 6, 600.0f, 0), 1);
  EXPECT_TRUE(Same(elDraw::SavedPlayArea, Full));
  EXPECT_TRUE(Same(elDraw::PlayArea, Rect{400, 60, 400, 540}));
}

// Drawing from seed 7 twice shows that pattern 0 takes Rand() % 9 + 1. Out-of-range patterns land
// in 1..9, and a negative band becomes 0.
TEST_F(WipeTest, PatternZeroDrawsFromTheRandomSourceAndOddPatternsAreBroughtIntoRange) {
  SeedRand(7);
  const int expected = Rand() % 9 + 1;
  SeedRand(7);
  ASSERT_EQ(elDraw::StartWipe(1, 0, 100.0f, 0), 1);
  EXPECT_EQ(elDraw::WipePattern, expected);
  for (const int odd : {-3, 12}) {
    elDraw::WipeState = 0;
    elDraw::PlayArea = Full;
    ASSERT_EQ(elDraw::StartWipe(1, odd, 6000.0f, -8), 1);
    EXPECT_GE(elDraw::WipePattern, 1);
    EXPECT_LE(elDraw::WipePattern, 9);
    EXPECT_EQ(elDraw::WipeBand, 0);
    EXPECT_GT(RunToEnd(), 0);
  }
}

TEST_F(WipeTest, SpeedBeyondTheAreaEndsInOneFrame) {
  // A speed far beyond the area ends the wipe in one frame.
  ASSERT_EQ(elDraw::StartWipe(1, 7, 1e9f, 0), 1);
  EXPECT_EQ(RunToEnd(), 1);
  EXPECT_EQ(elDraw::PlayArea.Width(), 0);
  EXPECT_EQ(elDraw::PlayArea.Height(), 0);
}

}  // namespace
