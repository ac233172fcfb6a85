// The kinds of the narrow field: the Hook kinds and their volleys, SwooperL/R and SkimmerL/R
// with their shared markers, the Streamer waves, the thirty falling shot groups, and their
// rows of the hit table.
#include <gtest/gtest.h>

#include <ctime>
#include <vector>

#include "engine/elSystem.h"
#include "engine/random.h"
#include "enemies/enemies.h"
#include "enemies/narrow_kinds.h"
#include "enemies/wave_kinds.h"
#include "game/game.h"
#include "game/stage.h"
#include "support/world.h"
#include "weapons/hit_table.h"

namespace {

// Fixture for the narrow-field kinds: the world fixture plus a fixed random seed and a fixed ship
// x, so spawns that draw random numbers and volleys aimed at the ship repeat from run to run.
class NarrowKindTest : public WorldTest {
protected:
  void SetUp() override {
    WorldTest::SetUp();
    SeedRand(2024);
    PlayerX = 200.0f;
  }
};

// ---------------------------------------------------------------- Hook kinds

TEST_F(NarrowKindTest, HooksEnterStandStillOnTheirFirstMoveAndAreNotParkedAtTheirEntry) {
  // Each row names one Hook kind, its slot 0 and where it must stand after its first move: the top
  // kinds at y -100 with vy 220, the low kinds at y 480 with vy -220, all with vx 0.
  const struct {
    const char* name;
    void (*spawnOne)(int);
    void (*move)();
    EnemyRecord48* slot;
    float x, y, vy;
  } cases[] = {
      {"HookTopL", HookTopLSpawnOne, HookTopLMove, &HookTopLTable[0], 105, -100, 220},
      {"HookTopR", HookTopRSpawnOne, HookTopRMove, &HookTopRTable[0], 435, -100, 220},
      {"HookLowL", HookLowLSpawnOne, HookLowLMove, &HookLowLTable[0], 105, 480, -220},
      {"HookLowR", HookLowRSpawnOne, HookLowRMove, &HookLowRTable[0], 435, 480, -220},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Spawning and one move must leave the slot active at its entry point even though that point
    // lies outside the field or on its bottom edge, so the first move sets the velocity without
    // stepping.
    c.spawnOne(0);
    c.move();
    EXPECT_EQ(c.slot->active, 1);
    EXPECT_FLOAT_EQ(c.slot->x, c.x);
    EXPECT_FLOAT_EQ(c.slot->y, c.y);
    EXPECT_FLOAT_EQ(c.slot->vx, 0.0f);
    EXPECT_FLOAT_EQ(c.slot->vy, c.vy);
  }
}

// All slots are cleared after each call, so the wave never meets a busy slot. Slot 1 still turns
// active only on calls 60, 120 and 180, one release each 60 calls, with the count starting over
// after every release.
TEST_F(NarrowKindTest, HookReleasesRestartTheSlotsTimer) {
  std::vector<int> seen;
  for (int call = 1; call <= 200; ++call) {
    HookTopRSpawnWave();
    if (HookTopRTable[1].active) seen.push_back(call);
    for (EnemyRecord48& s : HookTopRTable) s.active = 0;
  }
  EXPECT_EQ(seen, (std::vector<int>{60, 120, 180}));
}

// HookLowL at boost 0 fires nothing, while HookLowR at boost 1 fires. The top kinds start volley 1
// at 230 and the low kinds at 80.
TEST_F(NarrowKindTest, HookVolleysFlyInWindows2And3AndTheLowKindsOnlyWithTheBoost) {
  const struct {
    const char* name;
    void (*spawnOne)(int);
    void (*move)();
    EnemyRecord48* table;
    AimedShot* shot1;
    AimedShot* shot2;
    int boost;
    bool fires;
    float speed1;
  } cases[] = {
      {"HookTopL", HookTopLSpawnOne, HookTopLMove, HookTopLTable, HookTopLShot1Table,
       HookTopLShot2Table, 0, true, 230},
      {"HookTopR", HookTopRSpawnOne, HookTopRMove, HookTopRTable, HookTopRShot1Table,
       HookTopRShot2Table, 0, true, 230},
      {"HookLowL", HookLowLSpawnOne, HookLowLMove, HookLowLTable, HookLowLShot1Table,
       HookLowLShot2Table, 0, false, 80},
      {"HookLowR boost", HookLowRSpawnOne, HookLowRMove, HookLowRTable, HookLowRShot1Table,
       HookLowRShot2Table, 1, true, 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The boost is set before the spawns and the moves of each case, because a low kind that
    // spawned with the boost at 0 would not fire.
    DifficultyBoost = c.boost;
    c.spawnOne(0);
    c.spawnOne(1);
    // Both slots stand at (200, 200), so each shot's start is known: 40 to the right of and 50
    // below its slot.
    c.table[0].x = c.table[1].x = 200.0f;
    c.table[0].y = c.table[1].y = 200.0f;
    // Only slot 0's path timer is set between moves, yet volley 2 leaves from slot 1's position.
    c.table[0].pathTimer = 5.0f;  // window 1: no volley
    c.move();
    EXPECT_EQ(c.shot1[0].active, 0);
    c.table[0].pathTimer = 12.0f;  // window 2: volley 1 from slot 0
    c.move();
    // Index 3 being active shows that volley 1 filled at least four shots of its table, and index
    // 4 below shows at least five for volley 2.
    EXPECT_EQ(c.shot1[3].active, c.fires ? 1 : 0);
    EXPECT_EQ(c.shot2[0].active, 0);
    if (c.fires) {
      EXPECT_FLOAT_EQ(c.shot1[0].x, c.table[0].x + 40.0f);
      EXPECT_FLOAT_EQ(c.shot1[0].y, c.table[0].y + 50.0f);
      EXPECT_FLOAT_EQ(c.shot1[0].speed, c.speed1);
    }
    c.table[0].pathTimer = 22.0f;  // window 3: volley 2 from slot 1
    c.move();
    EXPECT_EQ(c.shot2[4].active, c.fires ? 1 : 0);
    if (c.fires) {
      EXPECT_FLOAT_EQ(c.shot2[0].x, c.table[1].x + 40.0f);
    }
  }
  // HookTopL's tables are written only in the first case, so its volley 2 keeps speed 340, faster
  // than the 230 of volley 1.
  EXPECT_FLOAT_EQ(HookTopLShot2Table[4].speed, 340.0f);
}

// The slot is spawned, so its first move only takes up the window 3 velocity (210, 220). The hit
// comes after that move, and the wreck then takes exactly one step of 210 x FrameTime before it
// freezes.
TEST_F(NarrowKindTest, AHookWreckMovesOnceMoreThenStandsForItsWholeDeath) {
  HookTopLSpawnOne(2);
  EnemyRecord48& s = HookTopLTable[2];
  s.x = 200.0f;
  s.y = 100.0f;
  s.pathTimer = 25.0f;
  HookTopLMove();  // window 3: (210, 220)
  HookTopLDraw();
  HookTopLHit(2);
  HookTopLMove();  // still the velocity of the frame before
  EXPECT_FLOAT_EQ(s.x, 200.0f + 210.0f * FrameTime);
  const float x = s.x, y = s.y;
  // After the hit, 31 death draws leave the slot active at the same spot. The 32nd draw frees it.
  for (int n = 0; n < 31; ++n) {
    HookTopLDraw();  // each death frame stops the wreck again
    HookTopLMove();
  }
  EXPECT_FLOAT_EQ(s.x, x);
  EXPECT_FLOAT_EQ(s.y, y);
  EXPECT_EQ(s.active, 1);
  HookTopLDraw();
  EXPECT_EQ(s.active, 0);
}

// Each row puts slot 0 of one kind at a point beyond or inside an edge. Parked means the move
// frees the slot: past x 540 for TopL, below x 0 for TopR, below y 480 for LowL. Points far above
// the field are kept.
TEST_F(NarrowKindTest, HooksLeaveThroughTheBottomAndTheSideTheyBendTo) {
  const struct {
    const char* name;
    EnemyRecord48* slot;
    void (*move)();
    float x, y;
    bool parked;
  } cases[] = {
      {"TopL right", &HookTopLTable[0], HookTopLMove, 540.5f, 200, true},
      {"TopL left kept", &HookTopLTable[0], HookTopLMove, -50, 200, false},
      {"TopR left", &HookTopRTable[0], HookTopRMove, -0.5f, 200, true},
      {"TopR high above kept", &HookTopRTable[0], HookTopRMove, 200, -400, false},
      {"LowL bottom", &HookLowLTable[0], HookLowLMove, 200, 480.5f, true},
      {"LowR above kept", &HookLowRTable[0], HookLowRMove, 200, -300, false},
  };
  // A frame time of zero keeps the move from shifting the slot, so only the edge check decides the
  // outcome.
  FrameTime = 0.0f;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The stage reset clears the slot that the previous row left, so every row starts from a fresh
    // table.
    StageReset();
    c.slot->active = 1;
    c.slot->pathTimer = 50.0f;
    c.slot->x = c.x;
    c.slot->y = c.y;
    c.move();
    EXPECT_EQ(c.slot->active, c.parked ? 0 : 1);
  }
}

TEST_F(NarrowKindTest, HookVolleyShotsStayInsideTheNarrowFieldAndCycleSevenCells) {
  FrameTime = 0.0f;
  HookTopLShot1Table[0] = AimedShot{};
  HookTopLShot1Table[0].active = 1;
  // The field's right edge lies between x 539 and 540.5: the shot at 540.5 is freed. The shot at
  // 539 stays even at y 480.
  HookTopLShot1Table[0].x = 540.5f;
  HookTopLShot1Table[0].y = 100.0f;
  HookTopLShot1Table[1] = AimedShot{};
  HookTopLShot1Table[1].active = 1;
  HookTopLShot1Table[1].x = 539.0f;
  HookTopLShot1Table[1].y = 480.0f;
  HookTopLShot1Move();
  EXPECT_EQ(HookTopLShot1Table[0].active, 0);
  EXPECT_EQ(HookTopLShot1Table[1].active, 1);

  // Start cells 7 to 9 from the reset lie past the strip: shown as cells of it, then wrapped.
  const std::pair<int, int> frames[] = {{3, 4}, {6, 0}, {9, 0}};
  // Each draw advances the cell by one over cells 0 to 6. Cell 3 becomes 4, cell 6 wraps to 0, and
  // cell 9 from the reset also comes out as 0.
  for (auto [before, after] : frames) {
    HookTopRShot2Table[0].frame = before;
    HookTopRShot2Draw();
    EXPECT_EQ(HookTopRShot2Table[0].frame, after) << before;
  }
}

// ---------------------------------------------------------------- Swoopers and Skimmers

TEST_F(NarrowKindTest, SwoopersAndSkimmersFillBothSlotsWithRandomSpeeds) {
  // Skimmers share the Swooper markers. Each row gives the entry point and the base and range of
  // each random speed, such as SwooperL vx from 60 to 129.
  const struct {
    const char* name;
    void (*spawn)();
    EnemyRecord* table;
    LockMarker* markers;
    float x, y;
    int vxBase, vxRange, vyBase, vyRange;
  } cases[] = {
      {"SwooperL", SwooperLSpawn, SwooperLTable, SwooperLMarkers, 10, -90, 60, 70, 70, 70},
      {"SwooperR", SwooperRSpawn, SwooperRTable, SwooperRMarkers, 540, -90, 60, 70, 70, 70},
      {"SkimmerL", SkimmerLSpawn, SkimmerLTable, SwooperLMarkers, 10, 60, 70, 80, 80, 80},
      {"SkimmerR", SkimmerRSpawn, SkimmerRTable, SwooperRMarkers, 540, 60, 70, 80, 80, 80},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A locked marker is planted so the test can see that the spawn unlocks it.
    c.markers[1] = LockMarker{300, 300, 1, 0};
    // The same seed is replayed to predict the draws: for each slot, vx first and then vy, each
    // taken as base + Rand() % range.
    SeedRand(77);
    float expected[4];
    for (int k = 0; k < 2; ++k) {
      expected[2 * k] = static_cast<float>(c.vxBase + Rand() % c.vxRange);
      expected[2 * k + 1] = static_cast<float>(c.vyBase + Rand() % c.vyRange);
    }
    SeedRand(77);
    c.spawn();
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(c.table[k].active, 1);
      EXPECT_FLOAT_EQ(c.table[k].x, c.x);
      EXPECT_FLOAT_EQ(c.table[k].y, c.y);
      EXPECT_FLOAT_EQ(c.table[k].vx, expected[2 * k]);
      EXPECT_FLOAT_EQ(c.table[k].vy, expected[2 * k + 1]);
    }
    EXPECT_EQ(c.markers[1].locked, 0);
    // A full table draws nothing.
    const uint32_t before = RandomState;
    c.spawn();
    EXPECT_EQ(RandomState, before);
  }
}

