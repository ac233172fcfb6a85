/*
 * Runs the game's WinMain against a headless display and window, and feeds platform events
 * straight into WndProc. MainLoop gives each test a runtime directory of its own, restarts the
 * frame timer on the test clock and then lets the display's onPresent hook post a key or close
 * event at a chosen present count, so that the loop ends by itself. WndProcTest only initialises
 * elSystem and creates a window. Each of its tests then sends single events and checks the shared
 * key, mouse, pause, scene and transition globals they change.
 */
#include <filesystem>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "game/game.h"
#include "platform/instance.h"
#include "support/headless.h"

namespace fs = std::filesystem;
using platform::Event;
using platform::EventType;

namespace {

// Only the type and key are set; every other field keeps the Event's default values.
Event KeyEvent(EventType type, int key) {
  Event e;
  e.type = type;
  e.key = key;
  return e;
}

class MainLoop : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    // The process id in the name keeps the directories of test processes that run at the same time
    // apart, and the directory is restricted to its owner before XDG_RUNTIME_DIR is pointed at it.
    dir = fs::temp_directory_path() / ("tvx-loop-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_all);
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
    // The frame timer was set up before main on the real clock: start it on ours.
    elSystem::InitFrame(60);
    elSystem::SetFrameLimit(1);
    elSystem::Init();
  }
  void TearDown() override {
    elSystem::ReleaseInstance();
    fs::remove_all(dir);
    HeadlessTest::TearDown();
  }
  fs::path dir;
};

TEST_F(MainLoop, StartsRunsFramesAndStopsOnEscWithOneShutdown) {
  int closes = 0;
  // The hook gets the running present count. Esc is posted after the 30th present, and the bounds
  // below allow the loop at most two more presents before it notices the key and stops.
  Display().onPresent = [&](int n) {
    if (n == 30) Window().PostEvent(KeyEvent(EventType::KeyDown, platform::key::Esc));
  };
  EXPECT_EQ(WinMain(0, nullptr), 0);
  EXPECT_GE(Display().presents, 30);
  EXPECT_LT(Display().presents, 33);
  // A CloseState of 2 is the state the test expects after the single shutdown that the test name
  // refers to.
  EXPECT_EQ(elSystem::CloseState, 2);
  EXPECT_FALSE(Window().IsOpen());
  EXPECT_EQ(Window().created.title, "TORVANEX SF SHOOTING");
  EXPECT_TRUE(Window().created.fullScreen);
  EXPECT_EQ(Window().created.height, 600);
  EXPECT_EQ(HiScore, 500);
  (void)closes;
}

TEST_F(MainLoop, ClosingTheWindowShutsDownOnce) {
  // The close event is posted at present 5, and fewer than 8 presents show that the loop left
  // within a couple of frames of it.
  Display().onPresent = [&](int n) {
    if (n == 5) {
      Event e;
      e.type = EventType::Close;
      Window().PostEvent(e);
    }
  };
  EXPECT_EQ(WinMain(0, nullptr), 0);
  EXPECT_EQ(elSystem::CloseState, 2);
  EXPECT_LT(Display().presents, 8);
}

TEST_F(MainLoop, FramesArePacedAtSixtyPerSecond) {
  uint64_t startUs = 0;
  Display().onPresent = [&](int n) {
    // The title rests 20 ms a frame; a stage runs at the gate's own pace.
    if (n == 1) {
      Scene = 2;
      PrevScene = 0;
    }
    // Measuring starts at present 11 rather than at once, which leaves the scene switch a few
    // frames to settle. From 11 to 71 is 60 frames, which at 60 per second comes to 1,000,000 µs,
    // and 20 ms of slack is allowed.
    if (n == 11) startUs = clock.Counter();
    if (n == 71) {
      uint64_t span = clock.Counter() - startUs;
      EXPECT_NEAR(static_cast<double>(span), 1000000.0, 20000.0);
      Window().PostEvent(KeyEvent(EventType::KeyDown, platform::key::Esc));
    }
  };
  EXPECT_EQ(WinMain(0, nullptr), 0);
}

TEST_F(MainLoop, SecondCopyExitsWithoutOpeningAWindow) {
  platform::InstanceLock running;
  // The test holds the instance lock under the window title plus the mutex suffix. WinMain then
  // has to return 0 without opening a window or presenting a frame.
  ASSERT_EQ(running.Acquire("TORVANEX SF SHOOTING:ElMutex", [] {}), 1);
  EXPECT_EQ(WinMain(0, nullptr), 0);
  EXPECT_FALSE(Window().IsOpen());
  EXPECT_EQ(Display().presents, 0);
}

class WndProcTest : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    elSystem::Init();
    Window().Create({});
  }
};

// A KeyUp clears LastKey only when it matches the key held: releasing Q leaves P, and releasing P
// clears it.
TEST_F(WndProcTest, KeysSetAndClearLastKey) {
  WndProc(KeyEvent(EventType::KeyDown, 'P'));
  EXPECT_EQ(elSystem::LastKey, 'P');
  WndProc(KeyEvent(EventType::KeyUp, 'Q'));
  EXPECT_EQ(elSystem::LastKey, 'P');
  WndProc(KeyEvent(EventType::KeyUp, 'P'));
  EXPECT_EQ(elSystem::LastKey, 0);
}

