// The flight paths of the bosses of stages 1 to 3. A path is a table of windows over the
// boss's scriptTimer (tenths of a second); every window that holds the timer applies its
// action, in table order, so a later window sees what an earlier one did in the same call.
#include <array>
#include <cstddef>
#include <limits>

#include "bosses/boss_scripts.h"
#include "bosses/boss_core.h"  // the body pictures
#include "enemies/enemy_template.h"  // Draw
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

void RunIntro(float t, const IntroRow& r) {
  BossIntro& in = *r.intro;
  const auto draw = [&r, &in] {
    if (r.picture != nullptr) {
      enemy::Draw(enemy::Blit::Put, static_cast<int>(in.x), static_cast<int>(in.y), *r.picture,
                  0, 0, r.w, r.h);
    }
  };
  if (t >= 0.0f && t <= r.placeEnd) {
    draw();
    in.x = r.x;
    in.y = r.y;
    in.speed = r.speed;
  }
  if (t > r.riseStart && t <= r.riseEnd) {
    draw();
    in.x = r.x;
    in.y -= in.speed * FrameTime;
    if (in.y < -r.gone) {
      in.speed = 0.0f;
      in.x = -2550.0f;
      in.y = 2550.0f;
    }
  }
}

}  // namespace bossscript

namespace {

using bossscript::Action;
using bossscript::IntroRow;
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

// Boss 1's intro picture (drawn by the stage) rises from the bottom of the field; boss 5's
// and boss 7's script draws its own, boss 7's being its body shot up in a fast fly-by.
const IntroRow Boss1IntroRow{&Boss1Intro, 160.0f, FieldBottom, 400.0f, 20.0f, 21.0f, 59.0f,
                             FieldBottom, nullptr, 0, 0};
const IntroRow Boss5IntroRow{&Boss5Intro, 80.0f, 480.0f, 400.0f, 20.0f, 21.0f, 59.0f, 480.0f,
                             &Boss5IntroPicture, 480, 480};
const IntroRow Boss7IntroRow{&Boss7Intro, 70.0f, 480.0f, 2550.0f, 13.0f, 14.0f, 59.0f, 480.0f,
                             &Boss7Picture, 500, 400};

// The sway and diamond that bosses 5, 6 and 7 fly after parking.
constexpr Window SwayAndDiamond[] = {
    {162, false, 171, Action::Move, 80, 0},     {172, false, 190, Action::Move, -80, 0},
    {191, false, 200, Action::Move, 80, 0},     {201, false, 210, Action::Move, 100, 50},
    {211, false, 220, Action::Move, -100, -50}, {221, false, 230, Action::Move, -100, 50},
    {231, false, 240, Action::Move, 100, -50},
};

// One path from consecutive runs of windows.
template <size_t... N>
constexpr auto Path(const Window (&... parts)[N]) {
  std::array<Window, (N + ...)> path{};
  size_t at = 0;
  (
      [&] {
        for (const Window& w : parts) path[at++] = w;
      }(),
      ...);
  return path;
}

// Boss 4: stands, glides out to the right, sways, then a small and a large diamond.
constexpr Window Boss4Path[] = {
    {0, true, 30, Action::Set, 640, 90},       {31, false, 75, Action::Move, 104, 0},
    {75, false, 90, Action::Set, 240, 90},     {91, false, 115, Action::Move, 60, 0},
    {116, false, 140, Action::Move, -60, 0},   {141, false, 162, Action::Set, 240, 90},
    {162, false, 171, Action::Move, 0, 80},    {172, false, 190, Action::Move, -80, 0},
    {191, false, 200, Action::Move, 0, 80},    {201, false, 210, Action::Move, 50, 100},
    {211, false, 220, Action::Move, -50, -100}, {221, false, 230, Action::Move, 50, -100},
    {231, false, 240, Action::Move, -50, 100}, {240, false, 250, Action::Set, 0, 100},
    {250, false, 260, Action::Move, 0, 150},   {261, false, 280, Action::Move, 0, -150},
    {281, false, 290, Action::Move, 0, 150},   {291, false, 300, Action::Move, 100, 200},
    {301, false, 310, Action::Move, -100, -200}, {311, false, 320, Action::Move, 100, -200},
    {321, false, 330, Action::Move, -100, 200}, {331, false, Forever, Action::Loop, 80, 0},
};
// Boss 5 comes down from above after its intro picture.
constexpr Window Boss5Entry[] = {
    {60, true, 90, Action::Set, 130, -460},
    {91, false, 135, Action::Move, 0, 100},
    {135, false, 162, Action::Set, 130, 0},
};
// Bosses 5 and 6 loop back into their parking window.
constexpr Window LoopTo151[] = {{241, false, Forever, Action::Loop, 151, 0}};
constexpr auto Boss5Path = Path(Boss5Entry, SwayAndDiamond, LoopTo151);
// Boss 6 waits above the field from the first call.
constexpr Window Boss6Entry[] = {
    {0, false, 90, Action::Set, 90, -360},
    {91, false, 135, Action::Move, 0, 80},
    {135, false, 162, Action::Set, 90, 0},
};
constexpr auto Boss6Path = Path(Boss6Entry, SwayAndDiamond, LoopTo151);
// Boss 7 after its fly-by: the diamond, then the same diamond with legs twice as long.
constexpr Window Boss7Entry[] = {
    {60, true, 90, Action::Set, 70, -400},
    {91, false, 135, Action::Move, 0, 93},
    {135, false, 162, Action::Set, 70, 0},
};
constexpr Window Boss7LongDiamond[] = {
    {241, false, 250, Action::Set, 70, 0},      {251, false, 270, Action::Move, 100, 50},
    {271, false, 290, Action::Move, -100, -50}, {291, false, 310, Action::Move, -100, 50},
    {311, false, 330, Action::Move, 100, -50},  {331, false, Forever, Action::Loop, 145, 0},
};
constexpr auto Boss7Path = Path(Boss7Entry, SwayAndDiamond, Boss7LongDiamond);
// Boss 8 comes down and sways from side to side.
constexpr Window Boss8Path[] = {
    {0, true, 30, Action::Set, 80, -400},  {31, false, 74, Action::Move, 0, 86},
    {75, false, 100, Action::Set, 80, 0},  {101, false, 130, Action::Move, 40, 0},
    {131, false, 190, Action::Move, -40, 0}, {191, false, 220, Action::Move, 40, 0},
    {221, false, Forever, Action::Loop, 80, 0},
};

}  // namespace

void Boss1Script() {
  BossState& boss = Boss1State;
  bossscript::Advance(boss);
  const float t = boss.scriptTimer;
  // The intro picture: placed below the field, then raised until it has left the top.
  bossscript::RunIntro(t, Boss1IntroRow);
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

void Boss4Script() {
  bossscript::Advance(Boss4State);
  bossscript::RunWindows(Boss4State, Boss4Path);
}

void Boss5Script() {
  bossscript::Advance(Boss5State);
  bossscript::RunIntro(Boss5State.scriptTimer, Boss5IntroRow);
  bossscript::RunWindows(Boss5State, Boss5Path);
}

void Boss6Script() {
  bossscript::Advance(Boss6State);
  bossscript::RunWindows(Boss6State, Boss6Path);
}

void Boss7Script() {
  bossscript::Advance(Boss7State);
  bossscript::RunIntro(Boss7State.scriptTimer, Boss7IntroRow);
  bossscript::RunWindows(Boss7State, Boss7Path);
}

void Boss8Script() {
  bossscript::Advance(Boss8State);
  bossscript::RunWindows(Boss8State, Boss8Path);
}
