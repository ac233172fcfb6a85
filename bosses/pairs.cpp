// Falling pairs and trios: shots dropped from fixed points below a boss on a timed schedule.
// A pair family holds ten pairs (slots 2k, 2k + 1: left and right half); a trio family ten
// trios (slots 3t, 3t + 1, 3t + 2: top, middle, bottom). Every slot of a table counts Launch
// calls in lock step; each group fires on its own tick of the cycle.
#include <array>

#include "bosses/boss_families.h"
#include "bosses/boss_weapons.h"
#include "bosses/pairs.h"
#include "world/park.h"

namespace {

using namespace bossweapon;

// How a pair travels.
enum class PairMotion {
  Falls,    // down at the fall speed
  GoesLeft  // left at the fall speed; the pair stands one half above the other
};

// How the halves of a falling pair move apart: every Move makes `passes` passes over every
// slot, free or not, each moving a left half by -step and a right half by +step px/s.
struct Apart {
  float step = 0.0f;
  int passes = 0;
};
// The spreading kind: 120 px/s each, once per Move.
constexpr Apart Spreading{120.0f, 1};
// The drifting kind: 10 px/s each, twice per Move.
constexpr Apart Drifting{10.0f, 2};

struct PairRow {
  PlainShot* table;  // 20 slots
  BossState* boss;
  PairMotion motion;
  // Falls: the halves start at boss x + half[0] and + half[1], at boss y + drop.
  // GoesLeft: the halves start at boss y + half[0] and + half[1], at boss x + drop.
  float half[2];
  float drop;
  int cycle;
  std::array<int, 10> ticks;
  float speed;  // px/s along the flight
  ContactBox box;
  const int32_t* picture;
  Cell cell[2];  // left (even) and right (odd) half
  Apart apart = {};
};

constexpr int PairSlots = 20;
// A left-moving pair is gone once its 40-pixel picture has passed the left edge.
constexpr float LeftGone = -40.0f;
// The falling shots of these families are freed 480 pixels down in both builds.
constexpr float DropLimit = 480.0f;

void PairFire(const PairRow& r, int slot, int first) {
  if (!InTable(slot, 1, PairSlots) || !InTable(first, 2, PairSlots)) return;
  PlainShot* t = r.table;
  if (t[slot].active != 0) return;
  t[slot].active = 1;
  if (r.motion == PairMotion::GoesLeft) {
    t[first].y = r.boss->y + r.half[0];
    t[first + 1].y = r.boss->y + r.half[1];
    t[slot].x = r.boss->x + r.drop;
  } else {
    t[first].x = r.boss->x + r.half[0];
    t[first + 1].x = r.boss->x + r.half[1];
    t[slot].y = r.boss->y + r.drop;
  }
}

void PairLaunch(const PairRow& r, void (*fire)(int, int)) {
  LaunchEvenGroups(r.table, PairSlots, r.cycle, r.ticks, 2, fire);
}

void PairMove(const PairRow& r) {
  PlainShot* t = r.table;
  for (int pass = 0; pass < r.apart.passes; ++pass) {
    for (int i = 0; i < PairSlots; ++i) {
      t[i].x += (i % 2 == 0 ? -r.apart.step : r.apart.step) * FrameTime;
    }
  }
  for (int i = 0; i < PairSlots; ++i) {
    PlainShot& s = t[i];
    if (s.active == 0) continue;
    bool gone;
    if (r.motion == PairMotion::GoesLeft) {
      s.vx = -r.speed;
      s.x += FrameTime * s.vx;
      gone = s.x < LeftGone;
    } else {
      s.vy = r.speed;
      s.y += FrameTime * s.vy;
      gone = s.y > DropLimit;
    }
    if (gone || BulletClear == 1) {
      Park(s);
      continue;
    }
    TouchesShip(s.x, s.y, r.box);
  }
}

void PairDraw(const PairRow& r) {
  for (int i = 0; i < PairSlots; ++i) {
    const Cell& c = r.cell[i % 2];
    enemy::Draw(enemy::Blit::Put, static_cast<int>(r.table[i].x),
                static_cast<int>(r.table[i].y), *r.picture, c.left, c.top, c.right, c.bottom);
  }
}

// ---------------------------------------------------------------- trios

struct TrioRow {
  PlainShot* table;  // 30 slots
  BossState* boss;
  float mx;          // every shot of a trio starts at boss x + mx
  int cycle;
  std::array<int, 10> ticks;
  float fall;        // px/s
  float drift[3];    // per pass, top, middle, bottom; three passes per Move
  ContactBox box;
  const int32_t* picture;
  Cell cell[3];      // top, middle, bottom
};

constexpr int TrioSlots = 30;
constexpr float TrioHeights[3] = {90.0f, 113.0f, 120.0f};

void TrioFire(const TrioRow& r, int slot, int first) {
  if (!InTable(slot, 1, TrioSlots) || !InTable(first, 3, TrioSlots)) return;
  PlainShot* t = r.table;
  if (t[slot].active != 0) return;
  t[slot].active = 1;
  t[slot].x = r.boss->x + r.mx;
  for (int k = 0; k < 3; ++k) t[first + k].y = r.boss->y + TrioHeights[k];
}

void TrioLaunch(const TrioRow& r, void (*fire)(int, int)) {
  LaunchEvenGroups(r.table, TrioSlots, r.cycle, r.ticks, 3, fire);
}

void TrioMove(const TrioRow& r) {
  PlainShot* t = r.table;
  for (int g = 0; g < 10; ++g) {
    for (int pass = 0; pass < 3; ++pass) {
      for (int k = 0; k < 3; ++k) t[3 * g + k].x += r.drift[k] * FrameTime;
    }
  }
  for (int i = 0; i < TrioSlots; ++i) {
    PlainShot& s = t[i];
    if (s.active == 0) continue;
    s.vy = r.fall;
    s.y += FrameTime * s.vy;
    // A bomb does not clear the trios.
    if (s.y > DropLimit) {
      Park(s);
      continue;
    }
    TouchesShip(s.x, s.y, r.box);
  }
}

void TrioDraw(const TrioRow& r) {
  for (int i = 0; i < TrioSlots; ++i) {
    const Cell& c = r.cell[i % 3];
    enemy::Draw(enemy::Blit::Put, static_cast<int>(r.table[i].x),
                static_cast<int>(r.table[i].y), *r.picture, c.left, c.top, c.right, c.bottom);
  }
}

// ---------------------------------------------------------------- members

// Boss 1's first two pair families count a cycle of 150: their ticks 150 and 160 never come.
constexpr std::array<int, 10> PairTicksA{10, 20, 30, 70, 80, 90, 130, 140, 150, 160};
constexpr std::array<int, 10> PairTicksB{10, 20, 30, 40, 50, 80, 90, 100, 110, 120};

constexpr ContactBox Box0To20{0.0f, 20.0f, 0.0f, 20.0f};
constexpr ContactBox BoxWide{-10.0f, 30.0f, 0.0f, 30.0f};
constexpr Cell PairCell{120, 0, 160, 40};
constexpr Cell ShotCell{0, 0, 20, 20};
constexpr Cell Blzbs2Cell{0, 120, 40, 160};
constexpr Cell SpreadLeftCell{80, 0, 120, 40};
constexpr Cell SpreadRightCell{160, 0, 200, 40};

const PairRow Boss1PairsA{Boss1PairsATable, &Boss1State, PairMotion::Falls, {120.0f, 280.0f},
                          130.0f, 150, PairTicksA, 280.0f, Box0To20, &PairPicture,
                          {PairCell, PairCell}};
const PairRow Boss1PairsB{Boss1PairsBTable, &Boss1State, PairMotion::Falls, {120.0f, 280.0f},
                          130.0f, 150, PairTicksA, 250.0f, Box0To20, &PairPicture,
                          {SpreadLeftCell, SpreadRightCell}, Spreading};
const PairRow Boss1PairsC{Boss1PairsCTable, &Boss1State, PairMotion::Falls, {110.0f, 310.0f},
                          170.0f, 140, PairTicksB, 200.0f, Shot20Box, &ShotPicture,
                          {ShotCell, ShotCell}};
const PairRow Boss1PairsD{Boss1PairsDTable, &Boss1State, PairMotion::Falls, {75.0f, 345.0f},
                          150.0f, 140, PairTicksB, 200.0f, Shot20Box, &ShotPicture,
                          {ShotCell, ShotCell}};
const PairRow Boss2PairsA{Boss2PairsATable, &Boss2State, PairMotion::Falls, {60.0f, 340.0f},
                          180.0f, 140, PairTicksB, 200.0f, BoxWide, &PairPicture,
                          {PairCell, PairCell}};
const PairRow Boss2PairsB{Boss2PairsBTable, &Boss2State, PairMotion::Falls, {30.0f, 370.0f},
                          160.0f, 140, PairTicksB, 200.0f, BoxWide, &PairPicture,
                          {PairCell, PairCell}};
// Boss 3's pairs leave beside its body and cross the field leftwards, one half above the
// other.
const PairRow Boss3PairsA{Boss3PairsATable, &Boss3State, PairMotion::GoesLeft, {90.0f, 135.0f},
                          80.0f, 140, PairTicksB, 200.0f, BoxWide, &Blzbs2_7Picture,
                          {Blzbs2Cell, Blzbs2Cell}};
const PairRow Boss3PairsB{Boss3PairsBTable, &Boss3State, PairMotion::GoesLeft, {30.0f, 230.0f},
                          150.0f, 140, PairTicksB, 200.0f, BoxWide, &Blzbs2_7Picture,
                          {Blzbs2Cell, Blzbs2Cell}};

const PairRow Boss4PairsA{Boss4PairsATable, &Boss4State, PairMotion::Falls, {120.0f, 280.0f},
                          200.0f, 140, PairTicksB, 200.0f, BoxWide, &PairPicture,
                          {PairCell, PairCell}};
const PairRow Boss4PairsB{Boss4PairsBTable, &Boss4State, PairMotion::Falls, {100.0f, 300.0f},
                          180.0f, 140, PairTicksB, 200.0f, BoxWide, &PairPicture,
                          {PairCell, PairCell}};
const PairRow Boss4PairsC{Boss4PairsCTable, &Boss4State, PairMotion::Falls, {80.0f, 320.0f},
                          180.0f, 140, PairTicksB, 200.0f, BoxWide, &PairPicture,
                          {PairCell, PairCell}, Drifting};
const PairRow Boss6PairsA{Boss6PairsATable, &Boss6State, PairMotion::Falls, {110.0f, 310.0f},
                          200.0f, 140, PairTicksB, 200.0f, BoxWide, &PairPicture,
                          {PairCell, PairCell}};
const PairRow Boss6PairsB{Boss6PairsBTable, &Boss6State, PairMotion::Falls, {70.0f, 350.0f},
                          180.0f, 140, PairTicksB, 200.0f, BoxWide, &PairPicture,
                          {PairCell, PairCell}};
// Boss 7's pairs count a cycle of 150 like boss 1's first two: pairs 8 and 9 never leave.
const PairRow Boss7PairsA{Boss7PairsATable, &Boss7State, PairMotion::Falls, {150.0f, 310.0f},
                          130.0f, 150, PairTicksA, 280.0f, Box0To20, &PairPicture,
                          {PairCell, PairCell}};
const PairRow Boss7PairsB{Boss7PairsBTable, &Boss7State, PairMotion::Falls, {150.0f, 310.0f},
                          130.0f, 150, PairTicksA, 250.0f, Box0To20, &PairPicture,
                          {SpreadLeftCell, SpreadRightCell}, Spreading};

constexpr std::array<int, 10> TrioTicks1{60, 120, 180, 240, 300, 360, 420, 480, 540, 600};
constexpr std::array<int, 10> TrioTicks2{20, 40, 60, 80, 100, 140, 160, 180, 200, 220};

const TrioRow Boss1TriosA{Boss1TriosATable, &Boss1State, 90.0f, 800, TrioTicks1, 120.0f,
                          {10.0f, 20.0f, 30.0f}, Shot20Box, &ShotPicture,
                          {ShotCell, ShotCell, ShotCell}};
const TrioRow Boss1TriosB{Boss1TriosBTable, &Boss1State, 330.0f, 800, TrioTicks1, 120.0f,
                          {-10.0f, -20.0f, -30.0f}, Shot20Box, &ShotPicture,
                          {ShotCell, ShotCell, ShotCell}};
const TrioRow Boss2TriosA{Boss2TriosATable, &Boss2State, 80.0f, 230, TrioTicks2, 190.0f,
                          {10.0f, 35.0f, 55.0f}, Box0To20, &PairPicture,
                          {{160, 0, 200, 40}, {200, 0, 240, 40}, {240, 0, 280, 40}}};
const TrioRow Boss2TriosB{Boss2TriosBTable, &Boss2State, 320.0f, 230, TrioTicks2, 190.0f,
                          {-10.0f, -35.0f, -55.0f}, Box0To20, &PairPicture,
                          {{80, 0, 120, 40}, {40, 0, 80, 40}, {0, 0, 40, 40}}};

}  // namespace

