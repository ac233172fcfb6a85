// Stage 1 (scene 2): first half on StageClock up to the Carrier, second half on StageClock2
// with the end boss. Clock rate 20 units per second on both clocks.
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

// Multiplied by FrameTime in Stage1Run for both StageClock and StageClock2, so one constant sets
// the pace of every spawn window, the Carrier's 1840 cut-off and the boss's start at 323 on the
// second clock.
constexpr float Stage1Rate = 20.0f;

// The boss phase on StageClock2: cannon, script, draw, attack schedule, forced end.
void Stage1BossPhase() {
  // StageClock2 advances only once StageClock has been pushed to -100 by Stage1MidBoss, so this
  // phase cannot start before the Carrier is destroyed.
  if (!Inside(StageClock2, 323.0f, 10100.0f)) return;
  BossState& boss = Boss1State;
  // Read once, before Boss1Script and Boss1Draw run, so hp changes made by the script this frame
  // do not affect the attack schedule until the next frame. Attacks begin only after hp drops
  // below 610 and stop at 0.
  const bool attacking = 0.0f < boss.hp && boss.hp < 610.0f;
  // The cannon reads the counter before this frame's increment; at 1350 it steps twice.
  if (attacking) {
    if (InCount(boss.attackCounter, 1180, 1350)) STAGE_CALL(Boss1CannonStep);
    if (InCount(boss.attackCounter, 1350, 1500)) STAGE_CALL(Boss1CannonStep);
  }
  // Script and Draw run on every frame of the phase, whether or not the boss is attacking.
  STAGE_CALL(Boss1Script);
  STAGE_CALL(Boss1Draw);
  if (attacking) {
    // The increment comes before any window test, so the counter value that is read is never 0.
    // After a reset to 10, the next frame reads 11.
    boss.attackCounter += 1;
    const int32_t c = boss.attackCounter;
    if (InCount(c, 100, 300)) STAGE_CALL(Boss1Fan5ALaunch, 0);
    if (InCount(c, 300, 500)) STAGE_CALL(Boss1Fan7Launch, 0);
    if (InCount(c, 500, 750)) STAGE_CALL(Boss1Fan5BLaunch, 0);
    // Windows may overlap. For a count such as 600, both Boss1Fan5BLaunch and Boss1MuzzleLaunch
    // are called in the same frame.
    if (InCount(c, 500, 800)) STAGE_CALL(Boss1MuzzleLaunch, 0);
    if (InCount(c, 750, 900)) STAGE_CALL(Boss1Fan5ALaunch, 0);
    // Overlaps the window above. For a count such as 850, both conditions hold, so
    // Boss1Fan5ALaunch is called twice that frame.
    if (InCount(c, 800, 900)) STAGE_CALL(Boss1Fan5ALaunch, 0);
    if (InCount(c, 900, 1160)) STAGE_CALL(Boss1Fan7Launch, 0);
    if (InCount(c, 1000, 1200)) STAGE_CALL(Boss1Fan5BLaunch, 0);
    if (InCount(c, 1500, 1690)) STAGE_CALL(Boss1MissilesLaunch);
    if (InCount(c, 1700, 1900)) {
      STAGE_CALL(Boss1LoopMissileALaunch);
      STAGE_CALL(Boss1LoopMissileDLaunch);
    }
    if (InCount(c, 2000, 2200)) STAGE_CALL(Boss1MissilesLaunch);
    if (InCount(c, 2200, 2500)) {
      STAGE_CALL(Boss1LoopMissileALaunch);
      STAGE_CALL(Boss1LoopMissileDLaunch);
    }
    if (InCount(c, 2500, 2800)) STAGE_CALL(Boss1MissilesLaunch);
    if (InCount(c, 2700, 2800)) STAGE_CALL(Boss1Fan7Launch, 0);
    if (InCount(c, 2800, 3000)) {
      STAGE_CALL(Boss1LoopMissileALaunch);
      STAGE_CALL(Boss1LoopMissileDLaunch);
    }
    if (InCount(c, 2920, 3000)) STAGE_CALL(Boss1Fan7Launch, 0);
    // Resetting to 10 instead of 0 makes later cycles run from 11 to 3000. The first window opens
    // at 100, so every cycle starts with a quiet stretch before the first launch.
    if (boss.attackCounter >= 3001) boss.attackCounter = 10;
  }
  // Each frame in this band of StageClock2 zeroes hp and calls Boss1Defeat. This can only happen
  // while the guard above still holds, that is, below 10100.
  if (Within(StageClock2, 10000.0f, 10100.0f)) {
    boss.hp = 0.0f;
    STAGE_CALL(Boss1Defeat);
  }
}

