// Rotated blits on a 40x30 screen whose play area runs from row 6 to row 23.
#include <climits>
#include <cmath>
#include <functional>

#include "support/effects.h"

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

namespace {

// The rotation as a plain walk over every visible box pixel, one division per coordinate:
// what PutRotate must draw, however it gets there.
void PlainRotateReference(int dl, int dt, int dr, int db, int angle, const platform::Surface& pic,
                          int sl, int st, int sr, int sb, platform::Surface& back) {
  const platform::Rect area = elDraw::PlayArea;
  const int64_t bw = int64_t(dr) - dl, bh = int64_t(db) - dt;
  int64_t x0 = std::max<int64_t>(0, int64_t(area.left) - dl);
  int64_t y0 = std::max<int64_t>(0, int64_t(area.top) - dt);
  int64_t xe = dr > area.right ? int64_t(area.right) - dl : bw;
  int64_t ye = db > area.bottom ? int64_t(area.bottom) - dt : bh;
  x0 = std::max<int64_t>(x0, -int64_t(dl));
  y0 = std::max<int64_t>(y0, -int64_t(dt));
  xe = std::min<int64_t>(xe, back.width - int64_t(dl));
  ye = std::min<int64_t>(ye, back.height - int64_t(dt));
  angle = ((angle % 360) + 360) % 360;
  const int64_t cx = bw >> 1, cy = bh >> 1;
  const int64_t sw = int64_t(sr) - sl, sh = int64_t(sb) - st;
  const int64_t ox = (bw - sw) >> 1, oy = (bh - sh) >> 1;
  const int64_t sn = elDraw::SineTable[angle], cs = elDraw::SineTable[angle + 90];
  for (int64_t j = y0; j < ye; ++j)
    for (int64_t i = x0; i < xe; ++i) {
      const int64_t U = 360 * cx + cs * (i - cx) - sn * (j - cy);
      const int64_t V = 360 * cy + sn * (i - cx) + cs * (j - cy);
      const int64_t u = U / 360 - ox + sl, v = V / 360 - oy + st;  // picture coordinates
      if (u < std::max(0, sl) || u >= std::min<int64_t>(sr, pic.width) ||
          v < std::max(0, st) || v >= std::min<int64_t>(sb, pic.height))
        continue;
      const uint16_t px = pic.Row(int(v))[u];
      if (px != 0) back.Row(int(dt + j))[dl + i] = px;
    }
}

}  // namespace

// Random boxes, angles, pictures and source rectangles (reaching past the picture too), with
// and without the eight-at-a-time walk: PutRotate draws exactly what the plain walk draws.
TEST_F(Rotate, MatchesThePlainWalkEverywhere) {
  SeedRand(4242);
  auto in = [](int lo, int hi) { return lo + Rand() % (hi - lo + 1); };
  std::vector<uint16_t> ground(size_t(W) * H);
  for (uint16_t& v : ground) v = uint16_t(Rand() * 2 + 1);
  for (int round = 0; round < 400; ++round) {
    const int pw = in(1, 30), ph = in(1, 30);
    const int pic = MakePicture(pw, ph, [](int, int) {
      return Rand() % 6 == 0 ? uint16_t(0) : uint16_t(Rand() * 2 + 1);
    });
    int sl = in(-4, pw - 1), st = in(-4, ph - 1);
    int sr = in(sl + 1, pw + 4), sb = in(st + 1, ph + 4);

    int dl = in(-20, W - 2), dt = in(-10, H - 2);
    int dr = dl + in(1, 45), db = dt + in(1, 40);
    if (round % 8 == 0 || round % 8 == 4) {
      // A box of millions of pixels a side centred on the screen, positions past 32 bits,
      // or of a few thousand, positions near where single-precision steps stop being
      // exact, and a source rectangle of the box's own coordinates: the picture turns about
      // the screen's centre.
      const int scale = round % 8 == 0 ? 1000000 : 1000;
      const int kx = in(1, 3) * scale + in(0, 999), ky = in(1, 3) * scale + in(0, 999);
      dl = sl = W / 2 - kx;
      dr = sr = W / 2 + kx;
      dt = st = H / 2 - ky;
      db = sb = H / 2 + ky;
    }
    // Quarter turns and half-quarter turns (a sine or cosine of 0 or equal ones) now and then.
    const int angle = round % 5 == 0 ? 45 * in(-9, 17) : in(-400, 760);
    platform::Surface expected = Back();
    expected.pixels = ground;
    PlainRotateReference(dl, dt, dr, db, angle, *elDraw::ObjectSurface(pic), sl, st, sr, sb,
                         expected);
    for (int wide : {0, 2}) {
      SCOPED_TRACE(::testing::Message() << "round " << round << " wide " << wide << " angle "
                                        << angle << " box " << dl << "," << dt << "," << dr
                                        << "," << db << " source " << sl << "," << st << ","
                                        << sr << "," << sb << " of " << pw << "x" << ph);
      elDraw::VectorEffects = wide;
      Back().pixels = ground;
      EXPECT_EQ(elDraw::PutRotate(dl, dt, dr, db, angle, pic, sl, st, sr, sb), 1);
      ASSERT_EQ(Snapshot(), expected.pixels);
    }
    elDraw::VectorEffects = 2;
    elDraw::ReleaseObject(pic);
  }
}
