// Start-up, the main loop, window events, the keys that act everywhere and scene changes.
#include <ctime>
#include <string>

#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "game/game.h"
#include "game/stage.h"
#include "platform/window.h"
#include "world/pictures.h"
#include "world/screen.h"
#include "world/sounds.h"

namespace {

// The Quit event posted here is what breaks the loop in WinMain, which stops as soon as it polls
// it.
void DestroyWindow() {
  platform::GetWindow().Destroy();
  elSystem::WindowHandle = 0;
  // The window is gone: end the loop.
  platform::Event quit;
  quit.type = platform::EventType::Quit;
  platform::GetWindow().PostEvent(quit);
}

// Windowed builds hide the cursor over the client area while no box is up.
void UpdateCursor() {
  // Only hides the cursor; the Deactivate event is what shows it again.
  if (elSystem::FullScreen != 0 || elSystem::MessageBoxOpen) return;
  if (elSystem::CursorShown) {
    platform::GetWindow().ShowCursor(false);
    elSystem::CursorShown = 0;
  }
}

void RunPass() {
  uint32_t now = elSystem::TimeGetTime();
  // Milliseconds since the last pass, in seconds: now 1050 after 1000 gives 0.05, which at stage
  // 8's rate adds 1 to its clock. Unsigned subtraction keeps the difference right across a wrap of
  // the counter.
  FrameTime = static_cast<float>(now - elSystem::LastLoopTime) / 1000.0f;
  elSystem::LastLoopTime = now;

  // A zero PrevScene with a live Scene marks an entry set up by ChangeScene or the 'T' key, so the
  // handler sees SceneChanged 1 on its first pass.
  if (PrevScene == 0 && Scene != 0) {
    SceneChanged = 1;
    PrevScene = Scene;
  }

  if (elDraw::TransitionDir == 1) {
    // While the transition runs in this direction only Flip is called; once Flip brings the
    // direction back to 0, the pending NextScene takes over.
    elDraw::Flip();
    if (elDraw::TransitionDir == 0) Scene = NextScene;
  } else {
    void (*scene)() = nullptr;
    // Scenes 2 to 4 are stages 1 to 3; any other unlisted number goes to UnlistedScene, and no
    // number here selects Stage8Run.
    switch (Scene) {
      case 1: scene = TitleScene; break;
      case 2: scene = Stage1Run; break;
      case 3: scene = Stage2Run; break;
      case 4: scene = Stage3Run; break;
      case 10: scene = EndingScene; break;
      case 11: scene = CourseSelectScene; break;
      default: scene = UnlistedScene; break;
    }
    // The gate is asked also for scenes without a handler, so that such passes sleep
    // between frames instead of spinning.
    if (elSystem::WaitFrame() && scene) scene();
  }

  // A scene change made during this pass raises SceneChanged for the next one, and a wipe still in
  // progress gives back the saved play area.
  if (Scene != PrevScene) {
    SceneChanged = 1;
    if (elDraw::WipeState > 0) {
      elDraw::PlayArea = elDraw::SavedPlayArea;
      elDraw::WipeState = 0;
    }
  } else {
    SceneChanged = 0;
  }
  PrevScene = Scene;
  // Double-click flags last for one pass only.
  elSystem::MouseLeftDouble = 0;
  elSystem::MouseRightDouble = 0;
  UpdateCursor();
}

}  // namespace

