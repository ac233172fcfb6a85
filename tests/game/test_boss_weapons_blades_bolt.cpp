// Rotating blades and the lightning bolt: the ring and spiral launchers, headings and their
// drawn angles, flight against the angle, limits and contact; the bolt's aim, its joints
// stringing out, the whole bolt freed by its last joint, and the random colours drawn on
// every Draw.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/boss_families.h"
#include "bosses/bosses.h"
#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "game/game.h"
#include "support/draw.h"

namespace {

// The fixture seeds the random generator with 11 so every run sees the same sequence. It resets
// the bosses, parks the ship far off at (-3000, -3000) so nothing touches it unless a case moves
// it there, and puts bosses 2 and 3 at (300, 80), the base point for every expected launch
// position below.
class BossBladesBoltTest : public DrawTest {
protected:
  void SetUp() override {
    DrawTest::SetUp();
    SeedRand(11);
    BossReset();
    FrameTime = 1.0f / 60.0f;
    BulletClear = 0;
    PlayerAlive = 1;
    PlayerX = -3000.0f;
    PlayerY = -3000.0f;
    Boss2State.x = 300.0f;
    Boss2State.y = 80.0f;
    Boss3State.x = 300.0f;
    Boss3State.y = 80.0f;
  }
  void TearDown() override {
    PlayerAlive = 1;
    DrawTest::TearDown();
  }

