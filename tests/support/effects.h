#pragma once
// A small screen for the pixel-effect tests: 40x30 with a play area that leaves a band of 6
// rows above and below (like the game's), and pictures made pixel by pixel.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/elDraw.h"
#include "engine/random.h"
#include "support/draw.h"

class EffectsTest : public DrawTest {
protected:
  static constexpr int W = 40, H = 30;
  static constexpr int AreaTop = 6, AreaBottom = 24;
  static constexpr uint16_t Ground = 0x0841;  // a dim grey the tests draw over

  int ScreenW() const override { return W; }
  int ScreenH() const override { return H; }
  void SetUp() override {
    DrawTest::SetUp();
    elDraw::SetArea(0, AreaTop, W, AreaBottom);
    FillBack(Ground);
  }

  // A new picture whose pixel (x, y) is f(x, y).
  int MakePicture(int w, int h, const std::function<uint16_t(int, int)>& f) {
    const int slot = elDraw::CreateObject(w, h, 1);
    EXPECT_GE(slot, elDraw::FirstPictureSlot);
    platform::Surface* s = elDraw::ObjectSurface(slot);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s->Row(y)[x] = f(x, y);
    return slot;
  }
  // A picture of w x h pixels that are all distinct, none 0: 0x0100 * (y + 1) + x + 1.
  int Numbered(int w, int h) {
    return MakePicture(w, h, [](int x, int y) { return uint16_t(0x0100 * (y + 1) + x + 1); });
  }
  static uint16_t NumberAt(int x, int y) { return uint16_t(0x0100 * (y + 1) + x + 1); }

  void FillBack(uint16_t v) {
    platform::Surface& b = Back();
    std::fill(b.pixels.begin(), b.pixels.end(), v);
  }
  // The back buffer's pixels, row by row.
  std::vector<uint16_t> Snapshot() { return Back().pixels; }
  // Number of back-buffer pixels that differ from v.
  int Changed(uint16_t v = Ground) {
    int n = 0;
    for (uint16_t p : Back().pixels) n += p != v;
    return n;
  }
  // True when no pixel outside the play area differs from v.
  bool OutsideUntouched(uint16_t v = Ground) {
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        if ((y < AreaTop || y >= AreaBottom) && BackPixel(x, y) != v) return false;
    return true;
  }
};
