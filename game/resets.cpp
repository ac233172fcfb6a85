// StageReset and BossReset: every per-stage table back to its start values. The random start
// frames of the shot tables are drawn table by table and slot by slot in the listed order,
// so the same seed always gives the same tables.
#include <ctime>

#include "bosses/bosses.h"
#include "engine/random.h"
#include "enemies/enemies.h"
#include "game/background.h"
#include "game/game.h"
#include "game/player.h"
#include "game/powerup.h"
#include "game/scenes.h"
#include "game/stage.h"
#include "weapons/lockon.h"
#include "weapons/weapons.h"

namespace {

// A free angle-driven record points 3 degrees above the x axis.
const float FreeAngle = static_cast<float>(-3.0 * 3.141592653589793 / 180.0);

constexpr float ParkX = -500.0f;
constexpr float ParkY = 2550.0f;
constexpr int32_t ParkIntX = -500;
constexpr int32_t ParkIntY = 500;

// How a table's start animation frame is chosen.
enum class StartFrame { Zero, Rand10, Rand7 };

int32_t DrawStartFrame(StartFrame mode) {
  switch (mode) {
    case StartFrame::Rand10: return Rand() % 10;
    case StartFrame::Rand7: return Rand() % 7;
    case StartFrame::Zero: break;
  }
  return 0;
}

// ---- enemy bodies ----

// A record back to its start values, waiting at the park position.
template <typename Record>
void ResetBody(Record& e, float parkY = ParkY) {
  e = Record{};
  e.x = ParkX;
  e.y = parkY;
}

template <size_t N>
void ResetBodies(EnemyRecord (&table)[N]) {
  for (EnemyRecord& e : table) ResetBody(e);
}

template <size_t N>
void ResetBodies(EnemyRecord44 (&table)[N]) {
  for (EnemyRecord44& e : table) ResetBody(e);
}

// The Streamer kinds park at y 2550, the path kinds (Hook, Zak12, Zak4) at y -2550.
template <size_t N>
void ResetBodies(EnemyRecord48 (&table)[N], float parkY) {
  for (EnemyRecord48& e : table) ResetBody(e, parkY);
}

void ResetGunship(EnemyRecord& e) { ResetBody(e); }

void ResetLarge(LargeEnemyState& e, float hp) {
  ResetBody(e);
  e.hp = hp;
}

// ---- shots ----

void ResetShot(PlainShot& s, StartFrame mode) {
  s = PlainShot{};
  s.frame = DrawStartFrame(mode);
  s.x = ParkX;
  s.y = ParkY;
}

template <size_t N>
void ResetShots(PlainShot (&table)[N], StartFrame mode) {
  for (PlainShot& s : table) ResetShot(s, mode);
}

template <size_t N>
void ResetShots(ShotRow (&table)[N], StartFrame mode) {
  for (ShotRow& row : table)
    for (PlainShot& s : row.shots) ResetShot(s, mode);
}

template <size_t N>
void ResetShots(AimedShot (&table)[N], StartFrame mode) {
  for (AimedShot& s : table) {
    s = AimedShot{};
    s.frame = DrawStartFrame(mode);
    s.x = ParkX;
    s.y = ParkY;
    s.angle = FreeAngle;
  }
}

template <size_t N>
void ResetShots(TimedAimedShot (&table)[N]) {
  for (TimedAimedShot& s : table) {
    s = TimedAimedShot{};
    s.x = ParkX;
    s.y = ParkY;
    s.angle = FreeAngle;
  }
}

template <size_t N>
void ResetShots(AimedShot64 (&table)[N], StartFrame mode) {
  for (AimedShot64& s : table) {
    s = AimedShot64{};
    s.frame = DrawStartFrame(mode);
    s.x = ParkX;
    s.y = ParkY;
    s.angle = FreeAngle;
  }
}

void ResetBeam(BeamState& b) {
  b.length = 0;
  b.x = ParkIntX;
  b.y = ParkIntY;
  b.speed = 0.0f;
  b.active = 0;
}

// Missiles keep their steps; only position and flag (and the loop clock) are reset.
template <size_t N>
void ResetMissiles(EscortMissile (&table)[N]) {
  for (EscortMissile& m : table) {
    m.x = ParkIntX;
    m.y = ParkIntY;
    m.active = 0;
  }
}

template <size_t N>
void ResetMissiles(LoopMissileSlot (&table)[N]) {
  for (LoopMissileSlot& m : table) {
    m.pathTimer = 0.0f;
    m.x = ParkIntX;
    m.y = ParkIntY;
    m.active = 0;
  }
}

template <size_t N>
void ResetMissiles(MissileSlot (&table)[N]) {
  for (MissileSlot& m : table) {
    m.pathTimer = 0.0f;
    m.x = ParkIntX;
    m.y = ParkIntY;
    m.active = 0;
  }
}

template <size_t L, size_t N>
void ResetMissiles(MissileSlot (&lanes)[L][N]) {
  for (auto& lane : lanes) ResetMissiles(lane);
}

template <size_t N>
void ResetBlasts(ExplosionSlot (&table)[N]) {
  for (ExplosionSlot& e : table) e = ExplosionSlot{0, ParkX, ParkY};
}

// ---- lock-on ----

template <size_t N>
void ResetMarkers(LockMarker (&table)[N]) {
  for (LockMarker& m : table) m = LockMarker{ParkIntX, ParkIntY, 0, 0};
}

template <size_t N>
void ResetBolts(LockOnBolt (&table)[N]) {
  for (LockOnBolt& b : table) {
    b.tag = 0;
    b.x = ParkX;
    b.y = ParkY;
    b.spare1 = 0;
    b.spare2 = 0;
    b.active = 0;
    b.dx = b.dy = 0.0f;
    b.launchDx = b.launchDy = 0.0f;
    b.angle = FreeAngle;
    b.speed = 0.0f;  // startTimer keeps its value
  }
}

template <size_t N>
void ResetPlayerShots(PlayerShot (&table)[N]) {
  for (PlayerShot& s : table) {
    s.x = ParkIntX;
    s.y = ParkIntY;
    s.active = 0;  // dx and dy are set by the fire routines
  }
}

void ResetBoss(BossState& boss, float x, float y, float hp) {
  boss = BossState{};
  boss.x = x;
  boss.y = y;
  boss.hp = hp;
}

void ResetEnemyTables() {
  using enum StartFrame;
  ResetBodies(Zak1ATable);
  ResetBodies(Zak2ATable);
  ResetBodies(Zak3ATable);
  ResetBodies(Zak7ATable);
  ResetShots(Zak7AShot1Table, Rand10);
  ResetBodies(Zak7BTable);
  ResetShots(Zak7BShot1Table, Rand10);
  ResetBodies(Zak1BTable);
  ResetShots(Zak1BShot1Table, Rand10);
  ResetBodies(Zak2BTable);
  ResetShots(Zak2BShot1Table, Zero);
  ResetBodies(Zak3BTable);
  ResetShots(Zak3BShot1Table, Zero);
  ResetBodies(Zak8Table);
  ResetShots(Zak8Shot1Table, Zero);
  ResetShots(Zak8Shot2Table, Zero);
  ResetShots(Zak8Shot3Table, Zero);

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
  ResetBodies(Zak4CTable, -ParkY);
  ResetBodies(Zak4DTable, -ParkY);

  ResetGunship(Zak50AState);
  ResetGunship(Zak50BState);
  ResetShots(Zak50BShot1Table, Rand7);
  ResetShots(Zak50BShot2Table, Rand7);
  ResetShots(Zak50BShot3Table, Rand7);
  ResetShots(Zak50BShot4Table, Rand7);
  ResetShots(Zak50BShot5Table, Rand7);
  ResetShots(Zak50AShot1Table, Rand7);
  ResetGunship(Zak51CState);
  ResetBeam(Zak51CBeam);
  ResetShots(Zak51CShot1Table, Rand7);
  ResetShots(Zak51CShot2Table, Rand7);
  ResetShots(Zak51CShot3Table, Rand7);
  ResetShots(Zak51CShot4Table, Rand7);
  ResetGunship(Zak51DState);
  ResetBeam(Zak51DBeam);
  ResetShots(Zak51DShot1Table, Rand10);

  ResetLarge(CarrierState, 280.0f);
  ResetMissiles(CarrierEscortTrioLane1);
  ResetMissiles(CarrierEscortTrioLane2);
  ResetMissiles(CarrierEscortTrioLane3);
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

}  // namespace

void StageReset() {
  const std::time_t now = StageResetClock ? StageResetClock() : std::time(nullptr);
  SeedRand(static_cast<uint32_t>(now));

  PowerCarrier.x = ParkX;
  PowerCarrier.y = ParkY;
  PowerCarrier.speed = 0.0f;
  PowerCarrier.active = 0;
  PowerCarrier.hit = 0;

  StageFrameCounter = 0;
  PlayerVX = 0.0f;
  PlayerVY = 0.0f;
  IntroFlag = 0;
  MainFireCounter = 0;
  SecondFireCounter = 0;
  PlayerInvincible = 0;
  InvincibleTimer = 0;
  BombReadyA = 1;
  BombReadyB = 1;
  BulletClear = 0;
  BombCounter = 0;
  TimeLeft = 800;
  StageClock = 0.0f;
  PlayerAlive = 1;
  TimeUp = 0;
  Pause = 0;
  GameOver = 0;
  TimedMode = 0;

  LockSight = LockSightRecord{ParkIntX, ParkIntY, 0, 0};

  ResetMarkers(Zak2AMarkers);
  ResetMarkers(Zak3AMarkers);
  ResetMarkers(DiverLMarkers);
  ResetMarkers(DiverRMarkers);
  ResetMarkers(GliderLMarkers);
  ResetMarkers(GliderRMarkers);
  ResetMarkers(SwooperLMarkers);
  ResetMarkers(SwooperRMarkers);
  ResetMarkers(Zak4AMarkers);
  ResetMarkers(Zak4BMarkers);
  ResetMarkers(Zak4CMarkers);
  ResetMarkers(Zak4DMarkers);
  ResetMarkers(Boss1MarkersA);
  ResetMarkers(Boss1MarkersB);
  ResetMarkers(Boss2MarkersA);
  ResetMarkers(Boss2MarkersB);
  ResetMarkers(Boss3MarkersA);
  ResetMarkers(Boss3MarkersB);
  ResetMarkers(Boss4MarkersA);
  ResetMarkers(Boss4MarkersB);
  ResetMarkers(Boss5MarkersA);
  ResetMarkers(Boss5MarkersB);
  ResetMarkers(Boss6MarkersA);
  ResetMarkers(Boss6MarkersB);
  ResetMarkers(Boss7MarkersA);
  ResetMarkers(Boss7MarkersB);
  ResetMarkers(Boss8MarkersA);
  ResetMarkers(Boss8MarkersB);

  ResetBolts(DiverLLockOnTable);
  ResetBolts(Zak2ALockOnTable);
  ResetBolts(Zak3ALockOnTable);
  ResetBolts(DiverRLockOnTable);
  ResetBolts(GliderLLockOnTable);
  ResetBolts(GliderRLockOnTable);
  ResetBolts(SwooperLLockOnTable);
  ResetBolts(SwooperRLockOnTable);
  ResetBolts(Zak4ALockOnTable);
  ResetBolts(Zak4BLockOnTable);
  ResetBolts(Zak4CLockOnTable);
  ResetBolts(Zak4DLockOnTable);
  ResetBolts(Boss1LockOnTableA);
  ResetBolts(Boss1LockOnTableB);
  ResetBolts(Boss2LockOnTableA);
  ResetBolts(Boss2LockOnTableB);
  ResetBolts(Boss3LockOnTableA);
  ResetBolts(Boss3LockOnTableB);
  ResetBolts(Boss4LockOnTableA);
  ResetBolts(Boss4LockOnTableB);
  ResetBolts(Boss5LockOnTableA);
  ResetBolts(Boss5LockOnTableB);
  ResetBolts(Boss6LockOnTableA);
  ResetBolts(Boss6LockOnTableB);
  ResetBolts(Boss7LockOnTableA);
  ResetBolts(Boss7LockOnTableB);
  ResetBolts(Boss8LockOnTableA);
  ResetBolts(Boss8LockOnTableB);

  for (BurstParticle& p : PlayerBurst) {
    const BurstParticle kept = p;
    p = BurstParticle{};
    p.unused0 = kept.unused0;
    p.unused1 = kept.unused1;
    p.unused2 = kept.unused2;
    p.unused3 = kept.unused3;
    p.x = ParkX;
    p.y = ParkY;
    p.angle = FreeAngle;
  }

  for (BombFragment& f : BombFragmentTable) {
    f.x = ParkIntX;
    f.y = ParkIntY;
    f.speed = 0;
    f.active = 0;
    f.dx = 0.0f;
    f.dy = 0.0f;
    f.angle = FreeAngle;
  }

  ResetPlayerShots(SecondShotTable);
  ResetPlayerShots(SecondShotUpTable);
  ResetPlayerShots(SecondShotDownTable);
  ResetPlayerShots(SecondShotSteepUpTable);
  ResetPlayerShots(SecondShotSteepDownTable);
  ResetPlayerShots(ThirdShotTable);
  ResetPlayerShots(ThirdShotLeftTable);
  ResetPlayerShots(ThirdShotRightTable);
  ResetPlayerShots(MainShotTable);
  ResetPlayerShots(MainShotUpTable);
  ResetPlayerShots(MainShotDownTable);
  ResetPlayerShots(SpareShotLeftTable);
  ResetPlayerShots(SpareShotRightTable);

  for (ParadeRecord& r : EndingParade) {
    r.counter = 0;
    r.x = ParkX;
    r.y = ParkY;
    r.speed = 0.0f;
    r.cleared = 0;
  }

  ResetEnemyTables();
}

void BossReset() {
  using enum StartFrame;
  for (BossIntro* intro : {&Boss1Intro, &Boss5Intro, &Boss7Intro}) {
    *intro = BossIntro{-2550.0f, 2550.0f, 0.0f, 0.0f};
  }

  ResetBoss(Boss1State, -640.0f, -800.0f, 620.0f);
  Boss1Cannon = CannonState{0, ParkIntX, ParkIntY, 0};
  ResetMissiles(Boss1MissilesTable);
  ResetMissiles(Boss1LoopMissileATable);
  ResetMissiles(Boss1LoopMissileBTable);
  ResetMissiles(Boss1LoopMissileCTable);
  ResetMissiles(Boss1LoopMissileDTable);
  ResetShots(Boss1PairsATable, Rand10);
  ResetShots(Boss1PairsBTable, Rand10);
  ResetShots(Boss1PairsCTable, Rand10);
  ResetShots(Boss1PairsDTable, Rand10);
  ResetShots(Boss1Aimed5ATable, Rand10);
  ResetShots(Boss1Aimed5BTable, Rand10);
  ResetShots(Boss1MuzzleTable, Rand7);
  ResetShots(Boss1Fan5ATable, Rand7);
  ResetShots(Boss1Fan5BTable, Rand7);
  ResetShots(Boss1Fan7Table, Rand7);
  ResetShots(Boss1TriosATable, Rand10);
  ResetShots(Boss1TriosBTable, Rand10);
  ResetShots(Boss1SpreadTable, Rand10);
  ResetShots(Boss1VolleyATable, Rand10);
  ResetShots(Boss1VolleyBTable, Rand10);
  ResetShots(Boss1BombsATable, Rand10);
  ResetShots(Boss1BombsBTable, Rand10);
  ResetShots(Boss1BombsCTable, Rand10);
  ResetBlasts(Boss1SmallBlasts);
  ResetBlasts(Boss1BigBlasts);

  ResetBoss(Boss2State, ParkX, ParkY, 720.0f);
  ResetMissiles(Boss2EscortTrioTable);
  ResetShots(Boss2BladesATable, Rand7);
  ResetShots(Boss2BladesBTable, Rand7);
  ResetShots(Boss2SpreadTable, Zero);
  ResetShots(Boss2BoltATable, Rand10);
  ResetShots(Boss2BoltBTable, Rand10);
  ResetMissiles(Boss2StraightMissileTable);
  ResetMissiles(Boss2DriftMissileATable);
  ResetMissiles(Boss2DriftMissileBTable);
  ResetMissiles(Boss2MissilesTable);
  ResetShots(Boss2PairsATable, Rand10);
  ResetShots(Boss2PairsBTable, Rand10);
  ResetShots(Boss2Ring12ATable, Rand10);
  ResetShots(Boss2Ring12BTable, Rand10);
  ResetShots(Boss2TriosATable, Rand10);
  ResetShots(Boss2TriosBTable, Rand10);
  ResetShots(Boss2VolleyATable, Rand10);
  ResetShots(Boss2VolleyBTable, Rand10);
  ResetShots(Boss2VolleyCTable, Rand10);
  ResetShots(Boss2VolleyDTable, Rand10);
  ResetShots(Boss2VolleyETable, Rand10);
  ResetShots(Boss2BombsATable, Rand10);
  ResetShots(Boss2BombsBTable, Rand10);
  ResetShots(Boss2BombsCTable, Rand10);
  ResetShots(Boss2BombsDTable, Rand10);
  ResetShots(Boss2BombsETable, Rand10);
  ResetBlasts(Boss2SmallBlasts);
  ResetBlasts(Boss2BigBlasts);

  ResetBoss(Boss3State, ParkX, ParkY, 1020.0f);
  ResetShots(Boss3BladesATable, Rand7);
  ResetShots(Boss3BladesBTable, Rand7);
  ResetShots(Boss3BladesCTable, Rand7);
  ResetMissiles(Boss3MissilesATable);
  ResetMissiles(Boss3MissilesBTable);
  ResetMissiles(Boss3MissilesCTable);
  ResetShots(Boss3Fan5ATable, Rand7);
  ResetShots(Boss3Fan5BTable, Rand7);
  ResetShots(Boss3Fan5CTable, Rand7);
  ResetShots(Boss3Fan7ATable, Rand7);
  ResetShots(Boss3Fan7BTable, Rand7);
  ResetShots(Boss3Fan7CTable, Rand7);
  ResetShots(Boss3PairsATable, Rand10);
  ResetShots(Boss3PairsBTable, Rand10);
  ResetShots(Boss3Ring20Table, Rand10);
  ResetShots(Boss3Ring30Table, Rand10);
  ResetShots(Boss3VolleyATable, Rand10);
  ResetShots(Boss3VolleyBTable, Rand10);
  ResetShots(Boss3VolleyCTable, Rand10);
  ResetShots(Boss3VolleyDTable, Rand10);
  ResetShots(Boss3VolleyETable, Rand10);
  ResetShots(Boss3BombsATable, Rand10);
  ResetShots(Boss3BombsBTable, Rand10);
  ResetShots(Boss3BombsCTable, Rand10);
  ResetShots(Boss3BombsDTable, Rand10);
  ResetShots(Boss3BombsETable, Rand10);
  ResetShots(Boss3BombsFTable, Rand10);
  ResetShots(Boss3BombsGTable, Rand10);
  ResetBlasts(Boss3SmallBlasts);
  ResetBlasts(Boss3BigBlasts);

  ResetBoss(Boss4State, ParkX, ParkY, 800.0f);
  ResetShots(Boss4Fan3ATable, Rand7);
  ResetShots(Boss4Fan3BTable, Rand7);
  ResetShots(Boss4PairsATable, Rand10);
  ResetShots(Boss4PairsBTable, Rand10);
  ResetShots(Boss4PairsCTable, Rand10);
  ResetShots(Boss4Ring12ATable, Rand10);
  ResetShots(Boss4Ring12BTable, Rand10);
  ResetShots(Boss4VolleyATable, Rand10);
  ResetShots(Boss4VolleyBTable, Rand10);
  ResetShots(Boss4VolleyCTable, Rand10);
  ResetShots(Boss4VolleyDTable, Rand10);
  ResetShots(Boss4VolleyETable, Rand10);
  ResetShots(Boss4VolleyFTable, Rand10);
  ResetShots(Boss4VolleyGTable, Rand10);
  ResetShots(Boss4BombsATable, Rand10);
  ResetShots(Boss4BombsBTable, Rand10);
  ResetShots(Boss4BombsCTable, Rand10);
  ResetShots(Boss4BombsDTable, Rand10);
  ResetShots(Boss4BombsETable, Rand10);
  ResetShots(Boss4BombsFTable, Rand10);
  ResetShots(Boss4BombsGTable, Rand10);
  ResetShots(Boss4BombsHTable, Rand10);
  ResetShots(Boss4BombsITable, Rand10);
  ResetBlasts(Boss4SmallBlasts);
  ResetBlasts(Boss4BigBlasts);

  ResetBoss(Boss5State, ParkX, ParkY, 1000.0f);
  ResetShots(Boss5Fan7ATable, Rand7);
  ResetShots(Boss5Fan7BTable, Rand7);
  ResetShots(Boss5Fan5ATable, Rand7);
  ResetShots(Boss5Fan5BTable, Rand7);
  ResetShots(Boss5VolleyATable, Rand10);
  ResetShots(Boss5VolleyBTable, Rand10);
  ResetShots(Boss5VolleyCTable, Rand10);
  ResetShots(Boss5VolleyDTable, Rand10);
  ResetShots(Boss5VolleyETable, Rand10);
  ResetShots(Boss5VolleyFTable, Rand10);
  ResetShots(Boss5VolleyGTable, Rand10);
  ResetShots(Boss5BombsATable, Rand10);
  ResetShots(Boss5BombsBTable, Rand10);
  ResetShots(Boss5BombsCTable, Rand10);
  ResetShots(Boss5BombsDTable, Rand10);
  ResetShots(Boss5BombsETable, Rand10);
  ResetShots(Boss5BombsFTable, Rand10);
  ResetShots(Boss5BombsGTable, Rand10);
  ResetShots(Boss5BombsHTable, Rand10);
  ResetShots(Boss5BombsITable, Rand10);
  ResetBlasts(Boss5SmallBlasts);
  ResetBlasts(Boss5BigBlasts);

  ResetBoss(Boss6State, ParkX, ParkY, 1000.0f);
  ResetShots(Boss6PairsATable, Rand10);
  ResetShots(Boss6PairsBTable, Rand10);
  ResetShots(Boss6VolleyATable, Rand10);
  ResetShots(Boss6VolleyBTable, Rand10);
  ResetShots(Boss6VolleyCTable, Rand10);
  ResetShots(Boss6VolleyDTable, Rand10);
  ResetShots(Boss6VolleyETable, Rand10);
  ResetShots(Boss6VolleyFTable, Rand10);
  ResetShots(Boss6VolleyGTable, Rand10);
  ResetShots(Boss6Ring30Table, Rand10);
  ResetShots(Boss6BombsATable, Rand10);
  ResetShots(Boss6BombsBTable, Rand10);
  ResetShots(Boss6BombsCTable, Rand10);
  ResetShots(Boss6BombsDTable, Rand10);
  ResetShots(Boss6BombsETable, Rand10);
  ResetShots(Boss6BombsFTable, Rand10);
  ResetShots(Boss6BombsGTable, Rand10);
  ResetShots(Boss6BombsHTable, Rand10);
  ResetShots(Boss6BombsITable, Rand10);
  ResetBlasts(Boss6SmallBlasts);
  ResetBlasts(Boss6BigBlasts);

  ResetBoss(Boss7State, ParkX, ParkY, 1000.0f);
  ResetShots(Boss7PairsATable, Rand10);
  ResetShots(Boss7PairsBTable, Rand10);
  ResetShots(Boss7Ring12ATable, Rand10);
  ResetShots(Boss7Ring12BTable, Rand10);
  ResetShots(Boss7VolleyATable, Rand10);
  ResetShots(Boss7VolleyBTable, Rand10);
  ResetShots(Boss7VolleyCTable, Rand10);
  ResetShots(Boss7VolleyDTable, Rand10);
  ResetShots(Boss7VolleyETable, Rand10);
  ResetShots(Boss7VolleyFTable, Rand10);
  ResetShots(Boss7VolleyGTable, Rand10);
  ResetShots(Boss7BombsATable, Rand10);
  ResetShots(Boss7BombsBTable, Rand10);
  ResetShots(Boss7BombsCTable, Rand10);
  ResetShots(Boss7BombsDTable, Rand10);
  ResetShots(Boss7BombsETable, Rand10);
  ResetShots(Boss7BombsFTable, Rand10);
  ResetShots(Boss7BombsGTable, Rand10);
  ResetShots(Boss7BombsHTable, Rand10);
  ResetShots(Boss7BombsITable, Rand10);
  ResetBlasts(Boss7SmallBlasts);
  ResetBlasts(Boss7BigBlasts);

  ResetBoss(Boss8State, ParkX, ParkY, 1220.0f);
  ResetShots(Boss8VolleyATable, Rand10);
  ResetShots(Boss8VolleyBTable, Rand10);
  ResetShots(Boss8VolleyCTable, Rand10);
  ResetShots(Boss8VolleyDTable, Rand10);
  ResetShots(Boss8VolleyETable, Rand10);
  ResetShots(Boss8Ring30Table, Rand10);
  ResetShots(Boss8BombsATable, Rand10);
  ResetShots(Boss8BombsBTable, Rand10);
  ResetShots(Boss8BombsCTable, Rand10);
  ResetShots(Boss8BombsDTable, Rand10);
  ResetShots(Boss8BombsETable, Rand10);
  ResetShots(Boss8BombsFTable, Rand10);
  ResetShots(Boss8BombsGTable, Rand10);
  ResetShots(Boss8BombsHTable, Rand10);
  ResetShots(Boss8BombsITable, Rand10);
  ResetBlasts(Boss8SmallBlasts);
  ResetBlasts(Boss8BigBlasts);

  for (StarRecord& star : StarTable) {
    star.kind = Rand() % 7;
    star.x = static_cast<float>(Rand() % 640);
    star.y = static_cast<float>(Rand() % 480);
    star.yDrift = 0.0f;
    star.speed = static_cast<float>(100 + Rand() % 100);
  }
}
