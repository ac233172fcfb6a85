// The runs of moves and draws that several stage scripts share, in the order each stage runs
// them. A pass reports every call it makes to the call trace, as the stage scripts do.
#include "enemies/enemies.h"
#include "game/game.h"
#include "game/stage.h"
#include "weapons/powerup.h"

// Each pass below calls a group's Draw straight after its Move, in the order listed.
void Zak7Pass() {
  STAGE_CALL(Zak7AMove, 0);
  STAGE_CALL(Zak7ADraw, 0);
  STAGE_CALL(Zak7BMove, 0);
  STAGE_CALL(Zak7BDraw, 0);
}

// Zak4 kinds A to D moved and drawn with no spawning; Zak4WavesPass is the variant that adds spawn
// windows.
void Zak4Pass() {
  STAGE_CALL(Zak4AMove);
  STAGE_CALL(Zak4ADraw);
  STAGE_CALL(Zak4BMove);
  STAGE_CALL(Zak4BDraw);
  STAGE_CALL(Zak4CMove);
  STAGE_CALL(Zak4CDraw);
  STAGE_CALL(Zak4DMove);
  STAGE_CALL(Zak4DDraw);
}

void Zak12Pass() {
  STAGE_CALL(Zak12AMove);
  STAGE_CALL(Zak12ADraw);
  STAGE_CALL(Zak12BMove);
  STAGE_CALL(Zak12BDraw);
  STAGE_CALL(Zak12CMove);
  STAGE_CALL(Zak12CDraw);
  STAGE_CALL(Zak12DMove);
  STAGE_CALL(Zak12DDraw);
}

// The missile Moves run before CarrierMove, so a missile that CarrierMove launches is first
// stepped by the next pass.
void CarrierPass() {
  STAGE_CALL(CarrierLoopMissileAMove);
  STAGE_CALL(CarrierLoopMissileADraw);
  STAGE_CALL(CarrierLoopMissileBMove);
  STAGE_CALL(CarrierLoopMissileBDraw);
  STAGE_CALL(CarrierMove);
  STAGE_CALL(CarrierDraw);
}

void CarrierVariantsPass() {
  STAGE_CALL(CarrierBMove);
  STAGE_CALL(CarrierBDraw);
  STAGE_CALL(CarrierCMove);
  STAGE_CALL(CarrierCDraw);
  STAGE_CALL(CarrierDMove);
  STAGE_CALL(CarrierDDraw);
}

void Zak50Pass() {
  STAGE_CALL(Zak50AMove);
  STAGE_CALL(Zak50ADraw);
  STAGE_CALL(Zak50BMove);
  STAGE_CALL(Zak50BDraw);
}

// Each gunship's beam is stepped before the ship; Zak51D moves twice per pass and Zak51C once, so
// D covers twice the ground.
void Zak51Pass() {
  STAGE_CALL(Zak51CBeamMove);
  STAGE_CALL(Zak51CBeamDraw);
  STAGE_CALL(Zak51CMove);
  STAGE_CALL(Zak51CDraw);
  STAGE_CALL(Zak51DBeamMove);
  STAGE_CALL(Zak51DBeamDraw);
  STAGE_CALL(Zak51DMove);
  STAGE_CALL(Zak51DMove);
  STAGE_CALL(Zak51DDraw);
}

// Two beams each for ships A, B and C, beam 1 before beam 2.
void BeamShipBeamsPass() {
  STAGE_CALL(BeamShipABeam1Move);
  STAGE_CALL(BeamShipABeam1Draw);
  STAGE_CALL(BeamShipABeam2Move);
  STAGE_CALL(BeamShipABeam2Draw);
  STAGE_CALL(BeamShipBBeam1Move);
  STAGE_CALL(BeamShipBBeam1Draw);
  STAGE_CALL(BeamShipBBeam2Move);
  STAGE_CALL(BeamShipBBeam2Draw);
  STAGE_CALL(BeamShipCBeam1Move);
  STAGE_CALL(BeamShipCBeam1Draw);
  STAGE_CALL(BeamShipCBeam2Move);
  STAGE_CALL(BeamShipCBeam2Draw);
}

// Ships A to C only; stage 8 steps its beam ships A to D itself rather than through this pass.
void BeamShipsPass() {
  STAGE_CALL(BeamShipAMove);
  STAGE_CALL(BeamShipADraw);
  STAGE_CALL(BeamShipBMove);
  STAGE_CALL(BeamShipBDraw);
  STAGE_CALL(BeamShipCMove);
  STAGE_CALL(BeamShipCDraw);
}

