// Stage 4: one clock at 16 units per second over the Back1 layer and the star field, the
// kinds of the narrow field, boss 4 from 1300. No scene runs it; tests and the stage bench
// set it going directly.
//
// The stage also moves and draws the groups its kinds arm that the script would otherwise
// leave unseen, each where the other stages move it: the beams of BeamShipA-C right before
// the beam ships, the Zak4A and Zak4B volleys right after the hook volleys, Zak50B's groups
// 4 and 5 (armed only with DifficultyBoost 1) right after its group 3, and the third groups
// of the divers and gliders under every setting. A player meets what was fired.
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

// Passed to StageClearAndClock, which is the only place this stage uses the rate. Changing it
// rescales every window below and the boss start at 1300.
constexpr float Stage4Rate = 16.0f;

// The extra pair of aimed shots of the divers and gliders: only with DifficultyLevel 2 or
// DifficultyBoost 1, and only inside the pair window.
bool PairShots(float t, float low, float high) {
  // Both parts must hold. With DifficultyLevel 1 and DifficultyBoost 0 this returns false for any
  // t, so no pair shots are fired under that setting.
  return (DifficultyLevel == 2 || DifficultyBoost == 1) && Inside(t, low, high);
}

void Stage4BossPhase() {
  // The boss script and draw run only while StageClock is inside this range. Outside it, nothing
  // here touches Boss4State.
  if (!Inside(StageClock, 1300.0f, 11100.0f)) return;
  BossState& boss = Boss4State;
  STAGE_CALL(Boss4Script);
  STAGE_CALL(Boss4Draw);
  // Attacks run only while hp is above 0 and below 780. A boss at full health above 780 runs its
  // script and draw but launches nothing.
  if (0.0f < boss.hp && boss.hp < 780.0f) {
    // The increment comes first, so the first count read is 1. After the reset at 1100, the next
    // frame reads 1 again.
    boss.attackCounter += 1;
    const int32_t c = boss.attackCounter;
    // Windows overlap. At a count such as 100, both Fan3 groups and all three Pairs groups launch
    // in the same frame.
    if (InCount(c, 30, 120)) {
      STAGE_CALL(Boss4Fan3ALaunch, 0);
      STAGE_CALL(Boss4Fan3BLaunch, 0);
    }
    if (InCount(c, 80, 150)) {
      STAGE_CALL(Boss4PairsALaunch, 0);
      STAGE_CALL(Boss4PairsBLaunch, 0);
      STAGE_CALL(Boss4PairsCLaunch, 0);
    }
    if (InCount(c, 200, 300)) {
      STAGE_CALL(Boss4VolleyFLaunch, 0);
      STAGE_CALL(Boss4VolleyGLaunch, 0);
    }
    if (InCount(c, 300, 400)) {
      STAGE_CALL(Boss4Fan3ALaunch, 0);
      STAGE_CALL(Boss4Fan3BLaunch, 0);
    }
    if (InCount(c, 400, 500)) {
      STAGE_CALL(Boss4VolleyDLaunch, 0);
      STAGE_CALL(Boss4VolleyELaunch, 0);
    }
    if (InCount(c, 500, 550)) {
      STAGE_CALL(Boss4Fan3ALaunch, 0);
      STAGE_CALL(Boss4Fan3BLaunch, 0);
    }
    if (InCount(c, 550, 800)) {
      STAGE_CALL(Boss4VolleyDLaunch, 0);
      STAGE_CALL(Boss4VolleyELaunch, 0);
    }
    if (InCount(c, 800, 950)) STAGE_CALL(Boss4VolleyALaunch, 0);
    // The bomb volleys, at three bands of the boss's hit points, on every frame there.
    if (DifficultyLevel != 1 && (Within(boss.hp, 740.0f, 770.0f) ||
                                 Within(boss.hp, 460.0f, 490.0f) || Within(boss.hp, 60.0f, 90.0f))) {
      // These calls run on every frame that hp sits inside a band, not once per band. The test is
      // inside the attacking block, so the 740–770 band is reached only after hp drops below 780.
      // DifficultyLevel 1 never gets bomb volleys.
      STAGE_CALL(Boss4BombsAFire, 0);
      STAGE_CALL(Boss4BombsBFire, 0);
      STAGE_CALL(Boss4BombsCFire, 0);
      STAGE_CALL(Boss4BombsDFire, 0);
      STAGE_CALL(Boss4BombsEFire, 0);
      STAGE_CALL(Boss4BombsFFire, 0);
      STAGE_CALL(Boss4BombsGFire, 0);
      // BombsH is fired twice per qualifying frame. Every other bomb group is fired once.
      STAGE_CALL(Boss4BombsHFire, 0);
      STAGE_CALL(Boss4BombsHFire, 0);
      STAGE_CALL(Boss4BombsIFire, 0);
    }
    // The last window closes at 950, so counts 951 to 1099 launch nothing before the cycle
    // restarts.
    if (boss.attackCounter >= 1100) boss.attackCounter = 0;
  }
  // The time limit, on the clock as it is now: a defeat that ended inside the Draw has
  // already reset it to 0, and then the limit does nothing more.
  if (Within(StageClock, 11000.0f, 11100.0f)) {
    // Each frame in this band of StageClock forces hp to 0 and calls Boss4Defeat.
    boss.hp = 0.0f;
    STAGE_CALL(Boss4Defeat);
  }
}

