#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

// The sound device and our own mixer.
//
// One output device (SDL2 audio, 44.1 kHz stereo 16-bit) or, on the headless backend, the
// null device, which renders exactly the same mix offline when a test asks for it. Sound
// buffers hold PCM samples (8-bit unsigned or 16-bit signed, mono or stereo, any rate from
// 100 to 100000 Hz) and play with their own frequency, pan and volume. Music from a
// MusicSource is mixed under the effects.
//
// Threads: every call here is made from the game's thread. The audio thread only takes the
// mixer's lock for as long as one block of output takes to mix; the game's thread holds it
// only to flip a few fields, never while it allocates, reads files or frees memory.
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

// ---- backend hooks (called by platform::Init and platform::Shutdown) ----

// Takes note of the backend chosen; opens nothing.
void InitAudio();
// Closes the device if it is open. Safe to call twice.
void ShutdownAudio();

// ---- the device ----

// PCM format of a sound buffer or of the device output, as the WAV format block gives it.
struct WaveFormat {
  uint16_t formatTag = 1;  // 1: PCM
  uint16_t channels = 0;
  uint32_t samplesPerSec = 0;
  uint32_t avgBytesPerSec = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
};

// Output rate and channel count of the mixer.
constexpr int kMixRate = 44100;
constexpr int kMixChannels = 2;

// Opens the output device: SDL audio on the SDL backend, the null device on the headless
// one. Returns false when no device can be opened (no sound card); SDL's "dummy" driver
// counts as a working device. Opening an open device returns true.
bool OpenAudioDevice();
// Stops the output and closes the device. Buffers that still exist go silent.
void CloseAudioDevice();
bool AudioDeviceOpen();
// Tests: makes the next OpenAudioDevice fail, as on a machine without sound hardware.
void SetAudioDeviceMissing(bool missing);

// Sets the format the device is asked to play (the primary format). The mixer keeps mixing
// at kMixRate; the request is checked and recorded. False for a format that is not PCM with
// 1 or 2 channels of 8 or 16 bits at 100..100000 Hz, or when no device is open.
bool SetPrimaryFormat(const WaveFormat& format);
WaveFormat PrimaryFormat();

// ---- sound buffers ----

// Attenuation range and pan range of a buffer, in hundredths of a decibel.
constexpr int32_t kVolumeMin = -10000;  // silence
constexpr int32_t kVolumeMax = 0;
constexpr int32_t kPanLeft = -10000;
constexpr int32_t kPanRight = 10000;
constexpr uint32_t kFrequencyMin = 100;
constexpr uint32_t kFrequencyMax = 100000;

struct LockedRegion {
  uint8_t* first = nullptr;
  uint32_t firstBytes = 0;
  uint8_t* second = nullptr;  // the part that wrapped to the start, or null
  uint32_t secondBytes = 0;
};

// One sound buffer of the mixer. Made by CreateSoundBuffer; destroying it silences and
// removes its voice. All members are called from the game's thread.
class SoundBuffer {
public:
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  // Locks `bytes` from `offset`; the region wraps at the end of the buffer into a second
  // part. Refused (false) when offset >= size or bytes > size. Write the samples, then
  // Unlock with the same region: the mixer takes them in at the unlock.
  bool Lock(uint32_t offset, uint32_t bytes, LockedRegion& region);
  void Unlock(const LockedRegion& region);

  // Starts playing from the current position, once (stops at the end) or looping.
  void Play(bool looping);
  // Stops; the position stays where it was. A sound cut while it plays fades out over a
  // millisecond or two instead of clicking.
  void Stop();
  bool IsPlaying() const;
  // Play cursor in bytes (a whole frame), and moving it. A position past the end is taken
  // as the end.
  uint32_t GetCurrentPosition() const;
  void SetCurrentPosition(uint32_t bytes);

  uint32_t GetFrequency() const;
  void SetFrequency(uint32_t hz);  // clamped to kFrequencyMin..kFrequencyMax
  int32_t GetVolume() const;
  void SetVolume(int32_t hundredthsDb);  // clamped to kVolumeMin..kVolumeMax
  int32_t GetPan() const;
  void SetPan(int32_t hundredthsDb);  // clamped to kPanLeft..kPanRight

