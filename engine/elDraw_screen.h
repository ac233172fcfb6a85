#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bitmap.h"
#include "platform/surface.h"

// Screen, object table, pixel format and colour tables, clear, fills, blits, present and
// screen transitions.
//
// Surfaces and locking: every drawable is a platform::Surface, a plain 16-bit buffer in
// memory in the screen's pixel format (5-6-5 unless a test selects 5-5-5 through
// SetPixelFormat). The software effects get at the pixels like this:
//
//   platform::Surface* dst = elDraw::BackBufferSurface();   // nullptr before Screen / after End
//   platform::Surface* src = elDraw::ObjectSurface(slot);   // nullptr: free slot or failed load
//   platform::LockedPixels d, s;
//   if (!dst || !platform::Lock(*dst, d)) return 0;          // a lock fails on a lost surface
//   ...  d.pixels[y * d.pitch + x]  (pitch in pixels; never assume pitch == width)
//   platform::Unlock(*dst);
//
// Locks never restore a lost surface; only the blits of this header do (through Restore).
namespace elDraw {

// ---------------------------------------------------------------- object table
constexpr int ObjectCount = 500;
constexpr int FirstPictureSlot = 4;  // slots 0 to 3 are the engine's own surfaces
constexpr int MaxNameLength = 30;

// Roles of the engine's slots.
constexpr int BufferSlot = 0;      // scratch surface of the software stretch
constexpr int ScreenSlot = 1;      // the captured previous screen of the transitions
constexpr int FontSlot = 2;        // text work surface
constexpr int FontBufferSlot = 3;  // double-size text work surface

struct DrawObject {
  std::unique_ptr<platform::Surface> surface;  // none when free or when the load failed
  std::string name;                            // empty when free; "*" for CreateObject
  int32_t source = 0;                          // 0 file, 1 picture pack
  int32_t memoryKind = 2;                      // always 2 once cleared or filled
  int32_t colorKey = 0;                        // 0x00BBGGRR; -1 = the top-left pixel's colour
  uint16_t width = 0;
  uint16_t height = 0;
};
inline DrawObject ObjectTable[ObjectCount];

// The slot's surface, or nullptr for a slot outside 0..499, a free slot or a failed load.
platform::Surface* ObjectSurface(int slot);
// The back buffer everything is drawn into; nullptr before Screen and after End.
platform::Surface* BackBufferSurface();

// ---------------------------------------------------------------- screen state
inline std::unique_ptr<platform::Surface> BackBuffer;
inline int32_t DisplayDevice = 0;     // 1 while the screen is set up (Screen to End)
inline int32_t DeviceEnumerated = 0;
inline int32_t ScreenWidth = 800;
inline int32_t ScreenHeight = 600;
inline int32_t DisplayDepth = 16;
inline int32_t FallbackDepths[2] = {0, 0};
inline int32_t HardwareStretch = 0;
inline platform::Rect WindowRect{0, 0, 800, 600};  // where the back buffer is presented
inline int32_t KeyColor = 0;      // colour (0x00BBGGRR) of the key of later loads (0 black)
inline int32_t KeyCornerFlag = 0; // 1: later loads key on their top-left pixel
// Test setting: Screen gives the back buffer the 5-5-5 format instead of 5-6-5.
inline int32_t ScreenFormat555 = 0;

// The clip rectangle of every Put-family blit.
inline platform::Rect PlayArea{0, 0, 800, 600};
// Clip wipes narrow the play area and keep the old one here.
inline int32_t WipeState = 0;
inline platform::Rect SavedPlayArea{0, 0, 800, 600};

int Screen(int width, int height, int mode);
void SetArea(int left, int top, int right, int bottom);
void SetColorBits(int depth, int firstFallback, int secondFallback);
int LoadObject(const std::string& name, int memoryKind);
// LoadObject for each name in turn, with the same slots, handles and errors in the same
// order, the files read and converted on several threads at once. `slots` gets one handle
// per name.
void LoadObjects(const char* const* names, int count, int memoryKind, int* slots);
int CreateObject(int width, int height, int memoryKind);
void ReleaseObject(int slot);
int SwapObject(const std::string& name, int slot, int memoryKind);
int Restore();
int End();
// Reload of a picture-pack slot (source 1) during Restore; the picture-pack code sets it.
inline int (*PackReloader)(const std::string& name, int slot, int memoryKind) = nullptr;

// Colour keys (colours are 0x00BBGGRR; -1 = the surface's top-left pixel).
void SetColorKey(int32_t color);
void KeyFromCorner();
void SetObjectKey(int slot, int32_t color);
void CornerObjectKey(int slot);
void CopyObjectKey(int destinationSlot, int sourceSlot);

// Internal parts of the picture loaders, visible for the other drawing files and tests.
// Reads a BMP file into a new surface in the screen format; nullptr when it cannot.
std::unique_ptr<platform::Surface> LoadBitmap(const std::string& path, int& width, int& height,
                                              int memoryKind);
// Copies the rectangle x, y, width, height of a decoded bitmap onto the whole surface,
// stretched to it (each surface pixel takes the nearest bitmap pixel), each colour truncated
// to the screen format as GDI does; a width or height of 0 means the bitmap's own, and a
// part of the rectangle outside the bitmap reads black. A lost surface is restored first.
// Invalid without a surface or a bitmap, or for a negative width or height.
platform::BlitResult CopyBitmap(platform::Surface* surface, const platform::Image* bitmap, int x,
                                int y, int width, int height);
// The display devices, as the enumeration in Screen offers them to EnumDevice. Ours is one:
// the game window's display, drawing from surfaces in memory, which has what the
// enumeration looks for.
constexpr int32_t Device3D = 0x1;               // driver capability: 3D
constexpr int32_t DeviceStretch = 0x200;        // driver capability: stretching blits
constexpr int32_t DeviceTextureSurfaces = 0x1000;  // surface capability: textures
struct DisplayDeviceInfo {
  const char* name;
  bool opens;            // whether the device can be opened
  int32_t caps;          // driver capability bits
  int32_t surfaceCaps;   // surface capability bits
};
// The enumeration callback: keeps the first device that opens with 3D and texture surfaces
// (DisplayDevice 1, DeviceEnumerated 1, its capabilities in DeviceCaps) and returns 0 to
// stop the enumeration; otherwise returns 1 to go on to the next device.
int EnumDevice(const DisplayDeviceInfo& device);
// The capabilities of the device kept by the enumeration, or of the default device.
inline int32_t DeviceCaps = 0;

// The pixel value the colour becomes on this surface (-1: its top-left pixel), or -1.
int32_t ColorMatch(platform::Surface* surface, int32_t color);
void SetSurfaceKey(platform::Surface* surface, int32_t color);
// A colour (0x00BBGGRR) as a pixel of the screen format, each channel truncated.
uint16_t ColorToPixel(uint32_t color);
// A 0x00RRGGBB colour as a pixel of the screen format, truncated the same way.
uint16_t RgbToPixel(uint32_t rgb);

// ---------------------------------------------------------------- pixel format and tables
inline int32_t RedMask = 0, GreenMask = 0, BlueMask = 0;
inline uint16_t RedShift = 0, GreenShift = 0, BlueShift = 0;
inline int32_t RedMax = 0, GreenMax = 0, BlueMax = 0;
inline uint16_t RedPos = 0, GreenPos = 0, BluePos = 0;  // where a 5-bit value sits
inline int32_t HalfMask = 0;    // (p >> 1) & HalfMask halves every channel
inline int32_t HalfMask32 = 0;
inline int32_t WhiteValue = 0;  // every channel full

constexpr int SineCount = 450;
// sin(2*pi*i/360) * 360, truncated; cos(i) is SineTable[i + 90].
inline int32_t SineTable[SineCount] = {};

struct RgbSplit {
  uint8_t red, green, blue;  // 5-bit channel values (a 6-bit channel halved)
};
inline RgbSplit RgbSplitTable[65536] = {};
// index: channel * 32768 + level * 1024 + source * 32 + destination; result at the
// channel's Pos, so that the three channel results OR into a pixel.
inline uint16_t FadeTable[3 * 32 * 32 * 32] = {};
inline uint16_t AddTable[3 * 32 * 32 * 32] = {};
// index: channel * 1024 + source * 32 + destination
inline uint16_t SubTable[3 * 32 * 32] = {};
inline uint16_t GreyTable[94] = {};   // index r + g + b of 5-bit values: the mean
inline uint8_t NoiseTable[10000] = {};  // rand() % 3

// Derives the pixel-format values from the three channel masks (5-6-5: 0xF800, 0x07E0,
// 0x001F; 5-5-5: 0x7C00, 0x03E0, 0x001F).
void SetPixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask);
void BuildSineTable();
// The six colour tables, in their order; they use the pixel-format values.
void BuildColorTables();
// Zeroes the six colour tables (a desktop that does not report 16 bits).
void ClearColorTables();

