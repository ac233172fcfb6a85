// The wave kinds Zak4A-D and Zak12A-D with their shot groups: the release scheme, the path
// script, the volleys and aimed shots, deaths and parking, the lock-on markers and the rows
// of the hit table.
#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <vector>

#include "engine/elSystem.h"
#include "engine/random.h"
#include "enemies/enemies.h"
#include "enemies/wave_kinds.h"
#include "game/game.h"
#include "game/stage.h"
#include "support/world.h"
#include "weapons/hit_table.h"

namespace {

// A local alias, so the expected angles below use the same constant as the enemy code.
constexpr float Pi = enemy::Pi;

using Table = EnemyRecord48[5];
using Markers = LockMarker[5];

// Fixes the player at (300, 250) after the world setup, so every aim angle, muzzle target and
// contact box below is measured from that point.
class WaveKindTest : public WorldTest {
protected:
  void SetUp() override {
    // The base setup runs first, and the player position is then set on top of whatever state it
    // left.
    WorldTest::SetUp();
    PlayerX = 300.0f;
    PlayerY = 250.0f;
  }
};

// ---------------------------------------------------------------- release scheme

struct WaveCase {
  const char* name;
  // Called once per loop pass; releases are reported by the number of the pass on which the
  // watched slot turned active.
  void (*spawnWave)();
  Table* table;
  // Index of the one slot whose releases are recorded; the other four are freed without being
  // recorded.
  int slot;
  // Number of spawn calls to simulate; it is long enough to show each case's second release or its
  // repeated restart.
  int calls;
  std::vector<int> releases;  // call numbers at which the slot is released
};

// Each released slot is freed again at once, so that every due tick finds it free.
TEST_F(WaveKindTest, SlotsComeDueOnTheirTicksWithAndWithoutRestart) {
  // Worked numbers: Zak12A slot 0 comes due at 30 and again at 160 + 30 = 190, and slot 4 at 150
  // and 160 + 150 = 310. Zak4C slot 1 comes due at 60 and 60 + 190 = 250, and Zak4D slot 4 at 100
  // and 100 + 120 = 220.
  const WaveCase cases[] = {
      // Wrap at 160, no restart: the second wave on calls 190 to 310.
      {"Zak12A slot 0", Zak12ASpawnWave, &Zak12ATable, 0, 340, {30, 190}},
      {"Zak12A slot 4", Zak12ASpawnWave, &Zak12ATable, 4, 340, {150, 310}},
      // Wrap at 190 with restart: slot k comes due every 30 (k + 1) calls.
      {"Zak4A slot 0", Zak4ASpawnWave, &Zak4ATable, 0, 200, {30, 60, 90, 120, 150, 180}},
      {"Zak4B slot 4", Zak4BSpawnWave, &Zak4BTable, 4, 320, {150, 300}},
      // No restart: once per period of 190 or 120 calls.
      {"Zak4C slot 1", Zak4CSpawnWave, &Zak4CTable, 1, 400, {60, 250}},
      {"Zak4D slot 4", Zak4DSpawnWave, &Zak4DTable, 4, 250, {100, 220}},
  };
  for (const WaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts from a fresh stage, so its call count begins at its own first call and not
    // where the previous case stopped.
    StageReset();
    std::vector<int> seen;
    for (int call = 1; call <= c.calls; ++call) {
      c.spawnWave();
      for (EnemyRecord48& s : *c.table) {
        // Comparing addresses picks out the watched slot, while the same pass frees all five
        // slots.
        if (&s == &(*c.table)[c.slot] && s.active) seen.push_back(call);
        s.active = 0;
      }
    }
    EXPECT_EQ(seen, c.releases);
  }
}

TEST_F(WaveKindTest, ABusySlotLetsItsTickPassAndComesDueAPeriodLater) {
  // Thirty calls bring slot 0 to its first due tick, so it is flying from here on.
  for (int call = 1; call <= 30; ++call) Zak4ASpawnWave();
  ASSERT_EQ(Zak4ATable[0].active, 1);
  // Still flying at its ticks on calls 60 (not restarted there) and 250 (after the wrap
  // at 220); freed after that, it waits for call 440.
  Zak4ATable[0].x = 300.0f;
  // A release would move the slot back to its entry x of 125, so x staying at 300 shows that both
  // due ticks passed the busy slot by.
  for (int call = 31; call <= 250; ++call) Zak4ASpawnWave();
  EXPECT_FLOAT_EQ(Zak4ATable[0].x, 300.0f);
  // Freeing the slot by hand is what lets the next tick release it.
  Zak4ATable[0].active = 0;
  int released = 0;
  // The loop stops at the first release; 440 is 250 plus one period of 190.
  for (int call = 251; call <= 500 && !released; ++call) {
    Zak4ASpawnWave();
    if (Zak4ATable[0].active) released = call;
  }
  EXPECT_EQ(released, 440);
}

struct EntryCase {
  const char* name;
  // Takes the slot index to release.
  void (*spawnOne)(int);
  Table* table;
  Markers* markers;  // null for kinds without markers
  // The entry position the released slot is expected to stand at.
  float x, y;
};

TEST_F(WaveKindTest, AReleaseStandsTheSlotAtItsEntryAndKeepsItsCycles) {
  const EntryCase cases[] = {
      {"Zak4A", Zak4ASpawnOne, &Zak4ATable, &Zak4AMarkers, 125, -70},
      {"Zak4B", Zak4BSpawnOne, &Zak4BTable, &Zak4BMarkers, 415, -70},
      {"Zak4C", Zak4CSpawnOne, &Zak4CTable, &Zak4CMarkers, 105, 480},
      {"Zak4D", Zak4DSpawnOne, &Zak4DTable, &Zak4DMarkers, 435, 480},
      {"Zak12A", Zak12ASpawnOne, &Zak12ATable, nullptr, -140, 100},
      {"Zak12B", Zak12BSpawnOne, &Zak12BTable, nullptr, 800, 100},
      {"Zak12C", Zak12CSpawnOne, &Zak12CTable, nullptr, -140, 240},
      {"Zak12D", Zak12DSpawnOne, &Zak12DTable, nullptr, 800, 240},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    EnemyRecord48& s = (*c.table)[2];
    // Every field starts at a non-entry value, so each check below shows that the release really
    // wrote that field.
    s = EnemyRecord48{2, 5, 77, 9, 33.0f, 1, 2, 3, 4, 0, 0, 1};
    // A locked marker away from the reset spot, so the reset below can be seen.
    if (c.markers) (*c.markers)[2] = LockMarker{200, 200, 1, 0};
    c.spawnOne(2);
    EXPECT_FLOAT_EQ(s.x, c.x);
    EXPECT_FLOAT_EQ(s.y, c.y);
    EXPECT_FLOAT_EQ(s.vx, 0.0f);
    EXPECT_FLOAT_EQ(s.vy, 0.0f);
    EXPECT_FLOAT_EQ(s.pathTimer, 0.0f);
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.exploding, 0);
    EXPECT_EQ(s.frame, 0);
    EXPECT_EQ(s.spare, 0);
    // The cycle count is the one field a release carries over unchanged.
    EXPECT_EQ(s.cycles, 2);
    if (c.markers) {
      // A release moves the marker to (-500, 500) and unlocks it.
      EXPECT_EQ((*c.markers)[2].x, -500);
      EXPECT_EQ((*c.markers)[2].y, 500);
      EXPECT_EQ((*c.markers)[2].locked, 0);
    }
    // A taken slot is not released again.
    s.x = 50.0f;
    // The slot is now active, so this call must leave it where it was moved.
    c.spawnOne(2);
    EXPECT_FLOAT_EQ(s.x, 50.0f);
  }
}

