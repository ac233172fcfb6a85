// Stretch, the half and mirror blits and the row effects, on a 40x30 screen.
#include <climits>
#include <cmath>

#include "engine/elSystem.h"
#include "support/effects.h"

namespace {

// Fixture for the raster effects. The effect phases, offsets and sign live in elDraw between
// calls, so SetUp puts each back to a known start before every test.
class RasterEffects : public EffectsTest {
protected:
  void SetUp() override {
    EffectsTest::SetUp();
    // Without these resets, a test reading WaveRowsPhase or TileOffsetX after one call would see
    // whatever an earlier test left there.
    elDraw::WaveRowsPhase = elDraw::WaveScrollPhase = elDraw::WaveScrollOffset = 0.0f;
    elDraw::WaveBandPhase = elDraw::WaveBandOffset = 0.0f;
    elDraw::TileOffsetX = elDraw::TileOffsetY = elDraw::RollPhase = 0.0f;
    elDraw::WaveSign = 1;
    // With FrameTime 0, no phase or offset moves during a call unless the test sets it first.
    FrameTime = 0.0f;
    // Tests that replay the random sequence reseed on their own; this seed only keeps the others
    // repeatable.
    SeedRand(1);
  }
  // Which source row of a Numbered picture (width w) stands on back-buffer row y at x, or -1.
  int RowAt(int x, int y) {
    // The high byte minus one is read as the source row, so a pixel 0x03xx gives row 2. An
    // untouched Ground pixel gives -1.
    const uint16_t p = BackPixel(x, y);
    if (p == Ground) return -1;
    return (p >> 8) - 1;
  }
};

}  // namespace

// Each channel of source and destination is halved and the halves are added. White over black
// gives red 15, green 31 and blue 15, packed as 0x7BEF.
TEST_F(RasterEffects, PutHalfHalvesEveryChannelOfBoth) {
  struct Case {
    uint16_t src, dst, out;
  };
  // White over white gives 15 + 15 = 30 for red and blue and 31 + 31 = 62 for green, which is
  // 0xF7DE. Red over blue gives 0x7800 + 0x000F = 0x780F.
  const Case cases[] = {
      {0xFFFF, 0x0000, 0x7BEF},  // white over black: half-bright
      {0x0000, 0x1234, 0x1234},  // black is transparent
      {0xFFFF, 0xFFFF, 0xF7DE},  // white over white loses the lowest bit of each channel
      {0xF800, 0x001F, 0x780F},  // no bits cross from one channel into its neighbour
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.src);
    FillBack(c.dst);
    // 9 pixels: the eight-pixel vector part and the tail see the same values.
    const int pic = MakePicture(9, 1, [&](int, int) { return c.src; });
    EXPECT_EQ(elDraw::PutHalf(5, 10, pic, 0, 0, 9, 1), 1);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(BackPixel(5 + i, 10), c.out);
    // The pixel just past the 9-pixel run keeps the destination.
    EXPECT_EQ(BackPixel(14, 10), c.dst);
    elDraw::ReleaseObject(pic);
  }
}

TEST_F(RasterEffects, PutHalfInTheFiveFiveFiveFormat) {
  // With the 5-5-5 masks, 0x7FFF halves to 15 in each channel: 0x3C00 + 0x01E0 + 0x000F = 0x3DEF.
  elDraw::SetPixelFormat(0x7C00, 0x03E0, 0x001F);
  FillBack(0);
  const int pic = MakePicture(1, 1, [](int, int) { return 0x7FFF; });
  elDraw::PutHalf(3, 10, pic, 0, 0, 1, 1);
  EXPECT_EQ(BackPixel(3, 10), 0x3DEF);
}

