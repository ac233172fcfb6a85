// The enemy part of the stage reset: every kind's body, shot, beam and missile table back to
// its start values, table by table in a fixed order, so the same seed always draws the same
// start frames.
#include "enemies/enemies.h"
#include "enemies/table_reset.h"
#include "world/park.h"

using namespace tablereset;

// Returns every enemy record of the stage to its start values by calling the table_reset helpers
// once per table: ResetBodies for slot tables, ResetBody for single records, ResetShots for shot
// tables, ResetBeam for lasers, ResetLarge for carriers and beam ships, and ResetMissiles for
// missile lanes. ResetShots' second argument picks how a shot's start frame is set: Zero, Rand7,
// Rand10, or the helper's default. Each kind resets its body and then its shots, except Zak12 and
// Zak50, whose bodies all come before any of their shots.
void EnemyTablesReset() {
  using enum StartFrame;
  ResetBodies(Zak1ATable);
  ResetBodies(Zak2ATable);
  ResetBodies(Zak3ATable);
  ResetBodies(Zak7ATable);
  // The Rand arguments draw in call order, so inserting, removing or swapping any such call
  // changes the start frames of every table reset after it.
  ResetShots(Zak7AShot1Table, Rand10);
  ResetBodies(Zak7BTable);
  ResetShots(Zak7BShot1Table, Rand10);
  ResetBodies(Zak1BTable);
  ResetShots(Zak1BShot1Table, Rand10);
  ResetBodies(Zak2BTable);
  // Zak2B, Zak3B and all three Zak8 shot tables start at frame zero instead of a drawn frame.
  ResetShots(Zak2BShot1Table, Zero);
  ResetBodies(Zak3BTable);
  ResetShots(Zak3BShot1Table, Zero);
  ResetBodies(Zak8Table);
  ResetShots(Zak8Shot1Table, Zero);
  ResetShots(Zak8Shot2Table, Zero);
  ResetShots(Zak8Shot3Table, Zero);

  // Each Diver side resets its body table and then six shot tables. The sixth is the only one
  // given no start-frame argument, so the helper's default applies.
  ResetBodies(DiverLTable);
  ResetShots(DiverLShot1Table, Rand10);
  ResetShots(DiverLShot2Table, Rand10);
  ResetShots(DiverLShot3Table, Rand10);
  ResetShots(DiverLShot4Table, Rand10);
  ResetShots(DiverLShot5Table, Rand10);
  ResetShots(DiverLShot6Table);
  ResetBodies(DiverRTable);
  ResetShots(DiverRShot1Table, Rand10);
  ResetShots(DiverRShot2Table, Rand10);
  ResetShots(DiverRShot3Table, Rand10);
  ResetShots(DiverRShot4Table, Rand10);
  ResetShots(DiverRShot5Table, Rand10);
  ResetShots(DiverRShot6Table);

  // All ten Zak9 groups, the ShotRow groups 6 to 10 included, go through the same ResetShots call
  // with Rand10.
  ResetBodies(Zak9Table);
  ResetShots(Zak9Shot1Table, Rand10);
  ResetShots(Zak9Shot2Table, Rand10);
  ResetShots(Zak9Shot3Table, Rand10);
  ResetShots(Zak9Shot4Table, Rand10);
  ResetShots(Zak9Shot5Table, Rand10);
  ResetShots(Zak9Shot6Table, Rand10);
  ResetShots(Zak9Shot7Table, Rand10);
  ResetShots(Zak9Shot8Table, Rand10);
  ResetShots(Zak9Shot9Table, Rand10);
  ResetShots(Zak9Shot10Table, Rand10);

  ResetBodies(GliderLTable);
  ResetShots(GliderLShot1Table, Rand10);
  ResetShots(GliderLShot2Table, Rand10);
  ResetShots(GliderLShot3Table, Rand10);
  ResetShots(GliderLShot4Table, Rand10);
  ResetShots(GliderLShot5Table, Rand10);
  ResetBodies(GliderRTable);
  ResetShots(GliderRShot1Table, Rand10);
  ResetShots(GliderRShot2Table, Rand10);
  ResetShots(GliderRShot3Table, Rand10);
  ResetShots(GliderRShot4Table, Rand10);
  ResetShots(GliderRShot5Table, Rand10);

  ResetBodies(DropperATable);
  ResetShots(DropperAShot1Table, Rand10);
  ResetShots(DropperAShot2Table, Rand10);
  ResetShots(DropperAShot3Table, Rand10);
  ResetBodies(DropperBTable);
  ResetShots(DropperBShot1Table, Rand10);
  ResetShots(DropperBShot2Table, Rand10);
  ResetShots(DropperBShot3Table, Rand10);
  ResetShots(DropperBShot4Table, Rand10);
  ResetShots(DropperBShot5Table, Rand10);

  ResetBodies(Zak51ATable);
  ResetShots(Zak51AShot1Table, Rand10);
  ResetShots(Zak51AShot2Table, Rand10);
  ResetShots(Zak51AShot3Table, Rand10);
  ResetShots(Zak51AShot4Table, Rand10);
  ResetShots(Zak51AShot5Table, Rand10);
  ResetBodies(Zak51BTable);
  ResetShots(Zak51BShot1Table, Rand10);
  ResetShots(Zak51BShot2Table, Rand10);
  ResetShots(Zak51BShot3Table, Rand10);
  ResetShots(Zak51BShot4Table, Rand10);
  ResetShots(Zak51BShot5Table, Rand10);

  ResetBodies(SwooperLTable);
  ResetShots(SwooperLShot1Table, Rand10);
  ResetShots(SwooperLShot2Table, Rand10);
  ResetShots(SwooperLShot3Table, Rand10);
  ResetShots(SwooperLShot4Table, Rand10);
  ResetShots(SwooperLShot5Table, Rand10);
  ResetBodies(SkimmerLTable);
  ResetShots(SkimmerLShot1Table, Rand10);
  ResetShots(SkimmerLShot2Table, Rand10);
  ResetShots(SkimmerLShot3Table, Rand10);
  ResetShots(SkimmerLShot4Table, Rand10);
  ResetShots(SkimmerLShot5Table, Rand10);
  // Streamer bodies pass ParkY, while the Hook, Zak12 and Zak4 bodies below pass -ParkY, so the
  // two sets are reset with opposite signs of the same value.
  ResetBodies(StreamerLTable, ParkY);
  ResetShots(StreamerLShot1Table, Rand10);
  ResetShots(StreamerLShot2Table, Rand10);
  ResetShots(StreamerLShot3Table, Rand10);
  ResetShots(StreamerLShot4Table, Rand10);
  ResetShots(StreamerLShot5Table, Rand10);

  ResetBodies(SwooperRTable);
  ResetShots(SwooperRShot1Table, Rand10);
  ResetShots(SwooperRShot2Table, Rand10);
  ResetShots(SwooperRShot3Table, Rand10);
  ResetShots(SwooperRShot4Table, Rand10);
  ResetShots(SwooperRShot5Table, Rand10);
  ResetBodies(SkimmerRTable);
  ResetShots(SkimmerRShot1Table, Rand10);
  ResetShots(SkimmerRShot2Table, Rand10);
  ResetShots(SkimmerRShot3Table, Rand10);
  ResetShots(SkimmerRShot4Table, Rand10);
  ResetShots(SkimmerRShot5Table, Rand10);
  ResetBodies(StreamerRTable, ParkY);
  ResetShots(StreamerRShot1Table, Rand10);
  ResetShots(StreamerRShot2Table, Rand10);
  ResetShots(StreamerRShot3Table, Rand10);
  ResetShots(StreamerRShot4Table, Rand10);
  ResetShots(StreamerRShot5Table, Rand10);

  // Hooks reset two shot tables for each side and height.
  ResetBodies(HookTopLTable, -ParkY);
  ResetShots(HookTopLShot1Table, Rand10);
  ResetShots(HookTopLShot2Table, Rand10);
  ResetBodies(HookTopRTable, -ParkY);
  ResetShots(HookTopRShot1Table, Rand10);
  ResetShots(HookTopRShot2Table, Rand10);
  ResetBodies(HookLowLTable, -ParkY);
  ResetShots(HookLowLShot1Table, Rand10);
  ResetShots(HookLowLShot2Table, Rand10);
  ResetBodies(HookLowRTable, -ParkY);
  ResetShots(HookLowRShot1Table, Rand10);
  ResetShots(HookLowRShot2Table, Rand10);

  // The four Zak12 body tables all reset before any Zak12 shot table; keep this order, since the
  // draws for the shots follow it.
  ResetBodies(Zak12ATable, -ParkY);
  ResetBodies(Zak12BTable, -ParkY);
  ResetBodies(Zak12CTable, -ParkY);
  ResetBodies(Zak12DTable, -ParkY);
  ResetShots(Zak12AShot1Table, Rand10);
  ResetShots(Zak12BShot1Table, Rand10);
  ResetShots(Zak12CShot1Table, Rand10);
  ResetShots(Zak12DShot1Table, Rand10);
  ResetBodies(Zak4ATable, -ParkY);
  ResetShots(Zak4AShot1Table, Rand10);
  ResetShots(Zak4AShot2Table, Rand10);
  ResetBodies(Zak4BTable, -ParkY);
  ResetShots(Zak4BShot1Table, Rand10);
  ResetShots(Zak4BShot2Table, Rand10);
  // Zak4C and Zak4D have body tables only.
  ResetBodies(Zak4CTable, -ParkY);
  ResetBodies(Zak4DTable, -ParkY);

  // Zak50 and Zak51C shots start from Rand7, while Zak51D's single shot table uses Rand10.
  ResetBody(Zak50AState);
  ResetBody(Zak50BState);
  ResetShots(Zak50BShot1Table, Rand7);
  ResetShots(Zak50BShot2Table, Rand7);
  ResetShots(Zak50BShot3Table, Rand7);
  ResetShots(Zak50BShot4Table, Rand7);
  ResetShots(Zak50BShot5Table, Rand7);
  ResetShots(Zak50AShot1Table, Rand7);
  ResetBody(Zak51CState);
  // Each Zak51C/D beam and each beam-ship beam is a single BeamState reset by ResetBeam.
  ResetBeam(Zak51CBeam);
  ResetShots(Zak51CShot1Table, Rand7);
  ResetShots(Zak51CShot2Table, Rand7);
  ResetShots(Zak51CShot3Table, Rand7);
  ResetShots(Zak51CShot4Table, Rand7);
  ResetBody(Zak51DState);
  ResetBeam(Zak51DBeam);
  ResetShots(Zak51DShot1Table, Rand10);

  // The second ResetLarge argument is the starting hit points, as the BeamShipD call shows by
  // passing the record's own hp back in that place: carriers start at 280 and beam ships at 9.
  ResetLarge(CarrierState, 280.0f);
  ResetMissiles(CarrierEscortTrioLane1);
  ResetMissiles(CarrierEscortTrioLane2);
  ResetMissiles(CarrierEscortTrioLane3);
  // Only the first carrier has loop missile tables and a bomb table. CarrierB, C and D reset just
  // their record and three escort lanes.
  ResetMissiles(CarrierLoopMissileATable);
  ResetMissiles(CarrierLoopMissileBTable);
  ResetShots(CarrierBombTable, Rand10);
  ResetLarge(BeamShipAState, 9.0f);
  ResetBeam(BeamShipABeam1);
  ResetBeam(BeamShipABeam2);
  ResetShots(BeamShipABombTable, Rand10);
  ResetLarge(BeamShipBState, 9.0f);
  ResetBeam(BeamShipBBeam1);
  ResetBeam(BeamShipBBeam2);
  ResetShots(BeamShipBBombTable, Rand10);
  ResetLarge(BeamShipCState, 9.0f);
  ResetBeam(BeamShipCBeam1);
  ResetBeam(BeamShipCBeam2);
  ResetShots(BeamShipCBombTable, Rand10);
  ResetLarge(BeamShipDState, BeamShipDState.hp);  // BeamShipD's hit points are not in use
  // BeamShipD has no beams to reset, only its bomb table.
  ResetShots(BeamShipDBombTable, Rand10);
  ResetLarge(CarrierBState, 280.0f);
  ResetMissiles(CarrierBEscortTrioLane1);
  ResetMissiles(CarrierBEscortTrioLane2);
  ResetMissiles(CarrierBEscortTrioLane3);
  ResetLarge(CarrierCState, 280.0f);
  ResetMissiles(CarrierCEscortTrioLane1);
  ResetMissiles(CarrierCEscortTrioLane2);
  ResetMissiles(CarrierCEscortTrioLane3);
  ResetLarge(CarrierDState, 280.0f);
  ResetMissiles(CarrierDEscortTrioLane1);
  ResetMissiles(CarrierDEscortTrioLane2);
  ResetMissiles(CarrierDEscortTrioLane3);
}
