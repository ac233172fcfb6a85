// The data files written by the build beside the programs: every file the game loads exists,
// every picture holds the cells the game cuts out of it and survives the 16-bit colour key,
// the sounds are plain PCM and the music parses, loops on a bar line and lasts a minute or two.
// Paths are relative to the working directory, the build folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/bitmap.h"
#include "support/letter_shape.h"

namespace {

namespace fs = std::filesystem;

// Half-open rectangle: x0 and y0 are inclusive, while x1 and y1 are exclusive, as the scanning
// loops use `<`.
struct Rect {
  int x0, y0, x1, y1;
};
using Cells = std::vector<Rect>;

// Lays n cells of w×h side by side, starting at (x0, y0). For example, Row(3, 60, 60) gives 0–60,
// 60–120 and 120–180 on rows 0–60.
Cells Row(int n, int w, int h, int x0 = 0, int y0 = 0) {
  Cells c;
  for (int i = 0; i < n; ++i) c.push_back({x0 + i * w, y0, x0 + i * w + w, y0 + h});
  return c;
}
// Stacks n cells of w×h downward from the origin. For example, Column(6, 600, 80) covers rows 0 to
// 480.
Cells Column(int n, int w, int h) {
  Cells c;
  for (int i = 0; i < n; ++i) c.push_back({0, i * h, w, i * h + h});
  return c;
}
// Takes the first list by value so that it can be extended and returned without touching the
// caller's list.
Cells Join(Cells a, const Cells& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// Joins four lists in order, as needed by the HUD sheet, which mixes digit rows and single label
// cells.
Cells Join(Cells a, const Cells& b, const Cells& c, const Cells& d) {
  return Join(Join(Join(std::move(a), b), c), d);
}

// One expected picture: its file, the minimum size the game needs, and the cells that must hold
// art.
struct PictureSpec {
  const char* file;
  int w, h;   // the smallest size every draw of the game needs
  Cells cells;  // every rectangle the game copies out of it
};

// The 91 pictures in load order. Beam strips are also cut at their shortest length (4 px).
const std::vector<PictureSpec>& Pictures() {
  // The table is built once on the first call and shared by every test. In GFBAK1 the second Row
  // starts at (60, 60) with 7 cells, so the lower row is one cell shorter and shifted right. In
  // MYMY the digits are ten 7×10 cells from x 8 on row 70, ending at x 78.
  static const std::vector<PictureSpec> table = {
    {"ZBAK1B.BMP", 600, 60, Row(10, 60, 60)},
    {"ZBAK2B.BMP", 640, 80, Row(8, 80, 80)},
    {"ZBAK3B.BMP", 800, 80, Row(10, 80, 80)},
    {"ZBAK4B.BMP", 800, 80, Row(10, 80, 80)},
    {"ZBAK5B.BMP", 800, 80, {}},
    {"ZBAK6B.BMP", 320, 40, Row(8, 40, 40)},
    {"BBAK1.BMP", 640, 160, Row(4, 160, 160)},
    {"GFBAK1.BMP", 480, 120, Join(Row(8, 60, 60), Row(7, 60, 60, 60, 60))},
    {"MY.BMP", 80, 60, {}},
    {"MYME1.BMP", 80, 60, {{0, 0, 80, 60}}},
    {"FBOM1.BMP", 80, 80, {{0, 0, 80, 80}}},
    {"MYMY.BMP", 224, 80,
     Join(Row(10, 7, 10, 8, 70), {{81, 70, 136, 80}}, Row(7, 3, 10, 139, 70),
          {{170, 70, 194, 80}, {200, 70, 224, 80}})},
    {"MYGOODN.BMP", 300, 100, {{0, 0, 300, 100}}},
    {"SUJI09.BMP", 200, 25, Row(10, 20, 25)},
    {"HAHEN.BMP", 320, 40, {}},
    {"MYLZ1.BMP", 60, 60, {{0, 0, 60, 60}}},
    {"MYLZ2.BMP", 60, 60, {{0, 0, 60, 60}}},
    {"MYLZ3.BMP", 60, 60, {{0, 0, 60, 60}}},
    {"MYLZ1_1.BMP", 60, 60, {{0, 0, 60, 60}}},
    {"MYLZ2_1.BMP", 60, 60, {{0, 0, 60, 60}}},
    {"MYLZ3_1.BMP", 60, 60, {{0, 0, 60, 60}}},
    {"MYSHOT1.BMP", 60, 30, {{0, 0, 60, 30}}},
    {"MYSHOT1_1.BMP", 60, 40, {{0, 0, 60, 40}}},
    {"MYSHOT1_2.BMP", 60, 40, {{0, 0, 60, 40}}},
    {"MYSHOT1_3.BMP", 60, 40, {{0, 0, 60, 40}}},
    {"MYSHOT1_4.BMP", 60, 40, {{0, 0, 60, 40}}},
    {"POWER.BMP", 60, 60, {{0, 0, 60, 60}}},
    {"ZAK1.BMP", 60, 50, {{0, 0, 60, 50}}},
    {"ZAK2.BMP", 80, 100, {{0, 0, 80, 100}, {0, 0, 60, 50}}},
    {"ZAK3.BMP", 100, 120, {{0, 0, 100, 120}, {0, 0, 60, 50}}},
    {"ZAK4.BMP", 90, 70, {{0, 0, 90, 70}}},
    {"ZAK5.BMP", 90, 70, {}},
    {"ZAK7.BMP", 80, 60, {{0, 0, 80, 60}}},
    {"ZAK8.BMP", 90, 60, {{0, 0, 90, 60}}},
    {"ZAK9.BMP", 90, 60, {{0, 0, 90, 60}}},
    {"ZAK12.BMP", 500, 100, Join({{0, 0, 140, 100}}, Row(5, 100, 100))},
    {"ZAK50.BMP", 200, 160, {{0, 0, 200, 160}}},
    {"ZAK51.BMP", 270, 190, {{0, 0, 270, 190}, {0, 0, 200, 160}}},
    {"ZAK52.BMP", 260, 200, {{0, 0, 260, 200}}},
    {"ZAK54.BMP", 200, 150, {{0, 0, 200, 150}}},
    {"ZAK53_1.BMP", 100, 100, {}},
    {"ZAK53_2.BMP", 100, 100, {}},
    {"ZAK53_3.BMP", 100, 100, {}},
    {"ZAK60.BMP", 240, 180, {{0, 0, 240, 180}}},
    {"VAL11.BMP", 16, 16, {{0, 0, 16, 16}}},
    {"VAL12.BMP", 16, 16, {{0, 0, 16, 16}}},
    {"VAL13.BMP", 16, 16, {{0, 0, 16, 16}}},
    {"VAL1.BMP", 256, 16, Row(16, 16, 16)},
    {"VAL2.BMP", 256, 16, Row(16, 16, 16)},
    {"VAL3.BMP", 256, 16, Row(16, 16, 16)},
    {"BOSS1.BMP", 400, 300, {{0, 0, 400, 300}}},
    {"BOSS2.BMP", 400, 300, {{0, 0, 400, 300}}},
    {"BOSS3.BMP", 400, 300, {{0, 0, 400, 300}}},
    {"VAL2014.BMP", 280, 20, {}},
    {"VAL201.BMP", 140, 20, Row(7, 20, 20)},
    {"VAL2024.BMP", 480, 20, Row(24, 20, 20)},
    {"VAL1624.BMP", 384, 16, Row(24, 16, 16)},
    {"HLB1.BMP", 600, 480, Column(6, 600, 80)},
    {"HLB11.BMP", 600, 480, Column(6, 600, 80)},
    {"HLBT1.BMP", 600, 180, Column(4, 600, 45)},
    {"BLZ1.BMP", 60, 60, {{0, 0, 60, 60}}},
    {"BLZ2.BMP", 60, 60, {{0, 0, 60, 60}}},
    {"BLZ3.BMP", 60, 60, {{0, 0, 60, 60}}},
    {"LZ1.BMP", 240, 20, {{0, 0, 240, 20}, {0, 0, 4, 20}}},
    {"BLZS1.BMP", 60, 40, {{0, 0, 60, 40}}},
    {"BLZS2.BMP", 60, 40, {{0, 0, 60, 40}}},
    {"BLZS3.BMP", 60, 40, {{0, 0, 60, 40}}},
    {"BLZS1_1.BMP", 60, 40, {{0, 0, 60, 40}}},
    {"BLZS1_2.BMP", 60, 40, {{0, 0, 60, 40}}},
    {"BLZS1_3.BMP", 60, 40, {{0, 0, 60, 40}}},
    {"BLZS10.BMP", 60, 60, {{0, 0, 60, 60}}},
    {"BLZS11.BMP", 60, 60, {}},
    {"BLZS12.BMP", 200, 20, {{0, 0, 200, 20}, {0, 0, 4, 20}}},
    {"BSLZ2.BMP", 60, 120, {{0, 0, 60, 120}, {0, 0, 60, 60}}},
    {"BSLZ2_1.BMP", 60, 120, {}},
    {"BSLZ2_2.BMP", 60, 120, {}},
    {"BLZS2_1.BMP", 140, 40, {{0, 0, 140, 40}}},
    {"BLZS2_2.BMP", 140, 40, {{0, 0, 140, 40}}},
    {"BLZS2_3.BMP", 140, 40, {{0, 0, 140, 40}}},
    {"BLZBS2_5.BMP", 40, 200, {}},
    {"BLZBS2_7.BMP", 40, 280, Column(7, 40, 40)},
    {"BLW21.BMP", 59, 59, {{0, 0, 59, 59}}},
    {"BLW31.BMP", 59, 59, {{0, 0, 59, 59}}},
    {"BACK1.BMP", 640, 478, {{0, 0, 640, 478}}},
    {"BACK2.BMP", 640, 480, {{0, 0, 640, 480}, {0, 0, 440, 480}}},
    {"BACK1U.BMP", 640, 480, {{0, 0, 640, 480}}},
    {"TITLEC.BMP", 640, 480, {{0, 0, 640, 480}}},
    {"CG0.BMP", 60, 60, {{0, 0, 60, 60}}},
    {"ENDCG1.BMP", 640, 480, {{0, 0, 640, 480}}},
    {"LEVEL.BMP", 640, 480, {{0, 0, 640, 480}}},
    {"CONTINU1.BMP", 200, 100, {{0, 0, 200, 100}}},
  };
  return table;
}

// Sound and song paths are relative to the working directory and include their subfolder; picture
// paths get IMAGE/ from ImagePath.
const char* const kSounds[] = {"SOUND/SHOT.WAV", "SOUND/BOM.WAV"};
const char* const kSongs[] = {"MIDI/TVX1.MID", "MIDI/TVX2.MID", "MIDI/TVX3.MID",
                              "MIDI/TVXEND.MID", "MIDI/KPW4.MID", "MIDI/KPW5.MID",
                              "MIDI/KPW6.MID", "MIDI/KPW7.MID"};

// A file that cannot be opened yields an empty vector, which the size checks in the tests then
// reject.
std::vector<uint8_t> ReadAll(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// Little-endian reads as stored in BMP and WAV headers; bytes 0x34, 0x12 give 0x1234. Callers must
// keep o + 1, or o + 3 for U32, inside b.
uint32_t U16(const std::vector<uint8_t>& b, size_t o) { return b[o] | (b[o + 1] << 8); }
uint32_t U32(const std::vector<uint8_t>& b, size_t o) { return U16(b, o) | (U16(b, o + 2) << 16); }
// Big-endian read, as used by MIDI chunk lengths.
uint32_t BE32(const std::vector<uint8_t>& b, size_t o) {
  return (uint32_t(b[o]) << 24) | (b[o + 1] << 16) | (b[o + 2] << 8) | b[o + 3];
}

fs::path ImagePath(const char* file) { return fs::path("IMAGE") / file; }

// The two ways a pixel turns into the black key when the screen has 16 bits.
bool KeyIn565(uint32_t p) {
  // A pixel holds 0xRRGGBB. Reducing it to 565 keeps the top 5 bits of red and blue and the top 6
  // of green, so 0x070307 becomes all zero, the key. 0x000400 survives 565, since 4 >> 2 is 1, but
  // not 555.
  return ((p >> 16 & 255) >> 3) == 0 && ((p >> 8 & 255) >> 2) == 0 && ((p & 255) >> 3) == 0;
}
bool KeyIn555(uint32_t p) {
  return ((p >> 16 & 255) >> 3) == 0 && ((p >> 8 & 255) >> 3) == 0 && ((p & 255) >> 3) == 0;
}
// Only an exact 0 counts as the key colour; any other value is art.
bool Opaque(uint32_t p) { return p != 0; }

// Results are cached by file name, and a failed load is stored as an empty Image, so callers test
// width > 0. References stay valid across later loads because std::map never moves its elements.
const platform::Image& Load(const char* file) {
  static std::map<std::string, platform::Image> cache;
  auto it = cache.find(file);
  if (it == cache.end()) {
    auto img = platform::LoadBmpFile(ImagePath(file));
    it = cache.emplace(file, img ? *img : platform::Image{}).first;
  }
  return it->second;
}

// Row-major lookup with no bounds checks; callers keep x and y inside the image.
uint32_t At(const platform::Image& im, int x, int y) { return im.pixels[size_t(y) * im.width + x]; }

// ---------------------------------------------------------------- files and pictures

TEST(Assets, EveryFileTheGameLoadsExists) {
  std::vector<std::string> missing;
  for (const PictureSpec& p : Pictures())
    if (!fs::is_regular_file(ImagePath(p.file))) missing.push_back(p.file);
  for (const char* f : kSounds)
    if (!fs::is_regular_file(f)) missing.push_back(f);
  for (const char* f : kSongs)
    if (!fs::is_regular_file(f)) missing.push_back(f);
  EXPECT_EQ(Pictures().size(), 91u);
  // GoogleTest builds the streamed message only on failure, so front() is reached only when
  // missing is not empty.
  EXPECT_TRUE(missing.empty()) << missing.size() << " missing, first: " << missing.front();
}

TEST(Assets, PicturesAre24BitUncompressedBmp) {
  for (const PictureSpec& p : Pictures()) {
    SCOPED_TRACE(p.file);
    auto b = ReadAll(ImagePath(p.file));
    // 54 bytes is the 14-byte file header plus the 40-byte info header. The fields below sit at
    // fixed offsets: the pixel offset at 10, width at 18, height at 22, bit depth at 28 and
    // compression at 30.
    ASSERT_GE(b.size(), 54u);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U16(b, 28), 24u);  // bits per pixel
    EXPECT_EQ(U32(b, 30), 0u);   // no compression
    int w = int(U32(b, 18)), h = int(U32(b, 22));
    // Each BMP row is padded to a multiple of 4 bytes: a width of 59 gives 177 bytes, rounded up
    // to 180. A negative height marks a top-down picture, hence the abs.
    size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
    EXPECT_GE(b.size(), U32(b, 10) + stride * size_t(std::abs(h)));
  }
}

TEST(Assets, EveryPictureLoadsAtLeastAtItsSize) {
  for (const PictureSpec& p : Pictures()) {
    SCOPED_TRACE(p.file);
    const platform::Image& im = Load(p.file);
    ASSERT_GT(im.width, 0) << "does not load";
    // A larger picture is allowed; only a smaller one would break a cut the game makes.
    EXPECT_GE(im.width, p.w);
    EXPECT_GE(im.height, p.h);
  }
}

TEST(Assets, EveryCellTheGameCutsHoldsOpaquePixels) {
  for (const PictureSpec& p : Pictures()) {
    const platform::Image& im = Load(p.file);
    ASSERT_GT(im.width, 0) << p.file;
    for (const Rect& r : p.cells) {
      SCOPED_TRACE(std::string(p.file) + " cell " + std::to_string(r.x0) + "," +
                   std::to_string(r.y0) + "-" + std::to_string(r.x1) + "," + std::to_string(r.y1));
      // An ASSERT here ends the whole test, so a cell reaching past the picture is reported once
      // instead of being scanned.
      ASSERT_LE(r.x1, im.width);
      ASSERT_LE(r.y1, im.height);
      int n = 0;
      for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) n += Opaque(At(im, x, y));
      const int area = (r.x1 - r.x0) * (r.y1 - r.y0);
      // Tiny cells (HUD stars) need a single point; anything bigger must show something.
      EXPECT_GE(n, area >= 256 ? area / 50 : 1);
    }
  }
}

// Every non-key pixel must stay non-black under both 16-bit layouts, or it would turn transparent
// on such screens.
TEST(Assets, NoOpaquePixelTurnsIntoTheKeyInSixteenBits) {
  for (const PictureSpec& p : Pictures()) {
    const platform::Image& im = Load(p.file);
    int bad565 = 0, bad555 = 0;
    for (uint32_t px : im.pixels) {
      if (!Opaque(px)) continue;
      bad565 += KeyIn565(px);
      bad555 += KeyIn555(px);
    }
    EXPECT_EQ(bad565, 0) << p.file;
    EXPECT_EQ(bad555, 0) << p.file;
  }
}

TEST(Assets, SpritesSitOnTheBlackKey) {
  // Everything but the full-screen pictures is keyed over the game: its background is black.
  const std::map<std::string, double> minimumKey = {
      {"BACK1.BMP", 0.4}, {"BACK2.BMP", 0.4}, {"BACK1U.BMP", 0.6}, {"LEVEL.BMP", 0.4},
      {"TITLEC.BMP", 0.0}, {"ENDCG1.BMP", 0.0}, {"CONTINU1.BMP", 0.0}};
  for (const PictureSpec& p : Pictures()) {
    const platform::Image& im = Load(p.file);
    ASSERT_GT(im.width, 0) << p.file;
    // Counts exact-zero pixels; the ratio to the whole picture must reach 15% unless the file has
    // its own entry above.
    size_t key = std::count(im.pixels.begin(), im.pixels.end(), 0u);
    auto it = minimumKey.find(p.file);
    double want = it != minimumKey.end() ? it->second : 0.15;
    EXPECT_GE(double(key) / im.pixels.size(), want) << p.file;
  }
}

// The HUD labels of "IMAGE/MYMY.BMP" (rows 70 to 79) read as their words: each has one
// letter per character, and the M of TIME UP and of BOMB is an M (two stems, open at the
// bottom, a V from the top), not a block.
TEST(Assets, HudLabelsSpellTheirWordsWithARealM) {
  const platform::Image& im = Load("MYMY.BMP");
  ASSERT_GE(im.width, 224);
  ASSERT_GE(im.height, 80);
  struct Case {
    const char* word;
    int x0, x1;  // the cell the game cuts
    int m;       // which letter is the M
  };
  // SHIP has m −1, so for it only the letter count is checked.
  for (const Case& c : {Case{"TIMEUP", 81, 136, 2}, Case{"BOMB", 170, 194, 2}, Case{"SHIP", 200, 224, -1}}) {
    SCOPED_TRACE(c.word);
    // The cut runs over rows 70 to 80 between the label cell's columns, with opaque pixels as ink.
    const lettershape::Ink line = lettershape::Cut(
        c.x0, 70, c.x1, 80, [&](int x, int y) { return Opaque(At(im, x, y)); });
    const std::vector<lettershape::Ink> letters = lettershape::Letters(line);
    ASSERT_EQ(letters.size(), std::string(c.word).size());
    if (c.m >= 0) {
      EXPECT_TRUE(lettershape::StemsAndPoint(letters[size_t(c.m)], true));
    }
  }
}

TEST(Assets, ScrollingLayersJoinSeamlessly) {
  // The seam between a tile's last and first column must look like any other column step.
  for (const char* file : {"BACK1.BMP", "BACK2.BMP", "BACK1U.BMP"}) {
    const platform::Image& im = Load(file);
    ASSERT_GE(im.width, 640) << file;
    // step is the mean, per row, of the summed absolute differences of the three channels between
    // two columns.
    auto step = [&](int xa, int xb) {
      double s = 0;
      for (int y = 0; y < im.height; ++y) {
        uint32_t a = At(im, xa, y), b = At(im, xb, y);
        for (int sh : {0, 8, 16}) s += std::abs(int(a >> sh & 255) - int(b >> sh & 255));
      }
      return s / im.height;
    };
    double typical = 0;
    // The typical step is averaged over the 639 neighbouring pairs in the first 640 columns. The
    // wrap from column 639 back to 0 may then be at most 3 × typical + 2; a typical step of 10
    // allows 32.
    for (int x = 0; x + 1 < 640; ++x) typical += step(x, x + 1);
    typical /= 639;
    EXPECT_LE(step(639, 0), typical * 3 + 2) << file;
  }
}

TEST(Assets, WeaponPointsLieOnTheCraft) {
  // Shots leave from these points of the pictures; the art must have something there.
  struct Point {
    const char* file;
    int x, y;
  };
  const Point points[] = {
      {"BOSS1.BMP", 150, 100}, {"BOSS1.BMP", 270, 100}, {"BOSS1.BMP", 90, 150},
      {"BOSS1.BMP", 330, 150}, {"BOSS1.BMP", 210, 130}, {"BOSS1.BMP", 145, 220},
      {"BOSS1.BMP", 80, 130},  {"BOSS2.BMP", 170, 120}, {"BOSS2.BMP", 170, 100},
      {"BOSS2.BMP", 140, 200}, {"BOSS3.BMP", 210, 80},  {"BOSS3.BMP", 210, 130},
      {"BOSS3.BMP", 210, 180}, {"BOSS3.BMP", 220, 220}, {"BOSS3.BMP", 170, 200},
      {"ZAK50.BMP", 92, 70},   {"ZAK51.BMP", 85, 95},   {"ZAK54.BMP", 100, 40},
      {"ZAK54.BMP", 120, 95},
  };
  for (const Point& pt : points) {
    const platform::Image& im = Load(pt.file);
    ASSERT_GT(im.width, 0) << pt.file;
    int n = 0;
    // Scans a 17×17 window (289 pixels) centred on the point and clipped to the picture; at least
    // 100 of them must be opaque.
    for (int y = pt.y - 8; y <= pt.y + 8; ++y)
      for (int x = pt.x - 8; x <= pt.x + 8; ++x)
        if (x >= 0 && y >= 0 && x < im.width && y < im.height) n += Opaque(At(im, x, y));
    EXPECT_GE(n, 100) << pt.file << " at " << pt.x << "," << pt.y;
  }
}

TEST(Assets, ShotsAndBulletsHaveABrightCore) {
  // Every bullet frame must read against the backgrounds: each cell carries a near-white core.
  for (const PictureSpec& p : Pictures()) {
    std::string f = p.file;
    // rfind(prefix, 0) == 0 is a starts-with test; this selects every bullet and beam sheet by
    // name.
    bool shot = f.rfind("VAL", 0) == 0 || f.rfind("MYLZ", 0) == 0 || f.rfind("MYSHOT", 0) == 0 ||
                f == "LZ1.BMP" || f == "BLZS12.BMP" || f == "BLZBS2_7.BMP";
    if (!shot) continue;
    const platform::Image& im = Load(p.file);
    for (const Rect& r : p.cells) {
      int bright = 0;
      for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
          uint32_t px = At(im, x, y);
          // Taking the smallest channel means only pixels near white or light grey count. A
          // saturated red, for example, has a low green channel and never passes 160.
          int lo = std::min({int(px >> 16 & 255), int(px >> 8 & 255), int(px & 255)});
          bright += lo >= 160;
        }
      EXPECT_GE(bright, 1) << f << " cell at " << r.x0 << "," << r.y0;
    }
  }
}

