// Rotating blades: released one at a time from one muzzle, each turned 10 degrees further
// than the last, flying straight at a constant speed (against the direction of their angle)
// and drawn turned to their heading. A ring launcher lays 35 blades of one turn (three rings
// at once for a 108-slot family); a spiral launcher lays two turns in quick succession.
#include <array>
#include <cmath>

#include "bosses/blades.h"
#include "bosses/boss_families.h"
#include "bosses/boss_weapons.h"

namespace {

using namespace bossweapon;

enum class BladeLauncher { Ring, Spiral };

struct BladeRow {
  AimedShot64* table;
  int slots;  // 36, 72 or 108
  BossState* boss;
  int counter;  // entry of the boss's launchCounters
  BladeLauncher launcher;
  const int32_t* picture;
  // Per ring of 36 slots: speed and the right and bottom free limits.
  std::array<float, 3> speed;
  std::array<float, 3> right;
  std::array<float, 3> bottom;
};

constexpr float MuzzleX = 170.0f;
constexpr float MuzzleY = 120.0f;
constexpr int RingSize = 36;
constexpr int BladeBox = 59;
constexpr float BladeGone = -60.0f;  // left and top limits
constexpr ContactBox BladeBoxContact{-30.0f, 30.0f, -20.0f, 30.0f};
// The outer rings of boss 3's triple ring stop at 640 and 480.
constexpr float OuterRight = 640.0f;
constexpr float OuterBottom = 480.0f;

void BladeFire(const BladeRow& r, int slot, int heading) {
  AimedShot64& b = r.table[slot];
  if (b.active != 0) return;
  b.active = 1;
  b.x = r.boss->x + MuzzleX;
  b.y = r.boss->y + MuzzleY;
  b.speed = r.speed[static_cast<size_t>(slot / RingSize)];
  b.angle = static_cast<float>(2.0 * Pi / 36.0 * -1.0 * heading);
}

void BladeLaunch(const BladeRow& r, void (*fire)(int, int)) {
  int32_t& c = r.boss->launchCounters[r.counter];
  c += 1;
  if (r.launcher == BladeLauncher::Ring) {
    if (c >= 360) c = 10;
    for (int s = 0; s < RingSize; ++s) {
      for (int ring = 0; ring < r.slots / RingSize; ++ring) {
        if (c == 10 * (s + 1)) fire(s + RingSize * ring, s);
      }
    }
  } else {
    if (c >= 72) c = 0;
    for (int s = 0; s < r.slots; ++s) {
      if (c == s + 1) fire(s, s % RingSize);
    }
  }
}

void BladeMove(const BladeRow& r) {
  for (int i = 0; i < r.slots; ++i) {
    AimedShot64& b = r.table[i];
    if (b.active == 0) continue;
    b.y = b.y - std::sin(b.angle) * b.speed * FrameTime;
    b.x = b.x - std::cos(b.angle) * b.speed * FrameTime;
    const size_t ring = static_cast<size_t>(i / RingSize);
    const Limits limits{r.right[ring], BladeGone, r.bottom[ring], BladeGone};
    if (FreeIfGone(b, limits)) continue;
    TouchesShip(b.x, b.y, BladeBoxContact);
  }
}

void BladeDraw(const BladeRow& r) {
  for (int i = 0; i < r.slots; ++i) {
    AimedShot64& b = r.table[i];
    b.headingDeg = static_cast<int32_t>(static_cast<double>(b.angle) * 180.0 / Pi);
    const int left = static_cast<int>(b.x);
    const int top = static_cast<int>(b.y);
    elDraw::PutRotate(left, top, left + BladeBox, top + BladeBox, -b.headingDeg, *r.picture, 0, 0,
                      BladeBox, BladeBox);
  }
}

// The bottom of the play field (540, or 480 in the 480-line build).
constexpr float Bottom = FieldBottom;

const BladeRow Boss2BladesA{Boss2BladesATable, 36, &Boss2State, 4, BladeLauncher::Ring,
                            &Blw21Picture, {180.0f, 0.0f, 0.0f}, {800.0f, 0.0f, 0.0f},
                            {Bottom, 0.0f, 0.0f}};
const BladeRow Boss2BladesB{Boss2BladesBTable, 72, &Boss2State, 5, BladeLauncher::Spiral,
                            &Blw21Picture, {180.0f, 180.0f, 0.0f}, {800.0f, 800.0f, 0.0f},
                            {Bottom, Bottom, 0.0f}};
const BladeRow Boss3BladesA{Boss3BladesATable, 36, &Boss3State, 3, BladeLauncher::Ring,
                            &Blw31Picture, {180.0f, 0.0f, 0.0f}, {800.0f, 0.0f, 0.0f},
                            {Bottom, 0.0f, 0.0f}};
const BladeRow Boss3BladesB{Boss3BladesBTable, 72, &Boss3State, 4, BladeLauncher::Spiral,
                            &Blw21Picture, {180.0f, 180.0f, 0.0f}, {800.0f, 800.0f, 0.0f},
                            {Bottom, Bottom, 0.0f}};
const BladeRow Boss3BladesC{Boss3BladesCTable, 108, &Boss3State, 5, BladeLauncher::Ring,
                            &Blw31Picture, {110.0f, 120.0f, 130.0f},
                            {800.0f, OuterRight, OuterRight}, {Bottom, OuterBottom, OuterBottom}};

}  // namespace

void Boss2BladesAFire(int slot, int heading) { BladeFire(Boss2BladesA, slot, heading); }
void Boss2BladesALaunch() { BladeLaunch(Boss2BladesA, Boss2BladesAFire); }
void Boss2BladesAMove(int) { BladeMove(Boss2BladesA); }
void Boss2BladesADraw(int) { BladeDraw(Boss2BladesA); }
void Boss2BladesBFire(int slot, int heading) { BladeFire(Boss2BladesB, slot, heading); }
void Boss2BladesBLaunch() { BladeLaunch(Boss2BladesB, Boss2BladesBFire); }
void Boss2BladesBMove(int) { BladeMove(Boss2BladesB); }
void Boss2BladesBDraw(int) { BladeDraw(Boss2BladesB); }
void Boss3BladesAFire(int slot, int heading) { BladeFire(Boss3BladesA, slot, heading); }
void Boss3BladesALaunch() { BladeLaunch(Boss3BladesA, Boss3BladesAFire); }
void Boss3BladesAMove(int) { BladeMove(Boss3BladesA); }
void Boss3BladesADraw(int) { BladeDraw(Boss3BladesA); }
void Boss3BladesBFire(int slot, int heading) { BladeFire(Boss3BladesB, slot, heading); }
void Boss3BladesBLaunch() { BladeLaunch(Boss3BladesB, Boss3BladesBFire); }
void Boss3BladesBMove(int) { BladeMove(Boss3BladesB); }
void Boss3BladesBDraw(int) { BladeDraw(Boss3BladesB); }
void Boss3BladesCFire(int slot, int heading) { BladeFire(Boss3BladesC, slot, heading); }
void Boss3BladesCLaunch() { BladeLaunch(Boss3BladesC, Boss3BladesCFire); }
void Boss3BladesCMove(int) { BladeMove(Boss3BladesC); }
void Boss3BladesCDraw(int) { BladeDraw(Boss3BladesC); }
