// The 480-line build of the Zak4 and Zak12 kinds: the field ends at y 480 for the parking,
// the marker box and the shots; everything else is as in the 600-line build.
#include <gtest/gtest.h>

#include <ctime>

#include "engine/elSystem.h"
#include "enemies/enemies.h"
#include "enemies/wave_kinds.h"
#include "game/game.h"
#include "game/stage.h"
#include "support/world.h"

namespace {

class WaveKind480Test : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    FrameTime = 0.0f;
    PlayerX = 300.0f;
    PlayerY = 200.0f;
  }
};

TEST_F(WaveKind480Test, TheFieldEndsAtLine480) {
  const struct {
    const char* name;
    EnemyRecord48* slot;
    void (*move)();
    float y;
    bool parked;
  } cases[] = {
      {"Zak4C at its entry", &Zak4CTable[0], Zak4CMove, 480.0f, false},
      {"Zak4A below", &Zak4ATable[0], Zak4AMove, 480.5f, true},
      {"Zak12A below", &Zak12ATable[0], Zak12AMove, 480.5f, true},
      {"Zak12B on the edge", &Zak12BTable[0], Zak12BMove, 480.0f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.slot->active = 1;
    c.slot->pathTimer = 50.0f;
    c.slot->x = 300.0f;
    c.slot->y = c.y;
    c.move();
    EXPECT_EQ(c.slot->active, c.parked ? 0 : 1);
  }
}

TEST_F(WaveKind480Test, ShotsAndMarkersBeyondLine480AreFreed) {
  Zak4BShot1Table[0].active = 1;
  Zak4BShot1Table[0].x = 300.0f;
  Zak4BShot1Table[0].y = 480.5f;
  Zak12DShot1Table[0].active = 1;
  Zak12DShot1Table[0].x = 300.0f;
  Zak12DShot1Table[0].y = 480.5f;
  Zak4BShot1Move();
  Zak12DShot1Move();
  EXPECT_EQ(Zak4BShot1Table[0].active, 0);
  EXPECT_EQ(Zak12DShot1Table[0].active, 0);

  Zak4DMarkers[1] = LockMarker{300, 481, 1, 0};
  Zak4DMarkers[2] = LockMarker{300, 480, 1, 0};
  Zak4DMove();  // both slots are free and parked again
  EXPECT_EQ(Zak4DMarkers[1].locked, 0);
  EXPECT_EQ(Zak4DMarkers[2].locked, 1);
}

}  // namespace
