// The beam ships: one family over a constant row per ship. BeamShipA to BeamShipC enter at
// the right edge, stop and fire two growing beams, then fly off to the left in steps (the beam
// script); BeamShipD enters from the top, drops a pattern of bombs and dives down-left (the
// dive script). Every ship owns a table of falling bombs; only BeamShipD fires its own.
#include <span>

#include "enemies/beam_ships.h"
#include "enemies/large_enemies.h"
#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "world/contact.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/screen.h"
#include "world/state.h"

namespace {

using large::ExplosionSprite;
using large::Offset;

constexpr float Bottom = static_cast<float>(screen::PlayBottom);

// ---------------------------------------------------------------- beams

// A growing beam: leaves the ship's muzzle at 420 px/s to the left, grows 4 pixels a draw up
// to 200, and is idle once its left end passes x -200.
constexpr float BeamSpeed = 420.0f;
constexpr int BeamGrowth = 4;
constexpr int BeamMaxLength = 200;
constexpr int BeamIdleX = -200;

void BeamIdle(BeamState& b) { Park(b); }

void BeamFire(BeamState& b, const LargeEnemyState& ship, int muzzleX, int muzzleY) {
  if (b.active != 0) return;
  b.active = 1;
  b.x = static_cast<int32_t>(ship.x) + muzzleX;
  b.y = static_cast<int32_t>(ship.y) + muzzleY;
  b.length = 0;
  b.speed = BeamSpeed;
}

void BeamMove(BeamState& b) {
  if (b.active != 0) b.x -= static_cast<int32_t>(FrameTime * b.speed);
  if (b.y > screen::PlayBottom) BeamIdle(b);
  if (b.x < BeamIdleX) BeamIdle(b);
}

// Grows, draws and tests on every call, idle too (an idle beam lies outside the field).
void BeamDraw(BeamState& b) {
  b.length += BeamGrowth;
  if (b.length >= BeamMaxLength) b.length = BeamMaxLength;
  elDraw::Put(b.x, b.y, Blzs12Picture, 0, 0, b.length, 20);
  const ContactBox box{static_cast<float>(30 - b.length), 60.0f, -24.0f, 54.0f};
  TouchesShip(static_cast<float>(b.x), static_cast<float>(b.y), box);  // the beam flies on
}

// ---------------------------------------------------------------- ships

struct BeamShipKind {
  LargeEnemyState& state;
  float spawnX, spawnY;  // BeamShipA to C add (rnd % 20) - (rnd % 20) to the height
  bool randomHeight;
  float speedX;
  large::Look look;
  BeamState* beam1;  // null for BeamShipD
  BeamState* beam2;
  std::span<PlainShot> bombs;
  std::span<const Offset> pattern;  // bomb start points relative to the ship
  float fallSpeed;
  std::span<const float> drift;  // sideways px/s of each bomb slot, per active bomb
};

constexpr ExplosionSprite Bursts[] = {
    {&Zbak3bPicture, 80, -25, 35}, {&Zbak3bPicture, 80, 135, 35}, {&Zbak3bPicture, 80, 55, -45},
    {&Zbak3bPicture, 80, 55, 115}, {&Zbak2bPicture, 80, -2, -22}, {&Zbak2bPicture, 80, 112, -22},
    {&Zbak2bPicture, 80, -2, 92},  {&Zbak3bPicture, 80, 112, 92},
};
// BeamShipD: the last four bursts one pixel further out.
constexpr ExplosionSprite BurstsD[] = {
    {&Zbak3bPicture, 80, -25, 35}, {&Zbak3bPicture, 80, 135, 35}, {&Zbak3bPicture, 80, 55, -45},
    {&Zbak3bPicture, 80, 55, 115}, {&Zbak2bPicture, 80, -3, -23}, {&Zbak2bPicture, 80, 113, -23},
    {&Zbak2bPicture, 80, -3, 93},  {&Zbak3bPicture, 80, 113, 93},
};

constexpr Offset Pattern4[] = {{120, 90}, {120, 120}, {60, 120}, {60, 90}};
constexpr Offset Pattern6[] = {{120, 60}, {120, 105}, {120, 120}, {60, 120}, {60, 105}, {60, 60}};
constexpr float Drift4[] = {20, 0, 0, -20};
constexpr float Drift6[] = {28, 14, 0, 0, -14, -28};

constexpr float Y = static_cast<float>(screen::YShift);

const BeamShipKind BeamShipA{BeamShipAState, 800, 225 + Y, true, 220,
                             {&Zak54Picture, 200, 150, Bursts, false},
                             &BeamShipABeam1, &BeamShipABeam2, BeamShipABombTable,
                             Pattern4, 150, Drift4};
const BeamShipKind BeamShipB{BeamShipBState, 800, 85 + Y, true, 220,
                             {&Zak54Picture, 200, 150, Bursts, false},
                             &BeamShipBBeam1, &BeamShipBBeam2, BeamShipBBombTable,
                             Pattern4, 140, Drift4};
const BeamShipKind BeamShipC{BeamShipCState, 800, 385 + Y, true, 220,
                             {&Zak54Picture, 200, 150, Bursts, false},
                             &BeamShipCBeam1, &BeamShipCBeam2, BeamShipCBombTable,
                             Pattern6, 150, Drift6};
const BeamShipKind BeamShipD{BeamShipDState, 540, -150, false, 200,
                             {&Zak50Picture, 200, 160, BurstsD, false},
                             nullptr, nullptr, BeamShipDBombTable,
                             Pattern6, 150, Drift6};

void Spawn(const BeamShipKind& kind) {
  LargeEnemyState& e = kind.state;
  if (e.active != 0) return;
  e.x = kind.spawnX;
  if (kind.randomHeight) {
    const int first = Rand() % 20;
    const int second = Rand() % 20;
    e.y = static_cast<float>(first - second) + kind.spawnY;
  } else {
    e.y = kind.spawnY;
  }
  large::Enter(e, kind.speedX);
}

void ParkOutside(LargeEnemyState& e, float left, float right, float top, float bottom) {
  if (e.x < left || e.x > right || e.y < top || e.y > bottom) Park(e);
}

// The beam script: fly in, stop and fire both beams, move on; the clock restarts at 121.
void BeamScriptMove(const BeamShipKind& kind, void (*fire1)(), void (*fire2)()) {
  LargeEnemyState& e = kind.state;
  if (e.active != 0) {
    const float dt = FrameTime;
    e.scriptTimer += 45.0f * dt;
    if (e.scriptTimer >= 0.0f && e.scriptTimer <= 50.0f) e.x -= e.speedX * dt;
    if (e.scriptTimer >= 51.0f && e.scriptTimer <= 70.0f) {
      e.speedX = 0.0f;  // only a spawn sets it again
      fire1();
      fire2();
    }
    if (e.scriptTimer >= 71.0f && e.scriptTimer <= 120.0f) e.x -= 250.0f * dt;
    if (e.scriptTimer >= 121.0f) e.scriptTimer = 0.0f;
  }
  ParkOutside(e, -200.0f, 810.0f, -150.0f, Bottom);
}

// The dive script of BeamShipD: down-left in, stop and bomb, dive; bounds the same in both
// builds.
void DiveScriptMove(const BeamShipKind& kind, void (*bombFire)()) {
  LargeEnemyState& e = kind.state;
  if (e.active != 0) {
    const float dt = FrameTime;
    e.scriptTimer += 40.0f * dt;
    if (e.scriptTimer >= 0.0f && e.scriptTimer <= 40.0f) {
      e.x -= e.speedX * dt;
      e.y += 170.0f * dt;
    }
    if (e.scriptTimer >= 41.0f && e.scriptTimer <= 70.0f) {
      e.speedX = 0.0f;
      bombFire();
    }
    if (e.scriptTimer >= 71.0f && e.scriptTimer <= 120.0f) {
      e.y += e.speedY * dt;
      e.x += -150.0f * dt;
    }
    if (e.scriptTimer >= 121.0f) e.scriptTimer = 0.0f;
  }
  ParkOutside(e, -100.0f, 540.0f, -160.0f, 480.0f);
}

// ---------------------------------------------------------------- bombs

void BombFire(const BeamShipKind& kind) { large::ArmBombs(kind.bombs, kind.state, kind.pattern); }

// The outer slots drift once for every active bomb, so a full pattern spreads that much faster.
void BombMove(const BeamShipKind& kind) {
  const float dt = FrameTime;
  large::MoveBombs(
      kind.bombs,
      [&](PlainShot& b, size_t) {
        b.vy = kind.fallSpeed;
        for (size_t j = 0; j < kind.bombs.size(); ++j) {
          if (kind.drift[j] != 0.0f) kind.bombs[j].x += kind.drift[j] * dt;
        }
        b.y += b.vy * dt;
      },
      [](const PlainShot& b) { return b.y > Bottom; });
}

void BombDraw(const BeamShipKind& kind) { large::DrawBombs(kind.bombs, Val201Picture, 7); }

}  // namespace

