// The display on SDL2: the 16-bit frame shown in the game window through a present path,
// scaled to the window with its aspect kept, letterboxed, nearest-neighbour.
#include "platform/sdl/display_sdl.h"

#include <cstdio>

#include "platform/backend.h"

namespace platform {

// One way of getting frames onto the window.
class PresentPath {
public:
  virtual ~PresentPath() = default;
  // Takes in a new frame of the size the path was made for.
  virtual void Update(const uint16_t* pixels, int pitchPixels) = 0;
  // Shows the last frame taken in (black before the first).
  virtual void Redraw() = 0;
  virtual void SetVsync(bool vsync) = 0;
};

namespace {

// The frame through an RGB565 streaming texture, scaled by SDL's renderer (accelerated where
// there is one, else SDL's software renderer).
class TexturePath final : public PresentPath {
public:
  ~TexturePath() override {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
  }

  bool Start(SDL_Window* window, int width, int height) {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "nearest");
    renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      std::fprintf(stderr, "renderer: %s\n", SDL_GetError());
      return false;
    }
    SDL_RenderSetLogicalSize(renderer_, width, height);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB565, SDL_TEXTUREACCESS_STREAMING,
                                 width, height);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderPresent(renderer_);
    return true;
  }

  void Update(const uint16_t* pixels, int pitchPixels) override {
    if (texture_) SDL_UpdateTexture(texture_, nullptr, pixels, pitchPixels * 2);
  }

  void Redraw() override {
    if (!texture_) return;
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
  }

  void SetVsync(bool vsync) override {
    if (vsync == vsync_) return;
    SDL_RenderSetVSync(renderer_, vsync ? 1 : 0);
    vsync_ = vsync;
  }

private:
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool vsync_ = false;
};

// The present path for the window. Every window takes the texture path today; a second path
// (the window's own surface, with our own 16-to-32-bit conversion and scaling, for machines
// whose only renderer is a software rasteriser) is chosen here.
std::unique_ptr<PresentPath> ChoosePresentPath(SDL_Window* window, int width, int height) {
  auto texture = std::make_unique<TexturePath>();
  if (!texture->Start(window, width, height)) return nullptr;
  return texture;
}

}  // namespace

SdlDisplay::SdlDisplay() = default;
SdlDisplay::~SdlDisplay() = default;

bool SdlDisplay::Attach(SDL_Window* window, int width, int height) {
  path_ = ChoosePresentPath(window, width, height);
  width_ = width;
  height_ = height;
  return path_ != nullptr;
}

void SdlDisplay::Detach() { path_.reset(); }

void SdlDisplay::Repaint() {
  if (path_) path_->Redraw();
}

void SdlDisplay::Present(const uint16_t* pixels, int width, int height, int pitchPixels,
                         bool vsync) {
  if (!path_) return;
  path_->SetVsync(vsync);
  if (width == width_ && height == height_) path_->Update(pixels, pitchPixels);
  path_->Redraw();
}

}  // namespace platform
