// The bosses of stages 4 to 8: their flight paths (windows, intro pictures, loops), the
// smoke at the hit-point thresholds, the lock-on sights over their marker sets, the defeat
// (explosion spreads, bonus, music stop, resets, the scene change whatever the course) and
// their rows of the hit table.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bosses/boss_core.h"
#include "bosses/bosses.h"
#include "enemies/enemy_template.h"
#include "engine/elDraw.h"
#include "engine/elSound_midi.h"
#include "engine/random.h"
#include "support/boss_hit_cells.h"
#include "support/stage.h"
#include "weapons/hit_table.h"
#include "weapons/lockon.h"

namespace {

struct Boss {
  const char* name;
  BossState* state;
  void (*script)();
  void (*draw)();
  void (*defeat)();
};
const Boss Bosses[] = {
    {"boss 4", &Boss4State, Boss4Script, Boss4Draw, Boss4Defeat},
    {"boss 5", &Boss5State, Boss5Script, Boss5Draw, Boss5Defeat},
    {"boss 6", &Boss6State, Boss6Script, Boss6Draw, Boss6Defeat},
    {"boss 7", &Boss7State, Boss7Script, Boss7Draw, Boss7Defeat},
    {"boss 8", &Boss8State, Boss8Script, Boss8Draw, Boss8Defeat},
};

class LateBossTest : public StageFrameTest {
protected:
  static inline std::vector<enemy::BlitRecord>* blits = nullptr;
  static void Keep(const enemy::BlitRecord& b) { blits->push_back(b); }

  void SetUp() override {
    StageFrameTest::SetUp();
    CourseFlags[0] = 1;
    CourseFlags[1] = CourseFlags[2] = 0;
    Scene = 2;
    IntroFlag = 0;
    blits = &drawn;
    enemy::BlitTrace = Keep;
  }
  void TearDown() override {
    enemy::BlitTrace = nullptr;
    blits = nullptr;
    for (LockMarker* set : AllMarkerSets()) {
      for (int i = 0; i < 9; ++i) set[i].locked = 0;
    }
    elSound::MidiOpen = 0;
    elDraw::TransitionCounter = elDraw::TransitionDir = elDraw::TransitionKind = 0;
    Scene = 2;
    StageFrameTest::TearDown();
  }
  static std::vector<LockMarker*> AllMarkerSets() {
    return {Boss4MarkersA, Boss4MarkersB, Boss5MarkersA, Boss5MarkersB, Boss6MarkersA,
            Boss6MarkersB, Boss7MarkersA, Boss7MarkersB, Boss8MarkersA, Boss8MarkersB};
  }

