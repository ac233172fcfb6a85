// Clear, the fills and the PlayArea-clipped blits, on small screens.
#include "support/draw.h"

using drawtest::Bmp24;
using drawtest::P565;

namespace {

// A 40x30 screen whose play area leaves a 6-row band above and below, like the game's.
class SmallScreen : public DrawTest {
protected:
  int ScreenW() const override { return 40; }
  int ScreenH() const override { return 30; }
  void SetUp() override {
    DrawTest::SetUp();
    elDraw::SetArea(0, 6, 40, 24);
    // A 6x6 sprite whose every pixel differs and none is black.
    Picture("IMAGE/S.BMP", Bmp24(6, 6, [](int x, int y) {
              return 0x808080u + (uint32_t(x) << 19) + (uint32_t(y) << 11);
            }));
    sprite = elDraw::LoadObject("IMAGE/S.BMP", 1);
    ASSERT_EQ(sprite, 4);
  }
  uint16_t SpritePixel(int x, int y) { return elDraw::ObjectSurface(sprite)->Row(y)[x]; }
  int sprite = 0;
};

}  // namespace

// The edges of the play area: what Put leaves on the back buffer, pixel by pixel.
TEST_F(SmallScreen, PutClipsToThePlayArea) {
  struct Case {
    const char* what;
    int x, y, left, top, right, bottom;
    int drawnRows, drawnColumns;  // of the sprite cell, after clipping
  };
  const Case cases[] = {
      {"inside", 10, 10, 0, 0, 6, 6, 6, 6},
      {"half above the play area: top rows cut", 10, 3, 0, 0, 6, 6, 3, 6},
      {"half below", 10, 21, 0, 0, 6, 6, 3, 6},
      {"right edge on the play area's right edge", 34, 10, 0, 0, 6, 6, 6, 6},
      {"past the right edge", 37, 10, 0, 0, 6, 6, 6, 3},
      {"partly left", -2, 10, 0, 0, 6, 6, 6, 4},
      {"entirely left", -6, 10, 0, 0, 6, 6, 0, 0},
      {"entirely above", 10, -20, 0, 0, 6, 6, 0, 0},
      {"parked", -500, 2550, 0, 0, 6, 6, 0, 0},
      {"zero-width cell", 10, 10, 3, 0, 3, 6, 0, 0},
      {"cell of part of the sprite", 10, 10, 2, 1, 5, 4, 3, 3},
      {"cell outside the picture", 10, 10, 6, 0, 12, 6, 0, 0},
      {"cell left of the picture", 10, 10, -6, 0, 0, 6, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    elDraw::FillRect(0, 0, 40, 30, 0x0001);
    elDraw::Put(c.x, c.y, sprite, c.left, c.top, c.right, c.bottom);
    int rows = 0, drawn = 0;
    for (int y = 0; y < 30; ++y) {
      int inRow = 0;
      for (int x = 0; x < 40; ++x) {
        const uint16_t p = BackPixel(x, y);
        if (p == 0x0001) continue;
        // Whatever was drawn lies in the play area and is the sprite's own pixel there.
        ASSERT_TRUE(y >= 6 && y < 24) << x << "," << y;
        ASSERT_EQ(p, SpritePixel(c.left + x - c.x, c.top + y - c.y)) << x << "," << y;
        ++inRow;
        ++drawn;
      }
      if (inRow) {
        ++rows;
        EXPECT_EQ(inRow, c.drawnColumns);
      }
    }
    EXPECT_EQ(rows, c.drawnRows);
    EXPECT_EQ(drawn, c.drawnRows * c.drawnColumns);
  }
}

// The key is the pixel value black becomes: anything that truncates to 0 in 5-6-5 is
// transparent, the faintest colour that does not is drawn.
TEST_F(SmallScreen, BlackKeyedPixelsAreTransparent) {
  const uint32_t colours[4] = {0x000000, 0x070307, 0x080000, 0x000400};
  Picture("IMAGE/K.BMP", Bmp24(4, 1, [&](int x, int) { return colours[x]; }));
  const int k = elDraw::LoadObject("IMAGE/K.BMP", 1);
  elDraw::FillRect(0, 0, 40, 30, 0xFFFF);
  elDraw::Put(0, 10, k, 0, 0, 4, 1);
  EXPECT_EQ(BackPixel(0, 10), 0xFFFF);
  EXPECT_EQ(BackPixel(1, 10), 0xFFFF);
  EXPECT_EQ(BackPixel(2, 10), 0x0800);
  EXPECT_EQ(BackPixel(3, 10), 0x0020);
  // Without the key the black pixels are copied.
  elDraw::PutSolid(0, 12, k, 0, 0, 4, 1);
  EXPECT_EQ(BackPixel(0, 12), 0);
  EXPECT_EQ(BackPixel(1, 12), 0);
  EXPECT_EQ(BackPixel(2, 12), 0x0800);
}

// A wide keyed row exercises the vector path: every run length and offset of key pixels.
TEST_F(DrawTest, KeyedCopyOfLongRowsMatchesPixelByPixel) {
  Picture("IMAGE/W.BMP", Bmp24(83, 3, [](int x, int y) {
            return ((x * 7 + y * 3) % 5 == 0) ? 0u : 0x100000u * uint32_t(1 + (x + y) % 15);
          }));
  const int w = elDraw::LoadObject("IMAGE/W.BMP", 1);
  elDraw::FillRect(0, 0, 800, 600, 0x5555);
  elDraw::Put(101, 200, w, 0, 0, 83, 3);
  const platform::Surface& s = *elDraw::ObjectSurface(w);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 83; ++x) {
      const uint16_t p = s.Row(y)[x];
      ASSERT_EQ(BackPixel(101 + x, 200 + y), p == 0 ? 0x5555 : p) << x << "," << y;
    }
  EXPECT_EQ(BackPixel(100, 200), 0x5555);
  EXPECT_EQ(BackPixel(184, 200), 0x5555);
}

