// Two small aimed templates of the stage-1 boss. AimedLine5: five shots from one muzzle, all
// aimed at the ship, at five rising speeds, so that they string out into a line. MuzzleShots:
// volleys of four shots, one from each of four fixed muzzles, each aimed at the ship at a
// slightly random speed.
#include "bosses/boss_weapons.h"
#include "bosses/line_shots.h"
#include "engine/random.h"
#include "world/park.h"

namespace {

using namespace bossweapon;

// ---------------------------------------------------------------- AimedLine5

struct LineRow {
  float mx;  // muzzle x offset from Boss1State (y offset 100)
};

template <size_t N>
void LineFire(AimedShot (&table)[N], const LineRow& r) {
  for (size_t k = 0; k < N; ++k) {
    AimedShot& s = table[k];
    if (s.active != 0) continue;
    s.active = 1;
    s.x = Boss1State.x + r.mx;
    s.y = Boss1State.y + 100.0f;
    s.speed = 260.0f + 20.0f * static_cast<float>(k);
    Aim(s, s.x, s.y, 22.0f, 0.0);
  }
}

template <size_t N>
void LineMove(AimedShot (&table)[N]) {
  for (AimedShot& s : table) {
    if (s.active != 0) StepAlongAngle(s);
    // The free test looks at every slot; the right limit of this template is 700.
    if (s.x + 20.0f < 0.0f || s.x > 700.0f || s.y + 20.0f < 0.0f || s.y > FieldBottom ||
        BulletClear == 1) {
      Park(s);
    }
    TouchesShip(s.x, s.y, Shot20Box);  // the shot flies on
  }
}

const Strip LineStrip{&Val201Picture, 20, 20, 7};

const LineRow Boss1Aimed5A{90};
const LineRow Boss1Aimed5B{330};

// ---------------------------------------------------------------- MuzzleShots

struct Muzzle {
  float dx, dy;
};
constexpr Muzzle Boss1Muzzles[4] = {{150, 100}, {270, 100}, {90, 150}, {330, 150}};
constexpr Group Boss1MuzzleVolleys[5] = {
    {0, 3, 100}, {4, 7, 200}, {8, 11, 300}, {12, 15, 440}, {16, 19, 500}};
constexpr int Boss1MuzzleCycle = 630;

void Boss1MuzzleArm(int i, int first) {
  AimedShot& s = Boss1MuzzleTable[i];
  if (s.active != 0) return;
  const Muzzle& m = Boss1Muzzles[i - first];
  s.active = 1;
  s.x = Boss1State.x + m.dx;
  s.y = Boss1State.y + m.dy;
  s.startX = s.x;
  s.startY = s.y;
  s.speed = static_cast<float>(180 + Rand() % 30);
  Aim(s, s.x, s.y, 20.0f, 0.0);
}

}  // namespace

void Boss1Aimed5AFire(int) { LineFire(Boss1Aimed5ATable, Boss1Aimed5A); }
void Boss1Aimed5AMove(int) { LineMove(Boss1Aimed5ATable); }
void Boss1Aimed5ADraw(int) { DrawShots(Boss1Aimed5ATable, {DrawMode::EveryCell, LineStrip}); }

void Boss1Aimed5BFire(int) { LineFire(Boss1Aimed5BTable, Boss1Aimed5B); }
void Boss1Aimed5BMove(int) { LineMove(Boss1Aimed5BTable); }
void Boss1Aimed5BDraw(int) { DrawShots(Boss1Aimed5BTable, {DrawMode::EveryCell, LineStrip}); }

void Boss1MuzzleLaunch(int) {
  LaunchGroups(Boss1MuzzleTable, Boss1MuzzleCycle, Boss1MuzzleVolleys, Boss1MuzzleArm);
}

void Boss1MuzzleMove(int) {
  for (AimedShot& s : Boss1MuzzleTable) {
    if (s.active != 0) StepAlongAngle(s);
    if (s.x > 800.0f || s.x < -20.0f || s.y + 20.0f < 0.0f || s.y > FieldBottom ||
        BulletClear == 1) {
      Park(s);
    }
    // A muzzle shot that meets the ship is used up.
    if (TouchesShip(s.x, s.y, Shot20Box)) Park(s);
  }
}

void Boss1MuzzleDraw(int) {
  DrawShots(Boss1MuzzleTable, {DrawMode::ActiveCells, {&Val2024Picture, 20, 20, 24}});
}
