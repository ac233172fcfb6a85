// AimedRing: rings of N shots spaced evenly over the full circle, the first shot of each
// ring aimed at the ship, each ring fired on its own tick of a repeating launch cycle.
// Every slot is drawn, free or not (a free slot is parked off the field).
#include "bosses/boss_families.h"  // ShotPicture
#include "bosses/boss_weapons.h"
#include "bosses/rings.h"

namespace {

using namespace bossweapon;

// One constant row per ring family. The four templates below read all of a family's settings from
// it, so a family is just its table plus its row.
struct RingRow {
  BossState* boss;  // the muzzle is measured from this boss
  float mx, my;     // muzzle offset
  int size;         // shots per ring
  int rings;
  float speed;      // px/s
  // With the ticks below, Boss2Ring12A fires its six rings at counts 20, 40, 60, 80, 100 and 120
  // of a 140-count cycle.
  int cycle;        // Launch calls per cycle
  // Only the first `rings` entries are used; a row with six rings leaves the other four entries as
  // zero.
  int ticks[10];    // the count at which ring r fires
  Limits limits;
  ShotLook look;
};

// Seven cells per picture; Boss3Ring20 uses the 24-cell look below instead.
constexpr ShotLook Val201Every{DrawMode::EveryCell, {&Val201Picture, 20, 20, 7}};
constexpr ShotLook Val2024Every{DrawMode::EveryCell, {&Val2024Picture, 20, 20, 24}};
// Bosses 6 to 8 draw their rings unanimated, from a picture no code loads.
constexpr ShotLook ShotFixed{DrawMode::EveryFixed, {&ShotPicture, 20, 20, 1}};

// Arms one slot at the boss's muzzle. A slot that is already active is left as it is, so a second
// call for the same slot does nothing.
template <class Slot, size_t N>
void RingFire(Slot (&table)[N], const RingRow& r, int i) {
  // Returns without writing anything when InTable refuses the index.
  if (!InTable(i, 1, N)) return;
  Slot& s = table[i];
  if (s.active != 0) return;
  s.active = 1;
  // The muzzle follows the boss: with boss 2 at (200, 100), Boss2Ring12A starts its shot at (310,
  // 230).
  s.x = r.boss->x + r.mx;
  s.y = r.boss->y + r.my;
  // Speed is set before Aim so that the shot already carries the row's speed.
  s.speed = r.speed;
  // The slot's index in the whole table: the first slot of every ring flies at the aim.
  Aim(s, s.x, s.y, 20.0f, i * 2.0 * Pi / r.size);
}

// fire is the family's exported Fire, so each ring goes through the same checks as any other call
// to Fire.
template <class Slot, size_t N>
void RingLaunch(Slot (&table)[N], const RingRow& r, void (*fire)(int)) {
  // The span holds just the used ticks, and each group is one ring of r.size slots. The lambda
  // drops its second int because ring shots need only their own index.
  LaunchEvenGroups(table, N, r.cycle, std::span<const int>(r.ticks, r.rings), r.size,
                   [fire](int i, int) { fire(i); });
}

// Every ring family uses Shot20Box for contact; only the limits come from the row.
template <class Slot, size_t N>
void RingMove(Slot (&table)[N], const RingRow& r) {
  MoveAimed(table, r.limits, Shot20Box);
}

// The row's look decides how DrawShots draws the table and which picture it uses.
template <class Slot, size_t N>
void RingDraw(Slot (&table)[N], const RingRow& r) {
  DrawShots(table, r.look);
}

// A and B differ only in the x offset of the muzzle, 110 and 310, so the two rings leave 200 px
// apart.
const RingRow Boss2Ring12A{&Boss2State, 110, 130, 12, 6, 140, 140,
                           {20, 40, 60, 80, 100, 120}, FieldLimits, Val201Every};
const RingRow Boss2Ring12B{&Boss2State, 310, 130, 12, 6, 140, 140,
                           {20, 40, 60, 80, 100, 120}, FieldLimits, Val201Every};
// Ring r uses slots 20r to 20r + 19. Slot 23 is at 23 × 18° = 414°, that is 54°, the same
// direction as slot 3.
const RingRow Boss3Ring20{&Boss3State, 220, 220, 20, 10, 140, 340,
                          {30, 60, 90, 120, 150, 180, 210, 240, 270, 300},
                          FieldLimits, Val2024Every};
// The same schedule and muzzle as Ring20, but 30 slower shots per ring and the seven-cell look.
const RingRow Boss3Ring30{&Boss3State, 220, 220, 30, 10, 120, 340,
                          {30, 60, 90, 120, 150, 180, 210, 240, 270, 300},
                          FieldLimits, Val201Every};
// The rings of bosses 4 to 8 stop at 640 and 480.
const RingRow Boss4Ring12A{&Boss4State, 110, 130, 12, 6, 140, 250,
                           {30, 60, 90, 120, 150, 180}, InnerLimits, Val201Every};
// The rings of boss 4 are spread wider than boss 2's: 30 counts apart in a 250-count cycle.
const RingRow Boss4Ring12B{&Boss4State, 310, 130, 12, 6, 140, 250,
                           {30, 60, 90, 120, 150, 180}, InnerLimits, Val201Every};
// The ticks skip 90 and 270, so the ten rings come in groups of 2, 5 and 3, inside a 390-count
// cycle.
const RingRow Boss6Ring30{&Boss6State, 220, 190, 30, 10, 100, 390,
                          {30, 60, 120, 150, 180, 210, 240, 300, 330, 360},
                          InnerLimits, ShotFixed};
// Uneven spacing: two rings 20 counts apart, then four more 20 apart after a gap of 40.
const RingRow Boss7Ring12A{&Boss7State, 140, 130, 12, 6, 140, 200,
                           {30, 50, 90, 110, 130, 150}, InnerLimits, ShotFixed};
const RingRow Boss7Ring12B{&Boss7State, 340, 130, 12, 6, 140, 200,
                           {30, 50, 90, 110, 130, 150}, InnerLimits, ShotFixed};
// The same ticks as boss 3's rings, with slower shots at 100 px/s and a muzzle at (230, 230).
const RingRow Boss8Ring30{&Boss8State, 230, 230, 30, 10, 100, 340,
                          {30, 60, 90, 120, 150, 180, 210, 240, 270, 300},
                          InnerLimits, ShotFixed};

}  // namespace

