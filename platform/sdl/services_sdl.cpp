// The SDL backend's services, installed together: SDL's event system first, then the display
// and the window shown through it, the audio device, the music player, the message boxes and
// the joysticks.
#include <SDL.h>

#include <memory>

#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/joystick.h"
#include "platform/msgbox.h"
#include "platform/music.h"
#include "platform/sdl/display_sdl.h"
#include "platform/window.h"

namespace platform {

namespace {
bool gSdlStarted = false;
}  // namespace

void InstallSdlServices(Services& s) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_Init(SDL_INIT_EVENTS) == 0) gSdlStarted = true;
  auto display = std::make_unique<SdlDisplay>();
  s.window = MakeSdlWindow(*display);
  s.display = std::move(display);
  s.audio = MakeSdlAudioDevice();
  s.music = MakeSdlMusicPlayer();
  s.boxes = MakeSdlMessageBoxes();
  s.joysticks = MakeSdlJoysticks();
}

void StopSdl() {
  if (!gSdlStarted) return;
  SDL_Quit();
  gSdlStarted = false;
}

}  // namespace platform