TEST_F(NarrowKindTest, SwoopersFlyAcrossAndDownAndParkOutsideTheNarrowField) {
  SwooperLSpawn();
  SwooperRSpawn();
  const EnemyRecord l = SwooperLTable[0], r = SwooperRTable[0];
  SwooperLMove();
  SwooperRMove();
  // Each move steps by velocity/60. SwooperL goes right, SwooperR goes left, and both go down.
  EXPECT_FLOAT_EQ(SwooperLTable[0].x, l.x + l.vx / 60.0f);
  EXPECT_FLOAT_EQ(SwooperRTable[0].x, r.x - r.vx / 60.0f);
  EXPECT_FLOAT_EQ(SwooperRTable[0].y, r.y + r.vy / 60.0f);
  SwooperLTable[1].y = 480.5f;
  SwooperLMarkers[1] = LockMarker{100, 400, 1, 0};  // inside the marker box: kept
  SwooperLMove();
  EXPECT_EQ(SwooperLTable[1].active, 0);
  EXPECT_EQ(SwooperLMarkers[1].locked, 1);
  // SwooperR is freed at x 9.5, left of the x 10 where the left kinds enter.
  SwooperRTable[1].x = 9.5f;
  SwooperRMarkers[1] = LockMarker{60, 400, 1, 0};  // left of the box: reset
  SwooperRMove();
  EXPECT_EQ(SwooperRTable[1].active, 0);
  EXPECT_EQ(SwooperRMarkers[1].locked, 0);
}

