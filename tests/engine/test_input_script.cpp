// The scripted input of unattended runs: parsing, the events each action posts and when.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input_script.h"

using platform::Event;
using platform::EventType;
using platform::InputScript;

namespace {

// Runs the script frame by frame up to `last` and writes down "frame:type:key" per event.
std::vector<std::string> Posted(const std::string& text, int last) {
  InputScript script(text);
  std::vector<std::string> out;
  for (int frame = 0; frame <= last; ++frame) {
    script.Advance(frame, [&](const Event& e) {
      const char* type = e.type == EventType::KeyDown ? "down"
                         : e.type == EventType::KeyUp ? "up"
                         : e.type == EventType::Close ? "close"
                                                      : "?";
      out.push_back(std::to_string(frame) + ":" + type + ":" + std::to_string(e.key));
    });
  }
  return out;
}

TEST(InputScript, ParsesEntriesAcrossCommasLinesAndComments) {
  const auto entries = platform::ParseInputScript(
      "# a comment line\n60:key:13, 150:key:114  # F3\r\n\n250:down:16,bad,300:quit\n");
  ASSERT_EQ(entries.size(), 4u);
  EXPECT_EQ(entries[0].frame, 60);
  EXPECT_EQ(entries[0].action, "key");
  EXPECT_EQ(entries[0].key, 13);
  EXPECT_EQ(entries[1].key, 114);
  EXPECT_EQ(entries[2].action, "down");
  EXPECT_EQ(entries[3].action, "quit");
  EXPECT_EQ(entries[3].key, 0);
  EXPECT_EQ(InputScript("1:key:13,300:quit").LastFrame(), 300);
  EXPECT_TRUE(InputScript("").Empty());
}

TEST(InputScript, EachActionPostsItsEventsWhenDue) {
  struct Case {
    const char* script;
    int last;
    std::vector<std::string> posted;
  } cases[] = {
      // A key press is held for two frames, so that per-frame polls see it held.
      {"3:key:13", 8, {"3:down:13", "5:up:13"}},
      {"2:down:38,6:up:38", 8, {"2:down:38", "6:up:38"}},
      {"4:quit", 8, {"4:close:0"}},
      // Entries come out in file order within a frame; frames passed over all catch up.
      {"0:down:16,0:key:17", 0, {"0:down:16", "0:down:17"}},
      {"1:key:89,1:down:37", 1, {"1:down:89", "1:down:37"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Posted(c.script, c.last), c.posted) << c.script;
}

TEST(InputScript, LateCallsCatchUpOnEverythingDue) {
  InputScript script("1:key:13,2:down:40,9:up:40");
  std::vector<int> keys;
  script.Advance(
      5, [&](const Event& e) { keys.push_back(e.type == EventType::KeyUp ? -e.key : e.key); });
  EXPECT_EQ(keys, (std::vector<int>{13, 40}));
  script.Advance(
      7, [&](const Event& e) { keys.push_back(e.type == EventType::KeyUp ? -e.key : e.key); });
  EXPECT_EQ(keys, (std::vector<int>{13, 40, -13}));
}

TEST(InputScript, FramesAreSixtiethsOfASecondOfTheClock) {
  EXPECT_EQ(InputScript::FrameAt(1000000, 1000000, 1000000), 0);
  EXPECT_EQ(InputScript::FrameAt(1016666, 1000000, 1000000), 0);
  EXPECT_EQ(InputScript::FrameAt(1016667, 1000000, 1000000), 1);
  EXPECT_EQ(InputScript::FrameAt(3000000, 1000000, 1000000), 120);
  EXPECT_EQ(InputScript::FrameAt(5, 10, 1000000), 0);  // a clock before the start
  EXPECT_EQ(InputScript::FrameAt(2000000000000ull, 0, 1000000000ull), 120000);  // nanoseconds
}

}  // namespace
