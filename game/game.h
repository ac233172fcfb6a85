#pragma once
// The roof: start-up, the main loop, window events, global keys, the scenes and the resets.
// The state the floors below share is in world/state.h; the calls they make up to this
// floor are declared in world/flow.h.
#include <cstdint>

#include "platform/window.h"
#include "world/flow.h"
#include "world/screen.h"
#include "world/state.h"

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

// Scenes dispatched by the main loop.
void TitleScene();
void CourseSelectScene();
void EndingScene();
void Stage1Run();
void Stage2Run();
void Stage3Run();
// Stages 4 to 8: no scene runs them in play (the main loop has no case for them); tests and
// the stage bench run them directly.
void Stage4Run();
void Stage5Run();
void Stage6Run();
void Stage7Run();
void Stage8Run();
// What the main loop runs for a scene number it has no case for. Nothing in play sets it (such
// a scene runs nothing); the whole-game replays of stages 4 to 8 set it to the stage's script.
inline void (*UnlistedScene)() = nullptr;

// The new-game reset; StageReset and BossReset are declared in world/flow.h.
void NewGameReset();
