// The whole game replayed through the real main loop, once per build: scripted keys from the
// title through the stages to the ending and back, a game over with its continue, and the T
// key back to the title; and a stage entered directly, as the stages that no scene enters
// are. Checkpoints and scripts are in tests/whole_game/replays/.
#include "whole_game/replay.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/game.h"

namespace {

TEST(WholeGame, TitleThroughStages1To3ToTheEndingAndBack) { replay::Check("stages"); }

TEST(WholeGame, GameOverThenContinueWithY) { replay::Check("continue"); }

TEST(WholeGame, TKeyLeavesAStageForTheTitle) { replay::Check("title-key"); }

// Stage 3 on its own: play reaches it on the three-stage course (F3) only after stages 1 and
// 2, so the test enters it directly after the first frame and plays on through its boss.
TEST(WholeGame, Stage3EnteredDirectlyThroughItsBoss) {
  replay::Run run;
  run.script = "stage3";
  run.enter = [] { replay::EnterScene(4); };
  replay::Check(run);
}

// Stages 4 to 8, which the main loop has no scene for: the test gives the main loop the
// stage's script for its scene number (stage N is scene N + 1, as the bosses' defeats count)
// and plays from the entry until ten seconds into the boss phase.
struct UnlistedStage {
  int stage;
  void (*run)();
};

// Shown by GoogleTest in its messages as "stage N" rather than as the structure's raw bytes.
void PrintTo(const UnlistedStage& stage, std::ostream* out) { *out << "stage " << stage.stage; }

class WholeGameStage : public testing::TestWithParam<UnlistedStage> {};

TEST_P(WholeGameStage, EnteredDirectlyIntoItsBossPhase) {
  static UnlistedStage stage;
  stage = GetParam();
  replay::Run run;
  run.script = "stage" + std::to_string(stage.stage);
  run.enter = [] {
    UnlistedScene = stage.run;
    replay::EnterScene(stage.stage + 1);
  };
  replay::Check(run);
}

INSTANTIATE_TEST_SUITE_P(Stages4To8, WholeGameStage,
                         testing::Values(UnlistedStage{4, Stage4Run}, UnlistedStage{5, Stage5Run},
                                         UnlistedStage{6, Stage6Run}, UnlistedStage{7, Stage7Run},
                                         UnlistedStage{8, Stage8Run}),
                         [](const testing::TestParamInfo<UnlistedStage>& info) {
                           return "Stage" + std::to_string(info.param.stage);
                         });

}  // namespace
