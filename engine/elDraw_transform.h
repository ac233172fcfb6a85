#pragma once
#include <cstdint>

// Transform blits: ripples, rotated and perspective tilings, edge smearing, refraction, the
// tunnel warp and light rays, drawn from an object into the back buffer.
namespace elDraw {

// Software blits from an object into the back buffer with the pixel conventions of the blend
// blits (source value 0 transparent unless said otherwise, 5-bit channels from RgbSplitTable).
// Each returns 1 when drawn or nothing to draw, 0 when a lock failed. Reads stay inside the
// object's surface and writes inside the back buffer whatever the arguments; an angle
// outside 0..359 is brought into range, a zoom of 0 or less (or not a number), an empty
// source rectangle or a step below 1 draws nothing or is normalised as noted.
constexpr int WarpMapSize = 307200;  // room for a 640 x 480 map
struct WarpEntry {
  uint16_t u = 0, v = 0;  // texture column and row
};
inline WarpEntry WarpMap[WarpMapSize];
inline int32_t WarpTextureWidth = 0, WarpTextureHeight = 0;
inline int32_t WarpMapWidth = 0, WarpMapHeight = 0;
inline int32_t GlowCursor = 0;  // into NoiseTable, back to 0 at 10000

// Forward-mapped wave surface; every sample is drawn, value 0 included (step below 1: 1).
int PutRipple(int x, int y, int amplitude, int frequency, int step, float scale, float skew,
              int slot, int left, int top, int right, int bottom);
// Rotated (SineTable degrees), zoomed and tiled into the box; mirror images left of and
// above the source's corner.
int PutRotateTile(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, float zoom,
                  int slot, int sl, int st, int sr, int sb);
// As PutRotateTile with zooms that grow by their steps after every box row and colour
// factors on the 5-bit channels (products kept within 0..31).
int PutPerspectiveTile(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle,
                       float zoomX, float zoomXStep, float zoomY, float zoomYStep, float factorR,
                       float factorG, float factorB, int slot, int sl, int st, int sr, int sb);
// Repeats column or row `edge` of the drawn rectangle out towards a border: direction 0
// right, 1 left (and fills the row to the screen's left edge), 2 down, 3 up (and fills the
// columns to the screen's top edge).
int PutExtend(int x, int y, int direction, uint16_t edge, int slot, int left, int top, int right,
              int bottom);
// The back buffer seen through the picture: each lit pixel shows the back-buffer pixel
// max(red - K, 0) rows below, K = trunc(31 - 31 * level) (level kept within 0..1).
int PutRefract(int x, int y, float level, int slot, int left, int top, int right, int bottom);
// Builds the tunnel map. Texture sizes are kept within 1..32767; a map of 0 or fewer entries
// or more than WarpMapSize leaves the map empty (PutWarp then draws nothing).
void MakeWarpMap(int textureWidth, int textureHeight, int mapWidth, int mapHeight, int centreX,
                 int centreY, int fov, int motion, int metric, int scaleKind);
int PutWarp(int x, int y, int offsetU, int offsetV, int slot);
// Additive light rays (flags 0x01 down-left ... 0x80 up-right) from every lit pixel.
int PutGlow(int x, int y, int shiftR, int shiftG, int shiftB, uint16_t rays, int drawSource,
            int slot, int left, int top, int right, int bottom);

}  // namespace elDraw
