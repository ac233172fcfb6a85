#pragma once
// The steps that put a kind's or a boss's table back to its start values, shared by the
// enemy resets (enemies/resets.cpp) and the boss resets (bosses/resets.cpp). The random start
// frames are drawn slot by slot, so the order of the calls is the order of the draws.
#include <cstddef>
#include <cstdint>

#include "enemies/records.h"
#include "engine/random.h"
#include "world/park.h"

namespace tablereset {

// How a table's start animation frame is chosen.
enum class StartFrame { Zero, Rand10, Rand7 };

inline int32_t DrawStartFrame(StartFrame mode) {
  switch (mode) {
    case StartFrame::Rand10: return Rand() % 10;
    case StartFrame::Rand7: return Rand() % 7;
    case StartFrame::Zero: break;
  }
  return 0;
}

// ---- bodies ----

// A record back to its start values, waiting at the park position.
template <typename Record>
void ResetBody(Record& e, float parkY = ParkY) {
  e = Record{};
  e.x = ParkX;
  e.y = parkY;
}

// Every slot of a body table; the path kinds (Hook, Zak12, Zak4) pass y -2550.
template <typename Record, size_t N>
void ResetBodies(Record (&table)[N], float parkY = ParkY) {
  for (Record& e : table) ResetBody(e, parkY);
}

inline void ResetLarge(LargeEnemyState& e, float hp) {
  ResetBody(e);
  e.hp = hp;
}

// ---- shots ----

// A shot back to its start values with its start frame; an angle-driven shot points at
// FreeAngle.
template <typename Shot>
void ResetShot(Shot& s, StartFrame mode) {
  s = Shot{};
  s.frame = DrawStartFrame(mode);
  s.x = ParkX;
  s.y = ParkY;
  if constexpr (requires { s.angle; }) s.angle = FreeAngle;
}

template <typename Shot, size_t N>
void ResetShots(Shot (&table)[N], StartFrame mode = StartFrame::Zero) {
  for (Shot& s : table) ResetShot(s, mode);
}

template <size_t N>
void ResetShots(ShotRow (&table)[N], StartFrame mode) {
  for (ShotRow& row : table)
    for (PlainShot& s : row.shots) ResetShot(s, mode);
}

inline void ResetBeam(BeamState& b) {
  b.length = 0;
  b.x = ParkIntX;
  b.y = ParkIntY;
  b.speed = 0.0f;
  b.active = 0;
}

// Missiles keep their steps; only position and flag (and the loop clock) are reset.
template <typename Missile, size_t N>
void ResetMissiles(Missile (&table)[N]) {
  for (Missile& m : table) {
    if constexpr (requires { m.pathTimer; }) m.pathTimer = 0.0f;
    Park(m);
  }
}

template <typename Missile, size_t L, size_t N>
void ResetMissiles(Missile (&lanes)[L][N]) {
  for (auto& lane : lanes) ResetMissiles(lane);
}

// ---- lock-on markers ----

template <size_t N>
void ResetMarkers(LockMarker (&table)[N]) {
  for (LockMarker& m : table) m = LockMarker{ParkIntX, ParkIntY, 0, 0};
}

}  // namespace tablereset