// Clipping and locks of the two software blits of this group.
TEST_F(RasterEffects, HalfAndMirrorClipToThePlayAreaAndReportFailedLocks) {
  const int pic = MakePicture(4, 4, [](int, int) { return 0xFFFF; });
  using Op = int (*)(int, int, int, int, int, int, int);
  const Op ops[] = {
      [](int x, int y, int s, int l, int t, int r, int b) {
        return elDraw::PutHalf(x, y, s, l, t, r, b);
      },
      [](int x, int y, int s, int l, int t, int r, int b) {
        return elDraw::PutMirror(x, y, 3, s, l, t, r, b);
      },
  };
  struct Case {
    const char* what;
    int x, y, right;
    int drawn;
  };
  // By these expectations the play area spans rows 6 to 23. At y 4 the four rows cover rows 4 to
  // 7, and only 6 and 7 are drawn, so 8 of 16 pixels. At x 38 only two of four columns fit the
  // 40-wide screen.
  const Case cases[] = {
      {"inside", 10, 10, 4, 16},
      {"half above the play area", 10, 4, 4, 8},
      {"half below", 10, 22, 4, 8},
      {"past the right edge", 38, 10, 4, 8},
      {"partly left", -2, 10, 4, 8},
      {"entirely left", -10, 10, 4, 0},
      {"zero width", 10, 10, 0, 0},
  };
  for (Op op : ops) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      FillBack(Ground);
      // Every clipped case, even one that draws nothing, still reports success.
      EXPECT_EQ(op(c.x, c.y, pic, 0, 0, c.right, 4), 1);
      EXPECT_EQ(Changed(), c.drawn);
      EXPECT_TRUE(OutsideUntouched());
    }
    FillBack(Ground);
    // With failLocks armed, the lock of that surface fails, and the blit returns 0 without
    // drawing.
    elDraw::ObjectSurface(pic)->failLocks = 1;
    EXPECT_EQ(op(10, 10, pic, 0, 0, 4, 4), 0);
    Back().failLocks = 1;
    EXPECT_EQ(op(10, 10, pic, 0, 0, 4, 4), 0);
    EXPECT_EQ(Changed(), 0);
    // A zero size still locks; a negative one returns before locking.
    Back().failLocks = 1;
    // Width 0 still locks the back buffer, so the armed failure turns the result into 0.
    EXPECT_EQ(op(10, 10, pic, 0, 0, 0, 4), 0);
    Back().failLocks = 1;
    // Wholly left of the play area, the blit returns 1 before any lock, so failLocks is still
    // armed afterwards.
    EXPECT_EQ(op(-10, 10, pic, 0, 0, 4, 4), 1);
    EXPECT_EQ(Back().failLocks, 1);
    // Disarmed so that the next blit's cases do not start with a failing lock.
    Back().failLocks = 0;
  }
}

TEST_F(RasterEffects, PutMirrorTurnsTheRectangle) {
  const int pic = Numbered(3, 2);
  struct Case {
    int mode;
    bool flipX, flipY;
  };
  // Modes 7 and -4 act as 3 and 0, the values of their lowest two bits.
  const Case cases[] = {{0, false, false}, {1, true, false}, {2, false, true},
                        {3, true, true},   {7, true, true},  {-4, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    FillBack(Ground);
    EXPECT_EQ(elDraw::PutMirror(10, 10, c.mode, pic, 0, 0, 3, 2), 1);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 3; ++i)
        EXPECT_EQ(BackPixel(10 + i, 10 + j), NumberAt(c.flipX ? 2 - i : i, c.flipY ? 1 - j : j));
    EXPECT_EQ(Changed(), 6);
  }
  // Cut by the play area's top: what shows is the lower part of the turned picture, that is
  // the picture's upper rows, upside down.
  const int tall = Numbered(2, 4);
  FillBack(Ground);
  // Turned upside down at y 4, rows 4 to 7 show picture rows 3, 2, 1 and 0. The cut keeps rows 6
  // and 7, which show picture rows 1 and 0, two columns each, so 4 pixels.
  elDraw::PutMirror(10, 4, 2, tall, 0, 0, 2, 4);
  EXPECT_EQ(BackPixel(10, 6), NumberAt(0, 1));
  EXPECT_EQ(BackPixel(11, 7), NumberAt(1, 0));
  EXPECT_EQ(Changed(), 4);
}

