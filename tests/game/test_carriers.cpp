// The carrier mid-bosses: entry, flight script (the Carrier's and CarrierD's mirrored dives),
// parking, the explosion that leaves them "destroyed", and their weapons: the escort trios,
// the loop missiles and the bombs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>

#include "support/large_enemies.h"

namespace {

// MidBossTest adds nothing to LargeEnemyTest; it only groups the carrier tests.
class MidBossTest : public LargeEnemyTest {};

// A spawn puts the carrier at x 800 with y = 210 + r % 20 plus a per-carrier offset: 0, 0, -10 or
// +10. It sets speeds of 220 and 280, marks it active, clears exploding and restarts the clock at
// 0. Hit points and cycles are kept. Reseeding to 99 before Rand and again before the spawn makes
// r the same number the spawn draws.
TEST_F(MidBossTest, SpawnEntersAtTheRightEdgeOnlyWhenNotInPlayAndKeepsHitPointsAndCycles) {
  struct Case {
    const char* name;
    void (*spawn)();
    LargeEnemyState* e;
    float offset;
  };
  const Case cases[] = {{"Carrier", CarrierSpawn, &CarrierState, 0.0f},
                        {"CarrierB", CarrierBSpawn, &CarrierBState, 0.0f},
                        {"CarrierC", CarrierCSpawn, &CarrierCState, -10.0f},
                        {"CarrierD", CarrierDSpawn, &CarrierDState, 10.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LargeEnemyState& e = *c.e;
    e.hp = 12.5f;
    e.cycles = 2;
    e.exploding = 1;  // destroyed: inactive, exploding still set
    SeedRand(99);
    const int r = Rand();
    SeedRand(99);
    c.spawn();
    EXPECT_EQ(e.x, 800.0f);
    EXPECT_EQ(e.y, static_cast<float>(210 + r % 20) + c.offset);
    EXPECT_EQ(e.speedX, 220.0f);
    EXPECT_EQ(e.speedY, 280.0f);
    EXPECT_EQ(e.active, 1);
    EXPECT_EQ(e.exploding, 0);
    EXPECT_EQ(e.scriptTimer, 0.0f);
    EXPECT_EQ(e.hp, 12.5f);
    EXPECT_EQ(e.cycles, 2);
    // In play: a second call draws nothing and changes nothing.
    e.x = 700.0f;
    // RandomState staying equal proves the in-play spawn drew no random number.
    const uint32_t state = RandomState;
    c.spawn();
    EXPECT_EQ(RandomState, state);
    EXPECT_EQ(e.x, 700.0f);
  }
}

// One Move from (400, 250) with the clock landing on `at`: the Carrier's and CarrierD's legs.
TEST_F(MidBossTest, ScriptWindowsMoveTheCarrierAndCarrierDMirrorsItsFourLegDives) {
  struct Motion {
    int sx, sy;  // 250 px/s and speedY, by sign; 9: home; 8: fly-in
  };
  // H expects the home spot (520, 170) with speedX zeroed. In expects the fly-in, which moves x
  // left by 220 px/s and leaves y alone. Still expects no motion. Any other Motion scales 2.5 px
  // in x and 2.8 px in y by its signs.
  constexpr Motion H{9, 9}, In{8, 8}, Still{0, 0};
  struct Case {
    float at;
    Motion carrier, carrierD;
  };
  const Case cases[] = {
      {25, In, In},           {50.5f, Still, Still},  {60, H, H},
      {75, {-1, -1}, {1, 1}}, {85, {1, 1}, {-1, -1}}, {95, {-1, 1}, {1, -1}},
      {105, {1, -1}, {-1, 1}}, {130, H, H},           {160, {-1, 0}, {-1, 0}},
      {180, Still, Still},    {200, {1, 0}, {1, 0}},  {230, H, H},
      {250, {-1, 1}, {-1, 1}}, {300, Still, Still},   {330, {1, -1}, {1, -1}},
      {360, H, H},            {395, {-1, -1}, {1, 1}}, {425, {1, 1}, {-1, -1}},
      {450, {-1, 1}, {1, -1}}, {461.5f, {1, -1}, Still}, {470, {1, -1}, {-1, 1}},
      {550, H, H},
  };
  FrameTime = 0.01f;
  // The clock runs 45 units a second, so one Move at frame time 0.01 adds 0.45. Placing the clock
  // at at - 0.45, for example 74.55 for 75, makes the Move land exactly on at. At 461.5 only
  // CarrierD is still, while the Carrier already dives.
  const float step = 45.0f * 0.01f;
  for (const Case& c : cases) {
    using Run = std::tuple<void (*)(), LargeEnemyState*, Motion>;
    for (auto [move, e, want] : {Run{CarrierMove, &CarrierState, c.carrier},
                                 Run{CarrierDMove, &CarrierDState, c.carrierD}}) {
      SCOPED_TRACE(std::to_string(c.at) + (e == &CarrierState ? " Carrier" : " CarrierD"));
      Place(*e, 400.0f, 250.0f, c.at - step);
      move();
      if (want.sx == 9) {
        EXPECT_EQ(e->x, 520.0f);
        EXPECT_EQ(e->y, 170.0f);
        EXPECT_EQ(e->speedX, 0.0f);
      } else if (want.sx == 8) {
        EXPECT_FLOAT_EQ(e->x, 400.0f - 220.0f * 0.01f);
        EXPECT_EQ(e->y, 250.0f);
      } else {
        EXPECT_FLOAT_EQ(e->x, 400.0f + static_cast<float>(want.sx) * 2.5f);
        EXPECT_FLOAT_EQ(e->y, 250.0f + static_cast<float>(want.sy) * 2.8f);
      }
    }
  }
}

// A clock of 600.9 plus the 0.45 advance passes the end of the script and restarts at 51. That is
// past the fly-in, so the entry is not flown again.
TEST_F(MidBossTest, ClockRestartsAt51AndTheFlyInRunsOncePerLife) {
  FrameTime = 0.01f;
  Place(CarrierState, 520.0f, 170.0f, 600.9f);
  CarrierMove();
  EXPECT_EQ(CarrierState.scriptTimer, 51.0f);
  // A whole life at 60 frames a second: 50 units of fly-in from x 800, then the home stop.
  FrameTime = 1.0f / 60.0f;
  CarrierState = LargeEnemyState{};
  CarrierSpawn();
  int frames = 0;
  float flownIn = 800.0f;
  while (CarrierState.scriptTimer < 51.0f) {
    flownIn = CarrierState.x;
    CarrierMove();
    ++frames;
  }
  // 51 clock units at 0.75 a frame (45 / 60) take 68 frames.
  EXPECT_NEAR(frames, 68, 1);  // 45/60 units a frame
  // 50 units last 50 / 45 s. At 220 px/s that is about 244 px, so the last fly-in position is near
  // x 555.6 before the home stop.
  EXPECT_NEAR(flownIn, 800.0f - 220.0f * 50.0f / 45.0f, 4.0f);
  EXPECT_EQ(CarrierState.x, 520.0f);
  for (int i = 0; i < 60 * 30; ++i) {
    CarrierMove();
    ASSERT_GE(CarrierState.scriptTimer, 51.0f);
    ASSERT_EQ(CarrierState.active, 1);
  }
}

// The field is x -260..800 and y -200..540. Half a pixel beyond any edge parks the carrier, and
// the exploding flag set beforehand stays set.
TEST_F(MidBossTest, MoveParksTheCarrierOutsideTheFieldWhateverItsState) {
  struct Case {
    float x, y;
    bool parked;
  };
  const Case cases[] = {{800.0f, 300.0f, false}, {800.5f, 300.0f, true},
                        {-260.0f, 300.0f, false}, {-260.5f, 300.0f, true},
                        {300.0f, -200.0f, false}, {300.0f, -200.5f, true},
                        {300.0f, 540.0f, false}, {300.0f, 540.5f, true}};
  FrameTime = 0.0f;  // the clock stays at 295, a window without motion
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
    Place(CarrierBState, c.x, c.y, 295.0f);
    CarrierBState.exploding = 1;
    CarrierBMove();
    EXPECT_EQ(Parked(CarrierBState), c.parked);
    EXPECT_EQ(CarrierBState.exploding, 1);
  }
}

// A Hit with hit points at or below zero starts the explosion. Moves and draws 1 to 31 keep the
// carrier active. Draw 32 parks it with frame and cycles at 0, and exploding stays 1.
TEST_F(MidBossTest, ExplosionLasts32DrawsAndLeavesTheCarrierDestroyedUntilItsNextSpawn) {
  Place(CarrierState, 500.0f, 200.0f, 295.0f);
  CarrierState.hp = -3.0f;
  CarrierHit();
  EXPECT_EQ(CarrierState.exploding, 1);
  for (int i = 1; i <= 31; ++i) {
    CarrierMove();  // the script runs on while it explodes
    CarrierDraw();
    ASSERT_EQ(CarrierState.active, 1) << "draw " << i;
  }
  // The script clock advanced from 295, so the explosion does not stop Move.
  EXPECT_GT(CarrierState.scriptTimer, 295.0f);
  CarrierHit();  // a further hit restarts nothing
  CarrierDraw();
  EXPECT_TRUE(Parked(CarrierState));
  EXPECT_EQ(CarrierState.exploding, 1);
  EXPECT_EQ(CarrierState.frame, 0);
  EXPECT_EQ(CarrierState.cycles, 0);
  // Later draws run on off the field; the next spawn clears the flag and keeps the hit points.
  CarrierDraw();
  CarrierMove();
  EXPECT_TRUE(Parked(CarrierState));
  CarrierSpawn();
  EXPECT_EQ(CarrierState.exploding, 0);
  EXPECT_EQ(CarrierState.hp, -3.0f);
}

TEST_F(MidBossTest, OnlyTheCarriersScriptCallsWeapons) {
  FrameTime = 0.01f;
  for (float at : {60.0f, 180.0f, 280.0f, 520.0f}) {
    // Both carriers' clocks land on each of the four weapon times. Only the Carrier's counters and
    // bombs change, and all of CarrierB's counters stay 0.
    Place(CarrierBState, 400.0f, 250.0f, at - 0.45f);
    CarrierBMove();
    Place(CarrierState, 400.0f, 250.0f, at - 0.45f);
    CarrierMove();
  }
  for (const PlainShot& b : CarrierBombTable) EXPECT_EQ(b.active, 1);
  EXPECT_EQ(CarrierState.loopLaunchA, 2);
  EXPECT_EQ(CarrierState.loopLaunchB, 1);
  EXPECT_EQ(CarrierBState.loopLaunchA + CarrierBState.loopLaunchB + CarrierBState.trioLaunch, 0);
}

// ---------------------------------------------------------------- bombs

TEST_F(MidBossTest, BombsDropAtTheHomeStopAndSpreadAsTheyFlyLeft) {
  // The Move lands the clock on 60: the home stop at (520, 170). The four bombs start at +90 or
  // +130 in x and +40 or +140 in y from that spot.
  FrameTime = 0.01f;
  Place(CarrierState, 400.0f, 250.0f, 59.55f);
  CarrierMove();  // home, then the bombs
  const float startX[4] = {650, 610, 610, 650};
  const float startY[4] = {210, 210, 310, 310};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(CarrierBombTable[i].active, 1);
    EXPECT_EQ(CarrierBombTable[i].x, startX[i]);
    EXPECT_EQ(CarrierBombTable[i].y, startY[i]);
  }
  FrameTime = 0.1f;
  CarrierBombMove();
  // At 0.1 s a frame, each bomb moves 17 px left (170 px/s). The outer pair spreads 3.5 px and the
  // inner pair 2 px, up for the top ones and down for the bottom ones.
  const float drift[4] = {-3.5f, -2.0f, 2.0f, 3.5f};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(CarrierBombTable[i].x, startX[i] - 17.0f);
    EXPECT_FLOAT_EQ(CarrierBombTable[i].y, startY[i] + drift[i]);
  }
  // A drop that finds a free slot puts all four back; one that finds none changes nothing.
  CarrierBombTable[2].active = 0;
  CarrierBombFire();
  EXPECT_EQ(CarrierBombTable[0].x, 650.0f);
  CarrierBombMove();
  const float flownX = CarrierBombTable[0].x;
  CarrierBombFire();
  EXPECT_EQ(CarrierBombTable[0].x, flownX);
}

