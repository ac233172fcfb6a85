// The title, the course select and the ending: their keys, their pictures on the back buffer,
// the ending's clock phases, parade, music and return to the title.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "support/scenes.h"
#include "tools/assetgen/title_text.h"

using namespace scenetest;

namespace {

// Counts log entries whose first word is part: an entry equal to it, or one starting with part and
// a space, so "play" counts "play" and "play x" but never "playing".
int CountOf(const std::vector<std::string>& log, const std::string& part) {
  int n = 0;
  for (const std::string& line : log)
    // The command is the entry's first word; the file name after "open" may hold any word.
    if (line == part || line.rfind(part + " ", 0) == 0) n++;
  return n;
}

}  // namespace

// ---------------------------------------------------------------- title

TEST_F(SceneTest, TitleEntrySetsTheMenuDefaults) {
  // Each field starts away from the value the entry should give, so every expectation below shows
  // a reset and not a value left as it was; TitleCounter 300 comes back as 1.
  SimpleBackground = 1;
  EffectMode = 1;
  Facing = 2;
  CourseFlags[0] = 0;
  CourseFlags[2] = 1;
  MouseControl = 1;
  KeyboardControl = 0;
  TitleCounter = 300;
  SceneChanged = 1;
  TitleScene();
  EXPECT_EQ(TitleCounter, 1);
  EXPECT_EQ(SimpleBackground, 0);
  EXPECT_EQ(EffectMode, 0);
  EXPECT_EQ(Facing, 0);
  EXPECT_EQ(CourseFlags[0] + CourseFlags[1] + CourseFlags[2], 0);
  EXPECT_EQ(MouseControl, 0);
  EXPECT_EQ(KeyboardControl, 1);
  EXPECT_EQ(Scene, 1);
}

TEST_F(SceneTest, TitleShowsItsPictureFor460FramesThenOneBlackFrame) {
  SceneChanged = 1;
  TitleScene();
  SceneChanged = 0;
  // A point 5 pixels inside the top-left corner of the picture, which starts at x 80.
  const int x = 80 + 5, y = screen::ScenePictureY + 5;
  int shown = 0, black = 0;
  // The entry call above was frame 1, so the loop covers frames 2 to 2·TitleCycle; the only
  // multiples of TitleCycle there are TitleCycle and 2·TitleCycle, the two black frames counted
  // below, and each of the 2·TitleCycle − 1 calls is either shown or black.
  for (int frame = 2; frame <= 2 * TitleCycle; ++frame) {
    TitleScene();
    if (BackPixel(x, y) == TitleColor) {
      shown++;
    } else {
      EXPECT_EQ(BackPixel(x, y), 0) << "frame " << frame;
      EXPECT_EQ(frame % TitleCycle, 0) << "black frame " << frame;
      black++;
    }
  }
  EXPECT_EQ(black, 2);
  EXPECT_EQ(shown, 2 * TitleCycle - 1 - black);
  // The picture covers 640 by 480 from x 80: nothing left of it or below it.
  TitleScene();
  EXPECT_EQ(BackPixel(79, y), 0);
  EXPECT_EQ(BackPixel(80, screen::ScenePictureY), TitleColor);
  EXPECT_EQ(BackPixel(719, screen::ScenePictureY + 479), TitleColor);
  EXPECT_EQ(BackPixel(720, y), 0);
}

TEST_F(SceneTest, TitleSleeps20MsPerFrame) {
  const uint64_t before = clock.Counter();
  TitleScene();
  EXPECT_EQ(clock.Counter() - before, 20000u);
}

// A start key's code and its name; the name labels the instance and, upper-cased, must appear
// among the keys in the title's hint.
struct StartKeyCase {
  int key;
  const char* name;
};

class TitleStartKey : public SceneTest, public ::testing::WithParamInterface<StartKeyCase> {};

