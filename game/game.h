#pragma once
#include <cstdint>

#include "game/screen.h"
#include "platform/window.h"

// State shared across the game: the player, the score, the mode flags and the stage clocks.
// Each value has one writer; the others only read it.

inline float PlayerX = 0.0f;  // top-left corner of the 80x60 ship
inline float PlayerY = 0.0f;
inline int32_t PlayerAlive = 1;
inline int32_t PlayerInvincible = 0;
inline int32_t Facing = 1;  // 1 right, 2 left, 0 none (title): no weapon fires
inline int32_t WeaponLevel1 = 0;
inline int32_t WeaponLevel2 = 0;
inline int32_t Lives = 999;
inline int32_t BombStock = 0;
inline int32_t Pause = 0;
inline int32_t GameOver = 0;
inline int32_t Score = 0;
inline int32_t HiScore = 0;
inline int32_t BulletClear = 0;
inline int32_t CourseFlags[3] = {1, 0, 0};
inline int32_t DifficultyLevel = 1;
inline int32_t DifficultyBoost = 0;
inline int32_t EffectMode = 0;
inline int32_t SimpleBackground = 0;
inline int32_t MouseControl = 0;
inline int32_t KeyboardControl = 1;
inline int32_t IntroFlag = 0;
inline float StageClock = 0.0f;
inline float StageClock2 = 0.0f;

// The launch picture of the ship intro, one record per facing; NewGameReset parks both.
struct ShipIntroRecord {
  int32_t counter;  // frames
  int32_t done;
  float x;
  float y;
};
inline ShipIntroRecord ShipIntroRight = {};
inline ShipIntroRecord ShipIntroLeft = {};

// The window title, also the name of the single-instance lock.
inline constexpr const char* WindowTitle = "TORVANEX SF SHOOTING";

// The spine: start-up, main loop, window events, global keys, scene changes.
int WinMain(int argc, char** argv);
void InitGame();
void WndProc(const platform::Event& event);
void OnCommandKey(int key);
void ChangeScene(int scene, int kind, int length);

// Scenes dispatched by the main loop.
void TitleScene();
void CourseSelectScene();
void EndingScene();
void Stage1Run();
void Stage2Run();
void Stage3Run();

// The three resets.
void NewGameReset();
void StageReset();
void BossReset();