TEST(Assets, ExplosionsBloomAndFadeAcrossTheirFrames) {
  // Played left to right: the cloud swells after the flash, then shrinks; the heat fades.
  struct Strip {
    const char* file;
    int frames, size;
  };
  for (const Strip& s : {Strip{"ZBAK1B.BMP", 10, 60}, Strip{"ZBAK2B.BMP", 8, 80},
                         Strip{"ZBAK3B.BMP", 10, 80}, Strip{"ZBAK4B.BMP", 10, 80},
                         Strip{"BBAK1.BMP", 4, 160}}) {
    SCOPED_TRACE(s.file);
    const platform::Image& im = Load(s.file);
    ASSERT_GE(im.width, s.frames * s.size);
    std::vector<int> area;
    std::vector<double> light;
    for (int f = 0; f < s.frames; ++f) {
      int n = 0;
      double sum = 0;
      for (int y = 0; y < s.size; ++y)
        for (int x = f * s.size; x < (f + 1) * s.size; ++x) {
          uint32_t p = At(im, x, y);
          if (!Opaque(p)) continue;
          ++n;
          // Weighted brightness, with green counting most. The frame's mean over opaque pixels is
          // its heat; an empty frame gets 0.
          sum += 0.3 * (p >> 16 & 255) + 0.55 * (p >> 8 & 255) + 0.15 * (p & 255);
        }
      area.push_back(n);
      light.push_back(n ? sum / n : 0);
    }
    // max_element returns the first largest frame. The peak must be neither the first nor the last
    // frame, and the last frame must fall below 60% of it.
    const auto peak = std::max_element(area.begin(), area.end()) - area.begin();
    EXPECT_GT(peak, 0);
    EXPECT_LT(peak, s.frames - 1);
    EXPECT_LT(area.back(), area[size_t(peak)] * 0.6);
    // The first frame must be more than 30 brightness steps hotter than the last.
    EXPECT_GT(light.front(), light.back() + 30);
  }
}

