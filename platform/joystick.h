#pragma once
#include <cstdint>

// Joysticks 0 and 1: positions and buttons as a joystick driver reports them. On SDL the
// first two devices of SDL's joystick API; on the headless backend a stand-in whose readings
// tests script.
//
// Positions run from 0 to 65535 with the centre near 32768 (SDL's -32768..32767 shifted up).
// With the dead zone asked for, a position within JoystickDeadZone of 32768 reads as 32768.
// Button n (from 1) is bit n - 1 of the mask.
namespace platform {

constexpr int JoystickCount = 2;
constexpr int JoystickDeadZone = 1024;

struct JoystickReading {
  int32_t x = 0;
  int32_t y = 0;
  uint32_t buttons = 0;
};

// Reads joystick 0 or 1; false when it is absent or the index is outside 0..1 (out is then
// left as it was).
bool ReadJoystick(int index, bool deadZone, JoystickReading& out);
// The set of joysticks may have changed: the next read looks for devices afresh.
void RescanJoysticks();

// ---- headless stand-in ----
struct FakeJoystick {
  bool present = false;
  int32_t x = 32768;
  int32_t y = 32768;
  uint32_t buttons = 0;
};
// What joystick index reports from now on (headless backend only); absent at first.
void SetFakeJoystick(int index, const FakeJoystick& state);
// Absent again, both of them.
void ResetFakeJoysticks();
// Number of RescanJoysticks calls since the last ResetFakeJoysticks.
int JoystickRescans();

}  // namespace platform
