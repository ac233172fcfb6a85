// A process may end through exit() while the SDL sound device plays: a library can call it
// (Xlib does when the X server goes away), and nothing then returns to the code that would
// close the device. The objects in static storage that the device's thread reads are destroyed
// on that way out, so the device must stop pulling before they go, and what they free into
// (the mixer's list of voices) must still be there when they do.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>

#include "platform/audio.h"
#include "platform/mixer.h"
#include "platform/platform.h"

namespace {

// Made before main, as the engine's sound objects are, and so destroyed after the platform's
// own statics: a sound that plays, and a music source that notes a pull of the device once
// its destruction has begun. Idle unless the test below filled it.
struct ExitWatch final : platform::MusicSource {
  std::unique_ptr<platform::SoundBuffer> sound;
  std::atomic<bool> ending{false};
  std::atomic<bool> pulledLate{false};
  std::atomic<int> pulls{0};

  bool Render(float*, int, int) override {
    if (ending) pulledLate = true;
    pulls++;
    return false;
  }

  ~ExitWatch() override {
    if (!sound) return;
    ending = true;
    // An open device pulls a block every 12 ms: a late pull shows itself at once. A closed
    // one pulls no more, and the wait ends as soon as it sees the device closed.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (platform::AudioDeviceOpen() && !pulledLate && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (pulledLate) {
      std::fputs("the sound device pulled from an object being destroyed\n", stderr);
      std::_Exit(3);
    }
    platform::SetMusicSource(nullptr);
    sound.reset();  // the voice leaves the mixer's list
  }
} gExitWatch;

// Opens the SDL device (on SDL's dummy driver, which pulls on its own thread like a real one),
// starts a looping sound and the watched music source, waits for the device to pull, and
// ends the process with exit().
[[noreturn]] void ExitWhileTheDevicePlays() {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  platform::Init(platform::Backend::Sdl);
  if (!platform::OpenAudioDevice()) {
    std::fputs("no sound device\n", stderr);
    std::_Exit(4);
  }
  const platform::PcmFormat mono{1, 1, 22050, 44100, 2, 16};
  gExitWatch.sound = platform::MakeSoundBuffer(mono, 22050 * 2);
  if (!gExitWatch.sound) std::_Exit(5);
  gExitWatch.sound->Play(true);
  platform::SetMusicSource(&gExitWatch);
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (gExitWatch.pulls < 3) {
    if (std::chrono::steady_clock::now() > until) std::_Exit(6);
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  std::exit(0);
}

TEST(AudioExitDeathTest, ExitWhileTheDevicePlaysStopsItBeforeStaticsAreDestroyed) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(ExitWhileTheDevicePlays(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
