// The sound device on SDL2: 44.1 kHz stereo 16-bit output whose callback pulls mixed frames,
// and the terminal bell.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "platform/audio.h"
#include "platform/backend.h"

namespace platform {
namespace {

constexpr int kCallbackFrames = 512;

// SDL's callback, on the device thread: `len` counts bytes, and a 16-bit stereo frame takes 4, so
// 2048 bytes ask the mixer for 512 frames.
void Pull(void*, Uint8* stream, int len) {
  PullAudioOutput(reinterpret_cast<int16_t*>(stream), len / 4);
}

class SdlAudioDevice final : public AudioDevice {
public:
  ~SdlAudioDevice() override { Close(); }

  bool Open() override {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
    SDL_AudioSpec want{}, have{};
    want.freq = kMixRate;
    want.format = AUDIO_S16SYS;
    want.channels = kMixChannels;
    want.samples = kCallbackFrames;
    want.callback = Pull;
    // With no allowed-changes flags, SDL converts to the wanted format itself, so the callback
    // always gets exactly that layout.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (device_ == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return false;
    }
    SDL_PauseAudioDevice(device_, 0);
    return true;
  }

  // Returning early when nothing is open keeps the destructor's call after an explicit Close from
  // quitting the audio subsystem a second time.
  void Close() override {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);  // waits for the callback to return
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  bool RendersOffline() const override { return false; }

  // Polls every 5 ms until the sound ends, giving up one second past its length.
  void PlayOut(const SoundBuffer& sound, double seconds) override {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds + 1.0);
    while (sound.IsPlaying() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }

  void Bell() override {
    std::fputc('\a', stderr);
    std::fflush(stderr);
  }

private:
  SDL_AudioDeviceID device_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> MakeSdlAudioDevice() { return std::make_unique<SdlAudioDevice>(); }

}  // namespace platform