// ---------------------------------------------------------------- path script

// At 1/40 s per frame, Zak4A's path clock advances one unit per Move.
TEST_F(WaveKindTest, Zak4AFliesTheHookOneWindowBehindItsClock) {
  // 0.025 s at a rate of 40 units per second gives one path unit per move. The ship's step is
  // velocity times 0.025: 220 × 0.025 = 5.5 px down and 110 × 0.025 = 2.75 px across.
  FrameTime = 0.025f;
  Zak4ASpawnOne(0);
  struct Step {
    int moves;
    float x, y, vx, vy;
  };
  // Standing still on the first Move, 5.5 px per move down from the second, bending at 11.
  const Step steps[] = {
      {1, 125.0f, -70.0f, 0.0f, 220.0f},
      {2, 125.0f, -64.5f, 0.0f, 220.0f},
      {11, 125.0f, -15.0f, 110.0f, 220.0f},
      {12, 127.75f, -9.5f, 110.0f, 220.0f},
  };
  // Moves add up across steps, so the steps must be listed in rising order of moves.
  int done = 0;
  for (const Step& st : steps) {
    while (done < st.moves) {
      Zak4AMove();
      ++done;
    }
    SCOPED_TRACE(st.moves);
    // At move 12 the new vx of 110 has taken effect for one frame: 125 + 2.75 = 127.75.
    EXPECT_FLOAT_EQ(Zak4ATable[0].x, st.x);
    EXPECT_FLOAT_EQ(Zak4ATable[0].y, st.y);
    EXPECT_FLOAT_EQ(Zak4ATable[0].vx, st.vx);
    EXPECT_FLOAT_EQ(Zak4ATable[0].vy, st.vy);
  }
}

