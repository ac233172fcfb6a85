// The lockable kinds of the narrow field: DiverL and DiverR dive from the top corners, left
// to right and down or right to left and down; GliderL and GliderR glide across its upper
// part at a fixed height. Both pairs fire two aimed volleys from a fixed enemy slot and
// three groups of falling shots from every slot; the divers also own a timed fan of five
// aimed waves. They leave at the bottom (y 480) or at the sides (x 10 and 540), and a marker
// left outside x 30..540 goes back to park as its enemy leaves.
#include "enemies/divers_gliders.h"

#include "enemies/enemy_template.h"
#include "engine/random.h"
#include "world/pictures.h"

namespace {

using enemy::Blit;
using enemy::Copy;
using enemy::KindLook;
using enemy::Drift;
using enemy::FallingGroup;
using enemy::Open;
using enemy::PlainGroup;

constexpr Copy BlastCopy[] = {enemy::BlastAt(&Zbak2bPicture)};

// Both pairs stop when hit, explode and show their body only while active, and carry the
// sight 10 pixels inside the body's corner; the divers count their blast in frame, the
// gliders in spare.
constexpr KindLook<EnemyRecord44> DiverLook{.body = &DiverPicture, .cell = {0, 0, 80, 80},
    .frames = 8, .cycles = 4, .copies = BlastCopy, .copyCount = 1, .stopsWhenHit = true,
    .explodeNeedsActive = true, .bodyNeedsActive = true, .counter = &EnemyRecord44::frame,
    .markerX = 10, .markerY = 10};
constexpr KindLook<EnemyRecord> GliderLook{.body = &GliderPicture, .cell = {0, 0, 80, 60},
    .frames = 8, .cycles = 4, .copies = BlastCopy, .copyCount = 1, .stopsWhenHit = true,
    .explodeNeedsActive = true, .bodyNeedsActive = true, .counter = &EnemyRecord::spare,
    .markerX = 10, .markerY = 10};

// ---------------------------------------------------------------- entry values
// Random values are drawn in the order of the statements.

float RandF(int range) { return static_cast<float>(Rand() % range); }

template <int EntryX>
void DiverEnter(EnemyRecord44& e) {
  e.x = static_cast<float>(EntryX);
  e.y = RandF(100);
  e.vx = 30.0f + RandF(100);
  e.vy = 30.0f + RandF(100);
}

template <int EntryX>
void GliderEnter(EnemyRecord& e) {
  e.x = static_cast<float>(EntryX);
  e.y = RandF(200);
  e.vx = 50.0f + RandF(50);
  e.vy = 50.0f + RandF(60);  // never read
}

// ---------------------------------------------------------------- steps and exits

void DiveRight(EnemyRecord44& e, float dt) {
  e.x += e.vx * dt;
  e.y += e.vy * dt;
}
void DiveLeft(EnemyRecord44& e, float dt) {
  e.x -= e.vx * dt;
  e.y += e.vy * dt;
}
void GlideRight(EnemyRecord& e, float dt) { e.x += e.vx * dt; }
void GlideLeft(EnemyRecord& e, float dt) { e.x -= e.vx * dt; }

// Freed below y 480, then beyond x 10..540; the side test (which a slot just freed at the
// bottom meets too, at x -500) resets a marker that lies outside x 30..540.
template <class Rec>
void ExitBottomOrSides(Rec& e, LockMarker* m) {
  if (e.y > 480.0f) Park(e);
  if (e.x < 10.0f || e.x > 540.0f) {
    Park(e);
    if (m && (m->x < 30 || m->x > 540)) enemy::ResetMarker(*m);
  }
}

// ---------------------------------------------------------------- shot groups

// The volleys: a line of 20x20 shots that leaves the field on any side; every slot is drawn.
constexpr enemy::ShotLook VolleyLook{.picture = &Val201Picture, .size = 20, .frames = 7,
    .bounds = {-20.0f, 540.0f, -20.0f, 480.0f}, .contact = Shot20Box, .drawsFree = true};
// The falling shots leave only at the top and bottom edges.
constexpr enemy::ShotBounds FallBounds{-Open, Open, -16.0f, 480.0f};
constexpr enemy::ShotLook DiverShots{
    .picture = &Val12Picture, .size = 16, .frames = 0, .bounds = FallBounds, .contact = Shot16Box};
constexpr enemy::ShotLook GliderShots{
    .picture = &Val13Picture, .size = 16, .frames = 0, .bounds = FallBounds, .contact = Shot16Box};

// Volley fired from one enemy slot: start offset and the speed of shot k, 120 + 40 k.
struct Volley {
  int from;
  float ox, oy;
};
constexpr Volley DiverVolley1{0, 30.0f, 50.0f};
constexpr Volley DiverVolley2{1, 30.0f, 50.0f};
constexpr Volley GliderVolley1{0, 30.0f, 40.0f};
constexpr Volley GliderVolley2{1, 30.0f, 40.0f};

template <size_t N, class Rec, size_t M>
void VolleyFire(AimedShot (&shots)[N], const Rec (&enemies)[M], const Volley& v) {
  static_assert(M >= 2, "the volleys fire from enemy slot 0 or 1");
  enemy::VolleyFire(shots, enemies, v.from, v.ox, v.oy, 120.0f, 40.0f, 22.0f);
}

// Falling from under the body at 100 + rand() % 50 (the divers) or % 30 (the gliders) px/s,
// straight down or drifting 30 px/s to one side: start offset, fall, drift.
constexpr PlainGroup DiverShot3 = FallingGroup(32, 50, 100, 50, 0, Drift::None, DiverShots);
constexpr PlainGroup DiverShot4 = FallingGroup(32, 50, 100, 50, 30, Drift::Left, DiverShots);
constexpr PlainGroup DiverShot5 = FallingGroup(32, 50, 100, 50, 30, Drift::Right, DiverShots);
constexpr PlainGroup GliderShot3 = FallingGroup(32, 50, 100, 30, 0, Drift::None, GliderShots);
constexpr PlainGroup GliderShot4 = FallingGroup(32, 50, 100, 30, 30, Drift::Left, GliderShots);
constexpr PlainGroup GliderShot5 = FallingGroup(32, 50, 100, 30, 30, Drift::Right, GliderShots);

// The timed fans: five waves of five from enemy slot 0 every 250 calls, 40 calls apart, each
// spread over -24..+24 degrees around the ship; freed beyond x 640 or y 480.
using DiverFan = enemy::FanGroup<TimedAimedShot, EnemyRecord44>;
constexpr DiverFan DiverLFan{.table = DiverLShot6Table, .slots = 25, .volley = 5,
    .timer = &TimedAimedShot::timer, .origin = &DiverLTable[0], .muzzleX = 32, .muzzleY = 40,
    .speed = 180.0f, .step = enemy::Deg12, .cycle = 250, .ticks = {40, 80, 120, 160, 200},
    .picture = &Val1Picture, .cells = 16, .right = 640.0f, .bottom = 480.0f};
constexpr DiverFan DiverRFan{.table = DiverRShot6Table, .slots = 25, .volley = 5,
    .timer = &TimedAimedShot::timer, .origin = &DiverRTable[0], .muzzleX = 32, .muzzleY = 40,
    .speed = 180.0f, .step = enemy::Deg12, .cycle = 250, .ticks = {40, 80, 120, 160, 200},
    .picture = &Val1Picture, .cells = 16, .right = 640.0f, .bottom = 480.0f};

// Shot k of wave w turns by (k - 5w - 2) steps from the aim.
template <const DiverFan& Fan>
void FanWaveShot(int slot, int first) {
  enemy::FanArm(Fan, slot, static_cast<float>(slot - first - 2) * Fan.step, 0.0f);
}

}  // namespace

