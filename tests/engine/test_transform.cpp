// Transform blits on the small effects screen (40 x 30, play area rows 6 to 23).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/elDraw.h"
#include "support/effects.h"

namespace {

// Packs three channel values at the engine's bit positions into one 16-bit pixel; the tests pass
// channels within 0..31, so the result can be compared directly with pixels the transforms write.
uint16_t Join(int r, int g, int b) {
  return uint16_t((r << elDraw::RedPos) | (g << elDraw::GreenPos) | (b << elDraw::BluePos));
}

// Each test starts with no warp map and GlowCursor at 0. The glow tests overwrite NoiseTable, so
// SetUp saves it and TearDown restores it, so later tests see the same noise.
class TransformTest : public EffectsTest {
protected:
  void SetUp() override {
    EffectsTest::SetUp();
    // savedNoise has 10000 entries, enough for the whole NoiseTable to be copied out here and back
    // in TearDown.
    std::copy(std::begin(elDraw::NoiseTable), std::end(elDraw::NoiseTable), savedNoise.begin());
    elDraw::GlowCursor = 0;
    elDraw::WarpMapWidth = elDraw::WarpMapHeight = 0;
    elDraw::WarpTextureWidth = elDraw::WarpTextureHeight = 0;
  }
  void TearDown() override {
    std::copy(savedNoise.begin(), savedNoise.end(), std::begin(elDraw::NoiseTable));
    // Clearing the map size again means a map built by one test is never used by PutWarp in the
    // next.
    elDraw::WarpMapWidth = elDraw::WarpMapHeight = 0;
    EffectsTest::TearDown();
  }
  std::array<uint8_t, 10000> savedNoise{};
};

// ---------------------------------------------------------------- rotated tiling

TEST_F(TransformTest, RotateTileAtAngleZeroAndZoomOneDrawsTheSourceAsItIs) {
  // The zero pixel at (1, 1) is keyed out, so the back buffer keeps Ground there; 12 source pixels
  // minus that one gives the 11 changes checked below.
  const int pic = MakePicture(4, 3, [](int x, int y) {
    return x == 1 && y == 1 ? uint16_t(0) : NumberAt(x, y);
  });
  // The box (10, 8)-(14, 11) is 4 by 3, the same size as the source rectangle, so at angle 0 and
  // zoom 1 it maps pixel for pixel.
  ASSERT_EQ(elDraw::PutRotateTile(10, 8, 14, 11, 0, 1.0f, pic, 0, 0, 4, 3), 1);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(BackPixel(10 + x, 8 + y), x == 1 && y == 1 ? Ground : NumberAt(x, y));
  EXPECT_EQ(Changed(), 11);
}

TEST_F(TransformTest, RotateTileInABoxTwiceAsWideMirrorsOnTheLeftAndRepeatsOnTheRight) {
  const int pic = Numbered(4, 3);
  ASSERT_EQ(elDraw::PutRotateTile(10, 8, 18, 11, 0, 1.0f, pic, 0, 0, 4, 3), 1);
  // The tiling is centred in the box, so box column 4 shows source column 2. Leftwards it reflects
  // (columns 3..0 show 1, 0, 1, 2); rightwards it wraps (column 5 shows 3, column 6 wraps to 0).
  const int column[8] = {2, 1, 0, 1, 2, 3, 0, 1};  // source column of box column i
  for (int y = 0; y < 3; ++y)
    for (int i = 0; i < 8; ++i) EXPECT_EQ(BackPixel(10 + i, 8 + y), NumberAt(column[i], y)) << i;
}

TEST_F(TransformTest, RotateTileQuarterTurnAndZoom) {
  const int pic = Numbered(3, 3);
  // At 90 degrees box pixel (i, j) shows source (2 - j, i). For example, box (0, 0) takes source
  // (2, 0) and box (2, 1) takes source (1, 0).
  ASSERT_EQ(elDraw::PutRotateTile(5, 10, 8, 13, 90, 1.0f, pic, 0, 0, 3, 3), 1);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BackPixel(5 + i, 10 + j), NumberAt(2 - j, i)) << i << j;
  // An angle outside 0..359 is taken modulo 360.
  FillBack(Ground);
  // 450 mod 360 = 90, so the corner shows what the quarter turn showed there.
  ASSERT_EQ(elDraw::PutRotateTile(5, 10, 8, 13, 450, 1.0f, pic, 0, 0, 3, 3), 1);
  EXPECT_EQ(BackPixel(5, 10), NumberAt(2, 0));
  // Zoom 2 from the corner: each source pixel covers two box pixels.
  FillBack(Ground);
  ASSERT_EQ(elDraw::PutRotateTile(5, 10, 8, 13, 0, 2.0f, pic, 0, 0, 3, 3), 1);
  EXPECT_EQ(BackPixel(5, 10), NumberAt(0, 0));
  EXPECT_EQ(BackPixel(6, 10), NumberAt(0, 0));
  // Box (2, 1) divided by zoom 2 is source (1, 0).
  EXPECT_EQ(BackPixel(7, 11), NumberAt(1, 0));
}

