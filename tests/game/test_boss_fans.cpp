// Boss weapon families of bosses 1 to 3: the aim rule, launch ticks of fans, rings and muzzle
// volleys, free limits, the bomb's bullet clear, the contact box and the laser cannon.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/boss_weapons.h"
#include "engine/random.h"
#include "support/stage.h"

namespace {

using bossweapon::AimAngle;
constexpr double Pi = 3.141592653589793;

class BossWeaponTest : public StageFrameTest {
protected:
  void SetUp() override {
    StageFrameTest::SetUp();
    PlayerAlive = 1;
    BulletClear = 0;
  }
  void TearDown() override {
    PlayerAlive = 1;
    BulletClear = 0;
    StageFrameTest::TearDown();
  }
};

TEST_F(BossWeaponTest, AimRuleQuadrantsAndAxes) {
  struct Case {
    float dx, dy;
    double expected;
  };
  const Case cases[] = {
      {0.0f, 10.0f, Pi / 2},      {0.0f, -10.0f, 3 * Pi / 2}, {0.0f, 0.0f, 3 * Pi / 2},
      {-10.0f, 0.0f, Pi},         {10.0f, 0.0f, 0.0},         {10.0f, 10.0f, Pi / 4},
      {-10.0f, 10.0f, 3 * Pi / 4}, {-10.0f, -10.0f, 5 * Pi / 4}, {10.0f, -10.0f, -Pi / 4},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(AimAngle(c.dx, c.dy, 0.0), c.expected, 1e-6) << c.dx << "," << c.dy;
    // An offset is added before the half turn.
    EXPECT_NEAR(AimAngle(c.dx, c.dy, 0.2), c.expected + 0.2, 1e-6) << c.dx << "," << c.dy;
  }
}

// Boss1Fan5A fires fan g on the Launch call that brings the count to its tick; the middle
// shot flies at the ship and the others 12 degrees apart.
TEST_F(BossWeaponTest, FanTicksAndSpread) {
  Boss1State.x = 400.0f;
  Boss1State.y = 150.0f;
  PlayerX = 400.0f + 210.0f - 20.0f;  // straight below the muzzle
  PlayerY = 400.0f;
  const int ticks[5] = {40, 80, 120, 160, 200};
  int fired = 0;
  for (int call = 1; call <= 300; ++call) {
    Boss1Fan5ALaunch(0);
    int active = 0;
    for (const AimedShot64& s : Boss1Fan5ATable) active += s.active;
    const bool tick = call == ticks[0] || call == ticks[1] || call == ticks[2] ||
                      call == ticks[3] || call == ticks[4] || call == 300;
    if (tick) fired += 5;
    ASSERT_EQ(active, fired) << "call " << call;
    if (call == 40) {
      for (int k = 0; k < 5; ++k) {
        const AimedShot64& s = Boss1Fan5ATable[k];
        EXPECT_EQ(s.x, 610.0f);
        EXPECT_EQ(s.y, 280.0f);
        EXPECT_EQ(s.speed, 220.0f);
        EXPECT_NEAR(s.angle, Pi / 2 + (k - 2) * 2 * Pi / 30, 1e-6);
      }
    }
    if (call == 200) {
      for (AimedShot64& s : Boss1Fan5ATable) s.active = 0;  // let fan 0 fire again at 300
      fired = 0;
    }
  }
}

// A shot on a limit stays; beyond it is freed and parked. BulletClear frees everything.
TEST_F(BossWeaponTest, FanFreeLimitsAndBulletClear) {
  struct Case {
    float x, y;
    int clear;
    bool stays;
  };
  const float bottom = static_cast<float>(screen::PlayBottom);
  const Case cases[] = {{800.0f, 300.0f, 0, true},  {800.5f, 300.0f, 0, false},
                        {-20.0f, 300.0f, 0, true},  {-20.5f, 300.0f, 0, false},
                        {300.0f, bottom, 0, true},  {300.0f, bottom + 0.5f, 0, false},
                        {300.0f, -20.5f, 0, false}, {300.0f, 300.0f, 1, false}};
  FrameTime = 0.0f;
  for (const Case& c : cases) {
    AimedShot64& s = Boss1Fan7Table[3];
    s.active = 1;
    s.x = c.x;
    s.y = c.y;
    s.speed = 200.0f;
    BulletClear = c.clear;
    Boss1Fan7Move(0);
    EXPECT_EQ(s.active, c.stays ? 1 : 0) << c.x << "," << c.y;
    if (!c.stays) {
      EXPECT_EQ(s.x, -500.0f);
      EXPECT_EQ(s.y, 2550.0f);
    }
  }
}

// The common contact box 10..30, 20..30: the fan shot kills and flies on, the muzzle shot
// kills and is used up.
TEST_F(BossWeaponTest, ContactBoxEdges) {
  struct Case {
    float dx, dy;
    bool hit;
  };
  const Case cases[] = {{10.0f, 20.0f, true},  {30.0f, 30.0f, true},  {9.9f, 25.0f, false},
                        {30.1f, 25.0f, false}, {20.0f, 19.9f, false}, {20.0f, 30.1f, false}};
  FrameTime = 0.0f;
  PlayerX = 200.0f;
  PlayerY = 200.0f;
  for (const Case& c : cases) {
    PlayerAlive = 1;
    AimedShot64& f = Boss1Fan5BTable[0];
    f.active = 1;
    f.x = PlayerX + c.dx;
    f.y = PlayerY + c.dy;
    Boss1Fan5BMove(0);
    EXPECT_EQ(PlayerAlive, c.hit ? 0 : 1) << c.dx << "," << c.dy;
    EXPECT_EQ(f.active, 1);

    PlayerAlive = 1;
    AimedShot& m = Boss1MuzzleTable[0];
    m.active = 1;
    m.x = PlayerX + c.dx;
    m.y = PlayerY + c.dy;
    Boss1MuzzleMove(0);
    EXPECT_EQ(PlayerAlive, c.hit ? 0 : 1);
    EXPECT_EQ(m.active, c.hit ? 0 : 1);
    m.active = 0;
  }
  // Nothing is tested while the ship is already hit.
  PlayerAlive = 0;
  Boss1Fan5BMove(0);
  EXPECT_EQ(PlayerAlive, 0);
}

// The muzzle volleys fire at counts 100, 200, 300, 440 and 500 of a 630 cycle, four shots
// from four muzzles, each speed 180 + rand() % 30.
TEST_F(BossWeaponTest, MuzzleVolleys) {
  Boss1State.x = 400.0f;
  Boss1State.y = 150.0f;
  PlayerX = 100.0f;
  PlayerY = 400.0f;
  for (int call = 1; call <= 99; ++call) Boss1MuzzleLaunch(0);
  for (const AimedShot& s : Boss1MuzzleTable) EXPECT_EQ(s.active, 0);
  SeedRand(5);
  Boss1MuzzleLaunch(0);
  SeedRand(5);
  const float muzzles[4][2] = {{550, 250}, {670, 250}, {490, 300}, {730, 300}};
  for (int m = 0; m < 4; ++m) {
    const AimedShot& s = Boss1MuzzleTable[m];
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.x, muzzles[m][0]);
    EXPECT_EQ(s.y, muzzles[m][1]);
    EXPECT_EQ(s.speed, static_cast<float>(180 + Rand() % 30));
    EXPECT_GT(std::cos(s.angle), 0.0f - 1.0f);
    EXPECT_LT(std::cos(s.angle), 0.0f) << "aimed to the left, at the ship";
  }
  for (int i = 4; i < 20; ++i) EXPECT_EQ(Boss1MuzzleTable[i].active, 0);
}

