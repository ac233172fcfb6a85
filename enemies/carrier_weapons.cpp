// The carriers' weapons: the escort trios of all four carriers (one engine over a row per
// carrier), the Carrier's two loop missiles (one engine over a path table each) and its four
// bombs. Missiles move whole pixels per call and cost 2000 points when they touch the ship;
// only the bombs are cleared by a running player bomb.
#include <span>

#include "enemies/carriers.h"
#include "enemies/large_enemies.h"
#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "world/contact.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/screen.h"
#include "world/state.h"

namespace {

constexpr int MissileSlots = 13;
// The ship boxes of the escort missiles and the loop missiles.
constexpr ContactBoxInt EscortBox{10, 37, -24, 44};
constexpr ContactBoxInt LoopBox{10, 37, -44, 44};

// Counts a launcher's counter; fires slot k on the call that brings it to 4k (k = 1..12),
// and starts again after 48. Slot 0 is never armed.
void Launch(int32_t& counter, void (*fire)(int k)) {
  counter += 1;
  for (int k = 1; k <= 12; ++k) {
    if (counter == 4 * k) fire(k);
  }
  if (counter == 48) counter = 0;
}

// ---------------------------------------------------------------- escort trios

// Steps and drifts of one speed of a trio.
struct TrioPace {
  int straightStep;
  int sideStep, sideDrift;  // rising and sinking lanes
};

struct EscortTrio {
  LargeEnemyState& carrier;
  int32_t LargeEnemyState::*counter;
  EscortMissile* straight;
  EscortMissile* rising;
  EscortMissile* sinking;
  const int32_t* straightPicture;
  const int32_t* risingPicture;
  const int32_t* sinkingPicture;
  int width;            // of the missile pictures, 40 high
  TrioPace fast, slow;  // from a schedule of 650 on, and below it
  int retireX;          // retired at x <= retireX
};

const EscortTrio CarrierTrio{CarrierState,           &LargeEnemyState::trioLaunch,
                             CarrierEscortTrioLane3, CarrierEscortTrioLane1,
                             CarrierEscortTrioLane2, &Blzs1Picture,
                             &Blzs2Picture,          &Blzs3Picture,
                             60,                     {20, 20, 5},
                             {10, 10, 3},            -60};
const EscortTrio CarrierBTrio{CarrierBState,           &LargeEnemyState::trioLaunchB,
                              CarrierBEscortTrioLane2, CarrierBEscortTrioLane1,
                              CarrierBEscortTrioLane3, &Blzs2_1Picture,
                              &Blzs2_2Picture,         &Blzs2_3Picture,
                              140,                     {12, 10, 5},
                              {12, 5, 2},              -140};
const EscortTrio CarrierCTrio{CarrierCState,           &LargeEnemyState::trioLaunchC,
                              CarrierCEscortTrioLane2, CarrierCEscortTrioLane1,
                              CarrierCEscortTrioLane3, &Blzs2_1Picture,
                              &Blzs2_2Picture,         &Blzs2_3Picture,
                              140,                     {12, 10, 5},
                              {12, 5, 2},              -140};
const EscortTrio CarrierDTrio{CarrierDState,           &LargeEnemyState::trioLaunchD,
                              CarrierDEscortTrioLane3, CarrierDEscortTrioLane1,
                              CarrierDEscortTrioLane2, &Blzs2_1Picture,
                              &Blzs2_2Picture,         &Blzs2_3Picture,
                              140,                     {12, 10, 5},
                              {12, 5, 2},              -140};

void Arm(EscortMissile& m, int32_t x, int32_t y, int step) {
  m.active = 1;
  m.x = x;
  m.y = y;
  m.step = step;
}

// Arms slot k of each lane that is free: straight, rising, sinking.
void TrioFire(const EscortTrio& trio, int k) {
  if (k < 0 || k >= MissileSlots) return;
  const TrioPace& pace = trio.carrier.schedule >= 650 ? trio.fast : trio.slow;
  const int32_t x = static_cast<int32_t>(trio.carrier.x) + 100;
  const int32_t y = static_cast<int32_t>(trio.carrier.y);
  if (trio.straight[k].active == 0) Arm(trio.straight[k], x, y + 60, pace.straightStep);
  if (trio.rising[k].active == 0) {
    Arm(trio.rising[k], x, y + 30, pace.sideStep);
    trio.rising[k].drift = pace.sideDrift;
  }
  if (trio.sinking[k].active == 0) {
    Arm(trio.sinking[k], x, y + 90, pace.sideStep);
    trio.sinking[k].drift = pace.sideDrift;
  }
}

// direction: 0 straight, -1 rising, +1 sinking.
void MoveEscort(EscortMissile& m, int direction, int retireX) {
  if (m.active == 0) return;
  m.x -= m.step;
  m.y += direction * m.drift;
  if (m.x <= retireX) m.active = 0;  // retired where it is
  MissileStrike(m.x, m.y, EscortBox);
}

void TrioMove(const EscortTrio& trio) {
  for (int k = 0; k < MissileSlots; ++k) {
    MoveEscort(trio.straight[k], 0, trio.retireX);
    MoveEscort(trio.rising[k], -1, trio.retireX);
    MoveEscort(trio.sinking[k], +1, trio.retireX);
  }
}

void DrawEscort(const EscortMissile& m, int32_t picture, int width) {
  if (m.active != 0) elDraw::Put(m.x, m.y, picture, 0, 0, width, 40);
}

void TrioDraw(const EscortTrio& trio) {
  for (int k = 0; k < MissileSlots; ++k) {
    DrawEscort(trio.rising[k], *trio.risingPicture, trio.width);
    DrawEscort(trio.sinking[k], *trio.sinkingPicture, trio.width);
    DrawEscort(trio.straight[k], *trio.straightPicture, trio.width);
  }
}

// ---------------------------------------------------------------- loop missiles

// One phase of a loop path (window of the path clock, both bounds included): the change of x
// and y per call is xs * s, and ys * s + yHalf * (s / 2) + yFixed, s being the missile's step.
struct PathRow {
  float lo, hi;
  int xs, ys, yHalf, yFixed;
};

// A: a turn up and over to the left, then a long dive down-left.
constexpr PathRow LoopAPath[] = {
    {0, 10, +1, -1, 0, 0},  {11, 20, 0, 0, 0, -19}, {21, 30, -1, -1, 0, 0},
    {31, 40, -1, 0, 0, 0},  {41, 50, -1, 0, 0, 15}, {51, 251, -1, 0, 0, 15},
};
// B: a full circle, up first, over to the left, down and back to the right.
constexpr PathRow LoopBPath[] = {
    {0, 10, 0, 0, -1, 0},  {11, 20, -1, -1, 0, 0}, {21, 30, -1, 0, 0, 0},
    {31, 40, -1, 1, 0, 0}, {41, 50, 0, 1, 0, 0},   {51, 60, 1, 1, 0, 0},
    {61, 70, 1, 0, 0, 0},  {71, 80, 1, -1, 0, 0},  {81, 90, 0, 0, 1, 0},
};

bool LoopARetires(const LoopMissileSlot& m) { return m.x <= -60; }
// B is retired at the edges of a 640 by 480 box, in both builds.
bool LoopBRetires(const LoopMissileSlot& m) {
  return m.x <= -60 || m.x >= 640 || m.y <= -60 || m.y >= 480;
}

struct LoopMissile {
  LoopMissileSlot* table;
  int32_t LargeEnemyState::*counter;
  int offsetX, offsetY;  // start relative to the Carrier's truncated position
  int step;
  std::span<const PathRow> path;
  float restartAt;
  bool (*retires)(const LoopMissileSlot&);
};

const LoopMissile LoopA{CarrierLoopMissileATable, &LargeEnemyState::loopLaunchA, 220, 10, 15,
                        LoopAPath, 251.0f, LoopARetires};
const LoopMissile LoopB{CarrierLoopMissileBTable, &LargeEnemyState::loopLaunchB, 40, 50, 16,
                        LoopBPath, 90.0f, LoopBRetires};

void LoopFire(const LoopMissile& kind, int k) {
  if (k < 0 || k >= MissileSlots) return;
  LoopMissileSlot& m = kind.table[k];
  if (m.active != 0) return;
  m.active = 1;
  m.pathTimer = 0.0f;
  m.x = static_cast<int32_t>(CarrierState.x) + kind.offsetX;
  m.y = static_cast<int32_t>(CarrierState.y) + kind.offsetY;
  m.step = kind.step;
}

void LoopMove(const LoopMissile& kind) {
  for (int k = 0; k < MissileSlots; ++k) {
    LoopMissileSlot& m = kind.table[k];
    if (m.active == 0) continue;
    m.pathTimer += 110.0f * FrameTime;
    const int s = m.step;
    for (const PathRow& row : kind.path) {
      if (m.pathTimer >= row.lo && m.pathTimer <= row.hi) {
        m.x += row.xs * s;
        m.y += row.ys * s + row.yHalf * (s / 2) + row.yFixed;
      }
    }
    if (m.pathTimer >= kind.restartAt) m.pathTimer = 0.0f;
    if (kind.retires(m)) m.active = 0;  // retired where it is, and still tested below
    MissileStrike(m.x, m.y, LoopBox);
  }
}

void LoopDraw(const LoopMissile& kind) {
  for (int k = 0; k < MissileSlots; ++k) {
    const LoopMissileSlot& m = kind.table[k];
    if (m.active != 0) elDraw::Put(m.x, m.y, Blzs10Picture, 0, 0, 60, 60);
  }
}

// ---------------------------------------------------------------- bombs

constexpr int BombSlots = 4;
// Start points relative to the Carrier, and each bomb's own vertical drift (px/s), so that the
// four spread apart as they fly.
constexpr large::Offset BombPattern[BombSlots] = {{130, 40}, {90, 40}, {90, 140}, {130, 140}};
constexpr float BombDriftY[BombSlots] = {-35.0f, -20.0f, 20.0f, 35.0f};
constexpr int BombCells = 24;

}  // namespace

