// Joysticks 0 and 1: centre calibration, button levels, edges and hold ramps, three-way
// directions, the numeric-keypad direction, positions and ramped axes. Every read-out takes a
// fresh reading; a joystick that is absent reads as nothing pressed and centred.
#include <algorithm>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "platform/joystick.h"

namespace elSystem {

namespace {

bool Valid(int joystick) { return joystick == 0 || joystick == 1; }
bool ValidButton(int button) { return button >= 1 && button <= 4; }

// Only joysticks 0 and 1 are read; false means an invalid number or a failed platform read.
// deadZone is passed through unchanged.
bool Read(int joystick, bool deadZone, platform::JoystickReading& r) {
  return Valid(joystick) && platform::ReadJoystick(joystick, deadZone, r);
}

bool Pressed(const platform::JoystickReading& r, int button) {
  // Button n is bit n-1 of the mask; for example, a mask of 0b0101 means buttons 1 and 3 are down.
  // Numbers outside 1 to 32 read as unpressed.
  return button >= 1 && button <= 32 && ((r.buttons >> (button - 1)) & 1u) != 0;
}

// The edge state that follows s, as GetKey advances a key's; 0 while a transition, the
// picture viewer or key capture runs.
int32_t NextEdge(int32_t s, bool pressed) {
  int32_t n = pressed ? (s == 0 ? 1 : 3) : ((s == 1 || s == 3) ? 2 : 0);
  if (elDraw::TransitionCounter != 0 || elDraw::ViewerOn != 0 || KeyCapture != 0) n = 0;
  return n;
}

// While the button is pressed, the hold grows by FrameTime times rate up to 100; release drops it
// to 0. For example, a rate of 50 with 0.1 s frames reaches 100 after 20 frames. The result is
// truncated to an int.
int NextHold(float& hold, float rate, bool pressed) {
  if (pressed) hold = std::min(hold + FrameTime * rate, 100.0f);
  else hold = 0.0f;
  return static_cast<int>(hold);
}

// -1 low side (left or up), 1 high side (right or down), 0 between; halving toward zero.
int Side(int32_t pos, int32_t centre) {
  // The thresholds are half and one and a half times the centre; with a centre of 32768, 16384 or
  // less gives -1 and 49152 or more gives 1. A centre of 0 from a failed calibration never yields
  // 0.
  if (pos <= centre / 2) return -1;
  if (pos >= centre / 2 + centre) return 1;
  return 0;
}

// Moves toward the side at rate units per second, clamped to ±100. On side 0 it decays toward 0 at
// the same rate without crossing it: 30 with a rate of 200 and a 0.1 s frame gives 10, then 0,
// never -10.
float Ramp(float axis, int side, float rate) {
  if (side != 0) return std::clamp(axis + float(side) * rate * FrameTime, -100.0f, 100.0f);
  if (axis > 0.0f) {
    axis -= FrameTime * rate;
    if (axis < 0.0f) axis = 0.0f;
  }
  if (axis < 0.0f) {
    axis += FrameTime * rate;
    if (axis > 0.0f) axis = 0.0f;
  }
  return axis;
}

}  // namespace

// Rescanning before calibration lets newly attached joysticks get centres. Resetting the states
// also zeroes both rates, so SetJoystickRamp must follow InitJoystick or the ramps never move.
int InitJoystick() {
  platform::RescanJoysticks();
  CalibrateJoystick();
  JoystickStates[0] = JoystickState{};
  JoystickStates[1] = JoystickState{};
  return 1;
}

// Calibration takes the dead-zoned reading at this moment as the centre, so the sticks should be
// at rest.
void CalibrateJoystick() {
  for (int j = 0; j < 2; ++j) {
    platform::JoystickReading r;
    if (Read(j, true, r)) {
      JoystickCentreX[j] = r.x;
      JoystickCentreY[j] = r.y;
    } else {
      JoystickCentreX[j] = 0;
      JoystickCentreY[j] = 0;
    }
  }
}

// Unlike InitJoystick, this keeps the rates and the edge states.
void ResetJoystick() {
  for (JoystickState& s : JoystickStates) {
    s.axisX = s.axisY = 0.0f;
    std::fill(std::begin(s.hold), std::end(s.hold), 0.0f);
  }
}

void SetJoystickRamp(int joystick, float axisRate, float holdRate) {
  if (!Valid(joystick)) return;
  JoystickStates[joystick].axisRate = axisRate;
  JoystickStates[joystick].holdRate = holdRate;
}

void GetJoystickCentre(int joystick, int& x, int& y) {
  x = Valid(joystick) ? JoystickCentreX[joystick] : 0;
  y = Valid(joystick) ? JoystickCentreY[joystick] : 0;
}

int JoystickButton(int joystick, int button) {
  platform::JoystickReading r;
  if (!Read(joystick, false, r)) return 0;
  return Pressed(r, button) ? 1 : 0;
}

void JoystickButtons(int joystick, int& b1, int& b2, int& b3, int& b4) {
  platform::JoystickReading r;
  // A failed read clears the mask, so all four buttons read as unpressed.
  if (!Read(joystick, false, r)) r.buttons = 0;
  b1 = Pressed(r, 1);
  b2 = Pressed(r, 2);
  b3 = Pressed(r, 3);
  b4 = Pressed(r, 4);
}

int JoystickButtonEdge(int joystick, int button) {
  platform::JoystickReading r;
  // Each call advances the stored state, so a second call in the same frame would move a 1 on to
  // 3.
  if (!ValidButton(button) || !Read(joystick, false, r)) return 0;
  int32_t& e = JoystickStates[joystick].edge[button - 1];
  e = NextEdge(e, Pressed(r, button));
  return e;
}

void JoystickButtonEdges(int joystick, int& e1, int& e2, int& e3, int& e4) {
  int* out[4] = {&e1, &e2, &e3, &e4};
  platform::JoystickReading r;
  // A failed read zeroes the outputs but leaves the stored edges as they were.
  if (!Read(joystick, false, r)) {
    for (int* o : out) *o = 0;
    return;
  }
  for (int b = 0; b < 4; ++b) {
    int32_t& e = JoystickStates[joystick].edge[b];
    e = NextEdge(e, Pressed(r, b + 1));
    *out[b] = e;
  }
}

int JoystickButtonHold(int joystick, int button) {
  if (!Valid(joystick) || !ValidButton(button)) return 0;
  platform::JoystickReading r;
  // Here a failed read counts as a release and resets the hold; JoystickButtonHolds instead leaves
  // the holds untouched.
  const bool pressed = Read(joystick, false, r) && Pressed(r, button);
  JoystickState& s = JoystickStates[joystick];
  return NextHold(s.hold[button - 1], s.holdRate, pressed);
}

void JoystickButtonHolds(int joystick, int& h1, int& h2, int& h3, int& h4) {
  int* out[4] = {&h1, &h2, &h3, &h4};
  platform::JoystickReading r;
  if (!Read(joystick, false, r)) {
    for (int* o : out) *o = 0;
    return;
  }
  JoystickState& s = JoystickStates[joystick];
  for (int b = 0; b < 4; ++b) *out[b] = NextHold(s.hold[b], s.holdRate, Pressed(r, b + 1));
}

void JoystickDirection(int joystick, int& dx, int& dy) {
  platform::JoystickReading r;
  if (!Read(joystick, false, r)) {
    dx = dy = 0;
    return;
  }
  // This reads without the dead zone, unlike JoystickPad and JoystickAxes.
  dx = Side(r.x, JoystickCentreX[joystick]);
  dy = Side(r.y, JoystickCentreY[joystick]);
}

int JoystickPad(int joystick) {
  platform::JoystickReading r;
  if (!Read(joystick, true, r)) return 5;
  const int dx = Side(r.x, JoystickCentreX[joystick]);
  const int dy = Side(r.y, JoystickCentreY[joystick]);
  // Rows of the numeric keypad: 7 8 9 up, 4 5 6 centre, 1 2 3 down.
  static constexpr int kPad[3][3] = {{7, 8, 9}, {4, 5, 6}, {1, 2, 3}};
  // dy -1 selects the top row; for example, dx 1 and dy 1 give 3. An absent joystick gives 5, the
  // centre key.
  return kPad[dy + 1][dx + 1];
}

void JoystickPosition(int joystick, int& x, int& y) {
  platform::JoystickReading r;
  if (!Read(joystick, true, r)) {
    x = y = 0;
    return;
  }
  // These are the raw dead-zoned readings, not offsets from the centre.
  x = r.x;
  y = r.y;
}

void JoystickAxes(int joystick, int& x, int& y) {
  platform::JoystickReading r;
  if (!Read(joystick, true, r)) {
    x = y = 0;
    return;
  }
  JoystickState& s = JoystickStates[joystick];
  // The axes change only through Ramp; at a rate of 400 and 60 frames a second, full deflection
  // takes 15 frames.
  s.axisX = Ramp(s.axisX, Side(r.x, JoystickCentreX[joystick]), s.axisRate);
  s.axisY = Ramp(s.axisY, Side(r.y, JoystickCentreY[joystick]), s.axisRate);
  x = static_cast<int>(s.axisX);
  y = static_cast<int>(s.axisY);
}

}  // namespace elSystem
