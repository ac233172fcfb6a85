// StageReset and BossReset: every table free and parked, the hit points per record, what
// StageReset keeps, and the random start frames drawn from the seed in the listed order.
#include <cmath>

#include "engine/random.h"
#include "game/background.h"
#include "support/stage.h"
#include "weapons/lockon.h"
#include "weapons/powerup.h"
#include "weapons/weapons.h"

namespace {

class ResetTest : public StageFrameTest {
protected:
  // Puts nonzero values into every field the checks read, across enemy, shot, missile, marker,
  // bolt, beam and boss records, so that each reset's work shows.
  static void Dirty() {
    for (EnemyRecord& e : Zak1ATable) e = EnemyRecord{2, 3, 4, 10, 20, 30, 40, 1, 1, 1};
    for (EnemyRecord48& e : Zak4ATable) e.active = e.exploding = e.spawnTimer = 7;
    for (EnemyRecord48& e : StreamerRTable) e.spawnTimer = 7;
    for (AimedShot& s : Zak50AShot1Table) s.active = s.launchTimer = 5;
    for (EscortMissile& m : CarrierEscortTrioLane2) m = EscortMissile{100, 100, 10, 3, 1};
    for (LockMarker& m : Zak4CMarkers) m = LockMarker{5, 6, 1, 0};
    for (LockOnBolt& b : Boss6LockOnTableB) b.active = 1, b.startTimer = 4.0f;
    for (PlayerShot& s : MainShotUpTable) s = PlayerShot{300, 200, 20, 4, 1};
    CarrierState = LargeEnemyState{};
    CarrierState.hp = 12.0f;
    CarrierState.exploding = 1;
    CarrierState.schedule = 700;
    BeamShipDState.hp = 5.0f;
    Zak51CBeam = BeamState{120, 10, 10, 520.0f, 0, 1};
    Boss2State.attackCounter = 900;
    Boss2State.launchCounters[6] = 40;
    Boss2State.hp = 3.0f;
    for (auto& lane : Boss1MissilesTable)
      for (MissileSlot& m : lane) m.active = 1, m.stepX = 20;
  }
};

// Records end inactive and parked at (-500, 2550), path kinds at y -2550 and escort missiles at
// (-500, 500); bolt start timers and shot steps are left as they were.
TEST_F(ResetTest, StageResetFreesAndParksEveryKindOfTable) {
  Dirty();
  StageReset();
  for (const EnemyRecord& e : Zak1ATable) {
    EXPECT_EQ(e.active + e.exploding + e.cycles + e.frame + e.noHit, 0);
    EXPECT_EQ(e.x, -500.0f);
    EXPECT_EQ(e.y, 2550.0f);
  }
  for (const EnemyRecord48& e : Zak4ATable) {
    EXPECT_EQ(e.active + e.exploding + e.spawnTimer, 0);
    EXPECT_EQ(e.y, -2550.0f);  // the path kinds wait above the field
  }
  for (const EnemyRecord48& e : StreamerRTable) {
    EXPECT_EQ(e.spawnTimer, 0);
    EXPECT_EQ(e.y, 2550.0f);
  }
  for (const AimedShot& s : Zak50AShot1Table) {
    EXPECT_EQ(s.active + s.launchTimer, 0);
    // The start frame is drawn at random, so only its range is checked.
    EXPECT_LT(s.frame, 7);
    EXPECT_FLOAT_EQ(s.angle, static_cast<float>(-3.0 * M_PI / 180.0));
  }
  for (const EscortMissile& m : CarrierEscortTrioLane2) {
    EXPECT_EQ(m.active, 0);
    EXPECT_EQ(m.x, -500);
    EXPECT_EQ(m.y, 500);
  }
  for (const LockMarker& m : Zak4CMarkers) EXPECT_EQ(m.locked, 0);
  for (const LockOnBolt& b : Boss6LockOnTableB) {
    EXPECT_EQ(b.active, 0);
    EXPECT_EQ(b.startTimer, 4.0f);  // kept
  }
  for (const PlayerShot& s : MainShotUpTable) {
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(s.dx, 20);  // the fire routines set the steps
  }
  EXPECT_EQ(Zak51CBeam.active + Zak51CBeam.length, 0);
  EXPECT_EQ(Zak51CBeam.y, 500);
}

// All four carriers get 280 hit points and beam ships A to C get 9; D keeps the 5 that Dirty gave
// it.
TEST_F(ResetTest, StageResetGivesHitPointsPerRecord) {
  Dirty();
  StageReset();
  for (const LargeEnemyState* carrier : {&CarrierState, &CarrierBState, &CarrierCState,
                                         &CarrierDState}) {
    EXPECT_EQ(carrier->hp, 280.0f);
    EXPECT_EQ(carrier->exploding, 0);
    EXPECT_EQ(carrier->schedule, 0);
  }
  for (const LargeEnemyState* ship : {&BeamShipAState, &BeamShipBState, &BeamShipCState})
    EXPECT_EQ(ship->hp, 9.0f);
  EXPECT_EQ(BeamShipDState.hp, 5.0f);  // no hit points in use: left alone
}

// Score, lives, bombs, levels, pick-ups, ship position and StageClock2 survive. StageClock and the
// frame counter are zeroed, pause, game over, invincibility and bomb are ended, the ship is alive
// and both ready flags are up.
TEST_F(ResetTest, StageResetKeepsWhatAGameCarriesAndEndsWhatAStageLeftRunning) {
  Score = 123456;
  HiScore = 200000;
  Lives = 47;
  BombStock = 2;
  WeaponLevel1 = 1;
  WeaponLevel2 = 1;
  PickupCount = 3;
  PlayerX = 321.0f;
  PlayerY = 123.0f;
  StageClock2 = 400.0f;
  StageClock = 900.0f;
  StageFrameCounter = 77;
  Pause = GameOver = 1;
  PlayerAlive = 0;
  PlayerInvincible = 1;
  BulletClear = 1;
  BombReadyA = BombReadyB = 0;
  BombCounter = 30;
  StageReset();
  EXPECT_EQ(Score, 123456);
  EXPECT_EQ(HiScore, 200000);
  EXPECT_EQ(Lives, 47);
  EXPECT_EQ(BombStock, 2);
  EXPECT_EQ(WeaponLevel1 + WeaponLevel2, 2);
  EXPECT_EQ(PickupCount, 3);
  EXPECT_EQ(PlayerX, 321.0f);
  EXPECT_EQ(PlayerY, 123.0f);
  EXPECT_EQ(StageClock2, 400.0f);
  EXPECT_EQ(StageClock, 0.0f);
  EXPECT_EQ(StageFrameCounter, 0);
  EXPECT_EQ(Pause + GameOver + PlayerInvincible + BulletClear + BombCounter, 0);
  EXPECT_EQ(PlayerAlive, 1);
  EXPECT_EQ(BombReadyA + BombReadyB, 2);
}

// Boss 1 waits at (-640, -800), the rest at (-500, 2550), with hit points from 620 to 1220.
// Counters are zeroed and missiles freed with their steps kept.
TEST_F(ResetTest, BossResetGivesEveryBossItsHitPointsAndWaitingPlace) {
  Dirty();
  BossReset();
  struct Case {
    const BossState* boss;
    float x, y, hp;
  };
  const Case cases[] = {
      {&Boss1State, -640, -800, 620},  {&Boss2State, -500, 2550, 720},
      {&Boss3State, -500, 2550, 1020}, {&Boss4State, -500, 2550, 800},
      {&Boss5State, -500, 2550, 1000}, {&Boss6State, -500, 2550, 1000},
      {&Boss7State, -500, 2550, 1000}, {&Boss8State, -500, 2550, 1220},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.boss->x, c.x);
    EXPECT_EQ(c.boss->y, c.y);
    EXPECT_EQ(c.boss->hp, c.hp);
    EXPECT_EQ(c.boss->attackCounter, 0);
    for (int32_t counter : c.boss->launchCounters) EXPECT_EQ(counter, 0);
  }
  for (const auto& lane : Boss1MissilesTable) {
    for (const MissileSlot& m : lane) {
      EXPECT_EQ(m.active, 0);
      EXPECT_EQ(m.stepX, 20);  // steps are kept
    }
  }
  for (const PlainShot& s : Boss2SpreadTable) EXPECT_EQ(s.frame, 0);
  EXPECT_EQ(Boss1Cannon.step + Boss1Cannon.active, 0);
  EXPECT_EQ(Boss1Intro.x, -2550.0f);
}

