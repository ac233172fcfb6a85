// Back-buffer effects on the small effects screen (40 x 30, play area rows 6 to 23).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <vector>

#include "engine/elDraw.h"
#include "engine/random.h"
#include "support/effects.h"

namespace {

// Packs three channel values into one 16-bit pixel by shifting each to elDraw's position for it.
// Nothing is masked, so each value must already fit its field.
uint16_t Join(int r, int g, int b) {
  return uint16_t((r << elDraw::RedPos) | (g << elDraw::GreenPos) | (b << elDraw::BluePos));
}

// Copies the global NoiseTable aside before each test and copies it back after, since tests
// overwrite it with NoiseAll. It also zeroes the cursors and counters of the rise blur, its fade
// variant and both noise effects, so every expected cursor value counts from 0.
class BackBufferTest : public EffectsTest {
protected:
  void SetUp() override {
    EffectsTest::SetUp();
    // savedNoise holds 10000 entries, the size this copy takes for the table.
    std::copy(std::begin(elDraw::NoiseTable), std::end(elDraw::NoiseTable), savedNoise.begin());
    elDraw::RiseBlurCursor = elDraw::RiseBlurCounter = 0;
    elDraw::RiseBlurFadeCursor = elDraw::RiseBlurFadeCounter = 0;
    elDraw::NoiseCursor = elDraw::NoiseRgbCursor = 0;
  }
  void TearDown() override {
    std::copy(savedNoise.begin(), savedNoise.end(), std::begin(elDraw::NoiseTable));
    EffectsTest::TearDown();
  }
  // One value in every entry makes each pixel of a noise-driven effect take the same branch, so
  // results can be predicted pixel by pixel.
  void NoiseAll(uint8_t v) { std::fill(std::begin(elDraw::NoiseTable), std::end(elDraw::NoiseTable), v); }
  // Writes straight into the back buffer rows without clipping, so callers keep the rectangle on
  // the 40 x 30 screen.
  void Paint(int x, int y, int w, int h, uint16_t v) {
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) Back().Row(y + r)[x + c] = v;
  }
  std::array<uint8_t, 10000> savedNoise{};
};

// With fewer than three rows or columns no pixel has neighbours on both sides. Each blur still
// reports success (1) and leaves the screen as it was, even for zero and negative sizes.
TEST_F(BackBufferTest, BlursOfFewerThanThreeRowsOrColumnsChangeNothing) {
  // Every pixel gets a different value, so a moved or changed pixel shows in the snapshot
  // comparison.
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) Back().Row(y)[x] = uint16_t(0x1000 + x * 37 + y * 11);
  const auto before = Snapshot();
  struct Case {
    int w, h;
  };
  for (const Case c : {Case{2, 10}, Case{10, 2}, Case{1, 1}, Case{0, 5}, Case{-4, 9}}) {
    EXPECT_EQ(elDraw::Blur(5, 5, c.w, c.h), 1);
    EXPECT_EQ(elDraw::RiseBlur(5, 5, c.w, c.h), 1);
    EXPECT_EQ(elDraw::BlurFade(1, 1, 1, 5, 5, c.w, c.h), 1);
    EXPECT_EQ(elDraw::RiseBlurFade(1, 1, 1, 5, 5, c.w, c.h), 1);
    EXPECT_EQ(Snapshot(), before) << c.w << "x" << c.h;
  }
}

// A uniform area averages to its own value, but the blur works on five-bit channels. Green's
// lowest bit is lost: green 3 of 63 comes back as 1 in the five-bit field Join writes. Only the
// interior is rewritten; the rim rows and columns keep 0x0861.
TEST_F(BackBufferTest, BlurOfOneColourKeepsItsFiveBitChannelsInsideAndTheRimUntouched) {
  const uint16_t colour = 0x0861;  // red 1, green 3 of 63, blue 1
  Paint(4, 4, 6, 5, colour);
  ASSERT_EQ(elDraw::Blur(4, 4, 6, 5), 1);
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 6; ++c) {
      const bool rim = r == 0 || r == 4 || c == 0 || c == 5;
      EXPECT_EQ(BackPixel(4 + c, 4 + r), rim ? colour : Join(1, 1, 1)) << c << "," << r;
    }
}

