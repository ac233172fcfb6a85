// The star field, the horizontal and vertical layers with their speed schedules and
// re-layout rules, and the new-game reset.
#include <cmath>

#include "support/scenes.h"

using namespace scenetest;

namespace {

// Index of the final tile of every layer table. The new-game reset test expects that tile at 640 ×
// Last = 3199360, so Last is 4999.
constexpr int Last = LayerTileCount - 1;

}  // namespace

// ---------------------------------------------------------------- stars

TEST_F(SceneTest, StarPastMinus6ComesBackAtTheRightWithANewDotRowAndSpeed) {
  // range and base are the two arguments of StarFieldDraw. A wrapping star gets speed base +
  // Rand() % range, so for {80, 80} its speed lies in [80, 160).
  struct Case {
    int range, base;
  };
  // Stage 1 and the ending, and the simple-background arguments of stages 2, 3 and 8.
  const Case cases[] = {{80, 80}, {120, 120}, {150, 150}, {300, 300}};
  // At 0.1 s a speed of 10 moves x from -5 to exactly -6 and a speed of 11 moves it to -6.1, so
  // only a star strictly left of -6 wraps.
  FrameTime = 0.1f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.range);
    HideStars();
    StarTable[0] = StarRecord{2, -5.0f, 300.0f, 10.0f, 0.0f};  // lands on -6: stays
    StarTable[1] = StarRecord{2, -5.0f, 300.0f, 11.0f, 0.0f};  // lands on -6.1: wraps
    // The expected kind, row and speed are drawn in the order the draw is expected to take them.
    // Reseeding with the same value then hands StarFieldDraw the same three numbers, which holds
    // only if star 1 is the first star to draw random numbers this frame.
    SeedRand(7);
    const int kind = Rand() % 7;
    const int row = Rand() % 480;
    const int speed = c.base + Rand() % c.range;
    SeedRand(7);
    StarFieldDraw(c.range, c.base);
    EXPECT_FLOAT_EQ(StarTable[0].x, -6.0f);
    EXPECT_EQ(StarTable[0].kind, 2);
    EXPECT_EQ(StarTable[1].kind, kind);
    // A wrapped star re-enters at the right edge, x 800, on row StarEntryTop + Rand() % 480.
    EXPECT_FLOAT_EQ(StarTable[1].x, 800.0f);
    EXPECT_FLOAT_EQ(StarTable[1].y, static_cast<float>(screen::StarEntryTop + row));
    EXPECT_FLOAT_EQ(StarTable[1].speed, static_cast<float>(speed));
  }
}

// Pushing every star to x -100 before each of 200 frames makes all of them wrap every frame. The
// loop therefore samples the kind (Rand() % 7, so 0..6), the row and the speed ranges many times.
TEST_F(SceneTest, ReturningStarsStayInTheirRowsAndSpeedRanges) {
  FrameTime = 0.1f;
  for (StarRecord& star : StarTable) star = StarRecord{0, -100.0f, 0.0f, 0.0f, 0.0f};
  for (int frame = 0; frame < 200; ++frame) {
    for (StarRecord& star : StarTable) star.x = -100.0f;
    StarFieldDraw(80, 80);
    for (const StarRecord& star : StarTable) {
      ASSERT_GE(star.kind, 0);
      ASSERT_LE(star.kind, 6);
      ASSERT_GE(star.y, static_cast<float>(screen::StarEntryTop));
      ASSERT_LT(star.y, static_cast<float>(screen::StarEntryTop + 480));
      ASSERT_GE(star.speed, 80.0f);
      ASSERT_LT(star.speed, 160.0f);
    }
  }
}

