// The boss reset of the tables: every boss record, intro, cannon and weapon table back to its
// start values, boss by boss in a fixed order, so the same seed always draws the same start
// frames.
#include <initializer_list>

#include "bosses/bosses.h"
#include "enemies/table_reset.h"
#include "world/park.h"

using namespace tablereset;

namespace {

// Clears the whole record first, so counters, clocks, noHit and hitFlag all start at zero. Only
// position and hit points are set after that.
void ResetBoss(BossState& boss, float x, float y, float hp) {
  // The clear must come before the three assignments, or it would wipe them out again.
  boss = BossState{};
  boss.x = x;
  boss.y = y;
  boss.hp = hp;
}

// N is deduced from the array, so each boss's small and big blast tables can have their own
// length.
template <size_t N>
void ResetBlasts(ExplosionSlot (&table)[N]) {
  // Each blast is set to frame 0 and moved to the park position; the loop takes a reference so it
  // writes the table itself.
  for (ExplosionSlot& e : table) e = ExplosionSlot{0, ParkX, ParkY};
}

}  // namespace

// Gives every boss, intro, cannon and weapon table its start values. The calls are in a fixed
// order: moving a Rand7 or Rand10 call would change which start frame each table draws from a
// given seed.
void BossTablesReset() {
  using enum StartFrame;
  // Only the intros of bosses 1, 5 and 7 are reset here; each goes to (-2550, 2550) with spare and
  // speed at zero.
  for (BossIntro* intro : {&Boss1Intro, &Boss5Intro, &Boss7Intro}) {
    *intro = BossIntro{-2550.0f, 2550.0f, 0.0f, 0.0f};
  }

  // Boss 1 is the only boss that starts at its own point, (-640, -800), rather than at the park
  // position. It has 620 hit points.
  ResetBoss(Boss1State, -640.0f, -800.0f, 620.0f);
  // The cannon starts at step 0, inactive, at the integer park position.
  Boss1Cannon = CannonState{0, ParkIntX, ParkIntY, 0};
  // ResetMissiles takes no start-frame argument, unlike ResetShots.
  ResetMissiles(Boss1MissilesTable);
  ResetMissiles(Boss1LoopMissileATable);
  ResetMissiles(Boss1LoopMissileBTable);
  ResetMissiles(Boss1LoopMissileCTable);
  ResetMissiles(Boss1LoopMissileDTable);
  // Rand10 is the start frame for most shot tables; the muzzle and fan tables below use Rand7
  // instead.
  ResetShots(Boss1PairsATable, Rand10);
  ResetShots(Boss1PairsBTable, Rand10);
  ResetShots(Boss1PairsCTable, Rand10);
  ResetShots(Boss1PairsDTable, Rand10);
  ResetShots(Boss1Aimed5ATable, Rand10);
  ResetShots(Boss1Aimed5BTable, Rand10);
  // The muzzle and the three fan tables of boss 1 all take Rand7.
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
  // Blasts are reset last for every boss, after all of that boss's weapon tables.
  ResetBlasts(Boss1SmallBlasts);
  ResetBlasts(Boss1BigBlasts);

  // Boss 2 and every later boss start at the park position. Hit points rise from 720 here to 1020
  // for boss 3 and 1220 for boss 8.
  ResetBoss(Boss2State, ParkX, ParkY, 720.0f);
  ResetMissiles(Boss2EscortTrioTable);
  ResetShots(Boss2BladesATable, Rand7);
  ResetShots(Boss2BladesBTable, Rand7);
  // Boss 2's spread is the only table reset with Zero rather than a random start frame.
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

  // Boss 3 has the most hit points of the first three bosses, at 1020.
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

  // Boss 4 has 800 hit points and no missile tables in its reset.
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

  // Bosses 5, 6 and 7 all reset to 1000 hit points.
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

  // Boss 6 resets its pairs and its ring of thirty as well as its volleys and bombs.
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

  // Boss 7 has two pair tables and two rings of twelve.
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

  // Boss 8 has the most hit points, at 1220, and only volleys, one ring and bombs.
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
}