// A window of the diver pair shots.
struct PairWindow {
  // Bounds passed straight to PairShots and from there to Inside.
  float low, high;
};

// Spawn group of the divers: each diver spawns, fires its pair once per pair window that
// holds the clock (settings permitting) and the groups the settings choose.
template <int N>
void DiverSpawnGroup(float t, const PairWindow (&pairs)[N]) {
  // Each call spawns one left and one right diver. The pair shots are fired once per matching
  // window in the array.
  STAGE_CALL(DiverLSpawn, 0);
  for (const PairWindow& w : pairs) {
    if (PairShots(t, w.low, w.high)) {
      STAGE_CALL(DiverLShot1Fire, 0);
      STAGE_CALL(DiverLShot2Fire, 0);
    }
  }
  // Group 3 is fired only at DifficultyLevel 1, but group 4 and group 5 only with DifficultyBoost
  // 1, so a single setting can arm all three.
  if (DifficultyLevel == 1) STAGE_CALL(DiverLShot3Fire, 0);
  if (DifficultyBoost == 1) STAGE_CALL(DiverLShot4Fire, 0);
  if (DifficultyBoost == 1) STAGE_CALL(DiverLShot5Fire, 0);
  STAGE_CALL(DiverRSpawn, 0);
  for (const PairWindow& w : pairs) {
    if (PairShots(t, w.low, w.high)) {
      STAGE_CALL(DiverRShot1Fire, 0);
      STAGE_CALL(DiverRShot2Fire, 0);
    }
  }
  if (DifficultyLevel == 1) STAGE_CALL(DiverRShot3Fire, 0);
  if (DifficultyBoost == 1) STAGE_CALL(DiverRShot4Fire, 0);
  if (DifficultyBoost == 1) STAGE_CALL(DiverRShot5Fire, 0);
}

// Both windows lie inside the first spawn window of 360–500. Between 410 and 450 the divers still
// spawn, but without pair shots.
constexpr PairWindow DiverPairsD1[] = {{360, 410}, {450, 500}};
// This window covers only the first half of the 900–1000 spawn window, so pair shots stop after
// 950.
constexpr PairWindow DiverPairsD2[] = {{900, 950}};

void GliderSpawnGroup(float t, float pairLow, float pairHigh) {
  STAGE_CALL(GliderLSpawn, 0);
  if (PairShots(t, pairLow, pairHigh)) {
    STAGE_CALL(GliderLShot1Fire, 0);
    STAGE_CALL(GliderLShot2Fire, 0);
  }
  if (DifficultyLevel == 1) STAGE_CALL(GliderLShot3Fire, 0);
  // Unlike the divers, gliders fire groups 4 and 5 under every setting.
  STAGE_CALL(GliderLShot4Fire, 0);
  STAGE_CALL(GliderLShot5Fire, 0);
  STAGE_CALL(GliderRSpawn, 0);
  if (PairShots(t, pairLow, pairHigh)) {
    STAGE_CALL(GliderRShot1Fire, 0);
    STAGE_CALL(GliderRShot2Fire, 0);
  }
  if (DifficultyLevel == 1) STAGE_CALL(GliderRShot3Fire, 0);
  STAGE_CALL(GliderRShot4Fire, 0);
  STAGE_CALL(GliderRShot5Fire, 0);
}