// ---------------------------------------------------------------- sounds

struct Wav {
  // Zero values mean "not read yet"; the samples are kept only for the first channel.
  int format = 0, channels = 0, rate = 0, bits = 0;
  std::vector<int16_t> samples;  // first channel
};

// A RIFF reader that accepts chunks in any order and checks every size against the file.
std::optional<Wav> ParseWav(const std::vector<uint8_t>& b) {
  // Needs at least the 12-byte RIFF/WAVE header before any chunk is read.
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return std::nullopt;
  Wav w;
  bool fmt = false, data = false;
  size_t o = 12;
  // Each chunk is a 4-byte id, a 4-byte length and the body. Chunks that are not fmt or data are
  // skipped.
  while (o + 8 <= b.size()) {
    std::string id(b.begin() + long(o), b.begin() + long(o) + 4);
    size_t len = U32(b, o + 4);
    // A chunk that runs past the end of the file rejects the whole file.
    if (o + 8 + len > b.size()) return std::nullopt;
    if (id == "fmt ") {
      if (len < 16) return std::nullopt;
      w.format = int(U16(b, o + 8));
      w.channels = int(U16(b, o + 10));
      w.rate = int(U32(b, o + 12));
      // Offset 22 of the chunk, counted from its body at +8, is bits per sample. Byte rate and
      // block align between rate and bits are not needed.
      w.bits = int(U16(b, o + 22));
      fmt = true;
    } else if (id == "data") {
      // A data chunk before fmt, or with anything but 16-bit samples, is rejected.
      if (!fmt || w.bits != 16 || w.channels < 1) return std::nullopt;
      // The loop steps one whole frame of all channels and keeps the first sample. In stereo it
      // moves 4 bytes at a time and reads the left channel.
      for (size_t i = 0; i + 2 * size_t(w.channels) <= len; i += 2 * size_t(w.channels))
        w.samples.push_back(int16_t(U16(b, o + 8 + i)));
      data = true;
    }
    // Odd-length chunks are followed by one pad byte, which is skipped with the chunk.
    o += 8 + len + (len & 1);
  }
  if (!fmt || !data) return std::nullopt;
  return w;
}