// The stretch on both capability paths: scaling, the key, where each is cut.
TEST_F(RasterEffects, StretchOnBothPaths) {
  const uint16_t a = 0x1111, b = 0x2222, c = 0x3333;
  const int pic = MakePicture(2, 2, [&](int x, int y) {
    // The lower right pixel is 0, the transparent key, so its quadrant must stay Ground.
    return y == 0 ? (x == 0 ? a : b) : (x == 0 ? c : uint16_t(0));
  });
  struct Case {
    const char* what;
    int hardware;
    int x, y, width, height;
    int result;
    int firstRow, endRow, firstColumn, endColumn;  // drawn rectangle on the back buffer
  };
  // The hardware path draws into the band above the play area and refuses a rectangle that leaves
  // the 40x30 buffer, returning 0. The device-context path instead cuts at row 6 and at column 40.
  const Case cases[] = {
      {"hardware, inside", 1, 10, 10, 4, 4, 1, 10, 14, 10, 14},
      {"hardware, in the band above the play area", 1, 10, 0, 4, 8, 1, 0, 8, 10, 14},
      {"hardware, leaving the back buffer: refused", 1, 38, 10, 4, 4, 0, 0, 0, 0, 0},
      {"hardware, height 0", 1, 10, 10, 4, 0, 0, 0, 0, 0, 0},
      {"device context, inside", 0, 10, 10, 4, 4, 1, 10, 14, 10, 14},
      {"device context, cut at the play area's top", 0, 10, 0, 4, 8, 1, 6, 8, 10, 14},
      {"device context, cut at the right edge", 0, 38, 10, 4, 4, 1, 10, 14, 38, 40},
      {"device context, width -4", 0, 10, 10, -4, 4, 0, 0, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // Picks which of the two paths Stretch takes.
    elDraw::HardwareStretch = k.hardware;
    FillBack(Ground);
    EXPECT_EQ(elDraw::Stretch(k.x, k.y, pic, 0, 0, 2, 2, k.width, k.height), k.result);
    int drawn = 0;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x) {
        const bool inside = y >= k.firstRow && y < k.endRow && x >= k.firstColumn &&
                            x < k.endColumn;
        if (!inside) {
          EXPECT_EQ(BackPixel(x, y), Ground) << x << "," << y;
          continue;
        }
        // Nearest neighbour: the quadrant of the stretched rectangle picks the pixel.
        const int qx = (x - k.x) * 2 / k.width, qy = (y - k.y) * 2 / k.height;
        const uint16_t want = qy == 0 ? (qx == 0 ? a : b) : (qx == 0 ? c : Ground);
        EXPECT_EQ(BackPixel(x, y), want) << x << "," << y;
        ++drawn;
      }
    // Matching the area shows that every pixel of the rectangle was checked and that all the rest
    // stayed Ground.
    EXPECT_EQ(drawn, (k.endRow - k.firstRow) * (k.endColumn - k.firstColumn));
  }
  // The device-context path leaves its stretch in slot 0.
  const platform::Surface* buffer = elDraw::ObjectSurface(elDraw::BufferSlot);
  EXPECT_EQ(buffer->Row(0)[0], a);
  EXPECT_EQ(buffer->Row(3)[3], 0);
  EXPECT_EQ(buffer->Row(1)[2], b);
}

TEST_F(RasterEffects, StretchSolidDrawsBlackToo) {
  // The left column is 0x4444 and the right column is 0, which a keyed stretch would skip.
  const int pic = MakePicture(2, 2, [](int x, int) { return x == 0 ? 0x4444 : 0; });
  for (int hardware : {1, 0}) {
    SCOPED_TRACE(hardware);
    elDraw::HardwareStretch = hardware;
    FillBack(Ground);
    elDraw::StretchSolid(10, 10, pic, 0, 0, 2, 2, 4, 4);
    EXPECT_EQ(BackPixel(11, 11), 0x4444);
    // Black is written rather than left as Ground, so StretchSolid uses no transparent key on
    // either path.
    EXPECT_EQ(BackPixel(13, 13), 0);
  }
}