void Stage4Hooks(float t) {
  STAGE_CALL(HookTopLMove);
  STAGE_CALL(HookTopLDraw);
  // Each hook kind moves and draws on every frame, then spawns its wave inside its own windows.
  // All four hook kinds share the 1300–1350 window, which is also when the boss phase begins.
  if (Inside(t, 50, 100) || Inside(t, 500, 550) || Inside(t, 1300, 1350)) {
    STAGE_CALL(HookTopLSpawnWave);
  }
  STAGE_CALL(HookTopRMove);
  STAGE_CALL(HookTopRDraw);
  if (Inside(t, 150, 200) || Inside(t, 500, 550) || Inside(t, 1300, 1350)) {
    STAGE_CALL(HookTopRSpawnWave);
  }
  STAGE_CALL(HookLowLMove);
  STAGE_CALL(HookLowLDraw);
  if (Inside(t, 50, 100) || Inside(t, 150, 200) || Inside(t, 1300, 1350)) {
    STAGE_CALL(HookLowLSpawnWave);
  }
  STAGE_CALL(HookLowRMove);
  STAGE_CALL(HookLowRDraw);
  if (Inside(t, 50, 100) || Inside(t, 150, 200) || Inside(t, 1300, 1350)) {
    STAGE_CALL(HookLowRSpawnWave);
  }
}

void Stage4NarrowKinds(float t) {
  STAGE_CALL(DiverLMove, 0);
  STAGE_CALL(DiverLDraw, 0);
  STAGE_CALL(DiverRMove, 0);
  STAGE_CALL(DiverRDraw, 0);
  // The extra Moves without an extra Draw make the divers step twice per frame with
  // DifficultyBoost 1. The gliders below get the same treatment.
  if (DifficultyBoost == 1) {
    STAGE_CALL(DiverLMove, 0);
    STAGE_CALL(DiverRMove, 0);
  }
  if (Inside(t, 360, 500)) DiverSpawnGroup(t, DiverPairsD1);
  if (Inside(t, 900, 1000)) DiverSpawnGroup(t, DiverPairsD2);
  STAGE_CALL(GliderLMove, 0);
  STAGE_CALL(GliderLDraw, 0);
  STAGE_CALL(GliderRMove, 0);
  STAGE_CALL(GliderRDraw, 0);
  if (DifficultyBoost == 1) {
    STAGE_CALL(GliderLMove, 0);
    STAGE_CALL(GliderRMove, 0);
  }
  // The pair window equals the spawn window, so under a qualifying setting every glider spawned
  // here fires its pair.
  if (Inside(t, 360, 400)) GliderSpawnGroup(t, 360, 400);
  // Pair shots fire only in the 950–1000 half of the 900–1000 spawn window.
  if (Inside(t, 900, 1000)) GliderSpawnGroup(t, 950, 1000);
  STAGE_CALL(Zak9Move, 0);
  STAGE_CALL(Zak9Draw, 0);
  if (Inside(t, 500, 800)) {
    STAGE_CALL(Zak9Spawn, 0);
    STAGE_CALL(Zak9Shot1Fire, 0);
    STAGE_CALL(Zak9Shot2Fire, 0);
    STAGE_CALL(Zak9Shot3Fire, 0);
    // Groups 4 to 6 need DifficultyLevel 2 or DifficultyBoost 1. Groups 7 and 8 need
    // DifficultyBoost 1, so DifficultyBoost 1 arms all eight.
    if (DifficultyLevel == 2 || DifficultyBoost == 1) {
      STAGE_CALL(Zak9Shot4Fire, 0);
      STAGE_CALL(Zak9Shot5Fire, 0);
      STAGE_CALL(Zak9Shot6Fire, 0, 0);
    }
    if (DifficultyBoost == 1) {
      STAGE_CALL(Zak9Shot7Fire, 0, 0);
      STAGE_CALL(Zak9Shot8Fire, 0, 0);
    }
  }
  // The flag is true when the clock is in either window, and tells Zak51ABPass whether to spawn
  // this frame.
  Zak51ABPass(Inside(t, 550, 590) || Inside(t, 1000, 1200));
  STAGE_CALL(SwooperLMove);
  STAGE_CALL(SwooperLDraw);
  if (Inside(t, 700, 750) || Inside(t, 900, 950)) STAGE_CALL(SwooperLSpawn);
  STAGE_CALL(SwooperRMove);
  STAGE_CALL(SwooperRDraw);
  if (Inside(t, 700, 750) || Inside(t, 900, 950)) STAGE_CALL(SwooperRSpawn);
  STAGE_CALL(SkimmerLMove);
  STAGE_CALL(SkimmerLDraw);
  STAGE_CALL(SkimmerRMove);
  STAGE_CALL(SkimmerRDraw);
  if (Inside(t, 900, 1000)) STAGE_CALL(SkimmerLSpawn);
  if (Inside(t, 900, 1000)) STAGE_CALL(SkimmerRSpawn);
}

