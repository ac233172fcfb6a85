#pragma once
#include <cstdint>
#include <memory>

// Our own mixer: sound buffers as voices, each with its own rate, pan and volume, and one
// music source under them, mixed into 44.1 kHz stereo 16-bit output. It knows no device:
// an output device (platform/audio.h) pulls mixed frames from it with MixOutput.
//
// Sound buffers hold PCM samples (8-bit unsigned or 16-bit signed, mono or stereo, any rate
// from 100 to 100000 Hz).
//
// Threads: sound buffers are used from the game's thread. MixOutput runs on the device's
// thread and takes the mixer's lock for as long as one block of output takes to mix; the
// game's thread holds it only to flip a few fields, never while it allocates or frees memory.
namespace platform {

// The layout of PCM samples: the fields of a WAV file's format block, in its order.
struct PcmFormat {
  uint16_t encoding = 1;        // 1: integer PCM, the only encoding the mixer plays
  uint16_t channels = 0;
  uint32_t rate = 0;            // frames per second
  uint32_t bytesPerSecond = 0;
  uint16_t frameBytes = 0;      // bytes of one frame (all channels)
  uint16_t bits = 0;            // bits of one sample
};

// Output rate and channel count of the mixer.
constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;

// The balance of the mix. Every sound effect is scaled by kEffectsGain and the music by
// kMusicGain. Measured in stage 1 with the main weapon held: at full scale the effects of a
// fight (three blasts and three shots at once) peak 11 dB past full scale and steady fire
// alone is -12.6 dBFS RMS, while the music (FluidSynth near full scale, then halved) was
// -25 dBFS: buried, with the limiter holding the mix down all through every fight. With
// these gains the music is about -21 dBFS, some 6 dB above steady fire, fights stay
// around -11 dBFS, and the limiter acts on a few per cent of a fight's frames at most.
constexpr float kEffectsGain = 0.18f;  // -15 dB
constexpr float kMusicGain = 0.8f;     // -2 dB

// Volume and pan of a voice in hundredths of a decibel: volume is the attenuation of the
// whole voice, pan the attenuation of the side it leans away from.
constexpr int32_t kVolumeMin = -10000;  // silence
constexpr int32_t kVolumeMax = 0;
constexpr int32_t kPanLeft = -10000;
constexpr int32_t kPanRight = 10000;
constexpr uint32_t kRateMin = 100;
constexpr uint32_t kRateMax = 100000;

// True for a format the mixer plays: PCM, 1 or 2 channels of 8 or 16 bits, frameBytes equal
// to channels x bytes per sample, rate within kRateMin..kRateMax.
bool CanPlayFormat(const PcmFormat& format);

// One voice of the mixer. Made by AddVoice (or MakeSoundBuffer, platform/audio.h);
// destroying it silences and removes the voice. All members are called from the game's thread.
class SoundBuffer {
public:
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  // Copies `bytes` of samples in from `offset`, carrying on at the start of the buffer when
  // they reach its end. Refused (false, nothing written) when offset >= Size() or
  // bytes > Size().
  bool Write(uint32_t offset, const uint8_t* data, uint32_t bytes);
  // As Write, with the format's silence (0x80 for 8-bit samples, 0 for 16-bit).
  bool WriteSilence(uint32_t offset, uint32_t bytes);

  // Starts playing from the current position, once (stops at the end) or looping.
  void Play(bool looping);
  // Stops; the position stays where it was. A sound cut while it plays fades out over a
  // millisecond or two instead of clicking.
  void Stop();
  bool IsPlaying() const;
  // Play position in bytes (a whole frame), and moving it. A position past the end is taken
  // as the end.
  uint32_t Position() const;
  void SetPosition(uint32_t bytes);

  uint32_t Rate() const;
  void SetRate(uint32_t hz);  // clamped to kRateMin..kRateMax
  int32_t Volume() const;
  void SetVolume(int32_t hundredthsDb);  // clamped to kVolumeMin..kVolumeMax
  int32_t Pan() const;
  void SetPan(int32_t hundredthsDb);  // clamped to kPanLeft..kPanRight

  uint32_t Size() const;
  const PcmFormat& Format() const;

  struct Voice;  // the mixer's side of the buffer

private:
  friend std::unique_ptr<SoundBuffer> AddVoice(const PcmFormat&, uint32_t);
  explicit SoundBuffer(Voice* voice) : voice_(voice) {}
  Voice* voice_;
};

// A silent voice of `bytes` for the format; null when the format cannot be played or bytes
// is 0. A trailing partial frame is kept but never played.
std::unique_ptr<SoundBuffer> AddVoice(const PcmFormat& format, uint32_t bytes);

// A source of music mixed under the sound effects. Render is called on the device's thread
// (or during an offline render) and fills `frames` stereo frames of interleaved samples
// (-1..1) at `sampleRate`, returning true; or, when the source is silent for the whole
// stretch, it may return false and leave `out` as it is (nothing to mix, nothing rendered).
// It must not block for long.
class MusicSource {
public:
  virtual ~MusicSource() = default;
  virtual bool Render(float* interleavedStereo, int frames, int sampleRate) = 0;
};

// Installs the music source (nullptr removes it). Safe to call while a device pulls: once it
// returns, the source that was removed is not rendered again.
void SetMusicSource(MusicSource* source);

// Mixes `frames` stereo frames of output into `out` (interleaved, 16-bit) and advances every
// voice: the effects, the music under them, and a limiter that turns the whole mix down
// where it would pass full scale. While no voice sounds and the music is silent it writes
// silence and does no other work.
void MixOutput(int16_t* out, int frames);
// A fresh start of the output: the limiter's gain back to unity (a device that opens).
void ResetMixOutput();
// Adds the effects alone (no music, no limiter) to a caller's float buffer, advancing every
// voice (benchmarks).
void MixEffects(float* interleavedStereo, int frames);

}  // namespace platform
