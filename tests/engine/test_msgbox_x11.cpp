// Our own SDL message box on a real X server (a private Xvfb, no window manager): a row of
// boxes beside the game window, each answered with Return as soon as it shows, round after
// round. The boxes run in a child process, as the game would run them; this process plays the
// user over its own X connection. A child that dies, of an X error or otherwise, fails the
// test, as does a box that is not answered, keeps the focus, or loses the game's close request.
// One round keeps the game window hidden, as the game starts when told to: the focus handed
// back to a window that is not mapped must be no error either.
//
// SDL talks to the server over two connections: its main one and a second one through which
// it wakes a thread waiting for events. The child reaches the server through a relay that holds
// back what the second connection sends, as a busy server may take that connection's requests
// late; so whatever SDL sends there about a box window arrives after the box is gone, every
// time instead of now and then.
#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/sdl/msgbox_sdl.h"
#include "support/x_relay.h"
#include "support/xvfb.h"

#ifdef TVX_TEST_XLIB
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#endif

namespace {

#ifdef TVX_TEST_XLIB

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Each round is a child process, a fresh start of SDL's video.
struct Round {
  const char* what;
  bool gameHidden;
};
constexpr Round kRounds[] = {
    {"game window shown", false},
    {"game window shown, a second start", false},
    {"game window hidden", true},
};
constexpr int kBoxesPerRound = 6;
constexpr int kCloseEvery = 3;    // every third box the game is also asked to close
constexpr milliseconds kLag{50};  // of the child's second connection, through the relay
constexpr const char* kBoxCaption = "box ";  // and the box's number in its round
constexpr const char* kGameTitle = "game";

// The game's side, in the child: the game window, then the boxes one after another. Returns
// the exit status: 0 when every box was answered as pressed, the focus went back to the game
// window each time and the close requests reached the game after their box. A hidden game
// window can have neither the focus nor a close request (the user never sees it).
int ShowBoxes(const std::string& display, bool gameHidden) {
  setenv("SDL_VIDEODRIVER", "x11", 1);
  setenv("DISPLAY", display.c_str(), 1);
  // As in the game: no signal handlers of SDL's, and on Xvfb no OpenGL behind window surfaces.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "no X11 video: %s\n", SDL_GetError());
    return 3;
  }
  SDL_Window* game =
      SDL_CreateWindow(kGameTitle, 0, 0, 320, 200, gameHidden ? SDL_WINDOW_HIDDEN : 0);
  if (!game) {
    std::fprintf(stderr, "no game window: %s\n", SDL_GetError());
    return 3;
  }
  const Uint32 gameId = SDL_GetWindowID(game);
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
  if (!SDL_GetWindowWMInfo(game, &wm) || wm.subsystem != SDL_SYSWM_X11) {
    std::fprintf(stderr, "the game window is not an X11 window\n");
    return 3;
  }
  int failures = 0;
  for (int i = 0; i < kBoxesPerRound; ++i) {
    const bool question = i % 2 == 1;  // Return takes the focused button: Yes
    platform::BoxAnswer answer = platform::BoxAnswer::No;
    if (!platform::RunOwnBox(question ? platform::BoxKind::Question : platform::BoxKind::Warning,
                             kBoxCaption + std::to_string(i), "データファイルを読み込めません",
                             answer, platform::SdlKeyboardFocus(), game)) {
      std::fprintf(stderr, "box %d: no box window: %s\n", i, SDL_GetError());
      return 3;
    }
    const auto expected = question ? platform::BoxAnswer::Yes : platform::BoxAnswer::Ok;
    if (answer != expected) {
      std::fprintf(stderr, "box %d: answered %d, pressed Return\n", i, int(answer));
      ++failures;
    }
    Window focus = None;
    int revert = 0;
    XGetInputFocus(wm.info.x11.display, &focus, &revert);
    if (!gameHidden && focus != wm.info.x11.window) {
      std::fprintf(stderr, "box %d: the keyboard focus is on %#lx, not on the game window\n", i,
                   focus);
      ++failures;
    }
    int closes = 0;
    SDL_Event e;
    SDL_PumpEvents();
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
      if (e.type == SDL_WINDOWEVENT && e.window.windowID == gameId &&
          e.window.event == SDL_WINDOWEVENT_CLOSE)
        ++closes;
    }
    const int expectedCloses = !gameHidden && i % kCloseEvery == kCloseEvery - 1 ? 1 : 0;
    if (closes != expectedCloses) {
      std::fprintf(stderr, "box %d: the game heard %d close requests, not %d\n", i, closes,
                   expectedCloses);
      ++failures;
    }
  }
  SDL_DestroyWindow(game);
  // Closing the connections is the last chance for an X error of the boxes to surface.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return failures == 0 ? 0 : 1;
}

int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

