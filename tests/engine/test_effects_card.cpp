// A test card: every effect drawn once, each in its own 80x80 cell, over colour bars. The test
// checks that nothing lands outside the play area but where the hardware stretch is meant to
// show; with EFFECTS_CARD=<file.bmp> in the environment it also saves the card for the eye.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <vector>

#include "engine/elSystem.h"
#include "engine/random.h"
#include "support/draw.h"

namespace {

// The 640x480 card has a play area on rows 40 to 439 and a 40-row band above and below it. The
// 80-pixel cells form 8 columns and 5 rows, which is 40 cells, and the 39 effects fill cells 0 to
// 38.
constexpr int CardW = 640, CardH = 480, Top = 40, Bottom = 440, Cell = 80;

// The top 5 bits of red and blue and the top 6 of green are kept. For example, Rgb(200, 200, 0)
// gives (25 << 11) | (50 << 5) = 52800.
uint16_t Rgb(int r, int g, int b) {  // 8-bit channels to 5-6-5
  return uint16_t(((r >> 3) << 11) | ((g >> 2) << 5) | (b >> 3));
}

class EffectsCard : public DrawTest {
protected:
  int ScreenW() const override { return CardW; }
  int ScreenH() const override { return CardH; }

  // Writes the back buffer as an uncompressed 24-bit BMP. A 14-byte file header and a 40-byte info
  // header put the pixels at offset 54. Each row is 1920 bytes, already a multiple of 4, so no row
  // padding is needed.
  void SaveBmp(const char* path) {
    const platform::Surface& b = *elDraw::BackBufferSurface();
    const int row = CardW * 3;
    std::vector<uint8_t> out(54 + size_t(row) * CardH, 0);
    auto put32 = [&](size_t at, uint32_t v) {
      for (int i = 0; i < 4; ++i) out[at + i] = (v >> (8 * i)) & 0xFF;
    };
    out[0] = 'B';
    out[1] = 'M';
    // Bytes 2, 10 and 14 hold the whole file size, the pixel data offset and the info header size.
    // The compression and image-size fields stay zero, which means uncompressed.
    put32(2, uint32_t(out.size()));
    put32(10, 54);
    put32(14, 40);
    put32(18, CardW);
    // A positive height marks the rows as stored bottom-up.
    put32(22, CardH);
    out[26] = 1;
    out[28] = 24;
    for (int y = 0; y < CardH; ++y)
      for (int x = 0; x < CardW; ++x) {
        // Because the rows are bottom-up, file row y holds screen row CardH - 1 - y.
        const uint16_t p = b.Row(CardH - 1 - y)[x];
        uint8_t* o = &out[54 + size_t(y) * row + x * 3];
        // BMP pixels are blue, green, red. Each 5- or 6-bit channel is shifted back up to 8 bits,
        // with its low bits left zero.
        o[0] = uint8_t((p & 31) << 3);
        o[1] = uint8_t(((p >> 5) & 63) << 2);
        o[2] = uint8_t((p >> 11) << 3);
      }
    // The temporary stream is closed at the end of this statement.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(out.data()), std::streamsize(out.size()));
  }
};

}  // namespace

