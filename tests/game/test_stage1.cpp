// Stage 1: the order of a frame's calls, its windows at their edges, the boss schedule with
// its doubled calls and wrap, the Carrier switch and the forced boss end.
#include "support/stage.h"

namespace {

// Background, star field and bomb draws that open the stage 1 frame checked below, ahead of
// PlayerShotsDraw and all enemy work.
const CallList Stage1Head = {"elDraw::Clear", "StarFieldDraw", "Back1LayerDraw", "Back1uLayerDraw",
                             "BombDraw"};
// Move/Draw pairs of the stage 1 enemy groups in the order the frame runs them. Zak1AMove is
// listed twice, so that group moves twice before its one draw. CarrierLoopMissileA appears here
// and again in Stage1BossWeapons, so it is moved and drawn twice a frame. When a window is open,
// its spawn calls land between Zak50BDraw here and Zak51CBeamMove in the next list.
const CallList Stage1FirstPass = {
    "Zak2AMove", "Zak2ADraw", "Zak3AMove", "Zak3ADraw", "Zak1AMove", "Zak1AMove", "Zak1ADraw",
    "SkimmerLMove", "SkimmerLDraw", "SkimmerRMove", "SkimmerRDraw", "Zak4AMove", "Zak4ADraw",
    "Zak4BMove", "Zak4BDraw", "Zak4CMove", "Zak4CDraw", "Zak4DMove", "Zak4DDraw", "Zak7AMove",
    "Zak7ADraw", "Zak7BMove", "Zak7BDraw", "Zak12AMove", "Zak12ADraw", "Zak12BMove", "Zak12BDraw",
    "Zak12CMove", "Zak12CDraw", "Zak12DMove", "Zak12DDraw", "Zak2BMove", "Zak2BDraw", "Zak3BMove",
    "Zak3BDraw", "CarrierLoopMissileAMove", "CarrierLoopMissileADraw", "CarrierLoopMissileBMove",
    "CarrierLoopMissileBDraw", "CarrierMove", "CarrierDraw", "StreamerLMove", "StreamerLDraw",
    "StreamerRMove", "StreamerRDraw", "Zak50AMove", "Zak50ADraw", "Zak50BMove", "Zak50BDraw"};
// Second enemy pass: each beam group is moved and drawn before the ship it belongs to, and
// Zak51DMove is listed twice.
const CallList Stage1SecondPass = {
    "Zak51CBeamMove", "Zak51CBeamDraw", "Zak51CMove", "Zak51CDraw", "Zak51DBeamMove",
    "Zak51DBeamDraw", "Zak51DMove", "Zak51DMove", "Zak51DDraw", "Zak1BMove", "Zak1BDraw",
    "BeamShipABeam1Move", "BeamShipABeam1Draw", "BeamShipABeam2Move", "BeamShipABeam2Draw",
    "BeamShipBBeam1Move", "BeamShipBBeam1Draw", "BeamShipBBeam2Move", "BeamShipBBeam2Draw",
    "BeamShipCBeam1Move", "BeamShipCBeam1Draw", "BeamShipCBeam2Move", "BeamShipCBeam2Draw",
    "BeamShipAMove", "BeamShipADraw", "BeamShipBMove", "BeamShipBDraw", "BeamShipCMove",
    "BeamShipCDraw"};
// Lock-on markers drawn after the power carrier and before PlayerDraw; the Boss1 entries are
// expected even in a frame with no boss on the field.
const CallList Stage1LockOnDraws = {
    "Zak2ALockOnDraw", "Zak3ALockOnDraw", "DiverLLockOnDraw", "DiverRLockOnDraw",
    "GliderLLockOnDraw", "GliderRLockOnDraw", "SwooperLLockOnDraw", "SwooperRLockOnDraw",
    "Zak4ALockOnDraw", "Zak4BLockOnDraw", "Zak4CLockOnDraw", "Zak4DLockOnDraw",
    "Boss1LockOnDrawA", "Boss1LockOnDrawB"};
// Boss weapon groups moved and drawn after PlayerDraw in the stage 1 frame, with Boss1Fan5AMove
// listed twice. The boss schedule's launch calls are checked on their own, between Boss1Draw and
// PlayerShotsDraw.
const CallList Stage1BossWeapons = {
    "CarrierLoopMissileAMove", "CarrierLoopMissileADraw", "Boss1MissilesMove", "Boss1MissilesDraw",
    "Boss1LoopMissileAMove", "Boss1LoopMissileADraw", "Boss1LoopMissileBMove",
    "Boss1LoopMissileBDraw", "Boss1LoopMissileCMove", "Boss1LoopMissileCDraw",
    "Boss1LoopMissileDMove", "Boss1LoopMissileDDraw", "Boss1MuzzleMove", "Boss1MuzzleDraw",
    "Boss1Aimed5AMove", "Boss1Aimed5ADraw", "Boss1Aimed5BMove", "Boss1Aimed5BDraw",
    "Boss1Fan5BMove", "Boss1Fan5BDraw", "Boss1Fan5AMove", "Boss1Fan5AMove", "Boss1Fan5ADraw",
    "Boss1Fan7Move", "Boss1Fan7Draw", "Boss1PairsCMove", "Boss1PairsCDraw", "Boss1PairsDMove",
    "Boss1PairsDDraw", "Boss1PairsAMove", "Boss1PairsADraw", "Boss1PairsBMove", "Boss1PairsBDraw",
    "Boss1TriosAMove", "Boss1TriosADraw", "Boss1TriosBMove", "Boss1TriosBDraw", "Boss1SpreadMove",
    "Boss1SpreadDraw", "Boss1BombsAMove", "Boss1BombsADraw", "Boss1BombsBMove", "Boss1BombsBDraw",
    "Boss1BombsCMove", "Boss1BombsCDraw", "CarrierEscortTrioMove", "CarrierEscortTrioDraw"};
// Enemy shot groups, moved and drawn after the boss weapons and before the HUD.
const CallList Stage1EnemyShots = {
    "Zak7AShot1Move", "Zak7AShot1Draw", "Zak7BShot1Move", "Zak7BShot1Draw", "Zak1BShot1Move",
    "Zak1BShot1Draw", "Zak2BShot1Move", "Zak2BShot1Draw", "Zak3BShot1Move", "Zak3BShot1Draw",
    "Zak12AShot1Move", "Zak12AShot1Draw", "Zak12BShot1Move", "Zak12BShot1Draw",
    "Zak12CShot1Move", "Zak12CShot1Draw", "Zak12DShot1Move", "Zak12DShot1Draw", "Zak4AShot1Move",
    "Zak4AShot1Draw", "Zak4AShot2Move", "Zak4AShot2Draw", "Zak4BShot1Move", "Zak4BShot1Draw",
    "Zak4BShot2Move", "Zak4BShot2Draw", "StreamerLShot1Move", "StreamerLShot1Draw",
    "StreamerLShot2Move", "StreamerLShot2Draw", "StreamerLShot3Move", "StreamerLShot3Draw",
    "StreamerLShot4Move", "StreamerLShot4Draw", "StreamerRShot1Move", "StreamerRShot1Draw",
    "StreamerRShot2Move", "StreamerRShot2Draw", "StreamerRShot3Move", "StreamerRShot3Draw",
    "StreamerRShot4Move", "StreamerRShot4Draw", "Zak51CShot3Move", "Zak51CShot3Draw",
    "Zak51DShot1Move", "Zak51DShot1Draw", "CarrierBombMove", "CarrierBombDraw",
    "Zak50AShot1Move", "Zak50AShot1Draw", "Zak50BShot3Move", "Zak50BShot3Draw"};
// The HUD and banner are drawn and the game-over check runs before the flip; the player move and
// hit checks come after it. BombSequence, when it runs, sits between PlayerMove and BombHitCheck.
const CallList PresentAndAfter = {"HudDraw", "TimeUpBannerDraw", "GameOverCheck",
                                  "elDraw::SetVSync", "elDraw::Flip", "PlayerMove",
                                  "BombHitCheck", "ShotHitCheck"};
// Lock-on moves close the frame, after every hit check.
const CallList Stage1LockOnMoves = {
    "Zak2ALockOnMove", "Zak3ALockOnMove", "DiverLLockOnMove", "DiverRLockOnMove",
    "GliderLLockOnMove", "GliderRLockOnMove", "SwooperLLockOnMove", "SwooperRLockOnMove",
    "Zak4ALockOnMove", "Zak4BLockOnMove", "Zak4CLockOnMove", "Zak4DLockOnMove",
    "Boss1LockOnMoveA", "Boss1LockOnMoveB"};

// Adds nothing to StageFrameTest; it only names the stage 1 cases.
class Stage1Test : public StageFrameTest {};

TEST_F(Stage1Test, FrameBeforeAnySpawnCallsEveryRoutineInOrder) {
  // Clock 50 lies in no spawn or power-up window, so the expected frame has no spawn calls; a
  // nonzero frame counter keeps the music call out, as the next test shows.
  StageClock = 50.0f;
  StageFrameCounter = 5;
  const CallList expected =
      Calls({Stage1Head, {"PlayerShotsDraw"}, Stage1FirstPass, Stage1SecondPass,
             {"PowerCarrierDraw", "PowerCarrierMove"}, Stage1LockOnDraws, {"PlayerDraw"},
             Stage1BossWeapons, Stage1EnemyShots, PresentAndAfter, Stage1LockOnMoves});
  // The whole call list is compared, so adding, dropping or reordering any call in the stage 1
  // frame fails this test.
  EXPECT_EQ(Frame(Stage1Run), expected);
}

TEST_F(Stage1Test, MusicStartsOnTheFirstCountedFrameOnly) {
  StageClock = 50.0f;
  // From the fixture's frame counter, the first frame must call elSound::PlayMidi before anything
  // else and leave the counter at 1; the next frame, at counter 1, must not call it again.
  const CallList& first = Frame(Stage1Run);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first.front(), "elSound::PlayMidi");
  EXPECT_EQ(StageFrameCounter, 1);
  EXPECT_FALSE(Has(Frame(Stage1Run), "elSound::PlayMidi"));
}

