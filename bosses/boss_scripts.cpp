// The flight paths of the bosses of stages 1 to 3. A path is a table of windows over the
// boss's scriptTimer (tenths of a second); every window that holds the timer applies its
// action, in table order, so a later window sees what an earlier one did in the same call.
#include <limits>

#include "bosses/boss_scripts.h"
#include "engine/elSystem.h"
#include "world/screen.h"

namespace bossscript {

bool Window::Holds(float t) const {
  const bool aboveLow = lowOpen ? t > low : t >= low;
  return aboveLow && t <= high;
}

void Apply(BossState& boss, const Window& w) {
  switch (w.action) {
    case Action::Set:
      boss.x = w.a;
      boss.y = w.b;
      break;
    case Action::Move:
      boss.x += w.a * FrameTime;
      boss.y += w.b * FrameTime;
      break;
    case Action::Loop:
      boss.scriptTimer = w.a;
      break;
  }
}

void Advance(BossState& boss) { boss.scriptTimer += 10.0f * FrameTime; }

void RunWindows(BossState& boss, std::span<const Window> windows) {
  for (const Window& w : windows) {
    if (w.Holds(boss.scriptTimer)) Apply(boss, w);
  }
}

}  // namespace bossscript

namespace {

using bossscript::Action;
using bossscript::Window;

constexpr float Forever = std::numeric_limits<float>::infinity();
// The parking row: 150 in game600, 60 higher in game480.
constexpr float ParkRow = 150.0f + static_cast<float>(screen::YShift);
// The bottom of the play field, where boss 1's intro starts and its exit ends.
constexpr float FieldBottom = static_cast<float>(screen::PlayBottom);

// Boss 1 after its intro: enter from the right, glide, sway, fly a diamond, loop; the two
// last windows are its exit, reached only when one frame carries the timer past the loop.
constexpr Window Boss1Path[] = {
    {60, true, 90, Action::Set, 800, ParkRow},
    {91, false, 135, Action::Move, -94, 0},
    {135, false, 162, Action::Set, 400, ParkRow},
    {162, false, 171, Action::Move, 0, 80},
    {172, false, 190, Action::Move, 0, -80},
    {191, false, 200, Action::Move, 0, 80},
    {201, false, 210, Action::Move, 50, 100},
    {211, false, 220, Action::Move, -50, -100},
    {221, false, 230, Action::Move, 50, -100},
    {231, false, 240, Action::Move, -50, 100},
    {241, false, 270, Action::Loop, 151, 0},
    {298, false, Forever, Action::Move, -50, 155},
};

// Bosses 2 and 3: enter from the right, glide, diamond, park, sway, loop.
constexpr Window Boss23Path[] = {
    {0, true, 30, Action::Set, 800, ParkRow},
    {31, false, 75, Action::Move, -86, 0},
    {75, false, 100, Action::Set, 400, ParkRow},
    {101, false, 110, Action::Move, -100, -50},
    {111, false, 120, Action::Move, 100, 50},
    {121, false, 130, Action::Move, 100, -50},
    {131, false, 140, Action::Move, -100, 50},
    {141, false, 160, Action::Set, 400, ParkRow},
    {161, false, 190, Action::Move, 0, 40},
    {191, false, 250, Action::Move, 0, -40},
    {251, false, 280, Action::Move, 0, 40},
    {281, false, Forever, Action::Loop, 80, 0},
};

}  // namespace

void Boss1Script() {
  BossState& boss = Boss1State;
  bossscript::Advance(boss);
  const float t = boss.scriptTimer;
  // The intro picture: placed below the field, then raised until it has left the top.
  if (t >= 0.0f && t <= 20.0f) {
    Boss1Intro.x = 160.0f;
    Boss1Intro.y = FieldBottom;
    Boss1Intro.speed = 400.0f;
  }
  if (t > 21.0f && t <= 59.0f) {
    Boss1Intro.x = 160.0f;
    Boss1Intro.y -= Boss1Intro.speed * FrameTime;
    if (Boss1Intro.y < -FieldBottom) {
      Boss1Intro.speed = 0.0f;
      Boss1Intro.x = -2550.0f;
      Boss1Intro.y = 2550.0f;
    }
  }
  bossscript::RunWindows(boss, Boss1Path);
  // Fallen out of the bottom: parked off the field for good.
  if (boss.y >= FieldBottom) {
    boss.x = 800.0f;
    boss.y = 2550.0f;
    boss.scriptTimer = 5000.0f;
  }
}

void Boss2Script() {
  bossscript::Advance(Boss2State);
  bossscript::RunWindows(Boss2State, Boss23Path);
}

void Boss3Script() {
  bossscript::Advance(Boss3State);
  bossscript::RunWindows(Boss3State, Boss23Path);
}
