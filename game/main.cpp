#include "game/game.h"
#include "platform/platform.h"
#include "platform/window.h"

int main(int argc, char** argv) {
  platform::Init(platform::Backend::Sdl);
  // Without a display to show it on, the game would run unseen and hold the single-instance
  // lock against every later start: it stops here, before the lock is taken.
  if (!platform::GetWindow().Connect()) {
    platform::Shutdown();
    return 1;
  }
  int result = WinMain(argc, argv);
  platform::Shutdown();
  return result;
}
