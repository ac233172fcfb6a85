#pragma once
// The enemy kinds: their slot records, their fixed tables and their operations.
//
// A kind is a global table of slots and operations named after it (Zak1ASpawn, Zak1AMove,
// Zak1ADraw, Zak1AHit); a kind that shoots owns shot-group tables with Fire/Move/Draw.
// Only the kinds' own operations and StageReset write these tables; the collision passes
// read x, y and noHit of every slot and call the Hit operations.
//
// Free slots wait at the park position: float records at x -500, y 2550 (the path kinds at
// y -2550 after a stage reset), integer records (markers, lasers, missiles) at x -500, y 500.
#include <cstdint>

// ---------------------------------------------------------------- records

// One slot of a small kind (and the single record of a gunship).
struct EnemyRecord {
  int32_t cycles;  // explosion cycles completed in the current death
  int32_t frame;   // explosion frame of the kinds that count it here
  int32_t spare;   // zeroed by a spawn; several kinds count their explosion frame here
  float x, y;      // top-left corner of the body
  float vx, vy;    // px/s, applied in the kind's own directions
  int32_t noHit;   // the collision passes skip the slot while not 0
  int32_t active;
  int32_t exploding;
};

// One slot of DiverL and DiverR: the EnemyRecord fields and one more word.
struct EnemyRecord44 {
  int32_t cycles;
  int32_t spare;
  int32_t unused;
  int32_t frame;
  float x, y;
  float vx, vy;
  int32_t noHit;
  int32_t active;
  int32_t exploding;
};

// One slot of a wave kind (Streamer, Hook, Zak12 and Zak4 kinds).
struct EnemyRecord48 {
  int32_t cycles;
  int32_t frame;       // explosion cell 0..7
  int32_t spawnTimer;  // counted by the kind's SpawnWave
  int32_t spare;
  float pathTimer;     // clock of the path script
  float x, y;
  float vx, vy;
  int32_t noHit;
  int32_t active;
  int32_t exploding;
};

// The lock-on marker of one slot of a lockable kind.
struct LockMarker {
  int32_t x, y;  // top-left of the 60x60 sight
  int32_t locked;
  int32_t spare;
};

// An enemy shot with a fixed velocity.
struct PlainShot {
  int32_t frame;
  int32_t launchTimer;
  float x, y;
  float vx, vy;
  int32_t spare;
  int32_t active;
};

// An enemy shot flying along an angle.
struct AimedShot {
  int32_t frame;
  int32_t launchTimer;
  float x, y;
  float spareA, spareB, spareC;
  float aimDx, aimDy;    // aim point minus start point
  float startX, startY;  // the start point, copied at Fire
  float angle;           // radians, 0 right, pi/2 down
  float speed;
  int32_t spare;
  int32_t active;
};

// One shot of the 25-shot timed fan of the Divers.
struct TimedAimedShot {
  int32_t frame;
  float x, y;
  int32_t spareA, spareB, spareC;
  int32_t timer;
  int32_t active;
  float aimDx, aimDy;
  float startX, startY;
  float angle;
  float speed;
};

// A row of five plain shots (Zak9's groups 6 to 10).
struct ShotRow {
  PlainShot shots[5];
};

// A growing laser or beam.
struct BeamState {
  int32_t length;  // pixels drawn
  int32_t x, y;
  float speed;     // px/s to the left
  int32_t spare;
  int32_t active;
};

// The single record of a mid-boss (the carriers) or a beam ship.
struct LargeEnemyState {
  int32_t cycles;
  int32_t spare;
  int32_t frame;
  int32_t trioLaunch;    // the Carrier's escort-trio launch counter
  int32_t schedule;      // the carrier's escort schedule, counted by the stage scripts only
  int32_t loopLaunchA;
  int32_t spareCounter;
  int32_t loopLaunchB;
  int32_t trioLaunchB, trioLaunchC, trioLaunchD;
  float x, y;
  float speedX, speedY;
  float scriptTimer;
  float hp;              // lowered by the player's weapons; read by the stage scripts
  int32_t noHit;
  int32_t active;
  int32_t exploding;     // stays set after a carrier's explosion until its next spawn
};

