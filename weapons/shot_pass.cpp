// The player-shot pass: the pick-up of the power-up carrier, then every flying shot of the
// thirteen tables moved by its whole-pixel step, retired at its bound and tested against the
// hit table's blocks. The blocks read copies of the shot's point taken after the step, so a
// shot retired or used up in this pass is still tested by every later block of it.
#include "engine/elSystem.h"
#include "weapons/hit_table.h"
#include "weapons/powerup.h"
#include "weapons/weapons.h"
#include "world/score.h"
#include "world/state.h"

namespace {

// Each table uses the bound its travel reaches: rightward tables use Right and climbing ones use
// Top. A shot exactly at 800 or -60 stays in play.
enum class Bound : uint8_t { Right, Top };  // retired once x > 800, or once y < -60

// group picks each row's cell for this table's shots, and id picks that row's exceptions for this
// table.
struct ShotTablePass {
  PlayerShot* table;
  ShotTableId id;
  HitGroup group;
  int signX;   // x += signX * dx
  int signY;   // y += signY * (dy + extraY)
  int extraY;  // the straight-up shot climbs 2 pixels more than its step
  Bound bound;
};

// The tables run in this order each frame, so when shots of two tables reach one target, the
// earlier table's damage or count lands first. With dx 8 and dy 4, a MainShotUp shot moves to x +
// 8, y - 4.
const ShotTablePass Passes[] = {
    {ThirdShotTable, ShotTableId::ThirdShot, HitGroupUp, 0, -1, 2, Bound::Top},
    {ThirdShotLeftTable, ShotTableId::ThirdShotLeft, HitGroupDiagonal, -1, -1, 0, Bound::Top},
    {ThirdShotRightTable, ShotTableId::ThirdShotRight, HitGroupDiagonal, 1, -1, 0, Bound::Top},
    {MainShotTable, ShotTableId::MainShot, HitGroupMain, 1, 0, 0, Bound::Right},
    {MainShotUpTable, ShotTableId::MainShotUp, HitGroupMainAngled, 1, -1, 0, Bound::Right},
    {MainShotDownTable, ShotTableId::MainShotDown, HitGroupMainAngled, 1, 1, 0, Bound::Right},
    {SpareShotLeftTable, ShotTableId::SpareShotLeft, HitGroupDiagonal, -1, -1, 0, Bound::Top},
    {SpareShotRightTable, ShotTableId::SpareShotRight, HitGroupDiagonal, 1, -1, 0, Bound::Top},
    {SecondShotTable, ShotTableId::SecondShot, HitGroupSecond, 1, 0, 0, Bound::Right},
    {SecondShotUpTable, ShotTableId::SecondShotUp, HitGroupSecond, 1, -1, 0, Bound::Right},
    {SecondShotDownTable, ShotTableId::SecondShotDown, HitGroupSecond, 1, 1, 0, Bound::Right},
    {SecondShotSteepUpTable, ShotTableId::SecondShotSteepUp, HitGroupSecond, 1, -1, 0,
     Bound::Right},
    {SecondShotSteepDownTable, ShotTableId::SecondShotSteepDown, HitGroupSecond, 1, 1, 0,
     Bound::Right},
};

// Compares the target's y or x, as the filter names, with the filter's value. An op outside the
// three gives false, which skips the slot.
bool FilterHolds(const HitFilter& f, const HitTarget& t) {
  const float v = f.field == FilterField::Y ? *t.y : *t.x;
  switch (f.op) {
    case FilterOp::AtLeast: return v >= f.value;
    case FilterOp::AtMost: return v <= f.value;
    case FilterOp::Below: return v < f.value;
  }
  return false;
}

void Award(const HitCell& cell) {
  if (cell.inlineAward) {
    AddScorePlain(cell.points);
  } else {
    AddScore(cell.points);
  }
}

// The bomb pass hands in no shot, so nothing is used up then.
void UseUpShot(PlayerShot* shot) {
  if (shot) shot->active = 0;
}

// UseUp::First clears the shot before the effect and AfterPoints clears it after. The class None
// returns before the second check.
void ApplyEffect(const HitRow& row, const HitCell& cell, int slot, const HitTarget& t,
                 PlayerShot* shot) {
  if (cell.useUp == UseUp::First) UseUpShot(shot);
  const float damage = cell.k * FrameTime;
  switch (cell.cls) {
    case HitClass::None: return;
    case HitClass::Piercing:
    case HitClass::Single:
      row.hit(slot);
      Award(cell);
      break;
    // Each frame in the box takes k * FrameTime off hp and adds the points. The slot's hit fires
    // once hp is 0 or below.
    case HitClass::Large:
      if (t.hp) {
        *t.hp = *t.hp - damage;
        if (*t.hp <= 0.0f) row.hit(slot);
      }
      AddScore(cell.points);
      break;
    // Adds 1 per touching frame, not scaled by time. Starting from 0, the 25th touch reaches 25,
    // hits the slot and scores, and so does every touch after it.
    case HitClass::Counter:
      if (t.hp) {
        *t.hp = *t.hp + 1.0f;
        if (*t.hp >= 25.0f) {
          row.hit(slot);
          AddScore(cell.points);
        }
      }
      break;
    case HitClass::Boss:
      row.hit(slot);
      AddScore(cell.points);
      break;
  }
  if (cell.useUp == UseUp::AfterPoints) UseUpShot(shot);
  if (cell.cls == HitClass::Boss && t.hp) *t.hp = *t.hp - damage;
}

}  // namespace

