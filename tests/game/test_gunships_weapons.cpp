// The gunships' weapons: the launch rhythm of the fans, rings and pairs, the aim of a fan and
// a ring, flight, bounds, the ship's box and the bomb for each family, the animation of the
// shots, Zak51D's square and the growing lasers.
#include <cmath>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "support/gunships.h"

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// ---------------------------------------------------------------- launch rhythm

struct VolleyCase {
  const char* name;
  AimedShot* table;
  int slots, volley;
  void (*launch)();
  std::vector<std::pair<int, int>> firings;  // (launcher call, first slot of the volley)
};

// Each row lists the launcher call on which each volley appears. The last entry is the cycle's
// restart at slot 0. Zak50AShot1, for example, fires every 15 calls through slots 0 to 20, then
// waits 20 calls and starts again at call 95. Zak50BShot3's fifth volley comes only 5 calls after
// its fourth. Zak51CShot4 fires ten rings of 12 every 60 calls and restarts at 720.
const VolleyCase VolleyCases[] = {
    {"Zak50AShot1", Zak50AShot1Table, 25, 5, Zak50AShot1Launch,
     {{15, 0}, {30, 5}, {45, 10}, {60, 15}, {75, 20}, {95, 0}}},
    {"Zak50BShot3", Zak50BShot3Table, 25, 5, Zak50BShot3Launch,
     {{15, 0}, {30, 5}, {45, 10}, {60, 15}, {65, 20}, {95, 0}}},
    {"Zak50BShot4", Zak50BShot4Table, 25, 5, Zak50BShot4Launch,
     {{60, 0}, {120, 5}, {180, 10}, {240, 15}, {300, 20}, {430, 0}}},
    {"Zak50BShot5", Zak50BShot5Table, 25, 5, Zak50BShot5Launch,
     {{60, 0}, {120, 5}, {180, 10}, {240, 15}, {300, 20}, {430, 0}}},
    {"Zak51CShot3", Zak51CShot3Table, 25, 5, Zak51CShot3Launch,
     {{70, 0}, {140, 5}, {210, 10}, {280, 15}, {350, 20}, {500, 0}}},
    {"Zak51CShot4", Zak51CShot4Table, 120, 12, Zak51CShot4Launch,
     {{60, 0}, {120, 12}, {180, 24}, {240, 36}, {300, 48}, {360, 60}, {420, 72}, {480, 84},
      {540, 96}, {600, 108}, {720, 0}}},
};

class VolleyLaunch : public GunshipTest, public ::testing::WithParamInterface<VolleyCase> {};

// Every shot is freed again after each call, so that each volley finds its slots free.
TEST_P(VolleyLaunch, FiresEachVolleyOnItsTickOfTheCycle) {
  const VolleyCase& c = GetParam();
  // Every case runs with all three gunships in play, whichever launcher it tests.
  Flying(Zak50AState, 500.0f, 150.0f, 0.0f);
  Flying(Zak50BState, 500.0f, 320.0f, 0.0f);
  Flying(Zak51CState, 500.0f, 150.0f, 0.0f);
  // The loop stops at the restart call, so the recorded sequence ends exactly where firings ends.
  const int calls = c.firings.back().first;
  std::vector<std::pair<int, int>> seen;
  for (int call = 1; call <= calls; ++call) {
    c.launch();
    int first = -1, armed = 0;
    // The scan notes the first armed slot, counts the armed ones and retires each, so no slot is
    // still armed when the next volley is due.
    for (int s = 0; s < c.slots; ++s) {
      if (c.table[s].active == 0) continue;
      if (first < 0) first = s;
      ++armed;
      Retire(c.table[s]);
    }
    // Only calls that armed something are recorded, and each of them must arm exactly a full
    // volley.
    if (armed > 0) {
      seen.emplace_back(call, first);
      EXPECT_EQ(armed, c.volley) << "call " << call;
    }
  }
  // The whole sequence is compared, so a volley on a wrong call, an extra volley or a missing one
  // all fail.
  EXPECT_EQ(seen, c.firings);
}