// One missile of an escort-trio lane.
struct EscortMissile {
  int32_t x, y;
  int32_t step;   // px per move, leftwards
  int32_t drift;  // px per move, up or down by lane
  int32_t active;
};

// One loop missile of the Carrier.
struct LoopMissileSlot {
  float pathTimer;
  int32_t x, y;
  int32_t step;
  int32_t active;
};

// ---------------------------------------------------------------- tables

// Small kinds of the side-scrolling stages.
inline EnemyRecord Zak1ATable[3];
inline EnemyRecord Zak2ATable[3];
inline EnemyRecord Zak3ATable[3];
inline LockMarker Zak2AMarkers[3];
inline LockMarker Zak3AMarkers[3];
inline EnemyRecord Zak7ATable[5];
inline AimedShot Zak7AShot1Table[5];
inline EnemyRecord Zak7BTable[5];
inline AimedShot Zak7BShot1Table[5];
inline EnemyRecord Zak1BTable[3];
inline AimedShot Zak1BShot1Table[3];
inline EnemyRecord Zak2BTable[3];
inline AimedShot Zak2BShot1Table[3];
inline EnemyRecord Zak3BTable[3];
inline AimedShot Zak3BShot1Table[3];
inline EnemyRecord Zak8Table[3];
inline PlainShot Zak8Shot1Table[3];
inline PlainShot Zak8Shot2Table[3];
inline PlainShot Zak8Shot3Table[3];

// DiverL and DiverR.
inline EnemyRecord44 DiverLTable[3];
inline LockMarker DiverLMarkers[3];
inline AimedShot DiverLShot1Table[4];
inline AimedShot DiverLShot2Table[5];
inline PlainShot DiverLShot3Table[3];
inline PlainShot DiverLShot4Table[3];
inline PlainShot DiverLShot5Table[3];
inline TimedAimedShot DiverLShot6Table[25];
inline EnemyRecord44 DiverRTable[3];
inline LockMarker DiverRMarkers[3];
inline AimedShot DiverRShot1Table[4];
inline AimedShot DiverRShot2Table[5];
inline PlainShot DiverRShot3Table[3];
inline PlainShot DiverRShot4Table[3];
inline PlainShot DiverRShot5Table[3];
inline TimedAimedShot DiverRShot6Table[25];

// Zak9.
inline EnemyRecord Zak9Table[3];
inline PlainShot Zak9Shot1Table[3];
inline PlainShot Zak9Shot2Table[3];
inline PlainShot Zak9Shot3Table[3];
inline PlainShot Zak9Shot4Table[3];
inline PlainShot Zak9Shot5Table[3];
inline ShotRow Zak9Shot6Table[3];
inline ShotRow Zak9Shot7Table[3];
inline ShotRow Zak9Shot8Table[3];
inline ShotRow Zak9Shot9Table[3];
inline ShotRow Zak9Shot10Table[3];

// GliderL and GliderR.
inline EnemyRecord GliderLTable[3];
inline LockMarker GliderLMarkers[3];
inline AimedShot GliderLShot1Table[4];
inline AimedShot GliderLShot2Table[5];
inline PlainShot GliderLShot3Table[3];
inline PlainShot GliderLShot4Table[3];
inline PlainShot GliderLShot5Table[3];
inline EnemyRecord GliderRTable[3];
inline LockMarker GliderRMarkers[3];
inline AimedShot GliderRShot1Table[4];
inline AimedShot GliderRShot2Table[5];
inline PlainShot GliderRShot3Table[3];
inline PlainShot GliderRShot4Table[3];
inline PlainShot GliderRShot5Table[3];

// DropperA and DropperB.
inline EnemyRecord DropperATable[3];
inline PlainShot DropperAShot1Table[3];
inline PlainShot DropperAShot2Table[3];
inline PlainShot DropperAShot3Table[3];
inline EnemyRecord DropperBTable[3];
inline PlainShot DropperBShot1Table[3];
inline PlainShot DropperBShot2Table[3];
inline PlainShot DropperBShot3Table[3];
inline PlainShot DropperBShot4Table[3];
inline PlainShot DropperBShot5Table[3];