// ---------------------------------------------------------------- DiverL
void DiverLSpawn(int) { enemy::KindSpawn(DiverLTable, DiverEnter<10>); }
void DiverLMove(int) {
  enemy::KindMove(DiverLTable, DiveRight, ExitBottomOrSides<EnemyRecord44>, DiverLMarkers);
}
void DiverLDraw(int) { enemy::KindDraw(DiverLTable, DiverLook, DiverLMarkers); }
void DiverLHit(int slot) { enemy::KindHit(DiverLTable, slot); }
void DiverLShot1Fire(int) { VolleyFire(DiverLShot1Table, DiverLTable, DiverVolley1); }
void DiverLShot1Move(int) { enemy::AimedMove(DiverLShot1Table, VolleyLook); }
void DiverLShot1Draw(int) { enemy::ShotDraw(DiverLShot1Table, VolleyLook); }
void DiverLShot2Fire(int) { VolleyFire(DiverLShot2Table, DiverLTable, DiverVolley2); }
void DiverLShot2Move(int) { enemy::AimedMove(DiverLShot2Table, VolleyLook); }
void DiverLShot2Draw(int) { enemy::ShotDraw(DiverLShot2Table, VolleyLook); }
void DiverLShot3Fire(int) { enemy::PlainFire(DiverLShot3Table, DiverLTable, DiverShot3); }
void DiverLShot3Move(int) { enemy::PlainMove(DiverLShot3Table, DiverShot3); }
void DiverLShot3Draw(int) { enemy::ShotDraw(DiverLShot3Table, DiverShot3.look); }
void DiverLShot4Fire(int) { enemy::PlainFire(DiverLShot4Table, DiverLTable, DiverShot4); }
void DiverLShot4Move(int) { enemy::PlainMove(DiverLShot4Table, DiverShot4); }
void DiverLShot4Draw(int) { enemy::ShotDraw(DiverLShot4Table, DiverShot4.look); }
void DiverLShot5Fire(int) { enemy::PlainFire(DiverLShot5Table, DiverLTable, DiverShot5); }
void DiverLShot5Move(int) { enemy::PlainMove(DiverLShot5Table, DiverShot5); }
void DiverLShot5Draw(int) { enemy::ShotDraw(DiverLShot5Table, DiverShot5.look); }
void DiverLShot6Fire(int) { enemy::FanLaunch(DiverLFan, FanWaveShot<DiverLFan>); }
void DiverLShot6Move(int) { enemy::FanMove(DiverLFan); }
void DiverLShot6Draw(int) { enemy::FanDraw(DiverLFan); }

