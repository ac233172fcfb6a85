// The menus driven through the real main loop with keys in the window's queue: title, Enter,
// the kind-2 transition into the course select, F1, the kind-3 transition into stage 1.
#include <unistd.h>

#include <filesystem>
#include <vector>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "game/game.h"
#include "support/headless.h"

namespace fs = std::filesystem;
using platform::Event;
using platform::EventType;

namespace {

Event KeyEvent(EventType type, int key) {
  Event e;
  e.type = type;
  e.key = key;
  return e;
}

struct Shown {
  int scene;
  int kind;
  int counter;
  int dir;
};

class MenuFlow : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    dir = fs::temp_directory_path() / ("tvx-menus-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    elSystem::InitFrame(60);
    elSystem::SetFrameLimit(1);
    elSystem::Init();
  }
  void TearDown() override {
    elSystem::ReleaseInstance();
    fs::remove_all(dir);
    HeadlessTest::TearDown();
  }
  void Down(int key) { Window().PostEvent(KeyEvent(EventType::KeyDown, key)); }
  void Up(int key) { Window().PostEvent(KeyEvent(EventType::KeyUp, key)); }
  // The presents from `from` on that show `scene` while its transition runs, counted up to
  // the present that ends it.
  int TransitionFrames(size_t from, int scene, int kind) const {
    int frames = 0;
    for (size_t i = from; i < shown.size(); ++i) {
      if (shown[i].scene != scene) continue;
      EXPECT_EQ(shown[i].kind, kind);
      frames++;
      if (shown[i].dir == 0) return frames;
    }
    return -1;
  }

  fs::path dir;
  std::vector<Shown> shown;  // one entry per present, after the present
};

TEST_F(MenuFlow, EnterThenF1LeadThroughTheirTransitionsToStage1) {
  size_t enterAt = 0, f1At = 0;
  Display().onPresent = [&](int n) {
    shown.push_back({Scene, elDraw::TransitionKind, elDraw::TransitionCounter,
                     elDraw::TransitionDir});
    // A key stays down for a few frames, as a player's does.
    if (n == 10) {
      enterAt = shown.size();
      Down(13);
    }
    if (n == 13) Up(13);
    if (n == 60) {
      f1At = shown.size();
      Down(112);
    }
    if (n == 63) Up(112);
    if (n == 100) Window().PostEvent(KeyEvent(EventType::KeyDown, platform::key::Esc));
  };
  ASSERT_EQ(WinMain(0, nullptr), 0);
  ASSERT_GE(shown.size(), 100u);
  for (size_t i = 0; i < enterAt; ++i) ASSERT_EQ(shown[i].scene, 1) << i;
  // The title frame that reads Enter is presented first; then the course select dissolves in.
  EXPECT_EQ(shown[enterAt].scene, 1);
  EXPECT_EQ(shown[enterAt + 1].scene, 11);
  EXPECT_EQ(TransitionFrames(enterAt, 11, 2), 26);
  EXPECT_EQ(shown[f1At].scene, 11);
  EXPECT_EQ(shown[f1At + 1].scene, 2);
  EXPECT_EQ(TransitionFrames(f1At, 2, 3), 26);
  EXPECT_EQ(CourseFlags[0], 1);
  EXPECT_EQ(CourseFlags[1], 0);
  EXPECT_EQ(CourseFlags[2], 0);
  EXPECT_EQ(Lives, 999);
}

}  // namespace