// Counts the draws a reset makes from the random source by replaying the generator.
int DrawsBetween(uint32_t seed, uint32_t stateAfter) {
  SeedRand(seed);
  for (int n = 0; n < 100000; ++n) {
    if (RandomState == stateAfter) return n;
    Rand();
  }
  return -1;
}

// StageReset seeds from FixedSeconds() and draws 736 numbers.
TEST_F(ResetTest, StageResetSeedsFromTheClockAndDrawsTheStartFramesInTableOrder) {
  StageReset();
  // 736 start frames: every small-kind, narrow-field, hook, wave and gunship shot slot
  // and the carrier and beam-ship bombs.
  EXPECT_EQ(DrawsBetween(static_cast<uint32_t>(FixedSeconds()), RandomState), 736);
  SeedRand(static_cast<uint32_t>(FixedSeconds()));
  // Replaying the same seed shows the first draws go, in order, to this table as Rand() % 10,
  // while Zak2BShot1Table gets 0 frames.
  for (const AimedShot& s : Zak7AShot1Table) EXPECT_EQ(s.frame, Rand() % 10);  // first table
  for (const AimedShot& s : Zak2BShot1Table) EXPECT_EQ(s.frame, 0);
}

// StageReset reseeds from the same seconds and BossReset draws on from there, so running the pair
// again over dirtied tables reproduces the start frames and the stars.
TEST_F(ResetTest, SameSecondGivesTheSameTables) {
  StageReset();
  BossReset();
  const StarRecord firstStar = StarTable[0];
  int32_t frames[25];
  for (int i = 0; i < 25; ++i) frames[i] = Zak51CShot3Table[i].frame;
  Dirty();
  StageReset();
  BossReset();
  for (int i = 0; i < 25; ++i) EXPECT_EQ(Zak51CShot3Table[i].frame, frames[i]);
  EXPECT_EQ(StarTable[0].x, firstStar.x);
  EXPECT_EQ(StarTable[0].y, firstStar.y);
}

// BossReset does not reseed: it draws 5186 start frames and then four numbers per star (kind % 7,
// x % 640, y % 480, speed 100 + % 100).
TEST_F(ResetTest, BossResetDrawsStartFramesThenScattersTheStars) {
  SeedRand(99);
  BossReset();
  // 5186 start frames of the boss tables, then four numbers per star.
  EXPECT_EQ(DrawsBetween(99, RandomState), 5186 + StarCount * 4);
  SeedRand(99);
  // Skips to the point just before the last star's four draws.
  for (int i = 0; i < 5186 + 4 * (StarCount - 1); ++i) Rand();
  const StarRecord& last = StarTable[StarCount - 1];
  EXPECT_EQ(last.kind, Rand() % 7);
  EXPECT_EQ(last.x, static_cast<float>(Rand() % 640));
  EXPECT_EQ(last.y, static_cast<float>(Rand() % 480));
  EXPECT_EQ(last.speed, static_cast<float>(100 + Rand() % 100));
}

}  // namespace
