// The soak: the whole game run headless for a long time with seeded random keys and mouse
// across every scene (pausing and unpausing, continuing at game over, skipping an ending now
// and then, going back to the title with T), with checks on every frame. Every 10,000 frames
// it prints the frames, the scenes visited, the game overs, continues and endings, and the
// resident memory; it exits non-zero when a check fails. A run of the full hour must also
// reach the ending at least once: random play finishes a course within the hour, so a full
// run without an ending means a course can no longer be finished.
//
//   soak600 [frames] [seed]      frames default to 216,000 (an hour of play), seed to 1
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "bosses/bosses.h"
#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "game/game.h"
#include "platform/headless/msgbox_headless.h"
#include "tools/soak/headless_game.h"
#include "world/screen.h"

namespace {

namespace key = platform::key;
using platform::Event;
using platform::EventType;

constexpr int ReportEvery = 10000;
// An hour of play: the default length, and the length from which a run must see an ending.
constexpr long FullRunFrames = 216000;
// A frame may pass without a present only while the game is paused; this many in a row
// without one is a stall.
constexpr int StallFrames = 600;
// Resident memory may grow this much after the first report (tables and caches are filled
// by then; the game allocates nothing while it runs).
constexpr double GrowthLimitMb = 32.0;

double ResidentMb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

const char* SceneName(int scene) {
  switch (scene) {
    case 1: return "title";
    case 11: return "course select";
    case 2: return "stage 1";
    case 3: return "stage 2";
    case 4: return "stage 3";
    case 10: return "ending";
    default: return nullptr;
  }
}

bool InStage(int scene) { return scene >= 2 && scene <= 4; }

// A player who presses keys at random, but as the scene asks: a key to start on the title,
// a course on the course select, the weapons and the arrows in a stage, S again when paused,
// Y at the continue prompt.
class RandomPlayer {
public:
  RandomPlayer(headless::Game& game, uint32_t seed) : game_(game), random_(seed) {}

  void Frame(int frame) {
    if (frame == frame_) return;
    frame_ = frame;
    for (size_t i = 0; i < taps_.size();) {
      if (taps_[i].first <= frame) {
        Send(EventType::KeyUp, taps_[i].second);
        taps_.erase(taps_.begin() + static_cast<long>(i));
      } else {
        ++i;
      }
    }
    if (Scene != scene_) {
      scene_ = Scene;
      ReleaseAll();
      wait_ = Between(20, 150);
    }
    if (wait_ > 0) {
      --wait_;
      return;
    }
    switch (Scene) {
      case 1:
        Tap(Chance(0.5) ? key::Enter : 'P');
        wait_ = Between(60, 200);
        break;
      case 11:
        if (Chance(0.3)) {
          static constexpr int Options[] = {'M', 'K', 'K', key::Space};
          Tap(Options[Between(0, 3)]);
          wait_ = Between(10, 60);
        } else {
          static constexpr int Courses[] = {key::F1, key::F2, key::F3, key::F3, key::F3};
          Tap(Courses[Between(0, 4)]);
          wait_ = Between(60, 200);
        }
        break;
      case 10:
        if (Chance(0.002)) Tap(key::Space);
        break;
      default:
        if (InStage(Scene)) Play(frame);
        break;
    }
  }

private:
  void Play(int) {
    if (GameOver == 1) {
      ReleaseAll();
      Tap('Y');
      wait_ = Between(60, 600);
      return;
    }
    if (Pause == 1) {
      Tap('S');
      wait_ = Between(30, 300);
      return;
    }
    if (Chance(0.0002)) {
      Tap('S');
      wait_ = Between(30, 300);
      return;
    }
    if (Chance(0.00002)) {
      Tap('T');
      return;
    }
    // The main weapon most of the time, now and then the second one or both.
    if (Chance(0.01)) Hold(key::Shift, !Held(key::Shift) || Chance(0.2));
    if (Chance(0.005)) Hold('C', !Held('C'));
    if (Chance(0.005)) Hold('V', !Held('V'));
    if (Chance(0.003)) Hold('B', !Held('B'));
    if (Chance(0.003)) Hold(key::Ctrl, !Held(key::Ctrl));
    // Arrows: runs of a few to some dozens of frames.
    if (Chance(0.05)) {
      static constexpr int Arrows[] = {key::Left, key::Up, key::Right, key::Down};
      const int arrow = Arrows[Between(0, 3)];
      Hold(arrow, !Held(arrow));
    }
    // The mouse: moves, clicks and double-clicks (a bomb), with either button.
    if (Chance(0.02)) Mouse(EventType::MouseMove, 0);
    if (Chance(0.003)) {
      const int button = Chance(0.7) ? 1 : 2;
      Mouse(EventType::MouseDown, button);
      Mouse(Chance(0.2) ? EventType::MouseDoubleClick : EventType::MouseUp, button);
      Mouse(EventType::MouseUp, button);
    }
  }

