// Anti-aliased double-size text: the 3 x 3 halving and its blend with the back buffer, the
// clipping, and the layout of the character boxes (with the fixed-metric face: every ASCII
// character a box half the cell height wide, drawn inset by one pixel).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/elDraw.h"
#include "support/effects.h"

namespace {

uint16_t Join(int r, int g, int b) {
  return uint16_t((r << elDraw::RedPos) | (g << elDraw::GreenPos) | (b << elDraw::BluePos));
}
const uint16_t White5 = 0xFFDF;  // every 5-bit channel 31, green's lowest bit 0

class AaTextTest : public EffectsTest {
protected:
  void TearDown() override {
    elDraw::EndBigFont();
    EffectsTest::TearDown();
  }
  platform::Surface& Big() { return *elDraw::ObjectSurface(elDraw::FontBufferSlot); }
  platform::Surface& Out() { return *elDraw::ObjectSurface(elDraw::FontSlot); }
  void BigPixel(int x, int y, uint16_t v) { Big().Row(y)[x] = v; }
  // White text on black, double-size cells of 16 (boxes of 4 x 8 on the screen).
  void WhiteFixedFont() {
    FillBack(0);
    elDraw::TextColor(0xFFFFFF, 0x000000, 1);
    elDraw::SetBigFontByName(platform::FixedMetricFace, 8);
  }
  void ExpectBox(int i, int l, int t, int r, int b) {
    const elDraw::CharBox& c = elDraw::CharBoxes[i];
    EXPECT_EQ(c.left, l) << i;
    EXPECT_EQ(c.top, t) << i;
    EXPECT_EQ(c.right, r) << i;
    EXPECT_EQ(c.bottom, b) << i;
  }
};

// ---------------------------------------------------------------- halving

TEST_F(AaTextTest, SurroundedWhiteStaysWhiteAndALoneSampleGivesASoftEdge) {
  FillBack(0);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 6; ++x) BigPixel(x, y, 0xFFFF);
  BigPixel(20, 10, 0xFFFF);  // one sample alone
  ASSERT_EQ(elDraw::HalveText(0, 8, 0, 0, 24, 14), 1);
  EXPECT_EQ(Out().Row(9)[1], White5);            // n = 9: (31 + 9 * 31) / 8 clamped
  EXPECT_EQ(Out().Row(13)[10], Join(7, 7, 7));  // n = 1 over black: (31 + 31) / 8
  EXPECT_EQ(Out().Row(8)[5], 0);                // nothing lit around: left as it was
  // The block's corner: of the samples (0..1, 0..1) inside the area all four are lit.
  EXPECT_EQ(Out().Row(8)[0], Join(19, 19, 19));
}

struct BlendCase {
  int lit;        // samples lit around the centre (centre first)
  uint16_t back;  // back-buffer pixel
  uint16_t want;
};

TEST_F(AaTextTest, BlendAddsTheMaximumOnceAndTheBackgroundForEveryMissingSample) {
  const BlendCase cases[] = {
      {9, 0, White5},
      {1, 0, Join(7, 7, 7)},
      {1, Join(8, 0, 31), Join((31 + 31 + 7 * 8) / 8, 7, 31)},
      {4, Join(16, 16, 16), Join((31 + 4 * 31 + 4 * 16) / 8, 27, 27)},
      {8, Join(0, 0, 0), White5},  // 8 samples: no background at all
  };
  const int order[9][2] = {{1, 1}, {0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}};
  for (const BlendCase& c : cases) {
    SCOPED_TRACE(c.lit);
    std::fill(Big().pixels.begin(), Big().pixels.end(), 0);
    std::fill(Out().pixels.begin(), Out().pixels.end(), 0);
    for (int i = 0; i < c.lit; ++i) BigPixel(10 + order[i][0], 10 + order[i][1], 0xFFFF);
    Back().Row(12)[7] = c.back;
    // Destination (7, 12) from source (11, 11) of the area starting at (1, 1).
    ASSERT_EQ(elDraw::HalveText(2, 7, 1, 1, 21, 21), 1);
    EXPECT_EQ(Out().Row(12)[7], c.want);
  }
}