// Fire takes the slot index. Its family's Launch passes it as the callback, so there is one path
// for arming a slot.
void Boss2Ring12AFire(int i) { RingFire(Boss2Ring12ATable, Boss2Ring12A, i); }
// The int parameter of Launch, Move and Draw is ignored.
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

void Boss4Ring12AFire(int i) { RingFire(Boss4Ring12ATable, Boss4Ring12A, i); }
void Boss4Ring12ALaunch(int) { RingLaunch(Boss4Ring12ATable, Boss4Ring12A, Boss4Ring12AFire); }
void Boss4Ring12AMove(int) { RingMove(Boss4Ring12ATable, Boss4Ring12A); }
void Boss4Ring12ADraw(int) { RingDraw(Boss4Ring12ATable, Boss4Ring12A); }

void Boss4Ring12BFire(int i) { RingFire(Boss4Ring12BTable, Boss4Ring12B, i); }
void Boss4Ring12BLaunch(int) { RingLaunch(Boss4Ring12BTable, Boss4Ring12B, Boss4Ring12BFire); }
void Boss4Ring12BMove(int) { RingMove(Boss4Ring12BTable, Boss4Ring12B); }
void Boss4Ring12BDraw(int) { RingDraw(Boss4Ring12BTable, Boss4Ring12B); }

// 300 slots make ten rings of thirty; each shot is 12° from the next.
void Boss6Ring30Fire(int i) { RingFire(Boss6Ring30Table, Boss6Ring30, i); }
void Boss6Ring30Launch(int) { RingLaunch(Boss6Ring30Table, Boss6Ring30, Boss6Ring30Fire); }
void Boss6Ring30Move(int) { RingMove(Boss6Ring30Table, Boss6Ring30); }
void Boss6Ring30Draw(int) { RingDraw(Boss6Ring30Table, Boss6Ring30); }

void Boss7Ring12AFire(int i) { RingFire(Boss7Ring12ATable, Boss7Ring12A, i); }
void Boss7Ring12ALaunch(int) { RingLaunch(Boss7Ring12ATable, Boss7Ring12A, Boss7Ring12AFire); }
void Boss7Ring12AMove(int) { RingMove(Boss7Ring12ATable, Boss7Ring12A); }
void Boss7Ring12ADraw(int) { RingDraw(Boss7Ring12ATable, Boss7Ring12A); }

void Boss7Ring12BFire(int i) { RingFire(Boss7Ring12BTable, Boss7Ring12B, i); }
void Boss7Ring12BLaunch(int) { RingLaunch(Boss7Ring12BTable, Boss7Ring12B, Boss7Ring12BFire); }
void Boss7Ring12BMove(int) { RingMove(Boss7Ring12BTable, Boss7Ring12B); }
void Boss7Ring12BDraw(int) { RingDraw(Boss7Ring12BTable, Boss7Ring12B); }

// The last family of the file has the same four entry points as every other ring family.
void Boss8Ring30Fire(int i) { RingFire(Boss8Ring30Table, Boss8Ring30, i); }
void Boss8Ring30Launch(int) { RingLaunch(Boss8Ring30Table, Boss8Ring30, Boss8Ring30Fire); }
void Boss8Ring30Move(int) { RingMove(Boss8Ring30Table, Boss8Ring30); }
void Boss8Ring30Draw(int) { RingDraw(Boss8Ring30Table, Boss8Ring30); }