// Starts from the row's cell for the group. Each exception naming this table may replace the
// filter or the use-up, and a later match overrides an earlier one. ShotTableId::None skips them
// all.
HitCell CellFor(const HitRow& row, HitGroup group, ShotTableId table) {
  HitCell cell = row.cells[group];
  if (table == ShotTableId::None) return cell;
  for (const TableException& e : row.exceptions) {
    if (e.table != table) continue;
    if (e.replacesFilter) cell.filter = e.filter;
    if (e.replacesUseUp) cell.useUp = e.useUp;
  }
  return cell;
}

void RunHitBlocks(std::span<const HitRow> rows, HitGroup group, ShotTableId table, int32_t sx,
                  int32_t sy, PlayerShot* shot, bool bomb) {
  for (const HitRow& row : rows) {
    HitCell cell = CellFor(row, group, table);
    if (cell.cls == HitClass::None) continue;
    if (bomb && row.bombX1 != 0) cell.box.x1 = row.bombX1;
    for (int slot = 0; slot < row.slots; ++slot) {
      const HitTarget t = row.target(slot);
      if (*t.noHit != 0) continue;
      if (!FilterHolds(cell.filter, t)) continue;
      // The box is measured from the truncated corner: a target at x 100.7 gives ex 100, so a box
      // with x0 -10 and x1 30 takes sx from 90 to 130.
      const int32_t ex = static_cast<int32_t>(*t.x);  // truncated toward zero
      const int32_t ey = static_cast<int32_t>(*t.y);
      if (sx < ex + cell.box.x0 || sx > ex + cell.box.x1) continue;
      if (sy < ey + cell.box.y0 || sy > ey + cell.box.y1) continue;
      ApplyEffect(row, cell, slot, t, bomb ? nullptr : shot);
    }
  }
}

void ShotHitCheckWith(std::span<const HitRow> rows) {
  // The ship touching the power-up carrier; the award follows on the carrier's next draw.
  if (PowerCarrier.active != 0 && PowerCarrier.y > 0.0f) {
    const int32_t px = static_cast<int32_t>(PlayerX);
    const int32_t py = static_cast<int32_t>(PlayerY);
    const int32_t cx = static_cast<int32_t>(PowerCarrier.x);
    const int32_t cy = static_cast<int32_t>(PowerCarrier.y);
    // The ship's truncated corner must lie from 60 left to 50 right and from 60 above to 30 below
    // the carrier's. A carrier at (400, 200) takes px from 340 to 450 and py from 140 to 230.
    if (cx - 60 <= px && px <= cx + 50 && cy - 60 <= py && py <= cy + 30) {
      PowerCarrierHit();
      AddScore(500);
    }
  }

  for (const ShotTablePass& pass : Passes) {
    for (int i = 0; i < PlayerShotSlots; ++i) {
      PlayerShot& shot = pass.table[i];
      if (shot.active == 0) continue;
      shot.x += pass.signX * shot.dx;
      shot.y += pass.signY * (shot.dy + pass.extraY);
      // The shot is cleared but not skipped: a shot at x 795 with dx 10 is retired and still
      // tested at 805.
      if (pass.bound == Bound::Right ? shot.x > 800 : shot.y < -60) shot.active = 0;
      const int32_t sx = shot.x;
      const int32_t sy = shot.y;
      RunHitBlocks(rows, pass.group, pass.id, sx, sy, &shot, false);
    }
  }
}

// The game's pass runs on HitTable, while ShotHitCheckWith accepts any row set.
void ShotHitCheck() { ShotHitCheckWith(HitTable); }
