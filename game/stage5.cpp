// Stage 5: one clock at 14 units per second over its own falling layer, boss 5 from 1300.
// No scene runs it; tests and the stage bench set it going directly.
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

// Runs one frame of stage 5 each time Stage5Run is called. After the enter-or-pause gate and the
// clock step at Stage5Rate, it draws the background and bombs, then advances the boss. It then
// spawns and animates the enemy kinds by the stage clock, draws lock-ons and the player, moves and
// draws every projectile group, and presents. Only after presenting does it move the lock-ons.
// Every kind and projectile group gets its Move and Draw on every frame, while spawns and launches
// are gated by clock windows or by the boss's attack counter, so anything already alive keeps
// going after its window closes. DifficultyLevel and DifficultyBoost add shots, extra moves or
// whole groups.
constexpr float Stage5Rate = 14.0f;

// Script and Draw run only while the clock is between 1300 and 11100. The attack pattern is driven
// by boss.attackCounter, which rises by one per frame, and each InCount window launches its groups
// while the counter lies in it. The counter wraps at 1000, so the pattern repeats. Example: at c =
// 250 the windows 200-300 and 240-280 both hold, so VolleyA and both seven-way fans launch that
// frame. At c = 150 no window holds and nothing launches.
void Stage5BossPhase() {
  if (!Inside(StageClock, 1300.0f, 11100.0f)) return;
  BossState& boss = Boss5State;
  STAGE_CALL(Boss5Script);
  STAGE_CALL(Boss5Draw);
  // While hp is 980 or above, or 0 or below, the counter stays frozen and nothing launches, though
  // Script and Draw above still ran.
  if (0.0f < boss.hp && boss.hp < 980.0f) {
    boss.attackCounter += 1;
    const int32_t c = boss.attackCounter;
    if (InCount(c, 0, 100)) {
      STAGE_CALL(Boss5VolleyBLaunch, 0);
      STAGE_CALL(Boss5VolleyCLaunch, 0);
    }
    if (InCount(c, 200, 300)) STAGE_CALL(Boss5VolleyALaunch, 0);
    if (InCount(c, 240, 280)) {
      STAGE_CALL(Boss5Fan7ALaunch, 0);
      STAGE_CALL(Boss5Fan7BLaunch, 0);
    }
    if (InCount(c, 300, 350)) {
      STAGE_CALL(Boss5Fan5ALaunch, 0);
      STAGE_CALL(Boss5Fan5BLaunch, 0);
    }
    if (InCount(c, 370, 450)) {
      STAGE_CALL(Boss5VolleyFLaunch, 0);
      STAGE_CALL(Boss5VolleyGLaunch, 0);
    }
    if (InCount(c, 500, 680)) {
      STAGE_CALL(Boss5VolleyDLaunch, 0);
      STAGE_CALL(Boss5VolleyELaunch, 0);
    }
    if (InCount(c, 700, 850)) {
      STAGE_CALL(Boss5Fan5ALaunch, 0);
      STAGE_CALL(Boss5Fan5BLaunch, 0);
    }
    if (InCount(c, 860, 1000)) {
      STAGE_CALL(Boss5Fan7ALaunch, 0);
      STAGE_CALL(Boss5Fan7BLaunch, 0);
    }
    // The reset follows the last window, 860-1000, so the next frame counts from 1 and the 0-100
    // pair fires again.
    if (boss.attackCounter >= 1000) boss.attackCounter = 0;
  }
  // The time limit, on the clock as it is now: a defeat that ended inside the Draw has
  // already reset it to 0, and then the limit does nothing more.
  if (Within(StageClock, 11000.0f, 11100.0f)) {
    // Zeroing hp before Boss5Defeat makes the 0 < hp test above fail on later frames for as long
    // as hp stays 0.
    boss.hp = 0.0f;
    STAGE_CALL(Boss5Defeat);
  }
}