  bool Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(random_) < p; }
  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  void Send(EventType type, int k) {
    Event e;
    e.type = type;
    e.key = k;
    game_.Post(e);
    if (k > 0 && k < 256) held_[k] = type == EventType::KeyDown;
  }
  void Tap(int k) {
    Send(EventType::KeyDown, k);
    taps_.push_back({frame_ + 2, k});
  }
  bool Held(int k) const { return held_[k]; }
  void Hold(int k, bool down) {
    if (down != held_[k]) Send(down ? EventType::KeyDown : EventType::KeyUp, k);
  }
  void ReleaseAll() {
    for (int k = 1; k < 256; ++k) {
      if (held_[k]) Send(EventType::KeyUp, k);
    }
    taps_.clear();
  }
  void Mouse(EventType type, int button) {
    Event e;
    e.type = type;
    e.button = button;
    if (type == EventType::MouseMove) {
      mouseX_ = Between(0, screen::Width - 1);
      mouseY_ = Between(0, screen::Height - 1);
    }
    e.x = mouseX_;
    e.y = mouseY_;
    game_.Post(e);
  }

  headless::Game& game_;
  std::mt19937 random_;
  int frame_ = -1;
  int scene_ = -1;
  int wait_ = 0;
  bool held_[256] = {};
  std::vector<std::pair<int, int>> taps_;  // frame of release, key
  int mouseX_ = 400, mouseY_ = 300;
};

struct Tally {
  std::map<int, int> sceneEntries;
  int gameOvers = 0;
  int continues = 0;
  int endings = 0;
  int bossDefeats = 0;
  long presents = 0;
};

}  // namespace

