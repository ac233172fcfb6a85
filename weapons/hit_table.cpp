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

#include "enemies/enemies.h"

namespace {

constexpr HitRow Rows[] = {
    // The Hook kinds.
    {HitKind::HookTopL, 5, SlotOf<HookTopLTable>, HookTopLHit,
     {Piercing(YAtLeast(-30), {-60, 40, -60, 50}, 250),
      Piercing(YAtLeast(-30), {0, 40, -60, 50}, 100),
      Piercing(YAtLeast(-30), {0, 40, -60, 50}, 50),
      Piercing(YAtLeast(-30), {0, 40, -60, 50}, 100),
      Piercing(YAtLeast(-30), {0, 40, -30, 50}, 50)}},
    {HitKind::HookTopR, 5, SlotOf<HookTopRTable>, HookTopRHit,
     {Piercing(YAtLeast(-30), {-60, 40, -60, 50}, 250),
      Piercing(YAtLeast(-30), {0, 40, -60, 50}, 100),
      Piercing(YAtLeast(-30), {0, 40, -60, 50}, 50),
      Piercing(YAtLeast(-30), {0, 40, -60, 50}, 100),
      Piercing(YAtLeast(-30), {0, 40, -30, 50}, 50)}},
    {HitKind::HookLowL, 5, SlotOf<HookLowLTable>, HookLowLHit,
     {Piercing(YAtLeast(-30), {-60, 40, -60, 50}, 250),
      Piercing(YAtLeast(-30), {0, 40, -60, 50}, 100),
      Piercing(YAtLeast(-30), {0, 40, -60, 50}, 50),
      Piercing(YAtLeast(-30), {0, 40, -60, 50}, 100),
      Piercing(YAtLeast(-30), {0, 40, -30, 50}, 50)}},
    {HitKind::HookLowR, 5, SlotOf<HookLowRTable>, HookLowRHit,
     {Piercing(YAtLeast(-30), {-60, 40, -60, 50}, 250),
      Piercing(YAtLeast(-30), {0, 40, -60, 50}, 100),
      Piercing(YAtLeast(-30), {0, 40, -60, 50}, 50),
      Piercing(YAtLeast(-30), {0, 40, -60, 50}, 100),
      Piercing(YAtLeast(-30), {0, 40, -30, 50}, 50)}},
    // The Zak12 and Zak4 wave kinds.
    {HitKind::Zak12A, 5, SlotOf<Zak12ATable>, Zak12AHit,
     {Piercing(YAtLeast(-30), {-60, 40, -60, 50}, 250),
      Piercing(YAtLeast(-30), {0, 40, -60, 50}, 100), Piercing(YAtLeast(-30), {0, 80, -40, 80}, 50),
      Piercing(YAtLeast(-30), {0, 80, -40, 80}, 100),
      Piercing(YAtLeast(-30), {0, 80, -10, 80}, 50)}},
    {HitKind::Zak12B, 5, SlotOf<Zak12BTable>, Zak12BHit,
     {Piercing(YAtLeast(-30), {-60, 40, -60, 50}, 250),
      Piercing(YAtLeast(-30), {0, 40, -60, 50}, 100), Piercing(YAtLeast(-30), {0, 80, -40, 80}, 50),
      Piercing(YAtLeast(-30), {0, 80, -40, 80}, 100),
      Piercing(YAtLeast(-30), {0, 80, -10, 80}, 50)}},
    {HitKind::Zak12C, 5, SlotOf<Zak12CTable>, Zak12CHit,
     {NoBlock(), NoBlock(), Piercing(YAtLeast(-32), {0, 80, -40, 80}, 50),
      Piercing(YAtLeast(-32), {0, 80, -40, 80}, 100),
      Piercing(YAtLeast(-32), {0, 80, -10, 80}, 50)}},
    {HitKind::Zak12D, 5, SlotOf<Zak12DTable>, Zak12DHit,
     {NoBlock(), NoBlock(), Piercing(YAtLeast(-30), {0, 80, -40, 80}, 50),
      Piercing(YAtLeast(-30), {0, 80, -40, 80}, 100),
      Piercing(YAtLeast(-30), {0, 80, -10, 80}, 50)}},
    {HitKind::Zak4A, 5, SlotOf<Zak4ATable>, Zak4AHit,
     {Piercing(YAtLeast(-30), {-120, 120, -60, 50}, 250),
      Piercing(YAtLeast(-30), {0, 60, -60, 50}, 250),
      Piercing(YAtLeast(-30), {-60, 90, -60, 70}, 250),
      Piercing(YAtLeast(-30), {-60, 90, -60, 70}, 250),
      Piercing(YAtLeast(-30), {-60, 90, -30, 70}, 250)}},
    {HitKind::Zak4B, 5, SlotOf<Zak4BTable>, Zak4BHit,
     {Piercing(YAtLeast(-30), {-120, 120, -60, 50}, 250),
      Piercing(YAtLeast(-30), {0, 60, -60, 50}, 250),
      Piercing(YAtLeast(-30), {-60, 90, -60, 70}, 250),
      Piercing(YAtLeast(-30), {-60, 90, -60, 70}, 250),
      Piercing(YAtLeast(-30), {-60, 90, -30, 70}, 250)}},
    {HitKind::Zak4C, 5, SlotOf<Zak4CTable>, Zak4CHit,
     {Piercing(YAtLeast(-30), {-120, 120, -60, 50}, 250),
      Piercing(YAtLeast(-30), {0, 60, -60, 50}, 250),
      Piercing(YAtLeast(-30), {-60, 90, -60, 70}, 250),
      Piercing(YAtLeast(-30), {-60, 90, -60, 70}, 250),
      Piercing(YAtLeast(-30), {-60, 90, -30, 70}, 250)}},
    {HitKind::Zak4D, 5, SlotOf<Zak4DTable>, Zak4DHit,
     {Piercing(YAtLeast(-30), {-120, 120, -60, 50}, 250),
      Piercing(YAtLeast(-30), {0, 60, -60, 50}, 250),
      Piercing(YAtLeast(-30), {-60, 90, -60, 70}, 250),
      Piercing(YAtLeast(-30), {-60, 90, -60, 70}, 250),
      Piercing(YAtLeast(-30), {-60, 90, -30, 70}, 250)}},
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
