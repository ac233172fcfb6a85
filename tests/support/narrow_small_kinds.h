#pragma once
// A fixture for the small kinds of the narrow field (Divers, Zak9, Gliders, Droppers, Zak51A
// and Zak51B): the small-kind fixture with these kinds' tables freed, distinct picture
// handles, and one descriptor per kind so that a test can run over all of them.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string_view>

#include "enemies/enemy_template.h"
#include "enemies/enemies.h"
#include "support/small_kinds.h"

// One enemy slot of either record type, seen through its fields.
struct SlotRef {
  float *x, *y, *vx, *vy;
  int32_t *cycles, *frame, *spare, *noHit, *active, *exploding;
};
template <auto& Table>
SlotRef SlotAt(int k) {
  auto& e = Table[k];
  return {&e.x, &e.y, &e.vx, &e.vy, &e.cycles, &e.frame, &e.spare, &e.noHit, &e.active,
          &e.exploding};
}

// An alive enemy at (x, y) with the given speeds.
inline void PlaceAt(const SlotRef& s, float x, float y, float vx = 0.0f, float vy = 0.0f) {
  *s.x = x;
  *s.y = y;
  *s.vx = vx;
  *s.vy = vy;
  *s.active = 1;
  *s.exploding = 0;
}

// What a test needs to know of a kind.
struct NarrowSmallKind {
  const char* name;
  void (*spawn)(int);
  void (*move)(int);
  void (*draw)(int);
  void (*hit)(int);
  SlotRef (*at)(int);
  int slots;
  int calls;            // F x K: draw calls of one death
  bool countsInSpare;   // the explosion frame runs in spare (else in frame)
  bool stops;           // the wreck stops when hit
  bool needsActive;     // explodes and draws its body only while active
  LockMarker* markers;  // lockable kinds
  int32_t* body;
  int width, height;
};

inline const NarrowSmallKind NarrowSmallKinds[] = {
    {"DiverL", DiverLSpawn, DiverLMove, DiverLDraw, DiverLHit, SlotAt<DiverLTable>, 3, 32, false,
     true, true, DiverLMarkers, &DiverPicture, 80, 80},
    {"DiverR", DiverRSpawn, DiverRMove, DiverRDraw, DiverRHit, SlotAt<DiverRTable>, 3, 32, false,
     true, true, DiverRMarkers, &DiverPicture, 80, 80},
    {"Zak9", Zak9Spawn, Zak9Move, Zak9Draw, Zak9Hit, SlotAt<Zak9Table>, 3, 24, true, true, false,
     nullptr, &Zak9Picture, 90, 60},
    {"GliderL", GliderLSpawn, GliderLMove, GliderLDraw, GliderLHit, SlotAt<GliderLTable>, 3, 32,
     true, true, true, GliderLMarkers, &GliderPicture, 80, 60},
    {"GliderR", GliderRSpawn, GliderRMove, GliderRDraw, GliderRHit, SlotAt<GliderRTable>, 3, 32,
     true, true, true, GliderRMarkers, &GliderPicture, 80, 60},
    {"DropperA", DropperASpawn, DropperAMove, DropperADraw, DropperAHit, SlotAt<DropperATable>, 3,
     32, true, true, false, nullptr, &DropperAPicture, 60, 80},
    {"DropperB", DropperBSpawn, DropperBMove, DropperBDraw, DropperBHit, SlotAt<DropperBTable>, 3,
     24, true, true, false, nullptr, &DropperBPicture, 100, 60},
    {"Zak51A", Zak51ASpawn, Zak51AMove, Zak51ADraw, Zak51AHit, SlotAt<Zak51ATable>, 2, 24, true,
     false, false, nullptr, &Zak51Picture, 200, 160},
    {"Zak51B", Zak51BSpawn, Zak51BMove, Zak51BDraw, Zak51BHit, SlotAt<Zak51BTable>, 2, 24, true,
     false, false, nullptr, &Zak51Picture, 200, 160},
};

