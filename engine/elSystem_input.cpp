// Key edge states, the key selector, the cursor clip and the system queries.
#include <sys/statvfs.h>
#include <sys/sysinfo.h>

#include <climits>
#include <ctime>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "platform/files.h"
#include "platform/window.h"

namespace elSystem {
namespace {

// Selector step: 0 waits until no key or mouse button is down, 1 is armed and matching codes, 2
// holds a chosen code until it is released.
int gSelectStep = 0;
int gSelectCode = 0;

}  // namespace

// Advances a key's edge state on each call: 0 up, 1 just pressed, 3 held, 2 just released. For
// example, a key held for two calls and then let go goes 0, 1, 3, 2, 0.
void GetKey(int key, int& state) {
  bool down = platform::GetWindow().KeyDown(key);
  if (down) {
    state = state == 0 ? 1 : 3;
  } else {
    state = (state == 1 || state == 3) ? 2 : 0;
  }
  // Forcing 0 while a transition, the picture viewer or key capture runs keeps presses from
  // leaking through them.
  if (elDraw::TransitionCounter != 0 || elDraw::ViewerOn != 0 || KeyCapture != 0) state = 0;
}

// Returns a listed code only after it has been pressed and then released, and 0 on every other
// call. It must be called repeatedly to step through its stages.
int SelectKey(const int* codes) {
  // Arming only once everything is up keeps a key held from before from being picked at once.
  if (gSelectStep == 0 && LastKey == 0 && MouseButtonDown == 0) gSelectStep = 1;
  if (gSelectStep == 1) {
    for (const int* c = codes; c && *c; ++c) {
      if (*c == SelectKeyCode || *c == MouseButtonCode) {
        gSelectCode = *c;
        gSelectStep = 2;
        break;
      }
    }
  }
  if (gSelectStep == 2) {
    // Codes 1 and 2 are matched as mouse buttons against MouseButtonCode; all others are matched
    // against SelectKeyCode.
    bool mouse = gSelectCode == 1 || gSelectCode == 2;
    // If another key or button replaced the chosen one, selection starts over with no result.
    if ((!mouse && SelectKeyCode != gSelectCode) || (mouse && MouseButtonCode != gSelectCode)) {
      gSelectStep = 0;
      return 0;
    }
    if ((!mouse && LastKey == 0) || (mouse && MouseButtonDown == 0)) {
      gSelectStep = 0;
      // Clearing the recorded codes keeps the same press from matching again on the next call.
      SelectKeyCode = 0;
      MouseButtonCode = 0;
      return gSelectCode;
    }
  }
  return 0;
}

void BeginKeyInput() { KeyCapture = 1; }

void EndKeyInput() {
  KeyCapture = 0;
  // With LastKey cleared, SelectKey can see no key down and arm again.
  LastKey = 0;
}

void SetAltKeyMode(int mode) { AltKeyMode = mode; }

void SetCountKey(int key) {
  CountKey = key;
  KeyCount = 0;
}

int GetKeyCount() { return KeyCount; }

int ClipMouse() {
  // Full screen clips from the origin; windowed mode offsets by the window position. ClipRect
  // ignores the rectangle either way.
  if (FullScreen) return ClipRect(0, 0, elDraw::ScreenWidth, elDraw::ScreenHeight);
  return ClipRect(WindowX, WindowY, WindowX + elDraw::ScreenWidth, WindowY + elDraw::ScreenHeight);
}

int ClipRect(int, int, int, int) {
  // The window is the only place the cursor can be kept: confine it to the window.
  platform::GetWindow().ConfineCursor(true);
  MouseClipped = 1;
  return 1;
}

int FreeMouse() {
  platform::GetWindow().ConfineCursor(false);
  MouseClipped = 0;
  return 1;
}

int IsMouseClipped() { return MouseClipped; }

int SetMousePos(int x, int y) {
  platform::GetWindow().WarpMouse(x, y);
  return 1;
}

int EnableIME(int flag) {
  // There is no input method to switch while the game reads raw keys.
  ImeEnabled = flag;
  return 1;
}

int GetColorBits() { return 16; }

int IsWindowed() { return FullScreen == 0 ? 1 : 0; }

int CheckColorBits(const std::string& name) {
  int depth = elDraw::DisplayDepth;
  int index = depth == 8 ? 1 : depth == 16 ? 2 : (depth == 24 || depth == 32) ? 3 : 0;
  static const char* const kNames[] = {"16", "256", "65536", "1670万"};
  // Because GetColorBits is fixed at 16, only a 24- or 32-bit depth in a window gets past this
  // test to the box.
  if (index == 0 || FullScreen == 1 || GetColorBits() >= depth) return 1;
  Message("　ウィンドウ状態で実行しようとしていますが、画面が%s色以下に設定されています。\n"
          "正しく動作させるには、%s色以上に設定するか、フルスクリーンで実行させて下さい。",
          kNames[index - 1], kNames[index]);
  // An empty name ends the program. "*" switches to full screen for this run only. Any other name
  // is a number file where 1 is saved for later runs.
  if (name.empty() ||
      !Question(name == "*" ? "フルスクリーンに切り換えますか？" : "フルスクリーンに設定し直しますか？")) {
    End();
    return 0;
  }
  if (name != "*") SaveNumber(name, 1);
  FullScreen = 1;
  return 1;
}

int GetVersion() {
  // None of the systems the version numbers name: the "any other platform" answer.
  return -1;
}

int GetFreeMemory() {
  struct sysinfo info{};
  if (sysinfo(&info) != 0) return 0;
  unsigned long long bytes = static_cast<unsigned long long>(info.freeram) * info.mem_unit;
  // Free RAM in bytes is freeram times mem_unit, clamped to INT_MAX so that large amounts do not
  // turn negative.
  return bytes > static_cast<unsigned long long>(INT_MAX) ? INT_MAX : static_cast<int>(bytes);
}

int GetDiskFree(char) {
  // Drives have no letters here: the program's own file system answers.
  struct statvfs st{};
  if (statvfs(platform::ProgramFolder().c_str(), &st) != 0) return 0;
  // Free space is the block size times the blocks available to unprivileged users.
  uint32_t product = static_cast<uint32_t>(st.f_bsize) * static_cast<uint32_t>(st.f_bavail);
  return static_cast<int>(product);
}

void GetDate(int& year, int& month, int& day, std::string& dayName) {
  static const char* const kDays[] = {"日", "月", "火", "水", "木", "金", "土"};
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  // tm_year counts from 1900 and tm_mon from 0; tm_wday is 0 on Sunday, matching the first day
  // name.
  year = t.tm_year + 1900;
  month = t.tm_mon + 1;
  day = t.tm_mday;
  dayName = kDays[t.tm_wday % 7];
}

void GetTime(int& hour, int& minute, int& second) {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  hour = t.tm_hour;
  minute = t.tm_min;
  second = t.tm_sec;
}

const std::string& GetCommandLine() { return CommandLine; }

}  // namespace elSystem
