// elDraw primitives, the debug text and the frame-rate overlay on the back buffer; the
// platform's drawing context where the engine does not reach (invert, simple text).
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/elDraw.h"
#include "platform/text.h"
#include "support/draw.h"
#include "support/letter_shape.h"

namespace {

class Gdi : public DrawTest {
protected:
  int ScreenW() const override { return 200; }
  int ScreenH() const override { return 120; }
  // The pixels of the rectangle that are not zero.
  std::vector<std::pair<int, int>> Inked(int l, int t, int r, int b) {
    std::vector<std::pair<int, int>> out;
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x)
        if (BackPixel(x, y) != 0) out.emplace_back(x, y);
    return out;
  }
};

TEST_F(Gdi, LineLeavesItsEndPointOut) {
  struct Case {
    int x1, y1, x2, y2;
    std::vector<std::pair<int, int>> pixels;
  } cases[] = {
      {10, 10, 20, 10, {{10, 10}, {11, 10}, {12, 10}, {13, 10}, {14, 10}, {15, 10}, {16, 10},
                        {17, 10}, {18, 10}, {19, 10}}},
      {20, 10, 17, 10, {{18, 10}, {19, 10}, {20, 10}}},
      {5, 5, 5, 8, {{5, 5}, {5, 6}, {5, 7}}},
      {5, 5, 8, 8, {{5, 5}, {6, 6}, {7, 7}}},
      {5, 5, 5, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.x1 << "," << c.y1 << " to " << c.x2 << "," << c.y2);
    elDraw::Clear();
    elDraw::Line(c.x1, c.y1, c.x2, c.y2, 0x00FF00, 1);
    EXPECT_EQ(Inked(0, 0, 200, 120), c.pixels);
  }
  elDraw::Clear();
  elDraw::Line(10, 10, 20, 10, 0x0000FF, 1);
  EXPECT_EQ(BackPixel(10, 10), elDraw::ColorToPixel(0x0000FF));
}

TEST_F(Gdi, WideLinesHaveRoundEndsAndClipToTheBuffer) {
  elDraw::Line(10, 50, 30, 50, 0xFFFFFF, 5);
  EXPECT_NE(BackPixel(30, 50), 0);  // a wide pen covers its end
  EXPECT_NE(BackPixel(20, 48), 0);
  EXPECT_NE(BackPixel(20, 52), 0);
  EXPECT_EQ(BackPixel(20, 53), 0);
  EXPECT_NE(BackPixel(8, 50), 0);   // the cap reaches past the start
  EXPECT_EQ(BackPixel(8, 48), 0);   // round, not square, corners
  elDraw::Line(-1000, -1000, 5000, 4000, 0xFFFFFF, 12);  // far outside: clipped, no crash
  elDraw::Line(-10, 60, 5000, 60, 0xFFFFFF, 1);
  EXPECT_NE(BackPixel(199, 60), 0);
}

TEST_F(Gdi, RectFillsInsideAndOutlinesWithThePen) {
  elDraw::Rect(10, 10, 20, 16, 0x0000FF, 0xFFFFFF, 1);
  const uint16_t fill = elDraw::ColorToPixel(0x0000FF), pen = 0xFFFF;
  EXPECT_EQ(BackPixel(10, 10), pen);
  EXPECT_EQ(BackPixel(19, 15), pen);
  EXPECT_EQ(BackPixel(19, 12), pen);
  EXPECT_EQ(BackPixel(12, 12), fill);
  EXPECT_EQ(BackPixel(20, 12), 0);  // right and bottom are exclusive
  EXPECT_EQ(BackPixel(12, 16), 0);
  EXPECT_EQ(Inked(0, 0, 200, 120).size(), 60u);
}

