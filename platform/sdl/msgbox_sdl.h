#pragma once
#include <SDL.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/msgbox.h"

// Inside the SDL backend: our own modal box and what it does with the other windows while it
// is up. The box takes the keyboard focus when it opens and gives it back when it goes; the
// events meant for the other windows wait for it instead of being lost.
namespace platform {

// Which window has the keyboard focus, and giving it to a window (raised first). On SDL these
// are SDL's own calls (SdlKeyboardFocus); a test puts stand-ins in, as a display without a
// window manager keeps no focus it could read back.
struct KeyboardFocus {
  std::function<SDL_Window*()> current;
  std::function<void(SDL_Window*)> give;
};
KeyboardFocus SdlKeyboardFocus();

// The events taken from the queue while a modal box is up. The box's own go to the box. Of
// the others, presses, motion and text meant for another window are dropped (the box is
// modal); everything else (close and quit requests, focus and exposure of the game window,
// key releases, wake-ups) is held and put back in the queue, oldest first, when the box goes.
class HeldEvents {
public:
  explicit HeldEvents(Uint32 boxWindow) : box_(boxWindow) {}
  // True when the event is the box's; otherwise it is held or dropped.
  bool ForBox(const SDL_Event& e);
  // Puts the held events back at the end of SDL's queue.
  void Release();

private:
  Uint32 box_;
  std::vector<SDL_Event> held_;
};

// Shows our own box and waits for its answer. The focus goes back to the window that had it
// when the box opened, or to `gameWindow` when none had it. False when no box window can be
// made (no display); nothing is changed then.
bool RunOwnBox(BoxKind kind, const std::string& caption, const std::string& text,
               BoxAnswer& answer, const KeyboardFocus& keyboard, SDL_Window* gameWindow);

}  // namespace platform
