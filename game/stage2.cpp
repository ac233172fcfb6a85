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
  if (!Inside(StageClock, 1450.0f, 11100.0f)) return;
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
  // The time limit, on the clock as it is now: a defeat that ended inside the Draw has
  // already reset it to 0, and then the limit does nothing more.
  if (Within(StageClock, 11000.0f, 11100.0f)) {
    boss.hp = 0.0f;
    STAGE_CALL(Boss2Defeat);
  }
}

// Zak7A and Zak7B, then CarrierB with its escort schedule.
void Stage2Zak7AndCarrierB(float t) {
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
}

// Zak2B and Zak3B, each moved twice a frame, with their spawn windows.
void Stage2Zak2BAndZak3B(float t) {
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
}

// Both Zak7 kinds at once.
void Stage2Zak7Together(float t, float low, float high) {
  if (Inside(t, low, high)) {
    STAGE_CALL(Zak7ASpawn, 0);
    STAGE_CALL(Zak7AShot1Fire, 0);
    STAGE_CALL(Zak7BSpawn, 0);
    STAGE_CALL(Zak7BShot1Fire, 0);
  }
}

// Zak4A (first: see the note at the top), Zak4B and Zak4D with their waves.
void Stage2Zak4(float t) {
  STAGE_CALL(Zak4AMove);
  STAGE_CALL(Zak4ADraw);
  STAGE_CALL(Zak4BMove);
  STAGE_CALL(Zak4BDraw);
  if (Inside(t, 700, 800) || Inside(t, 1220, 1380)) STAGE_CALL(Zak4BSpawnWave);
  STAGE_CALL(Zak4DMove);
  STAGE_CALL(Zak4DDraw);
  if (Inside(t, 700, 800) || Inside(t, 1220, 1380)) STAGE_CALL(Zak4DSpawnWave);
}

// Zak1A (moved twice a frame), the Zak4A wave and the third Zak7 wave.
void Stage2Zak1A(float t) {
  STAGE_CALL(Zak1AMove, 0);
  STAGE_CALL(Zak1AMove, 0);
  STAGE_CALL(Zak1ADraw, 0);
  if (Inside(t, 800, 850)) STAGE_CALL(Zak1ASpawn, 0);
  if (Inside(t, 850, 1000)) STAGE_CALL(Zak4ASpawnWave);
  if (Inside(t, 900, 1100)) STAGE_CALL(Zak1ASpawn, 0);
  Stage2Zak7Together(t, 1000, 1200);
}

// CarrierC and CarrierD with their escort schedules.
void Stage2CarriersCAndD(float t) {
  if (Inside(t, 840, 900)) STAGE_CALL(CarrierCSpawn);
  CarrierEscortSchedule(CarrierCState, CarrierCDEscortWindows, 1401, CarrierCEscortTrioLaunch,
                        "CarrierCEscortTrioLaunch");
  if (Inside(t, 852, 900)) STAGE_CALL(CarrierDSpawn);
  CarrierEscortSchedule(CarrierDState, CarrierCDEscortWindows, 1401, CarrierDEscortTrioLaunch,
                        "CarrierDEscortTrioLaunch");
}

// Each Zak12 kind, moved and drawn, then its waves.
void Stage2Zak12(float t) {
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

void Stage2EnemyBlock() {
  const float t = StageClock;
  CarrierVariantsPass();
  Zak7Pass();
  Stage2Zak7AndCarrierB(t);
  Stage2Zak2BAndZak3B(t);
  Stage2Zak7Together(t, 500, 700);
  Stage2Zak4(t);
  Stage2Zak1A(t);
  Stage2CarriersCAndD(t);
  Stage2Zak12(t);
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
  SmallKindShotsPass();
  STAGE_CALL(HookLowLShot1Move);
  STAGE_CALL(HookLowLShot1Draw);
  STAGE_CALL(HookLowLShot2Move);
  STAGE_CALL(HookLowLShot2Draw);
  STAGE_CALL(HookLowRShot1Move);
  STAGE_CALL(HookLowRShot1Draw);
  STAGE_CALL(HookLowRShot2Move);
  STAGE_CALL(HookLowRShot2Draw);
  Zak4ShotsPass();
  Zak12ShotsPass();
  StreamerShotsPass();
  // Boss 2's escort trio and blades.
  STAGE_CALL(Boss2EscortTrioMove);
  STAGE_CALL(Boss2EscortTrioDraw, 0);
  STAGE_CALL(Boss2BladesAMove, 0);
  STAGE_CALL(Boss2BladesADraw, 0);
  STAGE_CALL(Boss2BladesBMove, 0);
  STAGE_CALL(Boss2BladesBDraw, 0);
  GunshipShotsPass();
}

void Stage2PowerCarrier() {
  STAGE_CALL(PowerCarrierMove);
  STAGE_CALL(PowerCarrierDraw);
  if (LaterPowerCarrierWindow(StageClock)) STAGE_CALL(PowerCarrierSpawn);
}

}  // namespace

void Stage2Run() {
  if (!StageEnterOrPause()) return;
  StageMusicStep("MIDI/TVX2.MID");
  STAGE_CALL(elDraw::Clear);
  StageClock += Stage2Rate * FrameTime;
  if (StageClock >= 16.0f) IntroFlag = 0;

  StageBackground(Back1LayerDraw, "Back1LayerDraw", 120);

  Stage2BossPhase();
  STAGE_CALL(PlayerShotsDraw);
  Stage2EnemyBlock();

  Stage2PowerCarrier();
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
