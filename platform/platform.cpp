#include "platform/platform.h"

#include <SDL.h>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "platform/headless/display_headless.h"
#include "platform/headless/window_headless.h"
#include "platform/joystick.h"
#include "platform/msgbox.h"
#include "platform/music.h"
#include "platform/sdl/display_sdl.h"
#include "platform/window.h"

namespace platform {
namespace {

Backend gBackend = Backend::Headless;
// Never destroyed at exit: a device thread may still be pulling from the mixer while the
// process ends. Shutdown releases what it holds.
Services* gServices = nullptr;
bool gSdlStarted = false;

void Install(Backend backend) {
  gBackend = backend;
  gServices = new Services;
  Services& s = *gServices;
  if (backend == Backend::Sdl) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_EVENTS) == 0) gSdlStarted = true;
    auto display = std::make_unique<SdlDisplay>();
    s.window = MakeSdlWindow(*display);
    s.display = std::move(display);
    s.audio = MakeSdlAudioDevice();
    s.music = MakeSdlMusicPlayer();
    s.boxes = MakeSdlMessageBoxes();
    s.joysticks = MakeSdlJoysticks();
  } else {
    s.display = MakeHeadlessDisplay();
    s.window = MakeHeadlessWindow();
    s.audio = MakeHeadlessAudioDevice();
    s.music = MakeHeadlessMusicPlayer();
    s.boxes = MakeHeadlessMessageBoxes();
    s.joysticks = MakeHeadlessJoysticks();
  }
}

}  // namespace

Services::Services() = default;
Services::~Services() = default;

Services& Installed() {
  if (!gServices) Install(Backend::Headless);
  return *gServices;
}

void Init(Backend backend) {
  Shutdown();
  Install(backend);
}

void Shutdown() {
  if (!gServices) return;
  ShutdownAudio();
  Services* s = gServices;
  if (s->window) s->window->Destroy();
  delete s;
  gServices = nullptr;
  if (gSdlStarted) {
    SDL_Quit();
    gSdlStarted = false;
  }
}

Backend CurrentBackend() { return gBackend; }

Window& GetWindow() { return *Installed().window; }
Display& GetDisplay() { return *Installed().display; }

HeadlessWindow* GetHeadlessWindow() {
  return gBackend == Backend::Headless ? dynamic_cast<HeadlessWindow*>(Installed().window.get())
                                       : nullptr;
}

HeadlessDisplay* GetHeadlessDisplay() {
  return gBackend == Backend::Headless ? dynamic_cast<HeadlessDisplay*>(Installed().display.get())
                                       : nullptr;
}

}  // namespace platform
