// The four gunships Zak50A, Zak50B, Zak51C and Zak51D: large single enemies that enter at the
// right edge at a random height and speed, fly straight to the left, and die in a burst of
// eight explosions shown four times over. One engine over a constant row per gunship.
#include "enemies/gunships.h"

#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/screen.h"
#include "world/sounds.h"
#include "world/state.h"

namespace {


struct GunshipKind {
  EnemyRecord* state;
  const int32_t* body;       // picture handle of the body
  int bodyWidth, bodyHeight; // the body cell (0,0)-(w,h)
  int entryY, entryYRange;   // y = entryY + rnd % range, in the 600-line build
  int speed, speedRange;     // vx = speed + rnd % range
  int drift, driftRange;     // vy, drawn but never read
  float leaveX;              // parked once x is below this
  const int32_t* lowBursts;  // picture of the bursts 5 to 7
  int blasts;                // BlastSound plays per hit
};

constexpr GunshipKind Zak50A{&Zak50AState, &Zak50Picture, 200, 160, 90,  80, 160, 60,
                             60, 60, -200.0f, &Zbak2bPicture, 1};
constexpr GunshipKind Zak50B{&Zak50BState, &Zak50Picture, 200, 160, 300, 50, 180, 70,
                             60, 60, -200.0f, &Zbak3bPicture, 2};
constexpr GunshipKind Zak51C{&Zak51CState, &Zak51Picture, 270, 190, 90,  80, 90,  90,
                             60, 60, -270.0f, &Zbak2bPicture, 2};
constexpr GunshipKind Zak51D{&Zak51DState, &Zak51Picture, 270, 190, 300, 20, 80,  80,
                             60, 30, -270.0f, &Zbak2bPicture, 1};

// Enters at x 800 only while not in play. Three draws in the order y, vx, vy; the explosion
// cycles are left as they are, so a death cut short by parking shortens the next one.
void GunshipSpawn(const GunshipKind& k) {
  EnemyRecord& e = *k.state;
  if (e.active != 0) return;
  e.x = 800.0f;
  const int y = k.entryY + screen::YShift + Rand() % k.entryYRange;
  const int vx = k.speed + Rand() % k.speedRange;
  const int vy = k.drift + Rand() % k.driftRange;
  e.y = static_cast<float>(y);
  e.vx = static_cast<float>(vx);
  e.vy = static_cast<float>(vy);
  e.active = 1;
  e.exploding = 0;
  e.spare = 0;
  e.frame = 0;
}

// Flies left while in play, exploding too; the bounds are tested on every call.
void GunshipMove(const GunshipKind& k) {
  EnemyRecord& e = *k.state;
  if (e.active != 0) e.x -= e.vx * FrameTime;
  if (e.y > static_cast<float>(screen::PlayBottom)) Park(e);
  if (e.x < k.leaveX) Park(e);
}

struct Burst {
  int dx, dy;
  bool low;  // drawn from the gunship's own burst picture, else from ZBAK3B
};
constexpr Burst Bursts[8] = {{-25, 35, false}, {135, 35, false}, {55, -45, false},
                             {55, 115, false}, {-2, -22, true},  {112, -22, true},
                             {-2, 92, true},   {112, 92, false}};

// The body, or while exploding the eight bursts of cell `spare`; the death ends after four
// rounds of the eight cells.
void GunshipDraw(const GunshipKind& k) {
  EnemyRecord& e = *k.state;
  const int x = static_cast<int>(e.x);
  const int y = static_cast<int>(e.y);
  if (e.exploding <= 0) {
    elDraw::Put(x, y, *k.body, 0, 0, k.bodyWidth, k.bodyHeight);
    return;
  }
  const int left = 80 * e.spare;
  for (const Burst& b : Bursts) {
    const int32_t picture = b.low ? *k.lowBursts : Zbak3bPicture;
    elDraw::Put(x + b.dx, y + b.dy, picture, left, 0, left + 80, 80);
  }
  if (ExplosionStep(e.spare, e.cycles)) {
    Park(e);
    e.noHit = 0;
    e.exploding = 0;
    e.spare = 0;
    e.cycles = 0;
  }
}

// No test of the state: a hit on an exploding gunship only plays the blast again.
void GunshipHit(const GunshipKind& k) {
  k.state->exploding = 1;
  for (int i = 0; i < k.blasts; ++i) elSound::Play(BlastSound, -1);
}

}  // namespace

void Zak50ASpawn() { GunshipSpawn(Zak50A); }
void Zak50AMove() { GunshipMove(Zak50A); }
void Zak50ADraw() { GunshipDraw(Zak50A); }
void Zak50AHit() { GunshipHit(Zak50A); }

void Zak50BSpawn() { GunshipSpawn(Zak50B); }
void Zak50BMove() { GunshipMove(Zak50B); }
void Zak50BDraw() { GunshipDraw(Zak50B); }
void Zak50BHit() { GunshipHit(Zak50B); }

void Zak51CSpawn() { GunshipSpawn(Zak51C); }
void Zak51CMove() { GunshipMove(Zak51C); }
void Zak51CDraw() { GunshipDraw(Zak51C); }
void Zak51CHit() { GunshipHit(Zak51C); }

void Zak51DSpawn() { GunshipSpawn(Zak51D); }
void Zak51DMove() { GunshipMove(Zak51D); }
void Zak51DDraw() { GunshipDraw(Zak51D); }
void Zak51DHit() { GunshipHit(Zak51D); }
