#pragma once
// The hit-table rows of the bosses of stages 4 to 8, cell by cell: single player shots run
// through the boss's own row in one shot table of each hit group. Shared by the tests of both
// builds (the rows are the same in both).
#include <gtest/gtest.h>

#include <algorithm>
#include <span>

#include "bosses/bosses.h"
#include "engine/elSystem.h"
#include "game/game.h"
#include "weapons/hit_table.h"
#include "world/state.h"

// Every cell of every row: a shot on each corner of the box hits the boss, is used up, scores
// the cell's points and takes K x FrameTime of the boss's hit points; a shot one pixel past
// any edge of the box does nothing. The boss stands at (100.7, 80.2), so the box is counted
// from (100, 80).
inline void CheckLateBossHitCells() {
  struct Cell {
    int x0, x1, y0, y1;
    int points;
    float k;
  };
  struct Row {
    const char* name;
    HitKind kind;
    BossState* state;
    Cell cells[HitGroupCount];  // Up, Diagonal, Main, MainAngled, Second
  };
  const Row rows[] = {
      {"boss 4", HitKind::Boss4, &Boss4State,
       {{20, 300, 10, 200, 250, 60}, {80, 300, 10, 200, 100, 20}, {80, 300, 10, 200, 50, 40},
        {80, 300, 10, 200, 100, 20}, {80, 300, 10, 200, 50, 40}}},
      {"boss 5", HitKind::Boss5, &Boss5State,
       {{-10, 270, 10, 200, 350, 60}, {50, 270, 10, 200, 100, 20}, {50, 270, 10, 200, 50, 40},
        {50, 270, 10, 200, 100, 20}, {50, 270, 10, 200, 50, 40}}},
      {"boss 6", HitKind::Boss6, &Boss6State,
       {{-10, 330, 10, 200, 250, 60}, {50, 330, 10, 200, 250, 15}, {50, 330, 10, 200, 50, 35},
        {50, 330, 10, 200, 250, 15}, {50, 330, 10, 200, 50, 35}}},
      {"boss 7", HitKind::Boss7, &Boss7State,
       {{-10, 390, 10, 200, 250, 60}, {50, 390, 10, 200, 250, 15}, {50, 390, 10, 200, 60, 35},
        {50, 390, 10, 200, 250, 15}, {50, 390, 10, 200, 60, 35}}},
      {"boss 8", HitKind::Boss8, &Boss8State,
       {{-10, 370, 10, 200, 350, 60}, {50, 370, 10, 200, 100, 20}, {50, 370, 10, 200, 50, 40},
        {50, 370, 10, 200, 100, 20}, {50, 370, 10, 200, 50, 40}}},
  };
  // One shot table of each group, in group order.
  const ShotTableId tables[HitGroupCount] = {ShotTableId::ThirdShot, ShotTableId::ThirdShotLeft,
                                             ShotTableId::MainShot, ShotTableId::MainShotUp,
                                             ShotTableId::SecondShot};
  const char* const groups[HitGroupCount] = {"Up", "Diagonal", "Main", "MainAngled", "Second"};
  for (const Row& r : rows) {
    const auto row = std::find_if(HitTable.begin(), HitTable.end(),
                                  [&r](const HitRow& h) { return h.kind == r.kind; });
    ASSERT_NE(row, HitTable.end()) << r.name;
    EXPECT_EQ(row->slots, 1) << r.name;
    for (int g = 0; g < HitGroupCount; ++g) {
      const Cell& c = r.cells[g];
      const struct {
        int dx, dy;
        bool hit;
      } probes[] = {{c.x0, c.y0, true},      {c.x1, c.y0, true},      {c.x0, c.y1, true},
                    {c.x1, c.y1, true},      {c.x0 - 1, c.y0, false}, {c.x1 + 1, c.y1, false},
                    {c.x0, c.y0 - 1, false}, {c.x1, c.y1 + 1, false}};
      for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << r.name << " " << groups[g] << " at +" << p.dx << ",+"
                                        << p.dy);
        *r.state = BossState{};
        r.state->x = 100.7f;
        r.state->y = 80.2f;
        r.state->hp = 500.0f;
        FrameTime = 0.1f;
        Score = 0;
        BombStock = 0;  // an award is exactly its points
        PlayerShot shot{100 + p.dx, 80 + p.dy, 0, 0, 1};
        RunHitBlocks(std::span<const HitRow>(&*row, 1), static_cast<HitGroup>(g), tables[g],
                     shot.x, shot.y, &shot, false);
        EXPECT_EQ(r.state->hitFlag, p.hit ? 1 : 0);
        EXPECT_EQ(shot.active, p.hit ? 0 : 1);
        EXPECT_EQ(Score, p.hit ? c.points : 0);
        EXPECT_FLOAT_EQ(r.state->hp, p.hit ? 500.0f - c.k * FrameTime : 500.0f);
      }
    }
  }
}