// The moved bomb at -19 ends at -20.7 and is freed to (-500, 2550). The others reach (298.3, 300),
// where they touch the ship placed 20 left and 25 above. The ship dies, but the score stays 0.
TEST_F(MidBossTest, BombsAreFreedAtTheLeftEdgeAndByAPlayerBombAndHitTheShipWithoutPoints) {
  for (PlainShot& b : CarrierBombTable) {
    b.active = 1;
    b.x = 300.0f;
    b.y = 300.0f;
  }
  CarrierBombTable[0].x = -19.0f;
  FrameTime = 0.01f;  // 1.7 px to the left
  PlayerX = 300.0f - 1.7f - 20.0f;
  PlayerY = 300.0f - 25.0f;
  CarrierBombMove();
  EXPECT_TRUE(CarrierBombTable[0].active == 0 && CarrierBombTable[0].x == -500.0f &&
              CarrierBombTable[0].y == 2550.0f);
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(CarrierBombTable[1].active, 1);
  BulletClear = 1;
  // With BulletClear set, one Move frees every bomb.
  CarrierBombMove();
  for (const PlainShot& b : CarrierBombTable) EXPECT_EQ(b.active, 0);
}

// The bomb's frame counter steps once per draw and wraps from 23 to 0, giving 24 cells.
TEST_F(MidBossTest, BombDrawsStepEveryCellThroughTwentyFour) {
  CarrierBombTable[1].frame = 22;
  CarrierBombDraw();
  EXPECT_EQ(CarrierBombTable[1].frame, 23);
  CarrierBombDraw();
  EXPECT_EQ(CarrierBombTable[1].frame, 0);
}