TEST_F(TransformTest, RotateTileClipsTheBoxToThePlayArea) {
  const int pic = Numbered(4, 4);
  // The box spans x -2..1 and y 4..7. Clipping to x >= 0 and the area's first row 6 leaves 2 by 2
  // pixels. Box pixel (0, 6) is box offset (2, 2), hence source (2, 2).
  ASSERT_EQ(elDraw::PutRotateTile(-2, 4, 2, 8, 0, 1.0f, pic, 0, 0, 4, 4), 1);
  EXPECT_TRUE(OutsideUntouched());
  EXPECT_EQ(BackPixel(0, 6), NumberAt(2, 2));
  EXPECT_EQ(BackPixel(1, 7), NumberAt(3, 3));
  EXPECT_EQ(Changed(), 4);
  // Wholly outside: nothing locked, nothing drawn.
  elDraw::ObjectSurface(pic)->failLocks = 1;
  // failLocks staying at 1 afterwards is how the test tells that no lock was tried; the call still
  // returns 1.
  EXPECT_EQ(elDraw::PutRotateTile(100, 8, 104, 12, 0, 1.0f, pic, 0, 0, 4, 4), 1);
  EXPECT_EQ(elDraw::ObjectSurface(pic)->failLocks, 1);
  elDraw::ObjectSurface(pic)->failLocks = 0;
  // Degenerate zoom and source: nothing drawn.
  FillBack(Ground);
  EXPECT_EQ(elDraw::PutRotateTile(10, 8, 14, 12, 0, 0.0f, pic, 0, 0, 4, 4), 1);
  // The source rectangle is given as left, top, right, bottom; left 2 and right 2 give zero width.
  EXPECT_EQ(elDraw::PutRotateTile(10, 8, 14, 12, 0, 1.0f, pic, 2, 0, 2, 4), 1);
  EXPECT_EQ(Changed(), 0);
}

