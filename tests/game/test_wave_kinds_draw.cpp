// What the wave kinds put on the screen: bodies at positions truncated toward zero, the
// Hook body's cell by path stretch (two cells where two stretches meet, none past 100), and
// the explosion cell a death has reached.
#include <gtest/gtest.h>

#include "enemies/enemies.h"
#include "enemies/wave_kinds.h"
#include "game/game.h"
#include "support/draw.h"
#include "world/pictures.h"

namespace {

// Cell c of a strip of `cells` cells, each `w` wide, is filled with the colour CellColour(c).
constexpr uint32_t CellColour(int c) { return 0x204080u + 0x200000u * static_cast<uint32_t>(c); }

class WaveDrawTest : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    EffectMode = 0;
  }
  int Strip(const std::string& name, int cells, int w, int h) {
    Picture("IMAGE/" + name,
            drawtest::Bmp24(cells * w, h, [w](int x, int) { return CellColour(x / w); }));
    const int slot = elDraw::LoadObject("IMAGE/" + name, 1);
    EXPECT_GT(slot, 0);
    return slot;
  }
  void Clear() { elDraw::Clear(); }
};

TEST_F(WaveDrawTest, TheHookBodyShowsTheCellOfItsStretch) {
  Zak12Picture = Strip("ZAK12.BMP", 5, 100, 100);
  const struct {
    float t;
    int cell;  // -1: nothing drawn
  } cases[] = {{5.0f, 0}, {15.0f, 1}, {20.0f, 2}, {40.0f, 4}, {100.0f, 4}, {100.5f, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    Clear();
    for (EnemyRecord48& s : HookTopLTable) s = EnemyRecord48{0, 0, 0, 0, 0, -500, 2550, 0, 0, 0,
                                                           0, 0};
    HookTopLTable[1].active = 1;
    HookTopLTable[1].x = 200.0f;
    HookTopLTable[1].y = 150.0f;
    HookTopLTable[1].pathTimer = c.t;
    HookTopLDraw();
    EXPECT_EQ(BackPixel(250, 200), c.cell < 0 ? 0 : drawtest::P565(CellColour(c.cell)));
  }
  Zak12Picture = 0;
}

TEST_F(WaveDrawTest, BodiesDrawAtPositionsTruncatedTowardZero) {
  Zak4Picture = Strip("ZAK4.BMP", 1, 90, 70);
  for (EnemyRecord48& s : Zak4BTable) s.active = 0;
  Zak4BTable[0] = EnemyRecord48{0, 0, 0, 0, 0, -89.5f, 200.0f, 0, 0, 0, 1, 0};
  Clear();
  Zak4BDraw();
  // At -89 the body's last column lies on screen column 0; at -90 nothing would show.
  EXPECT_EQ(BackPixel(0, 210), drawtest::P565(CellColour(0)));
  EXPECT_EQ(BackPixel(1, 210), 0);
  Zak4Picture = 0;
}

TEST_F(WaveDrawTest, ADeathShowsTheExplosionCellItHasReached) {
  Zbak2bPicture = Strip("ZBAK2B.BMP", 8, 80, 80);
  for (EnemyRecord48& s : Zak12CTable) s = EnemyRecord48{0, 0, 0, 0, 0, -500, 2550, 0, 0, 0, 0,
                                                         0};
  Zak12CTable[3] = EnemyRecord48{1, 3, 0, 0, 0, 300.0f, 200.0f, 0, 0, 0, 1, 1};
  Clear();
  Zak12CDraw();
  EXPECT_EQ(BackPixel(340, 240), drawtest::P565(CellColour(3)));
  EXPECT_EQ(Zak12CTable[3].frame, 4);
  Zbak2bPicture = 0;
}

}  // namespace
