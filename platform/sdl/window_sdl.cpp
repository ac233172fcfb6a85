// The game window on SDL2: events translated to the game's key numbers, the cursor, and the
// scripted input of unattended runs. What it shows is the SDL display's.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>

#include "platform/backend.h"
#include "platform/clock.h"
#include "platform/input_script.h"
#include "platform/sdl/display_sdl.h"
#include "platform/window.h"

namespace platform {
namespace {

// Maps an SDL keycode to the game's key number. Letters become upper-case ASCII whatever the shift
// state (SDLK_c gives 'C'), digits become their ASCII digit, and F1 to F12 become consecutive
// numbers from key::F1 (SDLK_F5 gives key::F1 + 4). Left and right modifiers share one number, and
// any other key gives 0, which Translate drops.
int KeyFromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  if (k >= SDLK_F1 && k <= SDLK_F12) return key::F1 + (k - SDLK_F1);
  switch (k) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return key::Enter;
    case SDLK_ESCAPE: return key::Esc;
    case SDLK_SPACE: return key::Space;
    case SDLK_BACKSPACE: return key::Back;
    case SDLK_TAB: return key::Tab;
    case SDLK_LEFT: return key::Left;
    case SDLK_UP: return key::Up;
    case SDLK_RIGHT: return key::Right;
    case SDLK_DOWN: return key::Down;
    case SDLK_LSHIFT: case SDLK_RSHIFT: return key::Shift;
    case SDLK_LCTRL: case SDLK_RCTRL: return key::Ctrl;
    case SDLK_LALT: case SDLK_RALT: return key::Alt;
    case SDLK_PAUSE: return key::Pause;
    case SDLK_PAGEUP: return key::PageUp;
    case SDLK_PAGEDOWN: return key::PageDown;
    case SDLK_HOME: return key::Home;
    case SDLK_END: return key::End;
    case SDLK_INSERT: return key::Insert;
    case SDLK_DELETE: return key::Delete;
    default: return 0;
  }
}

// SDL's video drivers that show nothing on any screen.
bool DrawsOffScreen(const char* driver) {
  for (const char* name : {"offscreen", "dummy", "evdev"})
    if (SDL_strcasecmp(driver, name) == 0) return true;
  return false;
}

// A Window that takes events from three places in order: scripted input that is due, events posted
// through PostEvent, then SDL's queue. Every event handed out also updates the key table and mouse
// position that KeyDown and MousePosition report.
class SdlWindow final : public Window {
public:
  explicit SdlWindow(SdlDisplay& display) : display_(display) {
    // One user event type is registered to wake WaitEvent. If SDL has none left it returns
    // (Uint32)-1, the value PostEvent checks before pushing a wake-up.
    wakeEvent_ = SDL_RegisterEvents(1);
    // Input is scripted only when TVX_INPUT_SCRIPT is set; otherwise script_ stays empty and
    // RunScript returns at once.
    if (const char* script = std::getenv("TVX_INPUT_SCRIPT")) script_ = InputScript(script);
  }
  ~SdlWindow() override { Destroy(); }

