#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// The one game window: creation, the event queue, live key and mouse state, the cursor,
// and the display (the present of the 16-bit back buffer).
//
// Key numbers are the game's own: Enter 13, Esc 27, Space 32, Shift 16, Ctrl 17, Alt 18,
// Left 37, Up 38, Right 39, Down 40, '0'..'9', 'A'..'Z', F1 112 .. F12 123.
namespace platform {

namespace key {
constexpr int Back = 8, Tab = 9, Enter = 13, Shift = 16, Ctrl = 17, Alt = 18, Pause = 19,
              Esc = 27, Space = 32, PageUp = 33, PageDown = 34, End = 35, Home = 36,
              Left = 37, Up = 38, Right = 39, Down = 40, Insert = 45, Delete = 46,
              F1 = 112, F2 = 113, F3 = 114, F4 = 115, F5 = 116, F6 = 117, F7 = 118, F8 = 119,
              F9 = 120, F10 = 121, F11 = 122, F12 = 123;
}

enum class EventType {
  None,
  Quit,             // the loop should end (posted after the window was destroyed)
  Close,            // the user asked to close the window
  KeyDown,          // key, repeat
  KeyUp,            // key
  SysKeyDown,       // key pressed with Alt held (or Alt itself)
  MouseMove,        // x, y (client area)
  MouseDown,        // button 1 left, 2 right; x, y
  MouseUp,          // button
  MouseDoubleClick, // button; takes the place of the second press
  Activate,
  Deactivate,
  Move,             // x, y: the client area's origin on the desktop
  Paint,            // the window needs its last frame shown again
  MusicEnd,         // the music player reached the end of its song (value: 1 natural end)
  RaiseRequest,     // a second copy of the program asked us to come to the front
};

struct Event {
  EventType type = EventType::None;
  int key = 0;
  bool repeat = false;
  int button = 0;
  int x = 0;
  int y = 0;
  int value = 0;
};

struct WindowSpec {
  std::string title;
  int width = 800;       // client area
  int height = 600;
  bool fullScreen = false;  // desktop full screen, picture scaled to fit, letterboxed
  bool topmost = false;
  bool hidden = false;
};

class Window {
public:
  virtual ~Window() = default;
  virtual bool Create(const WindowSpec& request) = 0;
  virtual void Destroy() = 0;
  virtual bool IsOpen() const = 0;

  // Events. PostEvent may be called from any thread.
  virtual bool PollEvent(Event& out) = 0;
  virtual void WaitEvent() = 0;  // blocks until an event waits (returns at once if one does)
  virtual void PostEvent(const Event& event) = 0;

  // Live input state.
  virtual bool KeyDown(int key) = 0;
  virtual void MousePosition(int& x, int& y) = 0;  // client coordinates
  virtual void ShowCursor(bool show) = 0;
  virtual void ConfineCursor(bool confine) = 0;
  virtual void WarpMouse(int x, int y) = 0;        // client coordinates

  // Window state.
  virtual void Raise() = 0;
  virtual void Minimise() = 0;
  virtual void DesktopSize(int& width, int& height) = 0;
  virtual void ClientOrigin(int& x, int& y) = 0;

  // Display: shows a 16-bit RGB565 frame. With vsync the call returns after the vertical
  // blank. The frame is kept and shown again whenever the window needs repainting.
  virtual void Present(const uint16_t* pixels, int width, int height, int pitchPixels,
                       bool vsync) = 0;
  virtual void WaitVerticalBlank() = 0;
};

Window& GetWindow();

// The headless window keeps everything it is given, so that tests can look.
class HeadlessWindow final : public Window {
public:
  bool Create(const WindowSpec& request) override;
  void Destroy() override;
  bool IsOpen() const override { return open_; }
  bool PollEvent(Event& out) override;
  void WaitEvent() override {}
  void PostEvent(const Event& event) override;
  bool KeyDown(int key) override { return key >= 0 && key < 256 && keys_[key]; }
  void MousePosition(int& x, int& y) override { x = mouseX_; y = mouseY_; }
  void ShowCursor(bool show) override { cursorShown_ = show; }
  void ConfineCursor(bool confine) override { confined_ = confine; }
  void WarpMouse(int x, int y) override { mouseX_ = x; mouseY_ = y; }
  void Raise() override { raised_++; }
  void Minimise() override { minimised_++; }
  void DesktopSize(int& width, int& height) override { width = 1920; height = 1080; }
  void ClientOrigin(int& x, int& y) override { x = 0; y = 0; }
  void Present(const uint16_t* pixels, int width, int height, int pitchPixels,
               bool vsync) override;
  void WaitVerticalBlank() override { vblankWaits_++; }

  // Test controls.
  void SetKey(int key, bool down) { if (key >= 0 && key < 256) keys_[key] = down; }
  void SetMouse(int x, int y) { mouseX_ = x; mouseY_ = y; }
  void Reset();

  WindowSpec created;  // what Create was last asked for
  bool open_ = false;
  bool keys_[256] = {};
  int mouseX_ = 0, mouseY_ = 0;
  bool cursorShown_ = true;
  bool confined_ = false;
  int raised_ = 0;
  int minimised_ = 0;
  int presents_ = 0;
  int vsyncPresents_ = 0;
  int vblankWaits_ = 0;
  int lastWidth_ = 0, lastHeight_ = 0;
  std::vector<uint16_t> lastFrame_;  // the last presented frame, width * height
  std::vector<Event> queue_;
  // Called after every present with the number of presents so far (tests script input).
  std::function<void(int)> onPresent;
};

HeadlessWindow* GetHeadlessWindow();  // nullptr unless the headless backend runs

}  // namespace platform
