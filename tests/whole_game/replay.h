#pragma once
// Whole-game replays: the real WinMain run headless (tools/soak/headless_game.h): a clock that
// paces the frames at 60 per second without waiting, a fixed seed, and scripted keys read from
// a fixture file (the format of TVX_INPUT_SCRIPT, see platform/input_script.h). The run is
// summarised as checkpoint lines (scene starts with score, lives and bombs, boss defeats,
// game overs and continues, message boxes, and every 1200 frames the score, the ship and a
// hash of the presented picture) and compared with the checkpoint file beside the script.
//
// When a change of behaviour is intended, rewrite the checkpoint files with
//     TVX_REPLAY_UPDATE=1 ctest --test-dir build -L whole-game
// and review their diff.
//
// Each replay needs a fresh process (the game's state is global); CTest gives it one.
#include <ctime>
#include <functional>
#include <string>
#include <vector>

namespace replay {

struct Run {
  // The script is <dir>/<script>.script; the checkpoints <dir>/<script>.<build>.checkpoints,
  // where <build> is game600 or game480.
  std::string script;
  // Called once after the first frame was presented (the title is up). A replay of a scene
  // that no scene enters in play sets it up here (see EnterScene).
  std::function<void()> enter;
  // The run is cut off this many frames after the script's last entry when it has not ended.
  int grace = 600;
};

// What a run did, one line per checkpoint, frames counted from 0 like the script's.
std::vector<std::string> Play(const Run& run);

// Plays the run and compares its checkpoints with the file (or rewrites the file when
// TVX_REPLAY_UPDATE is set). Reports through GoogleTest.
void Check(const Run& run);
void Check(const std::string& script);  // a run of the script from the title

// For Run::enter: a new game as the course select starts one (all courses chosen), then the
// given scene entered directly.
void EnterScene(int scene);

// The build's name: "game600" or "game480".
const char* BuildName();

}  // namespace replay
