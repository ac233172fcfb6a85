// The hit table: one row per kind that the player's weapons can hit, in block order. Each
// row stands with its kind: the issue that builds a kind adds its row here, at the place its
// HitKind gives it, and nothing else changes. Kinds that are not built yet have no row.
//
// A row: kind, slots, target accessor, hit operation, the five cells Up, Diagonal, Main,
// MainAngled, Second, the bomb's right edge, the table exceptions. For example:
//   {HitKind::Zak1A, 3, SlotOf<Zak1ATable>, Zak1AHit,
//    {Piercing(YAtLeast(-45), {-120, 70, -60, 50}, 150), ...}},
//   {HitKind::Boss1, 1, RecordOf<Boss1State>, [](int) { Boss1Hit(); },
//    {Boss({20, 300, 10, 200}, 150, 60), ...}},
#include "weapons/hit_table.h"

namespace {

constexpr HitRow Rows[] = {
    HitRow{},  // end of the table: not a kind, never visited
};

constexpr bool InBlockOrder() {
  for (size_t i = 1; i + 1 < std::size(Rows); ++i) {
    if (static_cast<int>(Rows[i - 1].kind) >= static_cast<int>(Rows[i].kind)) return false;
  }
  return true;
}
static_assert(InBlockOrder(), "hit table rows must follow the block order of HitKind");

}  // namespace

const std::span<const HitRow> HitTable(Rows, std::size(Rows) - 1);
