#pragma once
#include <cstdint>

#include "game/game.h"
#include "weapons/player_shots.h"
#include "weapons/weapons.h"
#include "world/park.h"
#include "world/score.h"

// The player's ship: keys and mouse, movement and limits, the two weapons' cadence and the
// fire routines that fill the shot tables (weapons/player_shots.h), the ship's draw with its
// death burst and respawn invincibility, the continue prompt and the HUD.

// ---------------------------------------------------------------- ship state
inline float PlayerVX = 0.0f;  // this frame's velocity from the keys, px/s
inline float PlayerVY = 0.0f;
inline int32_t InvincibleTimer = 0;  // frames of respawn invincibility so far
inline int32_t MainFireCounter = 0;  // cadence counters, 0..47
inline int32_t SecondFireCounter = 0;
// Key edge states kept between frames (elSystem::GetKey: 0 up, 1 went down, 3 held,
// 2 released). Every test asks for 3, so a key acts from its second frame down.
inline int32_t PlayerKeyLeft = 0;
inline int32_t PlayerKeyRight = 0;
inline int32_t PlayerKeyUp = 0;
inline int32_t PlayerKeyDown = 0;
inline int32_t PlayerKeyC = 0;
inline int32_t PlayerKeyV = 0;
inline int32_t PlayerKeyB = 0;  // read, never used
inline int32_t PlayerKeyShift = 0;
inline int32_t PlayerKeyCtrl = 0;

void PlayerMove();
void PlayerKeys();
void PlayerDraw();
void MainShotFire(int slot);
void SecondShotFire(int slot);
void ThirdShotFire(int slot);
void PlayerShotsDraw();

// ---------------------------------------------------------------- death burst
// One particle of the death burst: a 60x60 cell of "IMAGE/GFBAK1.BMP" flying out from the
// ship. Particles 16k..16k+15 form ring k (k = 0..4).
struct BurstParticle {
  int32_t unused0 = 0;
  float x = ParkX;
  float y = ParkY;
  float unused1 = 0.0f;
  float unused2 = 0.0f;
  float dx = 0.0f;  // 20 - x at launch
  float dy = 0.0f;  // 20 - y at launch
  float x0 = 0.0f;  // launch point
  float y0 = 0.0f;
  float angle = 0.0f;  // radians
  float speed = 0.0f;  // px/s
  int32_t active = 0;
  int32_t column = 0;     // cell column 0..7
  int32_t row = 0;        // cell row 0..1
  int32_t animCount = 0;  // 0..14
  int32_t timer = 0;      // frames since the death began
  int32_t respawnCount = 0;
  int32_t unused3 = 0;
};

constexpr int BurstParticleCount = 80;
inline BurstParticle PlayerBurst[BurstParticleCount];

void PlayerBurstUpdate();
void PlayerBurstDraw();
void PlayerBurstMove();
// Puts every particle back to its free state: counters 0, inactive, at (-500, 2550).
void PlayerBurstClear();

// ---------------------------------------------------------------- continue, HUD
// Shows the continue prompt and pauses the stage once the lives have run out.
void GameOverCheck();
void HudDraw();

// Timed mode: nothing turns it on in play.
inline int32_t TimedMode = 0;
inline int32_t TimeLeft = 800;  // seconds
inline int32_t TimeUp = 0;
inline float TimeUpBannerHeight = 0.0f;
void TimeUpBannerDraw();
void TimeUpCheck();