  std::vector<enemy::BlitRecord> drawn;
};

// ---------------------------------------------------------------- records

TEST_F(LateBossTest, ResetValues) {
  const float hp[] = {800, 1000, 1000, 1000, 1220};
  for (int b = 0; b < 5; ++b) {
    const BossState& s = *Bosses[b].state;
    EXPECT_EQ(s.hp, hp[b]) << Bosses[b].name;
    EXPECT_EQ(s.x, -500.0f) << Bosses[b].name;
    EXPECT_EQ(s.y, 2550.0f) << Bosses[b].name;
    EXPECT_EQ(s.scriptTimer, 0.0f) << Bosses[b].name;
    EXPECT_EQ(s.attackCounter, 0) << Bosses[b].name;
  }
  for (const BossIntro* in : {&Boss5Intro, &Boss7Intro}) {
    EXPECT_EQ(in->x, -2550.0f);
    EXPECT_EQ(in->y, 2550.0f);
    EXPECT_EQ(in->speed, 0.0f);
  }
}

// ---------------------------------------------------------------- flight paths

// One Script call from a given timer and position, with FrameTime 0.1 (the timer gains 1).
TEST_F(LateBossTest, FlightPathWindows) {
  struct Case {
    int boss;  // index into Bosses
    float timer, x, y;          // before the call
    float timerAfter, xAfter, yAfter;
  };
  const Case cases[] = {
      // Boss 4: the first window excludes 0; the glide; the last leg of the small diamond
      // then the set at 240; the set at 250 then the first step down; the loop to 80,
      // which lands in the set window [75, 90].
      {0, -1, -500, 2550, 0, -500, 2550},
      {0, 0, -500, 2550, 1, 640, 90},
      {0, 30, 640, 90, 31, 650.4f, 90},
      {0, 239, 10, 10, 240, 0, 100},
      {0, 249, 10, 10, 250, 0, 115},
      {0, 330, 10, 10, 80, 10, 10},
      {0, 80, 10, 10, 81, 240, 90},
      {0, 300, 0, 0, 301, -10, -20},
      // Boss 5: 60 itself does nothing; placed above the field; comes down; the loop to 151
      // lands in its parking window.
      {1, 59, -500, 2550, 60, -500, 2550},
      {1, 60, -500, 2550, 61, 130, -460},
      {1, 100, 130, -400, 101, 130, -390},
      {1, 240, 10, 10, 151, 10, 10},
      {1, 151, 10, 10, 152, 130, 0},
      {1, 210, 130, 0, 211, 120, -5},
      // Boss 6: the first window holds 0.
      {2, -1, -500, 2550, 0, 90, -360},
      {2, 100, 90, -300, 101, 90, -292},
      {2, 240, 10, 10, 151, 10, 10},
      {2, 151, 10, 10, 152, 90, 0},
      // Boss 7: the long diamond after the second set; loop to 145.
      {3, 60, -500, 2550, 61, 70, -400},
      {3, 100, 70, -300, 101, 70, -290.7f},
      {3, 240, 10, 10, 241, 70, 0},
      {3, 260, 70, 0, 261, 80, 5},
      {3, 330, 10, 10, 145, 10, 10},
      {3, 145, 10, 10, 146, 70, 0},
      // Boss 8: 0 leaves it waiting; between 74 and 75 it stands; 75 sets it; sways at 40.
      {4, -1, -500, 2550, 0, -500, 2550},
      {4, 40, 80, -300, 41, 80, -291.4f},
      {4, 74, 80, -30, 75, 80, 0},
      {4, 150, 80, 0, 151, 76, 0},
      {4, 220, 10, 10, 80, 10, 10},
      {4, 80, 10, 10, 81, 80, 0},
  };
  FrameTime = 0.1f;
  for (const Case& c : cases) {
    BossState& s = *Bosses[c.boss].state;
    s.scriptTimer = c.timer;
    s.x = c.x;
    s.y = c.y;
    Bosses[c.boss].script();
    const std::string at = std::string(Bosses[c.boss].name) + " from " + std::to_string(c.timer);
    EXPECT_FLOAT_EQ(s.scriptTimer, c.timerAfter) << at;
    EXPECT_NEAR(s.x, c.xAfter, 1e-3) << at;
    EXPECT_NEAR(s.y, c.yAfter, 1e-3) << at;
  }
}

TEST_F(LateBossTest, Boss8StandsStillBetween74And75) {
  FrameTime = 0.05f;
  Boss8State.scriptTimer = 74.0f;
  Boss8State.x = 80.0f;
  Boss8State.y = -30.0f;
  Boss8Script();
  EXPECT_FLOAT_EQ(Boss8State.scriptTimer, 74.5f);
  EXPECT_EQ(Boss8State.y, -30.0f);
}

// A whole cycle of each boss's loop comes back to where it started.
TEST_F(LateBossTest, EachLoopComesBackToItsStart) {
  struct Case {
    int boss;
    float start;  // a timer just after the loop's landing point
    float x, y;   // where every cycle starts
  };
  const Case cases[] = {{0, 81, 240, 90}, {1, 152, 130, 0}, {2, 152, 90, 0},
                        {3, 146, 70, 0},  {4, 81, 80, 0}};
  FrameTime = 0.1f;
  for (const Case& c : cases) {
    BossState& s = *Bosses[c.boss].state;
    s.scriptTimer = c.start - 1.0f;
    s.x = s.y = 0.0f;
    Bosses[c.boss].script();
    ASSERT_EQ(s.x, c.x) << Bosses[c.boss].name;
    ASSERT_EQ(s.y, c.y) << Bosses[c.boss].name;
    // Run until the timer is back at the landing point, then one call more.
    int calls = 0;
    do {
      Bosses[c.boss].script();
      ++calls;
    } while (s.scriptTimer != c.start - 1.0f && calls < 1000);
    Bosses[c.boss].script();
    EXPECT_LT(calls, 1000) << Bosses[c.boss].name;
    EXPECT_NEAR(s.x, c.x, 1e-3) << Bosses[c.boss].name;
    EXPECT_NEAR(s.y, c.y, 1e-3) << Bosses[c.boss].name;
  }
}

TEST_F(LateBossTest, IntroPicturesRiseAndPark) {
  struct Case {
    void (*script)();
    BossState* boss;
    BossIntro* intro;
    const int32_t* picture;
    int w, h;
    float x;
    float speed;
    float lastPlace;  // last timer of the placing window; the rise starts after lastPlace + 1
  };
  const Case cases[] = {
      {Boss5Script, &Boss5State, &Boss5Intro, &Boss5IntroPicture, 480, 480, 80, 400, 20},
      {Boss7Script, &Boss7State, &Boss7Intro, &Boss7Picture, 500, 400, 70, 2550, 13},
  };
  FrameTime = 0.1f;
  for (const Case& c : cases) {
    // The first call draws the picture at its waiting position, then places it.
    c.boss->scriptTimer = -1.0f;
    drawn.clear();
    c.script();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].x, -2550);
    EXPECT_EQ(drawn[0].y, 2550);
    EXPECT_EQ(drawn[0].picture, *c.picture);
    EXPECT_EQ(drawn[0].right, c.w);
    EXPECT_EQ(drawn[0].bottom, c.h);
    EXPECT_EQ(c.intro->x, c.x);
    EXPECT_EQ(c.intro->y, 480.0f);
    EXPECT_EQ(c.intro->speed, c.speed);
    // Between the windows nothing is drawn or moved.
    c.boss->scriptTimer = c.lastPlace;
    drawn.clear();
    c.script();
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(c.intro->y, 480.0f);
    // Rising: drawn where it stood, then moved up.
    drawn.clear();
    c.script();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].y, 480);
    EXPECT_NEAR(c.intro->y, 480.0f - c.speed * 0.1f, 1e-3);
    // Parked once below -480; x is put back on every call but y stays off the screen.
    while (c.intro->speed != 0.0f && c.boss->scriptTimer < 59.0f) c.script();
    EXPECT_EQ(c.intro->speed, 0.0f);
    EXPECT_EQ(c.intro->y, 2550.0f);
    if (c.boss->scriptTimer < 58.0f) {
      c.script();
      EXPECT_EQ(c.intro->x, c.x);
      EXPECT_EQ(c.intro->y, 2550.0f);
    }
  }
}

