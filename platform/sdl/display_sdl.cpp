// The display on SDL2: the 16-bit frame shown in the game window through a present path,
// scaled to the window with its aspect kept, letterboxed, nearest-neighbour.
#include "platform/sdl/display_sdl.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/frame_convert.h"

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

// The frame through the window's own surface: our conversion and scaling into it
// (platform/frame_convert.h), then SDL hands the surface to the window system. SDL's
// framebuffer acceleration is off, so that no renderer stands between.
class SurfacePath final : public PresentPath {
public:
  bool Start(SDL_Window* window, int width, int height) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = window;
    width_ = width;
    height_ = height;
    if (!TakeSurface()) {
      std::fprintf(stderr, "window surface: %s\n", SDL_GetError());
      return false;
    }
    SDL_UpdateWindowSurface(window_);
    return true;
  }

  void Update(const uint16_t* pixels, int pitchPixels) override {
    frame_ = pixels;
    pitch_ = pitchPixels;
    if (!Current()) return;
    Draw();
  }

  void Redraw() override {
    if (!Current()) return;
    if (whole_) {
      SDL_UpdateWindowSurface(window_);
      whole_ = false;
    } else {
      // Only the picture changes; the bars around it stay as they were shown.
      const SDL_Rect r{fit_.x, fit_.y, fit_.w, fit_.h};
      SDL_UpdateWindowSurfaceRects(window_, &r, 1);
    }
  }

  void SetVsync(bool) override {}

private:
  // The window's surface of its present size (a new one after every change of size),
  // cleared, with the conversion set up for its pixel layout. False when there is none.
  bool TakeSurface() {
    surface_ = SDL_GetWindowSurface(window_);
    if (!surface_ || (surface_->format->BytesPerPixel != 4 && surface_->format->BytesPerPixel != 2))
      return false;
    const SDL_PixelFormat* f = surface_->format;
    if (f->format != layout_) {
      // Each 5- or 6-bit channel widened to 8 bits with its top bits repeated below.
      std::vector<uint32_t> table(65536);
      for (uint32_t p = 0; p < 65536; ++p) {
        const uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
        table[p] = SDL_MapRGB(f, Uint8((r << 3) | (r >> 2)), Uint8((g << 2) | (g >> 4)),
                              Uint8((b << 3) | (b >> 2)));
      }
      // The usual 32-bit layout, which the converter computes eight pixels at a time.
      const bool xrgb = f->BytesPerPixel == 4 && f->Rmask == 0x00FF0000u &&
                        f->Gmask == 0x0000FF00u && f->Bmask == 0x000000FFu;
      const uint8_t alpha = static_cast<uint8_t>(SDL_MapRGB(f, 0, 0, 0) >> 24);
      converter_.SetTarget(f->BytesPerPixel, std::move(table), xrgb, alpha);
      layout_ = f->format;
    }
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    converter_.ClearTarget(surface_->pixels, surface_->w, surface_->h, surface_->pitch);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    surfaceW_ = surface_->w;
    surfaceH_ = surface_->h;
    fit_ = FitFrame(width_, height_, surfaceW_, surfaceH_);
    whole_ = true;
    return true;
  }

  // The surface for the window's present size; after a change of size the last frame is
  // drawn into the new one.
  bool Current() {
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (surface_ && w == surfaceW_ && h == surfaceH_) return true;
    if (!TakeSurface()) return false;
    if (frame_) Draw();
    return true;
  }

  void Draw() {
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    converter_.Convert(frame_, width_, height_, pitch_, surface_->pixels, surface_->w,
                       surface_->h, surface_->pitch);
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
  }

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;
  int width_ = 0, height_ = 0;
  int surfaceW_ = 0, surfaceH_ = 0;
  Uint32 layout_ = SDL_PIXELFORMAT_UNKNOWN;
  FrameConverter converter_;
  FrameFit fit_;
  bool whole_ = true;  // the next show sends the whole surface (bars included)
  const uint16_t* frame_ = nullptr;  // the last frame taken in (the engine's back buffer)
  int pitch_ = 0;
};

// True when the OpenGL that SDL's renderer would use is drawn by the graphics hardware: a
// device the driver could use exists, and the renderer of a trial context (on a hidden
// window of its own) is not one of Mesa's software rasterisers.
bool HardwareOpenGl() {
  if (const char* soft = std::getenv("LIBGL_ALWAYS_SOFTWARE"); soft && *soft && std::strcmp(soft, "0") != 0)
    return false;
  std::error_code ec;
  bool device = std::filesystem::exists("/dev/nvidiactl", ec);
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    if (entry.path().filename().string().rfind("renderD", 0) == 0) device = true;
  }
  if (!device) return false;
  SDL_Window* probe = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!probe) return false;
  bool hardware = false;
  if (SDL_GLContext context = SDL_GL_CreateContext(probe)) {
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned int kGlRenderer = 0x1F01;
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (name) {
      std::string lower(reinterpret_cast<const char*>(name));
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      hardware = lower.find("llvmpipe") == std::string::npos &&
                 lower.find("softpipe") == std::string::npos &&
                 lower.find("swrast") == std::string::npos &&
                 lower.find("software") == std::string::npos;
    }
    SDL_GL_DeleteContext(context);
  }
  SDL_DestroyWindow(probe);
  return hardware;
}

// The present path for the window. TVX_PRESENT=texture or =surface forces one; otherwise a
// window takes the texture path where OpenGL runs on the graphics hardware, and the surface
// path where it would be a software rasteriser (no GPU, a virtual machine, a remote
// desktop, Xvfb) or where no accelerated renderer can be made.
std::unique_ptr<PresentPath> ChoosePresentPath(SDL_Window* window, int width, int height) {
  const char* forced = std::getenv("TVX_PRESENT");
  const std::string choice = forced ? forced : "";
  const bool texture = choice == "texture" || (choice != "surface" && HardwareOpenGl());
  if (texture) {
    auto path = std::make_unique<TexturePath>();
    if (path->Start(window, width, height)) return path;
    if (choice == "texture") return nullptr;
  }
  auto path = std::make_unique<SurfacePath>();
  if (!path->Start(window, width, height)) return nullptr;
  return path;
}

}  // namespace

SdlDisplay::SdlDisplay() = default;
SdlDisplay::~SdlDisplay() = default;

bool SdlDisplay::Attach(SDL_Window* window, int width, int height) {
  path_ = ChoosePresentPath(window, width, height);
  window_ = window;
  width_ = width;
  height_ = height;
  return path_ != nullptr;
}

void SdlDisplay::Detach() {
  path_.reset();
  window_ = nullptr;
}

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