// Takes the clock value t and handles every non-boss kind for one frame. Each kind gets its Move
// and Draw unconditionally, and its Spawn and shot fires run only while t lies in that kind's
// window. The Diver and Glider waves use the same helpers stage 6 calls.
void Stage5EnemyBlock(float t) {
  DiverWaveStage56(t);
  GliderWaveStage56(t);
  STAGE_CALL(Zak9Move, 0);
  STAGE_CALL(Zak9Draw, 0);
  if (Inside(t, 500, 1100)) {
    STAGE_CALL(Zak9Spawn, 0);
    // DifficultyLevel 2 adds Shot1 and DifficultyBoost 1 adds Shots 2 to 5, while Shot6 fires in
    // this window at any difficulty.
    if (DifficultyLevel == 2) STAGE_CALL(Zak9Shot1Fire, 0);
    if (DifficultyBoost == 1) STAGE_CALL(Zak9Shot2Fire, 0);
    if (DifficultyBoost == 1) STAGE_CALL(Zak9Shot3Fire, 0);
    if (DifficultyBoost == 1) STAGE_CALL(Zak9Shot4Fire, 0);
    if (DifficultyBoost == 1) STAGE_CALL(Zak9Shot5Fire, 0);
    STAGE_CALL(Zak9Shot6Fire, 0, 0);
  }
  STAGE_CALL(Zak1AMove, 0);
  STAGE_CALL(Zak1ADraw, 0);
  if (Inside(t, 30, 200)) STAGE_CALL(Zak1ASpawn, 0);
  STAGE_CALL(Zak8Move, 0);
  STAGE_CALL(Zak8Draw, 0);
  if (Inside(t, 240, 590)) {
    STAGE_CALL(Zak8Spawn, 0);
    if (DifficultyBoost == 1) STAGE_CALL(Zak8Shot1Fire, 0);
    if (DifficultyLevel == 2) STAGE_CALL(Zak8Shot2Fire, 0);
    if (DifficultyLevel == 2) STAGE_CALL(Zak8Shot3Fire, 0);
  }
  // In this second Zak8 window Shot2 and Shot3 fire at any difficulty, whereas in the 240-590
  // window they need DifficultyLevel 2.
  if (Inside(t, 900, 1200)) {
    STAGE_CALL(Zak8Spawn, 0);
    if (DifficultyBoost == 1) STAGE_CALL(Zak8Shot1Fire, 0);
    STAGE_CALL(Zak8Shot2Fire, 0);
    STAGE_CALL(Zak8Shot3Fire, 0);
  }
  STAGE_CALL(Zak1BMove, 0);
  STAGE_CALL(Zak1BDraw, 0);
  if (Inside(t, 590, 700)) {
    STAGE_CALL(Zak1BSpawn, 0);
    STAGE_CALL(Zak1BShot1Fire, 0);
  }
  STAGE_CALL(Zak2BMove, 0);
  STAGE_CALL(Zak2BDraw, 0);
  if (Inside(t, 700, 750)) {
    STAGE_CALL(Zak2BSpawn, 0);
    STAGE_CALL(Zak2BShot1Fire, 0);
  }
  STAGE_CALL(Zak3BMove, 0);
  STAGE_CALL(Zak3BDraw, 0);
  if (Inside(t, 960, 1200)) {
    STAGE_CALL(Zak3BSpawn, 0);
    STAGE_CALL(Zak3BShot1Fire, 0);
  }
  // Both sides share one flag, so left and right swoopers always spawn on the same frames.
  const bool swooperWindow = Inside(t, 100, 200) || Inside(t, 400, 500) || Inside(t, 1180, 1260);
  STAGE_CALL(SwooperLMove);
  STAGE_CALL(SwooperLDraw);
  if (swooperWindow) STAGE_CALL(SwooperLSpawn);
  STAGE_CALL(SwooperRMove);
  STAGE_CALL(SwooperRDraw);
  if (swooperWindow) STAGE_CALL(SwooperRSpawn);
  STAGE_CALL(Zak50BMove);
  STAGE_CALL(Zak50BDraw);
  // Zak50B never spawns on DifficultyLevel 1. On other levels, every spawn frame also launches its
  // Shot3.
  if (Inside(t, 600, 800) && DifficultyLevel != 1) {
    STAGE_CALL(Zak50BSpawn);
    STAGE_CALL(Zak50BShot3Launch);
  }
  STAGE_CALL(Zak51CMove);
  STAGE_CALL(Zak51CDraw);
  if (Inside(t, 640, 900)) {
    STAGE_CALL(Zak51CSpawn);
    STAGE_CALL(Zak51CShot3Launch);
    if (DifficultyBoost == 1) STAGE_CALL(Zak51CShot4Launch);
  }
  // 1150-1260 and 1260-1300 are two windows: at exactly 1260 neither holds.
  const bool late = Inside(t, 400, 480) || Inside(t, 1150, 1260) || Inside(t, 1260, 1300);
  // Each of the four arguments gates one Zak4 wave, and late opens all four together. Example: at
  // t = 650 only 640-680 holds, so the third and fourth are true and the first two false. At t =
  // 420, late is true and all four are.
  Zak4WavesPass(Inside(t, 200, 240) || late, Inside(t, 240, 280) || late,
                Inside(t, 280, 320) || Inside(t, 640, 680) || late,
                Inside(t, 320, 360) || Inside(t, 640, 680) || late);
}

