// The narrow-field kinds: SwooperL/R and SkimmerL/R (two slots each, refilled while a spawn
// window is open, each enemy at its own random speed, on a straight line), the StreamerL/R
// waves (five enemies on a 45-degree line from a top corner) and the five falling shot
// groups of every one of the six kinds. The Skimmers share the Swoopers' markers of their
// side. They live inside x 10 to 540, y -90 to 480 in both builds.
#include "enemies/narrow_kinds.h"

#include "enemies/narrow_kinds.h"
#include "enemies/wave_kinds.h"
#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/state.h"

namespace {

// Picture handles that nothing loads: the bodies draw from object slot 0.
constexpr int32_t NarrowLeftPicture = 0;
constexpr int32_t NarrowRightPicture = 0;

// The bounds are inclusive, so the entry points on the edges (x 10 or 540, y -90) are not yet
// outside.
bool OutsideNarrowField(float x, float y) {
  return x < 10.0f || x > 540.0f || y < -90.0f || y > 480.0f;
}

// ---------------------------------------------------------------- Swoopers and Skimmers

enum class Side : uint8_t { Right, Left };  // the way the enemy flies across

// One row per Swooper or Skimmer kind. The speeds are random per enemy and the direction comes
// from `side`, so vx stays positive for both sides.
struct SkimRow {
  float entryX, entryY;
  int vxBase, vxRange;  // vx = base + rand() % range, drawn before vy
  int vyBase, vyRange;
  Side side;
  bool stopWreck;
  int32_t picture;
};

// SwooperL draws vx in 60 to 129 and vy in 70 to 139 for a non-negative draw. The Skimmers enter
// lower (y 60) and faster. Only SkimmerR stops its wreck in DeathStep.
constexpr SkimRow SwooperL{10.0f, -90.0f, 60, 70, 70, 70, Side::Right, false, NarrowLeftPicture};
constexpr SkimRow SkimmerL{10.0f, 60.0f, 70, 80, 80, 80, Side::Right, false, NarrowLeftPicture};
constexpr SkimRow SwooperR{540.0f, -90.0f, 60, 70, 70, 70, Side::Left, false, NarrowRightPicture};
constexpr SkimRow SkimmerR{540.0f, 60.0f, 70, 80, 80, 80, Side::Left, true, NarrowRightPicture};

using SkimTable = EnemyRecord[2];
using SkimMarkers = LockMarker[3];

// Every idle slot of the two is filled on each call, so calling this while a window is open
// refills a slot as soon as it frees. Each filled slot takes two draws, vx first and then vy, and
// resets the marker of the same index.
void SkimSpawn(SkimTable& table, SkimMarkers& markers, const SkimRow& row) {
  for (int k = 0; k < 2; ++k) {
    EnemyRecord& s = table[k];
    if (s.active != 0) continue;
    s.x = row.entryX;
    s.y = row.entryY;
    const int vx = row.vxBase + Rand() % row.vxRange;
    const int vy = row.vyBase + Rand() % row.vyRange;
    s.vx = static_cast<float>(vx);
    s.vy = static_cast<float>(vy);
    s.active = 1;
    s.exploding = 0;
    s.frame = 0;
    s.spare = 0;
    wave::ResetMarker(markers[k]);
  }
}

// Side::Left subtracts vx instead of negating it. The bounds test runs for every slot, active or
// not.
void SkimMove(SkimTable& table, SkimMarkers& markers, const SkimRow& row) {
  for (int k = 0; k < 2; ++k) {
    EnemyRecord& s = table[k];
    if (s.active != 0) {
      s.y += s.vy * FrameTime;
      if (row.side == Side::Right) {
        s.x += s.vx * FrameTime;
      } else {
        s.x -= s.vx * FrameTime;
      }
    }
    if (OutsideNarrowField(s.x, s.y)) {
      Park(s);
      const LockMarker& m = markers[k];
      // The marker has its own box, narrower on the left and top than the enemy's. It keeps the
      // last place SkimDraw gave it, and it is reset only when that place falls outside x 70 to
      // 540, y -70 to 480.
      if (m.x < 70 || m.x > 540 || m.y < -70 || m.y > 480) wave::ResetMarker(markers[k]);
    }
  }
}

// An active dying slot only steps its death and resets its marker once DeathStep reports true.
// Otherwise an active enemy is drawn, with its locked marker 15 pixels in from the corner, which
// centres the 60-pixel marker on the 90-pixel body. The marker's x and y are updated only here.
void SkimDraw(SkimTable& table, SkimMarkers& markers, const SkimRow& row) {
  for (int k = 0; k < 2; ++k) {
    EnemyRecord& s = table[k];
    LockMarker& m = markers[k];
    if (s.exploding > 0 && s.active != 0) {
      if (wave::DeathStep(s, row.stopWreck)) wave::ResetMarker(m);
      continue;
    }
    if (s.active != 0) {
      elDraw::Put(static_cast<int>(s.x), static_cast<int>(s.y), row.picture, 0, 0, 90, 90);
    }
    if (m.locked != 0 && s.active != 0) {
      m.x = static_cast<int>(s.x) + 15;
      m.y = static_cast<int>(s.y) + 15;
      elDraw::Put(m.x, m.y, LockMarkerPicture, 0, 0, 60, 60);
    }
  }
}

// ---------------------------------------------------------------- Streamers

struct StreamRow {
  // The velocity is fixed per kind, not drawn at random.
  float entryX, entryY;
  float vx, vy;
  bool stopWreck;
  int32_t picture;
};

constexpr wave::ReleaseRow StreamRelease{150, wave::WrapForm::Above, 30, false};
// At 200 pixels per second on both axes the line is 45 degrees. StreamerR's negative vx is added,
// unlike the Skim rows. From y 20 a Streamer reaches y 480 after 2.3 s, before it crosses 530
// pixels sideways (2.65 s), so it is parked at the bottom edge.
constexpr StreamRow StreamerL{10.0f, 20.0f, 200.0f, 200.0f, false, NarrowLeftPicture};
constexpr StreamRow StreamerR{540.0f, 20.0f, -200.0f, 200.0f, true, NarrowRightPicture};

// An out-of-range k is ignored. The speeds are written only when wave::Release reports the slot
// was released; otherwise the slot keeps its speeds.
void StreamSpawnOne(EnemyRecord48 (&table)[wave::Slots], const StreamRow& row, int k) {
  if (k < 0 || k >= wave::Slots) return;
  EnemyRecord48& s = table[k];
  if (!wave::Release(s, StreamRelease, row.entryX, row.entryY, false)) return;
  s.vx = row.vx;
  s.vy = row.vy;
}

// The bounds are those of the Skimmers, with no marker to reset.
void StreamMove(EnemyRecord48 (&table)[wave::Slots]) {
  for (EnemyRecord48& s : table) {
    if (s.active != 0) {
      s.y += s.vy * FrameTime;
      s.x += s.vx * FrameTime;
    }
    if (OutsideNarrowField(s.x, s.y)) Park(s);
  }
}

// A slot that is exploding but not active is neither stepped nor drawn.
void StreamDraw(EnemyRecord48 (&table)[wave::Slots], const StreamRow& row) {
  for (EnemyRecord48& s : table) {
    if (s.exploding > 0 && s.active != 0) {
      wave::DeathStep(s, row.stopWreck);
    } else if (s.active != 0) {
      elDraw::Put(static_cast<int>(s.x), static_cast<int>(s.y), row.picture, 0, 0, 90, 90);
    }
  }
}

// ---------------------------------------------------------------- falling shot groups

enum class Drift : uint8_t { None, Left, Right };

// One row per falling shot group. The fall speed is not in the row: FallFire sets vy to 130 for
// every group.
struct FallRow {
  float startDx, startDy;  // from the enemy's top-left corner
  float vx;                // drift magnitude, px/s
  Drift drift;
  ContactBox contact;      // the ship box (world/contact.h)
};

// Shot2 to Shot5 drift sideways by 20 or 40 pixels per second. Only Shot5 starts at x 42 and
// carries its own contact box. With Shot4 from an enemy at y 100, the shot starts at y 130 and
// reaches y 480 after about 2.7 s, about 108 pixels to the left.
constexpr FallRow Shot1{37.0f, 40.0f, 0.0f, Drift::None, Shot16Box};
constexpr FallRow Shot2{37.0f, 44.0f, 20.0f, Drift::Left, Shot16Box};
constexpr FallRow Shot3{37.0f, 44.0f, 20.0f, Drift::Right, Shot16Box};
constexpr FallRow Shot4{37.0f, 30.0f, 40.0f, Drift::Left, Shot16Box};
constexpr FallRow Shot5{42.0f, 30.0f, 40.0f, Drift::Right, {14.0f, 30.0f, 20.0f, 30.0f}};

// Shot i is armed from enemy i, whatever that enemy's state.
template <class Record, size_t N>
void FallFire(PlainShot (&shots)[N], const Record (&enemies)[N], const FallRow& row) {
  // The template makes the shot table and the enemy table the same length N. Only idle shots are
  // armed; a shot in flight keeps its course.
  for (size_t i = 0; i < N; ++i) {
    PlainShot& s = shots[i];
    if (s.active != 0) continue;
    s.active = 1;
    s.x = enemies[i].x + row.startDx;
    s.y = enemies[i].y + row.startDy;
    s.vy = 130.0f;
    s.vx = row.vx;
  }
}

// Only the vertical bounds free a shot; the bomb does not.
template <size_t N>
void FallMove(PlainShot (&shots)[N], const FallRow& row) {
  // The top bound adds the 16-pixel shot height, so a shot is freed at the top only once it lies
  // fully above y 0.
  for (PlainShot& s : shots) {
    if (s.active != 0) {
      s.y += s.vy * FrameTime;
      if (row.drift == Drift::Left) s.x -= s.vx * FrameTime;
      if (row.drift == Drift::Right) s.x += s.vx * FrameTime;
    }
    if (s.y + 16.0f < 0.0f || s.y > 480.0f) {
      Park(s);
    }
    // The contact test is made for every slot, idle ones included, at its current place.
    TouchesShip(s.x, s.y, row.contact);
  }
}

template <size_t N>
void FallDraw(const PlainShot (&shots)[N]) {
  // Every group draws cell 0 of the same 16x16 picture, with no animation.
  for (const PlainShot& s : shots) {
    if (s.active == 0) continue;
    elDraw::Put(static_cast<int>(s.x), static_cast<int>(s.y), Val13Picture, 0, 0, 16, 16);
  }
}

}  // namespace

