// Stage 6: the slowest clock, 13 units per second, over its own falling layer; boss 6 from
// 1250. No scene runs it; tests and the stage bench set it going directly.
//
// With DifficultyBoost 1 the stage launches Zak51C's rings, so it also moves and draws them,
// right after Zak51C's other groups. A player meets what was fired.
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

// Runs one frame of stage 6 from Stage6Run: the enter-or-pause gate, the clock step at Stage6Rate,
// background and bombs, boss, enemies, lock-ons, player, projectiles, present, and then the
// lock-on moves. Unlike stage 5, moving and drawing are separate from spawning here. Stage6Kinds
// moves and draws every kind without a clock test. Stage6SpawnWindows, the Diver and Glider waves
// and Stage6Gunships then spawn by one captured clock value t. Stage6WeaponsAndShots then moves
// and draws all boss and enemy projectile groups, with DifficultyLevel and DifficultyBoost adding
// launches and extra moves.
constexpr float Stage6Rate = 13.0f;

// Script and Draw run only while the clock is between 1250 and 11100. Groups launch from InCount
// windows on boss.attackCounter, which rises by one per frame only while hp is above 0 and below
// 980, and which wraps at 960. Windows overlap freely: VolleyA alone launches in 50-190, 450-600
// and 700-900. Example: at c = 150 the windows 50-190, 0-200 and 100-200 all hold, so VolleyA,
// both pairs and volleys D and E launch together.
void Stage6BossPhase() {
  if (!Inside(StageClock, 1250.0f, 11100.0f)) return;
  BossState& boss = Boss6State;
  STAGE_CALL(Boss6Script);
  STAGE_CALL(Boss6Draw);
  if (0.0f < boss.hp && boss.hp < 980.0f) {
    boss.attackCounter += 1;
    const int32_t c = boss.attackCounter;
    if (InCount(c, 50, 190)) STAGE_CALL(Boss6VolleyALaunch, 0);
    if (InCount(c, 0, 200)) {
      STAGE_CALL(Boss6PairsALaunch, 0);
      STAGE_CALL(Boss6PairsBLaunch, 0);
    }
    if (InCount(c, 100, 200)) {
      STAGE_CALL(Boss6VolleyDLaunch, 0);
      STAGE_CALL(Boss6VolleyELaunch, 0);
    }
    if (InCount(c, 200, 400)) {
      STAGE_CALL(Boss6VolleyBLaunch, 0);
      STAGE_CALL(Boss6VolleyCLaunch, 0);
    }
    if (InCount(c, 450, 600)) STAGE_CALL(Boss6VolleyALaunch, 0);
    if (InCount(c, 400, 600)) {
      STAGE_CALL(Boss6VolleyFLaunch, 0);
      STAGE_CALL(Boss6VolleyGLaunch, 0);
    }
    if (InCount(c, 600, 950)) {
      STAGE_CALL(Boss6PairsALaunch, 0);
      STAGE_CALL(Boss6PairsBLaunch, 0);
    }
    if (InCount(c, 650, 900)) {
      STAGE_CALL(Boss6VolleyDLaunch, 0);
      STAGE_CALL(Boss6VolleyELaunch, 0);
    }
    if (InCount(c, 700, 900)) STAGE_CALL(Boss6VolleyALaunch, 0);
    if (InCount(c, 700, 950)) {
      STAGE_CALL(Boss6VolleyBLaunch, 0);
      STAGE_CALL(Boss6VolleyCLaunch, 0);
    }
    // The latest window ends at 950, so a counter from 951 to 959 launches nothing before the
    // wrap. The next frame then starts again at 1.
    if (boss.attackCounter >= 960) boss.attackCounter = 0;
  }
  // The time limit, on the clock as it is now: a defeat that ended inside the Draw has
  // already reset it to 0, and then the limit does nothing more.
  if (Within(StageClock, 11000.0f, 11100.0f)) {
    // Zeroing hp before Boss6Defeat makes the 0 < hp test above fail on later frames while hp
    // stays 0.
    boss.hp = 0.0f;
    STAGE_CALL(Boss6Defeat);
  }
}

