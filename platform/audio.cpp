// The sound output's own part, the same on every backend: opening and closing the device
// the backend brought, the output format, the recording tap, the synchronous play of a WAV
// file and the alert tone.
#include "platform/audio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/backend.h"
#include "platform/riff.h"
#include "platform/wav_recorder.h"

namespace platform {
namespace {

bool gOpen = false;
bool gDeviceMissing = false;
const PcmFormat kDefaultOutput{1, 2, kMixRate, kMixRate * 4, 4, 16};
PcmFormat gOutput = kDefaultOutput;

int gAlerts = 0;
std::unique_ptr<SoundBuffer> gAlertTone;

AudioDevice& Device() { return *Installed().audio; }

// Set on a device's thread while it pulls.
thread_local bool tPulling = false;

// The process may end through exit() while the device plays: a library can call it (Xlib
// does when the X server goes away), and then nothing returns to the code that would close
// the device. Exit handlers and the destructors of static objects run in the reverse order of
// their registration, so this handler, registered when a device first opens, runs before
// anything made until then is destroyed: the sound objects that own voices, the mixer, the
// music player's state, the recording. It stops the device's thread before any of them goes.
// (exit() called from inside a pull runs on that thread, which then pulls no more.)
void CloseAudioAtExit() {
  if (gOpen && !tPulling) CloseAudioDevice();
}

}  // namespace

void PullAudioOutput(int16_t* out, int frames) {
  tPulling = true;
  MixOutput(out, frames);
  CaptureWavFrames(out, frames);
  tPulling = false;
}

bool OpenAudioDevice() {
  if (gOpen) return true;
  if (gDeviceMissing || !Device().Open()) return false;
  static const bool closesAtExit = std::atexit(CloseAudioAtExit) == 0;
  (void)closesAtExit;
  gOpen = true;
  gOutput = kDefaultOutput;
  ResetMixOutput();
  if (const char* rec = std::getenv("TVX_AUDIO_RECORD"); rec && *rec && !WavRecording())
    StartWavRecording(rec);
  return true;
}

void CloseAudioDevice() {
  if (gOpen) Device().Close();
  gOpen = false;
  FinishWavRecording(false);
}

void ShutdownAudio() {
  gAlertTone.reset();
  CloseAudioDevice();
}

bool AudioDeviceOpen() { return gOpen; }
void SetAudioDeviceMissing(bool missing) { gDeviceMissing = missing; }

bool SetOutputFormat(const PcmFormat& format) {
  if (!AudioDeviceOpen() || !CanPlayFormat(format)) return false;
  gOutput = format;
  return true;
}

PcmFormat OutputFormat() { return gOutput; }

std::unique_ptr<SoundBuffer> MakeSoundBuffer(const PcmFormat& format, uint32_t bytes) {
  if (!AudioDeviceOpen()) return nullptr;
  return AddVoice(format, bytes);
}

bool RenderAudio(int16_t* out, int frames) {
  if (!gOpen || !Device().RendersOffline() || frames <= 0) return false;
  PullAudioOutput(out, frames);
  return true;
}

void SetAudioRecording(const std::filesystem::path& wavFile) { StartWavRecording(wavFile); }

// ---- system sounds ----

namespace {

// The plain reading of a WAV file for the system play: "fmt " and "data" anywhere in the form.
bool ReadPlainWave(const std::filesystem::path& path, PcmFormat& format, std::vector<uint8_t>& data) {
  RiffReader file;
  RiffReader::Chunk form, fmt, chunk;
  if (!file.Open(path) ||
      !file.EnterChunk(form, nullptr, RiffReader::Id("RIFF"), RiffReader::Id("WAVE")))
    return false;
  if (!file.EnterChunk(fmt, &form, RiffReader::Id("fmt ")) || fmt.size < 16) return false;
  uint8_t b[16];
  if (file.Read(b, 16) != 16) return false;
  auto u16 = [&](int i) { return uint16_t(b[i] | b[i + 1] << 8); };
  auto u32 = [&](int i) { return uint32_t(u16(i)) | uint32_t(u16(i + 2)) << 16; };
  format = PcmFormat{u16(0), u16(2), u32(4), u32(8), u16(12), u16(14)};
  if (!file.Seek(form.dataOffset) || !file.EnterChunk(chunk, &form, RiffReader::Id("data")))
    return false;
  data.resize(chunk.size);
  return file.Read(data.data(), chunk.size) == chunk.size;
}

}  // namespace

bool PlayWaveFile(const std::filesystem::path& wavFile) {
  PcmFormat format;
  std::vector<uint8_t> data;
  if (!ReadPlainWave(wavFile, format, data) || data.empty()) return false;
  bool opened = false;
  if (!AudioDeviceOpen()) {
    if (!OpenAudioDevice()) return false;
    opened = true;
  }
  bool played = false;
  if (auto buffer = MakeSoundBuffer(format, uint32_t(data.size()))) {
    buffer->Write(0, data.data(), uint32_t(data.size()));
    buffer->Play(false);
    played = true;
    Device().PlayOut(*buffer, double(data.size()) / format.frameBytes / format.rate);
  }
  if (opened) CloseAudioDevice();
  return played;
}

void PlayAlert() {
  gAlerts++;
  if (!AudioDeviceOpen()) {
    Device().Bell();
    return;
  }
  if (!gAlertTone) {
    // 150 ms of 880 Hz at 22050 Hz mono, shaped so that it starts and ends softly.
    constexpr uint32_t kRate = 22050, kFrames = kRate * 150 / 1000;
    gAlertTone = MakeSoundBuffer(PcmFormat{1, 1, kRate, kRate * 2, 2, 16}, kFrames * 2);
    if (!gAlertTone) return;
    std::vector<uint8_t> tone(kFrames * 2);
    for (uint32_t i = 0; i < kFrames; i++) {
      double env = std::min({1.0, i / 200.0, (kFrames - i) / 600.0});
      auto s = int16_t(std::lrint(9000.0 * env * std::sin(2.0 * M_PI * 880.0 * i / kRate)));
      tone[2 * i] = uint8_t(uint16_t(s) & 0xFF);
      tone[2 * i + 1] = uint8_t(uint16_t(s) >> 8);
    }
    gAlertTone->Write(0, tone.data(), uint32_t(tone.size()));
  }
  gAlertTone->Stop();
  gAlertTone->SetPosition(0);
  gAlertTone->Play(false);
}

int AlertCount() { return gAlerts; }

}  // namespace platform
