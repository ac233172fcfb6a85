// HookTopL, HookTopR, HookLowL and HookLowR: the hooking path flown again in the narrow field
// (540 by 480). The top kinds come down from above the field, the low kinds rise from its
// bottom edge; each bends towards the side its name ends in and leaves in a fast level run.
// Each fires two volleys, in the second and third stretch; the low kinds only with the boost.
// The body shows a cell of its own for each stretch. Only stage 4 runs these kinds.
#include "enemies/hooks.h"
#include "enemies/wave_kinds.h"
#include "engine/elDraw.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/state.h"

namespace {

using wave::PathRow;
using wave::ReleaseRow;
using wave::VolleyRow;
using wave::WrapForm;

// Picture handles that nothing loads: their bodies draw from object slot 0.
constexpr int32_t HookTopRPicture = 0;
constexpr int32_t HookLowLPicture = 0;
constexpr int32_t HookLowRPicture = 0;

constexpr float NarrowRight = 540.0f;
constexpr float NarrowBottom = 480.0f;

constexpr ReleaseRow HookRelease{160, WrapForm::At, 30, true};

struct HookRow {
  float entryX, entryY;
  PathRow path;
};

constexpr HookRow HookTopL{105.0f, -100.0f,
                           {25.0f, {{0, 220}, {110, 220}, {210, 220}, {310, 220}, {410, 0}}}};
constexpr HookRow HookTopR{435.0f, -100.0f,
                           {25.0f, {{0, 220}, {-110, 220}, {-210, 220}, {-310, 220}, {-410, 0}}}};
constexpr HookRow HookLowL{105.0f, 480.0f,
                           {25.0f, {{0, -220}, {110, -220}, {210, -220}, {310, -220}, {410, 0}}}};
constexpr HookRow HookLowR{435.0f, 480.0f,
                           {25.0f, {{0, -220}, {-110, -220}, {-210, -220}, {-310, -220}, {-410, 0}}}};

// Each kind leaves through the bottom edge or the side edge it bends towards; the low kinds
// that cross the top edge are not caught.
bool OutRightEdge(const EnemyRecord48& s) { return s.x > NarrowRight; }
bool OutLeftEdge(const EnemyRecord48& s) { return s.x < 0.0f; }

bool AlwaysArmed() { return true; }
bool ArmedWithBoost() { return DifficultyBoost == 1; }

// The volleys: 20x20 shots of the 7-cell strip, freed at the narrow field's edges in both
// builds.
constexpr wave::AimedShotRow VolleyField{20.0f, NarrowRight, NarrowBottom, Shot20Box};
constexpr VolleyRow HookTopShot1{0, 40.0f, 50.0f, {230, 270, 310, 350}, 7, &Val201Picture,
                                 VolleyField};
constexpr VolleyRow HookTopShot2{1, 40.0f, 50.0f, {200, 230, 260, 290, 340}, 7, &Val201Picture,
                                 VolleyField};
constexpr VolleyRow HookLowShot1{0, 40.0f, 50.0f, {80, 100, 120, 140}, 7, &Val201Picture,
                                 VolleyField};
constexpr VolleyRow HookLowShot2{1, 40.0f, 50.0f, {80, 100, 120, 140, 160}, 7, &Val201Picture,
                                 VolleyField};

void HookSpawnOne(EnemyRecord48 (&table)[wave::Slots], const HookRow& row, int k) {
  if (k < 0 || k >= wave::Slots) return;
  wave::Release(table[k], HookRelease, row.entryX, row.entryY, true);
}

void HookMove(EnemyRecord48 (&table)[wave::Slots], const HookRow& row,
              bool (*outSide)(const EnemyRecord48&), bool (*armed)(), void (*fire1)(int),
              void (*fire2)(int)) {
  for (int k = 0; k < wave::Slots; ++k) {
    EnemyRecord48& s = table[k];
    if (s.active != 0) {
      const int window = wave::StepPath(s, row.path);
      if (window == 1 && armed()) fire1(k);
      if (window == 2 && armed()) fire2(k);
    }
    if (s.y > NarrowBottom) Park(s);
    if (outSide(s)) Park(s);
  }
}

// The death runs whether the slot is active or not and stops the wreck; otherwise the body
// cell of the path's stretch is drawn, free slots included. The ranges share their ends, so
// at 10, 20, 30 and 40 two cells are drawn, the later over the earlier.
void HookDraw(EnemyRecord48 (&table)[wave::Slots], int32_t picture) {
  for (EnemyRecord48& s : table) {
    if (s.exploding > 0) {
      wave::DeathStep(s, true);
      continue;
    }
    const int x = static_cast<int>(s.x);
    const int y = static_cast<int>(s.y);
    const float t = s.pathTimer;
    const float from[5] = {0.0f, 10.0f, 20.0f, 30.0f, 40.0f};
    const float to[5] = {10.0f, 20.0f, 30.0f, 40.0f, 100.0f};
    for (int c = 0; c < 5; ++c) {
      if (t >= from[c] && t <= to[c]) elDraw::Put(x, y, picture, 100 * c, 0, 100 * c + 100, 100);
    }
  }
}

}  // namespace

