// Zak12A to Zak12D: wave kinds of the wide field that enter from a side edge, run level, and
// curve into a vertical run out of the field: down for A and B (entering at y 100), up for C
// and D (entering at y 240). Each kind arms its five aimed shots while an enemy flies the
// second stretch; C and D only at the higher difficulties.
#include "enemies/wave_kinds.h"
#include "enemies/zak12.h"
#include "engine/elDraw.h"
#include "engine/random.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/screen.h"
#include "world/state.h"

namespace {

using wave::PathRow;
using wave::ReleaseRow;
using wave::WrapForm;

constexpr float FieldBottom = static_cast<float>(screen::PlayBottom);

struct Zak12Row {
  float entryX, entryY;
  PathRow path;
};

// Every Zak12 kind releases on the same scheme and never restarts a slot's timer.
constexpr ReleaseRow Zak12Release{160, WrapForm::At, 30, false};

constexpr Zak12Row Zak12A{-140.0f, 100.0f,
                          {30.0f, {{220, 0}, {220, 110}, {220, 210}, {220, 310}, {0, 410}}}};
constexpr Zak12Row Zak12B{800.0f, 100.0f,
                          {25.0f, {{-220, 0}, {-220, 110}, {-220, 210}, {-220, 310}, {0, 410}}}};
constexpr Zak12Row Zak12C{-140.0f, 240.0f,
                          {30.0f, {{220, 0}, {220, -110}, {220, -210}, {220, -310}, {0, -410}}}};
constexpr Zak12Row Zak12D{800.0f, 240.0f,
                          {30.0f, {{-220, 0}, {-220, -110}, {-220, -210}, {-220, -310}, {0, -410}}}};

// Where each kind leaves the field: out of the bottom or top edge it turns to, or out of the
// side edge it flies towards.
bool Zak12AOut(const EnemyRecord48& s) { return s.y > FieldBottom || s.x > 800.0f; }
bool Zak12BOut(const EnemyRecord48& s) { return s.y > FieldBottom || s.x < -140.0f; }
bool Zak12COut(const EnemyRecord48& s) { return s.y < -100.0f || s.x > 800.0f; }
bool Zak12DOut(const EnemyRecord48& s) { return s.y < -100.0f || s.x < -140.0f; }

// A and B always shoot; C and D only at difficulty 2 or with the boost.
bool AlwaysArmed() { return true; }
bool ArmedWhenHarder() { return DifficultyLevel == 2 || DifficultyBoost == 1; }

// The shots: 16x16, freed at the wide field's edges, hurting the ship in a 16x6 box.
constexpr wave::AimedShotRow ShotField{16.0f, 800.0f, FieldBottom, Shot16Box};

void Zak12SpawnOne(EnemyRecord48 (&table)[wave::Slots], const Zak12Row& row, int k) {
  if (k < 0 || k >= wave::Slots) return;
  wave::Release(table[k], Zak12Release, row.entryX, row.entryY, true);
}

void Zak12Move(EnemyRecord48 (&table)[wave::Slots], const Zak12Row& row,
               bool (*out)(const EnemyRecord48&), bool (*armed)(), void (*fire)(int)) {
  for (int k = 0; k < wave::Slots; ++k) {
    EnemyRecord48& s = table[k];
    if (s.active != 0) {
      const int window = wave::StepPath(s, row.path);
      if (window == 1 && armed()) fire(k);
    }
    if (out(s)) Park(s);
  }
}

// The death runs whether the slot is active or not, and the wreck flies on; every other
// slot, free ones included (they lie outside the play area), shows its body.
void Zak12Draw(EnemyRecord48 (&table)[wave::Slots]) {
  for (EnemyRecord48& s : table) {
    if (s.exploding > 0) {
      wave::DeathStep(s, false);
    } else {
      elDraw::Put(static_cast<int>(s.x), static_cast<int>(s.y), Zak12Picture, 0, 0, 140, 100);
    }
  }
}

// Arms every free shot, each from the enemy slot of its own number, at 210 to 309 px/s.
void Zak12ShotFire(AimedShot (&shots)[wave::Slots], const EnemyRecord48 (&enemies)[wave::Slots]) {
  for (int j = 0; j < wave::Slots; ++j) {
    if (shots[j].active != 0) continue;
    const float x = enemies[j].x + 42.0f;
    const float y = enemies[j].y + 50.0f;
    const float speed = static_cast<float>(210 + Rand() % 100);
    wave::ArmAimedShot(shots[j], x, y, speed);
  }
}

void Zak12ShotDraw(const AimedShot (&shots)[wave::Slots]) {
  for (const AimedShot& s : shots) {
    if (s.active == 0) continue;
    elDraw::Put(static_cast<int>(s.x), static_cast<int>(s.y), Val11Picture, 0, 0, 16, 16);
  }
}

}  // namespace

