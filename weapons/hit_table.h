#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "weapons/player_shots.h"

// The hit table: for every enemy kind and end boss that the player's shots and the bomb can
// hit, the block that the collision passes run against it, chosen by the hit group of the
// shot table being walked. One row per kind, in block order; a kind's row holds its five
// cells (one per hit group), its bomb box and the exceptions of single shot tables.

enum HitGroup : int {
  HitGroupUp,
  HitGroupDiagonal,
  HitGroupMain,
  HitGroupMainAngled,
  HitGroupSecond,
};
constexpr int HitGroupCount = 5;

// The thirteen shot tables the pass walks, in its order.
enum class ShotTableId : int {
  None = -1,
  ThirdShot,
  ThirdShotLeft,
  ThirdShotRight,
  MainShot,
  MainShotUp,
  MainShotDown,
  SpareShotLeft,
  SpareShotRight,
  SecondShot,
  SecondShotUp,
  SecondShotDown,
  SecondShotSteepUp,
  SecondShotSteepDown,
};

// Every kind the passes test, in the fixed block order. A row of the table names its kind;
// the rows must stand in this order.
enum class HitKind : int {
  Zak1A, Zak2A, Zak3A, Zak7A, Zak7B, Zak1B, Zak2B, Zak3B, Zak8, DiverL, DiverR, Zak9,
  GliderL, GliderR, DropperA, DropperB, Zak51A, Zak51B, SwooperL, SkimmerL, StreamerL,
  SwooperR, SkimmerR, StreamerR, HookTopL, HookTopR, HookLowL, HookLowR, Zak12A, Zak12B,
  Zak12C, Zak12D, Zak4A, Zak4B, Zak4C, Zak4D, Zak50A, Zak50B, Zak51C, Zak51D, Carrier,
  BeamShipA, BeamShipB, BeamShipC, BeamShipD, CarrierB, CarrierC, CarrierD,
  Boss1, Boss2, Boss3, Boss4, Boss5, Boss6, Boss7, Boss8,
};

enum class HitClass : uint8_t {
  None,      // the kind has no block in this group's tables
  Piercing,  // hit, points; the shot flies on
  Single,    // hit, AddScore; the shot flies on
  Large,     // shot used up; hp -= K * FrameTime; hit once hp <= 0; AddScore(300)
  Counter,   // hp += 1; hit and points once hp >= 25
  Boss,      // hit, AddScore, shot used up, hp -= K * FrameTime
};

enum class FilterField : uint8_t { Y, X };
enum class FilterOp : uint8_t { AtLeast, AtMost, Below };  // >=, <=, <
struct HitFilter {
  FilterField field = FilterField::Y;
  FilterOp op = FilterOp::AtLeast;
  float value = 0.0f;
};
constexpr HitFilter YAtLeast(float v) { return {FilterField::Y, FilterOp::AtLeast, v}; }
constexpr HitFilter XAtMost(float v) { return {FilterField::X, FilterOp::AtMost, v}; }
constexpr HitFilter XBelow(float v) { return {FilterField::X, FilterOp::Below, v}; }

// When a hit uses the shot up: never, before the effect, or after the points.
enum class UseUp : uint8_t { Never, First, AfterPoints };

// Offsets added to the target's truncated position; every bound is inclusive.
struct HitBox {
  int32_t x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

struct HitCell {
  HitClass cls = HitClass::None;
  HitFilter filter;
  HitBox box;
  int32_t points = 0;
  float k = 0.0f;            // damage factor of the large and boss classes
  bool inlineAward = false;  // +points straight to Score: cap and HiScore, no bomb bonus
  UseUp useUp = UseUp::Never;
};

constexpr HitCell NoBlock() { return {}; }
constexpr HitCell Piercing(HitFilter f, HitBox b, int32_t points) {
  return {HitClass::Piercing, f, b, points, 0.0f, false, UseUp::Never};
}
constexpr HitCell PiercingInline(HitFilter f, HitBox b, int32_t points) {
  return {HitClass::Piercing, f, b, points, 0.0f, true, UseUp::Never};
}
constexpr HitCell Single(HitFilter f, HitBox b, int32_t points) {
  return {HitClass::Single, f, b, points, 0.0f, false, UseUp::Never};
}
constexpr HitCell Large(HitFilter f, HitBox b, float k) {
  return {HitClass::Large, f, b, 300, k, false, UseUp::First};
}
constexpr HitCell Counter(HitFilter f, HitBox b, int32_t points, UseUp useUp) {
  return {HitClass::Counter, f, b, points, 0.0f, false, useUp};
}
constexpr HitCell Boss(HitBox b, int32_t points, float k) {
  return {HitClass::Boss, YAtLeast(0.0f), b, points, k, false, UseUp::AfterPoints};
}

// What a block reads (x, y, noHit) and writes (hp) of one slot; hp is null for kinds
// without hit points.
struct HitTarget {
  const float* x = nullptr;
  const float* y = nullptr;
  const int32_t* noHit = nullptr;
  float* hp = nullptr;
};

// A slot of a multi-slot kind's table.
template <auto& Table>
HitTarget SlotOf(int slot) {
  auto& r = Table[slot];
  return {&r.x, &r.y, &r.noHit, nullptr};
}
// A single record: a gunship, a large enemy or an end boss.
template <auto& Record>
HitTarget RecordOf(int) {
  if constexpr (requires { Record.hp; }) {
    return {&Record.x, &Record.y, &Record.noHit, &Record.hp};
  } else {
    return {&Record.x, &Record.y, &Record.noHit, nullptr};
  }
}

// How a single shot table differs from the rest of its group for one kind.
struct TableException {
  ShotTableId table = ShotTableId::None;
  bool replacesFilter = false;
  HitFilter filter;
  bool replacesUseUp = false;
  UseUp useUp = UseUp::Never;
};
constexpr TableException FilterIn(ShotTableId t, HitFilter f) { return {t, true, f, false, {}}; }
constexpr TableException UseUpIn(ShotTableId t, UseUp u) { return {t, false, {}, true, u}; }

struct HitRow {
  HitKind kind = HitKind::Zak1A;
  int slots = 0;
  HitTarget (*target)(int slot) = nullptr;
  void (*hit)(int slot) = nullptr;  // single records: a captureless lambda calling KindHit()
  std::array<HitCell, HitGroupCount> cells{};
  int32_t bombX1 = 0;  // right edge of the bomb's box when wider than the Main cell's; 0: same
  std::array<TableException, 3> exceptions{};
};

// The rows of the kinds that exist, in block order.
extern const std::span<const HitRow> HitTable;

// The cell a row uses in a table of `group`, with that table's exceptions applied.
HitCell CellFor(const HitRow& row, HitGroup group, ShotTableId table);

// Runs every block of `rows` for one point. `shot` is the record to use up (null for a bomb
// fragment, which is never used up); `bomb` selects the bomb's wider boxes.
void RunHitBlocks(std::span<const HitRow> rows, HitGroup group, ShotTableId table, int32_t sx,
                  int32_t sy, PlayerShot* shot, bool bomb);

// The two collision passes over a given set of rows (the game passes HitTable).
void ShotHitCheckWith(std::span<const HitRow> rows);
void BombHitCheckWith(std::span<const HitRow> rows);