// Shot 1 of Zak7A, Zak7B, Zak1B, Zak2B and Zak3B, in that order.
void SmallKindShotsPass() {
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
}

void Zak12ShotsPass() {
  STAGE_CALL(Zak12AShot1Move);
  STAGE_CALL(Zak12AShot1Draw);
  STAGE_CALL(Zak12BShot1Move);
  STAGE_CALL(Zak12BShot1Draw);
  STAGE_CALL(Zak12CShot1Move);
  STAGE_CALL(Zak12CShot1Draw);
  STAGE_CALL(Zak12DShot1Move);
  STAGE_CALL(Zak12DShot1Draw);
}

void Zak4ShotsPass() {
  STAGE_CALL(Zak4AShot1Move);
  STAGE_CALL(Zak4AShot1Draw);
  STAGE_CALL(Zak4AShot2Move);
  STAGE_CALL(Zak4AShot2Draw);
  STAGE_CALL(Zak4BShot1Move);
  STAGE_CALL(Zak4BShot1Draw);
  STAGE_CALL(Zak4BShot2Move);
  STAGE_CALL(Zak4BShot2Draw);
}

void StreamerShotsPass() {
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
}

// ---- the passes of the stages of the narrow field (4 to 8) ----

void DiverWaveStage56(float t) {
  STAGE_CALL(DiverLMove, 0);
  STAGE_CALL(DiverLDraw, 0);
  STAGE_CALL(DiverRMove, 0);
  STAGE_CALL(DiverRDraw, 0);
  // Outside all three windows only movement runs. Inside one, each side spawns and fires; the
  // boost adds shots 3 and 4 on the left and shots 3 and 5 on the right, while the left's shot 5
  // and the right's shot 4 fire in every case. At t = 850 with no boost the calls are DiverLSpawn,
  // DiverLShot5Fire, DiverRSpawn, DiverRShot4Fire.
  if (!(Inside(t, 600, 680) || Inside(t, 800, 900) || Inside(t, 1000, 1100))) return;
  const bool boost = DifficultyBoost == 1;
  STAGE_CALL(DiverLSpawn, 0);
  if (boost) {
    STAGE_CALL(DiverLShot3Fire, 0);
    STAGE_CALL(DiverLShot4Fire, 0);
  }
  STAGE_CALL(DiverLShot5Fire, 0);
  STAGE_CALL(DiverRSpawn, 0);
  if (boost) STAGE_CALL(DiverRShot3Fire, 0);
  STAGE_CALL(DiverRShot4Fire, 0);
  if (boost) STAGE_CALL(DiverRShot5Fire, 0);
}

void GliderWaveStage56(float t) {
  STAGE_CALL(GliderLMove, 0);
  STAGE_CALL(GliderLDraw, 0);
  STAGE_CALL(GliderRMove, 0);
  STAGE_CALL(GliderRDraw, 0);
  // Same pattern as the diver wave, over the windows 560 to 600, 800 to 900 and 1000 to 1200.
  if (!(Inside(t, 560, 600) || Inside(t, 800, 900) || Inside(t, 1000, 1200))) return;
  const bool boost = DifficultyBoost == 1;
  STAGE_CALL(GliderLSpawn, 0);
  if (boost) {
    STAGE_CALL(GliderLShot3Fire, 0);
    STAGE_CALL(GliderLShot4Fire, 0);
  }
  STAGE_CALL(GliderLShot5Fire, 0);
  STAGE_CALL(GliderRSpawn, 0);
  if (boost) STAGE_CALL(GliderRShot3Fire, 0);
  STAGE_CALL(GliderRShot4Fire, 0);
  if (boost) STAGE_CALL(GliderRShot5Fire, 0);
}

// One window drives both kinds; while it is open each spawns and fires all five of its shots on
// that pass.
void Zak51ABPass(bool window) {
  STAGE_CALL(Zak51AMove, 0);
  STAGE_CALL(Zak51ADraw, 0);
  if (window) {
    STAGE_CALL(Zak51ASpawn, 0);
    STAGE_CALL(Zak51AShot1Fire, 0);
    STAGE_CALL(Zak51AShot2Fire, 0);
    STAGE_CALL(Zak51AShot3Fire, 0);
    STAGE_CALL(Zak51AShot4Fire, 0);
    STAGE_CALL(Zak51AShot5Fire, 0);
  }
  STAGE_CALL(Zak51BMove, 0);
  STAGE_CALL(Zak51BDraw, 0);
  if (window) {
    STAGE_CALL(Zak51BSpawn, 0);
    STAGE_CALL(Zak51BShot1Fire, 0);
    STAGE_CALL(Zak51BShot2Fire, 0);
    STAGE_CALL(Zak51BShot3Fire, 0);
    STAGE_CALL(Zak51BShot4Fire, 0);
    STAGE_CALL(Zak51BShot5Fire, 0);
  }
}