TEST_F(TransformTest, PerspectiveTileZoomsGrowRowByRowAndFactorsScaleChannels) {
  // With steps 0 and factors 1 on 5-bit pixels it draws what the rotated tiling draws.
  const int plain = MakePicture(4, 3, [](int x, int y) { return Join(x + 1, y + 4, 9); });
  ASSERT_EQ(elDraw::PutRotateTile(6, 8, 14, 12, 30, 1.5f, plain, 0, 0, 4, 3), 1);
  const auto rotated = Snapshot();
  FillBack(Ground);
  // Equal snapshots show that with both row steps 0 the perspective tiling reduces to
  // PutRotateTile with the same angle and zoom.
  ASSERT_EQ(elDraw::PutPerspectiveTile(6, 8, 14, 12, 30, 1.5f, 0.0f, 1.5f, 0.0f, 1.0f, 1.0f,
                                       1.0f, plain, 0, 0, 4, 3),
            1);
  EXPECT_EQ(Snapshot(), rotated);

  FillBack(Ground);
  // Across starts at zoom 1 and grows by 1 each row; down stays at zoom 1. Channel factors 0.5, 1
  // and 0 scale red, green and blue.
  ASSERT_EQ(elDraw::PutPerspectiveTile(10, 8, 14, 11, 0, 1.0f, 1.0f, 1.0f, 0.0f, 0.5f, 1.0f,
                                       0.0f, plain, 0, 0, 4, 3),
            1);
  // Row 0 at zoom 1, row 1 at zoom 2 across.
  EXPECT_EQ(BackPixel(13, 8), Join(2, 4, 0));   // red 4 halved, blue dropped
  // Box column 3 at zoom 2 is source column 1. Pixel (1, 1) is Join(2, 5, 9), and red 2 halves to
  // 1.
  EXPECT_EQ(BackPixel(13, 9), Join(1, 5, 0));   // source column 1 of row 1
  // Column 1 at zoom 3 truncates to 0. Source (0, 2) is Join(1, 6, 9), and red 1 halved truncates
  // to 0.
  EXPECT_EQ(BackPixel(11, 10), Join(0, 6, 0));  // row 2 at zoom 3: column 0
}

// ---------------------------------------------------------------- ripple

TEST_F(TransformTest, RippleWithoutWaveCopiesTheRectangleValueZeroIncluded) {
  // Unlike the rotated tiling, the ripple writes zero pixels too, so all 20 pixels change,
  // including column 2, which becomes 0.
  const int pic = MakePicture(5, 4, [](int x, int y) {
    return x == 2 ? uint16_t(0) : NumberAt(x, y);
  });
  // The third argument is the wave's amplitude; at 0 every sample lands where it stands.
  ASSERT_EQ(elDraw::PutRipple(10, 8, 0, 3, 1, 1.0f, 0.0f, pic, 0, 0, 5, 4), 1);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) EXPECT_EQ(BackPixel(10 + x, 8 + y), x == 2 ? 0 : NumberAt(x, y));
  EXPECT_EQ(Changed(), 20);
}

TEST_F(TransformTest, RippleStepsLeaveGapsAndPointsOutsideThePlayAreaAreDropped) {
  const int pic = Numbered(6, 6);
  // Step 2 over a 6 by 6 source samples columns and rows 0, 2 and 4, giving 3 x 3 = 9 pixels. Odd
  // offsets such as (11, 10) stay Ground.
  ASSERT_EQ(elDraw::PutRipple(10, 8, 0, 0, 2, 1.0f, 0.0f, pic, 0, 0, 6, 6), 1);
  EXPECT_EQ(Changed(), 9);
  EXPECT_EQ(BackPixel(12, 10), NumberAt(2, 2));
  EXPECT_EQ(BackPixel(11, 10), Ground);
  FillBack(Ground);
  // A wave of amplitude 8 pushes samples down; those past the play area are dropped.
  ASSERT_EQ(elDraw::PutRipple(0, 18, 8, 2, 1, 1.0f, 0.0f, pic, 0, 0, 6, 6), 1);
  EXPECT_TRUE(OutsideUntouched());
  EXPECT_GT(Changed(), 0);
  // Step 0 is taken as 1.
  FillBack(Ground);
  ASSERT_EQ(elDraw::PutRipple(10, 8, 0, 0, 0, 1.0f, 0.0f, pic, 0, 0, 6, 6), 1);
  EXPECT_EQ(Changed(), 36);
}

// ---------------------------------------------------------------- refraction

