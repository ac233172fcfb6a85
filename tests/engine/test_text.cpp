// elDraw fonts and text: the text-box layout (right edge, hanging punctuation, bottom rule,
// flags, the near-black lift), the reveal, wrapped boxes and the font list, with the
// fixed-metric face: printable ASCII 8 pixels wide, anything else 16, cells 16 high.
#include <string>
#include <vector>

#include "engine/elDraw.h"
#include "platform/text.h"
#include "support/draw.h"

namespace {

constexpr int kCell = 16;

class TextLayout : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    FrameTime = 0.0f;
    Open();
  }
  void TearDown() override {
    elDraw::EndFont();
    platform::SetFontFaceListForTest(nullptr);
    DrawTest::TearDown();
  }
  void Open() {
    elDraw::SetFontByName(platform::FixedMetricFace, kCell, 0, 0, 0, 0);
    elDraw::TextColor(0xFFFFFF, 0x0000FF, 1);
  }
  // The character boxes laid out (entry 1 on).
  std::vector<elDraw::CharBox> Boxes() const {
    return {elDraw::CharBoxes + 1, elDraw::CharBoxes + elDraw::CharBoxCount};
  }
  // Whether any pixel of the rectangle of the surface is not zero.
  static bool Inked(const platform::Surface& s, int l, int t, int r, int b) {
    for (int y = t; y < b; ++y)
      for (int x = l; x < r; ++x)
        if (s.Row(y)[x] != 0) return true;
    return false;
  }
  platform::Surface& Work() { return *elDraw::ObjectSurface(elDraw::FontSlot); }
};

// A character ending exactly on the right edge stays; one pixel further it moves down.
TEST_F(TextLayout, RightEdgeRule) {
  struct Case {
    int right;
    int fourthTop;
    int fourthLeft;
  } cases[] = {
      {100 + 32, 50, 124},          // "AAAA" ends exactly at the right edge
      {100 + 31, 50 + kCell, 100},  // the fourth A would pass it by a pixel
      {100 + 33, 50, 124},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.right);
    elDraw::TextBox(100, 50, c.right, 400, "AAAAA", 0);
    const auto boxes = Boxes();
    ASSERT_GE(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].left, 100);
    EXPECT_EQ(boxes[0].right, 108);
    EXPECT_EQ(boxes[3].top, c.fourthTop);
    EXPECT_EQ(boxes[3].left, c.fourthLeft);
    EXPECT_EQ(boxes.size(), 5u);  // nothing is lost at the break
  }
}

// Line-start characters that arrive past the right edge hang at the end of the line: drawn
// there, without a box, and the next character starts the next line.
TEST_F(TextLayout, ForbiddenCharactersHangPastTheRightEdge) {
  struct Case {
    const char* mark;
    bool hangs;
  } cases[] = {{"、", true}, {"。", true}, {"（", true}, {"」", true}, {"　", true},
               {".", true},  {",", true},  {" ", true},  {"あ", false}, {"A", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    const std::string text = std::string("ああ") + c.mark + "い";
    elDraw::TextBox(100, 50, 132, 400, text, 0);  // room for two wide characters
    const auto boxes = Boxes();
    if (c.hangs) {
      ASSERT_EQ(boxes.size(), 3u);  // あ, あ, い
      EXPECT_EQ(boxes[2].left, 100);
      EXPECT_EQ(boxes[2].top, 50 + kCell);
      // drawn where it stands, past the right edge (blanks have no ink)
      if (std::string(c.mark) != " " && std::string(c.mark) != "　") {
        EXPECT_TRUE(Inked(Work(), 132, 50, 132 + 16, 50 + kCell));
      }
      EXPECT_GT(elDraw::CharBoxes[0].right, 132);
    } else {
      ASSERT_EQ(boxes.size(), 4u);
      EXPECT_EQ(boxes[2].left, 100);  // taken again as the first of the next line
      EXPECT_EQ(boxes[2].top, 50 + kCell);
      EXPECT_FALSE(Inked(Work(), 132, 50, 200, 50 + kCell));
    }
  }
}

TEST_F(TextLayout, NewlineStartsALineAndTakesNoBox) {
  elDraw::TextBox(10, 20, 400, 400, "AB\nC\n\nD", 0);
  const auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[2].left, 10);
  EXPECT_EQ(boxes[2].top, 20 + kCell);
  EXPECT_EQ(boxes[3].top, 20 + 3 * kCell);
}

// The first line is always laid out; a further line only while curY + lineHeight < bottom.
TEST_F(TextLayout, BottomRule) {
  struct Case {
    int bottom;
    size_t laidOut;
  } cases[] = {{0, 4}, {20, 4}, {32, 4}, {33, 8}, {48, 8}, {49, 12}, {1000, 14}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bottom);
    elDraw::TextBox(0, 0, 32, c.bottom, "AAAAAAAAAAAAAA", 0);  // four per line
    EXPECT_EQ(Boxes().size(), c.laidOut);
  }
}

