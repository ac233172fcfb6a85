#pragma once
// The boss weapon families that drop, spread, bolt, fly as missiles, spin as blades, volley
// or diverge: their engines' rows and the names of their operations that bosses.h does not
// already declare (the Fire and Launch operations nothing in the stages calls, and the
// families of bosses 2 and 3 that no stage runs). Each family is one constant row in its
// template's source file and one-line operations bound to that template's engine.
#include <cstdint>

#include "bosses/bosses.h"
#include "enemies/gunships.h"  // PairPicture: the pair cells the bosses share with the gunships
#include "world/contact.h"

// Picture handles that no code loads: they stay 0 and blit from object slot 0.
inline int32_t ShotPicture = 0;
inline int32_t Boss1SpreadPicture = 0;

// ---------------------------------------------------------------- falling pairs and trios

void Boss1PairsAFire(int slot, int first);
void Boss1PairsALaunch(int);
void Boss1PairsBFire(int slot, int first);
void Boss1PairsBLaunch(int);
void Boss1PairsCFire(int slot, int first);
void Boss1PairsCLaunch(int);
void Boss1PairsDFire(int slot, int first);
void Boss1PairsDLaunch(int);
void Boss2PairsADraw(int);
void Boss2PairsAFire(int slot, int first);
void Boss2PairsALaunch(int);
void Boss2PairsAMove(int);
void Boss2PairsBDraw(int);
void Boss2PairsBFire(int slot, int first);
void Boss2PairsBLaunch(int);
void Boss2PairsBMove(int);
void Boss3PairsADraw(int);
void Boss3PairsAFire(int slot, int first);
void Boss3PairsALaunch(int);
void Boss3PairsAMove(int);
void Boss3PairsBDraw(int);
void Boss3PairsBFire(int slot, int first);
void Boss3PairsBLaunch(int);
void Boss3PairsBMove(int);

void Boss1TriosAFire(int slot, int first);
void Boss1TriosALaunch(int);
void Boss1TriosBFire(int slot, int first);
void Boss1TriosBLaunch(int);
void Boss2TriosADraw(int);
void Boss2TriosAFire(int slot, int first);
void Boss2TriosALaunch(int);
void Boss2TriosAMove(int);
void Boss2TriosBDraw(int);
void Boss2TriosBFire(int slot, int first);
void Boss2TriosBLaunch(int);
void Boss2TriosBMove(int);

// ---------------------------------------------------------------- column spread

void Boss1SpreadFire(int slot, int first);
void Boss1SpreadLaunch(int);
void Boss2SpreadFire(int slot, int first);
void Boss2SpreadLaunch(int);

// ---------------------------------------------------------------- lightning bolt

void Boss2BoltAFire(int);
void Boss2BoltBFire(int);

// ---------------------------------------------------------------- missiles

void Boss1MissilesFire(int slot);
void Boss2MissilesFire(int slot);
void Boss2StraightMissileFire(int slot);
void Boss2DriftMissileAFire(int slot);
void Boss2DriftMissileBFire(int slot);
void Boss3MissilesAFire(int slot);
void Boss3MissilesBFire(int slot);
void Boss3MissilesBLaunch();
void Boss3MissilesCFire(int slot);

void Boss1LoopMissileAFire(int slot);
void Boss1LoopMissileBFire(int slot);
void Boss1LoopMissileBLaunch();
void Boss1LoopMissileCFire(int slot);
void Boss1LoopMissileCLaunch();
void Boss1LoopMissileDFire(int slot);
void Boss2EscortTrioFire(int slot);

// ---------------------------------------------------------------- rotating blades

void Boss2BladesAFire(int slot, int heading);
void Boss2BladesALaunch();
void Boss2BladesBFire(int slot, int heading);
void Boss2BladesBLaunch();
void Boss3BladesAFire(int slot, int heading);
void Boss3BladesALaunch();
void Boss3BladesBFire(int slot, int heading);
void Boss3BladesBLaunch();
void Boss3BladesCFire(int slot, int heading);
void Boss3BladesCLaunch();

// ---------------------------------------------------------------- volleys of fifty

