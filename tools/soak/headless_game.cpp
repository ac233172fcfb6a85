#include "tools/soak/headless_game.h"

#include <stdlib.h>

#include <filesystem>

#include "engine/elSystem.h"
#include "game/game.h"
#include "game/stage.h"
#include "platform/clock.h"
#include "platform/headless/msgbox_headless.h"
#include "platform/input_script.h"
#include "platform/platform.h"

namespace headless {
namespace {

// Time in microseconds that moves only when something sleeps on it, and says so.
class MovingClock final : public platform::Clock {
public:
  static constexpr uint64_t Start = 1000000;
  uint32_t Millis() override { return static_cast<uint32_t>(now_ / 1000); }
  uint64_t Counter() override { return now_; }
  uint64_t CounterFrequency() override { return 1000000; }
  void SleepMs(uint32_t ms) override { Move(now_ + uint64_t(ms) * 1000); }
  void SleepUntil(uint64_t target) override { Move(target > now_ ? target : now_); }

  int Frame() const { return platform::InputScript::FrameAt(now_, Start, 1000000); }
  std::function<void(int)> onMove;

private:
  void Move(uint64_t to) {
    now_ = to;
    if (onMove) onMove(Frame());
  }
  uint64_t now_ = Start;
};

MovingClock gClock;
std::time_t gSeed = 0;

}  // namespace

int Game::Run() {
  platform::Init(platform::Backend::Headless);
  gClock = MovingClock();
  platform::SetClock(&gClock);
  platform::RecordedBoxes().clear();

  // The instance lock lives in a folder of this run's own, so that runs may go side by side.
  char folder[] = "/tmp/tvx-headless-XXXXXX";
  const bool ownFolder = mkdtemp(folder) != nullptr;
  if (ownFolder) setenv("XDG_RUNTIME_DIR", folder, 1);

  gSeed = seed;
  StageResetClock = [] { return gSeed; };
  // The frame timer was set up before main on the real clock: start it on this one.
  elSystem::InitFrame(60);
  elSystem::SetFrameLimit(1);
  elSystem::Init();

  gClock.onMove = [this](int frame) {
    if (onClock) onClock(frame);
  };
  Display().onPresent = [this](int) {
    if (onPresent) onPresent(Frame());
  };
  const int result = WinMain(0, nullptr);

  elSystem::ReleaseInstance();
  gClock.onMove = nullptr;
  StageResetClock = nullptr;
  platform::SetClock(nullptr);
  platform::Shutdown();
  if (ownFolder) std::filesystem::remove_all(folder);
  return result;
}

int Game::Frame() const { return gClock.Frame(); }

void Game::Post(const platform::Event& event) { Window().PostEvent(event); }

void Game::Close() {
  platform::Event close;
  close.type = platform::EventType::Close;
  Post(close);
}

platform::HeadlessWindow& Game::Window() { return *platform::GetHeadlessWindow(); }

platform::HeadlessDisplay& Game::Display() { return *platform::GetHeadlessDisplay(); }

}  // namespace headless
