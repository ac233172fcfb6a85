// The bomb: 48 steps that launch 80 fragments from the ship in eight rings of ten, the
// fragments' flight and their collision pass, and their draw.
#include <cmath>
#include <numbers>

#include "engine/elDraw.h"
#include "weapons/hit_table.h"
#include "weapons/weapons.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/screen.h"
#include "world/state.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int RingSize = 10;
constexpr int RingCount = 8;
constexpr int BombSteps = 48;

void ArmRing(int ring) {
  for (int i = ring * RingSize; i < (ring + 1) * RingSize; ++i) BombFragmentSpawn(i);
}

}  // namespace

void BombFragmentSpawn(int i) {
  if (i < 0 || i >= BombFragmentCount) return;
  BombFragment& f = BombFragmentTable[i];
  if (f.active != 0) return;
  f.active = 1;
  f.x = static_cast<int32_t>(PlayerX) - 10;
  f.y = static_cast<int32_t>(PlayerY) - 10;
  f.speed = 20;
  f.dx = 0.0f;
  f.dy = 0.0f;
  // Two single-precision steps: 112.5 degrees + 36 degrees per direction number.
  float angle = -Pi / 2.0f + Pi / 8.0f + static_cast<float>(i) * Pi / 5.0f;
  angle = angle + Pi;
  f.angle = angle;
}

void BombSequence(int) {
  BombCounter += 1;
  for (int ring = 1; ring < RingCount; ++ring) {
    if (BombCounter == 3 * ring || BombCounter == 3 * ring + 24) ArmRing(ring);
  }
  if (BombCounter == 24) ArmRing(0);
  if (BombCounter == BombSteps) {
    BombCounter = 0;
    BulletClear = 0;
    BombReadyA = 1;
    BombReadyB = 1;
    BombStock -= 1;
  }
  // A bomb set off with no bombs left ends on its first step.
  if (BombStock <= 0) {
    BulletClear = 0;
    BombReadyA = 1;
    BombReadyB = 1;
  }
}

void BombHitCheckWith(std::span<const HitRow> rows) {
  for (BombFragment& f : BombFragmentTable) {
    if (f.active != 0) {
      f.y += static_cast<int32_t>(std::sin(f.angle) * static_cast<float>(f.speed));
      f.x += static_cast<int32_t>(std::cos(f.angle) * static_cast<float>(f.speed));
      if (f.x > 800 || f.x < -80 || f.y > screen::PlayBottom || f.y < -20) Park(f);
    }
    if (f.active != 0) RunHitBlocks(rows, HitGroupMain, ShotTableId::None, f.x, f.y, nullptr, true);
  }
}

void BombHitCheck(int) { BombHitCheckWith(HitTable); }

void BombDraw(int) {
  for (const BombFragment& f : BombFragmentTable) {
    elDraw::Put(f.x, f.y, Fbom1Picture, 0, 0, 80, 80);
  }
}