TEST_F(TransformTest, RefractShowsTheBackBufferRedRowsBelow) {
  // Every back pixel gets a distinct non-zero value, so each read shows which position was copied.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) Back().Row(y)[x] = uint16_t(0x100 * y + x + 1);
  const auto before = Snapshot();
  const int pic = MakePicture(3, 5, [](int x, int y) {
    if (y == 0 && x == 0) return Join(3, 0, 0);
    if (y == 4 && x == 1) return Join(31, 0, 0);
    if (y == 1 && x == 2) return Join(10, 0, 0);  // offset 10 leaves the rectangle: 0
    return uint16_t(0);
  });
  // Level 0 leaves the back buffer exactly as before.
  ASSERT_EQ(elDraw::PutRefract(10, 8, 0.0f, pic, 0, 0, 3, 5), 1);
  EXPECT_EQ(Snapshot(), before);
  ASSERT_EQ(elDraw::PutRefract(10, 8, 1.0f, pic, 0, 0, 3, 5), 1);
  // At level 1 the offset equals the red value: red 3 at picture row 0 reads back row 8 + 3 = 11.
  EXPECT_EQ(BackPixel(10, 8), before[11 * W + 10]);
  // Red 31 at row 4 of a 5-row picture reaches past its rectangle, so the offset drops to 0 and
  // the pixel reads its own row.
  EXPECT_EQ(BackPixel(11, 12), before[12 * W + 11]);
  EXPECT_EQ(BackPixel(12, 9), before[9 * W + 12]);
  // Level 0.9: K = trunc(31 - 27.9) = 3, so red 3 has offset 0 and red 10 offset 7.
  const int pic2 = MakePicture(1, 10, [](int, int y) { return y == 0 ? Join(10, 0, 0) : 0; });
  FillBack(0);
  // Column 20 holds y + 1, so the value read names the row: 14 means row 13, which is 6 + 7.
  for (int y = 0; y < H; ++y) Back().Row(y)[20] = uint16_t(y + 1);
  ASSERT_EQ(elDraw::PutRefract(20, 6, 0.9f, pic2, 0, 0, 1, 10), 1);
  EXPECT_EQ(BackPixel(20, 6), 6 + 7 + 1);
}

// ---------------------------------------------------------------- extend

TEST_F(TransformTest, ExtendRightWithEdgeZeroRepeatsEachRowsFirstPixel) {
  const int pic = MakePicture(4, 2, [](int x, int y) {
    return y == 1 ? uint16_t(0) : NumberAt(x, y);
  });
  // Direction 0 fills the whole row from x = 0 to the screen's width with the pixel at edge column
  // 0, including the picture's own span.
  ASSERT_EQ(elDraw::PutExtend(0, 10, 0, 0, pic, 0, 0, 4, 2), 1);
  for (int x = 0; x < W; ++x) {
    EXPECT_EQ(BackPixel(x, 10), NumberAt(0, 0)) << x;
    // A zero edge pixel draws nothing on that row.
    EXPECT_EQ(BackPixel(x, 11), Ground) << x;  // that row's first pixel is 0
  }
}

TEST_F(TransformTest, ExtendDownRepeatsTheEdgeRow) {
  const int pic = Numbered(3, 4);
  // Direction 2 makes the rectangle reach ScreenHeight - top rows (clipped by the area).
  ASSERT_EQ(elDraw::PutExtend(5, 8, 2, 1, pic, 0, 0, 3, 2), 1);
  for (int c = 0; c < 3; ++c) {
    EXPECT_EQ(BackPixel(5 + c, 8), NumberAt(c, 0));
    EXPECT_EQ(BackPixel(5 + c, 9), NumberAt(c, 1));
    for (int y = 10; y < AreaBottom; ++y) EXPECT_EQ(BackPixel(5 + c, y), NumberAt(c, 1)) << y;
  }
  EXPECT_TRUE(OutsideUntouched());
}

