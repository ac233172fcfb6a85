// The per-pixel blend blits on a 40x30 screen in the 5-6-5 format.
#include <cmath>
#include <functional>
#include <string>

#include "support/effects.h"

namespace {

using Blit = std::function<int(int x, int y, int slot, int l, int t, int r, int b)>;

struct Member {
  const char* name;
  Blit call;
};

// All seventeen members with middling parameters.
const std::vector<Member>& Members() {
  using namespace elDraw;
  static const std::vector<Member> members = {
      {"Alpha", [](int x, int y, int s, int l, int t, int r, int b) { return PutAlpha(x, y, 0.5f, s, l, t, r, b); }},
      {"AlphaRgb", [](int x, int y, int s, int l, int t, int r, int b) { return PutAlphaRgb(x, y, 0.2f, 0.5f, 0.8f, s, l, t, r, b); }},
      {"Fade", [](int x, int y, int s, int l, int t, int r, int b) { return PutFade(x, y, 16, s, l, t, r, b); }},
      {"FadeRgb", [](int x, int y, int s, int l, int t, int r, int b) { return PutFadeRgb(x, y, 8, 16, 24, s, l, t, r, b); }},
      {"AlphaGradient", [](int x, int y, int s, int l, int t, int r, int b) { return PutAlphaGradient(x, y, 0.5f, 0.5f, 0.5f, 0, 1, 1, s, l, t, r, b); }},
      {"FadeGradient", [](int x, int y, int s, int l, int t, int r, int b) { return PutFadeGradient(x, y, 10, 10, 10, 1, 1, 1, s, l, t, r, b); }},
      {"Add", [](int x, int y, int s, int l, int t, int r, int b) { return PutAdd(x, y, s, l, t, r, b); }},
      {"AddLevel", [](int x, int y, int s, int l, int t, int r, int b) { return PutAddLevel(x, y, 0.5f, s, l, t, r, b); }},
      {"Sub", [](int x, int y, int s, int l, int t, int r, int b) { return PutSub(x, y, s, l, t, r, b); }},
      {"SoftEdge", [](int x, int y, int s, int l, int t, int r, int b) { return PutSoftEdge(x, y, s, l, t, r, b); }},
      {"Mask", [](int x, int y, int s, int l, int t, int r, int b) { return PutMask(x, y, 1, 1, 1, s, l, t, r, b); }},
      {"Bright", [](int x, int y, int s, int l, int t, int r, int b) { return PutBright(x, y, 0.5f, s, l, t, r, b); }},
      {"BrightRgb", [](int x, int y, int s, int l, int t, int r, int b) { return PutBrightRgb(x, y, 0.5f, 1.0f, 0.25f, s, l, t, r, b); }},
      {"Darken", [](int x, int y, int s, int l, int t, int r, int b) { return PutDarken(x, y, 16, s, l, t, r, b); }},
      {"DarkenRgb", [](int x, int y, int s, int l, int t, int r, int b) { return PutDarkenRgb(x, y, 8, 16, 24, s, l, t, r, b); }},
      {"Blur", [](int x, int y, int s, int l, int t, int r, int b) { return PutBlur(x, y, 2, s, l, t, r, b); }},
      {"Grey", [](int x, int y, int s, int l, int t, int r, int b) { return PutGrey(x, y, s, l, t, r, b); }},
  };
  return members;
}

constexpr uint16_t At5(int r, int g, int b) { return uint16_t((r << 11) | (g << 6) | b); }

class Blend : public EffectsTest {
protected:
  // The back buffer after call() over `ground` pixel by pixel, then with the vector code of at
  // most AVX2, then with the widest the processor has: each must be the first.
  void ExpectEveryWayAlike(const std::vector<uint16_t>& ground,
                           const std::function<void()>& call) {
    std::vector<uint16_t> single;
    for (int level : {0, 1, 2}) {
      SCOPED_TRACE(::testing::Message() << "vector level " << level);
      Back().pixels = ground;
      elDraw::VectorEffects = level;
      call();
      if (level == 0) single = Snapshot();
      else ASSERT_EQ(Snapshot(), single);
    }
    Back().pixels = single;
  }
};

}  // namespace