// Moves and draws every boss 5 projectile group on every frame, even outside the boss phase, so
// shots already launched keep flying after their window closes. With DifficultyBoost 1, the listed
// groups get a second Move after all groups have been drawn. Volleys B and C and both seven-way
// fans keep a single Move.
void Stage5BossWeapons() {
  STAGE_CALL(Boss5VolleyAMove, 0);
  STAGE_CALL(Boss5VolleyADraw, 0);
  STAGE_CALL(Boss5VolleyBMove, 0);
  STAGE_CALL(Boss5VolleyBDraw, 0);
  STAGE_CALL(Boss5VolleyCMove, 0);
  STAGE_CALL(Boss5VolleyCDraw, 0);
  STAGE_CALL(Boss5VolleyFMove, 0);
  STAGE_CALL(Boss5VolleyFDraw, 0);
  STAGE_CALL(Boss5VolleyGMove, 0);
  STAGE_CALL(Boss5VolleyGDraw, 0);
  STAGE_CALL(Boss5VolleyDMove, 0);
  STAGE_CALL(Boss5VolleyDDraw, 0);
  STAGE_CALL(Boss5VolleyEMove, 0);
  STAGE_CALL(Boss5VolleyEDraw, 0);
  STAGE_CALL(Boss5Fan7AMove, 0);
  STAGE_CALL(Boss5Fan7ADraw, 0);
  STAGE_CALL(Boss5Fan7BMove, 0);
  STAGE_CALL(Boss5Fan7BDraw, 0);
  STAGE_CALL(Boss5Fan5AMove, 0);
  STAGE_CALL(Boss5Fan5ADraw, 0);
  STAGE_CALL(Boss5Fan5BMove, 0);
  STAGE_CALL(Boss5Fan5BDraw, 0);
  STAGE_CALL(Boss5BombsAMove, 0);
  STAGE_CALL(Boss5BombsADraw, 0);
  STAGE_CALL(Boss5BombsBMove, 0);
  STAGE_CALL(Boss5BombsBDraw, 0);
  STAGE_CALL(Boss5BombsCMove, 0);
  STAGE_CALL(Boss5BombsCDraw, 0);
  STAGE_CALL(Boss5BombsDMove, 0);
  STAGE_CALL(Boss5BombsDDraw, 0);
  STAGE_CALL(Boss5BombsEMove, 0);
  STAGE_CALL(Boss5BombsEDraw, 0);
  STAGE_CALL(Boss5BombsFMove, 0);
  STAGE_CALL(Boss5BombsFDraw, 0);
  STAGE_CALL(Boss5BombsGMove, 0);
  STAGE_CALL(Boss5BombsGDraw, 0);
  STAGE_CALL(Boss5BombsHMove, 0);
  STAGE_CALL(Boss5BombsHDraw, 0);
  STAGE_CALL(Boss5BombsIMove, 0);
  STAGE_CALL(Boss5BombsIDraw, 0);
  if (DifficultyBoost == 1) {
    STAGE_CALL(Boss5VolleyAMove, 0);
    STAGE_CALL(Boss5VolleyFMove, 0);
    STAGE_CALL(Boss5VolleyGMove, 0);
    STAGE_CALL(Boss5VolleyDMove, 0);
    STAGE_CALL(Boss5VolleyEMove, 0);
    STAGE_CALL(Boss5Fan5AMove, 0);
    STAGE_CALL(Boss5Fan5BMove, 0);
    STAGE_CALL(Boss5BombsAMove, 0);
    STAGE_CALL(Boss5BombsBMove, 0);
    STAGE_CALL(Boss5BombsCMove, 0);
    STAGE_CALL(Boss5BombsDMove, 0);
    STAGE_CALL(Boss5BombsEMove, 0);
    STAGE_CALL(Boss5BombsFMove, 0);
    STAGE_CALL(Boss5BombsGMove, 0);
    STAGE_CALL(Boss5BombsHMove, 0);
    STAGE_CALL(Boss5BombsIMove, 0);
  }
}

