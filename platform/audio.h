#pragma once
#include <cstdint>

// The sound device and our own mixer. (The sound-effect buffers are declared further
// down by the mixer's owner.)
namespace platform {

// A source of music mixed with the sound effects. Render is called on the audio thread
// (or by the null device's offline render) and must fill `frames` stereo frames of
// interleaved 16-bit samples at `sampleRate`; it must not block for long.
class MusicSource {
public:
  virtual ~MusicSource() = default;
  virtual void Render(int16_t* interleavedStereo, int frames, int sampleRate) = 0;
};

// Installs the music source (nullptr removes it). Safe to call from the game's thread
// while the device runs: the audio thread never sees a source that was removed.
void SetMusicSource(MusicSource* source);

}  // namespace platform