TEST_F(Stage1Test, PausedFrameDrawsNothingAndOnlyYContinuesAtThePrompt) {
  StageClock = 50.0f;
  SceneChanged = 1;  // entering stage 1 clears a pause left over
  Pause = 1;
  // With the scene change flag raised, the pause set above is cleared and the frame still makes
  // its calls.
  EXPECT_FALSE(Frame(Stage1Run).empty());
  EXPECT_EQ(Pause, 0);
  Pause = 1;
  GameOver = 1;
  SceneChanged = 0;
  // Game-over prompt state: paused, game over and no lives. A key other than 'Y' ('N' here) keeps
  // the pause, and the frame makes no call at all.
  Lives = 0;
  elSystem::LastKey = 'N';
  EXPECT_TRUE(Frame(Stage1Run).empty());
  EXPECT_EQ(Pause, 1);
  // 'Y' clears the pause and game over and sets Lives to 111, BombStock to 5 and PlayerInvincible
  // to 1, yet that frame still makes no call.
  elSystem::LastKey = 'Y';
  EXPECT_TRUE(Frame(Stage1Run).empty());
  EXPECT_EQ(Pause, 0);
  EXPECT_EQ(GameOver, 0);
  EXPECT_EQ(Lives, 111);
  EXPECT_EQ(BombStock, 5);
  EXPECT_EQ(PlayerInvincible, 1);
}