// ---------------------------------------------------------------- escort trios

struct Trio {
  const char* name;
  void (*launch)();
  void (*move)();
  LargeEnemyState* carrier;
  EscortMissile *straight, *rising, *sinking;
  int fastStraight, fastSide, fastDrift, slowStraight, slowSide, slowDrift, retireX;
};
const Trio Trios[] = {
    {"Carrier", CarrierEscortTrioLaunch, CarrierEscortTrioMove, &CarrierState,
     CarrierEscortTrioLane3, CarrierEscortTrioLane1, CarrierEscortTrioLane2, 20, 20, 5, 10, 10, 3,
     -60},
    {"CarrierB", CarrierBEscortTrioLaunch, CarrierBEscortTrioMove, &CarrierBState,
     CarrierBEscortTrioLane2, CarrierBEscortTrioLane1, CarrierBEscortTrioLane3, 12, 10, 5, 12, 5, 2,
     -140},
    {"CarrierC", CarrierCEscortTrioLaunch, CarrierCEscortTrioMove, &CarrierCState,
     CarrierCEscortTrioLane2, CarrierCEscortTrioLane1, CarrierCEscortTrioLane3, 12, 10, 5, 12, 5, 2,
     -140},
    {"CarrierD", CarrierDEscortTrioLaunch, CarrierDEscortTrioMove, &CarrierDState,
     CarrierDEscortTrioLane3, CarrierDEscortTrioLane1, CarrierDEscortTrioLane2, 12, 10, 5, 12, 5, 2,
     -140},
};