double Rms(const Wav& w, double from, double to) {
  // Seconds are turned into sample indices and the end is clamped to the sample count. At 22050
  // Hz, 0 to 0.01 covers 220 samples.
  size_t a = size_t(from * w.rate), e = std::min(w.samples.size(), size_t(to * w.rate));
  double s = 0;
  for (size_t i = a; i < e; ++i) s += double(w.samples[i]) * w.samples[i];
  // Dividing by 32768 puts full scale at 1, so a full-scale sine measures about 0.707; an empty
  // window gives 0.
  return e > a ? std::sqrt(s / double(e - a)) / 32768.0 : 0;
}

TEST(Assets, SoundsArePcmWavOfTheRightLength) {
  struct Case {
    const char* file;
    double minSeconds, maxSeconds;
  };
  for (const Case& c : {Case{"SOUND/SHOT.WAV", 0.08, 0.2}, Case{"SOUND/BOM.WAV", 0.4, 0.8}}) {
    SCOPED_TRACE(c.file);
    auto b = ReadAll(c.file);
    ASSERT_GE(b.size(), 44u);
    // The canonical layout: format at byte 20, data size at byte 40, samples from byte 44.
    EXPECT_EQ(U16(b, 20), 1u);
    // The data length equals everything after byte 44, so the file holds no extra chunks.
    EXPECT_EQ(U32(b, 40), b.size() - 44);
    auto w = ParseWav(b);
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->format, 1);
    EXPECT_GE(w->rate, 11025);
    double seconds = double(w->samples.size()) / w->rate;
    EXPECT_GE(seconds, c.minSeconds);
    EXPECT_LE(seconds, c.maxSeconds);
    // Loud from the start and silent at the cut, so restarts neither lag nor click.
    EXPECT_GT(Rms(*w, 0, 0.01), 0.1);
    // The last sample must lie within 600 of zero out of ±32768, so a cut at the end of the sound
    // does not click.
    EXPECT_LT(std::abs(int(w->samples.back())), 600);
  }
}

