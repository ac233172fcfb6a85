#pragma once
// The real game run headless: WinMain on the headless platform, a clock that moves only when
// the game sleeps on it (so frames come as fast as the machine allows and the run is the same
// on every machine), a fixed random seed and an instance lock of the run's own. The
// whole-game replays and the soak program drive the game through it.
#include <ctime>
#include <functional>

#include "platform/headless/display_headless.h"
#include "platform/headless/window_headless.h"

namespace headless {

class Game {
public:
  // The calendar time the random source is seeded from.
  std::time_t seed = 1700000000;
  // Called whenever the clock has moved, with the frame it reached: whole sixtieths of a
  // second since the start. The main loop's frame gate sleeps on every pass that is not yet
  // due, so this comes at least once between two frames, paused stages included.
  std::function<void(int frame)> onClock;
  // Called after every presented frame.
  std::function<void(int frame)> onPresent;

  // Runs the game until it quits; returns WinMain's result. One run per process: the game's
  // state is global.
  int Run();

  int Frame() const;
  // Queues an event for the main loop, as the window system would.
  void Post(const platform::Event& event);
  // Asks the window to close, as its close button would.
  void Close();
  platform::HeadlessWindow& Window();
  platform::HeadlessDisplay& Display();
};

}  // namespace headless
