// The small kinds in the 480-line build: the crossing kinds enter 60 pixels higher (Zak7A
// 120), Zak7B keeps its row, and the aimed and Zak8 shots are freed below y 480.
#include <gtest/gtest.h>

#include "support/small_kinds.h"

namespace {

class SmallKind480Test : public SmallKindTest {
protected:
  int ScreenH() const override { return 480; }
};

TEST_F(SmallKind480Test, CrossingKindsEnterHigher) {
  struct Case {
    const char* name;
    void (*spawn)(int);
    EnemyRecord* table;
    int yDraw;  // which draw gives the row (-1: fixed row)
    int range;
    float base;
  };
  const Case cases[] = {
      {"Zak1A", Zak1ASpawn, Zak1ATable, 0, 410, 20},  {"Zak1B", Zak1BSpawn, Zak1BTable, 0, 410, 20},
      {"Zak2B", Zak2BSpawn, Zak2BTable, 0, 410, 20},  {"Zak3B", Zak3BSpawn, Zak3BTable, 0, 410, 20},
      {"Zak8", Zak8Spawn, Zak8Table, 0, 420, -100},   {"Zak7A", Zak7ASpawn, Zak7ATable, -1, 0, 50},
      {"Zak7B", Zak7BSpawn, Zak7BTable, -1, 0, 370},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SeedRand(17);
    c.spawn(0);
    SeedRand(17);
    const int r = Rand();
    EXPECT_EQ(c.table[0].y, c.yDraw < 0 ? c.base : c.base + static_cast<float>(r % c.range));
    EXPECT_EQ(c.table[0].x, 800.0f);
  }
}

TEST_F(SmallKind480Test, ShotsAreFreedBelowTheFieldBottom) {
  FrameTime = 0.0f;
  PlayerAlive = 0;
  for (float y : {480.0f, 480.25f}) {
    AimedShot& a = Zak1BShot1Table[0];
    a.active = 1;
    a.x = 300.0f;
    a.y = y;
    Zak1BShot1Move(0);
    EXPECT_EQ(a.active, y > 480.0f ? 0 : 1);
    PlainShot& p = Zak8Shot1Table[0];
    p.active = 1;
    p.x = 300.0f;
    p.y = y;
    Zak8Shot1Move(0);
    EXPECT_EQ(p.active, y > 480.0f ? 0 : 1);
  }
}

TEST_F(SmallKind480Test, TheKindsOwnBoundsAreThoseOfTheOtherBuild) {
  FrameTime = 0.0f;
  Place(Zak2ATable[0], 200, 480.0f);
  Place(Zak2ATable[1], 200, 480.25f);
  Zak2AMove(0);
  EXPECT_EQ(Zak2ATable[0].active, 1);
  EXPECT_EQ(Zak2ATable[1].active, 0);
}

}  // namespace
