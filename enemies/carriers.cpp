// The four carrier mid-bosses: one body engine (entry, timed flight script, 14-sprite
// explosion, hit) over a constant row per carrier. The Carrier's script drops its bombs and
// launches its loop missiles; CarrierB and CarrierC fly the same script unarmed, and CarrierD
// flies it with its eight dive legs reversed. The escort trios are launched by the stage
// scripts (carrier_weapons.cpp).
#include <span>

#include "enemies/carriers.h"
#include "enemies/large_enemies.h"
#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/screen.h"

namespace {

using large::ExplosionSprite;

// What one row of a flight script does to the position while its window holds the clock.
enum class Motion { None, FlyIn, Home, Leg };

// A window of the script clock (both bounds included), its motion and its weapon call. A leg
// moves x by sx * 250 px/s and y by sy * speedY.
struct ScriptRow {
  float lo, hi;
  Motion motion;
  int sx = 0, sy = 0;
  void (*weapon)() = nullptr;
};

constexpr ScriptRow Leg(float lo, float hi, int sx, int sy) { return {lo, hi, Motion::Leg, sx, sy}; }
constexpr ScriptRow Home(float lo, float hi, void (*weapon)() = nullptr) {
  return {lo, hi, Motion::Home, 0, 0, weapon};
}
constexpr ScriptRow Call(float lo, float hi, void (*weapon)()) {
  return {lo, hi, Motion::None, 0, 0, weapon};
}

// The Carrier: a fly-in, a bomb stop, a four-leg dive, a sweep with loop missiles A, a two-leg
// dive with more loop missiles A, another four-leg dive and a long stop with loop missiles B.
constexpr ScriptRow CarrierScript[] = {
    {0, 50, Motion::FlyIn},
    Home(51, 70, CarrierBombFire),
    Leg(71, 80, -1, -1),
    Leg(81, 90, +1, +1),
    Leg(91, 100, -1, +1),
    Leg(101, 110, +1, -1),
    Home(111, 150),
    Leg(151, 170, -1, 0),
    Call(176, 190, CarrierLoopMissileALaunch),
    Leg(191, 210, +1, 0),
    Home(211, 240),
    Leg(241, 260, -1, +1),
    Call(276, 290, CarrierLoopMissileALaunch),
    Call(306, 320, CarrierLoopMissileALaunch),
    Leg(321, 340, +1, -1),
    Home(341, 380),
    Leg(381, 410, -1, -1),
    Leg(411, 440, +1, +1),
    Leg(441, 460, -1, +1),
    Leg(461, 480, +1, -1),
    Home(481, 600),
    Call(500, 540, CarrierLoopMissileBLaunch),
};

// CarrierB and CarrierC: the Carrier's flight without its weapon calls.
constexpr ScriptRow UnarmedScript[] = {
    {0, 50, Motion::FlyIn},
    Home(51, 70),
    Leg(71, 80, -1, -1),
    Leg(81, 90, +1, +1),
    Leg(91, 100, -1, +1),
    Leg(101, 110, +1, -1),
    Home(111, 150),
    Leg(151, 170, -1, 0),
    Leg(191, 210, +1, 0),
    Home(211, 240),
    Leg(241, 260, -1, +1),
    Leg(321, 340, +1, -1),
    Home(341, 380),
    Leg(381, 410, -1, -1),
    Leg(411, 440, +1, +1),
    Leg(441, 460, -1, +1),
    Leg(461, 480, +1, -1),
    Home(481, 600),
};

// CarrierD: both four-leg dives mirrored in x and y; its last leg starts one unit later.
constexpr ScriptRow CarrierDScript[] = {
    {0, 50, Motion::FlyIn},
    Home(51, 70),
    Leg(71, 80, +1, +1),
    Leg(81, 90, -1, -1),
    Leg(91, 100, +1, -1),
    Leg(101, 110, -1, +1),
    Home(111, 150),
    Leg(151, 170, -1, 0),
    Leg(191, 210, +1, 0),
    Home(211, 240),
    Leg(241, 260, -1, +1),
    Leg(321, 340, +1, -1),
    Home(341, 380),
    Leg(381, 410, +1, +1),
    Leg(411, 440, -1, -1),
    Leg(441, 460, +1, -1),
    Leg(462, 480, -1, +1),
    Home(481, 600),
};

// The explosion: eight bursts around the body, one in its middle, five debris cells flying
// out from (75, 55).
constexpr ExplosionSprite CarrierBursts[] = {
    {&Zbak3bPicture, 80, -25, 35},       {&Zbak3bPicture, 80, 135, 35},
    {&Zbak3bPicture, 80, 55, -45},       {&Zbak3bPicture, 80, 55, 115},
    {&Zbak2bPicture, 80, -2, -22},       {&Zbak2bPicture, 80, 112, -22},
    {&Zbak2bPicture, 80, -2, 92},        {&Zbak3bPicture, 80, 112, 92},
    {&Zbak2bPicture, 80, 55, 35},        {&Zbak6bPicture, 40, 75, 55, 4, 6},
    {&Zbak6bPicture, 40, 75, 55, -6, -5}, {&Zbak6bPicture, 40, 75, 55, 6, -3},
    {&Zbak6bPicture, 40, 75, 55, -6, 6}, {&Zbak6bPicture, 40, 75, 55, -5, 5},
};

struct CarrierKind {
  LargeEnemyState& state;
  large::Look look;
  float entryOffset;  // added to the entry height
  std::span<const ScriptRow> script;
};

const CarrierKind Carrier{CarrierState, {&Zak52Picture, 260, 200, CarrierBursts, true}, 0.0f,
                          CarrierScript};
const CarrierKind CarrierB{CarrierBState, {&Zak60Picture, 240, 180, CarrierBursts, true}, 0.0f,
                           UnarmedScript};
const CarrierKind CarrierC{CarrierCState, {&Zak60Picture, 240, 180, CarrierBursts, true}, -10.0f,
                           UnarmedScript};
const CarrierKind CarrierD{CarrierDState, {&Zak60Picture, 240, 180, CarrierBursts, true}, 10.0f,
                           CarrierDScript};

// Enters at the right edge when not in play; hit points and explosion cycles stay.
void Spawn(const CarrierKind& kind) {
  LargeEnemyState& e = kind.state;
  if (e.active != 0) return;
  e.x = 800.0f;
  e.y = large::EntryBase + static_cast<float>(10 + Rand() % 20) + kind.entryOffset;
  large::Enter(e, 220.0f);
}

void Apply(LargeEnemyState& e, const ScriptRow& row, float dt) {
  switch (row.motion) {
    case Motion::None:
      break;
    case Motion::FlyIn:
      e.x -= e.speedX * dt;
      break;
    case Motion::Home:
      e.x = large::HomeX;
      e.y = large::HomeY;
      e.speedX = 0.0f;
      break;
    case Motion::Leg: {
      const float stepX = 250.0f * dt;
      const float stepY = e.speedY * dt;
      if (row.sx > 0) e.x += stepX;
      if (row.sx < 0) e.x -= stepX;
      if (row.sy > 0) e.y += stepY;
      if (row.sy < 0) e.y -= stepY;
      break;
    }
  }
  if (row.weapon) row.weapon();
}

// Runs the script while in play (exploding too), then parks the carrier once outside the field.
void Move(const CarrierKind& kind) {
  LargeEnemyState& e = kind.state;
  if (e.active != 0) {
    const float dt = FrameTime;
    e.scriptTimer += 45.0f * dt;
    for (const ScriptRow& row : kind.script) {
      if (e.scriptTimer >= row.lo && e.scriptTimer <= row.hi) Apply(e, row, dt);
    }
    if (e.scriptTimer >= 601.0f) e.scriptTimer = 51.0f;
  }
  if (e.x < -260.0f || e.x > 800.0f || e.y < -200.0f || e.y > static_cast<float>(screen::PlayBottom)) {
    Park(e);
  }
}

}  // namespace

void CarrierSpawn() { Spawn(Carrier); }
void CarrierMove() { Move(Carrier); }
void CarrierDraw() { large::Draw(CarrierState, Carrier.look); }
void CarrierHit() { large::Hit(CarrierState); }

void CarrierBSpawn() { Spawn(CarrierB); }
void CarrierBMove() { Move(CarrierB); }
void CarrierBDraw() { large::Draw(CarrierBState, CarrierB.look); }
void CarrierBHit() { large::Hit(CarrierBState); }

void CarrierCSpawn() { Spawn(CarrierC); }
void CarrierCMove() { Move(CarrierC); }
void CarrierCDraw() { large::Draw(CarrierCState, CarrierC.look); }
void CarrierCHit() { large::Hit(CarrierCState); }

void CarrierDSpawn() { Spawn(CarrierD); }
void CarrierDMove() { Move(CarrierD); }
void CarrierDDraw() { large::Draw(CarrierDState, CarrierD.look); }
void CarrierDHit() { large::Hit(CarrierDState); }
