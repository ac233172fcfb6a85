// Frame pacing, instance, window state, boxes and shutdown.
#include "engine/elSystem.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>

#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "platform/clock.h"
#include "platform/instance.h"
#include "platform/msgbox.h"
#include "platform/window.h"

namespace elSystem {
namespace {

platform::InstanceLock gInstanceLock;
bool gEnded = false;

// Constructed before main and destroyed at exit: sets up the frame gate.
struct FrameTimerObject {
  FrameTimerObject() {
    TwoPi = 2.0 * 3.14159265358979323846;
    FpsClockStart = TimeGetTime();
    OpenTimer();
  }
  ~FrameTimerObject() { CloseTimer(); }
};
FrameTimerObject FrameTimer;

std::string FormatV(const char* format, va_list args) {
  va_list copy;
  va_copy(copy, args);
  int n = std::vsnprintf(nullptr, 0, format, copy);
  va_end(copy);
  if (n <= 0) return {};
  std::string out(static_cast<size_t>(n) + 1, '\0');
  std::vsnprintf(out.data(), out.size(), format, args);
  out.resize(static_cast<size_t>(n));
  return out;
}

void ShowCursorForBox() {
  if (!CursorShown) {
    platform::GetWindow().ShowCursor(true);
    CursorShown = 1;
  }
}

}  // namespace

// ---- frame pacing ----

uint32_t TimeGetTime() { return platform::GetClock().Millis(); }

void OpenTimer() {
  // The timer period needs no setting here: the clock is precise to the microsecond.
  InitFrame(60);
  SetFrameLimit(1);
}

void CloseTimer() {}

int InitFrame(int fps) {
  platform::Clock& clock = platform::GetClock();
  FramesPerSecond = static_cast<int64_t>(static_cast<uint32_t>(fps));
  TimeGetTimeOn = 1;
  CounterFrequency = static_cast<int64_t>(clock.CounterFrequency());
  if (CounterFrequency > 0) {
    PerfCounterOn = 1;
    FrameInterval = fps != 0 ? CounterFrequency / fps : 0;
    FrameLast = static_cast<int64_t>(clock.Counter());
  } else {
    PerfCounterOn = 0;
    FrameInterval = fps != 0 ? 1000 / fps : 0;
    FrameLast = static_cast<int64_t>(TimeGetTime());
  }
  FrameStamp = TimeGetTime();
  return 1;
}

void SetFrameLimit(int on) {
  FrameLimitOn = on;
  elDraw::SetVSync(on == 0 ? 1 : 0);
}

int WaitFrame() {
  platform::Clock& clock = platform::GetClock();
  int64_t reading = PerfCounterOn ? static_cast<int64_t>(clock.Counter())
                                  : static_cast<int64_t>(TimeGetTime());
  int64_t elapsed = reading - FrameLast;
  if (elapsed < 0) {
    // The counter went backwards: start the interval again from here.
    FrameLast = reading;
    if (FrameLimitOn) return 0;
    elapsed = 0;
  }
  if (FrameLimitOn && elapsed < FrameInterval) {
    // Sleep until the frame is due rather than spinning; never grant early.
    int64_t due = FrameLast + FrameInterval;
    if (PerfCounterOn) {
      clock.SleepUntil(static_cast<uint64_t>(due));
    } else {
      clock.SleepMs(static_cast<uint32_t>(due - reading));
    }
    reading = PerfCounterOn ? static_cast<int64_t>(clock.Counter())
                            : static_cast<int64_t>(TimeGetTime());
    if (reading - FrameLast < FrameInterval) return 0;
    // Woken at or after the time asked for: the next frame counts from that time, so that
    // the lateness of every wake-up does not add to every interval. A wake-up more than a
    // whole interval late counts from now.
    FrameLast = reading - due < FrameInterval ? due : reading;
  } else {
    FrameLast = reading;
  }
  uint32_t now = TimeGetTime();
  float seconds = static_cast<float>(static_cast<uint32_t>(now - FrameStamp)) / 1000.0f;
  FrameTime = seconds > MaxFrameTime ? MaxFrameTime : seconds;
  FrameStamp = TimeGetTime();
  return 1;
}

void ResetFrameTime() {
  FrameTime = 0.0f;
  LastLoopTime = TimeGetTime();
}

void UpdateFrameTime() {
  uint32_t now = TimeGetTime();
  FrameTime = static_cast<float>(now - LastLoopTime) / 1000.0f;
  LastLoopTime = now;
}

// ---- instance, window state, boxes, shutdown ----

void Init() {
  WindowHandle = 0;
  InstanceMutex = 0;
  AppActive = 0;
  PopupWindow = 0;
  CloseState = 0;
  MessageBoxOpen = 0;
  MouseClipOn = 0;
  FrameTime = 0.0f;
  Scene = NextScene = PrevScene = SceneChanged = 0;
  MouseX = MouseY = 0;
  MouseLeft = MouseRight = 0;
  MouseLeftDouble = MouseRightDouble = 0;
  MouseButtonDown = MouseButtonCode = 0;
  LastKey = SelectKeyCode = 0;
  elDraw::ViewerOn = 0;
  ViewerKey = CapturedKey = 0;
  CountKey = KeyCount = 0;
  WindowFlags = 0;
  FullScreen = 1;
  CursorShown = 1;
  LastLoopTime = TimeGetTime();
  gEnded = false;
}

int CheckInstance(const std::string& title) {
  int r = gInstanceLock.Acquire(title + ":ElMutex", [] {
    platform::Event e;
    e.type = platform::EventType::RaiseRequest;
    platform::GetWindow().PostEvent(e);
  });
  if (r == 0) return 0;
  InstanceMutex = r == 1 ? 1 : 0;
  return 1;
}

void ReleaseInstance() {
  gInstanceLock.Release();
  InstanceMutex = 0;
}

void SetActive(int flag) { AppActive = flag; }

void OnActivate(int) {}

int Reset() {
  for (int i = 1; i <= 11; ++i) WaitTable[i] = WaitNever;
  EndKeyInput();
  SetAltKeyMode(0);
  if (FullScreen == 1) ClipMouse();
  return 1;
}

int DebugPrint(const char* format, ...) {
  std::FILE* f = std::fopen("DEBUG.TXT", "a");
  if (!f) return 0;
  va_list args;
  va_start(args, format);
  std::string text = FormatV(format, args);
  va_end(args);
  bool ok = std::fputs(text.c_str(), f) >= 0 && std::fputc('\n', f) != EOF;
  ok = (std::fclose(f) == 0) && ok;
  return ok ? 1 : 0;
}

namespace {

// The formatted text in a box titled "メッセージ", the cursor shown and MessageBoxOpen set
// while it is up; the frame clock starts afresh after it, so that the wait does not count.
platform::BoxAnswer ShowFormattedBox(platform::BoxKind kind, const char* format, va_list args) {
  const std::string text = FormatV(format, args) + "\r\n";
  ShowCursorForBox();
  MessageBoxOpen = 1;
  const platform::BoxAnswer answer = platform::ShowMessageBox(kind, "メッセージ", text);
  MessageBoxOpen = 0;
  ResetFrameTime();
  return answer;
}

}  // namespace

void Message(const char* format, ...) {
  va_list args;
  va_start(args, format);
  ShowFormattedBox(platform::BoxKind::Warning, format, args);
  va_end(args);
}

int Question(const char* format, ...) {
  va_list args;
  va_start(args, format);
  const platform::BoxAnswer answer = ShowFormattedBox(platform::BoxKind::Question, format, args);
  va_end(args);
  return answer == platform::BoxAnswer::Yes ? 1 : 0;
}

int Error(const std::string& title, const std::string& text, int, const std::string& detail) {
  std::string body = title + " : " + text;
  elSound::Beep();
  platform::ShowMessageBox(platform::BoxKind::Error, "エラー発生", body, detail);
  ErrorFlag = 1;
  return 0;
}

int IsError() { return ErrorFlag; }

int CheckError() {
  if (ErrorFlag) End();
  return ErrorFlag;
}

void ReleaseMouse() { FreeMouse(); }

int End() {
  if (gEnded) return 1;
  gEnded = true;
  ReleaseMouse();
  elDraw::FreeFont();
  elSound::Release();
  elDraw::End();
  if (InstanceMutex) ReleaseInstance();
  if (CloseState == 0) {
    platform::Event e;
    e.type = platform::EventType::Close;
    platform::GetWindow().PostEvent(e);
  }
  CloseState = 2;
  return 1;
}

}  // namespace elSystem