void SwooperLSpawn() { SkimSpawn(SwooperLTable, SwooperLMarkers, SwooperL); }
void SwooperLMove() { SkimMove(SwooperLTable, SwooperLMarkers, SwooperL); }
void SwooperLDraw() { SkimDraw(SwooperLTable, SwooperLMarkers, SwooperL); }
void SwooperLHit(int k) { wave::Hit(SwooperLTable, k); }
void SwooperRSpawn() { SkimSpawn(SwooperRTable, SwooperRMarkers, SwooperR); }
void SwooperRMove() { SkimMove(SwooperRTable, SwooperRMarkers, SwooperR); }
void SwooperRDraw() { SkimDraw(SwooperRTable, SwooperRMarkers, SwooperR); }
void SwooperRHit(int k) { wave::Hit(SwooperRTable, k); }
// SkimmerL and SwooperL pass the same marker array, so slot k of either kind resets, moves and
// tests marker k. The same holds for the right side.
void SkimmerLSpawn() { SkimSpawn(SkimmerLTable, SwooperLMarkers, SkimmerL); }
void SkimmerLMove() { SkimMove(SkimmerLTable, SwooperLMarkers, SkimmerL); }
void SkimmerLDraw() { SkimDraw(SkimmerLTable, SwooperLMarkers, SkimmerL); }
void SkimmerLHit(int k) { wave::Hit(SkimmerLTable, k); }
void SkimmerRSpawn() { SkimSpawn(SkimmerRTable, SwooperRMarkers, SkimmerR); }
void SkimmerRMove() { SkimMove(SkimmerRTable, SwooperRMarkers, SkimmerR); }
void SkimmerRDraw() { SkimDraw(SkimmerRTable, SwooperRMarkers, SkimmerR); }
void SkimmerRHit(int k) { wave::Hit(SkimmerRTable, k); }