TEST_F(Gdi, PolygonStyles) {
  const elDraw::DrawPoint square[] = {{20, 20}, {60, 20}, {60, 60}, {20, 60}};
  const uint16_t ink = elDraw::ColorToPixel(0x00FFFF), back = elDraw::ColorToPixel(0x800000);
  struct Case {
    int style;
    bool hatch, backFilled;
  } cases[] = {{0, false, false}, {1, true, true}, {2, true, false}, {3, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    elDraw::Clear();
    elDraw::Polygon(square, 4, 0x00FFFF, 0x800000, 1, c.style);
    EXPECT_EQ(BackPixel(20, 20), ink);  // outline
    EXPECT_EQ(BackPixel(40, 20), ink);
    std::set<uint16_t> inside;
    for (int y = 24; y < 56; ++y)
      for (int x = 24; x < 56; ++x) inside.insert(BackPixel(x, y));
    EXPECT_EQ(inside.count(ink) == 1, c.hatch);
    EXPECT_EQ(inside.count(back) == 1, c.backFilled);
    EXPECT_EQ(inside.count(0) == 1, !c.backFilled);
    EXPECT_EQ(BackPixel(70, 40), 0);  // nothing outside
  }
}

TEST_F(Gdi, PolygonFillsByTheAlternateRule) {
  // A star drawn in one stroke: its centre is inside twice, so it stays empty.
  const elDraw::DrawPoint star[] = {{100, 10}, {124, 90}, {60, 40}, {140, 40}, {76, 90}};
  elDraw::Polygon(star, 5, 0xFFFFFF, 0x0000FF, 1, 1);
  EXPECT_EQ(BackPixel(100, 55), 0);
  EXPECT_NE(BackPixel(100, 30), 0);
}

TEST_F(Gdi, BezierFollowsItsControlPoints) {
  const elDraw::DrawPoint straight[] = {{10, 30}, {40, 30}, {70, 30}, {100, 30}};
  elDraw::Bezier(straight, 4, 0xFFFFFF, 1);
  for (int x = 10; x < 100; ++x) ASSERT_NE(BackPixel(x, 30), 0) << x;
  EXPECT_EQ(Inked(0, 0, 200, 29).size() + Inked(0, 31, 200, 120).size(), 0u);

  elDraw::Clear();
  const elDraw::DrawPoint arch[] = {{10, 100}, {10, 20}, {110, 20}, {110, 100}};
  elDraw::Bezier(arch, 4, 0xFFFFFF, 1);
  EXPECT_NE(Inked(55, 38, 66, 42).size(), 0u);  // the top of the arch, at y 40
  EXPECT_EQ(Inked(55, 0, 66, 38).size(), 0u);

  elDraw::Clear();
  elDraw::Bezier(straight, 3, 0xFFFFFF, 1);  // not 1 + 3n points
  EXPECT_EQ(Inked(0, 0, 200, 120).size(), 0u);
}

TEST_F(Gdi, PixelsReadBackAsTheDeviceStoresThem) {
  struct Case {
    uint32_t color;
    int r, g, b;
  } cases[] = {
      {0xFFFFFF, 248, 252, 248}, {0x000000, 0, 0, 0}, {0x0000FF, 248, 0, 0},
      {0x00FF00, 0, 252, 0},     {0xFF0000, 0, 0, 248}, {0x0F0F0F, 8, 12, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    elDraw::SetPixel(7, 9, c.color);
    int r = -1, g = -1, b = -1;
    elDraw::GetPixel(7, 9, r, g, b);
    EXPECT_EQ(r, c.r);
    EXPECT_EQ(g, c.g);
    EXPECT_EQ(b, c.b);
  }
  int r, g, b;
  elDraw::GetPixel(-1, 500, r, g, b);  // outside: the invalid colour
  EXPECT_EQ(r, 255);
  elDraw::SetPixel(1000, 1000, 0xFFFFFF);
}

TEST_F(Gdi, InvertTwiceRestores) {
  platform::Canvas dc(&Back());
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) Back().Row(y)[x] = uint16_t(x * 131 + y * 7);
  const std::vector<uint16_t> before = Back().pixels;
  dc.Invert({10, 10, 50, 40});
  EXPECT_EQ(BackPixel(10, 10), uint16_t(~before[10 * 200 + 10]));
  EXPECT_EQ(BackPixel(50, 10), before[10 * 200 + 50]);
  dc.Invert({10, 10, 50, 40});
  EXPECT_EQ(Back().pixels, before);
  dc.Invert({-20, -20, 500, 500});  // clipped to the surface
  dc.Invert({-20, -20, 500, 500});
  EXPECT_EQ(Back().pixels, before);
}

// DebugText: 12-pixel Gothic, white on a navy box.
TEST_F(Gdi, DebugTextIsWhiteOnNavy) {
  elDraw::FillRect(0, 0, 200, 120, 0x0841);
  elDraw::DebugText(10, 20, "Credits 制作 2024");
  const uint16_t navy = elDraw::ColorToPixel(0x800000);
  std::set<uint16_t> colours;
  int white = 0, left = 200, right = 0, top = 120, bottom = 0;
  for (int y = 0; y < 120; ++y)
    for (int x = 0; x < 200; ++x) {
      const uint16_t p = BackPixel(x, y);
      if (p == 0x0841) continue;
      colours.insert(p);
      white += p == 0xFFFF;
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
  EXPECT_EQ(colours, (std::set<uint16_t>{navy, 0xFFFF}));  // monochrome: no grey fringe
  EXPECT_GT(white, 60);
  EXPECT_EQ(left, 10);
  EXPECT_EQ(top, 20);
  EXPECT_EQ(bottom, 20 + 12 - 1);  // the box is one 12-pixel cell high
  EXPECT_GT(right, 100);
  EXPECT_FALSE(elDraw::TextDC.has_value());  // the font is closed again
}

// The letters of the debug text (the ending's credits) keep their shapes: M has two full
// stems, an open bottom between them and a V hanging from the top; W is M upside down (two
// stems open at the top with a peak rising from the bottom).
TEST_F(Gdi, DebugTextLettersMAndWKeepTheirShape) {
  struct Case {
    const char* letter;
    bool openAtBottom;
  };
  for (const Case& c : {Case{"M", true}, Case{"W", false}}) {
    SCOPED_TRACE(c.letter);
    elDraw::FillRect(0, 0, 200, 120, 0);
    elDraw::DebugText(10, 20, c.letter);
    const lettershape::Ink ink =
        lettershape::Cut(0, 0, 200, 120, [&](int x, int y) { return BackPixel(x, y) == 0xFFFF; });
    EXPECT_TRUE(lettershape::StemsAndPoint(ink, c.openAtBottom));
  }
}

TEST_F(Gdi, DebugFormatFormatsAndTruncates) {
  elDraw::DebugFormat(0, 0, "%d-%s", 42, "x");
  EXPECT_NE(BackPixel(1, 1), 0);
  const std::string huge(1000, 'W');
  elDraw::DebugFormat(0, 40, "%s", huge.c_str());  // at most 255 characters
}

// The first call closes the period begun at process start with no frames: 0.0, max and min
// untouched; 120 frames in the next 2 seconds give 60.0, max 60.0, min 60.0.
TEST_F(Gdi, FrameRateOverlay) {
  elDraw::FpsFrames = 0;
  elDraw::FpsValue = 0.0f;
  elDraw::FpsMax = 0.0f;
  elDraw::FpsMin = 999.9f;
  elSystem::FpsClockStart = elSystem::TimeGetTime();
  elDraw::ShowFps();
  EXPECT_EQ(elDraw::FpsValue, 0.0f);
  EXPECT_EQ(elDraw::FpsMax, 0.0f);
  EXPECT_EQ(elDraw::FpsMin, 999.9f);
  EXPECT_EQ(elDraw::FpsFrames, 1);
  EXPECT_NE(BackPixel(2, 2), 0);  // the line is drawn at the top left
  for (int i = 1; i < 120; ++i) {
    clock.AdvanceMicros(16667);
    elDraw::ShowFps();
  }
  EXPECT_EQ(elDraw::FpsFrames, 120);
  clock.AdvanceMs(20);  // the period's 2 seconds are up
  elDraw::ShowFps();
  EXPECT_EQ(elDraw::FpsValue, 60.0f);
  EXPECT_EQ(elDraw::FpsMax, 60.0f);
  EXPECT_EQ(elDraw::FpsMin, 60.0f);
  EXPECT_EQ(elDraw::FpsFrames, 1);
  for (int i = 0; i < 2000; ++i) elDraw::ShowFps();  // no time passes: capped
  EXPECT_EQ(elDraw::FpsFrames, 999);
}

TEST(SimpleText, DrawStringIsMonochromeInTheGivenColour) {
  platform::Surface s(160, 40);
  const int w = platform::DrawString(s, 4, 4, "警告 Warning", platform::GothicFace, 20, 0xF800);
  EXPECT_GT(w, 80);
  EXPECT_EQ(platform::MeasureString("警告 Warning", platform::GothicFace, 20).width, w);
  EXPECT_EQ(platform::MeasureString("警告 Warning", platform::GothicFace, 20).height, 20);
  int red = 0;
  for (uint16_t p : s.pixels) {
    ASSERT_TRUE(p == 0 || p == 0xF800);
    red += p == 0xF800;
  }
  EXPECT_GT(red, 100);
  const int h = platform::DrawStringBox(s, {0, 0, 60, 400}, "あいうえおかきくけこ",
                                        platform::GothicFace, 20, 0xFFFF, platform::TextAlign::Left, false);
  EXPECT_EQ(h, 4 * 20);  // three characters to a line
}

TEST(SimpleText, Utf8Decoding) {
  struct Case {
    std::string bytes;
    std::vector<char32_t> points;
  } cases[] = {
      {"A", {U'A'}},
      {"あ", {0x3042}},
      {"\xF0\x9F\x98\x80", {0x1F600}},
      {"\xE3\x81", {0xFFFD, 0xFFFD}},        // cut short
      {"\xC0\x80", {0xFFFD, 0xFFFD}},        // overlong
      {"\xFF" "A", {0xFFFD, U'A'}},
  };
  for (const Case& c : cases) {
    std::vector<char32_t> got;
    for (size_t pos = 0; pos < c.bytes.size();) {
      char32_t cp;
      pos = platform::NextCodePoint(c.bytes, pos, cp);
      got.push_back(cp);
    }
    EXPECT_EQ(got, c.points) << c.bytes;
  }
}

}  // namespace

namespace {

// Ink of a text drawn with the given description on a fresh surface: count and bounds.
struct Ink {
  int count = 0, left = 1000, top = 1000, right = -1, bottom = -1;
};
Ink DrawWith(const platform::FontDesc& desc, const char* text) {
  platform::Surface s(300, 300);
  platform::Canvas dc(&s);
  dc.SetFont(platform::MakeFont(desc));
  dc.SetTextColor(0xFFFF);
  dc.SetBackTransparent(true);
  dc.DrawText(100, 100, text);
  Ink ink;
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 300; ++x)
      if (s.Row(y)[x]) {
        ink.count++;
        ink.left = std::min(ink.left, x), ink.right = std::max(ink.right, x);
        ink.top = std::min(ink.top, y), ink.bottom = std::max(ink.bottom, y);
      }
  return ink;
}

TEST(FontStyles, WeightItalicUnderlineAndAngleChangeTheInk) {
  platform::FontDesc plain;
  plain.face = platform::GothicFace;
  plain.height = 24;
  const Ink base = DrawWith(plain, "HHHH");
  ASSERT_GT(base.count, 100);
  EXPECT_GE(base.top, 100);
  EXPECT_LT(base.bottom, 124);  // inside the 24-pixel cell

  platform::FontDesc bold = plain;
  bold.weight = 700;
  EXPECT_GT(DrawWith(bold, "HHHH").count, base.count * 5 / 4);

  platform::FontDesc under = plain;
  under.underline = true;
  const Ink u = DrawWith(under, "HHHH");
  EXPECT_GT(u.bottom, base.bottom);  // a line below the letters
  EXPECT_GT(u.count, base.count);

  platform::FontDesc italic = plain;
  italic.italic = true;
  const Ink i = DrawWith(italic, "HHHH");
  EXPECT_NE(i.right, base.right);  // slanted

  platform::FontDesc up = plain;
  up.angle = 900;  // the text runs upwards from (100, 100)
  const Ink v = DrawWith(up, "HHHH");
  EXPECT_GT(v.bottom - v.top, v.right - v.left);
  EXPECT_LT(v.top, 60);
}

TEST(FontStyles, OpaqueTextFillsItsCell) {
  platform::Surface s(200, 60);
  platform::Canvas dc(&s);
  platform::FontDesc d;
  d.face = platform::FixedMetricFace;
  d.height = 16;
  dc.SetFont(platform::MakeFont(d));
  dc.SetTextColor(0xFFFF);
  dc.SetBackColor(0x0010);
  dc.DrawText(10, 10, "AB");
  EXPECT_EQ(dc.MeasureText("AB").width, 16);
  EXPECT_EQ(s.Row(10)[10], 0x0010);
  EXPECT_EQ(s.Row(25)[25], 0x0010);
  EXPECT_EQ(s.Row(26)[25], 0);
  EXPECT_EQ(s.Row(25)[26], 0);
  EXPECT_EQ(s.Row(15)[12], 0xFFFF);
}

}  // namespace