TEST(Assets, ExplosionCarriesInItsFirstFiftyMilliseconds) {
  auto w = ParseWav(ReadAll("SOUND/BOM.WAV"));
  ASSERT_TRUE(w.has_value());
  const double head = Rms(*w, 0, 0.05);
  double loudest = 0;
  // The 50 ms windows step by 25 ms, so each overlaps its neighbour by half.
  for (double t = 0; t + 0.05 <= double(w->samples.size()) / w->rate; t += 0.025)
    loudest = std::max(loudest, Rms(*w, t, t + 0.05));
  EXPECT_GE(head, 0.2);
  EXPECT_GE(head, loudest * 0.95);  // no window is louder than the opening one
  EXPECT_LT(Rms(*w, 0.35, 0.4), head * 0.5);  // and it decays
}

// ---------------------------------------------------------------- music

struct Midi {
  // A format of −1 marks a header not yet read. trackEnds holds one entry per track, in file
  // order.
  int format = -1, division = 0;
  std::vector<int> trackEnds;  // tick of each end-of-track
  std::map<int, uint32_t> tempos;  // tick -> microseconds per quarter
  int noteOns = 0, drumNotes = 0, programs = 0, unmatched = 0;
};

// Reads up to four 7-bit groups, high bit first, with bit 7 meaning "more follows"; 0x81 0x00
// gives 128. Running off the end or needing a fifth byte clears ok. ok is never set true here, so
// callers start it at true.
uint32_t Vlq(const std::vector<uint8_t>& b, size_t& o, size_t end, bool& ok) {
  uint32_t v = 0;
  for (int i = 0; i < 4; ++i) {
    if (o >= end) break;
    uint8_t c = b[o++];
    v = (v << 7) | (c & 0x7F);
    if (!(c & 0x80)) return v;
  }
  ok = false;
  return 0;
}