TEST_F(TransformTest, ExtendLeftAndUpFillToTheScreensBorder) {
  const int pic = MakePicture(4, 3, [](int x, int y) {
    return x == 1 && y == 2 ? uint16_t(0) : NumberAt(x, y);
  });
  // Direction 1 extends leftwards from edge column 1. Picture columns 0 and 1 take the edge pixel,
  // and every column from x = 0 to 9 is filled as well.
  ASSERT_EQ(elDraw::PutExtend(10, 12, 1, 1, pic, 0, 0, 4, 3), 1);
  for (int r = 0; r < 3; ++r) {
    const uint16_t edge = r == 2 ? 0 : NumberAt(1, r);
    // Beyond the picture's span the edge value is written even when it is 0, whereas within the
    // span a zero leaves Ground, as the next two lines check.
    for (int X = 0; X < 10; ++X) EXPECT_EQ(BackPixel(X, 12 + r), edge) << X << "," << r;
    EXPECT_EQ(BackPixel(10, 12 + r), r == 2 ? Ground : edge);
    EXPECT_EQ(BackPixel(11, 12 + r), r == 2 ? Ground : edge);
    EXPECT_EQ(BackPixel(12, 12 + r), NumberAt(2, r));
  }

  FillBack(Ground);
  // Direction 3 extends upwards from edge row 2 to the screen's top row, past the play area's
  // first row 6.
  ASSERT_EQ(elDraw::PutExtend(10, 12, 3, 2, pic, 0, 0, 4, 3), 1);
  for (int c = 0; c < 4; ++c) {
    const uint16_t edge = c == 1 ? 0 : NumberAt(c, 2);
    for (int Y = 0; Y < 12; ++Y) EXPECT_EQ(BackPixel(10 + c, Y), edge) << c << "," << Y;
    EXPECT_EQ(BackPixel(10 + c, 14), c == 1 ? Ground : edge);
  }
  // Columns just outside the picture's width stay untouched.
  EXPECT_EQ(BackPixel(9, 0), Ground);
  EXPECT_EQ(BackPixel(14, 0), Ground);
  // Other directions draw nothing.
  FillBack(Ground);
  // Direction 7 matches no case: the call returns 1 and changes nothing.
  ASSERT_EQ(elDraw::PutExtend(10, 12, 7, 0, pic, 0, 0, 4, 3), 1);
  EXPECT_EQ(Changed(), 0);
}

// ---------------------------------------------------------------- glow

TEST_F(TransformTest, GlowRayToTheRightFadesOnePerPixel) {
  // With zero noise, the only fade is one step per pixel.
  std::fill(std::begin(elDraw::NoiseTable), std::end(elDraw::NoiseTable), uint8_t(0));
  FillBack(0);
  const int pic = MakePicture(1, 1, [](int, int) { return Join(31, 0, 0); });
  // Arguments three to five are per-channel shifts, here all 0. The seventh is 0, so the source
  // pixel itself is not drawn and only the ray, starting on it, adds light.
  ASSERT_EQ(elDraw::PutGlow(5, 10, 0, 0, 0, 0x10, 0, pic, 0, 0, 1, 1), 1);
  // Red 31 gives 30 at step 0 and then one less per pixel, so the ray ends after 30 pixels.
  for (int k = 0; k < 30; ++k) EXPECT_EQ(BackPixel(5 + k, 10), Join(30 - k, 0, 0)) << k;
  EXPECT_EQ(BackPixel(35, 10), 0);
  EXPECT_EQ(Changed(0), 30);
  // The cursor advances once per source pixel; one pixel moves it from 0 to 1.
  EXPECT_EQ(elDraw::GlowCursor, 1);
}

