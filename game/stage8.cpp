// Stage 8: one clock at 20 units per second over its own falling layer, boss 8 from 1800,
// no music. Unlike the other stages it moves and draws the boss's weapons before its
// enemies, and it gives up the rest of the processor's time slice once after the present.
// No scene runs it; tests and the stage bench set it going directly.
//
// The Carrier launches its loop missiles from CarrierMove and the beam ships start their
// beams from their Moves, so the stage also moves and draws both, where stage 1 does: the
// loop missiles right before the Carrier, the beams right before the beam ships. A player
// meets what was fired.
#include "bosses/bosses.h"
#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "enemies/enemies.h"
#include "game/background.h"
#include "game/game.h"
#include "game/player.h"
#include "game/stage.h"
#include "platform/clock.h"
#include "weapons/lockon.h"
#include "weapons/weapons.h"

namespace {

// StageClearAndClock adds this rate times FrameTime to StageClock on each pass, so 1800 units of
// clock take 90 seconds and the 11000 time limit 550 seconds of advancing clock.
constexpr float Stage8Rate = 20.0f;

void Boss8BombFires() {
  STAGE_CALL(Boss8BombsAFire, 0);
  STAGE_CALL(Boss8BombsBFire, 0);
  STAGE_CALL(Boss8BombsCFire, 0);
  STAGE_CALL(Boss8BombsDFire, 0);
  STAGE_CALL(Boss8BombsEFire, 0);
  STAGE_CALL(Boss8BombsFFire, 0);
  STAGE_CALL(Boss8BombsGFire, 0);
  STAGE_CALL(Boss8BombsHFire, 0);
  STAGE_CALL(Boss8BombsIFire, 0);
}

void Stage8BossPhase() {
  // Outside this clock window the boss is neither scripted nor drawn and its attack counter stands
  // still; its weapons still move, since Stage8BossWeapons runs on every pass.
  if (!Inside(StageClock, 1800.0f, 11100.0f)) return;
  BossState& boss = Boss8State;
  STAGE_CALL(Boss8Script);
  STAGE_CALL(Boss8Draw);
  // Volleys run only while hp is above 0 and below 1200; at 1200 or more, or at 0 or less, the
  // counter is left where it is.
  if (0.0f < boss.hp && boss.hp < 1200.0f) {
    // The counter rises by one per pass, not by FrameTime, so the pattern follows the frame rate
    // rather than the clock. Windows overlap: at c = 400 both VolleyA (360 to 460) and the bombs
    // (390 to 460) fire, and at c = 1020 the four volleys of 800 to 1220 join the ring of 1000 to
    // 1050.
    boss.attackCounter += 1;
    const int32_t c = boss.attackCounter;
    if (InCount(c, 20, 80)) {
      STAGE_CALL(Boss8VolleyDLaunch, 0);
      STAGE_CALL(Boss8VolleyELaunch, 0);
    }
    if (InCount(c, 80, 160)) {
      STAGE_CALL(Boss8VolleyBLaunch, 0);
      STAGE_CALL(Boss8VolleyCLaunch, 0);
    }
    if (InCount(c, 160, 260)) STAGE_CALL(Boss8VolleyALaunch, 0);
    if (InCount(c, 260, 360)) STAGE_CALL(Boss8Ring30Launch, 0);
    if (InCount(c, 360, 460)) STAGE_CALL(Boss8VolleyALaunch, 0);
    if (InCount(c, 390, 460)) Boss8BombFires();
    if (InCount(c, 460, 800)) {
      STAGE_CALL(Boss8Ring30Launch, 0);
      STAGE_CALL(Boss8VolleyDLaunch, 0);
      STAGE_CALL(Boss8VolleyELaunch, 0);
    }
    if (InCount(c, 800, 1220)) {
      STAGE_CALL(Boss8VolleyDLaunch, 0);
      STAGE_CALL(Boss8VolleyELaunch, 0);
      STAGE_CALL(Boss8VolleyBLaunch, 0);
      STAGE_CALL(Boss8VolleyCLaunch, 0);
    }
    if (InCount(c, 1000, 1050)) STAGE_CALL(Boss8Ring30Launch, 0);
    if (InCount(c, 1140, 1200)) Boss8BombFires();
    // Closes the cycle: after the pass that reaches 1220 the next pass counts from 1 again.
    if (boss.attackCounter >= 1220) boss.attackCounter = 0;
  }
  // The time limit, on the clock as it is now: a defeat that ended inside the Draw has
  // already reset it to 0, and then the limit does nothing more.
  if (Within(StageClock, 11000.0f, 11100.0f)) {
    // Setting hp to 0 first keeps the volley block above, which needs hp above 0, shut on later
    // passes.
    boss.hp = 0.0f;
    STAGE_CALL(Boss8Defeat);
  }
}

// Each weapon group is moved and then drawn on every pass whatever the clock, so shots fired
// before the boss window closes keep moving and being drawn.
void Stage8BossWeapons() {
  STAGE_CALL(Boss8VolleyDMove, 0);
  STAGE_CALL(Boss8VolleyDDraw, 0);
  STAGE_CALL(Boss8VolleyEMove, 0);
  STAGE_CALL(Boss8VolleyEDraw, 0);
  STAGE_CALL(Boss8VolleyBMove, 0);
  STAGE_CALL(Boss8VolleyBDraw, 0);
  STAGE_CALL(Boss8VolleyCMove, 0);
  STAGE_CALL(Boss8VolleyCDraw, 0);
  STAGE_CALL(Boss8VolleyAMove, 0);
  STAGE_CALL(Boss8VolleyADraw, 0);
  STAGE_CALL(Boss8Ring30Move, 0);
  STAGE_CALL(Boss8Ring30Draw, 0);
  STAGE_CALL(Boss8BombsAMove, 0);
  STAGE_CALL(Boss8BombsADraw, 0);
  STAGE_CALL(Boss8BombsBMove, 0);
  STAGE_CALL(Boss8BombsBDraw, 0);
  STAGE_CALL(Boss8BombsCMove, 0);
  STAGE_CALL(Boss8BombsCDraw, 0);
  STAGE_CALL(Boss8BombsDMove, 0);
  STAGE_CALL(Boss8BombsDDraw, 0);
  STAGE_CALL(Boss8BombsEMove, 0);
  STAGE_CALL(Boss8BombsEDraw, 0);
  STAGE_CALL(Boss8BombsFMove, 0);
  STAGE_CALL(Boss8BombsFDraw, 0);
  STAGE_CALL(Boss8BombsGMove, 0);
  STAGE_CALL(Boss8BombsGDraw, 0);
  STAGE_CALL(Boss8BombsHMove, 0);
  STAGE_CALL(Boss8BombsHDraw, 0);
  STAGE_CALL(Boss8BombsIMove, 0);
  STAGE_CALL(Boss8BombsIDraw, 0);
}

// Each small kind moves twice and is drawn once per pass, so it covers two of its per-call steps
// each frame; spawning and firing happen only inside its clock window. At t = 300 only Zak8's
// window, 220 to 400, is open among these four.
void Stage8SmallKinds(float t) {
  STAGE_CALL(DropperAMove, 0);
  STAGE_CALL(DropperAMove, 0);
  STAGE_CALL(DropperADraw, 0);
  if (Inside(t, 30, 100)) {
    STAGE_CALL(DropperASpawn, 0);
    STAGE_CALL(DropperAShot1Fire, 0);
    STAGE_CALL(DropperAShot2Fire, 0);
    STAGE_CALL(DropperAShot3Fire, 0);
  }
  STAGE_CALL(DropperBMove, 0);
  STAGE_CALL(DropperBMove, 0);
  STAGE_CALL(DropperBDraw, 0);
  if (Inside(t, 100, 220)) {
    STAGE_CALL(DropperBSpawn, 0);
    STAGE_CALL(DropperBShot1Fire, 0);
    STAGE_CALL(DropperBShot2Fire, 0);
    STAGE_CALL(DropperBShot3Fire, 0);
    STAGE_CALL(DropperBShot4Fire, 0);
    STAGE_CALL(DropperBShot5Fire, 0);
  }
  STAGE_CALL(Zak8Move, 0);
  STAGE_CALL(Zak8Move, 0);
  STAGE_CALL(Zak8Draw, 0);
  if (Inside(t, 220, 400)) {
    STAGE_CALL(Zak8Spawn, 0);
    STAGE_CALL(Zak8Shot1Fire, 0);
    STAGE_CALL(Zak8Shot2Fire, 0);
    STAGE_CALL(Zak8Shot3Fire, 0);
  }
  STAGE_CALL(Zak9Move, 0);
  STAGE_CALL(Zak9Move, 0);
  STAGE_CALL(Zak9Draw, 0);
  if (Inside(t, 400, 550)) {
    STAGE_CALL(Zak9Spawn, 0);
    STAGE_CALL(Zak9Shot1Fire, 0);
    STAGE_CALL(Zak9Shot2Fire, 0);
    STAGE_CALL(Zak9Shot3Fire, 0);
    STAGE_CALL(Zak9Shot4Fire, 0);
    STAGE_CALL(Zak9Shot5Fire, 0);
  }
  // Zak51A and Zak51B share one window made of three stretches, so they spawn and fire on the same
  // passes.
  Zak51ABPass(Inside(t, 800, 900) || Inside(t, 1120, 1170) || Inside(t, 1480, 1550));
  // Computed once so both swooper sides open and close together.
  const bool swooperWindow = Inside(t, 700, 800) || Inside(t, 1550, 1650);
  STAGE_CALL(SwooperLMove);
  STAGE_CALL(SwooperLDraw);
  if (swooperWindow) {
    STAGE_CALL(SwooperLSpawn);
    STAGE_CALL(SwooperLShot1Fire);
  }
  STAGE_CALL(SwooperRMove);
  STAGE_CALL(SwooperRDraw);
  if (swooperWindow) {
    STAGE_CALL(SwooperRSpawn);
    STAGE_CALL(SwooperRShot1Fire);
  }
}

// Zak50B fires its Shot3 whenever its window is open and adds Shot4 and Shot5 under
// DifficultyBoost; Zak51D and the Carrier spawn together in five stretches.
void Stage8LargeEnemies(float t) {
  STAGE_CALL(Zak50BMove);
  STAGE_CALL(Zak50BDraw);
  if (Inside(t, 400, 770)) {
    STAGE_CALL(Zak50BSpawn);
    STAGE_CALL(Zak50BShot3Launch);
    if (DifficultyBoost == 1) {
      STAGE_CALL(Zak50BShot4Launch);
      STAGE_CALL(Zak50BShot5Launch);
    }
  }
  STAGE_CALL(Zak51DMove);
  STAGE_CALL(Zak51DDraw);
  CarrierPass();
  if (Inside(t, 600, 690) || Inside(t, 770, 790) || Inside(t, 1000, 1050) ||
      Inside(t, 1200, 1250) || Inside(t, 1350, 1400)) {
    STAGE_CALL(Zak51DSpawn);
    STAGE_CALL(CarrierSpawn);
  }
  BeamShipBeamsPass();
  STAGE_CALL(BeamShipAMove);
  STAGE_CALL(BeamShipADraw);
  STAGE_CALL(BeamShipBMove);
  STAGE_CALL(BeamShipBDraw);
  if (Inside(t, 250, 300) || Inside(t, 700, 750) || Inside(t, 1250, 1300)) {
    STAGE_CALL(BeamShipASpawn);
    STAGE_CALL(BeamShipBSpawn);
  }
  STAGE_CALL(BeamShipCMove);
  STAGE_CALL(BeamShipCDraw);
  STAGE_CALL(BeamShipDMove);
  STAGE_CALL(BeamShipDDraw);
  // This window is bounded by 600 below and 400 above, so it never opens; it stays as the
  // stage was laid out.
  if (Inside(t, 600, 400)) {
    STAGE_CALL(BeamShipCSpawn);
    STAGE_CALL(BeamShipDSpawn);
  }
  // The spawn windows that do open for beam ships C and D; they do not overlap, so their order in
  // the test does not matter.
  if (Inside(t, 1300, 1350) || Inside(t, 1070, 1120) || Inside(t, 1400, 1480)) {
    STAGE_CALL(BeamShipCSpawn);
    STAGE_CALL(BeamShipDSpawn);
  }
}

// Moves and draws every enemy shot group. Some groups get a second Move after their Draw: Dropper
// A and Zak8 shots on DifficultyLevel 2, Dropper B and Zak9 shots under DifficultyBoost, so they
// cover two steps per pass but are drawn once.
void Stage8EnemyShots() {
  STAGE_CALL(DropperAShot1Move, 0);
  STAGE_CALL(DropperAShot1Draw, 0);
  STAGE_CALL(DropperAShot2Move, 0);
  STAGE_CALL(DropperAShot2Draw, 0);
  STAGE_CALL(DropperAShot3Move, 0);
  STAGE_CALL(DropperAShot3Draw, 0);
  if (DifficultyLevel == 2) {
    STAGE_CALL(DropperAShot1Move, 0);
    STAGE_CALL(DropperAShot2Move, 0);
    STAGE_CALL(DropperAShot3Move, 0);
  }
  STAGE_CALL(DropperBShot1Move, 0);
  STAGE_CALL(DropperBShot1Draw, 0);
  STAGE_CALL(DropperBShot2Move, 0);
  STAGE_CALL(DropperBShot2Draw, 0);
  STAGE_CALL(DropperBShot3Move, 0);
  STAGE_CALL(DropperBShot3Draw, 0);
  STAGE_CALL(DropperBShot4Move, 0);
  STAGE_CALL(DropperBShot4Draw, 0);
  STAGE_CALL(DropperBShot5Move, 0);
  STAGE_CALL(DropperBShot5Draw, 0);
  if (DifficultyBoost == 1) {
    STAGE_CALL(DropperBShot1Move, 0);
    STAGE_CALL(DropperBShot2Move, 0);
    STAGE_CALL(DropperBShot3Move, 0);
    STAGE_CALL(DropperBShot4Move, 0);
    STAGE_CALL(DropperBShot5Move, 0);
  }
  Zak8ShotsPass();
  if (DifficultyLevel == 2) {
    STAGE_CALL(Zak8Shot1Move, 0);
    STAGE_CALL(Zak8Shot2Move, 0);
    STAGE_CALL(Zak8Shot3Move, 0);
  }
  Zak9DropsPass();
  if (DifficultyBoost == 1) {
    STAGE_CALL(Zak9Shot1Move, 0);
    STAGE_CALL(Zak9Shot2Move, 0);
    STAGE_CALL(Zak9Shot3Move, 0);
    STAGE_CALL(Zak9Shot4Move, 0);
    STAGE_CALL(Zak9Shot5Move, 0);
  }
  Zak51ABShotsPass();
  SwooperShotsPass();
  STAGE_CALL(Zak51DShot1Move);
  STAGE_CALL(Zak51DShot1Draw);
  STAGE_CALL(CarrierBombMove);
  STAGE_CALL(CarrierBombDraw);
  STAGE_CALL(BeamShipABombMove, 0);
  STAGE_CALL(BeamShipABombDraw, 0);
  STAGE_CALL(BeamShipBBombMove, 0);
  STAGE_CALL(BeamShipBBombDraw, 0);
  STAGE_CALL(BeamShipCBombMove, 0);
  STAGE_CALL(BeamShipCBombDraw, 0);
  STAGE_CALL(BeamShipDBombMove, 0);
  STAGE_CALL(BeamShipDBombDraw, 0);
  // Only one set of Zak50B shots is stepped: Shot4 and Shot5 under the boost, otherwise Shot3.
  if (DifficultyBoost == 1) {
    STAGE_CALL(Zak50BShot4Move);
    STAGE_CALL(Zak50BShot4Draw);
    STAGE_CALL(Zak50BShot5Move);
    STAGE_CALL(Zak50BShot5Draw);
  } else {
    STAGE_CALL(Zak50BShot3Move);
    STAGE_CALL(Zak50BShot3Draw);
  }
}

// Gives up the rest of the time slice once.
void YieldTimeSlice() { platform::GetClock().SleepMs(0); }

}  // namespace