TEST_F(DrawTest, ClearCoversTheWholeScreenAndHudBand) {
  elDraw::SetArea(0, 60, 800, 540);
  elDraw::WhiteOut();
  EXPECT_EQ(BackPixel(0, 0), 0xFFFF);
  EXPECT_EQ(elDraw::Clear(), 1);
  for (uint16_t p : Back().pixels) ASSERT_EQ(p, 0);
}

TEST_F(SmallScreen, FillsReachTheirRectangleOnly) {
  elDraw::FillRect(0, 0, 40, 30, 0x0001);
  elDraw::FrameRect(2, 2, 8, 7);
  elDraw::WhiteRect(20, 0, 22, 3);  // outside the play area: fills are not clipped
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 40; ++x) {
      const bool edge = (x >= 2 && x < 8 && y >= 2 && y < 7) &&
                        (x == 2 || x == 7 || y == 2 || y == 6);
      const bool white = x >= 20 && x < 22 && y < 3;
      ASSERT_EQ(BackPixel(x, y), edge ? 0 : white ? 0xFFFF : 0x0001) << x << "," << y;
    }
  // A rectangle leaving the screen is refused whole.
  EXPECT_EQ(elDraw::FillRect(30, 20, 50, 25, 0x1234), 0);
  EXPECT_EQ(BackPixel(35, 22), 0x0001);
}

TEST_F(SmallScreen, FillHalfBlendsInsideThePlayAreaOnly) {
  elDraw::FillRect(0, 0, 40, 30, 0xFFFF);
  EXPECT_EQ(elDraw::FillHalf(-5, 0, 100, 100, 0xF800), 1);
  EXPECT_EQ(BackPixel(0, 5), 0xFFFF);
  EXPECT_EQ(BackPixel(0, 24), 0xFFFF);
  // (0xFFFF >> 1 & 0x7BEF) + (0xF800 >> 1 & 0x7BEF)
  EXPECT_EQ(BackPixel(0, 6), 0x7BEF + 0x7800);
  EXPECT_EQ(BackPixel(39, 23), 0x7BEF + 0x7800);
  Back().failLocks = 1;
  EXPECT_EQ(elDraw::FillHalf(0, 6, 10, 10, 0), 0);
}

TEST_F(SmallScreen, PutToObjectRefusesADestinationOutsideItsSurface) {
  const int dst = elDraw::CreateObject(8, 8, 1);
  ASSERT_GT(dst, 0);
  EXPECT_EQ(elDraw::PutToObject(dst, 1, 6, sprite, 0, 0, 6, 2), 1);
  EXPECT_EQ(elDraw::ObjectSurface(dst)->Row(7)[1], SpritePixel(0, 1));
  EXPECT_EQ(elDraw::PutSolidToObject(dst, 4, 10, sprite, 0, 0, 6, 6), 0);
}

TEST_F(SmallScreen, HandleZeroDrawsFromTheEmptyScratchSurface) {
  elDraw::FillRect(0, 0, 40, 30, 0x0001);
  elDraw::Put(0, 6, 0, 0, 0, 40, 18);
  for (uint16_t p : Back().pixels) ASSERT_EQ(p, 0x0001);
}