TEST_F(EffectsCard, EveryEffectOnce) {
  // The effects are clipped to the full width and to rows Top to Bottom.
  elDraw::SetArea(0, Top, CardW, Bottom);
  // A fixed seed and a zero frame time make any effect that uses the random generator or FrameTime
  // draw the same card on every run.
  SeedRand(2024);
  FrameTime = 0.0f;
  // Background: colour bars in the play area, a dark band above and below.
  platform::Surface& back = Back();
  const uint16_t bars[8] = {Rgb(200, 200, 200), Rgb(200, 200, 0), Rgb(0, 200, 200),
                            Rgb(0, 200, 0),     Rgb(200, 0, 200), Rgb(200, 0, 0),
                            Rgb(0, 0, 200),     Rgb(40, 40, 40)};
  for (int y = 0; y < CardH; ++y)
    for (int x = 0; x < CardW; ++x)
      back.Row(y)[x] = (y < Top || y >= Bottom) ? Rgb(16, 16, 48) : bars[(x / 20 + y / 40) % 8];
  // This is the untouched background that the bands are compared against at the end.
  const std::vector<uint16_t> before = back.pixels;
  // The sprite: a shaded 56x56 disc with a bright bar on its right and a notch at its top
  // left, so that turns and mirrors show; black (transparent) around it.
  const int sprite = elDraw::CreateObject(56, 56, 1);
  platform::Surface& s = *elDraw::ObjectSurface(sprite);
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 56; ++x) {
      // d2 < 729 gives a disc of radius 27 about (28, 28). Red falls to 255 - 728 / 4 = 73 at the
      // rim, green rises with x and blue with y, all staying below 256.
      const int dx = x - 28, dy = y - 28, d2 = dx * dx + dy * dy;
      uint16_t v = 0;
      if (d2 < 27 * 27) v = Rgb(255 - d2 / 4, 120 + x * 2, 60 + y * 3);
      if (x >= 40 && x < 48 && y >= 16 && y < 40) v = Rgb(255, 255, 255);
      // The notch is written last, so it overrides the disc with transparent black.
      if (x >= 10 && x < 22 && y >= 8 && y < 18) v = 0;
      s.Row(y)[x] = v;
    }
  // at(i) is the sprite's top-left corner in cell i (column i % 8, row i / 8), inset 12 so that 12
  // + 56 + 12 fills the 80-pixel cell. For example, i = 9 gives (92, 132).
  auto at = [](int i) { return std::pair{(i % 8) * Cell + 12, Top + (i / 8) * Cell + 12}; };
  // For example, cell 37 comes out as {400, 360, 480, 440}, whose bottom is Bottom.
  auto cell = [&](int i) {
    const auto [x, y] = at(i);
    return platform::Rect{x - 12, y - 12, x - 12 + Cell, y - 12 + Cell};
  };
  using namespace elDraw;
  // Entry i draws into cell i. The rotations use the whole cell, from x - 12 to x + 68, as their
  // box.
  const std::vector<std::function<void(int, int)>> effects = {
      [&](int x, int y) { Put(x, y, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutHalf(x, y, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutMirror(x, y, 1, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutMirror(x, y, 2, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutMirror(x, y, 3, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutRotate(x - 12, y - 12, x + 68, y + 68, 30, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutRotate(x - 12, y - 12, x + 68, y + 68, 90, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutRotate(x - 12, y - 12, x + 68, y + 68, 180, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutRotateWrap(x - 12, y - 12, x + 68, y + 68, 30, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutRotateZoom(x - 12, y - 12, x + 68, y + 68, 45, 1.3f, sprite, 0, 0, 56, 56); },
      [&](int x, int y) {
        // HardwareStretch is global, so each stretch entry sets it itself. This 72x40 stretch
        // starts 8 left of the sprite's corner, which stays 4 inside the cell.
        HardwareStretch = 1;
        Stretch(x - 8, y, sprite, 0, 0, 56, 56, 72, 40);
      },
      [&](int x, int y) {
        HardwareStretch = 0;
        Stretch(x - 8, y + 10, sprite, 0, 0, 56, 56, 72, 40);
      },
      [&](int x, int y) {
        HardwareStretch = 0;
        StretchSolid(x, y, sprite, 0, 0, 56, 56, 40, 56);
      },
      [&](int x, int y) { Shake(x, y, 4, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { Scanlines(x, y, 2, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { RowMosaic(x, y, 4, sprite, 0, 0, 56, 56); },
      [&](int x, int y) {
        WaveRowsPhase = 0.0f;
        WaveRows(x, y, 5, 0, 0.0f, sprite, 0, 0, 56, 56, 0);
      },
      [&](int x, int y) { WaveRows(x, y, 3, 1000, 0.0f, sprite, 0, 0, 56, 56, 1); },
      [&](int x, int y) { Roll(x, y, 1, 0.0f, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutAlpha(x, y, 0.5f, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutAlphaRgb(x, y, 1.0f, 0.2f, 0.2f, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutFade(x, y, 16, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutFadeRgb(x, y, 31, 8, 8, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutAlphaGradient(x, y, 0.0f, 0.0f, 0.0f, 0, 0, 1, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutFadeGradient(x, y, 0, 0, 0, 1, 0, 1, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutAdd(x, y, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutAddLevel(x, y, 0.5f, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutSub(x, y, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutSoftEdge(x, y, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutMask(x, y, 1, 0, 1, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutBright(x, y, 0.5f, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutBrightRgb(x, y, 0.2f, 1.0f, 1.0f, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutDarken(x, y, 12, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutDarkenRgb(x, y, 31, 31, 4, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutBlur(x, y, 4, sprite, 0, 0, 56, 56); },
      [&](int x, int y) { PutGrey(x, y, sprite, 0, 0, 56, 56); },
      [&](int x, int y) {
        WaveScrollOffset = 20.0f;
        WaveScroll(x, y, 4, 2, 0.0f, 0.0f, sprite, 0, 0, 56, 56);
      },
      // The whole-screen effects, with the play area narrowed to their cell.
      [&](int, int) {
        // The whole-screen effects cover the entire play area, so the area is narrowed to one cell
        // for them. It is then restored for the entries and the stretch that follow.
        SetArea(cell(37).left, cell(37).top, cell(37).right, cell(37).bottom);
        ScrollTile(0.0f, 0.0f, sprite, 8, 8, 48, 48);
        SetArea(0, Top, CardW, Bottom);
      },
      [&](int, int) {
        SetArea(cell(38).left, cell(38).top, cell(38).right, cell(38).bottom);
        WaveBand(cell(38).top, cell(38).bottom, 6, 1, 0.0f, 0.0f, sprite, 0, 0, 56, 56);
        SetArea(0, Top, CardW, Bottom);
      },
  };
  for (size_t i = 0; i < effects.size(); ++i) {
    const auto [x, y] = at(int(i));
    effects[i](x, y);
  }
  // One hardware stretch in the band above the play area: it is not clipped.
  HardwareStretch = 1;
  // This stretch covers x 560 to 629 and y 4 to 33, inside the top band. It is exactly the
  // rectangle that the check below excludes.
  Stretch(560, 4, sprite, 0, 0, 56, 56, 70, 30);
  // Only band pixels are counted, because the play area is meant to change. One bool added per
  // pixel counts every one that differs from the background.
  int changedOutside = 0;
  for (int y = 0; y < CardH; ++y)
    for (int x = 0; x < CardW; ++x) {
      const bool band = y < Top || y >= Bottom;
      const bool stretched = x >= 560 && x < 630 && y >= 4 && y < 34;
      if (band && !stretched) changedOutside += back.Row(y)[x] != before[size_t(y) * CardW + x];
    }
  EXPECT_EQ(changedOutside, 0);
  // The card is saved only when the variable is set.
  if (const char* path = std::getenv("EFFECTS_CARD")) SaveBmp(path);
}
