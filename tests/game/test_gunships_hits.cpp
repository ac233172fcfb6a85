// The gunships' rows of the hit table against the player's shots and the bomb: the box of
// each hit group with its edges, the filters (x bounds in the later groups, x < 440 for the
// right diagonal shot), the points, and the wider box of the bomb.
#include <algorithm>
#include <span>

#include "game/player.h"
#include "support/gunships.h"
#include "weapons/hit_table.h"
#include "weapons/weapons.h"

namespace {

// The four gunship rows, which stand together in block order.
std::span<const HitRow> GunshipRows() {
  auto first = std::find_if(HitTable.begin(), HitTable.end(),
                            [](const HitRow& r) { return r.kind == HitKind::Zak50A; });
  const size_t at = static_cast<size_t>(first - HitTable.begin());
  return HitTable.subspan(at, std::min<size_t>(4, HitTable.size() - at));
}

struct HitCase {
  EnemyRecord* gunship;
  float x, y;          // gunship corner
  PlayerShot* table;   // the shot flies in slot 1 of this table without moving
  int sx, sy;          // the shot's point
  int points;          // 0: no hit
};

class GunshipHits : public GunshipTest {
protected:
  void SetUp() override {
    GunshipTest::SetUp();
    Clear();
  }
  static void Clear() {
    for (EnemyRecord* g : Gunships()) Parked(*g);
    for (PlayerShot* t : {ThirdShotTable, ThirdShotLeftTable, ThirdShotRightTable, MainShotTable,
                          MainShotUpTable, MainShotDownTable, SpareShotLeftTable,
                          SpareShotRightTable, SecondShotTable, SecondShotUpTable,
                          SecondShotDownTable, SecondShotSteepUpTable, SecondShotSteepDownTable})
      std::fill(t, t + PlayerShotSlots, PlayerShot{});
    std::fill(std::begin(BombFragmentTable), std::end(BombFragmentTable), BombFragment{});
    BombStock = 0;
    Score = 0;
    HiScore = 0;
  }
};

TEST_F(GunshipHits, TheRowsCarryTheGunshipsInBlockOrder) {
  const auto rows = GunshipRows();
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].kind, HitKind::Zak50A);
  EXPECT_EQ(rows[1].kind, HitKind::Zak50B);
  EXPECT_EQ(rows[2].kind, HitKind::Zak51C);
  EXPECT_EQ(rows[3].kind, HitKind::Zak51D);
}

TEST_F(GunshipHits, EachGroupHitsInsideItsBoxWithItsPoints) {
  EnemyRecord* const A = &Zak50AState;
  EnemyRecord* const B = &Zak50BState;
  EnemyRecord* const C = &Zak51CState;
  EnemyRecord* const D = &Zak51DState;
  const HitCase cases[] = {
      // Zak50A at (300, 200) after truncation.
      {A, 300.7f, 200.9f, MainShotTable, 360, 260, 50},
      {A, 300.7f, 200.9f, MainShotTable, 380, 300, 50},
      {A, 300.7f, 200.9f, MainShotTable, 381, 260, 0},
      {A, 300.7f, 200.9f, MainShotTable, 360, 259, 0},
      {A, 300.7f, 200.9f, MainShotUpTable, 380, 140, 100},
      {A, 300.7f, 200.9f, SecondShotDownTable, 360, 230, 50},
      {A, 300.7f, 200.9f, SecondShotTable, 360, 229, 0},
      {A, 300.7f, 200.9f, ThirdShotTable, 320, 252, 450},  // climbs 2 pixels: tested at 250
      {A, 300.7f, 200.9f, ThirdShotTable, 321, 252, 0},
      {A, 300.7f, 200.9f, ThirdShotLeftTable, 360, 150, 100},
      {A, 300.7f, 200.9f, ThirdShotLeftTable, 359, 150, 0},
      // x bounds of the later groups and of the right diagonal shot.
      {A, 600.0f, 200.0f, MainShotTable, 660, 260, 50},
      {A, 600.5f, 200.0f, MainShotTable, 660, 260, 0},
      {A, 439.9f, 200.0f, ThirdShotRightTable, 499, 200, 100},
      {A, 440.0f, 200.0f, ThirdShotRightTable, 500, 200, 0},
      {A, 440.0f, 200.0f, SpareShotRightTable, 500, 200, 100},
      {B, 439.9f, 320.0f, ThirdShotRightTable, 539, 320, 100},
      {B, 440.0f, 320.0f, ThirdShotRightTable, 540, 320, 0},
      // Zak50B.
      {B, 300.0f, 320.0f, ThirdShotTable, 420, 322, 450},
      {B, 300.0f, 320.0f, SpareShotLeftTable, 420, 370, 100},
      {B, 300.0f, 320.0f, MainShotDownTable, 370, 420, 100},
      {B, 300.0f, 320.0f, SecondShotUpTable, 370, 350, 50},
      // Zak51C.
      {C, 530.0f, 150.0f, MainShotTable, 590, 280, 50},
      {C, 530.0f, 150.0f, MainShotTable, 590, 90, 50},
      {C, 530.5f, 150.0f, MainShotTable, 590, 280, 0},
      {C, 300.0f, 150.0f, MainShotUpTable, 450, 90, 100},
      {C, 300.0f, 150.0f, SecondShotTable, 380, 119, 0},
      {C, 300.0f, 150.0f, ThirdShotTable, 380, 202, 450},
      // Zak51D.
      {D, 300.0f, 310.0f, ThirdShotTable, 380, 362, 500},
      {D, 300.0f, 310.0f, ThirdShotLeftTable, 370, 300, 300},
      {D, 300.0f, 310.0f, MainShotTable, 370, 440, 300},
      {D, 300.0f, 310.0f, MainShotDownTable, 450, 250, 300},
      {D, 300.0f, 310.0f, SecondShotSteepUpTable, 370, 280, 300},
      {D, 300.0f, 310.0f, SecondShotSteepUpTable, 370, 279, 0},
  };
  for (const HitCase& c : cases) {
    Clear();
    Flying(*c.gunship, c.x, c.y, 0.0f);
    c.table[1] = PlayerShot{c.sx, c.sy, 0, 0, 1};
    ShotHitCheckWith(GunshipRows());
    const bool hit = c.points != 0;
    EXPECT_EQ(c.gunship->exploding, hit ? 1 : 0) << c.x << " " << c.sx << "," << c.sy;
    EXPECT_EQ(Score, c.points) << c.x << " " << c.sx << "," << c.sy;
    EXPECT_EQ(c.table[1].active, 1);  // a single record never uses the shot up
  }
}

TEST_F(GunshipHits, TheBombReachesFurtherRight) {
  for (const auto& [fx, points] : {std::pair{440, 300}, std::pair{441, 0}}) {
    Clear();
    Flying(Zak51DState, 300.0f, 310.0f, 0.0f);
    BombFragment& f = BombFragmentTable[3];
    f.active = 1;
    f.speed = 0;
    f.x = fx;
    f.y = 300;
    BombHitCheckWith(GunshipRows());
    EXPECT_EQ(Score, points) << fx;
    EXPECT_EQ(Zak51DState.exploding, points ? 1 : 0);
  }
}

}  // namespace
