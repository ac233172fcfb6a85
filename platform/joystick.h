#pragma once
#include <cstdint>

// Joysticks 0 and 1: positions and buttons as a joystick driver reports them. On the SDL
// backend the first two devices of SDL's joystick API; on the headless backend stand-ins whose
// readings tests script (platform/headless/joystick_headless.h).
//
// Positions run from 0 to 65535 with the centre near 32768. With the dead zone asked for, a
// position within JoystickDeadZone of 32768 reads as 32768. Button n (from 1) is bit n - 1 of
// the mask.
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

// The backend's side of the service: raw readings without the dead zone.
class Joysticks {
public:
  virtual ~Joysticks() = default;
  // index is 0 or 1.
  virtual bool Read(int index, JoystickReading& out) = 0;
  virtual void Rescan() = 0;
};

}  // namespace platform
