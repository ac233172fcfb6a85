// Lightning bolt: five joints fired together from one muzzle and aimed at the ship, each at
// its own speed, so the bolt strings out along the aimed line. Drawn as four line segments
// from joint to joint, thin at the back and thick at the front, in flickering yellow-orange.
// The whole bolt goes at once when its slowest joint (joint 0) leaves the field or a bomb
// runs.
#include <array>

#include "bosses/boss_families.h"
#include "bosses/boss_weapons.h"
#include "bosses/lightning.h"
#include "engine/random.h"
#include "world/park.h"

namespace {

using namespace bossweapon;

struct BoltRow {
  AimedShot* table;  // 5 joints
  float muzzleX;     // offsets from the boss's top-left corner
  float muzzleY;
};

constexpr int Joints = 5;
constexpr std::array<float, Joints> JointSpeed{260.0f, 280.0f, 300.0f, 320.0f, 340.0f};
constexpr float BoltAim = 24.0f;
// The bolt's field, the same in both builds.
constexpr Limits BoltField{540.0f, -20.0f, 480.0f, -20.0f};
// Segment s runs from joint s to joint s + 1.
constexpr std::array<int, Joints - 1> SegmentWidth{6, 8, 10, 12};
constexpr std::array<int, Joints - 1> SegmentGreen{230, 220, 210, 200};
constexpr int SegmentRed = 250;
constexpr int SegmentBlue = 5;

void BoltFire(const BoltRow& r) {
  AimedShot* t = r.table;
  for (int i = 0; i < Joints; ++i) {
    AimedShot& j = t[i];
    if (j.active != 0) continue;
    j.active = 1;
    j.x = Boss2State.x + r.muzzleX;
    j.y = Boss2State.y + r.muzzleY;
    for (int k = 0; k < Joints; ++k) t[k].speed = JointSpeed[k];
    Aim(j, j.x, j.y, BoltAim, 0.0);
  }
}

void BoltMove(const BoltRow& r) {
  AimedShot* t = r.table;
  for (int i = 0; i < Joints; ++i) {
    AimedShot& j = t[i];
    if (j.active != 0) StepAlongAngle(j);
    // Joint 0 decides for the whole bolt, tested after its own step of this call.
    if (OutOf(BoltField, t[0].x, t[0].y) || BulletClear == 1) Park(j);
    TouchesShip(j.x, j.y, Shot20Box);
  }
}

void BoltDraw(const BoltRow& r) {
  const int r1 = Rand() % 100;
  const int r2 = Rand() % 100;
  const AimedShot* t = r.table;
  if (t[0].active == 0) return;
  for (int s = 0; s < Joints - 1; ++s) {
    const uint32_t red = static_cast<uint32_t>(SegmentRed - r1);
    const uint32_t green = static_cast<uint32_t>(SegmentGreen[s] - r2);
    const uint32_t colorref = red | (green << 8) | (uint32_t{SegmentBlue} << 16);
    elDraw::Line(static_cast<int>(t[s].x), static_cast<int>(t[s].y), static_cast<int>(t[s + 1].x),
                 static_cast<int>(t[s + 1].y), colorref, SegmentWidth[s]);
  }
}

const BoltRow Boss2BoltA{Boss2BoltATable, 194.0f, 44.0f};
const BoltRow Boss2BoltB{Boss2BoltBTable, 194.0f, 244.0f};

}  // namespace

void Boss2BoltAFire(int) { BoltFire(Boss2BoltA); }
void Boss2BoltAMove(int) { BoltMove(Boss2BoltA); }
void Boss2BoltADraw(int) { BoltDraw(Boss2BoltA); }
void Boss2BoltBFire(int) { BoltFire(Boss2BoltB); }
void Boss2BoltBMove(int) { BoltMove(Boss2BoltB); }
void Boss2BoltBDraw(int) { BoltDraw(Boss2BoltB); }
