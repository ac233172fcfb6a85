#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/mixer.h"

// The sound output: one device that plays what the mixer (platform/mixer.h) mixes.
//
// On the SDL backend the device is SDL2 audio at 44.1 kHz stereo 16-bit, pulling mixed frames
// on its own thread. On the headless backend it is the null device, which plays nothing in
// real time: a test makes time pass for sound by rendering frames offline (RenderAudio), and
// hears exactly what the SDL device would have played.
namespace platform {

// Opens the output device. Returns false when no device can be opened (no sound card); SDL's
// "dummy" driver counts as a working device. Opening an open device returns true. The
// environment variable TVX_AUDIO_RECORD names a WAV file that records the output from here.
bool OpenAudioDevice();
// Stops the output and closes the device. Buffers that still exist go silent.
void CloseAudioDevice();
bool AudioDeviceOpen();
// Tests: makes the next OpenAudioDevice fail, as on a machine without sound hardware.
void SetAudioDeviceMissing(bool missing);

// Sets the format the device is asked to play. The mixer keeps mixing at kMixRate; the
// request is checked and recorded. False for a format the mixer cannot play (CanPlayFormat),
// or when no device is open.
bool SetOutputFormat(const PcmFormat& format);
PcmFormat OutputFormat();

// A new voice of the mixer (AddVoice); null also when no device is open.
std::unique_ptr<SoundBuffer> MakeSoundBuffer(const PcmFormat& format, uint32_t bytes);

// Mixes `frames` stereo frames of output into `out` as the device would play them, and
// advances every voice. Only the null device renders offline: with the SDL device open (or
// no device) it returns false and renders nothing.
bool RenderAudio(int16_t* out, int frames);
// While set, the output is recorded for this WAV file (platform/wav_recorder.h); an empty
// path stops the recording and writes the file.
void SetAudioRecording(const std::filesystem::path& wavFile);

// Plays a WAV file through its own short-lived voice and returns when it has finished (the
// null device renders it offline at once). A file that cannot be read or played does
// nothing. Returns true when something was played.
bool PlayWaveFile(const std::filesystem::path& wavFile);
// The alert sound: a short tone through the mixer when a device is open, else the terminal
// bell (nothing on the headless backend). Every call is counted.
void PlayAlert();
int AlertCount();

// ---- the device behind the service, one per backend ----

class AudioDevice {
public:
  virtual ~AudioDevice() = default;
  // Starts the output; from then on the device plays frames it pulls with PullAudioOutput.
  virtual bool Open() = 0;
  // Stops the output; no pull is under way once it returns.
  virtual void Close() = 0;
  // True for a device that plays only what RenderAudio renders (the null device).
  virtual bool RendersOffline() const = 0;
  // Returns once the sound has played to its end, or `seconds` of output later.
  virtual void PlayOut(const SoundBuffer& sound, double seconds) = 0;
  // The terminal bell, for an alert when no device is open.
  virtual void Bell() = 0;
};

// What a device plays: `frames` of the mixer's output, also handed to the recording.
void PullAudioOutput(int16_t* out, int frames);

}  // namespace platform
