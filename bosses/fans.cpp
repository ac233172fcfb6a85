// AimedFan: five fans of n shots per table, each fan centred on the ship and fired on its
// own tick of a repeating launch cycle. One engine over a constant row per family.
#include "bosses/boss_weapons.h"
#include "bosses/fans.h"

namespace {

using namespace bossweapon;

struct FanRow {
  BossState* boss;  // the muzzle is measured from this boss
  float mx, my;     // muzzle offset
  int n;            // shots per fan
  double step;      // radians between neighbouring shots
  float speed;      // px/s
  int cycle;        // Launch calls per cycle
  int ticks[5];     // the count at which fan g fires
};

const Strip FanStrip{&Val2024Picture, 20, 20, 24};

constexpr double Step12 = 2.0 * Pi / 30.0;  // 12 degrees
constexpr double Step4 = 2.0 * Pi / 90.0;   // 4 degrees

template <class Slot, size_t N>
void FanFire(Slot (&table)[N], const FanRow& r, int i, int first) {
  Slot& s = table[i];
  if (s.active != 0) return;
  s.active = 1;
  s.x = r.boss->x + r.mx;
  s.y = r.boss->y + r.my;
  s.speed = r.speed;
  const int half = (r.n - 1) / 2;
  const double offset = (i - first) * r.step - half * r.step;
  Aim(s, s.x, s.y, 20.0f, offset);
}

template <class Slot, size_t N>
void FanLaunch(Slot (&table)[N], const FanRow& r, void (*fire)(int, int)) {
  StepLaunchTimers(table, r.cycle);
  for (int g = 0; g < 5; ++g) {
    for (int i = g * r.n; i < g * r.n + r.n; ++i) {
      if (table[i].launchTimer == r.ticks[g]) fire(i, g * r.n);
    }
  }
}

template <class Slot, size_t N>
void FanMove(Slot (&table)[N]) {
  MoveAimed(table, FieldLimits, Shot20Box);
}

template <class Slot, size_t N>
void FanDraw(Slot (&table)[N]) {
  DrawAnimated(table, FanStrip, true);
}

const FanRow Boss1Fan5A{&Boss1State, 210, 130, 5, Step12, 220, 260, {40, 80, 120, 160, 200}};
const FanRow Boss1Fan7{&Boss1State, 210, 130, 7, Step12, 200, 210, {35, 70, 120, 160, 200}};
const FanRow Boss1Fan5B{&Boss1State, 145, 220, 5, Step4, 220, 150, {20, 30, 90, 100, 110}};
const FanRow Boss3Fan5A{&Boss3State, 210, 130, 5, Step12, 220, 260, {40, 80, 120, 160, 200}};
const FanRow Boss3Fan5B{&Boss3State, 210, 80, 5, Step12, 220, 260, {40, 80, 120, 160, 200}};
const FanRow Boss3Fan5C{&Boss3State, 210, 180, 5, Step12, 220, 260, {40, 80, 120, 160, 200}};
const FanRow Boss3Fan7A{&Boss3State, 210, 130, 7, Step12, 200, 210, {35, 70, 120, 160, 200}};
const FanRow Boss3Fan7B{&Boss3State, 210, 80, 7, Step12, 200, 210, {35, 70, 120, 160, 200}};
const FanRow Boss3Fan7C{&Boss3State, 210, 180, 7, Step12, 200, 210, {35, 70, 120, 160, 200}};

}  // namespace

void Boss1Fan5AFire(int i, int first) { FanFire(Boss1Fan5ATable, Boss1Fan5A, i, first); }
void Boss1Fan5ALaunch(int) { FanLaunch(Boss1Fan5ATable, Boss1Fan5A, Boss1Fan5AFire); }
void Boss1Fan5AMove(int) { FanMove(Boss1Fan5ATable); }
void Boss1Fan5ADraw(int) { FanDraw(Boss1Fan5ATable); }

void Boss1Fan7Fire(int i, int first) { FanFire(Boss1Fan7Table, Boss1Fan7, i, first); }
void Boss1Fan7Launch(int) { FanLaunch(Boss1Fan7Table, Boss1Fan7, Boss1Fan7Fire); }
void Boss1Fan7Move(int) { FanMove(Boss1Fan7Table); }
void Boss1Fan7Draw(int) { FanDraw(Boss1Fan7Table); }

void Boss1Fan5BFire(int i, int first) { FanFire(Boss1Fan5BTable, Boss1Fan5B, i, first); }
void Boss1Fan5BLaunch(int) { FanLaunch(Boss1Fan5BTable, Boss1Fan5B, Boss1Fan5BFire); }
void Boss1Fan5BMove(int) { FanMove(Boss1Fan5BTable); }
void Boss1Fan5BDraw(int) { FanDraw(Boss1Fan5BTable); }

void Boss3Fan5AFire(int i, int first) { FanFire(Boss3Fan5ATable, Boss3Fan5A, i, first); }
void Boss3Fan5ALaunch(int) { FanLaunch(Boss3Fan5ATable, Boss3Fan5A, Boss3Fan5AFire); }
void Boss3Fan5AMove(int) { FanMove(Boss3Fan5ATable); }
void Boss3Fan5ADraw(int) { FanDraw(Boss3Fan5ATable); }

void Boss3Fan5BFire(int i, int first) { FanFire(Boss3Fan5BTable, Boss3Fan5B, i, first); }
void Boss3Fan5BLaunch(int) { FanLaunch(Boss3Fan5BTable, Boss3Fan5B, Boss3Fan5BFire); }
void Boss3Fan5BMove(int) { FanMove(Boss3Fan5BTable); }
void Boss3Fan5BDraw(int) { FanDraw(Boss3Fan5BTable); }

void Boss3Fan5CFire(int i, int first) { FanFire(Boss3Fan5CTable, Boss3Fan5C, i, first); }
void Boss3Fan5CLaunch(int) { FanLaunch(Boss3Fan5CTable, Boss3Fan5C, Boss3Fan5CFire); }
void Boss3Fan5CMove(int) { FanMove(Boss3Fan5CTable); }
void Boss3Fan5CDraw(int) { FanDraw(Boss3Fan5CTable); }

void Boss3Fan7AFire(int i, int first) { FanFire(Boss3Fan7ATable, Boss3Fan7A, i, first); }
void Boss3Fan7ALaunch(int) { FanLaunch(Boss3Fan7ATable, Boss3Fan7A, Boss3Fan7AFire); }
void Boss3Fan7AMove(int) { FanMove(Boss3Fan7ATable); }
void Boss3Fan7ADraw(int) { FanDraw(Boss3Fan7ATable); }

void Boss3Fan7BFire(int i, int first) { FanFire(Boss3Fan7BTable, Boss3Fan7B, i, first); }
void Boss3Fan7BLaunch(int) { FanLaunch(Boss3Fan7BTable, Boss3Fan7B, Boss3Fan7BFire); }
void Boss3Fan7BMove(int) { FanMove(Boss3Fan7BTable); }
void Boss3Fan7BDraw(int) { FanDraw(Boss3Fan7BTable); }

void Boss3Fan7CFire(int i, int first) { FanFire(Boss3Fan7CTable, Boss3Fan7C, i, first); }
void Boss3Fan7CLaunch(int) { FanLaunch(Boss3Fan7CTable, Boss3Fan7C, Boss3Fan7CFire); }
void Boss3Fan7CMove(int) { FanMove(Boss3Fan7CTable); }
void Boss3Fan7CDraw(int) { FanDraw(Boss3Fan7CTable); }
