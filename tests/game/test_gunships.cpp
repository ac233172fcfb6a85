// The gunship bodies: entry values and their random draws, the flight and its left bound, the
// explosion of eight bursts over 32 draws, the blasts per hit, and the shortened death of a
// gunship that was parked while it exploded.
#include <string>

#include "support/gunships.h"
#include "world/pictures.h"

namespace {

struct Kind {
  const char* name;
  EnemyRecord* state;
  void (*spawn)();
  void (*move)();
  void (*draw)();
  void (*hit)();
  int entryY, entryRange;  // 600-line build
  int speed, speedRange;
  int drift, driftRange;
  float leaveX;
  int blasts;
};

const Kind Kinds[] = {
    {"Zak50A", &Zak50AState, Zak50ASpawn, Zak50AMove, Zak50ADraw, Zak50AHit, 90, 80, 160, 60, 60,
     60, -200.0f, 1},
    {"Zak50B", &Zak50BState, Zak50BSpawn, Zak50BMove, Zak50BDraw, Zak50BHit, 300, 50, 180, 70, 60,
     60, -200.0f, 2},
    {"Zak51C", &Zak51CState, Zak51CSpawn, Zak51CMove, Zak51CDraw, Zak51CHit, 90, 80, 90, 90, 60,
     60, -270.0f, 2},
    {"Zak51D", &Zak51DState, Zak51DSpawn, Zak51DMove, Zak51DDraw, Zak51DHit, 300, 20, 80, 80, 60,
     30, -270.0f, 1},
};

class GunshipBody : public GunshipTest, public ::testing::WithParamInterface<Kind> {};

TEST_P(GunshipBody, EntersAtTheRightEdgeWithThreeDrawsInOrderAndKeepsItsCycles) {
  const Kind& k = GetParam();
  EnemyRecord& e = *k.state;
  e.cycles = 2;
  e.frame = 5;
  e.spare = 6;
  SeedRand(99);
  const int r1 = Rand(), r2 = Rand(), r3 = Rand();
  const uint32_t after = RandomState;
  SeedRand(99);
  k.spawn();
  EXPECT_EQ(RandomState, after);
  EXPECT_EQ(e.x, 800.0f);
  EXPECT_EQ(e.y, float(k.entryY + screen::YShift + r1 % k.entryRange));
  EXPECT_EQ(e.vx, float(k.speed + r2 % k.speedRange));
  EXPECT_EQ(e.vy, float(k.drift + r3 % k.driftRange));
  EXPECT_EQ(e.active, 1);
  EXPECT_EQ(e.exploding, 0);
  EXPECT_EQ(e.spare, 0);
  EXPECT_EQ(e.frame, 0);
  EXPECT_EQ(e.cycles, 2);

  // In play, flying or exploding, a spawn call draws nothing and changes nothing.
  e.x = 400.0f;
  e.exploding = 1;
  k.spawn();
  EXPECT_EQ(RandomState, after);
  EXPECT_EQ(e.x, 400.0f);
  EXPECT_EQ(e.exploding, 1);
}

TEST_P(GunshipBody, FliesLeftAndIsParkedBelowItsBound) {
  const Kind& k = GetParam();
  EnemyRecord& e = *k.state;
  FrameTime = 0.25f;
  Flying(e, 300.0f, 200.0f, 100.0f);
  k.move();
  EXPECT_EQ(e.x, 275.0f);
  EXPECT_EQ(e.y, 200.0f);
  e.exploding = 1;  // an exploding gunship flies on
  k.move();
  EXPECT_EQ(e.x, 250.0f);

  e.x = k.leaveX + 25.0f;  // one step brings it exactly onto the bound: still in play
  k.move();
  EXPECT_EQ(e.x, k.leaveX);
  EXPECT_EQ(e.active, 1);
  k.move();
  EXPECT_EQ(e.active, 0);
  EXPECT_EQ(e.x, -500.0f);
  EXPECT_EQ(e.y, 2550.0f);
  EXPECT_EQ(e.exploding, 1);  // the explosion runs on, unseen

  // A free gunship does not move.
  Parked(e);
  e.x = 300.0f;
  e.y = 200.0f;
  k.move();
  EXPECT_EQ(e.x, 300.0f);
}

TEST_P(GunshipBody, DiesThirtyTwoDrawsAfterTheFirstHitWithItsBlasts) {
  const Kind& k = GetParam();
  EnemyRecord& e = *k.state;
  Flying(e, 300.0f, 200.0f, 100.0f);
  k.hit();
  EXPECT_EQ(e.exploding, 1);
  EXPECT_EQ(BlastsPlayed(), k.blasts);
  for (int i = 0; i < 10; ++i) k.draw();
  EXPECT_EQ(e.spare, 2);
  EXPECT_EQ(e.cycles, 1);
  k.hit();  // a second hit plays again and does not restart the explosion
  EXPECT_EQ(BlastsPlayed(), 2 * k.blasts);
  for (int i = 10; i < 31; ++i) k.draw();
  EXPECT_EQ(e.active, 1);
  EXPECT_EQ(e.exploding, 1);
  EXPECT_EQ(e.spare, 7);
  EXPECT_EQ(e.cycles, 3);
  e.noHit = 1;
  k.draw();
  EXPECT_EQ(e.active, 0);
  EXPECT_EQ(e.exploding, 0);
  EXPECT_EQ(e.spare, 0);
  EXPECT_EQ(e.cycles, 0);
  EXPECT_EQ(e.noHit, 0);
  EXPECT_EQ(e.x, -500.0f);
  EXPECT_EQ(e.y, 2550.0f);
}

TEST_P(GunshipBody, ADeathCutShortByTheLeftEdgeShortensTheNextOne) {
  const Kind& k = GetParam();
  EnemyRecord& e = *k.state;
  Flying(e, k.leaveX + 1.0f, 200.0f, 120.0f);
  k.hit();
  for (int i = 0; i < 17; ++i) k.draw();  // two cycles and one cell
  k.move();
  EXPECT_EQ(e.active, 0);
  EXPECT_EQ(e.exploding, 1);
  k.spawn();
  EXPECT_EQ(e.exploding, 0);
  EXPECT_EQ(e.cycles, 2);
  k.hit();
  int draws = 0;
  while (e.exploding != 0 && draws < 40) {
    k.draw();
    ++draws;
  }
  EXPECT_EQ(draws, 16);
}

INSTANTIATE_TEST_SUITE_P(Kinds, GunshipBody, ::testing::ValuesIn(Kinds),
                         [](const auto& info) { return std::string(info.param.name); });

// Pictures made in code: a body of one colour and burst strips whose cells differ in colour,
// so that a pixel tells which picture and which cell was drawn there.
class GunshipDrawTest : public GunshipTest {
protected:
  static uint32_t Cell3B(int c) { return (uint32_t((c + 1) * 28) << 16) | 0xF8; }
  static uint32_t Cell2B(int c) { return uint32_t((c + 1) * 28) << 8 | 0x08; }
  static constexpr uint32_t BodyColour = 0x80F880;