// The user's side, in this process: waits for each box to be mapped and presses Return on it
// a moment later (again while the box is still there), and on every third box first asks the
// game window to close, once it has seen it shown. A box is known by its caption, which
// carries its number. Moves the child's traffic through the relay meanwhile. Returns the
// child's wait status, or -1 when it had to be killed.
int AnswerBoxes(Display* x, XRelay& relay, pid_t child) {
  const Atom protocols = XInternAtom(x, "WM_PROTOCOLS", False);
  const Atom deleteWindow = XInternAtom(x, "WM_DELETE_WINDOW", False);
  const KeyCode enter = XKeysymToKeycode(x, XK_Return);
  const Clock::time_point deadline = Clock::now() + std::chrono::seconds(60);
  // How long after the box shows the press comes: at once, or once the box waits for input.
  constexpr int kDelaysMs[] = {120, 10, 200, 40};
  Window gameWindow = None;
  Window box = None;
  int number = -1;     // of the box shown
  int closedFor = -1;  // the box during which the game was last asked to close
  Clock::time_point shownAt, pressedAt;
  for (;;) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) return status;
    if (Clock::now() > deadline) {
      kill(child, SIGKILL);
      waitpid(child, nullptr, 0);
      return -1;
    }
    while (XPending(x) > 0) {
      XEvent ev;
      XNextEvent(x, &ev);
      if (ev.type == MapNotify) {
        char* name = nullptr;
        if (XFetchName(x, ev.xmap.window, &name) && name) {
          const std::string caption = name;
          if (caption.rfind(kBoxCaption, 0) == 0) {
            box = ev.xmap.window;
            shownAt = Clock::now();
            pressedAt = {};
            number = std::atoi(caption.c_str() + std::strlen(kBoxCaption));
          } else if (caption == kGameTitle) {
            gameWindow = ev.xmap.window;
          }
          XFree(name);
        }
      } else if ((ev.type == UnmapNotify && ev.xunmap.window == box) ||
                 (ev.type == DestroyNotify && ev.xdestroywindow.window == box)) {
        box = None;
      }
    }
    const Clock::time_point now = Clock::now();
    if (box != None && now - shownAt >= milliseconds(kDelaysMs[number & 3]) &&
        now - pressedAt >= milliseconds(50)) {
      if (number % kCloseEvery == kCloseEvery - 1 && closedFor != number && gameWindow != None) {
        XEvent close{};
        close.xclient.type = ClientMessage;
        close.xclient.window = gameWindow;
        close.xclient.message_type = protocols;
        close.xclient.format = 32;
        close.xclient.data.l[0] = static_cast<long>(deleteWindow);
        close.xclient.data.l[1] = CurrentTime;
        XSendEvent(x, gameWindow, False, NoEventMask, &close);
        closedFor = number;
      }
      for (int type : {KeyPress, KeyRelease}) {
        XEvent key{};
        key.xkey.type = type;
        key.xkey.display = x;
        key.xkey.window = box;
        key.xkey.root = DefaultRootWindow(x);
        key.xkey.time = CurrentTime;
        key.xkey.same_screen = True;
        key.xkey.keycode = enter;
        XSendEvent(x, box, True, type == KeyPress ? KeyPressMask : KeyReleaseMask, &key);
      }
      XFlush(x);
      pressedAt = now;
    }
    relay.Pump(milliseconds(2));
  }
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

#endif  // TVX_TEST_XLIB

TEST(SdlBoxOnX11, RowsOfBoxesAnsweredAtOnceLeaveTheGameAliveWithItsFocusAndCloseRequest) {
#ifndef TVX_TEST_XLIB
  GTEST_SKIP() << "built without Xlib's headers: the box is not tried on an X server";
#else
  Xvfb server;
  if (server.DisplayName().empty()) GTEST_SKIP() << "no X server for the box: " << server.WhyNot();
  Display* x = XOpenDisplay(server.DisplayName().c_str());
  ASSERT_NE(x, nullptr) << "cannot reach the Xvfb on " << server.DisplayName();
  // Presses meant for a box that has just gone fail harmlessly on this connection.
  auto* previousHandler = XSetErrorHandler(IgnoreXErrors);
  XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
  XSync(x, False);

  for (const Round& round : kRounds) {
    SCOPED_TRACE(round.what);
    XRelay relay(server.DisplayName(), 1, kLag);
    ASSERT_FALSE(relay.DisplayName().empty()) << "no display number free for the relay";
    char logPath[] = "/tmp/tvx-box-x11-XXXXXX";
    const int log = mkstemp(logPath);
    ASSERT_GE(log, 0);
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      dup2(log, STDERR_FILENO);
      XSetErrorHandler(nullptr);  // Xlib's own, which ends the process, as in the game
      const int status = ShowBoxes(relay.DisplayName(), round.gameHidden);
      std::fflush(nullptr);
      _exit(status);
    }
    close(log);
    const int status = AnswerBoxes(x, relay, child);
    const std::string said = ReadAll(logPath);
    unlink(logPath);
    ASSERT_NE(status, -1) << "the boxes were not all answered within a minute\n" << said;
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << (WIFSIGNALED(status) ? "the game died of signal " + std::to_string(WTERMSIG(status))
                                : "the game exited with status " +
                                      std::to_string(WEXITSTATUS(status)))
        << "\n" << said;
  }
  XSetErrorHandler(previousHandler);
  XCloseDisplay(x);
#endif
}

}  // namespace
