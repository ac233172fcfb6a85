// The picture load path from raw file bytes: the BMP check and SDL's loader, then the
// conversion into a 16-bit surface as elDraw::LoadBitmap does it.
#include <cstddef>
#include <cstdint>

#include "engine/elDraw_screen.h"
#include "platform/bitmap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool formatSet = [] {
    elDraw::SetPixelFormat(0xF800, 0x07E0, 0x001F);
    return true;
  }();
  (void)formatSet;
  std::optional<platform::Image> image = platform::LoadBmpMemory(data, size);
  if (!image) return 0;
  if (image->pixels.size() != static_cast<size_t>(image->width) * image->height) __builtin_trap();
  platform::Surface surface(image->width, image->height);
  const uint32_t* src = image->pixels.data();
  for (int y = 0; y < image->height; ++y) {
    uint16_t* row = surface.Row(y);
    for (int x = 0; x < image->width; ++x) row[x] = elDraw::RgbToPixel(*src++);
  }
  return 0;
}