TEST_P(TitleStartKey, StartsANewGameAndTheCourseSelectWithAKind2Transition) {
  // Leftovers of a played game; a start key must replace each with a new game's value, except
  // HiScore, which carries over.
  Score = 12345;
  Lives = 3;
  BombStock = 0;
  WeaponLevel1 = 1;
  Facing = 0;
  SimpleBackground = 1;
  DifficultyLevel = 7;
  DifficultyBoost = 3;
  HiScore = 77777;
  elSystem::LastKey = GetParam().key;
  TitleScene();
  // Scene 11 is the course select; the kind-2 transition starts full, its counter at its length of
  // 26, with direction -1.
  EXPECT_EQ(Scene, 11);
  EXPECT_EQ(PrevScene, 0);
  EXPECT_EQ(elDraw::TransitionKind, 2);
  EXPECT_EQ(elDraw::TransitionLength, 26);
  EXPECT_EQ(elDraw::TransitionCounter, 26);
  EXPECT_EQ(elDraw::TransitionDir, -1);
  // The key is consumed here, so the course select does not receive it as well.
  EXPECT_EQ(elSystem::LastKey, 0);
  EXPECT_EQ(Facing, 1);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(Lives, 999);
  EXPECT_EQ(BombStock, 5);
  EXPECT_EQ(WeaponLevel1, 0);
  EXPECT_EQ(SimpleBackground, 0);
  EXPECT_EQ(DifficultyLevel, 1);
  EXPECT_EQ(DifficultyBoost, 0);
  EXPECT_EQ(HiScore, 77777);
  // The frame just presented is what the transition dissolves from.
  EXPECT_EQ(elDraw::ObjectSurface(elDraw::ScreenSlot)->Row(screen::ScenePictureY + 5)[85],
            TitleColor);
}

// The title picture's hint says which keys start a game and with how many ships: "<key> OR
// <key> : START WITH <n> SHIPS". Each start key is named there and gives the ships it states.
TEST_P(TitleStartKey, TheTitleHintNamesThisKeyAndTheShipsItGives) {
  const std::string hint = assetgen::TitleStartHint;
  const size_t colon = hint.find(" : ");
  ASSERT_NE(colon, std::string::npos) << hint;
  std::vector<std::string> keys;
  // Splits the text before the colon at each " OR ": for "A OR B : ..." the first turn finds " OR
  // " at 1 and takes "A", then from 5 finds none before the colon and takes "B" up to it, and from
  // becomes the colon to stop.
  for (size_t from = 0; from < colon;) {
    const size_t or_ = hint.find(" OR ", from);
    const size_t end = or_ == std::string::npos || or_ > colon ? colon : or_;
    keys.push_back(hint.substr(from, end - from));
    from = end == colon ? colon : end + 4;
  }
  std::string name = GetParam().name;
  // Upper-cased through unsigned char, since toupper on a negative char is undefined; the hint's
  // keys are compared as written there.
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  EXPECT_NE(std::find(keys.begin(), keys.end(), name), keys.end()) << hint;
  const std::string with = "START WITH ";
  const size_t at = hint.find(with, colon);
  ASSERT_NE(at, std::string::npos) << hint;
  const int ships = std::stoi(hint.substr(at + with.size()));
  Lives = 3;
  elSystem::LastKey = GetParam().key;
  TitleScene();
  EXPECT_EQ(Lives, ships) << hint;
}