void HookTopLSpawnWave() { wave::SpawnWave(HookTopLTable, HookRelease, HookTopLSpawnOne); }
void HookTopLSpawnOne(int k) { HookSpawnOne(HookTopLTable, HookTopL, k); }
void HookTopLMove() {
  HookMove(HookTopLTable, HookTopL, OutRightEdge, AlwaysArmed, HookTopLShot1Fire,
           HookTopLShot2Fire);
}
void HookTopLDraw() { HookDraw(HookTopLTable, Zak12Picture); }
void HookTopLHit(int k) { wave::Hit(HookTopLTable, k); }

void HookTopRSpawnWave() { wave::SpawnWave(HookTopRTable, HookRelease, HookTopRSpawnOne); }
void HookTopRSpawnOne(int k) { HookSpawnOne(HookTopRTable, HookTopR, k); }
void HookTopRMove() {
  HookMove(HookTopRTable, HookTopR, OutLeftEdge, AlwaysArmed, HookTopRShot1Fire,
           HookTopRShot2Fire);
}
void HookTopRDraw() { HookDraw(HookTopRTable, HookTopRPicture); }
void HookTopRHit(int k) { wave::Hit(HookTopRTable, k); }

void HookLowLSpawnWave() { wave::SpawnWave(HookLowLTable, HookRelease, HookLowLSpawnOne); }
void HookLowLSpawnOne(int k) { HookSpawnOne(HookLowLTable, HookLowL, k); }
void HookLowLMove() {
  HookMove(HookLowLTable, HookLowL, OutRightEdge, ArmedWithBoost, HookLowLShot1Fire,
           HookLowLShot2Fire);
}
void HookLowLDraw() { HookDraw(HookLowLTable, HookLowLPicture); }
void HookLowLHit(int k) { wave::Hit(HookLowLTable, k); }

void HookLowRSpawnWave() { wave::SpawnWave(HookLowRTable, HookRelease, HookLowRSpawnOne); }
void HookLowRSpawnOne(int k) { HookSpawnOne(HookLowRTable, HookLowR, k); }
void HookLowRMove() {
  HookMove(HookLowRTable, HookLowR, OutLeftEdge, ArmedWithBoost, HookLowRShot1Fire,
           HookLowRShot2Fire);
}
void HookLowRDraw() { HookDraw(HookLowRTable, HookLowRPicture); }
void HookLowRHit(int k) { wave::Hit(HookLowRTable, k); }

// The volley groups.
void HookTopLShot1Fire(int) { wave::VolleyFire(HookTopLShot1Table, HookTopLTable, HookTopShot1); }
void HookTopLShot1Move() { wave::VolleyMove(HookTopLShot1Table, HookTopShot1); }
void HookTopLShot1Draw() { wave::VolleyDraw(HookTopLShot1Table, HookTopShot1); }
void HookTopLShot2Fire(int) { wave::VolleyFire(HookTopLShot2Table, HookTopLTable, HookTopShot2); }
void HookTopLShot2Move() { wave::VolleyMove(HookTopLShot2Table, HookTopShot2); }
void HookTopLShot2Draw() { wave::VolleyDraw(HookTopLShot2Table, HookTopShot2); }
void HookTopRShot1Fire(int) { wave::VolleyFire(HookTopRShot1Table, HookTopRTable, HookTopShot1); }
void HookTopRShot1Move() { wave::VolleyMove(HookTopRShot1Table, HookTopShot1); }
void HookTopRShot1Draw() { wave::VolleyDraw(HookTopRShot1Table, HookTopShot1); }
void HookTopRShot2Fire(int) { wave::VolleyFire(HookTopRShot2Table, HookTopRTable, HookTopShot2); }
void HookTopRShot2Move() { wave::VolleyMove(HookTopRShot2Table, HookTopShot2); }
void HookTopRShot2Draw() { wave::VolleyDraw(HookTopRShot2Table, HookTopShot2); }
void HookLowLShot1Fire(int) { wave::VolleyFire(HookLowLShot1Table, HookLowLTable, HookLowShot1); }
void HookLowLShot1Move() { wave::VolleyMove(HookLowLShot1Table, HookLowShot1); }
void HookLowLShot1Draw() { wave::VolleyDraw(HookLowLShot1Table, HookLowShot1); }
void HookLowLShot2Fire(int) { wave::VolleyFire(HookLowLShot2Table, HookLowLTable, HookLowShot2); }
void HookLowLShot2Move() { wave::VolleyMove(HookLowLShot2Table, HookLowShot2); }
void HookLowLShot2Draw() { wave::VolleyDraw(HookLowLShot2Table, HookLowShot2); }
void HookLowRShot1Fire(int) { wave::VolleyFire(HookLowRShot1Table, HookLowRTable, HookLowShot1); }
void HookLowRShot1Move() { wave::VolleyMove(HookLowRShot1Table, HookLowShot1); }
void HookLowRShot1Draw() { wave::VolleyDraw(HookLowRShot1Table, HookLowShot1); }
void HookLowRShot2Fire(int) { wave::VolleyFire(HookLowRShot2Table, HookLowRTable, HookLowShot2); }
void HookLowRShot2Move() { wave::VolleyMove(HookLowRShot2Table, HookLowShot2); }
void HookLowRShot2Draw() { wave::VolleyDraw(HookLowRShot2Table, HookLowShot2); }