TEST_F(RasterEffects, HardwareStretchRestoresALostBackBuffer) {
  elDraw::HardwareStretch = 1;
  const int pic = MakePicture(2, 2, [](int, int) { return 0x4444; });
  Back().MarkLost();
  // The first call finds the back buffer lost, restores it and returns 0 without drawing; only the
  // next call succeeds.
  EXPECT_EQ(elDraw::Stretch(10, 10, pic, 0, 0, 2, 2, 4, 4), 0);
  EXPECT_FALSE(Back().lost);
  EXPECT_EQ(elDraw::Stretch(10, 10, pic, 0, 0, 2, 2, 4, 4), 1);
}

TEST_F(RasterEffects, ShakeMovesEachRowByMinusAmountUpToAmountLessOne) {
  const int pic = Numbered(4, 8);
  SeedRand(12345);
  elDraw::Shake(10, 8, 1, pic, 0, 0, 4, 8);
  // Reseeding replays the draws Shake made, one per row in row order, so the test can recompute
  // each row's shift.
  SeedRand(12345);
  int seen[2] = {0, 0};
  for (int r = 0; r < 8; ++r) {
    // For amount 1 the shift is Rand() % 2 - 1, which is -1 or 0.
    const int shift = Rand() % 2 - 1;
    ASSERT_TRUE(shift == -1 || shift == 0);
    ++seen[shift + 1];
    for (int i = 0; i < 4; ++i) EXPECT_EQ(BackPixel(10 + shift + i, 8 + r), NumberAt(i, r));
    // The column just right of the shifted row stays untouched.
    EXPECT_EQ(BackPixel(10 + shift + 4, 8 + r), Ground);
  }
  // Seed 12345 yields both shifts among the eight rows, so both cases are exercised.
  EXPECT_GT(seen[0], 0);
  EXPECT_GT(seen[1], 0);
  // Amount 0: the whole rectangle unmoved, and no random number drawn.
  FillBack(Ground);
  // An unchanged state shows that no random number was drawn.
  const uint32_t state = RandomState;
  elDraw::Shake(10, 8, 0, pic, 0, 0, 4, 8);
  EXPECT_EQ(RandomState, state);
  EXPECT_EQ(BackPixel(10, 8), NumberAt(0, 0));
  EXPECT_EQ(Changed(), 32);
}

TEST_F(RasterEffects, ScanlinesDrawEveryGapthRow) {
  const int pic = Numbered(3, 12);
  struct Case {
    int top, bottom, gap;
    std::vector<int> rows;  // source rows drawn
  };
  // Rows start at top + gap and step by gap while they stay below bottom. Top 1 with gap 3 gives
  // 4, 7 and 10. Gap 10 from top 0 would start at 10, which is not below 10, so nothing is drawn.
  const std::vector<Case> cases = {
      {0, 10, 2, {2, 4, 6, 8}},
      {1, 11, 3, {4, 7, 10}},
      {0, 10, 0, {}},
      {0, 10, 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gap);
    FillBack(Ground);
    elDraw::Scanlines(5, 7, c.gap, pic, 0, c.top, 3, c.bottom);
    std::vector<int> rows;
    for (int y = 0; y < H; ++y)
      if (RowAt(5, y) >= 0) {
        // A drawn row keeps its distance from top: source row r lands on screen row 7 + r - top.
        EXPECT_EQ(y, 7 + RowAt(5, y) - c.top);
        rows.push_back(RowAt(5, y));
      }
    EXPECT_EQ(rows, c.rows);
  }
}