// Trace: the star at (100.7, 200.9) is drawn at (100, 200) as a 3 × 10 cell covering columns
// 100..102 and rows 200..209. Then x falls by 50 × 0.1 to 95.7 and y rises by 40 × 0.1 to 204.9.
TEST_F(SceneTest, StarDrawsItsDotAtItsIntegerPositionThenMoves) {
  HideStars();
  FrameTime = 0.1f;
  StarTable[5] = StarRecord{3, 100.7f, 200.9f, 50.0f, 40.0f};
  elDraw::Clear();
  StarFieldDraw(80, 80);
  // Kind 3 is the fourth 3x10 cell, lit with colour 4 in the fixture's picture.
  EXPECT_EQ(BackPixel(100, 200), 4);
  EXPECT_EQ(BackPixel(102, 209), 4);
  EXPECT_EQ(BackPixel(103, 200), 0);
  EXPECT_EQ(BackPixel(100, 210), 0);
  EXPECT_EQ(BackPixel(99, 200), 0);
  EXPECT_FLOAT_EQ(StarTable[5].x, 95.7f);
  EXPECT_FLOAT_EQ(StarTable[5].y, 204.9f);  // the drift counts once
  EXPECT_FLOAT_EQ(StarTable[5].yDrift, 0.0f);
  // The drift was cleared after it was applied, so this second draw moves only x, and y stays at
  // 204.9.
  StarFieldDraw(80, 80);
  EXPECT_FLOAT_EQ(StarTable[5].y, 204.9f);
}

// ---------------------------------------------------------------- horizontal layers

struct HorizontalCase {
  const char* name;
  void (*draw)();
  BackdropTile* table;
  float speed;  // at StageClock 0, StageClock2 0
  int row;
  // The row every tile takes when the strip starts again. It can differ from row: a normal draw
  // leaves the tiles on row, while a restart leaves them at resetRow.
  float resetRow;
};

// Fixture run once for each HorizontalCase listed in the instantiation below.
class HorizontalLayer : public SceneTest, public ::testing::WithParamInterface<HorizontalCase> {
protected:
  // Whether four rows of the band [top, top + height) are covered by the layer's picture in
  // every column of the screen: no column of the cleared back buffer shows between two tiles.
  ::testing::AssertionResult NoSeamIn(int top, int height) {
    // Rows are sampled at top, top + height/4 and so on: for height 400 that is +0, +100, +200 and
    // +300. A pixel value of 0 is the cleared back buffer, meaning no tile covered it.
    for (int x = 0; x < screen::Width; ++x)
      for (int y = top; y < top + height; y += height / 4)
        if (BackPixel(x, y) == 0)
          return ::testing::AssertionFailure() << "column " << x << " row " << y << " is bare";
    return ::testing::AssertionSuccess();
  }
};

TEST_P(HorizontalLayer, ScrollsLeftOnItsRowAndStartsAgainOnlyWhenTheLastTileIsPastZero) {
  const HorizontalCase& c = GetParam();
  FrameTime = 0.25f;  // steps of whole quarter pixels, exact at the far end of the strip
  // Speeds 140, 100 and 290 give steps of 35, 25 and 72.5, all exact in float.
  const float step = c.speed * FrameTime;
  // Just short of the bound: the strip carries on.
  for (int i = 0; i < LayerTileCount; ++i) c.table[i].x = step + 0.25f - 640.0f * (Last - i);
  const float first = c.table[0].x;
  c.draw();
  EXPECT_NEAR(c.table[Last].x, 0.25f, 1e-4f);
  EXPECT_NEAR(c.table[0].x, first - step, 1e-4f);
  EXPECT_FLOAT_EQ(c.table[0].y, static_cast<float>(c.row));
  EXPECT_FLOAT_EQ(c.table[Last].y, static_cast<float>(c.row));
  // Past it: every tile back at 640 x i on the reset row.
  c.draw();
  // Spot-checks both ends and a middle tile after the restart.
  for (int i : {0, 1, 2500, Last}) {
    EXPECT_FLOAT_EQ(c.table[i].x, 640.0f * i) << i;
    EXPECT_FLOAT_EQ(c.table[i].y, c.resetRow) << i;
  }
}

// FrameTime 0 keeps the tiles from moving, so the second draw paints exactly where the first one
// placed the strip.
TEST_P(HorizontalLayer, DrawsItsPictureAtTheFirstTile) {
  const HorizontalCase& c = GetParam();
  FrameTime = 0.0f;
  c.draw();  // settles the tiles on the layer's row
  elDraw::Clear();
  c.draw();
  // There must be paint 5 px into the picture below the row. The row just above the strip must
  // stay bare, which is checked only when that row is on screen.
  EXPECT_NE(BackPixel(5, c.row + 5), 0);
  if (c.row > 0) {
    EXPECT_EQ(BackPixel(5, c.row - 1), 0);
  }
}