TEST_F(TextLayout, FlagsWidenTheCharactersAndSpaceTheLines) {
  struct Case {
    uint16_t flags;
    int w, h;
    int secondLineTop;
  } cases[] = {
      {0, 8, 16, 16},
      {4, 8, 16, 20},                                                // extra spacing
      {elDraw::TextShadow, 9, 17, 17},                               // line grows with h
      {elDraw::TextBoldSide, 9, 16, 16},
      {elDraw::TextBoldDown, 8, 17, 17},
      {elDraw::TextShadow | elDraw::TextBoldSide | elDraw::TextBoldDown, 10, 18, 18},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flags);
    elDraw::TextBox(0, 0, 400, 400, "A\nA", c.flags);
    const auto boxes = Boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].right - boxes[0].left, c.w);
    EXPECT_EQ(boxes[0].bottom - boxes[0].top, c.h);
    EXPECT_EQ(boxes[1].top, c.secondLineTop);
  }
}

TEST_F(TextLayout, ShadowIsDrawnInTheBackgroundColour) {
  elDraw::TextColor(0xFFFFFF, 0x0000FF, 1);
  elDraw::TextBox(0, 0, 400, 400, "A", elDraw::TextShadow);
  // The fixed face's box covers x 1..6, y 1..14; the shadow shows at its right and bottom.
  EXPECT_EQ(Work().Row(15)[7], elDraw::ColorToPixel(0x0000FF));
  EXPECT_EQ(Work().Row(5)[3], elDraw::ColorToPixel(0xFFFFFF));
}

// Near-black text would vanish under the black colour key: it is lifted to 0x101010.
TEST_F(TextLayout, NearBlackIsLifted) {
  struct Case {
    uint32_t color;
    uint32_t stored;
  } cases[] = {
      {0x000000, 0x101010}, {0x080808, 0x101010}, {0x0F0F0F, 0x101010},
      {0x100808, 0x100808},  // RGB(8, 8, 16): blue is not below 16
      {0x000010, 0x000010}, {0xFFFFFF, 0xFFFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color);
    elDraw::TextColor(c.color, c.color, 1);
    elDraw::Clear();
    elDraw::TextBox(0, 0, 400, 400, "A", 0);
    EXPECT_EQ(elDraw::TextColorValue, c.stored);
    EXPECT_EQ(elDraw::TextBackColor, c.stored);
    EXPECT_EQ(BackPixel(3, 5), elDraw::ColorToPixel(c.stored));
    EXPECT_NE(BackPixel(3, 5), 0);
  }
}

TEST_F(TextLayout, TextBoxCopiesOnlyTheTextAndLayoutAloneCopiesNothing) {
  elDraw::FillRect(0, 0, 800, 600, 0x1234);
  elDraw::TextBox(40, 40, 400, 400, "A", 0);
  EXPECT_EQ(BackPixel(43, 45), 0xFFFF);
  EXPECT_EQ(BackPixel(40, 40), 0x1234);  // the glyph's margin is keyed out
  elDraw::FillRect(0, 0, 800, 600, 0x1234);
  elDraw::LayoutTextBox(40, 40, 400, 400, "A", 0);
  EXPECT_EQ(BackPixel(43, 45), 0x1234);
  EXPECT_EQ(elDraw::LayoutCopy, 1);
  EXPECT_EQ(elDraw::RevealText(0.0f), 1);
  EXPECT_EQ(BackPixel(43, 45), 0xFFFF);
}

// With 2 characters and 0.1 s per character: RevealCount 2 after 0.2 s, 3 after 0.3 s,
// 4 after 0.4 s; the call after that copies the whole box and returns 1.
TEST_F(TextLayout, RevealCounts) {
  elDraw::LayoutTextBox(40, 40, 400, 400, "AB", 0);
  ASSERT_EQ(elDraw::CharBoxCount, 3);
  FrameTime = 0.1f;
  struct Step {
    int count;
    bool firstShown, secondShown;
  } steps[] = {{1, false, false}, {2, false, false}, {3, true, false}, {4, true, true}};
  for (const Step& s : steps) {
    elDraw::FillRect(0, 0, 800, 600, 0x1234);
    EXPECT_EQ(elDraw::RevealText(0.1f), 0);
    EXPECT_EQ(elDraw::RevealCount, s.count);
    EXPECT_EQ(BackPixel(43, 45) == 0xFFFF, s.firstShown) << s.count;
    EXPECT_EQ(BackPixel(51, 45) == 0xFFFF, s.secondShown) << s.count;
  }
  EXPECT_EQ(elDraw::RevealText(0.1f), 1);
  EXPECT_EQ(elDraw::RevealCount, 4);
  EXPECT_EQ(elDraw::RevealText(0.1f), 1);
}