class NarrowSmallKindTest : public SmallKindTest {
protected:
  struct Handle {
    int32_t* handle;
    int32_t value;
  };
  static constexpr Handle NarrowHandles[] = {
      {&Zak9Picture, 19},     {&Zak51Picture, 20},     {&Val201Picture, 51}, {&Val12Picture, 52},
      {&Val1Picture, 53},     {&Val2Picture, 54},      {&Val11Picture, 55},  {&DiverPicture, 61},
      {&GliderPicture, 62},   {&DropperAPicture, 63},  {&DropperBPicture, 64},
      {&ShotPicture, 65},
  };
  int32_t narrowSaved[std::size(NarrowHandles)] = {};

  void SetUp() override {
    SmallKindTest::SetUp();
    FreeNarrow();
    for (size_t i = 0; i < std::size(NarrowHandles); ++i) {
      narrowSaved[i] = *NarrowHandles[i].handle;
      *NarrowHandles[i].handle = NarrowHandles[i].value;
    }
  }
  void TearDown() override {
    FreeNarrow();
    for (size_t i = 0; i < std::size(NarrowHandles); ++i)
      *NarrowHandles[i].handle = narrowSaved[i];
    SmallKindTest::TearDown();
  }

  template <class... Table>
  static void FreeTables(Table&... tables) {
    (FreeTable(tables), ...);
  }
  template <size_t N>
  static void FreeRows(ShotRow (&rows)[N]) {
    for (ShotRow& r : rows) FreeTable(r.shots);
  }
  static void FreeNarrow() {
    FreeTables(DiverLTable, DiverRTable, Zak9Table, GliderLTable, GliderRTable, DropperATable,
               DropperBTable, Zak51ATable, Zak51BTable);
    FreeMarkers(DiverLMarkers);
    FreeMarkers(DiverRMarkers);
    FreeMarkers(GliderLMarkers);
    FreeMarkers(GliderRMarkers);
    FreeTables(DiverLShot1Table, DiverLShot2Table, DiverLShot3Table, DiverLShot4Table,
               DiverLShot5Table, DiverLShot6Table, DiverRShot1Table, DiverRShot2Table,
               DiverRShot3Table, DiverRShot4Table, DiverRShot5Table, DiverRShot6Table);
    FreeTables(Zak9Shot1Table, Zak9Shot2Table, Zak9Shot3Table, Zak9Shot4Table, Zak9Shot5Table);
    FreeRows(Zak9Shot6Table);
    FreeRows(Zak9Shot7Table);
    FreeRows(Zak9Shot8Table);
    FreeRows(Zak9Shot9Table);
    FreeRows(Zak9Shot10Table);
    FreeTables(GliderLShot1Table, GliderLShot2Table, GliderLShot3Table, GliderLShot4Table,
               GliderLShot5Table, GliderRShot1Table, GliderRShot2Table, GliderRShot3Table,
               GliderRShot4Table, GliderRShot5Table);
    FreeTables(DropperAShot1Table, DropperAShot2Table, DropperAShot3Table, DropperBShot1Table,
               DropperBShot2Table, DropperBShot3Table, DropperBShot4Table, DropperBShot5Table);
    FreeTables(Zak51AShot1Table, Zak51AShot2Table, Zak51AShot3Table, Zak51AShot4Table,
               Zak51AShot5Table, Zak51BShot1Table, Zak51BShot2Table, Zak51BShot3Table,
               Zak51BShot4Table, Zak51BShot5Table);
  }
};

inline const NarrowSmallKind& KindNamed(const char* name) {
  for (const NarrowSmallKind& k : NarrowSmallKinds)
    if (std::string_view(k.name) == name) return k;
  ADD_FAILURE() << "no kind " << name;
  return NarrowSmallKinds[0];
}