void Stage4GunshipsAndWaves(float t) {
  STAGE_CALL(Zak50BMove);
  STAGE_CALL(Zak50BDraw);
  // In the 200–500 window, Zak50B spawns without firing unless DifficultyBoost is 1. In the later
  // window it always launches group 3.
  if (Inside(t, 200, 500)) {
    STAGE_CALL(Zak50BSpawn);
    if (DifficultyBoost == 1) {
      STAGE_CALL(Zak50BShot3Launch);
      STAGE_CALL(Zak50BShot4Launch);
      STAGE_CALL(Zak50BShot5Launch);
    }
  }
  if (Inside(t, 850, 950)) {
    STAGE_CALL(Zak50BSpawn);
    STAGE_CALL(Zak50BShot3Launch);
    if (DifficultyBoost == 1) {
      STAGE_CALL(Zak50BShot4Launch);
      STAGE_CALL(Zak50BShot5Launch);
    }
  }
  // Each flag selects one wave. Between 640 and 680, the third and fourth flags are set together.
  Zak4WavesPass(Inside(t, 200, 240), Inside(t, 240, 280),
                Inside(t, 280, 320) || Inside(t, 640, 680),
                Inside(t, 320, 360) || Inside(t, 640, 680));
}

void Stage4BeamShipsAndVolleys(float t) {
  BeamShipBeamsPass();
  STAGE_CALL(BeamShipCMove);
  STAGE_CALL(BeamShipCDraw);
  STAGE_CALL(BeamShipDMove);
  STAGE_CALL(BeamShipDDraw);
  // From 600 to 630 both C and D spawn. Their later windows overlap from 830 to 860, when both
  // spawn again.
  if (Inside(t, 600, 630)) {
    STAGE_CALL(BeamShipCSpawn);
    STAGE_CALL(BeamShipDSpawn);
  }
  if (Inside(t, 800, 860)) STAGE_CALL(BeamShipCSpawn);
  if (Inside(t, 830, 880)) STAGE_CALL(BeamShipDSpawn);
  STAGE_CALL(BeamShipAMove);
  STAGE_CALL(BeamShipADraw);
  STAGE_CALL(BeamShipBMove);
  STAGE_CALL(BeamShipBDraw);
  if (Inside(t, 1200, 1270)) {
    STAGE_CALL(BeamShipASpawn);
    STAGE_CALL(BeamShipBSpawn);
  }
  HookVolleysPass();
  Zak4ShotsPass();
}

