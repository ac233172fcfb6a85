// The aiming half of the lock-on lightning weapon: the 300x240 sight above the ship, the
// acquisition that locks the marker of every enemy slot of the lockable kinds lying inside
// it, and the acquisition of the end bosses, whose lock setters place their two marker sets
// on fixed points of the boss. The bolts (lockon_bolts.cpp) fly at locked markers.
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "bosses/bosses.h"
#include "enemies/enemies.h"
#include "engine/elDraw.h"
#include "weapons/hit_table.h"  // HitTarget, SlotOf: x, y and noHit of a slot
#include "weapons/lockon.h"
#include "weapons/lockon_internal.h"
#include "world/state.h"

namespace {

using lockon::SaturateInt;
using lockon::TruncInt;

constexpr int32_t SightW = 300;
constexpr int32_t SightH = 240;
// The sight's top-left corner from the ship's: its centre lies 30 pixels right of the ship's
// left edge and 150 pixels above its top edge.
constexpr int32_t SightDx = -120;
constexpr int32_t SightDy = -270;

// The sight is drawn, and locks, only while the ship faces right (1) or left (2).
bool SightFacing() { return Facing == 1 || Facing == 2; }

// ---------------------------------------------------------------- the lockable kinds

// A kind's slot locks when its truncated top-left (ex, ey) and the sight's (sx, sy) satisfy
// ex - W + a <= sx <= ex + b and ey - H + c <= sy <= ey + b, every bound included.
struct SightRow {
  std::size_t slots;
  HitTarget (*target)(int slot);
  void (*lockMark)(int slot);
  int32_t a, b, c;
};

void Acquire(const SightRow& r, int64_t sx, int64_t sy) {
  for (std::size_t i = 0; i < r.slots; ++i) {
    const HitTarget t = r.target(static_cast<int>(i));
    if (*t.noHit != 0 || *t.y < -30.0f) continue;
    const int64_t ex = TruncInt(*t.x), ey = TruncInt(*t.y);
    if (ex - SightW + r.a <= sx && sx <= ex + r.b && ey - SightH + r.c <= sy && sy <= ey + r.b) {
      r.lockMark(static_cast<int>(i));
    }
  }
}

template <auto& Table>
constexpr SightRow Lockable(void (*lockMark)(int), int32_t a, int32_t b, int32_t c) {
  return {std::size(Table), SlotOf<Table>, lockMark, a, b, c};
}

// In the order the acquisition visits them.
constexpr std::array SightRows{
    Lockable<Zak2ATable>(Zak2ALockMark, 20, 60, 40),
    Lockable<Zak3ATable>(Zak3ALockMark, 40, 60, 60),
    Lockable<DiverLTable>(DiverLLockMark, 20, 60, 20),
    Lockable<DiverRTable>(DiverRLockMark, 20, 60, 20),
    Lockable<GliderLTable>(GliderLLockMark, 20, 60, 0),
    Lockable<GliderRTable>(GliderRLockMark, 20, 60, 0),
    Lockable<SwooperLTable>(SwooperLLockMark, 30, 60, 30),
    Lockable<SwooperRTable>(SwooperRLockMark, 30, 60, 30),
    Lockable<Zak4ATable>(Zak4ALockMark, 40, 80, 40),
    Lockable<Zak4BTable>(Zak4BLockMark, 40, 80, 40),
    Lockable<Zak4CTable>(Zak4CLockMark, 40, 80, 40),
    Lockable<Zak4DTable>(Zak4DLockMark, 40, 80, 40),
};

// A kind's lock setter: marker i of its table is locked (again, if it already is). A marker
// number outside the table locks nothing.
template <std::size_t N>
void LockMarkerOf(LockMarker (&markers)[N], int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= N) return;
  markers[i].locked = 1;
}

// ---------------------------------------------------------------- the end bosses

struct Offset {
  int32_t x, y;
};

// Which markers a boss's lock setter places when it locks one: boss 1 only that one, the
// others the whole set.
enum class Placing : bool { LockedMarker, WholeSet };

// A boss's lock setter of one marker set: the markers go to the truncated boss position plus
// the set's offsets.
struct BossMarkRow {
  std::span<LockMarker> markers;
  const BossState* boss;
  std::span<const Offset> offsets;  // one per marker
  Placing placing;
};

void BossLockMark(const BossMarkRow& r, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= r.markers.size()) return;
  if (r.markers[i].locked != 0) return;  // already locked: nothing moves
  r.markers[i].locked = 1;
  const int64_t bx = TruncInt(r.boss->x), by = TruncInt(r.boss->y);
  const auto place = [&](std::size_t k) {
    r.markers[k].x = SaturateInt(bx + r.offsets[k].x);
    r.markers[k].y = SaturateInt(by + r.offsets[k].y);
  };
  if (r.placing == Placing::LockedMarker) {
    place(static_cast<std::size_t>(i));
    return;
  }
  for (std::size_t k = 0; k < r.markers.size(); ++k) place(k);
}

