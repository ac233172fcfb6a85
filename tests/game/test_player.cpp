// The ship under the keys and the mouse: fire cadence, shot slots, bomb start, speed by
// facing, the screen limits and the keys' silence during a transition.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/player.h"
#include "platform/window.h"

namespace key = platform::key;

namespace {

// The checks below rely on the fixture putting the ship at (100, 200) with a frame time that moves
// it v/60 pixels per step, as the ShipSpeed position checks show.
class PlayerKeysTest : public PlayerFixture {};

// Frames (1-based) on which MainShotTable gains a shot while `press` holds the inputs.
std::vector<int> MainShotFrames(int frames, const std::function<void()>& press) {
  // Collects 1-based step numbers; a step counts only when the table has more active slots after
  // PlayerMove than before it.
  std::vector<int> fired;
  for (int f = 1; f <= frames; ++f) {
    // Runs before every step so a caller can hold its inputs afresh on each frame.
    press();
    const int before = Active(MainShotTable);
    PlayerMove();
    if (Active(MainShotTable) > before) fired.push_back(f);
  }
  return fired;
}

// The name becomes the instance's suffix; firstFrame is both the number of steps run and the only
// step expected to fire.
struct FirstShotCase {
  std::string name;
  int key;  // 0: the left mouse button
  int firstFrame;
};

class FirstShot : public PlayerKeysTest, public ::testing::WithParamInterface<FirstShotCase> {};

// A key spends its first step as "went down" and only then counts as held, so Shift and C fire on
// step 5 (the fourth held step); the mouse button has no such step and fires on step 4.
TEST_P(FirstShot, ComesOnTheFourthHeldStepOfAFreshCounter) {
  const FirstShotCase& c = GetParam();
  auto fired = MainShotFrames(c.firstFrame, [&] {
    if (c.key) Hold(c.key); else elSystem::MouseLeft = 1;
  });
  // Exactly one shot in the whole run, landing on the last step.
  ASSERT_EQ(fired, std::vector<int>{c.firstFrame});
  // The first shot takes slot 1, not 0, starts 48 px right of the ship at its y and steps 20 along
  // x.
  EXPECT_EQ(MainShotTable[1].active, 1);
  EXPECT_EQ(MainShotTable[1].x, 100 + 48);
  EXPECT_EQ(MainShotTable[1].y, 200);
  EXPECT_EQ(MainShotTable[1].dx, 20);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, FirstShot,
    ::testing::Values(FirstShotCase{"Shift", key::Shift, 5}, FirstShotCase{"C", 'C', 5},
                      FirstShotCase{"MouseLeft", 0, 4}),
    [](const auto& info) { return info.param.name; });

// The release helper spends one step reading "released" and a second reading "up".
TEST_F(PlayerKeysTest, AOneFrameTapFiresNothingAndAPauseKeepsTheCount) {
  auto release = [&] {  // released, then up
    Hold(key::Shift, false);
    PlayerMove();
    PlayerMove();
  };
  Hold(key::Shift);
  PlayerMove();  // went down: not held yet
  release();
  // A one-step tap never reaches a held step, so the counter never leaves 0.
  EXPECT_EQ(MainFireCounter, 0);
  EXPECT_EQ(Active(MainShotTable), 0);

  // Two held steps, a release, then the count goes on from 2.
  Hold(key::Shift);
  // One "went down" step plus two held steps leave the counter at 2.
  for (int i = 0; i < 3; ++i) PlayerMove();
  EXPECT_EQ(MainFireCounter, 2);
  release();
  // The count resumes at 2: step 1 is "went down", step 2 takes it to 3 and step 3 to 4, which
  // fires.
  auto fired = MainShotFrames(3, [&] { Hold(key::Shift); });
  EXPECT_EQ(fired, std::vector<int>{3});
}

// 49 steps are one "went down" plus 48 held ones, firing at counts 4, 8, ..., 48: twelve shots.
TEST_F(PlayerKeysTest, SlotsCycleOneToTwelveAndAFlyingSlotIsSkipped) {
  std::vector<int> order;
  for (int f = 1; f <= 49; ++f) {
    // The snapshot lets the loop find the slot that became active during this step.
    PlayerShot before[PlayerShotSlots];
    std::copy(MainShotTable, MainShotTable + PlayerShotSlots, before);
    Hold(key::Shift);
    PlayerMove();
    for (int s = 0; s < PlayerShotSlots; ++s)
      if (MainShotTable[s].active && !before[s].active) order.push_back(s);
  }
  // One shot per slot, 1 through 12 in order; slot 0 is never used.
  EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(MainShotTable[0].active, 0);
  EXPECT_EQ(MainFireCounter, 0);  // the 48th step wraps

  // Slot 1 comes round again while its shot still flies: it keeps the old shot.
  MainShotTable[1].x = 777;
  for (int f = 0; f < 4; ++f) PlayerMove();
  EXPECT_EQ(MainFireCounter, 4);
  EXPECT_EQ(MainShotTable[1].x, 777);
}

// Shift alone fires on every fourth held step (5, 9, ..., 25); with C as well the first shot comes
// on step 3 and then every second step, twice as many.
TEST_F(PlayerKeysTest, ShiftWithCDoublesTheMainRate) {
  auto single = MainShotFrames(25, [&] { Hold(key::Shift); });
  // Clears the counter and tables so the second run starts fresh.
  ResetState();
  auto both = MainShotFrames(25, [&] {
    Hold(key::Shift);
    Hold('C');
  });
  EXPECT_EQ(single, (std::vector<int>{5, 9, 13, 17, 21, 25}));
  ASSERT_EQ(both.size(), 2 * single.size());
  EXPECT_EQ(both.front(), 3);
  EXPECT_EQ(both[1] - both[0], 2);
  // Shift with C is not one of the bomb combinations in BombStart.
  EXPECT_EQ(BulletClear, 0);  // Shift with C is no bomb
}

// Ctrl drives the second weapon: with both levels at 1, one "went down" step plus four held ones
// fill slot 1 of the straight, upward and steep-down tables, and the main table stays empty.
TEST_F(PlayerKeysTest, SecondWeaponFillsItsTablesByLevel) {
  WeaponLevel1 = 1;
  WeaponLevel2 = 1;
  for (int f = 0; f < 5; ++f) {
    Hold(key::Ctrl);
    PlayerMove();
  }
  const PlayerShot& s = SecondShotTable[1];
  EXPECT_EQ(s.active, 1);
  EXPECT_EQ(s.x, 148);
  EXPECT_EQ(s.y, 215);
  EXPECT_EQ(SecondShotUpTable[1].dx, 28);
  EXPECT_EQ(SecondShotUpTable[1].y, 210);
  EXPECT_EQ(SecondShotSteepDownTable[1].dy, 8);
  EXPECT_EQ(Active(MainShotTable), 0);
}

// keys are held on every step, doubleClick sets MouseLeftDouble, and starts says whether a bomb
// should begin.
struct BombCase {
  std::string name;
  std::vector<int> keys;
  bool doubleClick;
  bool starts;
};

class BombStart : public PlayerKeysTest, public ::testing::WithParamInterface<BombCase> {};

// Two steps carry the keys past "went down". A started bomb sets BulletClear and lowers both ready
// flags; BombStock stays 3 either way.
TEST_P(BombStart, StartsOnlyForItsCombinations) {
  const BombCase& c = GetParam();
  for (int f = 0; f < 2; ++f) {
    for (int k : c.keys) Hold(k);
    elSystem::MouseLeftDouble = c.doubleClick ? 1 : 0;
    PlayerMove();
  }
  EXPECT_EQ(BulletClear, c.starts ? 1 : 0);
  EXPECT_EQ(BombReadyA, c.starts ? 0 : 1);
  EXPECT_EQ(BombReadyB, c.starts ? 0 : 1);
  EXPECT_EQ(BombStock, 3);  // the stock is the sequence's business
}

// Three inputs start a bomb: V with C, Ctrl with Shift, and a left double click. Shift with C,
// Ctrl with V, and B alone do not.
INSTANTIATE_TEST_SUITE_P(
    Combinations, BombStart,
    ::testing::Values(BombCase{"VWithC", {'V', 'C'}, false, true},
                      BombCase{"CtrlWithShift", {key::Ctrl, key::Shift}, false, true},
                      BombCase{"LeftDoubleClick", {}, true, true},
                      BombCase{"ShiftWithC", {key::Shift, 'C'}, false, false},
                      BombCase{"CtrlWithV", {key::Ctrl, 'V'}, false, false},
                      BombCase{"B", {'B'}, false, false}),
    [](const auto& info) { return info.param.name; });

// Sets the state of a running bomb, then presses every fire and bomb input for 10 steps;
// BombCounter staying 7 and both fire counters staying 0 show nothing fired and no new bomb began.
TEST_F(PlayerKeysTest, NoBombOrShotWhileABombRuns) {
  BulletClear = 1;
  BombReadyA = BombReadyB = 0;
  BombCounter = 7;
  for (int f = 0; f < 10; ++f) {
    Hold(key::Shift);
    Hold(key::Ctrl);
    elSystem::MouseLeft = 1;
    elSystem::MouseLeftDouble = 1;
    PlayerMove();
  }
  EXPECT_EQ(BombCounter, 7);
  EXPECT_EQ(MainFireCounter + SecondFireCounter, 0);
}

// Facing 0 is neither 1 (right) nor 2 (left), and with it neither weapon counts a step.
TEST_F(PlayerKeysTest, NoWeaponFiresWithoutAFacing) {
  Facing = 0;
  for (int f = 0; f < 10; ++f) {
    Hold(key::Shift);
    elSystem::MouseRight = 1;
    PlayerMove();
  }
  EXPECT_EQ(MainFireCounter + SecondFireCounter, 0);
}

// facing is set before the steps, vx and vy are the velocity of the second step, and facingAfter
// is the facing once it is done.
struct SpeedCase {
  std::string name;
  int facing;
  std::vector<int> keys;
  float vx, vy;  // px/s of the second held frame
  int facingAfter;
};

class ShipSpeed : public PlayerKeysTest, public ::testing::WithParamInterface<SpeedCase> {};

// The first step only registers the keys, so the ship moves once: 100 + vx/60 in x.
TEST_P(ShipSpeed, FollowsTheFacingOfTheFrameBefore) {
  const SpeedCase& c = GetParam();
  Facing = c.facing;
  for (int k : c.keys) Hold(k);
  PlayerMove();  // went down
  PlayerMove();
  EXPECT_FLOAT_EQ(PlayerVX, c.vx);
  EXPECT_FLOAT_EQ(PlayerVY, c.vy);
  EXPECT_EQ(Facing, c.facingAfter);
  EXPECT_FLOAT_EQ(PlayerX, 100.0f + c.vx / 60.0f);
  EXPECT_FLOAT_EQ(PlayerY, 200.0f + c.vy / 60.0f);
}

// Speed follows the facing held before the step: 177 facing right, 200 facing left. So turning
// from right to left moves at -177, turning from left to right moves at 200, and Left with Right
// together gives 200 and facing 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShipSpeed,
    ::testing::Values(SpeedCase{"RightFacingRight", 1, {key::Right}, 177, 0, 1},
                      SpeedCase{"LeftFacingLeft", 2, {key::Left}, -200, 0, 2},
                      SpeedCase{"TurnLeftUsesOldFacing", 1, {key::Left}, -177, 0, 2},
                      SpeedCase{"TurnRightUsesOldFacing", 2, {key::Right}, 200, 0, 1},
                      SpeedCase{"UpFacingRight", 1, {key::Up}, 0, -177, 1},
                      SpeedCase{"DownFacingLeft", 2, {key::Down}, 0, 200, 2},
                      SpeedCase{"BothWaysRightWinsAt200", 2, {key::Left, key::Right}, 200, 0, 1}),
    [](const auto& info) { return info.param.name; });

