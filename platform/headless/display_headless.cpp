// The headless display: every frame copied and counted.
#include "platform/headless/display_headless.h"

#include <algorithm>
#include <memory>

#include "platform/backend.h"

namespace platform {

void HeadlessDisplay::Present(const uint16_t* pixels, int width, int height, int pitchPixels,
                              bool vsync) {
  presents++;
  if (vsync) vsyncPresents++;
  lastWidth = width;
  lastHeight = height;
  // Sized to exactly width * height, with negative sizes treated as zero, so lastFrame is packed
  // even when the source pitch is wider.
  lastFrame.resize(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0));
  for (int y = 0; y < height; ++y) {
    std::copy_n(pixels + static_cast<size_t>(y) * pitchPixels, width,
                lastFrame.begin() + static_cast<size_t>(y) * width);
  }
  // Runs after the frame is stored, so a test reading lastFrame here sees this frame.
  if (onPresent) onPresent(presents);
}

std::unique_ptr<Display> MakeHeadlessDisplay() { return std::make_unique<HeadlessDisplay>(); }

}  // namespace platform