// ---------------------------------------------------------------- draw

TEST_F(LateBossTest, SmokeSpotsSlideDownFromTheirThresholds) {
  struct Spot {
    int x, y;
  };
  struct Case {
    int boss;
    float hp;
    std::vector<Spot> spots;  // with the boss at (100.7, 50.2) and smoke frame 2
  };
  const Case cases[] = {
      {0, 91, {}},
      {0, 90, {{220, 136}, {300, 136}}},
      {0, 70, {{220, 136}, {300, 136}, {140, 38}, {380, 38}}},
      {1, 61, {}},
      {1, 60, {{130, 126}, {370, 126}, {250, 206}}},
      {2, 71, {}},
      {2, 70, {{170, 126}, {410, 126}, {290, 206}}},
      {3, 90, {{250, 176}, {370, 176}}},
      {3, 1, {{250, 176}, {370, 176}, {190, 106}, {430, 106}}},
      {4, 90, {{280, 236}, {320, 236}}},
      {4, 70, {{280, 236}, {320, 236}, {220, 176}, {380, 176}}},
  };
  const int sizes[][2] = {{400, 300}, {380, 460}, {460, 400}, {500, 400}, {480, 400}};
  for (const Case& c : cases) {
    BossState& s = *Bosses[c.boss].state;
    s.x = 100.7f;
    s.y = 50.2f;
    s.hp = c.hp;
    s.frame = 2;
    s.hitFlag = 1;
    drawn.clear();
    Bosses[c.boss].draw();
    const std::string at = std::string(Bosses[c.boss].name) + " hp " + std::to_string(c.hp);
    ASSERT_EQ(drawn.size(), 1 + c.spots.size()) << at;
    EXPECT_EQ(drawn[0].x, 100) << at;
    EXPECT_EQ(drawn[0].right, sizes[c.boss][0]) << at;
    EXPECT_EQ(drawn[0].bottom, sizes[c.boss][1]) << at;
    for (size_t i = 0; i < c.spots.size(); ++i) {
      EXPECT_EQ(drawn[1 + i].x, c.spots[i].x) << at << " spot " << i;
      EXPECT_EQ(drawn[1 + i].y, c.spots[i].y) << at << " spot " << i;
      EXPECT_EQ(drawn[1 + i].picture, Zbak3bPicture) << at;
      EXPECT_EQ(drawn[1 + i].left, 160) << at;
    }
    EXPECT_EQ(s.hitFlag, 0) << at;
    EXPECT_EQ(s.frame, 3) << at;
  }
  // The smoke frame wraps after 9.
  Boss4State.frame = 9;
  Boss4Draw();
  EXPECT_EQ(Boss4State.frame, 0);
}

