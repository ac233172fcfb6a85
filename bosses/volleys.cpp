// Volleys of fifty: ten volleys of five shots (slot 5g + k is place k of volley g). A volley
// leaves from five points on one line, symmetric about its middle shot, flies straight at
// the family's speed and opens out as its places drift apart.
#include <array>

#include "bosses/boss_families.h"
#include "bosses/boss_weapons.h"
#include "bosses/volleys.h"
#include "world/park.h"

namespace {

using namespace bossweapon;

// Picks which coordinate On and BossOn read or write, so one row can describe a volley that falls
// or one that flies left.
enum class Axis { X, Y };

// What Fire writes besides the V coordinates of the five places.
enum class VolleyShape {
  Vee,  // the armed slot's slot coordinate only: the five places start on one line
  Row,  // the slot coordinate of all five places, each with its own offset: a row of five
};

// Drift weights of places 0 to 4, times D per pass.
using DriftWeights = std::array<float, 5>;
// Outer and inner pairs apart: the V.
constexpr DriftWeights VeeDrift{-1.0f, -0.5f, 0.0f, 0.5f, 1.0f};
// Only the outer places apart: the row spreads at its ends.
constexpr DriftWeights OuterDrift{-1.0f, 0.0f, 0.0f, 0.0f, 1.0f};

// One constant row per volley family. VolleyFire, VolleyLaunch, VolleyMove and VolleyDrawAll read
// everything from it. table carries no length, so every table named in a row must have VolleySlots
// slots.
struct VolleyRow {
  PlainShot* table;  // 50 slots
  BossState* boss;
  Axis slotAxis;     // the coordinate Fire writes for the armed slot alone
  float slotOffset;
  // Place k's V coordinate is the boss's coordinate on the other axis plus v[k]. With V90 the
  // middle place lies 30 px beyond the two outer places, which makes the V.
  std::array<float, 5> v;  // V offsets on the other axis, places 0 to 4
  // Passed with ticks to LaunchEvenGroups. There are ten ticks, one for each of the ten groups of
  // five.
  int cycle;
  std::array<int, 10> ticks;
  // The axis along which the drift weights spread the places. It is independent of the flight
  // axes.
  Axis driftAxis;
  float drift;       // D, px/s per pass; five passes per Move
  // When flyX is false, Move neither writes vx nor moves x, so the vx value in the row has no
  // effect; the same holds for flyY and vy.
  bool flyX;         // whether Move writes vx and moves x
  float vx;
  bool flyY;
  float vy;
  // The test is chosen per row: falling volleys leave at the bottom, and volleys flying left leave
  // at the left edge.
  bool fallsOut;     // freed below y 480; else freed left of x -20
  ShotLook look;
  // Only the big volleys override this box.
  ContactBox box = Shot20Box;
  // Only the spread volleys of bosses 6 and 7 set shape, row and weights; every other row keeps
  // these defaults.
  VolleyShape shape = VolleyShape::Vee;
  std::array<float, 5> row = {};  // Row: offsets of places 0 to 4 on the slot axis
  DriftWeights weights = VeeDrift;
};

// 50 slots in groups of 5 give the ten groups that VolleyMove walks through.
constexpr int VolleySlots = 50;
constexpr int VolleySize = 5;
// Each Move adds the drift five times. Place 4 of a VeeDrift volley with D = 20 moves 5 × 1 × 20 ×
// FrameTime = 100 × FrameTime per Move, and place 3 moves half that.
constexpr int DriftPasses = 5;
// A shot is freed once its x is below -20 or, for falling rows, once its y is past 480.
constexpr float VolleyLeftGone = -20.0f;
constexpr float VolleyBottomGone = 480.0f;
// Bosses 1 and 3 and the plain and spread volleys: one unanimated cell, every slot.
constexpr ShotLook ShotFixed{DrawMode::EveryFixed, {&ShotPicture, 20, 20, 1}};
// Boss 2: animated, active slots only.
constexpr ShotLook Val2024Active{DrawMode::ActiveCells, {&Val2024Picture, 20, 20, 24}};
// The animated volleys of bosses 4 to 7: seven cells, every slot steps.
constexpr ShotLook Val201Every{DrawMode::EveryCell, {&Val201Picture, 20, 20, 7}};
// The big volleys: 40 by 40, each place its own cell of five, every slot.
constexpr ShotLook BigA{DrawMode::EveryPlace, {&BigVolleyPictureA, 40, 40, VolleySize}};
// BigB and BigC differ from BigA only in their picture.
constexpr ShotLook BigB{DrawMode::EveryPlace, {&BigVolleyPictureB, 40, 40, VolleySize}};
constexpr ShotLook BigC{DrawMode::EveryPlace, {&BigVolleyPictureC, 40, 40, VolleySize}};
// The big volleys pass this box to TouchesShip instead of Shot20Box.
constexpr ContactBox BigBox{0.0f, 20.0f, 0.0f, 20.0f};

// Returns a reference, so callers can assign through it to whichever coordinate the axis picks.
float& On(PlainShot& s, Axis a) { return a == Axis::X ? s.x : s.y; }
float BossOn(const BossState& b, Axis a) { return a == Axis::X ? b.x : b.y; }
Axis Other(Axis a) { return a == Axis::X ? Axis::Y : Axis::X; }

// Arms only `slot`, but writes coordinates for all five places from `first`. With Vee, boss 1 at
// (100, 40) and Boss1VolleyA, the armed slot gets x = 250 and the places get y = 130, 153, 160,
// 153 and 130.
void VolleyFire(const VolleyRow& r, int slot, int first) {
  // Both indices are checked before any write. The second check passes VolleySize because five
  // places from `first` are written.
  if (!InTable(slot, 1, VolleySlots) || !InTable(first, VolleySize, VolleySlots)) return;
  PlainShot* t = r.table;
  // A slot that is already active ends the call before any place is touched.
  if (t[slot].active != 0) return;
  t[slot].active = 1;
  // The base is the boss's slot-axis coordinate plus the row's offset.
  const float base = BossOn(*r.boss, r.slotAxis) + r.slotOffset;
  // Row: with boss 6 at x = 300 and Boss6VolleyF, base = 420 and the places get x = 376, 398, 420,
  // 442 and 464.
  if (r.shape == VolleyShape::Row) {
    for (int k = 0; k < VolleySize; ++k) On(t[first + k], r.slotAxis) = base + r.row[k];
  } else {
    // Vee writes only the armed slot's slot-axis coordinate; the other four places keep the one
    // they already have.
    On(t[slot], r.slotAxis) = base;
  }
  // The V always lies on the axis that the slot offset does not use.
  const Axis vAxis = Other(r.slotAxis);
  for (int k = 0; k < VolleySize; ++k) On(t[first + k], vAxis) = BossOn(*r.boss, vAxis) + r.v[k];
}

// fire is the family's exported Fire or a Boss1 Arm function; LaunchEvenGroups calls it with two
// ints, matching the (slot, first) pair that VolleyFire checks.
void VolleyLaunch(const VolleyRow& r, void (*fire)(int, int)) {
  LaunchEvenGroups(r.table, VolleySlots, r.cycle, r.ticks, VolleySize, fire);
}

// Drift first, then flight. The drift loop goes over every slot, armed or parked; the flight loop
// below only over active ones.
void VolleyMove(const VolleyRow& r) {
  PlainShot* t = r.table;
  // The group index g gives the base slot 5g of each volley, so place k is slot 5g + k.
  for (int g = 0; g < VolleySlots / VolleySize; ++g) {
    for (int pass = 0; pass < DriftPasses; ++pass) {
      for (int k = 0; k < VolleySize; ++k) {
        // With VeeDrift only the middle place is skipped; with OuterDrift only places 0 and 4
        // move.
        if (r.weights[k] == 0.0f) continue;  // this place does not drift
        // A negative weight moves a place toward lower coordinates and a positive one toward
        // higher ones, so the outer places spread apart symmetrically.
        On(t[VolleySize * g + k], r.driftAxis) += r.weights[k] * r.drift * FrameTime;
      }
    }
  }
  // Flight, removal and contact apply only to active slots.
  for (int i = 0; i < VolleySlots; ++i) {
    PlainShot& s = t[i];
    if (s.active == 0) continue;
    // The velocity is rewritten from the row on every Move, so a velocity stored in a slot any
    // other way lasts until the next Move.
    if (r.flyY) s.vy = r.vy;
    if (r.flyX) s.vx = r.vx;
    if (r.flyY) s.y += FrameTime * s.vy;
    if (r.flyX) s.x += FrameTime * s.vx;
    // Boss2VolleyB has vy 30 but falls out only at the left edge, because its fallsOut is false.
    const bool gone = r.fallsOut ? s.y > VolleyBottomGone : s.x < VolleyLeftGone;
    // While BulletClear is 1, each active shot is parked on the first Move that reaches it.
    if (gone || BulletClear == 1) {
      // continue skips the contact test, so a shot parked on this pass cannot touch the ship.
      Park(s);
      continue;
    }
    // Each shot that is still in play is tested against the ship with the row's box.
    TouchesShip(s.x, s.y, r.box);
  }
}

// The look's DrawMode decides whether all 50 slots or only active ones are drawn, and whether the
// cell animates.
void VolleyDrawAll(const VolleyRow& r) { DrawShots(r.table, VolleySlots, r.look); }

// Ten volleys 30 counts apart; the rows that use these ticks end their cycle 40 to 70 counts after
// the last one.
constexpr std::array<int, 10> Every30{30, 60, 90, 120, 150, 180, 210, 240, 270, 300};
constexpr std::array<int, 10> Every80{80, 160, 240, 320, 400, 480, 560, 640, 720, 800};
// Three bursts: three volleys at 10-count spacing, three more after a gap of 30, then four after
// another 30.
constexpr std::array<int, 10> Triplets{10, 20, 30, 60, 70, 80, 110, 120, 130, 140};
// The outer places are 90 and the middle place 120 past the boss's coordinate on the V axis.
constexpr std::array<float, 5> V90{90.0f, 113.0f, 120.0f, 113.0f, 90.0f};

// Boss 1's volleys fall at 130 px/s while their places drift apart sideways.
const VolleyRow Boss1VolleyA{.table = Boss1VolleyATable, .boss = &Boss1State, .slotAxis = Axis::X,
    .slotOffset = 150.0f, .v = V90, .cycle = 340, .ticks = Every30, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 130.0f, .fallsOut = true,
    .look = ShotFixed};
// The same as A, with the slot offset 120 px further along x.
const VolleyRow Boss1VolleyB{.table = Boss1VolleyBTable, .boss = &Boss1State, .slotAxis = Axis::X,
    .slotOffset = 270.0f, .v = V90, .cycle = 340, .ticks = Every30, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 130.0f, .fallsOut = true,
    .look = ShotFixed};
// The only row whose slot axis is Y. It starts at boss y + 140, has its V along x, flies left at
// 176 px/s, drifts vertically and is freed at x -20.
const VolleyRow Boss2VolleyA{.table = Boss2VolleyATable, .boss = &Boss2State, .slotAxis = Axis::Y,
    .slotOffset = 140.0f, .v = {154.0f, 144.0f, 140.0f, 144.0f, 154.0f}, .cycle = 340,
    .ticks = Every30, .driftAxis = Axis::Y, .drift = 16.0f, .flyX = true, .vx = -176.0f,
    .flyY = false, .vy = 0.0f, .fallsOut = false, .look = Val2024Active};
// The middle V value is the smallest, so the middle place starts 30 px above the outer ones. It
// flies left and slightly down on the triplet ticks.
const VolleyRow Boss2VolleyB{.table = Boss2VolleyBTable, .boss = &Boss2State, .slotAxis = Axis::X,
    .slotOffset = 120.0f, .v = {120.0f, 113.0f, 90.0f, 113.0f, 120.0f}, .cycle = 170,
    .ticks = Triplets, .driftAxis = Axis::Y, .drift = 20.0f, .flyX = true, .vx = -100.0f,
    .flyY = true, .vy = 30.0f, .fallsOut = false, .look = Val2024Active};
// The same as B, but starting 40 px further right and sinking at only 10 px/s.
const VolleyRow Boss2VolleyC{.table = Boss2VolleyCTable, .boss = &Boss2State, .slotAxis = Axis::X,
    .slotOffset = 160.0f, .v = {120.0f, 113.0f, 90.0f, 113.0f, 120.0f}, .cycle = 170,
    .ticks = Triplets, .driftAxis = Axis::Y, .drift = 20.0f, .flyX = true, .vx = -100.0f,
    .flyY = true, .vy = 10.0f, .fallsOut = false, .look = Val2024Active};
// D and E leave together 160 px apart vertically, on the same ticks, flying left at 180 px/s.
const VolleyRow Boss2VolleyD{.table = Boss2VolleyDTable, .boss = &Boss2State, .slotAxis = Axis::X,
    .slotOffset = 140.0f, .v = {100.0f, 93.0f, 70.0f, 93.0f, 100.0f}, .cycle = 370,
    .ticks = Every30, .driftAxis = Axis::X, .drift = 20.0f, .flyX = true, .vx = -180.0f,
    .flyY = true, .vy = 40.0f, .fallsOut = false, .look = Val2024Active};
const VolleyRow Boss2VolleyE{.table = Boss2VolleyETable, .boss = &Boss2State, .slotAxis = Axis::X,
    .slotOffset = 140.0f, .v = {260.0f, 253.0f, 230.0f, 253.0f, 260.0f}, .cycle = 370,
    .ticks = Every30, .driftAxis = Axis::X, .drift = 20.0f, .flyX = true, .vx = -180.0f,
    .flyY = true, .vy = 40.0f, .fallsOut = false, .look = Val2024Active};
// Boss 3's volleys fly left with no vertical motion; only A's V reaches as far as 140.
const VolleyRow Boss3VolleyA{.table = Boss3VolleyATable, .boss = &Boss3State, .slotAxis = Axis::X,
    .slotOffset = 220.0f, .v = {110.0f, 133.0f, 140.0f, 133.0f, 110.0f}, .cycle = 360,
    .ticks = Every30, .driftAxis = Axis::X, .drift = 20.0f, .flyX = true, .vx = -230.0f,
    .flyY = false, .vy = 0.0f, .fallsOut = false, .look = ShotFixed};
const VolleyRow Boss3VolleyB{.table = Boss3VolleyBTable, .boss = &Boss3State, .slotAxis = Axis::X,
    .slotOffset = 170.0f, .v = V90, .cycle = 350, .ticks = Every30, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = true, .vx = -90.0f, .flyY = false, .vy = 0.0f, .fallsOut = false,
    .look = ShotFixed};
const VolleyRow Boss3VolleyC{.table = Boss3VolleyCTable, .boss = &Boss3State, .slotAxis = Axis::X,
    .slotOffset = 270.0f, .v = V90, .cycle = 350, .ticks = Every30, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = true, .vx = -90.0f, .flyY = false, .vy = 0.0f, .fallsOut = false,
    .look = ShotFixed};
// A 900-count cycle with ticks 80 apart leaves 100 counts between the tenth volley and the next
// cycle.
const VolleyRow Boss3VolleyD{.table = Boss3VolleyDTable, .boss = &Boss3State, .slotAxis = Axis::X,
    .slotOffset = 140.0f, .v = {170.0f, 193.0f, 200.0f, 193.0f, 170.0f}, .cycle = 900,
    .ticks = Every80, .driftAxis = Axis::X, .drift = 20.0f, .flyX = true, .vx = -120.0f,
    .flyY = false, .vy = 0.0f, .fallsOut = false, .look = ShotFixed};
const VolleyRow Boss3VolleyE{.table = Boss3VolleyETable, .boss = &Boss3State, .slotAxis = Axis::X,
    .slotOffset = 300.0f, .v = {170.0f, 193.0f, 200.0f, 193.0f, 170.0f}, .cycle = 900,
    .ticks = Every80, .driftAxis = Axis::X, .drift = 20.0f, .flyX = true, .vx = -120.0f,
    .flyY = false, .vy = 0.0f, .fallsOut = false, .look = ShotFixed};

constexpr std::array<int, 10> Every10{10, 20, 30, 40, 50, 60, 70, 80, 90, 100};
constexpr std::array<int, 10> Every20{20, 40, 60, 80, 100, 120, 140, 160, 180, 200};
constexpr std::array<int, 10> Every60{60, 120, 180, 240, 300, 360, 420, 480, 540, 600};
constexpr std::array<float, 5> V30{30.0f, 53.0f, 60.0f, 53.0f, 30.0f};
constexpr std::array<float, 5> V60{60.0f, 83.0f, 90.0f, 83.0f, 60.0f};
constexpr std::array<float, 5> V110{110.0f, 133.0f, 140.0f, 133.0f, 110.0f};

// The plain volleys of bosses 4 and 8: falling Vs drawn like boss 1's.
const VolleyRow Boss4VolleyA{.table = Boss4VolleyATable, .boss = &Boss4State, .slotAxis = Axis::X,
    .slotOffset = 210.0f, .v = V60, .cycle = 150,
    .ticks = {10, 20, 30, 40, 50, 80, 90, 100, 120, 130}, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 210.0f, .fallsOut = true,
    .look = ShotFixed};
// D and E mirror each other across the boss, with vx +90 and -90, and both fall at 110.
const VolleyRow Boss4VolleyD{.table = Boss4VolleyDTable, .boss = &Boss4State, .slotAxis = Axis::X,
    .slotOffset = 150.0f, .v = V60, .cycle = 170, .ticks = Triplets, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = true, .vx = 90.0f, .flyY = true, .vy = 110.0f, .fallsOut = true,
    .look = ShotFixed};
const VolleyRow Boss4VolleyE{.table = Boss4VolleyETable, .boss = &Boss4State, .slotAxis = Axis::X,
    .slotOffset = 270.0f, .v = V60, .cycle = 170, .ticks = Triplets, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = true, .vx = -90.0f, .flyY = true, .vy = 110.0f, .fallsOut = true,
    .look = ShotFixed};
// The fastest fall of these rows, 280 px/s. F and G leave 240 px apart on a 720-count cycle.
const VolleyRow Boss4VolleyF{.table = Boss4VolleyFTable, .boss = &Boss4State, .slotAxis = Axis::X,
    .slotOffset = 90.0f, .v = V30, .cycle = 720, .ticks = Every60, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 280.0f, .fallsOut = true,
    .look = ShotFixed};
const VolleyRow Boss4VolleyG{.table = Boss4VolleyGTable, .boss = &Boss4State, .slotAxis = Axis::X,
    .slotOffset = 330.0f, .v = V30, .cycle = 720, .ticks = Every60, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 280.0f, .fallsOut = true,
    .look = ShotFixed};
// The same cycle and ticks as Boss7VolleyA, 20 counts apart in 230.
const VolleyRow Boss8VolleyA{.table = Boss8VolleyATable, .boss = &Boss8State, .slotAxis = Axis::X,
    .slotOffset = 230.0f, .v = V110, .cycle = 230, .ticks = Every20, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 130.0f, .fallsOut = true,
    .look = ShotFixed};

// The animated volleys of bosses 4 to 7: falling Vs whose every slot animates.
constexpr std::array<int, 10> Boss4VolleyBCTicks{10, 20, 30, 40, 50, 80, 90, 100, 110, 120};
// B and C fall at 250 px/s and slant in opposite directions at 30 px/s.
const VolleyRow Boss4VolleyB{.table = Boss4VolleyBTable, .boss = &Boss4State, .slotAxis = Axis::X,
    .slotOffset = 180.0f, .v = V30, .cycle = 140, .ticks = Boss4VolleyBCTicks, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = true, .vx = 30.0f, .flyY = true, .vy = 250.0f, .fallsOut = true,
    .look = Val201Every};
const VolleyRow Boss4VolleyC{.table = Boss4VolleyCTable, .boss = &Boss4State, .slotAxis = Axis::X,
    .slotOffset = 240.0f, .v = V30, .cycle = 140, .ticks = Boss4VolleyBCTicks, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = true, .vx = -30.0f, .flyY = true, .vy = 250.0f, .fallsOut = true,
    .look = Val201Every};
// The ten volleys leave 10 counts apart, all within the first 100 of the 150-count cycle.
const VolleyRow Boss5VolleyD{.table = Boss5VolleyDTable, .boss = &Boss5State, .slotAxis = Axis::X,
    .slotOffset = 160.0f, .v = V60, .cycle = 150, .ticks = Every10, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = true, .vx = 100.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = Val201Every};
const VolleyRow Boss5VolleyE{.table = Boss5VolleyETable, .boss = &Boss5State, .slotAxis = Axis::X,
    .slotOffset = 200.0f, .v = V60, .cycle = 150, .ticks = Every10, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = true, .vx = -100.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = Val201Every};
// F and G fall straight down, 100 px apart across the boss.
const VolleyRow Boss5VolleyF{.table = Boss5VolleyFTable, .boss = &Boss5State, .slotAxis = Axis::X,
    .slotOffset = 130.0f, .v = V60, .cycle = 330, .ticks = Every30, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = Val201Every};
const VolleyRow Boss5VolleyG{.table = Boss5VolleyGTable, .boss = &Boss5State, .slotAxis = Axis::X,
    .slotOffset = 230.0f, .v = V60, .cycle = 330, .ticks = Every30, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = Val201Every};
// The same V as Boss3VolleyA, but falling rather than flying left, and drawn with the animated
// look.
const VolleyRow Boss6VolleyA{.table = Boss6VolleyATable, .boss = &Boss6State, .slotAxis = Axis::X,
    .slotOffset = 220.0f, .v = V110, .cycle = 330, .ticks = Every30, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 130.0f, .fallsOut = true,
    .look = Val201Every};
const VolleyRow Boss7VolleyA{.table = Boss7VolleyATable, .boss = &Boss7State, .slotAxis = Axis::X,
    .slotOffset = 240.0f, .v = V110, .cycle = 230, .ticks = Every20, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 130.0f, .fallsOut = true,
    .look = Val201Every};

// The big volleys of bosses 5 to 8: falling Vs of 40 by 40 shots, each place its own cell,
// with a contact box of their own.
const VolleyRow Boss5VolleyA{.table = Boss5VolleyATable, .boss = &Boss5State, .slotAxis = Axis::X,
    .slotOffset = 170.0f, .v = V90, .cycle = 140, .ticks = Every10, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 155.0f, .fallsOut = true,
    .look = BigA, .box = BigBox};
// B and C of boss 5 share speed and ticks; their slot offsets are 120 px apart.
const VolleyRow Boss5VolleyB{.table = Boss5VolleyBTable, .boss = &Boss5State, .slotAxis = Axis::X,
    .slotOffset = 110.0f, .v = V60, .cycle = 150, .ticks = Every10, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 155.0f, .fallsOut = true,
    .look = BigA, .box = BigBox};
const VolleyRow Boss5VolleyC{.table = Boss5VolleyCTable, .boss = &Boss5State, .slotAxis = Axis::X,
    .slotOffset = 230.0f, .v = V60, .cycle = 150, .ticks = Every10, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 155.0f, .fallsOut = true,
    .look = BigA, .box = BigBox};
// Boss 6's four big volleys leave at x offsets 90, 170, 250 and 330, 80 px apart, on the same
// ticks.
const VolleyRow Boss6VolleyB{.table = Boss6VolleyBTable, .boss = &Boss6State, .slotAxis = Axis::X,
    .slotOffset = 170.0f, .v = V60, .cycle = 860, .ticks = Every80, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = BigB, .box = BigBox};
const VolleyRow Boss6VolleyC{.table = Boss6VolleyCTable, .boss = &Boss6State, .slotAxis = Axis::X,
    .slotOffset = 250.0f, .v = V60, .cycle = 860, .ticks = Every80, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = BigB, .box = BigBox};
const VolleyRow Boss6VolleyD{.table = Boss6VolleyDTable, .boss = &Boss6State, .slotAxis = Axis::X,
    .slotOffset = 90.0f, .v = V60, .cycle = 860, .ticks = Every80, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = BigB, .box = BigBox};
const VolleyRow Boss6VolleyE{.table = Boss6VolleyETable, .boss = &Boss6State, .slotAxis = Axis::X,
    .slotOffset = 330.0f, .v = V60, .cycle = 860, .ticks = Every80, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = BigB, .box = BigBox};
// Boss 7's big volleys pair up across the boss: B and C, then D and E further out.
const VolleyRow Boss7VolleyB{.table = Boss7VolleyBTable, .boss = &Boss7State, .slotAxis = Axis::X,
    .slotOffset = 200.0f, .v = V60, .cycle = 860, .ticks = Every80, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = BigA, .box = BigBox};
const VolleyRow Boss7VolleyC{.table = Boss7VolleyCTable, .boss = &Boss7State, .slotAxis = Axis::X,
    .slotOffset = 260.0f, .v = V60, .cycle = 860, .ticks = Every80, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = BigA, .box = BigBox};
// Three bursts: four volleys, then three after a gap of 60, then three more after a gap of 60.
constexpr std::array<int, 10> Boss7VolleyDETicks{10, 20, 30, 40, 100, 110, 120, 180, 190, 200};
const VolleyRow Boss7VolleyD{.table = Boss7VolleyDTable, .boss = &Boss7State, .slotAxis = Axis::X,
    .slotOffset = 110.0f, .v = V60, .cycle = 260, .ticks = Boss7VolleyDETicks, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = BigA, .box = BigBox};
const VolleyRow Boss7VolleyE{.table = Boss7VolleyETable, .boss = &Boss7State, .slotAxis = Axis::X,
    .slotOffset = 350.0f, .v = V60, .cycle = 260, .ticks = Boss7VolleyDETicks, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = BigA, .box = BigBox};
// Boss 8's four volleys use the BigC picture with offsets 100, 180, 260 and 340.
const VolleyRow Boss8VolleyB{.table = Boss8VolleyBTable, .boss = &Boss8State, .slotAxis = Axis::X,
    .slotOffset = 180.0f, .v = V60, .cycle = 660, .ticks = Every60, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = BigC, .box = BigBox};
const VolleyRow Boss8VolleyC{.table = Boss8VolleyCTable, .boss = &Boss8State, .slotAxis = Axis::X,
    .slotOffset = 260.0f, .v = V60, .cycle = 660, .ticks = Every60, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = BigC, .box = BigBox};
const VolleyRow Boss8VolleyD{.table = Boss8VolleyDTable, .boss = &Boss8State, .slotAxis = Axis::X,
    .slotOffset = 100.0f, .v = V60, .cycle = 660, .ticks = Every60, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = BigC, .box = BigBox};
const VolleyRow Boss8VolleyE{.table = Boss8VolleyETable, .boss = &Boss8State, .slotAxis = Axis::X,
    .slotOffset = 340.0f, .v = V60, .cycle = 660, .ticks = Every60, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 120.0f, .fallsOut = true,
    .look = BigC, .box = BigBox};

// The spread volleys of bosses 6 and 7: a row of five side by side under the boss, the
// middle shot lowest, falling while only its two outer shots drift outward.
constexpr std::array<float, 5> RowOffsets{-44.0f, -22.0f, 0.0f, 22.0f, 44.0f};
// Added to the boss's y, so the middle shot starts 30 px below the two outer ones.
constexpr std::array<float, 5> RowHeights{50.0f, 73.0f, 80.0f, 73.0f, 50.0f};
// F's outer shots drift at 40 px/s per pass, twice as fast as those of G and of boss 7's rows.
const VolleyRow Boss6VolleyF{.table = Boss6VolleyFTable, .boss = &Boss6State, .slotAxis = Axis::X,
    .slotOffset = 120.0f, .v = RowHeights, .cycle = 150, .ticks = Every10, .driftAxis = Axis::X,
    .drift = 40.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 180.0f, .fallsOut = true,
    .look = ShotFixed, .shape = VolleyShape::Row, .row = RowOffsets, .weights = OuterDrift};
const VolleyRow Boss6VolleyG{.table = Boss6VolleyGTable, .boss = &Boss6State, .slotAxis = Axis::X,
    .slotOffset = 320.0f, .v = RowHeights, .cycle = 150, .ticks = Every10, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 180.0f, .fallsOut = true,
    .look = ShotFixed, .shape = VolleyShape::Row, .row = RowOffsets, .weights = OuterDrift};
// Boss 7's spread volleys match boss 6's, with G's offset at 360 instead of 320.
const VolleyRow Boss7VolleyF{.table = Boss7VolleyFTable, .boss = &Boss7State, .slotAxis = Axis::X,
    .slotOffset = 120.0f, .v = RowHeights, .cycle = 150, .ticks = Every10, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 180.0f, .fallsOut = true,
    .look = ShotFixed, .shape = VolleyShape::Row, .row = RowOffsets, .weights = OuterDrift};
const VolleyRow Boss7VolleyG{.table = Boss7VolleyGTable, .boss = &Boss7State, .slotAxis = Axis::X,
    .slotOffset = 360.0f, .v = RowHeights, .cycle = 150, .ticks = Every10, .driftAxis = Axis::X,
    .drift = 20.0f, .flyX = false, .vx = 0.0f, .flyY = true, .vy = 180.0f, .fallsOut = true,
    .look = ShotFixed, .shape = VolleyShape::Row, .row = RowOffsets, .weights = OuterDrift};

// Boss 1's volleys have no Fire of their own name: their Launch arms the slots itself.
void Boss1VolleyAArm(int slot, int first) { VolleyFire(Boss1VolleyA, slot, first); }
// Being inside the unnamed namespace, the Arm functions can be reached only through their Launch.
void Boss1VolleyBArm(int slot, int first) { VolleyFire(Boss1VolleyB, slot, first); }

}  // namespace