INSTANTIATE_TEST_SUITE_P(Groups, VolleyLaunch, ::testing::ValuesIn(VolleyCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GunshipTest, AVolleyWhoseSlotsStillFlyFiresShort) {
  Flying(Zak50AState, 500.0f, 150.0f, 0.0f);
  // Slot 2 is still flying when the first volley, on call 15, tries to fill slots 0 to 4.
  Zak50AShot1Table[2].active = 1;
  Zak50AShot1Table[2].x = 300.0f;
  for (int call = 1; call <= 15; ++call) Zak50AShot1Launch();
  EXPECT_EQ(Armed(Zak50AShot1Table), 5);  // four new shots and the one still flying
  // The flying shot is left where it was: Fire only arms free slots. The new shots leave from the
  // muzzle at 500 + 92.
  EXPECT_EQ(Zak50AShot1Table[2].x, 300.0f);
  EXPECT_EQ(Zak50AShot1Table[3].x, 592.0f);
}

// ---------------------------------------------------------------- aim

struct AimCase {
  const char* name;
  float playerX, playerY;  // gunship Zak50A at (500, 200): muzzle (592, 270), aim at ship + 20
  float middle;            // angle of the fan's middle shot
};

TEST_F(GunshipTest, AFanSpreadsTwelveDegreesAroundTheAimAtTheShip) {
  const AimCase cases[] = {
      {"straight down", 572.0f, 400.0f, Pi / 2.0f},
      {"straight up", 572.0f, 100.0f, Pi / 2.0f + Pi},
      {"on the muzzle", 572.0f, 250.0f, Pi / 2.0f + Pi},
      {"straight left", 200.0f, 250.0f, Pi},
      {"straight right", 700.0f, 250.0f, 0.0f},
      {"down left", 472.0f, 350.0f, std::atan(100.0f / -100.0f) + Pi},
      {"up left", 472.0f, 150.0f, std::atan(-100.0f / -100.0f) + Pi},
      {"down right", 672.0f, 350.0f, std::atan(100.0f / 100.0f)},
      {"up right", 672.0f, 150.0f, std::atan(-100.0f / 100.0f)},
  };
  // The step is 12 degrees. With the volley starting at slot 5, slot 7 carries the aim, and slots
  // 5 and 9 sit 24 degrees either side of it.
  const float step = 2.0f * Pi / 30.0f;
  for (const AimCase& c : cases) {
    // Every slot is freed first, since Fire leaves an armed slot alone.
    for (AimedShot& s : Zak50AShot1Table) GunshipTest::Free(s);
    Flying(Zak50AState, 500.0f, 200.0f, 0.0f);
    PlayerX = c.playerX;
    PlayerY = c.playerY;
    for (int s = 5; s < 10; ++s) Zak50AShot1Fire(s, 5);
    for (int s = 5; s < 10; ++s) {
      const AimedShot& shot = Zak50AShot1Table[s];
      EXPECT_EQ(shot.active, 1);
      EXPECT_EQ(shot.x, 592.0f);
      EXPECT_EQ(shot.y, 270.0f);
      EXPECT_EQ(shot.speed, 280.0f);
      EXPECT_NEAR(shot.angle, c.middle + float(s - 7) * step, 1e-5f) << c.name << " slot " << s;
    }
  }
}

TEST_F(GunshipTest, ARingTurnsAFullCircleFromTheAim) {
  // The muzzle is at +92, +32. A player y of 162 + 20 gives 182, so the aim is exactly pi.
  Flying(Zak51CState, 500.0f, 150.0f, 0.0f);  // muzzle (592, 182)
  PlayerX = 300.0f;
  PlayerY = 162.0f;  // aim straight left
  for (int s = 24; s < 36; ++s) Zak51CShot4Fire(s);
  for (int s = 24; s < 36; ++s) {
    const AimedShot& shot = Zak51CShot4Table[s];
    EXPECT_EQ(shot.x, 592.0f);
    EXPECT_EQ(shot.y, 182.0f);
    EXPECT_EQ(shot.speed, 150.0f);
    // Slot s turns s * 30 degrees; ring 2 starts at slot 24, a whole number of turns.
    const float turned = std::remainder(shot.angle - Pi - float(s - 24) * Pi / 6.0f, 2.0f * Pi);
    EXPECT_NEAR(turned, 0.0f, 1e-4f) << "slot " << s;
  }
}

TEST_F(GunshipTest, AShotIsArmedFromTheGunshipWhateverItsStateAndOnlyWhenFree) {
  // From x 640.5 and y 330, Shot3 leaves at +92, +70, which is (732.5, 400), even though the
  // gunship is exploding.
  Zak50BState.x = 640.5f;  // exploding: the shots still leave from it
  Zak50BState.y = 330.0f;
  Zak50BState.exploding = 1;
  Zak50BShot3Fire(0, 0);
  EXPECT_EQ(Zak50BShot3Table[0].x, 732.5f);
  EXPECT_EQ(Zak50BShot3Table[0].y, 400.0f);
  Zak50BState.x = 100.0f;
  // Slot 0 is still armed, so this call leaves it at 732.5 although the gunship has moved to x
  // 100.
  Zak50BShot3Fire(0, 0);
  EXPECT_EQ(Zak50BShot3Table[0].x, 732.5f);
  // Shot4 and Shot5 leave from the gunship's ends.
  Zak50BShot4Fire(0, 0);
  Zak50BShot5Fire(0, 0);
  // From x 100, Shot4 leaves at +2 and Shot5 at +222.
  EXPECT_EQ(Zak50BShot4Table[0].x, 102.0f);
  EXPECT_EQ(Zak50BShot5Table[0].x, 322.0f);
  EXPECT_EQ(Zak50BShot4Table[0].speed, 160.0f);
}

// ---------------------------------------------------------------- flight

TEST_F(GunshipTest, AFanShotFliesItsAngleAndIsFreedBeyondTheField) {
  // The bounds are read from the cases. The right one keeps x 800 but frees 808.75, and the left
  // one keeps -16 but frees -16.75. A freed shot is parked at (-500, 2550).
  FrameTime = 1.0f / 32.0f;  // 280 px/s: 8.75 px a move
  struct Case {
    float x, y, angle;
    float x1, y1;  // after one move
    bool freed;
  };
  const float bottom = float(screen::PlayBottom);
  const Case cases[] = {
      {791.25f, 300.0f, 0.0f, 800.0f, 300.0f, false},
      {800.0f, 300.0f, 0.0f, 808.75f, 300.0f, true},
      {-7.25f, 300.0f, Pi, -16.0f, 300.0f, false},
      {-8.0f, 300.0f, Pi, -16.75f, 300.0f, true},
  };
  for (const Case& c : cases) {
    AimedShot& s = Zak50AShot1Table[0];
    s.active = 1;
    s.x = c.x;
    s.y = c.y;
    s.angle = c.angle;
    s.speed = 280.0f;
    Zak50AShot1Move();
    if (c.freed) {
      EXPECT_EQ(s.active, 0) << c.x;
      EXPECT_EQ(s.x, -500.0f);
      EXPECT_EQ(s.y, 2550.0f);
    } else {
      EXPECT_EQ(s.active, 1) << c.x;
      EXPECT_NEAR(s.x, c.x1, 1e-4f);
      EXPECT_NEAR(s.y, c.y1, 1e-4f);
    }
  }
  // Downwards the bound is the bottom of the play field, upwards -16.
  for (const auto& [y, freed] : {std::pair{bottom - 8.75f, false}, std::pair{bottom - 8.0f, true}}) {
    AimedShot& s = Zak50AShot1Table[1];
    s.active = 1;
    s.x = 400.0f;
    s.y = y;
    s.angle = Pi / 2.0f;
    s.speed = 280.0f;
    Zak50AShot1Move();
    EXPECT_EQ(s.active, freed ? 0 : 1) << y;
  }
}

struct BoxCase {
  // The ship corner is PlayerX, PlayerY. With speed 0 the shot does not move, so these offsets are
  // the ones tested.
  float dx, dy;  // shot corner minus ship corner after the move
  bool hits;
};

TEST_F(GunshipTest, AFanShotInTheShipsBoxClearsPlayerAliveAndFliesOn) {
  // The fan box is inclusive, dx 14 to 30 and dy 24 to 30, so 13.9 and 30.1 miss. The shot stays
  // armed after a hit.
  const BoxCase cases[] = {{14, 24, true},  {30, 30, true},     {22, 27, true},
                           {13.9f, 27, false}, {30.1f, 27, false}, {22, 23.9f, false},
                           {22, 30.1f, false}};
  for (const BoxCase& c : cases) {
    PlayerAlive = 1;
    AimedShot& s = Zak51CShot3Table[4];
    s.active = 1;
    s.speed = 0.0f;
    s.x = PlayerX + c.dx;
    s.y = PlayerY + c.dy;
    Zak51CShot3Move();
    EXPECT_EQ(PlayerAlive, c.hits ? 0 : 1) << c.dx << "," << c.dy;
    EXPECT_EQ(s.active, 1);
  }
  PlayerAlive = 0;  // nothing is tested while the ship is down
  Zak51CShot3Move();
  EXPECT_EQ(PlayerAlive, 0);
}

// Once BulletClear is set, one Move of each table frees every armed slot. This includes the volley
// made on call 15 and a ring shot fired just now.
TEST_F(GunshipTest, TheBombFreesEveryArmedShotOnTheNextMoveIncludingAFreshVolley) {
  Flying(Zak50AState, 500.0f, 150.0f, 0.0f);
  Flying(Zak51CState, 500.0f, 150.0f, 0.0f);
  for (int call = 1; call <= 15; ++call) Zak50AShot1Launch();
  Zak51CShot4Fire(3);
  Zak50BShot1Table[0].active = Zak50BShot2Table[1].active = Zak51DShot1Table[2].active = 1;
  Zak50BShot1Table[0].y = Zak50BShot2Table[1].y = Zak51DShot1Table[2].y = 100.0f;
  BulletClear = 1;
  Zak50AShot1Move();
  Zak51CShot4Move();
  Zak50BShot1Move();
  Zak50BShot2Move();
  Zak51DShot1Move();
  EXPECT_EQ(Armed(Zak50AShot1Table), 0);
  EXPECT_EQ(Armed(Zak51CShot4Table), 0);
  EXPECT_EQ(Zak50BShot1Table[0].active + Zak50BShot2Table[1].active, 0);
  EXPECT_EQ(Zak51DShot1Table[2].active, 0);
}

// Two draw passes add 2 to every slot's frame, armed or not. 22 wraps to 0 in 24 cells, 14 wraps
// in 16 cells and 5 wraps in 7. Free slot 4 counts from 0 to 2.
TEST_F(GunshipTest, EverySlotAnimatesFreeOrArmedAndWrapsAtItsCellCount) {
  Zak50AShot1Table[3].frame = 22;
  Zak51CShot4Table[100].frame = 14;
  Zak51DShot1Table[1].frame = 5;
  for (int i = 0; i < 2; ++i) {
    Zak50AShot1Draw();
    Zak51CShot4Draw();
    Zak51DShot1Draw();
  }
  EXPECT_EQ(Zak50AShot1Table[3].frame, 0);   // 24 cells
  EXPECT_EQ(Zak50AShot1Table[4].frame, 2);
  EXPECT_EQ(Zak51CShot4Table[100].frame, 0);  // 16 cells
  EXPECT_EQ(Zak51DShot1Table[1].frame, 0);    // 7 cells
}

// ---------------------------------------------------------------- pairs

TEST_F(GunshipTest, PairsFallOnTheirTicksAndPairsEightAndNineNever) {
  // Each pair is armed as an even slot and the slot after it, and both are retired each call.
  Flying(Zak50BState, 400.0f, 320.0f, 0.0f);
  std::vector<std::pair<int, int>> seen;  // (call, first slot)
  for (int call = 1; call <= 300; ++call) {
    Zak50BShot1Launch();
    for (int s = 0; s < 20; ++s) {
      if (Zak50BShot1Table[s].active == 0) continue;
      if (s % 2 == 0) {
        EXPECT_EQ(Zak50BShot1Table[s + 1].active, 1);
        seen.emplace_back(call, s);
      }
      Retire(Zak50BShot1Table[s]);
    }
  }
  // Pairs come every 10 calls in runs of three, three and two, with 40-call gaps between runs, and
  // the cycle restarts at call 160. Slots 16 to 19 are never used.
  const std::vector<std::pair<int, int>> want = {
      {10, 0},  {20, 2},  {30, 4},  {70, 6},  {80, 8},  {90, 10},  {130, 12},  {140, 14},
      {160, 0}, {170, 2}, {180, 4}, {220, 6}, {230, 8}, {240, 10}, {280, 12}, {290, 14}};
  EXPECT_EQ(seen, want);
}

TEST_F(GunshipTest, APairIsPlacedUnderItsGunshipAndMovesItsFallingPartner) {
  struct Case {
    void (*fire)(int, int);
    AimedShot* table;
    EnemyRecord* gunship;
    float firstX, secondX;
  };
  // From a gunship at x 400.5, Zak50B's pair sits at +60 and +140, while Zak51C's sits at +40 and
  // +120. Both start at y 300 + 130.
  const Case cases[] = {{Zak50BShot1Fire, Zak50BShot1Table, &Zak50BState, 460.5f, 540.5f},
                        {Zak50BShot2Fire, Zak50BShot2Table, &Zak50BState, 460.5f, 540.5f},
                        {Zak51CShot1Fire, Zak51CShot1Table, &Zak51CState, 440.5f, 520.5f},
                        {Zak51CShot2Fire, Zak51CShot2Table, &Zak51CState, 440.5f, 520.5f}};
  for (const Case& c : cases) {
    Flying(*c.gunship, 400.5f, 300.0f, 0.0f);
    c.table[7] = AimedShot{};
    // The partner is still falling, so only its x is set again and its y of 480 is kept.
    c.table[7].active = 1;  // the partner still falls
    c.table[7].x = 10.0f;
    c.table[7].y = 480.0f;
    c.fire(6, 6);
    EXPECT_EQ(c.table[6].active, 1);
    EXPECT_EQ(c.table[6].x, c.firstX);
    EXPECT_EQ(c.table[6].y, 430.0f);
    EXPECT_EQ(c.table[7].x, c.secondX);
    EXPECT_EQ(c.table[7].y, 480.0f);
    // Slot 7 is already armed, so this second call changes nothing.
    c.fire(7, 6);  // armed: nothing changes
    EXPECT_EQ(c.table[7].y, 480.0f);
  }
}

TEST_F(GunshipTest, FallingPairsDropAndSpreadingPairsDriftApart) {
  // A quarter second gives a fall of 70 for 280 and 62.5 for 250, and a drift of 30 for 120: the
  // even slot goes left and the odd slot goes right.
  FrameTime = 0.25f;
  struct Case {
    void (*move)();
    AimedShot* table;
    float fall, drift;
  };
  const Case cases[] = {{Zak50BShot1Move, Zak50BShot1Table, 280.0f, 0.0f},
                        {Zak50BShot2Move, Zak50BShot2Table, 250.0f, 120.0f},
                        {Zak51CShot1Move, Zak51CShot1Table, 280.0f, 0.0f},
                        {Zak51CShot2Move, Zak51CShot2Table, 250.0f, 120.0f}};
  for (const Case& c : cases) {
    for (int s : {2, 3}) {
      c.table[s].active = 1;
      c.table[s].x = 300.0f;
      c.table[s].y = 100.0f;
    }
    c.move();
    EXPECT_EQ(c.table[2].x, 300.0f - c.drift / 4.0f);
    EXPECT_EQ(c.table[3].x, 300.0f + c.drift / 4.0f);
    EXPECT_EQ(c.table[2].y, 100.0f + c.fall / 4.0f);
    // Freed below the field, whatever x is.
    c.table[2].y = float(screen::PlayBottom) - c.fall / 4.0f + 0.5f;
    c.move();
    EXPECT_EQ(c.table[2].active, 0);
    EXPECT_EQ(c.table[3].active, 1);
  }
}

TEST_F(GunshipTest, APairShotInItsBoxClearsPlayerAlive) {
  // With FrameTime 0 the shot stays put, which tests the pair box: 0 to 20 inclusive on both axes.
  FrameTime = 0.0f;
  const BoxCase cases[] = {{0, 0, true},      {20, 20, true},    {-0.1f, 10, false},
                           {20.1f, 10, false}, {10, -0.1f, false}, {10, 20.1f, false}};
  for (const BoxCase& c : cases) {
    PlayerAlive = 1;
    AimedShot& s = Zak51CShot2Table[9];
    s.active = 1;
    s.x = PlayerX + c.dx;
    s.y = PlayerY + c.dy;
    Zak51CShot2Move();
    EXPECT_EQ(PlayerAlive, c.hits ? 0 : 1) << c.dx << "," << c.dy;
  }
}

// ---------------------------------------------------------------- Zak51D's square

TEST_F(GunshipTest, TheSquareIsPlacedFromZak51DAndFallsAt140) {
  Flying(Zak51DState, 400.5f, 300.0f, 0.0f);
  // The square is placed from Zak51D at (400.5, 300), at +120/+60 in x and +90/+120 in y. Slot 1,
  // still falling at y 500, is placed again at 420.
  Zak51DShot1Table[1].active = 1;  // already falling: placed again with the others
  Zak51DShot1Table[1].y = 500.0f;
  Zak51DShot1Fire();
  const float want[4][2] = {{520.5f, 390.0f}, {520.5f, 420.0f}, {460.5f, 420.0f}, {460.5f, 390.0f}};
  for (int s = 0; s < 4; ++s) {
    EXPECT_EQ(Zak51DShot1Table[s].active, 1);
    EXPECT_EQ(Zak51DShot1Table[s].x, want[s][0]);
    EXPECT_EQ(Zak51DShot1Table[s].y, want[s][1]);
  }
  FrameTime = 0.25f;
  Zak51DShot1Move();
  EXPECT_EQ(Zak51DShot1Table[0].vy, 140.0f);
  // A fall speed of 140 for a quarter second moves slot 0 from 390 to 425.
  EXPECT_EQ(Zak51DShot1Table[0].y, 425.0f);
  PlayerAlive = 1;
  PlayerX = 500.5f;  // after the move slot 0 lies at +20, +25 of the ship: inside 10..30, 20..30
  PlayerY = 435.0f;
  Zak51DShot1Move();
  EXPECT_EQ(PlayerAlive, 0);
}

// ---------------------------------------------------------------- lasers

struct LaserCase {
  const char* name;
  BeamState* beam;
  EnemyRecord* gunship;
  void (*fire)();
  void (*move)();
  void (*draw)();
};
const LaserCase LaserCases[] = {
    {"Zak51C", &Zak51CBeam, &Zak51CState, Zak51CBeamFire, Zak51CBeamMove, Zak51CBeamDraw},
    {"Zak51D", &Zak51DBeam, &Zak51DState, Zak51DBeamFire, Zak51DBeamMove, Zak51DBeamDraw},
};

class GunshipLaser : public GunshipTest, public ::testing::WithParamInterface<LaserCase> {};

TEST_P(GunshipLaser, StartsAtTheMuzzleGrowsToFullLengthAndLeavesAtMinus270) {
  const LaserCase& c = GetParam();
  BeamState& b = *c.beam;
  Flying(*c.gunship, 800.0f, 300.9f, 80.0f);
  // Firing sets the beam at +85, +95 from the truncated gunship corner (800 and 300). It starts
  // with length 0 and speed 520.
  c.fire();
  EXPECT_EQ(b.active, 1);
  EXPECT_EQ(b.x, 885);
  EXPECT_EQ(b.y, 395);
  EXPECT_EQ(b.length, 0);
  EXPECT_EQ(b.speed, 520.0f);
  c.gunship->x = 300.0f;
  // The beam is already active, so firing again keeps x 885 even though the gunship is now at 300.
  c.fire();  // flying: nothing changes
  EXPECT_EQ(b.x, 885);

  c.draw();
  // Each draw adds 4 to the length.
  EXPECT_EQ(b.length, 4);
  int moves = 0;
  while (b.x >= 800) {
    c.move();
    c.draw();
    ++moves;
  }
  // 11 moves of 8 take 885 to 797.
  EXPECT_EQ(moves, 11);  // 8 px a move at 60 frames a second
  EXPECT_EQ(b.x, 797);
  // 60 draws in all give 60 × 4 = 240. The next draw keeps 240, the cap.
  for (int draws = 12; draws < 60; ++draws) c.draw();
  EXPECT_EQ(b.length, 240);
  c.draw();
  EXPECT_EQ(b.length, 240);

  b.x = -262;
  // -262 - 8 lands on -270 and stays active. The next move passes the bound, and the beam is freed
  // and parked at (-500, 500).
  c.move();
  EXPECT_EQ(b.x, -270);
  EXPECT_EQ(b.active, 1);
  c.move();
  EXPECT_EQ(b.active, 0);
  EXPECT_EQ(b.x, -500);
  EXPECT_EQ(b.y, 500);
  c.fire();
  // Firing again starts a new beam from the gunship now at 300: 300 + 85, with length 0.
  EXPECT_EQ(b.x, 385);
  EXPECT_EQ(b.length, 0);
}

TEST_P(GunshipLaser, ClearsPlayerAliveInsideItsBoxAndFliesOn) {
  const LaserCase& c = GetParam();
  BeamState& b = *c.beam;
  const BoxCase cases[] = {{60, 0, true},  {60.5f, 0, false}, {-210, 0, true}, {-210.5f, 0, false},
                           {0, -14, true}, {0, -14.5f, false}, {0, 54, true},  {0, 54.5f, false}};
  for (const BoxCase& k : cases) {
    PlayerAlive = 1;
    // The beam is at (400, 300) with length 236 and speed 520, active.
    b = BeamState{236, 400, 300, 520.0f, 0, 1};  // the draw grows it to 240
    // dx and dy are the beam position minus the player position. The box is inclusive from -210 to
    // 60 in x and from -14 to 54 in y, so the half-pixel rows miss.
    PlayerX = 400.0f - k.dx;
    PlayerY = 300.0f - k.dy;
    c.draw();
    EXPECT_EQ(PlayerAlive, k.hits ? 0 : 1) << k.dx << "," << k.dy;
    EXPECT_EQ(b.active, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Lasers, GunshipLaser, ::testing::ValuesIn(LaserCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
