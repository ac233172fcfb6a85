// Stage 3 (scene 4): one clock at 18 units per second, boss 3 from 1313.
//
// The stage arms the shot groups of Zak1B, Zak2B and Zak3B (their Fire in the spawn
// windows) and those of Zak12A, Zak12B and the Zak4B volleys (fired from their Moves), so
// it also moves and draws them, right after the Zak7 groups and in the order stage 1 uses.
// Shots that were armed but never moved would stay unseen and keep their tables full.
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
#include "world/pictures.h"

namespace {

constexpr float Stage3Rate = 18.0f;

void Stage3BossPhase() {
  if (!Inside(StageClock, 1313.0f, 11100.0f)) return;
  BossState& boss = Boss3State;
  STAGE_CALL(Boss3Script);
  STAGE_CALL(Boss3Draw);
  if (0.0f < boss.hp && boss.hp < 1007.0f) {
    boss.attackCounter += 1;
    const int32_t c = boss.attackCounter;
    if (InCount(c, 30, 300)) STAGE_CALL(Boss3Fan7ALaunch, 0);
    if (InCount(c, 100, 400)) {
      STAGE_CALL(Boss3Fan7BLaunch, 0);
      STAGE_CALL(Boss3Fan7CLaunch, 0);
    }
    if (InCount(c, 400, 600)) STAGE_CALL(Boss3Fan7ALaunch, 0);
    if (InCount(c, 600, 800)) {
      STAGE_CALL(Boss3Fan7BLaunch, 0);
      STAGE_CALL(Boss3Fan7CLaunch, 0);
    }
    if (InCount(c, 700, 900)) STAGE_CALL(Boss3Ring20Launch, 0);
    if (InCount(c, 900, 1200)) STAGE_CALL(Boss3MissilesCLaunch);
    if (InCount(c, 1060, 1200)) STAGE_CALL(Boss3Fan7ALaunch, 0);
    if (InCount(c, 1200, 1300)) STAGE_CALL(Boss3MissilesALaunch);
    if (InCount(c, 1300, 1500)) STAGE_CALL(Boss3Ring20Launch, 0);
    if (InCount(c, 1450, 2050)) STAGE_CALL(Boss3MissilesCLaunch);
    if (InCount(c, 1600, 1700)) {
      STAGE_CALL(Boss3Fan7BLaunch, 0);
      STAGE_CALL(Boss3Fan7CLaunch, 0);
    }
    if (InCount(c, 1700, 2000)) STAGE_CALL(Boss3MissilesALaunch);
    if (InCount(c, 2000, 2100)) STAGE_CALL(Boss3MissilesCLaunch);
    if (InCount(c, 2100, 2300)) STAGE_CALL(Boss3Fan7ALaunch, 0);
    if (InCount(c, 2300, 2400)) STAGE_CALL(Boss3Ring20Launch, 0);
    if (boss.attackCounter >= 2400) boss.attackCounter = 0;
  }
  // The time limit, on the clock as it is now: a defeat that ended inside the Draw has
  // already reset it to 0, and then the limit does nothing more.
  if (Within(StageClock, 11000.0f, 11100.0f)) {
    boss.hp = 0.0f;
    STAGE_CALL(Boss3Defeat);
  }
}

void Stage3EnemyPass() {
  STAGE_CALL(Zak1AMove, 0);
  STAGE_CALL(Zak1AMove, 0);
  STAGE_CALL(Zak1ADraw, 0);
  Zak4Pass();
  Zak12Pass();
  STAGE_CALL(Zak1BMove, 0);
  STAGE_CALL(Zak1BDraw, 0);
  STAGE_CALL(Zak2BMove, 0);
  STAGE_CALL(Zak2BDraw, 0);
  STAGE_CALL(Zak3BMove, 0);
  STAGE_CALL(Zak3BDraw, 0);
  CarrierPass();
  Zak50Pass();
  Zak51Pass();
  BeamShipBeamsPass();
  BeamShipsPass();
  CarrierVariantsPass();
  Zak7Pass();
}

void Stage3SpawnWindows() {
  const float t = StageClock;
  if (Inside(t, 80, 150)) {
    STAGE_CALL(Zak7ASpawn, 0);
    STAGE_CALL(Zak7AShot1Fire, 0);
  }
  if (Inside(t, 150, 200)) {
    STAGE_CALL(Zak7BSpawn, 0);
    STAGE_CALL(Zak7BShot1Fire, 0);
  }
  if (Inside(t, 160, 200) || Inside(t, 750, 800)) STAGE_CALL(Zak12ASpawnWave);
  if (Inside(t, 250, 360) || Inside(t, 650, 800)) STAGE_CALL(Zak12BSpawnWave);
  if (Inside(t, 160, 200) || Inside(t, 750, 800)) STAGE_CALL(Zak12CSpawnWave);
  if (Inside(t, 250, 360) || Inside(t, 650, 800)) STAGE_CALL(Zak12DSpawnWave);
  if (Inside(t, 360, 500)) {
    STAGE_CALL(Zak50ASpawn);
    STAGE_CALL(Zak50AShot1Launch);
  }
  if (Inside(t, 370, 500)) {
    STAGE_CALL(Zak50BSpawn);
    STAGE_CALL(Zak50BShot3Launch);
  }
  if (Inside(t, 500, 700)) {
    STAGE_CALL(Zak51CSpawn);
    STAGE_CALL(Zak51CBeamFire);
  }
  if (Inside(t, 500, 700)) {
    STAGE_CALL(Zak51DSpawn);
    STAGE_CALL(Zak51DBeamFire);
  }
  if (Inside(t, 950, 1000)) STAGE_CALL(Zak1ASpawn, 0);
  if (Inside(t, 1000, 1200)) {
    STAGE_CALL(Zak1BSpawn, 0);
    STAGE_CALL(Zak1BShot1Fire, 0);
  }
  if (Inside(t, 1050, 1200)) {
    STAGE_CALL(Zak2BSpawn, 0);
    STAGE_CALL(Zak2BShot1Fire, 0);
  }
  if (Inside(t, 1100, 1250)) {
    STAGE_CALL(Zak3BMove, 0);
    STAGE_CALL(Zak3BSpawn, 0);
    STAGE_CALL(Zak3BShot1Fire, 0);
  }
  if (Inside(t, 1200, 1300)) STAGE_CALL(Zak4BSpawnWave);
  if (Inside(t, 1200, 1300)) STAGE_CALL(Zak4DSpawnWave);
}

void Stage3MidBosses() {
  // The stage-1 Carrier's escort schedule, although this stage never spawns the Carrier.
  CarrierEscortSchedule(CarrierState, CarrierStage3Windows, 300, CarrierEscortTrioLaunch,
                        "CarrierEscortTrioLaunch");
  // The beam ships.
  const float t = StageClock;
  if (Inside(t, 800, 900)) STAGE_CALL(BeamShipASpawn);
  if (Inside(t, 820, 950)) STAGE_CALL(BeamShipBSpawn);
  if (Inside(t, 820, 950)) STAGE_CALL(BeamShipCSpawn);
  // CarrierB, then the escort schedules of CarrierB and CarrierD.
  if (Inside(t, 200, 260)) STAGE_CALL(CarrierBSpawn);
  CarrierEscortSchedule(CarrierBState, CarrierBEscortWindows, 1401, CarrierBEscortTrioLaunch,
                        "CarrierBEscortTrioLaunch");
  CarrierEscortSchedule(CarrierDState, CarrierCDEscortWindows, 1401, CarrierDEscortTrioLaunch,
                        "CarrierDEscortTrioLaunch");
}

void Stage3BossWeapons() {
  STAGE_CALL(Boss3MissilesAMove);
  STAGE_CALL(Boss3MissilesADraw, 0);
  STAGE_CALL(Boss3MissilesBMove);
  STAGE_CALL(Boss3MissilesBDraw, 0);
  STAGE_CALL(Boss3MissilesCMove);
  STAGE_CALL(Boss3MissilesCDraw, 0);
  STAGE_CALL(Boss3Ring20Move, 0);
  STAGE_CALL(Boss3Ring20Draw, 0);
  STAGE_CALL(Boss3Fan5AMove, 0);
  STAGE_CALL(Boss3Fan5ADraw, 0);
  STAGE_CALL(Boss3Fan5BMove, 0);
  STAGE_CALL(Boss3Fan5BDraw, 0);
  STAGE_CALL(Boss3Fan5CMove, 0);
  STAGE_CALL(Boss3Fan5CDraw, 0);
  STAGE_CALL(Boss3Fan7AMove, 0);
  STAGE_CALL(Boss3Fan7ADraw, 0);
  STAGE_CALL(Boss3Fan7BMove, 0);
  STAGE_CALL(Boss3Fan7BDraw, 0);
  STAGE_CALL(Boss3Fan7CMove, 0);
  STAGE_CALL(Boss3Fan7CDraw, 0);
  STAGE_CALL(Boss3BladesAMove, 0);
  STAGE_CALL(Boss3BladesADraw, 0);
  STAGE_CALL(Boss3BladesBMove, 0);
  STAGE_CALL(Boss3BladesBDraw, 0);
  STAGE_CALL(Boss3BladesCMove, 0);
  STAGE_CALL(Boss3BladesCDraw, 0);
}

void Stage3EnemyShots() {
  // The Zak7 groups, then the small kinds' groups this stage arms (see the note at the top).
  SmallKindShotsPass();
  STAGE_CALL(Zak12AShot1Move);
  STAGE_CALL(Zak12AShot1Draw);
  STAGE_CALL(Zak12BShot1Move);
  STAGE_CALL(Zak12BShot1Draw);
  STAGE_CALL(Zak4BShot1Move);
  STAGE_CALL(Zak4BShot1Draw);
  STAGE_CALL(Zak4BShot2Move);
  STAGE_CALL(Zak4BShot2Draw);
  STAGE_CALL(Zak50AShot1Move);
  STAGE_CALL(Zak50AShot1Draw);
  STAGE_CALL(Zak50BShot3Move);
  STAGE_CALL(Zak50BShot3Draw);
  STAGE_CALL(CarrierLoopMissileAMove);
  STAGE_CALL(CarrierLoopMissileADraw);
  STAGE_CALL(CarrierBEscortTrioMove);
  STAGE_CALL(CarrierBEscortTrioDraw);
  STAGE_CALL(CarrierDEscortTrioMove);
  STAGE_CALL(CarrierDEscortTrioDraw);
}

}  // namespace

void Stage3Run() {
  if (!StageEnterOrPause()) return;
  StageMusicStep("MIDI/TVX3.MID");
  STAGE_CALL(elDraw::Clear);
  StageClock += Stage3Rate * FrameTime;
  if (StageClock >= 16.0f) IntroFlag = 0;

  StageBackground(Back2LayerDraw, "Back2LayerDraw", 150);

  Stage3BossPhase();
  STAGE_CALL(PlayerShotsDraw);
  Stage3EnemyPass();
  Stage3SpawnWindows();
  Stage3MidBosses();

  PowerCarrierPass();
  STAGE_CALL(PlayerDraw);
  Stage3BossWeapons();
  Stage3EnemyShots();
  if (CarrierState.exploding > 0 && Inside(StageClock, 1890.0f, 11100.0f)) {
    STAGE_CALL(elDraw::Put, 0, 0, Cg0Picture, 0, 0, 60, 60);
  }
  StagePresent();

  StageAfterPresent(/*bombNeedsReadyA=*/false);
  KindLockOnMoves();
  STAGE_CALL(Boss3LockOnMoveA, 0);
  STAGE_CALL(Boss3LockOnMoveB, 0);
}
