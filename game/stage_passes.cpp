// The runs of moves and draws that several stage scripts share, in the order each stage runs
// them. A pass reports every call it makes to the call trace, as the stage scripts do.
#include "enemies/enemies.h"
#include "game/stage.h"

void Zak7Pass() {
  STAGE_CALL(Zak7AMove, 0);
  STAGE_CALL(Zak7ADraw, 0);
  STAGE_CALL(Zak7BMove, 0);
  STAGE_CALL(Zak7BDraw, 0);
}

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

void BeamShipsPass() {
  STAGE_CALL(BeamShipAMove);
  STAGE_CALL(BeamShipADraw);
  STAGE_CALL(BeamShipBMove);
  STAGE_CALL(BeamShipBDraw);
  STAGE_CALL(BeamShipCMove);
  STAGE_CALL(BeamShipCDraw);
}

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