// The entry values of every kind, the same in both builds: every free slot of a Spawn gets
// them, with the random values drawn in the listed order; a full table draws nothing.
struct NarrowSpawnCase {
  const char* kind;
  int draws;
  // x, y, vx, vy from the random values of one slot, in drawing order.
  std::array<float, 4> (*expect)(const int* r);
};

inline const NarrowSpawnCase NarrowSpawnCases[] = {
    {"DiverL", 3, [](const int* r) { return std::array<float, 4>{10, float(r[0] % 100), 30.0f + r[1] % 100, 30.0f + r[2] % 100}; }},
    {"DiverR", 3, [](const int* r) { return std::array<float, 4>{540, float(r[0] % 100), 30.0f + r[1] % 100, 30.0f + r[2] % 100}; }},
    {"Zak9", 3, [](const int* r) { return std::array<float, 4>{80.0f + r[0] % 400, -100, 50.0f + r[1] % 50, 52.0f + r[2] % 68}; }},
    {"GliderL", 3, [](const int* r) { return std::array<float, 4>{10, float(r[0] % 200), 50.0f + r[1] % 50, 50.0f + r[2] % 60}; }},
    {"GliderR", 3, [](const int* r) { return std::array<float, 4>{540, float(r[0] % 200), 50.0f + r[1] % 50, 50.0f + r[2] % 60}; }},
    {"DropperA", 3, [](const int* r) { return std::array<float, 4>{100.0f + r[0] % 380, -80, 50.0f + r[1] % 50, 50.0f + r[2] % 70}; }},
    {"DropperB", 3, [](const int* r) { return std::array<float, 4>{100.0f + r[0] % 340, -60, 50.0f + r[1] % 50, 52.0f + r[2] % 70}; }},
    {"Zak51A", 2, [](const int* r) { return std::array<float, 4>{-100, -160, 100.0f + r[0] % 80, 80.0f + r[1] % 80}; }},
    {"Zak51B", 2, [](const int* r) { return std::array<float, 4>{540, -160, 100.0f + r[0] % 80, 80.0f + r[1] % 80}; }},
};

inline void CheckSpawnCases() {
  for (const NarrowSpawnCase& c : NarrowSpawnCases) {
    SCOPED_TRACE(c.kind);
    const NarrowSmallKind& k = KindNamed(c.kind);
    // Slot 1 is busy; slot 0 is free and keeps its cycles and noHit.
    PlaceAt(k.at(1), 123.0f, 45.0f, 6.0f, 7.0f);
    const SlotRef s0 = k.at(0);
    *s0.cycles = 2;
    *s0.noHit = 1;
    *s0.frame = 5;
    *s0.spare = 6;
    *s0.exploding = 1;
    SeedRand(99);
    k.spawn(0);
    SeedRand(99);
    for (int slot = 0; slot < k.slots; ++slot) {
      SCOPED_TRACE(slot);
      const SlotRef s = k.at(slot);
      EXPECT_EQ(*s.active, 1);
      if (slot == 1) {
        EXPECT_EQ(*s.x, 123.0f);
        continue;
      }
      int r[3] = {};
      for (int i = 0; i < c.draws; ++i) r[i] = Rand();
      const std::array<float, 4> want = c.expect(r);
      EXPECT_EQ(*s.x, want[0]);
      EXPECT_EQ(*s.y, want[1]);
      EXPECT_EQ(*s.vx, want[2]);
      EXPECT_EQ(*s.vy, want[3]);
      EXPECT_EQ(*s.exploding, 0);
      EXPECT_EQ(*s.frame, 0);
      EXPECT_EQ(*s.spare, 0);
    }
    EXPECT_EQ(*s0.cycles, 2);
    EXPECT_EQ(*s0.noHit, 1);
    // A full table spawns nothing and draws no random value.
    const uint32_t state = RandomState;
    k.spawn(0);
    EXPECT_EQ(RandomState, state);
  }
}