// Two steps per key because the first only reads "went down". Left gives positive drifts (50, 65)
// and Right negative ones (-55, -60), sampled across several layer tables.
TEST_F(PlayerKeysTest, TurningSetsTheVerticalLayersDrift) {
  Hold(key::Left);
  PlayerMove();
  PlayerMove();
  EXPECT_FLOAT_EQ(SpareVScrollLayerTable[0].drift, 50.0f);
  EXPECT_FLOAT_EQ(Stage7LayerTable[LayerTileCount - 1].drift, 65.0f);
  // Lets go of Left so that Right is the only key held.
  Hold(key::Left, false);
  Hold(key::Right);
  PlayerMove();
  PlayerMove();
  EXPECT_FLOAT_EQ(Stage5LayerTable[10].drift, -55.0f);
  EXPECT_FLOAT_EQ(Stage6LayerTable[4999].drift, -60.0f);
}

// The ship starts at (x, y), moves with key, and should end at (wantX, wantY).
struct LimitCase {
  float x, y;
  int key;
  float wantX, wantY;
};

class ShipLimits : public PlayerKeysTest, public ::testing::WithParamInterface<LimitCase> {};

// A 0.1 s frame moves about 18 to 20 px, enough to cross each edge, so the clamp shows: x stays
// within 0..480 and y within 60..480.
TEST_P(ShipLimits, StopAtTheEdgesOfTheMainBuild) {
  const LimitCase& c = GetParam();
  PlayerX = c.x;
  PlayerY = c.y;
  FrameTime = 0.1f;
  Hold(c.key);
  PlayerMove();
  PlayerMove();
  EXPECT_FLOAT_EQ(PlayerX, c.wantX);
  EXPECT_FLOAT_EQ(PlayerY, c.wantY);
}

