#pragma once
#include <vector>

#include "platform/window.h"

namespace platform {

// The headless window keeps everything it is given, so that tests can look.
class HeadlessWindow final : public Window {
public:
  bool Connect() override { return true; }
  bool Create(const WindowSpec& request) override;
  void Destroy() override;
  bool IsOpen() const override { return open_; }
  bool PollEvent(Event& out) override;
  void WaitEvent() override {}
  void PostEvent(const Event& event) override;
  bool KeyDown(int key) override { return key >= 0 && key < 256 && keys_[key]; }
  void MousePosition(int& x, int& y) override { x = mouseX_; y = mouseY_; }
  void ShowCursor(bool show) override { cursorShown_ = show; }
  void ConfineCursor(bool confine) override { confined_ = confine; }
  void WarpMouse(int x, int y) override { mouseX_ = x; mouseY_ = y; }
  void Raise() override { raised_++; }
  void Minimise() override { minimised_++; }
  void DesktopSize(int& width, int& height) override { width = 1920; height = 1080; }
  void ClientOrigin(int& x, int& y) override { x = 0; y = 0; }

  // Test controls.
  void SetKey(int key, bool down) { if (key >= 0 && key < 256) keys_[key] = down; }
  void SetMouse(int x, int y) { mouseX_ = x; mouseY_ = y; }
  void Reset();

  WindowSpec created;  // what Create was last asked for
  bool open_ = false;
  bool keys_[256] = {};
  int mouseX_ = 0, mouseY_ = 0;
  bool cursorShown_ = true;
  bool confined_ = false;
  int raised_ = 0;
  int minimised_ = 0;
  std::vector<Event> queue_;
};

HeadlessWindow* GetHeadlessWindow();  // nullptr unless the headless backend runs

}  // namespace platform
