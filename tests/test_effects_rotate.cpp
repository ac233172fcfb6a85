// Rotated blits on a 40x30 screen whose play area runs from row 6 to row 23.
#include <climits>
#include <cmath>
#include <functional>

#include "test_effects_support.h"

namespace {

using Mapping = std::function<std::pair<int, int>(int, int)>;  // box (i, j) -> source (u, v)

// A 7x7 box at (10, 8) around a 3x3 picture: the picture's centre is the box's centre (3, 3).
constexpr int BoxX = 10, BoxY = 8, Box = 7;

class Rotate : public EffectsTest {
protected:
  // Checks every box pixel against the mapping; pixels mapped outside 0..2 keep the ground.
  void ExpectBox(const Mapping& map) {
    for (int j = 0; j < Box; ++j)
      for (int i = 0; i < Box; ++i) {
        const auto [u, v] = map(i, j);
        const bool in = u >= 0 && u < 3 && v >= 0 && v < 3;
        EXPECT_EQ(BackPixel(BoxX + i, BoxY + j), in ? NumberAt(u, v) : Ground)
            << "box pixel " << i << "," << j;
      }
  }
};

}  // namespace

TEST_F(Rotate, QuarterTurnsOfAPictureCentredInALargerBox) {
  const int pic = Numbered(3, 3);
  struct Case {
    int angle;
    Mapping map;
  };
  const Case cases[] = {
      {0, [](int i, int j) { return std::pair{i - 2, j - 2}; }},
      {180, [](int i, int j) { return std::pair{4 - i, 4 - j}; }},  // upside down, mirrored
      {90, [](int i, int j) { return std::pair{4 - j, i - 2}; }},
      {270, [](int i, int j) { return std::pair{j - 2, 4 - i}; }},
      {360, [](int i, int j) { return std::pair{i - 2, j - 2}; }},   // brought into 0..359
      {-90, [](int i, int j) { return std::pair{j - 2, 4 - i}; }},
      {450, [](int i, int j) { return std::pair{4 - j, i - 2}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.angle);
    FillBack(Ground);
    EXPECT_EQ(elDraw::PutRotate(BoxX, BoxY, BoxX + Box, BoxY + Box, c.angle, pic, 0, 0, 3, 3), 1);
    ExpectBox(c.map);
    EXPECT_EQ(Changed(), 9);
  }
}

TEST_F(Rotate, ASmallerBoxCutsThePicture) {
  const int pic = Numbered(5, 5);
  elDraw::PutRotate(10, 10, 13, 13, 0, pic, 0, 0, 5, 5);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BackPixel(10 + i, 10 + j), NumberAt(i + 1, j + 1));
  EXPECT_EQ(Changed(), 9);
}