TEST_F(BossWeaponTest, AimedLineFiresFiveSpeedsAndFreesAtSeven100) {
  Boss1State.x = 400.0f;
  Boss1State.y = 150.0f;
  Boss1Aimed5AFire(0);
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(Boss1Aimed5ATable[k].active, 1);
    EXPECT_EQ(Boss1Aimed5ATable[k].speed, 260.0f + 20.0f * k);
    EXPECT_EQ(Boss1Aimed5ATable[k].x, 490.0f);
  }
  FrameTime = 0.0f;
  Boss1Aimed5ATable[0].x = 700.0f;
  Boss1Aimed5ATable[1].x = 700.5f;
  Boss1Aimed5AMove(0);
  EXPECT_EQ(Boss1Aimed5ATable[0].active, 1);
  EXPECT_EQ(Boss1Aimed5ATable[1].active, 0);
}

// Rings: the first ring leaves on the 30th call, each slot turned by its index steps.
TEST_F(BossWeaponTest, RingTicksAndDirections) {
  Boss3State.x = 300.0f;
  Boss3State.y = 100.0f;
  PlayerX = 300.0f + 220.0f - 20.0f;  // straight below the muzzle
  PlayerY = 500.0f;
  for (int call = 1; call <= 29; ++call) Boss3Ring20Launch(0);
  for (const AimedShot& s : Boss3Ring20Table) EXPECT_EQ(s.active, 0);
  Boss3Ring20Launch(0);
  for (int i = 0; i < 20; ++i) {
    const AimedShot& s = Boss3Ring20Table[i];
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.x, 520.0f);
    EXPECT_EQ(s.y, 320.0f);
    EXPECT_NEAR(std::remainder(s.angle - (Pi / 2 + i * 2 * Pi / 20), 2 * Pi), 0.0, 1e-5);
  }
  EXPECT_EQ(Boss3Ring20Table[20].active, 0);
  // Moved once: every shot left the muzzle by speed * FrameTime.
  FrameTime = 0.1f;
  Boss3Ring20Move(0);
  EXPECT_NEAR(Boss3Ring20Table[0].y, 334.0f, 1e-3);
  EXPECT_NEAR(Boss3Ring20Table[5].x, 520.0f - 14.0f, 1e-3);
}

// The cannon: drawn one call behind the boss, lethal on steps 13..36, blank on 43.
TEST_F(BossWeaponTest, CannonLethalSteps) {
  Boss1State.x = 600.0f;
  Boss1State.y = 150.0f;
  struct Case {
    int step;  // the step this call reaches
    bool lethal;
  };
  const Case cases[] = {{12, false}, {13, true}, {36, true}, {37, false}, {43, false}};
  for (const Case& c : cases) {
    Boss1Cannon.step = c.step - 1;
    PlayerAlive = 1;
    PlayerX = 600.0f - 520.0f + 570.0f;
    PlayerY = 150.0f + 90.0f + 40.0f;
    Boss1CannonStep();
    EXPECT_EQ(Boss1Cannon.x, 80);
    EXPECT_EQ(Boss1Cannon.y, 240);
    EXPECT_EQ(PlayerAlive, c.lethal ? 0 : 1) << "step " << c.step;
  }
  EXPECT_EQ(Boss1Cannon.step, 0);
  // One pixel further and the ship survives.
  Boss1Cannon.step = 19;
  PlayerAlive = 1;
  PlayerX = 80.0f + 571.0f;
  Boss1CannonStep();
  EXPECT_EQ(PlayerAlive, 1);
  PlayerX = 80.0f + 570.0f;
  PlayerY = 240.0f + 41.0f;
  Boss1CannonStep();
  EXPECT_EQ(PlayerAlive, 1);
}

}  // namespace
