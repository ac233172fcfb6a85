#pragma once
// Every constant that differs between the 800x600 full-screen build and the 800x480
// windowed build lives here; the game480 build defines TVX_SCREEN_480.

namespace screen {

#if defined(TVX_SCREEN_480)
constexpr bool Is480 = true;
constexpr int Height = 480;
constexpr int PlayTop = 0;       // first row of the play field
constexpr int PlayBottom = 480;  // row below the play field
constexpr bool FullScreen = false;
constexpr int YShift = -60;      // most screen y positions move up by this much
// Scenes and backgrounds.
constexpr int ScenePictureY = 0;  // title, course select, closing picture
constexpr int GreetingY = 190;    // the ending's greeting
constexpr int CreditTopY = 180;   // first of the seven credit lines
constexpr int ParadeY = 90;       // the ending's boss parade
constexpr int StarEntryTop = 0;   // a returning star's row is this + rand() % 480
constexpr int Back1Row = 1;       // rows of the horizontal layers
constexpr int Back2Row = 0;
constexpr int Back1uRow = 0;
constexpr int ShipStartY = 210;   // keyboard-control start of a new game
// The player.
constexpr int ShipTopLimit = 0;       // the ship's y stays within these
constexpr int ShipBottomLimit = 420;
constexpr int CarrierSpawnTop = 30;   // a power-up carrier's row is this + rand() % 390
constexpr int ContinuePromptY = 190;
constexpr int HudScoreY = 0;          // the big score digits
constexpr int HudSmallY = 6;          // the small digits and labels
// Enemies.
constexpr int Zak7AEntryY = 50;      // Zak7A's row; the other side kinds move by YShift
constexpr float CarrierHomeY = 140.0f;      // where the carriers stop between their dives
constexpr float CarrierEntryBase = 140.0f;  // entry row: this + 10 + rand() % 20 + kind offset
#else
constexpr bool Is480 = false;
constexpr int Height = 600;
constexpr int PlayTop = 60;
constexpr int PlayBottom = 540;
constexpr bool FullScreen = true;
constexpr int YShift = 0;
// Scenes and backgrounds.
constexpr int ScenePictureY = 60;
constexpr int GreetingY = 250;
constexpr int CreditTopY = 240;
constexpr int ParadeY = 150;
constexpr int StarEntryTop = 60;
constexpr int Back1Row = 61;
constexpr int Back2Row = 60;
constexpr int Back1uRow = 60;
constexpr int ShipStartY = 240;
// The player.
constexpr int ShipTopLimit = 60;
constexpr int ShipBottomLimit = 480;
constexpr int CarrierSpawnTop = 90;
constexpr int ContinuePromptY = 250;
constexpr int HudScoreY = 60;
constexpr int HudSmallY = 66;
// Enemies.
constexpr int Zak7AEntryY = 170;
constexpr float CarrierHomeY = 170.0f;
constexpr float CarrierEntryBase = 200.0f;
#endif

constexpr int Width = 800;
constexpr int PlayLeft = 0;
constexpr int PlayRight = 800;

}  // namespace screen
