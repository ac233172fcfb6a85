#pragma once
// The pieces the large single enemies (the four carriers and the four beam ships) share:
// the explosion, the body's draw and hit, and the falling bombs.
#include <cstdint>
#include <cstddef>
#include <span>

#include "enemies/records.h"
#include "world/contact.h"
#include "world/park.h"
#include "world/screen.h"
#include "world/state.h"

namespace large {

// Where the carriers stop between their dives, and where they enter.
constexpr float HomeX = 520.0f;
constexpr float HomeY = screen::CarrierHomeY;
constexpr float EntryBase = screen::CarrierEntryBase;

// One 80x80 (or 40x40 debris) explosion sprite: a picture, its cell size, and where it sits
// relative to the enemy's truncated position; debris sprites also fly out by (ax, ay) per cell.
struct ExplosionSprite {
  const int32_t* picture;
  int cell;
  int dx, dy;
  int ax = 0, ay = 0;
};

// Draws the explosion sprites of cell `frame`, then steps the cell and the cycles; true once
// the fourth cycle is done.
bool DrawExplosion(LargeEnemyState& e, std::span<const ExplosionSprite> sprites);

// The common part of an entry, once the position is set: the flight speeds, in play and not
// exploding, explosion cell 0 and the script clock at its start. Hit points and explosion
// cycles stay.
void Enter(LargeEnemyState& e, float speedX);

// How a large enemy looks: its body cell from (0, 0) and its explosion. A destroyed carrier
// keeps `exploding` set, which the stage scripts read as "destroyed" until its next spawn; a
// destroyed beam ship clears it.
struct Look {
  const int32_t* body;
  int bodyW, bodyH;
  std::span<const ExplosionSprite> bursts;
  bool staysDestroyed;
};

// The explosion while exploding (32 draws, then the record is parked), otherwise the body.
void Draw(LargeEnemyState& e, const Look& look);
// A hit: the explosion starts (again, if it already runs) and the blast plays.
void Hit(LargeEnemyState& e);

// ---------------------------------------------------------------- falling bombs
// The bombs the Carrier and the beam ships drop: PlainShot tables of 20x20 animated cells.

// A bomb's start point relative to the enemy's corner.
struct Offset {
  float x, y;
};

// Arms the idle bombs; when any was idle, every slot (flying ones too) goes to its place of
// the pattern under the enemy.
void ArmBombs(std::span<PlainShot> bombs, const LargeEnemyState& from,
              std::span<const Offset> pattern);

// One move of a bomb table: every active bomb takes its kind's step (`step(bomb, slot)`), is
// freed once `gone(bomb)` or while a bomb of the player's clears the field, and then kills
// the ship it lies on (no points taken; the bomb flies on).
template <class Step, class Gone>
void MoveBombs(std::span<PlainShot> bombs, Step step, Gone gone) {
  for (size_t i = 0; i < bombs.size(); ++i) {
    PlainShot& b = bombs[i];
    if (b.active == 0) continue;
    step(b, i);
    if (gone(b) || BulletClear == 1) Park(b);
    TouchesShip(b.x, b.y, Shot20Box);
  }
}

// Every slot is drawn and animated, free ones parked outside the field.
void DrawBombs(std::span<PlainShot> bombs, int32_t picture, int cells);

}  // namespace large