void WndProc(const platform::Event& e) {
  using platform::EventType;
  platform::Window& window = platform::GetWindow();
  switch (e.type) {
    case EventType::Move:
      elSystem::WindowX = e.x;
      elSystem::WindowY = e.y;
      if (elSystem::MouseClipOn) elSystem::ClipMouse();
      break;
    case EventType::Close:
      // CloseState 0 becomes 1, End runs while the state is below 2, and the window is destroyed
      // in every case.
      if (elSystem::CloseState == 0) elSystem::CloseState = 1;
      if (elSystem::CloseState < 2) elSystem::End();
      DestroyWindow();
      break;
    case EventType::Deactivate:
      elSystem::SetActive(0);
      if (!elSystem::CursorShown) {
        window.ShowCursor(true);
        elSystem::CursorShown = 1;
      }
      if (elSystem::MouseClipOn) elSystem::FreeMouse();
      break;
    case EventType::Activate:
      elSystem::SetActive(1);
      elSystem::ResetFrameTime();
      if (elSystem::MouseClipOn) elSystem::ClipMouse();
      elSystem::OnActivate(1);
      // Full screen shows no cursor over the window.
      if (elSystem::FullScreen && !elSystem::MessageBoxOpen) {
        window.ShowCursor(false);
        elSystem::CursorShown = 0;
      }
      break;
    case EventType::AltKeyDown:
      // Mode 0 drops Alt combinations and mode 2 drops only the Alt key itself; anything left is
      // handled as an ordinary key.
      if (elSystem::AltKeyMode == 0) break;
      if (elSystem::AltKeyMode == 2 && e.key == platform::key::Alt) break;
      [[fallthrough]];
    case EventType::KeyDown:
      if (elSystem::KeyCapture) {
        elSystem::CapturedKey = e.key;
      } else {
        OnCommandKey(e.key);
      }
      break;
    case EventType::KeyUp:
      // A released key is cleared from every slot that still holds it, and a release of CountKey
      // is counted.
      if (elSystem::LastKey == e.key) elSystem::LastKey = 0;
      if (elSystem::ViewerKey == e.key) elSystem::ViewerKey = 0;
      if (elSystem::CapturedKey == e.key) elSystem::CapturedKey = 0;
      if (elSystem::CountKey == e.key) elSystem::KeyCount++;
      break;
    case EventType::MouseMove:
      elSystem::MouseX = e.x;
      elSystem::MouseY = e.y;
      break;
    case EventType::MouseDown:
      // Presses are ignored during key capture but releases are not, so a button held through a
      // capture is still let go.
      if (elSystem::KeyCapture) break;
      if (e.button == 1) {
        elSystem::MouseLeft = 1;
        elSystem::MouseButtonDown = 1;
        elSystem::MouseButtonCode = 1;
      } else if (e.button == 2) {
        elSystem::MouseRight = 1;
        elSystem::MouseButtonDown = 2;
        elSystem::MouseButtonCode = 2;
      }
      break;
    case EventType::MouseUp:
      if (e.button == 1) {
        elSystem::MouseLeft = 0;
        if (elSystem::MouseButtonDown == 1) elSystem::MouseButtonDown = 0;
      } else if (e.button == 2) {
        elSystem::MouseRight = 0;
        if (elSystem::MouseButtonDown == 2) elSystem::MouseButtonDown = 0;
      }
      break;
    case EventType::MouseDoubleClick:
      if (elSystem::KeyCapture) break;
      if (e.button == 1) {
        elSystem::MouseLeftDouble = 1;
      } else if (e.button == 2) {
        elSystem::MouseRightDouble = 1;
        // A right double-click toggles the mouse clip while clipping is enabled.
        if (elSystem::MouseClipOn) {
          if (elSystem::MouseClipped) {
            elSystem::FreeMouse();
          } else {
            elSystem::ClipMouse();
          }
        }
      }
      break;
    case EventType::MusicEnd:
      // Restarts a looping song only after a natural end while the sequencer is stopped.
      elSound::MidiNotifyMessage(e.value);
      break;
    case EventType::RaiseRequest:
      window.Raise();
      break;
    default:
      break;
  }
}

