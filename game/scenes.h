#pragma once
#include <cstdint>

// The scenes outside play: the title, the course select, the ending, and a second title
// that nothing dispatches.

// Frames of the title picture's cycle: the picture shows while it lies in 0..460 and one
// frame in 461 is black.
inline int32_t TitleCounter = 0;
constexpr int32_t TitleCycle = 461;

// ---- the ending ----

// One entry of the ending's parade. The counters of all records run together.
struct ParadeRecord {
  int32_t counter;  // frames since the record was last cleared
  int32_t unused1;
  float x;
  float y;
  float speed;      // px/s leftwards
  int32_t cleared;  // cleared by StageReset, read by nothing
  int32_t unused2;
  int32_t active;
};
constexpr int ParadeCount = 8;
inline ParadeRecord EndingParade[ParadeCount] = {};

// The ending's time-up banner height (px); grows only while TimeUp is 1.
inline float EndingBannerHeight = 0.0f;

// StageClock bounds of the ending's parts: ship and greeting, parade, closing picture,
// credits; at EndingExitClock it returns to the title.
constexpr float EndingGreetingEnd = 470.0f;
constexpr float EndingParadeStart = 471.0f;
constexpr float EndingParadeEnd = 1500.0f;
constexpr float EndingPictureStart = 1501.0f;
constexpr float EndingPictureEnd = 2000.0f;
constexpr float EndingCreditsStart = 2001.0f;
constexpr float EndingCreditsEnd = 2500.0f;
constexpr float EndingExitClock = 2501.0f;

constexpr int CreditLineCount = 7;
extern const char* const EndingCredits[CreditLineCount];

void EndingParadeTick();
void EndingParadeDraw();
void EndingParadeMove();

// The second title: dispatched by no scene, called by nothing.
void AltTitleScene();
// Its second picture handle, which nothing loads (stays 0).
inline int32_t AltTitlePicture = 0;