TEST_F(TransformTest, GlowRaysShiftsNoiseAndSource) {
  FillBack(0);
  std::fill(std::begin(elDraw::NoiseTable), std::end(elDraw::NoiseTable), uint8_t(2));
  const int pic = MakePicture(1, 1, [](int, int) { return Join(8, 31, 31); });
  // Shift 5 leaves green without glow; shift 1 halves blue. Noise 2 takes 2 off.
  ASSERT_EQ(elDraw::PutGlow(20, 15, 0, 5, 1, 0xFF, 1, pic, 0, 0, 1, 1), 1);
  // Red 8 - 2 = 6, blue 15 - 2 = 13: step 0 adds 5 and 12 to the pixel twice (left, right).
  EXPECT_EQ(BackPixel(20, 15), Join(std::min(8 + 10, 31), 31, 31));
  // Below and above, step 0: the vertical ray and both diagonals share the pixel.
  EXPECT_EQ(BackPixel(20, 16), Join(15, 0, 31));
  // Pixel (20, 14) receives red 5 three times, giving 15, and blue 12 three times, giving 36,
  // which is clamped to 31.
  EXPECT_EQ(BackPixel(20, 14), Join(15, 0, 31));
  // One step further, one less on each channel: red 6 - 2 = 4 and blue 13 - 2 = 11.
  EXPECT_EQ(BackPixel(19, 17), Join(4, 0, 11));  // down-left, step 1
  EXPECT_EQ(BackPixel(20 + 12, 15), Join(0, 0, 0));  // blue ended after 12 steps, red after 5
  // Blue 12 at step 0 reaches 1 at step 11; red 5 already stopped after step 4.
  EXPECT_EQ(BackPixel(20 + 11, 15), Join(0, 0, 1));
  // Rays stop at the play area.
  FillBack(0);
  // The picture sits on the play area's top row, and the ray chosen by this mask draws nothing.
  ASSERT_EQ(elDraw::PutGlow(20, 6, 0, 0, 0, 0x40, 0, pic, 0, 0, 1, 1), 1);
  EXPECT_EQ(Changed(0), 0);
}

TEST_F(TransformTest, GlowWhollyRightOfThePlayAreaDrawsNothing) {
  const int pic = Numbered(3, 3);
  elDraw::ObjectSurface(pic)->failLocks = 1;  // nothing is locked either
  // The picture at W + 5 lies wholly outside, so the call returns before locking, which leaves
  // failLocks at 1.
  EXPECT_EQ(elDraw::PutGlow(W + 5, 10, 0, 0, 0, 0xFF, 1, pic, 0, 0, 3, 3), 1);
  EXPECT_EQ(Changed(), 0);
  EXPECT_EQ(elDraw::ObjectSurface(pic)->failLocks, 1);
}

TEST_F(TransformTest, GlowCursorWrapsToZero) {
  elDraw::GlowCursor = 9999;
  const int pic = Numbered(2, 1);
  ASSERT_EQ(elDraw::PutGlow(5, 10, 0, 0, 0, 0, 0, pic, 0, 0, 2, 1), 1);
  // Two source pixels step the cursor 9999 to 0, then 0 to 1, so it wraps at 10000.
  EXPECT_EQ(elDraw::GlowCursor, 1);
}

// ---------------------------------------------------------------- warp

TEST_F(TransformTest, WarpMapAnglesAndDepths) {
  elDraw::MakeWarpMap(64, 32, 21, 11, -1, -1, -1, 0, 0, 0);
  EXPECT_EQ(elDraw::WarpMapWidth, 21);
  EXPECT_EQ(elDraw::WarpMapHeight, 11);
  EXPECT_EQ(elDraw::WarpTextureWidth, 64);
  auto at = [](int c, int r) { return elDraw::WarpMap[r * 21 + c]; };
  // Centre (10, 5): straight right is angle 0, straight left half a turn, down a quarter.
  EXPECT_EQ(at(15, 5).u, 0);
  EXPECT_EQ(at(3, 5).u, 32);
  EXPECT_EQ(at(10, 9).u, 16);
  EXPECT_EQ(at(10, 1).u, 64 - 16);
  // Depth 0 at the corner's distance, growing towards the centre.
  EXPECT_EQ(at(0, 0).v, 0);
  EXPECT_GT(at(9, 5).v, at(5, 5).v);
  // The same map with the defaults written out.
  std::vector<elDraw::WarpEntry> first(elDraw::WarpMap, elDraw::WarpMap + 21 * 11);
  elDraw::MakeWarpMap(64, 32, 21, 11, 10, 5, 8, 0, 0, 0);
  for (int i = 0; i < 21 * 11; ++i) {
    EXPECT_EQ(elDraw::WarpMap[i].u, first[size_t(i)].u) << i;
    EXPECT_EQ(elDraw::WarpMap[i].v, first[size_t(i)].v) << i;
  }
}