// Eleven launch calls arm slots 1 and 2, on calls 4 and 8. The carrier at (300.7, 200.9) truncates
// to (300, 200). That gives the straight escort (400, 260), the rising one y 230 and the sinking
// one y 290. A schedule of 650 or more picks the fast sizes.
TEST_F(MidBossTest, EscortTriosLaunchFromTheirCarrierEveryFourthCallAtTheSchedulesPace) {
  for (const Trio& t : Trios) {
    for (int schedule : {649, 650}) {
      SCOPED_TRACE(std::string(t.name) + " schedule " + std::to_string(schedule));
      StageReset();
      Place(*t.carrier, 300.7f, 200.9f);
      t.carrier->schedule = schedule;
      for (int call = 0; call < 11; ++call) t.launch();  // a window of 10 to 20
      const bool fast = schedule >= 650;
      for (int k = 0; k < 13; ++k) {
        const int want = (k == 1 || k == 2) ? 1 : 0;
        ASSERT_EQ(t.straight[k].active, want) << k;
        ASSERT_EQ(t.rising[k].active, want) << k;
        ASSERT_EQ(t.sinking[k].active, want) << k;
      }
      const EscortMissile &s = t.straight[2], &r = t.rising[2], &d = t.sinking[2];
      EXPECT_EQ(s.x, 400);
      EXPECT_EQ(s.y, 260);
      EXPECT_EQ(r.y, 230);
      EXPECT_EQ(d.y, 290);
      EXPECT_EQ(s.step, fast ? t.fastStraight : t.slowStraight);
      EXPECT_EQ(r.step, fast ? t.fastSide : t.slowSide);
      EXPECT_EQ(d.drift, fast ? t.fastDrift : t.slowDrift);
      t.move();
      EXPECT_EQ(s.x, 400 - s.step);
      EXPECT_EQ(s.y, 260);
      EXPECT_EQ(r.x, 400 - r.step);
      EXPECT_EQ(r.y, 230 - r.drift);
      EXPECT_EQ(d.y, 290 + d.drift);
    }
  }
}