// The frame all members share: clipping, transparency, locks and results.
TEST_F(Blend, EveryMemberClipsSkipsBlackAndReportsLocks) {
  const int white = MakePicture(4, 4, [](int, int) { return 0xFFFF; });
  const int black = MakePicture(4, 4, [](int, int) { return 0; });
  struct Case {
    const char* what;
    int x, y, right;
    int drawn;
  };
  const Case cases[] = {
      {"inside", 10, 10, 4, 16},
      {"half above the play area", 10, 4, 4, 8},
      {"half below", 10, 22, 4, 8},
      {"past the right edge", 38, 10, 4, 8},
      {"partly left", -2, 10, 4, 8},
      {"width 0", 10, 10, 0, 0},
  };
  for (const Member& m : Members()) {
    SCOPED_TRACE(m.name);
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      FillBack(Ground);
      EXPECT_EQ(m.call(c.x, c.y, white, 0, 0, c.right, 4), 1);
      EXPECT_EQ(Changed(), c.drawn);
      EXPECT_TRUE(OutsideUntouched());
    }
    // Pixel value 0 is transparent.
    FillBack(Ground);
    EXPECT_EQ(m.call(10, 10, black, 0, 0, 4, 4), 1);
    EXPECT_EQ(Changed(), 0);
    // Wholly left of the play area: 1 without locking; width 0 locks.
    Back().failLocks = 1;
    EXPECT_EQ(m.call(-10, 10, white, 0, 0, 4, 4), 1);
    EXPECT_EQ(Back().failLocks, 1);
    EXPECT_EQ(m.call(10, 10, white, 0, 0, 0, 4), 0);
    elDraw::ObjectSurface(white)->failLocks = 1;
    EXPECT_EQ(m.call(10, 10, white, 0, 0, 4, 4), 0);
    EXPECT_EQ(Changed(), 0);
    // A rectangle reaching past the picture draws only the picture's pixels.
    EXPECT_EQ(m.call(10, 10, white, 2, 2, 9, 9), 1);
    EXPECT_EQ(Changed(), 4);
  }
}

// One lit source pixel over one destination pixel, member by member.
TEST_F(Blend, OutputOfEachMember) {
  using namespace elDraw;
  struct Case {
    const char* what;
    uint16_t src, dst;
    Blit call;
    uint16_t out;
  };
  auto put = [](auto f) { return Blit(f); };
  const Case cases[] = {
      {"add: white saturates every 5-bit channel", 0xFFFF, 0x1234,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutAdd(x, y, s, l, t, r, b); }), 0xFFDF},
      {"add: 20 + 20 red gives 31, 20 + 5 blue 25", At5(20, 0, 20), At5(20, 0, 5),
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutAdd(x, y, s, l, t, r, b); }), At5(31, 0, 25)},
      {"add: 0x0020 is lit and clears the lowest green bit", 0x0020, 0x1234,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutAdd(x, y, s, l, t, r, b); }), 0x1214},
      {"add level 1.0 adds all", At5(10, 10, 10), At5(5, 5, 5),
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutAddLevel(x, y, 1.0f, s, l, t, r, b); }), At5(15, 15, 15)},
      {"add level 0.0 adds nothing", 0xFFFF, 0x1234,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutAddLevel(x, y, 0.0f, s, l, t, r, b); }), 0x1214},
      {"fade 31 draws the source's 5-bit channels", 0x1234, 0xFFFF,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutFade(x, y, 31, s, l, t, r, b); }), 0x1214},
      {"fade 0 keeps the destination's 5-bit channels", 0xFFFF, 0x1234,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutFade(x, y, 0, s, l, t, r, b); }), 0x1214},
      {"fade rgb 31, 0, 31", 0xFFFF, 0x0000,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutFadeRgb(x, y, 31, 0, 31, s, l, t, r, b); }), 0xF81F},
      {"sub: pure green takes nothing but green's lowest bit", 0x07E0, 0xFFFF,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutSub(x, y, s, l, t, r, b); }), 0xFFDF},
      {"sub: red 31 blacks out every channel", 0xF800, 0xFFFF,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutSub(x, y, s, l, t, r, b); }), 0x0000},
      {"grey of red 31 is 10 in every channel", 0xF800, 0x1234,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutGrey(x, y, s, l, t, r, b); }), At5(10, 10, 10)},
      {"grey of white", 0xFFFF, 0x1234,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutGrey(x, y, s, l, t, r, b); }), 0xFFDF},
      {"alpha 0.5 of white over black keeps green's 6 bits", 0xFFFF, 0x0000,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutAlpha(x, y, 0.5f, s, l, t, r, b); }), 0x7BEF},
      {"alpha 1 draws the source", 0x1234, 0xFFFF,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutAlpha(x, y, 1.0f, s, l, t, r, b); }), 0x1234},
      {"alpha rgb 1, 0, 0.5", 0xFFFF, 0x0000,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutAlphaRgb(x, y, 1.0f, 0.0f, 0.5f, s, l, t, r, b); }), 0xF80F},
      {"mask keeps red and blue", 0xFFFF, 0x1234,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutMask(x, y, 1, 0, 1, s, l, t, r, b); }), 0xF81F},
      {"bright 0.5", 0xFFFF, 0x1234,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutBright(x, y, 0.5f, s, l, t, r, b); }), 0x7BEF},
      {"bright 0 is black", 0xFFFF, 0x1234,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutBright(x, y, 0.0f, s, l, t, r, b); }), 0x0000},
      {"bright rgb 1, 0.5, 0", 0xFFFF, 0x1234,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutBrightRgb(x, y, 1.0f, 0.5f, 0.0f, s, l, t, r, b); }), 0xFBE0},
      {"darken 31 draws the source's 5-bit channels", 0xFFFF, 0x1234,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutDarken(x, y, 31, s, l, t, r, b); }), 0xFFDF},
      {"darken 0 is black", 0xFFFF, 0x1234,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutDarken(x, y, 0, s, l, t, r, b); }), 0x0000},
      {"darken rgb 31, 0, 21", 0xFFFF, 0x1234,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutDarkenRgb(x, y, 31, 0, 21, s, l, t, r, b); }), At5(31, 0, 21)},
      {"blur of size 1 draws the source's 5-bit channels", 0x1234, 0xFFFF,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutBlur(x, y, 1, s, l, t, r, b); }), 0x1214},
      {"soft edge of a lone pixel with no neighbours inside", 0x1234, 0xFFFF,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutSoftEdge(x, y, s, l, t, r, b); }), 0x1234},
      // Levels outside 0..31 and weights outside 0..1 are brought to the nearest end.
      {"fade 99 is fade 31", 0x1234, 0xFFFF,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutFade(x, y, 99, s, l, t, r, b); }), 0x1214},
      {"darken -5 is darken 0", 0xFFFF, 0x1234,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutDarken(x, y, -5, s, l, t, r, b); }), 0x0000},
      {"alpha 7 is alpha 1", 0x1234, 0xFFFF,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutAlpha(x, y, 7.0f, s, l, t, r, b); }), 0x1234},
      {"bright 3 stops at full", 0x8410, 0x1234,
       put([](int x, int y, int s, int l, int t, int r, int b) { return PutBright(x, y, 3.0f, s, l, t, r, b); }), 0xFFFF},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FillBack(c.dst);
    const int pic = MakePicture(1, 1, [&](int, int) { return c.src; });
    EXPECT_EQ(c.call(10, 10, pic, 0, 0, 1, 1), 1);
    EXPECT_EQ(BackPixel(10, 10), c.out);
    EXPECT_EQ(Changed(c.dst), c.out != c.dst ? 1 : 0);
    elDraw::ReleaseObject(pic);
  }
}