TEST_F(RasterEffects, ScanlinesWithANegativeGapStepByRandomAmounts) {
  const int pic = Numbered(3, 16);
  SeedRand(99);
  elDraw::Scanlines(5, 7, -3, pic, 0, 0, 3, 16);
  SeedRand(99);
  std::vector<int> expected;
  // Each step, the first included, is Rand() % 3 + 1, so 1 to 3 rows. Rows at or past AreaBottom
  // are left out.
  for (int r = Rand() % 3 + 1; r < 16; r += Rand() % 3 + 1)
    if (7 + r < AreaBottom) expected.push_back(r);
  std::vector<int> rows;
  for (int y = 0; y < H; ++y)
    if (RowAt(5, y) >= 0) rows.push_back(RowAt(5, y));
  EXPECT_EQ(rows, expected);
  // Steps of at most 3 across 16 rows leave several rows drawn.
  EXPECT_GE(rows.size(), 4u);
}

TEST_F(RasterEffects, RowMosaicRepeatsEverySizethRow) {
  const int pic = Numbered(3, 7);
  elDraw::RowMosaic(5, 8, 3, pic, 0, 0, 3, 7);
  // Blocks start at source rows 0, 3 and 6, and each repeats its first row three times. The block
  // at row 6 still fills three screen rows, though the picture has only 7 rows.
  const int want[] = {0, 0, 0, 3, 3, 3, 6, 6, 6};  // the last block runs past the bottom
  for (int k = 0; k < 9; ++k) EXPECT_EQ(RowAt(5, 8 + k), want[k]) << k;
  EXPECT_EQ(RowAt(5, 17), -1);
}

TEST_F(RasterEffects, WaveRowsSwingsRowsAndCarriesItsPhase) {
  const int pic = Numbered(3, 3);
  // A period longer than the rectangle: every row has the angle trunc(phase).
  elDraw::WaveRowsPhase = 90.7f;
  FrameTime = 0.5f;
  elDraw::WaveRows(10, 8, 3, 1000, 100.0f, pic, 0, 0, 3, 3, 0);
  for (int r = 0; r < 3; ++r) EXPECT_EQ(BackPixel(13, 8 + r), NumberAt(0, r));
  // The phase advances by speed times FrameTime: 90.7 + 100 * 0.5 = 140.7.
  EXPECT_FLOAT_EQ(elDraw::WaveRowsPhase, 140.7f);
  // Alternating: +3, -3, +3, and the sign carries over to the next call.
  FillBack(Ground);
  elDraw::WaveRowsPhase = 90.0f;
  // The last argument 1 alternates the sign of the shift row by row, starting from WaveSign.
  elDraw::WaveRows(10, 8, 3, 1000, 0.0f, pic, 0, 0, 3, 3, 1);
  EXPECT_EQ(BackPixel(13, 8), NumberAt(0, 0));
  EXPECT_EQ(BackPixel(7, 9), NumberAt(0, 1));
  EXPECT_EQ(BackPixel(13, 10), NumberAt(0, 2));
  // After three rows, +1 has flipped to -1, ready for the next row.
  EXPECT_EQ(elDraw::WaveSign, -1);
  FillBack(Ground);
  // This one-row call starts from -1 and so draws at 10 - 3 = 7.
  elDraw::WaveRows(10, 8, 3, 1000, 0.0f, pic, 0, 0, 3, 1, 1);
  EXPECT_EQ(BackPixel(7, 8), NumberAt(0, 0));
  // The phase wraps at 360.
  elDraw::WaveRowsPhase = 300.0f;
  FrameTime = 1.0f;
  elDraw::WaveRows(10, 8, 3, 1000, 100.0f, pic, 0, 0, 3, 3, 0);
  // 300 + 100 * 1 = 400, less 360, gives 40.
  EXPECT_FLOAT_EQ(elDraw::WaveRowsPhase, 40.0f);
}

