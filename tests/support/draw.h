#pragma once
// Pieces shared by the drawing tests: BMP files made in memory, and a fixture with the
// headless platform, a screen set up and a program folder of its own for IMAGE/ files.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "platform/files.h"
#include "support/headless.h"

namespace drawtest {

inline void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = v & 0xFF;
  b[at + 1] = (v >> 8) & 0xFF;
}
inline void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = (v >> (8 * i)) & 0xFF;
}

// File header and a 40-byte information header; the pixel data starts at `offset`.
inline std::vector<uint8_t> Header(int w, int h, int bpp, uint32_t compression, uint32_t colors,
                                   uint32_t offset, size_t total) {
  std::vector<uint8_t> b(total, 0);
  b[0] = 'B';
  b[1] = 'M';
  Put32(b, 2, static_cast<uint32_t>(total));
  Put32(b, 10, offset);
  Put32(b, 14, 40);
  Put32(b, 18, static_cast<uint32_t>(w));
  Put32(b, 22, static_cast<uint32_t>(h));
  Put16(b, 26, 1);
  Put16(b, 28, static_cast<uint32_t>(bpp));
  Put32(b, 30, compression);
  Put32(b, 46, colors);
  return b;
}

// An uncompressed 24-bit picture; rgb(x, y) gives 0x00RRGGBB, y counted from the top.
inline std::vector<uint8_t> Bmp24(int w, int h, const std::function<uint32_t(int, int)>& rgb,
                                  bool topDown = false) {
  const int row = (w * 3 + 3) & ~3;
  std::vector<uint8_t> b = Header(w, topDown ? -h : h, 24, 0, 0, 54, 54 + size_t(row) * h);
  for (int y = 0; y < h; ++y) {
    const int fileRow = topDown ? y : h - 1 - y;
    for (int x = 0; x < w; ++x) {
      const uint32_t c = rgb(x, y);
      uint8_t* p = &b[54 + size_t(fileRow) * row + x * 3];
      p[0] = c & 0xFF;
      p[1] = (c >> 8) & 0xFF;
      p[2] = (c >> 16) & 0xFF;
    }
  }
  return b;
}

// An uncompressed 8-bit picture with the given palette (0x00RRGGBB) and indices, top row first.
inline std::vector<uint8_t> Bmp8(int w, int h, const std::vector<uint32_t>& palette,
                                 const std::vector<uint8_t>& indices) {
  const int row = (w + 3) & ~3;
  const uint32_t offset = 54 + uint32_t(palette.size()) * 4;
  std::vector<uint8_t> b = Header(w, h, 8, 0, uint32_t(palette.size()), offset,
                                  offset + size_t(row) * h);
  for (size_t i = 0; i < palette.size(); ++i) Put32(b, 54 + i * 4, palette[i]);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) b[offset + size_t(h - 1 - y) * row + x] = indices[y * w + x];
  return b;
}

// An 8-bit RLE picture from a palette and a raw RLE stream.
inline std::vector<uint8_t> BmpRle8(int w, int h, const std::vector<uint32_t>& palette,
                                    const std::vector<uint8_t>& stream) {
  const uint32_t offset = 54 + uint32_t(palette.size()) * 4;
  std::vector<uint8_t> b = Header(w, h, 8, 1, uint32_t(palette.size()), offset,
                                  offset + stream.size());
  for (size_t i = 0; i < palette.size(); ++i) Put32(b, 54 + i * 4, palette[i]);
  std::copy(stream.begin(), stream.end(), b.begin() + offset);
  return b;
}

inline void WriteFile(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// 5-6-5 value of a 0x00RRGGBB colour, channel tops kept.
constexpr uint16_t P565(uint32_t rgb) {
  return uint16_t((((rgb >> 19) & 31) << 11) | (((rgb >> 10) & 63) << 5) | ((rgb >> 3) & 31));
}

}  // namespace drawtest

// The headless platform, a program folder of the test's own, and elDraw::Screen set up.
class DrawTest : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::filesystem::current_path() /
             ("draw-test-" + std::string(info->test_suite_name()) + "-" + info->name());
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder / "IMAGE");
    platform::SetProgramFolder(folder);
    elSystem::FullScreen = 0;
    elSystem::MouseClipOn = 0;
    Window().Create(platform::WindowSpec{});
    elDraw::SetColorKey(0);
    ASSERT_EQ(elDraw::Screen(ScreenW(), ScreenH(), 2), 1);
    platform::RecordedBoxes().clear();
  }
  void TearDown() override {
    elDraw::End();
    elDraw::TransitionCounter = elDraw::TransitionDir = elDraw::TransitionKind = 0;
    elDraw::TransitionLength = 0;
    elDraw::ViewerOn = 0;
    elDraw::ViewerHeight = 0;
    platform::SetProgramFolder({});
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    HeadlessTest::TearDown();
  }
  virtual int ScreenW() const { return 800; }
  virtual int ScreenH() const { return 600; }

  // Writes IMAGE/<name> beside the program.
  void Picture(const std::string& name, const std::vector<uint8_t>& bytes) {
    drawtest::WriteFile(folder / name, bytes);
  }
  platform::Surface& Back() { return *elDraw::BackBufferSurface(); }
  uint16_t BackPixel(int x, int y) { return Back().Row(y)[x]; }
  int Boxes() const { return static_cast<int>(platform::RecordedBoxes().size()); }
  std::string LastBox() const {
    return platform::RecordedBoxes().empty() ? "" : platform::RecordedBoxes().back().text;
  }

  std::filesystem::path folder;
};
