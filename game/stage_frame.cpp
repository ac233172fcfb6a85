// The steps every stage frame shares.
#include "engine/elDraw.h"
#include "engine/elSound_midi.h"
#include "engine/elSystem.h"
#include "game/background.h"
#include "game/game.h"
#include "game/player.h"
#include "game/stage.h"
#include "weapons/lockon.h"
#include "weapons/weapons.h"

// Continues only when the game is over, paused and the last key is 'Y'; it restores the given bomb
// stock, sets Lives to 111, zeroes the score and brings the player back invincible.
void StageContinueCheck(int32_t bombs) {
  if (GameOver == 1 && Pause == 1 && elSystem::LastKey == 89) {  // 'Y'
    Pause = 0;
    GameOver = 0;
    BombStock = bombs;
    Lives = 111;
    Score = 0;
    PlayerInvincible = 1;
    PlayerAlive = 1;
    IntroFlag = 0;
  }
}

// On a scene's first pass IntroFlag is raised; while paused only the continue check runs, and
// false tells the stage to skip the frame.
bool StageEnterOrPause() {
  if (SceneChanged == 1) IntroFlag = 1;
  if (Pause != 0) {
    StageContinueCheck();
    return false;
  }
  return true;
}

bool NarrowStageEnterOrPause(const char* midiFile, int32_t continueBombs) {
  if (SceneChanged == 1) {
    // A null file plays nothing; a song starts only on the pass where the scene changed.
    if (midiFile != nullptr) {
      TraceCall("elSound::PlayMidi");
      elSound::PlayMidi(midiFile, 1);
    }
    IntroFlag = 1;
  }
  if (Pause != 0) {
    StageContinueCheck(continueBombs);
    return false;
  }
  return true;
}

void StageClearAndClock(float rate) {
  STAGE_CALL(elDraw::Clear);
  StageClock += rate * FrameTime;
  // IntroFlag drops once the clock reaches 16: from 0 at rate 20 with 0.05 s frames each pass adds
  // 1, so the sixteenth pass clears it.
  if (StageClock >= 16.0f) IntroFlag = 0;
}

void StageMusicStep(const char* midiFile) {
  StageFrameCounter += 1;
  // The song starts on the first counted pass; the counter falls to 0 at StageFrameCounterWrap, so
  // the following pass starts it again.
  if (StageFrameCounter == 1) {
    TraceCall("elSound::PlayMidi");
    elSound::PlayMidi(midiFile, 1);
  }
  if (StageFrameCounter >= StageFrameCounterWrap) StageFrameCounter = 0;
}

void StageBackground(void (*middleLayer)(), const char* middleName, int simpleStars) {
  if (SimpleBackground == 0) {
    STAGE_CALL(StarFieldDraw, 80, 80);
    // The middle layer is called through a pointer rather than STAGE_CALL, so its name is traced
    // by hand just before the call.
    TraceCall(middleName);
    middleLayer();
    STAGE_CALL(Back1uLayerDraw);
  } else {
    STAGE_CALL(StarFieldDraw, simpleStars, simpleStars);
  }
  STAGE_CALL(BombDraw, 0);
}

void StagePresent() {
  STAGE_CALL(HudDraw);
  STAGE_CALL(TimeUpBannerDraw);
  STAGE_CALL(GameOverCheck);
  STAGE_CALL(elDraw::SetVSync, 1);
  STAGE_CALL(elDraw::Flip);
}

void StageAfterPresent(bool bombNeedsReadyA) {
  STAGE_CALL(PlayerMove);
  // With bombNeedsReadyA true the bomb sequence also waits for BombReadyA to be 0.
  if (BulletClear == 1 && (!bombNeedsReadyA || BombReadyA == 0)) STAGE_CALL(BombSequence, 0);
  STAGE_CALL(BombHitCheck, 0);
  STAGE_CALL(ShotHitCheck);
}

void NarrowLockOnDraws() {
  STAGE_CALL(DiverLLockOnDraw, 0);
  STAGE_CALL(DiverRLockOnDraw, 0);
  STAGE_CALL(GliderLLockOnDraw, 0);
  STAGE_CALL(GliderRLockOnDraw, 0);
  STAGE_CALL(SwooperLLockOnDraw, 0);
  STAGE_CALL(SwooperRLockOnDraw, 0);
}

void NarrowLockOnMoves() {
  STAGE_CALL(DiverLLockOnMove, 0);
  STAGE_CALL(DiverRLockOnMove, 0);
  STAGE_CALL(GliderLLockOnMove, 0);
  STAGE_CALL(GliderRLockOnMove, 0);
  STAGE_CALL(SwooperLLockOnMove, 0);
  STAGE_CALL(SwooperRLockOnMove, 0);
}

void KindLockOnDraws() {
  NarrowLockOnDraws();
  STAGE_CALL(Zak4ALockOnDraw, 0);
  STAGE_CALL(Zak4BLockOnDraw, 0);
  STAGE_CALL(Zak4CLockOnDraw, 0);
  STAGE_CALL(Zak4DLockOnDraw, 0);
}

void KindLockOnMoves() {
  NarrowLockOnMoves();
  STAGE_CALL(Zak4ALockOnMove, 0);
  STAGE_CALL(Zak4BLockOnMove, 0);
  STAGE_CALL(Zak4CLockOnMove, 0);
  STAGE_CALL(Zak4DLockOnMove, 0);
}
