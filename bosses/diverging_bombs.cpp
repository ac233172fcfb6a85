// Diverging bombs: two, three or four small bombs dropped together from one point below a
// boss; they fall straight down while the outer ones drift apart, opening into a fan. No
// launcher: whoever wants bombs calls Fire.
#include <array>

#include "bosses/boss_families.h"
#include "bosses/boss_weapons.h"
#include "bosses/diverging_bombs.h"
#include "world/park.h"

namespace {

using namespace bossweapon;

struct BombsRow {
  PlainShot* table;
  int slots;  // 2, 3 or 4
  BossState* boss;
  float dx, dy;  // the drop point, from the boss's top-left corner
  float fall;    // px/s
  // Per slot, px/s per pass; Move makes one pass per slot. 2 slots: -D, +D; 3 slots: -D, 0,
  // +D; 4 slots: -Di, +Di, -Do, +Do.
  std::array<float, 4> drift;
};

constexpr float BombsGone = 480.0f;  // the same in both builds
constexpr int BombCell = 16;

void BombsFire(const BombsRow& r) {
  for (int i = 0; i < r.slots; ++i) {
    PlainShot& b = r.table[i];
    if (b.active != 0) continue;
    b.active = 1;
    b.x = r.boss->x + r.dx;
    b.y = r.boss->y + r.dy;
  }
}

void BombsMove(const BombsRow& r) {
  for (int i = 0; i < r.slots; ++i) {
    for (int k = 0; k < r.slots; ++k) {
      if (r.drift[static_cast<size_t>(k)] != 0.0f) {
        r.table[k].x += r.drift[static_cast<size_t>(k)] * FrameTime;
      }
    }
    PlainShot& b = r.table[i];
    if (b.active == 0) continue;
    b.vy = r.fall;
    b.y += FrameTime * b.vy;
    if (b.y > BombsGone || BulletClear == 1) {
      Park(b);
      continue;
    }
    TouchesShip(b.x, b.y, Shot16Box);
  }
}

void BombsDraw(const BombsRow& r) {
  for (int i = 0; i < r.slots; ++i) {
    elDraw::Put(static_cast<int>(r.table[i].x), static_cast<int>(r.table[i].y), Val12Picture, 0,
                0, BombCell, BombCell);
  }
}

const BombsRow Boss1BombsA{Boss1BombsATable, 2, &Boss1State, 212.0f, 200.0f, 190.0f,
                           {-30.0f, 30.0f}};
const BombsRow Boss1BombsB{Boss1BombsBTable, 3, &Boss1State, 212.0f, 200.0f, 220.0f,
                           {-23.0f, 0.0f, 23.0f}};
const BombsRow Boss1BombsC{Boss1BombsCTable, 4, &Boss1State, 212.0f, 200.0f, 260.0f,
                           {-7.0f, 7.0f, -20.0f, 20.0f}};
const BombsRow Boss2BombsA{Boss2BombsATable, 2, &Boss2State, 212.0f, 200.0f, 140.0f,
                           {-20.0f, 20.0f}};
const BombsRow Boss2BombsB{Boss2BombsBTable, 3, &Boss2State, 212.0f, 200.0f, 220.0f,
                           {-33.0f, 0.0f, 33.0f}};
const BombsRow Boss2BombsC{Boss2BombsCTable, 3, &Boss2State, 182.0f, 150.0f, 220.0f,
                           {-23.0f, 0.0f, 23.0f}};
const BombsRow Boss2BombsD{Boss2BombsDTable, 3, &Boss2State, 282.0f, 150.0f, 220.0f,
                           {-23.0f, 0.0f, 23.0f}};
const BombsRow Boss2BombsE{Boss2BombsETable, 4, &Boss2State, 232.0f, 200.0f, 210.0f,
                           {-17.0f, 17.0f, -30.0f, 30.0f}};
const BombsRow Boss3BombsA{Boss3BombsATable, 2, &Boss3State, 222.0f, 200.0f, 140.0f,
                           {-15.0f, 15.0f}};
const BombsRow Boss3BombsB{Boss3BombsBTable, 3, &Boss3State, 222.0f, 200.0f, 120.0f,
                           {-13.0f, 0.0f, 13.0f}};
const BombsRow Boss3BombsC{Boss3BombsCTable, 3, &Boss3State, 172.0f, 150.0f, 120.0f,
                           {-13.0f, 0.0f, 13.0f}};
const BombsRow Boss3BombsD{Boss3BombsDTable, 3, &Boss3State, 272.0f, 150.0f, 120.0f,
                           {-13.0f, 0.0f, 13.0f}};
const BombsRow Boss3BombsE{Boss3BombsETable, 3, &Boss3State, 142.0f, 110.0f, 120.0f,
                           {-13.0f, 0.0f, 13.0f}};
const BombsRow Boss3BombsF{Boss3BombsFTable, 3, &Boss3State, 302.0f, 110.0f, 120.0f,
                           {-13.0f, 0.0f, 13.0f}};
const BombsRow Boss3BombsG{Boss3BombsGTable, 4, &Boss3State, 222.0f, 200.0f, 110.0f,
                           {-7.0f, 7.0f, -20.0f, 20.0f}};

}  // namespace

