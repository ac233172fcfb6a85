// Zak4A to Zak4D: wave kinds of the wide field that fly a hook. A and B come down from above
// the field and bend right and left, firing a volley in each of the first two stretches of
// their path; C and D rise from the bottom edge and bend right and left without shooting.
// Every slot carries a lock-on marker that the kind keeps on its enemy while it is locked.
#include "enemies/wave_kinds.h"
#include "enemies/zak4.h"
#include "engine/elDraw.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/screen.h"
#include "world/state.h"

namespace {

using wave::PathRow;
using wave::ReleaseRow;
using wave::VolleyRow;
using wave::WrapForm;

struct Zak4Row {
  float entryX, entryY;
  ReleaseRow release;
  PathRow path;
  int32_t markerRight;  // right edge of the box inside which a parked slot's marker stays
};

constexpr Zak4Row Zak4A{
    125.0f, -70.0f, {190, WrapForm::At, 30, true},
    {40.0f, {{0, 220}, {110, 220}, {210, 220}, {310, 220}, {180, 0}}}, 700};
constexpr Zak4Row Zak4B{
    415.0f, -70.0f, {190, WrapForm::At, 30, true},
    {25.0f, {{0, 220}, {-110, 220}, {-210, 220}, {-310, 220}, {-180, 0}}}, 701};
constexpr Zak4Row Zak4C{
    105.0f, 480.0f, {190, WrapForm::At, 30, false},
    {25.0f, {{0, -400}, {110, -220}, {210, -220}, {310, -220}, {180, 0}}}, 702};
constexpr Zak4Row Zak4D{
    435.0f, 480.0f, {120, WrapForm::At, 20, false},
    {25.0f, {{0, -400}, {-110, -220}, {-210, -220}, {-310, -220}, {-180, 0}}}, 703};

constexpr float FieldBottom = static_cast<float>(screen::PlayBottom);

// The volleys: 20x20 shots of the 24-cell strip, freed at the wide field's edges, hurting the
// ship in a 20x10 box.
constexpr wave::AimedShotRow VolleyField{20.0f, 800.0f, FieldBottom, Shot20Box};
constexpr VolleyRow Zak4AShot1{0, 50.0f, 50.0f, {260, 280, 300, 320}, 24, &Val2024Picture,
                               VolleyField};
constexpr VolleyRow Zak4AShot2{1, 50.0f, 50.0f, {260, 280, 300, 320, 340}, 24, &Val2024Picture,
                               VolleyField};
constexpr VolleyRow Zak4BShot1{0, 50.0f, 50.0f, {260, 280, 300, 320}, 24, &Val2024Picture,
                               VolleyField};
constexpr VolleyRow Zak4BShot2{1, 50.0f, 50.0f, {260, 280, 300, 320, 340}, 24, &Val2024Picture,
                               VolleyField};

void Zak4SpawnOne(EnemyRecord48 (&table)[wave::Slots], LockMarker (&markers)[wave::Slots],
                  const Zak4Row& row, int k) {
  if (k < 0 || k >= wave::Slots) return;
  if (wave::Release(table[k], row.release, row.entryX, row.entryY, true)) {
    wave::ResetMarker(markers[k]);
  }
}

// Moves every enemy along the hook, fires the volleys of windows 1 and 2 (kinds without
// volleys pass null), parks slots outside the field and resets their markers when these
// lie outside the marker box.
void Zak4Move(EnemyRecord48 (&table)[wave::Slots], LockMarker (&markers)[wave::Slots],
              const Zak4Row& row, void (*fire1)(int), void (*fire2)(int)) {
  for (int k = 0; k < wave::Slots; ++k) {
    EnemyRecord48& s = table[k];
    if (s.active != 0) {
      const int window = wave::StepPath(s, row.path);
      if (window == 0 && fire1) fire1(k);
      if (window == 1 && fire2) fire2(k);
    }
    if (s.x < -90.0f || s.x > 800.0f || s.y < -70.0f || s.y > FieldBottom) {
      Park(s);
      const LockMarker& m = markers[k];
      if (m.x < 70 || m.x > row.markerRight || m.y < -70 || m.y > screen::PlayBottom) {
        wave::ResetMarker(markers[k]);
      }
    }
  }
}

// Draws each body or its death (the wreck flies on), frees a slot whose death ended, and
// keeps a locked marker on its enemy with the sight drawn on it.
void Zak4Draw(EnemyRecord48 (&table)[wave::Slots], LockMarker (&markers)[wave::Slots]) {
  for (int k = 0; k < wave::Slots; ++k) {
    EnemyRecord48& s = table[k];
    LockMarker& m = markers[k];
    if (s.exploding > 0 && s.active != 0) {
      if (wave::DeathStep(s, false)) wave::ResetMarker(m);
      continue;
    }
    if (s.active != 0) {
      elDraw::Put(static_cast<int>(s.x), static_cast<int>(s.y), Zak4Picture, 0, 0, 90, 70);
    }
    if (m.locked != 0 && s.active != 0) {
      m.x = static_cast<int>(s.x) + 30;
      m.y = static_cast<int>(s.y) + 30;
      elDraw::Put(m.x, m.y, LockMarkerPicture, 0, 0, 60, 60);
    }
  }
}

}  // namespace