// The launch counter persists between calls. 11 + 37 = 48 calls bring it back to 0, having armed
// slots 1 to 12 and never slot 0.
TEST_F(MidBossTest, LauncherCounterCarriesOverAndWrapsAt48) {
  CarrierState.trioLaunch = 0;
  for (int call = 0; call < 11; ++call) CarrierEscortTrioLaunch();
  EXPECT_EQ(CarrierState.trioLaunch, 11);
  for (int call = 0; call < 37; ++call) CarrierEscortTrioLaunch();
  EXPECT_EQ(CarrierState.trioLaunch, 0);
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(CarrierEscortTrioLane3[k].active, 1) << k;
  EXPECT_EQ(CarrierEscortTrioLane3[0].active, 0);
}

// A 12-pixel step from retireX + 12 lands exactly on retireX, which retires the escort. From one
// pixel further right it stays in flight. In both cases x keeps the stepped value.
TEST_F(MidBossTest, EscortsRetireOnceWhollyPastTheirLeftBound) {
  for (const Trio& t : Trios) {
    SCOPED_TRACE(t.name);
    for (int extra : {0, 1}) {
      EscortMissile& m = t.straight[5];
      m = {t.retireX + 12 + extra, 100, 12, 0, 1};
      t.move();
      EXPECT_EQ(m.active, extra);
      EXPECT_EQ(m.x, t.retireX + extra);  // the position stays
    }
  }
}

// Against the ship at (100, 300), the escort's box spans x px+10..px+37 and y py-24..py+44. Two
// escorts on the same spot take 2000 points only once in a call, because the first contact clears
// PlayerAlive.
TEST_F(MidBossTest, AnEscortOnTheShipKillsItAndTakes2000PointsOnceACall) {
  const int px = 100, py = 300;
  struct Case {
    int x, y;  // after a 10-pixel step
    bool hit;
  };
  const Case cases[] = {{px + 9, py, false},  {px + 10, py, true},  {px + 37, py, true},
                        {px + 38, py, false}, {px + 20, py - 25, false}, {px + 20, py - 24, true},
                        {px + 20, py + 44, true}, {px + 20, py + 45, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.x - px) + "," + std::to_string(c.y - py));
    StageReset();
    PlayerAlive = 1;
    Score = 0;
    CarrierEscortTrioLane3[4] = {c.x + 10, c.y, 10, 0, 1};
    CarrierEscortTrioLane3[7] = {c.x + 10, c.y, 10, 0, 1};  // a second one on the same spot
    CarrierEscortTrioMove();
    EXPECT_EQ(PlayerAlive, c.hit ? 0 : 1);
    EXPECT_EQ(Score, c.hit ? -2000 : 0);
    EXPECT_EQ(CarrierEscortTrioLane3[4].active, 1);  // it flies on
  }
}

