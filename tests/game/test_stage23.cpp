// Stages 2 and 3: entry, clocks, the enemy blocks around their spawn windows, the boss
// schedules with their shared bounds and wraps, the forced end and our choices for the
// Zak4A wave of stage 2 and the armed shot groups of stage 3.
#include "support/stage.h"

namespace {

// Both fixtures add nothing to StageFrameTest; they only name the stage 2 and stage 3 cases.
class Stage2Test : public StageFrameTest {};
class Stage3Test : public StageFrameTest {};

TEST_F(Stage2Test, EntryRaisesIntroFlagUntilTheClockReaches16) {
  SceneChanged = 1;
  FrameTime = 0.05f;
  // At FrameTime 0.05 stage 2 advances its clock by 1.0 a frame, so 14.5 becomes 15.5. The scene
  // change plays the music first and raises IntroFlag.
  StageClock = 14.5f;
  const CallList& first = Frame(Stage2Run);
  EXPECT_EQ(first.front(), "elSound::PlayMidi");
  EXPECT_EQ(IntroFlag, 1);
  EXPECT_FLOAT_EQ(StageClock, 15.5f);
  // Without a scene change, the frame starting at 15.5 ends with IntroFlag cleared.
  SceneChanged = 0;
  Frame(Stage2Run);
  EXPECT_EQ(IntroFlag, 0);
}

TEST_F(Stage2Test, EnemyBlockOrderWithOverlappingWindows) {
  StageClock = 860.0f;  // 850-1000 Zak4A wave, 840-900 CarrierC, 852-900 CarrierD
  // Zak2B, Zak3B and Zak1A are each moved twice before their draw. The open windows' spawn calls
  // come as one block after the Zak1A group and before the Zak12 groups.
  const CallList expected = {
      "CarrierBMove", "CarrierBDraw", "CarrierCMove", "CarrierCDraw", "CarrierDMove",
      "CarrierDDraw", "Zak7AMove", "Zak7ADraw", "Zak7BMove", "Zak7BDraw", "Zak2BMove",
      "Zak2BMove", "Zak2BDraw", "Zak3BMove", "Zak3BMove", "Zak3BDraw", "Zak4AMove", "Zak4ADraw",
      "Zak4BMove", "Zak4BDraw", "Zak4DMove", "Zak4DDraw", "Zak1AMove", "Zak1AMove", "Zak1ADraw",
      "Zak4ASpawnWave", "CarrierCSpawn", "CarrierDSpawn", "Zak12AMove", "Zak12ADraw",
      "Zak12BMove", "Zak12BDraw", "Zak12CMove", "Zak12CDraw", "Zak12DMove", "Zak12DDraw"};
  EXPECT_EQ(Between(Frame(Stage2Run), "PlayerShotsDraw", "PowerCarrierMove"), expected);
}

TEST_F(Stage2Test, SpawnWindowsAtTheirEdges) {
  struct Case {
    float clock;
    const char* call;
    int count;
  };
  // Zak3BMove counts 2 at 300 and 3 at 300.01, so a window opening just above 300 adds one more
  // move. At 1050 Zak7A and the Zak12A wave spawn together. PowerCarrierSpawn is on at 20 and 1000
  // and off at 1050.01.
  const Case cases[] = {
      {80.0f, "Zak7ASpawn", 0},         {80.01f, "Zak7ASpawn", 1},
      {300.0f, "Zak3BMove", 2},         {300.01f, "Zak3BMove", 3},
      {1050.0f, "Zak7ASpawn", 1},       {1050.0f, "Zak12ASpawnWave", 1},
      {1220.0f, "Zak4BSpawnWave", 0},   {1379.99f, "Zak4DSpawnWave", 1},
      {1000.0f, "PowerCarrierSpawn", 1}, {1050.01f, "PowerCarrierSpawn", 0},
      {20.0f, "PowerCarrierSpawn", 1},
  };
  for (const Case& c : cases) {
    StageClock = c.clock;
    EXPECT_EQ(Count(Frame(Stage2Run), c.call), c.count) << c.call << " at " << c.clock;
  }
}

TEST_F(Stage2Test, BossScheduleSharedBoundsAndWrap) {
  struct Case {
    int32_t before;
    CallList launches;
    int32_t after;
  };
  // 849 launches the straight missile twice. 1760 only counts, and 1799 wraps the counter to 0
  // with no launch.
  const Case cases[] = {
      {299, {"Boss2VolleyBLaunch", "Boss2VolleyCLaunch", "Boss2VolleyALaunch"}, 300},
      {849, {"Boss2StraightMissileLaunch", "Boss2StraightMissileLaunch",
             "Boss2DriftMissileALaunch"}, 850},
      {1499, {"Boss2MissilesLaunch", "Boss2EscortTrioLaunch"}, 1500},
      {1760, {}, 1761},
      {1799, {}, 0},
  };
  StageClock = 2000.0f;
  for (const Case& c : cases) {
    Boss2State.hp = 700.0f;
    Boss2State.attackCounter = c.before;
    EXPECT_EQ(Between(Frame(Stage2Run), "Boss2Draw", "PlayerShotsDraw"), c.launches) << c.before;
    EXPECT_EQ(Boss2State.attackCounter, c.after) << c.before;
  }
  // 700 counts as hurt and 707 does not, so the counter stays at 5.
  Boss2State.hp = 707.0f;  // not hurt enough: the counter stays
  Boss2State.attackCounter = 5;
  Frame(Stage2Run);
  EXPECT_EQ(Boss2State.attackCounter, 5);
}

TEST_F(Stage2Test, BossPhaseAndForcedEndAtTheirEdges) {
  struct Case {
    float clock;
    CallList boss;
  };
  // Stage 2's boss phase reads StageClock itself: it opens just above 1450, 11000 forces
  // Boss2Defeat, and at 11100 no boss call runs.
  const Case cases[] = {
      {1450.0f, {}},
      {1450.01f, {"Boss2Script", "Boss2Draw"}},
      {11000.0f, {"Boss2Script", "Boss2Draw", "Boss2Defeat"}},
      {11100.0f, {}},
  };
  for (const Case& c : cases) {
    StageClock = c.clock;
    Boss2State.hp = 720.0f;
    EXPECT_EQ(Between(Frame(Stage2Run), "BombDraw", "PlayerShotsDraw"), c.boss) << c.clock;
  }
}

TEST_F(Stage2Test, CarrierSchedulesStopOnceDestroyed) {
  StageClock = 500.0f;
  // CarrierC at schedule 89 launches its trio; once exploding it neither launches nor counts.
  // CarrierB keeps counting from 89 to 90 but launches nothing.
  CarrierCState.hp = 200.0f;
  CarrierCState.schedule = 89;  // 10-90 is CarrierC's first window
  EXPECT_TRUE(Has(Frame(Stage2Run), "CarrierCEscortTrioLaunch"));
  CarrierCState.exploding = 1;
  CarrierCState.schedule = 89;
  EXPECT_FALSE(Has(Frame(Stage2Run), "CarrierCEscortTrioLaunch"));
  EXPECT_EQ(CarrierCState.schedule, 89);
  CarrierBState.hp = 200.0f;
  CarrierBState.schedule = 89;  // CarrierB's first window is 10-20
  EXPECT_FALSE(Has(Frame(Stage2Run), "CarrierBEscortTrioLaunch"));
  EXPECT_EQ(CarrierBState.schedule, 90);
}

TEST_F(Stage2Test, ZakFiftyBVolleysFollowTheBoost) {
  StageClock = 10.0f;
  // Without DifficultyBoost, Zak50B's groups 3, 1 and 2 are moved and drawn; with it, groups 4 and
  // 5 take their place.
  EXPECT_EQ(Between(Frame(Stage2Run), "Boss2BladesBDraw", "Zak51CShot1Move"),
            (CallList{"Zak50BShot3Move", "Zak50BShot3Draw", "Zak50BShot1Move", "Zak50BShot1Draw",
                      "Zak50BShot2Move", "Zak50BShot2Draw"}));
  DifficultyBoost = 1;
  EXPECT_EQ(Between(Frame(Stage2Run), "Boss2BladesBDraw", "Zak51CShot1Move"),
            (CallList{"Zak50BShot4Move", "Zak50BShot4Draw", "Zak50BShot5Move",
                      "Zak50BShot5Draw"}));
}

TEST_F(Stage2Test, SimpleBackgroundDrawsOnlyTheStarField) {
  StageClock = 10.0f;
  // SimpleBackground leaves StarFieldDraw as the only background call.
  SimpleBackground = 1;
  EXPECT_EQ(Between(Frame(Stage2Run), "elDraw::Clear", "BombDraw"), (CallList{"StarFieldDraw"}));
}

TEST_F(Stage3Test, ClockRunsAt18AndTheSpawnWindowsKeepTheirOrder) {
  FrameTime = 0.05f;
  // Stage 3 advances 0.9 a frame at FrameTime 0.05 (18 × 0.05), so 1150 becomes 1150.9. Its spawn
  // block runs Zak1B first, then Zak2B and Zak3B, whereas stage 1 runs Zak1B last.
  StageClock = 1150.0f;
  const CallList& calls = Frame(Stage3Run);
  EXPECT_FLOAT_EQ(StageClock, 1150.9f);
  EXPECT_EQ(Between(calls, "Zak7BDraw", "PowerCarrierDraw"),
            (CallList{"Zak1BSpawn", "Zak1BShot1Fire", "Zak2BSpawn", "Zak2BShot1Fire", "Zak3BMove",
                      "Zak3BSpawn", "Zak3BShot1Fire"}));
}

TEST_F(Stage3Test, WaveAndBeamShipWindows) {
  // At 775 all four Zak12 waves spawn, and at 850 the three beam ships A to C.
  StageClock = 775.0f;
  EXPECT_EQ(Between(Frame(Stage3Run), "Zak7BDraw", "PowerCarrierDraw"),
            (CallList{"Zak12ASpawnWave", "Zak12BSpawnWave", "Zak12CSpawnWave",
                      "Zak12DSpawnWave"}));
  StageClock = 850.0f;
  EXPECT_EQ(Between(Frame(Stage3Run), "Zak7BDraw", "PowerCarrierDraw"),
            (CallList{"BeamShipASpawn", "BeamShipBSpawn", "BeamShipCSpawn"}));
}

TEST_F(Stage3Test, BossScheduleDoubleCallsAndWrapAfterTheRing) {
  struct Case {
    int32_t before;
    CallList launches;
    int32_t after;
  };
  // 2024 launches MissilesC twice. 2399 launches Boss3Ring20 and wraps the counter to 0, and from
  // 0 the next frame launches nothing and counts to 1.
  const Case cases[] = {
      {29, {"Boss3Fan7ALaunch"}, 30},
      {399, {"Boss3Fan7BLaunch", "Boss3Fan7CLaunch", "Boss3Fan7ALaunch"}, 400},
      {2024, {"Boss3MissilesCLaunch", "Boss3MissilesCLaunch"}, 2025},
      {2399, {"Boss3Ring20Launch"}, 0},
      {0, {}, 1},
  };
  StageClock = 2000.0f;
  for (const Case& c : cases) {
    Boss3State.hp = 1000.0f;
    Boss3State.attackCounter = c.before;
    EXPECT_EQ(Between(Frame(Stage3Run), "Boss3Draw", "PlayerShotsDraw"), c.launches) << c.before;
    EXPECT_EQ(Boss3State.attackCounter, c.after) << c.before;
  }
}

TEST_F(Stage3Test, ForcedEndAndNoLockOnDraws) {
  // 11050 falls in the forced end, so Boss3Defeat runs and hp drops from 1020 to 0. Stage 3 makes
  // no lock-on draw call of any kind, yet still calls Boss3LockOnMoveA once.
  StageClock = 11050.0f;
  Boss3State.hp = 1020.0f;
  const CallList& calls = Frame(Stage3Run);
  EXPECT_EQ(Between(calls, "BombDraw", "PlayerShotsDraw"),
            (CallList{"Boss3Script", "Boss3Draw", "Boss3Defeat"}));
  EXPECT_EQ(Boss3State.hp, 0.0f);
  for (const std::string& name : calls) EXPECT_EQ(name.find("LockOnDraw"), std::string::npos);
  EXPECT_EQ(Count(calls, "Boss3LockOnMoveA"), 1);
}

// The groups stage 3 arms are moved and drawn right after the Zak7 groups.
TEST_F(Stage3Test, ArmedShotGroupsAreMovedAndDrawn) {
  StageClock = 10.0f;
  EXPECT_EQ(Between(Frame(Stage3Run), "Zak7BShot1Draw", "Zak50AShot1Move"),
            (CallList{"Zak1BShot1Move", "Zak1BShot1Draw", "Zak2BShot1Move", "Zak2BShot1Draw",
                      "Zak3BShot1Move", "Zak3BShot1Draw", "Zak12AShot1Move", "Zak12AShot1Draw",
                      "Zak12BShot1Move", "Zak12BShot1Draw", "Zak4BShot1Move", "Zak4BShot1Draw",
                      "Zak4BShot2Move", "Zak4BShot2Draw"}));
}

TEST_F(Stage3Test, StageOneCarrierScheduleWrapsAt300) {
  // Stage 3 also runs the stage 1 Carrier schedule. With hp 100 it wraps from 299 to 9, and 254 is
  // a launch point.
  StageClock = 10.0f;
  CarrierState.hp = 100.0f;
  CarrierState.schedule = 299;
  Frame(Stage3Run);
  EXPECT_EQ(CarrierState.schedule, 9);
  CarrierState.schedule = 254;
  EXPECT_TRUE(Has(Frame(Stage3Run), "CarrierEscortTrioLaunch"));
}

}  // namespace
