// The headless backend's services, installed together, and the way tests reach the headless
// window and display behind the service interfaces.
#include "platform/audio.h"
#include "platform/backend.h"
#include "platform/headless/display_headless.h"
#include "platform/headless/window_headless.h"
#include "platform/joystick.h"
#include "platform/msgbox.h"
#include "platform/music.h"
#include "platform/platform.h"

namespace platform {

void InstallHeadlessServices(Services& s) {
  s.display = MakeHeadlessDisplay();
  s.window = MakeHeadlessWindow();
  s.audio = MakeHeadlessAudioDevice();
  s.music = MakeHeadlessMusicPlayer();
  s.boxes = MakeHeadlessMessageBoxes();
  s.joysticks = MakeHeadlessJoysticks();
}

HeadlessWindow* GetHeadlessWindow() {
  return CurrentBackend() == Backend::Headless
             ? dynamic_cast<HeadlessWindow*>(Installed().window.get())
             : nullptr;
}

HeadlessDisplay* GetHeadlessDisplay() {
  return CurrentBackend() == Backend::Headless
             ? dynamic_cast<HeadlessDisplay*>(Installed().display.get())
             : nullptr;
}

}  // namespace platform