TEST_F(LateBossTest, SightsShowOverLockedMarkersOfTheDrawnSets) {
  struct Case {
    int boss;
    LockMarker* a;
    LockMarker* b;
    int last;        // last marker index
    bool showsSetA;  // bosses 4 and 5 show set A too
  };
  const Case cases[] = {
      {0, Boss4MarkersA, Boss4MarkersB, 2, true},  {1, Boss5MarkersA, Boss5MarkersB, 4, true},
      {2, Boss6MarkersA, Boss6MarkersB, 8, false}, {3, Boss7MarkersA, Boss7MarkersB, 4, false},
      {4, Boss8MarkersA, Boss8MarkersB, 4, false},
  };
  for (const Case& c : cases) {
    BossState& s = *Bosses[c.boss].state;
    s.x = 300.0f;  // the sights stand on the markers, wherever the boss is
    s.y = 100.0f;
    // Nothing locked: only the body.
    drawn.clear();
    Bosses[c.boss].draw();
    EXPECT_EQ(drawn.size(), 1u) << Bosses[c.boss].name;
    c.a[1] = {11, 12, 1, 0};
    c.b[0] = {21, 22, 1, 0};
    c.b[c.last] = {31, 32, 1, 0};
    drawn.clear();
    Bosses[c.boss].draw();
    std::vector<std::pair<int, int>> sights;
    for (size_t i = 1; i < drawn.size(); ++i) {
      EXPECT_EQ(drawn[i].picture, LockMarkerPicture);
      EXPECT_EQ(drawn[i].right, 60);
      EXPECT_EQ(drawn[i].bottom, 60);
      sights.emplace_back(drawn[i].x, drawn[i].y);
    }
    std::vector<std::pair<int, int>> expected{{21, 22}};
    if (c.showsSetA) expected.emplace_back(11, 12);
    expected.emplace_back(31, 32);
    EXPECT_EQ(sights, expected) << Bosses[c.boss].name;
    EXPECT_EQ(c.b[0].locked, 1) << "markers are only read";
  }
}

// ---------------------------------------------------------------- defeat

