// The lock-on lightning weapon at work in the real game, which never arms it itself: the
// game runs headless from the title into stage 1 (Enter, then F3); once the stage is under
// way the program holds the weapon as a player would, after every presented frame: the sight
// above the ship, the acquisition of the enemies and the boss under it, and a launch of every
// bolt table. The first frame that shows at least the asked number of bolts in flight is
// written to LOCKON<build>.BMP in the program folder, and the game quits.
//
//   lockon_frame600 [bolts] [arm-from-frame]     bolts default to 3, the frame to 900
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "game/game.h"
#include "platform/window.h"
#include "tools/soak/headless_game.h"
#include "weapons/lockon.h"
#include "world/screen.h"
#include "world/state.h"

namespace {

using platform::Event;
using platform::EventType;

// Every bolt table with its launch, in the order the stage scripts move them.
struct Table {
  void (*launch)(int);
  std::span<const LockOnBolt> bolts;
};
const Table Tables[] = {
    {Zak2ALockOnLaunch, Zak2ALockOnTable},     {Zak3ALockOnLaunch, Zak3ALockOnTable},
    {DiverLLockOnLaunch, DiverLLockOnTable},   {DiverRLockOnLaunch, DiverRLockOnTable},
    {GliderLLockOnLaunch, GliderLLockOnTable}, {GliderRLockOnLaunch, GliderRLockOnTable},
    {SwooperLLockOnLaunch, SwooperLLockOnTable}, {SwooperRLockOnLaunch, SwooperRLockOnTable},
    {Zak4ALockOnLaunch, Zak4ALockOnTable},     {Zak4BLockOnLaunch, Zak4BLockOnTable},
    {Zak4CLockOnLaunch, Zak4CLockOnTable},     {Zak4DLockOnLaunch, Zak4DLockOnTable},
    {Boss1LockOnLaunchA, Boss1LockOnTableA},   {Boss1LockOnLaunchB, Boss1LockOnTableB},
};

int BoltsInFlight() {
  int n = 0;
  for (const Table& t : Tables) {
    for (const LockOnBolt& b : t.bolts) n += b.active != 0 ? 1 : 0;
  }
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  const int wanted = argc > 1 ? std::atoi(argv[1]) : 3;
  const int armFrom = argc > 2 ? std::atoi(argv[2]) : 900;
  if (wanted < 1 || armFrom < 0) {
    std::fprintf(stderr, "usage: %s [bolts] [arm-from-frame]\n", argv[0]);
    return 2;
  }
  const std::string name = "LOCKON" + std::to_string(screen::Height) + ".BMP";
  constexpr int GiveUpAfter = 60 * 60;

  headless::Game game;
  bool written = false;
  auto key = [&](EventType type, int k) {
    Event e;
    e.type = type;
    e.key = k;
    game.Post(e);
  };
  game.onClock = [&](int frame) {
    if (frame == 60) key(EventType::KeyDown, platform::key::Enter);
    if (frame == 62) key(EventType::KeyUp, platform::key::Enter);
    if (frame == 150) key(EventType::KeyDown, platform::key::F3);
    if (frame == 152) key(EventType::KeyUp, platform::key::F3);
    if (frame > GiveUpAfter && !written) game.Close();
  };
  game.onPresent = [&](int frame) {
    if (written || Scene != 2 || frame < armFrom) return;
    // The frame just presented was drawn with the bolts that are in flight now.
    const int flying = BoltsInFlight();
    if (flying >= wanted) {
      written = elDraw::SaveBmp(name, screen::Width, screen::Height) == 1;
      std::printf("frame %d: %d bolts in flight, score %d; %s%s %s\n", frame, flying, Score,
                  elSystem::GetPath(0).c_str(), name.c_str(), written ? "written" : "NOT written");
      game.Close();
      return;
    }
    LockOnSightDraw();
    LockOnAcquire();
    BossLockOnAcquire();
    for (const Table& t : Tables) t.launch(0);
  };
  const int result = game.Run();
  if (!written) {
    std::fprintf(stderr, "no frame with %d bolts in flight before frame %d\n", wanted,
                 GiveUpAfter);
    return 1;
  }
  return result;
}
