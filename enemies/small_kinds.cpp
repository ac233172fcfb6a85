// The small kinds of the side-scrolling stages: Zak1A, Zak7A, Zak7B, Zak1B, Zak2B, Zak3B and
// Zak8 enter at the right edge (x 800) and cross to the left, Zak1B and Zak2B steering to
// the ship's height; Zak2A and Zak3A rise from the bottom of the 540x480 field and carry
// lock-on markers. Each kind is its entry values, its step and its exit test; the rest is
// the engine of enemies/enemy_template.h over the kind's constant look.
#include "enemies/enemy_template.h"
#include "enemies/small_kinds.h"
#include "engine/random.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/screen.h"

namespace {

using enemy::BlastAt;
using enemy::Blit;
using enemy::Copy;
using enemy::KindLook;
using enemy::Open;

constexpr int Y(int y600) { return y600 + screen::YShift; }  // an entry row of the 800-wide field

// ---------------------------------------------------------------- explosions

// Zak1A: five copies of the 80x80 smoke frame.
constexpr Copy Zak1ACopies[] = {
    {&Zbak3bPicture, 80, 0, 0, 0, 0, Blit::PutAdd, 0, 0, 0, 0},
    {&Zbak3bPicture, 80, 20, 6, 20, 6, Blit::PutHalf, 20, -6, 20, -6},
    {&Zbak3bPicture, 80, 20, -6, 20, -2, Blit::PutAdd, 20, 6, 20, 2},
    {&Zbak3bPicture, 80, 20, 6, 20, -6, Blit::Put, 20, -6, 20, 6},
    {&Zbak3bPicture, 80, 20, -1, 20, 6, Blit::PutAdd, 20, 1, 20, -6},
};

// Zak1B: the blast and three pieces of debris flying out from (X + 20, Y + 20).
constexpr Copy Zak1BCopies[] = {
    BlastAt(&Zbak2bPicture),
    {&Zbak6bPicture, 40, 20, 5, 20, 5, Blit::PutAdd, 20, -5, 20, -5},
    {&Zbak6bPicture, 40, 20, -6, 20, -6, Blit::PutAdd, 20, 6, 20, 6},
    {&Zbak6bPicture, 40, 20, 6, 20, -4, Blit::PutAdd, 20, -6, 20, 4},
};

// Zak2B: the blast and five pieces of debris.
constexpr Copy Zak2BCopies[] = {
    BlastAt(&Zbak2bPicture),
    {&Zbak6bPicture, 40, 20, 4, 20, 6, Blit::PutAdd, 20, -4, 20, -6},
    {&Zbak6bPicture, 40, 20, -6, 20, -5, Blit::PutAdd, 20, 6, 20, 5},
    {&Zbak6bPicture, 40, 20, 6, 20, -3, Blit::PutAdd, 20, -6, 20, 3},
    {&Zbak6bPicture, 40, 20, -6, 20, 6, Blit::PutAdd, 20, 6, 20, -6},
    {&Zbak6bPicture, 40, 20, -5, 20, 5, Blit::PutAdd, 20, 5, 20, -5},
};

constexpr Copy BlastCopy[] = {BlastAt(&Zbak2bPicture)};

// ---------------------------------------------------------------- looks

constexpr KindLook<EnemyRecord> Zak1ALook{.body = &Zak1Picture, .cell = {0, 0, 60, 50},
    .frames = 10, .cycles = 3, .copies = Zak1ACopies, .copyCount = 5, .stopsWhenHit = true,
    .explodeNeedsActive = false, .bodyNeedsActive = false, .counter = &EnemyRecord::frame};
constexpr KindLook<EnemyRecord> Zak2ALook{.body = &Zak2Picture, .cell = {0, 0, 80, 100},
    .frames = 8, .cycles = 4, .copies = BlastCopy, .copyCount = 1, .stopsWhenHit = false,
    .explodeNeedsActive = true, .bodyNeedsActive = true, .counter = &EnemyRecord::frame,
    .markerX = 10, .markerY = 20};
constexpr KindLook<EnemyRecord> Zak3ALook{.body = &Zak3Picture, .cell = {0, 0, 100, 120},
    .frames = 8, .cycles = 4, .copies = BlastCopy, .copyCount = 1, .stopsWhenHit = false,
    .explodeNeedsActive = true, .bodyNeedsActive = true, .counter = &EnemyRecord::frame,
    .markerX = 20, .markerY = 30};
constexpr KindLook<EnemyRecord> Zak7Look{.body = &Zak7Picture, .cell = {0, 0, 80, 60}, .frames = 8,
    .cycles = 5, .copies = BlastCopy, .copyCount = 1, .stopsWhenHit = true,
    .explodeNeedsActive = false, .bodyNeedsActive = false, .counter = &EnemyRecord::frame};
constexpr KindLook<EnemyRecord> Zak1BLook{.body = &Zak1Picture, .cell = {0, 0, 60, 50}, .frames = 8,
    .cycles = 3, .copies = Zak1BCopies, .copyCount = 4, .stopsWhenHit = true,
    .explodeNeedsActive = false, .bodyNeedsActive = false, .counter = &EnemyRecord::frame};
constexpr KindLook<EnemyRecord> Zak2BLook{.body = &Zak2Picture, .cell = {0, 0, 60, 50}, .frames = 8,
    .cycles = 3, .copies = Zak2BCopies, .copyCount = 6, .stopsWhenHit = true,
    .explodeNeedsActive = false, .bodyNeedsActive = false, .counter = &EnemyRecord::frame};
constexpr KindLook<EnemyRecord> Zak3BLook{.body = &Zak3Picture, .cell = {0, 0, 60, 50}, .frames = 8,
    .cycles = 4, .copies = BlastCopy, .copyCount = 1, .stopsWhenHit = true,
    .explodeNeedsActive = false, .bodyNeedsActive = false, .counter = &EnemyRecord::frame};
constexpr KindLook<EnemyRecord> Zak8Look{.body = &Zak8Picture, .cell = {0, 0, 90, 60}, .frames = 8,
    .cycles = 4, .copies = BlastCopy, .copyCount = 1, .stopsWhenHit = true,
    .explodeNeedsActive = false, .bodyNeedsActive = false, .counter = &EnemyRecord::frame};

// ---------------------------------------------------------------- entry values
// Random values are drawn in the order of the statements.

float RandF(int range) { return static_cast<float>(Rand() % range); }

void Zak1AEnter(EnemyRecord& e) {
  e.y = static_cast<float>(Y(80)) + RandF(410);
  e.x = 800.0f;
  e.vx = 90.0f + RandF(70);
}
void Zak2AEnter(EnemyRecord& e) {
  e.x = 100.0f + RandF(360);
  e.y = 480.0f;
  e.vx = 0.0f;
  e.vy = -(120.0f + RandF(100));
}
void Zak3AEnter(EnemyRecord& e) {
  e.x = 100.0f + RandF(340);
  e.y = 480.0f;
  e.vx = 0.0f;
  e.vy = -(120.0f + RandF(80));
}
// Zak7A and Zak7B: all five of one call start at one point and string out by speed.
void Zak7Enter(EnemyRecord& e, int row) {
  e.x = 800.0f;
  e.y = static_cast<float>(row);
  e.vy = RandF(20) - 10.0f;
  e.vx = 60.0f + RandF(200);
}
void Zak7AEnter(EnemyRecord& e) { Zak7Enter(e, screen::Zak7AEntryY); }
void Zak7BEnter(EnemyRecord& e) { Zak7Enter(e, 370); }
// Zak1B, Zak2B, Zak3B: a row, then a slow sink, then the speed left.
void SteererEnter(EnemyRecord& e, int vxBase, int vxRange) {
  e.y = static_cast<float>(Y(80)) + RandF(410);
  e.x = 800.0f;
  e.vy = RandF(10);
  e.vx = static_cast<float>(vxBase) + RandF(vxRange);
}
void Zak1BEnter(EnemyRecord& e) { SteererEnter(e, 180, 60); }
void Zak2BEnter(EnemyRecord& e) { SteererEnter(e, 200, 80); }
void Zak3BEnter(EnemyRecord& e) { SteererEnter(e, 40, 80); }
void Zak8Enter(EnemyRecord& e) {
  e.y = RandF(420) + static_cast<float>(Y(-40));
  e.x = 800.0f;
  e.vx = 50.0f + RandF(60);
}

// ---------------------------------------------------------------- steps

void FlyLeft(EnemyRecord& e, float dt) { e.x -= e.vx * dt; }
void Drift(EnemyRecord& e, float dt) {
  e.y += e.vy * dt;
  e.x -= e.vx * dt;
}
// Zak1B and Zak2B fly on, then turn their vertical speed towards the ship's top edge; level
// with it they keep the speed they had.
template <int Climb>
void Steer(EnemyRecord& e, float dt) {
  Drift(e, dt);
  if (e.y > PlayerY) {
    e.vy = -static_cast<float>(Climb);
  } else if (e.y < PlayerY) {
    e.vy = static_cast<float>(Climb);
  }
}

// ---------------------------------------------------------------- exits

template <int Left>
void ExitLeft(EnemyRecord& e, LockMarker*) {
  if (e.x < static_cast<float>(Left)) Park(e);
}
// Zak2A and Zak3A leave the 540x480 field; a marker left outside its box goes back to park.
template <int Left, int Top>
void ExitRising(EnemyRecord& e, LockMarker* m) {
  if (e.x < static_cast<float>(Left) || e.x > 540.0f || e.y < static_cast<float>(Top) ||
      e.y > 480.0f) {
    Park(e);
    if (m && (m->x < 70 || m->x > 540 || m->y < -70 || m->y > 480)) enemy::ResetMarker(*m);
  }
}

// ---------------------------------------------------------------- shot groups

// Aimed shots leave the 800-wide field on any side; Zak8's plain shots only on the left and
// at the bottom.
constexpr enemy::ShotBounds AimedBounds{-16.0f, 800.0f, -16.0f,
                                        static_cast<float>(screen::PlayBottom)};
constexpr enemy::ShotBounds Zak8ShotBounds{-16.0f, Open, -Open,
                                           static_cast<float>(screen::PlayBottom)};
constexpr enemy::ShotLook AimedLook{&Val1624Picture, 16, 24, AimedBounds, Shot16Box};
constexpr enemy::ShotLook Zak8ShotLook{&Val13Picture, 16, 0, Zak8ShotBounds, Shot16Box};

constexpr enemy::AimedGroup Zak7Shot{32.0f, 22.0f, 100, 100, 22.0f, AimedLook};
constexpr enemy::AimedGroup SteererShot{20.0f, 17.0f, 100, 100, 22.0f, AimedLook};

constexpr enemy::PlainGroup Zak8Shot1{22.0f, 30.0f, 140, 70, 0, 0, -1.0f, 0.0f, Zak8ShotLook};
constexpr enemy::PlainGroup Zak8Shot2{22.0f, 30.0f, 150, 0, 20, 0, -1.0f, 1.0f, Zak8ShotLook};
constexpr enemy::PlainGroup Zak8Shot3{22.0f, 30.0f, 150, 0, 20, 0, -1.0f, -1.0f, Zak8ShotLook};

}  // namespace