// Each interior pixel takes the mean of its four neighbours, left to right. (1,1) gets red 31 / 4
// = 7, and its own blue 31 is ignored. (2,1) then sees its already-blurred left neighbour: 7 / 4 =
// 1.
TEST_F(BackBufferTest, BlurFeedsNewValuesForwardAndLeavesThePixelItselfOut) {
  Paint(0, 0, 4, 3, 0);
  Back().Row(1)[0] = Join(31, 0, 0);
  Back().Row(1)[1] = Join(0, 0, 31);  // its own value is not part of its mean
  ASSERT_EQ(elDraw::Blur(0, 0, 4, 3), 1);
  EXPECT_EQ(BackPixel(1, 1), Join(7, 0, 0));
  EXPECT_EQ(BackPixel(2, 1), Join(1, 0, 0));  // mean of the new left neighbour
  EXPECT_EQ(BackPixel(0, 1), Join(31, 0, 0));
}

// With all neighbours at 10 the mean is 10. Only the flagged red then falls by one to 9, while
// unflagged green keeps 10.
TEST_F(BackBufferTest, BlurFadeDropsOnlyTheFlaggedChannels) {
  Paint(0, 0, 3, 3, Join(10, 10, 0));
  ASSERT_EQ(elDraw::BlurFade(1, 0, 1, 0, 0, 3, 3), 1);
  EXPECT_EQ(BackPixel(1, 1), Join(9, 10, 0));
}

// Noise 0 makes each interior pixel a plain copy of the pixel one row below. Rows 3 to 5 of the
// rectangle take the values of rows 4 to 6. That is 3 rows by 6 interior columns, so 18 copies in
// all.
TEST_F(BackBufferTest, RiseBlurWithPlainCopiesMovesThePictureUpOneRow) {
  NoiseAll(0);  // every pixel a plain copy
  for (int r = 0; r < 6; ++r) Paint(2, 2 + r, 8, 1, uint16_t(0x1111 * (r + 1)));
  const auto before = Snapshot();
  ASSERT_EQ(elDraw::RiseBlur(2, 2, 8, 5), 1);  // reads row 5 too, the one below
  for (int r = 0; r < 6; ++r)
    for (int c = 0; c < 8; ++c) {
      const bool inner = r >= 1 && r <= 3 && c >= 1 && c <= 6;
      EXPECT_EQ(BackPixel(2 + c, 2 + r), inner ? uint16_t(0x1111 * (r + 2))
                                               : before[size_t(2 + r) * W + 2 + c])
          << c << "," << r;
    }
  EXPECT_EQ(elDraw::RiseBlurCursor, 18);  // one entry per copy
  EXPECT_EQ(elDraw::RiseBlurCounter, 0);
}

// The blurred/copied alternation runs across the interior in row order, continuing from one row
// into the next. Only row 4's blurred pixels reach the black row 6, two rows below. They get three
// quarters of each channel (20 to 15, 12 to 9, 8 to 6). Blurred pixels on rows 1 to 3 average only
// the colour and keep it. The 32 interior pixels use 16 table entries.
TEST_F(BackBufferTest, RiseBlurOverABlackRowBlursEveryOtherPixelWithNoiseTwo) {
  NoiseAll(2);  // blurred, copied, blurred, copied...
  const uint16_t colour = Join(20, 12, 8);
  Paint(0, 0, 10, 6, colour);
  Paint(0, 6, 10, 1, 0);  // the black row below the rectangle
  ASSERT_EQ(elDraw::RiseBlur(0, 0, 10, 6), 1);
  for (int r = 1; r <= 4; ++r)
    for (int c = 1; c <= 8; ++c) {
      const bool blurred = ((r - 1) * 8 + (c - 1)) % 2 == 0;
      uint16_t want = colour;
      if (r == 4 && blurred) want = Join(15, 9, 6);  // three quarters, truncated
      EXPECT_EQ(BackPixel(c, r), want) << c << "," << r;
    }
  for (int c = 0; c < 10; ++c) {
    EXPECT_EQ(BackPixel(c, 0), colour);
    EXPECT_EQ(BackPixel(c, 5), colour);
    EXPECT_EQ(BackPixel(c, 6), 0);
  }
  EXPECT_EQ(elDraw::RiseBlurCursor, 16);
}

