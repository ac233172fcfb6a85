// Joystick read-outs over the headless stand-in: calibration, edges, holds, sides, the pad
// direction and the ramped axes.
#include <gtest/gtest.h>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "platform/headless/joystick_headless.h"
#include "platform/joystick.h"
#include "support/headless.h"

namespace {

// Before each test the fake joysticks are reset and the three flags that silence button edges are
// zeroed. After each test, InitJoystick runs again with nothing plugged in, so the centres and
// ramp states calibrated here do not carry into the next test; FrameTime also goes back to 0.
class JoystickTest : public HeadlessTest {
protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    platform::ResetFakeJoysticks();
    elDraw::TransitionCounter = 0;
    elDraw::ViewerOn = 0;
    elSystem::KeyCapture = 0;
  }
  void TearDown() override {
    platform::ResetFakeJoysticks();
    elSystem::InitJoystick();
    FrameTime = 0.0f;
    elDraw::TransitionCounter = 0;
    elSystem::KeyCapture = 0;
    HeadlessTest::TearDown();
  }
  // Joystick j present, at (x, y) with the buttons.
  void Stick(int j, int x, int y, uint32_t buttons = 0) {
    // A default FakeJoystick is not present, which is how Absent unplugs a stick.
    platform::FakeJoystick f;
    f.present = true;
    f.x = x;
    f.y = y;
    f.buttons = buttons;
    platform::SetFakeJoystick(j, f);
  }
  void Absent(int j) { platform::SetFakeJoystick(j, platform::FakeJoystick{}); }
};

// Init asks the driver to rescan once, then takes each stick's current position as its centre. An
// absent stick gets a centre of 0, and every stored rate and edge is cleared.
TEST_F(JoystickTest, InitTellsTheDriverCalibratesAndClears) {
  Stick(0, 30000, 34000);
  elSystem::JoystickStates[0].axisRate = 5;
  elSystem::JoystickStates[1].edge[2] = 3;
  ASSERT_EQ(elSystem::InitJoystick(), 1);
  EXPECT_EQ(platform::JoystickRescans(), 1);
  int x = -1, y = -1;
  elSystem::GetJoystickCentre(0, x, y);
  EXPECT_EQ(x, 30000);
  EXPECT_EQ(y, 34000);
  elSystem::GetJoystickCentre(1, x, y);  // absent: centres 0
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(elSystem::JoystickStates[0].axisRate, 0.0f);
  EXPECT_EQ(elSystem::JoystickStates[1].edge[2], 0);
}

// An offset from 32768 smaller than the dead zone snaps to 32768; an offset of exactly the dead
// zone is kept. Here x is dead zone minus 1 away and snaps, while y is a full dead zone away and
// stays.
TEST_F(JoystickTest, CalibrationAppliesTheDeadZone) {
  Stick(0, 32768 + platform::JoystickDeadZone - 1, 32768 - platform::JoystickDeadZone);
  elSystem::CalibrateJoystick();
  EXPECT_EQ(elSystem::JoystickCentreX[0], 32768);
  EXPECT_EQ(elSystem::JoystickCentreY[0], 32768 - platform::JoystickDeadZone);
}

TEST_F(JoystickTest, ButtonEdgesFollowTheKeyStates) {
  Stick(0, 32768, 32768);
  elSystem::InitJoystick();
  // Edge codes traced: pressed from up gives 1, released gives 2, still pressed gives 3, still up
  // gives 0. So the presses 1,0,1,1,0,0 read back as 1,2,3,3,2,0.
  const uint32_t presses[] = {1, 0, 1, 1, 0, 0};
  const int expected[] = {1, 2, 3, 3, 2, 0};
  for (int i = 0; i < 6; ++i) {
    Stick(0, 32768, 32768, presses[i]);
    EXPECT_EQ(elSystem::JoystickButtonEdge(0, 1), expected[i]) << i;
  }
  // Four at once: button n is bit n - 1.
  Stick(0, 32768, 32768, 0b1010);
  int e1, e2, e3, e4;
  elSystem::JoystickButtonEdges(0, e1, e2, e3, e4);
  EXPECT_EQ(e1, 0);
  EXPECT_EQ(e2, 1);
  EXPECT_EQ(e3, 0);
  EXPECT_EQ(e4, 1);
  int b1, b2, b3, b4;
  elSystem::JoystickButtons(0, b1, b2, b3, b4);
  EXPECT_EQ(b1 + b3, 0);
  EXPECT_EQ(b2 + b4, 2);
  EXPECT_EQ(elSystem::JoystickButton(0, 4), 1);
  EXPECT_EQ(elSystem::JoystickButton(0, 3), 0);
}

