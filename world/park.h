#pragma once
// The park position: where every free record waits, off the play field, so that its draw
// shows nothing and no collision test meets it. Records with float positions wait at
// (-500, 2550), records with integer positions (markers, lasers, missiles, the player's shots
// and the bomb's fragments) at (-500, 500).
#include <concepts>
#include <cstdint>

constexpr float ParkX = -500.0f;
constexpr float ParkY = 2550.0f;
constexpr int32_t ParkIntX = -500;
constexpr int32_t ParkIntY = 500;

// A free angle-driven record points 3 degrees above the x axis.
constexpr float FreeAngle = static_cast<float>(-3.0 * 3.141592653589793 / 180.0);

template <class Record>
concept FloatPlaced = std::same_as<decltype(Record::x), float> && requires(Record r) { r.active; };
template <class Record>
concept IntPlaced = std::same_as<decltype(Record::x), int32_t> && requires(Record r) { r.active; };

// Frees a record: active 0, at the park position; every other field keeps its value.
template <FloatPlaced Record>
void Park(Record& r) {
  r.active = 0;
  r.x = ParkX;
  r.y = ParkY;
}

template <IntPlaced Record>
void Park(Record& r) {
  r.active = 0;
  r.x = ParkIntX;
  r.y = ParkIntY;
}