// Moves and draws every kind that stage 6 uses, once per frame and without any clock test.
// Spawning happens later in the frame, in Stage6SpawnWindows. Zak1A gets two Move calls before its
// single Draw.
void Stage6Kinds() {
  STAGE_CALL(Zak2AMove, 0);
  STAGE_CALL(Zak2ADraw, 0);
  STAGE_CALL(Zak3AMove, 0);
  STAGE_CALL(Zak3ADraw, 0);
  STAGE_CALL(Zak1AMove, 0);
  STAGE_CALL(Zak1AMove, 0);
  STAGE_CALL(Zak1ADraw, 0);
  STAGE_CALL(SkimmerLMove);
  STAGE_CALL(SkimmerLDraw);
  STAGE_CALL(SkimmerRMove);
  STAGE_CALL(SkimmerRDraw);
  STAGE_CALL(Zak4AMove);
  STAGE_CALL(Zak4ADraw);
  STAGE_CALL(Zak4BMove);
  STAGE_CALL(Zak4BDraw);
  Zak7Pass();
  STAGE_CALL(Zak12AMove);
  STAGE_CALL(Zak12ADraw);
  STAGE_CALL(Zak12BMove);
  STAGE_CALL(Zak12BDraw);
  STAGE_CALL(Zak1BMove, 0);
  STAGE_CALL(Zak1BDraw, 0);
  STAGE_CALL(Zak2BMove, 0);
  STAGE_CALL(Zak2BDraw, 0);
  STAGE_CALL(Zak3BMove, 0);
  STAGE_CALL(Zak3BDraw, 0);
  STAGE_CALL(Zak51DMove);
  STAGE_CALL(Zak51DDraw);
  STAGE_CALL(CarrierMove);
  STAGE_CALL(CarrierDraw);
  STAGE_CALL(StreamerLMove);
  STAGE_CALL(StreamerLDraw);
  STAGE_CALL(StreamerRMove);
  STAGE_CALL(StreamerRDraw);
}

// Zak3B's window calls: two more moves, the spawn and the fire.
void Zak3BWindow() {
  // Added to the Move in Stage6Kinds, these give Zak3B three Move calls per frame while the
  // 800-900 or 900-980 window holds, and one otherwise.
  STAGE_CALL(Zak3BMove, 0);
  STAGE_CALL(Zak3BMove, 0);
  STAGE_CALL(Zak3BSpawn, 0);
  STAGE_CALL(Zak3BShot1Fire, 0);
}

