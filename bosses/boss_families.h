#pragma once
// What the boss weapon families that drop, spread, bolt, fly as missiles, spin as blades,
// volley or diverge share beyond boss_weapons.h: the picture handles no code loads and the
// missile engine. Each family is one constant row in its template's source file and
// one-line operations bound to that template's engine; its tables and operations are
// declared in its family's header.
#include <cstdint>

#include "bosses/records.h"
#include "enemies/falling_kinds.h"  // ShotPicture: the 20x20 shot the bosses share with Zak9
#include "enemies/gunships.h"  // PairPicture: the pair cells the bosses share with the gunships
#include "world/contact.h"

// Picture handles that no code loads: they stay 0 and blit from object slot 0.
inline int32_t Boss1SpreadPicture = 0;
inline int32_t BigVolleyPictureA = 0;  // the big volleys of bosses 5 and 7
inline int32_t BigVolleyPictureB = 0;  // boss 6
inline int32_t BigVolleyPictureC = 0;  // boss 8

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
