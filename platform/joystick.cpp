// The joystick service's own part: the index check and the dead zone.
#include "platform/joystick.h"

#include "platform/backend.h"

namespace platform {
namespace {

int32_t ApplyDeadZone(int32_t pos, bool deadZone) {
  if (deadZone && pos > 32768 - JoystickDeadZone && pos < 32768 + JoystickDeadZone) return 32768;
  return pos;
}

}  // namespace

bool ReadJoystick(int index, bool deadZone, JoystickReading& out) {
  if (index < 0 || index >= JoystickCount) return false;
  JoystickReading r;
  if (!Installed().joysticks->Read(index, r)) return false;
  r.x = ApplyDeadZone(r.x, deadZone);
  r.y = ApplyDeadZone(r.y, deadZone);
  out = r;
  return true;
}

void RescanJoysticks() { Installed().joysticks->Rescan(); }

}  // namespace platform