// ---------------------------------------------------------------- Zak1A
void Zak1ASpawn(int) { enemy::KindSpawn(Zak1ATable, Zak1AEnter); }
void Zak1AMove(int) { enemy::KindMove(Zak1ATable, FlyLeft, ExitLeft<-60>); }
void Zak1ADraw(int) { enemy::KindDraw(Zak1ATable, Zak1ALook); }
void Zak1AHit(int slot) { enemy::KindHit(Zak1ATable, slot); }

// ---------------------------------------------------------------- Zak2A
void Zak2ASpawn(int) { enemy::KindSpawn(Zak2ATable, Zak2AEnter, Zak2AMarkers); }
void Zak2AMove(int) { enemy::KindMove(Zak2ATable, Drift, ExitRising<20, -100>, Zak2AMarkers); }
void Zak2ADraw(int) { enemy::KindDraw(Zak2ATable, Zak2ALook, Zak2AMarkers); }
void Zak2AHit(int slot) { enemy::KindHit(Zak2ATable, slot); }

// ---------------------------------------------------------------- Zak3A
void Zak3ASpawn(int) { enemy::KindSpawn(Zak3ATable, Zak3AEnter, Zak3AMarkers); }
void Zak3AMove(int) { enemy::KindMove(Zak3ATable, Drift, ExitRising<0, -120>, Zak3AMarkers); }
void Zak3ADraw(int) { enemy::KindDraw(Zak3ATable, Zak3ALook, Zak3AMarkers); }
void Zak3AHit(int slot) { enemy::KindHit(Zak3ATable, slot); }

