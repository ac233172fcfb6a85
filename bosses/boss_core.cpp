// The end bosses' hit, draw and defeat: one engine each, bound to every boss by a constant
// row of its pictures, smoke spots, explosion spreads, bonus and next scenes.
#include "bosses/boss_core.h"

#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "world/flow.h"
#include "world/pictures.h"
#include "world/score.h"
#include "world/sounds.h"
#include "world/state.h"

namespace bosscore {

void HitBoss(BossState& boss) {
  boss.hitFlag = 1;
  elSound::Play(BlastSound, -1);
}

namespace {

void DrawSmokeSpot(const BossState& boss, const BossLook& look, const SmokeSpot& spot) {
  const int f = boss.frame;
  const int bx = static_cast<int>(boss.x);
  const int by = static_cast<int>(boss.y);
  elDraw::Put(bx + spot.dx + 28 * f, by + spot.dy, *look.smoke, 80 * f, 0, 80 * f + 80, 80);
}

// One explosion table of a defeat frame: draw where the last frame placed it, animate, then
// place it anew about the boss (x drawn before y).
template <size_t N>
void Explode(ExplosionSlot (&slots)[N], const BossState& boss, int32_t picture, int size,
             int cells, int spreadX, int left, int spreadY) {
  for (ExplosionSlot& e : slots) {
    elDraw::Put(static_cast<int>(e.x), static_cast<int>(e.y), picture, size * e.frame, 0,
                size * e.frame + size, size);
    e.frame += 1;
    if (e.frame > cells - 1) e.frame = 0;
    e.x = static_cast<float>(Rand() % spreadX - left) + boss.x;
    e.y = static_cast<float>(Rand() % spreadY) + boss.y;
  }
}

}  // namespace

void DrawBoss(BossState& boss, const BossLook& look) {
  elDraw::Put(static_cast<int>(boss.x), static_cast<int>(boss.y), *look.body, 0, 0, look.w,
              look.h);
  if (boss.hitFlag > 0) boss.hitFlag = 0;
  if (boss.hp > 0.0f && boss.hp <= 90.0f) {
    DrawSmokeSpot(boss, look, look.firstPair[0]);
    DrawSmokeSpot(boss, look, look.firstPair[1]);
  }
  if (boss.hp > 0.0f && boss.hp <= 70.0f) {
    DrawSmokeSpot(boss, look, look.secondPair[0]);
    DrawSmokeSpot(boss, look, look.secondPair[1]);
  }
  boss.frame += 1;
  if (boss.frame > 9) boss.frame = 0;
}

void DefeatBoss(BossState& boss, ExplosionSlot (&big)[8], ExplosionSlot (&small)[6],
                const BossEnd& end) {
  if (boss.hp > 0.0f) return;
  Explode(big, boss, Bbak1Picture, 160, 4, end.spreadX, 100, end.spreadY);
  Explode(small, boss, Zbak1bPicture, 60, 10, end.spreadX, 40, end.spreadYSmall);
  elSound::Play(BlastSound, -1);
  boss.defeatTimer += 10.0f * FrameTime;
  if (boss.defeatTimer > 20.0f && boss.defeatTimer < 60.0f) {
    // The stage bonus goes straight to the score: no cap, no high score.
    AddScoreUncapped(int64_t{Lives} * end.bonus);
  }
  if (boss.defeatTimer > 50.0f && boss.defeatTimer < 60.0f) elSound::StopMidi();
  if (boss.defeatTimer > 70.0f) {
    StageReset();
    BossReset();
    IntroFlag = 1;
    for (int flag = 0; flag < 3; ++flag) {
      if (end.sceneByFlag[flag] >= 0 && CourseFlags[flag] > 0) {
        ChangeScene(end.sceneByFlag[flag], 3, end.transitionLength);
      }
    }
    if (end.unconditionalScene >= 0) ChangeScene(end.unconditionalScene, 3, end.transitionLength);
  }
}

}  // namespace bosscore

// ---------------------------------------------------------------- members

namespace {

using bosscore::BossEnd;
using bosscore::BossLook;

constexpr int None = -1;

const BossLook Boss1Look{&Boss1Picture, 400, 300, &Zbak3bPicture,
                         {{120, 70}, {120, 150}}, {{200, 20}, {200, 200}}};
const BossLook Boss2Look{&Boss2Picture, 400, 300, &Zbak4bPicture,
                         {{120, 50}, {120, 170}}, {{200, 0}, {280, 220}}};
const BossLook Boss3Look{&Boss3Picture, 400, 300, &Zbak3bPicture,
                         {{120, 70}, {120, 150}}, {{200, 20}, {200, 200}}};

// Boss 1 leads to the ending on the one-stage course and to stage 2 on the others.
constexpr BossEnd Boss1End{440, 360, 360, 1000, 30, {10, 3, 3}, None};
constexpr BossEnd Boss2End{440, 280, 280, 2000, 30, {None, 10, 4}, None};
constexpr BossEnd Boss3End{460, 320, 320, 3000, 30, {None, None, 10}, None};

}  // namespace

void Boss1Hit() { bosscore::HitBoss(Boss1State); }
void Boss2Hit() { bosscore::HitBoss(Boss2State); }
void Boss3Hit() { bosscore::HitBoss(Boss3State); }
void Boss4Hit() { bosscore::HitBoss(Boss4State); }
void Boss5Hit() { bosscore::HitBoss(Boss5State); }
void Boss6Hit() { bosscore::HitBoss(Boss6State); }
void Boss7Hit() { bosscore::HitBoss(Boss7State); }
void Boss8Hit() { bosscore::HitBoss(Boss8State); }

void Boss1Draw() {
  bosscore::DrawBoss(Boss1State, Boss1Look);
  Boss1Defeat();
}
void Boss2Draw() {
  bosscore::DrawBoss(Boss2State, Boss2Look);
  Boss2Defeat();
}
void Boss3Draw() {
  bosscore::DrawBoss(Boss3State, Boss3Look);
  Boss3Defeat();
}

void Boss1Defeat() { bosscore::DefeatBoss(Boss1State, Boss1BigBlasts, Boss1SmallBlasts, Boss1End); }
void Boss2Defeat() { bosscore::DefeatBoss(Boss2State, Boss2BigBlasts, Boss2SmallBlasts, Boss2End); }
void Boss3Defeat() { bosscore::DefeatBoss(Boss3State, Boss3BigBlasts, Boss3SmallBlasts, Boss3End); }