// A character wider than the whole box stays on a line of its own instead of being taken
// again on every line; a text longer than the box table stops at the table's end.
TEST_F(TextLayout, DegenerateBoxesEnd) {
  elDraw::TextBox(0, 0, 4, 600, "あいう", 0);
  auto boxes = Boxes();
  ASSERT_EQ(boxes.size(), 3u);
  EXPECT_EQ(boxes[1].top, kCell);
  EXPECT_EQ(boxes[2].top, 2 * kCell);

  elDraw::TextBox(0, 0, 1 << 30, 1 << 30, std::string(5000, 'A'), 0);
  EXPECT_EQ(elDraw::CharBoxCount, elDraw::CharBoxLimit);
}

TEST_F(TextLayout, DrawTextWrapsAndAligns) {
  struct Case {
    const char* text;
    int height;
  } cases[] = {
      {"AAAA", kCell},
      {"AAAA BBBB CCCC", 3 * kCell},  // 40 pixels hold one word and a blank
      {"ああああ", 2 * kCell},        // two wide characters to a line
      {"AB\nCD", 2 * kCell},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(elDraw::MeasureText(0, 0, 40, 600, c.text), c.height);
  }
  elDraw::Clear();
  elDraw::DrawText(100, 100, 140, 200, "AA", 2);  // right: x 124..139
  EXPECT_FALSE(Inked(Back(), 100, 100, 124, 116));
  EXPECT_TRUE(Inked(Back(), 125, 101, 139, 115));
  elDraw::Clear();
  elDraw::DrawText(100, 100, 140, 200, "AA", 1);  // centred: x 112..127
  EXPECT_FALSE(Inked(Back(), 100, 100, 112, 116));
  EXPECT_TRUE(Inked(Back(), 113, 101, 127, 115));
  EXPECT_FALSE(Inked(Back(), 128, 100, 140, 116));
  elDraw::Clear();
  elDraw::DrawText(100, 100, 140, 200, "AA", 3);  // no such alignment
  EXPECT_FALSE(Inked(Back(), 0, 0, 800, 600));
}

TEST_F(TextLayout, FontSpecFollowsTheArguments) {
  struct Case {
    int weight;
    int stored;
  } cases[] = {{0, 400}, {1, 700}, {2, 0}, {-1, 0}};
  for (const Case& c : cases) {
    elDraw::SetFont(1, 20, 45, c.weight, 1, 0);
    EXPECT_EQ(elDraw::FontSpec->weight, c.stored);
    EXPECT_EQ(elDraw::FontSpec->escapement, 450);
    EXPECT_EQ(elDraw::FontSpec->face, "標準ゴシック");
    EXPECT_EQ(elDraw::FontSpec->charSet, 128);
    EXPECT_EQ(elDraw::FontHeight, 20);
    elDraw::EndFont();
  }
  elDraw::SetFont(0, 12, 0, 0, 0, 0);
  EXPECT_EQ(elDraw::FontSpec->face, "標準明朝");
  elDraw::EndFont();
  elDraw::SetFont(7, 12, 0, 0, 0, 0);  // another kind keeps the face
  EXPECT_EQ(elDraw::FontSpec->face, "標準明朝");
  elDraw::EndFont();
}

TEST_F(TextLayout, FontListHoldsTwoHundredFaces) {
  std::vector<platform::FontFace> faces;
  for (int i = 0; i < 201; ++i)
    faces.push_back({"Face" + std::to_string(1000 + i), i == 0   ? platform::FontScript::Japanese
                                                        : i == 1 ? platform::FontScript::Symbol
                                                                 : platform::FontScript::Other});
  platform::SetFontFaceListForTest(&faces);
  elDraw::InitFont();
  EXPECT_EQ(elDraw::FontCount, 200);
  EXPECT_EQ(elDraw::FontList[0].kind, 1);
  EXPECT_EQ(elDraw::FontList[1].kind, 3);
  EXPECT_EQ(elDraw::FontList[2].kind, 2);
  EXPECT_EQ(elDraw::FontList[199].name, "Face1199");
  EXPECT_EQ(elDraw::LayoutCopy, 1);
  // SetFontByName takes the character set of the listed face, 128 for an unlisted one.
  elDraw::SetFontByName("Face1002", 12, 0, 0, 0, 0);
  EXPECT_EQ(elDraw::FontSpec->charSet, 0);
  elDraw::EndFont();
  elDraw::SetFontByName("face1002", 12, 0, 0, 0, 0);  // names compare case-sensitively
  EXPECT_EQ(elDraw::FontSpec->charSet, 128);
  elDraw::EndFont();
}

TEST_F(TextLayout, TextWithoutAFontSpecDoesNothing) {
  elDraw::EndFont();
  elDraw::FreeFont();
  elDraw::SetFont(1, 12, 0, 0, 0, 0);
  elDraw::Text(0, 0, "A");
  elDraw::TextBox(0, 0, 100, 100, "A", 0);
  elDraw::DebugText(0, 0, "A");
  EXPECT_FALSE(Inked(Back(), 0, 0, 100, 100));
  elDraw::InitFont();
}

}  // namespace
