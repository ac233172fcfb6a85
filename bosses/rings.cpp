// AimedRing: rings of N shots spaced evenly over the full circle, the first shot of each
// ring aimed at the ship, each ring fired on its own tick of a repeating launch cycle.
// Every slot is drawn, free or not (a free slot is parked off the field).
#include "bosses/boss_weapons.h"
#include "bosses/rings.h"

namespace {

using namespace bossweapon;

struct RingRow {
  BossState* boss;  // the muzzle is measured from this boss
  float mx, my;     // muzzle offset
  int size;         // shots per ring
  int rings;
  float speed;      // px/s
  int cycle;        // Launch calls per cycle
  int ticks[10];    // the count at which ring r fires
  Limits limits;
  Strip strip;
};

template <class Slot, size_t N>
void RingFire(Slot (&table)[N], const RingRow& r, int i) {
  Slot& s = table[i];
  if (s.active != 0) return;
  s.active = 1;
  s.x = r.boss->x + r.mx;
  s.y = r.boss->y + r.my;
  s.speed = r.speed;
  // The slot's index in the whole table: the first slot of every ring flies at the aim.
  Aim(s, s.x, s.y, 20.0f, i * 2.0 * Pi / r.size);
}

template <class Slot, size_t N>
void RingLaunch(Slot (&table)[N], const RingRow& r, void (*fire)(int)) {
  StepLaunchTimers(table, r.cycle);
  for (int ring = 0; ring < r.rings; ++ring) {
    for (int i = ring * r.size; i < ring * r.size + r.size; ++i) {
      if (table[i].launchTimer == r.ticks[ring]) fire(i);
    }
  }
}

template <class Slot, size_t N>
void RingMove(Slot (&table)[N], const RingRow& r) {
  MoveAimed(table, r.limits, Shot20Box);
}

template <class Slot, size_t N>
void RingDraw(Slot (&table)[N], const RingRow& r) {
  DrawAnimated(table, r.strip, false);
}

const RingRow Boss2Ring12A{&Boss2State, 110, 130, 12, 6, 140, 140,
                           {20, 40, 60, 80, 100, 120},
                           FieldLimits, {&Val201Picture, 20, 20, 7}};
const RingRow Boss2Ring12B{&Boss2State, 310, 130, 12, 6, 140, 140,
                           {20, 40, 60, 80, 100, 120},
                           FieldLimits, {&Val201Picture, 20, 20, 7}};
const RingRow Boss3Ring20{&Boss3State, 220, 220, 20, 10, 140, 340,
                          {30, 60, 90, 120, 150, 180, 210, 240, 270, 300},
                          FieldLimits, {&Val2024Picture, 20, 20, 24}};
const RingRow Boss3Ring30{&Boss3State, 220, 220, 30, 10, 120, 340,
                          {30, 60, 90, 120, 150, 180, 210, 240, 270, 300},
                          FieldLimits, {&Val201Picture, 20, 20, 7}};

}  // namespace

void Boss2Ring12AFire(int i) { RingFire(Boss2Ring12ATable, Boss2Ring12A, i); }
void Boss2Ring12ALaunch(int) { RingLaunch(Boss2Ring12ATable, Boss2Ring12A, Boss2Ring12AFire); }
void Boss2Ring12AMove(int) { RingMove(Boss2Ring12ATable, Boss2Ring12A); }
void Boss2Ring12ADraw(int) { RingDraw(Boss2Ring12ATable, Boss2Ring12A); }

void Boss2Ring12BFire(int i) { RingFire(Boss2Ring12BTable, Boss2Ring12B, i); }
void Boss2Ring12BLaunch(int) { RingLaunch(Boss2Ring12BTable, Boss2Ring12B, Boss2Ring12BFire); }
void Boss2Ring12BMove(int) { RingMove(Boss2Ring12BTable, Boss2Ring12B); }
void Boss2Ring12BDraw(int) { RingDraw(Boss2Ring12BTable, Boss2Ring12B); }

void Boss3Ring20Fire(int i) { RingFire(Boss3Ring20Table, Boss3Ring20, i); }
void Boss3Ring20Launch(int) { RingLaunch(Boss3Ring20Table, Boss3Ring20, Boss3Ring20Fire); }
void Boss3Ring20Move(int) { RingMove(Boss3Ring20Table, Boss3Ring20); }
void Boss3Ring20Draw(int) { RingDraw(Boss3Ring20Table, Boss3Ring20); }

void Boss3Ring30Fire(int i) { RingFire(Boss3Ring30Table, Boss3Ring30, i); }
void Boss3Ring30Launch(int) { RingLaunch(Boss3Ring30Table, Boss3Ring30, Boss3Ring30Fire); }
void Boss3Ring30Move(int) { RingMove(Boss3Ring30Table, Boss3Ring30); }
void Boss3Ring30Draw(int) { RingDraw(Boss3Ring30Table, Boss3Ring30); }
