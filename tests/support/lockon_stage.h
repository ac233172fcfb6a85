#pragma once
// Stage frames with the lock-on weapon armed by the test (nothing in the game arms it): the
// sight locks a Zak2A and a Zak3A or the boss of stage 1, or a DiverL of stage 4, the bolts
// are launched, and the stage's own frames draw the lightning, fly the bolts and destroy the
// enemies or wear down the boss. Shared by the tests of both builds.
#include <gtest/gtest.h>

#include "enemies/enemies.h"
#include "game/game.h"
#include "support/lockon.h"

class LockOnStageTest : public LockOnTest {
protected:
  void SetUp() override {
    LockOnTest::SetUp();
    SimpleBackground = 1;  // the star field only
    StageClock = 10.0f;    // before the first spawn window
    PlayerX = 200.0f;
    PlayerY = 380.0f;
    PlayerInvincible = 1;
  }

  static void Place(EnemyRecord& e, float x, float y, float vy) {
    e = EnemyRecord{};
    e.x = x;
    e.y = y;
    e.vy = vy;
    e.active = 1;
  }

  // The centre of a marker's sight, where the lightning ends.
  static int EndX(const LockMarker& m) { return m.x + 29; }
  static int EndY(const LockMarker& m) { return m.y + 29; }

  void ArmedStageFrameShowsLightningAndKills() {
    Place(Zak2ATable[0], 300.0f, 200.0f, -30.0f);  // rising slowly
    Place(Zak3ATable[1], 150.0f, 250.0f, -30.0f);
    // An unarmed frame: the kinds' draws carry locked markers only, so none moves yet.
    Frame(Stage1Run);
    EXPECT_FALSE(LightningNear(310 + 29, 220 + 29, 6));
    const int outsideUnarmed = CountLitInPlayArea().outside;  // what the HUD draws there
    LockOnSightDraw();
    LockOnAcquire();
    ASSERT_EQ(Zak2AMarkers[0].locked, 1);
    ASSERT_EQ(Zak3AMarkers[1].locked, 1);
    EXPECT_EQ(Zak2AMarkers[0].x, -500);  // not placed before the kind's next draw
    Frame(Stage1Run);  // the draws put the markers on their enemies
    EXPECT_GT(Zak2AMarkers[0].x, 0);
    Zak2ALockOnLaunch(0);
    Zak3ALockOnLaunch(0);
    ASSERT_EQ(Zak2ALockOnTable[0].active, 1);
    ASSERT_EQ(Zak3ALockOnTable[1].active, 1);

    Frame(Stage1Run);
    EXPECT_TRUE(LightningNear(EndX(Zak2AMarkers[0]), EndY(Zak2AMarkers[0]), 2));
    EXPECT_TRUE(LightningNear(EndX(Zak3AMarkers[1]), EndY(Zak3AMarkers[1]), 2));
    EXPECT_TRUE(LightningNear(static_cast<int>(PlayerX) + 27, static_cast<int>(PlayerY) + 40, 4));
    EXPECT_EQ(CountLitInPlayArea().outside, outsideUnarmed);

    int frames = 1;
    while ((Zak2ATable[0].exploding == 0 || Zak3ATable[1].exploding == 0) && frames < 120) {
      Frame(Stage1Run);
      ++frames;
    }
    EXPECT_LT(frames, 60);
    EXPECT_EQ(Zak2ATable[0].exploding, 1);
    EXPECT_EQ(Zak3ATable[1].exploding, 1);
    EXPECT_EQ(Score, 600);
    EXPECT_EQ(Zak2ALockOnTable[0].active, 0);
    EXPECT_EQ(Zak3ALockOnTable[1].active, 0);
    EXPECT_EQ(Zak2AMarkers[0].locked, 0);
    // The bolts are gone: the next frame shows no lightning.
    Frame(Stage1Run);
    EXPECT_FALSE(LightningNear(static_cast<int>(PlayerX) + 27, static_cast<int>(PlayerY) + 40, 4));
  }

