// Stages 4 to 8: the entry block (music, clock, layer), the star field of the simple
// background, and the pause with its continue (stage 7 leaves 3 bombs).
#include <algorithm>
#include <filesystem>
#include <string>

#include "game/background.h"
#include "support/stage.h"

namespace {

struct StageCase {
  const char* name;
  void (*run)();
  const char* music;  // nullptr: the stage starts no music
  float rate;         // clock units per second
  const char* layer;  // the layer routine of the full background
  int starRange, starBase;  // the star field of the simple background
};

const StageCase Stages[] = {
    {"stage 4", Stage4Run, "KPW4.MID", 16.0f, "Back1LayerDraw", 200, 150},
    {"stage 5", Stage5Run, "KPW5.MID", 14.0f, "Stage5LayerDraw", 220, 200},
    {"stage 6", Stage6Run, "KPW6.MID", 13.0f, "Stage6LayerDraw", 180, 180},
    {"stage 7", Stage7Run, "KPW7.MID", 20.0f, "Stage7LayerDraw", 200, 200},
    {"stage 8", Stage8Run, nullptr, 20.0f, "Stage8LayerDraw", 300, 300},
};

class StageEntryTest : public StageFrameTest {
protected:
  // The song the music player was last asked to open and then play ("" for none).
  std::string SongStarted() const {
    std::string opened, song;
    for (const std::string& line : music.log) {
      if (line.rfind("open ", 0) == 0) {
        std::string path = line.substr(5);
        path.erase(std::remove(path.begin(), path.end(), '"'), path.end());
        opened = std::filesystem::path(path).filename().string();
      } else if (line.rfind("play", 0) == 0) {
        song = opened;
      }
    }
    return song;
  }
};

TEST_F(StageEntryTest, FirstFrameStartsTheMusicTheClockAndTheLayer) {
  for (const StageCase& s : Stages) {
    music.log.clear();
    StageClock = 0.0f;
    IntroFlag = 0;
    SceneChanged = 1;
    FrameTime = 0.05f;
    const CallList first = Frame(s.run);
    if (s.music) {
      ASSERT_FALSE(first.empty());
      EXPECT_EQ(first.front(), "elSound::PlayMidi") << s.name;
      EXPECT_EQ(SongStarted(), s.music) << s.name;
    } else {
      EXPECT_FALSE(Has(first, "elSound::PlayMidi")) << s.name;
      EXPECT_TRUE(music.log.empty()) << s.name;
    }
    EXPECT_EQ(Between(first, "elDraw::Clear", "BombDraw"),
              (s.run == Stage4Run ? CallList{"Back1LayerDraw", "StarFieldDraw"}
                                  : CallList{s.layer}))
        << s.name;
    EXPECT_FLOAT_EQ(StageClock, s.rate * 0.05f) << s.name;
    EXPECT_EQ(IntroFlag, 1) << s.name;
    // Later frames start no music; the flag falls once the clock reaches 16.
    SceneChanged = 0;
    StageClock = 15.99f;
    EXPECT_FALSE(Has(Frame(s.run), "elSound::PlayMidi")) << s.name;
    EXPECT_EQ(IntroFlag, 0) << s.name;
  }
}

// The entry block runs before the pause test: a stage entered while paused still starts its
// music, and draws nothing.
TEST_F(StageEntryTest, EntryComesBeforeThePause) {
  SceneChanged = 1;
  Pause = 1;
  EXPECT_EQ(Frame(Stage4Run), CallList{"elSound::PlayMidi"});
  EXPECT_EQ(IntroFlag, 1);
  EXPECT_EQ(SongStarted(), "KPW4.MID");
  Pause = 0;
}

// With the simple background only the star field is drawn, with the stage's own range and
// base: every star sent back to the right edge gets a speed in [base, base + range).
TEST_F(StageEntryTest, SimpleBackgroundDrawsTheStarFieldWithTheStagesSpeeds) {
  SimpleBackground = 1;
  FrameTime = 0.0f;
  for (const StageCase& s : Stages) {
    for (StarRecord& star : StarTable) star.x = -10.0f;  // all due to come back this frame
    EXPECT_EQ(Between(Frame(s.run), "elDraw::Clear", "BombDraw"), CallList{"StarFieldDraw"})
        << s.name;
    float low = 1e9f, high = -1e9f;
    for (const StarRecord& star : StarTable) {
      low = std::min(low, star.speed);
      high = std::max(high, star.speed);
    }
    EXPECT_GE(low, static_cast<float>(s.starBase)) << s.name;
    EXPECT_LT(high, static_cast<float>(s.starBase + s.starRange)) << s.name;
    EXPECT_GT(high, static_cast<float>(s.starBase + s.starRange / 2)) << s.name;
  }
}

TEST_F(StageEntryTest, ContinueAtThePromptLeavesFiveBombsAndThreeInStage7) {
  for (const StageCase& s : Stages) {
    Pause = 1;
    GameOver = 1;
    elSystem::LastKey = 89;  // 'Y'
    BombStock = 0;
    Lives = -5;
    Score = 1234;
    PlayerAlive = 0;
    IntroFlag = 1;
    EXPECT_TRUE(Frame(s.run).empty()) << s.name;  // nothing drawn or presented
    EXPECT_EQ(BombStock, s.run == Stage7Run ? 3 : 5) << s.name;
    EXPECT_EQ(Pause, 0) << s.name;
    EXPECT_EQ(GameOver, 0) << s.name;
    EXPECT_EQ(Lives, 111) << s.name;
    EXPECT_EQ(Score, 0) << s.name;
    EXPECT_EQ(PlayerAlive, 1) << s.name;
    EXPECT_EQ(PlayerInvincible, 1) << s.name;
    EXPECT_EQ(IntroFlag, 0) << s.name;
  }
  // Any other key, or Y while only paused, continues nothing.
  Pause = 1;
  GameOver = 0;
  BombStock = 0;
  Frame(Stage7Run);
  EXPECT_EQ(Pause, 1);
  EXPECT_EQ(BombStock, 0);
  Pause = 0;
  elSystem::LastKey = 0;
}

}  // namespace
