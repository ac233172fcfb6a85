// Volleys of fifty: ten volleys of five shots (slot 5g + k is place k of volley g). A volley
// leaves from five points on one line, symmetric about its middle shot, flies straight at
// the family's speed and opens out as its outer and inner pairs drift apart.
#include <array>

#include "bosses/boss_families.h"
#include "bosses/boss_weapons.h"
#include "bosses/volleys.h"
#include "world/park.h"

namespace {

using namespace bossweapon;

enum class Axis { X, Y };

enum class VolleyDraw {
  Static,   // ShotPicture, one 20x20 cell, every slot
  Animated  // the 24-cell strip of VAL2024, active slots only
};

struct VolleyRow {
  PlainShot* table;  // 50 slots
  BossState* boss;
  Axis slotAxis;     // the coordinate Fire writes for the armed slot alone
  float slotOffset;
  std::array<float, 5> v;  // V offsets on the other axis, places 0 to 4
  int cycle;
  std::array<int, 10> ticks;
  Axis driftAxis;
  float drift;       // D, px/s per pass; five passes per Move
  bool flyX;         // whether Move writes vx and moves x
  float vx;
  bool flyY;
  float vy;
  bool fallsOut;     // freed below y 480; else freed left of x -20
  VolleyDraw draw;
};

constexpr int VolleySlots = 50;
constexpr int DriftPasses = 5;
constexpr float VolleyLeftGone = -20.0f;
constexpr float VolleyBottomGone = 480.0f;
constexpr Strip Val2024Strip{&Val2024Picture, 20, 20, 24};

float& On(PlainShot& s, Axis a) { return a == Axis::X ? s.x : s.y; }
float BossOn(const BossState& b, Axis a) { return a == Axis::X ? b.x : b.y; }
Axis Other(Axis a) { return a == Axis::X ? Axis::Y : Axis::X; }

void VolleyFire(const VolleyRow& r, int slot, int first) {
  PlainShot* t = r.table;
  if (t[slot].active != 0) return;
  t[slot].active = 1;
  On(t[slot], r.slotAxis) = BossOn(*r.boss, r.slotAxis) + r.slotOffset;
  const Axis vAxis = Other(r.slotAxis);
  for (int k = 0; k < 5; ++k) On(t[first + k], vAxis) = BossOn(*r.boss, vAxis) + r.v[k];
}

void VolleyLaunch(const VolleyRow& r, void (*fire)(int, int)) {
  PlainShot* t = r.table;
  for (int i = 0; i < VolleySlots; ++i) {
    t[i].launchTimer += 1;
    if (t[i].launchTimer >= r.cycle) t[i].launchTimer = 0;
  }
  for (int g = 0; g < 10; ++g) {
    for (int i = 5 * g; i < 5 * g + 5; ++i) {
      if (t[i].launchTimer == r.ticks[g]) fire(i, 5 * g);
    }
  }
}

void VolleyMove(const VolleyRow& r) {
  PlainShot* t = r.table;
  const float half = r.drift / 2.0f;
  for (int g = 0; g < 10; ++g) {
    for (int pass = 0; pass < DriftPasses; ++pass) {
      On(t[5 * g], r.driftAxis) += -r.drift * FrameTime;
      On(t[5 * g + 1], r.driftAxis) += -half * FrameTime;
      On(t[5 * g + 3], r.driftAxis) += half * FrameTime;
      On(t[5 * g + 4], r.driftAxis) += r.drift * FrameTime;
    }
  }
  for (int i = 0; i < VolleySlots; ++i) {
    PlainShot& s = t[i];
    if (s.active == 0) continue;
    if (r.flyY) s.vy = r.vy;
    if (r.flyX) s.vx = r.vx;
    if (r.flyY) s.y += FrameTime * s.vy;
    if (r.flyX) s.x += FrameTime * s.vx;
    const bool gone = r.fallsOut ? s.y > VolleyBottomGone : s.x < VolleyLeftGone;
    if (gone || BulletClear == 1) {
      Park(s);
      continue;
    }
    TouchesShip(s.x, s.y, Shot20Box);
  }
}

void VolleyDrawAll(const VolleyRow& r) {
  for (int i = 0; i < VolleySlots; ++i) {
    PlainShot& s = r.table[i];
    if (r.draw == VolleyDraw::Static) {
      elDraw::Put(static_cast<int>(s.x), static_cast<int>(s.y), ShotPicture, 0, 0, 20, 20);
    } else if (s.active != 0) {
      DrawCell(s, Val2024Strip);
    }
  }
}

constexpr std::array<int, 10> Every30{30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
constexpr std::array<int, 10> Every80{80, 160, 240, 320, 400, 480, 560, 640, 720, 800};
constexpr std::array<int, 10> Triplets{10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
constexpr std::array<float, 5> V90{90.0f, 113.0f, 120.0f, 113.0f, 90.0f};

const VolleyRow Boss1VolleyA{.table = Boss1VolleyATable, .boss = &Boss1State, .slotAxis = Axis::X,
    .slotOffset = 150.0f, .v = V90, .cycle = 340, .ticks = Every30, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 130.0f, .fallsOut = true,
    .draw = VolleyDraw::Static};
const VolleyRow Boss1VolleyB{.table = Boss1VolleyBTable, .boss = &Boss1State, .slotAxis = Axis::X,
    .slotOffset = 270.0f, .v = V90, .cycle = 340, .ticks = Every30, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 130.0f, .fallsOut = true,
    .draw = VolleyDraw::Static};
const VolleyRow Boss2VolleyA{.table = Boss2VolleyATable, .boss = &Boss2State, .slotAxis = Axis::Y,
    .slotOffset = 140.0f, .v = {154.0f, 144.0f, 140.0f, 144.0f, 154.0f}, .cycle = 340,
    .ticks = Every30, .driftAxis = Axis::Y, .drift = 16.0f, .flyX = true, .vx = -176.0f,
    .flyY = false, .vy = 0.0f, .fallsOut = false, .draw = VolleyDraw::Animated};
const VolleyRow Boss2VolleyB{.table = Boss2VolleyBTable, .boss = &Boss2State, .slotAxis = Axis::X,
    .slotOffset = 120.0f, .v = {120.0f, 113.0f, 90.0f, 113.0f, 120.0f}, .cycle = 170,
    .ticks = Triplets, .driftAxis = Axis::Y, .drift = 20.0f, .flyX = true, .vx = -100.0f,
    .flyY = true, .vy = 30.0f, .fallsOut = false, .draw = VolleyDraw::Animated};
const VolleyRow Boss2VolleyC{.table = Boss2VolleyCTable, .boss = &Boss2State, .slotAxis = Axis::X,
    .slotOffset = 160.0f, .v = {120.0f, 113.0f, 90.0f, 113.0f, 120.0f}, .cycle = 170,
    .ticks = Triplets, .driftAxis = Axis::Y, .drift = 20.0f, .flyX = true, .vx = -100.0f,
    .flyY = true, .vy = 10.0f, .fallsOut = false, .draw = VolleyDraw::Animated};
const VolleyRow Boss2VolleyD{.table = Boss2VolleyDTable, .boss = &Boss2State, .slotAxis = Axis::X,
    .slotOffset = 140.0f, .v = {100.0f, 93.0f, 70.0f, 93.0f, 100.0f}, .cycle = 370,
    .ticks = Every30, .driftAxis = Axis::X, .drift = 20.0f, .flyX = true, .vx = -180.0f,
    .flyY = true, .vy = 40.0f, .fallsOut = false, .draw = VolleyDraw::Animated};
const VolleyRow Boss2VolleyE{.table = Boss2VolleyETable, .boss = &Boss2State, .slotAxis = Axis::X,
    .slotOffset = 140.0f, .v = {260.0f, 253.0f, 230.0f, 253.0f, 260.0f}, .cycle = 370,
    .ticks = Every30, .driftAxis = Axis::X, .drift = 20.0f, .flyX = true, .vx = -180.0f,
    .flyY = true, .vy = 40.0f, .fallsOut = false, .draw = VolleyDraw::Animated};
const VolleyRow Boss3VolleyA{.table = Boss3VolleyATable, .boss = &Boss3State, .slotAxis = Axis::X,
    .slotOffset = 220.0f, .v = {110.0f, 133.0f, 140.0f, 133.0f, 110.0f}, .cycle = 360,
    .ticks = Every30, .driftAxis = Axis::X, .drift = 20.0f, .flyX = true, .vx = -230.0f,
    .flyY = false, .vy = 0.0f, .fallsOut = false, .draw = VolleyDraw::Static};
const VolleyRow Boss3VolleyB{.table = Boss3VolleyBTable, .boss = &Boss3State, .slotAxis = Axis::X,
    .slotOffset = 170.0f, .v = V90, .cycle = 350, .ticks = Every30, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = true, .vx = -90.0f, .flyY = false, .vy = 0.0f, .fallsOut = false,
    .draw = VolleyDraw::Static};
const VolleyRow Boss3VolleyC{.table = Boss3VolleyCTable, .boss = &Boss3State, .slotAxis = Axis::X,
    .slotOffset = 270.0f, .v = V90, .cycle = 350, .ticks = Every30, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = true, .vx = -90.0f, .flyY = false, .vy = 0.0f, .fallsOut = false,
    .draw = VolleyDraw::Static};
const VolleyRow Boss3VolleyD{.table = Boss3VolleyDTable, .boss = &Boss3State, .slotAxis = Axis::X,
    .slotOffset = 140.0f, .v = {170.0f, 193.0f, 200.0f, 193.0f, 170.0f}, .cycle = 900,
    .ticks = Every80, .driftAxis = Axis::X, .drift = 20.0f, .flyX = true, .vx = -120.0f,
    .flyY = false, .vy = 0.0f, .fallsOut = false, .draw = VolleyDraw::Static};
const VolleyRow Boss3VolleyE{.table = Boss3VolleyETable, .boss = &Boss3State, .slotAxis = Axis::X,
    .slotOffset = 300.0f, .v = {170.0f, 193.0f, 200.0f, 193.0f, 170.0f}, .cycle = 900,
    .ticks = Every80, .driftAxis = Axis::X, .drift = 20.0f, .flyX = true, .vx = -120.0f,
    .flyY = false, .vy = 0.0f, .fallsOut = false, .draw = VolleyDraw::Static};

// Boss 1's volleys have no Fire of their own name: their Launch arms the slots itself.
void Boss1VolleyAArm(int slot, int first) { VolleyFire(Boss1VolleyA, slot, first); }
void Boss1VolleyBArm(int slot, int first) { VolleyFire(Boss1VolleyB, slot, first); }

}  // namespace

void Boss1VolleyALaunch(int) { VolleyLaunch(Boss1VolleyA, Boss1VolleyAArm); }
void Boss1VolleyAMove(int) { VolleyMove(Boss1VolleyA); }
void Boss1VolleyADraw(int) { VolleyDrawAll(Boss1VolleyA); }
void Boss1VolleyBLaunch(int) { VolleyLaunch(Boss1VolleyB, Boss1VolleyBArm); }
void Boss1VolleyBMove(int) { VolleyMove(Boss1VolleyB); }
void Boss1VolleyBDraw(int) { VolleyDrawAll(Boss1VolleyB); }
void Boss2VolleyAFire(int slot, int first) { VolleyFire(Boss2VolleyA, slot, first); }
void Boss2VolleyALaunch(int) { VolleyLaunch(Boss2VolleyA, Boss2VolleyAFire); }
void Boss2VolleyAMove(int) { VolleyMove(Boss2VolleyA); }
void Boss2VolleyADraw(int) { VolleyDrawAll(Boss2VolleyA); }
void Boss2VolleyBFire(int slot, int first) { VolleyFire(Boss2VolleyB, slot, first); }
void Boss2VolleyBLaunch(int) { VolleyLaunch(Boss2VolleyB, Boss2VolleyBFire); }
void Boss2VolleyBMove(int) { VolleyMove(Boss2VolleyB); }
void Boss2VolleyBDraw(int) { VolleyDrawAll(Boss2VolleyB); }
void Boss2VolleyCFire(int slot, int first) { VolleyFire(Boss2VolleyC, slot, first); }
void Boss2VolleyCLaunch(int) { VolleyLaunch(Boss2VolleyC, Boss2VolleyCFire); }
void Boss2VolleyCMove(int) { VolleyMove(Boss2VolleyC); }
void Boss2VolleyCDraw(int) { VolleyDrawAll(Boss2VolleyC); }
void Boss2VolleyDFire(int slot, int first) { VolleyFire(Boss2VolleyD, slot, first); }
void Boss2VolleyDLaunch(int) { VolleyLaunch(Boss2VolleyD, Boss2VolleyDFire); }
void Boss2VolleyDMove(int) { VolleyMove(Boss2VolleyD); }
void Boss2VolleyDDraw(int) { VolleyDrawAll(Boss2VolleyD); }
void Boss2VolleyEFire(int slot, int first) { VolleyFire(Boss2VolleyE, slot, first); }
void Boss2VolleyELaunch(int) { VolleyLaunch(Boss2VolleyE, Boss2VolleyEFire); }
void Boss2VolleyEMove(int) { VolleyMove(Boss2VolleyE); }
void Boss2VolleyEDraw(int) { VolleyDrawAll(Boss2VolleyE); }
void Boss3VolleyAFire(int slot, int first) { VolleyFire(Boss3VolleyA, slot, first); }
void Boss3VolleyALaunch(int) { VolleyLaunch(Boss3VolleyA, Boss3VolleyAFire); }
void Boss3VolleyAMove(int) { VolleyMove(Boss3VolleyA); }
void Boss3VolleyADraw(int) { VolleyDrawAll(Boss3VolleyA); }
void Boss3VolleyBFire(int slot, int first) { VolleyFire(Boss3VolleyB, slot, first); }
void Boss3VolleyBLaunch(int) { VolleyLaunch(Boss3VolleyB, Boss3VolleyBFire); }
void Boss3VolleyBMove(int) { VolleyMove(Boss3VolleyB); }
void Boss3VolleyBDraw(int) { VolleyDrawAll(Boss3VolleyB); }
void Boss3VolleyCFire(int slot, int first) { VolleyFire(Boss3VolleyC, slot, first); }
void Boss3VolleyCLaunch(int) { VolleyLaunch(Boss3VolleyC, Boss3VolleyCFire); }
void Boss3VolleyCMove(int) { VolleyMove(Boss3VolleyC); }
void Boss3VolleyCDraw(int) { VolleyDrawAll(Boss3VolleyC); }
void Boss3VolleyDFire(int slot, int first) { VolleyFire(Boss3VolleyD, slot, first); }
void Boss3VolleyDLaunch(int) { VolleyLaunch(Boss3VolleyD, Boss3VolleyDFire); }
void Boss3VolleyDMove(int) { VolleyMove(Boss3VolleyD); }
void Boss3VolleyDDraw(int) { VolleyDrawAll(Boss3VolleyD); }
void Boss3VolleyEFire(int slot, int first) { VolleyFire(Boss3VolleyE, slot, first); }
void Boss3VolleyELaunch(int) { VolleyLaunch(Boss3VolleyE, Boss3VolleyEFire); }
void Boss3VolleyEMove(int) { VolleyMove(Boss3VolleyE); }
void Boss3VolleyEDraw(int) { VolleyDrawAll(Boss3VolleyE); }
