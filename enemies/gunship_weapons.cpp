// The gunships' weapons: aimed fans of five and rings of twelve, falling and spreading pairs,
// Zak51D's square of four and the two growing lasers. Each family is one engine over a
// constant row per group; every group keeps its own table and its own named routines.
#include "enemies/enemy_template.h"
#include "enemies/gunships.h"
#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "world/contact.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/screen.h"
#include "world/state.h"

namespace {

constexpr float Bottom() { return static_cast<float>(screen::PlayBottom); }

// The ship box of the 40x40 pair cells.
constexpr ContactBox PairContact{0.0f, 20.0f, 0.0f, 20.0f};

// ---------------------------------------------------------------- fans and rings

// The launched fans and rings of the enemy template: shots from the gunship's muzzle, freed
// beyond x 800 or the field's bottom.
// Each row: table, slots, shots per volley, the slots' launch timer, gunship, muzzle offset,
// speed, angle between neighbours, launch cycle, volley ticks, picture and its cells, the
// right and bottom edges.
using GunshipFan = enemy::FanGroup<AimedShot, EnemyRecord>;
using enemy::Deg12;
using enemy::Deg30;

constexpr GunshipFan Zak50AShot1{Zak50AShot1Table, 25, 5, &AimedShot::launchTimer, &Zak50AState,
                                 92, 70, 280.0f, Deg12, 80, {15, 30, 45, 60, 75},
                                 &Val1624Picture, 24, 800.0f, Bottom()};
constexpr GunshipFan Zak50BShot3{Zak50BShot3Table, 25, 5, &AimedShot::launchTimer, &Zak50BState,
                                 92, 70, 280.0f, Deg12, 80, {15, 30, 45, 60, 65},
                                 &Val1624Picture, 24, 800.0f, Bottom()};
constexpr GunshipFan Zak50BShot4{Zak50BShot4Table, 25, 5, &AimedShot::launchTimer, &Zak50BState,
                                 2, 70, 160.0f, Deg12, 370, {60, 120, 180, 240, 300},
                                 &Val3Picture, 16, 800.0f, Bottom()};
constexpr GunshipFan Zak50BShot5{Zak50BShot5Table, 25, 5, &AimedShot::launchTimer, &Zak50BState,
                                 222, 70, 160.0f, Deg12, 370, {60, 120, 180, 240, 300},
                                 &Val3Picture, 16, 800.0f, Bottom()};
constexpr GunshipFan Zak51CShot3{Zak51CShot3Table, 25, 5, &AimedShot::launchTimer, &Zak51CState,
                                 92, 70, 130.0f, Deg12, 430, {70, 140, 210, 280, 350},
                                 &Val3Picture, 16, 800.0f, Bottom()};
constexpr GunshipFan Zak51CShot4{Zak51CShot4Table, 120, 12, &AimedShot::launchTimer,
                                 &Zak51CState, 92, 32, 150.0f, Deg30, 660,
                                 {60, 120, 180, 240, 300, 360, 420, 480, 540, 600},
                                 &Val3Picture, 16, 800.0f, Bottom()};

// A fan spreads -24..+24 degrees around the aim, turned by the slot's place in it less two
// steps; a ring turns each slot by its number of steps, the first of every ring on the aim.
void FanFire(const GunshipFan& g, int slot, int first) {
  enemy::FanArm(g, slot, static_cast<float>(slot - first) * g.step, 2.0f * g.step);
}
void RingFire(const GunshipFan& g, int slot) {
  enemy::FanArm(g, slot, static_cast<float>(slot) * g.step, 0.0f);
}

// ---------------------------------------------------------------- pairs

struct PairGroup {
  AimedShot* table;  // 20 slots, pair k in slots 2k and 2k + 1
  const EnemyRecord* gunship;
  int firstX, secondX;  // x of the pair's shots from the gunship's left edge
  float fall;           // px/s down
  float drift;          // px/s apart: the first shot left, the second right
  int firstCell, secondCell;  // left edge of each shot's 40x40 cell
};
constexpr int PairSlots = 20;
constexpr int PairCycle = 150;
// Ticks 150 and 160 lie beyond the cycle: pairs 8 and 9 never fire.
constexpr int PairTicks[10] = {10, 20, 30, 70, 80, 90, 130, 140, 150, 160};

constexpr PairGroup Zak50BShot1{Zak50BShot1Table, &Zak50BState, 60, 140, 280.0f, 0.0f, 120, 120};
constexpr PairGroup Zak50BShot2{Zak50BShot2Table, &Zak50BState, 60, 140, 250.0f, 120.0f, 80, 160};
constexpr PairGroup Zak51CShot1{Zak51CShot1Table, &Zak51CState, 40, 120, 280.0f, 0.0f, 120, 120};
constexpr PairGroup Zak51CShot2{Zak51CShot2Table, &Zak51CState, 40, 120, 250.0f, 120.0f, 80, 160};

void PairLaunch(const PairGroup& g, void (*fire)(int slot, int first)) {
  for (int s = 0; s < PairSlots; ++s) {
    AimedShot& shot = g.table[s];
    shot.launchTimer += 1;
    if (shot.launchTimer >= PairCycle) shot.launchTimer = 0;
  }
  for (int k = 0; k < PairSlots / 2; ++k) {
    for (int s = 2 * k; s < 2 * k + 2; ++s) {
      if (g.table[s].launchTimer == PairTicks[k]) fire(s, 2 * k);
    }
  }
}

// Arms a free slot and puts both shots of its pair under the gunship, also a partner that is
// already falling.
void PairFire(const PairGroup& g, int slot, int first) {
  AimedShot& s = g.table[slot];
  if (s.active != 0) return;
  s.active = 1;
  g.table[first].x = g.gunship->x + static_cast<float>(g.firstX);
  g.table[first + 1].x = g.gunship->x + static_cast<float>(g.secondX);
  s.y = g.gunship->y + 130.0f;
}

void PairMove(const PairGroup& g) {
  for (int i = 0; i < PairSlots; ++i) {
    AimedShot& s = g.table[i];
    if (s.active == 0) continue;
    if (g.drift != 0.0f) {
      if (i % 2 == 0) {
        s.x -= g.drift * FrameTime;
      } else {
        s.x += g.drift * FrameTime;
      }
    }
    s.y += g.fall * FrameTime;
    if (s.y > Bottom() || BulletClear == 1) Park(s);
    TouchesShip(s.x, s.y, PairContact);
  }
}

void PairDraw(const PairGroup& g) {
  for (int i = 0; i < PairSlots; ++i) {
    const AimedShot& s = g.table[i];
    const int left = (i % 2 == 0) ? g.firstCell : g.secondCell;
    elDraw::Put(static_cast<int>(s.x), static_cast<int>(s.y), PairPicture, left, 0, left + 40, 40);
  }
}

// ---------------------------------------------------------------- growing lasers

struct LaserKind {
  BeamState* beam;
  const EnemyRecord* gunship;
};
constexpr LaserKind Zak51CLaser{&Zak51CBeam, &Zak51CState};
constexpr LaserKind Zak51DLaser{&Zak51DBeam, &Zak51DState};

constexpr int LaserMuzzleX = 85;
constexpr int LaserMuzzleY = 95;
constexpr float LaserSpeed = 520.0f;
constexpr int LaserGrowth = 4;
constexpr int LaserMaxLength = 240;
constexpr int LaserLeaveX = -270;

void LaserIdle(BeamState& b) { Park(b); }

void LaserFire(const LaserKind& k) {
  BeamState& b = *k.beam;
  if (b.active != 0) return;
  b.active = 1;
  b.x = static_cast<int>(k.gunship->x) + LaserMuzzleX;
  b.y = static_cast<int>(k.gunship->y) + LaserMuzzleY;
  b.length = 0;
  b.speed = LaserSpeed;
}

// Whole pixels per call: the step is truncated before it is taken.
void LaserMove(const LaserKind& k) {
  BeamState& b = *k.beam;
  if (b.active != 0) b.x -= static_cast<int>(FrameTime * b.speed);
  if (b.y > screen::PlayBottom) LaserIdle(b);
  if (b.x < LaserLeaveX) LaserIdle(b);
}

// Grows, draws and tests on every call, idle too (the idle strip lies outside the field).
void LaserDraw(const LaserKind& k) {
  BeamState& b = *k.beam;
  b.length += LaserGrowth;
  if (b.length >= LaserMaxLength) b.length = LaserMaxLength;
  elDraw::Put(b.x, b.y, Lz1Picture, 0, 0, b.length, 20);
  const ContactBox box{static_cast<float>(30 - b.length), 60.0f, -14.0f, 54.0f};
  TouchesShip(static_cast<float>(b.x), static_cast<float>(b.y), box);
}

}  // namespace

