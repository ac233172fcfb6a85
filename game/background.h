#pragma once
#include <cstdint>

// The star field and the scrolling picture layers drawn behind every stage, the course
// select and the ending. The tiles are laid out by NewGameReset, the stars scattered by
// BossReset; the draws below move them on every frame.

// ---- star field ----
constexpr int StarCount = 140;

struct StarRecord {
  int32_t kind;  // 0..6: which 3x10 dot of "IMAGE/MYMY.BMP"
  float x;
  float y;
  float speed;   // px/s, leftwards
  float yDrift;  // px/s, added once by the next draw and cleared
};

inline StarRecord StarTable[StarCount] = {};

// Draws and moves every star; a star past x -6 comes back at the right edge with a new dot,
// row and speed base + rand() % range.
void StarFieldDraw(int range, int base);

// ---- background layers ----
constexpr int LayerTileCount = 5000;
constexpr float LayerTileStep = 640.0f;  // tiles lie edge to edge along the scroll axis

struct BackdropTile {
  float x;
  float y;
  float drift;  // px/s sideways, vertical layers only; written by PlayerKeys
};

// Horizontal layers (a row of tiles scrolling left).
inline BackdropTile Back1LayerTable[LayerTileCount] = {};
inline BackdropTile Back2LayerTable[LayerTileCount] = {};
inline BackdropTile Back1uLayerTable[LayerTileCount] = {};
// Vertical layers (a column of tiles falling).
inline BackdropTile SpareVScrollLayerTable[LayerTileCount] = {};
inline BackdropTile Stage5LayerTable[LayerTileCount] = {};
inline BackdropTile Stage6LayerTable[LayerTileCount] = {};
inline BackdropTile Stage7LayerTable[LayerTileCount] = {};
inline BackdropTile Stage8LayerTable[LayerTileCount] = {};

// Sideways drift PlayerKeys gives every tile of a vertical layer while Left / Right is held
// (Right is the negative); Stage8LayerTable gets none.
constexpr float SpareVScrollLayerDrift = 50.0f;
constexpr float Stage5LayerDrift = 55.0f;
constexpr float Stage6LayerDrift = 60.0f;
constexpr float Stage7LayerDrift = 65.0f;

void Back1LayerDraw();
void Back2LayerDraw();
void Back1uLayerDraw();
void SpareVScrollLayerDraw();
void Stage5LayerDraw();
void Stage6LayerDraw();
void Stage7LayerDraw();
void Stage8LayerDraw();
void SideBorderDraw();

// The speed of Back1uLayerDraw at the current StageClock and StageClock2 (px/s).
float Back1uLayerSpeed();

// Lays out all eight layer tables at their start positions (part of NewGameReset).
void BackgroundLayout();

// Picture handles that no code loads; they stay 0 and draw from object slot 0.
inline int32_t SpareVScrollPicture = 0;
inline int32_t Stage5LayerPicture = 0;
inline int32_t Stage6LayerPicture = 0;
inline int32_t Stage7LayerPicture = 0;
inline int32_t Stage8LayerPicture = 0;
inline int32_t SideBorderPicture = 0;
