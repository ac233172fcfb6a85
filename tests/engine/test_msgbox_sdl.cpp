// Our own SDL message box with the game's window beside it, on SDL's window-less video driver:
// the box takes the keyboard focus and gives it back when it goes, and what the game was sent
// while it was up (a close request above all) reaches the game after the box.
#include <gtest/gtest.h>

#include <SDL.h>

#include <utility>
#include <vector>

#include "platform/sdl/msgbox_sdl.h"

namespace {

using platform::BoxAnswer;
using platform::BoxKind;

SDL_Event WindowEvent(Uint32 window, Uint8 what) {
  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = window;
  e.window.event = what;
  return e;
}

SDL_Event Key(Uint32 window, Uint32 type, SDL_Keycode key) {
  SDL_Event e{};
  e.type = type;
  e.key.windowID = window;
  e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
  e.key.keysym.sym = key;
  return e;
}

SDL_Event Quit() {
  SDL_Event e{};
  e.type = SDL_QUIT;
  return e;
}

// An event as the comparisons below see it: its type, its window and what happened.
struct Seen {
  Uint32 type;
  Uint32 window;
  int what;
  bool operator==(const Seen&) const = default;
};

Seen Describe(const SDL_Event& e) {
  switch (e.type) {
    case SDL_WINDOWEVENT: return {e.type, e.window.windowID, e.window.event};
    case SDL_KEYDOWN: case SDL_KEYUP: return {e.type, e.key.windowID, int(e.key.keysym.sym)};
    default: return {e.type, 0, 0};
  }
}

class SdlBoxTest : public ::testing::Test {
protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    game_ = SDL_CreateWindow("game", 0, 0, 320, 200, 0);
    ASSERT_NE(game_, nullptr) << SDL_GetError();
    gameId_ = SDL_GetWindowID(game_);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }
  void TearDown() override {
    if (game_) SDL_DestroyWindow(game_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  // Everything waiting in the queue that is not the box's (the box is gone by then). Taken
  // straight from the queue: SDL_PollEvent may answer "nothing" once for its own marker.
  std::vector<Seen> GameEvents(Uint32 boxId) {
    std::vector<Seen> out;
    SDL_Event e;
    SDL_PumpEvents();
    while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) == 1) {
      if (e.type == SDL_POLLSENTINEL) continue;
      const Seen seen = Describe(e);
      if (seen.window != boxId) out.push_back(seen);
    }
    return out;
  }

  SDL_Window* game_ = nullptr;
  Uint32 gameId_ = 0;
};

// While the box is up the game loses the focus, is sent an Escape press, a key release, a
// close request and a quit; then the box is answered from the keyboard.
TEST_F(SdlBoxTest, FocusGoesToTheBoxAndBackAndTheGameHearsItsCloseRequestAfterwards) {
  struct Case {
    const char* name;
    bool gameHadFocus;  // false: no window had it (no window manager), the game gets it anyway
    BoxKind kind;
    SDL_Keycode answerKey;
    BoxAnswer answer;
  };
  const Case cases[] = {
      {"warning answered with Enter", true, BoxKind::Warning, SDLK_RETURN, BoxAnswer::Ok},
      {"question answered with Y", true, BoxKind::Question, SDLK_y, BoxAnswer::Yes},
      {"question answered with N, no focus before", false, BoxKind::Question, SDLK_n,
       BoxAnswer::No},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Window* focused = c.gameHadFocus ? game_ : nullptr;
    std::vector<SDL_Window*> given;
    Uint32 boxId = 0;
    platform::KeyboardFocus focus{
        [&] { return focused; },
        [&](SDL_Window* window) {
          given.push_back(window);
          focused = window;
          if (window == game_) return;
          boxId = SDL_GetWindowID(window);
          for (SDL_Event e : {WindowEvent(gameId_, SDL_WINDOWEVENT_FOCUS_LOST),
                              Key(gameId_, SDL_KEYDOWN, SDLK_ESCAPE),
                              Key(gameId_, SDL_KEYUP, SDLK_LEFT),
                              WindowEvent(gameId_, SDL_WINDOWEVENT_CLOSE), Quit(),
                              Key(boxId, SDL_KEYDOWN, c.answerKey)})
            SDL_PushEvent(&e);
        }};
    BoxAnswer answer = BoxAnswer::Ok;
    ASSERT_TRUE(platform::RunOwnBox(c.kind, "caption", "text", answer, focus, game_));
    EXPECT_EQ(answer, c.answer);
    ASSERT_EQ(given.size(), 2u);
    EXPECT_NE(given[0], game_);  // the box's own window
    EXPECT_EQ(given[1], game_);
    EXPECT_EQ(focused, game_);
    const std::vector<Seen> expected = {
        {SDL_WINDOWEVENT, gameId_, SDL_WINDOWEVENT_FOCUS_LOST},
        {SDL_KEYUP, gameId_, SDLK_LEFT},
        {SDL_WINDOWEVENT, gameId_, SDL_WINDOWEVENT_CLOSE},
        {SDL_QUIT, 0, 0}};
    EXPECT_EQ(GameEvents(boxId), expected);
  }
}

// Closing the box's own window answers it as Esc does; a game window that had the focus gets
// it back even when the box window was closed by the window manager.
TEST_F(SdlBoxTest, ClosingTheBoxWindowAnswersNoAndLeavesTheGameEventsAlone) {
  SDL_Window* focused = game_;
  Uint32 boxId = 0;
  platform::KeyboardFocus focus{[&] { return focused; },
                                [&](SDL_Window* window) {
                                  focused = window;
                                  if (window == game_) return;
                                  boxId = SDL_GetWindowID(window);
                                  SDL_Event close = WindowEvent(boxId, SDL_WINDOWEVENT_CLOSE);
                                  SDL_PushEvent(&close);
                                }};
  BoxAnswer answer = BoxAnswer::Yes;
  ASSERT_TRUE(platform::RunOwnBox(BoxKind::Question, "caption", "text", answer, focus, game_));
  EXPECT_EQ(answer, BoxAnswer::No);
  EXPECT_EQ(focused, game_);
  EXPECT_TRUE(GameEvents(boxId).empty());
}

}  // namespace
