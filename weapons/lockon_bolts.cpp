// The homing bolts of the lock-on lightning weapon. A bolt belongs to one marker: bolt i of a
// table flies only at marker i of its set. Launch starts a bolt beside the ship at every
// locked marker inside the lock-on field, Move homes the bolts on their markers and lands
// them (the target is hit for 300 points), Draw shows the jagged lightning from the ship to
// the marker of every bolt in flight; the bolt itself is never drawn.
//
// One engine serves the twelve lockable kinds and the sixteen boss marker sets; each table is
// one constant row below, and every operation is a one-line binding of the engine to a row.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>

#include "bosses/bosses.h"
#include "enemies/enemies.h"
#include "enemies/enemy_template.h"  // the aiming rule
#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "weapons/lockon.h"
#include "weapons/lockon_internal.h"
#include "world/park.h"
#include "world/score.h"
#include "world/state.h"

namespace {

using lockon::TruncInt;

constexpr int32_t BoltPoints = 300;

// Start phase of the three-bolt kinds: the clock's rate, and the time after which a bolt
// stops drifting (its clock then jumps to StartPhaseOver).
constexpr float StartClockRate = 260.0f;
constexpr float StartPhaseEnd = 30.0f;
constexpr float StartPhaseOver = 300.0f;

enum class Drift : int8_t { Left = -1, None = 0, Right = 1 };

struct BoltRow {
  std::span<LockOnBolt> bolts;
  std::span<LockMarker> markers;
  std::size_t targets;  // slots the hit routine accepts (the kind's table; a boss: its set)
  float sideShift;      // launch x: (PlayerX + 20) + sideShift
  float startDy;        // launch y: PlayerY + startDy
  float speed;          // px/s
  bool startPhase;      // three-bolt kinds: start drift, and the launch vector for the draw
  std::array<Drift, 3> drift;  // sideways drift of bolts 0, 1, 2 in the start phase
  int32_t xLimit;       // markers lie inside the field left of this x
  float xDrop;          // bolts are dropped right of this x
  float yArrive;        // least y offset from the marker at which a bolt lands
  void (*hitSlot)(int slot);  // a kind's hit routine
  void (*hitBoss)();          // an end boss's hit routine
  BossState* boss;            // the boss whose hp an arrival lowers
  float hpLoss;               // hp per second of the landing frame
  bool drawn;                 // the set shows its lightning
};

// Bolts with a marker and a target slot of their own; any bolt past them does nothing.
std::size_t UsableBolts(const BoltRow& r) {
  return std::min({r.bolts.size(), r.markers.size(), r.targets});
}

// The lock-on field, the same in both builds: a marker lies in it when 0 < y < 480 and
// 0 < x < xLimit (540; a few pixels more for some Zak4 kinds).
bool InField(const LockMarker& m, int32_t xLimit) {
  return m.y > 0 && m.y < 480 && m.x > 0 && m.x < xLimit;
}

void Launch(const BoltRow& r) {
  const std::size_t n = UsableBolts(r);
  for (std::size_t i = 0; i < n; ++i) {
    LockOnBolt& b = r.bolts[i];
    const LockMarker& m = r.markers[i];
    if (!InField(m, r.xLimit) || b.active != 0 || m.locked == 0) continue;
    b.active = 1;
    b.x = (PlayerX + 20.0f) + r.sideShift;
    b.y = PlayerY + r.startDy;
    b.speed = r.speed;
    if (r.startPhase) {
      b.startTimer = 0.0f;
      b.launchDx = static_cast<float>(m.x + 20) - b.x;
      b.launchDy = static_cast<float>(m.y + 20) - b.y;
    }
  }
}

// The start drift: every bolt of the first three still in its start phase moves sideways and
// down, once for each active bolt whose marker is in the field (this pass runs inside the
// per-bolt loop).
void StartDrift(const BoltRow& r, std::size_t n) {
  for (std::size_t k = 0; k < std::min<std::size_t>(n, r.drift.size()); ++k) {
    LockOnBolt& d = r.bolts[k];
    if (d.startTimer > StartPhaseEnd) continue;
    d.x += static_cast<float>(r.drift[k]) * (FrameTime * d.speed / 2.0f);
    d.y += FrameTime * d.speed / 10.0f;
  }
}

void Arrive(const BoltRow& r, std::size_t i) {
  LockOnBolt& b = r.bolts[i];
  LockMarker& m = r.markers[i];
  Park(b);  // the tag stays
  enemy::ResetMarker(m);
  if (r.hitSlot) r.hitSlot(static_cast<int>(i));
  if (r.hitBoss) r.hitBoss();
  AddScore(BoltPoints);
  if (r.boss) r.boss->hp -= r.hpLoss * FrameTime;
}

void Move(const BoltRow& r) {
  const std::size_t n = UsableBolts(r);
  for (std::size_t i = 0; i < n; ++i) {
    LockOnBolt& b = r.bolts[i];
    const LockMarker& m = r.markers[i];
    if (b.active != 0) {
      if (InField(m, r.xLimit)) {
        if (r.startPhase) {
          b.startTimer += StartClockRate * FrameTime;
          StartDrift(r, n);
          if (b.startTimer > StartPhaseEnd) b.startTimer = StartPhaseOver;
        }
        // Re-aim at the centre of the marker's sight. The aiming rule divides only by a
        // non-zero dx, so a bolt standing on its aim point gets a heading too (straight up).
        b.dx = static_cast<float>(m.x + 20) - b.x;
        b.dy = static_cast<float>(m.y + 20) - b.y;
        b.angle = enemy::AimAngle(b.dx, b.dy);
      }
      // A marker outside the field (its enemy died and parked it) is not followed: the bolt
      // flies straight on.
      b.y += std::sin(b.angle) * b.speed * FrameTime;
      b.x += std::cos(b.angle) * b.speed * FrameTime;
    }
    if (b.x + 20.0f < 100.0f || b.x > r.xDrop || b.y + 20.0f < 0.0f || b.y > 480.0f ||
        BulletClear == 1) {
      Park(b);
      b.tag = 0;
    }
    if (b.active == 0) continue;
    const float ax = b.x - static_cast<float>(m.x);
    const float ay = b.y - static_cast<float>(m.y);
    if (10.0f <= ax && ax <= 30.0f && r.yArrive <= ay && ay <= 30.0f) Arrive(r, i);
  }
}

// A GDI colour value: red in the low byte, then green, then blue.
constexpr uint32_t Rgb(int red, int green, int blue) {
  return static_cast<uint32_t>(red) | static_cast<uint32_t>(green) << 8 |
         static_cast<uint32_t>(blue) << 16;
}

struct Joint {
  int64_t x, y;
};

// One stroke of the lightning, clipped to the play area and to the back buffer. The stroke's
// middle line is cut to that rectangle drawn in by the pen's half width, so no pixel of the
// stroke falls outside it, however far off the ends lie. A stroke of no length draws nothing.
void Stroke(Joint from, Joint to, uint32_t colour, int width) {
  if (from.x == to.x && from.y == to.y) return;
  const platform::Surface* back = elDraw::BackBufferSurface();
  if (!back) return;
  const platform::Rect& area = elDraw::PlayArea;
  const int inset = (width + 1) / 2;
  const double left = std::max(area.left, 0) + inset;
  const double top = std::max(area.top, 0) + inset;
  const double right = std::min(area.right, back->width) - 1 - inset;
  const double bottom = std::min(area.bottom, back->height) - 1 - inset;
  if (left > right || top > bottom) return;

  // Liang-Barsky: keep the part t0..t1 of from + t * (to - from) inside the rectangle.
  const double x0 = static_cast<double>(from.x), y0 = static_cast<double>(from.y);
  const double dx = static_cast<double>(to.x) - x0, dy = static_cast<double>(to.y) - y0;
  double t0 = 0.0, t1 = 1.0;
  const auto keep = [&](double p, double q) {  // the part where p * t <= q
    if (p == 0.0) return q >= 0.0;
    const double t = q / p;
    if (p < 0.0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (!keep(-dx, x0 - left) || !keep(dx, right - x0) || !keep(-dy, y0 - top) ||
      !keep(dy, bottom - y0)) {
    return;
  }
  const auto clampX = [&](double v) { return static_cast<int>(std::clamp(std::round(v), left, right)); };
  const auto clampY = [&](double v) { return static_cast<int>(std::clamp(std::round(v), top, bottom)); };
  elDraw::Line(clampX(x0 + t0 * dx), clampY(y0 + t0 * dy), clampX(x0 + t1 * dx),
               clampY(y0 + t1 * dy), colour, width);
}

void Draw(const BoltRow& r) {
  if (!r.drawn) return;
  const std::size_t n = UsableBolts(r);
  for (std::size_t i = 0; i < n; ++i) {
    const LockOnBolt& b = r.bolts[i];
    if (b.active == 0) continue;
    const LockMarker& m = r.markers[i];
    const int r1 = Rand();
    const int r2 = Rand();
    const int64_t x0 = int64_t{TruncInt(PlayerX)} + 27 + r1 % 5 - r2 % 5;
    const int64_t y0 = int64_t{TruncInt(PlayerY)} + 40;
    const int64_t lx = TruncInt(b.launchDx);
    const int64_t ly = TruncInt(b.launchDy);
    const int c1 = Rand() % 100;
    const int c2 = Rand() % 100;
    // The launch vector in ninths: the joints zig-zag out along it from the ship.
    const int64_t a1 = lx / 9, a2 = 2 * lx / 9, a3 = 3 * lx / 9;
    const int64_t b1 = ly / 9, b2 = 2 * ly / 9;
    const std::array<Joint, 8> p{{
        {x0, y0},
        {x0 + a2 + a3, y0},
        {x0 + a2 + 2 * a3, y0 + b1},
        {x0 + a2 + 2 * a3 + a1, y0 + 2 * b1},
        {x0 + a2 + 2 * a3 + a1, y0 + 2 * b1 + b2},
        {x0 + a2 + 2 * a3, y0 + 2 * b1 + 2 * b2},
        {x0 + a2 + 2 * a3, y0 + 2 * b1 + 3 * b2},
        {int64_t{m.x} + 29, int64_t{m.y} + 29},  // the centre of the marker's sight
    }};
    constexpr std::array<int, 7> Widths{7, 6, 5, 4, 3, 2, 2};
    for (std::size_t s = 0; s < Widths.size(); ++s) {
      const uint32_t colour = Rgb(0, 155 - c1, s == 0 ? 255 : 255 - c2);
      Stroke(p[s], p[s + 1], colour, Widths[s]);
    }
  }
}

// ---------------------------------------------------------------- rows

// The lockable kinds. The three-bolt kinds fly at 700 px/s and start with a sideways drift;
// the Zak4 kinds fly at 750 px/s straight away, each from its own start row and with its own
// field edge and landing row.
template <std::size_t N>
constexpr BoltRow ThreeBoltKind(LockOnBolt (&bolts)[3], LockMarker (&markers)[N],
                                std::size_t slots, void (*hit)(int),
                                std::array<Drift, 3> drift) {
  return {.bolts = bolts, .markers = markers, .targets = slots, .sideShift = 0.0f,
          .startDy = 10.0f, .speed = 700.0f, .startPhase = true, .drift = drift,
          .xLimit = 540, .xDrop = 540.0f, .yArrive = 20.0f, .hitSlot = hit, .hitBoss = nullptr,
          .boss = nullptr, .hpLoss = 0.0f, .drawn = true};
}
template <std::size_t N>
constexpr BoltRow Zak4Kind(LockOnBolt (&bolts)[5], LockMarker (&markers)[N], std::size_t slots,
                           void (*hit)(int), float startDy, int32_t edge, float yArrive) {
  return {.bolts = bolts, .markers = markers, .targets = slots, .sideShift = 0.0f,
          .startDy = startDy, .speed = 750.0f, .startPhase = false, .drift = {},
          .xLimit = edge, .xDrop = static_cast<float>(edge), .yArrive = yArrive, .hitSlot = hit,
          .hitBoss = nullptr, .boss = nullptr, .hpLoss = 0.0f, .drawn = true};
}

constexpr Drift L = Drift::Left;
constexpr Drift R = Drift::Right;

constexpr BoltRow Zak2ABolts = ThreeBoltKind(Zak2ALockOnTable, Zak2AMarkers, std::size(Zak2ATable), Zak2AHit, {L, L, R});
constexpr BoltRow Zak3ABolts = ThreeBoltKind(Zak3ALockOnTable, Zak3AMarkers, std::size(Zak3ATable), Zak3AHit, {R, R, L});
constexpr BoltRow DiverLBolts = ThreeBoltKind(DiverLLockOnTable, DiverLMarkers, std::size(DiverLTable), DiverLHit, {L, L, R});
constexpr BoltRow DiverRBolts = ThreeBoltKind(DiverRLockOnTable, DiverRMarkers, std::size(DiverRTable), DiverRHit, {R, R, L});
constexpr BoltRow GliderLBolts = ThreeBoltKind(GliderLLockOnTable, GliderLMarkers, std::size(GliderLTable), GliderLHit, {L, L, R});
constexpr BoltRow GliderRBolts = ThreeBoltKind(GliderRLockOnTable, GliderRMarkers, std::size(GliderRTable), GliderRHit, {R, R, L});
constexpr BoltRow SwooperLBolts = ThreeBoltKind(SwooperLLockOnTable, SwooperLMarkers, std::size(SwooperLTable), SwooperLHit, {L, L, L});
constexpr BoltRow SwooperRBolts = ThreeBoltKind(SwooperRLockOnTable, SwooperRMarkers, std::size(SwooperRTable), SwooperRHit, {R, R, R});
constexpr BoltRow Zak4ABolts = Zak4Kind(Zak4ALockOnTable, Zak4AMarkers, std::size(Zak4ATable), Zak4AHit, 10.0f, 540, 20.0f);
constexpr BoltRow Zak4BBolts = Zak4Kind(Zak4BLockOnTable, Zak4BMarkers, std::size(Zak4BTable), Zak4BHit, 9.0f, 541, 21.0f);
constexpr BoltRow Zak4CBolts = Zak4Kind(Zak4CLockOnTable, Zak4CMarkers, std::size(Zak4CTable), Zak4CHit, 9.0f, 542, 22.0f);
constexpr BoltRow Zak4DBolts = Zak4Kind(Zak4DLockOnTable, Zak4DMarkers, std::size(Zak4DTable), Zak4DHit, 8.0f, 543, 23.0f);

// The boss marker sets: 600 px/s from 20 pixels left of the ship's left edge (set A) or 60
// pixels right of it (set B); an arrival also lowers the boss's hp. Only set A shows its
// lightning: set B's bolts fly unseen, as its draw is an empty routine in the stage scripts'
// frame.
constexpr float Boss1HpLoss = 100.0f;
constexpr float BossHpLoss = 150.0f;

enum class Set : bool { A, B };

template <std::size_t N, std::size_t M>
constexpr BoltRow BossSet(LockOnBolt (&bolts)[N], LockMarker (&markers)[M], void (*hit)(),
                          BossState& boss, float hpLoss, Set set) {
  return {.bolts = bolts, .markers = markers, .targets = N,
          .sideShift = set == Set::A ? -40.0f : 40.0f, .startDy = 10.0f, .speed = 600.0f,
          .startPhase = false, .drift = {}, .xLimit = 540, .xDrop = 540.0f, .yArrive = 20.0f,
          .hitSlot = nullptr, .hitBoss = hit, .boss = &boss, .hpLoss = hpLoss,
          .drawn = set == Set::A};
}

constexpr BoltRow Boss1BoltsA = BossSet(Boss1LockOnTableA, Boss1MarkersA, Boss1Hit, Boss1State, Boss1HpLoss, Set::A);
constexpr BoltRow Boss1BoltsB = BossSet(Boss1LockOnTableB, Boss1MarkersB, Boss1Hit, Boss1State, Boss1HpLoss, Set::B);
constexpr BoltRow Boss2BoltsA = BossSet(Boss2LockOnTableA, Boss2MarkersA, Boss2Hit, Boss2State, BossHpLoss, Set::A);
constexpr BoltRow Boss2BoltsB = BossSet(Boss2LockOnTableB, Boss2MarkersB, Boss2Hit, Boss2State, BossHpLoss, Set::B);
constexpr BoltRow Boss3BoltsA = BossSet(Boss3LockOnTableA, Boss3MarkersA, Boss3Hit, Boss3State, BossHpLoss, Set::A);
constexpr BoltRow Boss3BoltsB = BossSet(Boss3LockOnTableB, Boss3MarkersB, Boss3Hit, Boss3State, BossHpLoss, Set::B);
constexpr BoltRow Boss4BoltsA = BossSet(Boss4LockOnTableA, Boss4MarkersA, Boss4Hit, Boss4State, BossHpLoss, Set::A);
constexpr BoltRow Boss4BoltsB = BossSet(Boss4LockOnTableB, Boss4MarkersB, Boss4Hit, Boss4State, BossHpLoss, Set::B);
constexpr BoltRow Boss5BoltsA = BossSet(Boss5LockOnTableA, Boss5MarkersA, Boss5Hit, Boss5State, BossHpLoss, Set::A);
constexpr BoltRow Boss5BoltsB = BossSet(Boss5LockOnTableB, Boss5MarkersB, Boss5Hit, Boss5State, BossHpLoss, Set::B);
constexpr BoltRow Boss6BoltsA = BossSet(Boss6LockOnTableA, Boss6MarkersA, Boss6Hit, Boss6State, BossHpLoss, Set::A);
constexpr BoltRow Boss6BoltsB = BossSet(Boss6LockOnTableB, Boss6MarkersB, Boss6Hit, Boss6State, BossHpLoss, Set::B);
constexpr BoltRow Boss7BoltsA = BossSet(Boss7LockOnTableA, Boss7MarkersA, Boss7Hit, Boss7State, BossHpLoss, Set::A);
constexpr BoltRow Boss7BoltsB = BossSet(Boss7LockOnTableB, Boss7MarkersB, Boss7Hit, Boss7State, BossHpLoss, Set::B);
constexpr BoltRow Boss8BoltsA = BossSet(Boss8LockOnTableA, Boss8MarkersA, Boss8Hit, Boss8State, BossHpLoss, Set::A);
constexpr BoltRow Boss8BoltsB = BossSet(Boss8LockOnTableB, Boss8MarkersB, Boss8Hit, Boss8State, BossHpLoss, Set::B);

}  // namespace

// ---------------------------------------------------------------- the kinds' bolts

void Zak2ALockOnLaunch(int) { Launch(Zak2ABolts); }
void Zak2ALockOnMove(int) { Move(Zak2ABolts); }
void Zak2ALockOnDraw(int) { Draw(Zak2ABolts); }
void Zak3ALockOnLaunch(int) { Launch(Zak3ABolts); }
void Zak3ALockOnMove(int) { Move(Zak3ABolts); }
void Zak3ALockOnDraw(int) { Draw(Zak3ABolts); }
void DiverLLockOnLaunch(int) { Launch(DiverLBolts); }
void DiverLLockOnMove(int) { Move(DiverLBolts); }
void DiverLLockOnDraw(int) { Draw(DiverLBolts); }
void DiverRLockOnLaunch(int) { Launch(DiverRBolts); }
void DiverRLockOnMove(int) { Move(DiverRBolts); }
void DiverRLockOnDraw(int) { Draw(DiverRBolts); }
void GliderLLockOnLaunch(int) { Launch(GliderLBolts); }
void GliderLLockOnMove(int) { Move(GliderLBolts); }
void GliderLLockOnDraw(int) { Draw(GliderLBolts); }
void GliderRLockOnLaunch(int) { Launch(GliderRBolts); }
void GliderRLockOnMove(int) { Move(GliderRBolts); }
void GliderRLockOnDraw(int) { Draw(GliderRBolts); }
void SwooperLLockOnLaunch(int) { Launch(SwooperLBolts); }
void SwooperLLockOnMove(int) { Move(SwooperLBolts); }
void SwooperLLockOnDraw(int) { Draw(SwooperLBolts); }
void SwooperRLockOnLaunch(int) { Launch(SwooperRBolts); }
void SwooperRLockOnMove(int) { Move(SwooperRBolts); }
void SwooperRLockOnDraw(int) { Draw(SwooperRBolts); }
void Zak4ALockOnLaunch(int) { Launch(Zak4ABolts); }
void Zak4ALockOnMove(int) { Move(Zak4ABolts); }
void Zak4ALockOnDraw(int) { Draw(Zak4ABolts); }
void Zak4BLockOnLaunch(int) { Launch(Zak4BBolts); }
void Zak4BLockOnMove(int) { Move(Zak4BBolts); }
void Zak4BLockOnDraw(int) { Draw(Zak4BBolts); }
void Zak4CLockOnLaunch(int) { Launch(Zak4CBolts); }
void Zak4CLockOnMove(int) { Move(Zak4CBolts); }
void Zak4CLockOnDraw(int) { Draw(Zak4CBolts); }
void Zak4DLockOnLaunch(int) { Launch(Zak4DBolts); }
void Zak4DLockOnMove(int) { Move(Zak4DBolts); }
void Zak4DLockOnDraw(int) { Draw(Zak4DBolts); }

// ---------------------------------------------------------------- the bosses' bolts

void Boss1LockOnLaunchA(int) { Launch(Boss1BoltsA); }
void Boss1LockOnMoveA(int) { Move(Boss1BoltsA); }
void Boss1LockOnDrawA(int) { Draw(Boss1BoltsA); }
void Boss1LockOnLaunchB(int) { Launch(Boss1BoltsB); }
void Boss1LockOnMoveB(int) { Move(Boss1BoltsB); }
void Boss1LockOnDrawB(int) { Draw(Boss1BoltsB); }
void Boss2LockOnLaunchA(int) { Launch(Boss2BoltsA); }
void Boss2LockOnMoveA(int) { Move(Boss2BoltsA); }
void Boss2LockOnDrawA(int) { Draw(Boss2BoltsA); }
void Boss2LockOnLaunchB(int) { Launch(Boss2BoltsB); }
void Boss2LockOnMoveB(int) { Move(Boss2BoltsB); }
void Boss2LockOnDrawB(int) { Draw(Boss2BoltsB); }
void Boss3LockOnLaunchA(int) { Launch(Boss3BoltsA); }
void Boss3LockOnMoveA(int) { Move(Boss3BoltsA); }
void Boss3LockOnDrawA(int) { Draw(Boss3BoltsA); }
void Boss3LockOnLaunchB(int) { Launch(Boss3BoltsB); }
void Boss3LockOnMoveB(int) { Move(Boss3BoltsB); }
void Boss3LockOnDrawB(int) { Draw(Boss3BoltsB); }
void Boss4LockOnLaunchA(int) { Launch(Boss4BoltsA); }
void Boss4LockOnMoveA(int) { Move(Boss4BoltsA); }
void Boss4LockOnDrawA(int) { Draw(Boss4BoltsA); }
void Boss4LockOnLaunchB(int) { Launch(Boss4BoltsB); }
void Boss4LockOnMoveB(int) { Move(Boss4BoltsB); }
void Boss4LockOnDrawB(int) { Draw(Boss4BoltsB); }
void Boss5LockOnLaunchA(int) { Launch(Boss5BoltsA); }
void Boss5LockOnMoveA(int) { Move(Boss5BoltsA); }
void Boss5LockOnDrawA(int) { Draw(Boss5BoltsA); }
void Boss5LockOnLaunchB(int) { Launch(Boss5BoltsB); }
void Boss5LockOnMoveB(int) { Move(Boss5BoltsB); }
void Boss5LockOnDrawB(int) { Draw(Boss5BoltsB); }
void Boss6LockOnLaunchA(int) { Launch(Boss6BoltsA); }
void Boss6LockOnMoveA(int) { Move(Boss6BoltsA); }
void Boss6LockOnDrawA(int) { Draw(Boss6BoltsA); }
void Boss6LockOnLaunchB(int) { Launch(Boss6BoltsB); }
void Boss6LockOnMoveB(int) { Move(Boss6BoltsB); }
void Boss6LockOnDrawB(int) { Draw(Boss6BoltsB); }
void Boss7LockOnLaunchA(int) { Launch(Boss7BoltsA); }
void Boss7LockOnMoveA(int) { Move(Boss7BoltsA); }
void Boss7LockOnDrawA(int) { Draw(Boss7BoltsA); }
void Boss7LockOnLaunchB(int) { Launch(Boss7BoltsB); }
void Boss7LockOnMoveB(int) { Move(Boss7BoltsB); }
void Boss7LockOnDrawB(int) { Draw(Boss7BoltsB); }
void Boss8LockOnLaunchA(int) { Launch(Boss8BoltsA); }
void Boss8LockOnMoveA(int) { Move(Boss8BoltsA); }
void Boss8LockOnDrawA(int) { Draw(Boss8BoltsA); }
void Boss8LockOnLaunchB(int) { Launch(Boss8BoltsB); }
void Boss8LockOnMoveB(int) { Move(Boss8BoltsB); }
void Boss8LockOnDrawB(int) { Draw(Boss8BoltsB); }
