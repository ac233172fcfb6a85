// The weapons' part of the stage reset: the lock-on sight, every marker and bolt of the
// lock-on weapon, the bomb's fragments and the player's shot tables.
#include "enemies/enemies.h"
#include "enemies/table_reset.h"
#include "weapons/lockon.h"
#include "weapons/player_shots.h"
#include "weapons/weapons.h"
#include "world/park.h"

using tablereset::ResetMarkers;

namespace {

// Frees each bolt of the table: untagged, inactive, parked at ParkX, ParkY, with zero steps,
// launch vector and speed, and the heading FreeAngle. spare0 and spare3 are not written.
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

// dx and dy keep their values: the fire routines set them.
template <size_t N>
void ResetPlayerShots(PlayerShot (&table)[N]) {
  // Park moves each record to its waiting point, and any field that Park does not write keeps its
  // value.
  for (PlayerShot& s : table) Park(s);
}

}  // namespace

// Frees the sight, the markers of every lockable kind and boss set, and every bolt table. The
// sight's corner goes back to the parked point, and LockOnAcquire and BossLockOnAcquire test
// against that point until LockOnSightDraw writes a new one.
void LockOnReset() {
  LockSight = LockSightRecord{ParkIntX, ParkIntY, 0, 0};

  // The twelve lockable kinds come first, in the order of SightRows, then both marker sets of each
  // of the eight bosses.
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

  // No bolt table depends on another, so the order here, with DiverL first, changes nothing.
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
}

// Frees all 80 fragments: each becomes inactive, with speed 0, steps cleared, heading FreeAngle,
// and its corner at the integer waiting point.
void BombReset() {
  for (BombFragment& f : BombFragmentTable) {
    f.x = ParkIntX;
    f.y = ParkIntY;
    f.speed = 0;
    f.active = 0;
    f.dx = 0.0f;
    f.dy = 0.0f;
    f.angle = FreeAngle;
  }
}

// Parks the same thirteen tables the shot pass moves. The order differs from that pass, which does
// not matter because each table stands alone.
void PlayerShotsReset() {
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
}