TEST_F(Blend, SoftEdgeAveragesWithTheDestinationUnderTransparentNeighbours) {
  // A lone lit pixel in the middle of a 3x3 rectangle.
  const int lone = MakePicture(3, 3, [](int x, int y) { return x == 1 && y == 1 ? 0xFFFF : 0; });
  FillBack(0);
  Back().Row(11)[10] = 0xF800;  // left neighbour: red 31
  elDraw::PutSoftEdge(10, 10, lone, 0, 0, 3, 3);
  // red (31 + 31) / 5, green and blue 31 / 5.
  EXPECT_EQ(BackPixel(11, 11), At5(12, 6, 6));
  // A fully opaque rectangle is drawn unchanged.
  const int full = Numbered(3, 3);
  elDraw::PutSoftEdge(20, 10, full, 0, 0, 3, 3);
  for (int j = 0; j < 3; ++j)
    for (int i = 0; i < 3; ++i) EXPECT_EQ(BackPixel(20 + i, 10 + j), NumberAt(i, j));
}

TEST_F(Blend, BlurBlocksMoveBackInsideAtTheRightAndBottomEdges) {
  // Red values: row 0: (0) 4 8, row 1: 12 16 20; the first pixel is transparent.
  const int pic = MakePicture(3, 2, [](int x, int y) { return At5(4 * (x + 3 * y), 0, 0); });
  elDraw::PutBlur(10, 10, 2, pic, 0, 0, 3, 2);
  EXPECT_EQ(BackPixel(10, 10), Ground);
  EXPECT_EQ(BackPixel(11, 10), At5(12, 0, 0));  // (4 + 8 + 16 + 20) / 4
  EXPECT_EQ(BackPixel(12, 10), At5(12, 0, 0));  // the block is moved left, not shrunk
  EXPECT_EQ(BackPixel(10, 11), At5(8, 0, 0));   // (0 + 4 + 12 + 16) / 4, black counted
  EXPECT_EQ(BackPixel(12, 11), At5(12, 0, 0));
  // Sizes below 1 draw nothing; larger than the rectangle, the block is the rectangle.
  FillBack(Ground);
  EXPECT_EQ(elDraw::PutBlur(10, 10, 0, pic, 0, 0, 3, 2), 1);
  EXPECT_EQ(Changed(), 0);
  EXPECT_EQ(elDraw::PutBlur(10, 10, 50, pic, 0, 0, 3, 2), 1);
  EXPECT_EQ(BackPixel(12, 11), At5(12, 0, 0));  // 2x2 block: the drawn height
}

