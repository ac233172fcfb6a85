// The star field and the scrolling picture layers.
#include "game/background.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "game/game.h"
#include "world/pictures.h"
#include "world/screen.h"

namespace {

// ---- star field ----

// A star leaving past this x comes back at ReentryX.
constexpr float StarExitX = -6.0f;
constexpr float StarReentryX = 800.0f;

// ---- speed schedules ----

// One term of a speed schedule: it counts while StageClock lies in [from, to], both ends
// included, so on a shared end two terms add up.
struct SpeedBand {
  float from;
  float to;
  float speed;
};
constexpr float Open = std::numeric_limits<float>::infinity();

template <int N>
float ScheduledSpeed(const SpeedBand (&bands)[N]) {
  float speed = 0.0f;
  for (const SpeedBand& band : bands) {
    if (StageClock >= band.from && StageClock <= band.to) speed += band.speed;
  }
  return speed;
}

constexpr SpeedBand Back1uBands[] = {
    {0, 500, 130},   {500, 530, 150},   {530, 560, 250},     {560, 590, 350}, {590, 620, 450},
    {620, 650, 550}, {650, 1000, 350},  {1000, 1150, 250},   {1150, Open, 160},
};
// Added while StageClock2 >= 0, which holds in every stage.
constexpr float Back1uClock2Speed = 160.0f;

constexpr SpeedBand SpareVScrollBands[] = {
    {0, 400, 140},   {400, 450, 200},  {450, 500, 250},    {500, 550, 320}, {550, 600, 390},
    {600, 650, 450}, {650, 1000, 400}, {1000, 1150, 360},  {1150, Open, 140},
};
constexpr SpeedBand Stage5Bands[] = {
    {0, 500, 150},    {500, 530, 150},  {530, 560, 250},    {560, 590, 350}, {590, 620, 450},
    {620, 650, 2550}, {650, 1000, 600}, {1000, 1150, 2550}, {1150, Open, 400},
};
constexpr SpeedBand Stage6Bands[] = {
    {0, 600, 140},   {600, 650, 200},  {650, 700, 250},    {700, 750, 300}, {750, 800, 370},
    {800, 850, 430}, {850, 900, 530},  {900, 1150, 320},   {1150, Open, 140},
};
constexpr SpeedBand Stage7Bands[] = {
    {0, 500, 150},    {500, 530, 200},  {530, 560, 300},    {560, 590, 400}, {590, 620, 2550},
    {620, 650, 600},  {650, 1000, 640}, {1000, 1150, 360},  {1150, Open, 200},
};
constexpr SpeedBand Stage8Bands[] = {
    {0, 500, 150},    {500, 530, 200},  {530, 560, 300},    {560, 590, 400}, {590, 620, 2550},
    {620, 650, 600},  {650, 1000, 450}, {1000, 1150, 300},  {1150, Open, 140},
};

// ---- horizontal layers ----

struct HorizontalLayer {
  BackdropTile* table;
  const int32_t* picture;
  int height;    // of the 640-wide source cell
  float row;     // y every drawn tile takes
  float resetRow;  // y of a fresh layout
};

// x rounded to the nearest multiple of 1/16384 (scaling by a power of two is exact; a float
// of 2^23 or more is a whole number already, so an x of magnitude 512 or more stays as it is).
float OnStripGrid(float x) {
  constexpr float Grid = 16384.0f;
  return std::nearbyint(x * Grid) / Grid;
}

// Each tile: draw, settle on the layer's row, scroll left. Once the last tile has passed
// x 0 the whole strip starts again at the left edge.
//
// The strip moves as one piece: the first tile scrolls by the frame's step and every other
// tile is placed 640 x i to the right of it. Moving each tile by itself would round each
// float at its own magnitude (a tile far to the right keeps fewer fractional bits), so that
// neighbours drift apart by a pixel and the star field shows through the seam. The first
// tile's x is kept on a grid of 1/16384 px, the finest a float holds for every x below 1024
// (from x -512 leftwards it holds no finer anyway), so that every tile placed from it up to
// past the screen's right edge is exact: the tiles on the screen are exactly 640 apart.
void HorizontalLayerDraw(const HorizontalLayer& layer, float speed) {
  BackdropTile* tiles = layer.table;
  for (int i = 0; i < LayerTileCount; ++i) {
    BackdropTile& tile = tiles[i];
    elDraw::Put(static_cast<int>(tile.x), static_cast<int>(tile.y), *layer.picture, 0, 0, 640,
                layer.height);
    tile.y = layer.row;
    if (i == 0) {
      tile.x = OnStripGrid(tile.x - speed * FrameTime);
    } else {
      tile.x = tiles[0].x + LayerTileStep * static_cast<float>(i);
    }
    if (tiles[LayerTileCount - 1].x < 0.0f) {
      for (int j = 0; j < LayerTileCount; ++j) {
        tiles[j].x = LayerTileStep * static_cast<float>(j);
        tiles[j].y = layer.resetRow;
      }
    }
  }
}

const HorizontalLayer Back1Layer{Back1LayerTable, &Back1Picture, 478,
                                 static_cast<float>(screen::Back1Row), 1.0f};
const HorizontalLayer Back2Layer{Back2LayerTable, &Back2Picture, 480,
                                 static_cast<float>(screen::Back2Row), 0.0f};
const HorizontalLayer Back1uLayer{Back1uLayerTable, &Back1uPicture, 480,
                                  static_cast<float>(screen::Back1uRow), 0.0f};

// ---- vertical layers ----

enum class Sway { Drift, Pinned };

struct VerticalLayer {
  BackdropTile* table;
  const int32_t* picture;
  int width;  // of the 480-high source cell
  Sway sway;
};

constexpr float SwayLimit = 100.0f;  // drifting columns stay within x -100..100
constexpr float PinnedX = 100.0f;    // where a pinned column stands

// Each tile: draw, fall by the scheduled speed, then sway with the ship's drift (or stand at
// the pinned x). Once the last tile has come down to y 0 the column starts again above the
// screen.
void VerticalLayerDraw(const VerticalLayer& layer, float fallSpeed) {
  BackdropTile* tiles = layer.table;
  for (int i = 0; i < LayerTileCount; ++i) {
    BackdropTile& tile = tiles[i];
    elDraw::Put(static_cast<int>(tile.x), static_cast<int>(tile.y), *layer.picture, 0, 0,
                layer.width, 480);
    tile.y += fallSpeed * FrameTime;
    if (layer.sway == Sway::Drift) {
      tile.x += tile.drift * FrameTime;
      tile.drift = 0.0f;
      tile.x = std::clamp(tile.x, -SwayLimit, SwayLimit);
    } else {
      tile.x = PinnedX;
    }
    if (tiles[LayerTileCount - 1].y >= 0.0f) {
      for (int j = 0; j < LayerTileCount; ++j) {
        tiles[j].y = -LayerTileStep * static_cast<float>(j);
      }
    }
  }
}

}  // namespace

