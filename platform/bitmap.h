#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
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

}  // namespace platform
