// The gunships in the 480-line build: entry heights 60 pixels higher, and the bottom of the
// field at 480 for the bodies, their shots and the lasers.
#include "support/gunships.h"

namespace {

class Gunship480Test : public GunshipTest {
protected:
  int ScreenH() const override { return 480; }
};

TEST_F(Gunship480Test, GunshipsEnterSixtyPixelsHigher) {
  struct Case {
    void (*spawn)();
    EnemyRecord* state;
    int top, range;
  };
  for (const Case& c : {Case{Zak50ASpawn, &Zak50AState, 30, 80}, Case{Zak50BSpawn, &Zak50BState, 240, 50},
                        Case{Zak51CSpawn, &Zak51CState, 30, 80}, Case{Zak51DSpawn, &Zak51DState, 240, 20}}) {
    SeedRand(5);
    const int r = Rand();
    SeedRand(5);
    c.spawn();
    EXPECT_EQ(c.state->y, float(c.top + r % c.range));
  }
}

TEST_F(Gunship480Test, ShotsAndLasersEndBelow480) {
  FrameTime = 0.25f;
  AimedShot& fan = Zak50AShot1Table[0];
  fan.active = 1;
  fan.x = 300.0f;
  fan.y = 470.0f;
  fan.angle = 1.5707964f;
  fan.speed = 40.0f;  // 10 px down: 480 stays
  Zak50AShot1Move();
  EXPECT_EQ(fan.active, 1);
  Zak50AShot1Move();
  EXPECT_EQ(fan.active, 0);

  Zak50BShot1Table[0].active = 1;
  Zak50BShot1Table[0].y = 411.0f;  // + 70
  Zak50BShot1Move();
  EXPECT_EQ(Zak50BShot1Table[0].active, 0);

  Zak51DBeam = BeamState{10, 300, 481, 520.0f, 0, 1};
  Zak51DBeamMove();
  EXPECT_EQ(Zak51DBeam.active, 0);

  Flying(Zak50AState, 300.0f, 481.0f, 0.0f);
  Zak50AMove();
  EXPECT_EQ(Zak50AState.active, 0);
}

}  // namespace
