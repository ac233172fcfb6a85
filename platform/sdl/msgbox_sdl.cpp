// Message boxes on SDL2: a modal window of our own, drawn with our fonts so that Japanese
// text shows legibly; SDL's own box where ours cannot be made; nothing but the stderr line
// where no real display can show a box.
#include "platform/sdl/msgbox_sdl.h"

#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/display.h"
#include "platform/sdl/display_sdl.h"
#include "platform/surface.h"
#include "platform/text.h"

namespace platform {

KeyboardFocus SdlKeyboardFocus() {
  return {[] { return SDL_GetKeyboardFocus(); },
          [](SDL_Window* window) {
            SDL_RaiseWindow(window);
            SDL_SetWindowInputFocus(window);
          }};
}

bool HeldEvents::ForBox(const SDL_Event& e) {
  Uint32 window = 0;
  bool press = false;  // input the box's modality takes from the other windows
  switch (e.type) {
    case SDL_KEYDOWN: window = e.key.windowID; press = true; break;
    case SDL_KEYUP: window = e.key.windowID; break;  // a key let go must not stay down
    case SDL_TEXTEDITING: window = e.edit.windowID; press = true; break;
    case SDL_TEXTINPUT: window = e.text.windowID; press = true; break;
    case SDL_MOUSEMOTION: window = e.motion.windowID; press = true; break;
    case SDL_MOUSEBUTTONDOWN: window = e.button.windowID; press = true; break;
    case SDL_MOUSEBUTTONUP: window = e.button.windowID; break;
    case SDL_MOUSEWHEEL: window = e.wheel.windowID; press = true; break;
    case SDL_WINDOWEVENT: window = e.window.windowID; break;
    default: break;  // quit requests, wake-ups and devices belong to no window
  }
  if (window != 0 && window == box_) return true;
  if (!press) held_.push_back(e);
  return false;
}

void HeldEvents::Release() {
  for (SDL_Event& e : held_) SDL_PushEvent(&e);
  held_.clear();
}

namespace {

constexpr uint16_t kFace = 0xCE59;       // light grey
constexpr uint16_t kInk = 0x0000;
constexpr uint16_t kFrame = 0x4208;
constexpr uint16_t kFocus = 0x001F;      // blue
constexpr uint16_t kButton = 0xE73C;

struct Button {
  Rect rect;
  const char* label;
  BoxAnswer answer;
};

}  // namespace

// Our own modal box, drawn with our fonts so that Japanese text shows legibly.
bool RunOwnBox(BoxKind kind, const std::string& caption, const std::string& text,
               BoxAnswer& answer, const KeyboardFocus& keyboard, SDL_Window* gameWindow) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;

  const int width = 520;
  const int margin = 20;
  Surface measure(width, 10);
  Canvas probe(&measure);
  probe.SetFont(MakeFont({GothicFace, 18}));
  Rect textRect{margin, margin, width - margin, margin + 2000};
  int textHeight = probe.MeasureTextBox(textRect, text);
  if (textHeight < 18) textHeight = 18;
  if (textHeight > 600) textHeight = 600;
  const int height = margin + textHeight + 24 + 32 + margin;

  std::vector<Button> buttons;
  int by = height - margin - 32;
  if (kind == BoxKind::Question) {
    buttons.push_back({{width / 2 - 130, by, width / 2 - 10, by + 32}, "はい (Y)", BoxAnswer::Yes});
    buttons.push_back({{width / 2 + 10, by, width / 2 + 130, by + 32}, "いいえ (N)", BoxAnswer::No});
  } else {
    buttons.push_back({{width / 2 - 60, by, width / 2 + 60, by + 32}, "OK", BoxAnswer::Ok});
  }
  size_t focus = 0;

