#pragma once
#include <cstdint>

// Back-buffer effects: blurs, zooms, mosaics, noise and inversion in place on a rectangle
// of the finished frame.
namespace elDraw {

// In place on a rectangle of the back buffer after the frame is drawn. Not clipped to
// PlayArea; pixels outside the back buffer are neither read (they count as black) nor
// written. Each returns 1 when done, 0 when the back buffer cannot be locked.
// Noise cursors into NoiseTable and run counters, kept from call to call; a cursor that
// reaches 10000 restarts at Random() % 1000.
inline int32_t RiseBlurCursor = 0, RiseBlurCounter = 0;
inline int32_t RiseBlurFadeCursor = 0, RiseBlurFadeCounter = 0;
inline int32_t NoiseCursor = 0;
inline int32_t NoiseRgbCursor = 0;

// Inverts every bit of the rectangle's pixels (twice restores them).
void Invert(int left, int top, int right, int bottom);
// One upward step of a blur broken by noise: every inner pixel takes the pixel below it, as
// it is or as the mean of that pixel's four neighbours.
int RiseBlur(int x, int y, int width, int height);
int RiseBlurFade(int fadeR, int fadeG, int fadeB, int x, int y, int width, int height);
// In-place mean of the four neighbours of every inner pixel.
int Blur(int x, int y, int width, int height);
int BlurFade(int fadeR, int fadeG, int fadeB, int x, int y, int width, int height);
// 2x and 4x enlargement through the Buffer slot, drawn back at (x, y) (clipped by PutSolid).
// Mode 0 fills each block; any other mode writes only its top-left pixel (Zoom2) or top-left
// 2 x 2 (Zoom4).
int Zoom2(int x, int y, int width, int height, int mode);
int Zoom4(int x, int y, int width, int height, int mode);
// Cells of cell x cell pixels inside the circle take the colour of their top-left pixel
// (cell below 1 or radius 0 or less: nothing changes).
int CircleMosaic(int centreX, int centreY, int radius, int cell);
// Noise from NoiseTable (shifted left by shift, 0..16) added to every 5-bit channel, or
// only to the flagged ones.
int Noise(int shift, int x, int y, int width, int height);
int NoiseRgb(int noiseR, int noiseG, int noiseB, int shift, int x, int y, int width, int height);

}  // namespace elDraw