  bool Connect() override {
    if (videoStarted_) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      std::fprintf(stderr, "video: no display could be opened: %s\n", SDL_GetError());
      return false;
    }
    // Where no display answers, SDL falls back to a driver that draws into memory: the game
    // would run unseen, its boxes unanswerable. That is only wanted when asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // An unset or empty hint counts as not asked, so someone who names an off-screen driver in
    // SDL_VIDEODRIVER still gets it.
    if ((!asked || !*asked) && driver && DrawsOffScreen(driver)) {
      const char* display = std::getenv("DISPLAY");
      std::fprintf(stderr,
                   "video: no display could be opened (DISPLAY %s%s%s): the game would run "
                   "unseen on SDL's \"%s\" driver; set SDL_VIDEODRIVER to choose a driver\n",
                   display ? "\"" : "is not set", display ? display : "", display ? "\"" : "",
                   driver);
      // Video is shut down again, so a later Connect starts over instead of returning early.
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      return false;
    }
    videoStarted_ = true;
    return true;
  }

  bool Create(const WindowSpec& request) override {
    if (!Connect()) return false;
    // Script frames are counted from this moment, so a script's timing starts with the window
    // rather than with the process.
    scriptStart_ = GetClock().Counter();
    // Without this hint SDL may minimise a full-screen window when it loses focus.
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    // The requested size is kept even in full screen, where the window takes the desktop's size.
    // It is the size the display is attached with and what DesktopSize falls back on.
    width_ = request.width;
    height_ = request.height;
    Uint32 flags = 0;
    int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
    int w = request.width, h = request.height;
    if (request.fullScreen) {
      // A borderless window over the whole desktop; the frame is scaled into it.
      SDL_DisplayMode mode;
      if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
        w = mode.w;
        h = mode.h;
      }
      x = y = 0;
      flags |= SDL_WINDOW_BORDERLESS;
    }
    if (request.hidden) flags |= SDL_WINDOW_HIDDEN;
    if (request.topmost && !request.fullScreen) flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    window_ = SDL_CreateWindow(request.title.c_str(), x, y, w, h, flags);
    if (window_ && request.fullScreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (!window_) {
      std::fprintf(stderr, "window: %s\n", SDL_GetError());
      return false;
    }
    // The display gets the requested frame size, not the window's. On failure the window stays
    // created until Destroy.
    if (!display_.Attach(window_, request.width, request.height)) return false;
    // A shown window counts as activated until a window manager says otherwise.
    active_ = !request.hidden;
    // active_ is already true when Activate is posted here, so the SHOWN or FOCUS_GAINED event
    // that follows is dropped by Translate and not reported a second time.
    if (active_) {
      Event shown;
      shown.type = EventType::Activate;
      PostEvent(shown);
    }
    return true;
  }

  // The destructor also runs this. window_ and videoStarted_ are reset, so a second call neither
  // destroys the window nor quits video again.
  void Destroy() override {
    display_.Detach();
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
    if (videoStarted_) {
      SDL_QuitSubSystem(SDL_INIT_VIDEO);
      videoStarted_ = false;
    }
  }

  bool IsOpen() const override { return window_ != nullptr; }

  bool PollEvent(Event& out) override {
    // Runs first, so events whose frame has come are already in posted_ when it is drained.
    RunScript();
    for (;;) {
      {
        std::lock_guard<std::mutex> lock(postedMutex_);
        // Posted events go ahead of anything SDL has queued, and the lock is released before SDL
        // is polled.
        if (!posted_.empty()) {
          out = posted_.front();
          posted_.pop_front();
          ApplyToState(out);
          return true;
        }
      }
      SDL_Event e;
      if (!SDL_PollEvent(&e)) return false;
      // SDL events with no counterpart, including the wake-ups, are skipped and the loop polls
      // again.
      if (Translate(e, out)) {
        ApplyToState(out);
        return true;
      }
    }
  }

  void WaitEvent() override {
    {
      std::lock_guard<std::mutex> lock(postedMutex_);
      if (!posted_.empty()) return;
    }
    // Blocks until any SDL event arrives, a PostEvent wake-up included, or 100 ms pass. The
    // timeout keeps a caller that alternates WaitEvent and PollEvent from sleeping past due
    // scripted input for longer than that.
    SDL_WaitEventTimeout(nullptr, 100);
  }

  void PostEvent(const Event& event) override {
    {
      std::lock_guard<std::mutex> lock(postedMutex_);
      posted_.push_back(event);
    }
    // The pushed event carries nothing; Translate drops it, so its only effect is to end
    // SDL_WaitEventTimeout early.
    if (wakeEvent_ != static_cast<Uint32>(-1)) {
      SDL_Event wake{};
      wake.type = wakeEvent_;
      SDL_PushEvent(&wake);
    }
  }

  bool KeyDown(int k) override { return k > 0 && k < 256 && keys_[k]; }

  void MousePosition(int& x, int& y) override {
    x = mouseX_;
    y = mouseY_;
  }
  void ShowCursor(bool show) override { SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE); }
  void ConfineCursor(bool confine) override {
    if (window_) SDL_SetWindowGrab(window_, confine ? SDL_TRUE : SDL_FALSE);
  }
  void WarpMouse(int x, int y) override {
    if (window_) SDL_WarpMouseInWindow(window_, x, y);
  }
  void Raise() override {
    if (!window_) return;
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
  }
  void Minimise() override {
    if (window_) SDL_MinimizeWindow(window_);
  }
  void DesktopSize(int& w, int& h) override {
    SDL_DisplayMode mode;
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0) {
      w = mode.w;
      h = mode.h;
    } else {
      w = width_;
      h = height_;
    }
  }
  void ClientOrigin(int& x, int& y) override {
    x = y = 0;
    if (window_) SDL_GetWindowPosition(window_, &x, &y);
  }

