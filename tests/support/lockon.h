#pragma once
// A fixture for the lock-on weapon: the stage fixture's reset game state on a screen of the
// build's own size and play area, a frame time exact in binary, a fixed seed, no bombs in
// stock (so a landing scores exactly 300), and helpers that read the back buffer.
#include <gtest/gtest.h>

#include <cstdint>

#include "engine/random.h"
#include "world/screen.h"
#include "support/stage.h"
#include "weapons/lockon.h"
#include "weapons/weapons.h"

class LockOnTest : public StageFrameTest {
protected:
  static constexpr float Dt = 1.0f / 64.0f;

  void SetUp() override {
    StageFrameTest::SetUp();
    elDraw::SetArea(screen::PlayLeft, screen::PlayTop, screen::PlayRight, screen::PlayBottom);
    SeedRand(2024);
    FrameTime = Dt;
    PlayerX = 300.0f;
    PlayerY = 400.0f;
    PlayerAlive = 1;
    Facing = 1;
    BulletClear = 0;
    BombStock = 0;
    Score = 0;
    ClearBack();
  }
  int ScreenH() const override { return screen::Height; }

  void ClearBack() {
    platform::Surface& b = Back();
    for (int y = 0; y < b.height; ++y) {
      for (int x = 0; x < b.width; ++x) b.Row(y)[x] = 0;
    }
  }

  // A pixel of the lightning: no red, some green, much blue (5-6-5: green 56..155 and blue
  // 155..255 of 255).
  static bool IsLightning(uint16_t p) {
    const int r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    return r == 0 && g >= 13 && g <= 39 && b >= 19;
  }
  // Whether some pixel of the box (x - d .. x + d, y - d .. y + d) is lightning.
  bool LightningNear(int x, int y, int d) {
    platform::Surface& b = Back();
    for (int yy = y - d; yy <= y + d; ++yy) {
      for (int xx = x - d; xx <= x + d; ++xx) {
        if (xx >= 0 && yy >= 0 && xx < b.width && yy < b.height && IsLightning(b.Row(yy)[xx])) {
          return true;
        }
      }
    }
    return false;
  }
  // Counts the lit (non-zero) pixels inside and outside the rectangle l..r-1, t..b-1.
  struct LitCount {
    int inside = 0, outside = 0;
  };
  LitCount CountLit(int l, int t, int r, int bt) {
    LitCount c;
    platform::Surface& b = Back();
    for (int y = 0; y < b.height; ++y) {
      for (int x = 0; x < b.width; ++x) {
        if (b.Row(y)[x] == 0) continue;
        (x >= l && x < r && y >= t && y < bt ? c.inside : c.outside) += 1;
      }
    }
    return c;
  }
  LitCount CountLitInPlayArea() {
    return CountLit(screen::PlayLeft, screen::PlayTop, screen::PlayRight, screen::PlayBottom);
  }
};

// Places a locked marker at (x, y).
inline void LockAt(LockMarker& m, int32_t x, int32_t y) {
  m.x = x;
  m.y = y;
  m.locked = 1;
}
