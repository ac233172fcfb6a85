#pragma once
// The machinery the wave kinds share (Streamer, Hook, Zak12 and Zak4 kinds): five slots that
// a spawn wave releases one by one, the path script of the path kinds, the death sequence, the
// hit and the parking; and the aimed shot groups they fire. Each kind's file binds its names
// to these engines with its own constant rows.
#include <cstddef>
#include <cstdint>

#include "enemies/enemy_template.h"  // park position, aiming rule, the lock-on sight's picture
#include "enemies/records.h"
#include "world/contact.h"
#include "world/park.h"

namespace wave {

constexpr int Slots = 5;

// ---------------------------------------------------------------- release scheme

enum class WrapForm : uint8_t {
  Above,  // the timer becomes 0 when it passes W: it shows 1..W and 0
  At,     // the timer becomes 0 when it reaches W: it shows 1..W-1 and 0
};

struct ReleaseRow {
  int32_t wrap;   // W
  WrapForm form;
  int32_t step;   // T: slot k comes due when its timer equals T * (k + 1)
  bool restart;   // a release sets the slot's own timer back to 0
};

// One call of a kind's spawn wave: counts the five timers, then releases the slots due.
void SpawnWave(EnemyRecord48 (&table)[Slots], const ReleaseRow& row, void (*spawnOne)(int k));

// The common part of a release: the slot flies from (x, y) standing still. `cycles` is kept.
// Returns false (and does nothing) when the slot is still taken.
bool Release(EnemyRecord48& slot, const ReleaseRow& row, float x, float y, bool pathKind);

// ---------------------------------------------------------------- path script

struct Velocity {
  float vx, vy;
};

struct PathRow {
  float rate;             // pathTimer units per second
  Velocity windows[5];    // the velocity each path window sets
};

// The path window (0..4) that holds t, bounds inclusive, or -1 between windows.
int PathWindow(float t);

// Moves one active slot by its velocity, advances its path clock and sets the velocity of the
// window the clock now lies in (taking effect on the next call). Returns that window or -1;
// the clock starts over at 101.
int StepPath(EnemyRecord48& slot, const PathRow& row);

// ---------------------------------------------------------------- death, hit, parking

// Draws cell `frame` of the 80x80 explosion strip at the truncated position: the plain blit
// while EffectMode is 0, the additive one while it is 1, nothing otherwise.
void DrawExplosionCell(float x, float y, int32_t frame);

// Plays the blast of a hit on its next mix.
void PlayBlast();

// One death frame of a slot (EnemyRecord48, or the EnemyRecord of the narrow-field kinds):
// draws explosion cell `frame`, stops the wreck if asked, counts the cells and cycles.
// Returns true when the fourth cycle ended and the slot was freed.
template <class Record>
bool DeathStep(Record& slot, bool stopWreck) {
  DrawExplosionCell(slot.x, slot.y, slot.frame);
  if (stopWreck) {
    slot.vx = 0.0f;
    slot.vy = 0.0f;
  }
  if (ExplosionStep(slot.frame, slot.cycles)) {
    Park(slot);
    slot.exploding = 0;
    slot.frame = 0;
    slot.cycles = 0;
    return true;
  }
  return false;
}

// A hit on slot k: starts its death (a second hit does not restart it) and plays the blast.
// A slot number outside the table is ignored.
template <class Record, size_t N>
void Hit(Record (&table)[N], int k) {
  if (k < 0 || k >= static_cast<int>(N)) return;
  table[k].exploding = 1;
  PlayBlast();
}

void ResetMarker(LockMarker& marker);

// ---------------------------------------------------------------- aimed shot groups

// Where the shots of a group fly and where they hurt the ship.
struct AimedShotRow {
  float size;                    // shots are freed once x + size < 0 or y + size < 0
  float right;                   // ... or x > right
  float bottom;                  // ... or y > bottom
  ContactBox contact;            // the ship box (world/contact.h)
};

// Moves the active shots along their angles, frees shots outside the field or all of them
// while a bomb runs, and clears PlayerAlive when a shot touches the ship.
void MoveAimedShots(AimedShot* shots, int count, const AimedShotRow& row);

// Arms one shot from (x, y) at `speed`, aimed at the middle of the ship by the common aiming
// rule (enemy::AimAngle).
void ArmAimedShot(AimedShot& shot, float x, float y, float speed);

// A volley group: every free slot is armed from one fixed enemy slot of its kind, each shot
// at its own speed; the shots are animated strips of 20x20 cells drawn on every slot.
struct VolleyRow {
  int enemySlot;
  float startDx, startDy;  // start point relative to the enemy
  float speeds[5];
  int32_t cells;           // cells of the picture's strip
  const int32_t* picture;
  AimedShotRow field;
};

template <size_t N>
void VolleyFire(AimedShot (&shots)[N], const EnemyRecord48 (&enemies)[Slots],
                const VolleyRow& row);
template <size_t N>
void VolleyMove(AimedShot (&shots)[N], const VolleyRow& row) {
  MoveAimedShots(shots, static_cast<int>(N), row.field);
}
void VolleyDrawShots(AimedShot* shots, int count, const VolleyRow& row);
template <size_t N>
void VolleyDraw(AimedShot (&shots)[N], const VolleyRow& row) {
  VolleyDrawShots(shots, static_cast<int>(N), row);
}

template <size_t N>
void VolleyFire(AimedShot (&shots)[N], const EnemyRecord48 (&enemies)[Slots],
                const VolleyRow& row) {
  const EnemyRecord48& from = enemies[row.enemySlot];
  for (size_t j = 0; j < N; ++j) {
    if (shots[j].active != 0) continue;
    ArmAimedShot(shots[j], from.x + row.startDx, from.y + row.startDy, row.speeds[j]);
  }
}

}  // namespace wave