private:
  void RunScript() {
    if (script_.Empty()) return;
    Clock& clock = GetClock();
    // Turns the time since scriptStart_ into a frame number. Advance gets PostEvent as its sink,
    // so whatever it emits queues in posted_ like any other post.
    const int frame = InputScript::FrameAt(clock.Counter(), scriptStart_, clock.CounterFrequency());
    script_.Advance(frame, [this](const Event& e) { PostEvent(e); });
  }

  void ApplyToState(const Event& e) {
    switch (e.type) {
      case EventType::KeyDown:
      case EventType::AltKeyDown:
        // AltKeyDown counts as a press too, so a key pressed with Alt held reads as down in
        // KeyDown.
        if (e.key > 0 && e.key < 256) keys_[e.key] = true;
        break;
      case EventType::KeyUp:
        if (e.key > 0 && e.key < 256) keys_[e.key] = false;
        break;
      case EventType::MouseMove:
      case EventType::MouseDown:
      case EventType::MouseDoubleClick:
        mouseX_ = e.x;
        mouseY_ = e.y;
        break;
      case EventType::Deactivate:
        // Keys released while we are away never reach us.
        std::memset(keys_, 0, sizeof keys_);
        break;
      default:
        break;
    }
  }

  bool Translate(const SDL_Event& e, Event& out) {
    out = Event{};
    switch (e.type) {
      case SDL_QUIT:
        out.type = EventType::Close;
        return true;
      case SDL_KEYDOWN: {
        int k = KeyFromSdl(e.key.keysym.sym);
        if (!k) return false;
        bool alt = (e.key.keysym.mod & KMOD_ALT) != 0;
        // With Alt held, any press becomes AltKeyDown. The Alt key's own press is made one too,
        // whether or not its modifier bit is already set.
        out.type = (alt || k == key::Alt) ? EventType::AltKeyDown : EventType::KeyDown;
        out.key = k;
        out.repeat = e.key.repeat != 0;
        return true;
      }
      case SDL_KEYUP: {
        int k = KeyFromSdl(e.key.keysym.sym);
        if (!k) return false;
        out.type = EventType::KeyUp;
        out.key = k;
        return true;
      }
      case SDL_MOUSEMOTION:
        out.type = EventType::MouseMove;
        out.x = e.motion.x;
        out.y = e.motion.y;
        return true;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: {
        // Left is button 1 and right is button 2; middle and extra buttons are dropped.
        int b = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2 : 0;
        if (!b) return false;
        out.button = b;
        out.x = e.button.x;
        out.y = e.button.y;
        if (e.type == SDL_MOUSEBUTTONUP) {
          out.type = EventType::MouseUp;
        } else {
          // The second press of a double-click arrives as the double-click alone.
          out.type = (e.button.clicks >= 2 && (e.button.clicks % 2) == 0)
                         ? EventType::MouseDoubleClick
                         : EventType::MouseDown;
        }
        return true;
      }
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_SHOWN:
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
            // active_ keeps Activate and Deactivate alternating. SHOWN, FOCUS_GAINED and RESTORED
            // can arrive together, and only the first of them is reported.
            if (active_) return false;
            active_ = true;
            out.type = EventType::Activate;
            return true;
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
            if (!active_) return false;
            active_ = false;
            out.type = EventType::Deactivate;
            return true;
          case SDL_WINDOWEVENT_MOVED:
            out.type = EventType::Move;
            out.x = e.window.data1;
            out.y = e.window.data2;
            return true;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
            display_.Repaint();
            out.type = EventType::Paint;
            return true;
          case SDL_WINDOWEVENT_CLOSE:
            out.type = EventType::Close;
            return true;
          default:
            return false;
        }
      default:
        return false;  // wake-ups and everything else
    }
  }

  SdlDisplay& display_;
  SDL_Window* window_ = nullptr;
  bool videoStarted_ = false;
  int width_ = 800, height_ = 600;
  bool active_ = false;
  bool keys_[256] = {};
  int mouseX_ = 0, mouseY_ = 0;
  Uint32 wakeEvent_ = static_cast<Uint32>(-1);
  std::mutex postedMutex_;
  std::deque<Event> posted_;
  InputScript script_;  // TVX_INPUT_SCRIPT
  uint64_t scriptStart_ = 0;  // the clock when the window was created
};

}  // namespace

// The window holds display by reference, so the display must outlive it.
std::unique_ptr<Window> MakeSdlWindow(SdlDisplay& display) {
  return std::make_unique<SdlWindow>(display);
}

}  // namespace platform
