#pragma once
#include <cstdint>

// Pixel effects: stretched, mirrored and half-blended blits, row effects, rotated blits and
// the per-pixel blend blits.
//
// The software effects lock the picture's surface and the back buffer for their pixel loop,
// treat a source pixel of value 0 as transparent, return 1 when they drew or had nothing to
// draw and 0 when a lock failed; they never restore a lost surface. They clip to PlayArea the
// way Put does, and beyond that never touch a pixel outside the back buffer or read one
// outside the picture: arguments out of range (reversed or outside rectangles, sizes, cell
// sizes, gaps or zooms of 0 or less, angles outside 0..359, levels outside 0..31) draw
// nothing or are brought into range.
namespace elDraw {

// ---------------------------------------------------------------- stretch, half, mirror
// Draws the source rectangle scaled to width x height at (x, y), colour-keyed. With
// HardwareStretch 1 one stretch blit into the back buffer, not clipped to PlayArea and
// refused when it leaves the back buffer; otherwise a stretch into slot 0 (BufferSlot,
// which keeps it) and a Put from there. Returns 1 when drawn, 0 when refused or dropped.
int Stretch(int x, int y, int slot, int left, int top, int right, int bottom, int width,
            int height);
// The same without the colour key.
void StretchSolid(int x, int y, int slot, int left, int top, int right, int bottom, int width,
                  int height);
// 50 % blend: d := ((s >> 1) & HalfMask) + ((d >> 1) & HalfMask) for every lit source pixel.
int PutHalf(int x, int y, int slot, int left, int top, int right, int bottom);
// Software copy with mode 0 unchanged, 1 mirrored left to right, 2 upside down, 3 both.
int PutMirror(int x, int y, int mode, int slot, int left, int top, int right, int bottom);

// ---------------------------------------------------------------- row effects
// Phases and offsets kept between calls, one set per operation, shared by all pictures.
inline float WaveRowsPhase = 0.0f;     // degrees
inline float WaveScrollPhase = 0.0f;   // degrees
inline float WaveScrollOffset = 0.0f;  // source rows
inline float WaveBandPhase = 0.0f;     // degrees
inline float WaveBandOffset = 0.0f;    // source rows
inline float TileOffsetX = 0.0f;       // pixels, -w..0
inline float TileOffsetY = 0.0f;       // pixels, -h..0
inline float RollPhase = 0.0f;         // rows
inline int32_t WaveSign = 1;           // sign of the alternating wave

void WaveRows(int x, int y, int amplitude, int period, float speed, int slot, int left, int top,
              int right, int bottom, int alternate);
void WaveScroll(int x, int y, int amplitude, int period, float waveSpeed, float scrollSpeed,
                int slot, int left, int top, int right, int bottom);
void WaveBand(int screenTop, int screenBottom, int amplitude, int period, float waveSpeed,
              float scrollSpeed, int slot, int left, int top, int right, int bottom);
void ScrollTile(float xSpeed, float ySpeed, int slot, int left, int top, int right, int bottom);
void RowMosaic(int x, int y, int size, int slot, int left, int top, int right, int bottom);
void Scanlines(int x, int y, int gap, int slot, int left, int top, int right, int bottom);
void Shake(int x, int y, int amount, int slot, int left, int top, int right, int bottom);
void Roll(int x, int y, int forward, float speed, int slot, int left, int top, int right,
          int bottom);

// ---------------------------------------------------------------- rotated blits
// Draws the source rectangle rotated by angle degrees, centred in the box (boxLeft, boxTop)
// to (boxRight, boxBottom) of the back buffer; the box is clipped to PlayArea.
int PutRotate(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, int slot,
              int left, int top, int right, int bottom);
// The same with the source repeated as a pattern over the whole box.
int PutRotateWrap(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, int slot,
                  int left, int top, int right, int bottom);
// The same as PutRotate with the source drawn zoom times its size.
int PutRotateZoom(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, float zoom,
                  int slot, int left, int top, int right, int bottom);

// ---------------------------------------------------------------- per-pixel blends
// 2: the common blends and rotations run many pixels at a time with the widest registers the
// processor has (same results); 1: the same with at most AVX2's; 0: pixel by pixel only
// (tests compare the three).
inline int32_t VectorEffects = 2;

int PutAlpha(int x, int y, float alpha, int slot, int left, int top, int right, int bottom);
int PutAlphaRgb(int x, int y, float alphaR, float alphaG, float alphaB, int slot, int left,
                int top, int right, int bottom);
int PutFade(int x, int y, int level, int slot, int left, int top, int right, int bottom);
int PutFadeRgb(int x, int y, int levelR, int levelG, int levelB, int slot, int left, int top,
               int right, int bottom);
int PutAlphaGradient(int x, int y, float alphaR, float alphaG, float alphaB, int direction,
                     uint16_t start, int step, int slot, int left, int top, int right,
                     int bottom);
int PutFadeGradient(int x, int y, int levelR, int levelG, int levelB, int direction,
                    uint16_t start, int step, int slot, int left, int top, int right, int bottom);
int PutAdd(int x, int y, int slot, int left, int top, int right, int bottom);
int PutAddLevel(int x, int y, float level, int slot, int left, int top, int right, int bottom);
int PutSub(int x, int y, int slot, int left, int top, int right, int bottom);
int PutSoftEdge(int x, int y, int slot, int left, int top, int right, int bottom);
int PutMask(int x, int y, int keepR, int keepG, int keepB, int slot, int left, int top,
            int right, int bottom);
int PutBright(int x, int y, float factor, int slot, int left, int top, int right, int bottom);
int PutBrightRgb(int x, int y, float factorR, float factorG, float factorB, int slot, int left,
                 int top, int right, int bottom);
int PutDarken(int x, int y, int level, int slot, int left, int top, int right, int bottom);
int PutDarkenRgb(int x, int y, int levelR, int levelG, int levelB, int slot, int left, int top,
                 int right, int bottom);
int PutBlur(int x, int y, int size, int slot, int left, int top, int right, int bottom);
int PutGrey(int x, int y, int slot, int left, int top, int right, int bottom);

}  // namespace elDraw