// ---------------------------------------------------------------- Zak7A
void Zak7ASpawn(int) { enemy::KindSpawn(Zak7ATable, Zak7AEnter); }
void Zak7AMove(int) { enemy::KindMove(Zak7ATable, Drift, ExitLeft<-80>); }
void Zak7ADraw(int) { enemy::KindDraw(Zak7ATable, Zak7Look); }
void Zak7AHit(int slot) { enemy::KindHit(Zak7ATable, slot); }
void Zak7AShot1Fire(int) { enemy::AimedFire(Zak7AShot1Table, Zak7ATable, Zak7Shot); }
void Zak7AShot1Move(int) { enemy::AimedMove(Zak7AShot1Table, Zak7Shot.look); }
void Zak7AShot1Draw(int) { enemy::ShotDraw(Zak7AShot1Table, Zak7Shot.look); }

// ---------------------------------------------------------------- Zak7B
void Zak7BSpawn(int) { enemy::KindSpawn(Zak7BTable, Zak7BEnter); }
void Zak7BMove(int) { enemy::KindMove(Zak7BTable, Drift, ExitLeft<-80>); }
void Zak7BDraw(int) { enemy::KindDraw(Zak7BTable, Zak7Look); }
void Zak7BHit(int slot) { enemy::KindHit(Zak7BTable, slot); }
void Zak7BShot1Fire(int) { enemy::AimedFire(Zak7BShot1Table, Zak7BTable, Zak7Shot); }
void Zak7BShot1Move(int) { enemy::AimedMove(Zak7BShot1Table, Zak7Shot.look); }
void Zak7BShot1Draw(int) { enemy::ShotDraw(Zak7BShot1Table, Zak7Shot.look); }

