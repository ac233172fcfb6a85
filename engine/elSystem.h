#pragma once
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/window.h"

// The engine's system services: frame pacing, instance, window state, boxes, shutdown,
// input edge states and queries, wait timers, program folder and number files.
namespace elSystem {

// ---- frame pacing ----
inline int32_t PerfCounterOn = 0;
inline int32_t TimeGetTimeOn = 1;
inline int32_t FrameLimitOn = 0;
inline int64_t CounterFrequency = 0;
inline int64_t FramesPerSecond = 0;
inline int64_t FrameInterval = 0;
inline int64_t FrameLast = 0;
inline uint32_t FrameStamp = 0;
inline uint32_t LastLoopTime = 0;
inline uint32_t FpsClockStart = 0;
inline double TwoPi = 0.0;

// Longest frame time a frame may see: a long pause must not jump the game's clocks.
constexpr float MaxFrameTime = 0.1f;

void OpenTimer();
void CloseTimer();
int InitFrame(int fps);
void SetFrameLimit(int on);
int WaitFrame();
void ResetFrameTime();
void UpdateFrameTime();
uint32_t TimeGetTime();  // the engine's millisecond clock

// ---- instance, window state, boxes, shutdown ----
inline int32_t WindowHandle = 0;   // 1 while the window exists
inline int32_t InstanceHandle = 0;
inline int32_t InstanceMutex = 0;  // 1 while we hold the single-instance lock
inline int32_t FullScreen = 1;
inline int32_t PopupWindow = 0;
inline int32_t AppActive = 0;
inline int32_t CloseState = 0;
inline int32_t CursorShown = 1;
inline int32_t MessageBoxOpen = 0;
inline int32_t ErrorFlag = 0;

void Init();
int CheckInstance(const std::string& title);
void SetActive(int flag);
void OnActivate(int active);
int Reset();
int DebugPrint(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Message(const char* format, ...) __attribute__((format(printf, 1, 2)));
int Question(const char* format, ...) __attribute__((format(printf, 1, 2)));
// The error box "title : text". `detail` (for example "file /path/IMAGE/ZAK1.BMP") goes only
// to the box's line on stderr, so that the box keeps its text and the player still learns
// which file failed.
int Error(const std::string& title, const std::string& text, int code,
          const std::string& detail = {});
// Details of Error for a file and for an entry of a pack file.
inline std::string FileDetail(const std::filesystem::path& file) { return "file " + file.string(); }
inline std::string PackEntryDetail(const std::string& entry, const std::filesystem::path& pack) {
  return "entry " + entry + " of " + (pack.empty() ? std::string("no pack file") : pack.string());
}
int IsError();
int CheckError();
int End();
void ReleaseMouse();
// Releases the single-instance lock (End does this; tests call it between cases).
void ReleaseInstance();

// ---- input and system queries ----
inline int32_t MouseClipped = 0;
inline int32_t MouseClipOn = 0;
inline int32_t KeyCapture = 0;
inline int32_t AltKeyMode = 0;
inline int32_t ImeEnabled = 1;
inline int32_t LastKey = 0;
inline int32_t SelectKeyCode = 0;
inline int32_t CapturedKey = 0;
inline int32_t CountKey = 0;
inline int32_t KeyCount = 0;
inline int32_t ViewerKey = 0;
inline int32_t MouseX = 0, MouseY = 0;
inline int32_t MouseLeft = 0, MouseRight = 0;
inline int32_t MouseLeftDouble = 0, MouseRightDouble = 0;
inline int32_t MouseButtonDown = 0, MouseButtonCode = 0;
inline int32_t WindowX = 0, WindowY = 0;
inline int32_t WindowFlags = 0;
inline int32_t ClientWidth = 800, ClientHeight = 600;  // windowed client size
inline std::string CommandLine;

void GetKey(int key, int& state);
int SelectKey(const int* codes);  // list ended by 0
void BeginKeyInput();
void EndKeyInput();
void SetAltKeyMode(int mode);
void SetCountKey(int key);
int GetKeyCount();
int ClipMouse();
int ClipRect(int left, int top, int right, int bottom);
int FreeMouse();
int IsMouseClipped();
int SetMousePos(int x, int y);
int EnableIME(int flag);
int GetColorBits();
int IsWindowed();
int CheckColorBits(const std::string& name);
int GetVersion();
int GetFreeMemory();
int GetDiskFree(char drive);
void GetDate(int& year, int& month, int& day, std::string& dayName);
void GetTime(int& hour, int& minute, int& second);
const std::string& GetCommandLine();

// ---- joystick (0 and 1) ----
inline int32_t JoystickCentreX[2] = {0, 0};  // X and Y read at calibration; 0 when it failed
inline int32_t JoystickCentreY[2] = {0, 0};
struct JoystickState {
  float axisX = 0.0f, axisY = 0.0f;  // ramped axes, -100 to 100
  float axisRate = 0.0f;             // units per second
  float hold[4] = {0, 0, 0, 0};      // hold ramps of buttons 1 to 4, 0 to 100
  float holdRate = 0.0f;             // units per second
  int32_t edge[4] = {0, 0, 0, 0};    // edge states of buttons 1 to 4 (as GetKey's)
};
inline JoystickState JoystickStates[2];

int InitJoystick();
void CalibrateJoystick();
void ResetJoystick();
void SetJoystickRamp(int joystick, float axisRate, float holdRate);
void GetJoystickCentre(int joystick, int& x, int& y);
int JoystickButton(int joystick, int button);
void JoystickButtons(int joystick, int& b1, int& b2, int& b3, int& b4);
int JoystickButtonEdge(int joystick, int button);
void JoystickButtonEdges(int joystick, int& e1, int& e2, int& e3, int& e4);
int JoystickButtonHold(int joystick, int button);
void JoystickButtonHolds(int joystick, int& h1, int& h2, int& h3, int& h4);
void JoystickDirection(int joystick, int& dx, int& dy);
int JoystickPad(int joystick);
void JoystickPosition(int joystick, int& x, int& y);
void JoystickAxes(int joystick, int& x, int& y);

// ---- wait timers, program folder, number files ----
constexpr uint32_t WaitNever = 999999999u;
inline uint32_t WaitTable[12] = {};  // 1..11 used
inline std::string InstallPath;

int SetWait(int number, uint32_t ms);
int InitWait(int number);
int CheckWait(int number);
void Delay(uint32_t ms);
// The game folder with a trailing separator.
std::string GetPath(int flag);
std::filesystem::path GamePath(const std::string& name);  // resolves a data file name
void ReadInstallPath(const std::string& name);
void SaveNumber(const std::string& name, int number);
int WriteNumber(const std::string& name, int number);
int LoadNumber(const std::string& name);
int ReadNumber(const std::string& name);

}  // namespace elSystem

// Frame time and scene state shared by the engine and the game's main loop.
inline float FrameTime = 0.0f;
inline int32_t Scene = 0;
inline int32_t NextScene = 0;
inline int32_t PrevScene = 0;
inline int32_t SceneChanged = 0;