void OnCommandKey(int key) {
  // StageContinueCheck reads LastKey for 'Y', so while the viewer is on, a 'Y' lands in ViewerKey
  // and does not continue.
  if (elDraw::ViewerOn) {
    elSystem::ViewerKey = key;
  } else {
    elSystem::LastKey = key;
  }
  switch (key) {
    case platform::key::Esc:
      elSystem::SetWait(1, 1000);
      elSystem::End();
      break;
    case 'S':
      // Pause cannot be toggled while GameOver is 1; in that state StageContinueCheck is what
      // clears it.
      if (GameOver != 1) Pause = Pause ? 0 : 1;
      break;
    case 'T':
      // Returns to the title with default difficulty and full background; PrevScene 0 makes the
      // title see a fresh entry.
      Facing = 1;
      NewGameReset();
      StageReset();
      BossReset();
      DifficultyLevel = 1;
      DifficultyBoost = 0;
      SimpleBackground = 0;
      Scene = 1;
      PrevScene = 0;
      break;
    default:
      break;
  }
}

void ChangeScene(int scene, int kind, int length) {
  elDraw::TransitionKind = kind;
  elDraw::TransitionLength = length;
  // Kind 0 fades out and leaves the switch to RunPass through NextScene; other kinds capture the
  // screen, except kind 13, and switch at once with PrevScene 0 so the new scene sees
  // SceneChanged.
  if (kind == 0) {
    NextScene = scene;
    elDraw::FadeOut();
    return;
  }
  if (kind != 13) elDraw::CaptureScreen(1, 0, 0, elDraw::ScreenWidth, elDraw::ScreenHeight);
  Scene = scene;
  PrevScene = 0;
  elDraw::TransitionCounter = length;
  elDraw::TransitionDir = -1;
}

void InitGame() {
  elDraw::Screen(screen::Width, screen::Height, 2);
  elDraw::SetArea(screen::PlayLeft, screen::PlayTop, screen::PlayRight, screen::PlayBottom);
  LoadPictures1to83();
  LoadSounds();
  LoadPictures84to91();
  HiScore = 500;
  Scene = 1;
  PrevScene = 0;
}

int WinMain(int argc, char** argv) {
  elSystem::Init();
  if (!elSystem::CheckInstance(WindowTitle)) return 0;

  elSystem::CommandLine.clear();
  // Arguments after the program name are joined with single spaces.
  for (int i = 1; i < argc; ++i) {
    if (i > 1) elSystem::CommandLine += ' ';
    elSystem::CommandLine += argv[i];
  }

  if constexpr (!screen::FullScreen) {
    // Flags 3 sets the bits valued 1 and 2: the 1 bit keeps the window from being topmost, and the
    // 2 bit keeps passes running while the application is inactive.
    elSystem::WindowFlags = 3;
    elSystem::FullScreen = 0;
    elSystem::ClientWidth = screen::Width;
    elSystem::ClientHeight = screen::Height;
    elSystem::MouseClipOn = 0;
  }

  platform::WindowSpec request;
  request.title = WindowTitle;
  request.width = screen::Width;
  request.height = screen::Height;
  request.fullScreen = elSystem::FullScreen == 1;
  request.topmost = elSystem::FullScreen == 0 && (elSystem::WindowFlags & 1) == 0;
  request.hidden = (elSystem::WindowFlags & 4) != 0;
  platform::Window& window = platform::GetWindow();
  if (!window.Create(request)) {
    elSystem::ReleaseInstance();
    return 0;
  }
  elSystem::WindowHandle = 1;

  // A set StageResetClock supplies the seed; otherwise wall time does.
  SeedRand(static_cast<uint32_t>(StageResetClock ? StageResetClock() : std::time(nullptr)));
  elSystem::EnableIME(0);

  InitGame();
  elSystem::ResetFrameTime();
  elSystem::OnActivate(0);

  for (;;) {
    platform::Event e;
    // All pending events are handled before a frame runs; while inactive and without the 2 bit,
    // the loop blocks in WaitEvent instead.
    if (window.PollEvent(e)) {
      if (e.type == platform::EventType::Quit) break;
      WndProc(e);
      continue;
    }
    if (!elSystem::AppActive && (elSystem::WindowFlags & 2) == 0) {
      window.WaitEvent();
      continue;
    }
    RunPass();
  }
  return 0;
}
