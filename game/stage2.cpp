// Stage 2 (scene 3): one clock at 20 units per second, three carriers, boss 2 from 1450.
//
// The stage releases Zak4A (850 < clock < 1000) and so also moves and draws it, with its
// volleys, in the order stage 1 uses: right before Zak4B. Released enemies that were never
// moved would sit unseen above the field until the next stage reset.
#include "bosses/bosses.h"
#include "enemies/enemies.h"
#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "game/background.h"
#include "game/game.h"
#include "game/player.h"
#include "game/stage.h"
#include "weapons/lockon.h"
#include "weapons/powerup.h"
#include "weapons/weapons.h"

namespace {

constexpr float Stage2Rate = 20.0f;

void Stage2BossPhase() {
  const float t = StageClock;
  if (!Inside(t, 1450.0f, 11100.0f)) return;
  BossState& boss = Boss2State;
  STAGE_CALL(Boss2Script);
  STAGE_CALL(Boss2Draw);
  if (0.0f < boss.hp && boss.hp < 707.0f) {
    boss.attackCounter += 1;
    const int32_t c = boss.attackCounter;
    if (InCount(c, 100, 300)) {
      STAGE_CALL(Boss2VolleyBLaunch, 0);
      STAGE_CALL(Boss2VolleyCLaunch, 0);
    }
    if (InCount(c, 300, 370)) STAGE_CALL(Boss2VolleyALaunch, 0);
    if (InCount(c, 600, 750)) {
      STAGE_CALL(Boss2VolleyDLaunch, 0);
      STAGE_CALL(Boss2VolleyELaunch, 0);
    }
    if (InCount(c, 750, 850)) STAGE_CALL(Boss2StraightMissileLaunch);
    if (InCount(c, 850, 950)) {
      STAGE_CALL(Boss2StraightMissileLaunch);
      STAGE_CALL(Boss2DriftMissileALaunch);
    }
    if (InCount(c, 950, 1100)) {
      STAGE_CALL(Boss2VolleyBLaunch, 0);
      STAGE_CALL(Boss2VolleyCLaunch, 0);
      STAGE_CALL(Boss2VolleyDLaunch, 0);
      STAGE_CALL(Boss2VolleyELaunch, 0);
    }
    if (InCount(c, 1100, 1300)) {
      STAGE_CALL(Boss2StraightMissileLaunch);
      STAGE_CALL(Boss2DriftMissileALaunch);
      STAGE_CALL(Boss2DriftMissileBLaunch);
    }
    if (InCount(c, 1300, 1500)) STAGE_CALL(Boss2MissilesLaunch);
    if (InCount(c, 1500, 1750)) STAGE_CALL(Boss2EscortTrioLaunch);
    if (boss.attackCounter >= 1800) boss.attackCounter = 0;
  }
  if (Within(t, 11000.0f, 11100.0f)) {
    boss.hp = 0.0f;
    STAGE_CALL(Boss2Defeat);
  }
}

void Stage2EnemyBlock() {
  const float t = StageClock;
  // 8.1, 8.2
  STAGE_CALL(CarrierBMove);
  STAGE_CALL(CarrierBDraw);
  STAGE_CALL(CarrierCMove);
  STAGE_CALL(CarrierCDraw);
  STAGE_CALL(CarrierDMove);
  STAGE_CALL(CarrierDDraw);
  STAGE_CALL(Zak7AMove, 0);
  STAGE_CALL(Zak7ADraw, 0);
  STAGE_CALL(Zak7BMove, 0);
  STAGE_CALL(Zak7BDraw, 0);
  // 8.3 - 8.6
  if (Inside(t, 80, 150)) {
    STAGE_CALL(Zak7ASpawn, 0);
    STAGE_CALL(Zak7AShot1Fire, 0);
  }
  if (Inside(t, 150, 200)) {
    STAGE_CALL(Zak7BSpawn, 0);
    STAGE_CALL(Zak7BShot1Fire, 0);
  }
  if (Inside(t, 300, 360)) STAGE_CALL(CarrierBSpawn);
  CarrierEscortSchedule(CarrierBState, CarrierBEscortWindows, 1401, CarrierBEscortTrioLaunch,
                        "CarrierBEscortTrioLaunch");
  // 8.7, 8.8
  STAGE_CALL(Zak2BMove, 0);
  STAGE_CALL(Zak2BMove, 0);
  STAGE_CALL(Zak2BDraw, 0);
  if (Inside(t, 200, 500)) {
    STAGE_CALL(Zak2BSpawn, 0);
    STAGE_CALL(Zak2BShot1Fire, 0);
  }
  STAGE_CALL(Zak3BMove, 0);
  STAGE_CALL(Zak3BMove, 0);
  STAGE_CALL(Zak3BDraw, 0);
  if (Inside(t, 300, 500)) {
    STAGE_CALL(Zak3BMove, 0);
    STAGE_CALL(Zak3BSpawn, 0);
    STAGE_CALL(Zak3BShot1Fire, 0);
  }
  // 8.9
  if (Inside(t, 500, 700)) {
    STAGE_CALL(Zak7ASpawn, 0);
    STAGE_CALL(Zak7AShot1Fire, 0);
    STAGE_CALL(Zak7BSpawn, 0);
    STAGE_CALL(Zak7BShot1Fire, 0);
  }
  // 8.10, 8.11 (Zak4A first: see the note at the top)
  STAGE_CALL(Zak4AMove);
  STAGE_CALL(Zak4ADraw);
  STAGE_CALL(Zak4BMove);
  STAGE_CALL(Zak4BDraw);
  if (Inside(t, 700, 800) || Inside(t, 1220, 1380)) STAGE_CALL(Zak4BSpawnWave);
  STAGE_CALL(Zak4DMove);
  STAGE_CALL(Zak4DDraw);
  if (Inside(t, 700, 800) || Inside(t, 1220, 1380)) STAGE_CALL(Zak4DSpawnWave);
  // 8.12, 8.13
  STAGE_CALL(Zak1AMove, 0);
  STAGE_CALL(Zak1AMove, 0);
  STAGE_CALL(Zak1ADraw, 0);
  if (Inside(t, 800, 850)) STAGE_CALL(Zak1ASpawn, 0);
  if (Inside(t, 850, 1000)) STAGE_CALL(Zak4ASpawnWave);
  if (Inside(t, 900, 1100)) STAGE_CALL(Zak1ASpawn, 0);
  if (Inside(t, 1000, 1200)) {
    STAGE_CALL(Zak7ASpawn, 0);
    STAGE_CALL(Zak7AShot1Fire, 0);
    STAGE_CALL(Zak7BSpawn, 0);
    STAGE_CALL(Zak7BShot1Fire, 0);
  }
  // 8.14, 8.15
  if (Inside(t, 840, 900)) STAGE_CALL(CarrierCSpawn);
  CarrierEscortSchedule(CarrierCState, CarrierCDEscortWindows, 1401, CarrierCEscortTrioLaunch,
                        "CarrierCEscortTrioLaunch");
  if (Inside(t, 852, 900)) STAGE_CALL(CarrierDSpawn);
  CarrierEscortSchedule(CarrierDState, CarrierCDEscortWindows, 1401, CarrierDEscortTrioLaunch,
                        "CarrierDEscortTrioLaunch");
  // 8.16 - 8.19
  STAGE_CALL(Zak12AMove);
  STAGE_CALL(Zak12ADraw);
  if (Inside(t, 550, 600) || Inside(t, 1000, 1100) || Inside(t, 1190, 1250)) {
    STAGE_CALL(Zak12ASpawnWave);
  }
  STAGE_CALL(Zak12BMove);
  STAGE_CALL(Zak12BDraw);
  if (Inside(t, 550, 600) || Inside(t, 1000, 1100) || Inside(t, 1120, 1190) ||
      Inside(t, 1230, 1260)) {
    STAGE_CALL(Zak12BSpawnWave);
  }
  STAGE_CALL(Zak12CMove);
  STAGE_CALL(Zak12CDraw);
  if (Inside(t, 600, 650) || Inside(t, 750, 800) || Inside(t, 1180, 1230)) {
    STAGE_CALL(Zak12CSpawnWave);
  }
  STAGE_CALL(Zak12DMove);
  STAGE_CALL(Zak12DDraw);
  if (Inside(t, 600, 650) || Inside(t, 750, 800) || Inside(t, 1180, 1230)) {
    STAGE_CALL(Zak12DSpawnWave);
  }
}

void Stage2BossWeapons() {
  STAGE_CALL(Boss2StraightMissileMove);
  STAGE_CALL(Boss2StraightMissileDraw, 0);
  STAGE_CALL(Boss2DriftMissileAMove);
  STAGE_CALL(Boss2DriftMissileADraw, 0);
  STAGE_CALL(Boss2DriftMissileBMove);
  STAGE_CALL(Boss2DriftMissileBDraw, 0);
  STAGE_CALL(Boss2MissilesMove);
  STAGE_CALL(Boss2MissilesDraw, 0);
  STAGE_CALL(Boss2BoltAMove, 0);
  STAGE_CALL(Boss2BoltADraw, 0);
  STAGE_CALL(Boss2BoltBMove, 0);
  STAGE_CALL(Boss2BoltBDraw, 0);
  STAGE_CALL(Boss2SpreadMove, 0);
  STAGE_CALL(Boss2SpreadDraw, 0);
  STAGE_CALL(Boss2VolleyDMove, 0);
  STAGE_CALL(Boss2VolleyDDraw, 0);
  STAGE_CALL(Boss2VolleyEMove, 0);
  STAGE_CALL(Boss2VolleyEDraw, 0);
  STAGE_CALL(Boss2VolleyBMove, 0);
  STAGE_CALL(Boss2VolleyBDraw, 0);
  STAGE_CALL(Boss2VolleyCMove, 0);
  STAGE_CALL(Boss2VolleyCDraw, 0);
  STAGE_CALL(Boss2VolleyAMove, 0);
  STAGE_CALL(Boss2VolleyADraw, 0);
  STAGE_CALL(CarrierBEscortTrioMove);
  STAGE_CALL(CarrierBEscortTrioDraw);
  STAGE_CALL(CarrierCEscortTrioMove);
  STAGE_CALL(CarrierCEscortTrioDraw);
  STAGE_CALL(CarrierDEscortTrioMove);
  STAGE_CALL(CarrierDEscortTrioDraw);
}

void Stage2EnemyShots() {
  STAGE_CALL(Zak8Shot1Move, 0);
  STAGE_CALL(Zak8Shot1Draw, 0);
  STAGE_CALL(Zak8Shot2Move, 0);
  STAGE_CALL(Zak8Shot2Draw, 0);
  STAGE_CALL(Zak8Shot3Move, 0);
  STAGE_CALL(Zak8Shot3Draw, 0);
  STAGE_CALL(Zak7AShot1Move, 0);
  STAGE_CALL(Zak7AShot1Draw, 0);
  STAGE_CALL(Zak7BShot1Move, 0);
  STAGE_CALL(Zak7BShot1Draw, 0);
  STAGE_CALL(Zak1BShot1Move, 0);
  STAGE_CALL(Zak1BShot1Draw, 0);
  STAGE_CALL(Zak2BShot1Move, 0);
  STAGE_CALL(Zak2BShot1Draw, 0);
  STAGE_CALL(Zak3BShot1Move, 0);
  STAGE_CALL(Zak3BShot1Draw, 0);
  STAGE_CALL(HookLowLShot1Move);
  STAGE_CALL(HookLowLShot1Draw);
  STAGE_CALL(HookLowLShot2Move);
  STAGE_CALL(HookLowLShot2Draw);
  STAGE_CALL(HookLowRShot1Move);
  STAGE_CALL(HookLowRShot1Draw);
  STAGE_CALL(HookLowRShot2Move);
  STAGE_CALL(HookLowRShot2Draw);
  STAGE_CALL(Zak4AShot1Move);
  STAGE_CALL(Zak4AShot1Draw);
  STAGE_CALL(Zak4AShot2Move);
  STAGE_CALL(Zak4AShot2Draw);
  STAGE_CALL(Zak4BShot1Move);
  STAGE_CALL(Zak4BShot1Draw);
  STAGE_CALL(Zak4BShot2Move);
  STAGE_CALL(Zak4BShot2Draw);
  STAGE_CALL(Zak12AShot1Move);
  STAGE_CALL(Zak12AShot1Draw);
  STAGE_CALL(Zak12BShot1Move);
  STAGE_CALL(Zak12BShot1Draw);
  STAGE_CALL(Zak12CShot1Move);
  STAGE_CALL(Zak12CShot1Draw);
  STAGE_CALL(Zak12DShot1Move);
  STAGE_CALL(Zak12DShot1Draw);
  STAGE_CALL(StreamerLShot1Move);
  STAGE_CALL(StreamerLShot1Draw);
  STAGE_CALL(StreamerLShot2Move);
  STAGE_CALL(StreamerLShot2Draw);
  STAGE_CALL(StreamerLShot3Move);
  STAGE_CALL(StreamerLShot3Draw);
  STAGE_CALL(StreamerLShot4Move);
  STAGE_CALL(StreamerLShot4Draw);
  STAGE_CALL(StreamerRShot1Move);
  STAGE_CALL(StreamerRShot1Draw);
  STAGE_CALL(StreamerRShot2Move);
  STAGE_CALL(StreamerRShot2Draw);
  STAGE_CALL(StreamerRShot3Move);
  STAGE_CALL(StreamerRShot3Draw);
  STAGE_CALL(StreamerRShot4Move);
  STAGE_CALL(StreamerRShot4Draw);
  // 15
  STAGE_CALL(Boss2EscortTrioMove);
  STAGE_CALL(Boss2EscortTrioDraw, 0);
  STAGE_CALL(Boss2BladesAMove, 0);
  STAGE_CALL(Boss2BladesADraw, 0);
  STAGE_CALL(Boss2BladesBMove, 0);
  STAGE_CALL(Boss2BladesBDraw, 0);
  // 16, 17
  if (DifficultyBoost == 1) {
    STAGE_CALL(Zak50BShot4Move);
    STAGE_CALL(Zak50BShot4Draw);
    STAGE_CALL(Zak50BShot5Move);
    STAGE_CALL(Zak50BShot5Draw);
  } else {
    STAGE_CALL(Zak50BShot3Move);
    STAGE_CALL(Zak50BShot3Draw);
    STAGE_CALL(Zak50BShot1Move);
    STAGE_CALL(Zak50BShot1Draw);
    STAGE_CALL(Zak50BShot2Move);
    STAGE_CALL(Zak50BShot2Draw);
  }
  STAGE_CALL(Zak51CShot1Move);
  STAGE_CALL(Zak51CShot1Draw);
  STAGE_CALL(Zak51CShot2Move);
  STAGE_CALL(Zak51CShot2Draw);
}

}  // namespace

