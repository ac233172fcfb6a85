// Reading BMP files: the depths and compressions SDL's loader takes, and malformed files.
#include "support/draw.h"

#include <unistd.h>

#include <algorithm>

#include "platform/bitmap.h"

using namespace drawtest;

namespace {

// Wraps LoadBmpMemory over a byte vector; an empty optional means the bytes were refused.
std::optional<platform::Image> Read(const std::vector<uint8_t>& b) {
  return platform::LoadBmpMemory(b.data(), b.size());
}

// Entries are 0xRRGGBB, so index i of a palette-based picture reads back as entry i.
const std::vector<uint32_t> Palette4 = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};

}  // namespace

TEST(DrawBmp, ReadsTheCommonLayouts) {
  // The factors 1 to 6 never carry from one byte into the next, so each pixel gets a distinct
  // grey-ish value.
  auto colour = [](int x, int y) { return 0x010203u * uint32_t(1 + x + 3 * y); };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::vector<uint32_t> expected;  // top row first
  };
  // Expected pixels are listed top row first, whatever order the file stores its rows in.
  std::vector<uint32_t> gradient;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) gradient.push_back(colour(x, y));

  // 16-bit 5-5-5: red, green, blue, white in one row of 4 (8 bytes, no padding).
  std::vector<uint8_t> b16 = Header(4, 1, 16, 0, 0, 54, 62);
  // Each five-bit channel at 31 must come back as 255.
  const uint16_t px16[4] = {0x7C00, 0x03E0, 0x001F, 0x7FFF};
  for (int i = 0; i < 4; ++i) Put16(b16, 54 + 2 * i, px16[i]);

  // 32-bit with bit fields (B, G, R order swapped in the masks: red low).
  std::vector<uint8_t> b32 = Header(2, 1, 32, 3, 0, 66, 74);
  Put32(b32, 54, 0x000000FF);
  Put32(b32, 58, 0x0000FF00);
  Put32(b32, 62, 0x00FF0000);
  Put32(b32, 66, 0x00000011);  // red 0x11
  Put32(b32, 70, 0x00330000);  // blue 0x33

  // 4-bit, 3 pixels: indices 1, 2, 3.
  std::vector<uint8_t> b4 = Header(3, 1, 4, 0, 4, 70, 74);
  for (int i = 0; i < 4; ++i) Put32(b4, 54 + 4 * i, Palette4[i]);
  b4[70] = 0x12;
  b4[71] = 0x30;

  // 1-bit, 2x2 checkerboard, rows stored bottom-up.
  std::vector<uint8_t> b1 = Header(2, 2, 1, 0, 2, 62, 70);
  Put32(b1, 54, 0x000000);
  Put32(b1, 58, 0xFFFFFF);
  b1[62] = 0x40;  // bottom row: 0 1
  b1[66] = 0x80;  // top row: 1 0

  // RLE8, 4x2: bottom row "run of 4 of index 1", top row "literal 2 3 1" then "1 of 2".
  const std::vector<uint8_t> rle = {4, 1, 0, 0, 0, 3, 2, 3, 1, 0, 1, 2, 0, 1};

  // RLE8, 2040x1 of index 1 in eight runs of 255: the most pixels two bytes can code.
  std::vector<uint8_t> dense;
  for (int i = 0; i < 8; ++i) dense.insert(dense.end(), {255, 1});
  dense.insert(dense.end(), {0, 1});

  // RLE4, 4x1: a run of 4 alternating 1 and 2.
  std::vector<uint8_t> r4 = Header(4, 1, 4, 2, 4, 70, 74);
  for (int i = 0; i < 4; ++i) Put32(r4, 54 + 4 * i, Palette4[i]);
  r4[70] = 4;
  r4[71] = 0x12;
  r4[72] = 0;
  r4[73] = 1;

  // OS/2 core header, 24-bit, 1x1.
  std::vector<uint8_t> core(14 + 12 + 4, 0);
  core[0] = 'B';
  core[1] = 'M';
  Put32(core, 10, 26);
  Put32(core, 14, 12);
  Put16(core, 18, 1);
  Put16(core, 20, 1);
  Put16(core, 22, 1);
  Put16(core, 24, 24);
  core[26] = 0x30;  // blue
  core[27] = 0x20;
  core[28] = 0x10;

  const Case cases[] = {
      {"24-bit bottom-up", Bmp24(3, 2, colour), gradient},
      {"24-bit top-down", Bmp24(3, 2, colour, true), gradient},
      {"8-bit palette", Bmp8(2, 2, Palette4, {0, 1, 2, 3}), {0, 0xFF0000, 0x00FF00, 0x0000FF}},
      {"16-bit 5-5-5", b16, {0xFF0000, 0x00FF00, 0x0000FF, 0xFFFFFF}},
      {"32-bit bit fields", b32, {0x110000, 0x000033}},
      {"4-bit palette", b4, {0xFF0000, 0x00FF00, 0x0000FF}},
      {"1-bit", b1, {0xFFFFFF, 0, 0, 0xFFFFFF}},
      {"RLE8", BmpRle8(4, 2, Palette4, rle),
       {0x00FF00, 0x0000FF, 0xFF0000, 0x00FF00, 0xFF0000, 0xFF0000, 0xFF0000, 0xFF0000}},
      {"RLE4", r4, {0xFF0000, 0x00FF00, 0xFF0000, 0x00FF00}},
      {"RLE8 at its densest", BmpRle8(2040, 1, Palette4, dense), std::vector<uint32_t>(2040, 0xFF0000)},
      {"core header", core, {0x102030}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto image = Read(c.bytes);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->pixels, c.expected);
  }
}

