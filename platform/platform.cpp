// The choice of backend: every service installed from one backend, once, at start-up.
#include "platform/platform.h"

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/display.h"
#include "platform/joystick.h"
#include "platform/msgbox.h"
#include "platform/music.h"
#include "platform/window.h"

namespace platform {
namespace {

Backend gBackend = Backend::Headless;
// Never destroyed at exit: a device thread may still be pulling from the mixer while the
// process ends. Shutdown releases what it holds.
Services* gServices = nullptr;

void Install(Backend backend) {
  gBackend = backend;
  gServices = new Services;
  if (backend == Backend::Sdl)
    InstallSdlServices(*gServices);
  else
    InstallHeadlessServices(*gServices);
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
  if (gBackend == Backend::Sdl) StopSdl();
}

Backend CurrentBackend() { return gBackend; }

Window& GetWindow() { return *Installed().window; }
Display& GetDisplay() { return *Installed().display; }

}  // namespace platform
