#pragma once
#include <SDL.h>

#include <cstdint>
#include <memory>

#include "platform/display.h"

// Inside the SDL backend: the display, which the SDL window attaches to the SDL window it
// makes and detaches before that window goes.
namespace platform {

class PresentPath;

class SdlDisplay final : public Display {
public:
  SdlDisplay();
  ~SdlDisplay() override;

  // The window was made: sets up the present path on it for frames of width x height, and
  // shows black. False (with a line on stderr) when no path can be set up.
  bool Attach(SDL_Window* window, int width, int height);
  // The window is about to go.
  void Detach();
  // The window the display is attached to (nullptr when none).
  SDL_Window* Attached() const { return window_; }
  // The window needs its last frame shown again (exposed, resized).
  void Repaint();

  void Present(const uint16_t* pixels, int width, int height, int pitchPixels,
               bool vsync) override;
  void WaitVerticalBlank() override {}

private:
  std::unique_ptr<PresentPath> path_;
  SDL_Window* window_ = nullptr;
  int width_ = 0, height_ = 0;
};

}  // namespace platform