TEST_F(TransformTest, WarpMotionOneIgnoresTheCentreYAndEveryEntryStaysInRange) {
  // With motion 1 the centre's y has no effect, so centres y 3 and y 17 build identical maps.
  elDraw::MakeWarpMap(50, 40, 30, 20, 7, 3, 4, 1, 0, 0);
  std::vector<elDraw::WarpEntry> a(elDraw::WarpMap, elDraw::WarpMap + 600);
  elDraw::MakeWarpMap(50, 40, 30, 20, 7, 17, 4, 1, 0, 0);
  for (int i = 0; i < 600; ++i) {
    EXPECT_EQ(elDraw::WarpMap[i].u, a[size_t(i)].u);
    EXPECT_EQ(elDraw::WarpMap[i].v, a[size_t(i)].v);
  }
  // This sweeps 6 motions, 8 metrics and 7 scales, 336 maps in all, requiring every u below the
  // texture width and every v below its height.
  for (int motion = 0; motion <= 5; ++motion)
    for (int metric = 0; metric <= 7; ++metric)
      for (int scale = 0; scale <= 6; ++scale) {
        elDraw::MakeWarpMap(50, 40, 30, 20, -1, -1, -1, motion, metric, scale);
        for (int i = 0; i < 600; ++i) {
          ASSERT_LT(elDraw::WarpMap[i].u, 50) << motion << metric << scale;
          ASSERT_LT(elDraw::WarpMap[i].v, 40) << motion << metric << scale;
        }
      }
}

TEST_F(TransformTest, WarpMapWithFarAwayCentresStaysInRange) {
  // These centres lie at the int limits and far beyond the map, yet entries still stay within the
  // 16 by 9 texture.
  const int far[] = {INT32_MIN, -70000, 70000, INT32_MAX};
  for (const int cx : far)
    for (const int cy : far) {
      elDraw::MakeWarpMap(16, 9, 12, 7, cx, cy, 3, 0, 0, 3);
      for (int i = 0; i < 12 * 7; ++i) {
        ASSERT_LT(elDraw::WarpMap[i].u, 16);
        ASSERT_LT(elDraw::WarpMap[i].v, 9);
      }
    }
  // Texture sizes outside 1..32767 are brought into range.
  elDraw::MakeWarpMap(0, 99999, 4, 4, -1, -1, -1, 0, 0, 0);
  EXPECT_EQ(elDraw::WarpTextureWidth, 1);
  EXPECT_EQ(elDraw::WarpTextureHeight, 32767);
}

TEST_F(TransformTest, PutWarpCopiesTexturePixelsThroughTheMap) {
  const int tex = Numbered(8, 4);
  // SetUp cleared the map size, so PutWarp has nothing to draw but still returns 1.
  EXPECT_EQ(elDraw::PutWarp(0, 6, 0, 0, tex), 1);  // no map yet
  EXPECT_EQ(Changed(), 0);
  elDraw::MakeWarpMap(8, 4, 12, 6, -1, -1, -1, 0, 0, 0);
  ASSERT_EQ(elDraw::PutWarp(3, 7, 3, 6, tex), 1);
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 12; ++c) {
      const elDraw::WarpEntry e = elDraw::WarpMap[r * 12 + c];
      // The texture offsets (3, 6) are added to each entry and wrapped by the texture size. For
      // example, u 7 reads column (7 + 3) % 8 = 2.
      EXPECT_EQ(BackPixel(3 + c, 7 + r), NumberAt((e.u + 3) % 8, (e.v + 6) % 4)) << c << "," << r;
    }
  EXPECT_EQ(Changed(), 72);
  // A map larger than the table is refused: nothing drawn afterwards.
  elDraw::MakeWarpMap(8, 4, 641, 480, -1, -1, -1, 0, 0, 0);
  EXPECT_EQ(elDraw::WarpMapWidth, 0);
  FillBack(Ground);
  EXPECT_EQ(elDraw::PutWarp(0, 0, 0, 0, tex), 1);
  EXPECT_EQ(Changed(), 0);
  // Drawn partly off the screen, with negative offsets: stays inside.
  elDraw::MakeWarpMap(8, 4, 50, 50, -1, -1, -1, 0, 0, 0);
  // Negative offsets must still wrap into the texture; only the return value is checked here.
  EXPECT_EQ(elDraw::PutWarp(-10, -10, -3, -100, tex), 1);
}

