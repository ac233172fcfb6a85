// AimedFan: five fans of n shots per table, each fan centred on the ship and fired on its
// own tick of a repeating launch cycle. One engine over a constant row per family.
#include "bosses/boss_families.h"  // ShotPicture
#include "bosses/boss_weapons.h"
#include "bosses/fans.h"

namespace {

using namespace bossweapon;

// One constant row per fan family, shared by Fire, Launch, Move and Draw; the table is passed
// alongside it. The table length N must be five times n so that the five fans of ticks fit, as the
// tables in fans.h are sized.
struct FanRow {
  BossState* boss;  // the muzzle is measured from this boss
  float mx, my;     // muzzle offset
  int n;            // shots per fan: 3, 5 or 7
  double step;      // radians between neighbouring shots
  float speed;      // px/s
  int cycle;        // Launch calls per cycle
  int ticks[5];     // the count at which fan g fires
  // Passed to MoveAimed; bosses 4 and 5 replace it with InnerLimits.
  Limits limits = FieldLimits;
  // Defaults to 24 cells of Val2024 drawn in ActiveCells mode; bosses 4 and 5 override it.
  ShotLook look = {DrawMode::ActiveCells, {&Val2024Picture, 20, 20, 24}};
};

// With five shots, a 12-degree step spreads a fan from -24 to +24 degrees about the aim; with
// seven it reaches 36.
constexpr double Step12 = 2.0 * Pi / 30.0;  // 12 degrees
// Used only by Boss1Fan5B, narrowing its five shots to -8 to +8 degrees.
constexpr double Step4 = 2.0 * Pi / 90.0;   // 4 degrees

// The fans of bosses 4 and 5 stop at 640 and 480 and draw every slot.
constexpr ShotLook Val201Every{DrawMode::EveryCell, {&Val201Picture, 20, 20, 7}};
constexpr ShotLook ShotFixed{DrawMode::EveryFixed, {&ShotPicture, 20, 20, 1}};

// Fires one shot, slot i, of the fan whose first slot is first; LaunchEvenGroups calls it through
// the fire pointer. It does nothing when InTable rejects i or the n-slot run from first, or when
// slot i is still live, so a fan whose earlier shots are still flying comes out with gaps.
template <class Slot, size_t N>
void FanFire(Slot (&table)[N], const FanRow& r, int i, int first) {
  if (!InTable(i, 1, N) || !InTable(first, r.n, N)) return;
  Slot& s = table[i];
  if (s.active != 0) return;
  s.active = 1;
  s.x = r.boss->x + r.mx;
  s.y = r.boss->y + r.my;
  s.speed = r.speed;
  // half centres the fan on the aim. With n 5, a 12-degree step and first 10, slot 10 gets -24
  // degrees, slot 12 gets 0 and slot 14 gets +24. n is odd in every row, so the middle shot has
  // offset zero.
  const int half = (r.n - 1) / 2;
  const double offset = (i - first) * r.step - half * r.step;
  // Every shot of a fan leaves the same muzzle point and differs only in its offset. The boss's
  // position is read per shot.
  Aim(s, s.x, s.y, 20.0f, offset);
}

template <class Slot, size_t N>
void FanLaunch(Slot (&table)[N], const FanRow& r, void (*fire)(int, int)) {
  LaunchEvenGroups(table, N, r.cycle, r.ticks, r.n, fire);
}

template <class Slot, size_t N>
void FanMove(Slot (&table)[N], const FanRow& r) {
  MoveAimed(table, r.limits, Shot20Box);
}

template <class Slot, size_t N>
void FanDraw(Slot (&table)[N], const FanRow& r) {
  DrawShots(table, r.look);
}

// Boss1Fan5A has 260 calls per cycle, with a fan every 40 calls from 40 to 200, then 60 quiet
// calls before the next cycle.
const FanRow Boss1Fan5A{&Boss1State, 210, 130, 5, Step12, 220, 260, {40, 80, 120, 160, 200}};
// Its ticks come 35 apart, then 50, then 40, in a cycle of 210.
const FanRow Boss1Fan7{&Boss1State, 210, 130, 7, Step12, 200, 210, {35, 70, 120, 160, 200}};
// A fast burst: two fans 10 calls apart, then three more at 90, 100 and 110, from a muzzle 145 to
// the right and 220 down, with the 4-degree step.
const FanRow Boss1Fan5B{&Boss1State, 145, 220, 5, Step4, 220, 150, {20, 30, 90, 100, 110}};
// Boss 3's six fans differ only in muzzle height (80, 130 or 180) and in n. Their timing and speed
// copy boss 1's five- and seven-shot rows.
const FanRow Boss3Fan5A{&Boss3State, 210, 130, 5, Step12, 220, 260, {40, 80, 120, 160, 200}};
const FanRow Boss3Fan5B{&Boss3State, 210, 80, 5, Step12, 220, 260, {40, 80, 120, 160, 200}};
const FanRow Boss3Fan5C{&Boss3State, 210, 180, 5, Step12, 220, 260, {40, 80, 120, 160, 200}};
const FanRow Boss3Fan7A{&Boss3State, 210, 130, 7, Step12, 200, 210, {35, 70, 120, 160, 200}};
const FanRow Boss3Fan7B{&Boss3State, 210, 80, 7, Step12, 200, 210, {35, 70, 120, 160, 200}};
const FanRow Boss3Fan7C{&Boss3State, 210, 180, 7, Step12, 200, 210, {35, 70, 120, 160, 200}};

// Two three-shot fans from muzzles 300 pixels apart, at 60 and 360.
const FanRow Boss4Fan3A{&Boss4State, 60, 100, 3, Step12, 150, 200, {20, 40, 90, 110, 160},
                        InnerLimits, Val201Every};
const FanRow Boss4Fan3B{&Boss4State, 360, 100, 3, Step12, 150, 200, {20, 40, 90, 110, 160},
                        InnerLimits, Val201Every};
// The count of a cycle of 150 runs 1 to 149 and then 0: the tick 150 never comes, so fan 4
// (slots 28 to 34) of the seven-shot fans of boss 5 is never fired.
const FanRow Boss5Fan7A{&Boss5State, 50, 80, 7, Step12, 200, 150, {30, 60, 90, 120, 150},
                        InnerLimits, ShotFixed};
// The same as 7A, but from x 210, 160 pixels further right.
const FanRow Boss5Fan7B{&Boss5State, 210, 80, 7, Step12, 200, 150, {30, 60, 90, 120, 150},
                        InnerLimits, ShotFixed};
// Boss 5's five-shot fans reuse boss 4's cycle, ticks, speed and look, from muzzles at 30 and 330.
const FanRow Boss5Fan5A{&Boss5State, 30, 130, 5, Step12, 150, 200, {20, 40, 90, 110, 160},
                        InnerLimits, Val201Every};
const FanRow Boss5Fan5B{&Boss5State, 330, 130, 5, Step12, 150, 200, {20, 40, 90, 110, 160},
                        InnerLimits, Val201Every};

}  // namespace