void StarFieldDraw(int range, int base) {
  for (StarRecord& star : StarTable) {
    elDraw::Put(static_cast<int>(star.x), static_cast<int>(star.y), MymyPicture,
                139 + 3 * star.kind, 70, 142 + 3 * star.kind, 80);
    star.y += star.yDrift * FrameTime;
    star.x -= star.speed * FrameTime;
    star.yDrift = 0.0f;
    if (star.x < StarExitX) {
      star.kind = Rand() % 7;
      star.x = StarReentryX;
      star.y = static_cast<float>(screen::StarEntryTop + Rand() % 480);
      // A range of 0 or less would divide by zero; every caller passes 80 or more.
      star.speed = static_cast<float>(base + (range > 0 ? Rand() % range : 0));
    }
  }
}

float Back1uLayerSpeed() {
  float speed = ScheduledSpeed(Back1uBands);
  if (StageClock2 >= 0.0f) speed += Back1uClock2Speed;
  return speed;
}

void Back1LayerDraw() { HorizontalLayerDraw(Back1Layer, 140.0f); }
void Back2LayerDraw() { HorizontalLayerDraw(Back2Layer, 100.0f); }
void Back1uLayerDraw() { HorizontalLayerDraw(Back1uLayer, Back1uLayerSpeed()); }

void SpareVScrollLayerDraw() {
  VerticalLayerDraw({SpareVScrollLayerTable, &SpareVScrollPicture, 640, Sway::Drift},
                    ScheduledSpeed(SpareVScrollBands));
}
void Stage5LayerDraw() {
  VerticalLayerDraw({Stage5LayerTable, &Stage5LayerPicture, 640, Sway::Drift},
                    ScheduledSpeed(Stage5Bands));
}
void Stage6LayerDraw() {
  VerticalLayerDraw({Stage6LayerTable, &Stage6LayerPicture, 640, Sway::Drift},
                    ScheduledSpeed(Stage6Bands));
}
void Stage7LayerDraw() {
  VerticalLayerDraw({Stage7LayerTable, &Stage7LayerPicture, 640, Sway::Drift},
                    ScheduledSpeed(Stage7Bands));
}
void Stage8LayerDraw() {
  VerticalLayerDraw({Stage8LayerTable, &Stage8LayerPicture, 440, Sway::Pinned},
                    ScheduledSpeed(Stage8Bands));
}

void SideBorderDraw() {
  constexpr int columns[] = {0, 50, 540, 590};
  constexpr int rows[] = {0, 120, 240, 360};
  for (int x : columns) {
    for (int y : rows) elDraw::PutSolid(x, y, SideBorderPicture, 0, 0, 50, 120);
  }
}

void BackgroundLayout() {
  for (int i = 0; i < LayerTileCount; ++i) {
    const float step = LayerTileStep * static_cast<float>(i);
    Back1LayerTable[i].x = step;
    Back1LayerTable[i].y = 1.0f;
    Back2LayerTable[i].x = step;
    Back2LayerTable[i].y = 0.0f;
    Back1uLayerTable[i].x = step;
    Back1uLayerTable[i].y = 0.0f;
    for (BackdropTile* column : {SpareVScrollLayerTable, Stage5LayerTable, Stage6LayerTable,
                                 Stage7LayerTable}) {
      column[i].x = 0.0f;
      column[i].y = step;
    }
    Stage8LayerTable[i].x = -500.0f;
    Stage8LayerTable[i].y = step;
  }
}
