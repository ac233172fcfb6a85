// Pixel-format values, the sine table and the colour lookup tables of the software effects.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/elDraw_screen.h"
#include "engine/random.h"

namespace elDraw {
namespace {

// The mask-0 guard keeps the loop from running forever. For example, 0x07E0 gives 5.
uint16_t TrailingZeros(uint32_t mask) {
  if (mask == 0) return 0;
  uint16_t n = 0;
  while ((mask & 1u) == 0) {
    mask >>= 1;
    ++n;
  }
  return n;
}

// For 0x07E0 this gives shift 5, max 63 and pos 6. A 6-bit channel's pos is one higher, so a 5-bit
// table value shifted by pos lands in the field's top five bits.
void DeriveChannel(uint32_t mask, int32_t& keptMask, uint16_t& shift, int32_t& max,
                   uint16_t& pos) {
  keptMask = static_cast<int32_t>(mask);
  shift = TrailingZeros(mask);
  max = static_cast<int32_t>(mask >> shift);
  pos = static_cast<uint16_t>(shift + (max == 63 ? 1 : 0));
}

}  // namespace

int Random() { return Rand(); }

// Must run before BuildColorTables, which reads the maxima, shifts and positions set here.
void SetPixelFormat(uint32_t redMask, uint32_t greenMask, uint32_t blueMask) {
  DeriveChannel(redMask, RedMask, RedShift, RedMax, RedPos);
  DeriveChannel(greenMask, GreenMask, GreenShift, GreenMax, GreenPos);
  DeriveChannel(blueMask, BlueMask, BlueShift, BlueMax, BluePos);
  // Each channel's maximum is halved in place; for 5-6-5 this gives 0x7800 | 0x03E0 | 0x000F =
  // 0x7BEF. HalfMask32 repeats it in both 16-bit halves so that two packed pixels can be masked at
  // once.
  HalfMask = ((RedMax >> 1) << RedShift) | ((GreenMax >> 1) << GreenShift) |
             ((BlueMax >> 1) << BlueShift);
  HalfMask32 = static_cast<int32_t>((static_cast<uint32_t>(HalfMask) << 16) |
                                    static_cast<uint32_t>(HalfMask));
  // For 5-6-5 every field is full, giving 0xFFFF.
  WhiteValue = (RedMax << RedShift) | (GreenMax << GreenShift) | (BlueMax << BlueShift);
}

// Entry i is the sine of i degrees times 360, truncated toward zero; i = 90 gives 360 and i = 270
// gives -360.
void BuildSineTable() {
  const double pi = std::acos(-1.0);
  for (int i = 0; i < SineCount; ++i)
    SineTable[i] = static_cast<int32_t>(std::sin(2.0 * pi * i / 360.0) * 360.0);
}

void ClearColorTables() {
  std::memset(RgbSplitTable, 0, sizeof RgbSplitTable);
  std::memset(FadeTable, 0, sizeof FadeTable);
  std::memset(AddTable, 0, sizeof AddTable);
  std::memset(SubTable, 0, sizeof SubTable);
  std::memset(GreyTable, 0, sizeof GreyTable);
  std::memset(NoiseTable, 0, sizeof NoiseTable);
}

void BuildColorTables() {
  // A 5-5-5 table fills only the lower half: nothing of an earlier 5-6-5 build may stay above.
  std::memset(RgbSplitTable, 0, sizeof RgbSplitTable);
  const int redSize = RedMax == 63 ? 64 : 32;
  const int greenSize = GreenMax == 63 ? 64 : 32;
  const int blueSize = BlueMax == 63 ? 64 : 32;
  for (int r = 0; r < redSize; ++r)
    for (int g = 0; g < greenSize; ++g)
      for (int b = 0; b < blueSize; ++b) {
        const uint32_t index = (static_cast<uint32_t>(r) << RedShift) +
                               (static_cast<uint32_t>(g) << GreenShift) +
                               static_cast<uint32_t>(b);
        if (index >= 65536) continue;
        // Every entry stores 5-bit channels, so a 6-bit value loses its low bit (green 63 becomes
        // 31).
        RgbSplitTable[index] = RgbSplit{static_cast<uint8_t>(redSize == 64 ? r >> 1 : r),
                                        static_cast<uint8_t>(greenSize == 64 ? g >> 1 : g),
                                        static_cast<uint8_t>(blueSize == 64 ? b >> 1 : b)};
      }

  const uint16_t pos[3] = {RedPos, GreenPos, BluePos};
  // The index is channel * 32768 + j * 1024 + s * 32 + d, and each result is shifted to that
  // channel's pos. For example, j = 10, s = 20, d = 25 gives 10 + (25 - 21) = 14.
  for (int ch = 0; ch < 3; ++ch)
    for (int j = 0; j < 32; ++j)
      for (int s = 0; s < 32; ++s)
        for (int d = 0; d < 32; ++d) {
          const int fade = std::max(s - j, 0) + std::max(d - (31 - j), 0);
          FadeTable[ch * 32768 + j * 1024 + s * 32 + d] = static_cast<uint16_t>(fade << pos[ch]);
        }
  for (int ch = 0; ch < 3; ++ch)
    for (int j = 0; j < 32; ++j)
      for (int s = 0; s < 32; ++s)
        for (int d = 0; d < 32; ++d) {
          // For example, j = 4, s = 20, d = 20 gives 16 + 20 = 36, capped at 31.
          const int add = std::min(std::max(s - j, 0) + d, 31);
          AddTable[ch * 32768 + j * 1024 + s * 32 + d] = static_cast<uint16_t>(add << pos[ch]);
        }
  for (int ch = 0; ch < 3; ++ch)
    for (int s = 0; s < 32; ++s)
      for (int d = 0; d < 32; ++d)
        SubTable[ch * 1024 + s * 32 + d] = static_cast<uint16_t>(std::max(s - d, 0) << pos[ch]);
  // The table is indexed by the sum r + g + b (0 to 93) and holds the average, so sum 93 gives 31;
  // repeated sums write the same value again.
  for (int r = 0; r < 32; ++r)
    for (int g = 0; g < 32; ++g)
      for (int b = 0; b < 32; ++b) GreyTable[r + g + b] = static_cast<uint16_t>((r + g + b) / 3);
  for (int i = 0; i < 10000; ++i) NoiseTable[i] = static_cast<uint8_t>(Random() % 3);
}

// Here rgb has red in the high byte, unlike ColorToPixel's input. A channel whose maximum is
// neither 31 nor 63 yields 0.
uint16_t RgbToPixel(uint32_t rgb) {
  const uint32_t r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF;
  // Each channel keeps its top bits: the low bits of a colour drawn on a 16-bit surface are
  // cut off, never rounded.
  auto channel = [](uint32_t v, int32_t max, uint16_t shift) -> uint32_t {
    const int bits = max == 63 ? 6 : (max == 31 ? 5 : 0);
    if (bits == 0) return 0;
    return (v >> (8 - bits)) << shift;
  };
  return static_cast<uint16_t>(channel(r, RedMax, RedShift) | channel(g, GreenMax, GreenShift) |
                               channel(b, BlueMax, BlueShift));
}

// The 0x00BBGGRR colour is reordered into the 0x00RRGGBB layout RgbToPixel expects.
uint16_t ColorToPixel(uint32_t color) {
  const uint32_t r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  return RgbToPixel((r << 16) | (g << 8) | b);
}

}  // namespace elDraw