// The spawn windows are open intervals, the power-up windows closed ones.
TEST_F(Stage1Test, WindowsAtTheirEdges) {
  struct Case {
    float clock;
    const char* call;
    bool called;
  };
  // Edges taken in pairs: Zak1A is off at 100 and 150 but on at 100.01, so both ends are outside
  // its window. PowerCarrierSpawn is on at exactly 150 and off at 150.01, so its end is inside,
  // and 1900 lies in another of its windows. Zak1B opens just above 150. CarrierSpawn is off at
  // 1720 and on at 1839.99. Zak4A is already off at 1100, while Zak4C still runs at 1099.99.
  const Case cases[] = {
      {100.0f, "Zak1ASpawn", false},     {100.01f, "Zak1ASpawn", true},
      {150.0f, "Zak1ASpawn", false},     {150.0f, "Zak1BSpawn", false},
      {150.01f, "Zak1BSpawn", true},     {150.0f, "PowerCarrierSpawn", true},
      {150.01f, "PowerCarrierSpawn", false}, {1900.0f, "PowerCarrierSpawn", true},
      {1720.0f, "CarrierSpawn", false},  {1839.99f, "CarrierSpawn", true},
      {1100.0f, "Zak4ASpawnWave", false}, {1099.99f, "Zak4CSpawnWave", true},
  };
  for (const Case& c : cases) {
    StageClock = c.clock;
    // The message names the call and the clock of a failing case.
    EXPECT_EQ(Has(Frame(Stage1Run), c.call), c.called) << c.call << " at " << c.clock;
  }
}

