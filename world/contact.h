#pragma once
// The ship-contact test every enemy shot, beam, bomb and missile runs: a shot whose corner
// lies in its box around the ship's corner kills the ship. The box is data, one per weapon.
#include <cstdint>

#include "world/score.h"
#include "world/state.h"

// The box on (x - PlayerX, y - PlayerY), all four bounds inclusive. Integer boxes compare
// whole pixels against the ship's truncated corner.
template <class T>
struct ShipBox {
  T x0, x1, y0, y1;
};
using ContactBox = ShipBox<float>;
using ContactBoxInt = ShipBox<int32_t>;

// The boxes of the two common shot sizes.
constexpr ContactBox Shot16Box{14.0f, 30.0f, 24.0f, 30.0f};  // 16x16 shots
constexpr ContactBox Shot20Box{10.0f, 30.0f, 20.0f, 30.0f};  // 20x20 shots

// True, and PlayerAlive cleared, when the living ship lies under a shot at (x, y). What the
// shot does then (fly on, be used up, take points) is the caller's.
template <class T>
bool TouchesShip(T x, T y, const ShipBox<T>& box) {
  if (PlayerAlive == 0) return false;
  const T dx = x - static_cast<T>(PlayerX);
  const T dy = y - static_cast<T>(PlayerY);
  if (dx < box.x0 || dx > box.x1 || dy < box.y0 || dy > box.y1) return false;
  PlayerAlive = 0;
  return true;
}

// The missiles' contact: a missile on the ship kills it and takes 2,000 points.
constexpr int32_t MissilePenalty = -2000;
inline void MissileStrike(int32_t x, int32_t y, const ContactBoxInt& box) {
  if (TouchesShip(x, y, box)) AddScore(MissilePenalty);
}