TEST_F(Blend, AlphaGradientRampsFromStartEveryStepColumns) {
  const int pic = MakePicture(30, 2, [](int, int) { return 0xFFFF; });
  // Red of trunc(31 * alpha), alpha 0.5 + n / 32 after n steps.
  auto red = [](int steps) { return int(31.0f * (1.0f - (0.5f - steps / 32.0f))); };
  auto expectColumns = [&](int x0, int count) {
    for (int j = 0; j < 2; ++j)
      for (int c = 0; c < count; ++c) {
        const int steps = c > 10 ? (c - 10) / 2 : 0;  // start 10, step 2
        EXPECT_EQ(BackPixel(x0 + c, 10 + j) >> 11, red(steps)) << "column " << c;
      }
  };
  FillBack(0);
  elDraw::PutAlphaGradient(5, 10, 0.5f, 0.5f, 0.5f, 0, 10, 2, pic, 0, 0, 30, 2);
  EXPECT_EQ(BackPixel(5 + 11, 10) >> 11, 15);
  EXPECT_EQ(BackPixel(5 + 12, 10) >> 11, 16);
  expectColumns(5, 30);
  // With the left edge clipped the ramp starts from the first drawn column.
  FillBack(0);
  elDraw::PutAlphaGradient(-6, 10, 0.5f, 0.5f, 0.5f, 0, 10, 2, pic, 0, 0, 30, 2);
  expectColumns(0, 24);
}

TEST_F(Blend, FadeGradientRampsDownTheRows) {
  // Level 0 is the destination; each row past start 0 steps the table level once.
  const int pic = MakePicture(2, 16, [](int, int) { return 0xFFFF; });
  FillBack(0);
  elDraw::PutFadeGradient(5, 6, 0, 0, 0, 1, 0, 1, pic, 0, 0, 2, 16);
  for (int row = 0; row < 16; ++row) EXPECT_EQ(BackPixel(5, 6 + row), At5(row, row, row)) << row;
  // A step below 1 steps at every position too; direction 0 ramps along the row.
  const int wide = MakePicture(36, 1, [](int, int) { return 0xFFFF; });
  FillBack(0);
  elDraw::PutFadeGradient(2, 10, 0, 0, 0, 0, 0, -3, wide, 0, 0, 36, 1);
  for (int c = 0; c < 36; ++c) {
    const int v = std::min(c, 31);
    EXPECT_EQ(BackPixel(2 + c, 10), At5(v, v, v)) << c;
  }
}

// Without 16-bit colour tables (a desktop of another depth) the table members draw black and
// the arithmetic members still blend: never a read outside a table.
TEST_F(Blend, WithoutColourTables) {
  elDraw::ClearColorTables();
  const int pic = MakePicture(2, 2, [](int, int) { return 0xFFFF; });
  FillBack(0);
  elDraw::PutAdd(10, 10, pic, 0, 0, 2, 2);
  EXPECT_EQ(BackPixel(10, 10), 0);
  elDraw::PutAlpha(10, 10, 1.0f, pic, 0, 0, 2, 2);
  EXPECT_EQ(BackPixel(10, 10), 0xFFFF);
  elDraw::BuildColorTables();
}