// Each row hits slot 0 and then runs death frames. The x staying at 200 after ten draw-and-move
// rounds tells whether the wreck stands still.
TEST_F(NarrowKindTest, OnlyTheSkimmerRWreckStandsStill) {
  const struct {
    const char* name;
    void (*spawn)();
    void (*move)();
    void (*draw)();
    void (*hit)(int);
    EnemyRecord* table;
    bool stands;
  } cases[] = {
      {"SkimmerR", SkimmerRSpawn, SkimmerRMove, SkimmerRDraw, SkimmerRHit, SkimmerRTable, true},
      {"SkimmerL", SkimmerLSpawn, SkimmerLMove, SkimmerLDraw, SkimmerLHit, SkimmerLTable, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.spawn();
    c.table[0].x = 200.0f;
    c.table[0].y = 100.0f;
    c.hit(0);
    for (int n = 0; n < 10; ++n) {
      c.draw();
      c.move();
    }
    EXPECT_EQ(c.table[0].x == 200.0f, c.stands);
    // 10 + 22 gives the same 32 death draws that free a Hook wreck.
    for (int n = 0; n < 22; ++n) c.draw();
    EXPECT_EQ(c.table[0].active, 0);
  }
}

// The marker takes the body position truncated to whole pixels plus 15 on each axis: 300.6 gives
// 315 and 120.2 gives 135.
TEST_F(NarrowKindTest, ALockedMarkerSitsOnTheSwooperBody) {
  SwooperRSpawn();
  SwooperRTable[0].x = 300.6f;
  SwooperRTable[0].y = 120.2f;
  SwooperRMarkers[0].locked = 1;
  SwooperRDraw();
  EXPECT_EQ(SwooperRMarkers[0].x, 315);
  EXPECT_EQ(SwooperRMarkers[0].y, 135);
}

// ---------------------------------------------------------------- Streamers

TEST_F(NarrowKindTest, StreamersWrapAbove150AndFlyTheir45DegreeLine) {
  // Slot 0 is cleared after every call. A release comes at count 30, and the count wraps after
  // passing 150, so the releases land on calls 30 and 151 + 30 = 181. The next one would fall past
  // call 320.
  std::vector<int> seen;
  for (int call = 1; call <= 320; ++call) {
    StreamerRSpawnWave();
    if (StreamerRTable[0].active) {
      seen.push_back(call);
      EXPECT_FLOAT_EQ(StreamerRTable[0].x, 540.0f);
      EXPECT_FLOAT_EQ(StreamerRTable[0].y, 20.0f);
      EXPECT_FLOAT_EQ(StreamerRTable[0].vx, -200.0f);
      EXPECT_FLOAT_EQ(StreamerRTable[0].vy, 200.0f);
    }
    StreamerRTable[0].active = 0;
  }
  EXPECT_EQ(seen, (std::vector<int>{30, 181}));

  // StreamerL enters at (10, 20) and moves 200/60 on each axis per move. It is freed only once y
  // passes 480.
  StreamerLSpawnOne(2);
  StreamerLMove();
  EXPECT_FLOAT_EQ(StreamerLTable[2].x, 10.0f + 200.0f / 60.0f);
  EXPECT_FLOAT_EQ(StreamerLTable[2].y, 20.0f + 200.0f / 60.0f);
  StreamerLTable[2].y = 480.5f;
  StreamerLMove();
  EXPECT_EQ(StreamerLTable[2].active, 0);
}

// The wreck keeps x 300 through 31 draw-and-move rounds. The 32nd draw frees it.
TEST_F(NarrowKindTest, TheStreamerRWreckIsFreedInPlace) {
  StreamerRSpawnOne(0);
  StreamerRTable[0].x = 300.0f;
  StreamerRTable[0].y = 200.0f;
  StreamerRHit(0);
  for (int n = 0; n < 31; ++n) {
    StreamerRDraw();
    StreamerRMove();
  }
  EXPECT_FLOAT_EQ(StreamerRTable[0].x, 300.0f);
  EXPECT_EQ(StreamerRTable[0].active, 1);
  StreamerRDraw();
  EXPECT_EQ(StreamerRTable[0].active, 0);
}

// ---------------------------------------------------------------- falling shot groups

TEST_F(NarrowKindTest, FallingShotsStartAtTheirGroupsOffsetAndDrift) {
  // StreamerL slot 1 stands at (100, 100), so Shot1 starts 37 right and 40 below it. The groups
  // differ in their start offset and in their sideways drift per second.
  const struct {
    const char* name;
    void (*fire)();
    void (*move)();
    PlainShot* shot;
    float x, y, dx;
  } cases[] = {
      {"Shot1", StreamerLShot1Fire, StreamerLShot1Move, &StreamerLShot1Table[1], 137, 140, 0},
      {"Shot2", StreamerLShot2Fire, StreamerLShot2Move, &StreamerLShot2Table[1], 137, 144, -20},
      {"Shot3", StreamerLShot3Fire, StreamerLShot3Move, &StreamerLShot3Table[1], 137, 144, 20},
      {"Shot4", StreamerLShot4Fire, StreamerLShot4Move, &StreamerLShot4Table[1], 137, 130, -40},
      {"Shot5", StreamerLShot5Fire, StreamerLShot5Move, &StreamerLShot5Table[1], 142, 130, 40},
  };
  // With a frame time of 0.5, a move shifts x by half the drift and y by 65, a fall of 130 per
  // second.
  StreamerLTable[1].x = 100.0f;
  StreamerLTable[1].y = 100.0f;
  FrameTime = 0.5f;
  // A free enemy slot arms its shot far below the field; the next move frees it.
  StreamerLShot1Fire();
  // These values are the Shot1 offsets (+37, +40) added to a slot parked at (-500, 2550).
  EXPECT_FLOAT_EQ(StreamerLShot1Table[0].x, -463.0f);
  EXPECT_FLOAT_EQ(StreamerLShot1Table[0].y, 2590.0f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.fire();
    EXPECT_EQ(c.shot->active, 1);
    EXPECT_FLOAT_EQ(c.shot->x, c.x);
    EXPECT_FLOAT_EQ(c.shot->y, c.y);
    c.move();
    EXPECT_FLOAT_EQ(c.shot->x, c.x + c.dx * 0.5f);
    EXPECT_FLOAT_EQ(c.shot->y, c.y + 65.0f);
  }
  EXPECT_EQ(StreamerLShot1Table[0].active, 0);
  // Freeing the shot sets y to 2550 rather than leaving 2590 + 65.
  EXPECT_FLOAT_EQ(StreamerLShot1Table[0].y, 2550.0f);
}

// Rows probe the kill box against the ship position. Shot1 kills at dy 24, but Shot4 does not at
// dy 23. Shot5 kills at dy 20 but not at 19.
TEST_F(NarrowKindTest, FallingShotsHitTheShipTheBombLeavesThemAndOnlyYFreesThem) {
  const struct {
    const char* name;
    PlainShot* shot;
    void (*move)();
    float dx, dy;
    bool kills;
  } cases[] = {
      {"Shot1 corner", &SwooperLShot1Table[0], SwooperLShot1Move, 14, 24, true},
      {"Shot4 above", &SkimmerRShot4Table[1], SkimmerRShot4Move, 14, 23, false},
      {"Shot5 at 20", &StreamerRShot5Table[3], StreamerRShot5Move, 30, 20, true},
      {"Shot5 at 19", &SwooperRShot5Table[0], SwooperRShot5Move, 30, 19, false},
  };
  // Zero frame time keeps every shot where it was placed. With BulletClear set, each shot must
  // still be active afterwards.
  FrameTime = 0.0f;
  BulletClear = 1;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A kill clears PlayerAlive, so every row sets it again.
    PlayerAlive = 1;
    *c.shot = PlainShot{};
    c.shot->active = 1;
    c.shot->x = PlayerX + c.dx;
    c.shot->y = PlayerY + c.dy;
    c.move();
    EXPECT_EQ(PlayerAlive, c.kills ? 0 : 1);
    EXPECT_EQ(c.shot->active, 1);
  }
  SkimmerLShot3Table[0] = PlainShot{};
  SkimmerLShot3Table[0].active = 1;
  // Leaving through the side does not free the shot. Only passing y 480 does.
  SkimmerLShot3Table[0].x = 900.0f;  // past the side edge: flies on
  SkimmerLShot3Table[0].y = 480.0f;
  SkimmerLShot3Move();
  EXPECT_EQ(SkimmerLShot3Table[0].active, 1);
  SkimmerLShot3Table[0].y = 480.5f;
  SkimmerLShot3Move();
  EXPECT_EQ(SkimmerLShot3Table[0].active, 0);
}