  uint32_t Size() const;
  const WaveFormat& Format() const;

  struct Voice;  // the mixer's side of the buffer

private:
  friend std::unique_ptr<SoundBuffer> CreateSoundBuffer(const WaveFormat&, uint32_t);
  explicit SoundBuffer(Voice* voice) : voice_(voice) {}
  Voice* voice_;
};

// Makes a silent buffer of `bytes` for the format. Null when no device is open, when the
// format cannot be played (not PCM, not 1 or 2 channels, not 8 or 16 bits, block align not
// channels x bytes per sample, rate outside 100..100000) or when bytes is 0. A trailing
// partial frame is kept but never played.
std::unique_ptr<SoundBuffer> CreateSoundBuffer(const WaveFormat& format, uint32_t bytes);
// True when CreateSoundBuffer would accept the format.
bool CanPlayFormat(const WaveFormat& format);

// ---- offline rendering (the null device) and recording ----

// Mixes `frames` stereo frames of output into `out` (interleaved, 16-bit) and advances every
// voice, as the audio thread does. On the null device this is how time passes for sound;
// with an SDL device open it returns false and renders nothing.
bool RenderAudio(int16_t* out, int frames);
// Mixes into a caller's float buffer without the music (benchmarks): adds to `out`.
void MixEffects(float* interleavedStereo, int frames);
// While set, every block the device renders is also recorded for this WAV file (44.1 kHz
// stereo 16-bit, up to ten minutes). The file is written whenever the device closes, when
// the recording is changed or stopped (an empty path) and at exit. The environment variable
// TVX_AUDIO_RECORD sets it when the device opens.
void SetAudioRecording(const std::filesystem::path& wavFile);

// ---- system sounds ----

// Plays a WAV file through its own short-lived voice and returns when it has finished
// (the null device renders it offline at once). A file that cannot be read or played does
// nothing. Returns true when something was played.
bool PlaySoundSync(const std::filesystem::path& wavFile);
// The alert sound: a short tone through the mixer when a device is open, else the
// terminal bell (nothing on the headless backend). Every call is counted.
void PlayAlert();
int AlertCount();

// ---- RIFF files (the reader behind WAV loading) ----

// Reads chunks of a RIFF file held in memory. Every chunk is bounded by its parent and by
// the file: a chunk whose size overruns them is a failure, never a read out of bounds.
class RiffReader {
public:
  struct Chunk {
    uint32_t id = 0;          // four characters, first one in the low byte
    uint32_t size = 0;        // size of the chunk's data
    uint32_t formType = 0;    // for "RIFF" and "LIST": the form type
    size_t dataOffset = 0;    // file offset of the data (after the form type for a form)
    size_t end = 0;           // file offset just past the data (the pad byte is not counted)
  };

  RiffReader() = default;
  explicit RiffReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  // Reads the whole file; false when it cannot be read (or is larger than 1 GiB).
  bool Open(const std::filesystem::path& path);
  void Close() { bytes_.clear(); pos_ = 0; }

  static constexpr uint32_t Id(const char (&s)[5]) {
    return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 |
           uint32_t(uint8_t(s[3])) << 24;
  }

  // Descends into the chunk at the current position, which must lie inside `parent` (or the
  // file when parent is null). With findId set, chunks of other ids are skipped (their pad
  // byte honoured) until one matches; for a "RIFF" or "LIST" form, findForm (when set) must
  // match its form type too. On success the position stands at the chunk's data.
  bool Descend(Chunk& chunk, const Chunk* parent, uint32_t findId = 0, uint32_t findForm = 0);
  // Moves past the end of the chunk and its pad byte. False when that lies past the file.
  bool Ascend(const Chunk& chunk);
  // Reads up to `bytes` from the position; returns how many were read.
  size_t Read(void* out, size_t bytes);
  bool Seek(size_t offset);
  size_t Position() const { return pos_; }
  size_t FileSize() const { return bytes_.size(); }

private:
  std::vector<uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace platform