// Zak51A and Zak51B.
inline EnemyRecord Zak51ATable[2];
inline PlainShot Zak51AShot1Table[2];
inline PlainShot Zak51AShot2Table[2];
inline PlainShot Zak51AShot3Table[2];
inline PlainShot Zak51AShot4Table[2];
inline PlainShot Zak51AShot5Table[2];
inline EnemyRecord Zak51BTable[2];
inline PlainShot Zak51BShot1Table[2];
inline PlainShot Zak51BShot2Table[2];
inline PlainShot Zak51BShot3Table[2];
inline PlainShot Zak51BShot4Table[2];
inline PlainShot Zak51BShot5Table[2];

// Narrow-field kinds. The Skimmers use the Swoopers' markers of the same side; the marker
// tables hold three markers for the three lock-on bolts.
inline EnemyRecord SwooperLTable[2];
inline EnemyRecord SwooperRTable[2];
inline EnemyRecord SkimmerLTable[2];
inline EnemyRecord SkimmerRTable[2];
inline LockMarker SwooperLMarkers[3];
inline LockMarker SwooperRMarkers[3];
inline EnemyRecord48 StreamerLTable[5];
inline EnemyRecord48 StreamerRTable[5];
inline PlainShot SwooperLShot1Table[2];
inline PlainShot SwooperLShot2Table[2];
inline PlainShot SwooperLShot3Table[2];
inline PlainShot SwooperLShot4Table[2];
inline PlainShot SwooperLShot5Table[2];
inline PlainShot SwooperRShot1Table[2];
inline PlainShot SwooperRShot2Table[2];
inline PlainShot SwooperRShot3Table[2];
inline PlainShot SwooperRShot4Table[2];
inline PlainShot SwooperRShot5Table[2];
inline PlainShot SkimmerLShot1Table[2];
inline PlainShot SkimmerLShot2Table[2];
inline PlainShot SkimmerLShot3Table[2];
inline PlainShot SkimmerLShot4Table[2];
inline PlainShot SkimmerLShot5Table[2];
inline PlainShot SkimmerRShot1Table[2];
inline PlainShot SkimmerRShot2Table[2];
inline PlainShot SkimmerRShot3Table[2];
inline PlainShot SkimmerRShot4Table[2];
inline PlainShot SkimmerRShot5Table[2];
inline PlainShot StreamerLShot1Table[5];
inline PlainShot StreamerLShot2Table[5];
inline PlainShot StreamerLShot3Table[5];
inline PlainShot StreamerLShot4Table[5];
inline PlainShot StreamerLShot5Table[5];
inline PlainShot StreamerRShot1Table[5];
inline PlainShot StreamerRShot2Table[5];
inline PlainShot StreamerRShot3Table[5];
inline PlainShot StreamerRShot4Table[5];
inline PlainShot StreamerRShot5Table[5];

// Hook kinds and their volleys.
inline EnemyRecord48 HookTopLTable[5];
inline AimedShot HookTopLShot1Table[4];
inline AimedShot HookTopLShot2Table[5];
inline EnemyRecord48 HookTopRTable[5];
inline AimedShot HookTopRShot1Table[4];
inline AimedShot HookTopRShot2Table[5];
inline EnemyRecord48 HookLowLTable[5];
inline AimedShot HookLowLShot1Table[4];
inline AimedShot HookLowLShot2Table[5];
inline EnemyRecord48 HookLowRTable[5];
inline AimedShot HookLowRShot1Table[4];
inline AimedShot HookLowRShot2Table[5];

// Zak12 kinds.
inline EnemyRecord48 Zak12ATable[5];
inline EnemyRecord48 Zak12BTable[5];
inline EnemyRecord48 Zak12CTable[5];
inline EnemyRecord48 Zak12DTable[5];
inline AimedShot Zak12AShot1Table[5];
inline AimedShot Zak12BShot1Table[5];
inline AimedShot Zak12CShot1Table[5];
inline AimedShot Zak12DShot1Table[5];