TEST_P(HorizontalLayer, NeighboursStayExactly640ApartThroughALongRunOfUnevenFrames) {
  const HorizontalCase& c = GetParam();
  // Frame times from 1/1000 s to 0.1 s in a fixed irregular order; the stage clock runs
  // through every band of the scheduled speed.
  uint32_t lcg = 12345;
  const int frames = 6000;
  for (int frame = 0; frame < frames; ++frame) {
    // A fixed linear congruential generator makes the run repeat exactly. Its top 24 bits scale
    // FrameTime into [0.001, 0.1).
    lcg = lcg * 1664525u + 1013904223u;
    FrameTime = 0.001f + 0.099f * static_cast<float>(lcg >> 8) / 16777216.0f;
    // StageClock sweeps from 0 to just under 1500 across the run, so the scheduled speed changes
    // many times while the spacing must stay exact.
    StageClock = 1500.0f * static_cast<float>(frame) / frames;
    elDraw::Clear();
    c.draw();
    // A seam would show as a bare pixel in the band from row + 8 to row + 408.
    ASSERT_TRUE(NoSeamIn(c.row + 8, 400)) << "frame " << frame;
    // Every pair of neighbours the screen can show.
    for (int i = 0; i < Last && c.table[i + 1].x < screen::Width; ++i)
      ASSERT_EQ(c.table[i + 1].x - c.table[i].x, 640.0f)
          << "frame " << frame << " tiles " << i << " and " << i + 1 << " at " << c.table[i].x;
  }
  EXPECT_LT(c.table[0].x, -20000.0f);  // the strip has come a long way
}

TEST_P(HorizontalLayer, AStripStartingAtAnyFractionOfAPixelShowsNoSeam) {
  const HorizontalCase& c = GetParam();
  // x of the first tile. A float near 481 holds half the fraction that one near 799 does: a
  // tile placed at x - 481 + 1280 rounds up onto a whole pixel that its left neighbour does
  // not reach.
  const float firsts[] = {-481.0f - 1.0f / 32768.0f, -0.3f, -100.00001f, -639.99994f,
                          -1000.5f, -2.0f / 3.0f - 12345.0f};
  // With FrameTime 0, the first draw lays out the strip from the first tile's x without moving it,
  // and the second draw paints it onto a cleared buffer.
  FrameTime = 0.0f;
  for (float first : firsts) {
    c.table[0].x = first;
    c.draw();  // places the strip
    elDraw::Clear();
    c.draw();
    EXPECT_TRUE(NoSeamIn(c.row + 8, 400)) << "first tile at " << first;
  }
}

// The speeds are the ones each layer has at StageClock 0 and StageClock2 0. The reset rows 1, 0
// and 0 match what the new-game reset test expects. The lambda names each instance after its
// layer.
INSTANTIATE_TEST_SUITE_P(
    Layers, HorizontalLayer,
    ::testing::Values(
        HorizontalCase{"Back1", Back1LayerDraw, Back1LayerTable, 140.0f, screen::Back1Row, 1.0f},
        HorizontalCase{"Back2", Back2LayerDraw, Back2LayerTable, 100.0f, screen::Back2Row, 0.0f},
        HorizontalCase{"Back1u", Back1uLayerDraw, Back1uLayerTable, 290.0f, screen::Back1uRow,
                       0.0f}),
    [](const auto& info) { return std::string(info.param.name); });

// Back1uLayerSpeed is expected to add up every band containing the clock. It gives 290 at 0 and at
// 499.9 but 440 at 500, so a band worth +150 starts exactly at 500. A negative StageClock2 lowers
// the sum: clock -100 gives 160 with StageClock2 0 but 0 with -1.
TEST_F(SceneTest, Back1uSpeedAddsEveryBandThatHoldsTheClock) {
  struct Case {
    float clock, clock2, speed;
  };
  const Case cases[] = {
      {0, 0, 290},       {499.9f, 0, 290},   {500, 0, 440},    {515, 0, 310},
      {530, 0, 560},     {545, 0, 410},      {560, 0, 760},    {590, 0, 960},
      {620, 0, 1160},    {635, 0, 710},      {650, 0, 1060},   {800, 0, 510},
      {1000, 0, 760},    {1100, 0, 410},     {1150, 0, 570},   {5000, 0, 320},
      {-100, 0, 160},    {-100, -1, 0},      {100, -5, 130},
  };
  for (const Case& c : cases) {
    StageClock = c.clock;
    StageClock2 = c.clock2;
    EXPECT_FLOAT_EQ(Back1uLayerSpeed(), c.speed) << c.clock << " " << c.clock2;
  }
}