INSTANTIATE_TEST_SUITE_P(Edges, ShipLimits,
                         ::testing::Values(LimitCase{475, 200, key::Right, 480, 200},
                                           LimitCase{5, 200, key::Left, 0, 200},
                                           LimitCase{100, 65, key::Up, 100, 60},
                                           LimitCase{100, 475, key::Down, 100, 480}));

// PlayerDraw puts the ship at the mouse less (40, 30), giving (750, -20) without limits; only the
// following PlayerMove clamps it to (480, 60).
TEST_F(PlayerKeysTest, TheMouseMovesTheShipOneFrameLateWithinTheLimits) {
  KeyboardControl = 0;
  MouseControl = 1;
  elSystem::MouseX = 790;
  elSystem::MouseY = 10;
  PlayerDraw();
  EXPECT_FLOAT_EQ(PlayerX, 750.0f);
  EXPECT_FLOAT_EQ(PlayerY, -20.0f);
  PlayerMove();
  EXPECT_FLOAT_EQ(PlayerX, 480.0f);
  EXPECT_FLOAT_EQ(PlayerY, 60.0f);
}

// While TransitionCounter is set, Right and Shift read as up, so the ship stays put and the main
// counter stays 0, but the right mouse button counts on all five steps.
TEST_F(PlayerKeysTest, KeysReadZeroDuringATransitionButTheMouseActsAtOnce) {
  elDraw::TransitionCounter = 5;
  Hold(key::Right);
  Hold(key::Shift);
  elSystem::MouseRight = 1;
  for (int f = 0; f < 5; ++f) PlayerMove();
  EXPECT_FLOAT_EQ(PlayerX, 100.0f);
  EXPECT_EQ(MainFireCounter, 0);
  EXPECT_EQ(SecondFireCounter, 5);

  elDraw::TransitionCounter = 0;
  // A key still held when the transition ends first reads "went down", so movement and firing
  // start one step later.
  PlayerMove();  // the first frame after it reads "went down"
  EXPECT_FLOAT_EQ(PlayerX, 100.0f);
  PlayerMove();
  EXPECT_GT(PlayerX, 100.0f);
  EXPECT_EQ(MainFireCounter, 1);
}

// With TimeUp set, Right and Shift are ignored while Ctrl counts on 4 of the 5 steps, the first
// being "went down".
TEST_F(PlayerKeysTest, TimeUpSilencesEveryKeyButCtrl) {
  TimeUp = 1;
  for (int f = 0; f < 5; ++f) {
    Hold(key::Right);
    Hold(key::Shift);
    Hold(key::Ctrl);
    PlayerMove();
  }
  EXPECT_FLOAT_EQ(PlayerX, 100.0f);
  EXPECT_EQ(MainFireCounter, 0);
  EXPECT_EQ(SecondFireCounter, 4);
}

}  // namespace
