// The null sound device: it plays nothing in real time; frames pass only when a test renders
// them (RenderAudio), and a synchronous play renders its sound offline at once.
#include "platform/audio.h"
#include "platform/backend.h"

namespace platform {
namespace {

constexpr int kBlockFrames = 512;

class NullAudioDevice final : public AudioDevice {
public:
  bool Open() override { return true; }
  void Close() override {}
  bool RendersOffline() const override { return true; }

  void PlayOut(const SoundBuffer& sound, double seconds) override {
    int16_t block[kBlockFrames * 2];
    const long blocks = long(seconds * kMixRate / kBlockFrames) + 2;
    for (long i = 0; i < blocks && sound.IsPlaying(); i++) PullAudioOutput(block, kBlockFrames);
  }

  void Bell() override {}
};

}  // namespace

std::unique_ptr<AudioDevice> MakeHeadlessAudioDevice() { return std::make_unique<NullAudioDevice>(); }

}  // namespace platform