// ---------------------------------------------------------------- vertical layers

struct VerticalCase {
  const char* name;
  void (*draw)();
  BackdropTile* table;
};

// Order matters because the layer field of the fall test indexes this array: 0 is SpareVScroll and
// 4 is Stage8.
const VerticalCase VerticalLayers[] = {
    {"SpareVScroll", SpareVScrollLayerDraw, SpareVScrollLayerTable},
    {"Stage5", Stage5LayerDraw, Stage5LayerTable},
    {"Stage6", Stage6LayerDraw, Stage6LayerTable},
    {"Stage7", Stage7LayerDraw, Stage7LayerTable},
    {"Stage8", Stage8LayerDraw, Stage8LayerTable},
};

// Each column is expected to be laid upward from 0: tile 0 at y 0 and the last tile at -640 × Last
// plus at most 10 px of fall.
TEST_F(SceneTest, VerticalLayersStartAboveTheScreenOnTheirFirstFrameAfterANewGame) {
  FrameTime = 0.01f;
  StageClock = 100.0f;
  for (const VerticalCase& v : VerticalLayers) {
    v.draw();
    EXPECT_FLOAT_EQ(v.table[0].y, 0.0f) << v.name;
    EXPECT_GE(v.table[Last].y, -640.0f * Last) << v.name;
    EXPECT_LT(v.table[Last].y, -640.0f * Last + 10.0f) << v.name;
  }
}

TEST_F(SceneTest, VerticalLayersFallAtTheSumOfTheirBandsAndStartAgainAtZero) {
  struct Case {
    int layer;
    float clock, speed;
  };
  const Case cases[] = {
      {0, 0, 140},     {0, 400, 340},    {0, 425, 200},    {0, 1150, 500},   {0, 3000, 140},
      {1, 500, 300},   {1, 620, 3000},   {1, 800, 600},    {1, 1150, 2950},  {1, -1, 0},
      {2, 600, 340},   {2, 875, 530},    {2, 900, 850},    {2, 1200, 140},
      {3, 590, 2950},  {3, 605, 2550},   {3, 700, 640},    {3, 2000, 200},
      {4, 590, 2950},  {4, 800, 450},    {4, 1100, 300},   {4, 1150, 440},
  };
  FrameTime = 0.01f;
  for (const Case& c : cases) {
    const VerticalCase& v = VerticalLayers[c.layer];
    SCOPED_TRACE(std::string(v.name) + " at " + std::to_string(c.clock));
    // Starting 100000 px up keeps every tile far from y 0, so no restart happens and each tile
    // falls by exactly speed × 0.01. For example, Stage5 at clock 620 falls 30 px.
    for (int i = 0; i < LayerTileCount; ++i) v.table[i].y = -640.0f * i - 100000.0f;
    StageClock = c.clock;
    v.draw();
    EXPECT_NEAR(v.table[0].y, -100000.0f + c.speed * FrameTime, 0.01f);
    // The last tile sits near -3.3e6, where float spacing is 0.25, hence the looser 0.5 tolerance.
    EXPECT_NEAR(v.table[Last].y, -640.0f * Last - 100000.0f + c.speed * FrameTime, 0.5f);
  }
  // The last tile coming down to y 0 starts the column again.
  const VerticalCase& v = VerticalLayers[1];
  StageClock = 0.0f;
  // The last tile starts 1 px above 0 with the rest stacked below it. The draw is expected to
  // bring it down to 0, and the restart then relays the column upward from 0 in steps of -640.
  for (int i = 0; i < LayerTileCount; ++i) v.table[i].y = 640.0f * (Last - i) - 1.0f;
  v.draw();
  EXPECT_FLOAT_EQ(v.table[0].y, 0.0f);
  EXPECT_FLOAT_EQ(v.table[1].y, -640.0f);
  EXPECT_FLOAT_EQ(v.table[Last].y, -640.0f * Last);
}