void Boss1VolleyADraw(int);
void Boss1VolleyALaunch(int);
void Boss1VolleyAMove(int);
void Boss1VolleyBDraw(int);
void Boss1VolleyBLaunch(int);
void Boss1VolleyBMove(int);
void Boss2VolleyAFire(int slot, int first);
void Boss2VolleyBFire(int slot, int first);
void Boss2VolleyCFire(int slot, int first);
void Boss2VolleyDFire(int slot, int first);
void Boss2VolleyEFire(int slot, int first);
void Boss3VolleyADraw(int);
void Boss3VolleyAFire(int slot, int first);
void Boss3VolleyALaunch(int);
void Boss3VolleyAMove(int);
void Boss3VolleyBDraw(int);
void Boss3VolleyBFire(int slot, int first);
void Boss3VolleyBLaunch(int);
void Boss3VolleyBMove(int);
void Boss3VolleyCDraw(int);
void Boss3VolleyCFire(int slot, int first);
void Boss3VolleyCLaunch(int);
void Boss3VolleyCMove(int);
void Boss3VolleyDDraw(int);
void Boss3VolleyDFire(int slot, int first);
void Boss3VolleyDLaunch(int);
void Boss3VolleyDMove(int);
void Boss3VolleyEDraw(int);
void Boss3VolleyEFire(int slot, int first);
void Boss3VolleyELaunch(int);
void Boss3VolleyEMove(int);

// ---------------------------------------------------------------- diverging bombs

void Boss1BombsAFire(int);
void Boss1BombsBFire(int);
void Boss1BombsCFire(int);
void Boss2BombsADraw(int);
void Boss2BombsAFire(int);
void Boss2BombsAMove(int);
void Boss2BombsBDraw(int);
void Boss2BombsBFire(int);
void Boss2BombsBMove(int);
void Boss2BombsCDraw(int);
void Boss2BombsCFire(int);
void Boss2BombsCMove(int);
void Boss2BombsDDraw(int);
void Boss2BombsDFire(int);
void Boss2BombsDMove(int);
void Boss2BombsEDraw(int);
void Boss2BombsEFire(int);
void Boss2BombsEMove(int);
void Boss3BombsADraw(int);
void Boss3BombsAFire(int);
void Boss3BombsAMove(int);
void Boss3BombsBDraw(int);
void Boss3BombsBFire(int);
void Boss3BombsBMove(int);
void Boss3BombsCDraw(int);
void Boss3BombsCFire(int);
void Boss3BombsCMove(int);
void Boss3BombsDDraw(int);
void Boss3BombsDFire(int);
void Boss3BombsDMove(int);
void Boss3BombsEDraw(int);
void Boss3BombsEFire(int);
void Boss3BombsEMove(int);
void Boss3BombsFDraw(int);
void Boss3BombsFFire(int);
void Boss3BombsFMove(int);
void Boss3BombsGDraw(int);
void Boss3BombsGFire(int);
void Boss3BombsGMove(int);

// ---------------------------------------------------------------- missile engine
// Shared by the missile trios, straight and drifting missiles (missiles.cpp), and the escort
// trio (loop_missiles.cpp): lanes of 13 whole-pixel missiles that fly left, are freed only
// past the left edge, ignore the bomb, and cost 2,000 points on contact.
namespace bossmissile {

constexpr int Slots = MissileSlots;
constexpr int LeftGone = -60;  // freed at x <= this

struct Lane {
  MissileSlot* slots;      // 13
  int yOffset;             // start y = boss y (truncated) + this
  int stepY;               // written at Fire when dir is not 0
  int dir;                 // y += dir * stepY per Move; 0: the lane keeps its height
  const int32_t* picture;
  int srcH;                // the source rectangle is 0, 0, 60, srcH
};

struct Family {
  BossState* boss;
  int startX;   // start x = boss x (truncated) + this
  int stepX;
  int laneCount;
  Lane lanes[MissileLanes];
  ContactBoxInt box;  // on the ship's truncated corner
};

// The timed launcher: one Fire every four calls, slots 1 to 12, a cycle of 48 calls.
void Launch(int32_t& counter, void (*fire)(int));
// Arms slot k of every lane whose slot k is free.
void Fire(const Family& f, int k);
// One whole-pixel step of every active missile, the left-edge free test and contact.
void Move(const Family& f);
// Every active missile, index by index, the lanes after the first drawn before it.
void Draw(const Family& f);

}  // namespace bossmissile