// The eight-at-a-time code gives the same pixels as the pixel-by-pixel code, in every
// position of a row, with transparent pixels anywhere, for any weights, in both layouts.
TEST_F(Blend, VectorAndPixelPathsAgree) {
  SeedRand(77);
  const int pic = MakePicture(37, 9, [](int, int) {
    const int r = Rand();
    return r % 5 == 0 ? uint16_t(0) : uint16_t(Rand() * 2 + (r & 1));
  });
  std::vector<uint16_t> ground(size_t(W) * H);
  for (uint16_t& v : ground) v = uint16_t(Rand() * 2 + (Rand() & 1));
  std::vector<std::pair<std::string, std::function<void()>>> calls = {
      {"add", [&] { elDraw::PutAdd(1, 7, pic, 0, 0, 37, 9); }},
      {"alpha", [&] { elDraw::PutAlpha(2, 8, 0.37f, pic, 0, 0, 37, 9); }},
      {"alpha rgb", [&] { elDraw::PutAlphaRgb(0, 9, 0.1f, 0.6f, 0.93f, pic, 0, 0, 37, 9); }},
      {"alpha 1", [&] { elDraw::PutAlpha(3, 10, 1.0f, pic, 0, 0, 37, 9); }},
      {"alpha rgb with weights of 0, 1 and below 2^-100",
       [&] { elDraw::PutAlphaRgb(1, 8, 0.0f, 1e-35f, 1.0f, pic, 0, 0, 37, 9); }},
  };
  for (int i = 0; i < 40; ++i) {
    // Weights a little past 0..1 at both ends.
    float w[3];
    for (float& v : w) v = float(Rand()) / 32767.0f * 1.2f - 0.1f;
    calls.emplace_back(
        "alpha rgb " + std::to_string(w[0]) + " " + std::to_string(w[1]) + " " +
            std::to_string(w[2]),
        [&pic, w, i] { elDraw::PutAlphaRgb(i % 4, 7 + i % 5, w[0], w[1], w[2], pic, 0, 0, 37, 9); });
  }
  struct Restore565 {
    ~Restore565() { elDraw::SetPixelFormat(0xF800, 0x07E0, 0x001F); }
  } restore;
  for (const bool five55 : {false, true}) {
    if (five55) elDraw::SetPixelFormat(0x7C00, 0x03E0, 0x001F);
    for (size_t n = 0; n < calls.size(); ++n) {
      const auto& [what, call] = calls[n];
      SCOPED_TRACE(what + (five55 ? " in 5-5-5" : " in 5-6-5"));
      ExpectEveryWayAlike(ground, call);
      if (n < 5) {
        EXPECT_NE(Snapshot(), ground);  // the fixed cases all draw something
      }
    }
  }
}

// The same agreement for pictures of every width (so that each way a row ends is met),
// rectangles reaching past the picture and destinations cut by every edge of the play area
// and the screen, with weights anywhere in and a little past 0..1.
TEST_F(Blend, VectorAndPixelPathsAgreeForAnySizeAndClipping) {
  SeedRand(91);
  auto in = [](int lo, int hi) { return lo + Rand() % (hi - lo + 1); };
  auto weight = [] { return float(Rand()) / 32767.0f * 1.2f - 0.1f; };
  std::vector<uint16_t> ground(size_t(W) * H);
  for (uint16_t& v : ground) v = uint16_t(Rand() * 2 + (Rand() & 1));
  int drawn = 0;
  for (int round = 0; round < 300; ++round) {
    const int pw = in(1, 40), ph = in(1, 8);
    const int pic = MakePicture(pw, ph, [](int, int) {
      return Rand() % 4 == 0 ? uint16_t(0) : uint16_t(Rand() * 2 + (Rand() & 1));
    });
    const int l = in(-2, pw - 1), t = in(-2, ph - 1), r = in(l, pw + 2), b = in(t, ph + 2);
    const int x = in(-12, W - 1), y = in(AreaTop - 6, AreaBottom + 1);
    const float a = weight(), aR = weight(), aG = weight(), aB = weight();
    const std::pair<const char*, std::function<void()>> calls[] = {
        {"alpha", [&] { elDraw::PutAlpha(x, y, a, pic, l, t, r, b); }},
        {"alpha rgb", [&] { elDraw::PutAlphaRgb(x, y, aR, aG, aB, pic, l, t, r, b); }},
        {"add", [&] { elDraw::PutAdd(x, y, pic, l, t, r, b); }},
    };
    for (const auto& [what, call] : calls) {
      SCOPED_TRACE(::testing::Message() << what << " round " << round << " picture " << pw << "x"
                                        << ph << " rectangle " << l << "," << t << "," << r
                                        << "," << b << " at " << x << "," << y << " weights "
                                        << a << " " << aR << " " << aG << " " << aB);
      ASSERT_NO_FATAL_FAILURE(ExpectEveryWayAlike(ground, call));
      drawn += Snapshot() != ground;
    }
    elDraw::ReleaseObject(pic);
  }
  EXPECT_GT(drawn, 300);  // most rounds draw something
}