// While a transition, the viewer or key capture is active, both the edge returned and the stored
// edge stay 0. Once all three clear, the button that was held all along reads 1, as if just
// pressed.
TEST_F(JoystickTest, EdgesReadZeroDuringTransitionsViewerAndKeyCapture) {
  Stick(0, 32768, 32768, 1);
  elSystem::InitJoystick();
  for (int which = 0; which < 3; ++which) {
    SCOPED_TRACE(which);
    elDraw::TransitionCounter = which == 0 ? 5 : 0;
    elDraw::ViewerOn = which == 1;
    elSystem::KeyCapture = which == 2;
    EXPECT_EQ(elSystem::JoystickButtonEdge(0, 1), 0);
    EXPECT_EQ(elSystem::JoystickStates[0].edge[0], 0);
  }
  elDraw::TransitionCounter = 0;
  elDraw::ViewerOn = 0;
  elSystem::KeyCapture = 0;
  EXPECT_EQ(elSystem::JoystickButtonEdge(0, 1), 1);  // as if just pressed
}

// Joystick 1 is absent, so every read-out fails. Each one reports nothing (a pad of 5 is the
// centre) and leaves the stored edge, hold and axis untouched. The single-button hold is the one
// exception.
TEST_F(JoystickTest, FailedReadingsGiveNothingAndKeepTheState) {
  elSystem::InitJoystick();
  elSystem::JoystickStates[1].edge[0] = 3;
  elSystem::JoystickStates[1].hold[1] = 40;
  elSystem::JoystickStates[1].axisX = 50;
  int a = 9, b = 9, c = 9, d = 9;
  EXPECT_EQ(elSystem::JoystickButtonEdge(1, 1), 0);
  EXPECT_EQ(elSystem::JoystickStates[1].edge[0], 3);
  elSystem::JoystickButtonHolds(1, a, b, c, d);
  EXPECT_EQ(a + b + c + d, 0);
  EXPECT_EQ(elSystem::JoystickStates[1].hold[1], 40.0f);
  elSystem::JoystickAxes(1, a, b);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(elSystem::JoystickStates[1].axisX, 50.0f);
  EXPECT_EQ(elSystem::JoystickPad(1), 5);
  a = b = 9;
  elSystem::JoystickDirection(1, a, b);
  EXPECT_EQ(a + b, 0);
  a = b = 9;
  elSystem::JoystickPosition(1, a, b);
  EXPECT_EQ(a + b, 0);
  EXPECT_EQ(elSystem::JoystickButton(1, 1), 0);
  // A single hold read-out that fails drops its ramp.
  EXPECT_EQ(elSystem::JoystickButtonHold(1, 2), 0);
  EXPECT_EQ(elSystem::JoystickStates[1].hold[1], 0.0f);
  // Joysticks and buttons outside the range read as nothing.
  EXPECT_EQ(elSystem::JoystickButtonEdge(2, 1), 0);
  EXPECT_EQ(elSystem::JoystickButtonEdge(0, 5), 0);
  EXPECT_EQ(elSystem::JoystickPad(-1), 5);
}

// With the centre at 32768, an offset of 16384 or more picks a side. Worked: 16384 is 16384 below
// the centre, so -1; 16385 is 16383 below, so 0; 49152 is 16384 above, so 1.
TEST_F(JoystickTest, SidesOfAnAxisAroundItsCentre) {
  Stick(0, 32768, 32768);
  elSystem::InitJoystick();
  struct Case {
    int x, dx;
  };
  for (const Case c : {Case{16384, -1}, Case{16385, 0}, Case{49151, 0}, Case{49152, 1},
                       Case{0, -1}, Case{65535, 1}}) {
    Stick(0, c.x, 32768);
    int dx = 9, dy = 9;
    elSystem::JoystickDirection(0, dx, dy);
    EXPECT_EQ(dx, c.dx) << c.x;
    EXPECT_EQ(dy, 0);
  }
}

TEST_F(JoystickTest, AbsentAtStartMeansCentreZero) {
  elSystem::InitJoystick();  // nothing plugged in
  Stick(0, 0, 1);
  int dx, dy;
  elSystem::JoystickDirection(0, dx, dy);
  EXPECT_EQ(dx, -1);
  EXPECT_EQ(dy, 1);
  EXPECT_EQ(elSystem::JoystickPad(0), 1);  // left-down
}