TEST_F(WaveKindTest, BetweenWindowsTheVelocityStaysAndAt101TheScriptStartsOver) {
  EnemyRecord48& s = Zak12ATable[1];
  Zak12ASpawnOne(1);
  s.x = 300.0f;
  s.y = 200.0f;
  s.vx = 1.0f;
  s.vy = 2.0f;
  FrameTime = 0.5f / 30.0f;  // half a unit per move at rate 30
  // 10 is in window 0, and 10.5 after the move falls in the gap before window 1, so the velocity
  // set by hand stays.
  s.pathTimer = 10.0f;
  Zak12AMove();
  EXPECT_NEAR(s.pathTimer, 10.5f, 1e-5);
  EXPECT_FLOAT_EQ(s.vx, 1.0f);
  EXPECT_FLOAT_EQ(s.vy, 2.0f);
  // 100.75 + 0.5 goes past 101, so the clock starts over at 0, and this move still keeps the old
  // vy.
  s.pathTimer = 100.75f;
  Zak12AMove();
  EXPECT_FLOAT_EQ(s.pathTimer, 0.0f);
  EXPECT_FLOAT_EQ(s.vy, 2.0f);
  // The next move is back in window 0 and sets its velocity of (220, 0).
  Zak12AMove();
  EXPECT_FLOAT_EQ(s.vx, 220.0f);
  EXPECT_FLOAT_EQ(s.vy, 0.0f);
}

TEST_F(WaveKindTest, PathWindowsIncludeTheirBounds) {
  // Windows 0 to 4 cover [0,10], [11,20], [21,30], [31,40] and [41,100], with both ends included.
  // Any time in a gap between them, such as 10.5 or 40.9, gives -1.
  const std::pair<float, int> cases[] = {{0.0f, 0},   {10.0f, 0},  {10.5f, -1}, {11.0f, 1},
                                         {20.0f, 1},  {20.5f, -1}, {21.0f, 2},  {30.0f, 2},
                                         {31.0f, 3},  {40.0f, 3},  {40.9f, -1}, {41.0f, 4},
                                         {100.0f, 4}, {100.5f, -1}};
  for (auto [t, window] : cases) EXPECT_EQ(wave::PathWindow(t), window) << t;
}

// ---------------------------------------------------------------- aiming and shots

TEST_F(WaveKindTest, AimAngleFollowsTheQuadrantRule) {
  const struct {
    float dx, dy, angle;
  } cases[] = {
      {0, 5, Pi / 2},        {0, -5, 3 * Pi / 2}, {0, 0, 3 * Pi / 2},  {-5, 0, Pi},
      {5, 0, 0},             {1, 1, Pi / 4},      {-1, 1, 3 * Pi / 4}, {-1, -1, 5 * Pi / 4},
      {1, -1, -Pi / 4},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(enemy::AimAngle(c.dx, c.dy), c.angle, 1e-6) << c.dx << "," << c.dy;
  }
}

TEST_F(WaveKindTest, Zak4AFiresItsFirstVolleyFromSlot0OnItsFirstMove) {
  Zak4ASpawnOne(0);
  Zak4AMove();
  // The muzzle is the entry (125, -70) shifted by 50 on each axis.
  const float sx = 175.0f, sy = -20.0f;
  // The aim point is the player position plus 22 on each axis.
  const float angle = enemy::AimAngle(PlayerX + 22 - sx, PlayerY + 22 - sy);
  // Each of the four shots has its own speed, so the volley spreads along one line.
  const float speeds[] = {260, 280, 300, 320};
  for (int j = 0; j < 4; ++j) {
    SCOPED_TRACE(j);
    const AimedShot& s = Zak4AShot1Table[j];
    EXPECT_EQ(s.active, 1);
    EXPECT_FLOAT_EQ(s.x, sx);
    EXPECT_FLOAT_EQ(s.y, sy);
    EXPECT_FLOAT_EQ(s.speed, speeds[j]);
    EXPECT_FLOAT_EQ(s.angle, angle);
  }
  // The first move arms only the first group.
  for (const AimedShot& s : Zak4AShot2Table) EXPECT_EQ(s.active, 0);

  // One move of the group flies each shot along the aim at its own speed.
  Zak4AShot1Move();
  for (int j = 0; j < 4; ++j) {
    const AimedShot& s = Zak4AShot1Table[j];
    // The expected step per move is speed / 60 along the aim.
    EXPECT_NEAR(s.x, sx + std::cos(angle) * speeds[j] / 60.0f, 1e-3);
    EXPECT_NEAR(s.y, sy + std::sin(angle) * speeds[j] / 60.0f, 1e-3);
  }
}