// 13 is Enter's key code and 'P' the upper-case letter; the lambda names each instance after its
// name field.
INSTANTIATE_TEST_SUITE_P(EnterAndP, TitleStartKey,
                         ::testing::Values(StartKeyCase{13, "Enter"}, StartKeyCase{'P', "P"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneTest, TitleIgnoresOtherKeysLeftInLastKey) {
  // Space, M, F1 (112) and K, keys the course select acts on, change nothing on the title and are
  // left unconsumed in LastKey.
  for (int key : {32, int('M'), 112, int('K')}) {
    elSystem::LastKey = key;
    TitleScene();
    EXPECT_EQ(Scene, 1) << key;
    EXPECT_EQ(elSystem::LastKey, key) << key;
    EXPECT_EQ(elDraw::TransitionCounter, 0) << key;
  }
}

// ---------------------------------------------------------------- course select

TEST_F(SceneTest, CourseSelectShowsItsLayerThroughTheBlackOfItsPicture) {
  // A hole of black (the colour key) in the middle of the course picture.
  platform::Surface* level = elDraw::ObjectSurface(LevelPicture);
  // The hole covers picture x 100 to 299 and y 200 to 279, which on screen, with the picture at x
  // 80, is x 180 to 379 from ScenePictureY + 200.
  for (int y = 200; y < 280; ++y)
    for (int x = 100; x < 300; ++x) level->Row(y)[x] = 0;
  CourseSelectScene();
  const int top = screen::ScenePictureY;
  // (130, top + 50) lies outside the hole and shows the picture; (230, top + 240) lies inside it
  // and shows the Back2 layer beneath.
  EXPECT_EQ(BackPixel(80 + 50, top + 50), LevelColor);
  EXPECT_EQ(BackPixel(80 + 150, top + 240), Back2Color);
  // The layer lies at the left edge in the band of its row, under and beside the picture.
  EXPECT_EQ(BackPixel(10, screen::Back2Row + 10), Back2Color);
  // The layer's first entry sits on Back2Row and starts left of x 0, which is why x 10 in its band
  // is covered.
  EXPECT_EQ(Back2LayerTable[0].y, static_cast<float>(screen::Back2Row));
  EXPECT_LT(Back2LayerTable[0].x, 0.0f);
}

// A course key's code and the index of the one CourseFlags entry it should leave set.
struct CourseCase {
  int key;
  int course;
};

class CourseKey : public SceneTest, public ::testing::WithParamInterface<CourseCase> {};

TEST_P(CourseKey, ChoosesOneCourseAndStartsStage1WithAKind3Transition) {
  // Every flag set first, so the result shows the other two being cleared; the other fields hold a
  // played game's values.
  CourseFlags[0] = CourseFlags[1] = CourseFlags[2] = 1;
  Score = 500;
  Lives = 4;
  DifficultyLevel = 3;
  SimpleBackground = 1;
  elSystem::LastKey = GetParam().key;
  CourseSelectScene();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(CourseFlags[i], i == GetParam().course ? 1 : 0) << i;
  EXPECT_EQ(Scene, 2);
  EXPECT_EQ(PrevScene, 0);
  EXPECT_EQ(elDraw::TransitionKind, 3);
  EXPECT_EQ(elDraw::TransitionCounter, 26);
  EXPECT_EQ(elSystem::LastKey, 0);
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(Lives, 999);
  EXPECT_EQ(DifficultyLevel, 1);
  // The choice of simple backgrounds made on this screen survives the start.
  EXPECT_EQ(SimpleBackground, 1);
}

// F1, F2 and F3 arrive as 112, 113 and 114 and pick courses 0, 1 and 2.
INSTANTIATE_TEST_SUITE_P(F1F2F3, CourseKey,
                         ::testing::Values(CourseCase{112, 0}, CourseCase{113, 1},
                                           CourseCase{114, 2}));

TEST_F(SceneTest, CourseSelectModeKeysStayOnTheScreen) {
  struct Case {
    int key;
    int mouse, keyboard, simple;
  };
  // M sets mouse control and clears keyboard control, K does the reverse, and space sets simple
  // backgrounds while leaving the control as it was; none leaves the screen.
  const Case cases[] = {{'M', 1, 0, 0}, {'K', 0, 1, 0}, {32, 0, 1, 1}};
  for (const Case& c : cases) {
    MouseControl = 0;
    KeyboardControl = 1;
    SimpleBackground = 0;
    elSystem::LastKey = c.key;
    CourseSelectScene();
    EXPECT_EQ(MouseControl, c.mouse) << c.key;
    EXPECT_EQ(KeyboardControl, c.keyboard) << c.key;
    EXPECT_EQ(SimpleBackground, c.simple) << c.key;
    EXPECT_EQ(elSystem::LastKey, 0) << c.key;
    EXPECT_EQ(Scene, 1) << c.key;
    EXPECT_EQ(elDraw::TransitionCounter, 0) << c.key;
  }
}

TEST_F(SceneTest, MouseControlChosenOnTheCourseSelectPlacesTheShipOnTheMouse) {
  elSystem::LastKey = 'M';
  CourseSelectScene();
  elSystem::MouseX = 333;
  elSystem::MouseY = 222;
  elSystem::LastKey = 112;
  CourseSelectScene();
  // 333 − 40 = 293 and 222 − 30 = 192: the ship goes to the mouse point less 40 in x and 30 in y.
  EXPECT_FLOAT_EQ(PlayerX, 293.0f);
  EXPECT_FLOAT_EQ(PlayerY, 192.0f);
}

// ---------------------------------------------------------------- ending

TEST_F(SceneTest, EndingStartsItsMusicOnItsFirstFrameOnly) {
  // SceneChanged 1 marks this call as the ending's first frame, the one that opens and plays its
  // music.
  Scene = PrevScene = 10;
  SceneChanged = 1;
  EndingScene();
  ASSERT_EQ(CountOf(music.log, "open"), 1);
  EXPECT_NE(music.log[0].find("MIDI/TVXEND.MID"), std::string::npos) << music.log[0];
  EXPECT_EQ(CountOf(music.log, "play"), 1);
  SceneChanged = 0;
  // Ten more frames with SceneChanged 0 open nothing more, while StageFrameCounter counts all
  // eleven calls.
  for (int i = 0; i < 10; ++i) EndingScene();
  EXPECT_EQ(CountOf(music.log, "open"), 1);
  EXPECT_EQ(StageFrameCounter, 11);
}

TEST_F(SceneTest, EndingEntryRestartsItsClockAndBanner) {
  // Stale values the entry must replace: the clock restarts at 20 frames' worth of FrameTime and
  // the banner at 30.
  StageClock = 900.0f;
  EndingBannerHeight = 200.0f;
  SceneChanged = 1;
  EndingScene();
  EXPECT_FLOAT_EQ(StageClock, 20.0f * FrameTime);
  EXPECT_FLOAT_EQ(EndingBannerHeight, 30.0f);
}

TEST_F(SceneTest, EndingShowsEachPartInItsClockRange) {
  enum Part { Greeting, Parade, Closing, Credits, Nothing };
  struct Case {
    float clock;
    Part part;
  };
  // Each part holds from its first whole number to its last: 470 is greeting, 471 parade, and the
  // half-way clocks 470.5, 1500.5 and 2000.5 fall between parts and draw nothing, as does -1.
  const Case cases[] = {{1.0f, Greeting},      {470.0f, Greeting},   {470.5f, Nothing},
                        {471.0f, Parade},      {1500.0f, Parade},    {1500.5f, Nothing},
                        {1501.0f, Closing},    {2000.0f, Closing},   {2000.5f, Nothing},
                        {2001.0f, Credits},    {2500.0f, Credits},   {-1.0f, Nothing}};
  const int top = screen::ScenePictureY;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.clock);
    HideStars();
    // Boss 1 stands on screen, active, so that a parade frame draws it.
    EndingParade[0] = ParadeRecord{100, 0, 300.0f, static_cast<float>(screen::ParadeY), 0, 0, 0, 1};
    PlayerX = -500.0f;
    EndingFrameAt(c.clock);
    const bool greeting = BackPixel(255, screen::GreetingY + 5) == GreetingColor;
    const bool layers = BackPixel(5, screen::Back1uRow + 200) != 0;
    const bool boss = BackPixel(310, screen::ParadeY + 10) == BossColors[0];
    const bool closing = BackPixel(85, top + 5) == ClosingColor;
    const bool credits = AnyOf(NavyColor, 360, screen::CreditTopY, 560, screen::CreditTopY + 140);
    EXPECT_EQ(greeting, c.part == Greeting);
    EXPECT_EQ(layers, c.part == Greeting || c.part == Parade);
    EXPECT_EQ(boss, c.part == Parade);
    EXPECT_EQ(closing, c.part == Closing);
    EXPECT_EQ(credits, c.part == Credits);
    if (c.part == Nothing) {
      EXPECT_FALSE(AnyLit(0, 0, 800, screen::Height));
    }
    EXPECT_EQ(Scene, 1);  // still the scene it was; none of these clocks leaves
  }
}

