// StageReset and BossReset: the game's own state back to its start values, and each floor's
// tables through its own reset, in a fixed order. The random start frames of the shot tables
// are drawn table by table and slot by slot in that order, so the same seed always gives the
// same tables.
#include <ctime>

#include "bosses/bosses.h"
#include "enemies/enemies.h"
#include "engine/random.h"
#include "game/background.h"
#include "game/game.h"
#include "game/player.h"
#include "game/scenes.h"
#include "game/stage.h"
#include "weapons/lockon.h"
#include "weapons/powerup.h"
#include "weapons/weapons.h"
#include "world/park.h"

void StageReset() {
  const std::time_t now = StageResetClock ? StageResetClock() : std::time(nullptr);
  SeedRand(static_cast<uint32_t>(now));

  PowerCarrier.x = ParkX;
  PowerCarrier.y = ParkY;
  PowerCarrier.speed = 0.0f;
  PowerCarrier.active = 0;
  PowerCarrier.hit = 0;

  StageFrameCounter = 0;
  PlayerVX = 0.0f;
  PlayerVY = 0.0f;
  IntroFlag = 0;
  MainFireCounter = 0;
  SecondFireCounter = 0;
  PlayerInvincible = 0;
  InvincibleTimer = 0;
  BombReadyA = 1;
  BombReadyB = 1;
  BulletClear = 0;
  BombCounter = 0;
  TimeLeft = 800;
  StageClock = 0.0f;
  PlayerAlive = 1;
  TimeUp = 0;
  Pause = 0;
  GameOver = 0;
  TimedMode = 0;

  LockOnReset();

  for (BurstParticle& p : PlayerBurst) {
    const BurstParticle kept = p;
    p = BurstParticle{};
    p.unused0 = kept.unused0;
    p.unused1 = kept.unused1;
    p.unused2 = kept.unused2;
    p.unused3 = kept.unused3;
    p.x = ParkX;
    p.y = ParkY;
    p.angle = FreeAngle;
  }

  BombReset();
  PlayerShotsReset();

  for (ParadeRecord& r : EndingParade) {
    r.counter = 0;
    r.x = ParkX;
    r.y = ParkY;
    r.speed = 0.0f;
    r.cleared = 0;
  }

  EnemyTablesReset();
}

void BossReset() {
  BossTablesReset();

  for (StarRecord& star : StarTable) {
    star.kind = Rand() % 7;
    star.x = static_cast<float>(Rand() % 640);
    star.y = static_cast<float>(Rand() % 480);
    star.yDrift = 0.0f;
    star.speed = static_cast<float>(100 + Rand() % 100);
  }
}