TEST_F(AaTextTest, SamplesOutsideTheDoubledAreaDoNotCount) {
  FillBack(0);
  BigPixel(3, 1, 0xFFFF);  // right of the area (0..1 x 0..1)
  BigPixel(1, 1, 0xFFFF);
  ASSERT_EQ(elDraw::HalveText(5, 10, 0, 0, 2, 2), 1);
  EXPECT_EQ(Out().Row(10)[5], Join(7, 7, 7));
  EXPECT_EQ(Out().Row(10)[6], 0);
}

TEST_F(AaTextTest, ClippedToThePlayAreaKeepingTheGlyphsInPlace) {
  FillBack(0);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) BigPixel(x, y, (x / 2 + y / 2) % 2 ? 0xFFFF : 0);
  ASSERT_EQ(elDraw::HalveText(5, 2, 0, 0, 20, 20), 1);  // top 4 rows above the play area
  for (int y = 0; y < AreaTop; ++y)
    for (int x = 0; x < W; ++x) EXPECT_EQ(Out().Row(y)[x], 0);
  // Below the first row, whose neighbours above now lie outside the area, the rows come
  // from the same source rows as without the clip.
  std::vector<uint16_t> clipped(Out().pixels);
  std::fill(Out().pixels.begin(), Out().pixels.end(), 0);
  elDraw::SetArea(0, 0, W, H);
  ASSERT_EQ(elDraw::HalveText(5, 2, 0, 0, 20, 20), 1);
  for (int y = AreaTop + 1; y < 12; ++y)
    for (int x = 0; x < W; ++x)
      EXPECT_EQ(clipped[size_t(y) * W + x], Out().Row(y)[x]) << x << "," << y;
  EXPECT_NE(Out().Row(7)[6], 0);
  // Wholly outside: nothing locked.
  Big().failLocks = 1;
  EXPECT_EQ(elDraw::HalveText(W + 2, 8, 0, 0, 10, 10), 1);
  EXPECT_EQ(elDraw::HalveText(-20, 8, 0, 0, 10, 10), 1);
  Big().failLocks = 0;
}

TEST_F(AaTextTest, LockFailures) {
  for (int which = 0; which < 3; ++which) {
    platform::Surface& s = which == 0 ? Big() : which == 1 ? Out() : Back();
    s.failLocks = 1;
    EXPECT_EQ(elDraw::HalveText(2, 8, 0, 0, 10, 10), 0) << which;
    s.failLocks = 0;
  }
}

// ---------------------------------------------------------------- layout

TEST_F(AaTextTest, OneCharacterIsHalvedOntoTheBackBuffer) {
  WhiteFixedFont();
  EXPECT_EQ(elDraw::FontHeight, 16);
  elDraw::BigTextBox(4, 8, 30, 22, "A", 0);
  ASSERT_EQ(elDraw::CharBoxCount, 2);
  ExpectBox(0, 4, 8, 8, 16);
  ExpectBox(1, 4, 8, 8, 16);
  // The double-size glyph is an 8 x 16 cell with its box inset by one pixel.
  EXPECT_EQ(BackPixel(4, 8), Join(7, 7, 7));        // corner: one sample
  EXPECT_EQ(BackPixel(5, 9), White5);               // inside
  EXPECT_EQ(BackPixel(7, 9), Join(27, 27, 27));     // right edge: six samples of nine
  EXPECT_EQ(BackPixel(8, 9), 0);
  EXPECT_EQ(elDraw::LayoutCopy, 1);
  EXPECT_EQ(elDraw::RevealCount, 0);
}

