// The hit-table rows of the carriers and the beam ships against a player shot or a bomb
// fragment: filters, boxes, damage by hit group, the counter of CarrierB, single hits, and
// which shots are used up.
#include <gtest/gtest.h>

#include <string>

#include "support/large_enemies.h"
#include "weapons/hit_table.h"

namespace {

class LargeEnemyHitTest : public LargeEnemyTest {};

// One row of the table: a single large enemy is placed and its hp set, one pass of the hit blocks
// is run with either a player shot or a bomb, and then the hp, the explosion flag, the score and
// the shot's active flag are checked.
struct HitCase {
  const char* name;
  // Points at the global state record that the row places and hits; several rows share the same
  // record, which is why the loop resets it before each row.
  LargeEnemyState* e;
  float x, hp;  // the record sits at (x, 200.4)
  HitGroup group;
  ShotTableId table;
  int dx, dy;  // shot point relative to the truncated position
  bool bomb;
  float k;           // expected loss of hp per second (0: none; -1: the counter's +1)
  // The expected exploding value after the pass. A row whose hp is already almost gone ends with
  // 1.
  int exploding;     // after the hit
  // The expected Score after the pass. Score is zeroed per row, so this is what this one hit
  // earned.
  int points;
  // Whether the pass clears the shot's active flag. Bomb rows pass no shot, so the local shot
  // keeps active 1 and these rows must say false.
  bool usedUp;
};

TEST_F(LargeEnemyHitTest, RowsOfTheCarriersAndBeamShips) {
  using G = HitGroup;
  using T = ShotTableId;
  LargeEnemyState* C = &CarrierState;
  const HitCase cases[] = {
      {"Carrier main, box corner", C, 300.6f, 280, G::HitGroupMain, T::MainShot, 60, 0, false, 110, 0, 300, true},
      {"Carrier main, far corner", C, 300.6f, 280, G::HitGroupMain, T::MainShot, 140, 140, false, 110, 0, 300, true},
      {"Carrier main, past the box", C, 300.6f, 280, G::HitGroupMain, T::MainShot, 141, 140, false, 0, 0, 0, false},
      {"Carrier angled, K 10", C, 300.6f, 280, G::HitGroupMainAngled, T::MainShotUp, 60, 0, false, 10, 0, 300, true},
      {"Carrier worn down explodes", C, 300.6f, 0.5f, G::HitGroupSecond, T::SecondShot, 60, 0, false, 110, 1, 300, true},
      {"Carrier at x 540 is tested", C, 540.0f, 280, G::HitGroupMain, T::MainShot, 60, 0, false, 110, 0, 300, true},
      {"Carrier at x 540.5 is not", C, 540.5f, 280, G::HitGroupMain, T::MainShot, 60, 0, false, 0, 0, 0, false},
      {"Carrier bomb box reaches +200", C, 300.6f, 280, G::HitGroupMain, T::None, 200, 0, true, 110, 0, 300, false},
      {"Carrier up: single", C, 300.6f, 280, G::HitGroupUp, T::ThirdShot, 0, -60, false, 0, 1, 500, false},
      {"Carrier right diagonal uses up", C, 300.6f, 280, G::HitGroupDiagonal, T::ThirdShotRight, 60, 0, false, 0, 1, 300, true},
      {"Carrier left diagonal does not", C, 300.6f, 280, G::HitGroupDiagonal, T::ThirdShotLeft, 60, 0, false, 0, 1, 300, false},
      {"BeamShipA main", &BeamShipAState, 300.6f, 9, G::HitGroupMain, T::MainShot, 80, 90, false, 50, 0, 300, true},
      {"BeamShipB angled", &BeamShipBState, 300.6f, 9, G::HitGroupMainAngled, T::MainShotDown, 60, 0, false, 20, 0, 300, true},
      {"BeamShipC worn down", &BeamShipCState, 300.6f, 0.1f, G::HitGroupMain, T::MainShot, 60, 0, false, 50, 1, 300, true},
      {"BeamShipA x 600.5", &BeamShipAState, 600.5f, 9, G::HitGroupMain, T::MainShot, 60, 0, false, 0, 0, 0, false},
      {"BeamShipA bomb box +140", &BeamShipAState, 300.6f, 9, G::HitGroupMain, T::None, 140, 0, true, 50, 0, 300, false},
      {"BeamShipD single", &BeamShipDState, 300.6f, 9, G::HitGroupMain, T::MainShot, 60, -60, false, 0, 1, 300, false},
      {"CarrierB up counter", &CarrierBState, 300.6f, 280, G::HitGroupUp, T::ThirdShot, 120, 180, false, -1, 1, 500, true},
      {"CarrierB diagonal counter", &CarrierBState, 300.6f, 280, G::HitGroupDiagonal, T::SpareShotLeft, 180, 200, false, -1, 1, 500, false},
      {"CarrierB counter below 25", &CarrierBState, 300.6f, 10, G::HitGroupDiagonal, T::SpareShotLeft, 60, -60, false, -1, 0, 0, false},
      {"CarrierB main K 97", &CarrierBState, 300.6f, 280, G::HitGroupMain, T::MainShot, 60, -20, false, 97, 0, 300, true},
      {"CarrierB angled K 89", &CarrierBState, 300.6f, 280, G::HitGroupMainAngled, T::MainShotUp, 140, 140, false, 89, 0, 300, true},
      {"CarrierC main K 185", &CarrierCState, 300.6f, 280, G::HitGroupMain, T::MainShot, 61, 139, false, 185, 0, 300, true},
      {"CarrierC angled K 120", &CarrierCState, 300.6f, 280, G::HitGroupMainAngled, T::MainShotUp, 139, -20, false, 120, 0, 300, true},
      {"CarrierC box starts at +61", &CarrierCState, 300.6f, 280, G::HitGroupMain, T::MainShot, 60, 0, false, 0, 0, 0, false},
      {"CarrierC has no up block", &CarrierCState, 300.6f, 280, G::HitGroupUp, T::ThirdShot, 80, 0, false, 0, 0, 0, false},
      {"CarrierD box ends at +138", &CarrierDState, 300.6f, 280, G::HitGroupMain, T::MainShot, 139, 0, false, 0, 0, 0, false},
      {"CarrierD main", &CarrierDState, 300.6f, 280, G::HitGroupSecond, T::SecondShotUp, 138, 138, false, 185, 0, 300, true},
  };
  // Each row resets the stage, the boss and the score, so state left by an earlier row cannot leak
  // into a later one. SCOPED_TRACE names the failing row.
  for (const HitCase& c : cases) {
    SCOPED_TRACE(c.name);
    StageReset();
    BossReset();
    Score = 0;
    LargeEnemyState& e = *c.e;
    Place(e, c.x, 200.4f);
    e.hp = c.hp;
    PlayerShot shot{0, 0, 20, 0, 1};
    // The shot point is built from the truncated enemy position. For example, x 300.6 with dx 60
    // gives sx 360, and the y of 200.4 gives a base of 200.
    const int sx = static_cast<int>(c.x) + c.dx, sy = 200 + c.dy;
    // A bomb row passes nullptr for the shot, so the local shot is never touched.
    RunHitBlocks(HitTable, c.group, c.table, sx, sy, c.bomb ? nullptr : &shot, c.bomb);
    // Counter rows of CarrierB expect hp to rise by exactly 1, so 280 becomes 281. In the "below
    // 25" row, 10 becomes 11, with no explosion and no points.
    if (c.k == -1) {
      EXPECT_EQ(e.hp, c.hp + 1.0f);
    } else {
      // A k of 0 expects hp unchanged, which is how the miss rows are checked.
      EXPECT_EQ(e.hp, c.hp - c.k * FrameTime);
    }
    EXPECT_EQ(e.exploding, c.exploding);
    EXPECT_EQ(Score, c.points);
    EXPECT_EQ(shot.active, c.usedUp ? 0 : 1);
  }
}

// A shot used up by the Carrier is still tested against the later blocks of the same pass.
TEST_F(LargeEnemyHitTest, AShotUsedUpOnTheCarrierStillLandsOnABeamShipInTheSamePass) {
  // Both records sit at (300, 200). The shot point (370, 250) is then +70, +50 from each, which
  // lies inside both boxes.
  Place(CarrierState, 300.0f, 200.0f);
  Place(BeamShipAState, 300.0f, 200.0f);
  PlayerShot shot{0, 0, 20, 0, 1};
  RunHitBlocks(HitTable, HitGroupMain, ShotTableId::MainShot, 370, 250, &shot, false);
  EXPECT_EQ(shot.active, 0);
  EXPECT_LT(CarrierState.hp, 280.0f);
  EXPECT_LT(BeamShipAState.hp, 9.0f);
  // 600 is the 300 points of each enemy: the shot is used up but still counted on the later block.
  EXPECT_EQ(Score, 600);
}

}  // namespace