// ---------------------------------------------------------------- Zak1B
void Zak1BSpawn(int) { enemy::KindSpawn(Zak1BTable, Zak1BEnter); }
void Zak1BMove(int) { enemy::KindMove(Zak1BTable, Steer<50>, ExitLeft<-60>); }
void Zak1BDraw(int) { enemy::KindDraw(Zak1BTable, Zak1BLook); }
void Zak1BHit(int slot) { enemy::KindHit(Zak1BTable, slot); }
void Zak1BShot1Fire(int) { enemy::AimedFire(Zak1BShot1Table, Zak1BTable, SteererShot); }
void Zak1BShot1Move(int) { enemy::AimedMove(Zak1BShot1Table, SteererShot.look); }
void Zak1BShot1Draw(int) { enemy::ShotDraw(Zak1BShot1Table, SteererShot.look); }

// ---------------------------------------------------------------- Zak2B
void Zak2BSpawn(int) { enemy::KindSpawn(Zak2BTable, Zak2BEnter); }
void Zak2BMove(int) { enemy::KindMove(Zak2BTable, Steer<55>, ExitLeft<-60>); }
void Zak2BDraw(int) { enemy::KindDraw(Zak2BTable, Zak2BLook); }
void Zak2BHit(int slot) { enemy::KindHit(Zak2BTable, slot); }
void Zak2BShot1Fire(int) { enemy::AimedFire(Zak2BShot1Table, Zak2BTable, SteererShot); }
void Zak2BShot1Move(int) { enemy::AimedMove(Zak2BShot1Table, SteererShot.look); }
void Zak2BShot1Draw(int) { enemy::ShotDraw(Zak2BShot1Table, SteererShot.look); }

// ---------------------------------------------------------------- Zak3B
// Zak3B crosses like its twins Zak1B and Zak2B, without steering: it sinks at its spawn
// speed while flying left, and leaves at x < -60. (Stepping y alone would leave it parked
// unseen at the right edge, still hittable, for as long as it takes to sink out.)
void Zak3BSpawn(int) { enemy::KindSpawn(Zak3BTable, Zak3BEnter); }
void Zak3BMove(int) { enemy::KindMove(Zak3BTable, Drift, ExitLeft<-60>); }
void Zak3BDraw(int) { enemy::KindDraw(Zak3BTable, Zak3BLook); }
void Zak3BHit(int slot) { enemy::KindHit(Zak3BTable, slot); }
void Zak3BShot1Fire(int) { enemy::AimedFire(Zak3BShot1Table, Zak3BTable, SteererShot); }
void Zak3BShot1Move(int) { enemy::AimedMove(Zak3BShot1Table, SteererShot.look); }
void Zak3BShot1Draw(int) { enemy::ShotDraw(Zak3BShot1Table, SteererShot.look); }

// ---------------------------------------------------------------- Zak8
void Zak8Spawn(int) { enemy::KindSpawn(Zak8Table, Zak8Enter); }
void Zak8Move(int) { enemy::KindMove(Zak8Table, FlyLeft, ExitLeft<-90>); }
void Zak8Draw(int) { enemy::KindDraw(Zak8Table, Zak8Look); }
void Zak8Hit(int slot) { enemy::KindHit(Zak8Table, slot); }
void Zak8Shot1Fire(int) { enemy::PlainFire(Zak8Shot1Table, Zak8Table, Zak8Shot1); }
void Zak8Shot1Move(int) { enemy::PlainMove(Zak8Shot1Table, Zak8Shot1); }
void Zak8Shot1Draw(int) { enemy::ShotDraw(Zak8Shot1Table, Zak8Shot1.look); }
void Zak8Shot2Fire(int) { enemy::PlainFire(Zak8Shot2Table, Zak8Table, Zak8Shot2); }
void Zak8Shot2Move(int) { enemy::PlainMove(Zak8Shot2Table, Zak8Shot2); }
void Zak8Shot2Draw(int) { enemy::ShotDraw(Zak8Shot2Table, Zak8Shot2.look); }
void Zak8Shot3Fire(int) { enemy::PlainFire(Zak8Shot3Table, Zak8Table, Zak8Shot3); }
void Zak8Shot3Move(int) { enemy::PlainMove(Zak8Shot3Table, Zak8Shot3); }
void Zak8Shot3Draw(int) { enemy::ShotDraw(Zak8Shot3Table, Zak8Shot3.look); }
