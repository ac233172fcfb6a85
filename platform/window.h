#pragma once
#include <cstdint>
#include <string>

// The one game window: creation, the event queue, live key and mouse state, the cursor. What
// it shows is the display's (platform/display.h). On the SDL backend an SDL window
// (platform/sdl/window_sdl.cpp); on the headless backend a window that keeps what it is
// given and takes scripted events (platform/headless/window_headless.h).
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
  AltKeyDown,       // key pressed with Alt held (or Alt itself)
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
  // Reaches the display the window will be shown on, ahead of Create (which does it itself
  // when it was not done). False, with a line on stderr, where no window could be seen: on
  // SDL, when no video driver starts, or when the only one that does draws off screen and
  // none was named in SDL_VIDEODRIVER.
  virtual bool Connect() = 0;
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
};

Window& GetWindow();

}  // namespace platform
