#pragma once
// The time limit of the boss fights of stages 2 to 8: the stage's own frames run from just
// before the limit with the boss left alone until the defeat that the limit forces changes
// the scene, at several frame times. Counts the plays of the blast sound on the way and keeps
// the boss's record and explosion tables as the resets left them, to compare with the end.
// Shared by the tests of both builds.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <tuple>
#include <vector>

#include "bosses/bosses.h"
#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "game/game.h"
#include "support/sound.h"
#include "support/stage.h"
#include "world/sounds.h"

class BossTimeLimitTest : public StageFrameTest {
protected:
  struct StageBoss {
    const char* name;
    void (*run)();
    float rate;  // clock units per second
    BossState* boss;
    ExplosionSlot* big;    // 8 slots
    ExplosionSlot* small;  // 6 slots
    int scene;             // where the defeat leads on the course of stages 1 to 3
    int transition;
  };

  struct Pace {
    float frameTime;
    // Steps of the defeat up to the one that ends the fight: each adds 10 x FrameTime to
    // the defeat timer in single precision, and the first sum past 70 ends it (at 1/60 s the
    // 420th sum already rounds to just above 70; at 0.1 s the 70th is 70, not past it).
    int defeatSteps;
  };

  void SetUp() override {
    StageFrameTest::SetUp();
    blast.Arm();
  }
  void TearDown() override {
    blast.Disarm();
    CourseFlags[0] = 1;
    CourseFlags[1] = CourseFlags[2] = 0;
    elDraw::TransitionCounter = elDraw::TransitionDir = elDraw::TransitionKind = 0;
    Scene = 2;
    StageFrameTest::TearDown();
  }

  // One frame of the stage; returns how often it played the blast (no frame plays it ten
  // times, so the turn of the next mix tells).
  int BlastsOfFrame(void (*run)()) {
    const int before = soundtest::CountedBlast::NextMix();
    Frame(run);
    const int after = soundtest::CountedBlast::NextMix();
    return (after - before + elSound::kMaxMixes) % elSound::kMaxMixes;
  }

  static auto Fields(const BossState& b) {
    const std::vector<int32_t> launches(std::begin(b.launchCounters), std::end(b.launchCounters));
    return std::make_tuple(b.frame, b.attackCounter, launches, b.x, b.y, b.scriptTimer, b.hp,
                           b.defeatTimer, b.noHit, b.hitFlag);
  }
  static std::vector<std::tuple<int32_t, float, float>> Slots(const ExplosionSlot* s, int n) {
    std::vector<std::tuple<int32_t, float, float>> all;
    for (int i = 0; i < n; ++i) all.emplace_back(s[i].frame, s[i].x, s[i].y);
    return all;
  }

  // For every stage and frame time: the boss keeps its hit points up to the limit; from the
  // first frame at 11000 the forced end and the boss's Draw step the defeat until it resets
  // the game and changes the scene. The blast sounds once per step and no more, and the boss
  // the next stage meets is the one the resets made, its explosions unarmed.
  void RunEveryBossOutOfTime() {
    const StageBoss stages[] = {
        {"stage 2", Stage2Run, 20, &Boss2State, Boss2BigBlasts, Boss2SmallBlasts, 4, 30},
        {"stage 3", Stage3Run, 18, &Boss3State, Boss3BigBlasts, Boss3SmallBlasts, 10, 30},
        {"stage 4", Stage4Run, 16, &Boss4State, Boss4BigBlasts, Boss4SmallBlasts, 10, 30},
        {"stage 5", Stage5Run, 14, &Boss5State, Boss5BigBlasts, Boss5SmallBlasts, 7, 30},
        {"stage 6", Stage6Run, 13, &Boss6State, Boss6BigBlasts, Boss6SmallBlasts, 8, 30},
        {"stage 7", Stage7Run, 20, &Boss7State, Boss7BigBlasts, Boss7SmallBlasts, 10, 60},
        {"stage 8", Stage8Run, 20, &Boss8State, Boss8BigBlasts, Boss8SmallBlasts, 10, 60},
    };
    // At 1/60 and 1/50 s the last step falls to the Draw, at the other two to the forced end.
    const Pace paces[] = {{1.0f / 60.0f, 420}, {1.0f / 50.0f, 350}, {0.0173f, 405}, {0.1f, 71}};
    for (const Pace& p : paces) {
      for (const StageBoss& s : stages) {
        SCOPED_TRACE(testing::Message() << s.name << ", frame time " << p.frameTime);
        StageReset();
        BossReset();
        const auto resetBoss = Fields(*s.boss);
        const auto resetBig = Slots(s.big, 8);
        const auto resetSmall = Slots(s.small, 6);
        CourseFlags[0] = CourseFlags[1] = 0;
        CourseFlags[2] = 1;
        Lives = 999;
        Scene = 2;
        Pause = 0;
        IntroFlag = 0;
        SceneChanged = 0;
        elDraw::TransitionCounter = elDraw::TransitionDir = elDraw::TransitionKind = 0;
        FrameTime = p.frameTime;
        StageClock = 10990.0f;

        int blasts = 0;
        while (StageClock + s.rate * p.frameTime < 11000.0f) blasts += BlastsOfFrame(s.run);
        EXPECT_EQ(blasts, 0);
        EXPECT_EQ(s.boss->hp, std::get<6>(resetBoss)) << "hit points before the limit";
        int frames = 0;
        while (Scene == 2 && frames < 2000) {
          blasts += BlastsOfFrame(s.run);
          ++frames;
        }
        EXPECT_EQ(Scene, s.scene);
        EXPECT_EQ(elDraw::TransitionKind, 3);
        EXPECT_EQ(elDraw::TransitionCounter, s.transition - 1) << "the present took one step";
        EXPECT_EQ(IntroFlag, 1);
        EXPECT_EQ(StageClock, 0.0f);
        // One step on the first frame at the limit, then two per frame.
        EXPECT_EQ(frames, 1 + p.defeatSteps / 2);
        EXPECT_EQ(blasts, p.defeatSteps);
        EXPECT_EQ(Fields(*s.boss), resetBoss);
        EXPECT_EQ(Slots(s.big, 8), resetBig);
        EXPECT_EQ(Slots(s.small, 6), resetSmall);
      }
    }
  }

  soundtest::CountedBlast blast;
};
