// The ship's launch intro and the blast-sound call that goes with it.
#include "game/ship_intro.h"

#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "engine/elSystem.h"
#include "game/game.h"
#include "game/player.h"
#include "world/sounds.h"

namespace {

struct IntroLayout {
  ShipIntroRecord* record;
  const int32_t* picture;
  int cellRight, cellBottom;  // the cell is (0, 0) to (right, bottom)
  float x;                    // where the picture rises
};

constexpr int32_t StandFrames = 10;     // the picture stands at the bottom this long
constexpr int32_t FastFromFrame = 180;  // from here it rises faster
constexpr float StartY = 480.0f;
constexpr float RiseSpeed = 160.0f;     // px/s
constexpr float ExtraSpeed = 400.0f;    // px/s more from FastFromFrame
constexpr float HoldShipAbove = 50.0f;  // while the picture's top is above this row...
constexpr float ShipStartX = 290.0f;    // ...the ship is held here
constexpr float ShipStartY = 210.0f;
constexpr float GoneAbove = -380.0f;    // the intro ends once the picture is above this row
constexpr float ParkedAt = -500.0f;

}  // namespace

void ShipIntroDraw() {
  IntroLayout layout;
  if (Facing == 1) {
    layout = {&ShipIntroRight, &ShipIntroRightPicture, 440, 380, 100.0f};
  } else if (Facing == 2) {
    layout = {&ShipIntroLeft, &ShipIntroLeftPicture, 480, 390, 80.0f};
  } else {
    return;
  }
  ShipIntroRecord& intro = *layout.record;
  if (intro.done != 0) return;
  elDraw::Put(static_cast<int>(intro.x), static_cast<int>(intro.y), *layout.picture, 0, 0,
              layout.cellRight, layout.cellBottom);
  intro.counter += 1;
  if (intro.counter <= StandFrames) {
    intro.x = layout.x;
    intro.y = StartY;
  }
  if (intro.counter >= StandFrames + 1) {
    intro.x = layout.x;
    intro.y -= RiseSpeed * FrameTime;
    if (intro.counter >= FastFromFrame) intro.y -= ExtraSpeed * FrameTime;
  }
  if (intro.y < HoldShipAbove) {
    PlayerX = ShipStartX;
    PlayerY = ShipStartY;
  }
  if (intro.y < GoneAbove) {
    intro.x = ParkedAt;
    intro.y = ParkedAt;
    intro.counter = 0;
    intro.done = 1;
  }
}

void BlastSoundPlay(int) { elSound::Play(BlastSound, -1); }