void Stage2Run() {
  if (!StageEnterOrPause()) return;
  StageMusicStep("MIDI/TVX2.MID");
  STAGE_CALL(elDraw::Clear);
  StageClock += Stage2Rate * FrameTime;
  if (StageClock >= 16.0f) IntroFlag = 0;

  if (SimpleBackground == 0) {
    STAGE_CALL(StarFieldDraw, 80, 80);
    STAGE_CALL(Back1LayerDraw);
    STAGE_CALL(Back1uLayerDraw);
  } else {
    STAGE_CALL(StarFieldDraw, 120, 120);
  }
  STAGE_CALL(BombDraw, 0);

  Stage2BossPhase();
  STAGE_CALL(PlayerShotsDraw);
  Stage2EnemyBlock();

  STAGE_CALL(PowerCarrierMove);
  STAGE_CALL(PowerCarrierDraw);
  const float t = StageClock;
  if (Within(t, 20, 50) || Within(t, 300, 350) || Within(t, 500, 550) || Within(t, 800, 850) ||
      Within(t, 1000, 1050)) {
    STAGE_CALL(PowerCarrierSpawn);
  }

  KindLockOnDraws();
  STAGE_CALL(Boss2LockOnDrawA, 0);
  STAGE_CALL(Boss2LockOnDrawB, 0);
  STAGE_CALL(PlayerDraw);
  Stage2BossWeapons();
  Stage2EnemyShots();
  StagePresent();

  StageAfterPresent(/*bombNeedsReadyA=*/false);
  KindLockOnMoves();
  STAGE_CALL(Boss2LockOnMoveA, 0);
  STAGE_CALL(Boss2LockOnMoveB, 0);
}