// A repeated S still toggles Pause, so holding the key flips it on every event. At GameOver the
// key does nothing. GameOver is cleared at the end because it is a shared global.
TEST_F(WndProcTest, RepeatedSTogglesPauseEachTimeButNotAtGameOver) {
  Pause = 0;
  GameOver = 0;
  Event s = KeyEvent(EventType::KeyDown, 'S');
  WndProc(s);
  EXPECT_EQ(Pause, 1);
  s.repeat = true;
  WndProc(s);
  EXPECT_EQ(Pause, 0);
  GameOver = 1;
  WndProc(s);
  EXPECT_EQ(Pause, 0);
  GameOver = 0;
}

// T switches to scene 1 immediately, clears PrevScene, the background and difficulty flags, sets
// DifficultyLevel to 1 and faces the ship one way.
TEST_F(WndProcTest, TReturnsToTheTitleAtOnce) {
  Scene = 3;
  PrevScene = 3;
  SimpleBackground = 1;
  DifficultyBoost = 1;
  Facing = 2;
  WndProc(KeyEvent(EventType::KeyDown, 'T'));
  EXPECT_EQ(Scene, 1);
  EXPECT_EQ(PrevScene, 0);
  EXPECT_EQ(SimpleBackground, 0);
  EXPECT_EQ(DifficultyBoost, 0);
  EXPECT_EQ(DifficultyLevel, 1);
  EXPECT_EQ(Facing, 1);
}

// A double-click sets only MouseLeftDouble. MouseLeft stays 0, so the double-click replaces the
// second press instead of adding one.
TEST_F(WndProcTest, DoubleClickTakesThePlaceOfTheSecondPress) {
  Event down;
  down.type = EventType::MouseDown;
  down.button = 1;
  WndProc(down);
  EXPECT_EQ(elSystem::MouseLeft, 1);
  EXPECT_EQ(elSystem::MouseButtonDown, 1);
  Event up = down;
  up.type = EventType::MouseUp;
  WndProc(up);
  EXPECT_EQ(elSystem::MouseLeft, 0);
  EXPECT_EQ(elSystem::MouseButtonDown, 0);
  Event dbl = down;
  dbl.type = EventType::MouseDoubleClick;
  WndProc(dbl);
  EXPECT_EQ(elSystem::MouseLeftDouble, 1);
  EXPECT_EQ(elSystem::MouseLeft, 0);  // no press with it
}

// In AltKeyMode 0 an Alt-combined key is dropped. In mode 2 the Alt key itself is still not
// recorded, but the combined X becomes LastKey.
TEST_F(WndProcTest, AltKeysFollowTheAltMode) {
  Event alt = KeyEvent(EventType::AltKeyDown, 'X');
  elSystem::AltKeyMode = 0;
  WndProc(alt);
  EXPECT_EQ(elSystem::LastKey, 0);
  elSystem::AltKeyMode = 2;
  WndProc(KeyEvent(EventType::AltKeyDown, platform::key::Alt));
  EXPECT_EQ(elSystem::LastKey, 0);
  WndProc(alt);
  EXPECT_EQ(elSystem::LastKey, 'X');
}

// Activation clears FrameTime, so the next frame does not catch up on the time spent inactive.
// Deactivation shows the cursor again.
TEST_F(WndProcTest, ActivationFollowsTheWindow) {
  FrameTime = 0.5f;
  Event e;
  e.type = EventType::Activate;
  WndProc(e);
  EXPECT_EQ(elSystem::AppActive, 1);
  EXPECT_EQ(FrameTime, 0.0f);
  e.type = EventType::Deactivate;
  WndProc(e);
  EXPECT_EQ(elSystem::AppActive, 0);
  EXPECT_EQ(elSystem::CursorShown, 1);
}

// While key capture is on, a key goes to CapturedKey instead of LastKey, and mouse buttons are
// ignored. Capture ends at the end of the test because it is shared state.
TEST_F(WndProcTest, CaptureSendsKeysAsideAndIgnoresButtons) {
  elSystem::BeginKeyInput();
  WndProc(KeyEvent(EventType::KeyDown, 'S'));
  EXPECT_EQ(elSystem::CapturedKey, 'S');
  EXPECT_EQ(elSystem::LastKey, 0);
  Event down;
  down.type = EventType::MouseDown;
  down.button = 2;
  WndProc(down);
  EXPECT_EQ(elSystem::MouseRight, 0);
  elSystem::EndKeyInput();
}

// With transition kind 2 the scene changes at once, PrevScene is cleared and the transition runs
// backward from its full length, 26. With kind 0 the target is only stored in NextScene and the
// transition runs forward.
TEST_F(WndProcTest, ChangeSceneStartsABackwardTransition) {
  Scene = 1;
  PrevScene = 1;
  ChangeScene(11, 2, 26);
  EXPECT_EQ(Scene, 11);
  EXPECT_EQ(PrevScene, 0);
  EXPECT_EQ(elDraw::TransitionKind, 2);
  EXPECT_EQ(elDraw::TransitionLength, 26);
  EXPECT_EQ(elDraw::TransitionCounter, 26);
  EXPECT_EQ(elDraw::TransitionDir, -1);
  ChangeScene(2, 0, 26);
  EXPECT_EQ(NextScene, 2);
  EXPECT_EQ(elDraw::TransitionDir, 1);
}

}  // namespace