void Stage1FirstEnemyPass() {
  STAGE_CALL(Zak2AMove, 0);
  STAGE_CALL(Zak2ADraw, 0);
  STAGE_CALL(Zak3AMove, 0);
  STAGE_CALL(Zak3ADraw, 0);
  // Zak1AMove is called twice with one draw, so Zak1A takes two movement steps per frame.
  STAGE_CALL(Zak1AMove, 0);
  STAGE_CALL(Zak1AMove, 0);
  STAGE_CALL(Zak1ADraw, 0);
  STAGE_CALL(SkimmerLMove);
  STAGE_CALL(SkimmerLDraw);
  STAGE_CALL(SkimmerRMove);
  STAGE_CALL(SkimmerRDraw);
  Zak4Pass();
  Zak7Pass();
  Zak12Pass();
  STAGE_CALL(Zak2BMove, 0);
  STAGE_CALL(Zak2BDraw, 0);
  STAGE_CALL(Zak3BMove, 0);
  STAGE_CALL(Zak3BDraw, 0);
  CarrierPass();
  STAGE_CALL(StreamerLMove);
  STAGE_CALL(StreamerLDraw);
  STAGE_CALL(StreamerRMove);
  STAGE_CALL(StreamerRDraw);
  Zak50Pass();
}

void Stage1SpawnWindows() {
  // Stage1Run advances StageClock only while it is at or above 0. After the Carrier reset to -100
  // it stays there, so none of these positive windows can match again.
  const float t = StageClock;
  if (Inside(t, 100, 150)) STAGE_CALL(Zak1ASpawn, 0);
  if (Inside(t, 150, 300)) {
    STAGE_CALL(Zak1BSpawn, 0);
    STAGE_CALL(Zak1BShot1Fire, 0);
  }
  if (Inside(t, 300, 700)) {
    STAGE_CALL(Zak2BSpawn, 0);
    STAGE_CALL(Zak2BShot1Fire, 0);
  }
  if (Inside(t, 400, 800)) {
    // Inside 400–800, Zak3B gets this Move in addition to the one in Stage1FirstEnemyPass.
    STAGE_CALL(Zak3BMove, 0);
    STAGE_CALL(Zak3BSpawn, 0);
    STAGE_CALL(Zak3BShot1Fire, 0);
  }
  if (Inside(t, 600, 800)) {
    STAGE_CALL(Zak1BSpawn, 0);
    STAGE_CALL(Zak1BShot1Fire, 0);
  }
  if (Inside(t, 800, 900)) STAGE_CALL(Zak1ASpawn, 0);
  if (Inside(t, 900, 950)) STAGE_CALL(Zak4ASpawnWave);
  if (Inside(t, 950, 1000)) {
    STAGE_CALL(Zak1BSpawn, 0);
    STAGE_CALL(Zak1BShot1Fire, 0);
  }
  if (Inside(t, 1000, 1050)) STAGE_CALL(Zak4BSpawnWave);
  if (Inside(t, 1050, 1100)) {
    STAGE_CALL(Zak4ASpawnWave);
    STAGE_CALL(Zak4CSpawnWave);
  }
  if (Inside(t, 1100, 1300)) {
    STAGE_CALL(Zak50ASpawn);
    STAGE_CALL(Zak50AShot1Launch);
  }
  if (Inside(t, 1180, 1350)) {
    STAGE_CALL(Zak50BSpawn);
    STAGE_CALL(Zak50BShot3Launch);
  }
  if (Inside(t, 1350, 1620)) {
    STAGE_CALL(Zak51CSpawn);
    STAGE_CALL(Zak51CBeamFire);
  }
  if (Inside(t, 1350, 1650)) {
    STAGE_CALL(Zak51DSpawn);
    STAGE_CALL(Zak51DBeamFire);
  }
  if (Inside(t, 1460, 1620)) {
    STAGE_CALL(Zak1BSpawn, 0);
    STAGE_CALL(Zak1BShot1Fire, 0);
  }
  if (Inside(t, 1720, 1840)) STAGE_CALL(CarrierSpawn);
}