// ---------------------------------------------------------------- hit table

TEST_F(NarrowKindTest, TheHitTableRowsHitTheNarrowKinds) {
  // Each row places one kind at (300, 200) and runs the whole hit table for one group and shot
  // table at an offset point. Score 0 marks a miss, such as dx 31 for StreamerL or dy -31 for
  // HookLowR.
  const struct {
    const char* name;
    float* x;
    float* y;
    int32_t* exploding;
    HitGroup group;
    ShotTableId table;
    int dx, dy;
    int score;
  } cases[] = {
      {"SwooperL up inline", &SwooperLTable[1].x, &SwooperLTable[1].y, &SwooperLTable[1].exploding,
       HitGroupUp, ShotTableId::ThirdShot, -120, 50, 20},
      {"SkimmerR diagonal", &SkimmerRTable[0].x, &SkimmerRTable[0].y, &SkimmerRTable[0].exploding,
       HitGroupDiagonal, ShotTableId::ThirdShotLeft, 30, -60, 20},
      {"StreamerL main", &StreamerLTable[4].x, &StreamerLTable[4].y, &StreamerLTable[4].exploding,
       HitGroupMain, ShotTableId::MainShot, 31, 0, 0},
      {"StreamerR angled", &StreamerRTable[4].x, &StreamerRTable[4].y,
       &StreamerRTable[4].exploding, HitGroupMainAngled, ShotTableId::MainShotUp, 0, 50, 100},
      {"HookTopL up", &HookTopLTable[3].x, &HookTopLTable[3].y, &HookTopLTable[3].exploding,
       HitGroupUp, ShotTableId::ThirdShot, -60, -60, 250},
      {"HookLowR second", &HookLowRTable[0].x, &HookLowRTable[0].y, &HookLowRTable[0].exploding,
       HitGroupSecond, ShotTableId::SecondShot, 40, -31, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both resets clear the exploding flags and positions the previous row left behind.
    StageReset();
    BossReset();
    BombStock = 2;  // the inline award takes no bomb bonus
    Score = 0;
    *c.x = 300.0f;
    *c.y = 200.0f;
    // No player shot is passed, so only the enemy's side of the hit is checked.
    RunHitBlocks(HitTable, c.group, c.table, 300 + c.dx, 200 + c.dy, nullptr, false);
    // A score of 20 marks the inline award, checked as exactly 20.
    if (c.score == 20) {
      EXPECT_EQ(Score, 20);
    } else if (c.score > 0) {
      EXPECT_GT(Score, c.score);  // AddScore adds the bomb bonus
    } else {
      EXPECT_EQ(Score, 0);
    }
    // Every row that scores sets the exploding flag, and a miss leaves it clear.
    EXPECT_EQ(*c.exploding, c.score ? 1 : 0);
  }
}

}  // namespace