// Each draw is expected to add drift × FrameTime to x, clamp x to [-100, 100] and clear drift. For
// example, 99 + 55 × 0.1 = 104.5 clamps to 100, and -500 with no drift is pulled back to -100.
TEST_F(SceneTest, VerticalLayersSwayWithTheirDriftWithinPlusMinus100) {
  struct Case {
    float x, drift, expected;
  };
  const Case cases[] = {{0, 55, 5.5f}, {99, 55, 100}, {-99, -55, -100}, {-500, 0, -100},
                        {30, 0, 30}};
  FrameTime = 0.1f;
  for (const Case& c : cases) {
    Stage5LayerTable[0].x = c.x;
    Stage5LayerTable[0].drift = c.drift;
    Stage5LayerDraw();
    EXPECT_FLOAT_EQ(Stage5LayerTable[0].x, c.expected) << c.x << " " << c.drift;
    EXPECT_FLOAT_EQ(Stage5LayerTable[0].drift, 0.0f);
  }
  // The stage-8 column takes no drift and stands at x 100.
  Stage8LayerTable[0].drift = 50.0f;
  Stage8LayerDraw();
  EXPECT_FLOAT_EQ(Stage8LayerTable[0].x, 100.0f);
  EXPECT_FLOAT_EQ(Stage8LayerTable[Last].x, 100.0f);
  // The drift stays at 50, so the Stage8 draw neither applies nor clears it.
  EXPECT_FLOAT_EQ(Stage8LayerTable[0].drift, 50.0f);
}

// ---------------------------------------------------------------- new-game reset

TEST_F(SceneTest, NewGameResetLaysOutEveryLayerAndLeavesTheDriftAlone) {
  // Every tile is filled with x -1, y -1 and drift 7, so the checks can tell the written position
  // from the untouched drift.
  for (BackdropTile* t : {Back1LayerTable, Back2LayerTable, Back1uLayerTable, SpareVScrollLayerTable,
                          Stage5LayerTable, Stage6LayerTable, Stage7LayerTable, Stage8LayerTable})
    for (int i = 0; i < LayerTileCount; ++i) t[i] = BackdropTile{-1.0f, -1.0f, 7.0f};
  NewGameReset();
  struct Case {
    const char* name;
    BackdropTile* table;
    bool horizontal;
    float fixed;  // y of a horizontal layer, x of a vertical one
  };
  const Case cases[] = {{"Back1", Back1LayerTable, true, 1.0f},
                        {"Back2", Back2LayerTable, true, 0.0f},
                        {"Back1u", Back1uLayerTable, true, 0.0f},
                        {"SpareVScroll", SpareVScrollLayerTable, false, 0.0f},
                        {"Stage5", Stage5LayerTable, false, 0.0f},
                        {"Stage6", Stage6LayerTable, false, 0.0f},
                        {"Stage7", Stage7LayerTable, false, 0.0f},
                        {"Stage8", Stage8LayerTable, false, -500.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int i : {0, 1, 1234, Last}) {
      // along is the scrolling axis: x for horizontal layers, y for vertical ones.
      const float along = c.horizontal ? c.table[i].x : c.table[i].y;
      const float across = c.horizontal ? c.table[i].y : c.table[i].x;
      EXPECT_FLOAT_EQ(along, 640.0f * i);
      EXPECT_FLOAT_EQ(across, c.fixed);
      EXPECT_FLOAT_EQ(c.table[i].drift, 7.0f);
    }
    // 640 × 4999 = 3199360, so the last tile confirms the full 640 spacing runs to the end of the
    // table.
    EXPECT_FLOAT_EQ(c.horizontal ? c.table[Last].x : c.table[Last].y, 3199360.0f);
  }
}