int main(int argc, char** argv) {
  const long frames = argc > 1 ? std::atol(argv[1]) : FullRunFrames;
  const uint32_t seed = argc > 2 ? static_cast<uint32_t>(std::atol(argv[2])) : 1u;
  if (frames <= 0) {
    std::fprintf(stderr, "usage: %s [frames] [seed]\n", argv[0]);
    return 2;
  }
  std::printf("soak of %s: %ld frames, seed %u\n",
              screen::Height == 480 ? "game480" : "game600", frames, seed);

  headless::Game game;
  game.seed = static_cast<std::time_t>(1700000000 + seed);
  RandomPlayer player(game, seed);
  Tally tally;
  std::vector<std::string> failures;
  const auto fail = [&](int frame, const std::string& what) {
    if (failures.size() < 20) std::fprintf(stderr, "frame %d: %s\n", frame, what.c_str());
    failures.push_back(what);
  };

  int lastScene = -1;
  int lastGameOver = 0;
  float lastHp[8] = {};
  BossState* const bosses[8] = {&Boss1State, &Boss2State, &Boss3State, &Boss4State,
                                &Boss5State, &Boss6State, &Boss7State, &Boss8State};
  size_t boxesSeen = 0;
  int lastPresentFrame = 0;
  int nextReport = ReportEvery;
  double firstReportMb = -1.0;
  double peakMb = 0.0;
  bool closing = false;
  const auto start = std::chrono::steady_clock::now();

  const auto report = [&](int frame) {
    const double mb = ResidentMb();
    if (firstReportMb < 0) firstReportMb = mb;
    peakMb = std::max(peakMb, mb);
    std::string visited;
    for (const auto& [scene, count] : tally.sceneEntries) {
      if (!visited.empty()) visited += ", ";
      visited += std::string(SceneName(scene) ? SceneName(scene) : "?") + " " +
                 std::to_string(count);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "frames %7d  presents %7ld  scenes entered: %s  game overs %d  continues %d  "
        "boss defeats %d  endings %d  resident %.1f MB  (%.0f s)\n",
        frame, tally.presents, visited.c_str(), tally.gameOvers, tally.continues,
        tally.bossDefeats, tally.endings, mb, seconds);
    std::fflush(stdout);
  };

  game.onClock = [&](int frame) {
    if (closing) return;
    if (frame >= frames) {
      report(frame);  // the last figures, while the game still runs
      closing = true;
      game.Close();
      return;
    }
    player.Frame(frame);
    if (Pause == 0 && frame - lastPresentFrame > StallFrames) {
      fail(frame, "no frame presented for " + std::to_string(frame - lastPresentFrame) +
                      " frames while the game is not paused");
      lastPresentFrame = frame;
    }
    if (frame >= nextReport) {
      report(frame);
      nextReport += ReportEvery;
    }
  };
  game.onPresent = [&](int frame) {
    tally.presents++;
    lastPresentFrame = frame;
    if (Scene != lastScene) {
      lastScene = Scene;
      if (!SceneName(Scene)) fail(frame, "unknown scene " + std::to_string(Scene));
      tally.sceneEntries[Scene]++;
      if (Scene == 10) tally.endings++;
    }
    if (GameOver != lastGameOver) {
      lastGameOver = GameOver;
      (GameOver ? tally.gameOvers : tally.continues)++;
    }
    for (int i = 0; i < 8; ++i) {
      if (bosses[i]->hp <= 0.0f && lastHp[i] > 0.0f) tally.bossDefeats++;
      lastHp[i] = bosses[i]->hp;
    }
    const auto& boxes = platform::RecordedBoxes();
    for (; boxesSeen < boxes.size(); ++boxesSeen) {
      fail(frame, "message box " + boxes[boxesSeen].caption + ": " + boxes[boxesSeen].text);
    }
    if (!std::isfinite(PlayerX) || !std::isfinite(PlayerY) || PlayerX < -100.0f ||
        PlayerX > 900.0f || PlayerY < -100.0f || PlayerY > screen::Height + 100.0f) {
      fail(frame, "the ship is at " + std::to_string(PlayerX) + "," + std::to_string(PlayerY));
    }
    if (Lives > 999) fail(frame, "lives " + std::to_string(Lives));
    if (BombStock < 0) fail(frame, "bombs " + std::to_string(BombStock));
    if (!std::isfinite(StageClock)) fail(frame, "the stage clock is not a number");
  };

  const int result = game.Run();
  const int end = game.Frame();
  if (!closing) report(end);
  if (!closing) fail(end, "the game quit by itself after " + std::to_string(end) + " frames");
  if (result != 0) fail(end, "WinMain returned " + std::to_string(result));
  if (frames >= FullRunFrames && tally.endings == 0) {
    fail(end, "no ending reached in a run of the full length (" + std::to_string(frames) +
                  " frames)");
  }
  if (firstReportMb >= 0 && peakMb - firstReportMb > GrowthLimitMb) {
    fail(end, "resident memory grew from " + std::to_string(firstReportMb) + " MB to " +
                  std::to_string(peakMb) + " MB");
  }
  std::printf("resident memory: %.1f MB at the first report, peak %.1f MB\n", firstReportMb,
              peakMb);
  if (!failures.empty()) {
    std::printf("FAILED: %zu check(s)\n", failures.size());
    return 1;
  }
  std::printf("all checks passed\n");
  return 0;
}
