#include <algorithm>

#include "platform/backend.h"
#include "platform/window.h"

namespace platform {

bool HeadlessWindow::Create(const WindowSpec& s) {
  created = s;
  open_ = true;
  // A shown window counts as activated.
  Event shown;
  shown.type = EventType::Activate;
  queue_.push_back(shown);
  return true;
}

void HeadlessWindow::Destroy() { open_ = false; }

bool HeadlessWindow::PollEvent(Event& out) {
  if (queue_.empty()) return false;
  out = queue_.front();
  queue_.erase(queue_.begin());
  if (out.type == EventType::KeyDown || out.type == EventType::SysKeyDown) SetKey(out.key, true);
  if (out.type == EventType::KeyUp) SetKey(out.key, false);
  if (out.type == EventType::MouseMove || out.type == EventType::MouseDown ||
      out.type == EventType::MouseDoubleClick) {
    mouseX_ = out.x;
    mouseY_ = out.y;
  }
  return true;
}

void HeadlessWindow::PostEvent(const Event& event) { queue_.push_back(event); }

void HeadlessWindow::Present(const uint16_t* pixels, int width, int height, int pitchPixels,
                             bool vsync) {
  presents_++;
  if (vsync) vsyncPresents_++;
  lastWidth_ = width;
  lastHeight_ = height;
  lastFrame_.resize(static_cast<size_t>(std::max(width, 0)) * std::max(height, 0));
  for (int y = 0; y < height; ++y) {
    std::copy_n(pixels + static_cast<size_t>(y) * pitchPixels, width,
                lastFrame_.begin() + static_cast<size_t>(y) * width);
  }
  if (onPresent) onPresent(presents_);
}

void HeadlessWindow::Reset() {
  *this = HeadlessWindow();
}

std::unique_ptr<Window> MakeHeadlessWindow() { return std::make_unique<HeadlessWindow>(); }

}  // namespace platform