void Boss1PairsAFire(int slot, int first) { PairFire(Boss1PairsA, slot, first); }
void Boss1PairsALaunch(int) { PairLaunch(Boss1PairsA, Boss1PairsAFire); }
void Boss1PairsAMove(int) { PairMove(Boss1PairsA); }
void Boss1PairsADraw(int) { PairDraw(Boss1PairsA); }
void Boss1PairsBFire(int slot, int first) { PairFire(Boss1PairsB, slot, first); }
void Boss1PairsBLaunch(int) { PairLaunch(Boss1PairsB, Boss1PairsBFire); }
void Boss1PairsBMove(int) { PairMove(Boss1PairsB); }
void Boss1PairsBDraw(int) { PairDraw(Boss1PairsB); }
void Boss1PairsCFire(int slot, int first) { PairFire(Boss1PairsC, slot, first); }
void Boss1PairsCLaunch(int) { PairLaunch(Boss1PairsC, Boss1PairsCFire); }
void Boss1PairsCMove(int) { PairMove(Boss1PairsC); }
void Boss1PairsCDraw(int) { PairDraw(Boss1PairsC); }
void Boss1PairsDFire(int slot, int first) { PairFire(Boss1PairsD, slot, first); }
void Boss1PairsDLaunch(int) { PairLaunch(Boss1PairsD, Boss1PairsDFire); }
void Boss1PairsDMove(int) { PairMove(Boss1PairsD); }
void Boss1PairsDDraw(int) { PairDraw(Boss1PairsD); }
void Boss2PairsAFire(int slot, int first) { PairFire(Boss2PairsA, slot, first); }
void Boss2PairsALaunch(int) { PairLaunch(Boss2PairsA, Boss2PairsAFire); }
void Boss2PairsAMove(int) { PairMove(Boss2PairsA); }
void Boss2PairsADraw(int) { PairDraw(Boss2PairsA); }
void Boss2PairsBFire(int slot, int first) { PairFire(Boss2PairsB, slot, first); }
void Boss2PairsBLaunch(int) { PairLaunch(Boss2PairsB, Boss2PairsBFire); }
void Boss2PairsBMove(int) { PairMove(Boss2PairsB); }
void Boss2PairsBDraw(int) { PairDraw(Boss2PairsB); }
void Boss3PairsAFire(int slot, int first) { PairFire(Boss3PairsA, slot, first); }
void Boss3PairsALaunch(int) { PairLaunch(Boss3PairsA, Boss3PairsAFire); }
void Boss3PairsAMove(int) { PairMove(Boss3PairsA); }
void Boss3PairsADraw(int) { PairDraw(Boss3PairsA); }
void Boss3PairsBFire(int slot, int first) { PairFire(Boss3PairsB, slot, first); }
void Boss3PairsBLaunch(int) { PairLaunch(Boss3PairsB, Boss3PairsBFire); }
void Boss3PairsBMove(int) { PairMove(Boss3PairsB); }
void Boss3PairsBDraw(int) { PairDraw(Boss3PairsB); }
void Boss4PairsAFire(int slot, int first) { PairFire(Boss4PairsA, slot, first); }
void Boss4PairsALaunch(int) { PairLaunch(Boss4PairsA, Boss4PairsAFire); }
void Boss4PairsAMove(int) { PairMove(Boss4PairsA); }
void Boss4PairsADraw(int) { PairDraw(Boss4PairsA); }
void Boss4PairsBFire(int slot, int first) { PairFire(Boss4PairsB, slot, first); }
void Boss4PairsBLaunch(int) { PairLaunch(Boss4PairsB, Boss4PairsBFire); }
void Boss4PairsBMove(int) { PairMove(Boss4PairsB); }
void Boss4PairsBDraw(int) { PairDraw(Boss4PairsB); }
void Boss4PairsCFire(int slot, int first) { PairFire(Boss4PairsC, slot, first); }
void Boss4PairsCLaunch(int) { PairLaunch(Boss4PairsC, Boss4PairsCFire); }
void Boss4PairsCMove(int) { PairMove(Boss4PairsC); }
void Boss4PairsCDraw(int) { PairDraw(Boss4PairsC); }
void Boss6PairsAFire(int slot, int first) { PairFire(Boss6PairsA, slot, first); }
void Boss6PairsALaunch(int) { PairLaunch(Boss6PairsA, Boss6PairsAFire); }
void Boss6PairsAMove(int) { PairMove(Boss6PairsA); }
void Boss6PairsADraw(int) { PairDraw(Boss6PairsA); }
void Boss6PairsBFire(int slot, int first) { PairFire(Boss6PairsB, slot, first); }
void Boss6PairsBLaunch(int) { PairLaunch(Boss6PairsB, Boss6PairsBFire); }
void Boss6PairsBMove(int) { PairMove(Boss6PairsB); }
void Boss6PairsBDraw(int) { PairDraw(Boss6PairsB); }
void Boss7PairsAFire(int slot, int first) { PairFire(Boss7PairsA, slot, first); }
void Boss7PairsALaunch(int) { PairLaunch(Boss7PairsA, Boss7PairsAFire); }
void Boss7PairsAMove(int) { PairMove(Boss7PairsA); }
void Boss7PairsADraw(int) { PairDraw(Boss7PairsA); }
void Boss7PairsBFire(int slot, int first) { PairFire(Boss7PairsB, slot, first); }
void Boss7PairsBLaunch(int) { PairLaunch(Boss7PairsB, Boss7PairsBFire); }
void Boss7PairsBMove(int) { PairMove(Boss7PairsB); }
void Boss7PairsBDraw(int) { PairDraw(Boss7PairsB); }