void Stage4BossWeapons() {
  STAGE_CALL(Boss4VolleyFMove, 0);
  STAGE_CALL(Boss4VolleyFDraw, 0);
  STAGE_CALL(Boss4VolleyGMove, 0);
  STAGE_CALL(Boss4VolleyGDraw, 0);
  STAGE_CALL(Boss4VolleyDMove, 0);
  STAGE_CALL(Boss4VolleyDDraw, 0);
  STAGE_CALL(Boss4VolleyEMove, 0);
  STAGE_CALL(Boss4VolleyEDraw, 0);
  STAGE_CALL(Boss4VolleyBMove, 0);
  STAGE_CALL(Boss4VolleyBDraw, 0);
  STAGE_CALL(Boss4VolleyCMove, 0);
  STAGE_CALL(Boss4VolleyCDraw, 0);
  STAGE_CALL(Boss4VolleyAMove, 0);
  STAGE_CALL(Boss4VolleyADraw, 0);
  STAGE_CALL(Boss4Fan3AMove, 0);
  STAGE_CALL(Boss4Fan3ADraw, 0);
  STAGE_CALL(Boss4Fan3BMove, 0);
  STAGE_CALL(Boss4Fan3BDraw, 0);
  STAGE_CALL(Boss4Ring12AMove, 0);
  STAGE_CALL(Boss4Ring12ADraw, 0);
  STAGE_CALL(Boss4Ring12BMove, 0);
  STAGE_CALL(Boss4Ring12BDraw, 0);
  STAGE_CALL(Boss4PairsAMove, 0);
  STAGE_CALL(Boss4PairsADraw, 0);
  STAGE_CALL(Boss4PairsBMove, 0);
  STAGE_CALL(Boss4PairsBDraw, 0);
  STAGE_CALL(Boss4PairsCMove, 0);
  STAGE_CALL(Boss4PairsCDraw, 0);
  STAGE_CALL(Boss4BombsAMove, 0);
  STAGE_CALL(Boss4BombsADraw, 0);
  STAGE_CALL(Boss4BombsBMove, 0);
  STAGE_CALL(Boss4BombsBDraw, 0);
  STAGE_CALL(Boss4BombsCMove, 0);
  STAGE_CALL(Boss4BombsCDraw, 0);
  STAGE_CALL(Boss4BombsDMove, 0);
  STAGE_CALL(Boss4BombsDDraw, 0);
  STAGE_CALL(Boss4BombsEMove, 0);
  STAGE_CALL(Boss4BombsEDraw, 0);
  STAGE_CALL(Boss4BombsFMove, 0);
  STAGE_CALL(Boss4BombsFDraw, 0);
  STAGE_CALL(Boss4BombsGMove, 0);
  STAGE_CALL(Boss4BombsGDraw, 0);
  STAGE_CALL(Boss4BombsHMove, 0);
  STAGE_CALL(Boss4BombsHDraw, 0);
  STAGE_CALL(Boss4BombsIMove, 0);
  STAGE_CALL(Boss4BombsIDraw, 0);
  // With DifficultyBoost 1, only the seven volley groups get a second Move per frame. Fans, rings,
  // pairs and bombs keep one.
  if (DifficultyBoost == 1) {
    STAGE_CALL(Boss4VolleyFMove, 0);
    STAGE_CALL(Boss4VolleyGMove, 0);
    STAGE_CALL(Boss4VolleyDMove, 0);
    STAGE_CALL(Boss4VolleyEMove, 0);
    STAGE_CALL(Boss4VolleyBMove, 0);
    STAGE_CALL(Boss4VolleyCMove, 0);
    STAGE_CALL(Boss4VolleyAMove, 0);
  }
}