TEST_F(SceneTest, EndingCreditsAreSevenLinesTwentyPixelsApart) {
  EndingFrameAt(2100.0f);
  for (int i = 0; i < CreditLineCount; ++i) {
    const int y = screen::CreditTopY + 20 * i;
    EXPECT_TRUE(AnyOf(NavyColor, 360, y, 700, y + 14)) << "line " << i;
    EXPECT_TRUE(AnyOf(0xFFFF, 360, y, 700, y + 14)) << "line " << i;
    // Nothing drawn in x 300 to 359, left of where the lines begin at 360.
    EXPECT_FALSE(AnyLit(300, y, 359, y + 14)) << "line " << i;
  }
  EXPECT_FALSE(AnyLit(360, screen::CreditTopY + 140, 700, screen::CreditTopY + 160));
}

TEST_F(SceneTest, EndingReturnsToTheTitleAtItsEndKeepingTheFinishedGame) {
  Scene = PrevScene = 10;
  Score = 4321;
  Lives = 111;
  StageFrameCounter = 50;
  EndingFrameAt(2500.0f);
  EXPECT_EQ(Scene, 10);
  // One step past the credits returns to the title: the finished game's score and lives stay, the
  // stage state is reset, there is no transition and the music is not stopped.
  EndingFrameAt(2501.0f);
  EXPECT_EQ(Scene, 1);
  EXPECT_EQ(PrevScene, 0);
  EXPECT_EQ(Score, 4321);
  EXPECT_EQ(Lives, 111);
  EXPECT_EQ(StageFrameCounter, 0);  // StageReset ran
  EXPECT_EQ(elDraw::TransitionCounter, 0);
  EXPECT_EQ(CountOf(music.log, "stop"), 0);
}