void CarrierEscortTrioLaunch() { Launch(CarrierState.*CarrierTrio.counter, CarrierEscortTrioFire); }
void CarrierEscortTrioFire(int k) { TrioFire(CarrierTrio, k); }
void CarrierEscortTrioMove() { TrioMove(CarrierTrio); }
void CarrierEscortTrioDraw() { TrioDraw(CarrierTrio); }

void CarrierBEscortTrioLaunch() { Launch(CarrierBState.*CarrierBTrio.counter, CarrierBEscortTrioFire); }
void CarrierBEscortTrioFire(int k) { TrioFire(CarrierBTrio, k); }
void CarrierBEscortTrioMove() { TrioMove(CarrierBTrio); }
void CarrierBEscortTrioDraw() { TrioDraw(CarrierBTrio); }

void CarrierCEscortTrioLaunch() { Launch(CarrierCState.*CarrierCTrio.counter, CarrierCEscortTrioFire); }
void CarrierCEscortTrioFire(int k) { TrioFire(CarrierCTrio, k); }
void CarrierCEscortTrioMove() { TrioMove(CarrierCTrio); }
void CarrierCEscortTrioDraw() { TrioDraw(CarrierCTrio); }

void CarrierDEscortTrioLaunch() { Launch(CarrierDState.*CarrierDTrio.counter, CarrierDEscortTrioFire); }
void CarrierDEscortTrioFire(int k) { TrioFire(CarrierDTrio, k); }
void CarrierDEscortTrioMove() { TrioMove(CarrierDTrio); }
void CarrierDEscortTrioDraw() { TrioDraw(CarrierDTrio); }