TEST_F(RasterEffects, WaveScrollWrapsPastTheBottomToTheSecondRow) {
  const int pic = Numbered(3, 4);
  // Offset 1 makes the first screen row show source row 1.
  elDraw::WaveScrollOffset = 1.0f;
  FrameTime = 0.5f;
  elDraw::WaveScroll(10, 8, 0, 0, 0.0f, 4.0f, pic, 0, 0, 3, 4);
  // After source row 3, the next screen row shows row 1 again, not row 0.
  const int want[] = {1, 2, 3, 1};
  for (int r = 0; r < 4; ++r) EXPECT_EQ(RowAt(10, 8 + r), want[r]) << r;
  // 1 - 0.5 * 4 = -1, below 0: plus the height.
  EXPECT_FLOAT_EQ(elDraw::WaveScrollOffset, 3.0f);
}

TEST_F(RasterEffects, RollSpreadsRowsOverASineCurve) {
  const int pic = Numbered(3, 4);
  elDraw::Roll(10, 8, 1, 0.0f, pic, 0, 0, 3, 4);
  // h 4: ends at rows 2, 3, (0: none), 1, so row 0 holds source row 0, row 1 source row 3 ...
  const int want[] = {0, 3, 0, 1};
  for (int k = 0; k < 4; ++k) EXPECT_EQ(RowAt(10, 8 + k), want[k]) << k;
  EXPECT_EQ(RowAt(10, 12), -1);
  FrameTime = 1.0f;
  elDraw::Roll(10, 8, 1, 5.0f, pic, 0, 0, 3, 4);
  // With FrameTime 1, the phase is expected at 1 after speed 5, then at 3 after a further speed of
  // 2. The third argument 0 in the next call does not stop the phase from advancing.
  EXPECT_FLOAT_EQ(elDraw::RollPhase, 1.0f);
  elDraw::Roll(10, 8, 0, 2.0f, pic, 0, 0, 3, 4);
  EXPECT_FLOAT_EQ(elDraw::RollPhase, 3.0f);
}

TEST_F(RasterEffects, ScrollTileCoversThePlayAreaAndMovesItsOffsets) {
  const int pic = MakePicture(8, 8, [](int x, int y) { return uint16_t(0x4000 + y * 8 + x); });
  FrameTime = 0.25f;
  // The tile is drawn with both offsets still 0, and only then do they move by speed times
  // FrameTime: -16 * 0.25 = -4 and 8 * 0.25 = 2.
  elDraw::ScrollTile(-16.0f, 8.0f, pic, 0, 0, 8, 8);
  for (int y = AreaTop; y < AreaBottom; ++y)
    for (int x = 0; x < W; ++x) ASSERT_EQ(BackPixel(x, y), 0x4000 + (y % 8) * 8 + x % 8);
  EXPECT_TRUE(OutsideUntouched());
  EXPECT_FLOAT_EQ(elDraw::TileOffsetX, -4.0f);
  EXPECT_FLOAT_EQ(elDraw::TileOffsetY, -6.0f);  // +2 is above 0: less 8
  elDraw::ScrollTile(0.0f, 0.0f, pic, 0, 0, 8, 8);
  // Drawing shifts the tile by minus the offsets, giving row (10 + 6) % 8 and column (0 + 4) % 8 =
  // 4.
  EXPECT_EQ(BackPixel(0, 10), 0x4000 + ((10 + 6) % 8) * 8 + 4);
}

TEST_F(RasterEffects, WaveBandFillsItsScreenRows) {
  const int pic = Numbered(8, 4);
  // With zero amplitudes and speeds, rows 10 to 13 are filled across the whole screen width,
  // repeating the 8-wide picture.
  elDraw::WaveBand(10, 14, 0, 0, 0.0f, 0.0f, pic, 0, 0, 8, 4);
  for (int y = 10; y < 14; ++y)
    for (int x = 0; x < W; ++x) ASSERT_EQ(BackPixel(x, y), NumberAt(x % 8, y - 10)) << x;
  EXPECT_EQ(Changed(), 4 * W);
}

