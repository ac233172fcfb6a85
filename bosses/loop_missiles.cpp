// Loop missiles and the escort trio. A loop missile flies a hook: back and up, straight up,
// forward and up, straight left, then down to the left for the rest of its flight (the
// mirrored members the same upside down); a clock running with the frame time picks the
// phase, and each phase moves a fixed number of whole pixels per Move. The escort trio is a
// missile trio whose diagonal lanes fan out, with steps chosen at launch from the boss's
// attack schedule.
#include "bosses/boss_families.h"
#include "bosses/boss_weapons.h"
#include "bosses/loop_missiles.h"
#include "world/contact.h"

namespace {


struct LoopRow {
  MissileSlot* table;  // 13
  BossState* boss;
  int yOffset;         // start y = boss y (truncated) + this
  int ySign;           // -1: the hook bends up first; +1: mirrored, down first
};

constexpr int LoopX = 130;
constexpr int LoopStep = 10;
constexpr float LoopClockRate = 110.0f;  // clock units per second
constexpr float LoopClockEnd = 251.0f;   // the path starts again from here
constexpr ContactBoxInt LoopBox{10, 37, -44, 44};

void LoopFire(const LoopRow& r, int k) {
  MissileSlot& m = r.table[k];
  if (m.active != 0) return;
  m.active = 1;
  m.pathTimer = 0.0f;
  m.x = static_cast<int>(r.boss->x) + LoopX;
  m.y = static_cast<int>(r.boss->y) + r.yOffset;
  m.stepX = LoopStep;
}

// The step of the phase whose closed clock range holds t; between two ranges nothing moves.
void LoopStepOnPath(MissileSlot& m, float t, int ySign) {
  const int s = m.stepX;
  if (t >= 0.0f && t <= 10.0f) {
    m.x += s;
    m.y += ySign * s;
  } else if (t >= 11.0f && t <= 20.0f) {
    m.y += ySign * 19;
  } else if (t >= 21.0f && t <= 30.0f) {
    m.x -= s;
    m.y += ySign * s;
  } else if (t >= 31.0f && t <= 40.0f) {
    m.x -= s;
  } else if (t >= 41.0f && t <= 50.0f) {
    m.x -= s;
    m.y -= ySign * 10;
  } else if (t >= 51.0f && t <= 251.0f) {
    m.x -= s;
    m.y -= ySign * 10;
  }
}

void LoopMove(const LoopRow& r) {
  for (int i = 0; i < bossmissile::Slots; ++i) {
    MissileSlot& m = r.table[i];
    if (m.active == 0) continue;
    m.pathTimer += LoopClockRate * FrameTime;
    LoopStepOnPath(m, m.pathTimer, r.ySign);
    if (m.pathTimer >= LoopClockEnd) m.pathTimer = 0.0f;
    if (m.x <= bossmissile::LeftGone) m.active = 0;
    MissileStrike(m.x, m.y, LoopBox);
  }
}

void LoopDraw(const LoopRow& r) {
  for (int i = 0; i < bossmissile::Slots; ++i) {
    const MissileSlot& m = r.table[i];
    if (m.active != 0) elDraw::Put(m.x, m.y, Blzs10Picture, 0, 0, 60, 60);
  }
}

constexpr int Up = -1;
constexpr int Down = 1;

const LoopRow Boss1LoopMissileA{Boss1LoopMissileATable, &Boss1State, 50, Up};
const LoopRow Boss1LoopMissileB{Boss1LoopMissileBTable, &Boss1State, 30, Down};
const LoopRow Boss1LoopMissileC{Boss1LoopMissileCTable, &Boss1State, 210, Up};
const LoopRow Boss1LoopMissileD{Boss1LoopMissileDTable, &Boss1State, 210, Down};

// ---------------------------------------------------------------- escort trio

// From this attack-counter value on, an escort trio leaves with the fast steps.
constexpr int EscortFastFrom = 650;
constexpr int EscortSlowX = 10;
constexpr int EscortSlowY = 3;
constexpr int EscortFastX = 20;
constexpr int EscortFastY = 5;

// Lanes: straight, rising, falling. The steps are set by the escort's own Fire.
const bossmissile::Family Boss2EscortTrio{
    &Boss2State, 170, 0, 3,
    {{Boss2EscortTrioTable[0], 110, 0, 0, &Blzs1_1Picture, 40},
     {Boss2EscortTrioTable[1], 80, 0, -1, &Blzs1_2Picture, 40},
     {Boss2EscortTrioTable[2], 140, 0, 1, &Blzs1_3Picture, 40}},
    {10, 37, -24, 44}};

void EscortFire(const bossmissile::Family& f, int k) {
  const bool fast = f.boss->attackCounter >= EscortFastFrom;
  for (int l = 0; l < f.laneCount; ++l) {
    const bossmissile::Lane& lane = f.lanes[l];
    MissileSlot& m = lane.slots[k];
    if (m.active != 0) continue;
    m.active = 1;
    m.x = static_cast<int>(f.boss->x) + f.startX;
    m.y = static_cast<int>(f.boss->y) + lane.yOffset;
    m.stepX = fast ? EscortFastX : EscortSlowX;
    if (lane.dir != 0) m.stepY = fast ? EscortFastY : EscortSlowY;
  }
}

}  // namespace

void Boss1LoopMissileAFire(int slot) { LoopFire(Boss1LoopMissileA, slot); }
void Boss1LoopMissileALaunch() {
  bossmissile::Launch(Boss1State.launchCounters[1], Boss1LoopMissileAFire);
}
void Boss1LoopMissileAMove() { LoopMove(Boss1LoopMissileA); }
void Boss1LoopMissileADraw(int) { LoopDraw(Boss1LoopMissileA); }
void Boss1LoopMissileBFire(int slot) { LoopFire(Boss1LoopMissileB, slot); }
void Boss1LoopMissileBLaunch() {
  bossmissile::Launch(Boss1State.launchCounters[2], Boss1LoopMissileBFire);
}
void Boss1LoopMissileBMove() { LoopMove(Boss1LoopMissileB); }
void Boss1LoopMissileBDraw(int) { LoopDraw(Boss1LoopMissileB); }
void Boss1LoopMissileCFire(int slot) { LoopFire(Boss1LoopMissileC, slot); }
void Boss1LoopMissileCLaunch() {
  bossmissile::Launch(Boss1State.launchCounters[3], Boss1LoopMissileCFire);
}
void Boss1LoopMissileCMove() { LoopMove(Boss1LoopMissileC); }
void Boss1LoopMissileCDraw(int) { LoopDraw(Boss1LoopMissileC); }
void Boss1LoopMissileDFire(int slot) { LoopFire(Boss1LoopMissileD, slot); }
void Boss1LoopMissileDLaunch() {
  bossmissile::Launch(Boss1State.launchCounters[4], Boss1LoopMissileDFire);
}
void Boss1LoopMissileDMove() { LoopMove(Boss1LoopMissileD); }
void Boss1LoopMissileDDraw(int) { LoopDraw(Boss1LoopMissileD); }

void Boss2EscortTrioFire(int slot) { EscortFire(Boss2EscortTrio, slot); }
void Boss2EscortTrioLaunch() {
  bossmissile::Launch(Boss2State.launchCounters[6], Boss2EscortTrioFire);
}
void Boss2EscortTrioMove() { bossmissile::Move(Boss2EscortTrio); }
void Boss2EscortTrioDraw(int) { bossmissile::Draw(Boss2EscortTrio); }