TEST_F(Stage1Test, OverlappingWindowsRunInTableOrder) {
  struct Case {
    float clock;
    CallList spawns;
  };
  // Spawn calls gathered between Zak50BDraw and Zak51CBeamMove. Each group fires its shot right
  // after it spawns, and Zak3B gets an extra Zak3BMove just before its spawn. At 650 three windows
  // hold the clock, and they run as Zak2B, Zak3B, Zak1B, a fixed table order rather than name
  // order.
  const Case cases[] = {
      {650.0f,
       {"Zak2BSpawn", "Zak2BShot1Fire", "Zak3BMove", "Zak3BSpawn", "Zak3BShot1Fire", "Zak1BSpawn",
        "Zak1BShot1Fire"}},
      {1200.0f, {"Zak50ASpawn", "Zak50AShot1Launch", "Zak50BSpawn", "Zak50BShot3Launch"}},
      {1500.0f,
       {"Zak51CSpawn", "Zak51CBeamFire", "Zak51DSpawn", "Zak51DBeamFire", "Zak1BSpawn",
        "Zak1BShot1Fire"}},
      {1060.0f, {"Zak4ASpawnWave", "Zak4CSpawnWave"}},
  };
  for (const Case& c : cases) {
    StageClock = c.clock;
    EXPECT_EQ(Between(Frame(Stage1Run), "Zak50BDraw", "Zak51CBeamMove"), c.spawns)
        << "at " << c.clock;
  }
}

TEST_F(Stage1Test, SecondClockWindowsRunOnlyInTheSecondHalf) {
  // -100 is the value the Carrier switch writes to StageClock (see
  // DestroyedCarrierSwitchesToTheSecondHalf), so the windows here are chosen by StageClock2.
  StageClock = -100.0f;
  StageClock2 = 250.0f;
  EXPECT_EQ(Between(Frame(Stage1Run), "Zak50BDraw", "Zak51CBeamMove"),
            (CallList{"BeamShipBSpawn", "BeamShipCSpawn"}));
  StageClock2 = 117.0f;
  EXPECT_EQ(Between(Frame(Stage1Run), "Zak50BDraw", "Zak51CBeamMove"),
            (CallList{"Zak4BSpawnWave", "Zak4DSpawnWave", "BeamShipASpawn"}));
}

TEST_F(Stage1Test, ClocksAdvanceOneAtATime) {
  // With FrameTime 0.05, StageClock goes from 10 to exactly 11 in one frame, while StageClock2
  // stays at 0.
  FrameTime = 0.05f;
  StageClock = 10.0f;
  Frame(Stage1Run);
  EXPECT_FLOAT_EQ(StageClock, 11.0f);
  EXPECT_FLOAT_EQ(StageClock2, 0.0f);
  // In the second half StageClock holds at -100 and only StageClock2 advances, from 0 to 1.
  StageClock = -100.0f;
  Frame(Stage1Run);
  EXPECT_FLOAT_EQ(StageClock, -100.0f);
  EXPECT_FLOAT_EQ(StageClock2, 1.0f);
}