// The int argument of Launch, Move and Draw is ignored by every family.
void Boss1VolleyALaunch(int) { VolleyLaunch(Boss1VolleyA, Boss1VolleyAArm); }
void Boss1VolleyAMove(int) { VolleyMove(Boss1VolleyA); }
void Boss1VolleyADraw(int) { VolleyDrawAll(Boss1VolleyA); }
void Boss1VolleyBLaunch(int) { VolleyLaunch(Boss1VolleyB, Boss1VolleyBArm); }
void Boss1VolleyBMove(int) { VolleyMove(Boss1VolleyB); }
void Boss1VolleyBDraw(int) { VolleyDrawAll(Boss1VolleyB); }
// From boss 2 on, each family's Fire is exported and also passed to its own Launch as the
// callback.
void Boss2VolleyAFire(int slot, int first) { VolleyFire(Boss2VolleyA, slot, first); }
void Boss2VolleyALaunch(int) { VolleyLaunch(Boss2VolleyA, Boss2VolleyAFire); }
void Boss2VolleyAMove(int) { VolleyMove(Boss2VolleyA); }
void Boss2VolleyADraw(int) { VolleyDrawAll(Boss2VolleyA); }
void Boss2VolleyBFire(int slot, int first) { VolleyFire(Boss2VolleyB, slot, first); }
void Boss2VolleyBLaunch(int) { VolleyLaunch(Boss2VolleyB, Boss2VolleyBFire); }
void Boss2VolleyBMove(int) { VolleyMove(Boss2VolleyB); }
void Boss2VolleyBDraw(int) { VolleyDrawAll(Boss2VolleyB); }
void Boss2VolleyCFire(int slot, int first) { VolleyFire(Boss2VolleyC, slot, first); }
void Boss2VolleyCLaunch(int) { VolleyLaunch(Boss2VolleyC, Boss2VolleyCFire); }
void Boss2VolleyCMove(int) { VolleyMove(Boss2VolleyC); }
void Boss2VolleyCDraw(int) { VolleyDrawAll(Boss2VolleyC); }
void Boss2VolleyDFire(int slot, int first) { VolleyFire(Boss2VolleyD, slot, first); }
void Boss2VolleyDLaunch(int) { VolleyLaunch(Boss2VolleyD, Boss2VolleyDFire); }
void Boss2VolleyDMove(int) { VolleyMove(Boss2VolleyD); }
void Boss2VolleyDDraw(int) { VolleyDrawAll(Boss2VolleyD); }
void Boss2VolleyEFire(int slot, int first) { VolleyFire(Boss2VolleyE, slot, first); }
void Boss2VolleyELaunch(int) { VolleyLaunch(Boss2VolleyE, Boss2VolleyEFire); }
void Boss2VolleyEMove(int) { VolleyMove(Boss2VolleyE); }
void Boss2VolleyEDraw(int) { VolleyDrawAll(Boss2VolleyE); }
void Boss3VolleyAFire(int slot, int first) { VolleyFire(Boss3VolleyA, slot, first); }
void Boss3VolleyALaunch(int) { VolleyLaunch(Boss3VolleyA, Boss3VolleyAFire); }
void Boss3VolleyAMove(int) { VolleyMove(Boss3VolleyA); }
void Boss3VolleyADraw(int) { VolleyDrawAll(Boss3VolleyA); }
void Boss3VolleyBFire(int slot, int first) { VolleyFire(Boss3VolleyB, slot, first); }
void Boss3VolleyBLaunch(int) { VolleyLaunch(Boss3VolleyB, Boss3VolleyBFire); }
void Boss3VolleyBMove(int) { VolleyMove(Boss3VolleyB); }
void Boss3VolleyBDraw(int) { VolleyDrawAll(Boss3VolleyB); }
void Boss3VolleyCFire(int slot, int first) { VolleyFire(Boss3VolleyC, slot, first); }
void Boss3VolleyCLaunch(int) { VolleyLaunch(Boss3VolleyC, Boss3VolleyCFire); }
void Boss3VolleyCMove(int) { VolleyMove(Boss3VolleyC); }
void Boss3VolleyCDraw(int) { VolleyDrawAll(Boss3VolleyC); }
void Boss3VolleyDFire(int slot, int first) { VolleyFire(Boss3VolleyD, slot, first); }
void Boss3VolleyDLaunch(int) { VolleyLaunch(Boss3VolleyD, Boss3VolleyDFire); }
void Boss3VolleyDMove(int) { VolleyMove(Boss3VolleyD); }
void Boss3VolleyDDraw(int) { VolleyDrawAll(Boss3VolleyD); }
void Boss3VolleyEFire(int slot, int first) { VolleyFire(Boss3VolleyE, slot, first); }
void Boss3VolleyELaunch(int) { VolleyLaunch(Boss3VolleyE, Boss3VolleyEFire); }
void Boss3VolleyEMove(int) { VolleyMove(Boss3VolleyE); }
void Boss3VolleyEDraw(int) { VolleyDrawAll(Boss3VolleyE); }
// Boss 4's wrappers follow the same pattern; each one only picks its row.
void Boss4VolleyAFire(int slot, int first) { VolleyFire(Boss4VolleyA, slot, first); }
void Boss4VolleyALaunch(int) { VolleyLaunch(Boss4VolleyA, Boss4VolleyAFire); }
void Boss4VolleyAMove(int) { VolleyMove(Boss4VolleyA); }
void Boss4VolleyADraw(int) { VolleyDrawAll(Boss4VolleyA); }
void Boss4VolleyBFire(int slot, int first) { VolleyFire(Boss4VolleyB, slot, first); }
void Boss4VolleyBLaunch(int) { VolleyLaunch(Boss4VolleyB, Boss4VolleyBFire); }
void Boss4VolleyBMove(int) { VolleyMove(Boss4VolleyB); }
void Boss4VolleyBDraw(int) { VolleyDrawAll(Boss4VolleyB); }
void Boss4VolleyCFire(int slot, int first) { VolleyFire(Boss4VolleyC, slot, first); }
void Boss4VolleyCLaunch(int) { VolleyLaunch(Boss4VolleyC, Boss4VolleyCFire); }
void Boss4VolleyCMove(int) { VolleyMove(Boss4VolleyC); }
void Boss4VolleyCDraw(int) { VolleyDrawAll(Boss4VolleyC); }
void Boss4VolleyDFire(int slot, int first) { VolleyFire(Boss4VolleyD, slot, first); }
void Boss4VolleyDLaunch(int) { VolleyLaunch(Boss4VolleyD, Boss4VolleyDFire); }
void Boss4VolleyDMove(int) { VolleyMove(Boss4VolleyD); }
void Boss4VolleyDDraw(int) { VolleyDrawAll(Boss4VolleyD); }
void Boss4VolleyEFire(int slot, int first) { VolleyFire(Boss4VolleyE, slot, first); }
void Boss4VolleyELaunch(int) { VolleyLaunch(Boss4VolleyE, Boss4VolleyEFire); }
void Boss4VolleyEMove(int) { VolleyMove(Boss4VolleyE); }
void Boss4VolleyEDraw(int) { VolleyDrawAll(Boss4VolleyE); }
void Boss4VolleyFFire(int slot, int first) { VolleyFire(Boss4VolleyF, slot, first); }
void Boss4VolleyFLaunch(int) { VolleyLaunch(Boss4VolleyF, Boss4VolleyFFire); }
void Boss4VolleyFMove(int) { VolleyMove(Boss4VolleyF); }
void Boss4VolleyFDraw(int) { VolleyDrawAll(Boss4VolleyF); }
void Boss4VolleyGFire(int slot, int first) { VolleyFire(Boss4VolleyG, slot, first); }
void Boss4VolleyGLaunch(int) { VolleyLaunch(Boss4VolleyG, Boss4VolleyGFire); }
void Boss4VolleyGMove(int) { VolleyMove(Boss4VolleyG); }
void Boss4VolleyGDraw(int) { VolleyDrawAll(Boss4VolleyG); }
// Boss 5's A to C go to the big-volley rows, and D to G to the animated ones.
void Boss5VolleyAFire(int slot, int first) { VolleyFire(Boss5VolleyA, slot, first); }
void Boss5VolleyALaunch(int) { VolleyLaunch(Boss5VolleyA, Boss5VolleyAFire); }
void Boss5VolleyAMove(int) { VolleyMove(Boss5VolleyA); }
void Boss5VolleyADraw(int) { VolleyDrawAll(Boss5VolleyA); }
void Boss5VolleyBFire(int slot, int first) { VolleyFire(Boss5VolleyB, slot, first); }
void Boss5VolleyBLaunch(int) { VolleyLaunch(Boss5VolleyB, Boss5VolleyBFire); }
void Boss5VolleyBMove(int) { VolleyMove(Boss5VolleyB); }
void Boss5VolleyBDraw(int) { VolleyDrawAll(Boss5VolleyB); }
void Boss5VolleyCFire(int slot, int first) { VolleyFire(Boss5VolleyC, slot, first); }
void Boss5VolleyCLaunch(int) { VolleyLaunch(Boss5VolleyC, Boss5VolleyCFire); }
void Boss5VolleyCMove(int) { VolleyMove(Boss5VolleyC); }
void Boss5VolleyCDraw(int) { VolleyDrawAll(Boss5VolleyC); }
void Boss5VolleyDFire(int slot, int first) { VolleyFire(Boss5VolleyD, slot, first); }
void Boss5VolleyDLaunch(int) { VolleyLaunch(Boss5VolleyD, Boss5VolleyDFire); }
void Boss5VolleyDMove(int) { VolleyMove(Boss5VolleyD); }
void Boss5VolleyDDraw(int) { VolleyDrawAll(Boss5VolleyD); }
void Boss5VolleyEFire(int slot, int first) { VolleyFire(Boss5VolleyE, slot, first); }
void Boss5VolleyELaunch(int) { VolleyLaunch(Boss5VolleyE, Boss5VolleyEFire); }
void Boss5VolleyEMove(int) { VolleyMove(Boss5VolleyE); }
void Boss5VolleyEDraw(int) { VolleyDrawAll(Boss5VolleyE); }
void Boss5VolleyFFire(int slot, int first) { VolleyFire(Boss5VolleyF, slot, first); }
void Boss5VolleyFLaunch(int) { VolleyLaunch(Boss5VolleyF, Boss5VolleyFFire); }
void Boss5VolleyFMove(int) { VolleyMove(Boss5VolleyF); }
void Boss5VolleyFDraw(int) { VolleyDrawAll(Boss5VolleyF); }
void Boss5VolleyGFire(int slot, int first) { VolleyFire(Boss5VolleyG, slot, first); }
void Boss5VolleyGLaunch(int) { VolleyLaunch(Boss5VolleyG, Boss5VolleyGFire); }
void Boss5VolleyGMove(int) { VolleyMove(Boss5VolleyG); }
void Boss5VolleyGDraw(int) { VolleyDrawAll(Boss5VolleyG); }
// Boss 6's F and G take the Row path in VolleyFire.
void Boss6VolleyAFire(int slot, int first) { VolleyFire(Boss6VolleyA, slot, first); }
void Boss6VolleyALaunch(int) { VolleyLaunch(Boss6VolleyA, Boss6VolleyAFire); }
void Boss6VolleyAMove(int) { VolleyMove(Boss6VolleyA); }
void Boss6VolleyADraw(int) { VolleyDrawAll(Boss6VolleyA); }
void Boss6VolleyBFire(int slot, int first) { VolleyFire(Boss6VolleyB, slot, first); }
void Boss6VolleyBLaunch(int) { VolleyLaunch(Boss6VolleyB, Boss6VolleyBFire); }
void Boss6VolleyBMove(int) { VolleyMove(Boss6VolleyB); }
void Boss6VolleyBDraw(int) { VolleyDrawAll(Boss6VolleyB); }
void Boss6VolleyCFire(int slot, int first) { VolleyFire(Boss6VolleyC, slot, first); }
void Boss6VolleyCLaunch(int) { VolleyLaunch(Boss6VolleyC, Boss6VolleyCFire); }
void Boss6VolleyCMove(int) { VolleyMove(Boss6VolleyC); }
void Boss6VolleyCDraw(int) { VolleyDrawAll(Boss6VolleyC); }
void Boss6VolleyDFire(int slot, int first) { VolleyFire(Boss6VolleyD, slot, first); }
void Boss6VolleyDLaunch(int) { VolleyLaunch(Boss6VolleyD, Boss6VolleyDFire); }
void Boss6VolleyDMove(int) { VolleyMove(Boss6VolleyD); }
void Boss6VolleyDDraw(int) { VolleyDrawAll(Boss6VolleyD); }
void Boss6VolleyEFire(int slot, int first) { VolleyFire(Boss6VolleyE, slot, first); }
void Boss6VolleyELaunch(int) { VolleyLaunch(Boss6VolleyE, Boss6VolleyEFire); }
void Boss6VolleyEMove(int) { VolleyMove(Boss6VolleyE); }
void Boss6VolleyEDraw(int) { VolleyDrawAll(Boss6VolleyE); }
void Boss6VolleyFFire(int slot, int first) { VolleyFire(Boss6VolleyF, slot, first); }
void Boss6VolleyFLaunch(int) { VolleyLaunch(Boss6VolleyF, Boss6VolleyFFire); }
void Boss6VolleyFMove(int) { VolleyMove(Boss6VolleyF); }
void Boss6VolleyFDraw(int) { VolleyDrawAll(Boss6VolleyF); }
void Boss6VolleyGFire(int slot, int first) { VolleyFire(Boss6VolleyG, slot, first); }
void Boss6VolleyGLaunch(int) { VolleyLaunch(Boss6VolleyG, Boss6VolleyGFire); }
void Boss6VolleyGMove(int) { VolleyMove(Boss6VolleyG); }
void Boss6VolleyGDraw(int) { VolleyDrawAll(Boss6VolleyG); }
// Boss 7's B to E use the big rows and F and G the Row shape.
void Boss7VolleyAFire(int slot, int first) { VolleyFire(Boss7VolleyA, slot, first); }
void Boss7VolleyALaunch(int) { VolleyLaunch(Boss7VolleyA, Boss7VolleyAFire); }
void Boss7VolleyAMove(int) { VolleyMove(Boss7VolleyA); }
void Boss7VolleyADraw(int) { VolleyDrawAll(Boss7VolleyA); }
void Boss7VolleyBFire(int slot, int first) { VolleyFire(Boss7VolleyB, slot, first); }
void Boss7VolleyBLaunch(int) { VolleyLaunch(Boss7VolleyB, Boss7VolleyBFire); }
void Boss7VolleyBMove(int) { VolleyMove(Boss7VolleyB); }
void Boss7VolleyBDraw(int) { VolleyDrawAll(Boss7VolleyB); }
void Boss7VolleyCFire(int slot, int first) { VolleyFire(Boss7VolleyC, slot, first); }
void Boss7VolleyCLaunch(int) { VolleyLaunch(Boss7VolleyC, Boss7VolleyCFire); }
void Boss7VolleyCMove(int) { VolleyMove(Boss7VolleyC); }
void Boss7VolleyCDraw(int) { VolleyDrawAll(Boss7VolleyC); }
void Boss7VolleyDFire(int slot, int first) { VolleyFire(Boss7VolleyD, slot, first); }
void Boss7VolleyDLaunch(int) { VolleyLaunch(Boss7VolleyD, Boss7VolleyDFire); }
void Boss7VolleyDMove(int) { VolleyMove(Boss7VolleyD); }
void Boss7VolleyDDraw(int) { VolleyDrawAll(Boss7VolleyD); }
void Boss7VolleyEFire(int slot, int first) { VolleyFire(Boss7VolleyE, slot, first); }
void Boss7VolleyELaunch(int) { VolleyLaunch(Boss7VolleyE, Boss7VolleyEFire); }
void Boss7VolleyEMove(int) { VolleyMove(Boss7VolleyE); }
void Boss7VolleyEDraw(int) { VolleyDrawAll(Boss7VolleyE); }
void Boss7VolleyFFire(int slot, int first) { VolleyFire(Boss7VolleyF, slot, first); }
void Boss7VolleyFLaunch(int) { VolleyLaunch(Boss7VolleyF, Boss7VolleyFFire); }
void Boss7VolleyFMove(int) { VolleyMove(Boss7VolleyF); }
void Boss7VolleyFDraw(int) { VolleyDrawAll(Boss7VolleyF); }
void Boss7VolleyGFire(int slot, int first) { VolleyFire(Boss7VolleyG, slot, first); }
void Boss7VolleyGLaunch(int) { VolleyLaunch(Boss7VolleyG, Boss7VolleyGFire); }
void Boss7VolleyGMove(int) { VolleyMove(Boss7VolleyG); }
void Boss7VolleyGDraw(int) { VolleyDrawAll(Boss7VolleyG); }
// Boss 8 has only A to E: one animated fall and four big volleys.
void Boss8VolleyAFire(int slot, int first) { VolleyFire(Boss8VolleyA, slot, first); }
void Boss8VolleyALaunch(int) { VolleyLaunch(Boss8VolleyA, Boss8VolleyAFire); }
void Boss8VolleyAMove(int) { VolleyMove(Boss8VolleyA); }
void Boss8VolleyADraw(int) { VolleyDrawAll(Boss8VolleyA); }
void Boss8VolleyBFire(int slot, int first) { VolleyFire(Boss8VolleyB, slot, first); }
void Boss8VolleyBLaunch(int) { VolleyLaunch(Boss8VolleyB, Boss8VolleyBFire); }
void Boss8VolleyBMove(int) { VolleyMove(Boss8VolleyB); }
void Boss8VolleyBDraw(int) { VolleyDrawAll(Boss8VolleyB); }
void Boss8VolleyCFire(int slot, int first) { VolleyFire(Boss8VolleyC, slot, first); }
void Boss8VolleyCLaunch(int) { VolleyLaunch(Boss8VolleyC, Boss8VolleyCFire); }
void Boss8VolleyCMove(int) { VolleyMove(Boss8VolleyC); }
void Boss8VolleyCDraw(int) { VolleyDrawAll(Boss8VolleyC); }
void Boss8VolleyDFire(int slot, int first) { VolleyFire(Boss8VolleyD, slot, first); }
void Boss8VolleyDLaunch(int) { VolleyLaunch(Boss8VolleyD, Boss8VolleyDFire); }
void Boss8VolleyDMove(int) { VolleyMove(Boss8VolleyD); }
void Boss8VolleyDDraw(int) { VolleyDrawAll(Boss8VolleyD); }
// Boss 8's E has the same row as D apart from its slot offset, 240 px further right.
void Boss8VolleyEFire(int slot, int first) { VolleyFire(Boss8VolleyE, slot, first); }
void Boss8VolleyELaunch(int) { VolleyLaunch(Boss8VolleyE, Boss8VolleyEFire); }
void Boss8VolleyEMove(int) { VolleyMove(Boss8VolleyE); }
void Boss8VolleyEDraw(int) { VolleyDrawAll(Boss8VolleyE); }