  SDL_Window* window = SDL_CreateWindow(caption.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_ALWAYS_ON_TOP | SDL_WINDOW_SKIP_TASKBAR);
  if (!window) return false;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* texture =
      renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                   width, height)
               : nullptr;
  if (!texture) {
    if (renderer) SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    return false;
  }
  Uint32 id = SDL_GetWindowID(window);
  SDL_Window* back = keyboard.current();
  if (back == nullptr || back == window) back = gameWindow;
  keyboard.give(window);
  HeldEvents held(id);

  Surface page(width, height);
  Canvas canvas(&page);
  canvas.SetFont(MakeFont({GothicFace, 18}));
  canvas.SetBackTransparent(true);
  Uint32 drawnAt = 0;
  auto draw = [&] {
    canvas.SetNullPen();
    canvas.SetBrush(BrushStyle::Solid, kFace);
    canvas.FillRect({0, 0, width, height});
    canvas.SetTextColor(kInk);
    canvas.DrawTextBox({margin, margin, width - margin, margin + textHeight}, text,
                       TextAlign::Left);
    for (size_t i = 0; i < buttons.size(); ++i) {
      const Button& b = buttons[i];
      canvas.SetPen(i == focus ? kFocus : kFrame, i == focus ? 2 : 1);
      canvas.SetBrush(BrushStyle::Solid, kButton);
      canvas.FillRect(b.rect);
      TextSize e = canvas.MeasureText(b.label);
      canvas.DrawText((b.rect.left + b.rect.right - e.width) / 2, (b.rect.top + b.rect.bottom - e.height) / 2,
                     b.label);
    }
    SDL_UpdateTexture(texture, nullptr, page.pixels.data(), page.pitch * 2);
    SDL_RenderClear(renderer);
    SDL_RenderCopy(renderer, texture, nullptr, nullptr);
    SDL_RenderPresent(renderer);
    drawnAt = SDL_GetTicks();
  };

  // The box looks at SDL's queue every few milliseconds instead of blocking in
  // SDL_WaitEventTimeout. On X11, the first event queued while a thread blocks there (the
  // key press that answers the box among them) makes SDL send a wake-up message to the
  // window waited on, the box, over a second connection to the server. The server orders
  // nothing between two connections: it may take that message after the box's window was
  // destroyed on the first one, and answer with an error on which Xlib's default handler
  // ends the game. Polling never arms that wake-up, so nothing is sent about a box window
  // but on the connection that destroys it.
  constexpr Uint32 kPollMs = 10;
  constexpr Uint32 kRedrawMs = 250;
  bool done = false;
  answer = buttons.back().answer;  // closing the box answers OK or No
  draw();
  while (!done) {
    SDL_Event e;
    if (!SDL_PollEvent(&e)) {
      if (SDL_GetTicks() - drawnAt >= kRedrawMs) draw();
      SDL_Delay(kPollMs);
      continue;
    }
    if (!held.ForBox(e)) continue;
    switch (e.type) {
      case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
          case SDLK_RETURN: case SDLK_KP_ENTER: case SDLK_SPACE:
            answer = buttons[focus].answer;
            done = true;
            break;
          case SDLK_ESCAPE:
            done = true;
            break;
          case SDLK_y:
            if (kind == BoxKind::Question) { answer = BoxAnswer::Yes; done = true; }
            break;
          case SDLK_n:
            if (kind == BoxKind::Question) { answer = BoxAnswer::No; done = true; }
            break;
          case SDLK_LEFT: case SDLK_RIGHT: case SDLK_TAB:
            focus = (focus + 1) % buttons.size();
            draw();
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button != SDL_BUTTON_LEFT) break;
        for (const Button& b : buttons) {
          if (e.button.x >= b.rect.left && e.button.x < b.rect.right && e.button.y >= b.rect.top &&
              e.button.y < b.rect.bottom) {
            answer = b.answer;
            done = true;
          }
        }
        break;
      case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_CLOSE) done = true;
        draw();
        break;
      default:
        break;
    }
  }
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  // What the game was sent meanwhile reaches it now, then the keyboard is its own again
  // (without a window manager nobody else would hand the focus back).
  held.Release();
  if (back != nullptr) keyboard.give(back);
  return true;
}

namespace {

// The answer that stands when no box can be shown: the text on stderr must do.
BoxAnswer Unanswered(BoxKind kind) { return kind == BoxKind::Question ? BoxAnswer::No : BoxAnswer::Ok; }

// SDL's own box, where ours cannot be made.
bool RunSdlBox(BoxKind kind, const std::string& caption, const std::string& text, BoxAnswer& answer) {
  SDL_MessageBoxButtonData okButton[] = {
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT | SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 0, "OK"}};
  SDL_MessageBoxButtonData yesNo[] = {
      {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, 2, "No"},
      {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, 1, "Yes"}};
  SDL_MessageBoxData data{};
  data.flags = kind == BoxKind::Question ? SDL_MESSAGEBOX_INFORMATION : SDL_MESSAGEBOX_WARNING;
  data.window = nullptr;
  data.title = caption.c_str();
  data.message = text.c_str();
  if (kind == BoxKind::Question) {
    data.numbuttons = 2;
    data.buttons = yesNo;
  } else {
    data.numbuttons = 1;
    data.buttons = okButton;
  }
  int pressed = -1;
  if (SDL_ShowMessageBox(&data, &pressed) != 0) return false;  // no display at all
  answer = kind != BoxKind::Question ? BoxAnswer::Ok : pressed == 1 ? BoxAnswer::Yes : BoxAnswer::No;
  return true;
}

class SdlMessageBoxes final : public MessageBoxes {
public:
  BoxAnswer Show(BoxKind kind, const std::string& caption, const std::string& text) override {
    // Without a real display nobody could answer.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* wanted = SDL_getenv("SDL_VIDEODRIVER");
    auto isOffscreen = [](const char* d) {
      return d && (SDL_strcmp(d, "dummy") == 0 || SDL_strcmp(d, "offscreen") == 0);
    };
    if (isOffscreen(driver) || isOffscreen(wanted)) return Unanswered(kind);
    BoxAnswer answer;
    auto* display = dynamic_cast<SdlDisplay*>(Installed().display.get());
    SDL_Window* game = display ? display->Attached() : nullptr;
    if (RunOwnBox(kind, caption, text, answer, SdlKeyboardFocus(), game)) return answer;
    if (RunSdlBox(kind, caption, text, answer)) return answer;
    return Unanswered(kind);
  }
};

}  // namespace

std::unique_ptr<MessageBoxes> MakeSdlMessageBoxes() { return std::make_unique<SdlMessageBoxes>(); }

}  // namespace platform