// Pad codes follow a numeric keypad. Low y is the top row (7 8 9), the centre is 5, and high y is
// the bottom row (1 2 3).
TEST_F(JoystickTest, PadDirectionsLikeTheNumericKeypad) {
  Stick(0, 32768, 32768);
  elSystem::InitJoystick();
  const int lo = 1000, mid = 32768, hi = 60000;
  struct Case {
    int x, y, pad;
  };
  for (const Case c : {Case{lo, lo, 7}, Case{mid, lo, 8}, Case{hi, lo, 9}, Case{lo, mid, 4},
                       Case{mid, mid, 5}, Case{hi, mid, 6}, Case{lo, hi, 1}, Case{mid, hi, 2},
                       Case{hi, hi, 3}}) {
    Stick(0, c.x, c.y);
    EXPECT_EQ(elSystem::JoystickPad(0), c.pad) << c.x << "," << c.y;
  }
  int x, y;
  // The test expects a 500-unit x offset to fall inside the dead zone and snap to the centre. The
  // 20000 on y is reported as it is.
  Stick(0, 32768 + 500, 20000);
  elSystem::JoystickPosition(0, x, y);  // dead zone applied
  EXPECT_EQ(x, 32768);
  EXPECT_EQ(y, 20000);
}

// Each call moves the axis toward its target by rate times FrameTime, capped at 100. At 200 per
// second and 1/64 s that is 3.125 per call: 16 calls give 50 and 32 give 100. Back from 100, 31
// calls leave 3.125, which reads 3, and the 32nd reaches 0.
TEST_F(JoystickTest, AxesRampUpAndBackWithFrameTime) {
  Stick(0, 32768, 32768);
  elSystem::InitJoystick();
  int x, y;
  // Right after Init the axis rate is 0, so even full deflection leaves the axis at 0.
  elSystem::JoystickAxes(0, x, y);  // no rate yet: stays 0
  Stick(0, 65535, 32768);
  FrameTime = 0.5f;
  elSystem::JoystickAxes(0, x, y);
  EXPECT_EQ(x, 0);

  elSystem::SetJoystickRamp(0, 200.0f, 0.0f);
  FrameTime = 1.0f / 64;  // 3.125 units a frame
  for (int i = 0; i < 16; ++i) elSystem::JoystickAxes(0, x, y);
  EXPECT_EQ(x, 50);
  for (int i = 0; i < 16; ++i) elSystem::JoystickAxes(0, x, y);
  EXPECT_EQ(x, 100);
  elSystem::JoystickAxes(0, x, y);
  EXPECT_EQ(x, 100);  // capped
  EXPECT_EQ(y, 0);
  Stick(0, 32768, 32768);
  for (int i = 0; i < 31; ++i) elSystem::JoystickAxes(0, x, y);
  EXPECT_EQ(x, 3);
  elSystem::JoystickAxes(0, x, y);
  EXPECT_EQ(x, 0);
  elSystem::JoystickAxes(0, x, y);
  EXPECT_EQ(elSystem::JoystickStates[0].axisX, 0.0f);  // never below 0 on the way back

  // At 60 frames a second the stick held up reaches -100 in half a second (or one frame on).
  Stick(0, 32768, 0);
  // At 1/60 s each frame adds 200/60, about 3.33. Thirty frames make 100 in exact arithmetic, but
  // float rounding may stop just short, so the test allows -99 until one more frame.
  FrameTime = 1.0f / 60;
  for (int i = 0; i < 30; ++i) elSystem::JoystickAxes(0, x, y);
  EXPECT_LE(y, -99);
  elSystem::JoystickAxes(0, x, y);
  EXPECT_EQ(y, -100);
}

// The hold rises by holdRate times FrameTime per read: 100 × 0.25 gives 25, 50 and 75, then caps
// at 100. ResetJoystick clears the hold value but keeps the rates. Releasing the button drops the
// hold straight to 0.
TEST_F(JoystickTest, HoldRampsWhilePressedAndDropsOnRelease) {
  Stick(0, 32768, 32768, 0b0001);
  elSystem::InitJoystick();
  elSystem::SetJoystickRamp(0, 0.0f, 100.0f);
  FrameTime = 0.25f;
  EXPECT_EQ(elSystem::JoystickButtonHold(0, 1), 25);
  EXPECT_EQ(elSystem::JoystickButtonHold(0, 1), 50);
  int h1, h2, h3, h4;
  elSystem::JoystickButtonHolds(0, h1, h2, h3, h4);
  EXPECT_EQ(h1, 75);
  EXPECT_EQ(h2 + h3 + h4, 0);
  for (int i = 0; i < 3; ++i) elSystem::JoystickButtonHolds(0, h1, h2, h3, h4);
  EXPECT_EQ(h1, 100);
  elSystem::ResetJoystick();
  EXPECT_EQ(elSystem::JoystickStates[0].hold[0], 0.0f);
  EXPECT_EQ(elSystem::JoystickStates[0].holdRate, 100.0f);  // rates stay
  EXPECT_EQ(elSystem::JoystickButtonHold(0, 1), 25);
  Stick(0, 32768, 32768, 0);
  EXPECT_EQ(elSystem::JoystickButtonHold(0, 1), 0);
  EXPECT_EQ(elSystem::JoystickStates[0].hold[0], 0.0f);
}

}  // namespace
