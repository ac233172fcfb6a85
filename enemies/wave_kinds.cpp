/*
 * Runs the machinery the wave kinds share. A spawn wave counts the slot timers and calls the
 * kind's spawnOne for each slot that comes due, and spawnOne places the slot through Release. Path
 * kinds then move by StepPath, whose clock picks each velocity through PathWindow. Aimed shots
 * take their angle to the ship when armed and are flown and freed by MoveAimedShots.
 */
#include "enemies/wave_kinds.h"

#include <cmath>

#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "engine/elSystem.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/sounds.h"
#include "world/state.h"

namespace wave {

void SpawnWave(EnemyRecord48 (&table)[Slots], const ReleaseRow& row, void (*spawnOne)(int k)) {
  for (EnemyRecord48& slot : table) {
    slot.spawnTimer += 1;
    const bool wraps =
        row.form == WrapForm::Above ? slot.spawnTimer > row.wrap : slot.spawnTimer >= row.wrap;
    if (wraps) slot.spawnTimer = 0;
  }
  // Slot k comes due at T·(k+1). With Zak12's W 160 and T 30, timers counting together release
  // slot 0 at 30 and slot 4 at 150, one slot every 30 calls. A due value at or past the wrap is
  // never reached.
  for (int k = 0; k < Slots; ++k) {
    if (table[k].spawnTimer == row.step * (k + 1)) spawnOne(k);
  }
}

bool Release(EnemyRecord48& slot, const ReleaseRow& row, float x, float y, bool pathKind) {
  // When a due slot is still active it misses this release, and with restart set its timer is not
  // rewound.
  if (slot.active != 0) return false;
  slot.x = x;
  slot.y = y;
  slot.vx = 0.0f;
  slot.vy = 0.0f;
  slot.active = 1;
  slot.exploding = 0;
  slot.frame = 0;
  slot.spare = 0;
  // Rewinding pathTimer puts the slot back into window 0 on its next StepPath.
  if (pathKind) slot.pathTimer = 0.0f;
  if (row.restart) slot.spawnTimer = 0;
  return true;
}

// The gaps, such as t 10.5 or 40.5, and any t above 100 return -1, so the slot keeps its last
// velocity.
int PathWindow(float t) {
  if (t >= 0.0f && t <= 10.0f) return 0;
  if (t >= 11.0f && t <= 20.0f) return 1;
  if (t >= 21.0f && t <= 30.0f) return 2;
  if (t >= 31.0f && t <= 40.0f) return 3;
  if (t >= 41.0f && t <= 100.0f) return 4;
  return -1;
}

// The move uses the velocity from the previous call before the clock advances. At rate 30 the
// clock reaches window 1 at 11 after about 0.37 s.
int StepPath(EnemyRecord48& slot, const PathRow& row) {
  slot.y += slot.vy * FrameTime;
  slot.x += slot.vx * FrameTime;
  slot.pathTimer += row.rate * FrameTime;
  const int window = PathWindow(slot.pathTimer);
  if (window >= 0) {
    slot.vy = row.windows[window].vy;
    slot.vx = row.windows[window].vx;
  }
  // The window is read before this reset, so the call that passes 101 returns -1 and the next call
  // starts again in window 0.
  if (slot.pathTimer >= 101.0f) slot.pathTimer = 0.0f;
  return window;
}

void DrawExplosionCell(float x, float y, int32_t frame) {
  // The cells sit side by side, 80 pixels wide, so frame 3 blits source x 240 to 320.
  const int left = 80 * frame;
  if (EffectMode == 1) {
    elDraw::PutAdd(static_cast<int>(x), static_cast<int>(y), Zbak2bPicture, left, 0, left + 80,
                   80);
  } else if (EffectMode == 0) {
    elDraw::Put(static_cast<int>(x), static_cast<int>(y), Zbak2bPicture, left, 0, left + 80, 80);
  }
}

void PlayBlast() { elSound::Play(BlastSound, -1); }

void ResetMarker(LockMarker& marker) {
  marker.x = ParkIntX;
  marker.y = ParkIntY;
  marker.locked = 0;
}

void ArmAimedShot(AimedShot& shot, float x, float y, float speed) {
  shot.active = 1;
  shot.x = x;
  shot.y = y;
  shot.speed = speed;
  // These offsets are kept in the shot and give the angle it flies along until it is parked.
  shot.aimDx = PlayerX + 22.0f - shot.x;
  shot.aimDy = PlayerY + 22.0f - shot.y;
  shot.angle = enemy::AimAngle(shot.aimDx, shot.aimDy);
}

void MoveAimedShots(AimedShot* shots, int count, const AimedShotRow& row) {
  for (int j = 0; j < count; ++j) {
    AimedShot& s = shots[j];
    if (s.active != 0) {
      s.y += std::sin(s.angle) * s.speed * FrameTime;
      s.x += std::cos(s.angle) * s.speed * FrameTime;
    }
    // A shot is freed once it lies wholly left of or above the field, or past right or bottom.
    // Every shot is freed while BulletClear is 1.
    if (s.x + row.size < 0.0f || s.x > row.right || s.y + row.size < 0.0f || s.y > row.bottom ||
        BulletClear == 1) {
      Park(s);
    }
    TouchesShip(s.x, s.y, row.contact);
  }
}

void VolleyDrawShots(AimedShot* shots, int count, const VolleyRow& row) {
  for (int j = 0; j < count; ++j) {
    AimedShot& s = shots[j];
    // A start cell beyond the strip (the reset draws 0..9) is shown as its cell in the strip.
    const int cell = s.frame % row.cells;
    elDraw::Put(static_cast<int>(s.x), static_cast<int>(s.y), *row.picture, 20 * cell, 0,
                20 * cell + 20, 20);
    // The counter wraps at cells, so each slot steps one cell per call through the strip.
    s.frame += 1;
    if (s.frame >= row.cells) s.frame = 0;
  }
}

}  // namespace wave