// The first half ends only once the Carrier is destroyed and the clock has reached 1840.
TEST_F(Stage1Test, DestroyedCarrierSwitchesToTheSecondHalf) {
  // Hit and exploding on the field: the spawn window leaves a Carrier in play alone.
  CarrierState.active = 1;
  CarrierState.x = 400.0f;
  CarrierState.y = 200.0f;
  CarrierState.exploding = 1;
  // At 1839.9 the clock is expected to stay at 1839.9 rather than advance, and no switch happens
  // because 1840 is not reached.
  StageClock = 1839.9f;
  Frame(Stage1Run);
  EXPECT_FLOAT_EQ(StageClock, 1839.9f);
  // At exactly 1840, with the Carrier still marked exploding, StageClock becomes -100 and the
  // second half begins.
  StageClock = 1840.0f;
  Frame(Stage1Run);
  EXPECT_FLOAT_EQ(StageClock, -100.0f);
  // A Carrier that is active but not exploding blocks the switch even far past 1840.
  CarrierState.exploding = 0;
  StageClock = 5000.0f;  // a surviving Carrier keeps the stage waiting
  Frame(Stage1Run);
  EXPECT_FLOAT_EQ(StageClock, 5000.0f);
}

TEST_F(Stage1Test, CarrierEscortScheduleRunsOnlyWhileHurt) {
  struct Case {
    float hp;
    int32_t before;
    int32_t after;
    bool launched;
  };
  // The schedule counts only when hp is at most 249 and above 20: at 250 and at 20 it stays put.
  // Each counted frame adds 1 and launches the trio when the value before the frame is 9, 99 or
  // 1399, but not 20. From 1400 it wraps to 9 with no launch.
  const Case cases[] = {
      {280.0f, 9, 9, false},    {250.0f, 9, 9, false},   {249.0f, 9, 10, true},
      {249.0f, 20, 21, false},  {249.0f, 99, 100, true}, {21.0f, 1399, 1400, true},
      {21.0f, 1400, 9, false},  {20.0f, 15, 15, false},
  };
  // Clock 50 keeps every case in the first half.
  StageClock = 50.0f;
  for (const Case& c : cases) {
    CarrierState.hp = c.hp;
    CarrierState.schedule = c.before;
    const bool launched = Has(Frame(Stage1Run), "CarrierEscortTrioLaunch");
    EXPECT_EQ(launched, c.launched) << c.hp << " " << c.before;
    EXPECT_EQ(CarrierState.schedule, c.after) << c.hp << " " << c.before;
  }
}

// Calls between Boss1Draw and PlayerShotsDraw: the launchers, then the forced end.
TEST_F(Stage1Test, BossScheduleWindowsDoubleCallsAndWrap) {
  struct Case {
    int32_t before;  // attackCounter before the frame
    CallList launches;
    int32_t after;
  };
  // Counters at or just below a launch point: 99 launches Fan5A, 849 launches Fan5A twice, 2999
  // launches loop missiles A and D plus Fan7, while 1690 launches nothing. At 3000 the frame
  // launches nothing and the counter wraps to 10, not 0.
  const Case cases[] = {
      {99, {"Boss1Fan5ALaunch"}, 100},
      {299, {"Boss1Fan5ALaunch", "Boss1Fan7Launch"}, 300},
      {749, {"Boss1Fan5BLaunch", "Boss1MuzzleLaunch", "Boss1Fan5ALaunch"}, 750},
      {849, {"Boss1Fan5ALaunch", "Boss1Fan5ALaunch"}, 850},
      {1700, {"Boss1LoopMissileALaunch", "Boss1LoopMissileDLaunch"}, 1701},
      {1690, {}, 1691},
      {2999,
       {"Boss1LoopMissileALaunch", "Boss1LoopMissileDLaunch", "Boss1Fan7Launch"},
       3000},
      {3000, {}, 10},
  };
  // Second half with StageClock2 at 400, inside the boss phase that opens just above 323.
  StageClock = -100.0f;
  StageClock2 = 400.0f;
  for (const Case& c : cases) {
    // hp 600 is low enough for the boss to attack; UnhurtOrDeadBossNeverAttacks shows that 610 is
    // not.
    Boss1State.hp = 600.0f;
    Boss1State.attackCounter = c.before;
    EXPECT_EQ(Between(Frame(Stage1Run), "Boss1Draw", "PlayerShotsDraw"), c.launches)
        << "counter " << c.before;
    EXPECT_EQ(Boss1State.attackCounter, c.after) << "counter " << c.before;
  }
}

