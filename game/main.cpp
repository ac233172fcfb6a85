#include "game/game.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
  platform::Init(platform::Backend::Sdl);
  int result = WinMain(argc, argv);
  platform::Shutdown();
  return result;
}
