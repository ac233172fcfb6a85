#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

// BMP files, read with SDL2's loader (every depth and compression it takes) and handed
// back as 24-bit colour, top row first. Any malformed file is a clean failure.
namespace platform {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, width * height, top row first
};

std::optional<Image> LoadBmpFile(const std::filesystem::path& path);
std::optional<Image> LoadBmpMemory(const void* data, size_t size);

// The same pixels as LoadBmpFile, handed over a row at a time without a copy of the whole
// picture: `size` is told the width and height first and may refuse them (false ends the
// read), then `row` gets every row once, as 0x00RRGGBB pixels, in the order the file holds
// them (bottom row first for most files). Uncompressed 24-bit files, the usual kind, are
// read from the file a block of rows at a time; any other kind goes through LoadBmpFile.
// False when the file is missing, malformed or refused.
bool ReadBmpFileRows(const std::filesystem::path& path,
                     const std::function<bool(int width, int height)>& size,
                     const std::function<void(int y, const uint32_t* rgb)>& row);

}  // namespace platform