void BeamShipASpawn() { Spawn(BeamShipA); }
void BeamShipAMove() { BeamScriptMove(BeamShipA, BeamShipABeam1Fire, BeamShipABeam2Fire); }
void BeamShipADraw() { large::Draw(BeamShipAState, BeamShipA.look); }
void BeamShipAHit() { large::Hit(BeamShipAState); }
void BeamShipABeam1Fire() { BeamFire(BeamShipABeam1, BeamShipAState, 100, 40); }
void BeamShipABeam1Move() { BeamMove(BeamShipABeam1); }
void BeamShipABeam1Draw() { BeamDraw(BeamShipABeam1); }
void BeamShipABeam2Fire() { BeamFire(BeamShipABeam2, BeamShipAState, 120, 95); }
void BeamShipABeam2Move() { BeamMove(BeamShipABeam2); }
void BeamShipABeam2Draw() { BeamDraw(BeamShipABeam2); }
void BeamShipABombFire() { BombFire(BeamShipA); }
void BeamShipABombMove(int) { BombMove(BeamShipA); }
void BeamShipABombDraw(int) { BombDraw(BeamShipA); }

void BeamShipBSpawn() { Spawn(BeamShipB); }
void BeamShipBMove() { BeamScriptMove(BeamShipB, BeamShipBBeam1Fire, BeamShipBBeam2Fire); }
void BeamShipBDraw() { large::Draw(BeamShipBState, BeamShipB.look); }
void BeamShipBHit() { large::Hit(BeamShipBState); }
void BeamShipBBeam1Fire() { BeamFire(BeamShipBBeam1, BeamShipBState, 100, 40); }
void BeamShipBBeam1Move() { BeamMove(BeamShipBBeam1); }
void BeamShipBBeam1Draw() { BeamDraw(BeamShipBBeam1); }
void BeamShipBBeam2Fire() { BeamFire(BeamShipBBeam2, BeamShipBState, 120, 95); }
void BeamShipBBeam2Move() { BeamMove(BeamShipBBeam2); }
void BeamShipBBeam2Draw() { BeamDraw(BeamShipBBeam2); }
void BeamShipBBombFire() { BombFire(BeamShipB); }
void BeamShipBBombMove(int) { BombMove(BeamShipB); }
void BeamShipBBombDraw(int) { BombDraw(BeamShipB); }