void Zak4ASpawnWave() { wave::SpawnWave(Zak4ATable, Zak4A.release, Zak4ASpawnOne); }
void Zak4ASpawnOne(int k) { Zak4SpawnOne(Zak4ATable, Zak4AMarkers, Zak4A, k); }
void Zak4AMove() { Zak4Move(Zak4ATable, Zak4AMarkers, Zak4A, Zak4AShot1Fire, Zak4AShot2Fire); }
void Zak4ADraw() { Zak4Draw(Zak4ATable, Zak4AMarkers); }
void Zak4AHit(int k) { wave::Hit(Zak4ATable, k); }

void Zak4BSpawnWave() { wave::SpawnWave(Zak4BTable, Zak4B.release, Zak4BSpawnOne); }
void Zak4BSpawnOne(int k) { Zak4SpawnOne(Zak4BTable, Zak4BMarkers, Zak4B, k); }
void Zak4BMove() { Zak4Move(Zak4BTable, Zak4BMarkers, Zak4B, Zak4BShot1Fire, Zak4BShot2Fire); }
void Zak4BDraw() { Zak4Draw(Zak4BTable, Zak4BMarkers); }
void Zak4BHit(int k) { wave::Hit(Zak4BTable, k); }

void Zak4CSpawnWave() { wave::SpawnWave(Zak4CTable, Zak4C.release, Zak4CSpawnOne); }
void Zak4CSpawnOne(int k) { Zak4SpawnOne(Zak4CTable, Zak4CMarkers, Zak4C, k); }
void Zak4CMove() { Zak4Move(Zak4CTable, Zak4CMarkers, Zak4C, nullptr, nullptr); }
void Zak4CDraw() { Zak4Draw(Zak4CTable, Zak4CMarkers); }
void Zak4CHit(int k) { wave::Hit(Zak4CTable, k); }

void Zak4DSpawnWave() { wave::SpawnWave(Zak4DTable, Zak4D.release, Zak4DSpawnOne); }
void Zak4DSpawnOne(int k) { Zak4SpawnOne(Zak4DTable, Zak4DMarkers, Zak4D, k); }
void Zak4DMove() { Zak4Move(Zak4DTable, Zak4DMarkers, Zak4D, nullptr, nullptr); }
void Zak4DDraw() { Zak4Draw(Zak4DTable, Zak4DMarkers); }
void Zak4DHit(int k) { wave::Hit(Zak4DTable, k); }

// The volley groups of Zak4A and Zak4B.
void Zak4AShot1Fire(int) { wave::VolleyFire(Zak4AShot1Table, Zak4ATable, Zak4AShot1); }
void Zak4AShot1Move() { wave::VolleyMove(Zak4AShot1Table, Zak4AShot1); }
void Zak4AShot1Draw() { wave::VolleyDraw(Zak4AShot1Table, Zak4AShot1); }
void Zak4AShot2Fire(int) { wave::VolleyFire(Zak4AShot2Table, Zak4ATable, Zak4AShot2); }
void Zak4AShot2Move() { wave::VolleyMove(Zak4AShot2Table, Zak4AShot2); }
void Zak4AShot2Draw() { wave::VolleyDraw(Zak4AShot2Table, Zak4AShot2); }
void Zak4BShot1Fire(int) { wave::VolleyFire(Zak4BShot1Table, Zak4BTable, Zak4BShot1); }
void Zak4BShot1Move() { wave::VolleyMove(Zak4BShot1Table, Zak4BShot1); }
void Zak4BShot1Draw() { wave::VolleyDraw(Zak4BShot1Table, Zak4BShot1); }
void Zak4BShot2Fire(int) { wave::VolleyFire(Zak4BShot2Table, Zak4BTable, Zak4BShot2); }
void Zak4BShot2Move() { wave::VolleyMove(Zak4BShot2Table, Zak4BShot2); }
void Zak4BShot2Draw() { wave::VolleyDraw(Zak4BShot2Table, Zak4BShot2); }