TEST_F(SceneTest, EndingSpaceReturnsToTheTitleWithANewGame) {
  Scene = PrevScene = 10;
  Score = 4321;
  Lives = 111;
  BombStock = 1;
  elSystem::LastKey = 32;
  EndingFrameAt(800.0f);
  EXPECT_EQ(Scene, 1);
  EXPECT_EQ(PrevScene, 0);
  // Unlike the timed return, space mid-parade starts a new game: score 0, 999 lives, 5 bombs.
  EXPECT_EQ(Score, 0);
  EXPECT_EQ(Lives, 999);
  EXPECT_EQ(BombStock, 5);
  EXPECT_EQ(elSystem::LastKey, 32);  // left for the title, which ignores it
  EXPECT_EQ(CountOf(music.log, "stop"), 0);
}

TEST_F(SceneTest, EndingBannerGrowsOnlyWhileTimeUp) {
  EndingBannerHeight = 30.0f;
  EndingFrameAt(100.0f);
  EXPECT_FLOAT_EQ(EndingBannerHeight, 30.0f);
  TimeUp = 1;
  FrameTime = 0.5f;
  // The same clock both times: only TimeUp differs, and with FrameTime 0.5 it adds 15 to the
  // banner.
  EndingFrameAt(100.0f);
  EXPECT_FLOAT_EQ(EndingBannerHeight, 45.0f);
}

// ---------------------------------------------------------------- parade

TEST_F(SceneTest, ParadeRecordsEnterAtTheirCountsAndPositions) {
  struct Entry {
    int record;
    int count;
    float x, y;
  };
  const float py = static_cast<float>(screen::ParadeY);
  const Entry entries[] = {{0, 10, 800, py},    {1, 1000, 800, py},  {2, 2000, 800, py},
                           {3, 3000, 100, -380}, {4, 4000, 130, -460}, {5, 5000, 100, -460},
                           {6, 6000, 70, -400},  {7, 7000, 80, -380}};
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.record);
    // Every record starts parked two short of the entry count, so the first tick leaves it one
    // short and inactive and the second reaches the count: record 0 goes 8, 9, then 10 and enters
    // at (800, ParadeY).
    for (ParadeRecord& r : EndingParade) r = ParadeRecord{e.count - 2, 0, -500, 2550, 0, 0, 0, 0};
    EndingParadeTick();
    EXPECT_EQ(EndingParade[e.record].active, 0);
    EndingParadeTick();
    EXPECT_EQ(EndingParade[e.record].active, 1);
    EXPECT_FLOAT_EQ(EndingParade[e.record].x, e.x);
    EXPECT_FLOAT_EQ(EndingParade[e.record].y, e.y);
    // All records share the starting counter, so only the one whose count was reached may enter.
    for (int i = 0; i < ParadeCount; ++i)
      if (i != e.record) {
        EXPECT_EQ(EndingParade[i].active, 0) << i;
      }
  }
}