// Zak4 kinds, their markers and volleys.
inline EnemyRecord48 Zak4ATable[5];
inline EnemyRecord48 Zak4BTable[5];
inline EnemyRecord48 Zak4CTable[5];
inline EnemyRecord48 Zak4DTable[5];
inline LockMarker Zak4AMarkers[5];
inline LockMarker Zak4BMarkers[5];
inline LockMarker Zak4CMarkers[5];
inline LockMarker Zak4DMarkers[5];
inline AimedShot Zak4AShot1Table[4];
inline AimedShot Zak4AShot2Table[5];
inline AimedShot Zak4BShot1Table[4];
inline AimedShot Zak4BShot2Table[5];

// Gunships, their fans, rings, pairs, bombs and lasers.
inline EnemyRecord Zak50AState;
inline EnemyRecord Zak50BState;
inline EnemyRecord Zak51CState;
inline EnemyRecord Zak51DState;
inline AimedShot Zak50AShot1Table[25];
inline AimedShot Zak50BShot1Table[20];
inline AimedShot Zak50BShot2Table[20];
inline AimedShot Zak50BShot3Table[25];
inline AimedShot Zak50BShot4Table[25];
inline AimedShot Zak50BShot5Table[25];
inline AimedShot Zak51CShot1Table[20];
inline AimedShot Zak51CShot2Table[20];
inline AimedShot Zak51CShot3Table[25];
inline AimedShot Zak51CShot4Table[120];
inline PlainShot Zak51DShot1Table[4];
inline BeamState Zak51CBeam;
inline BeamState Zak51DBeam;

// The Carrier and its weapons.
inline LargeEnemyState CarrierState;
inline EscortMissile CarrierEscortTrioLane1[13];  // rising
inline EscortMissile CarrierEscortTrioLane2[13];  // sinking
inline EscortMissile CarrierEscortTrioLane3[13];  // straight
inline LoopMissileSlot CarrierLoopMissileATable[13];
inline LoopMissileSlot CarrierLoopMissileBTable[13];
inline PlainShot CarrierBombTable[4];

// Carrier variants B to D.
inline LargeEnemyState CarrierBState;
inline EscortMissile CarrierBEscortTrioLane1[13];
inline EscortMissile CarrierBEscortTrioLane2[13];
inline EscortMissile CarrierBEscortTrioLane3[13];
inline LargeEnemyState CarrierCState;
inline EscortMissile CarrierCEscortTrioLane1[13];
inline EscortMissile CarrierCEscortTrioLane2[13];
inline EscortMissile CarrierCEscortTrioLane3[13];
inline LargeEnemyState CarrierDState;
inline EscortMissile CarrierDEscortTrioLane1[13];
inline EscortMissile CarrierDEscortTrioLane2[13];
inline EscortMissile CarrierDEscortTrioLane3[13];

// Beam ships.
inline LargeEnemyState BeamShipAState;
inline BeamState BeamShipABeam1;
inline BeamState BeamShipABeam2;
inline PlainShot BeamShipABombTable[4];
inline LargeEnemyState BeamShipBState;
inline BeamState BeamShipBBeam1;
inline BeamState BeamShipBBeam2;
inline PlainShot BeamShipBBombTable[4];
inline LargeEnemyState BeamShipCState;
inline BeamState BeamShipCBeam1;
inline BeamState BeamShipCBeam2;
inline PlainShot BeamShipCBombTable[6];
inline LargeEnemyState BeamShipDState;
inline PlainShot BeamShipDBombTable[6];

// ---------------------------------------------------------------- operations

// Every table above back to its start values (a stage reset); draws the random start frames.
void EnemyTablesReset();

// Operations of the small kinds take one integer they ignore; those of the wave kinds,
// gunships, carriers and beam ships take none. Hit takes the slot index.