// Each family exports Fire with (slot, first slot of the fan) for LaunchEvenGroups, plus Launch,
// Move and Draw, whose int argument is ignored.
void Boss1Fan5AFire(int i, int first) { FanFire(Boss1Fan5ATable, Boss1Fan5A, i, first); }
// Launch passes this family's own Fire back in as the callback, which is how Fire reaches the
// right table.
void Boss1Fan5ALaunch(int) { FanLaunch(Boss1Fan5ATable, Boss1Fan5A, Boss1Fan5AFire); }
void Boss1Fan5AMove(int) { FanMove(Boss1Fan5ATable, Boss1Fan5A); }
void Boss1Fan5ADraw(int) { FanDraw(Boss1Fan5ATable, Boss1Fan5A); }

void Boss1Fan7Fire(int i, int first) { FanFire(Boss1Fan7Table, Boss1Fan7, i, first); }
void Boss1Fan7Launch(int) { FanLaunch(Boss1Fan7Table, Boss1Fan7, Boss1Fan7Fire); }
void Boss1Fan7Move(int) { FanMove(Boss1Fan7Table, Boss1Fan7); }
void Boss1Fan7Draw(int) { FanDraw(Boss1Fan7Table, Boss1Fan7); }

void Boss1Fan5BFire(int i, int first) { FanFire(Boss1Fan5BTable, Boss1Fan5B, i, first); }
void Boss1Fan5BLaunch(int) { FanLaunch(Boss1Fan5BTable, Boss1Fan5B, Boss1Fan5BFire); }
void Boss1Fan5BMove(int) { FanMove(Boss1Fan5BTable, Boss1Fan5B); }
void Boss1Fan5BDraw(int) { FanDraw(Boss1Fan5BTable, Boss1Fan5B); }

void Boss3Fan5AFire(int i, int first) { FanFire(Boss3Fan5ATable, Boss3Fan5A, i, first); }
void Boss3Fan5ALaunch(int) { FanLaunch(Boss3Fan5ATable, Boss3Fan5A, Boss3Fan5AFire); }
void Boss3Fan5AMove(int) { FanMove(Boss3Fan5ATable, Boss3Fan5A); }
void Boss3Fan5ADraw(int) { FanDraw(Boss3Fan5ATable, Boss3Fan5A); }

void Boss3Fan5BFire(int i, int first) { FanFire(Boss3Fan5BTable, Boss3Fan5B, i, first); }
void Boss3Fan5BLaunch(int) { FanLaunch(Boss3Fan5BTable, Boss3Fan5B, Boss3Fan5BFire); }
void Boss3Fan5BMove(int) { FanMove(Boss3Fan5BTable, Boss3Fan5B); }
void Boss3Fan5BDraw(int) { FanDraw(Boss3Fan5BTable, Boss3Fan5B); }