constexpr Offset Boss1Offsets[] = {{190, 150}, {190, 150}, {190, 150}};
constexpr Offset Boss2Offsets[] = {{190, 160}, {120, 120}, {260, 120}};
constexpr Offset Boss3Offsets[] = {{200, 160}, {130, 90}, {270, 90}, {80, 10}, {320, 10}};
constexpr Offset Boss4Offsets[] = {{190, 160}, {120, 100}, {260, 100}};
constexpr Offset Boss5Offsets[] = {{160, 120}, {110, 80}, {210, 80}, {40, 130}, {280, 130}};
constexpr Offset Boss6OffsetsA[] = {{190, 170}, {100, 170}, {280, 170}, {20, 10}, {360, 10},
                                    {110, 120}, {270, 120}, {70, 70},   {310, -40}};
constexpr Offset Boss6OffsetsB[] = {{190, 170}, {100, 170}, {280, 170}, {20, 10}, {360, 10},
                                    {110, 120}, {270, 120}, {70, 70},   {310, 70}};
constexpr Offset Boss7Offsets[] = {{220, 120}, {150, 210}, {290, 210}, {80, 70}, {360, 70}};
constexpr Offset Boss8Offsets[] = {{220, 100}, {150, 150}, {290, 150}, {80, 70}, {360, 70}};

template <std::size_t N>
constexpr BossMarkRow BossMarks(LockMarker (&markers)[N], const BossState& boss,
                                const Offset (&offsets)[N],
                                Placing placing = Placing::WholeSet) {
  return {markers, &boss, offsets, placing};
}

constexpr BossMarkRow Boss1MarksA = BossMarks(Boss1MarkersA, Boss1State, Boss1Offsets, Placing::LockedMarker);
constexpr BossMarkRow Boss1MarksB = BossMarks(Boss1MarkersB, Boss1State, Boss1Offsets, Placing::LockedMarker);
constexpr BossMarkRow Boss2MarksA = BossMarks(Boss2MarkersA, Boss2State, Boss2Offsets);
constexpr BossMarkRow Boss2MarksB = BossMarks(Boss2MarkersB, Boss2State, Boss2Offsets);
constexpr BossMarkRow Boss3MarksA = BossMarks(Boss3MarkersA, Boss3State, Boss3Offsets);
constexpr BossMarkRow Boss3MarksB = BossMarks(Boss3MarkersB, Boss3State, Boss3Offsets);
constexpr BossMarkRow Boss4MarksA = BossMarks(Boss4MarkersA, Boss4State, Boss4Offsets);
constexpr BossMarkRow Boss4MarksB = BossMarks(Boss4MarkersB, Boss4State, Boss4Offsets);
constexpr BossMarkRow Boss5MarksA = BossMarks(Boss5MarkersA, Boss5State, Boss5Offsets);
constexpr BossMarkRow Boss5MarksB = BossMarks(Boss5MarkersB, Boss5State, Boss5Offsets);
constexpr BossMarkRow Boss6MarksA = BossMarks(Boss6MarkersA, Boss6State, Boss6OffsetsA);
constexpr BossMarkRow Boss6MarksB = BossMarks(Boss6MarkersB, Boss6State, Boss6OffsetsB);
constexpr BossMarkRow Boss7MarksA = BossMarks(Boss7MarkersA, Boss7State, Boss7Offsets);
constexpr BossMarkRow Boss7MarksB = BossMarks(Boss7MarkersB, Boss7State, Boss7Offsets);
constexpr BossMarkRow Boss8MarksA = BossMarks(Boss8MarkersA, Boss8State, Boss8Offsets);
constexpr BossMarkRow Boss8MarksB = BossMarks(Boss8MarkersB, Boss8State, Boss8Offsets);

// A boss is under the sight when bx + 40 <= cx <= bx + xRight and by + 40 <= cy <= by +
// yBottom (every bound included) for the sight's centre (cx, cy) and the boss's truncated
// top-left (bx, by). A boss above yMin (still entering from the top) is skipped.
struct BossSightRow {
  const BossState* boss;
  int markers;  // per set
  float yMin;
  int32_t xRight, yBottom;
  void (*lockMarkA)(int i);
  void (*lockMarkB)(int i);
};

constexpr std::array BossSightRows{
    BossSightRow{&Boss1State, 3, -10.0f, 400, 320, Boss1LockMarkA, Boss1LockMarkB},
    BossSightRow{&Boss2State, 3, -10.0f, 400, 340, Boss2LockMarkA, Boss2LockMarkB},
    BossSightRow{&Boss3State, 5, -10.0f, 420, 340, Boss3LockMarkA, Boss3LockMarkB},
    BossSightRow{&Boss4State, 3, -10.0f, 340, 340, Boss4LockMarkA, Boss4LockMarkB},
    BossSightRow{&Boss5State, 5, -10.0f, 340, 340, Boss5LockMarkA, Boss5LockMarkB},
    BossSightRow{&Boss6State, 9, 0.0f, 400, 340, Boss6LockMarkA, Boss6LockMarkB},
    BossSightRow{&Boss7State, 5, 0.0f, 460, 340, Boss7LockMarkA, Boss7LockMarkB},
    BossSightRow{&Boss8State, 5, 0.0f, 440, 340, Boss8LockMarkA, Boss8LockMarkB},
};