// Spawns the small kinds by the clock value t. When windows overlap, each matching call simply
// runs on the same frame. Example: at t = 320 the windows 250-350, 300-400 and 300-350 hold, so
// Zak2A, Zak3A and both skimmers spawn together. At t = 220, Zak12A's wave is called once and
// Zak12B's twice.
void Stage6SpawnWindows(float t) {
  if (Inside(t, 80, 160)) STAGE_CALL(Zak2ASpawn, 0);
  if (Inside(t, 160, 200)) STAGE_CALL(Zak12ASpawnWave);
  if (Inside(t, 200, 250)) STAGE_CALL(Zak12BSpawnWave);
  if (Inside(t, 250, 300)) STAGE_CALL(Zak1ASpawn, 0);
  if (Inside(t, 200, 250)) STAGE_CALL(Zak12ASpawnWave);
  // Zak12B's window 200-250 stands twice: its wave is released twice as fast there.
  if (Inside(t, 200, 250)) STAGE_CALL(Zak12BSpawnWave);
  if (Inside(t, 250, 350)) STAGE_CALL(Zak2ASpawn, 0);
  if (Inside(t, 300, 400)) STAGE_CALL(Zak3ASpawn, 0);
  if (Inside(t, 300, 350)) STAGE_CALL(SkimmerLSpawn);
  if (Inside(t, 300, 350)) STAGE_CALL(SkimmerRSpawn);
  if (Inside(t, 350, 450)) STAGE_CALL(Zak4ASpawnWave);
  if (Inside(t, 450, 500)) STAGE_CALL(Zak4BSpawnWave);
  // Zak1B's window, 500-700, and Zak2B's, 600-800, overlap in 600-700, where both spawn and fire
  // on each frame.
  if (Inside(t, 500, 700)) {
    STAGE_CALL(Zak1BSpawn, 0);
    STAGE_CALL(Zak1BShot1Fire, 0);
  }
  if (Inside(t, 600, 800)) {
    STAGE_CALL(Zak2BSpawn, 0);
    STAGE_CALL(Zak2BShot1Fire, 0);
  }
  if (Inside(t, 800, 900)) Zak3BWindow();
  if (Inside(t, 750, 850)) STAGE_CALL(Zak4ASpawnWave);
  if (Inside(t, 750, 850)) STAGE_CALL(Zak4BSpawnWave);
  if (Inside(t, 850, 950)) STAGE_CALL(Zak12ASpawnWave);
  if (Inside(t, 850, 950)) STAGE_CALL(Zak12BSpawnWave);
  if (Inside(t, 900, 1000)) STAGE_CALL(Zak2ASpawn, 0);
  if (Inside(t, 950, 1050)) STAGE_CALL(Zak3ASpawn, 0);
  if (Inside(t, 900, 980)) Zak3BWindow();
  if (Inside(t, 950, 1050)) STAGE_CALL(SkimmerLSpawn);
  if (Inside(t, 950, 1050)) STAGE_CALL(SkimmerRSpawn);
  // Both streamer sides share the window 1050-1200, and each one spawns and fires all four of its
  // shot groups on every frame of it.
  if (Inside(t, 1050, 1200)) {
    STAGE_CALL(StreamerLSpawnWave);
    STAGE_CALL(StreamerLShot1Fire);
    STAGE_CALL(StreamerLShot2Fire);
    STAGE_CALL(StreamerLShot3Fire);
    STAGE_CALL(StreamerLShot4Fire);
  }
  if (Inside(t, 1050, 1200)) {
    STAGE_CALL(StreamerRSpawnWave);
    STAGE_CALL(StreamerRShot1Fire);
    STAGE_CALL(StreamerRShot2Fire);
    STAGE_CALL(StreamerRShot3Fire);
    STAGE_CALL(StreamerRShot4Fire);
  }
}

// Spawns the two gunship kinds by t: Zak51C in 520-950 and Zak50B in 600-980. Each is moved and
// drawn every frame before its window test. DifficultyBoost 1 adds most of the launches. Example:
// on DifficultyLevel 2 without boost, Zak51C launches only Shot1. Zak50B launches Shot1 at any
// difficulty and the rest only with boost.
void Stage6Gunships(float t) {
  const bool boost = DifficultyBoost == 1;
  STAGE_CALL(Zak51CMove);
  STAGE_CALL(Zak51CDraw);
  if (Inside(t, 520, 950)) {
    STAGE_CALL(Zak51CSpawn);
    if (boost) STAGE_CALL(Zak51CShot3Launch);
    // Shot1 needs either DifficultyLevel 2 or DifficultyBoost 1, and either one alone is enough.
    if (DifficultyLevel == 2 || boost) STAGE_CALL(Zak51CShot1Launch);
    if (boost) STAGE_CALL(Zak51CShot2Launch);
    if (boost) STAGE_CALL(Zak51CShot4Launch);
  }
  STAGE_CALL(Zak50BMove);
  STAGE_CALL(Zak50BDraw);
  if (Inside(t, 600, 980)) {
    STAGE_CALL(Zak50BSpawn);
    if (boost) STAGE_CALL(Zak50BShot3Launch);
    STAGE_CALL(Zak50BShot1Launch);
    if (boost) STAGE_CALL(Zak50BShot2Launch);
    if (boost) {
      STAGE_CALL(Zak50BShot4Launch);
      STAGE_CALL(Zak50BShot5Launch);
    }
  }
}

