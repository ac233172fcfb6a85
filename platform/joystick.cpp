#include "platform/joystick.h"

#include <SDL.h>

#include "platform/platform.h"

namespace platform {

namespace {

FakeJoystick gFake[JoystickCount];
int gRescans = 0;

SDL_Joystick* gOpen[JoystickCount] = {nullptr, nullptr};

int32_t ApplyDeadZone(int32_t pos, bool deadZone) {
  if (deadZone && pos > 32768 - JoystickDeadZone && pos < 32768 + JoystickDeadZone) return 32768;
  return pos;
}

// SDL's joystick subsystem, started on first use. SDL_Quit (platform::Shutdown) closes the
// devices and the subsystem behind our back; then the handles are simply forgotten.
bool SdlReady() {
  if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) {
    gOpen[0] = gOpen[1] = nullptr;
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
  }
  return true;
}

bool ReadSdl(int index, bool deadZone, JoystickReading& out) {
  if (!SdlReady()) return false;
  SDL_JoystickUpdate();
  SDL_Joystick*& js = gOpen[index];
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
  r.x = ApplyDeadZone(r.x, deadZone);
  r.y = ApplyDeadZone(r.y, deadZone);
  const int buttons = SDL_JoystickNumButtons(js);
  for (int b = 0; b < buttons && b < 32; ++b)
    if (SDL_JoystickGetButton(js, b)) r.buttons |= 1u << b;
  out = r;
  return true;
}

}  // namespace

bool ReadJoystick(int index, bool deadZone, JoystickReading& out) {
  if (index < 0 || index >= JoystickCount) return false;
  if (IsHeadless()) {
    const FakeJoystick& f = gFake[index];
    if (!f.present) return false;
    out.x = ApplyDeadZone(f.x, deadZone);
    out.y = ApplyDeadZone(f.y, deadZone);
    out.buttons = f.buttons;
    return true;
  }
  return ReadSdl(index, deadZone, out);
}

void RescanJoysticks() {
  ++gRescans;
  if (IsHeadless()) return;
  if (SDL_WasInit(SDL_INIT_JOYSTICK) == 0) {
    gOpen[0] = gOpen[1] = nullptr;
    return;
  }
  for (SDL_Joystick*& js : gOpen) {
    if (js != nullptr) SDL_JoystickClose(js);
    js = nullptr;
  }
}

void SetFakeJoystick(int index, const FakeJoystick& state) {
  if (index >= 0 && index < JoystickCount) gFake[index] = state;
}

void ResetFakeJoysticks() {
  gFake[0] = gFake[1] = FakeJoystick{};
  gRescans = 0;
}

int JoystickRescans() { return gRescans; }

}  // namespace platform