// The cases edit one valid file. The fields used are the standard info-header offsets: pixel
// offset 10, header size 14, width 18, height 22, depth 28, compression 30, palette count 46.
TEST(DrawBmp, RefusesMalformedFiles) {
  const std::vector<uint8_t> good = Bmp24(4, 4, [](int, int) { return 0xFFFFFFu; });
  ASSERT_TRUE(Read(good).has_value());
  auto with = [&](const std::function<void(std::vector<uint8_t>&)>& change) {
    std::vector<uint8_t> b = good;
    change(b);
    return b;
  };
  const std::vector<uint8_t> eightBit = Bmp8(2, 2, Palette4, {0, 1, 2, 3});
  auto with8 = [&](const std::function<void(std::vector<uint8_t>&)>& change) {
    std::vector<uint8_t> b = eightBit;
    change(b);
    return b;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty", {}},
      {"only the file header", std::vector<uint8_t>(good.begin(), good.begin() + 14)},
      {"pixels cut short", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"bad magic", with([](auto& b) { b[0] = 'X'; })},
      {"odd header size", with([](auto& b) { Put32(b, 14, 41); })},
      {"header past the end", with([](auto& b) { Put32(b, 14, 124); b.resize(100); })},
      {"width 0", with([](auto& b) { Put32(b, 18, 0); })},
      {"negative width", with([](auto& b) { Put32(b, 18, uint32_t(-4)); })},
      {"height 0", with([](auto& b) { Put32(b, 22, 0); })},
      {"size that overflows", with([](auto& b) { Put32(b, 18, 0x40000000); Put32(b, 22, 0x40000000); })},
      {"most negative height", with([](auto& b) { Put32(b, 22, 0x80000000u); })},
      {"depth 7", with([](auto& b) { Put16(b, 28, 7); })},
      {"unknown compression", with([](auto& b) { Put32(b, 30, 9); })},
      {"RLE8 on 24 bits", with([](auto& b) { Put32(b, 30, 1); })},
      {"pixel offset past the end", with([](auto& b) { Put32(b, 10, 0x7FFFFFFF); })},
      {"pixel offset inside the header", with([](auto& b) { Put32(b, 10, 20); })},
      {"palette larger than the depth", with8([](auto& b) { Put32(b, 46, 300); })},
      {"palette past the end", with8([](auto& b) { Put32(b, 46, 200); })},
      {"bit fields with an empty mask",
       [] {
         std::vector<uint8_t> b = Header(1, 1, 32, 3, 0, 66, 70);
         Put32(b, 54, 0xFF0000);
         Put32(b, 58, 0);
         Put32(b, 62, 0xFF);
         return b;
       }()},
      {"RLE8 run past the row", BmpRle8(4, 1, Palette4, {5, 1, 0, 1})},
      {"RLE8 literal past the file", BmpRle8(4, 1, Palette4, {0, 4, 1, 2})},
      {"RLE8 literal past the row", BmpRle8(2, 1, Palette4, {0, 4, 1, 2, 1, 2, 0, 1})},
      {"RLE8 move past the picture", BmpRle8(4, 2, Palette4, {0, 2, 9, 0, 1, 1, 0, 1})},
      {"RLE8 pixels below the last row", BmpRle8(2, 1, Palette4, {0, 0, 2, 1, 0, 1})},
      {"RLE8 without its end mark", BmpRle8(2, 1, Palette4, {2, 1, 0, 0})},
      {"RLE8 top-down", with8([](auto& b) { Put32(b, 30, 1); Put32(b, 22, uint32_t(-2)); })},
      // 4096x4096 pixels declared in 120 bytes: the picture ends at once, or moves to its end.
      {"RLE8 far more pixels than the file codes",
       [] {
         // The end mark comes first and only zeros follow, so almost none of the declared pixels
         // are coded.
         std::vector<uint8_t> b = BmpRle8(4096, 4096, Palette4, {0, 1});
         b.resize(120, 0);
         return b;
       }()},
      {"RLE8 moved through", BmpRle8(4096, 4096, Palette4, {0, 2, 255, 255, 0, 2, 255, 255, 0, 1})},
      {"RLE4 far more pixels than the file codes",
       [] {
         // The same bytes relabelled as 4-bit RLE4, still declaring 4096 x 4096 pixels.
         std::vector<uint8_t> b = BmpRle8(4096, 4096, Palette4, {0, 1});
         Put16(b, 28, 4);
         Put32(b, 30, 2);
         return b;
       }()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_FALSE(Read(c.bytes).has_value());
  }
  // A null pointer with a nonzero size is refused, as is a path that does not exist.
  EXPECT_FALSE(platform::LoadBmpMemory(nullptr, 100).has_value());
  EXPECT_FALSE(platform::LoadBmpFile("/nonexistent/IMAGE/X.BMP").has_value());
}

// Reading a file a row at a time gives the same picture as reading it whole, for the plain
// 24-bit files read straight from the file and for the kinds that go through the whole read.
TEST(DrawBmp, RowsFromAFileMatchTheWholePicture) {
  auto colour = [](int x, int y) { return 0x0A0B0Cu * uint32_t(1 + x + 7 * y) ^ 0x503010u; };
  // 24-bit with a 124-byte information header: the pixels move behind it.
  std::vector<uint8_t> v5 = Bmp24(5, 3, colour);
  v5.insert(v5.begin() + 54, 84, 0);
  Put32(v5, 2, uint32_t(v5.size()));
  Put32(v5, 10, 54 + 84);
  Put32(v5, 14, 124);
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"24-bit bottom-up, rows padded", Bmp24(5, 3, colour)},
      {"24-bit top-down", Bmp24(4, 3, colour, true)},
      {"24-bit, 124-byte header", v5},
      {"24-bit, more rows than one block", Bmp24(700, 40, colour)},
      {"8-bit palette", Bmp8(2, 2, Palette4, {0, 1, 2, 3})},
      {"RLE8", BmpRle8(4, 2, Palette4, {4, 1, 0, 0, 0, 3, 2, 3, 1, 0, 1, 2, 0, 1})},
  };
  // The process id in the name keeps concurrent test runs from sharing the file.
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("bmp-rows-" + std::to_string(::getpid()) + ".bmp");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteFile(file, c.bytes);
    const auto whole = platform::LoadBmpFile(file);
    ASSERT_TRUE(whole.has_value());
    std::vector<uint32_t> pixels;
    std::vector<int> seen;
    // The first callback gets the size and returns whether to go on. The second gets each row's
    // index and its width of RGB values. The test checks that each row arrives exactly once and
    // that together they equal the whole read.
    const bool read = platform::ReadBmpFileRows(
        file,
        [&](int w, int h) {
          EXPECT_EQ(w, whole->width);
          EXPECT_EQ(h, whole->height);
          // A marker value fills the picture, so any row that is never delivered shows up as a
          // mismatch.
          pixels.assign(size_t(w) * h, 0xDEADBEEF);
          seen.assign(size_t(h), 0);
          return true;
        },
        [&](int y, const uint32_t* rgb) {
          ++seen[size_t(y)];
          std::copy(rgb, rgb + whole->width, pixels.begin() + ptrdiff_t(y) * whole->width);
        });
    EXPECT_TRUE(read);
    EXPECT_EQ(pixels, whole->pixels);
    EXPECT_EQ(seen, std::vector<int>(size_t(whole->height), 1));
  }

  // Refused sizes, cut files and missing files hand over nothing.
  int rows = 0;
  auto count = [&](int, const uint32_t*) { ++rows; };
  WriteFile(file, Bmp24(4, 4, colour));
  // A size callback returning false, a file one byte short and a missing file each return false.
  // No row is handed over in any of them, so rows stays 0.
  EXPECT_FALSE(platform::ReadBmpFileRows(file, [](int, int) { return false; }, count));
  std::vector<uint8_t> cut = Bmp24(4, 4, colour);
  cut.pop_back();
  WriteFile(file, cut);
  EXPECT_FALSE(platform::ReadBmpFileRows(file, [](int, int) { return true; }, count));
  EXPECT_FALSE(platform::ReadBmpFileRows("/nonexistent/IMAGE/X.BMP",
                                         [](int, int) { return true; }, count));
  EXPECT_EQ(rows, 0);
  std::filesystem::remove(file);
}