// Moves and draws every boss 6 projectile group, then the shots of the enemy kinds, on every frame
// regardless of the boss phase. Some groups appear more than once, and the difficulty blocks add
// extra Move calls without a matching Draw.
void Stage6WeaponsAndShots() {
  STAGE_CALL(Boss6VolleyDMove, 0);
  STAGE_CALL(Boss6VolleyDDraw, 0);
  STAGE_CALL(Boss6VolleyEMove, 0);
  STAGE_CALL(Boss6VolleyEDraw, 0);
  STAGE_CALL(Boss6VolleyBMove, 0);
  STAGE_CALL(Boss6VolleyBDraw, 0);
  STAGE_CALL(Boss6VolleyCMove, 0);
  STAGE_CALL(Boss6VolleyCDraw, 0);
  STAGE_CALL(Boss6VolleyFMove, 0);
  STAGE_CALL(Boss6VolleyFDraw, 0);
  STAGE_CALL(Boss6VolleyGMove, 0);
  STAGE_CALL(Boss6VolleyGDraw, 0);
  STAGE_CALL(Boss6VolleyAMove, 0);
  STAGE_CALL(Boss6VolleyADraw, 0);
  STAGE_CALL(Boss6Ring30Move, 0);
  STAGE_CALL(Boss6Ring30Draw, 0);
  STAGE_CALL(Boss6BombsAMove, 0);
  STAGE_CALL(Boss6BombsADraw, 0);
  STAGE_CALL(Boss6BombsBMove, 0);
  STAGE_CALL(Boss6BombsBDraw, 0);
  STAGE_CALL(Boss6BombsCMove, 0);
  STAGE_CALL(Boss6BombsCDraw, 0);
  STAGE_CALL(Boss6BombsDMove, 0);
  STAGE_CALL(Boss6BombsDDraw, 0);
  STAGE_CALL(Boss6BombsEMove, 0);
  STAGE_CALL(Boss6BombsEDraw, 0);
  STAGE_CALL(Boss6BombsFMove, 0);
  STAGE_CALL(Boss6BombsFDraw, 0);
  STAGE_CALL(Boss6BombsGMove, 0);
  STAGE_CALL(Boss6BombsGDraw, 0);
  STAGE_CALL(Boss6BombsHMove, 0);
  STAGE_CALL(Boss6BombsHDraw, 0);
  STAGE_CALL(Boss6BombsIMove, 0);
  STAGE_CALL(Boss6BombsIDraw, 0);
  STAGE_CALL(Boss6PairsAMove, 0);
  STAGE_CALL(Boss6PairsADraw, 0);
  STAGE_CALL(Boss6PairsBMove, 0);
  STAGE_CALL(Boss6PairsBDraw, 0);
  SmallKindShotsPass();
  DiverGliderShotsPass();
  STAGE_CALL(Zak12AShot1Move);
  STAGE_CALL(Zak12AShot1Draw);
  STAGE_CALL(Zak12BShot1Move);
  STAGE_CALL(Zak12BShot1Draw);
  Zak4ShotsPass();
  StreamerShotsPass();
  STAGE_CALL(Zak51CShot3Move);
  STAGE_CALL(Zak51CShot3Draw);
  STAGE_CALL(Zak51DShot1Move);
  STAGE_CALL(Zak51DShot1Draw);
  STAGE_CALL(CarrierBombMove);
  STAGE_CALL(CarrierBombDraw);
  // Zak51DShot1 and CarrierBomb are moved and drawn here and again further down, so each gets two
  // Moves and two Draws per frame. With DifficultyBoost 1 this block adds a third Move to each.
  if (DifficultyBoost == 1) {
    STAGE_CALL(Zak50BShot3Move);
    STAGE_CALL(Zak50BShot3Draw);
    STAGE_CALL(Zak51DShot1Move);
    STAGE_CALL(CarrierBombMove);
  }
  // On any DifficultyLevel other than 1, these three shot groups get an extra Move with no Draw
  // here.
  if (DifficultyLevel != 1) {
    STAGE_CALL(Zak7AShot1Move, 0);
    STAGE_CALL(Zak7BShot1Move, 0);
    STAGE_CALL(Zak1BShot1Move, 0);
  }
  STAGE_CALL(DropperAShot1Move, 0);
  STAGE_CALL(DropperAShot1Draw, 0);
  STAGE_CALL(DropperAShot2Move, 0);
  STAGE_CALL(DropperAShot2Draw, 0);
  STAGE_CALL(DropperAShot3Move, 0);
  STAGE_CALL(DropperAShot3Draw, 0);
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
  STAGE_CALL(Zak51DShot1Move);
  STAGE_CALL(Zak51DShot1Draw);
  STAGE_CALL(CarrierBombMove);
  STAGE_CALL(CarrierBombDraw);
  STAGE_CALL(BeamShipCBombMove, 0);
  STAGE_CALL(BeamShipCBombDraw, 0);
  STAGE_CALL(BeamShipDBombMove, 0);
  STAGE_CALL(BeamShipDBombDraw, 0);
  HookVolleysPass();
  GunshipShotsPass();
  if (DifficultyBoost == 1) {
    STAGE_CALL(Zak51CShot4Move);
    STAGE_CALL(Zak51CShot4Draw);
  }
}

}  // namespace

