// The headless window: scripted events and input state that tests set and read.
#include <memory>

#include "platform/backend.h"
#include "platform/headless/window_headless.h"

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
  // Key and mouse state change when an event is polled, not when it is posted, and KeyDown and
  // MousePosition read that polled state.
  if (out.type == EventType::KeyDown || out.type == EventType::AltKeyDown) SetKey(out.key, true);
  if (out.type == EventType::KeyUp) SetKey(out.key, false);
  if (out.type == EventType::MouseMove || out.type == EventType::MouseDown ||
      out.type == EventType::MouseDoubleClick) {
    mouseX_ = out.x;
    mouseY_ = out.y;
  }
  return true;
}

void HeadlessWindow::PostEvent(const Event& event) { queue_.push_back(event); }

void HeadlessWindow::Reset() {
  *this = HeadlessWindow();
}

std::unique_ptr<Window> MakeHeadlessWindow() { return std::make_unique<HeadlessWindow>(); }

}  // namespace platform
