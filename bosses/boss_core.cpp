// The end bosses' hit, draw and defeat: one engine each, bound to every boss by a constant
// row of its pictures, smoke spots, explosion spreads, bonus and next scenes.
#include "bosses/boss_core.h"

#include "enemies/enemy_template.h"  // Draw, LockMarkerPicture
#include "weapons/lockon.h"         // the bosses' marker sets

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

void DrawSmoke(const BossState& boss, const BossLook& look, const SmokeGroup& g) {
  if (!(boss.hp > 0.0f && boss.hp <= g.below)) return;
  const int f = boss.frame;
  const int bx = static_cast<int>(boss.x);
  const int by = static_cast<int>(boss.y);
  for (int i = 0; i < g.count && i < 3; ++i) {
    enemy::Draw(enemy::Blit::Put, bx + g.spots[i].dx + g.slideX * f,
                by + g.spots[i].dy + g.slideY * f, *look.smoke, 80 * f, 0, 80 * f + 80, 80);
  }
}

// The lock-on sight over every locked marker of the look's sets; the markers are only read.
void DrawSights(const BossLook& look) {
  for (int i = 0; i < look.markers; ++i) {
    for (const LockMarker* set : look.sights) {
      if (set != nullptr && set[i].locked != 0) {
        enemy::Draw(enemy::Blit::Put, set[i].x, set[i].y, LockMarkerPicture, 0, 0, 60, 60);
      }
    }
  }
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
  enemy::Draw(enemy::Blit::Put, static_cast<int>(boss.x), static_cast<int>(boss.y), *look.body,
              0, 0, look.w, look.h);
  if (boss.hitFlag > 0) boss.hitFlag = 0;
  DrawSmoke(boss, look, look.groups[0]);
  DrawSmoke(boss, look, look.groups[1]);
  boss.frame += 1;
  if (boss.frame > 9) boss.frame = 0;
  DrawSights(look);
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
using bosscore::SmokeGroup;
using bosscore::SmokeSpot;

constexpr int None = -1;

// Bosses 1 to 3: two pairs of spots sliding right, from 90 and from 70 hit points.
constexpr SmokeGroup RightPair(float below, SmokeSpot a, SmokeSpot b) {
  return {below, 28, 0, 2, {a, b, {}}};
}
// Bosses 4 to 8: spots sliding down.
constexpr SmokeGroup DownPair(float below, int32_t slide, SmokeSpot a, SmokeSpot b) {
  return {below, 0, slide, 2, {a, b, {}}};
}
constexpr SmokeGroup DownTrio(float below, SmokeSpot a, SmokeSpot b, SmokeSpot c) {
  return {below, 0, 28, 3, {a, b, c}};
}
constexpr SmokeGroup NoSmoke{0.0f, 0, 0, 0, {}};

const BossLook Boss1Look{&Boss1Picture, 400, 300, &Zbak3bPicture,
                         {RightPair(90, {120, 70}, {120, 150}), RightPair(70, {200, 20}, {200, 200})}};
const BossLook Boss2Look{&Boss2Picture, 400, 300, &Zbak4bPicture,
                         {RightPair(90, {120, 50}, {120, 170}), RightPair(70, {200, 0}, {280, 220})}};
const BossLook Boss3Look{&Boss3Picture, 400, 300, &Zbak3bPicture,
                         {RightPair(90, {120, 70}, {120, 150}), RightPair(70, {200, 20}, {200, 200})}};
// Boss 4's second pair slides 19 pixels per frame; bosses 4 and 5 show the sights of both
// marker sets, bosses 6 to 8 those of set B only.
const BossLook Boss4Look{&Boss4Picture, 400, 300, &Zbak3bPicture,
                         {DownPair(90, 28, {120, 30}, {200, 30}),
                          DownPair(70, 19, {40, -50}, {280, -50})},
                         {Boss4MarkersA, Boss4MarkersB}, 3};
const BossLook Boss5Look{&Boss5Picture, 380, 460, &Zbak3bPicture,
                         {DownTrio(60, {30, 20}, {270, 20}, {150, 100}), NoSmoke},
                         {Boss5MarkersA, Boss5MarkersB}, 5};
const BossLook Boss6Look{&Boss6Picture, 460, 400, &Zbak3bPicture,
                         {DownTrio(70, {70, 20}, {310, 20}, {190, 100}), NoSmoke},
                         {Boss6MarkersB, nullptr}, 9};
const BossLook Boss7Look{&Boss7Picture, 500, 400, &Zbak3bPicture,
                         {DownPair(90, 28, {150, 70}, {270, 70}),
                          DownPair(70, 28, {90, 0}, {330, 0})},
                         {Boss7MarkersB, nullptr}, 5};
const BossLook Boss8Look{&Boss8Picture, 480, 400, &Zbak3bPicture,
                         {DownPair(90, 28, {180, 130}, {220, 130}),
                          DownPair(70, 28, {120, 70}, {280, 70})},
                         {Boss8MarkersB, nullptr}, 5};

// Boss 1 leads to the ending on the one-stage course and to stage 2 on the others.
constexpr BossEnd Boss1End{440, 360, 360, 1000, 30, {10, 3, 3}, None};
constexpr BossEnd Boss2End{440, 280, 280, 2000, 30, {None, 10, 4}, None};
constexpr BossEnd Boss3End{460, 320, 320, 3000, 30, {None, None, 10}, None};
// Bosses 4 to 8 change the scene whatever the course: to the ending, or to scenes 7 and 8,
// which no scene function serves; bosses 7 and 8 dissolve over 60 frames.
constexpr BossEnd Boss4End{440, 320, 310, 4000, 30, {None, None, None}, 10};
constexpr BossEnd Boss5End{380, 320, 320, 5000, 30, {None, None, None}, 7};
constexpr BossEnd Boss6End{460, 330, 330, 6000, 30, {None, None, None}, 8};
constexpr BossEnd Boss7End{500, 350, 350, 7000, 60, {None, None, None}, 10};
constexpr BossEnd Boss8End{480, 320, 320, 8000, 60, {None, None, None}, 10};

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

void Boss4Draw() {
  bosscore::DrawBoss(Boss4State, Boss4Look);
  Boss4Defeat();
}
void Boss5Draw() {
  bosscore::DrawBoss(Boss5State, Boss5Look);
  Boss5Defeat();
}
void Boss6Draw() {
  bosscore::DrawBoss(Boss6State, Boss6Look);
  Boss6Defeat();
}
void Boss7Draw() {
  bosscore::DrawBoss(Boss7State, Boss7Look);
  Boss7Defeat();
}
void Boss8Draw() {
  bosscore::DrawBoss(Boss8State, Boss8Look);
  Boss8Defeat();
}

void Boss4Defeat() { bosscore::DefeatBoss(Boss4State, Boss4BigBlasts, Boss4SmallBlasts, Boss4End); }
void Boss5Defeat() { bosscore::DefeatBoss(Boss5State, Boss5BigBlasts, Boss5SmallBlasts, Boss5End); }
void Boss6Defeat() { bosscore::DefeatBoss(Boss6State, Boss6BigBlasts, Boss6SmallBlasts, Boss6End); }
void Boss7Defeat() { bosscore::DefeatBoss(Boss7State, Boss7BigBlasts, Boss7SmallBlasts, Boss7End); }
void Boss8Defeat() { bosscore::DefeatBoss(Boss8State, Boss8BigBlasts, Boss8SmallBlasts, Boss8End); }
