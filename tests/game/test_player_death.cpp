// The death sequence frame by frame, respawn invincibility, game over and the continue.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/elSystem.h"
#include "game/stage.h"
#include "support/player.h"

namespace {

class DeathTest : public PlayerFixture {
protected:
  // Active particles of ring k (particles 16k..16k+15).
  static int RingActive(int ring) {
    int n = 0;
    for (int i = 16 * ring; i < 16 * ring + 16; ++i) n += PlayerBurst[i].active;
    return n;
  }
};

TEST_F(DeathTest, RingsLivesRespawnAndInvincibilityFrameByFrame) {
  PlayerX = 300.0f;
  PlayerY = 250.0f;
  WeaponLevel1 = WeaponLevel2 = 1;
  PickupCount = 4;
  PlayerAlive = 0;  // hit by an enemy shot
  const int ringFrame[5] = {1, 10, 20, 30, 40};
  for (int frame = 1; frame <= 50; ++frame) {
    PlayerDraw();
    for (int ring = 0; ring < 5; ++ring)
      ASSERT_EQ(RingActive(ring), frame >= ringFrame[ring] ? 16 : 0)
          << "ring " << ring << " frame " << frame;
    ASSERT_EQ(Lives, frame < 40 ? 999 : 983) << "frame " << frame;
    ASSERT_EQ(PlayerAlive, frame < 50 ? 0 : 1) << "frame " << frame;
    ASSERT_EQ(PlayerInvincible, frame < 50 ? 0 : 1) << "frame " << frame;
    ASSERT_EQ(WeaponLevel1 + WeaponLevel2 + PickupCount, 0);
  }
  // Ring 0 starts at the ship's corner and fans out in 16 directions 22.5 degrees apart.
  EXPECT_FLOAT_EQ(PlayerBurst[0].x0, 300.0f);
  EXPECT_FLOAT_EQ(PlayerBurst[0].y0, 250.0f);
  EXPECT_FLOAT_EQ(PlayerBurst[0].speed, 280.0f);
  EXPECT_NEAR(PlayerBurst[1].angle - PlayerBurst[0].angle, std::numbers::pi / 8, 1e-5);
  // Towards the point (20, 20), up and to the left of the ship.
  EXPECT_NEAR(PlayerBurst[0].angle, std::atan2(-230.0, -280.0) + 2 * std::numbers::pi, 1e-5);

  // 249 frames of invincibility, then the burst is cleared.
  for (int frame = 1; frame <= 249; ++frame) {
    PlayerDraw();
    ASSERT_EQ(PlayerInvincible, frame < 249 ? 1 : 0) << "invincible frame " << frame;
  }
  EXPECT_EQ(PlayerAlive, 1);
  EXPECT_EQ(InvincibleTimer, 0);
  for (const BurstParticle& p : PlayerBurst) {
    ASSERT_EQ(p.active, 0);
    ASSERT_EQ(p.timer, 0);
    ASSERT_FLOAT_EQ(p.y, 2550.0f);
  }
  EXPECT_EQ(Lives, 983);

  // A second death runs the same sequence again.
  PlayerAlive = 0;
  for (int frame = 1; frame <= 40; ++frame) PlayerDraw();
  EXPECT_EQ(Lives, 967);
}

TEST_F(DeathTest, AHitOnTheInvincibleShipIsUndoneOnTheNextDraw) {
  PlayerInvincible = 1;
  PlayerAlive = 0;
  PlayerDraw();
  EXPECT_EQ(PlayerAlive, 1);
  EXPECT_EQ(Lives, 999);
  EXPECT_EQ(RingActive(0), 0);
}

TEST_F(DeathTest, BurstCellsCycleThroughFifteenFrames) {
  std::vector<std::pair<int, int>> cells;
  for (int i = 0; i < 16; ++i) {
    cells.emplace_back(PlayerBurst[5].column, PlayerBurst[5].row);
    PlayerBurstDraw();
  }
  const std::vector<std::pair<int, int>> want = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0},
                                                 {6, 0}, {7, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 1},
                                                 {5, 1}, {6, 1}, {7, 1}, {0, 0}};
  EXPECT_EQ(cells, want);
}

TEST_F(DeathTest, ParticlesLeavingTheFieldArePutAway) {
  PlayerBurst[3].active = 1;
  PlayerBurst[3].x = 790.0f;
  PlayerBurst[3].y = 300.0f;
  PlayerBurst[3].angle = 0.0f;
  PlayerBurst[3].speed = 280.0f;
  FrameTime = 0.1f;
  PlayerBurstMove();
  EXPECT_EQ(PlayerBurst[3].active, 0);
  EXPECT_FLOAT_EQ(PlayerBurst[3].x, -500.0f);
  EXPECT_FLOAT_EQ(PlayerBurst[3].y, 2550.0f);
}

TEST_F(DeathTest, LastLivesEndInTheContinuePromptAndYContinues) {
  Lives = 16;
  BombStock = 0;
  Score = 4321;
  MainShotTable[3] = PlayerShot{400, 300, 20, 0, 1};
  MainShotUpTable[2] = PlayerShot{400, 300, 20, 4, 1};
  SecondShotTable[4] = PlayerShot{500, 300, 20, 0, 1};
  PlayerAlive = 0;
  for (int frame = 1; frame <= 40; ++frame) {
    PlayerDraw();
    GameOverCheck();
    ASSERT_EQ(GameOver, frame < 40 ? 0 : 1) << "frame " << frame;
  }
  EXPECT_EQ(Lives, 0);
  EXPECT_EQ(Pause, 1);
  EXPECT_EQ(IntroFlag, 1);
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(Active(MainShotTable) + Active(MainShotUpTable), 0);
  EXPECT_EQ(MainShotTable[3].x, -500);
  EXPECT_EQ(SecondShotTable[4].active, 1);  // the second weapon's shots fly on

  // Only once per game over.
  Pause = 0;
  GameOverCheck();
  EXPECT_EQ(Pause, 0);
  Pause = 1;

  elSystem::LastKey = 'N';
  StageContinueCheck();
  EXPECT_EQ(GameOver, 1);
  elSystem::LastKey = 'Y';
  StageContinueCheck();
  EXPECT_EQ(GameOver, 0);
  EXPECT_EQ(Pause, 0);
  EXPECT_EQ(Lives, 111);
  EXPECT_EQ(BombStock, 5);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(PlayerAlive, 1);
  EXPECT_EQ(PlayerInvincible, 1);
  elSystem::LastKey = 0;

  // The continued ship is invincible for 249 frames, then a hit starts a new burst.
  for (int frame = 0; frame < 249; ++frame) PlayerDraw();
  EXPECT_EQ(PlayerInvincible, 0);
  PlayerAlive = 0;
  for (int frame = 1; frame <= 40; ++frame) PlayerDraw();
  EXPECT_EQ(Lives, 95);
}

}  // namespace
