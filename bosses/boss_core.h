#pragma once
// The engines of the end bosses' hit, draw and defeat, and the rows that bind a boss to them.
// A boss's Draw draws its body and smoke with DrawBoss and then calls its Defeat; its Defeat
// runs DefeatBoss with its explosion tables and its end row.
#include <cstdint>

#include "bosses/records.h"
#include "enemies/records.h"  // LockMarker

namespace bosscore {

struct SmokeSpot {
  int32_t dx, dy;  // offset from the body's corner
};

// Smoke spots shown while 0 < hp <= below, each sliding (slideX, slideY) pixels per smoke
// frame: to the right for bosses 1 to 3, downwards for the others.
struct SmokeGroup {
  float below;
  int32_t slideX, slideY;
  int32_t count;  // spots used, up to 3
  SmokeSpot spots[3];
};

// How a boss looks: body picture and size, smoke strip (ten 80x80 cells) and its two smoke
// groups (the second drawn after the first), and the marker sets over whose locked markers
// the 60x60 lock-on sight is drawn, marker i of every set before marker i + 1 (a set left
// null shows no sight).
struct BossLook {
  const int32_t* body;
  int32_t w, h;
  const int32_t* smoke;
  SmokeGroup groups[2];
  LockMarker* sights[2] = {nullptr, nullptr};
  int32_t markers = 0;  // markers per set
};

// How a boss ends: explosion spreads (big explosions start 100 px, small ones 40 px left of
// the boss), the bonus factor paid as Lives * bonus per frame of the bonus window, the
// transition length, and the next scene for each course flag (-1: that flag is not tested)
// or unconditionally (-1: none).
struct BossEnd {
  int32_t spreadX;
  int32_t spreadY;       // big explosions
  int32_t spreadYSmall;  // small explosions
  int32_t bonus;
  int32_t transitionLength;
  int32_t sceneByFlag[3];
  int32_t unconditionalScene;
};

// Records a hit and plays the blast.
void HitBoss(BossState& boss);
// Body, hit flag, smoke and the smoke frame; the caller then calls its Defeat.
void DrawBoss(BossState& boss, const BossLook& look);
// One frame of the defeat; nothing while hp > 0.
void DefeatBoss(BossState& boss, ExplosionSlot (&big)[8], ExplosionSlot (&small)[6],
                const BossEnd& end);

}  // namespace bosscore

// Body pictures that no code loads: they stay 0 and draw from object slot 0.
inline int32_t Boss4Picture = 0;  // 400x300
inline int32_t Boss5Picture = 0;  // 380x460
inline int32_t Boss6Picture = 0;  // 460x400
inline int32_t Boss7Picture = 0;  // 500x400, also its fly-by before it enters
inline int32_t Boss8Picture = 0;  // 480x400
inline int32_t Boss5IntroPicture = 0;  // 480x480, flown up before boss 5 enters

// ---------------------------------------------------------------- the bosses
// Hit sets the hit flag and plays the blast (the collision passes call it); Draw draws the
// body and smoke, then runs the Defeat.
inline ExplosionSlot Boss1SmallBlasts[6];
inline ExplosionSlot Boss1BigBlasts[8];
inline ExplosionSlot Boss2SmallBlasts[6];
inline ExplosionSlot Boss2BigBlasts[8];
inline ExplosionSlot Boss3SmallBlasts[6];
inline ExplosionSlot Boss3BigBlasts[8];
inline ExplosionSlot Boss4SmallBlasts[6];
inline ExplosionSlot Boss4BigBlasts[8];
inline ExplosionSlot Boss5SmallBlasts[6];
inline ExplosionSlot Boss5BigBlasts[8];
inline ExplosionSlot Boss6SmallBlasts[6];
inline ExplosionSlot Boss6BigBlasts[8];
inline ExplosionSlot Boss7SmallBlasts[6];
inline ExplosionSlot Boss7BigBlasts[8];
inline ExplosionSlot Boss8SmallBlasts[6];
inline ExplosionSlot Boss8BigBlasts[8];

void Boss1Hit();
void Boss2Hit();
void Boss3Hit();
void Boss4Hit();
void Boss5Hit();
void Boss6Hit();
void Boss7Hit();
void Boss8Hit();
void Boss1Draw();
void Boss1Defeat();
void Boss2Draw();
void Boss2Defeat();
void Boss3Draw();
void Boss3Defeat();

// Bosses 4 to 8: their Draw also shows the lock-on sights over their marker sets, and
// their Defeat changes the scene without looking at the course.
void Boss4Draw();
void Boss4Defeat();
void Boss5Draw();
void Boss5Defeat();
void Boss6Draw();
void Boss6Defeat();
void Boss7Draw();
void Boss7Defeat();
void Boss8Draw();
void Boss8Defeat();