  void SetUp() override {
    GunshipTest::SetUp();
    Picture("IMAGE/ZAK50.BMP", drawtest::Bmp24(200, 160, [](int, int) { return BodyColour; }));
    Picture("IMAGE/ZBAK3B.BMP", drawtest::Bmp24(640, 80, [](int x, int) { return Cell3B(x / 80); }));
    Picture("IMAGE/ZBAK2B.BMP", drawtest::Bmp24(640, 80, [](int x, int) { return Cell2B(x / 80); }));
    Zak50Picture = elDraw::LoadObject("IMAGE/ZAK50.BMP", 1);
    Zbak3bPicture = elDraw::LoadObject("IMAGE/ZBAK3B.BMP", 1);
    Zbak2bPicture = elDraw::LoadObject("IMAGE/ZBAK2B.BMP", 1);
    ASSERT_GT(Zak50Picture, 0);
    ASSERT_GT(Zbak3bPicture, 0);
    ASSERT_GT(Zbak2bPicture, 0);
  }
  void TearDown() override {
    Zak50Picture = Zbak3bPicture = Zbak2bPicture = 0;
    GunshipTest::TearDown();
  }
};

TEST_F(GunshipDrawTest, TheBodyIsDrawnAtTheTruncatedPosition) {
  Flying(Zak50AState, 300.7f, 200.9f, 100.0f);
  Zak50ADraw();
  EXPECT_EQ(BackPixel(300, 200), drawtest::P565(BodyColour));
  EXPECT_EQ(BackPixel(499, 359), drawtest::P565(BodyColour));
  EXPECT_EQ(BackPixel(299, 200), 0);
  EXPECT_EQ(BackPixel(500, 200), 0);
}

// A point of each burst that no later burst covers, from the gunship's corner.
struct BurstPoint {
  int x, y;
  bool ownPicture;  // drawn from the gunship's own burst picture (bursts 5 to 7)
};
constexpr BurstPoint BurstPoints[8] = {{-20, 75, false}, {200, 75, false}, {90, -40, false},
                                       {90, 180, false}, {10, 0, true},    {150, 0, true},
                                       {10, 150, true},  {150, 150, false}};

TEST_F(GunshipDrawTest, TheEightBurstsShowCellSpareOfTheirPictures) {
  struct Case {
    EnemyRecord* state;
    void (*hit)();
    void (*draw)();
    bool ownIs3B;
  };
  for (const Case& c : {Case{&Zak50AState, Zak50AHit, Zak50ADraw, false},
                        Case{&Zak50BState, Zak50BHit, Zak50BDraw, true}}) {
    elDraw::Clear();
    Flying(*c.state, 300.7f, 200.9f, 0.0f);
    c.hit();
    for (int i = 0; i < 3; ++i) c.draw();  // cells 0, 1, 2; the last draw shows cell 2
    for (const BurstPoint& p : BurstPoints) {
      const uint32_t want = (p.ownPicture && !c.ownIs3B) ? Cell2B(2) : Cell3B(2);
      EXPECT_EQ(BackPixel(300 + p.x, 200 + p.y), drawtest::P565(want)) << p.x << "," << p.y;
    }
    EXPECT_EQ(BackPixel(400, 280), 0);  // no body while exploding, and no burst there
  }
}

}  // namespace