TEST_F(WaveKindTest, Zak4BSecondVolleyLeavesFromSlot1WhicheverSlotIsInTheWindow) {
  Zak4BSpawnOne(3);
  Zak4BTable[3].pathTimer = 12.0f;  // slot 3 is in window 2; slot 1 is free and parked
  // The volley leaves from slot 1's parked spot (-500, 2550) plus the muzzle offset of 50, which
  // gives (-450, 2600).
  Zak4BMove();
  for (const AimedShot& s : Zak4BShot2Table) {
    EXPECT_EQ(s.active, 1);
    EXPECT_FLOAT_EQ(s.x, -450.0f);
    EXPECT_FLOAT_EQ(s.y, 2600.0f);
  }
  Zak4BShot2Move();  // far outside the field: freed before any draw
  for (const AimedShot& s : Zak4BShot2Table) EXPECT_EQ(s.active, 0);
}

TEST_F(WaveKindTest, Zak12ArmsEveryFreeShotFromItsOwnSlotAtRandomSpeeds) {
  Zak12ASpawnOne(0);
  // 12 is in window 1, where this kind fires.
  Zak12ATable[0].pathTimer = 12.0f;
  Zak12AShot1Table[3].active = 1;  // a flying shot is left alone
  Zak12AShot1Table[3].speed = 1.0f;
  // Drawing four speeds and then reseeding with the same seed predicts the draws the move will
  // make: 210 + Rand() % 100 gives 210 to 309.
  SeedRand(99);
  std::vector<float> speeds;
  for (int j = 0; j < 4; ++j) speeds.push_back(static_cast<float>(210 + Rand() % 100));
  SeedRand(99);
  Zak12AMove();
  // The busy shot 3 takes no draw, so the four draws go to shots 0, 1, 2 and 4 in that order.
  const int armed[] = {0, 1, 2, 4};
  for (int i = 0; i < 4; ++i) {
    const AimedShot& s = Zak12AShot1Table[armed[i]];
    SCOPED_TRACE(armed[i]);
    EXPECT_EQ(s.active, 1);
    EXPECT_FLOAT_EQ(s.speed, speeds[i]);
    // Each shot leaves from its own slot plus (42, 50); only slot 0 was released, so the others
    // leave from their parked spots.
    EXPECT_FLOAT_EQ(s.x, Zak12ATable[armed[i]].x + 42.0f);
    EXPECT_FLOAT_EQ(s.y, Zak12ATable[armed[i]].y + 50.0f);
  }
  EXPECT_FLOAT_EQ(Zak12AShot1Table[3].speed, 1.0f);
  // Slot 0's muzzle is the entry (-140, 100) plus (42, 50), which gives (-98, 150).
  EXPECT_FLOAT_EQ(Zak12AShot1Table[0].angle,
                  enemy::AimAngle(PlayerX + 22 - (-98.0f), PlayerY + 22 - 150.0f));
}

TEST_F(WaveKindTest, Zak12CAndDShootOnlyAtTheHigherDifficulties) {
  const struct {
    int level, boost;
    int armed;
  } cases[] = {{1, 0, 0}, {2, 0, 1}, {1, 1, 1}};
  for (const auto& c : cases) {
    StageReset();
    DifficultyLevel = c.level;
    DifficultyBoost = c.boost;
    Zak12CSpawnOne(0);
    Zak12DSpawnOne(0);
    // 15 is in window 1, where the shot would be fired.
    Zak12CTable[0].pathTimer = 15.0f;
    Zak12DTable[0].pathTimer = 15.0f;
    Zak12CMove();
    Zak12DMove();
    EXPECT_EQ(Zak12CShot1Table[0].active, c.armed);
    EXPECT_EQ(Zak12DShot1Table[0].active, c.armed);
    EXPECT_FLOAT_EQ(Zak12CTable[0].vy, -110.0f);  // the velocity is set regardless
  }
}

