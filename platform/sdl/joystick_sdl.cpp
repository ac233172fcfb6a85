// Joysticks on SDL2: the first two devices of SDL's joystick API, opened on first read,
// positions shifted from SDL's -32768..32767 up to 0..65535.
#include <SDL.h>

#include <memory>

#include "platform/backend.h"
#include "platform/joystick.h"

namespace platform {
namespace {

class SdlJoysticks final : public Joysticks {
public:
  bool Read(int index, JoystickReading& out) override {
    if (!Ready()) return false;
    SDL_JoystickUpdate();
    SDL_Joystick*& js = open_[index];
    if (js != nullptr && !SDL_JoystickGetAttached(js)) {
      SDL_JoystickClose(js);
      js = nullptr;
    }
    if (js == nullptr) {
      if (index >= SDL_NumJoysticks()) return false;
      js = SDL_JoystickOpen(index);
      if (js == nullptr) return false;
    }
    JoystickReading r;
    const int axes = SDL_JoystickNumAxes(js);
    r.x = axes > 0 ? int32_t(SDL_JoystickGetAxis(js, 0)) + 32768 : 32768;
    r.y = axes > 1 ? int32_t(SDL_JoystickGetAxis(js, 1)) + 32768 : 32768;
    const int buttons = SDL_JoystickNumButtons(js);
    for (int b = 0; b < buttons && b < 32; ++b)
      if (SDL_JoystickGetButton(js, b)) r.buttons |= 1u << b;
    out = r;
    return true;
  }

  void Rescan() override {
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) {
      open_[0] = open_[1] = nullptr;
      return;
    }
    for (SDL_Joystick*& js : open_) {
      if (js != nullptr) SDL_JoystickClose(js);
      js = nullptr;
    }
  }

private:
  // SDL's joystick subsystem, started on first use. SDL_Quit (platform::Shutdown) closes the
  // devices and the subsystem behind our back; then the handles are simply forgotten.
  bool Ready() {
    if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) {
      open_[0] = open_[1] = nullptr;
      if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
    }
    return true;
  }

  SDL_Joystick* open_[JoystickCount] = {nullptr, nullptr};
};

}  // namespace

std::unique_ptr<Joysticks> MakeSdlJoysticks() { return std::make_unique<SdlJoysticks>(); }

}  // namespace platform