  // The sight over stage 1's boss locks both of its marker sets, each marker on the one point
  // boss + (190, 150); the stage's own frames show set A's lightning and land all six bolts,
  // each hitting the boss for 300 points and 100 hp per second of its landing frame.
  void ArmedStageFrameWearsDownTheBoss() {
    Boss1State.x = 100.0f;
    Boss1State.y = 20.0f;
    Boss1State.noHit = 0;
    const float hp0 = Boss1State.hp;
    LockOnSightDraw();  // sight centre (230, 230), inside the boss's box
    BossLockOnAcquire();
    for (int i = 0; i < 3; ++i) {
      ASSERT_EQ(Boss1MarkersA[i].locked, 1);
      ASSERT_EQ(Boss1MarkersB[i].locked, 1);
      EXPECT_EQ(Boss1MarkersA[i].x, 290);
      EXPECT_EQ(Boss1MarkersA[i].y, 170);
    }
    Boss1LockOnLaunchA(0);
    Boss1LockOnLaunchB(0);
    Frame(Stage1Run);
    EXPECT_TRUE(LightningNear(290 + 29, 170 + 29, 2));
    int frames = 1;
    while (Boss1LockOnTableA[2].active + Boss1LockOnTableB[2].active > 0 && frames < 120) {
      Frame(Stage1Run);
      ++frames;
    }
    EXPECT_LT(frames, 60);
    EXPECT_EQ(Boss1State.hitFlag, 1);
    EXPECT_EQ(Score, 6 * 300);
    EXPECT_FLOAT_EQ(Boss1State.hp, hp0 - 6 * 100.0f * Dt);
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(Boss1MarkersA[i].locked, 0);
      EXPECT_EQ(Boss1MarkersB[i].locked, 0);
    }
  }

  // Stage 4's frames with a DiverL locked: the kind's draw carries the marker onto the diver
  // (top-left + (10, 10)), and the three-bolt lightning leaves the ship level for its first
  // and widest stroke, then zig-zags out to the marker's sight; the bolt destroys the diver.
  void ArmedNarrowStageFrameZigZagsAndKills() {
    EnemyRecord44& diver = DiverLTable[0];
    diver = EnemyRecord44{};
    diver.x = 300.0f;
    diver.y = 200.0f;
    diver.active = 1;
    LockOnSightDraw();
    LockOnAcquire();
    ASSERT_EQ(DiverLMarkers[0].locked, 1);
    Frame(Stage4Run);  // the diver's draw puts the marker on it
    const LockMarker& m = DiverLMarkers[0];
    EXPECT_EQ(m.x, static_cast<int32_t>(diver.x) + 10);
    EXPECT_EQ(m.y, static_cast<int32_t>(diver.y) + 10);
    DiverLLockOnLaunch(0);
    ASSERT_EQ(DiverLLockOnTable[0].active, 1);
    const int lx = static_cast<int>(DiverLLockOnTable[0].launchDx);
    ASSERT_GT(lx, 45);  // long enough for a first stroke to see

    Frame(Stage4Run);
    const int x0 = static_cast<int>(PlayerX) + 27, y0 = static_cast<int>(PlayerY) + 40;
    const int firstStroke = 2 * lx / 9 + 3 * lx / 9;
    EXPECT_TRUE(LightningNear(x0 + firstStroke / 2, y0, 1));
    EXPECT_TRUE(LightningNear(EndX(m), EndY(m), 2));

    int frames = 1;
    while (diver.exploding == 0 && frames < 120) {
      Frame(Stage4Run);
      ++frames;
    }
    EXPECT_LT(frames, 60);
    EXPECT_EQ(diver.exploding, 1);
    EXPECT_EQ(Score, 300);
    EXPECT_EQ(DiverLLockOnTable[0].active, 0);
  }
};
