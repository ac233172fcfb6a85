// The small kinds of the narrow field in the 480-line build: their field is the 540x480
// corner of the screen in both builds, so their entry values, exits and shot bounds are the
// same as in the other build (none of them moves by the 480-line shift).
#include <gtest/gtest.h>

#include <tuple>

#include "support/narrow_small_kinds.h"

namespace {

class NarrowSmallKind480Test : public NarrowSmallKindTest {
protected:
  int ScreenH() const override { return 480; }
};

TEST_F(NarrowSmallKind480Test, EntryValuesAreThoseOfTheNarrowField) { CheckSpawnCases(); }

TEST_F(NarrowSmallKind480Test, KindsLeaveTheNarrowFieldWhereTheyDoInTheOtherBuild) {
  struct Case {
    const char* kind;
    float x, y;
    bool freed;
  };
  const Case cases[] = {
      {"DiverL", 200, 480, false},  {"DiverL", 200, 480.25f, true}, {"DiverR", 540, 0, false},
      {"GliderR", 540.25f, 0, true}, {"GliderL", 10, 0, false},      {"Zak9", 19.75f, 0, true},
      {"Zak9", 20, 480, false},     {"DropperB", 100, 480.25f, true}, {"Zak51A", 540, 480, false},
      {"Zak51B", -100, 480.25f, true},
  };
  FrameTime = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const NarrowSmallKind& k = KindNamed(c.kind);
    PlaceAt(k.at(0), c.x, c.y);
    k.move(0);
    EXPECT_EQ(*k.at(0).active, c.freed ? 0 : 1) << c.x << "," << c.y;
  }
}

TEST_F(NarrowSmallKind480Test, ShotsLeaveAtTheNarrowFieldsEdges) {
  FrameTime = 0.0f;
  PlayerAlive = 0;
  for (float y : {480.0f, 480.25f}) {
    const bool freed = y > 480.0f;
    for (auto [move, shot] : {std::tuple{&DiverLShot3Move, &DiverLShot3Table[0]},
                              std::tuple{&DropperBShot2Move, &DropperBShot2Table[1]},
                              std::tuple{&Zak51AShot5Move, &Zak51AShot5Table[1]},
                              std::tuple{&Zak9Shot1Move, &Zak9Shot1Table[2]}}) {
      shot->active = 1;
      shot->x = 300.0f;
      shot->y = y;
      move(0);
      EXPECT_EQ(shot->active, freed ? 0 : 1);
    }
    PlainShot& row = Zak9Shot8Table[1].shots[3];
    row.active = 1;
    row.y = y;
    Zak9Shot8Move(0, 0);
    EXPECT_EQ(row.active, freed ? 0 : 1);
  }
  for (float x : {540.0f, 540.25f}) {
    AimedShot& s = GliderLShot1Table[3];
    s.active = 1;
    s.x = x;
    s.y = 300.0f;
    GliderLShot1Move(0);
    EXPECT_EQ(s.active, x > 540.0f ? 0 : 1);
  }
  for (float x : {640.0f, 640.25f}) {
    TimedAimedShot& s = DiverRShot6Table[9];
    s.active = 1;
    s.speed = 0.0f;
    s.x = x;
    s.y = 300.0f;
    DiverRShot6Move(0);
    EXPECT_EQ(s.active, x > 640.0f ? 0 : 1);
  }
}

}  // namespace