// Arguments no caller should pass: nothing drawn, no endless loop, no access outside a
// surface (the sanitizer builds check the last).
TEST_F(RasterEffects, DegenerateArgumentsDrawNothing) {
  const int pic = Numbered(4, 4);
  // A nonzero FrameTime makes the phase updates run inside these calls too.
  FrameTime = 0.016f;
  const std::pair<const char*, std::function<void()>> calls[] = {
      {"mosaic size 0", [&] { elDraw::RowMosaic(5, 8, 0, pic, 0, 0, 4, 4); }},
      {"mosaic size -3", [&] { elDraw::RowMosaic(5, 8, -3, pic, 0, 0, 4, 4); }},
      {"band of zero width", [&] { elDraw::WaveBand(8, 20, 2, 3, 1.0f, 1.0f, pic, 2, 0, 2, 4); }},
      {"band of zero height", [&] { elDraw::WaveBand(8, 20, 2, 3, 1.0f, 1.0f, pic, 0, 2, 4, 2); }},
      {"tile of zero size", [&] { elDraw::ScrollTile(1.0f, 1.0f, pic, 0, 0, 0, 0); }},
      {"roll of one row", [&] { elDraw::Roll(5, 8, 1, 1.0f, pic, 0, 0, 4, 1); }},
      {"roll of reversed rows", [&] { elDraw::Roll(5, 8, 1, 1.0f, pic, 0, 4, 4, 0); }},
      {"rows outside the picture", [&] { elDraw::WaveRows(5, 8, 2, 3, 1.0f, pic, 0, 2, 4, 90, 1); }},
      {"scroll outside the picture", [&] { elDraw::WaveScroll(5, 8, 2, 3, 1.0f, 1.0f, pic, -4, 0, 4, 4); }},
      {"shake of a huge rectangle", [&] { elDraw::Shake(5, 8, INT_MAX, pic, 0, 0, INT_MAX, INT_MAX); }},
      {"half outside the picture", [&] { elDraw::PutHalf(5, 8, pic, 4, 4, 9, 9); }},
      {"mirror outside the picture", [&] { elDraw::PutMirror(5, 8, 1, pic, -8, 0, -2, 4); }},
      {"stretch of a missing slot", [&] { elDraw::Stretch(5, 8, 499, 0, 0, 4, 4, 8, 8); }},
      {"stretch outside the picture", [&] {
         // Selects the device-context path, and the setting stays for any later call.
         elDraw::HardwareStretch = 0;
         elDraw::Stretch(5, 8, pic, 0, 0, 40, 40, 8, 8);
       }},
  };
  for (const auto& [what, call] : calls) {
    SCOPED_TRACE(what);
    FillBack(Ground);
    // The device-context stretch draws through this slot, so each call starts with the slot
    // cleared.
    elDraw::ClearObject(elDraw::BufferSlot);
    call();
    EXPECT_EQ(Changed(), 0);
  }
  // The lowest gap steps by random amounts of up to 2^31 rows: a row or none.
  elDraw::Scanlines(5, 8, INT_MIN, pic, 0, 0, 4, 4);
  // At most one row of the 4-wide rectangle.
  EXPECT_LE(Changed(), 4);
  // Speeds that are no number, or huge, leave the phases usable.
  FrameTime = 1.0f;
  elDraw::WaveRows(5, 8, 2, 3, NAN, pic, 0, 0, 4, 4, 0);
  elDraw::WaveScroll(5, 8, 2, 3, 1e30f, -1e30f, pic, 0, 0, 4, 4);
  elDraw::Roll(5, 8, 0, INFINITY, pic, 0, 0, 4, 4);
  // Each phase stays finite and below 360 in size after the NaN, 1e30 and infinite speeds.
  for (float v : {elDraw::WaveRowsPhase, elDraw::WaveScrollPhase, elDraw::RollPhase})
    EXPECT_TRUE(std::isfinite(v) && std::fabs(v) < 360.0f) << v;
  // The offset stays within the 4-row height of the rectangle.
  EXPECT_TRUE(elDraw::WaveScrollOffset >= 0.0f && elDraw::WaveScrollOffset < 4.0f);
}