TEST_F(AaTextTest, LineWiderThanTheScreenContinuesInSegmentsOnTheSameLine) {
  WhiteFixedFont();
  elDraw::BigTextBox(2, 8, 100, 22, "ABCDEFG", 0);  // 40 double-size pixels: five characters
  ASSERT_EQ(elDraw::CharBoxCount, 8);
  for (int i = 1; i <= 7; ++i) ExpectBox(i, 2 + 4 * (i - 1), 8, 6 + 4 * (i - 1), 16);
  ExpectBox(0, 2, 8, 30, 16);
  EXPECT_EQ(BackPixel(27, 9), White5);  // G, drawn by the second segment
  EXPECT_EQ(BackPixel(19, 9), White5);  // E, taken again after the first flush
}

TEST_F(AaTextTest, WrapsWhenTheLineReachesTheRightEdgeAndCutsAtTheBottom) {
  WhiteFixedFont();
  elDraw::BigTextBox(2, 8, 12, 22, "ABC", 0);
  ASSERT_EQ(elDraw::CharBoxCount, 4);
  ExpectBox(1, 2, 8, 6, 16);
  ExpectBox(2, 6, 8, 10, 16);
  ExpectBox(3, 2, 16, 6, 24);
  ExpectBox(0, 2, 8, 10, 22);  // the second line is cut at the bottom
  EXPECT_EQ(BackPixel(3, 21), White5);
  EXPECT_EQ(BackPixel(3, 22), 0);
}

TEST_F(AaTextTest, ForbiddenLineStartHangsAndNewlineBreaks) {
  WhiteFixedFont();
  elDraw::BigTextBox(2, 8, 12, 30, "AB.", 0);
  EXPECT_EQ(elDraw::CharBoxCount, 3);  // the hanging character's box is dropped
  ExpectBox(0, 2, 8, 14, 16);
  EXPECT_EQ(BackPixel(11, 9), White5);  // but it is drawn

  FillBack(0);
  elDraw::BigTextBox(2, 8, 30, 30, "A\nB", 0);
  ASSERT_EQ(elDraw::CharBoxCount, 3);
  ExpectBox(1, 2, 8, 6, 16);
  ExpectBox(2, 2, 16, 6, 24);
}

TEST_F(AaTextTest, FlagsWidenTheBoxes) {
  struct Case {
    uint16_t flags;
    int w, h;
  };
  const Case cases[] = {{0, 4, 8},
                        {elDraw::TextShadow, 5, 9},
                        {elDraw::TextBoldSide, 4, 8},
                        {elDraw::TextBoldDown, 4, 8},
                        {elDraw::TextShadow | elDraw::TextBoldSide | elDraw::TextBoldDown, 5, 9}};
  WhiteFixedFont();
  for (const Case& c : cases) {
    elDraw::BigTextBox(2, 8, 38, 22, "A", c.flags);
    ExpectBox(1, 2, 8, 2 + c.w, 8 + c.h);
  }
}

TEST_F(AaTextTest, LayoutOnlyKeepsThePictureOnTheTextSurface) {
  WhiteFixedFont();
  elDraw::LayoutBigTextBox(4, 8, 30, 22, "A", 0);
  EXPECT_EQ(BackPixel(5, 9), 0);
  EXPECT_EQ(Out().Row(9)[5], White5);
  EXPECT_EQ(elDraw::LayoutCopy, 1);
  // The reveal then copies it character by character.
  EXPECT_GE(elDraw::RevealText(1.0f), 0);
}

TEST_F(AaTextTest, DegenerateLayoutsEnd) {
  WhiteFixedFont();
  elDraw::BigTextBox(2, 8, 2, 22, "AAAA", 0);  // no room at all
  elDraw::BigTextBox(2, 8, 30, 8, "AAAA", 0);  // no height
  elDraw::EndBigFont();
  elDraw::SetBigFontByName(platform::FixedMetricFace, 45);  // one glyph wider than the screen
  elDraw::BigTextBox(0, 6, 1000, 24, "WW", 0);
  elDraw::SetBigFontByName(platform::FixedMetricFace, 0);
  elDraw::BigTextBox(0, 6, 10, 24, "WW\n\nW", 0);
  SUCCEED();
}

}  // namespace
