#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/elDraw_screen.h"

// Screenshots, clip wipes, back-buffer effects, transform blits, the picture pack and the
// anti-aliased double-size text.
namespace elDraw {

// ---------------------------------------------------------------- screenshot
// Writes the top-left width x height pixels of the back buffer to a 24-bit bottom-up BMP in
// the program folder. 0 when the back buffer cannot be locked or the file cannot be written
// completely; 1 otherwise (also on a desktop depth other than 16 bits, where nothing is
// written). Pixels of the area that lie outside the back buffer are written black.
int SaveBmp(const std::string& name, int width, int height);

// ---------------------------------------------------------------- clip wipes
// WipeState and SavedPlayArea live with PlayArea (elDraw_screen.h):
// WipeState 0 idle or opened, -1 closed, 1 opening, 2 closing.
inline int32_t WipeMode = 0;     // 0: the running wipe opens, otherwise it closes
inline int32_t WipePattern = 0;  // 1..9
inline float WipeSpeed = 0.0f;   // pixels per second
inline int32_t WipeBand = 0;     // width of the centre band of patterns 8 and 9
inline int32_t WipeOpened = 0;   // 1 once an opening wipe has finished
inline int32_t WipeClosed = 0;   // 1 once a closing wipe has finished

// Starts a wipe (pattern 0: a random one of 1..9; others outside 1..9 are brought into
// range; a negative band counts as 0). 0 when a wipe is running, else 1.
int StartWipe(int closing, int pattern, float speed, int band);
// Collapses the play area at once (WipeState -1).
void CloseWipe();
// Moves the edges by one frame's step; 0 when no wipe runs, else 1.
int StepWipe();

// ---------------------------------------------------------------- back-buffer effects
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

// ---------------------------------------------------------------- transform blits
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

// ---------------------------------------------------------------- picture pack
// A pack is entries back to back: width and height (uint16 little-endian), the name with its
// NUL (at most 127 bytes before it, upper case), then width x height pixels R5 << 10 |
// G5 << 5 | B5. Pixel 0 is pure black (transparent); other colours too dark for 5 bits are
// stored with blue 1.
constexpr int PackNameLimit = 127;
inline std::string PackFile;  // full path of the pack in use; empty until SetPackFile

void SetPackFile(const std::string& name);
// Loads the named entry (any case) into a new slot; the slot's handle, or 0 after an error box.
int LoadPack(const std::string& name, int memoryKind);
// Reloads the named entry into the given slot (Restore uses it for pack slots); the slot, or
// 0 after an error box.
int SwapPack(const std::string& name, int slot, int memoryKind);
// Appends every BMP of the folder (beside the program) to the pack; 1, or 0 after an error
// box (the desktop must be deeper than 16 bits).
int Convert(const std::string& packName, const std::string& folder, int deleteFirst);
// Appends one picture (path relative to the program folder) under its last path component.
// 1 when appended, 0 when the picture cannot be loaded or the pack cannot be written.
int AppendPack(const std::string& packName, const std::string& path);

// Steps of the pack reader, visible for the tests and the fuzz target.
struct PackEntry {
  uint16_t width = 0, height = 0;
  long pixelOffset = 0;  // where the entry's pixels start in the file
};
// Walks the entries from the start of the file for the upper-case name. False when it is not
// there or the walk meets a truncated or malformed entry first (or the entry found is itself
// cut short).
bool FindPackEntry(std::FILE* file, const std::string& upperName, PackEntry& entry);
// Reads the entry's pixels into a locked surface of at least its size, in the screen format.
bool ReadPackPixels(std::FILE* file, const PackEntry& entry, const platform::LockedPixels& dst);

// ---------------------------------------------------------------- anti-aliased text
// Text drawn at twice the height on the FontBufferSlot surface and halved onto the FontSlot
// surface with soft edges blended into what the back buffer shows there, then copied to the
// back buffer like TextBox (the same character boxes, so RevealText works on it too).
// Between SetBigFont and EndBigFont, TextDC draws on FontBufferSlot and FontHeight is twice
// the height asked for.
void SetBigFont(int kind, int height);
void SetBigFontByName(const std::string& face, int height);
void EndBigFont();
void BigTextBox(int x, int y, int right, int bottom, const std::string& text, uint16_t flags);
void LayoutBigTextBox(int x, int y, int right, int bottom, const std::string& text,
                      uint16_t flags);
// Halves the rectangle (sourceLeft, sourceTop)-(sourceRight, sourceBottom) of FontBufferSlot
// onto FontSlot at (x, y), clipped to PlayArea: each output pixel blends the lit samples of
// its 3 x 3 neighbourhood with the back buffer's pixel there. 0 when a surface cannot be
// locked, else 1.
int HalveText(int x, int y, int sourceLeft, int sourceTop, int sourceRight, int sourceBottom);

}  // namespace elDraw
