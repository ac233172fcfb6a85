// Stages 6 to 8: a whole frame against the stage's order under the play settings, the
// branches that DifficultyLevel and DifficultyBoost choose, the boss schedules with their
// shared bounds and wraps, and our choices for the groups the kinds arm.
#include "support/stage.h"
#include "support/stage_lists.h"

namespace {

// Each stage gets its own fixture name over the shared frame fixture, so failures are reported per
// stage; none of the three adds members.
class Stage6Test : public StageFrameTest {};
class Stage7Test : public StageFrameTest {};
class Stage8Test : public StageFrameTest {};

// Stage 6 at clock 860: Zak3B's window with its two extra moves, the Zak12 waves, the divers,
// gliders and both gunships are in their windows.
TEST_F(Stage6Test, WholeFrameUnderThePlaySettings) {
  // Only the clock is set here; DifficultyLevel and DifficultyBoost keep whatever the fixture
  // gives them, which is what the test name calls the play settings.
  StageClock = 860.0f;
  // The expected list is the whole frame in order: clear, layer, bombs and player shots, then each
  // kind's moves and draws with the spawns and fires of the open windows, the boss's weapon groups
  // and the enemy shot groups, the present, and last the lock-on moves, which come after the
  // present rather than next to the lock-on draws. Doubled entries such as Zak1AMove or Zak3BMove
  // are extra moves within the one frame.
  const CallList expected = Join({
      {"elDraw::Clear", "Stage6LayerDraw", "BombDraw", "PlayerShotsDraw", "Zak2AMove",
       "Zak2ADraw", "Zak3AMove", "Zak3ADraw", "Zak1AMove", "Zak1AMove", "Zak1ADraw"},
      MoveDraw({"SkimmerL", "SkimmerR", "Zak4A", "Zak4B", "Zak7A", "Zak7B", "Zak12A", "Zak12B",
                "Zak1B", "Zak2B", "Zak3B", "Zak51D", "Carrier", "StreamerL", "StreamerR"}),
      {"Zak3BMove", "Zak3BMove", "Zak3BSpawn", "Zak3BShot1Fire", "Zak12ASpawnWave",
       "Zak12BSpawnWave"},
      MoveDraw({"DiverL", "DiverR"}),
      {"DiverLSpawn", "DiverLShot5Fire", "DiverRSpawn", "DiverRShot4Fire"},
      MoveDraw({"GliderL", "GliderR"}),
      {"GliderLSpawn", "GliderLShot5Fire", "GliderRSpawn", "GliderRShot4Fire"},
      MoveDraw({"Zak51C"}),
      {"Zak51CSpawn"},
      MoveDraw({"Zak50B"}),
      {"Zak50BSpawn", "Zak50BShot1Launch", "PowerCarrierDraw", "PowerCarrierMove",
       "Zak2ALockOnDraw", "Zak3ALockOnDraw"},
      Suffixed(LockableKinds(), "LockOnDraw"),
      {"Boss6LockOnDrawA", "Boss6LockOnDrawB", "PlayerDraw"},
      MoveDraw(Join({Lettered("Boss6Volley", 'D', 'E'), Lettered("Boss6Volley", 'B', 'C'),
                     Lettered("Boss6Volley", 'F', 'G'), {"Boss6VolleyA", "Boss6Ring30"},
                     Lettered("Boss6Bombs", 'A', 'I'), Lettered("Boss6Pairs", 'A', 'B'),
                     {"Zak7AShot1", "Zak7BShot1", "Zak1BShot1", "Zak2BShot1", "Zak3BShot1"}})),
      DiverGliderGroups3to5(),
      MoveDraw({"Zak12AShot1", "Zak12BShot1"}),
      Zak4Volleys(),
      MoveDraw(Join({Numbered("StreamerLShot", 1, 4), Numbered("StreamerRShot", 1, 4),
                     {"Zak51CShot3", "Zak51DShot1", "CarrierBomb"},
                     Numbered("DropperAShot", 1, 3), Numbered("DropperBShot", 1, 5),
                     {"Zak51DShot1", "CarrierBomb", "BeamShipCBomb", "BeamShipDBomb"}})),
      HookVolleys(),
      MoveDraw({"Zak50BShot3", "Zak50BShot1", "Zak50BShot2", "Zak51CShot1", "Zak51CShot2"}),
      PresentThenPlayer(),
      AfterPresent(),
      {"Zak2ALockOnMove", "Zak3ALockOnMove"},
      Suffixed(LockableKinds(), "LockOnMove"),
      {"Boss6LockOnMoveA", "Boss6LockOnMoveB"},
  });
  // The whole list is compared, so any added, missing or reordered call anywhere in the frame
  // fails, not only within the open windows.
  EXPECT_EQ(Frame(Stage6Run), expected);
}

// Each case runs one frame and checks only a span of it, so a case isolates one kind's spawns and
// fires under one clock and one setting.
TEST_F(Stage6Test, WindowsAndSettings) {
  // from and to name the calls that bound the checked span, which excludes them both; calls is
  // what must appear between them, in order, and an empty list means the window is closed.
  struct Case {
    float clock;
    int level, boost;
    const char *from, *to;
    CallList calls;
  };
  // The case at 200 expects nothing: neither Zak12 window treats 200 as open, though one ends and
  // the other starts there. At 700, level 2 alone launches only Zak51CShot1, while boost 1
  // launches four Zak51C groups and five Zak50B groups; at 990 the Zak50B span is empty again
  // under the same boost.
  const Case cases[] = {
      // Zak12B's window 200-250 stands twice; Zak12A's 160-200 and 200-250 meet at 200.
      {225.0f, 1, 0, "StreamerRDraw", "DiverLMove",
       {"Zak12BSpawnWave", "Zak12ASpawnWave", "Zak12BSpawnWave"}},
      {200.0f, 1, 0, "StreamerRDraw", "DiverLMove", {}},
      {320.0f, 1, 0, "StreamerRDraw", "DiverLMove",
       {"Zak2ASpawn", "Zak3ASpawn", "SkimmerLSpawn", "SkimmerRSpawn"}},
      {960.0f, 1, 0, "StreamerRDraw", "DiverLMove",
       {"Zak2ASpawn", "Zak3ASpawn", "Zak3BMove", "Zak3BMove", "Zak3BSpawn", "Zak3BShot1Fire",
        "SkimmerLSpawn", "SkimmerRSpawn"}},
      {1100.0f, 1, 0, "StreamerRDraw", "DiverLMove",
       Join({{"StreamerLSpawnWave"}, Suffixed(Numbered("StreamerLShot", 1, 4), "Fire"),
             {"StreamerRSpawnWave"}, Suffixed(Numbered("StreamerRShot", 1, 4), "Fire")})},
      {700.0f, 2, 0, "Zak51CDraw", "Zak50BMove", {"Zak51CSpawn", "Zak51CShot1Launch"}},
      {700.0f, 1, 1, "Zak51CDraw", "Zak50BMove",
       {"Zak51CSpawn", "Zak51CShot3Launch", "Zak51CShot1Launch", "Zak51CShot2Launch",
        "Zak51CShot4Launch"}},
      {700.0f, 1, 1, "Zak50BDraw", "PowerCarrierDraw",
       {"Zak50BSpawn", "Zak50BShot3Launch", "Zak50BShot1Launch", "Zak50BShot2Launch",
        "Zak50BShot4Launch", "Zak50BShot5Launch"}},
      {990.0f, 1, 1, "Zak50BDraw", "PowerCarrierDraw", {}},
  };
  // Every case sets the clock and both settings, so no value carries over from the case before it.
  for (const Case& c : cases) {
    StageClock = c.clock;
    DifficultyLevel = c.level;
    DifficultyBoost = c.boost;
    // The streamed values name the failing case, since all cases share this one assertion.
    EXPECT_EQ(Between(Frame(Stage6Run), c.from, c.to), c.calls)
        << c.clock << " level " << c.level << " boost " << c.boost << " from " << c.from;
  }
}

// Extra moves under the other settings, and our choice: the rings that DifficultyBoost 1
// launches are moved and drawn after Zak51C's other groups.
TEST_F(Stage6Test, ExtraMovesAndTheRings) {
  StageClock = 10.0f;
  // Level 2 and boost 1 are set together, so both kinds of extra move and the boost's rings show
  // up in one frame.
  DifficultyLevel = 2;
  DifficultyBoost = 1;
  const CallList& calls = Frame(Stage6Run);
  // After Zak50BShot3's own move and draw, the settings add a second move with no draw for
  // Zak51DShot1, CarrierBomb and the Zak7A, Zak7B and Zak1B shots.
  EXPECT_EQ(Between(calls, "CarrierBombDraw", "DropperAShot1Move"),
            (CallList{"Zak50BShot3Move", "Zak50BShot3Draw", "Zak51DShot1Move", "CarrierBombMove",
                      "Zak7AShot1Move", "Zak7BShot1Move", "Zak1BShot1Move"}));
  // The rings sit last among the shot groups, just before the HUD: Zak50B's groups 4 and 5, then
  // Zak51C's groups 1, 2 and 4.
  EXPECT_EQ(Between(calls, "HookLowRShot2Draw", "HudDraw"),
            MoveDraw({"Zak50BShot4", "Zak50BShot5", "Zak51CShot1", "Zak51CShot2",
                      "Zak51CShot4"}));
  // Zak51DShot1 is moved and drawn twice in the frame's shot lists, plus the one extra move above,
  // giving 3 moves; CarrierBomb's extra call is only a move, so its draws stay at 2.
  EXPECT_EQ(Count(calls, "Zak51DShot1Move"), 3);
  EXPECT_EQ(Count(calls, "CarrierBombDraw"), 2);
}

// Each case sets the attack counter, runs one frame, then checks the launches and the counter
// after it: the counter advances by one and 959 goes back to 0, so the schedule repeats every 960
// frames.
TEST_F(Stage6Test, BossScheduleWrapsAt960) {
  struct Case {
    int32_t before;
    CallList launches;
    int32_t after;
  };
  // From 189 volley A joins the pairs and volleys D and E; from 199 B and C join D and E instead;
  // from 599 A, F and G launch with the pairs; 955 and 959 launch nothing.
  const Case cases[] = {
      {0, {"Boss6PairsALaunch", "Boss6PairsBLaunch"}, 1},
      {189, {"Boss6VolleyALaunch", "Boss6PairsALaunch", "Boss6PairsBLaunch",
             "Boss6VolleyDLaunch", "Boss6VolleyELaunch"}, 190},
      {199, {"Boss6PairsALaunch", "Boss6PairsBLaunch", "Boss6VolleyDLaunch",
             "Boss6VolleyELaunch", "Boss6VolleyBLaunch", "Boss6VolleyCLaunch"}, 200},
      {599, {"Boss6VolleyALaunch", "Boss6VolleyFLaunch", "Boss6VolleyGLaunch",
             "Boss6PairsALaunch", "Boss6PairsBLaunch"}, 600},
      {955, {}, 956},
      {959, {}, 0},
  };
  // Clock 2000 puts every case in the boss phase; it is set once, before the loop.
  StageClock = 2000.0f;
  for (const Case& c : cases) {
    // hp and counter are set before each frame, so every case starts from the same boss state
    // whatever the previous frame left behind.
    Boss6State.hp = 900.0f;
    Boss6State.attackCounter = c.before;
    // Only the launches between the boss's draw and the player shots' draw are compared, so the
    // weapon groups' moves and draws elsewhere in the frame do not enter.
    EXPECT_EQ(Between(Frame(Stage6Run), "Boss6Draw", "PlayerShotsDraw"), c.launches) << c.before;
    EXPECT_EQ(Boss6State.attackCounter, c.after) << c.before;
  }
}

// Stage 7 at clock 620: Zak1B, Zak2B, both Zak51s and the Zak51D / Carrier window are open.
TEST_F(Stage7Test, WholeFrameUnderThePlaySettings) {
  StageClock = 620.0f;
  // Unlike stage 6, Zak1B to Zak51B spawn and fire right after their own move and draw, while
  // Zak51D and the Carrier spawn after the move-draw block; the lock-on draws here use the narrow
  // kinds' list.
  const CallList expected = Join({
      {"elDraw::Clear", "Stage7LayerDraw", "BombDraw", "PlayerShotsDraw", "Zak1AMove",
       "Zak1AMove", "Zak1AMove", "Zak1ADraw", "Zak8Move", "Zak8Draw", "Zak1BMove", "Zak1BDraw",
       "Zak1BSpawn", "Zak1BShot1Fire", "Zak2BMove", "Zak2BMove", "Zak2BDraw", "Zak2BSpawn",
       "Zak2BShot1Fire", "Zak3BMove", "Zak3BMove", "Zak3BDraw", "Zak51AMove", "Zak51ADraw",
       "Zak51ASpawn"},
      Suffixed(Numbered("Zak51AShot", 1, 5), "Fire"),
      {"Zak51BMove", "Zak51BDraw", "Zak51BSpawn"},
      Suffixed(Numbered("Zak51BShot", 1, 5), "Fire"),
      MoveDraw({"Zak12A", "Zak12B", "SwooperL", "SwooperR", "StreamerL", "StreamerR", "Zak51D",
                "CarrierLoopMissileA", "CarrierLoopMissileB", "Carrier"}),
      {"Zak51DSpawn", "CarrierSpawn"},
      BeamShipBeams(),
      MoveDraw({"BeamShipA", "BeamShipB", "BeamShipC", "BeamShipD"}),
      {"PowerCarrierDraw", "PowerCarrierMove"},
      Suffixed(NarrowKinds(), "LockOnDraw"),
      {"Boss7LockOnDrawA", "Boss7LockOnDrawB", "PlayerDraw"},
      MoveDraw(Join({{"Boss7Ring12A", "Boss7Ring12B"}, Lettered("Boss7Volley", 'D', 'G'),
                     Lettered("Boss7Volley", 'B', 'C'), {"Boss7VolleyA"},
                     Lettered("Boss7Pairs", 'A', 'B'), Lettered("Boss7Bombs", 'A', 'I'),
                     Numbered("Zak8Shot", 1, 3), {"Zak1BShot1", "Zak2BShot1", "Zak3BShot1"}})),
      Zak51Shots(),
      MoveDraw(Join({Numbered("SwooperLShot", 1, 5), Numbered("SwooperRShot", 1, 5),
                     Numbered("StreamerLShot", 1, 4), Numbered("StreamerRShot", 1, 4),
                     {"Zak12AShot1", "Zak12BShot1", "Zak51DShot1", "CarrierBomb"},
                     {"BeamShipABomb", "BeamShipBBomb", "BeamShipCBomb", "BeamShipDBomb"}})),
      PresentThenPlayer(),
      AfterPresent(),
      Suffixed(NarrowKinds(), "LockOnMove"),
      {"Boss7LockOnMoveA", "Boss7LockOnMoveB"},
  });
  // Compared whole, as for stage 6, so order matters everywhere in the frame.
  EXPECT_EQ(Frame(Stage7Run), expected);
}

// The boost cases show extra moves: at 300 Zak8 and Zak1B move twice, and at 10 the Zak8 shots get
// a second move and Zak1BShot1 and Zak2BShot1 one more each, against the boost 0 case at 10 with
// only their single moves and a draw.
TEST_F(Stage7Test, WindowsAndBoost) {
  struct Case {
    float clock;
    int boost;
    const char *from, *to;
    CallList calls;
  };
  const Case cases[] = {
      {850.0f, 0, "SwooperLDraw", "SwooperRMove",
       {"SwooperLSpawn", "SwooperLShot1Fire", "SwooperLShot4Fire", "SwooperLShot5Fire"}},
      {1200.0f, 0, "SwooperRDraw", "StreamerLMove",
       {"SwooperRSpawn", "SwooperRShot2Fire", "SwooperRShot3Fire", "SwooperRShot4Fire",
        "SwooperRShot5Fire"}},
      {300.0f, 1, "Zak1ADraw", "Zak1BDraw",
       {"Zak8Move", "Zak8Move", "Zak8Draw", "Zak8Spawn", "Zak8Shot1Fire", "Zak8Shot2Fire",
        "Zak8Shot3Fire", "Zak1BMove", "Zak1BMove"}},
      {10.0f, 1, "Zak8Shot3Draw", "Zak2BShot1Draw",
       {"Zak8Shot1Move", "Zak8Shot2Move", "Zak8Shot3Move", "Zak1BShot1Move", "Zak1BShot1Move",
        "Zak1BShot1Draw", "Zak2BShot1Move", "Zak2BShot1Move"}},
      {10.0f, 0, "Zak8Shot3Draw", "Zak2BShot1Draw",
       {"Zak1BShot1Move", "Zak1BShot1Draw", "Zak2BShot1Move"}},
      {780.0f, 0, "CarrierDraw", "BeamShipABeam1Move", {"Zak51DSpawn", "CarrierSpawn"}},
      {680.0f, 0, "BeamShipBDraw", "BeamShipCMove", {"BeamShipASpawn", "BeamShipBSpawn"}},
  };
  // Only the clock and the boost are set here; DifficultyLevel keeps the fixture's value.
  for (const Case& c : cases) {
    StageClock = c.clock;
    DifficultyBoost = c.boost;
    EXPECT_EQ(Between(Frame(Stage7Run), c.from, c.to), c.calls)
        << c.clock << " boost " << c.boost << " from " << c.from;
  }
}

// The schedule repeats every 1300 frames: 1299 goes to 0 after launching F and G. At 699, volleys
// B and C are launched twice in the one frame, once before and once after F and G.
TEST_F(Stage7Test, BossScheduleDoubleCallsAndWrapAfterVolleysFAndG) {
  struct Case {
    int32_t before;
    CallList launches;
    int32_t after;
  };
  const Case cases[] = {
      {0, {"Boss7VolleyDLaunch", "Boss7VolleyELaunch"}, 1},
      {699, {"Boss7VolleyBLaunch", "Boss7VolleyCLaunch", "Boss7VolleyFLaunch",
             "Boss7VolleyGLaunch", "Boss7VolleyBLaunch", "Boss7VolleyCLaunch"}, 700},
      {499, {"Boss7Ring12ALaunch", "Boss7Ring12BLaunch", "Boss7VolleyALaunch",
             "Boss7VolleyBLaunch", "Boss7VolleyCLaunch", "Boss7PairsALaunch",
             "Boss7PairsBLaunch"}, 500},
      {1299, {"Boss7VolleyFLaunch", "Boss7VolleyGLaunch"}, 0},
  };
  StageClock = 2000.0f;
  for (const Case& c : cases) {
    // Same setup as the stage 6 schedule test, at hp 900 and clock 2000.
    Boss7State.hp = 900.0f;
    Boss7State.attackCounter = c.before;
    EXPECT_EQ(Between(Frame(Stage7Run), "Boss7Draw", "PlayerShotsDraw"), c.launches) << c.before;
    EXPECT_EQ(Boss7State.attackCounter, c.after) << c.before;
  }
}

// Stage 8 at clock 720: the swoopers, Zak50B and the first beam-ship pair are in their windows.
TEST_F(Stage8Test, WholeFrameWithTheBossWeaponsFirstAndTheYieldAfterThePresent) {
  StageClock = 720.0f;
  // Here the boss's weapon groups are moved and drawn right after the player shots, before any
  // enemy, and YieldTimeSlice falls between the present and the calls that follow it.
  const CallList expected = Join({
      {"elDraw::Clear", "Stage8LayerDraw", "BombDraw", "PlayerShotsDraw"},
      MoveDraw(Join({Lettered("Boss8Volley", 'D', 'E'), Lettered("Boss8Volley", 'B', 'C'),
                     {"Boss8VolleyA", "Boss8Ring30"}, Lettered("Boss8Bombs", 'A', 'I')})),
      {"DropperAMove", "DropperAMove", "DropperADraw", "DropperBMove", "DropperBMove",
       "DropperBDraw", "Zak8Move", "Zak8Move", "Zak8Draw", "Zak9Move", "Zak9Move", "Zak9Draw"},
      MoveDraw({"Zak51A", "Zak51B", "SwooperL"}),
      {"SwooperLSpawn", "SwooperLShot1Fire"},
      MoveDraw({"SwooperR"}),
      {"SwooperRSpawn", "SwooperRShot1Fire"},
      MoveDraw({"Zak50B"}),
      {"Zak50BSpawn", "Zak50BShot3Launch"},
      MoveDraw({"Zak51D", "CarrierLoopMissileA", "CarrierLoopMissileB", "Carrier"}),
      BeamShipBeams(),
      MoveDraw({"BeamShipA", "BeamShipB"}),
      {"BeamShipASpawn", "BeamShipBSpawn"},
      MoveDraw({"BeamShipC", "BeamShipD"}),
      {"PowerCarrierDraw", "PowerCarrierMove"},
      Suffixed(NarrowKinds(), "LockOnDraw"),
      {"Boss8LockOnDrawA", "Boss8LockOnDrawB", "PlayerDraw"},
      MoveDraw(Join({Numbered("DropperAShot", 1, 3), Numbered("DropperBShot", 1, 5),
                     Numbered("Zak8Shot", 1, 3), Numbered("Zak9Shot", 1, 5)})),
      Zak51Shots(),
      MoveDraw(Join({Numbered("SwooperLShot", 1, 5), Numbered("SwooperRShot", 1, 5),
                     {"Zak51DShot1", "CarrierBomb", "BeamShipABomb", "BeamShipBBomb",
                      "BeamShipCBomb", "BeamShipDBomb", "Zak50BShot3"}})),
      PresentThenPlayer(),
      {"YieldTimeSlice"},
      AfterPresent(),
      Suffixed(NarrowKinds(), "LockOnMove"),
      {"Boss8LockOnMoveA", "Boss8LockOnMoveB"},
  });
  EXPECT_EQ(Frame(Stage8Run), expected);
}

TEST_F(Stage8Test, WindowsAndSettings) {
  struct Case {
    float clock;
    int level, boost;
    const char *from, *to;
    CallList calls;
  };
  // Shared by the cases that expect BeamShipC and BeamShipD to spawn.
  const CallList beamShipsCD = {"BeamShipCSpawn", "BeamShipDSpawn"};
  // 1100 and 1450 both spawn BeamShipC and D while 1350, between them, does not; 500 stays closed
  // as noted below.
  const Case cases[] = {
      {50.0f, 1, 0, "DropperADraw", "DropperBMove",
       {"DropperASpawn", "DropperAShot1Fire", "DropperAShot2Fire", "DropperAShot3Fire"}},
      {500.0f, 1, 0, "Zak9Draw", "Zak51AMove",
       Join({{"Zak9Spawn"}, Suffixed(Numbered("Zak9Shot", 1, 5), "Fire")})},
      {1130.0f, 1, 0, "Zak51ADraw", "Zak51BMove",
       Join({{"Zak51ASpawn"}, Suffixed(Numbered("Zak51AShot", 1, 5), "Fire")})},
      {500.0f, 1, 1, "Zak50BDraw", "Zak51DMove",
       {"Zak50BSpawn", "Zak50BShot3Launch", "Zak50BShot4Launch", "Zak50BShot5Launch"}},
      {1380.0f, 1, 0, "CarrierDraw", "BeamShipABeam1Move", {"Zak51DSpawn", "CarrierSpawn"}},
      // The window bounded by 600 below and 400 above never opens.
      {500.0f, 1, 0, "BeamShipDDraw", "PowerCarrierDraw", {}},
      {1100.0f, 1, 0, "BeamShipDDraw", "PowerCarrierDraw", beamShipsCD},
      {1450.0f, 1, 0, "BeamShipDDraw", "PowerCarrierDraw", beamShipsCD},
      {1350.0f, 1, 0, "BeamShipDDraw", "PowerCarrierDraw", {}},
  };
  // Every case sets all three globals, so nothing carries over between cases.
  for (const Case& c : cases) {
    StageClock = c.clock;
    DifficultyLevel = c.level;
    DifficultyBoost = c.boost;
    EXPECT_EQ(Between(Frame(Stage8Run), c.from, c.to), c.calls)
        << c.clock << " level " << c.level << " boost " << c.boost << " from " << c.from;
  }
}

// Each extra move follows one setting: level 2 alone gives DropperA's and Zak8's shots a second
// move but not DropperB's, and boost 1 alone gives DropperB's and Zak9's shots one, plus Zak50B's
// rings 4 and 5.
TEST_F(Stage8Test, ExtraMovesFollowTheirOwnSetting) {
  StageClock = 10.0f;
  DifficultyLevel = 2;
  const CallList& level2 = Frame(Stage8Run);
  EXPECT_EQ(Between(level2, "DropperAShot3Draw", "DropperBShot1Move"),
            Suffixed(Numbered("DropperAShot", 1, 3), "Move"));
  EXPECT_EQ(Between(level2, "Zak8Shot3Draw", "Zak9Shot1Move"),
            Suffixed(Numbered("Zak8Shot", 1, 3), "Move"));
  // An empty span shows that level 2 gives DropperB's shots no extra move.
  EXPECT_EQ(Between(level2, "DropperBShot5Draw", "Zak8Shot1Move"), CallList{});
  // Level goes back to 1 before the boost is set, so the second frame shows the boost on its own.
  DifficultyLevel = 1;
  DifficultyBoost = 1;
  const CallList& boost = Frame(Stage8Run);
  EXPECT_EQ(Between(boost, "DropperBShot5Draw", "Zak8Shot1Move"),
            Suffixed(Numbered("DropperBShot", 1, 5), "Move"));
  EXPECT_EQ(Between(boost, "Zak9Shot5Draw", "Zak51AShot1Move"),
            Suffixed(Numbered("Zak9Shot", 1, 5), "Move"));
  EXPECT_EQ(Between(boost, "BeamShipDBombDraw", "HudDraw"),
            MoveDraw({"Zak50BShot4", "Zak50BShot5"}));
}

// The schedule repeats every 1220 frames: 1219 goes to 0. At 799 volleys D and E launch twice,
// with the ring and B and C, and the 399 and 1149 steps fire all nine bomb groups.
TEST_F(Stage8Test, BossScheduleMeetsAt800AndWrapsAfterTheVolleys) {
  struct Case {
    int32_t before;
    CallList launches;
    int32_t after;
  };
  // The nine bomb groups A to I, each fired once.
  const CallList bombs = Suffixed(Lettered("Boss8Bombs", 'A', 'I'), "Fire");
  const Case cases[] = {
      {19, {"Boss8VolleyDLaunch", "Boss8VolleyELaunch"}, 20},
      {399, Join({{"Boss8VolleyALaunch"}, bombs}), 400},
      {799, {"Boss8Ring30Launch", "Boss8VolleyDLaunch", "Boss8VolleyELaunch",
             "Boss8VolleyDLaunch", "Boss8VolleyELaunch", "Boss8VolleyBLaunch",
             "Boss8VolleyCLaunch"}, 800},
      {1149, Join({{"Boss8VolleyDLaunch", "Boss8VolleyELaunch", "Boss8VolleyBLaunch",
                    "Boss8VolleyCLaunch"}, bombs}), 1150},
      {1219, {"Boss8VolleyDLaunch", "Boss8VolleyELaunch", "Boss8VolleyBLaunch",
              "Boss8VolleyCLaunch"}, 0},
  };
  StageClock = 2000.0f;
  for (const Case& c : cases) {
    // Boss 8 starts each case at 1100 hp rather than 900.
    Boss8State.hp = 1100.0f;
    Boss8State.attackCounter = c.before;
    EXPECT_EQ(Between(Frame(Stage8Run), "Boss8Draw", "PlayerShotsDraw"), c.launches) << c.before;
    EXPECT_EQ(Boss8State.attackCounter, c.after) << c.before;
  }
}

}  // namespace