std::optional<Midi> ParseMidi(const std::vector<uint8_t>& b) {
  // The header chunk must be exactly 6 bytes long: format, track count and division, each
  // big-endian 16-bit.
  if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || BE32(b, 4) != 6)
    return std::nullopt;
  Midi m;
  m.format = (b[8] << 8) | b[9];
  int tracks = (b[10] << 8) | b[11];
  m.division = (b[12] << 8) | b[13];
  // A division with bit 15 set is SMPTE timing, which Seconds cannot convert, so it is refused
  // along with zero.
  if (m.division <= 0 || m.division >= 0x8000) return std::nullopt;
  size_t o = 14;
  for (int t = 0; t < tracks; ++t) {
    if (o + 8 > b.size() || std::string(b.begin() + long(o), b.begin() + long(o) + 4) != "MTrk")
      return std::nullopt;
    size_t end = o + 8 + BE32(b, o + 4);
    if (end > b.size()) return std::nullopt;
    o += 8;
    int tick = 0, status = 0;
    bool ok = true, ended = false;
    std::map<int, int> open;  // channel*128+key -> count
    while (o < end && ok && !ended) {
      tick += int(Vlq(b, o, end, ok));
      if (!ok || o >= end) return std::nullopt;
      int s = b[o];
      // A byte without the high bit reuses the last status (running status). Meta and
      // system-exclusive events reset status to 0, so a data byte right after them is rejected on
      // the next line.
      if (s & 0x80) ++o, status = s;
      if (!status) return std::nullopt;
      if (status == 0xFF) {
        if (o >= end) return std::nullopt;
        int type = b[o++];
        uint32_t len = Vlq(b, o, end, ok);
        if (!ok || o + len > end) return std::nullopt;
        // Tempo is three bytes of microseconds per quarter note, keyed by tick; a second tempo at
        // the same tick replaces the first.
        if (type == 0x51 && len == 3) m.tempos[tick] = (b[o] << 16) | (b[o + 1] << 8) | b[o + 2];
        if (type == 0x2F) ended = true;
        o += len;
        status = 0;
      } else if (status == 0xF0 || status == 0xF7) {
        uint32_t len = Vlq(b, o, end, ok);
        if (!ok || o + len > end) return std::nullopt;
        o += len;
        status = 0;
      } else {
        int kind = status & 0xF0, ch = status & 0x0F;
        // Program change (0xC0) and channel pressure (0xD0) carry one data byte; the other channel
        // messages carry two.
        int need = (kind == 0xC0 || kind == 0xD0) ? 1 : 2;
        if (o + size_t(need) > end) return std::nullopt;
        int d1 = b[o], d2 = need == 2 ? b[o + 1] : 0;
        o += size_t(need);
        // A note-on with velocity 0 is treated as a release, as the next branch shows.
        if (kind == 0x90 && d2 > 0) {
          ++m.noteOns;
          if (ch == 9) ++m.drumNotes;
          ++open[ch * 128 + d1];
        } else if (kind == 0x80 || (kind == 0x90 && d2 == 0)) {
          // A release that finds no open note on that channel and key adds to unmatched.
          if (open[ch * 128 + d1]-- <= 0) ++m.unmatched;
        } else if (kind == 0xC0) {
          ++m.programs;
        }
      }
    }
    // The end-of-track event must be the last thing in the chunk, leaving o exactly on end.
    if (!ok || !ended || o != end) return std::nullopt;  // end of track closes the chunk
    // Any note still open when its track ends counts as unmatched.
    for (auto& [k, n] : open) m.unmatched += std::abs(n);
    m.trackEnds.push_back(tick);
  }
  return m;
}

