#pragma once
// A drawing fixture for the HUD: the digit pictures are made in memory with every pixel
// holding its own source column plus one, so a pixel of the back buffer tells which cell
// of the picture was drawn there (0: nothing).
#include <cstdio>

#include "engine/elDraw.h"
#include "game/player.h"
#include "support/draw.h"
#include "world/pictures.h"

class HudFixture : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    Suji09Picture = ColumnPicture(200, 25);
    MymyPicture = ColumnPicture(230, 80);
    elDraw::Clear();
  }
  void TearDown() override {
    Suji09Picture = MymyPicture = 0;
    DrawTest::TearDown();
  }
  static int ColumnPicture(int w, int h) {
    const int slot = elDraw::CreateObject(w, h, 0);
    platform::Surface* s = elDraw::ObjectSurface(slot);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) s->Row(y)[x] = static_cast<uint16_t>(x + 1);
    return slot;
  }
  // The digits shown in n cells `step` apart from (x, y): a digit, or '.' for an empty cell.
  std::string Big(int n, int y) {
    std::string s;
    for (int i = 0; i < n; ++i) {
      const int v = BackPixel(70 + 20 * i, y);
      s += v == 0 ? '.' : static_cast<char>('0' + (v - 1) / 20);
    }
    return s;
  }
  std::string Small(int x, int n, int y) {
    std::string s;
    for (int i = 0; i < n; ++i) {
      const int v = BackPixel(x + 10 * i, y);
      s += v == 0 ? '.' : static_cast<char>('0' + (v - 1 - 8) / 7);
    }
    return s;
  }
};