void Boss1TriosAFire(int slot, int first) { TrioFire(Boss1TriosA, slot, first); }
void Boss1TriosALaunch(int) { TrioLaunch(Boss1TriosA, Boss1TriosAFire); }
void Boss1TriosAMove(int) { TrioMove(Boss1TriosA); }
void Boss1TriosADraw(int) { TrioDraw(Boss1TriosA); }
void Boss1TriosBFire(int slot, int first) { TrioFire(Boss1TriosB, slot, first); }
void Boss1TriosBLaunch(int) { TrioLaunch(Boss1TriosB, Boss1TriosBFire); }
void Boss1TriosBMove(int) { TrioMove(Boss1TriosB); }
void Boss1TriosBDraw(int) { TrioDraw(Boss1TriosB); }
void Boss2TriosAFire(int slot, int first) { TrioFire(Boss2TriosA, slot, first); }
void Boss2TriosALaunch(int) { TrioLaunch(Boss2TriosA, Boss2TriosAFire); }
void Boss2TriosAMove(int) { TrioMove(Boss2TriosA); }
void Boss2TriosADraw(int) { TrioDraw(Boss2TriosA); }
void Boss2TriosBFire(int slot, int first) { TrioFire(Boss2TriosB, slot, first); }
void Boss2TriosBLaunch(int) { TrioLaunch(Boss2TriosB, Boss2TriosBFire); }
void Boss2TriosBMove(int) { TrioMove(Boss2TriosB); }
void Boss2TriosBDraw(int) { TrioDraw(Boss2TriosB); }