// One frame of stage 8: the gate, clear and clock, background, boss, weapons, enemies, lock-on
// marks, player and enemy shots are drawn, the frame is presented, and only then does the player
// move and hits get checked. While paused it returns before anything is cleared or drawn.
void Stage8Run() {
  // No music file is passed, so entering starts no song; ContinueBombs is the bomb stock a 'Y'
  // continue restores.
  if (!NarrowStageEnterOrPause(nullptr, ContinueBombs)) return;
  StageClearAndClock(Stage8Rate);

  // SimpleBackground 0 draws the stage's own layer; any other value swaps in a star field drawn
  // with 300 and 300.
  if (SimpleBackground == 0) {
    STAGE_CALL(Stage8LayerDraw);
  } else {
    STAGE_CALL(StarFieldDraw, 300, 300);
  }
  STAGE_CALL(BombDraw, 0);

  Stage8BossPhase();
  STAGE_CALL(PlayerShotsDraw);
  Stage8BossWeapons();
  // Read after the boss phase, so if a defeat there reset StageClock, every enemy window on this
  // pass already sees the reset clock.
  const float t = StageClock;
  Stage8SmallKinds(t);
  Stage8LargeEnemies(t);
  PowerCarrierPass();
  NarrowLockOnDraws();
  STAGE_CALL(Boss8LockOnDrawA, 0);
  STAGE_CALL(Boss8LockOnDrawB, 0);
  STAGE_CALL(PlayerDraw);
  Stage8EnemyShots();
  StagePresent();
  // Made through STAGE_CALL so the yield shows in the call trace like the other steps.
  STAGE_CALL(YieldTimeSlice);

  // false lets BombSequence run whenever BulletClear is 1, whatever BombReadyA holds.
  StageAfterPresent(/*bombNeedsReadyA=*/false);
  // Lock-on marks move after the present, so the marks drawn this frame sit where the previous
  // pass left them.
  NarrowLockOnMoves();
  STAGE_CALL(Boss8LockOnMoveA, 0);
  STAGE_CALL(Boss8LockOnMoveB, 0);
}