// ---------------------------------------------------------------- clear, fills, blits
// Fills return 1 when done, 0 when refused (lost surface or rectangle outside).
int Clear();
int ClearObject(int slot);
int ClearRect(int left, int top, int right, int bottom);
int FrameRect(int left, int top, int right, int bottom);
int WhiteOut();
int WhiteRect(int left, int top, int right, int bottom);
int FillRect(int left, int top, int right, int bottom, int pixel);
int FillHalf(int left, int top, int right, int bottom, int pixel);
// Clipped to PlayArea; return 1 when the copy was made, 0 when it was refused or dropped.
int Put(int x, int y, int slot, int left, int top, int right, int bottom);
int PutSolid(int x, int y, int slot, int left, int top, int right, int bottom);
int PutToObject(int destinationSlot, int x, int y, int slot, int left, int top, int right,
                int bottom);
int PutSolidToObject(int destinationSlot, int x, int y, int slot, int left, int top, int right,
                     int bottom);

// ---------------------------------------------------------------- present and transitions
// Transition state (written by the game's scene changes, counted by Flip).
inline int32_t TransitionKind = 0;
inline int32_t TransitionCounter = 0;
inline int32_t TransitionDir = 0;
inline int32_t TransitionLength = 0;

inline int32_t VSyncOn = 1;
inline platform::Rect PresentSource{0, 0, 800, 600};
inline int32_t FadePicture = 0;  // strip of ten 64x48 frames

inline int32_t ViewerOn = 0;
inline int32_t ViewerPicture = 0;
inline int32_t ViewerTiles = 0;
inline int32_t ViewerHeight = 0;
inline float ViewerScroll = 0.0f;
inline float ViewerTileX = 0.0f;
inline float ViewerTileY = 0.0f;
// The arrow key held for the viewer is elSystem::ViewerKey.

void Flip();
void SetVSync(int flag);
int CaptureScreen(int slot, int left, int top, int right, int bottom);
void FadeOut();
void FadeIn();
void LoadFade(const std::string& name);
void LoadViewer(const std::string& name, const std::string& tileName, int height);
void ToggleViewer();

// The pseudo-random source of the noise table and the jitter transitions: the shared one of
// engine/random.h, 0..32767.
int Random();

}  // namespace elDraw
