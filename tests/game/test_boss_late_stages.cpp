// The bosses of stages 4 to 8 driven by their stage scripts: the attack schedule runs while
// the boss's hit points lie in the window, a defeat by hits ends in the boss's scene, and the
// forced end at the time limit defeats the boss on its own.
#include <gtest/gtest.h>

#include <string>

#include "bosses/bosses.h"
#include "engine/elDraw.h"
#include "game/game.h"
#include "support/stage.h"

namespace {

struct StageBoss {
  const char* name;
  void (*run)();
  BossState* boss;
  float phaseClock;  // a StageClock inside the boss phase
  float parked;      // a script timer at which the boss stands at its parking place
  int scene;         // where its defeat leads
  int transition;
};
const StageBoss Stages[] = {
    {"stage 4", Stage4Run, &Boss4State, 2000.0f, 81.0f, 10, 30},
    {"stage 5", Stage5Run, &Boss5State, 2000.0f, 152.0f, 7, 30},
    {"stage 6", Stage6Run, &Boss6State, 2000.0f, 152.0f, 8, 30},
    {"stage 7", Stage7Run, &Boss7State, 2000.0f, 146.0f, 10, 60},
    {"stage 8", Stage8Run, &Boss8State, 2000.0f, 81.0f, 10, 60},
};

class LateBossStageTest : public StageFrameTest {
protected:
  void SetUp() override {
    StageFrameTest::SetUp();
    CourseFlags[0] = 1;
    CourseFlags[1] = CourseFlags[2] = 0;
    Scene = 2;
    Pause = 0;
    IntroFlag = 0;
    FrameTime = 1.0f / 60.0f;
  }
  void TearDown() override {
    elDraw::TransitionCounter = elDraw::TransitionDir = elDraw::TransitionKind = 0;
    Scene = 2;
    StageFrameTest::TearDown();
  }
  // The state at the start of every case.
  static void Prepare() {
    StageReset();
    BossReset();
    Lives = 999;
    Scene = 2;
    Pause = 0;
    IntroFlag = 0;
    SceneChanged = 0;
    FrameTime = 1.0f / 60.0f;
    elDraw::TransitionCounter = elDraw::TransitionDir = elDraw::TransitionKind = 0;
  }
  // Frames until the scene changes, at most `limit`.
  int FramesUntilSceneChange(void (*run)(), int limit) {
    int frames = 0;
    while (Scene == 2 && frames < limit) {
      Frame(run);
      ++frames;
    }
    return frames;
  }
};

TEST_F(LateBossStageTest, AttackThenADefeatByHitsLeadsToTheBossScene) {
  for (const StageBoss& s : Stages) {
    Prepare();
    StageClock = s.phaseClock;
    s.boss->scriptTimer = s.parked;
    s.boss->hp = 700.0f;  // inside every boss's attack window
    for (int f = 0; f < 120; ++f) Frame(s.run);
    EXPECT_EQ(s.boss->attackCounter, 120) << s.name << ": one step per frame of the window";
    EXPECT_GE(s.boss->y, -1.0f) << s.name << ": the boss stays on its path";
    // The last hit leaves the boss at 0: its Draw runs the defeat once per frame, seven
    // seconds long.
    s.boss->hp = 0.0f;
    Score = 0;
    const int frames = FramesUntilSceneChange(s.run, 1000);
    EXPECT_EQ(Scene, s.scene) << s.name;
    EXPECT_NEAR(frames, 7.0 * 60.0, 3.0) << s.name;
    EXPECT_GT(Score, 0) << s.name << ": the bonus was paid";
    EXPECT_EQ(IntroFlag, 1) << s.name;
    // The dissolve has begun: the frame's present already took its first step.
    EXPECT_EQ(elDraw::TransitionCounter, s.transition - 1) << s.name;
    EXPECT_EQ(s.boss->defeatTimer, 0.0f) << s.name << ": the boss reset ran";
  }
}

TEST_F(LateBossStageTest, TheTimeLimitDefeatsTheBossOnItsOwn) {
  for (const StageBoss& s : Stages) {
    Prepare();
    StageClock = 10990.0f;
    s.boss->scriptTimer = s.parked;
    const float fullHp = s.boss->hp;
    // Before the limit the boss keeps its hit points.
    while (StageClock < 10999.0f) Frame(s.run);
    EXPECT_EQ(s.boss->hp, fullHp) << s.name;
    const int frames = FramesUntilSceneChange(s.run, 2000);
    EXPECT_EQ(Scene, s.scene) << s.name << " after " << frames << " frames";
    EXPECT_LE(StageClock, 11100.0f) << s.name << ": the end comes inside the limit's window";
    EXPECT_EQ(IntroFlag, 1) << s.name;
  }
}

}  // namespace