TEST_F(Rotate, TransparentPixelsAndThePlayAreaEdges) {
  const int pic = MakePicture(3, 3, [](int x, int y) { return x == 1 && y == 1 ? 0 : 0x5555; });
  struct Case {
    const char* what;
    int top;
    int drawn;
  };
  const Case cases[] = {
      {"inside: the centre pixel is transparent", 8, 8},
      {"box partly above the play area: only rows from 6 down", 2, 3},  // picture rows 4..6
      {"box reaching below the play area", 20, 5},                      // picture rows 22..24
      {"box entirely above", -10, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FillBack(Ground);
    EXPECT_EQ(elDraw::PutRotate(BoxX, c.top, BoxX + Box, c.top + Box, 0, pic, 0, 0, 3, 3), 1);
    EXPECT_EQ(Changed(), c.drawn);
    EXPECT_TRUE(OutsideUntouched());
  }
}

TEST_F(Rotate, LocksAndResults) {
  const int pic = Numbered(3, 3);
  // A box outside the play area returns 1 without locking anything.
  Back().failLocks = 1;
  EXPECT_EQ(elDraw::PutRotate(10, -20, 17, -13, 0, pic, 0, 0, 3, 3), 1);
  EXPECT_EQ(Back().failLocks, 1);
  EXPECT_EQ(elDraw::PutRotate(10, 8, 17, 15, 0, pic, 0, 0, 3, 3), 0);
  elDraw::ObjectSurface(pic)->failLocks = 1;
  EXPECT_EQ(elDraw::PutRotateWrap(10, 8, 17, 15, 0, pic, 0, 0, 3, 3), 0);
  elDraw::ObjectSurface(pic)->failLocks = 1;
  EXPECT_EQ(elDraw::PutRotateZoom(10, 8, 17, 15, 0, 2.0f, pic, 0, 0, 3, 3), 0);
  EXPECT_EQ(Changed(), 0);
  EXPECT_EQ(elDraw::PutRotate(10, 8, 17, 15, 0, 499, 0, 0, 3, 3), 0);  // no picture there
}

TEST_F(Rotate, WrapRepeatsThePictureOverTheWholeBox) {
  const int pic = Numbered(3, 3);
  elDraw::PutRotateWrap(BoxX, BoxY, BoxX + Box, BoxY + Box, 0, pic, 0, 0, 3, 3);
  for (int j = 0; j < Box; ++j)
    for (int i = 0; i < Box; ++i)
      EXPECT_EQ(BackPixel(BoxX + i, BoxY + j), NumberAt(std::abs(i - 2) % 3, std::abs(j - 2) % 3));
}

TEST_F(Rotate, ZoomScalesAboutTheBoxCentre) {
  const int pic = Numbered(2, 2);
  // Zoom 2 in an 8x8 box: the picture starts at offset (8 - 4) / 2 = 2 and each pixel covers
  // two columns and rows; truncation toward zero lets column and row 1 repeat pixel 0.
  elDraw::PutRotateZoom(10, 8, 18, 16, 0, 2.0f, pic, 0, 0, 2, 2);
  const int index[8] = {-1, 0, 0, 0, 1, 1, -1, -1};
  for (int j = 0; j < 8; ++j)
    for (int i = 0; i < 8; ++i) {
      const bool in = index[i] >= 0 && index[j] >= 0;
      EXPECT_EQ(BackPixel(10 + i, 8 + j), in ? NumberAt(index[i], index[j]) : Ground)
          << i << "," << j;
    }
  // Zoom 1 is the plain rotation.
  const int big = Numbered(3, 3);
  FillBack(Ground);
  elDraw::PutRotateZoom(BoxX, BoxY, BoxX + Box, BoxY + Box, 90, 1.0f, big, 0, 0, 3, 3);
  const auto zoomed = Snapshot();
  FillBack(Ground);
  elDraw::PutRotate(BoxX, BoxY, BoxX + Box, BoxY + Box, 90, big, 0, 0, 3, 3);
  EXPECT_EQ(Snapshot(), zoomed);
}

// Arguments no caller should pass: nothing drawn, no endless walk, nothing read or written
// outside a surface.
TEST_F(Rotate, DegenerateArguments) {
  const int pic = Numbered(3, 3);
  const std::pair<const char*, std::function<int()>> calls[] = {
      {"zoom 0", [&] { return elDraw::PutRotateZoom(10, 8, 17, 15, 0, 0.0f, pic, 0, 0, 3, 3); }},
      {"negative zoom", [&] { return elDraw::PutRotateZoom(10, 8, 17, 15, 0, -1.0f, pic, 0, 0, 3, 3); }},
      {"zoom not a number", [&] { return elDraw::PutRotateZoom(10, 8, 17, 15, 0, NAN, pic, 0, 0, 3, 3); }},
      {"wrap of an empty rectangle", [&] { return elDraw::PutRotateWrap(10, 8, 17, 15, 0, pic, 1, 0, 1, 3); }},
      {"wrap of a rectangle outside", [&] { return elDraw::PutRotateWrap(10, 8, 17, 15, 0, pic, 0, 0, 9, 3); }},
      {"reversed box", [&] { return elDraw::PutRotate(17, 15, 10, 8, 0, pic, 0, 0, 3, 3); }},
      {"source left of the picture", [&] { return elDraw::PutRotate(10, 8, 17, 15, 0, pic, -9, 0, -6, 3); }},
  };
  for (const auto& [what, call] : calls) {
    SCOPED_TRACE(what);
    FillBack(Ground);
    EXPECT_EQ(call(), 1);
    EXPECT_EQ(Changed(), 0);
  }
  // A tiny zoom shows at most the picture's first pixel, at the centre.
  FillBack(Ground);
  EXPECT_EQ(elDraw::PutRotateZoom(10, 8, 17, 15, 0, 1e-30f, pic, 0, 0, 3, 3), 1);
  EXPECT_LE(Changed(), 1);
  // A box as large as the coordinates allow walks only its visible part, and a rectangle
  // reaching past the picture draws only the picture's pixels.
  FillBack(Ground);
  EXPECT_EQ(elDraw::PutRotate(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 45, pic, -1000, -1000, 1000, 1000), 1);
  EXPECT_EQ(elDraw::PutRotateZoom(INT_MIN, INT_MIN, INT_MAX, INT_MAX, 45, 3e9f, pic, 0, 0, 3, 3), 1);
  EXPECT_EQ(elDraw::PutRotateWrap(-5000, -5000, 5000, 5000, 30, pic, 0, 0, 3, 3), 1);
  EXPECT_TRUE(OutsideUntouched());
  FillBack(Ground);
  elDraw::PutRotate(10, 8, 17, 15, 0, pic, -1, -1, 4, 4);  // a 5x5 rectangle around the picture
  EXPECT_EQ(Changed(), 9);
  EXPECT_EQ(BackPixel(12, 10), NumberAt(0, 0));
}