// The Carrier: once destroyed (exploding stays set), the first half ends at 1840;
// otherwise its escort schedule runs while the player's weapons have hurt it.
void Stage1MidBoss() {
  // Once set, exploding keeps this branch taken on every later frame, which skips the escort
  // schedule.
  if (CarrierState.exploding > 0) {
    // Setting -100 freezes StageClock, because it advances only while at or above 0. It also
    // starts StageClock2, which advances at -90 or below. Since -100 is below 1840, the reset
    // happens once. A Carrier destroyed before 1840 waits for the clock to reach 1840.
    if (StageClock >= 1840.0f) StageClock = -100.0f;
    return;
  }
  CarrierEscortSchedule(CarrierState, CarrierEscortWindows, 1401, CarrierEscortTrioLaunch,
                        "CarrierEscortTrioLaunch");
}

void Stage1SecondHalf() {
  // Reads the second clock. These spawns therefore only begin after the first half has ended,
  // while the passes below move and draw every frame.
  const float t2 = StageClock2;
  if (Inside(t2, 20, 120)) {
    STAGE_CALL(Zak4BSpawnWave);
    STAGE_CALL(Zak4DSpawnWave);
  }
  if (Inside(t2, 115, 210)) STAGE_CALL(BeamShipASpawn);
  if (Inside(t2, 210, 300)) {
    STAGE_CALL(BeamShipBSpawn);
    STAGE_CALL(BeamShipCSpawn);
  }
  Zak51Pass();
  STAGE_CALL(Zak1BMove, 0);
  STAGE_CALL(Zak1BDraw, 0);
  BeamShipBeamsPass();
  BeamShipsPass();
}

void Stage1PowerCarrier() {
  // Draw comes before Move here, the reverse of most kinds in this file.
  STAGE_CALL(PowerCarrierDraw);
  STAGE_CALL(PowerCarrierMove);
  const float t = StageClock;
  // The 1900–1950 window can only be reached if the Carrier is still not exploding when StageClock
  // passes 1900. Its destruction sends the clock to -100 at 1840 or later.
  if (Within(t, 100, 150) || Within(t, 300, 350) || Within(t, 500, 550) || Within(t, 800, 850) ||
      Within(t, 950, 1000) || Within(t, 1900, 1950)) {
    STAGE_CALL(PowerCarrierSpawn);
  }
}

// Lock-on markers are drawn here and moved in Stage1Run after StagePresent. Positions set by a
// move are therefore shown on the following frame.
void Stage1LockOnDraws() {
  STAGE_CALL(Zak2ALockOnDraw, 0);
  STAGE_CALL(Zak3ALockOnDraw, 0);
  KindLockOnDraws();
  STAGE_CALL(Boss1LockOnDrawA, 0);
  STAGE_CALL(Boss1LockOnDrawB, 0);
}

void Stage1BossWeapons() {
  STAGE_CALL(CarrierLoopMissileAMove);
  STAGE_CALL(CarrierLoopMissileADraw);
  STAGE_CALL(Boss1MissilesMove);
  STAGE_CALL(Boss1MissilesDraw, 0);
  STAGE_CALL(Boss1LoopMissileAMove);
  STAGE_CALL(Boss1LoopMissileADraw, 0);
  STAGE_CALL(Boss1LoopMissileBMove);
  STAGE_CALL(Boss1LoopMissileBDraw, 0);
  STAGE_CALL(Boss1LoopMissileCMove);
  STAGE_CALL(Boss1LoopMissileCDraw, 0);
  STAGE_CALL(Boss1LoopMissileDMove);
  STAGE_CALL(Boss1LoopMissileDDraw, 0);
  STAGE_CALL(Boss1MuzzleMove, 0);
  STAGE_CALL(Boss1MuzzleDraw, 0);
  STAGE_CALL(Boss1Aimed5AMove, 0);
  STAGE_CALL(Boss1Aimed5ADraw, 0);
  STAGE_CALL(Boss1Aimed5BMove, 0);
  STAGE_CALL(Boss1Aimed5BDraw, 0);
  STAGE_CALL(Boss1Fan5BMove, 0);
  STAGE_CALL(Boss1Fan5BDraw, 0);
  STAGE_CALL(Boss1Fan5AMove, 0);
  // Two Moves and one Draw make this group step twice per frame.
  STAGE_CALL(Boss1Fan5AMove, 0);
  STAGE_CALL(Boss1Fan5ADraw, 0);
  STAGE_CALL(Boss1Fan7Move, 0);
  STAGE_CALL(Boss1Fan7Draw, 0);
  STAGE_CALL(Boss1PairsCMove, 0);
  STAGE_CALL(Boss1PairsCDraw, 0);
  STAGE_CALL(Boss1PairsDMove, 0);
  STAGE_CALL(Boss1PairsDDraw, 0);
  STAGE_CALL(Boss1PairsAMove, 0);
  STAGE_CALL(Boss1PairsADraw, 0);
  STAGE_CALL(Boss1PairsBMove, 0);
  STAGE_CALL(Boss1PairsBDraw, 0);
  STAGE_CALL(Boss1TriosAMove, 0);
  STAGE_CALL(Boss1TriosADraw, 0);
  STAGE_CALL(Boss1TriosBMove, 0);
  STAGE_CALL(Boss1TriosBDraw, 0);
  STAGE_CALL(Boss1SpreadMove, 0);
  STAGE_CALL(Boss1SpreadDraw, 0);
  STAGE_CALL(Boss1BombsAMove, 0);
  STAGE_CALL(Boss1BombsADraw, 0);
  STAGE_CALL(Boss1BombsBMove, 0);
  STAGE_CALL(Boss1BombsBDraw, 0);
  STAGE_CALL(Boss1BombsCMove, 0);
  STAGE_CALL(Boss1BombsCDraw, 0);
  // With DifficultyBoost 1, the trio groups get an extra Move but no extra Draw, so they step
  // twice per frame.
  if (DifficultyBoost == 1) {
    STAGE_CALL(Boss1TriosAMove, 0);
    STAGE_CALL(Boss1TriosBMove, 0);
  }
  STAGE_CALL(CarrierEscortTrioMove);
  STAGE_CALL(CarrierEscortTrioDraw);
}