// ---------------------------------------------------------------- the named routines

void Zak50AShot1Launch() { enemy::FanLaunch(Zak50AShot1, Zak50AShot1Fire); }
void Zak50AShot1Fire(int slot, int first) { FanFire(Zak50AShot1, slot, first); }
void Zak50AShot1Move() { enemy::FanMove(Zak50AShot1); }
void Zak50AShot1Draw() { enemy::FanDraw(Zak50AShot1); }

void Zak50BShot3Launch() { enemy::FanLaunch(Zak50BShot3, Zak50BShot3Fire); }
void Zak50BShot3Fire(int slot, int first) { FanFire(Zak50BShot3, slot, first); }
void Zak50BShot3Move() { enemy::FanMove(Zak50BShot3); }
void Zak50BShot3Draw() { enemy::FanDraw(Zak50BShot3); }

void Zak50BShot4Launch() { enemy::FanLaunch(Zak50BShot4, Zak50BShot4Fire); }
void Zak50BShot4Fire(int slot, int first) { FanFire(Zak50BShot4, slot, first); }
void Zak50BShot4Move() { enemy::FanMove(Zak50BShot4); }
void Zak50BShot4Draw() { enemy::FanDraw(Zak50BShot4); }

void Zak50BShot5Launch() { enemy::FanLaunch(Zak50BShot5, Zak50BShot5Fire); }
void Zak50BShot5Fire(int slot, int first) { FanFire(Zak50BShot5, slot, first); }
void Zak50BShot5Move() { enemy::FanMove(Zak50BShot5); }
void Zak50BShot5Draw() { enemy::FanDraw(Zak50BShot5); }

