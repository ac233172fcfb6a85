#include "platform/platform.h"

#include <SDL.h>

#include <memory>

#include "platform/audio.h"
#include "platform/window.h"

namespace platform {

// Defined by the backends.
std::unique_ptr<Window> MakeSdlWindow();

namespace {

Backend gBackend = Backend::Headless;
std::unique_ptr<Window> gWindow;
bool gSdlStarted = false;

}  // namespace

void Init(Backend backend) {
  Shutdown();
  gBackend = backend;
  InitAudio();
  if (backend == Backend::Sdl) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_Init(SDL_INIT_EVENTS) == 0) gSdlStarted = true;
    gWindow = MakeSdlWindow();
  } else {
    gWindow = std::make_unique<HeadlessWindow>();
  }
}

void Shutdown() {
  ShutdownAudio();
  if (gWindow) {
    gWindow->Destroy();
    gWindow.reset();
  }
  if (gSdlStarted) {
    SDL_Quit();
    gSdlStarted = false;
  }
}

Backend CurrentBackend() { return gBackend; }
bool IsHeadless() { return gBackend == Backend::Headless; }

Window& GetWindow() {
  if (!gWindow) gWindow = std::make_unique<HeadlessWindow>();
  return *gWindow;
}

HeadlessWindow* GetHeadlessWindow() {
  return gBackend == Backend::Headless ? dynamic_cast<HeadlessWindow*>(gWindow.get()) : nullptr;
}

}  // namespace platform
