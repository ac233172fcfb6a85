// Stage 7: one clock at 20 units per second over its own falling layer, boss 7 from 1260.
// Its continue leaves 3 bombs, not 5. No scene runs it; tests and the stage bench set it
// going directly.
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
#include "weapons/lockon.h"
#include "weapons/weapons.h"

namespace {

// Runs one frame of stage 7 from Stage7Run, with the clock stepping at Stage7Rate. The order is
// background and bombs, the boss, small kinds, narrow kinds, large enemies, lock-ons, the player,
// then all projectile groups, and then present. Lock-on moves come last, after presenting. Each
// enemy kind is moved and drawn on every frame and spawned only inside its clock windows on the
// one captured value t. The boss pattern is driven by an attack counter. DifficultyBoost 1 gives
// several kinds and shot groups extra Move calls per frame.
constexpr float Stage7Rate = 20.0f;
// Passed to NarrowStageEnterOrPause in place of the ContinueBombs value that stages 5 and 6 pass.
constexpr int32_t Stage7ContinueBombs = 3;

// Script and Draw run only while the clock is between 1260 and 11100. Groups launch from InCount
// windows on boss.attackCounter, which rises once per frame while hp is above 0 and below 980, and
// which wraps at 1300. Example: at c = 490 the windows 400-500, 450-500 and 480-580 hold, so both
// twelve-rings, VolleyA and both pairs launch on that frame.
void Stage7BossPhase() {
  if (!Inside(StageClock, 1260.0f, 11100.0f)) return;
  BossState& boss = Boss7State;
  STAGE_CALL(Boss7Script);
  STAGE_CALL(Boss7Draw);
  if (0.0f < boss.hp && boss.hp < 980.0f) {
    boss.attackCounter += 1;
    const int32_t c = boss.attackCounter;
    if (InCount(c, 0, 50)) {
      STAGE_CALL(Boss7VolleyDLaunch, 0);
      STAGE_CALL(Boss7VolleyELaunch, 0);
    }
    if (InCount(c, 50, 100)) {
      STAGE_CALL(Boss7VolleyBLaunch, 0);
      STAGE_CALL(Boss7VolleyCLaunch, 0);
    }
    if (InCount(c, 100, 400)) {
      STAGE_CALL(Boss7VolleyDLaunch, 0);
      STAGE_CALL(Boss7VolleyELaunch, 0);
    }
    if (InCount(c, 150, 400)) {
      STAGE_CALL(Boss7VolleyBLaunch, 0);
      STAGE_CALL(Boss7VolleyCLaunch, 0);
    }
    if (InCount(c, 400, 500)) {
      STAGE_CALL(Boss7Ring12ALaunch, 0);
      STAGE_CALL(Boss7Ring12BLaunch, 0);
    }
    if (InCount(c, 450, 500)) STAGE_CALL(Boss7VolleyALaunch, 0);
    if (InCount(c, 500, 700)) {
      STAGE_CALL(Boss7VolleyBLaunch, 0);
      STAGE_CALL(Boss7VolleyCLaunch, 0);
    }
    if (InCount(c, 480, 580)) {
      STAGE_CALL(Boss7PairsALaunch, 0);
      STAGE_CALL(Boss7PairsBLaunch, 0);
    }
    if (InCount(c, 580, 700)) {
      STAGE_CALL(Boss7VolleyFLaunch, 0);
      STAGE_CALL(Boss7VolleyGLaunch, 0);
    }
    if (InCount(c, 700, 1000)) {
      STAGE_CALL(Boss7VolleyBLaunch, 0);
      STAGE_CALL(Boss7VolleyCLaunch, 0);
    }
    if (InCount(c, 750, 1100)) {
      STAGE_CALL(Boss7VolleyDLaunch, 0);
      STAGE_CALL(Boss7VolleyELaunch, 0);
    }
    if (InCount(c, 1050, 1300)) {
      STAGE_CALL(Boss7VolleyFLaunch, 0);
      STAGE_CALL(Boss7VolleyGLaunch, 0);
    }
    // The final window, 1050-1300, runs right up to the wrap value, so volleys F and G keep
    // launching until the counter restarts at 1.
    if (boss.attackCounter >= 1300) boss.attackCounter = 0;
  }
  // The time limit, on the clock as it is now: a defeat that ended inside the Draw has
  // already reset it to 0, and then the limit does nothing more.
  if (Within(StageClock, 11000.0f, 11100.0f)) {
    // Zeroing hp before Boss7Defeat makes the 0 < hp test above fail on later frames while hp
    // stays 0.
    boss.hp = 0.0f;
    STAGE_CALL(Boss7Defeat);
  }
}

// Moves, draws and spawns the small kinds by t. Zak1A gets three Moves per frame, and Zak2B and
// Zak3B get two. Zak8 and Zak1B get one Move normally and two with DifficultyBoost 1.
void Stage7SmallKinds(float t) {
  STAGE_CALL(Zak1AMove, 0);
  STAGE_CALL(Zak1AMove, 0);
  STAGE_CALL(Zak1AMove, 0);
  STAGE_CALL(Zak1ADraw, 0);
  if (Inside(t, 100, 200)) STAGE_CALL(Zak1ASpawn, 0);
  if (DifficultyBoost == 1) STAGE_CALL(Zak8Move, 0);
  STAGE_CALL(Zak8Move, 0);
  STAGE_CALL(Zak8Draw, 0);
  // In both Zak8 windows, each spawn frame also fires all three Zak8 shot groups at any
  // difficulty.
  if (Inside(t, 200, 400) || Inside(t, 900, 1200)) {
    STAGE_CALL(Zak8Spawn, 0);
    STAGE_CALL(Zak8Shot1Fire, 0);
    STAGE_CALL(Zak8Shot2Fire, 0);
    STAGE_CALL(Zak8Shot3Fire, 0);
  }
  if (DifficultyBoost == 1) STAGE_CALL(Zak1BMove, 0);
  STAGE_CALL(Zak1BMove, 0);
  STAGE_CALL(Zak1BDraw, 0);
  if (Inside(t, 500, 650)) {
    STAGE_CALL(Zak1BSpawn, 0);
    STAGE_CALL(Zak1BShot1Fire, 0);
  }
  STAGE_CALL(Zak2BMove, 0);
  STAGE_CALL(Zak2BMove, 0);
  STAGE_CALL(Zak2BDraw, 0);
  if (Inside(t, 600, 750)) {
    STAGE_CALL(Zak2BSpawn, 0);
    STAGE_CALL(Zak2BShot1Fire, 0);
  }
  STAGE_CALL(Zak3BMove, 0);
  STAGE_CALL(Zak3BMove, 0);
  STAGE_CALL(Zak3BDraw, 0);
  if (Inside(t, 650, 900)) {
    STAGE_CALL(Zak3BSpawn, 0);
    STAGE_CALL(Zak3BShot1Fire, 0);
  }
  // Zak51ABPass receives one flag that is true while t lies in 500-650 or 920-1000.
  Zak51ABPass(Inside(t, 500, 650) || Inside(t, 920, 1000));
  STAGE_CALL(Zak12AMove);
  STAGE_CALL(Zak12ADraw);
  if (Inside(t, 50, 100) || Inside(t, 430, 500) || Inside(t, 830, 900) || Inside(t, 920, 1000)) {
    STAGE_CALL(Zak12ASpawnWave);
  }
  STAGE_CALL(Zak12BMove);
  STAGE_CALL(Zak12BDraw);
  if (Inside(t, 50, 100) || Inside(t, 400, 500) || Inside(t, 850, 900) || Inside(t, 920, 1000)) {
    STAGE_CALL(Zak12BSpawnWave);
  }
}

// Handles swoopers and streamers. Their last windows run to 1310, past the boss's start at 1260,
// so these kinds still spawn and fire during the first part of the boss phase.
void Stage7NarrowKinds(float t) {
  STAGE_CALL(SwooperLMove);
  STAGE_CALL(SwooperLDraw);
  // Swooper shots depend on the window: 820-900 fires shots 1, 4 and 5, while 1100-1310 fires 2 to
  // 5. The right side repeats the same split.
  if (Inside(t, 820, 900)) {
    STAGE_CALL(SwooperLSpawn);
    STAGE_CALL(SwooperLShot1Fire);
    STAGE_CALL(SwooperLShot4Fire);
    STAGE_CALL(SwooperLShot5Fire);
  }
  if (Inside(t, 1100, 1310)) {
    STAGE_CALL(SwooperLSpawn);
    STAGE_CALL(SwooperLShot2Fire);
    STAGE_CALL(SwooperLShot3Fire);
    STAGE_CALL(SwooperLShot4Fire);
    STAGE_CALL(SwooperLShot5Fire);
  }
  STAGE_CALL(SwooperRMove);
  STAGE_CALL(SwooperRDraw);
  if (Inside(t, 820, 900)) {
    STAGE_CALL(SwooperRSpawn);
    STAGE_CALL(SwooperRShot1Fire);
    STAGE_CALL(SwooperRShot4Fire);
    STAGE_CALL(SwooperRShot5Fire);
  }
  if (Inside(t, 1100, 1310)) {
    STAGE_CALL(SwooperRSpawn);
    STAGE_CALL(SwooperRShot2Fire);
    STAGE_CALL(SwooperRShot3Fire);
    STAGE_CALL(SwooperRShot4Fire);
    STAGE_CALL(SwooperRShot5Fire);
  }
  STAGE_CALL(StreamerLMove);
  STAGE_CALL(StreamerLDraw);
  STAGE_CALL(StreamerRMove);
  STAGE_CALL(StreamerRDraw);
  if (Inside(t, 1220, 1310)) {
    STAGE_CALL(StreamerLSpawnWave);
    STAGE_CALL(StreamerLShot1Fire);
    STAGE_CALL(StreamerLShot2Fire);
    STAGE_CALL(StreamerLShot3Fire);
    STAGE_CALL(StreamerLShot4Fire);
  }
  if (Inside(t, 1220, 1310)) {
    STAGE_CALL(StreamerRSpawnWave);
    STAGE_CALL(StreamerRShot1Fire);
    STAGE_CALL(StreamerRShot2Fire);
    STAGE_CALL(StreamerRShot3Fire);
    STAGE_CALL(StreamerRShot4Fire);
  }
}

// Zak51D and the Carrier always spawn together, in 600-640 and 770-790. Beam ships A and B spawn
// as one pair, in 250-300 and 660-690, and C and D as another, in 700-750.
void Stage7LargeEnemies(float t) {
  STAGE_CALL(Zak51DMove);
  STAGE_CALL(Zak51DDraw);
  CarrierPass();
  if (Inside(t, 600, 640) || Inside(t, 770, 790)) {
    STAGE_CALL(Zak51DSpawn);
    STAGE_CALL(CarrierSpawn);
  }
  BeamShipBeamsPass();
  STAGE_CALL(BeamShipAMove);
  STAGE_CALL(BeamShipADraw);
  STAGE_CALL(BeamShipBMove);
  STAGE_CALL(BeamShipBDraw);
  if (Inside(t, 250, 300) || Inside(t, 660, 690)) {
    STAGE_CALL(BeamShipASpawn);
    STAGE_CALL(BeamShipBSpawn);
  }
  STAGE_CALL(BeamShipCMove);
  STAGE_CALL(BeamShipCDraw);
  STAGE_CALL(BeamShipDMove);
  STAGE_CALL(BeamShipDDraw);
  if (Inside(t, 700, 750)) {
    STAGE_CALL(BeamShipCSpawn);
    STAGE_CALL(BeamShipDSpawn);
  }
}

// Moves and draws every boss 7 projectile group, then the enemy shots, on every frame regardless
// of the boss phase. With DifficultyBoost 1, Zak8's three shot groups and the Zak1B and Zak2B
// shots each get a second Move.
void Stage7WeaponsAndShots() {
  STAGE_CALL(Boss7Ring12AMove, 0);
  STAGE_CALL(Boss7Ring12ADraw, 0);
  STAGE_CALL(Boss7Ring12BMove, 0);
  STAGE_CALL(Boss7Ring12BDraw, 0);
  STAGE_CALL(Boss7VolleyDMove, 0);
  STAGE_CALL(Boss7VolleyDDraw, 0);
  STAGE_CALL(Boss7VolleyEMove, 0);
  STAGE_CALL(Boss7VolleyEDraw, 0);
  STAGE_CALL(Boss7VolleyFMove, 0);
  STAGE_CALL(Boss7VolleyFDraw, 0);
  STAGE_CALL(Boss7VolleyGMove, 0);
  STAGE_CALL(Boss7VolleyGDraw, 0);
  STAGE_CALL(Boss7VolleyBMove, 0);
  STAGE_CALL(Boss7VolleyBDraw, 0);
  STAGE_CALL(Boss7VolleyCMove, 0);
  STAGE_CALL(Boss7VolleyCDraw, 0);
  STAGE_CALL(Boss7VolleyAMove, 0);
  STAGE_CALL(Boss7VolleyADraw, 0);
  STAGE_CALL(Boss7PairsAMove, 0);
  STAGE_CALL(Boss7PairsADraw, 0);
  STAGE_CALL(Boss7PairsBMove, 0);
  STAGE_CALL(Boss7PairsBDraw, 0);
  STAGE_CALL(Boss7BombsAMove, 0);
  STAGE_CALL(Boss7BombsADraw, 0);
  STAGE_CALL(Boss7BombsBMove, 0);
  STAGE_CALL(Boss7BombsBDraw, 0);
  STAGE_CALL(Boss7BombsCMove, 0);
  STAGE_CALL(Boss7BombsCDraw, 0);
  STAGE_CALL(Boss7BombsDMove, 0);
  STAGE_CALL(Boss7BombsDDraw, 0);
  STAGE_CALL(Boss7BombsEMove, 0);
  STAGE_CALL(Boss7BombsEDraw, 0);
  STAGE_CALL(Boss7BombsFMove, 0);
  STAGE_CALL(Boss7BombsFDraw, 0);
  STAGE_CALL(Boss7BombsGMove, 0);
  STAGE_CALL(Boss7BombsGDraw, 0);
  STAGE_CALL(Boss7BombsHMove, 0);
  STAGE_CALL(Boss7BombsHDraw, 0);
  STAGE_CALL(Boss7BombsIMove, 0);
  STAGE_CALL(Boss7BombsIDraw, 0);
  Zak8ShotsPass();
  if (DifficultyBoost == 1) {
    STAGE_CALL(Zak8Shot1Move, 0);
    STAGE_CALL(Zak8Shot2Move, 0);
    STAGE_CALL(Zak8Shot3Move, 0);
    STAGE_CALL(Zak1BShot1Move, 0);
  }
  STAGE_CALL(Zak1BShot1Move, 0);
  STAGE_CALL(Zak1BShot1Draw, 0);
  if (DifficultyBoost == 1) STAGE_CALL(Zak2BShot1Move, 0);
  STAGE_CALL(Zak2BShot1Move, 0);
  STAGE_CALL(Zak2BShot1Draw, 0);
  STAGE_CALL(Zak3BShot1Move, 0);
  STAGE_CALL(Zak3BShot1Draw, 0);
  Zak51ABShotsPass();
  SwooperShotsPass();
  StreamerShotsPass();
  STAGE_CALL(Zak12AShot1Move);
  STAGE_CALL(Zak12AShot1Draw);
  STAGE_CALL(Zak12BShot1Move);
  STAGE_CALL(Zak12BShot1Draw);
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
}

}  // namespace

