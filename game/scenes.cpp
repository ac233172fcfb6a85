// The title, the course select, the ending with its parade and credits, and the second
// title that nothing reaches.
#include "game/scenes.h"

#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "engine/elSystem.h"
#include "game/background.h"
#include "game/game.h"
#include "game/player.h"
#include "game/stage.h"
#include "platform/clock.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/screen.h"

namespace {

// Keys these scenes answer (the window's key numbers).
constexpr int KeyEnter = 13;
constexpr int KeySpace = 32;
constexpr int KeyF1 = 112;
constexpr int KeyF2 = 113;
constexpr int KeyF3 = 114;
constexpr int KeyF5 = 116;
constexpr int KeyF6 = 117;

// The title and the course select give the processor back for this long per frame.
constexpr uint32_t MenuSleepMs = 20;
constexpr uint32_t AltTitleSleepMs = 5;

// Scene numbers and the transitions between the menus.
constexpr int TitleSceneNumber = 1;
constexpr int Stage1SceneNumber = 2;
constexpr int CourseSelectSceneNumber = 11;
constexpr int MenuTransitionLength = 26;

// The 640x480 menu pictures stand centred across the screen.
constexpr int MenuPictureX = 80;

// The ending's credit lines.
constexpr int CreditX = 360;
constexpr int CreditStep = 20;

void Present(uint32_t sleepMs) {
  elDraw::SetVSync(1);
  elDraw::Flip();
  platform::GetClock().SleepMs(sleepMs);
}

// Enter and P on the title: a new game, then the course select.
void TitleStart(bool freeLives) {
  Facing = 1;
  NewGameReset();
  StageReset();
  BossReset();
  if (freeLives) Lives = 999;
  DifficultyLevel = 1;
  DifficultyBoost = 0;
  SimpleBackground = 0;
  ChangeScene(CourseSelectSceneNumber, 2, MenuTransitionLength);
  elSystem::LastKey = 0;
}

// F1, F2, F3 on the course select: the course, a new game, then stage 1.
void CourseStart(int course) {
  StageReset();
  BossReset();
  NewGameReset();
  for (int i = 0; i < 3; ++i) CourseFlags[i] = (i == course) ? 1 : 0;
  DifficultyLevel = 1;
  DifficultyBoost = 0;
  ChangeScene(Stage1SceneNumber, 3, MenuTransitionLength);
  elSystem::LastKey = 0;
}

// ---- the parade ----

struct ParadeEntry {
  int32_t count;  // the counters' value at which the record enters
  float x;
  float y;
};
constexpr ParadeEntry ParadeEntries[ParadeCount] = {
    {10, 800, screen::ParadeY},   {1000, 800, screen::ParadeY}, {2000, 800, screen::ParadeY},
    {3000, 100, -380},            {4000, 130, -460},            {5000, 100, -460},
    {6000, 70, -400},             {7000, 80, -380},
};
constexpr int32_t ParadeCounterWrap = 8001;
constexpr float ParadeSpeed = 178.0f;
constexpr float ParadeExitX = -420.0f;

// Records 0 to 2 carry the three end bosses' pictures; the rest are never drawn.
const int32_t* const ParadePictures[3] = {&Boss1Picture, &Boss2Picture, &Boss3Picture};

}  // namespace

const char* const EndingCredits[CreditLineCount] = {
    "THANK YOU FOR PLAYING",
    "GAME DESIGN ...... OUR TEAM",
    "PROGRAM .......... OUR TEAM",
    "GRAPHICS ......... DRAWN IN CODE",
    "SOUND AND MUSIC .. MADE IN CODE",
    "TEST PLAY ........ EVERY ONE OF US",
    "SEE YOU AGAIN IN SPACE",
};

void TitleScene() {
  if (SceneChanged == 1) {
    TitleCounter = 0;
    SimpleBackground = 0;
    EffectMode = 0;
    Facing = 0;
    CourseFlags[0] = CourseFlags[1] = CourseFlags[2] = 0;
    MouseControl = 0;
    KeyboardControl = 1;
  }

  elDraw::Clear();
  TitleCounter += 1;
  if (TitleCounter >= 0 && TitleCounter < TitleCycle) {
    elDraw::Put(MenuPictureX, screen::ScenePictureY, TitlecPicture, 0, 0, 640, 480);
  }
  if (TitleCounter >= TitleCycle) TitleCounter = 0;
  Present(MenuSleepMs);

  if (elSystem::LastKey == KeyEnter) TitleStart(false);
  if (elSystem::LastKey == 'P') TitleStart(true);
}

