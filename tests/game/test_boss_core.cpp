// End bosses: hit, draw (hit flag, smoke frame), defeat (explosions, bonus window, music
// stop, resets and the scene change by course), the flight paths, and the boss rows of the
// hit table.
#include <gtest/gtest.h>

#include <cmath>

#include "bosses/boss_core.h"
#include "bosses/bosses.h"
#include "engine/elDraw.h"
#include "engine/random.h"
#include "game/game.h"
#include "support/stage.h"
#include "weapons/hit_table.h"
#include "world/screen.h"

namespace {

class BossCoreTest : public StageFrameTest {
protected:
  void SetUp() override {
    StageFrameTest::SetUp();
    CourseFlags[0] = 1;
    CourseFlags[1] = 0;
    CourseFlags[2] = 0;
    Scene = 2;
    IntroFlag = 0;
  }
  void TearDown() override {
    CourseFlags[0] = 1;
    CourseFlags[1] = 0;
    CourseFlags[2] = 0;
    StageFrameTest::TearDown();
  }
};

TEST_F(BossCoreTest, HitSetsTheFlagAndDrawClearsItWhileTheSmokeFrameCounts) {
  Boss1State.x = 100.0f;
  Boss1State.y = 100.0f;
  Boss1Hit();
  EXPECT_EQ(Boss1State.hitFlag, 1);
  for (int i = 1; i <= 12; ++i) {
    Boss1Draw();
    EXPECT_EQ(Boss1State.hitFlag, 0);
    EXPECT_EQ(Boss1State.frame, i % 10) << "draw " << i;
  }
  // Alive: the defeat did nothing.
  EXPECT_EQ(Boss1State.defeatTimer, 0.0f);
}

// One frame of a defeat draws 28 random numbers (big slots before small, x before y) and
// places the explosions about the boss.
TEST_F(BossCoreTest, DefeatFramePlacesExplosionsAboutTheBoss) {
  Boss2State.x = 300.0f;
  Boss2State.y = 120.0f;
  Boss2State.hp = 0.0f;
  FrameTime = 0.01f;
  SeedRand(77);
  Boss2Defeat();
  uint32_t after = RandomState;
  SeedRand(77);
  for (int i = 0; i < 28; ++i) Rand();
  EXPECT_EQ(after, RandomState);
  SeedRand(77);
  for (const ExplosionSlot& e : Boss2BigBlasts) {
    const int rx = Rand() % 440;
    const int ry = Rand() % 280;
    EXPECT_EQ(e.x, static_cast<float>(rx - 100) + 300.0f);
    EXPECT_EQ(e.y, static_cast<float>(ry) + 120.0f);
    EXPECT_EQ(e.frame, 1);
  }
  for (const ExplosionSlot& e : Boss2SmallBlasts) {
    EXPECT_GE(e.x, 300.0f - 40.0f);
    EXPECT_LT(e.x, 300.0f - 40.0f + 440.0f);
    EXPECT_GE(e.y, 120.0f);
    EXPECT_LT(e.y, 120.0f + 280.0f);
  }
  EXPECT_FLOAT_EQ(Boss2State.defeatTimer, 0.1f);
}

// The bonus is paid strictly inside 20..60 of the defeat timer, without the score cap.
TEST_F(BossCoreTest, BonusWindowAndUncappedScore) {
  struct Case {
    float timerAfter;
    bool paid;
  };
  const Case cases[] = {{20.0f, false}, {20.5f, true}, {59.5f, true}, {60.0f, false}, {65.0f, false}};
  FrameTime = 0.0f;
  for (const Case& c : cases) {
    BossReset();
    Score = 999999000;
    Lives = 999;
    Boss1State.hp = -3.0f;
    Boss1State.defeatTimer = c.timerAfter;
    Boss1Defeat();
    const int64_t expected = c.paid ? 999999000LL + 999LL * 1000 : 999999000LL;
    EXPECT_EQ(Score, expected) << "timer " << c.timerAfter;
  }
  EXPECT_EQ(HiScore <= 999999999, true);
}

// After 70 the defeat resets everything and changes the scene by the course flags.
TEST_F(BossCoreTest, DefeatEndLeadsToTheNextSceneByCourse) {
  struct Case {
    void (*defeat)();
    BossState* boss;
    int flag;
    int scene;  // -1: no change
  };
  const Case cases[] = {
      {Boss1Defeat, &Boss1State, 0, 10}, {Boss1Defeat, &Boss1State, 1, 3},
      {Boss1Defeat, &Boss1State, 2, 3},  {Boss2Defeat, &Boss2State, 0, -1},
      {Boss2Defeat, &Boss2State, 1, 10}, {Boss2Defeat, &Boss2State, 2, 4},
      {Boss3Defeat, &Boss3State, 0, -1}, {Boss3Defeat, &Boss3State, 1, -1},
      {Boss3Defeat, &Boss3State, 2, 10},
  };
  for (const Case& c : cases) {
    BossReset();
    CourseFlags[0] = CourseFlags[1] = CourseFlags[2] = 0;
    CourseFlags[c.flag] = 1;
    Scene = 2;
    IntroFlag = 0;
    elDraw::TransitionCounter = 0;
    FrameTime = 0.0f;
    c.boss->hp = 0.0f;
    c.boss->defeatTimer = 70.0f;
    c.defeat();
    EXPECT_EQ(IntroFlag, 0) << "exactly 70 does not end the defeat";
    FrameTime = 0.01f;
    c.defeat();
    EXPECT_EQ(IntroFlag, 1);
    EXPECT_GT(c.boss->hp, 0.0f) << "the record is back at its start values";
    EXPECT_EQ(c.boss->defeatTimer, 0.0f);
    if (c.scene < 0) {
      EXPECT_EQ(Scene, 2) << "flag " << c.flag;
    } else {
      EXPECT_EQ(Scene, c.scene) << "flag " << c.flag;
      EXPECT_EQ(elDraw::TransitionKind, 3);
      EXPECT_EQ(elDraw::TransitionCounter, 30);
      EXPECT_EQ(elDraw::TransitionDir, -1);
    }
  }
  elDraw::TransitionCounter = elDraw::TransitionDir = elDraw::TransitionKind = 0;
}

TEST_F(BossCoreTest, ResetValuesOfTheRecords) {
  EXPECT_EQ(Boss1State.x, -640.0f);
  EXPECT_EQ(Boss1State.y, -800.0f);
  EXPECT_EQ(Boss1State.hp, 620.0f);
  EXPECT_EQ(Boss2State.hp, 720.0f);
  EXPECT_EQ(Boss3State.hp, 1020.0f);
  EXPECT_EQ(Boss3State.y, 2550.0f);
}

// ---------------------------------------------------------------- flight paths

float Park(float y600) { return y600 + static_cast<float>(screen::YShift); }

TEST_F(BossCoreTest, Boss23PathWindows) {
  struct Case {
    float timerBefore;
    float frameTime;
    float x0, y0;
    float x, y, timer;
  };
  const float p = Park(150.0f);
  const Case cases[] = {
      {0.0f, 0.0f, -500.0f, 2550.0f, -500.0f, 2550.0f, 0.0f},  // exactly 0: nowhere
      {0.0f, 0.1f, -500.0f, 2550.0f, 800.0f, p, 1.0f},         // (0, 30]: set
      {74.0f, 0.1f, 500.0f, p, 400.0f, p, 75.0f},              // 75: glide, then set
      {100.5f, 0.1f, 400.0f, p, 390.0f, p - 5.0f, 101.5f},     // diamond leg
      {280.2f, 0.05f, 400.0f, p, 400.0f, p, 280.7f},           // gap: stands still
      {280.6f, 0.1f, 400.0f, 200.0f, 400.0f, 200.0f, 80.0f},   // loop to 80, nothing after it
  };
  for (const Case& c : cases) {
    Boss2State.scriptTimer = c.timerBefore;
    Boss2State.x = c.x0;
    Boss2State.y = c.y0;
    FrameTime = c.frameTime;
    Boss2Script();
    EXPECT_NEAR(Boss2State.x, c.x, 1e-3) << "timer " << c.timerBefore;
    EXPECT_NEAR(Boss2State.y, c.y, 1e-3) << "timer " << c.timerBefore;
    EXPECT_NEAR(Boss2State.scriptTimer, c.timer, 1e-3) << "timer " << c.timerBefore;
  }
}

TEST_F(BossCoreTest, Boss1PathIntroParkingAndExit) {
  const float bottom = static_cast<float>(screen::PlayBottom);
  FrameTime = 0.1f;
  Boss1Script();  // timer 1: intro placed
  EXPECT_EQ(Boss1Intro.y, bottom);
  EXPECT_EQ(Boss1Intro.speed, 400.0f);
  EXPECT_EQ(Boss1State.x, -640.0f);
  // 134 -> 135: glides, then is set.
  Boss1State.scriptTimer = 134.0f;
  Boss1State.x = 420.0f;
  Boss1Script();
  EXPECT_EQ(Boss1State.x, 400.0f);
  EXPECT_EQ(Boss1State.y, Park(150.0f));
  // 241..270 loops to 151.
  Boss1State.scriptTimer = 245.0f;
  Boss1Script();
  EXPECT_NEAR(Boss1State.scriptTimer, 151.0f, 1e-4);
  // A long frame past the loop starts the exit; reaching the bottom parks it for good.
  Boss1State.scriptTimer = 300.0f;
  Boss1State.x = 400.0f;
  Boss1State.y = bottom - 10.0f;
  Boss1Script();
  EXPECT_EQ(Boss1State.x, 800.0f);
  EXPECT_EQ(Boss1State.y, 2550.0f);
  EXPECT_EQ(Boss1State.scriptTimer, 5000.0f);
}

// ---------------------------------------------------------------- hit table rows

TEST_F(BossCoreTest, Boss1MainBoxEdgesAndDamage) {
  struct Case {
    int dx, dy;
    bool hit;
  };
  const Case cases[] = {{400, 240, true}, {401, 240, false}, {400, 241, false},
                        {60, 60, true},   {59, 60, false}};
  for (const Case& c : cases) {
    BossReset();
    Boss1State.x = 100.7f;
    Boss1State.y = 80.2f;
    FrameTime = 0.1f;
    Score = 0;
    BombStock = 0;
    PlayerShot shot{100 + c.dx, 80 + c.dy, 0, 0, 1};
    RunHitBlocks(HitTable, HitGroupMain, ShotTableId::MainShot, shot.x, shot.y, &shot, false);
    EXPECT_EQ(Boss1State.hitFlag, c.hit ? 1 : 0) << c.dx << "," << c.dy;
    EXPECT_EQ(shot.active, c.hit ? 0 : 1);
    EXPECT_FLOAT_EQ(Boss1State.hp, c.hit ? 620.0f - 5.0f : 620.0f);
    EXPECT_EQ(Score, c.hit ? 50 : 0);
  }
}

TEST_F(BossCoreTest, WaitingBossAboveTheTopIsNotHit) {
  PlayerShot shot{-640 + 100, -800 + 100, 0, 0, 1};
  RunHitBlocks(HitTable, HitGroupMain, ShotTableId::MainShot, shot.x, shot.y, &shot, false);
  EXPECT_EQ(Boss1State.hitFlag, 0);
  EXPECT_EQ(Boss1State.hp, 620.0f);
}

// Through the stage script: a damaged boss attacks, and a destroyed one pays its bonus and
// leads to stage 2 on the longer courses.
TEST_F(BossCoreTest, Stage1BossAttacksThenItsDefeatLeadsToStage2) {
  CourseFlags[0] = 0;
  CourseFlags[1] = 1;
  Scene = 2;
  Pause = 0;
  StageClock = -100.0f;
  StageClock2 = 400.0f;
  FrameTime = 1.0f / 60.0f;
  Boss1State.hp = 600.0f;  // inside the attack window
  Boss1State.scriptTimer = 136.0f;  // parked at its place
  int fanShots = 0;
  for (int f = 0; f < 150; ++f) {
    Frame(Stage1Run);
    for (const AimedShot64& s : Boss1Fan5ATable) fanShots += s.active;
  }
  EXPECT_GT(fanShots, 0) << "the first fan leaves on the 40th launch of the window";
  EXPECT_GT(Boss1State.x, 0.0f);
  EXPECT_LT(Boss1State.x, 800.0f);
  Boss1State.hp = 0.0f;
  Score = 0;
  int frames = 0;
  while (Scene == 2 && frames < 1000) {
    Frame(Stage1Run);
    ++frames;
  }
  EXPECT_EQ(Scene, 3);
  EXPECT_NEAR(frames, 7.0 * 60.0, 3.0);
  // About 240 frames of 999 x 1000 (the boss's weapons may still take a little off).
  EXPECT_GT(Score, 230 * 999000);
  EXPECT_LE(Score, 241 * 999000);
  EXPECT_EQ(Boss1State.hp, 620.0f);
  EXPECT_EQ(IntroFlag, 1);
  for (const AimedShot64& s : Boss1Fan5ATable) EXPECT_EQ(s.active, 0);
  elDraw::TransitionCounter = elDraw::TransitionDir = elDraw::TransitionKind = 0;
}

}  // namespace