// Each Zak4 kind has its own spawn window, tested after that kind has moved and been drawn.
void Zak4WavesPass(bool windowA, bool windowB, bool windowC, bool windowD) {
  STAGE_CALL(Zak4AMove);
  STAGE_CALL(Zak4ADraw);
  if (windowA) STAGE_CALL(Zak4ASpawnWave);
  STAGE_CALL(Zak4BMove);
  STAGE_CALL(Zak4BDraw);
  if (windowB) STAGE_CALL(Zak4BSpawnWave);
  STAGE_CALL(Zak4CMove);
  STAGE_CALL(Zak4CDraw);
  if (windowC) STAGE_CALL(Zak4CSpawnWave);
  STAGE_CALL(Zak4DMove);
  STAGE_CALL(Zak4DDraw);
  if (windowD) STAGE_CALL(Zak4DSpawnWave);
}

// With the boost Zak50B's outer fans, else its centre fan and its pairs; then Zak51C's pairs.
void GunshipShotsPass() {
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

// Two shots each of the four hooks: top left, top right, low left, low right.
void HookVolleysPass() {
  STAGE_CALL(HookTopLShot1Move);
  STAGE_CALL(HookTopLShot1Draw);
  STAGE_CALL(HookTopLShot2Move);
  STAGE_CALL(HookTopLShot2Draw);
  STAGE_CALL(HookTopRShot1Move);
  STAGE_CALL(HookTopRShot1Draw);
  STAGE_CALL(HookTopRShot2Move);
  STAGE_CALL(HookTopRShot2Draw);
  STAGE_CALL(HookLowLShot1Move);
  STAGE_CALL(HookLowLShot1Draw);
  STAGE_CALL(HookLowLShot2Move);
  STAGE_CALL(HookLowLShot2Draw);
  STAGE_CALL(HookLowRShot1Move);
  STAGE_CALL(HookLowRShot1Draw);
  STAGE_CALL(HookLowRShot2Move);
  STAGE_CALL(HookLowRShot2Draw);
}

// Only shots 3 to 5 of each side, the ones the diver and glider waves fire.
void DiverGliderShotsPass() {
  STAGE_CALL(DiverLShot3Move, 0);
  STAGE_CALL(DiverLShot3Draw, 0);
  STAGE_CALL(DiverLShot4Move, 0);
  STAGE_CALL(DiverLShot4Draw, 0);
  STAGE_CALL(DiverLShot5Move, 0);
  STAGE_CALL(DiverLShot5Draw, 0);
  STAGE_CALL(DiverRShot3Move, 0);
  STAGE_CALL(DiverRShot3Draw, 0);
  STAGE_CALL(DiverRShot4Move, 0);
  STAGE_CALL(DiverRShot4Draw, 0);
  STAGE_CALL(DiverRShot5Move, 0);
  STAGE_CALL(DiverRShot5Draw, 0);
  STAGE_CALL(GliderLShot3Move, 0);
  STAGE_CALL(GliderLShot3Draw, 0);
  STAGE_CALL(GliderLShot4Move, 0);
  STAGE_CALL(GliderLShot4Draw, 0);
  STAGE_CALL(GliderLShot5Move, 0);
  STAGE_CALL(GliderLShot5Draw, 0);
  STAGE_CALL(GliderRShot3Move, 0);
  STAGE_CALL(GliderRShot3Draw, 0);
  STAGE_CALL(GliderRShot4Move, 0);
  STAGE_CALL(GliderRShot4Draw, 0);
  STAGE_CALL(GliderRShot5Move, 0);
  STAGE_CALL(GliderRShot5Draw, 0);
}

// Zak9's shots 1 to 5, each called with one argument; Zak9RowsPass below covers shots 6 to 10.
void Zak9DropsPass() {
  STAGE_CALL(Zak9Shot1Move, 0);
  STAGE_CALL(Zak9Shot1Draw, 0);
  STAGE_CALL(Zak9Shot2Move, 0);
  STAGE_CALL(Zak9Shot2Draw, 0);
  STAGE_CALL(Zak9Shot3Move, 0);
  STAGE_CALL(Zak9Shot3Draw, 0);
  STAGE_CALL(Zak9Shot4Move, 0);
  STAGE_CALL(Zak9Shot4Draw, 0);
  STAGE_CALL(Zak9Shot5Move, 0);
  STAGE_CALL(Zak9Shot5Draw, 0);
}

// Shots 6 to 10 each take two arguments, both passed as 0.
void Zak9RowsPass() {
  STAGE_CALL(Zak9Shot6Move, 0, 0);
  STAGE_CALL(Zak9Shot6Draw, 0, 0);
  STAGE_CALL(Zak9Shot7Move, 0, 0);
  STAGE_CALL(Zak9Shot7Draw, 0, 0);
  STAGE_CALL(Zak9Shot8Move, 0, 0);
  STAGE_CALL(Zak9Shot8Draw, 0, 0);
  STAGE_CALL(Zak9Shot9Move, 0, 0);
  STAGE_CALL(Zak9Shot9Draw, 0, 0);
  STAGE_CALL(Zak9Shot10Move, 0, 0);
  STAGE_CALL(Zak9Shot10Draw, 0, 0);
}

// Shots 1 to 5 of Zak51A, then of Zak51B, the same ones Zak51ABPass fires.
void Zak51ABShotsPass() {
  STAGE_CALL(Zak51AShot1Move, 0);
  STAGE_CALL(Zak51AShot1Draw, 0);
  STAGE_CALL(Zak51AShot2Move, 0);
  STAGE_CALL(Zak51AShot2Draw, 0);
  STAGE_CALL(Zak51AShot3Move, 0);
  STAGE_CALL(Zak51AShot3Draw, 0);
  STAGE_CALL(Zak51AShot4Move, 0);
  STAGE_CALL(Zak51AShot4Draw, 0);
  STAGE_CALL(Zak51AShot5Move, 0);
  STAGE_CALL(Zak51AShot5Draw, 0);
  STAGE_CALL(Zak51BShot1Move, 0);
  STAGE_CALL(Zak51BShot1Draw, 0);
  STAGE_CALL(Zak51BShot2Move, 0);
  STAGE_CALL(Zak51BShot2Draw, 0);
  STAGE_CALL(Zak51BShot3Move, 0);
  STAGE_CALL(Zak51BShot3Draw, 0);
  STAGE_CALL(Zak51BShot4Move, 0);
  STAGE_CALL(Zak51BShot4Draw, 0);
  STAGE_CALL(Zak51BShot5Move, 0);
  STAGE_CALL(Zak51BShot5Draw, 0);
}

// Five shots for each swooper side, left side first.
void SwooperShotsPass() {
  STAGE_CALL(SwooperLShot1Move);
  STAGE_CALL(SwooperLShot1Draw);
  STAGE_CALL(SwooperLShot2Move);
  STAGE_CALL(SwooperLShot2Draw);
  STAGE_CALL(SwooperLShot3Move);
  STAGE_CALL(SwooperLShot3Draw);
  STAGE_CALL(SwooperLShot4Move);
  STAGE_CALL(SwooperLShot4Draw);
  STAGE_CALL(SwooperLShot5Move);
  STAGE_CALL(SwooperLShot5Draw);
  STAGE_CALL(SwooperRShot1Move);
  STAGE_CALL(SwooperRShot1Draw);
  STAGE_CALL(SwooperRShot2Move);
  STAGE_CALL(SwooperRShot2Draw);
  STAGE_CALL(SwooperRShot3Move);
  STAGE_CALL(SwooperRShot3Draw);
  STAGE_CALL(SwooperRShot4Move);
  STAGE_CALL(SwooperRShot4Draw);
  STAGE_CALL(SwooperRShot5Move);
  STAGE_CALL(SwooperRShot5Draw);
}

void Zak8ShotsPass() {
  STAGE_CALL(Zak8Shot1Move, 0);
  STAGE_CALL(Zak8Shot1Draw, 0);
  STAGE_CALL(Zak8Shot2Move, 0);
  STAGE_CALL(Zak8Shot2Draw, 0);
  STAGE_CALL(Zak8Shot3Move, 0);
  STAGE_CALL(Zak8Shot3Draw, 0);
}

// The power carrier is drawn before it moves, unlike the passes above, and its spawn test reads
// StageClock directly rather than a t handed in, so it sees any reset made earlier in the pass.
void PowerCarrierPass() {
  STAGE_CALL(PowerCarrierDraw);
  STAGE_CALL(PowerCarrierMove);
  if (LaterPowerCarrierWindow(StageClock)) STAGE_CALL(PowerCarrierSpawn);
}
