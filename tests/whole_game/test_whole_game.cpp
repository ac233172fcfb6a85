// The whole game replayed through the real main loop, once per build: scripted keys from the
// title through the stages to the ending and back, a game over with its continue, and the T
// key back to the title; and a stage entered directly, as the stages that no scene enters
// are. Checkpoints and scripts are in tests/whole_game/replays/.
#include "whole_game/replay.h"

#include <gtest/gtest.h>

namespace {

TEST(WholeGame, TitleThroughStages1To3ToTheEndingAndBack) { replay::Check("stages"); }

TEST(WholeGame, GameOverThenContinueWithY) { replay::Check("continue"); }

TEST(WholeGame, TKeyLeavesAStageForTheTitle) { replay::Check("title-key"); }

// The way into a scene that nothing enters in play: the test sets it after the first frame.
TEST(WholeGame, Stage3EnteredDirectlyThroughItsBoss) {
  replay::Run run;
  run.script = "stage3";
  run.enter = [] { replay::EnterScene(4); };
  replay::Check(run);
}

}  // namespace