void Zak12ASpawnWave() { wave::SpawnWave(Zak12ATable, Zak12Release, Zak12ASpawnOne); }
void Zak12ASpawnOne(int k) { Zak12SpawnOne(Zak12ATable, Zak12A, k); }
void Zak12AMove() { Zak12Move(Zak12ATable, Zak12A, Zak12AOut, AlwaysArmed, Zak12AShot1Fire); }
void Zak12ADraw() { Zak12Draw(Zak12ATable); }
void Zak12AHit(int k) { wave::Hit(Zak12ATable, k); }
void Zak12AShot1Fire(int) { Zak12ShotFire(Zak12AShot1Table, Zak12ATable); }
void Zak12AShot1Move() { wave::MoveAimedShots(Zak12AShot1Table, wave::Slots, ShotField); }
void Zak12AShot1Draw() { Zak12ShotDraw(Zak12AShot1Table); }

void Zak12BSpawnWave() { wave::SpawnWave(Zak12BTable, Zak12Release, Zak12BSpawnOne); }
void Zak12BSpawnOne(int k) { Zak12SpawnOne(Zak12BTable, Zak12B, k); }
void Zak12BMove() { Zak12Move(Zak12BTable, Zak12B, Zak12BOut, AlwaysArmed, Zak12BShot1Fire); }
void Zak12BDraw() { Zak12Draw(Zak12BTable); }
void Zak12BHit(int k) { wave::Hit(Zak12BTable, k); }
void Zak12BShot1Fire(int) { Zak12ShotFire(Zak12BShot1Table, Zak12BTable); }
void Zak12BShot1Move() { wave::MoveAimedShots(Zak12BShot1Table, wave::Slots, ShotField); }
void Zak12BShot1Draw() { Zak12ShotDraw(Zak12BShot1Table); }

void Zak12CSpawnWave() { wave::SpawnWave(Zak12CTable, Zak12Release, Zak12CSpawnOne); }
void Zak12CSpawnOne(int k) { Zak12SpawnOne(Zak12CTable, Zak12C, k); }
void Zak12CMove() { Zak12Move(Zak12CTable, Zak12C, Zak12COut, ArmedWhenHarder, Zak12CShot1Fire); }
void Zak12CDraw() { Zak12Draw(Zak12CTable); }
void Zak12CHit(int k) { wave::Hit(Zak12CTable, k); }
void Zak12CShot1Fire(int) { Zak12ShotFire(Zak12CShot1Table, Zak12CTable); }
void Zak12CShot1Move() { wave::MoveAimedShots(Zak12CShot1Table, wave::Slots, ShotField); }
void Zak12CShot1Draw() { Zak12ShotDraw(Zak12CShot1Table); }

void Zak12DSpawnWave() { wave::SpawnWave(Zak12DTable, Zak12Release, Zak12DSpawnOne); }
void Zak12DSpawnOne(int k) { Zak12SpawnOne(Zak12DTable, Zak12D, k); }
void Zak12DMove() { Zak12Move(Zak12DTable, Zak12D, Zak12DOut, ArmedWhenHarder, Zak12DShot1Fire); }
void Zak12DDraw() { Zak12Draw(Zak12DTable); }
void Zak12DHit(int k) { wave::Hit(Zak12DTable, k); }
void Zak12DShot1Fire(int) { Zak12ShotFire(Zak12DShot1Table, Zak12DTable); }
void Zak12DShot1Move() { wave::MoveAimedShots(Zak12DShot1Table, wave::Slots, ShotField); }
void Zak12DShot1Draw() { Zak12ShotDraw(Zak12DShot1Table); }
