#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/display.h"

// The headless display keeps every frame it is given, so that tests can look.
namespace platform {

class HeadlessDisplay final : public Display {
public:
  void Present(const uint16_t* pixels, int width, int height, int pitchPixels,
               bool vsync) override;
  void WaitVerticalBlank() override { vblankWaits++; }

  int presents = 0;
  int vsyncPresents = 0;
  int vblankWaits = 0;
  int lastWidth = 0, lastHeight = 0;
  std::vector<uint16_t> lastFrame;  // the last presented frame, lastWidth * lastHeight
  // Called after every present with the number of presents so far (tests script input).
  std::function<void(int)> onPresent;
};

HeadlessDisplay* GetHeadlessDisplay();  // nullptr unless the headless backend runs

}  // namespace platform