// Converts a tick count to seconds piece by piece, using 500000 µs per quarter (120 bpm) until the
// first tempo event. With division 480 and no tempos, 960 ticks give 960 × 500000 / 480 / 1e6 =
// 1.0 s.
double Seconds(const Midi& m, int ticks) {
  double s = 0;
  int at = 0;
  uint32_t tempo = 500000;
  for (auto [tick, t] : m.tempos) {
    if (tick >= ticks) break;
    s += double(tick - at) * tempo / m.division / 1e6;
    at = tick;
    tempo = t;
  }
  return s + double(ticks - at) * tempo / m.division / 1e6;
}

TEST(Assets, SongsParseLoopOnABarLineAndLastOneToTwoMinutes) {
  for (const char* f : kSongs) {
    SCOPED_TRACE(f);
    auto m = ParseMidi(ReadAll(f));
    ASSERT_TRUE(m.has_value()) << "does not parse";
    EXPECT_EQ(m->format, 1);
    ASSERT_GE(m->trackEnds.size(), 3u);
    const int end = *std::max_element(m->trackEnds.begin(), m->trackEnds.end());
    for (int e : m->trackEnds) EXPECT_EQ(e, end) << "tracks end together";
    // A bar of four quarters is 4 × division ticks, so with division 480 the end must fall on a
    // multiple of 1920.
    EXPECT_EQ(end % (4 * m->division), 0) << "the loop point is a bar line";
    const double s = Seconds(*m, end);
    EXPECT_GE(s, 60.0);
    EXPECT_LE(s, 120.0);
    EXPECT_GT(m->noteOns, 300);
    // drumNotes counts channel index 9, the tenth channel.
    EXPECT_GT(m->drumNotes, 100) << "a drum part on channel 10";
    EXPECT_GE(m->programs, 3) << "General MIDI instruments chosen";
    EXPECT_EQ(m->unmatched, 0) << "every note is released";
  }
}