void Zak51CShot3Launch() { enemy::FanLaunch(Zak51CShot3, Zak51CShot3Fire); }
void Zak51CShot3Fire(int slot, int first) { FanFire(Zak51CShot3, slot, first); }
void Zak51CShot3Move() { enemy::FanMove(Zak51CShot3); }
void Zak51CShot3Draw() { enemy::FanDraw(Zak51CShot3); }

void Zak51CShot4Launch() {
  enemy::FanLaunch(Zak51CShot4, [](int slot, int) { Zak51CShot4Fire(slot); });
}
void Zak51CShot4Fire(int slot) { RingFire(Zak51CShot4, slot); }
void Zak51CShot4Move() { enemy::FanMove(Zak51CShot4); }
void Zak51CShot4Draw() { enemy::FanDraw(Zak51CShot4); }

void Zak50BShot1Launch() { PairLaunch(Zak50BShot1, Zak50BShot1Fire); }
void Zak50BShot1Fire(int slot, int first) { PairFire(Zak50BShot1, slot, first); }
void Zak50BShot1Move() { PairMove(Zak50BShot1); }
void Zak50BShot1Draw() { PairDraw(Zak50BShot1); }

void Zak50BShot2Launch() { PairLaunch(Zak50BShot2, Zak50BShot2Fire); }
void Zak50BShot2Fire(int slot, int first) { PairFire(Zak50BShot2, slot, first); }
void Zak50BShot2Move() { PairMove(Zak50BShot2); }
void Zak50BShot2Draw() { PairDraw(Zak50BShot2); }

void Zak51CShot1Launch() { PairLaunch(Zak51CShot1, Zak51CShot1Fire); }
void Zak51CShot1Fire(int slot, int first) { PairFire(Zak51CShot1, slot, first); }
void Zak51CShot1Move() { PairMove(Zak51CShot1); }
void Zak51CShot1Draw() { PairDraw(Zak51CShot1); }

void Zak51CShot2Launch() { PairLaunch(Zak51CShot2, Zak51CShot2Fire); }
void Zak51CShot2Fire(int slot, int first) { PairFire(Zak51CShot2, slot, first); }
void Zak51CShot2Move() { PairMove(Zak51CShot2); }
void Zak51CShot2Draw() { PairDraw(Zak51CShot2); }

// The square of four: each slot armed in the call places all four shots from Zak51D's
// position, those already falling too.
void Zak51DShot1Fire() {
  const EnemyRecord& g = Zak51DState;
  for (int s = 0; s < 4; ++s) {
    if (Zak51DShot1Table[s].active != 0) continue;
    Zak51DShot1Table[s].active = 1;
    constexpr int Corner[4][2] = {{120, 90}, {120, 120}, {60, 120}, {60, 90}};
    for (int i = 0; i < 4; ++i) {
      Zak51DShot1Table[i].x = g.x + static_cast<float>(Corner[i][0]);
      Zak51DShot1Table[i].y = g.y + static_cast<float>(Corner[i][1]);
    }
  }
}

void Zak51DShot1Move() {
  for (PlainShot& s : Zak51DShot1Table) {
    if (s.active == 0) continue;
    s.vy = 140.0f;
    s.y += s.vy * FrameTime;
    if (s.y > Bottom() || BulletClear == 1) Park(s);
    TouchesShip(s.x, s.y, Shot20Box);
  }
}

void Zak51DShot1Draw() {
  for (PlainShot& s : Zak51DShot1Table) {
    const int left = 20 * s.frame;
    elDraw::Put(static_cast<int>(s.x), static_cast<int>(s.y), Val201Picture, left, 0, left + 20, 20);
    s.frame += 1;
    if (s.frame >= 7) s.frame = 0;
  }
}

void Zak51CBeamFire() { LaserFire(Zak51CLaser); }
void Zak51CBeamMove() { LaserMove(Zak51CLaser); }
void Zak51CBeamDraw() { LaserDraw(Zak51CLaser); }

void Zak51DBeamFire() { LaserFire(Zak51DLaser); }
void Zak51DBeamMove() { LaserMove(Zak51DLaser); }
void Zak51DBeamDraw() { LaserDraw(Zak51DLaser); }