// ---------------------------------------------------------------- DiverR
void DiverRSpawn(int) { enemy::KindSpawn(DiverRTable, DiverEnter<540>); }
void DiverRMove(int) {
  enemy::KindMove(DiverRTable, DiveLeft, ExitBottomOrSides<EnemyRecord44>, DiverRMarkers);
}
void DiverRDraw(int) { enemy::KindDraw(DiverRTable, DiverLook, DiverRMarkers); }
void DiverRHit(int slot) { enemy::KindHit(DiverRTable, slot); }
void DiverRShot1Fire(int) { VolleyFire(DiverRShot1Table, DiverRTable, DiverVolley1); }
void DiverRShot1Move(int) { enemy::AimedMove(DiverRShot1Table, VolleyLook); }
void DiverRShot1Draw(int) { enemy::ShotDraw(DiverRShot1Table, VolleyLook); }
void DiverRShot2Fire(int) { VolleyFire(DiverRShot2Table, DiverRTable, DiverVolley2); }
void DiverRShot2Move(int) { enemy::AimedMove(DiverRShot2Table, VolleyLook); }
void DiverRShot2Draw(int) { enemy::ShotDraw(DiverRShot2Table, VolleyLook); }
void DiverRShot3Fire(int) { enemy::PlainFire(DiverRShot3Table, DiverRTable, DiverShot3); }
void DiverRShot3Move(int) { enemy::PlainMove(DiverRShot3Table, DiverShot3); }
void DiverRShot3Draw(int) { enemy::ShotDraw(DiverRShot3Table, DiverShot3.look); }
void DiverRShot4Fire(int) { enemy::PlainFire(DiverRShot4Table, DiverRTable, DiverShot4); }
void DiverRShot4Move(int) { enemy::PlainMove(DiverRShot4Table, DiverShot4); }
void DiverRShot4Draw(int) { enemy::ShotDraw(DiverRShot4Table, DiverShot4.look); }
void DiverRShot5Fire(int) { enemy::PlainFire(DiverRShot5Table, DiverRTable, DiverShot5); }
void DiverRShot5Move(int) { enemy::PlainMove(DiverRShot5Table, DiverShot5); }
void DiverRShot5Draw(int) { enemy::ShotDraw(DiverRShot5Table, DiverShot5.look); }
void DiverRShot6Fire(int) { enemy::FanLaunch(DiverRFan, FanWaveShot<DiverRFan>); }
void DiverRShot6Move(int) { enemy::FanMove(DiverRFan); }
void DiverRShot6Draw(int) { enemy::FanDraw(DiverRFan); }