void Stage1EnemyShots() {
  SmallKindShotsPass();
  Zak12ShotsPass();
  Zak4ShotsPass();
  StreamerShotsPass();
  STAGE_CALL(Zak51CShot3Move);
  STAGE_CALL(Zak51CShot3Draw);
  STAGE_CALL(Zak51DShot1Move);
  STAGE_CALL(Zak51DShot1Draw);
  STAGE_CALL(CarrierBombMove);
  STAGE_CALL(CarrierBombDraw);
  STAGE_CALL(Zak50AShot1Move);
  STAGE_CALL(Zak50AShot1Draw);
  STAGE_CALL(Zak50BShot3Move);
  STAGE_CALL(Zak50BShot3Draw);
  if (DifficultyBoost == 1) {
    STAGE_CALL(Zak50BShot3Move);
    STAGE_CALL(Zak50BShot3Draw);
    STAGE_CALL(Zak51DShot1Move);
    STAGE_CALL(CarrierBombMove);
  }
  // At any DifficultyLevel other than 1, these shot groups get this further Move on each frame.
  if (DifficultyLevel != 1) {
    STAGE_CALL(Zak7AShot1Move, 0);
    STAGE_CALL(Zak7BShot1Move, 0);
    STAGE_CALL(Zak1BShot1Move, 0);
  }
}

}  // namespace

void Stage1Run() {
  // The flags are cleared before the pause test, so entering the scene never starts paused or in
  // game over.
  if (SceneChanged == 1) {
    Pause = 0;
    GameOver = 0;
    TimedMode = 0;
  }
  // While paused, only the continue check runs. Neither clock advances and nothing is drawn.
  if (Pause != 0) {
    StageContinueCheck();
    return;
  }
  StageMusicStep("MIDI/TVX1.MID");
  STAGE_CALL(elDraw::Clear);

  // At most one clock advances per frame: StageClock while at or above 0, StageClock2 while
  // StageClock is at or below -90.
  if (StageClock >= 0.0f) StageClock += Stage1Rate * FrameTime;
  if (StageClock <= -90.0f) StageClock2 += Stage1Rate * FrameTime;

  StageBackground(Back1LayerDraw, "Back1LayerDraw", 80);

  // The boss phase runs before the other passes. It is called every frame and returns at once
  // outside its StageClock2 range.
  Stage1BossPhase();
  STAGE_CALL(PlayerShotsDraw);
  Stage1FirstEnemyPass();
  Stage1SpawnWindows();
  Stage1MidBoss();
  Stage1SecondHalf();
  Stage1PowerCarrier();
  Stage1LockOnDraws();
  STAGE_CALL(PlayerDraw);
  Stage1BossWeapons();
  Stage1EnemyShots();
  StagePresent();

  // Lock-on moves run after the frame is presented, so what was shown was drawn from the positions
  // of the previous frame.
  StageAfterPresent(/*bombNeedsReadyA=*/true);
  STAGE_CALL(Zak2ALockOnMove, 0);
  STAGE_CALL(Zak3ALockOnMove, 0);
  KindLockOnMoves();
  STAGE_CALL(Boss1LockOnMoveA, 0);
  STAGE_CALL(Boss1LockOnMoveB, 0);
}