// Returns for this frame whenever NarrowStageEnterOrPause returns false, passing the shared
// ContinueBombs count. The calls below run in draw order up to StagePresent.
void Stage6Run() {
  if (!NarrowStageEnterOrPause("MIDI/KPW6.MID", ContinueBombs)) return;
  StageClearAndClock(Stage6Rate);

  if (SimpleBackground == 0) {
    STAGE_CALL(Stage6LayerDraw);
  } else {
    // A SimpleBackground other than 0 draws the star field with arguments 180 and 180 in place of
    // the stage layer.
    STAGE_CALL(StarFieldDraw, 180, 180);
  }
  STAGE_CALL(BombDraw, 0);

  Stage6BossPhase();
  STAGE_CALL(PlayerShotsDraw);
  // The clock is read once, after the boss phase, so every spawn pass on this frame tests its
  // windows against the same value.
  const float t = StageClock;
  Stage6Kinds();
  Stage6SpawnWindows(t);
  DiverWaveStage56(t);
  GliderWaveStage56(t);
  Stage6Gunships(t);
  PowerCarrierPass();
  // Only this stage draws lock-ons for Zak2A and Zak3A, in addition to the shared kind lock-ons.
  // Their Moves run after StagePresent below.
  STAGE_CALL(Zak2ALockOnDraw, 0);
  STAGE_CALL(Zak3ALockOnDraw, 0);
  KindLockOnDraws();
  STAGE_CALL(Boss6LockOnDrawA, 0);
  STAGE_CALL(Boss6LockOnDrawB, 0);
  STAGE_CALL(PlayerDraw);
  Stage6WeaponsAndShots();
  StagePresent();

  StageAfterPresent(/*bombNeedsReadyA=*/false);
  STAGE_CALL(Zak2ALockOnMove, 0);
  STAGE_CALL(Zak3ALockOnMove, 0);
  KindLockOnMoves();
  STAGE_CALL(Boss6LockOnMoveA, 0);
  STAGE_CALL(Boss6LockOnMoveB, 0);
}