// An escort with no step stays on the ship. Each frame that PlayerAlive is set again takes another
// 2000, so three frames cost 6000.
TEST_F(MidBossTest, AMissileLyingOnTheInvincibleShipTakes2000PointsEveryFrame) {
  CarrierBEscortTrioLane2[3] = {112, 300, 0, 0, 1};  // no step: it stays on the ship
  for (int frame = 0; frame < 3; ++frame) {
    PlayerAlive = 1;  // what invincibility does on every frame
    CarrierBEscortTrioMove();
    EXPECT_EQ(PlayerAlive, 0);
  }
  EXPECT_EQ(Score, -6000);
}

// ---------------------------------------------------------------- loop missiles

TEST_F(MidBossTest, LoopMissilesStartFromTheCarrierAndFollowTheirPaths) {
  Place(CarrierState, 300.7f, 200.9f);
  for (int call = 0; call < 4; ++call) {
    CarrierLoopMissileALaunch();
    CarrierLoopMissileBLaunch();
  }
  const LoopMissileSlot &a = CarrierLoopMissileATable[1], &b = CarrierLoopMissileBTable[1];
  ASSERT_EQ(a.active, 1);
  ASSERT_EQ(b.active, 1);
  EXPECT_EQ(a.x, 520);
  EXPECT_EQ(a.y, 210);
  EXPECT_EQ(b.x, 340);
  EXPECT_EQ(b.y, 250);
  CarrierLoopMissileAMove();
  CarrierLoopMissileBMove();
  EXPECT_EQ(a.x, 535);  // up and right: +15, -15
  EXPECT_EQ(a.y, 195);
  EXPECT_EQ(b.x, 340);  // straight up by half a step
  EXPECT_EQ(b.y, 242);
  // At 60 frames a second, B circles down the screen until it retires at the bottom, and A
  // turns over to the left and dives until it leaves on the left.
  PlayerAlive = 0;
  int minY = a.y, frames = 0;
  // The 1000-frame cap keeps the loop finite if a missile never retires.
  while (a.active && frames < 1000) {
    CarrierLoopMissileAMove();
    minY = std::min(minY, a.y);
    ++frames;
  }
  EXPECT_EQ(a.active, 0);
  EXPECT_LE(a.x, -60);
  EXPECT_LT(minY, 195);
  frames = 0;
  while (b.active && frames < 1000) {
    CarrierLoopMissileBMove();
    ++frames;
  }
  EXPECT_EQ(b.active, 0);
  EXPECT_GE(b.y, 480);
}

// B's slot 2 is at (300, 470) and moves down 16 a call. It reaches 486, past the bottom bound, and
// is retired. Contact is still tested on that same call, so the ship at (280, 450) dies and 2000
// points are taken.
TEST_F(MidBossTest, ALoopMissileRetiredAtTheBottomStillHitsTheShipOnThatCall) {
  CarrierLoopMissileBTable[2] = {45.0f, 300, 470, 16, 1};  // going down 16 a call
  PlayerX = 280.0f;
  PlayerY = 450.0f;
  CarrierLoopMissileBMove();
  EXPECT_EQ(CarrierLoopMissileBTable[2].active, 0);
  EXPECT_EQ(CarrierLoopMissileBTable[2].y, 486);
  EXPECT_EQ(PlayerAlive, 0);
  EXPECT_EQ(Score, -2000);
}

}  // namespace
