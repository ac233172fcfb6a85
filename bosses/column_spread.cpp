// Column spread: five groups of seven shots (slots 7g .. 7g + 6, column = slot mod 7) that
// fly together while the columns move apart across the flight at seven stepped speeds.
// Boss 1's groups fall; boss 2's fly left and open up and down.
#include <array>

#include "bosses/boss_families.h"
#include "bosses/boss_weapons.h"
#include "bosses/column_spread.h"
#include "bosses/laser_cannon.h"
#include "world/park.h"

namespace {

using namespace bossweapon;

enum class SpreadFlight {
  Falls,    // along y; the side steps run along x
  GoesLeft  // along x; the side steps run along y
};

struct SpreadRow {
  PlainShot* table;  // 35 slots
  BossState* boss;
  SpreadFlight flight;
  float speed;  // px/s along the flight
  float limit;  // Falls: freed below this y; GoesLeft: freed left of this x (strictly)
  ContactBox box;
  const int32_t* picture;
  bool stacked;  // column cells stacked vertically (else side by side)
};

constexpr int SpreadSlots = 35;
constexpr int SpreadCycle = 140;
constexpr int SpreadCell = 40;
// Per pass; Move makes seven passes, so the columns part at 7 times these.
constexpr std::array<float, 7> SideStep{-30.0f, -20.0f, -10.0f, 0.0f, 10.0f, 20.0f, 30.0f};
constexpr int SidePasses = 7;

// Boss 1: the heights of the seven columns below the body; the middle column leads the fall.
constexpr std::array<float, 7> Boss1SpreadHeights{154.0f, 183.0f, 194.0f, 200.0f,
                                                  194.0f, 183.0f, 154.0f};
// Boss 1's group starts in the middle of the 400-pixel body (its 40-pixel cells centred).
constexpr float Boss1SpreadX = 180.0f;
// Boss 2: the group leaves at boss x + 130, its columns at boss y + 180 + these.
constexpr float Boss2SpreadX = 130.0f;
constexpr float Boss2SpreadY = 180.0f;
constexpr std::array<float, 7> Boss2SpreadColumns{100.0f, 83.0f, 72.0f, 66.0f,
                                                  72.0f, 83.0f, 100.0f};

void SpreadLaunch(const SpreadRow& r, void (*fire)(int, int)) {
  for (int i = 0; i < SpreadSlots; ++i) {
    r.table[i].launchTimer += 1;
    if (r.table[i].launchTimer >= SpreadCycle) r.table[i].launchTimer = 0;
  }
  for (int g = 0; g < 5; ++g) {
    for (int i = 7 * g; i < 7 * g + 7; ++i) {
      if (r.table[i].launchTimer == 25 * (g + 1)) fire(i, 7 * g);
    }
  }
}

void SpreadMove(const SpreadRow& r) {
  PlainShot* t = r.table;
  for (int g = 0; g < 5; ++g) {
    for (int pass = 0; pass < SidePasses; ++pass) {
      for (int k = 0; k < 7; ++k) {
        if (k == 3) continue;
        float& across = r.flight == SpreadFlight::Falls ? t[7 * g + k].x : t[7 * g + k].y;
        across += SideStep[k] * FrameTime;
      }
    }
  }
  for (int i = 0; i < SpreadSlots; ++i) {
    PlainShot& s = t[i];
    if (s.active == 0) continue;
    bool gone;
    if (r.flight == SpreadFlight::Falls) {
      s.vy = r.speed;
      s.y += FrameTime * s.vy;
      gone = s.y > r.limit;
    } else {
      s.vx = -r.speed;
      s.x += FrameTime * s.vx;
      gone = s.x < r.limit;
    }
    if (gone || BulletClear == 1) {
      Park(s);
      continue;
    }
    TouchesShip(s.x, s.y, r.box);
  }
}

void SpreadDraw(const SpreadRow& r) {
  for (int i = 0; i < SpreadSlots; ++i) {
    const int k = i % 7;
    const int a = SpreadCell * k;
    if (r.stacked) {
      elDraw::Put(static_cast<int>(r.table[i].x), static_cast<int>(r.table[i].y), *r.picture, 0,
                  a, SpreadCell, a + SpreadCell);
    } else {
      elDraw::Put(static_cast<int>(r.table[i].x), static_cast<int>(r.table[i].y), *r.picture, a,
                  0, a + SpreadCell, SpreadCell);
    }
  }
}

const SpreadRow Boss1Spread{.table = Boss1SpreadTable, .boss = &Boss1State,
    .flight = SpreadFlight::Falls, .speed = 200.0f, .limit = FieldBottom,
    .box = {-10.0f, 30.0f, 0.0f, 30.0f}, .picture = &Boss1SpreadPicture, .stacked = false};
const SpreadRow Boss2Spread{.table = Boss2SpreadTable, .boss = &Boss2State,
    .flight = SpreadFlight::GoesLeft, .speed = 175.0f, .limit = -40.0f,
    .box = {-10.0f, 30.0f, -10.0f, 30.0f}, .picture = &Blzbs2_7Picture, .stacked = true};

}  // namespace

// Boss 1's spread is held back while the laser cannon is out.
void Boss1SpreadFire(int slot, int first) {
  if (Boss1Cannon.active != 0) return;
  PlainShot* t = Boss1SpreadTable;
  for (int k = 0; k < 7; ++k) t[first + k].y = Boss1State.y + Boss1SpreadHeights[k];
  if (t[slot].active != 0) return;
  t[slot].active = 1;
  t[slot].x = Boss1State.x + Boss1SpreadX;
}

void Boss2SpreadFire(int slot, int first) {
  PlainShot* t = Boss2SpreadTable;
  if (t[slot].active != 0) return;
  t[slot].active = 1;
  t[slot].x = Boss2State.x + Boss2SpreadX;
  for (int k = 0; k < 7; ++k) t[first + k].y = Boss2State.y + Boss2SpreadY + Boss2SpreadColumns[k];
}

void Boss1SpreadLaunch(int) { SpreadLaunch(Boss1Spread, Boss1SpreadFire); }
void Boss1SpreadMove(int) { SpreadMove(Boss1Spread); }
void Boss1SpreadDraw(int) { SpreadDraw(Boss1Spread); }
void Boss2SpreadLaunch(int) { SpreadLaunch(Boss2Spread, Boss2SpreadFire); }
void Boss2SpreadMove(int) { SpreadMove(Boss2Spread); }
void Boss2SpreadDraw(int) { SpreadDraw(Boss2Spread); }