// Of the four interior pixels, those taking the blur path are faded. The flags here are red and
// green, so (1,1) goes from 20,12,8 to 19,11,8. The fade variant advances only its own cursor, to
// 2, and leaves RiseBlurCursor at 0.
TEST_F(BackBufferTest, RiseBlurFadeFadesOnlyBlurredPixelsAndKeepsItsOwnCursor) {
  NoiseAll(2);
  const uint16_t colour = Join(20, 12, 8);
  Paint(0, 0, 4, 5, colour);
  ASSERT_EQ(elDraw::RiseBlurFade(1, 1, 0, 0, 0, 4, 4), 1);
  EXPECT_EQ(BackPixel(1, 1), Join(19, 11, 8));  // blurred and faded
  EXPECT_EQ(BackPixel(2, 1), colour);           // plain copy
  EXPECT_EQ(elDraw::RiseBlurCursor, 0);
  EXPECT_EQ(elDraw::RiseBlurFadeCursor, 2);
}

// With last argument 0, Zoom2 turns each source pixel into a full 2 x 2 block. The pixel also ends
// up at (1,1) of the Buffer.
TEST_F(BackBufferTest, ZoomsDrawBlocksBackThroughTheBuffer) {
  Back().Row(8)[3] = 0x1234;
  platform::Surface* buffer = elDraw::ObjectSurface(elDraw::BufferSlot);
  std::fill(buffer->pixels.begin(), buffer->pixels.end(), 0x0F0F);
  ASSERT_EQ(elDraw::Zoom2(3, 8, 1, 1, 0), 1);
  EXPECT_EQ(BackPixel(3, 8), 0x1234);
  EXPECT_EQ(BackPixel(4, 8), 0x1234);
  EXPECT_EQ(BackPixel(3, 9), 0x1234);
  EXPECT_EQ(BackPixel(4, 9), 0x1234);
  EXPECT_EQ(BackPixel(5, 8), Ground);
  EXPECT_EQ(buffer->Row(1)[1], 0x1234);  // left in the Buffer

  // With last argument 1, only the block's top-left pixel comes from the source. The other three
  // show whatever the Buffer already held.
  FillBack(Ground);
  Back().Row(8)[3] = 0x4321;
  std::fill(buffer->pixels.begin(), buffer->pixels.end(), 0x0F0F);
  ASSERT_EQ(elDraw::Zoom2(3, 8, 1, 1, 1), 1);
  EXPECT_EQ(BackPixel(3, 8), 0x4321);
  EXPECT_EQ(BackPixel(4, 8), 0x0F0F);  // the Buffer's old pixels
  EXPECT_EQ(BackPixel(4, 9), 0x0F0F);

  // Zoom4 with last argument 1 gives each source pixel the top-left 2 x 2 of its 4 x 4 block. The
  // rest of the block, and the row below the source row, come from the Buffer's old pixels.
  FillBack(Ground);
  Back().Row(10)[5] = 0x2222;
  Back().Row(10)[6] = 0x3333;
  std::fill(buffer->pixels.begin(), buffer->pixels.end(), 0x0F0F);
  ASSERT_EQ(elDraw::Zoom4(5, 10, 2, 1, 1), 1);
  const uint16_t want[4][8] = {
      {0x2222, 0x2222, 0x0F0F, 0x0F0F, 0x3333, 0x3333, 0x0F0F, 0x0F0F},
      {0x2222, 0x2222, 0x0F0F, 0x0F0F, 0x3333, 0x3333, 0x0F0F, 0x0F0F},
      {0x0F0F, 0x0F0F, 0x0F0F, 0x0F0F, 0x0F0F, 0x0F0F, 0x0F0F, 0x0F0F},
      {0x0F0F, 0x0F0F, 0x0F0F, 0x0F0F, 0x0F0F, 0x0F0F, 0x0F0F, 0x0F0F}};
  for (int j = 0; j < 4; ++j)
    for (int i = 0; i < 8; ++i) EXPECT_EQ(BackPixel(5 + i, 10 + j), want[j][i]) << i << "," << j;
}

// Rows 20 to 23 zoomed by two would cover rows 20 to 27. Only rows up to the play area's last row,
// 23, are drawn back.
TEST_F(BackBufferTest, ZoomDrawBackIsClippedToThePlayArea) {
  Paint(0, 20, 4, 4, 0x5555);
  ASSERT_EQ(elDraw::Zoom2(0, 20, 4, 4, 0), 1);
  EXPECT_EQ(BackPixel(7, 23), 0x5555);
  EXPECT_EQ(BackPixel(7, 24), Ground);  // below the play area: not drawn back
  EXPECT_TRUE(OutsideUntouched());
  // Areas larger than the Buffer can take are drawn as far as it reaches.
  EXPECT_EQ(elDraw::Zoom4(0, 6, 1000, 1000, 0), 1);
}

