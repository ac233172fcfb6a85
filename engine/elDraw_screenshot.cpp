// Screenshot: the top-left part of the back buffer as a 24-bit BMP file.
#include "engine/elDraw_screenshot.h"

#include <cstdio>
#include <vector>

#include "engine/elDraw.h"
#include "engine/elSystem.h"

namespace elDraw {

namespace {

// Stores the low byte first, so the header fields come out little-endian as the BMP format reads
// them.
void Put16(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  b[at] = uint8_t(v);
  b[at + 1] = uint8_t(v >> 8);
}
void Put32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}

// 14 bytes of file header plus a 40-byte information header make 54, and the four zero bytes bring
// it to 58; pixel data begins at this offset, as written at offset 10.
constexpr size_t HeaderBytes = 58;  // file header, information header, four zero bytes

}  // namespace

int SaveBmp(const std::string& name, int width, int height) {
  if (width < 0) width = 0;
  if (height < 0) height = 0;
  // Each BMP row is padded up to a multiple of 4 bytes. For example, width 5 gives 15 bytes, and
  // (15 + 3) & ~3 makes 16.
  const uint64_t rowSize = (uint64_t(width) * 3 + 3) & ~uint64_t(3);
  const uint64_t imageSize = rowSize * uint64_t(height);
  // The header's sizes are 32-bit fields; an area that cannot be described is not written.
  if (HeaderBytes + imageSize > 0xFFFFFFFFull) return 0;

  std::vector<uint8_t> header(HeaderBytes, 0);
  header[0] = 'B';
  header[1] = 'M';
  Put32(header, 2, uint32_t(HeaderBytes + imageSize));
  Put32(header, 10, uint32_t(HeaderBytes));
  Put32(header, 14, 40);
  Put32(header, 18, uint32_t(width));
  // A positive height marks the rows as bottom-up, which is why the loop below writes the last
  // screen row first.
  Put32(header, 22, uint32_t(height));
  Put16(header, 26, 1);
  Put16(header, 28, 24);
  Put32(header, 34, uint32_t(imageSize));
  // These are the horizontal and vertical resolution fields, given in pixels per metre.
  Put32(header, 38, 2834);
  Put32(header, 42, 2834);

  platform::Surface* back = BackBufferSurface();
  platform::LockedPixels px;
  // Once the lock succeeds, every path below reaches the Unlock before returning.
  if (back == nullptr || !platform::Lock(*back, px)) return 0;

  int result = 1;
  // At any other depth the surface stays locked and unlocked but no file is made, and the result
  // stays 1.
  if (elSystem::GetColorBits() == 16) {
    std::FILE* f = std::fopen((elSystem::GetPath(0) + name).c_str(), "wb");
    if (f == nullptr) {
      result = 0;
    } else {
      bool ok = std::fwrite(header.data(), 1, header.size(), f) == header.size();
      std::vector<uint8_t> row(rowSize, 0);
      // A failed write clears ok, which ends the loop at once.
      for (int y = height - 1; ok && y >= 0; --y) {
        // Clearing the row leaves the padding and any area outside the back buffer black.
        std::fill(row.begin(), row.end(), 0);
        if (y < px.height) {
          // The pitch is added to a uint16_t pointer, so it counts pixels, not bytes.
          const uint16_t* src = px.pixels + size_t(y) * px.pitch;
          const int n = width < px.width ? width : px.width;
          for (int x = 0; x < n; ++x) {
            // The table holds 5-bit channels, and the shift by 3 widens them (31 reads 248). BMP
            // stores blue, green, red in that order.
            const RgbSplit& c = RgbSplitTable[src[x]];
            row[size_t(x) * 3] = uint8_t(c.blue << 3);
            row[size_t(x) * 3 + 1] = uint8_t(c.green << 3);
            row[size_t(x) * 3 + 2] = uint8_t(c.red << 3);
          }
        }
        ok = std::fwrite(row.data(), 1, row.size(), f) == row.size();
      }
      // A failing fclose also counts as failure, since buffered rows may not have reached the
      // file.
      if (std::fclose(f) != 0) ok = false;
      if (!ok) result = 0;
    }
  }
  platform::Unlock(*back);
  return result;
}

}  // namespace elDraw