// The wave engine releases the slots and calls back the kind's SpawnOne for each one.
void StreamerLSpawnWave() { wave::SpawnWave(StreamerLTable, StreamRelease, StreamerLSpawnOne); }
void StreamerLSpawnOne(int k) { StreamSpawnOne(StreamerLTable, StreamerL, k); }
void StreamerLMove() { StreamMove(StreamerLTable); }
void StreamerLDraw() { StreamDraw(StreamerLTable, StreamerL); }
void StreamerLHit(int k) { wave::Hit(StreamerLTable, k); }
void StreamerRSpawnWave() { wave::SpawnWave(StreamerRTable, StreamRelease, StreamerRSpawnOne); }
void StreamerRSpawnOne(int k) { StreamSpawnOne(StreamerRTable, StreamerR, k); }
void StreamerRMove() { StreamMove(StreamerRTable); }
void StreamerRDraw() { StreamDraw(StreamerRTable, StreamerR); }
void StreamerRHit(int k) { wave::Hit(StreamerRTable, k); }

// The falling shot groups.
void SwooperLShot1Fire() { FallFire(SwooperLShot1Table, SwooperLTable, Shot1); }
void SwooperLShot1Move() { FallMove(SwooperLShot1Table, Shot1); }
void SwooperLShot1Draw() { FallDraw(SwooperLShot1Table); }
// Each group's Fire, Move and Draw use the same FallRow and table, so a change to a row's drift or
// start applies to the whole group.
void SwooperLShot2Fire() { FallFire(SwooperLShot2Table, SwooperLTable, Shot2); }
void SwooperLShot2Move() { FallMove(SwooperLShot2Table, Shot2); }
void SwooperLShot2Draw() { FallDraw(SwooperLShot2Table); }
void SwooperLShot3Fire() { FallFire(SwooperLShot3Table, SwooperLTable, Shot3); }
void SwooperLShot3Move() { FallMove(SwooperLShot3Table, Shot3); }
void SwooperLShot3Draw() { FallDraw(SwooperLShot3Table); }
void SwooperLShot4Fire() { FallFire(SwooperLShot4Table, SwooperLTable, Shot4); }
void SwooperLShot4Move() { FallMove(SwooperLShot4Table, Shot4); }
void SwooperLShot4Draw() { FallDraw(SwooperLShot4Table); }
void SwooperLShot5Fire() { FallFire(SwooperLShot5Table, SwooperLTable, Shot5); }
void SwooperLShot5Move() { FallMove(SwooperLShot5Table, Shot5); }
void SwooperLShot5Draw() { FallDraw(SwooperLShot5Table); }
void SwooperRShot1Fire() { FallFire(SwooperRShot1Table, SwooperRTable, Shot1); }
void SwooperRShot1Move() { FallMove(SwooperRShot1Table, Shot1); }
void SwooperRShot1Draw() { FallDraw(SwooperRShot1Table); }
void SwooperRShot2Fire() { FallFire(SwooperRShot2Table, SwooperRTable, Shot2); }
void SwooperRShot2Move() { FallMove(SwooperRShot2Table, Shot2); }
void SwooperRShot2Draw() { FallDraw(SwooperRShot2Table); }
void SwooperRShot3Fire() { FallFire(SwooperRShot3Table, SwooperRTable, Shot3); }
void SwooperRShot3Move() { FallMove(SwooperRShot3Table, Shot3); }
void SwooperRShot3Draw() { FallDraw(SwooperRShot3Table); }
void SwooperRShot4Fire() { FallFire(SwooperRShot4Table, SwooperRTable, Shot4); }
void SwooperRShot4Move() { FallMove(SwooperRShot4Table, Shot4); }
void SwooperRShot4Draw() { FallDraw(SwooperRShot4Table); }
void SwooperRShot5Fire() { FallFire(SwooperRShot5Table, SwooperRTable, Shot5); }
void SwooperRShot5Move() { FallMove(SwooperRShot5Table, Shot5); }
void SwooperRShot5Draw() { FallDraw(SwooperRShot5Table); }
void SkimmerLShot1Fire() { FallFire(SkimmerLShot1Table, SkimmerLTable, Shot1); }
void SkimmerLShot1Move() { FallMove(SkimmerLShot1Table, Shot1); }
void SkimmerLShot1Draw() { FallDraw(SkimmerLShot1Table); }
void SkimmerLShot2Fire() { FallFire(SkimmerLShot2Table, SkimmerLTable, Shot2); }
void SkimmerLShot2Move() { FallMove(SkimmerLShot2Table, Shot2); }
void SkimmerLShot2Draw() { FallDraw(SkimmerLShot2Table); }
void SkimmerLShot3Fire() { FallFire(SkimmerLShot3Table, SkimmerLTable, Shot3); }
void SkimmerLShot3Move() { FallMove(SkimmerLShot3Table, Shot3); }
void SkimmerLShot3Draw() { FallDraw(SkimmerLShot3Table); }
void SkimmerLShot4Fire() { FallFire(SkimmerLShot4Table, SkimmerLTable, Shot4); }
void SkimmerLShot4Move() { FallMove(SkimmerLShot4Table, Shot4); }
void SkimmerLShot4Draw() { FallDraw(SkimmerLShot4Table); }
void SkimmerLShot5Fire() { FallFire(SkimmerLShot5Table, SkimmerLTable, Shot5); }
void SkimmerLShot5Move() { FallMove(SkimmerLShot5Table, Shot5); }
void SkimmerLShot5Draw() { FallDraw(SkimmerLShot5Table); }
void SkimmerRShot1Fire() { FallFire(SkimmerRShot1Table, SkimmerRTable, Shot1); }
void SkimmerRShot1Move() { FallMove(SkimmerRShot1Table, Shot1); }
void SkimmerRShot1Draw() { FallDraw(SkimmerRShot1Table); }
void SkimmerRShot2Fire() { FallFire(SkimmerRShot2Table, SkimmerRTable, Shot2); }
void SkimmerRShot2Move() { FallMove(SkimmerRShot2Table, Shot2); }
void SkimmerRShot2Draw() { FallDraw(SkimmerRShot2Table); }
void SkimmerRShot3Fire() { FallFire(SkimmerRShot3Table, SkimmerRTable, Shot3); }
void SkimmerRShot3Move() { FallMove(SkimmerRShot3Table, Shot3); }
void SkimmerRShot3Draw() { FallDraw(SkimmerRShot3Table); }
void SkimmerRShot4Fire() { FallFire(SkimmerRShot4Table, SkimmerRTable, Shot4); }
void SkimmerRShot4Move() { FallMove(SkimmerRShot4Table, Shot4); }
void SkimmerRShot4Draw() { FallDraw(SkimmerRShot4Table); }
void SkimmerRShot5Fire() { FallFire(SkimmerRShot5Table, SkimmerRTable, Shot5); }
void SkimmerRShot5Move() { FallMove(SkimmerRShot5Table, Shot5); }
void SkimmerRShot5Draw() { FallDraw(SkimmerRShot5Table); }
// The Streamer groups arm from the wave tables; FallFire needs each shot table to have as many
// slots as the enemy table.
void StreamerLShot1Fire() { FallFire(StreamerLShot1Table, StreamerLTable, Shot1); }
void StreamerLShot1Move() { FallMove(StreamerLShot1Table, Shot1); }
void StreamerLShot1Draw() { FallDraw(StreamerLShot1Table); }
void StreamerLShot2Fire() { FallFire(StreamerLShot2Table, StreamerLTable, Shot2); }
void StreamerLShot2Move() { FallMove(StreamerLShot2Table, Shot2); }
void StreamerLShot2Draw() { FallDraw(StreamerLShot2Table); }
void StreamerLShot3Fire() { FallFire(StreamerLShot3Table, StreamerLTable, Shot3); }
void StreamerLShot3Move() { FallMove(StreamerLShot3Table, Shot3); }
void StreamerLShot3Draw() { FallDraw(StreamerLShot3Table); }
void StreamerLShot4Fire() { FallFire(StreamerLShot4Table, StreamerLTable, Shot4); }
void StreamerLShot4Move() { FallMove(StreamerLShot4Table, Shot4); }
void StreamerLShot4Draw() { FallDraw(StreamerLShot4Table); }
void StreamerLShot5Fire() { FallFire(StreamerLShot5Table, StreamerLTable, Shot5); }
void StreamerLShot5Move() { FallMove(StreamerLShot5Table, Shot5); }
void StreamerLShot5Draw() { FallDraw(StreamerLShot5Table); }
void StreamerRShot1Fire() { FallFire(StreamerRShot1Table, StreamerRTable, Shot1); }
void StreamerRShot1Move() { FallMove(StreamerRShot1Table, Shot1); }
void StreamerRShot1Draw() { FallDraw(StreamerRShot1Table); }
void StreamerRShot2Fire() { FallFire(StreamerRShot2Table, StreamerRTable, Shot2); }
void StreamerRShot2Move() { FallMove(StreamerRShot2Table, Shot2); }
void StreamerRShot2Draw() { FallDraw(StreamerRShot2Table); }
void StreamerRShot3Fire() { FallFire(StreamerRShot3Table, StreamerRTable, Shot3); }
void StreamerRShot3Move() { FallMove(StreamerRShot3Table, Shot3); }
void StreamerRShot3Draw() { FallDraw(StreamerRShot3Table); }
void StreamerRShot4Fire() { FallFire(StreamerRShot4Table, StreamerRTable, Shot4); }
void StreamerRShot4Move() { FallMove(StreamerRShot4Table, Shot4); }
void StreamerRShot4Draw() { FallDraw(StreamerRShot4Table); }
void StreamerRShot5Fire() { FallFire(StreamerRShot5Table, StreamerRTable, Shot5); }
void StreamerRShot5Move() { FallMove(StreamerRShot5Table, Shot5); }
void StreamerRShot5Draw() { FallDraw(StreamerRShot5Table); }
