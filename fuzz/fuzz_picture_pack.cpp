// The picture-pack reader from raw file bytes: the entry walk for a few names and the pixel
// read of what it finds, as elDraw::LoadPack does them.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "engine/elDraw.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool formatSet = [] {
    elDraw::SetPixelFormat(0xF800, 0x07E0, 0x001F);
    return true;
  }();
  (void)formatSet;
  if (size == 0) return 0;
  std::vector<uint8_t> bytes(data, data + size);
  for (const char* name : {"A.BMP", "SHIP.BMP", ""}) {
    std::FILE* f = fmemopen(bytes.data(), bytes.size(), "rb");
    if (f == nullptr) return 0;
    elDraw::PackEntry entry;
    if (elDraw::FindPackEntry(f, name, entry)) {
      if (long(entry.width) * entry.height * 2 > long(size)) __builtin_trap();
      if (entry.width > 0 && entry.height > 0 && entry.width <= 512 && entry.height <= 512) {
        std::vector<uint16_t> pixels(size_t(entry.width) * entry.height);
        platform::LockedPixels dst{pixels.data(), entry.width, entry.width, entry.height};
        if (!elDraw::ReadPackPixels(f, entry, dst)) __builtin_trap();
      }
    }
    std::fclose(f);
  }
  return 0;
}