// Noise adds the table value to each five-bit channel and stops at 31. 0xFFFF stays white with
// green's low bit dropped, and 1,2,3 becomes 3,4,5.
TEST_F(BackBufferTest, NoiseAddsToTheFiveBitChannels) {
  NoiseAll(2);
  Paint(0, 0, 2, 1, 0xFFFF);
  Paint(0, 1, 2, 1, Join(1, 2, 3));
  ASSERT_EQ(elDraw::Noise(0, 0, 0, 2, 2), 1);
  EXPECT_EQ(BackPixel(0, 0), Join(31, 31, 31));
  EXPECT_EQ(BackPixel(0, 1), Join(3, 4, 5));
  // The cursor is 5 after this call: four pixels from the first call plus this one.
  ASSERT_EQ(elDraw::Noise(4, 0, 1, 1, 1), 1);  // 2 << 4: every channel to 31
  EXPECT_EQ(BackPixel(0, 1), Join(31, 31, 31));
  EXPECT_EQ(elDraw::NoiseCursor, 5);
  Paint(0, 2, 1, 1, Join(1, 2, 3));
  // The first three arguments pick channels and the fourth shifts the noise. Only green gains 2 <<
  // 1 = 4, going from 2 to 6. NoiseRgb keeps its own cursor.
  ASSERT_EQ(elDraw::NoiseRgb(0, 1, 0, 1, 0, 2, 1, 1), 1);
  EXPECT_EQ(BackPixel(0, 2), Join(1, 6, 3));
  EXPECT_EQ(elDraw::NoiseRgbCursor, 1);
}

// With the cursor at the table's last entry, drawing one pixel leaves it at the first Rand value
// after SeedRand(99), modulo 1000. Reseeding makes that value repeatable.
TEST_F(BackBufferTest, NoiseCursorRestartsFromTheRandomSource) {
  SeedRand(99);
  const int expected = Rand() % 1000;
  SeedRand(99);
  elDraw::NoiseCursor = 9999;
  ASSERT_EQ(elDraw::Noise(0, 0, 0, 1, 1), 1);
  EXPECT_EQ(elDraw::NoiseCursor, expected);
}

TEST_F(BackBufferTest, CircleMosaicTakesEachCellsTopLeftInsideTheCircle) {
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) Back().Row(y)[x] = uint16_t(1 + x + y * W);
  const auto before = Snapshot();
  // A cell of 1, a radius of 0 and a cell of 0 each leave the picture unchanged.
  ASSERT_EQ(elDraw::CircleMosaic(20, 15, 5, 1), 1);
  EXPECT_EQ(Snapshot(), before);
  ASSERT_EQ(elDraw::CircleMosaic(20, 15, 0, 3), 1);
  EXPECT_EQ(Snapshot(), before);
  ASSERT_EQ(elDraw::CircleMosaic(20, 15, 5, 0), 1);
  EXPECT_EQ(Snapshot(), before);

  // Cells are aligned on the centre. Every pixel within [-4, 4) of it and with i*i + j*j < 16
  // takes its cell's top-left pixel. For example, (19,14) (i = j = -1) takes the pixel at (16,11).
  ASSERT_EQ(elDraw::CircleMosaic(20, 15, 4, 4), 1);
  for (int j = -6; j < 6; ++j)
    for (int i = -6; i < 6; ++i) {
      const int x = 20 + i, y = 15 + j;
      uint16_t want = before[size_t(y) * W + x];
      if (i >= -4 && i < 4 && j >= -4 && j < 4 && i * i + j * j < 16) {
        const int bx = i < 0 ? -4 : 0, by = j < 0 ? -4 : 0;
        want = before[size_t(15 + by) * W + 20 + bx];
      }
      EXPECT_EQ(BackPixel(x, y), want) << i << "," << j;
    }
  // Near the corner the square is cut to the screen.
  EXPECT_EQ(elDraw::CircleMosaic(1, 1, 50, 3), 1);
  // (2,2) takes the pixel at (0,0), because its 3-wide cell is counted from the cut edge of the
  // square.
  EXPECT_EQ(BackPixel(0, 0), before[0]);
  EXPECT_EQ(BackPixel(2, 2), before[0]);
}