// ---------------------------------------------------------------- GliderL
void GliderLSpawn(int) { enemy::KindSpawn(GliderLTable, GliderEnter<10>); }
void GliderLMove(int) {
  enemy::KindMove(GliderLTable, GlideRight, ExitBottomOrSides<EnemyRecord>, GliderLMarkers);
}
void GliderLDraw(int) { enemy::KindDraw(GliderLTable, GliderLook, GliderLMarkers); }
void GliderLHit(int slot) { enemy::KindHit(GliderLTable, slot); }
void GliderLShot1Fire(int) { VolleyFire(GliderLShot1Table, GliderLTable, GliderVolley1); }
void GliderLShot1Move(int) { enemy::AimedMove(GliderLShot1Table, VolleyLook); }
void GliderLShot1Draw(int) { enemy::ShotDraw(GliderLShot1Table, VolleyLook); }
void GliderLShot2Fire(int) { VolleyFire(GliderLShot2Table, GliderLTable, GliderVolley2); }
void GliderLShot2Move(int) { enemy::AimedMove(GliderLShot2Table, VolleyLook); }
void GliderLShot2Draw(int) { enemy::ShotDraw(GliderLShot2Table, VolleyLook); }
void GliderLShot3Fire(int) { enemy::PlainFire(GliderLShot3Table, GliderLTable, GliderShot3); }
void GliderLShot3Move(int) { enemy::PlainMove(GliderLShot3Table, GliderShot3); }
void GliderLShot3Draw(int) { enemy::ShotDraw(GliderLShot3Table, GliderShot3.look); }
void GliderLShot4Fire(int) { enemy::PlainFire(GliderLShot4Table, GliderLTable, GliderShot4); }
void GliderLShot4Move(int) { enemy::PlainMove(GliderLShot4Table, GliderShot4); }
void GliderLShot4Draw(int) { enemy::ShotDraw(GliderLShot4Table, GliderShot4.look); }
void GliderLShot5Fire(int) { enemy::PlainFire(GliderLShot5Table, GliderLTable, GliderShot5); }
void GliderLShot5Move(int) { enemy::PlainMove(GliderLShot5Table, GliderShot5); }
void GliderLShot5Draw(int) { enemy::ShotDraw(GliderLShot5Table, GliderShot5.look); }

// ---------------------------------------------------------------- GliderR
void GliderRSpawn(int) { enemy::KindSpawn(GliderRTable, GliderEnter<540>); }
void GliderRMove(int) {
  enemy::KindMove(GliderRTable, GlideLeft, ExitBottomOrSides<EnemyRecord>, GliderRMarkers);
}
void GliderRDraw(int) { enemy::KindDraw(GliderRTable, GliderLook, GliderRMarkers); }
void GliderRHit(int slot) { enemy::KindHit(GliderRTable, slot); }
void GliderRShot1Fire(int) { VolleyFire(GliderRShot1Table, GliderRTable, GliderVolley1); }
void GliderRShot1Move(int) { enemy::AimedMove(GliderRShot1Table, VolleyLook); }
void GliderRShot1Draw(int) { enemy::ShotDraw(GliderRShot1Table, VolleyLook); }
void GliderRShot2Fire(int) { VolleyFire(GliderRShot2Table, GliderRTable, GliderVolley2); }
void GliderRShot2Move(int) { enemy::AimedMove(GliderRShot2Table, VolleyLook); }
void GliderRShot2Draw(int) { enemy::ShotDraw(GliderRShot2Table, VolleyLook); }
void GliderRShot3Fire(int) { enemy::PlainFire(GliderRShot3Table, GliderRTable, GliderShot3); }
void GliderRShot3Move(int) { enemy::PlainMove(GliderRShot3Table, GliderShot3); }
void GliderRShot3Draw(int) { enemy::ShotDraw(GliderRShot3Table, GliderShot3.look); }
void GliderRShot4Fire(int) { enemy::PlainFire(GliderRShot4Table, GliderRTable, GliderShot4); }
void GliderRShot4Move(int) { enemy::PlainMove(GliderRShot4Table, GliderShot4); }
void GliderRShot4Draw(int) { enemy::ShotDraw(GliderRShot4Table, GliderShot4.look); }
void GliderRShot5Fire(int) { enemy::PlainFire(GliderRShot5Table, GliderRTable, GliderShot5); }
void GliderRShot5Move(int) { enemy::PlainMove(GliderRShot5Table, GliderShot5); }
void GliderRShot5Draw(int) { enemy::ShotDraw(GliderRShot5Table, GliderShot5.look); }
