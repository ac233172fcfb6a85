// Pixel-format values, the sine table and the colour lookup tables.
#include "support/draw.h"

// Entries are 360 times the sine of the index in degrees, cut toward zero: 45 gives 254.56 to 254,
// 359 gives -6.28 to -6, and 30 gives 179 because the computed sine falls just under 0.5.
TEST(DrawTables, SineTableEntries) {
  elDraw::BuildSineTable();
  struct Case {
    int index, value;
  };
  for (const Case& c : {Case{0, 0}, Case{30, 179}, Case{90, 360}, Case{180, 0}, Case{270, -360},
                        Case{45, 254}, Case{359, -6}}) {
    EXPECT_EQ(elDraw::SineTable[c.index], c.value) << c.index;
  }
  // Indices from 360 onward repeat the first turn: 449 is 360 + 89.
  EXPECT_EQ(elDraw::SineTable[449], elDraw::SineTable[89]);
  EXPECT_EQ(elDraw::SineTable[360 + 30], elDraw::SineTable[30]);
}

// Pos places a five-bit channel value; in 565, green goes at 6, the top five of its six bits,
// while Max is the largest value each channel holds.
TEST(DrawTables, PixelFormatValuesOfBothSixteenBitFormats) {
  struct Case {
    uint32_t r, g, b;
    uint16_t rs, gs, bs;
    int rm, gm, bm;
    uint16_t rp, gp, bp;
    int half, white;
  };
  const Case cases[] = {
      {0xF800, 0x07E0, 0x001F, 11, 5, 0, 31, 63, 31, 11, 6, 0, 0x7BEF, 0xFFFF},
      {0x7C00, 0x03E0, 0x001F, 10, 5, 0, 31, 31, 31, 10, 5, 0, 0x3DEF, 0x7FFF},
  };
  for (const Case& c : cases) {
    elDraw::SetPixelFormat(c.r, c.g, c.b);
    EXPECT_EQ(elDraw::RedShift, c.rs);
    EXPECT_EQ(elDraw::GreenShift, c.gs);
    EXPECT_EQ(elDraw::BlueShift, c.bs);
    EXPECT_EQ(elDraw::RedMax, c.rm);
    EXPECT_EQ(elDraw::GreenMax, c.gm);
    EXPECT_EQ(elDraw::BlueMax, c.bm);
    EXPECT_EQ(elDraw::RedPos, c.rp);
    EXPECT_EQ(elDraw::GreenPos, c.gp);
    EXPECT_EQ(elDraw::BluePos, c.bp);
    EXPECT_EQ(elDraw::HalfMask, c.half);
    // The mask is repeated in both halves of a 32-bit word, which covers two 16-bit pixels.
    EXPECT_EQ(elDraw::HalfMask32, (c.half << 16) | c.half);
    EXPECT_EQ(elDraw::WhiteValue, c.white);
  }
  // Put back to 565 for the tests that follow.
  elDraw::SetPixelFormat(0xF800, 0x07E0, 0x001F);
}

