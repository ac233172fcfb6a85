#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/window.h"

// Scripted input for unattended runs: the program reads it from TVX_INPUT_SCRIPT, the
// whole-game replays from a file. Entries are "frame:action[:key]", separated by commas or
// line ends; '#' starts a comment that runs to the end of its line. The frame is counted in
// sixtieths of a second of the clock since the window was created (not in presented frames:
// a paused stage presents nothing, yet must hear the key that continues it); the key is one
// of the game's key numbers (platform/window.h).
//
//   key   press, and release two frames later (so that per-frame key polls see it held)
//   down  press and hold
//   up    release
//   quit  ask the window to close
namespace platform {

struct InputScriptEntry {
  int frame = 0;
  std::string action;
  int key = 0;
};

std::vector<InputScriptEntry> ParseInputScript(std::string_view text);

class InputScript {
public:
  InputScript() = default;
  explicit InputScript(std::string_view text) : entries_(ParseInputScript(text)) {}

  // Posts the events due at `frame` and before; call it whenever the clock may have moved.
  void Advance(int frame, const std::function<void(const Event&)>& post);

  // The frame of a clock reading: whole sixtieths of a second since `start`.
  static int FrameAt(uint64_t counter, uint64_t start, uint64_t frequency);

  bool Empty() const { return entries_.empty(); }
  // The frame of the last entry (0 when there is none).
  int LastFrame() const { return entries_.empty() ? 0 : entries_.back().frame; }

private:
  std::vector<InputScriptEntry> entries_;
  size_t next_ = 0;
  std::vector<std::pair<int, int>> pendingReleases_;  // frame, key
};

}  // namespace platform