void Stage4EnemyShots() {
  // Groups 3 to 5 of the divers and gliders; group 3 under every setting (see the top).
  DiverGliderShotsPass();
  // These extra Moves come before the normal per-group Moves and Draws, and have no Draw of their
  // own.
  if (DifficultyBoost == 1) {
    STAGE_CALL(DiverLShot3Move, 0);
    STAGE_CALL(DiverLShot4Move, 0);
    STAGE_CALL(DiverLShot5Move, 0);
    STAGE_CALL(DiverRShot3Move, 0);
    STAGE_CALL(DiverRShot4Move, 0);
    STAGE_CALL(DiverRShot5Move, 0);
    STAGE_CALL(GliderLShot3Move, 0);
    STAGE_CALL(GliderLShot4Move, 0);
    STAGE_CALL(GliderLShot5Move, 0);
    STAGE_CALL(GliderRShot3Move, 0);
    STAGE_CALL(GliderRShot4Move, 0);
    STAGE_CALL(GliderRShot5Move, 0);
  }
  // Pair shot groups move and draw every frame under every setting. Settings affect only whether
  // they are fired.
  STAGE_CALL(DiverLShot1Move, 0);
  STAGE_CALL(DiverLShot1Draw, 0);
  STAGE_CALL(DiverLShot2Move, 0);
  STAGE_CALL(DiverLShot2Draw, 0);
  STAGE_CALL(DiverRShot1Move, 0);
  STAGE_CALL(DiverRShot1Draw, 0);
  STAGE_CALL(DiverRShot2Move, 0);
  STAGE_CALL(DiverRShot2Draw, 0);
  STAGE_CALL(GliderLShot1Move, 0);
  STAGE_CALL(GliderLShot1Draw, 0);
  STAGE_CALL(GliderLShot2Move, 0);
  STAGE_CALL(GliderLShot2Draw, 0);
  STAGE_CALL(GliderRShot1Move, 0);
  STAGE_CALL(GliderRShot1Draw, 0);
  STAGE_CALL(GliderRShot2Move, 0);
  STAGE_CALL(GliderRShot2Draw, 0);
  Zak9DropsPass();
  Zak9RowsPass();
  // Only Zak9 groups 1 to 5 get the extra Move with DifficultyBoost 1. Groups 6 to 8 do not.
  if (DifficultyBoost == 1) {
    STAGE_CALL(Zak9Shot1Move, 0);
    STAGE_CALL(Zak9Shot2Move, 0);
    STAGE_CALL(Zak9Shot3Move, 0);
    STAGE_CALL(Zak9Shot4Move, 0);
    STAGE_CALL(Zak9Shot5Move, 0);
  }
  Zak51ABShotsPass();
  STAGE_CALL(Zak50BShot3Move);
  STAGE_CALL(Zak50BShot3Draw);
  if (DifficultyBoost == 1) {
    STAGE_CALL(Zak50BShot4Move);
    STAGE_CALL(Zak50BShot4Draw);
    STAGE_CALL(Zak50BShot5Move);
    STAGE_CALL(Zak50BShot5Draw);
  }
  // The bombs are processed in the same order as their ships in Stage4BeamShipsAndVolleys: C and D
  // before A and B.
  STAGE_CALL(BeamShipCBombMove, 0);
  STAGE_CALL(BeamShipCBombDraw, 0);
  STAGE_CALL(BeamShipDBombMove, 0);
  STAGE_CALL(BeamShipDBombDraw, 0);
  STAGE_CALL(BeamShipABombMove, 0);
  STAGE_CALL(BeamShipABombDraw, 0);
  STAGE_CALL(BeamShipBBombMove, 0);
  STAGE_CALL(BeamShipBBombDraw, 0);
}

}  // namespace

void Stage4Run() {
  // When this returns false, the whole frame is skipped: no clock step, no draw and no present.
  if (!NarrowStageEnterOrPause("MIDI/KPW4.MID", ContinueBombs)) return;
  StageClearAndClock(Stage4Rate);

  // With SimpleBackground 0, the Back1 layer and the star field with 80, 80 are drawn. Any other
  // value draws only the star field, with 200, 150.
  if (SimpleBackground == 0) {
    STAGE_CALL(Back1LayerDraw);
    STAGE_CALL(StarFieldDraw, 80, 80);
  } else {
    STAGE_CALL(StarFieldDraw, 200, 150);
  }
  STAGE_CALL(BombDraw, 0);

  Stage4BossPhase();
  STAGE_CALL(PlayerShotsDraw);
  // Read after the boss phase, so the four passes below see one value for the frame, including any
  // change the boss defeat made to StageClock.
  const float t = StageClock;
  Stage4Hooks(t);
  Stage4NarrowKinds(t);
  Stage4GunshipsAndWaves(t);
  Stage4BeamShipsAndVolleys(t);

  PowerCarrierPass();
  KindLockOnDraws();
  STAGE_CALL(Boss4LockOnDrawA, 0);
  STAGE_CALL(Boss4LockOnDrawB, 0);
  STAGE_CALL(PlayerDraw);
  Stage4BossWeapons();
  Stage4EnemyShots();
  StagePresent();

  // Lock-on moves run after the present, so their new positions are drawn on the next frame.
  StageAfterPresent(/*bombNeedsReadyA=*/false);
  KindLockOnMoves();
  STAGE_CALL(Boss4LockOnMoveA, 0);
  STAGE_CALL(Boss4LockOnMoveB, 0);
}