struct ContactCase {
  const char* name;
  AimedShot* shot;
  void (*move)();
  // The shot's offset from the player position.
  float dx, dy;
  bool kills;
};

TEST_F(WaveKindTest, AShotTouchingTheShipClearsPlayerAliveAndFliesOn) {
  // The volleys kill inside x 10 to 30 and y 20 to 30 of the player, edges included. The Zak12
  // shots kill inside x 14 to 30 and y 24 to 30.
  const ContactCase cases[] = {
      {"volley top-left", &Zak4AShot1Table[0], Zak4AShot1Move, 10, 20, true},
      {"volley bottom-right", &Zak4BShot2Table[4], Zak4BShot2Move, 30, 30, true},
      {"volley left of box", &Zak4AShot2Table[1], Zak4AShot2Move, 9.9f, 25, false},
      {"volley below box", &Zak4BShot1Table[2], Zak4BShot1Move, 20, 30.1f, false},
      {"Zak12 top-left", &Zak12AShot1Table[0], Zak12AShot1Move, 14, 24, true},
      {"Zak12 bottom-right", &Zak12DShot1Table[0], Zak12DShot1Move, 30, 30, true},
      {"Zak12 above box", &Zak12BShot1Table[0], Zak12BShot1Move, 20, 23.9f, false},
      {"Zak12 left of box", &Zak12CShot1Table[0], Zak12CShot1Move, 13.9f, 25, false},
  };
  for (const ContactCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Restored on every case, so each case shows only its own contact.
    PlayerAlive = 1;
    *c.shot = AimedShot{};
    c.shot->active = 1;
    c.shot->x = PlayerX + c.dx;
    c.shot->y = PlayerY + c.dy;
    // A zeroed shot has speed 0, so the move checks contact at exactly the offset that was set.
    c.move();
    EXPECT_EQ(PlayerAlive, c.kills ? 0 : 1);
    EXPECT_EQ(c.shot->active, 1);
    // Parked again so the shot is not left flying for the cases that follow.
    c.shot->active = 0;
    c.shot->x = ParkX;
    c.shot->y = ParkY;
  }
}

TEST_F(WaveKindTest, ShotsAreFreedAtTheFieldEdgesAndByTheBomb) {
  const struct {
    const char* name;
    AimedShot* shot;
    void (*move)();
    float x, y;
    int bomb;
    bool freed;
  } cases[] = {
      {"volley inside", &Zak4AShot1Table[0], Zak4AShot1Move, 400, 300, 0, false},
      {"volley left", &Zak4AShot1Table[0], Zak4AShot1Move, -20.5f, 300, 0, true},
      {"volley right", &Zak4AShot1Table[0], Zak4AShot1Move, 800.5f, 300, 0, true},
      {"volley top", &Zak4AShot1Table[0], Zak4AShot1Move, 400, -20.5f, 0, true},
      {"volley bottom", &Zak4AShot1Table[0], Zak4AShot1Move, 400, 540.5f, 0, true},
      {"volley bomb", &Zak4AShot1Table[0], Zak4AShot1Move, 400, 300, 1, true},
      {"Zak12 left edge kept", &Zak12AShot1Table[0], Zak12AShot1Move, -16, 300, 0, false},
      {"Zak12 left", &Zak12AShot1Table[0], Zak12AShot1Move, -16.5f, 300, 0, true},
      {"Zak12 bomb", &Zak12AShot1Table[0], Zak12AShot1Move, 400, 300, 1, true},
  };
  // With no frame time the shots do not move, so each edge check sees exactly the position that
  // was set.
  FrameTime = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    *c.shot = AimedShot{};
    c.shot->active = 1;
    c.shot->x = c.x;
    c.shot->y = c.y;
    // The bomb flag frees every active shot of the group, wherever it is.
    BulletClear = c.bomb;
    c.move();
    EXPECT_EQ(c.shot->active, c.freed ? 0 : 1);
    if (c.freed) {
      // A freed shot is parked at (-500, 2550).
      EXPECT_FLOAT_EQ(c.shot->x, -500.0f);
      EXPECT_FLOAT_EQ(c.shot->y, 2550.0f);
    }
  }
}

