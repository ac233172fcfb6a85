#pragma once
#include <cstdint>

#include "platform/joystick.h"

// The headless joysticks: stand-ins whose readings tests set.
namespace platform {

struct FakeJoystick {
  bool present = false;
  int32_t x = 32768;
  int32_t y = 32768;
  uint32_t buttons = 0;
};
// What joystick index reports from now on; absent at first.
void SetFakeJoystick(int index, const FakeJoystick& state);
// Absent again, both of them.
void ResetFakeJoysticks();
// Number of RescanJoysticks calls since the last ResetFakeJoysticks.
int JoystickRescans();

}  // namespace platform