TEST(DrawTables, ColourTablesIn565) {
  elDraw::SetPixelFormat(0xF800, 0x07E0, 0x001F);
  elDraw::BuildColorTables();
  const elDraw::RgbSplit white = elDraw::RgbSplitTable[0xFFFF];
  EXPECT_EQ(white.red, 31);
  EXPECT_EQ(white.green, 31);
  EXPECT_EQ(white.blue, 31);
  const elDraw::RgbSplit red = elDraw::RgbSplitTable[0xF800];
  EXPECT_EQ(red.red, 31);
  EXPECT_EQ(red.green, 0);
  EXPECT_EQ(red.blue, 0);
  EXPECT_EQ(elDraw::RgbSplitTable[0x07E0].green, 31);
  // The six-bit green 2 (0x0040 >> 5) is split down to five bits as 1.
  EXPECT_EQ(elDraw::RgbSplitTable[0x0040].green, 1);  // a 6-bit 2 halves to 1

  const int pos[3] = {11, 6, 0};
  for (int ch = 0; ch < 3; ++ch)
    for (int s = 0; s < 32; ++s)
      for (int d = 0; d < 32; ++d) {
        // Level 0 gives the source, level 31 the destination.
        ASSERT_EQ(elDraw::FadeTable[ch * 32768 + 0 * 1024 + s * 32 + d], s << pos[ch]);
        ASSERT_EQ(elDraw::FadeTable[ch * 32768 + 31 * 1024 + s * 32 + d], d << pos[ch]);
        ASSERT_EQ(elDraw::AddTable[ch * 32768 + s * 32 + d], std::min(s + d, 31) << pos[ch]);
        ASSERT_EQ(elDraw::SubTable[ch * 1024 + s * 32 + d], std::max(s - d, 0) << pos[ch]);
      }
  EXPECT_EQ(elDraw::AddTable[20 * 32 + 20], 31 << 11);
  // Level 10 takes 10 off the source first.
  EXPECT_EQ(elDraw::AddTable[2 * 32768 + 10 * 1024 + 20 * 32 + 5], 15);
  EXPECT_EQ(elDraw::GreyTable[93], 31);
  EXPECT_EQ(elDraw::GreyTable[4], 1);
  int counts[3] = {};
  // Every noise value is 0, 1 or 2, and each one appears more than 2500 times.
  for (uint8_t n : elDraw::NoiseTable) {
    ASSERT_LT(n, 3);
    counts[n]++;
  }
  for (int c : counts) EXPECT_GT(c, 2500);
}

TEST(DrawTables, The555SplitTableLeavesItsUpperHalfZero) {
  elDraw::SetPixelFormat(0x7C00, 0x03E0, 0x001F);
  elDraw::BuildColorTables();
  EXPECT_EQ(elDraw::RgbSplitTable[0x7FFF].green, 31);
  EXPECT_EQ(elDraw::RgbSplitTable[0x03E0].green, 31);
  // In 555 the top bit is unused, so entries from 0x8000 up stay zero.
  EXPECT_EQ(elDraw::RgbSplitTable[0x8000].red, 0);
  // Green (channel 1) with source 31 and destination 0 gives 31 at position 5.
  EXPECT_EQ(elDraw::SubTable[1 * 1024 + 31 * 32], 31 << 5);
  elDraw::SetPixelFormat(0xF800, 0x07E0, 0x001F);
  elDraw::BuildColorTables();
}

TEST(DrawTables, ColoursTruncateToSixteenBitsAsGdiDoes) {
  elDraw::SetPixelFormat(0xF800, 0x07E0, 0x001F);
  struct Case {
    uint32_t rgb;
    uint16_t pixel;
  };
  // Each channel keeps its top bits: 0x080408 gives 8 >> 3, 4 >> 2 and 8 >> 3, all 1, so 0x0821,
  // and 0x808080 gives 16, 32 and 16, so 0x8410.
  for (const Case& c : {Case{0xFFFFFF, 0xFFFF}, Case{0x000000, 0}, Case{0x070307, 0},
                        Case{0x080408, 0x0821}, Case{0xFF0000, 0xF800}, Case{0x00FF00, 0x07E0},
                        Case{0x0000FF, 0x001F}, Case{0x808080, 0x8410}})
    EXPECT_EQ(elDraw::RgbToPixel(c.rgb), c.pixel) << std::hex << c.rgb;
  // COLORREF is blue-green-red.
  EXPECT_EQ(elDraw::ColorToPixel(0x0000FF), 0xF800);
  elDraw::SetPixelFormat(0x7C00, 0x03E0, 0x001F);
  EXPECT_EQ(elDraw::RgbToPixel(0xFFFFFF), 0x7FFF);
  // In 555, green 7 >> 3 is 0.
  EXPECT_EQ(elDraw::RgbToPixel(0x000700), 0);
  elDraw::SetPixelFormat(0xF800, 0x07E0, 0x001F);
}
