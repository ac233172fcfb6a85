// The headless joysticks: they report what a test set.
#include "platform/headless/joystick_headless.h"

#include <memory>

#include "platform/backend.h"

namespace platform {
namespace {

// State per joystick index, shared by every HeadlessJoysticks instance: SetFakeJoystick writes it
// and Read copies from it.
FakeJoystick gFake[JoystickCount];
int gRescans = 0;

class HeadlessJoysticks final : public Joysticks {
public:
  bool Read(int index, JoystickReading& out) override {
    const FakeJoystick& f = gFake[index];
    // An absent joystick returns false and leaves out untouched.
    if (!f.present) return false;
    out.x = f.x;
    out.y = f.y;
    out.buttons = f.buttons;
    return true;
  }
  void Rescan() override { ++gRescans; }
};

}  // namespace

void SetFakeJoystick(int index, const FakeJoystick& state) {
  if (index >= 0 && index < JoystickCount) gFake[index] = state;
}

void ResetFakeJoysticks() {
  // Indices 0 and 1 go back to the defaults: absent, both axes at 32768, no buttons.
  gFake[0] = gFake[1] = FakeJoystick{};
  gRescans = 0;
}

int JoystickRescans() { return gRescans; }

std::unique_ptr<Joysticks> MakeHeadlessJoysticks() { return std::make_unique<HeadlessJoysticks>(); }

}  // namespace platform
