// Stages 4 and 5: a whole frame against the stage's order under the play settings, the
// branches that DifficultyLevel and DifficultyBoost choose, the boss schedules with their
// shared bounds and wraps, and our choices for the groups stage 4 arms.
#include "support/stage.h"
#include "support/stage_lists.h"

namespace {

// Both fixtures add nothing to StageFrameTest; they only name the stage 4 and stage 5 cases.
class Stage4Test : public StageFrameTest {};
class Stage5Test : public StageFrameTest {};

// Stage 4 at clock 920 under the play settings: the second diver and glider groups, the
// swoopers, the skimmers and Zak50B's second window are open.
TEST_F(Stage4Test, WholeFrameUnderThePlaySettings) {
  StageClock = 920.0f;
  // Built from the stage_lists.h helpers. Unlike stage 1, each group's spawn calls follow its own
  // move and draw, and Back1LayerDraw comes before StarFieldDraw. PowerCarrierDraw still precedes
  // PowerCarrierMove. This test leaves DifficultyLevel and DifficultyBoost untouched, so the frame
  // shows the fixture's settings.
  const CallList expected = Join({
      {"elDraw::Clear", "Back1LayerDraw", "StarFieldDraw", "BombDraw", "PlayerShotsDraw"},
      MoveDraw({"HookTopL", "HookTopR", "HookLowL", "HookLowR", "DiverL", "DiverR"}),
      {"DiverLSpawn", "DiverLShot3Fire", "DiverRSpawn", "DiverRShot3Fire"},
      MoveDraw({"GliderL", "GliderR"}),
      {"GliderLSpawn", "GliderLShot3Fire", "GliderLShot4Fire", "GliderLShot5Fire",
       "GliderRSpawn", "GliderRShot3Fire", "GliderRShot4Fire", "GliderRShot5Fire"},
      MoveDraw({"Zak9", "Zak51A", "Zak51B", "SwooperL"}),
      {"SwooperLSpawn"},
      MoveDraw({"SwooperR"}),
      {"SwooperRSpawn"},
      MoveDraw({"SkimmerL", "SkimmerR"}),
      {"SkimmerLSpawn", "SkimmerRSpawn"},
      MoveDraw({"Zak50B"}),
      {"Zak50BSpawn", "Zak50BShot3Launch"},
      MoveDraw(Lettered("Zak4", 'A', 'D')),
      BeamShipBeams(),
      MoveDraw({"BeamShipC", "BeamShipD", "BeamShipA", "BeamShipB"}),
      HookVolleys(),
      Zak4Volleys(),
      {"PowerCarrierDraw", "PowerCarrierMove"},
      Suffixed(LockableKinds(), "LockOnDraw"),
      {"Boss4LockOnDrawA", "Boss4LockOnDrawB", "PlayerDraw"},
      MoveDraw(Join({Lettered("Boss4Volley", 'F', 'G'), Lettered("Boss4Volley", 'D', 'E'),
                     Lettered("Boss4Volley", 'B', 'C'), {"Boss4VolleyA", "Boss4Fan3A",
                     "Boss4Fan3B", "Boss4Ring12A", "Boss4Ring12B"},
                     Lettered("Boss4Pairs", 'A', 'C'), Lettered("Boss4Bombs", 'A', 'I')})),
      DiverGliderGroups3to5(),
      MoveDraw(Join({Numbered("DiverLShot", 1, 2), Numbered("DiverRShot", 1, 2),
                     Numbered("GliderLShot", 1, 2), Numbered("GliderRShot", 1, 2),
                     Numbered("Zak9Shot", 1, 10)})),
      Zak51Shots(),
      MoveDraw({"Zak50BShot3", "BeamShipCBomb", "BeamShipDBomb", "BeamShipABomb",
                "BeamShipBBomb"}),
      PresentThenPlayer(),
      AfterPresent(),
      Suffixed(LockableKinds(), "LockOnMove"),
      {"Boss4LockOnMoveA", "Boss4LockOnMoveB"},
  });
  // The whole frame is compared exactly, so any added, dropped or reordered call fails.
  EXPECT_EQ(Frame(Stage4Run), expected);
}

// The spawn groups under other settings: the diver pair once per pair window that holds the
// clock, the glider pair in its window, the Zak9 and Zak50B groups.
TEST_F(Stage4Test, SpawnGroupsFollowTheSettings) {
  struct Case {
    float clock;
    int level, boost;
    const char *from, *to;
    CallList calls;
  };
  // At 370 on level 2 the divers fire groups 1 and 2. At 420 they spawn without firing. On level 1
  // with boost at 470 they are moved again and then fire groups 1 to 5. At 930 level 2 fires
  // groups 1 and 2, where the play settings fire group 3 at 920. On level 2 the gliders fire 1, 2,
  // 4 and 5 at 380 but only 4 and 5 at 930. Zak9 fires 3, 6 or 8 groups on level 1, level 2 and
  // level 1 with boost.
  const Case cases[] = {
      {370.0f, 2, 0, "DiverRDraw", "GliderLMove",
       {"DiverLSpawn", "DiverLShot1Fire", "DiverLShot2Fire", "DiverRSpawn", "DiverRShot1Fire",
        "DiverRShot2Fire"}},
      {420.0f, 2, 0, "DiverRDraw", "GliderLMove", {"DiverLSpawn", "DiverRSpawn"}},
      {470.0f, 1, 1, "DiverRDraw", "GliderLMove",
       {"DiverLMove", "DiverRMove", "DiverLSpawn", "DiverLShot1Fire", "DiverLShot2Fire",
        "DiverLShot3Fire", "DiverLShot4Fire", "DiverLShot5Fire", "DiverRSpawn",
        "DiverRShot1Fire", "DiverRShot2Fire", "DiverRShot3Fire", "DiverRShot4Fire",
        "DiverRShot5Fire"}},
      {930.0f, 2, 0, "DiverRDraw", "GliderLMove",
       {"DiverLSpawn", "DiverLShot1Fire", "DiverLShot2Fire", "DiverRSpawn", "DiverRShot1Fire",
        "DiverRShot2Fire"}},
      {380.0f, 2, 0, "GliderRDraw", "Zak9Move",
       {"GliderLSpawn", "GliderLShot1Fire", "GliderLShot2Fire", "GliderLShot4Fire",
        "GliderLShot5Fire", "GliderRSpawn", "GliderRShot1Fire", "GliderRShot2Fire",
        "GliderRShot4Fire", "GliderRShot5Fire"}},
      {930.0f, 2, 0, "GliderRDraw", "Zak9Move",
       {"GliderLSpawn", "GliderLShot4Fire", "GliderLShot5Fire", "GliderRSpawn",
        "GliderRShot4Fire", "GliderRShot5Fire"}},
      {600.0f, 1, 0, "Zak9Draw", "Zak51AMove",
       {"Zak9Spawn", "Zak9Shot1Fire", "Zak9Shot2Fire", "Zak9Shot3Fire"}},
      {600.0f, 2, 0, "Zak9Draw", "Zak51AMove",
       Join({{"Zak9Spawn"}, Suffixed(Numbered("Zak9Shot", 1, 6), "Fire")})},
      {600.0f, 1, 1, "Zak9Draw", "Zak51AMove",
       Join({{"Zak9Spawn"}, Suffixed(Numbered("Zak9Shot", 1, 8), "Fire")})},
      {300.0f, 1, 0, "Zak50BDraw", "Zak4AMove", {"Zak50BSpawn"}},
      {300.0f, 1, 1, "Zak50BDraw", "Zak4AMove",
       {"Zak50BSpawn", "Zak50BShot3Launch", "Zak50BShot4Launch", "Zak50BShot5Launch"}},
      {900.0f, 1, 1, "Zak50BDraw", "Zak4AMove",
       {"Zak50BSpawn", "Zak50BShot3Launch", "Zak50BShot4Launch", "Zak50BShot5Launch"}},
      {845.0f, 1, 0, "BeamShipDDraw", "BeamShipAMove", {"BeamShipCSpawn", "BeamShipDSpawn"}},
      {1230.0f, 1, 0, "Zak51ADraw", "Zak51BMove",
       {}},  // Zak51A's windows are 550-590 and 1000-1200
      {1100.0f, 1, 0, "Zak51BDraw", "SwooperLMove",
       Join({{"Zak51BSpawn"}, Suffixed(Numbered("Zak51BShot", 1, 5), "Fire")})},
      {1320.0f, 1, 0, "HookLowRDraw", "DiverLMove", {"HookLowRSpawnWave"}},
  };
  // Each case sets the clock, level and boost before its own frame.
  for (const Case& c : cases) {
    StageClock = c.clock;
    DifficultyLevel = c.level;
    DifficultyBoost = c.boost;
    // The message gives the clock, level, boost and starting call of a failing case.
    EXPECT_EQ(Between(Frame(Stage4Run), c.from, c.to), c.calls)
        << c.clock << " level " << c.level << " boost " << c.boost << " from " << c.from;
  }
}

// With DifficultyBoost 1 the volleys and groups 3 to 5 move a second time, Zak9's drops
// too, and Zak50B's groups 4 and 5 are moved and drawn after its group 3.
TEST_F(Stage4Test, BoostMovesAgain) {
  // The second moves are bare Move calls with no draw. Zak9 repeats only groups 1 to 5 of its 10,
  // after Shot10's draw.
  StageClock = 10.0f;
  DifficultyBoost = 1;
  const CallList& calls = Frame(Stage4Run);
  EXPECT_EQ(Between(calls, "Boss4BombsIDraw", "DiverLShot3Move"),
            Suffixed(Join({Lettered("Boss4Volley", 'F', 'G'), Lettered("Boss4Volley", 'D', 'E'),
                           Lettered("Boss4Volley", 'B', 'C'), {"Boss4VolleyA"}}),
                     "Move"));
  EXPECT_EQ(Between(calls, "GliderRShot5Draw", "DiverLShot1Move"),
            Suffixed(Join({Numbered("DiverLShot", 3, 5), Numbered("DiverRShot", 3, 5),
                           Numbered("GliderLShot", 3, 5), Numbered("GliderRShot", 3, 5)}),
                     "Move"));
  EXPECT_EQ(Between(calls, "Zak9Shot10Draw", "Zak51AShot1Move"),
            Suffixed(Numbered("Zak9Shot", 1, 5), "Move"));
  EXPECT_EQ(Between(calls, "Zak50BShot3Draw", "BeamShipCBombMove"),
            MoveDraw({"Zak50BShot4", "Zak50BShot5"}));
}

TEST_F(Stage4Test, BossScheduleAndBombVolleys) {
  struct Case {
    int level;
    float hp;
    int32_t before;
    CallList launches;
    int32_t after;
  };
  const CallList bombs = {"Boss4BombsAFire", "Boss4BombsBFire", "Boss4BombsCFire",
                          "Boss4BombsDFire", "Boss4BombsEFire", "Boss4BombsFFire",
                          "Boss4BombsGFire", "Boss4BombsHFire", "Boss4BombsHFire",
                          "Boss4BombsIFire"};
  // On level 1 at hp 700, counters just below launch points pick the launches, 1000 only counts,
  // and 1099 wraps to 0. Bombs fire only on level 2 and depend on hp: 760, 740, 490 and 60 fire,
  // while 739 and 95 do not. The counter reaches 1001 either way, so the bomb volley never shifts
  // the schedule.
  const Case cases[] = {
      {1, 700.0f, 79, {"Boss4Fan3ALaunch", "Boss4Fan3BLaunch", "Boss4PairsALaunch",
                       "Boss4PairsBLaunch", "Boss4PairsCLaunch"}, 80},
      {1, 700.0f, 299, {"Boss4VolleyFLaunch", "Boss4VolleyGLaunch", "Boss4Fan3ALaunch",
                        "Boss4Fan3BLaunch"}, 300},
      {1, 700.0f, 549, {"Boss4Fan3ALaunch", "Boss4Fan3BLaunch", "Boss4VolleyDLaunch",
                        "Boss4VolleyELaunch"}, 550},
      {1, 700.0f, 799, {"Boss4VolleyDLaunch", "Boss4VolleyELaunch", "Boss4VolleyALaunch"}, 800},
      {1, 700.0f, 1000, {}, 1001},
      {1, 700.0f, 1099, {}, 0},
      {1, 760.0f, 1000, {}, 1001},  // play settings: no bombs
      {2, 760.0f, 1000, bombs, 1001},
      {2, 740.0f, 1000, bombs, 1001},
      {2, 739.0f, 1000, {}, 1001},
      {2, 490.0f, 1000, bombs, 1001},
      {2, 60.0f, 1000, bombs, 1001},
      {2, 95.0f, 1000, {}, 1001},
  };
  StageClock = 2000.0f;
  for (const Case& c : cases) {
    DifficultyLevel = c.level;
    Boss4State.hp = c.hp;
    Boss4State.attackCounter = c.before;
    EXPECT_EQ(Between(Frame(Stage4Run), "Boss4Draw", "PlayerShotsDraw"), c.launches)
        << c.level << " " << c.hp << " " << c.before;
    EXPECT_EQ(Boss4State.attackCounter, c.after) << c.before;
  }
  // 760 counted as hurt in the cases above; 780 does not.
  Boss4State.hp = 780.0f;  // not hurt enough: the counter stays
  Boss4State.attackCounter = 5;
  Frame(Stage4Run);
  EXPECT_EQ(Boss4State.attackCounter, 5);
}

// Stage 5 at clock 850 under the play settings: the divers, gliders, Zak9 and Zak51C are in
// their windows, and the power-up window [800, 850] holds its closed end.
TEST_F(Stage5Test, WholeFrameUnderThePlaySettings) {
  // Stage 5 draws Stage5LayerDraw as its only background layer. The power carrier spawns right
  // after its move because 850 is the closed end of its window. Of the groups from Zak1A to
  // Zak51C, only Zak51C spawns here, and the boss volleys run in the order A to C, F and G, then D
  // and E.
  StageClock = 850.0f;
  const CallList expected = Join({
      {"elDraw::Clear", "Stage5LayerDraw", "BombDraw", "PlayerShotsDraw"},
      MoveDraw({"DiverL", "DiverR"}),
      {"DiverLSpawn", "DiverLShot5Fire", "DiverRSpawn", "DiverRShot4Fire"},
      MoveDraw({"GliderL", "GliderR"}),
      {"GliderLSpawn", "GliderLShot5Fire", "GliderRSpawn", "GliderRShot4Fire"},
      MoveDraw({"Zak9"}),
      {"Zak9Spawn", "Zak9Shot6Fire"},
      MoveDraw({"Zak1A", "Zak8", "Zak1B", "Zak2B", "Zak3B", "SwooperL", "SwooperR", "Zak50B",
                "Zak51C"}),
      {"Zak51CSpawn", "Zak51CShot3Launch"},
      MoveDraw(Lettered("Zak4", 'A', 'D')),
      {"PowerCarrierDraw", "PowerCarrierMove", "PowerCarrierSpawn"},
      Suffixed(LockableKinds(), "LockOnDraw"),
      {"Boss5LockOnDrawA", "Boss5LockOnDrawB", "PlayerDraw"},
      MoveDraw(Join({Lettered("Boss5Volley", 'A', 'C'), Lettered("Boss5Volley", 'F', 'G'),
                     Lettered("Boss5Volley", 'D', 'E'),
                     {"Boss5Fan7A", "Boss5Fan7B", "Boss5Fan5A", "Boss5Fan5B"},
                     Lettered("Boss5Bombs", 'A', 'I')})),
      DiverGliderGroups3to5(),
      MoveDraw(Join({Numbered("Zak9Shot", 1, 10), Numbered("Zak8Shot", 1, 3),
                     {"Zak1BShot1", "Zak2BShot1", "Zak3BShot1"}})),
      Zak4Volleys(),
      MoveDraw({"Zak50BShot3", "Zak51CShot3"}),
      PresentThenPlayer(),
      AfterPresent(),
      Suffixed(LockableKinds(), "LockOnMove"),
      {"Boss5LockOnMoveA", "Boss5LockOnMoveB"},
  });
  EXPECT_EQ(Frame(Stage5Run), expected);
}

TEST_F(Stage5Test, WindowsAndSettings) {
  struct Case {
    float clock;
    int level, boost;
    const char *from, *to;
    CallList calls;
  };
  // At 650 with boost the divers fire groups 3 to 5, and at 700 no diver spawn call runs. Zak9
  // fires groups 1 and 6 on level 2 and 2 to 6 with boost. Zak8 at 300 fires nothing on level 1
  // and groups 1 to 3 on level 2 with boost. Zak50B spawns at 700 only on level 2. Zak4A spawns at
  // 1259 but not at 1260, Zak4D at 1261, and at 660 Zak4C spawns while Zak4B does not.
  const Case cases[] = {
      {650.0f, 1, 1, "DiverRDraw", "GliderLMove",
       {"DiverLSpawn", "DiverLShot3Fire", "DiverLShot4Fire", "DiverLShot5Fire", "DiverRSpawn",
        "DiverRShot3Fire", "DiverRShot4Fire", "DiverRShot5Fire"}},
      {700.0f, 1, 1, "DiverRDraw", "GliderLMove", {}},
      {1100.0f, 1, 0, "GliderRDraw", "Zak9Move",
       {"GliderLSpawn", "GliderLShot5Fire", "GliderRSpawn", "GliderRShot4Fire"}},
      {600.0f, 2, 0, "Zak9Draw", "Zak1AMove", {"Zak9Spawn", "Zak9Shot1Fire", "Zak9Shot6Fire"}},
      {600.0f, 1, 1, "Zak9Draw", "Zak1AMove",
       {"Zak9Spawn", "Zak9Shot2Fire", "Zak9Shot3Fire", "Zak9Shot4Fire", "Zak9Shot5Fire",
        "Zak9Shot6Fire"}},
      {300.0f, 1, 0, "Zak8Draw", "Zak1BMove", {"Zak8Spawn"}},
      {300.0f, 2, 1, "Zak8Draw", "Zak1BMove",
       {"Zak8Spawn", "Zak8Shot1Fire", "Zak8Shot2Fire", "Zak8Shot3Fire"}},
      {1000.0f, 1, 0, "Zak8Draw", "Zak1BMove", {"Zak8Spawn", "Zak8Shot2Fire", "Zak8Shot3Fire"}},
      {700.0f, 1, 0, "Zak50BDraw", "Zak51CMove", {}},
      {700.0f, 2, 0, "Zak50BDraw", "Zak51CMove", {"Zak50BSpawn", "Zak50BShot3Launch"}},
      {700.0f, 1, 1, "Zak51CDraw", "Zak4AMove",
       {"Zak51CSpawn", "Zak51CShot3Launch", "Zak51CShot4Launch"}},
      {1260.0f, 1, 0, "Zak4ADraw", "Zak4BMove", {}},
      {1259.0f, 1, 0, "Zak4ADraw", "Zak4BMove", {"Zak4ASpawnWave"}},
      {1261.0f, 1, 0, "Zak4DDraw", "PowerCarrierDraw", {"Zak4DSpawnWave"}},
      {660.0f, 1, 0, "Zak4BDraw", "Zak4CMove", {}},
      {660.0f, 1, 0, "Zak4CDraw", "Zak4DMove", {"Zak4CSpawnWave"}},
  };
  // Each case sets the clock, level and boost before its own frame.
  for (const Case& c : cases) {
    StageClock = c.clock;
    DifficultyLevel = c.level;
    DifficultyBoost = c.boost;
    EXPECT_EQ(Between(Frame(Stage5Run), c.from, c.to), c.calls)
        << c.clock << " level " << c.level << " boost " << c.boost << " from " << c.from;
  }
}

TEST_F(Stage5Test, BoostMovesAgainAndChoosesTheRings) {
  StageClock = 10.0f;
  DifficultyBoost = 1;
  const CallList& calls = Frame(Stage5Run);
  // Under boost the second moves cover VolleyA, F, G, D and E, the Fan5 pair and bombs A to I, but
  // not volleys B and C or the Fan7 pair.
  EXPECT_EQ(Between(calls, "Boss5BombsIDraw", "DiverLShot3Move"),
            Suffixed(Join({{"Boss5VolleyA"}, Lettered("Boss5Volley", 'F', 'G'),
                           Lettered("Boss5Volley", 'D', 'E'), {"Boss5Fan5A", "Boss5Fan5B"},
                           Lettered("Boss5Bombs", 'A', 'I')}),
                     "Move"));
  // Under boost only the Zak51CShot4 pair sits between Zak50BShot3Draw and HudDraw.
  EXPECT_EQ(Between(calls, "Zak50BShot3Draw", "HudDraw"), MoveDraw({"Zak51CShot4"}));
}

TEST_F(Stage5Test, BossScheduleWrapsAfterTheLastFans) {
  struct Case {
    int32_t before;
    CallList launches;
    int32_t after;
  };
  // 0 launches volleys B and C. 239 and 299 both launch VolleyA, with the Fan7 pair and the Fan5
  // pair respectively. 690 only counts, and 999 launches the Fan7 pair and wraps the counter to 0
  // in the same frame.
  const Case cases[] = {
      {0, {"Boss5VolleyBLaunch", "Boss5VolleyCLaunch"}, 1},
      {239, {"Boss5VolleyALaunch", "Boss5Fan7ALaunch", "Boss5Fan7BLaunch"}, 240},
      {299, {"Boss5VolleyALaunch", "Boss5Fan5ALaunch", "Boss5Fan5BLaunch"}, 300},
      {690, {}, 691},
      {999, {"Boss5Fan7ALaunch", "Boss5Fan7BLaunch"}, 0},
  };
  StageClock = 2000.0f;
  for (const Case& c : cases) {
    // With hp 900 the counter advances in every case, so the boss counts as hurt.
    Boss5State.hp = 900.0f;
    Boss5State.attackCounter = c.before;
    EXPECT_EQ(Between(Frame(Stage5Run), "Boss5Draw", "PlayerShotsDraw"), c.launches) << c.before;
    EXPECT_EQ(Boss5State.attackCounter, c.after) << c.before;
  }
}

}  // namespace