void Boss3Fan5CFire(int i, int first) { FanFire(Boss3Fan5CTable, Boss3Fan5C, i, first); }
void Boss3Fan5CLaunch(int) { FanLaunch(Boss3Fan5CTable, Boss3Fan5C, Boss3Fan5CFire); }
void Boss3Fan5CMove(int) { FanMove(Boss3Fan5CTable, Boss3Fan5C); }
void Boss3Fan5CDraw(int) { FanDraw(Boss3Fan5CTable, Boss3Fan5C); }

void Boss3Fan7AFire(int i, int first) { FanFire(Boss3Fan7ATable, Boss3Fan7A, i, first); }
void Boss3Fan7ALaunch(int) { FanLaunch(Boss3Fan7ATable, Boss3Fan7A, Boss3Fan7AFire); }
void Boss3Fan7AMove(int) { FanMove(Boss3Fan7ATable, Boss3Fan7A); }
void Boss3Fan7ADraw(int) { FanDraw(Boss3Fan7ATable, Boss3Fan7A); }

void Boss3Fan7BFire(int i, int first) { FanFire(Boss3Fan7BTable, Boss3Fan7B, i, first); }
void Boss3Fan7BLaunch(int) { FanLaunch(Boss3Fan7BTable, Boss3Fan7B, Boss3Fan7BFire); }
void Boss3Fan7BMove(int) { FanMove(Boss3Fan7BTable, Boss3Fan7B); }
void Boss3Fan7BDraw(int) { FanDraw(Boss3Fan7BTable, Boss3Fan7B); }

void Boss3Fan7CFire(int i, int first) { FanFire(Boss3Fan7CTable, Boss3Fan7C, i, first); }
void Boss3Fan7CLaunch(int) { FanLaunch(Boss3Fan7CTable, Boss3Fan7C, Boss3Fan7CFire); }
void Boss3Fan7CMove(int) { FanMove(Boss3Fan7CTable, Boss3Fan7C); }
void Boss3Fan7CDraw(int) { FanDraw(Boss3Fan7CTable, Boss3Fan7C); }

void Boss4Fan3AFire(int i, int first) { FanFire(Boss4Fan3ATable, Boss4Fan3A, i, first); }
void Boss4Fan3ALaunch(int) { FanLaunch(Boss4Fan3ATable, Boss4Fan3A, Boss4Fan3AFire); }
void Boss4Fan3AMove(int) { FanMove(Boss4Fan3ATable, Boss4Fan3A); }
void Boss4Fan3ADraw(int) { FanDraw(Boss4Fan3ATable, Boss4Fan3A); }

void Boss4Fan3BFire(int i, int first) { FanFire(Boss4Fan3BTable, Boss4Fan3B, i, first); }
void Boss4Fan3BLaunch(int) { FanLaunch(Boss4Fan3BTable, Boss4Fan3B, Boss4Fan3BFire); }
void Boss4Fan3BMove(int) { FanMove(Boss4Fan3BTable, Boss4Fan3B); }
void Boss4Fan3BDraw(int) { FanDraw(Boss4Fan3BTable, Boss4Fan3B); }

void Boss5Fan7AFire(int i, int first) { FanFire(Boss5Fan7ATable, Boss5Fan7A, i, first); }
void Boss5Fan7ALaunch(int) { FanLaunch(Boss5Fan7ATable, Boss5Fan7A, Boss5Fan7AFire); }
void Boss5Fan7AMove(int) { FanMove(Boss5Fan7ATable, Boss5Fan7A); }
void Boss5Fan7ADraw(int) { FanDraw(Boss5Fan7ATable, Boss5Fan7A); }

void Boss5Fan7BFire(int i, int first) { FanFire(Boss5Fan7BTable, Boss5Fan7B, i, first); }
void Boss5Fan7BLaunch(int) { FanLaunch(Boss5Fan7BTable, Boss5Fan7B, Boss5Fan7BFire); }
void Boss5Fan7BMove(int) { FanMove(Boss5Fan7BTable, Boss5Fan7B); }
void Boss5Fan7BDraw(int) { FanDraw(Boss5Fan7BTable, Boss5Fan7B); }

void Boss5Fan5AFire(int i, int first) { FanFire(Boss5Fan5ATable, Boss5Fan5A, i, first); }
void Boss5Fan5ALaunch(int) { FanLaunch(Boss5Fan5ATable, Boss5Fan5A, Boss5Fan5AFire); }
void Boss5Fan5AMove(int) { FanMove(Boss5Fan5ATable, Boss5Fan5A); }
void Boss5Fan5ADraw(int) { FanDraw(Boss5Fan5ATable, Boss5Fan5A); }

void Boss5Fan5BFire(int i, int first) { FanFire(Boss5Fan5BTable, Boss5Fan5B, i, first); }
void Boss5Fan5BLaunch(int) { FanLaunch(Boss5Fan5BTable, Boss5Fan5B, Boss5Fan5BFire); }
void Boss5Fan5BMove(int) { FanMove(Boss5Fan5BTable, Boss5Fan5B); }
void Boss5Fan5BDraw(int) { FanDraw(Boss5Fan5BTable, Boss5Fan5B); }
