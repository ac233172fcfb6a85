#pragma once
// The engines of the end bosses' hit, draw and defeat, and the rows that bind a boss to them.
// A boss's Draw draws its body and smoke with DrawBoss and then calls its Defeat; its Defeat
// runs DefeatBoss with its explosion tables and its end row.
#include <cstdint>

#include "bosses/records.h"

namespace bosscore {

struct SmokeSpot {
  int32_t dx, dy;  // offset from the body's corner
};

// How a boss looks: body picture and size, smoke strip (ten 80x80 cells) and the two pairs
// of smoke spots, the first shown while 0 < hp <= 90, the second while 0 < hp <= 70.
struct BossLook {
  const int32_t* body;
  int32_t w, h;
  const int32_t* smoke;
  SmokeSpot firstPair[2];
  SmokeSpot secondPair[2];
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