TEST_F(Stage1Test, CannonStepsReadTheCounterBeforeItsIncrement) {
  struct Case {
    int32_t before;
    int steps;
  };
  // Boss1CannonStep runs once at 1180 and 1500, twice at 1350, and not at 1179 or 1501. These are
  // the counter values set before the frame, not the incremented ones.
  const Case cases[] = {{1179, 0}, {1180, 1}, {1350, 2}, {1500, 1}, {1501, 0}};
  StageClock = -100.0f;
  StageClock2 = 400.0f;
  for (const Case& c : cases) {
    Boss1State.hp = 600.0f;
    Boss1State.attackCounter = c.before;
    const CallList head = Between(Frame(Stage1Run), "BombDraw", "Boss1Script");
    // A head size equal to the step count means nothing but cannon steps runs before Boss1Script.
    EXPECT_EQ(static_cast<int>(head.size()), c.steps) << c.before;
    EXPECT_EQ(Count(head, "Boss1CannonStep"), c.steps) << c.before;
  }
}

TEST_F(Stage1Test, UnhurtOrDeadBossNeverAttacks) {
  StageClock = -100.0f;
  StageClock2 = 400.0f;
  // 620 and 610 count as unhurt and 0 as dead. At counter 1350, where a hurt boss steps its cannon
  // twice, only the script and draw run and the counter does not move.
  for (float hp : {620.0f, 610.0f, 0.0f}) {
    Boss1State.hp = hp;
    Boss1State.attackCounter = 1350;
    const CallList& calls = Frame(Stage1Run);
    EXPECT_EQ(Between(calls, "BombDraw", "PlayerShotsDraw"),
              (CallList{"Boss1Script", "Boss1Draw"}))
        << hp;
    EXPECT_EQ(Boss1State.attackCounter, 1350);
  }
}

TEST_F(Stage1Test, BossPhaseAndForcedEndAtTheirEdges) {
  struct Case {
    float clock2;
    CallList boss;
  };
  // The boss phase opens just above 323 on StageClock2. From exactly 10000 through 10099.99 the
  // frame also forces Boss1Defeat, and at 10100 no boss call runs.
  const Case cases[] = {
      {323.0f, {}},
      {323.01f, {"Boss1Script", "Boss1Draw"}},
      {9999.99f, {"Boss1Script", "Boss1Draw"}},
      {10000.0f, {"Boss1Script", "Boss1Draw", "Boss1Defeat"}},
      {10099.99f, {"Boss1Script", "Boss1Draw", "Boss1Defeat"}},
      {10100.0f, {}},
  };
  StageClock = -100.0f;
  for (const Case& c : cases) {
    StageClock2 = c.clock2;
    Boss1State.hp = 620.0f;
    EXPECT_EQ(Between(Frame(Stage1Run), "BombDraw", "PlayerShotsDraw"), c.boss) << c.clock2;
    // hp is reset to 620 before each frame, so a zero hp means that frame's Boss1Defeat cleared
    // it.
    EXPECT_EQ(Boss1State.hp == 0.0f, Has(c.boss, "Boss1Defeat")) << c.clock2;
  }
}

TEST_F(Stage1Test, BombSequenceRunsOnlyWhileTheBombHoldsBothFlags) {
  StageClock = 50.0f;
  // BombSequence is expected when BulletClear is 1 and BombReadyA is 0, and not when BombReadyA is
  // 1. Both flags are set again before each frame.
  BulletClear = 1;
  BombReadyA = 0;
  EXPECT_EQ(Between(Frame(Stage1Run), "PlayerMove", "BombHitCheck"), (CallList{"BombSequence"}));
  BulletClear = 1;
  BombReadyA = 1;
  EXPECT_TRUE(Between(Frame(Stage1Run), "PlayerMove", "BombHitCheck").empty());
}

}  // namespace