// Small kinds.
void Zak1ASpawn(int);
void Zak1AMove(int);
void Zak1ADraw(int);
void Zak1AHit(int slot);
void Zak2ASpawn(int);
void Zak2AMove(int);
void Zak2ADraw(int);
void Zak2AHit(int slot);
void Zak3ASpawn(int);
void Zak3AMove(int);
void Zak3ADraw(int);
void Zak3AHit(int slot);
void Zak7ASpawn(int);
void Zak7AMove(int);
void Zak7ADraw(int);
void Zak7AHit(int slot);
void Zak7AShot1Fire(int);
void Zak7AShot1Move(int);
void Zak7AShot1Draw(int);
void Zak7BSpawn(int);
void Zak7BMove(int);
void Zak7BDraw(int);
void Zak7BHit(int slot);
void Zak7BShot1Fire(int);
void Zak7BShot1Move(int);
void Zak7BShot1Draw(int);
void Zak1BSpawn(int);
void Zak1BMove(int);
void Zak1BDraw(int);
void Zak1BHit(int slot);
void Zak1BShot1Fire(int);
void Zak1BShot1Move(int);
void Zak1BShot1Draw(int);
void Zak2BSpawn(int);
void Zak2BMove(int);
void Zak2BDraw(int);
void Zak2BHit(int slot);
void Zak2BShot1Fire(int);
void Zak2BShot1Move(int);
void Zak2BShot1Draw(int);
void Zak3BSpawn(int);
void Zak3BMove(int);
void Zak3BDraw(int);
void Zak3BHit(int slot);
void Zak3BShot1Fire(int);
void Zak3BShot1Move(int);
void Zak3BShot1Draw(int);
void Zak8Spawn(int);
void Zak8Move(int);
void Zak8Draw(int);
void Zak8Hit(int slot);
void Zak8Shot1Fire(int);
void Zak8Shot1Move(int);
void Zak8Shot1Draw(int);
void Zak8Shot2Fire(int);
void Zak8Shot2Move(int);
void Zak8Shot2Draw(int);
void Zak8Shot3Fire(int);
void Zak8Shot3Move(int);
void Zak8Shot3Draw(int);

// Kinds of the stages that no scene enters: only their Hit is used in play (the collision
// passes test their free slots).
void DiverLHit(int slot);
void DiverRHit(int slot);
void Zak9Hit(int slot);
void GliderLHit(int slot);
void GliderRHit(int slot);
void DropperAHit(int slot);
void DropperBHit(int slot);
void Zak51AHit(int slot);
void Zak51BHit(int slot);
void SwooperLHit(int slot);
void SwooperRHit(int slot);
void SkimmerLHit(int slot);
void SkimmerRHit(int slot);
void HookTopLHit(int slot);
void HookTopRHit(int slot);
void HookLowLHit(int slot);
void HookLowRHit(int slot);

// Narrow-field kinds moved and drawn by stage 1.
void SkimmerLMove();
void SkimmerLDraw();
void SkimmerRMove();
void SkimmerRDraw();
void StreamerLMove();
void StreamerLDraw();
void StreamerLHit(int slot);
void StreamerRMove();
void StreamerRDraw();
void StreamerRHit(int slot);
void StreamerLShot1Move();
void StreamerLShot1Draw();
void StreamerLShot2Move();
void StreamerLShot2Draw();
void StreamerLShot3Move();
void StreamerLShot3Draw();
void StreamerLShot4Move();
void StreamerLShot4Draw();
void StreamerRShot1Move();
void StreamerRShot1Draw();
void StreamerRShot2Move();
void StreamerRShot2Draw();
void StreamerRShot3Move();
void StreamerRShot3Draw();
void StreamerRShot4Move();
void StreamerRShot4Draw();

// Hook volleys moved and drawn by stage 2.
void HookLowLShot1Move();
void HookLowLShot1Draw();
void HookLowLShot2Move();
void HookLowLShot2Draw();
void HookLowRShot1Move();
void HookLowRShot1Draw();
void HookLowRShot2Move();
void HookLowRShot2Draw();

// Zak4 kinds and their volleys.
void Zak4ASpawnWave();
void Zak4AMove();
void Zak4ADraw();
void Zak4AHit(int slot);
void Zak4AShot1Move();
void Zak4AShot1Draw();
void Zak4AShot2Move();
void Zak4AShot2Draw();
void Zak4BSpawnWave();
void Zak4BMove();
void Zak4BDraw();
void Zak4BHit(int slot);
void Zak4BShot1Move();
void Zak4BShot1Draw();
void Zak4BShot2Move();
void Zak4BShot2Draw();
void Zak4CSpawnWave();
void Zak4CMove();
void Zak4CDraw();
void Zak4CHit(int slot);
void Zak4DSpawnWave();
void Zak4DMove();
void Zak4DDraw();
void Zak4DHit(int slot);