TEST_F(WaveKindTest, TheBombFreesAVolleyInTheFrameItIsFired) {
  BulletClear = 1;
  Zak4ASpawnOne(0);
  // The move arms the volley even while the bomb flag is set.
  Zak4AMove();
  EXPECT_EQ(Zak4AShot1Table[0].active, 1);
  // The next move of the shot group then frees all of it, before any frame is drawn.
  Zak4AShot1Move();
  for (const AimedShot& s : Zak4AShot1Table) EXPECT_EQ(s.active, 0);
}

TEST_F(WaveKindTest, VolleyDrawStepsTheCellOfEverySlotAndWrapsAt24) {
  // Cell 23 wraps to 0 and cell 3 steps to 4, so the cell counter runs through 24 values.
  Zak4AShot1Table[0].frame = 23;
  Zak4AShot1Table[1].frame = 3;
  Zak4AShot1Draw();
  EXPECT_EQ(Zak4AShot1Table[0].frame, 0);
  EXPECT_EQ(Zak4AShot1Table[1].frame, 4);
}

// ---------------------------------------------------------------- deaths and parking

TEST_F(WaveKindTest, ADeathShowsEightCellsFourTimesThenFreesTheSlot) {
  const struct {
    const char* name;
    Table* table;
    void (*spawnOne)(int);
    void (*hit)(int);
    void (*draw)();
  } cases[] = {
      {"Zak4C", &Zak4CTable, Zak4CSpawnOne, Zak4CHit, Zak4CDraw},
      {"Zak12B", &Zak12BTable, Zak12BSpawnOne, Zak12BHit, Zak12BDraw},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.spawnOne(1);
    EnemyRecord48& s = (*c.table)[1];
    s.vx = 50.0f;
    c.hit(1);
    c.hit(1);  // a second hit does not restart the death
    EXPECT_EQ(s.exploding, 1);
    // The death frame steps once per draw through eight cells. 31 draws are three full passes of 8
    // (24 draws) plus 7 more, which leaves cell 7 with 3 cycles done.
    for (int n = 1; n <= 31; ++n) c.draw();
    EXPECT_EQ(s.active, 1);
    EXPECT_EQ(s.frame, 7);
    EXPECT_EQ(s.cycles, 3);
    EXPECT_FLOAT_EQ(s.vx, 50.0f);  // the wreck flies on
    // The 32nd draw ends the fourth pass and frees and parks the slot.
    c.draw();
    EXPECT_EQ(s.active, 0);
    EXPECT_EQ(s.exploding, 0);
    EXPECT_EQ(s.cycles, 0);
    EXPECT_FLOAT_EQ(s.x, -500.0f);
    EXPECT_FLOAT_EQ(s.y, 2550.0f);
  }
}

TEST_F(WaveKindTest, HitsOutsideTheTableAreIgnored) {
  // Only slots 0 to 4 exist, and hits on -1, 5 or 7 change nothing.
  Zak4AHit(5);
  Zak4AHit(-1);
  Zak12DHit(7);
  for (const EnemyRecord48& s : Zak4ATable) EXPECT_EQ(s.exploding, 0);
  for (const EnemyRecord48& s : Zak12DTable) EXPECT_EQ(s.exploding, 0);
}

TEST_F(WaveKindTest, AZak4ParkedWhileDyingFinishesOnlyTheCyclesLeftAfterItsNextRelease) {
  Zak4DSpawnOne(0);
  Zak4DHit(0);
  // Sixteen draws complete two of the four passes.
  for (int n = 0; n < 16; ++n) Zak4DDraw();
  Zak4DTable[0].y = 600.0f;  // leaves across the bottom edge
  // Parking clears active but leaves the death flag set.
  Zak4DMove();
  EXPECT_EQ(Zak4DTable[0].active, 0);
  EXPECT_EQ(Zak4DTable[0].exploding, 1);
  Zak4DDraw();  // parked: the death stands still
  EXPECT_EQ(Zak4DTable[0].cycles, 2);
  // The release keeps the cycle count of 2, so the new death has only two passes left.
  Zak4DSpawnOne(0);
  Zak4DHit(0);
  int draws = 0;
  // The cap of 100 stops the loop if the slot never frees.
  while (Zak4DTable[0].active && draws < 100) {
    Zak4DDraw();
    ++draws;
  }
  // 16 draws are the two remaining passes of 8.
  EXPECT_EQ(draws, 16);
}