TEST_F(BackBufferTest, InvertTwiceRestores) {
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) Back().Row(y)[x] = uint16_t(x * 1000 + y);
  const auto before = Snapshot();
  // The right and bottom edges are exclusive: columns 2 to 6 and rows 3 to 4 flip. Column 7 and
  // row 5 keep their values.
  elDraw::Invert(2, 3, 7, 5);
  EXPECT_EQ(BackPixel(2, 3), uint16_t(~before[3 * W + 2]));
  EXPECT_EQ(BackPixel(6, 4), uint16_t(~before[4 * W + 6]));
  EXPECT_EQ(BackPixel(7, 4), before[4 * W + 7]);
  EXPECT_EQ(BackPixel(2, 5), before[5 * W + 2]);
  elDraw::Invert(2, 3, 7, 5);
  EXPECT_EQ(Snapshot(), before);
  // A rectangle far beyond the screen is cut to it, so inverting the whole screen twice still
  // restores it.
  elDraw::Invert(-100, -100, 1000, 1000);
  elDraw::Invert(-100, -100, 1000, 1000);
  EXPECT_EQ(Snapshot(), before);
}

// Each effect, with the back buffer's lock failing, returns 0 and leaves every pixel as it was.
TEST_F(BackBufferTest, LockFailuresChangeNothing) {
  const std::vector<std::function<int()>> ops = {
      [] { return elDraw::RiseBlur(0, 0, 10, 10); },
      [] { return elDraw::RiseBlurFade(1, 1, 1, 0, 0, 10, 10); },
      [] { return elDraw::Blur(0, 0, 10, 10); },
      [] { return elDraw::BlurFade(1, 1, 1, 0, 0, 10, 10); },
      [] { return elDraw::Zoom2(0, 6, 5, 5, 0); },
      [] { return elDraw::Zoom4(0, 6, 5, 5, 0); },
      [] { return elDraw::CircleMosaic(10, 10, 5, 2); },
      [] { return elDraw::Noise(4, 0, 0, 10, 10); },
      [] { return elDraw::NoiseRgb(1, 1, 1, 4, 0, 0, 10, 10); },
  };
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) Back().Row(y)[x] = uint16_t(x * 1000 + y * 3);
  const auto before = Snapshot();
  for (size_t i = 0; i < ops.size(); ++i) {
    Back().failLocks = 1;
    EXPECT_EQ(ops[i](), 0) << i;
    EXPECT_EQ(Snapshot(), before) << i;
    Back().failLocks = 0;
  }
  // The zooms give the Buffer back when the back buffer fails.
  platform::Surface* buffer = elDraw::ObjectSurface(elDraw::BufferSlot);
  // With the Buffer's own lock failing, Zoom2 returns 0 and the back buffer is unchanged.
  buffer->failLocks = 1;
  EXPECT_EQ(elDraw::Zoom2(0, 6, 5, 5, 0), 0);
  EXPECT_EQ(Snapshot(), before);
}

// Rectangles and radii far past the screen are cut to it. Every call returns 1, and the back
// buffer keeps its W x H size.
TEST_F(BackBufferTest, RectanglesReachingOutsideTheBackBufferStayInside) {
  NoiseAll(2);
  const auto guard = [&] {
    EXPECT_EQ(elDraw::RiseBlur(-5, -5, 100, 100), 1);
    EXPECT_EQ(elDraw::RiseBlur(35, 25, 10, 10), 1);
    EXPECT_EQ(elDraw::Blur(-5, 20, 100, 100), 1);
    EXPECT_EQ(elDraw::Noise(40, -1, -1, 1 << 30, 1 << 30), 1);
    EXPECT_EQ(elDraw::NoiseRgb(1, 0, 1, -3, 30, 20, 50, 50), 1);
    EXPECT_EQ(elDraw::CircleMosaic(-10, -10, 1 << 20, 7), 1);
    EXPECT_EQ(elDraw::Zoom2(-30, -30, 500, 500, 0), 1);
  };
  guard();
  EXPECT_EQ(Back().pixels.size(), size_t(W * H));
}

}  // namespace