void BeamShipCSpawn() { Spawn(BeamShipC); }
void BeamShipCMove() { BeamScriptMove(BeamShipC, BeamShipCBeam1Fire, BeamShipCBeam2Fire); }
void BeamShipCDraw() { large::Draw(BeamShipCState, BeamShipC.look); }
void BeamShipCHit() { large::Hit(BeamShipCState); }
void BeamShipCBeam1Fire() { BeamFire(BeamShipCBeam1, BeamShipCState, 100, 40); }
void BeamShipCBeam1Move() { BeamMove(BeamShipCBeam1); }
void BeamShipCBeam1Draw() { BeamDraw(BeamShipCBeam1); }
void BeamShipCBeam2Fire() { BeamFire(BeamShipCBeam2, BeamShipCState, 120, 95); }
void BeamShipCBeam2Move() { BeamMove(BeamShipCBeam2); }
void BeamShipCBeam2Draw() { BeamDraw(BeamShipCBeam2); }
void BeamShipCBombFire() { BombFire(BeamShipC); }
void BeamShipCBombMove(int) { BombMove(BeamShipC); }
void BeamShipCBombDraw(int) { BombDraw(BeamShipC); }

void BeamShipDSpawn() { Spawn(BeamShipD); }
void BeamShipDMove() { DiveScriptMove(BeamShipD, BeamShipDBombFire); }
void BeamShipDDraw() { large::Draw(BeamShipDState, BeamShipD.look); }
void BeamShipDHit() { large::Hit(BeamShipDState); }
void BeamShipDBombFire() { BombFire(BeamShipD); }
void BeamShipDBombMove(int) { BombMove(BeamShipD); }
void BeamShipDBombDraw(int) { BombDraw(BeamShipD); }