void CourseSelectScene() {
  elDraw::Clear();
  Back2LayerDraw();
  elDraw::Put(MenuPictureX, screen::ScenePictureY, LevelPicture, 0, 0, 640, 480);
  Present(MenuSleepMs);

  if (elSystem::LastKey == KeyF1) CourseStart(0);
  if (elSystem::LastKey == KeyF2) CourseStart(1);
  if (elSystem::LastKey == KeyF3) CourseStart(2);
  if (elSystem::LastKey == 'M') {
    MouseControl = 1;
    KeyboardControl = 0;
    elSystem::LastKey = 0;
  }
  if (elSystem::LastKey == 'K') {
    MouseControl = 0;
    KeyboardControl = 1;
    elSystem::LastKey = 0;
  }
  if (elSystem::LastKey == KeySpace) {
    SimpleBackground = 1;
    elSystem::LastKey = 0;
  }
}

void EndingScene() {
  if (SceneChanged == 1) {
    EndingBannerHeight = 30.0f;
    StageClock = 0.0f;
  }

  StageFrameCounter += 1;
  if (StageFrameCounter == 1) elSound::PlayMidi("MIDI/TVXEND.MID", 1);
  if (StageFrameCounter == StageFrameCounterWrap) StageFrameCounter = 0;

  elDraw::Clear();
  StageClock += 20.0f * FrameTime;

  if (StageClock >= 0.0f && StageClock <= EndingGreetingEnd) {
    StarFieldDraw(80, 80);
    Back1LayerDraw();
    Back1uLayerDraw();
    elDraw::Put(250, screen::GreetingY, MygoodnPicture, 0, 0, 300, 100);
    PlayerDraw();
    HudDraw();
  }
  if (StageClock >= EndingParadeStart && StageClock <= EndingParadeEnd) {
    StarFieldDraw(80, 80);
    Back1LayerDraw();
    Back1uLayerDraw();
    EndingParadeTick();
    EndingParadeDraw();
    EndingParadeMove();
  }
  if (StageClock >= EndingPictureStart && StageClock <= EndingPictureEnd) {
    elDraw::Put(MenuPictureX, screen::ScenePictureY, Endcg1Picture, 0, 0, 640, 480);
  }
  if (StageClock >= EndingCreditsStart && StageClock <= EndingCreditsEnd) {
    for (int i = 0; i < CreditLineCount; ++i) {
      elDraw::DebugText(CreditX, screen::CreditTopY + CreditStep * i, EndingCredits[i]);
    }
  }
  if (TimeUp == 1) {
    const int h = static_cast<int>(EndingBannerHeight);
    elDraw::Stretch(170, (480 - h) / 2, MymyPicture, 81, 70, 136, 80, 300, h);
    EndingBannerHeight += 30.0f * FrameTime;
  }

  // The stages left the vertical-blank wait on.
  elDraw::Flip();
  // The ship can still be steered and fired; its shots are neither drawn nor moved here.
  PlayerMove();

  if (StageClock >= EndingExitClock) {
    StageReset();
    BossReset();
    Scene = TitleSceneNumber;
    PrevScene = 0;
  }
  if (elSystem::LastKey == KeySpace) {
    StageReset();
    BossReset();
    NewGameReset();
    Scene = TitleSceneNumber;
    PrevScene = 0;
  }
}

void EndingParadeTick() {
  for (int i = 0; i < ParadeCount; ++i) {
    ParadeRecord& record = EndingParade[i];
    record.counter += 1;
    if (record.counter == ParadeEntries[i].count && record.active == 0) {
      record.x = ParadeEntries[i].x;
      record.y = ParadeEntries[i].y;
      record.active = 1;
    }
    if (record.counter >= ParadeCounterWrap) record.counter = 0;
  }
}

void EndingParadeDraw() {
  for (int i = 0; i < 3; ++i) {
    const ParadeRecord& record = EndingParade[i];
    if (record.active == 1) {
      elDraw::Put(static_cast<int>(record.x), static_cast<int>(record.y), *ParadePictures[i], 0,
                  0, 400, 300);
    }
  }
}

void EndingParadeMove() {
  for (ParadeRecord& record : EndingParade) {
    if (record.active == 1) {
      record.x -= record.speed * FrameTime;
      record.speed = ParadeSpeed;
    }
    if (record.x < ParadeExitX) {
      Park(record);
    }
  }
}

void AltTitleScene() {
  elDraw::Clear();
  elDraw::Put(100, 0, Back2Picture, 0, 0, 440, 480);
  elDraw::Put(100, 0, AltTitlePicture, 0, 0, 440, 480);
  Present(AltTitleSleepMs);

  if (elSystem::LastKey == KeyF5) ChangeScene(CourseSelectSceneNumber, 1, MenuTransitionLength);
  if (elSystem::LastKey == KeyF6) {
    // Loaded once: a load per press would use up the object table.
    static int32_t leftShip = 0;
    if (leftShip == 0) leftShip = elDraw::LoadObject("MYME2.BMP", 1);
    ShipPicture = leftShip;
    Facing = 2;
    ChangeScene(CourseSelectSceneNumber, 1, MenuTransitionLength);
  }
}