// Moves and draws the shots of the non-boss kinds. The Pass helpers each bundle several groups.
void Stage5EnemyShots() {
  DiverGliderShotsPass();
  Zak9DropsPass();
  Zak9RowsPass();
  Zak8ShotsPass();
  STAGE_CALL(Zak1BShot1Move, 0);
  STAGE_CALL(Zak1BShot1Draw, 0);
  STAGE_CALL(Zak2BShot1Move, 0);
  STAGE_CALL(Zak2BShot1Draw, 0);
  STAGE_CALL(Zak3BShot1Move, 0);
  STAGE_CALL(Zak3BShot1Draw, 0);
  Zak4ShotsPass();
  STAGE_CALL(Zak50BShot3Move);
  STAGE_CALL(Zak50BShot3Draw);
  // With DifficultyBoost 1 this moves and draws Zak51C's Shot4 group in place of Shot3. Otherwise
  // it handles Shot3.
  if (DifficultyBoost == 1) {
    STAGE_CALL(Zak51CShot4Move);
    STAGE_CALL(Zak51CShot4Draw);
  } else {
    STAGE_CALL(Zak51CShot3Move);
    STAGE_CALL(Zak51CShot3Draw);
  }
}

}  // namespace

// Returns for this frame whenever NarrowStageEnterOrPause returns false, passing the shared
// ContinueBombs count. From the background to StagePresent, the order of the calls below is the
// draw order, with every projectile group drawn after the player.
void Stage5Run() {
  if (!NarrowStageEnterOrPause("MIDI/KPW5.MID", ContinueBombs)) return;
  StageClearAndClock(Stage5Rate);

  // A SimpleBackground of 0 selects the stage's own layer. Any other value draws the star field
  // with arguments 220 and 200.
  if (SimpleBackground == 0) {
    STAGE_CALL(Stage5LayerDraw);
  } else {
    STAGE_CALL(StarFieldDraw, 220, 200);
  }
  STAGE_CALL(BombDraw, 0);

  Stage5BossPhase();
  STAGE_CALL(PlayerShotsDraw);
  // StageClock is read after the boss phase, so a reset made there is already seen by every enemy
  // window on this frame.
  Stage5EnemyBlock(StageClock);
  PowerCarrierPass();
  KindLockOnDraws();
  STAGE_CALL(Boss5LockOnDrawA, 0);
  STAGE_CALL(Boss5LockOnDrawB, 0);
  STAGE_CALL(PlayerDraw);
  Stage5BossWeapons();
  Stage5EnemyShots();
  StagePresent();

  // The lock-ons are moved only after presenting, so their new positions first appear on the next
  // frame.
  StageAfterPresent(/*bombNeedsReadyA=*/false);
  KindLockOnMoves();
  STAGE_CALL(Boss5LockOnMoveA, 0);
  STAGE_CALL(Boss5LockOnMoveB, 0);
}