// Returns for this frame whenever NarrowStageEnterOrPause returns false. The calls below run in
// draw order up to StagePresent. The lock-on helpers are the Narrow variants, unlike the Kind ones
// used by stages 5 and 6.
void Stage7Run() {
  if (!NarrowStageEnterOrPause("MIDI/KPW7.MID", Stage7ContinueBombs)) return;
  StageClearAndClock(Stage7Rate);

  if (SimpleBackground == 0) {
    STAGE_CALL(Stage7LayerDraw);
  } else {
    // A SimpleBackground other than 0 draws the star field with arguments 200 and 200 in place of
    // the stage layer.
    STAGE_CALL(StarFieldDraw, 200, 200);
  }
  STAGE_CALL(BombDraw, 0);

  Stage7BossPhase();
  STAGE_CALL(PlayerShotsDraw);
  // The clock is read once, after the boss phase, so the three enemy passes all test their windows
  // against the same value on this frame.
  const float t = StageClock;
  Stage7SmallKinds(t);
  Stage7NarrowKinds(t);
  Stage7LargeEnemies(t);
  PowerCarrierPass();
  NarrowLockOnDraws();
  STAGE_CALL(Boss7LockOnDrawA, 0);
  STAGE_CALL(Boss7LockOnDrawB, 0);
  STAGE_CALL(PlayerDraw);
  Stage7WeaponsAndShots();
  StagePresent();

  StageAfterPresent(/*bombNeedsReadyA=*/false);
  NarrowLockOnMoves();
  STAGE_CALL(Boss7LockOnMoveA, 0);
  STAGE_CALL(Boss7LockOnMoveB, 0);
}
