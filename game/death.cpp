// The death of the ship: the burst of 80 particles in five rings, the loss of lives, the
// respawn, and the continue prompt when the lives have run out.
#include <cmath>
#include <numbers>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "game/player.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/screen.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr int RingSize = 16;
constexpr int RingTicks[5] = {1, 10, 20, 30, 40};  // death-sequence frame of each ring

void ClearParticle(BurstParticle& p) { p = BurstParticle{}; }

void Launch(BurstParticle& p, int index) {
  p.active = 1;
  p.x = PlayerX;
  p.y = PlayerY;
  p.x0 = p.x;
  p.y0 = p.y;
  p.speed = 280.0f;
  p.dx = 20.0f - p.x;
  p.dy = 20.0f - p.y;
  // Turned towards the point (20, 20); the ring fans out in 16 directions 22.5 degrees apart.
  float angle = p.dx == 0.0f ? Pi / 2.0f : std::atan(p.dy / p.dx);
  if (p.dx < 0.0f || (p.dx == 0.0f && p.dy <= 0.0f)) angle += Pi;
  p.angle = angle + static_cast<float>(index) * (2.0f * Pi / 16.0f);
}

void FreeShots(PlayerShot* table) {
  for (int i = 0; i < PlayerShotSlots; ++i) {
    Park(table[i]);
  }
}

}  // namespace

void PlayerBurstClear() {
  for (BurstParticle& p : PlayerBurst) ClearParticle(p);
}

void PlayerBurstUpdate() {
  for (BurstParticle& p : PlayerBurst) {
    p.timer += 1;
    if (p.timer >= 50 && p.timer <= 250) {
      // The respawn: on the 50th frame the ship lives again, invincible.
      if (p.respawnCount >= 0 && p.respawnCount <= 250) {
        p.respawnCount += 1;
        PlayerAlive = 1;
        PlayerInvincible = 1;
        if (p.respawnCount == 249) {
          ClearParticle(p);
          PlayerInvincible = 0;
        }
      }
      if (p.timer >= 91) {
        PlayerAlive = 1;
        PlayerInvincible = 1;
        ClearParticle(p);
        p.timer = 160;
      }
    }
  }
  for (int ring = 0; ring < 5; ++ring) {
    for (int i = ring * RingSize; i < (ring + 1) * RingSize; ++i) {
      BurstParticle& p = PlayerBurst[i];
      if (p.timer != RingTicks[ring] || p.active != 0) continue;
      if (ring == 4) Lives -= 1;  // the last ring takes the lives: 16 per death
      Launch(p, i);
    }
  }
}

void PlayerBurstDraw() {
  for (BurstParticle& p : PlayerBurst) {
    elDraw::Put(static_cast<int>(p.x), static_cast<int>(p.y), Gfbak1Picture, 60 * p.column,
                60 * p.row, 60 * p.column + 60, 60 * p.row + 60);
    // Cells 0..7 of row 0, then cells 1..7 of row 1: a cycle of 15 frames.
    p.animCount += 1;
    if (p.animCount <= 7) {
      p.column += 1;
      p.row = 0;
    } else if (p.animCount <= 14) {
      if (p.animCount == 8) p.column = 0;
      p.column += 1;
      p.row = 1;
    } else {
      p.column = 0;
      p.row = 0;
      p.animCount = 0;
    }
  }
}

void PlayerBurstMove() {
  for (BurstParticle& p : PlayerBurst) {
    if (p.active == 0) continue;
    p.y += std::sin(p.angle) * p.speed * FrameTime;
    p.x += std::cos(p.angle) * p.speed * FrameTime;
    if (p.x > 800.0f || p.x < -60.0f || p.y > static_cast<float>(screen::PlayBottom) ||
        p.y < -60.0f) {
      Park(p);
    }
  }
}

void GameOverCheck() {
  if (Lives > 0 || GameOver != 0) return;
  elDraw::Put(300, screen::ContinuePromptY, Continu1Picture, 0, 0, 200, 100);
  GameOver = 1;
  Pause = 1;
  IntroFlag = 1;
  PlayerAlive = 0;
  // The second weapon's shots are left to fly on after a continue.
  FreeShots(MainShotTable);
  FreeShots(MainShotUpTable);
  FreeShots(MainShotDownTable);
  FreeShots(SpareShotLeftTable);
  FreeShots(SpareShotRightTable);
}