void CarrierLoopMissileALaunch() { Launch(CarrierState.*LoopA.counter, CarrierLoopMissileAFire); }
void CarrierLoopMissileAFire(int k) { LoopFire(LoopA, k); }
void CarrierLoopMissileAMove() { LoopMove(LoopA); }
void CarrierLoopMissileADraw() { LoopDraw(LoopA); }

void CarrierLoopMissileBLaunch() { Launch(CarrierState.*LoopB.counter, CarrierLoopMissileBFire); }
void CarrierLoopMissileBFire(int k) { LoopFire(LoopB, k); }
void CarrierLoopMissileBMove() { LoopMove(LoopB); }
void CarrierLoopMissileBDraw() { LoopDraw(LoopB); }

// Arms the free bombs; when any was free, all four (flying or not) go back to their start.
void CarrierBombFire() { large::ArmBombs(CarrierBombTable, CarrierState, BombPattern); }

// The bombs fly left, each slot with its own vertical drift, so the four spread.
void CarrierBombMove() {
  large::MoveBombs(
      CarrierBombTable,
      [](PlainShot& b, size_t i) {
        b.vx = 170.0f;
        b.x -= b.vx * FrameTime;
        b.y += BombDriftY[i] * FrameTime;
      },
      [](const PlainShot& b) { return b.x < -20.0f; });
}

void CarrierBombDraw() { large::DrawBombs(CarrierBombTable, Val2024Picture, BombCells); }