TEST_F(LateBossTest, DefeatPaysItsBonusStopsTheMusicAndChangesTheSceneWhateverTheCourse) {
  struct Case {
    int boss;
    int64_t bonus;
    int scene;
    int transition;
    int spreadX, spreadY;
  };
  const Case cases[] = {{0, 4000, 10, 30, 440, 320}, {1, 5000, 7, 30, 380, 320},
                        {2, 6000, 8, 30, 460, 330},  {3, 7000, 10, 60, 500, 350},
                        {4, 8000, 10, 60, 480, 320}};
  for (const Case& c : cases) {
    for (int flag = 0; flag < 3; ++flag) {
      BossReset();
      CourseFlags[0] = CourseFlags[1] = CourseFlags[2] = 0;
      CourseFlags[flag] = 1;
      Scene = 2;
      IntroFlag = 0;
      Lives = 3;
      Score = 0;
      elDraw::TransitionCounter = 0;
      elSound::MidiOpen = 1;
      music.log.clear();
      BossState& s = *Bosses[c.boss].state;
      s.x = 200.0f;
      s.y = 50.0f;
      s.hp = 0.0f;
      FrameTime = 0.1f;  // the defeat timer gains 1 per frame
      int frames = 0;
      int64_t paid = 0;
      bool stoppedEarly = false;
      while (IntroFlag == 0 && frames < 100) {
        const int64_t before = Score;
        const float timer = s.defeatTimer;
        if (timer < 49.0f && elSound::MidiOpen == 0) stoppedEarly = true;
        Bosses[c.boss].defeat();
        if (IntroFlag == 0) paid += Score - before;
        ++frames;
        if (frames == 1) {
          // The first frame places the big explosions about the boss.
          ExplosionSlot* const big[] = {Boss4BigBlasts, Boss5BigBlasts, Boss6BigBlasts,
                                        Boss7BigBlasts, Boss8BigBlasts};
          for (int i = 0; i < 8; ++i) {
            const ExplosionSlot& x = big[c.boss][i];
            EXPECT_GE(x.x, 200.0f - 100.0f);
            EXPECT_LT(x.x, 200.0f - 100.0f + c.spreadX);
            EXPECT_GE(x.y, 50.0f);
            EXPECT_LT(x.y, 50.0f + c.spreadY);
          }
        }
      }
      const std::string at = std::string(Bosses[c.boss].name) + " flag " + std::to_string(flag);
      EXPECT_EQ(frames, 71) << at << ": the end comes once the timer passes 70";
      EXPECT_FALSE(stoppedEarly) << at;
      EXPECT_EQ(elSound::MidiOpen, 0) << at;
      EXPECT_EQ(paid, 3 * c.bonus * 39) << at << ": paid on timers 21 to 59";
      EXPECT_EQ(Scene, c.scene) << at;
      EXPECT_EQ(elDraw::TransitionKind, 3) << at;
      EXPECT_EQ(elDraw::TransitionCounter, c.transition) << at;
      EXPECT_GT(s.hp, 0.0f) << at << ": the boss reset gave the record its hit points back";
      EXPECT_EQ(s.defeatTimer, 0.0f) << at;
    }
  }
}

TEST_F(LateBossTest, DrawDoesNothingOfTheDefeatWhileTheBossLives) {
  for (const Boss& b : Bosses) {
    b.state->hp = 1.0f;
    b.state->defeatTimer = 80.0f;
    b.draw();
    EXPECT_EQ(IntroFlag, 0) << b.name;
    EXPECT_EQ(Scene, 2) << b.name;
  }
}

// ---------------------------------------------------------------- hit table

TEST_F(LateBossTest, HitTableHoldsTheFiveLateBossesAfterBoss3WithTheirUpBoxes) {
  struct Case {
    HitKind kind;
    BossState* state;
  };
  const Case cases[] = {{HitKind::Boss4, &Boss4State}, {HitKind::Boss5, &Boss5State},
                        {HitKind::Boss6, &Boss6State}, {HitKind::Boss7, &Boss7State},
                        {HitKind::Boss8, &Boss8State}};
  for (const Case& c : cases) {
    const auto row = std::find_if(HitTable.begin(), HitTable.end(),
                                  [&c](const HitRow& r) { return r.kind == c.kind; });
    ASSERT_NE(row, HitTable.end()) << static_cast<int>(c.kind);
    EXPECT_EQ(row->slots, 1);
    EXPECT_EQ(row->cells[0].box.y0, 10);
    EXPECT_EQ(row->cells[0].k, 60.0f);
    c.state->hitFlag = 0;
    row->hit(0);
    EXPECT_EQ(c.state->hitFlag, 1);
  }
}

TEST_F(LateBossTest, HitTableCellsOfTheLateBossesHaveTheirBoxesPointsAndDamageInEveryGroup) {
  CheckLateBossHitCells();
}

}  // namespace
