#pragma once
#include <cstdint>

// The display: shows the 16-bit back buffer in the game window (platform/window.h).
//
// On the SDL backend the frame goes through a present path chosen when the window is made
// (platform/sdl/display_sdl.cpp); it is scaled to the window, aspect kept, letterboxed,
// nearest-neighbour. On the headless backend every frame is kept for tests to look at
// (platform/headless/display_headless.h).
namespace platform {

class Display {
public:
  virtual ~Display() = default;
  // Shows a 16-bit RGB565 frame. With vsync the call returns after the vertical blank. The
  // frame is kept and shown again whenever the window needs repainting. Before the window
  // exists it shows nothing.
  virtual void Present(const uint16_t* pixels, int width, int height, int pitchPixels,
                       bool vsync) = 0;
  virtual void WaitVerticalBlank() = 0;
};

Display& GetDisplay();

}  // namespace platform
