// LaserCannon: the stage-1 boss's beam, 600 by 80, reaching out to the left of the boss at a
// fixed height, played as a 43-step animation: twelve charge steps, twenty-four lethal steps,
// six fading steps and one blank step. It follows the boss one call behind and ignores the
// bomb's bullet clear.
#include "bosses/boss_weapons.h"
#include "bosses/laser_cannon.h"

namespace {

constexpr int CannonSteps = 43;
constexpr int FirstLethal = 13;
constexpr int LastLethal = 36;
// The ship box of the 600-pixel beam on its top-left corner.
constexpr ContactBox CannonBox{-570.0f, 30.0f, -40.0f, 30.0f};

// The beam picture and cell of a drawn step (1..42).
struct BeamCell {
  int32_t picture;
  int cell;
};
BeamCell BeamOf(int step) {
  if (step <= 12) return {Hlb1Picture, (step - 1) % 6};
  if (step <= LastLethal) return {Hlb11Picture, (step - FirstLethal) % 6};
  return {Hlb1Picture, 42 - step};
}

void DrawCannonStep(const CannonState& c) {
  const BeamCell beam = BeamOf(c.step);
  const int upper = (c.step - 1) % 4;
  const int lower = c.step == 42 ? 0 : 3 - upper;  // the last step's lower flare shows cell 0
  elDraw::Put(c.x, c.y, beam.picture, 0, 80 * beam.cell, 600, 80 * beam.cell + 80);
  elDraw::Put(c.x, c.y - 5, Hlbt1Picture, 0, 45 * upper, 600, 45 * upper + 45);
  elDraw::Put(c.x, c.y + 30, Hlbt1Picture, 0, 45 * lower, 600, 45 * lower + 45);
}

}  // namespace

void Boss1CannonStep() {
  CannonState& c = Boss1Cannon;
  c.step += 1;
  if (c.step >= 1 && c.step <= 42) DrawCannonStep(c);  // where the last call placed it
  if (c.step >= CannonSteps) c.step = 0;
  c.x = static_cast<int32_t>(Boss1State.x) - 520;
  c.y = static_cast<int32_t>(Boss1State.y) + 90;
  if (c.step >= FirstLethal && c.step <= LastLethal) {
    TouchesShip(static_cast<float>(c.x), static_cast<float>(c.y), CannonBox);
  }
}

void Boss1CannonFire() {
  CannonState& c = Boss1Cannon;
  if (c.active != 0) return;
  c.active = 1;
  c.x = static_cast<int32_t>(Boss1State.x) - 400;
  c.y = static_cast<int32_t>(Boss1State.y) + 110;
}