// ---------------------------------------------------------------- failures

TEST_F(TransformTest, LockFailuresReturnZeroAndDrawNothing) {
  const int pic = Numbered(4, 4);
  // A map is built first; without one, PutWarp would return 1 before reaching any lock.
  elDraw::MakeWarpMap(4, 4, 8, 8, -1, -1, -1, 0, 0, 0);
  const std::vector<std::function<int()>> ops = {
      [&] { return elDraw::PutRipple(5, 8, 2, 3, 1, 1.0f, 0.1f, pic, 0, 0, 4, 4); },
      [&] { return elDraw::PutRotateTile(5, 8, 12, 14, 45, 1.0f, pic, 0, 0, 4, 4); },
      [&] {
        return elDraw::PutPerspectiveTile(5, 8, 12, 14, 45, 1, 0.1f, 1, 0.1f, 1, 1, 1, pic, 0,
                                          0, 4, 4);
      },
      [&] { return elDraw::PutExtend(5, 8, 1, 0, pic, 0, 0, 4, 4); },
      [&] { return elDraw::PutRefract(5, 8, 1.0f, pic, 0, 0, 4, 4); },
      [&] { return elDraw::PutWarp(5, 8, 0, 0, pic); },
      [&] { return elDraw::PutGlow(5, 8, 0, 0, 0, 0xFF, 1, pic, 0, 0, 4, 4); },
  };
  for (size_t i = 0; i < ops.size(); ++i) {
    for (int which = 0; which < 2; ++which) {
      (which == 0 ? elDraw::ObjectSurface(pic) : &Back())->failLocks = 1;
      EXPECT_EQ(ops[i](), 0) << i << " " << which;
      EXPECT_EQ(Changed(), 0) << i;
      elDraw::ObjectSurface(pic)->failLocks = 0;
      Back().failLocks = 0;
    }
  }
}

TEST_F(TransformTest, SourceRectanglesOutsideThePictureReadNothingOutside) {
  const int pic = Numbered(4, 4);
  // Every source rectangle here reaches beyond the 4 by 4 picture, and edge 500 lies beyond its
  // columns. Each call still returns 1 and writes only inside the play area.
  EXPECT_EQ(elDraw::PutRipple(5, 8, 3, 2, 1, 2.0f, 0.5f, pic, -10, -10, 30, 30), 1);
  EXPECT_EQ(elDraw::PutRotateTile(0, 0, 40, 30, 33, 0.3f, pic, 2, 2, 60, 60), 1);
  EXPECT_EQ(elDraw::PutExtend(5, 8, 0, 500, pic, 0, 0, 4, 4), 1);
  EXPECT_EQ(elDraw::PutRefract(-3, 2, 1.0f, pic, -5, 0, 50, 50), 1);
  EXPECT_EQ(elDraw::PutGlow(0, 0, -2, 9, 40, 0xFF, 1, pic, -3, -3, 50, 50), 1);
  EXPECT_TRUE(OutsideUntouched());
  // Upwards the fill reaches the screen's top whatever the play area is.
  EXPECT_EQ(elDraw::PutExtend(5, 8, 3, 500, pic, 0, 0, 4, 4), 1);
}

}  // namespace