TEST_F(WaveKindTest, AZak12ParkedWhileDyingExplodesOnUnseen) {
  Zak12CSpawnOne(2);
  Zak12CHit(2);
  // Just past this kind's top limit of -100, so the move parks the slot.
  Zak12CTable[2].y = -101.0f;
  Zak12CMove();
  EXPECT_EQ(Zak12CTable[2].active, 0);
  // Unlike Zak4, the death keeps running while the slot is parked and ends on the 32nd draw.
  for (int n = 0; n < 31; ++n) Zak12CDraw();
  EXPECT_EQ(Zak12CTable[2].exploding, 1);
  Zak12CDraw();
  EXPECT_EQ(Zak12CTable[2].exploding, 0);
}

TEST_F(WaveKindTest, EachKindParksAtItsOwnEdges) {
  const struct {
    const char* name;
    Table* table;
    void (*move)();
    float x, y;
    bool parked;
  } cases[] = {
      {"Zak4A top edge", &Zak4ATable, Zak4AMove, 125, -70, false},
      {"Zak4A above", &Zak4ATable, Zak4AMove, 125, -70.5f, true},
      {"Zak4A left", &Zak4ATable, Zak4AMove, -90.5f, 100, true},
      {"Zak4B right", &Zak4BTable, Zak4BMove, 800.5f, 100, true},
      {"Zak4C bottom edge", &Zak4CTable, Zak4CMove, 105, 540, false},
      {"Zak4D below", &Zak4DTable, Zak4DMove, 435, 540.5f, true},
      {"Zak12A left of field", &Zak12ATable, Zak12AMove, -140, 100, false},
      {"Zak12A right", &Zak12ATable, Zak12AMove, 800.5f, 100, true},
      {"Zak12A below", &Zak12ATable, Zak12AMove, 300, 540.5f, true},
      {"Zak12A above", &Zak12ATable, Zak12AMove, 300, -300, false},
      {"Zak12B right of field", &Zak12BTable, Zak12BMove, 800, 100, false},
      {"Zak12B left", &Zak12BTable, Zak12BMove, -140.5f, 100, true},
      {"Zak12C above", &Zak12CTable, Zak12CMove, 300, -100.5f, true},
      {"Zak12C below", &Zak12CTable, Zak12CMove, 300, 700, false},
      {"Zak12D left", &Zak12DTable, Zak12DMove, -140.5f, 240, true},
  };
  // No frame time, so the velocity set by the window does not move the slot off its test position.
  FrameTime = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StageReset();
    EnemyRecord48& s = (*c.table)[0];
    s.active = 1;
    // 50 is inside window 4, so the path script gives no reset.
    s.pathTimer = 50.0f;
    s.x = c.x;
    s.y = c.y;
    c.move();
    EXPECT_EQ(s.active, c.parked ? 0 : 1);
    if (c.parked) {
      EXPECT_FLOAT_EQ(s.x, -500.0f);
      EXPECT_FLOAT_EQ(s.y, 2550.0f);
    }
  }
}