void BossAcquire(const BossSightRow& r, int64_t cx, int64_t cy) {
  const BossState& boss = *r.boss;
  // Every marker number of both sets is offered, or none: the test does not depend on it.
  for (int i = 0; i < r.markers; ++i) {
    if (boss.noHit != 0 || boss.y < r.yMin) continue;
    const int64_t bx = TruncInt(boss.x), by = TruncInt(boss.y);
    if (bx + 40 <= cx && cx <= bx + r.xRight && by + 40 <= cy && cy <= by + r.yBottom) {
      r.lockMarkA(i);
      r.lockMarkB(i);
    }
  }
}

}  // namespace

// ---------------------------------------------------------------- sight and acquisition

void LockOnSightDraw() {
  if (PlayerAlive == 0 || !SightFacing()) return;
  const int32_t x = SaturateInt(int64_t{TruncInt(PlayerX)} + SightDx);
  const int32_t y = SaturateInt(int64_t{TruncInt(PlayerY)} + SightDy);
  elDraw::Put(x, y, LockSightPicture, 0, 0, SightW, SightH);
  LockSight.x = x;
  LockSight.y = y;
}

// The acquisitions lock nothing while the ship faces neither way, as the sight is then not
// drawn either.
void LockOnAcquire() {
  if (!SightFacing()) return;
  for (const SightRow& r : SightRows) Acquire(r, LockSight.x, LockSight.y);
}

void BossLockOnAcquire() {
  if (!SightFacing()) return;
  const int64_t cx = int64_t{LockSight.x} + SightW / 2;
  const int64_t cy = int64_t{LockSight.y} + SightH / 2;
  for (const BossSightRow& r : BossSightRows) BossAcquire(r, cx, cy);
}

// ---------------------------------------------------------------- lock setters

void Zak2ALockMark(int i) { LockMarkerOf(Zak2AMarkers, i); }
void Zak3ALockMark(int i) { LockMarkerOf(Zak3AMarkers, i); }
void DiverLLockMark(int i) { LockMarkerOf(DiverLMarkers, i); }
void DiverRLockMark(int i) { LockMarkerOf(DiverRMarkers, i); }
void GliderLLockMark(int i) { LockMarkerOf(GliderLMarkers, i); }
void GliderRLockMark(int i) { LockMarkerOf(GliderRMarkers, i); }
void SwooperLLockMark(int i) { LockMarkerOf(SwooperLMarkers, i); }
void SwooperRLockMark(int i) { LockMarkerOf(SwooperRMarkers, i); }
void Zak4ALockMark(int i) { LockMarkerOf(Zak4AMarkers, i); }
void Zak4BLockMark(int i) { LockMarkerOf(Zak4BMarkers, i); }
void Zak4CLockMark(int i) { LockMarkerOf(Zak4CMarkers, i); }
void Zak4DLockMark(int i) { LockMarkerOf(Zak4DMarkers, i); }
void SpareALockMark(int i) { LockMarkerOf(SpareAMarkers, i); }
void SpareBLockMark(int i) { LockMarkerOf(SpareBMarkers, i); }

void Boss1LockMarkA(int i) { BossLockMark(Boss1MarksA, i); }
void Boss1LockMarkB(int i) { BossLockMark(Boss1MarksB, i); }
void Boss2LockMarkA(int i) { BossLockMark(Boss2MarksA, i); }
void Boss2LockMarkB(int i) { BossLockMark(Boss2MarksB, i); }
void Boss3LockMarkA(int i) { BossLockMark(Boss3MarksA, i); }
void Boss3LockMarkB(int i) { BossLockMark(Boss3MarksB, i); }
void Boss4LockMarkA(int i) { BossLockMark(Boss4MarksA, i); }
void Boss4LockMarkB(int i) { BossLockMark(Boss4MarksB, i); }
void Boss5LockMarkA(int i) { BossLockMark(Boss5MarksA, i); }
void Boss5LockMarkB(int i) { BossLockMark(Boss5MarksB, i); }
void Boss6LockMarkA(int i) { BossLockMark(Boss6MarksA, i); }
void Boss6LockMarkB(int i) { BossLockMark(Boss6MarksB, i); }
void Boss7LockMarkA(int i) { BossLockMark(Boss7MarksA, i); }
void Boss7LockMarkB(int i) { BossLockMark(Boss7MarksB, i); }
void Boss8LockMarkA(int i) { BossLockMark(Boss8MarksA, i); }
void Boss8LockMarkB(int i) { BossLockMark(Boss8MarksB, i); }
