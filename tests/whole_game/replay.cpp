/*
 * Replays a scripted input file through the headless game and boils the run down to text
 * checkpoint lines, then compares them with the stored file for this build or rewrites that file.
 * Play hooks two callbacks into headless::Game: onClock hands the script's events to the game by
 * frame and closes the game once the cut-off passes, while onPresent passes each presented frame
 * to an Observer. The Observer appends a line whenever the scene, a boss's hp, the game-over flag
 * or the recorded message boxes change, and adds a summary line on a fixed frame interval. Check
 * lets one replay run per process, through gPlayed.
 */
#include "whole_game/replay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bosses/bosses.h"
#include "engine/elSystem.h"
#include "game/game.h"
#include "platform/headless/display_headless.h"
#include "platform/headless/msgbox_headless.h"
#include "platform/input_script.h"
#include "tools/soak/headless_game.h"
#include "world/screen.h"

#ifndef TVX_REPLAY_DIR
#error "TVX_REPLAY_DIR names the folder of the scripts and checkpoints"
#endif

namespace fs = std::filesystem;

namespace replay {
namespace {

// Spacing of the periodic summary lines; at 60 frames per second, 1200 frames is 20 seconds of
// play.
constexpr int TickFrames = 1200;
constexpr int BossCount = 8;

// Index i stands for boss i + 1 in the checkpoint lines, so this order fixes the numbers that the
// files record.
BossState* const Bosses[BossCount] = {&Boss1State, &Boss2State, &Boss3State, &Boss4State,
                                      &Boss5State, &Boss6State, &Boss7State, &Boss8State};

// A file that cannot be opened reads as an empty string, which Play reports as a missing script.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream all;
  all << in.rdbuf();
  return all.str();
}

// Each pixel feeds its low byte and then its high byte, so the hash comes out the same whatever
// the host's byte order.
uint32_t PictureHash(const std::vector<uint16_t>& pixels) {
  uint32_t h = 2166136261u;  // FNV-1a over the pixels' bytes
  for (uint16_t p : pixels) {
    h = (h ^ (p & 0xFFu)) * 16777619u;
    h = (h ^ (p >> 8)) * 16777619u;
  }
  return h;
}

// The format attribute lets the compiler check Line's arguments against the format string, as it
// would for printf.
std::string Line(int frame, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Text past 255 characters is cut off by vsnprintf. The frame is right-aligned in six columns, so
// frame 42 gives "    42 scene 3  ...".
std::string Line(int frame, const char* format, ...) {
  char text[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(text, sizeof text, format, args);
  va_end(args);
  char head[32];
  std::snprintf(head, sizeof head, "%6d ", frame);
  return head + std::string(text);
}

std::string Counts() {
  char text[96];
  std::snprintf(text, sizeof text, "score %d lives %d bombs %d", Score, Lives, BombStock);
  return text;
}

// Watches the game after every presented frame and writes down what changed.
class Observer {
public:
  // Keeps a reference to Play's line vector, so that vector must outlive the Observer.
  explicit Observer(std::vector<std::string>& out) : out_(out) {}

  void Look(int frame, const platform::HeadlessDisplay& display) {
    // scene_ starts at -1, so the first Look logs the current scene unless Scene itself is -1.
    if (Scene != scene_) {
      scene_ = Scene;
      out_.push_back(Line(frame, "scene %d  %s", Scene, Counts().c_str()));
    }
    for (int i = 0; i < BossCount; ++i) {
      const float hp = Bosses[i]->hp;
      // A defeat is logged only when hp goes from positive to zero or below. A boss that is
      // already at 0 when watching starts is not reported, and one whose hp comes back and falls
      // again is reported again.
      if (hp <= 0.0f && bossHp_[i] > 0.0f) {
        out_.push_back(Line(frame, "boss %d defeated  %s", i + 1, Counts().c_str()));
      }
      bossHp_[i] = hp;
    }
    // gameOver_ starts at 0, so the first line appears when GameOver becomes non-zero, and
    // "continue" appears when it returns to 0.
    if (GameOver != gameOver_) {
      gameOver_ = GameOver;
      out_.push_back(Line(frame, "%s  %s", GameOver ? "game over" : "continue", Counts().c_str()));
    }
    const auto& boxes = platform::RecordedBoxes();
    // boxes_ counts the recorded boxes already written, so each message box is logged exactly
    // once, on the first frame that sees it.
    for (; boxes_ < boxes.size(); ++boxes_) {
      out_.push_back(
          Line(frame, "box %s: %s", boxes[boxes_].caption.c_str(), boxes[boxes_].text.c_str()));
    }
    if (frame >= nextTick_) {
      // Rounds up to the next multiple of TickFrames. A Look at frame 2450 sets the next tick to
      // 3600, so the ticks stay on multiples of 1200 even when frames are skipped.
      nextTick_ = (frame / TickFrames + 1) * TickFrames;
      out_.push_back(Line(frame, "at scene %d  %s  ship %d,%d  picture %08x", Scene,
                          Counts().c_str(), static_cast<int>(std::floor(PlayerX)),
                          static_cast<int>(std::floor(PlayerY)), PictureHash(display.lastFrame)));
    }
  }

private:
  std::vector<std::string>& out_;
  int scene_ = -1;
  int gameOver_ = 0;
  float bossHp_[BossCount] = {};
  size_t boxes_ = 0;
  int nextTick_ = TickFrames;
};

fs::path ScriptPath(const Run& run) { return fs::path(TVX_REPLAY_DIR) / (run.script + ".script"); }

// The build name is part of the file name because the 480 and 600 builds produce different
// checkpoints.
fs::path CheckpointPath(const Run& run) {
  return fs::path(TVX_REPLAY_DIR) / (run.script + "." + BuildName() + ".checkpoints");
}

std::string Join(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += l + "\n";
  return out;
}

// The checkpoint lines of a file, without its comments.
std::vector<std::string> ReadCheckpoints(const fs::path& path) {
  std::vector<std::string> out;
  std::istringstream in(ReadFile(path));
  std::string line;
  while (std::getline(in, line)) {
    // Blank lines and lines starting with '#' are dropped, so the header that Check writes is
    // never compared.
    if (line.empty() || line[0] == '#') continue;
    out.push_back(line);
  }
  return out;
}

// Set by the first Check in the process; any later Check is skipped.
bool gPlayed = false;

}  // namespace

const char* BuildName() { return screen::Height == 480 ? "game480" : "game600"; }

// Rebuilds the state the course select leaves behind: stage, boss and new-game resets, every
// course flag set to 1, difficulty 1 with no boost. Only then is Scene written and PrevScene
// cleared.
void EnterScene(int scene) {
  Facing = 1;
  StageReset();
  BossReset();
  NewGameReset();
  for (int32_t& flag : CourseFlags) flag = 1;
  DifficultyLevel = 1;
  DifficultyBoost = 0;
  Scene = scene;
  PrevScene = 0;
}

std::vector<std::string> Play(const Run& run) {
  std::vector<std::string> lines;
  const std::string text = ReadFile(ScriptPath(run));
  // EXPECT rather than ASSERT: a missing script still runs, with no input, and the failure is
  // still reported.
  EXPECT_FALSE(text.empty()) << "no script at " << ScriptPath(run);
  platform::InputScript script(text);
  // Example: a script whose last entry is at frame 5000, with the default grace of 600, is cut off
  // at frame 5600.
  const int cutOff = script.LastFrame() + run.grace;

  headless::Game game;
  Observer observer(lines);
  bool entered = false;
  bool cut = false;
  // The script's keys arrive as the clock moves, paused stages included.
  game.onClock = [&](int frame) {
    script.Advance(frame, [&](const platform::Event& e) { game.Post(e); });
    // cut makes sure the cut-off line is written and Close is called only once, even though the
    // clock keeps ticking.
    if (frame >= cutOff && !cut) {
      cut = true;
      lines.push_back(Line(frame, "cut off: the script's last entry was long ago"));
      game.Close();
    }
  };
  game.onPresent = [&](int frame) {
    // The Observer looks before enter runs, so the first checkpoint records the title scene. After
    // that, entered stops enter from running again, and entered is set even when the run has no
    // enter.
    observer.Look(frame, game.Display());
    if (!entered && run.enter) run.enter();
    entered = true;
  };
  // Blocks until the game ends, either through the script or through the cut-off.
  const int result = game.Run();
  lines.push_back(
      Line(game.Frame(), "end %d  %s  hiscore %d", result, Counts().c_str(), HiScore));
  return lines;
}

void Check(const Run& run) {
  // A second replay in the same process would start from the global state the first one left
  // behind.
  if (gPlayed) {
    GTEST_SKIP() << "each replay needs a fresh process: run it alone (--gtest_filter) or "
                    "through ctest";
  }
  // Set before Play, so a replay that fails still uses up the process.
  gPlayed = true;
  const std::vector<std::string> actual = Play(run);
  const fs::path path = CheckpointPath(run);
  const char* update = std::getenv("TVX_REPLAY_UPDATE");
  // Any non-empty value other than "0" switches to rewrite mode, in which nothing is compared.
  if (update && *update && std::string(update) != "0") {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    // The header lines start with '#', so ReadCheckpoints ignores them when the file is read back.
    out << "# Checkpoints of " << BuildName() << " replaying " << run.script << ".script.\n"
        << "# Rewrite with: TVX_REPLAY_UPDATE=1 ctest --test-dir build -L whole-game\n"
        << "# frame  what\n"
        << Join(actual);
    ASSERT_TRUE(out.good()) << "cannot write " << path;
    std::printf("rewrote %s\n", path.c_str());
    return;
  }
  ASSERT_TRUE(fs::exists(path)) << "no checkpoints at " << path
                                << "; record them with TVX_REPLAY_UPDATE=1";
  const std::vector<std::string> expected = ReadCheckpoints(path);
  if (expected != actual) {
    // The run's own checkpoints beside the program, to compare or take over by hand.
    const fs::path mine = fs::current_path() / (path.filename().string() + ".actual");
    std::ofstream(mine, std::ios::binary) << Join(actual);
    ADD_FAILURE() << "the replay's checkpoints differ from " << path << " (this run's are in "
                  << mine << ")";
    // Comparing the joined text lets GoogleTest show a line-by-line difference.
    EXPECT_EQ(Join(expected), Join(actual));
  }
}

// A run with no enter and the default grace, starting from the title.
void Check(const std::string& script) {
  Run run;
  run.script = script;
  Check(run);
}

}  // namespace replay