TEST_F(WaveKindTest, AParkedSlotsMarkerIsResetOnlyOutsideItsKindsBox) {
  const struct {
    const char* name;
    Markers* markers;
    void (*move)();
    int x, y;
    bool reset;
  } cases[] = {
      {"Zak4A at 701", &Zak4AMarkers, Zak4AMove, 701, 100, true},
      {"Zak4B at 701", &Zak4BMarkers, Zak4BMove, 701, 100, false},
      {"Zak4C at 702", &Zak4CMarkers, Zak4CMove, 702, 100, false},
      {"Zak4D at 703", &Zak4DMarkers, Zak4DMove, 703, 100, false},
      {"Zak4D at 704", &Zak4DMarkers, Zak4DMove, 704, 100, true},
      {"Zak4A at 69", &Zak4AMarkers, Zak4AMove, 69, 100, true},
      {"Zak4A at top -40", &Zak4AMarkers, Zak4AMove, 200, -40, false},
      {"Zak4B below", &Zak4BMarkers, Zak4BMove, 200, 541, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    StageReset();
    (*c.markers)[3] = LockMarker{c.x, c.y, 1, 0};
    c.move();  // slot 3 is free: parked again at every move
    EXPECT_EQ((*c.markers)[3].locked, c.reset ? 0 : 1);
    // A reset marker moves to x -500 and unlocks.
    EXPECT_EQ((*c.markers)[3].x, c.reset ? -500 : c.x);
  }
}

TEST_F(WaveKindTest, ALockedMarkerFollowsItsFlyingEnemy) {
  Zak4CSpawnOne(4);
  Zak4CTable[4].x = 210.7f;
  Zak4CTable[4].y = 333.2f;
  Zak4CMarkers[4].locked = 1;
  Zak4CMarkers[3].locked = 1;  // its slot is free: the marker stays
  Zak4CMarkers[3].x = 90;
  Zak4CDraw();
  // The marker is the slot's truncated position plus 30: 210.7 gives 240 and 333.2 gives 363.
  EXPECT_EQ(Zak4CMarkers[4].x, 240);
  EXPECT_EQ(Zak4CMarkers[4].y, 363);
  EXPECT_EQ(Zak4CMarkers[3].x, 90);
  // The death leaves the marker where it was and resets it when it ends.
  Zak4CHit(4);
  // Moving the wreck shows that the marker no longer follows it once the death has begun.
  Zak4CTable[4].x = 400.0f;
  for (int n = 0; n < 31; ++n) Zak4CDraw();
  EXPECT_EQ(Zak4CMarkers[4].x, 240);
  EXPECT_EQ(Zak4CMarkers[4].locked, 1);
  // The 32nd draw ends the death and resets the marker with it.
  Zak4CDraw();
  EXPECT_EQ(Zak4CMarkers[4].x, -500);
  EXPECT_EQ(Zak4CMarkers[4].locked, 0);
}

// ---------------------------------------------------------------- hit table

TEST_F(WaveKindTest, TheHitTableRowsHitTheWaveKinds) {
  const struct {
    const char* name;
    Table* table;
    HitGroup group;
    ShotTableId shotTable;
    int dx, dy;  // shot point relative to the slot's truncated position
    float y;     // the slot's y
    int points;  // 0: no hit
  } cases[] = {
      {"Zak4A main corner", &Zak4ATable, HitGroupMain, ShotTableId::MainShot, -60, -60, 200.5f, 250},
      {"Zak4A main past", &Zak4ATable, HitGroupMain, ShotTableId::MainShot, 91, 0, 200, 0},
      {"Zak4B up wide", &Zak4BTable, HitGroupUp, ShotTableId::ThirdShot, -120, 50, 200, 250},
      {"Zak4D second", &Zak4DTable, HitGroupSecond, ShotTableId::SecondShotUp, 90, -30, 200, 250},
      {"Zak4C filter", &Zak4CTable, HitGroupMain, ShotTableId::MainShot, 0, 0, -30.5f, 0},
      {"Zak12A up", &Zak12ATable, HitGroupUp, ShotTableId::ThirdShot, -60, -60, 200, 250},
      {"Zak12B angled", &Zak12BTable, HitGroupMainAngled, ShotTableId::MainShotDown, 80, 80, 200,
       100},
      {"Zak12C up none", &Zak12CTable, HitGroupUp, ShotTableId::ThirdShot, 0, 0, 200, 0},
      {"Zak12C filter -32", &Zak12CTable, HitGroupMain, ShotTableId::MainShot, 0, 0, -32, 50},
      {"Zak12D filter -30", &Zak12DTable, HitGroupMain, ShotTableId::MainShot, 0, 0, -32, 0},
      {"Zak12D diagonal none", &Zak12DTable, HitGroupDiagonal, ShotTableId::SpareShotLeft, 10, 0,
       200, 0},
  };
  // For each row, a slot 2 at x 300 is fired at once, from the given offset, by one shot table of
  // one hit group.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Stage, boss and score are cleared so that Score shows only this one hit.
    StageReset();
    BossReset();
    Score = 0;
    EnemyRecord48& s = (*c.table)[2];
    s.active = 1;
    s.x = 300.0f;
    s.y = c.y;
    // 200.5 truncates to 200, so a corner offset of (-60, -60) lands at (240, 140).
    const int sx = 300 + c.dx;
    const int sy = static_cast<int>(c.y) + c.dy;
    // Zak4A, Zak4B, Zak4D and Zak12A score 250 per hit, the Zak12B angled row scores 100, and the
    // Zak12C main row scores 50. The y filter passes Zak12C at -32 but stops Zak12D at -32 and
    // Zak4C at -30.5.
    RunHitBlocks(HitTable, c.group, c.shotTable, sx, sy, nullptr, false);
    EXPECT_EQ(Score, c.points);
    // Only a scoring hit starts the death.
    EXPECT_EQ(s.exploding, c.points ? 1 : 0);
  }
}

}  // namespace
