// Screenshots: header fields, pixel order and colours, failures.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/elDraw.h"
#include "support/draw.h"

namespace {

// Reads the whole file in binary mode.
std::vector<uint8_t> ReadAll(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}
// Little-endian reads at a byte offset, matching the BMP header's layout.
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}
uint32_t U16(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8;
}

class ScreenshotTest : public DrawTest {
protected:
  // The back buffer is 120x8, so some requested areas reach past it.
  int ScreenW() const override { return 120; }
  int ScreenH() const override { return 8; }
};

struct SizeCase {
  int w, h;
  // Each row holds 3 bytes per pixel, rounded up to a multiple of 4.
  uint32_t rowSize;
};

TEST_F(ScreenshotTest, HeaderFieldsFollowTheAreaAsked) {
  // For example, 101 x 3 = 303 is rounded up to 304, and 1 x 3 = 3 is rounded up to 4.
  for (const SizeCase c : {SizeCase{101, 3, 304}, SizeCase{4, 2, 12}, SizeCase{1, 1, 4},
                           SizeCase{120, 8, 360}, SizeCase{0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
    ASSERT_EQ(elDraw::SaveBmp("SHOT.BMP", c.w, c.h), 1);
    const auto b = ReadAll(folder / "SHOT.BMP");
    const uint32_t image = c.rowSize * uint32_t(c.h);
    // The header is 58 bytes: 14 file bytes, 40 info bytes, then 4 zero bytes read at offset 54.
    ASSERT_EQ(b.size(), 58 + image);
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(U32(b, 2), 58 + image);
    EXPECT_EQ(U32(b, 6), 0u);
    EXPECT_EQ(U32(b, 10), 58u);
    EXPECT_EQ(U32(b, 14), 40u);
    EXPECT_EQ(U32(b, 18), uint32_t(c.w));
    EXPECT_EQ(U32(b, 22), uint32_t(c.h));
    EXPECT_EQ(U16(b, 26), 1u);
    EXPECT_EQ(U16(b, 28), 24u);
    EXPECT_EQ(U32(b, 30), 0u);
    EXPECT_EQ(U32(b, 34), image);
    // The resolution fields hold 2834 pixels per metre.
    EXPECT_EQ(U32(b, 38), 2834u);
    EXPECT_EQ(U32(b, 42), 2834u);
    EXPECT_EQ(U32(b, 46), 0u);
    EXPECT_EQ(U32(b, 50), 0u);
    EXPECT_EQ(U32(b, 54), 0u);
  }
}

TEST_F(ScreenshotTest, RowsBottomUpInBlueGreenRedWithPadding) {
  // Play area narrowed: the saved area still starts at the back buffer's corner.
  elDraw::SetArea(50, 4, 60, 6);
  Back().Row(0)[0] = 0xFFFF;                   // white
  Back().Row(0)[1] = drawtest::P565(0xFF0000);  // red
  Back().Row(1)[0] = drawtest::P565(0x0000FF);  // blue
  Back().Row(1)[2] = drawtest::P565(0x00FF00);  // green
  std::fill(Back().Row(1) + 3, Back().Row(1) + 120, 0xFFFF);  // beyond the area: not saved
  ASSERT_EQ(elDraw::SaveBmp("SHOT.BMP", 3, 2), 1);
  const auto b = ReadAll(folder / "SHOT.BMP");
  ASSERT_EQ(b.size(), 58u + 12 * 2);
  // First stored row is the bottom one (y 1), then y 0; three zero bytes pad each row.
  const std::vector<uint8_t> pixels(b.begin() + 58, b.end());
  // Bytes run blue, green, red, and a full channel is saved as 248. The bottom row is blue
  // (248,0,0), black, then green (0,248,0), plus padding. The top row is white (248,248,248), red
  // (0,0,248), then black, plus padding.
  const std::vector<uint8_t> expected = {248, 0, 0,   0,   0,   0,   0,   248, 0, 0, 0, 0,
                                         248, 248, 248, 0, 0, 248, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(pixels, expected);
}

TEST_F(ScreenshotTest, AreaBeyondTheBackBufferIsBlack) {
  std::fill(Back().pixels.begin(), Back().pixels.end(), 0xFFFF);
  ASSERT_EQ(elDraw::SaveBmp("BIG.BMP", 130, 10), 1);
  const auto b = ReadAll(folder / "BIG.BMP");
  // 130 x 3 = 390, padded to 392.
  const size_t row = 392;  // 390 rounded up
  ASSERT_EQ(b.size(), 58 + row * 10);
  // Stored rows 0 and 1 are screen rows 9 and 8, below the back buffer.
  for (size_t i = 0; i < row * 2; ++i) ASSERT_EQ(b[58 + i], 0) << i;
  const size_t top = 58 + row * 9;  // screen row 0
  // Column 119 is the last one inside the buffer, and column 120 is past it.
  EXPECT_EQ(b[top + 119 * 3], 248);
  EXPECT_EQ(b[top + 120 * 3], 0);
}

TEST_F(ScreenshotTest, NegativeSizesWriteAnEmptyPicture) {
  // Negative sizes are written as a 0x0 picture.
  ASSERT_EQ(elDraw::SaveBmp("NEG.BMP", -5, -1), 1);
  const auto b = ReadAll(folder / "NEG.BMP");
  ASSERT_EQ(b.size(), 58u);
  EXPECT_EQ(U32(b, 18), 0u);
  EXPECT_EQ(U32(b, 22), 0u);
}

TEST_F(ScreenshotTest, FileThatCannotBeCreatedFails) {
  EXPECT_EQ(elDraw::SaveBmp("NO-SUCH-FOLDER/SHOT.BMP", 4, 4), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "NO-SUCH-FOLDER"));
  // A file that cannot be created fails without a message box.
  EXPECT_EQ(Boxes(), 0);
}

TEST_F(ScreenshotTest, LockFailureWritesNothing) {
  // Only one lock fails, so the second save works.
  Back().failLocks = 1;
  EXPECT_EQ(elDraw::SaveBmp("SHOT.BMP", 4, 4), 0);
  EXPECT_FALSE(std::filesystem::exists(folder / "SHOT.BMP"));
  EXPECT_EQ(elDraw::SaveBmp("SHOT.BMP", 4, 4), 1);
}

TEST_F(ScreenshotTest, FullScreenSizes) {
  // 800 x 600 from the game's screen size: rows of 2400 bytes.
  elDraw::End();
  ASSERT_EQ(elDraw::Screen(800, 600, 2), 1);
  ASSERT_EQ(elDraw::SaveBmp("FULL.BMP", 800, 600), 1);
  // 800 x 3 = 2400 needs no padding. 2400 x 600 + 58 = 1440058.
  EXPECT_EQ(std::filesystem::file_size(folder / "FULL.BMP"), 1440058u);
  const auto b = ReadAll(folder / "FULL.BMP");
  EXPECT_EQ(U32(b, 34), 1440000u);
}

}  // namespace
