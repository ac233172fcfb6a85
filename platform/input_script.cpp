/*
 * Turns script text into entries and replays them as window events as the frame count moves.
 * ParseInputScript strips comments and whitespace, then splits the text into frame, action and
 * optional key. Advance posts the due entries in order and keeps a list of delayed releases.
 * FrameAt turns a counter reading into the frame numbers Advance expects.
 */
#include "platform/input_script.h"

#include <cstdlib>
#include <sstream>

namespace platform {

std::vector<InputScriptEntry> ParseInputScript(std::string_view text) {
  // Comments go first, then line ends count as separators.
  std::string plain;
  plain.reserve(text.size());
  bool comment = false;
  for (char c : text) {
    if (c == '\n' || c == '\r') {
      comment = false;
      // A line end both closes a comment and becomes a comma; the empty items from blank lines
      // fail the first getline below and are skipped.
      plain += ',';
    } else if (c == '#') {
      comment = true;
    } else if (!comment && c != ' ' && c != '\t') {
      plain += c;
    }
  }
  std::vector<InputScriptEntry> out;
  std::stringstream all(plain);
  std::string item;
  while (std::getline(all, item, ',')) {
    InputScriptEntry e;
    std::stringstream one(item);
    std::string field;
    if (!std::getline(one, field, ':')) continue;
    e.frame = std::atoi(field.c_str());
    if (!std::getline(one, e.action, ':')) continue;
    if (std::getline(one, field, ':')) e.key = std::atoi(field.c_str());
    out.push_back(e);
  }
  return out;
}

void InputScript::Advance(int frame, const std::function<void(const Event&)>& post) {
  while (next_ < entries_.size() && entries_[next_].frame <= frame) {
    const InputScriptEntry& s = entries_[next_++];
    Event e;
    e.key = s.key;
    if (s.action == "key" || s.action == "down") {
      e.type = EventType::KeyDown;
      post(e);
    }
    // The release is due two frames after the frame passed to Advance, not after the entry's own
    // frame.
    if (s.action == "key") pendingReleases_.push_back({frame + 2, s.key});
    if (s.action == "up") {
      e.type = EventType::KeyUp;
      post(e);
    }
    if (s.action == "quit") {
      e.type = EventType::Close;
      post(e);
    }
  }
  for (size_t i = 0; i < pendingReleases_.size();) {
    if (pendingReleases_[i].first <= frame) {
      Event up;
      up.type = EventType::KeyUp;
      up.key = pendingReleases_[i].second;
      post(up);
      pendingReleases_.erase(pendingReleases_.begin() + static_cast<long>(i));
    } else {
      ++i;
    }
  }
}

int InputScript::FrameAt(uint64_t counter, uint64_t start, uint64_t frequency) {
  if (frequency == 0 || counter <= start) return 0;
  // Whole seconds and the remainder are scaled separately so that (counter - start) * 60 cannot
  // overflow. For example, 2.5 s at 1000000 ticks/s gives 2 * 60 + 500000 * 60 / 1000000 = 150.
  const uint64_t frames =
      (counter - start) / frequency * 60 + (counter - start) % frequency * 60 / frequency;
  return frames > 0x7FFFFFFFu ? 0x7FFFFFFF : static_cast<int>(frames);
}

}  // namespace platform