// Zak12 kinds.
void Zak12ASpawnWave();
void Zak12AMove();
void Zak12ADraw();
void Zak12AHit(int slot);
void Zak12AShot1Move();
void Zak12AShot1Draw();
void Zak12BSpawnWave();
void Zak12BMove();
void Zak12BDraw();
void Zak12BHit(int slot);
void Zak12BShot1Move();
void Zak12BShot1Draw();
void Zak12CSpawnWave();
void Zak12CMove();
void Zak12CDraw();
void Zak12CHit(int slot);
void Zak12CShot1Move();
void Zak12CShot1Draw();
void Zak12DSpawnWave();
void Zak12DMove();
void Zak12DDraw();
void Zak12DHit(int slot);
void Zak12DShot1Move();
void Zak12DShot1Draw();

// Gunships.
void Zak50ASpawn();
void Zak50AMove();
void Zak50ADraw();
void Zak50AHit();
void Zak50AShot1Launch();
void Zak50AShot1Move();
void Zak50AShot1Draw();
void Zak50BSpawn();
void Zak50BMove();
void Zak50BDraw();
void Zak50BHit();
void Zak50BShot1Move();
void Zak50BShot1Draw();
void Zak50BShot2Move();
void Zak50BShot2Draw();
void Zak50BShot3Launch();
void Zak50BShot3Move();
void Zak50BShot3Draw();
void Zak50BShot4Move();
void Zak50BShot4Draw();
void Zak50BShot5Move();
void Zak50BShot5Draw();
void Zak51CSpawn();
void Zak51CMove();
void Zak51CDraw();
void Zak51CHit();
void Zak51CShot1Move();
void Zak51CShot1Draw();
void Zak51CShot2Move();
void Zak51CShot2Draw();
void Zak51CShot3Move();
void Zak51CShot3Draw();
void Zak51CBeamFire();
void Zak51CBeamMove();
void Zak51CBeamDraw();
void Zak51DSpawn();
void Zak51DMove();
void Zak51DDraw();
void Zak51DHit();
void Zak51DShot1Move();
void Zak51DShot1Draw();
void Zak51DBeamFire();
void Zak51DBeamMove();
void Zak51DBeamDraw();

// The Carrier and its weapons.
void CarrierSpawn();
void CarrierMove();
void CarrierDraw();
void CarrierHit();
void CarrierEscortTrioLaunch();
void CarrierEscortTrioMove();
void CarrierEscortTrioDraw();
void CarrierLoopMissileAMove();
void CarrierLoopMissileADraw();
void CarrierLoopMissileBMove();
void CarrierLoopMissileBDraw();
void CarrierBombMove();
void CarrierBombDraw();

// Carrier variants.
void CarrierBSpawn();
void CarrierBMove();
void CarrierBDraw();
void CarrierBHit();
void CarrierBEscortTrioLaunch();
void CarrierBEscortTrioMove();
void CarrierBEscortTrioDraw();
void CarrierCSpawn();
void CarrierCMove();
void CarrierCDraw();
void CarrierCHit();
void CarrierCEscortTrioLaunch();
void CarrierCEscortTrioMove();
void CarrierCEscortTrioDraw();
void CarrierDSpawn();
void CarrierDMove();
void CarrierDDraw();
void CarrierDHit();
void CarrierDEscortTrioLaunch();
void CarrierDEscortTrioMove();
void CarrierDEscortTrioDraw();

// Beam ships.
void BeamShipASpawn();
void BeamShipAMove();
void BeamShipADraw();
void BeamShipAHit();
void BeamShipABeam1Move();
void BeamShipABeam1Draw();
void BeamShipABeam2Move();
void BeamShipABeam2Draw();
void BeamShipBSpawn();
void BeamShipBMove();
void BeamShipBDraw();
void BeamShipBHit();
void BeamShipBBeam1Move();
void BeamShipBBeam1Draw();
void BeamShipBBeam2Move();
void BeamShipBBeam2Draw();
void BeamShipCSpawn();
void BeamShipCMove();
void BeamShipCDraw();
void BeamShipCHit();
void BeamShipCBeam1Move();
void BeamShipCBeam1Draw();
void BeamShipCBeam2Move();
void BeamShipCBeam2Draw();
void BeamShipDHit();