TEST_F(SceneTest, ParadeCountersWrapAt8001) {
  // 8000 + 1 = 8001 wraps to 0 on the same tick.
  for (ParadeRecord& r : EndingParade) r.counter = 8000;
  EndingParadeTick();
  for (const ParadeRecord& r : EndingParade) EXPECT_EQ(r.counter, 0);
}

TEST_F(SceneTest, ParadeRecordStandsOneFrameThenCrossesAt178AndParksPastMinus420) {
  FrameTime = 0.1f;
  EndingParade[0] = ParadeRecord{9, 0, -500, 2550, 0, 0, 0, 0};
  EndingParadeTick();
  // Counter 9 ticks to 10, record 0's entry count; that frame's move leaves it at 800, and the
  // next moves it 178 × 0.1 = 17.8.
  EndingParadeMove();
  EXPECT_FLOAT_EQ(EndingParade[0].x, 800.0f);
  EndingParadeMove();
  EXPECT_FLOAT_EQ(EndingParade[0].x, 800.0f - 17.8f);
  // From -410 one step of 17.8 crosses -420; the record is then parked back at (-500, 2550),
  // inactive.
  EndingParade[0].x = -410.0f;
  EndingParadeMove();  // -427.8: past the exit
  EXPECT_EQ(EndingParade[0].active, 0);
  EXPECT_FLOAT_EQ(EndingParade[0].x, -500.0f);
  EXPECT_FLOAT_EQ(EndingParade[0].y, 2550.0f);
}

TEST_F(SceneTest, ParadeDrawsTheThreeBossesOnlyWhileActive) {
  // Bosses at x 10, 270 and 530, 260 apart on the parade row; record 1 is inactive.
  for (int i = 0; i < 3; ++i)
    EndingParade[i] = ParadeRecord{0, 0, 10.0f + 260.0f * i, static_cast<float>(screen::ParadeY), 0,
                                   0, 0, i == 1 ? 0 : 1};
  // Records 3 to 7 are never drawn, even when active on screen.
  EndingParade[3] = ParadeRecord{0, 0, 0.0f, static_cast<float>(screen::PlayTop), 0, 0, 0, 1};
  elDraw::Clear();
  EndingParadeDraw();
  const int y = screen::ParadeY + 150;
  EXPECT_EQ(BackPixel(15, y), BossColors[0]);
  EXPECT_EQ(BackPixel(275, y), BossColors[0]);  // boss 1 is 400 wide; boss 2 is not drawn
  EXPECT_EQ(BackPixel(535, y), BossColors[2]);
  EXPECT_EQ(BackPixel(5, screen::PlayTop + 2), 0);
}

TEST_F(SceneTest, ParadeCrossingTakesAboutSevenSecondsPerBoss) {
  // The parade part of the ending at 60 frames per second: boss 1 enters on the 10th frame,
  // crosses the screen and is gone before boss 2 enters on the 1000th.
  FrameTime = 1.0f / 60.0f;
  int gone = -1;
  for (int frame = 1; frame <= 1000; ++frame) {
    EndingParadeTick();
    EndingParadeMove();
    if (frame > 10 && gone < 0 && EndingParade[0].active == 0) gone = frame;
  }
  // 1220 pixels, from 800 to past -420, at 178/60 a frame take 412 moves after the standing entry
  // frame: 412/60 ≈ 6.87 s against 1220/178 ≈ 6.85 s, inside the 0.05 s allowed.
  EXPECT_NEAR((gone - 10) / 60.0, 1220.0 / 178.0, 0.05);
  // Record 1 enters on frame 1000, and that frame's move leaves it standing at 800.
  EXPECT_EQ(EndingParade[1].active, 1);
  EXPECT_FLOAT_EQ(EndingParade[1].x, 800.0f);
}