TEST_F(SceneTest, NewGameResetStartsScoreLivesBombsClocksAndPickups) {
  // Every value starts away from its reset value so each expectation shows a write. HiScore,
  // CourseFlags[1] and SimpleBackground are expected to survive the reset.
  Score = 98765;
  HiScore = 123456;
  Lives = 111;
  BombStock = 0;
  StageClock = 900.0f;
  StageClock2 = -3.0f;
  WeaponLevel1 = WeaponLevel2 = 1;
  PickupCount = 4;
  PowerCarrier.x = 300.0f;
  PowerCarrier.y = 200.0f;
  PowerCarrier.speed = 150.0f;
  PowerCarrier.active = 1;
  PowerCarrier.hit = 1;
  ShipIntroRight = ShipIntroRecord{12, 1, 100.0f, 50.0f};
  ShipIntroLeft = ShipIntroRecord{3, 1, 80.0f, 20.0f};
  CourseFlags[0] = 0;
  CourseFlags[1] = 1;
  SimpleBackground = 1;
  NewGameReset();
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(HiScore, 123456);
  EXPECT_EQ(Lives, 999);
  EXPECT_EQ(BombStock, 5);
  EXPECT_FLOAT_EQ(StageClock, 0.0f);
  EXPECT_FLOAT_EQ(StageClock2, 0.0f);
  EXPECT_EQ(WeaponLevel1, 0);
  EXPECT_EQ(WeaponLevel2, 0);
  EXPECT_EQ(PickupCount, 0);
  // The power carrier and both ship intros are parked at (-500, 2550).
  EXPECT_FLOAT_EQ(PowerCarrier.x, -500.0f);
  EXPECT_FLOAT_EQ(PowerCarrier.y, 2550.0f);
  EXPECT_FLOAT_EQ(PowerCarrier.speed, 0.0f);
  EXPECT_EQ(PowerCarrier.active, 0);
  EXPECT_EQ(PowerCarrier.hit, 0);
  for (const ShipIntroRecord* intro : {&ShipIntroRight, &ShipIntroLeft}) {
    EXPECT_EQ(intro->counter, 0);
    EXPECT_EQ(intro->done, 0);
    EXPECT_FLOAT_EQ(intro->x, -500.0f);
    EXPECT_FLOAT_EQ(intro->y, 2550.0f);
  }
  EXPECT_EQ(CourseFlags[1], 1);
  EXPECT_EQ(SimpleBackground, 1);
}

// Keyboard control puts the ship at x 60, y ShipStartY. Mouse control puts it at the pointer minus
// (40, 30): (333, 222) gives (293, 192), and (0, 0) is not clamped. With both, x follows the
// keyboard rule and y the mouse (100 - 30 = 70). With neither, the ship is parked.
TEST_F(SceneTest, NewGameResetPlacesTheShipByTheControlMode) {
  struct Case {
    int keyboard, mouse, mouseX, mouseY;
    float x, y;
  };
  const float startY = static_cast<float>(screen::ShipStartY);
  const Case cases[] = {{1, 0, 500, 400, 60.0f, startY},
                        {0, 1, 333, 222, 293.0f, 192.0f},
                        {0, 1, 0, 0, -40.0f, -30.0f},
                        {1, 1, 100, 100, 60.0f, 70.0f},
                        {0, 0, 100, 100, -500.0f, 2550.0f}};
  for (const Case& c : cases) {
    KeyboardControl = c.keyboard;
    MouseControl = c.mouse;
    elSystem::MouseX = c.mouseX;
    elSystem::MouseY = c.mouseY;
    PlayerX = PlayerY = 1.0f;
    NewGameReset();
    EXPECT_FLOAT_EQ(PlayerX, c.x) << c.keyboard << c.mouse;
    EXPECT_FLOAT_EQ(PlayerY, c.y) << c.keyboard << c.mouse;
  }
}

// The T key in scene 3 returns to scene 1 with PrevScene 0, the new-game values and a relaid Back1
// strip. Unlike NewGameReset alone, it also clears SimpleBackground.
TEST_F(SceneTest, TKeyInTheMiddleOfAStageStartsANewGameOnTheTitle) {
  Scene = PrevScene = 3;
  Score = 5000;
  HiScore = 9000;
  Lives = 16;
  BombStock = 1;
  WeaponLevel1 = 1;
  SimpleBackground = 1;
  Back1LayerTable[0].x = -300.0f;
  OnCommandKey('T');
  EXPECT_EQ(Scene, 1);
  EXPECT_EQ(PrevScene, 0);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(HiScore, 9000);
  EXPECT_EQ(Lives, 999);
  EXPECT_EQ(BombStock, 5);
  EXPECT_EQ(WeaponLevel1, 0);
  EXPECT_EQ(SimpleBackground, 0);
  EXPECT_FLOAT_EQ(Back1LayerTable[0].x, 0.0f);
}