  // Sums the active field over all N slots, so the count is right only while active holds 0 or 1.
  template <size_t N>
  static int ActiveCount(const AimedShot64 (&table)[N]) {
    int n = 0;
    for (const AimedShot64& b : table) n += b.active;
    return n;
  }
};

// ---------------------------------------------------------------- blades

TEST_F(BossBladesBoltTest, RingLauncherArmsOneBladeEveryTenCallsAndNeverTheLastHeading) {
  // After call c the test expects c / 10 blades: the 10th call arms slot 0, the 20th slot 1, up to
  // the 350th arming slot 34, so calls 351 to 359 arm nothing new.
  for (int call = 1; call <= 359; ++call) {
    Boss2BladesALaunch();
    ASSERT_EQ(ActiveCount(Boss2BladesATable), call / 10) << call;
  }
  EXPECT_EQ(Boss2BladesATable[34].active, 1);
  EXPECT_EQ(Boss2BladesATable[35].active, 0);
  // Slot 0 starts at the boss point (300, 80) plus (170, 120).
  EXPECT_FLOAT_EQ(Boss2BladesATable[0].x, 470.0f);
  EXPECT_FLOAT_EQ(Boss2BladesATable[0].y, 200.0f);
  // Freeing slot 0 gives call 360 a place to arm; the counter then reads 10 and slot 0, not slot
  // 35, is the one armed.
  Boss2BladesATable[0].active = 0;
  Boss2BladesALaunch();  // call 360: back to 10, slot 0 again
  EXPECT_EQ(Boss2State.launchCounters[4], 10);
  EXPECT_EQ(Boss2BladesATable[0].active, 1);
  EXPECT_EQ(Boss2BladesATable[35].active, 0);
}

TEST_F(BossBladesBoltTest, SpiralLauncherLaysTwoTurnsAndSkipsTheSeventySecondCall) {
  // One slot per call for 71 calls. Slot 36 repeats slot 0's angle, so the headings wrap after 36,
  // and slot 35 sits at -35 steps of 2π/36.
  for (int call = 1; call <= 71; ++call) Boss2BladesBLaunch();
  EXPECT_EQ(ActiveCount(Boss2BladesBTable), 71);
  EXPECT_EQ(Boss2BladesBTable[71].active, 0);
  EXPECT_FLOAT_EQ(Boss2BladesBTable[36].angle, Boss2BladesBTable[0].angle);
  EXPECT_FLOAT_EQ(Boss2BladesBTable[35].angle, static_cast<float>(2.0 * M_PI / 36.0 * -35.0));
  // With every slot freed, call 72 still arms nothing and call 73 arms slot 0 again.
  for (AimedShot64& b : Boss2BladesBTable) b.active = 0;
  Boss2BladesBLaunch();  // call 72: counter to 0, nothing
  EXPECT_EQ(ActiveCount(Boss2BladesBTable), 0);
  Boss2BladesBLaunch();
  EXPECT_EQ(Boss2BladesBTable[0].active, 1);
}

TEST_F(BossBladesBoltTest, TripleRingArmsOneBladePerRingAtItsOwnSpeedAndLimits) {
  // Ten calls arm the first slot of each ring, slots 0, 36 and 72, each at angle 0 with speeds
  // rising by 10 per ring.
  for (int call = 1; call <= 10; ++call) Boss3BladesCLaunch();
  const float speeds[3] = {110.0f, 120.0f, 130.0f};
  for (int ring = 0; ring < 3; ++ring) {
    const AimedShot64& b = Boss3BladesCTable[36 * ring];
    EXPECT_EQ(b.active, 1);
    EXPECT_FLOAT_EQ(b.speed, speeds[ring]);
    EXPECT_FLOAT_EQ(b.angle, 0.0f);
  }
  // At angle 0, x falls and y stays the same, so the blade moves against its angle.
  Boss3BladesCMove(0);  // heading index 0 flies left
  EXPECT_LT(Boss3BladesCTable[0].x, 470.0f);
  EXPECT_FLOAT_EQ(Boss3BladesCTable[0].y, 200.0f);
  // Limits: 800 for the inner ring, 640 for the outer ones; a blade on the limit stays.
  struct Case {
    int slot;
    float x;
    bool stays;
  };
  const Case cases[] = {{0, 800.0f, true}, {0, 800.5f, false}, {36, 640.0f, true},
                        {72, 640.5f, false}, {1, -60.0f, true}, {1, -60.5f, false}};
  // A zero frame time keeps Move from shifting x, so each case tests a limit exactly: 0.5 past a
  // limit frees the blade.
  FrameTime = 0.0f;
  for (const Case& c : cases) {
    AimedShot64& b = Boss3BladesCTable[c.slot];
    b.active = 1;
    b.x = c.x;
    b.y = 300.0f;
    Boss3BladesCMove(0);
    EXPECT_EQ(b.active, c.stays ? 1 : 0) << c.slot << " at " << c.x;
  }
}

TEST_F(BossBladesBoltTest, BladeFliesAgainstItsAngleAndHitsWithinItsBox) {
  // Going from (470, 200) to (470, 290) in half a second means 180 px per second straight down.
  Boss2BladesAFire(3, 9);  // heading index 9: straight down
  FrameTime = 0.5f;
  Boss2BladesAMove(0);
  EXPECT_NEAR(Boss2BladesATable[3].x, 470.0f, 1e-3f);
  EXPECT_NEAR(Boss2BladesATable[3].y, 290.0f, 1e-3f);
  struct Case {
    float dx, dy;
    bool hit;
  };
  const Case cases[] = {{-30.0f, -20.0f, true}, {30.0f, 30.0f, true}, {0.0f, -21.0f, false},
                        {30.5f, 0.0f, false}};
  // The cases bound the box at dx -30 to 30 and dy -20 to 30, both ends inclusive. A hit clears
  // PlayerAlive but leaves the blade flying.
  FrameTime = 0.0f;
  PlayerX = 300.0f;
  PlayerY = 300.0f;
  for (const Case& c : cases) {
    PlayerAlive = 1;
    Boss2BladesATable[3].x = PlayerX + c.dx;
    Boss2BladesATable[3].y = PlayerY + c.dy;
    Boss2BladesAMove(0);
    EXPECT_EQ(PlayerAlive, c.hit ? 0 : 1) << c.dx << ", " << c.dy;
    EXPECT_EQ(Boss2BladesATable[3].active, 1);
  }
  // BulletClear frees the blade on the very next Move.
  BulletClear = 1;
  Boss2BladesAMove(0);
  EXPECT_EQ(Boss2BladesATable[3].active, 0);
  BulletClear = 0;
}

TEST_F(BossBladesBoltTest, DrawnAngleIsTenDegreesPerHeadingOrOneLessWhereTheFloatFallsShort) {
  // Slot k is fired with heading k. The exact table gives, for each heading, whether Draw stores
  // exactly -10k degrees or one degree less.
  for (int k = 0; k < 36; ++k) Boss3BladesAFire(k, k);
  Boss3BladesADraw(0);
  const bool exact[36] = {1, 0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0,
                          1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1};
  for (int k = 0; k < 36; ++k) {
    EXPECT_EQ(-Boss3BladesATable[k].headingDeg, exact[k] ? 10 * k : 10 * k - 1) << k;
  }
  // A slot never fired keeps the reset angle of -3 degrees.
  Boss3BladesBDraw(0);
  EXPECT_EQ(Boss3BladesBTable[0].headingDeg, -3);
}

// ---------------------------------------------------------------- lightning bolt

TEST_F(BossBladesBoltTest, BoltJointsLeaveTogetherAlongTheAimAndStringOut) {
  // Ship's corner + (24, 24) straight below the muzzle (494, 124).
  PlayerX = 470.0f;
  PlayerY = 300.0f;
  Boss2BoltAFire(0);
  for (const AimedShot& j : Boss2BoltATable) {
    EXPECT_EQ(j.active, 1);
    EXPECT_FLOAT_EQ(j.angle, static_cast<float>(M_PI / 2.0));
  }
  // The ship moves away so the moves cause no contact. Four quarter-second moves leave each joint
  // 20 px beyond the one before, all on x 494, which puts joint 4 80 px ahead of joint 0.
  PlayerX = -3000.0f;
  FrameTime = 0.25f;
  for (int n = 0; n < 4; ++n) Boss2BoltAMove(0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(Boss2BoltATable[i + 1].y - Boss2BoltATable[i].y, 20.0f, 1e-3f) << i;
    EXPECT_NEAR(Boss2BoltATable[i].x, 494.0f, 1e-3f);
  }
  EXPECT_NEAR(Boss2BoltATable[4].y - Boss2BoltATable[0].y, 80.0f, 1e-3f);
  // Ship straight above: the bolt flies up.
  PlayerX = 470.0f;
  PlayerY = 0.0f;
  Boss2BoltBFire(0);
  // The upward aim comes out as π/2 + π, not as -π/2.
  EXPECT_FLOAT_EQ(Boss2BoltBTable[0].angle, static_cast<float>(M_PI / 2.0 + M_PI));
}

TEST_F(BossBladesBoltTest, WholeBoltGoesWhenItsLastJointLeavesTheField) {
  // The ship corner plus 24 gives y 124, the muzzle's row, so the aim angle is 0.
  PlayerX = 900.0f;  // aim to the right along the muzzle's row
  PlayerY = 100.0f;
  Boss2BoltAFire(0);
  ASSERT_FLOAT_EQ(Boss2BoltATable[0].angle, 0.0f);
  PlayerX = -3000.0f;
  // With no flight, joint 0 alone decides: at x 540 the bolt stays, and 0.5 beyond it frees every
  // joint and parks each at x -500.
  FrameTime = 0.0f;
  Boss2BoltATable[0].x = 540.0f;
  Boss2BoltAMove(0);
  EXPECT_EQ(Boss2BoltATable[4].active, 1) << "joint 0 on the limit keeps the bolt";
  Boss2BoltATable[0].x = 540.5f;
  Boss2BoltAMove(0);
  for (const AimedShot& j : Boss2BoltATable) {
    EXPECT_EQ(j.active, 0);
    EXPECT_EQ(j.x, -500.0f);
  }
}

TEST_F(BossBladesBoltTest, BoltDrawTakesTwoRandomNumbersOnEveryCall) {
  // The expected value is the third number after seed 5. Draw must use exactly two, both with no
  // joint active and with a flying bolt, for the next Rand to match.
  SeedRand(5);
  Rand();
  Rand();
  const int expected = Rand();
  SeedRand(5);
  Boss2BoltADraw(0);  // free: draws nothing, still takes its colours
  EXPECT_EQ(Rand(), expected);
  PlayerX = 100.0f;
  PlayerY = 300.0f;
  Boss2BoltAFire(0);
  FrameTime = 0.5f;
  Boss2BoltAMove(0);
  SeedRand(5);
  Boss2BoltADraw(0);
  EXPECT_EQ(Rand(), expected);
}

}  // namespace