TEST(Assets, SongsAreDistinctAndTheStageThemesRiseInTempo) {
  std::vector<std::vector<uint8_t>> all;
  for (const char* f : kSongs) all.push_back(ReadAll(f));
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i], all[j]) << kSongs[i] << " " << kSongs[j];
  auto tempo = [](const char* f) {
    auto m = ParseMidi(ReadAll(f));
    // Turns the first tempo into beats per minute: 500000 µs per quarter gives 120. A song that
    // fails to parse or has no tempo gives 0.
    return m && !m->tempos.empty() ? 60e6 / m->tempos.begin()->second : 0.0;
  };
  EXPECT_LT(tempo("MIDI/TVX1.MID"), tempo("MIDI/TVX2.MID"));
  EXPECT_LT(tempo("MIDI/TVX2.MID"), tempo("MIDI/TVX3.MID"));
  EXPECT_LT(tempo("MIDI/TVXEND.MID"), tempo("MIDI/TVX1.MID"));
}

// ---------------------------------------------------------------- determinism

TEST(Assets, TheGeneratorWritesTheSameBytesEveryRun) {
  // The determinism check runs only where the generator program sits beside the tests.
  if (!fs::exists("assetgen")) GTEST_SKIP() << "no generator in this folder";
  // The process id in the folder name keeps parallel runs from writing into each other's output.
  const fs::path out = fs::temp_directory_path() / ("assets_rerun_" + std::to_string(::getpid()));
  fs::remove_all(out);
  const std::string cmd = "./assetgen '" + out.string() + "'";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::vector<std::string> files;
  for (const PictureSpec& p : Pictures()) files.push_back(std::string("IMAGE/") + p.file);
  files.insert(files.end(), std::begin(kSounds), std::end(kSounds));
  files.insert(files.end(), std::begin(kSongs), std::end(kSongs));
  // Every picture, sound and song from the rerun must match the files in the working folder byte
  // for byte.
  for (const std::string& f : files) EXPECT_TRUE(ReadAll(f) == ReadAll(out / f)) << f;
  // The rerun folder is removed again so repeated runs do not leave copies in the temporary
  // directory.
  fs::remove_all(out);
}

}  // namespace