void Boss1BombsAFire(int) { BombsFire(Boss1BombsA); }
void Boss1BombsAMove(int) { BombsMove(Boss1BombsA); }
void Boss1BombsADraw(int) { BombsDraw(Boss1BombsA); }
void Boss1BombsBFire(int) { BombsFire(Boss1BombsB); }
void Boss1BombsBMove(int) { BombsMove(Boss1BombsB); }
void Boss1BombsBDraw(int) { BombsDraw(Boss1BombsB); }
void Boss1BombsCFire(int) { BombsFire(Boss1BombsC); }
void Boss1BombsCMove(int) { BombsMove(Boss1BombsC); }
void Boss1BombsCDraw(int) { BombsDraw(Boss1BombsC); }
void Boss2BombsAFire(int) { BombsFire(Boss2BombsA); }
void Boss2BombsAMove(int) { BombsMove(Boss2BombsA); }
void Boss2BombsADraw(int) { BombsDraw(Boss2BombsA); }
void Boss2BombsBFire(int) { BombsFire(Boss2BombsB); }
void Boss2BombsBMove(int) { BombsMove(Boss2BombsB); }
void Boss2BombsBDraw(int) { BombsDraw(Boss2BombsB); }
void Boss2BombsCFire(int) { BombsFire(Boss2BombsC); }
void Boss2BombsCMove(int) { BombsMove(Boss2BombsC); }
void Boss2BombsCDraw(int) { BombsDraw(Boss2BombsC); }
void Boss2BombsDFire(int) { BombsFire(Boss2BombsD); }
void Boss2BombsDMove(int) { BombsMove(Boss2BombsD); }
void Boss2BombsDDraw(int) { BombsDraw(Boss2BombsD); }
void Boss2BombsEFire(int) { BombsFire(Boss2BombsE); }
void Boss2BombsEMove(int) { BombsMove(Boss2BombsE); }
void Boss2BombsEDraw(int) { BombsDraw(Boss2BombsE); }
void Boss3BombsAFire(int) { BombsFire(Boss3BombsA); }
void Boss3BombsAMove(int) { BombsMove(Boss3BombsA); }
void Boss3BombsADraw(int) { BombsDraw(Boss3BombsA); }
void Boss3BombsBFire(int) { BombsFire(Boss3BombsB); }
void Boss3BombsBMove(int) { BombsMove(Boss3BombsB); }
void Boss3BombsBDraw(int) { BombsDraw(Boss3BombsB); }
void Boss3BombsCFire(int) { BombsFire(Boss3BombsC); }
void Boss3BombsCMove(int) { BombsMove(Boss3BombsC); }
void Boss3BombsCDraw(int) { BombsDraw(Boss3BombsC); }
void Boss3BombsDFire(int) { BombsFire(Boss3BombsD); }
void Boss3BombsDMove(int) { BombsMove(Boss3BombsD); }
void Boss3BombsDDraw(int) { BombsDraw(Boss3BombsD); }
void Boss3BombsEFire(int) { BombsFire(Boss3BombsE); }
void Boss3BombsEMove(int) { BombsMove(Boss3BombsE); }
void Boss3BombsEDraw(int) { BombsDraw(Boss3BombsE); }
void Boss3BombsFFire(int) { BombsFire(Boss3BombsF); }
void Boss3BombsFMove(int) { BombsMove(Boss3BombsF); }
void Boss3BombsFDraw(int) { BombsDraw(Boss3BombsF); }
void Boss3BombsGFire(int) { BombsFire(Boss3BombsG); }
void Boss3BombsGMove(int) { BombsMove(Boss3BombsG); }
void Boss3BombsGDraw(int) { BombsDraw(Boss3BombsG); }
