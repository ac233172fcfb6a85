// The WAV recording of the output: blocks gathered in memory, the file written at the end a
// block of samples at a time.
#include "platform/wav_recorder.h"

#include <algorithm>
#include <fstream>
#include <mutex>
#include <vector>

#include "platform/mixer.h"

namespace platform {
namespace {

// Guards the three values below; every entry point takes it.
std::mutex gRecordMutex;
// Empty means no recording, and CaptureWavFrames then drops what it is given.
std::filesystem::path gRecordPath;
// Interleaved stereo samples.
std::vector<int16_t> gRecorded;
// Counted in samples (rate × 2 channels × 600 s). The check comes before the insert, so one last
// block can pass the limit.
constexpr size_t kRecordLimit = size_t(kMixRate) * 2 * 600;  // ten minutes

constexpr size_t kBlockSamples = size_t(1) << 16;  // samples converted and written at a time

// Low byte first: PutLe(out, 16, 2) adds 0x10, 0x00.
void PutLe(std::vector<char>& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) out.push_back(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

void CaptureWavFrames(const int16_t* samples, int frames) {
  std::lock_guard<std::mutex> lock(gRecordMutex);
  if (gRecordPath.empty() || gRecorded.size() >= kRecordLimit) return;
  gRecorded.insert(gRecorded.end(), samples, samples + 2 * size_t(frames));
}

// Truncates and rewrites the whole file from everything gathered so far. The header is 44 bytes: a
// RIFF size of 36 + data, a 16-byte PCM fmt chunk (format 1), 2 channels, bytes per second rate ×
// 4 and block align 4. When the file cannot be opened nothing is written, but stop still ends the
// recording.
void FinishWavRecording(bool stop) {
  std::lock_guard<std::mutex> lock(gRecordMutex);
  if (gRecordPath.empty()) return;
  std::ofstream f(gRecordPath, std::ios::binary | std::ios::trunc);
  if (f) {
    const uint32_t data = uint32_t(gRecorded.size() * 2);
    std::vector<char> out;
    out.reserve(2 * kBlockSamples);
    out.insert(out.end(), {'R', 'I', 'F', 'F'});
    PutLe(out, 36 + data, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, 2, 2);
    PutLe(out, kMixRate, 4);
    PutLe(out, kMixRate * 4, 4);
    PutLe(out, 4, 2);
    PutLe(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    PutLe(out, data, 4);
    f.write(out.data(), std::streamsize(out.size()));
    // The samples, little-endian, a block at a time.
    for (size_t at = 0; at < gRecorded.size(); at += kBlockSamples) {
      const size_t n = std::min(kBlockSamples, gRecorded.size() - at);
      out.resize(2 * n);
      for (size_t i = 0; i < n; i++) {
        // The cast to uint16_t keeps the two's-complement bits of negative samples.
        const auto v = uint16_t(gRecorded[at + i]);
        out[2 * i] = char(v & 0xFF);
        out[2 * i + 1] = char(v >> 8);
      }
      f.write(out.data(), std::streamsize(out.size()));
    }
  }
  if (stop) {
    gRecorded.clear();
    gRecordPath.clear();
  }
}

void StartWavRecording(const std::filesystem::path& wavFile) {
  // Finish takes the lock itself, and std::mutex is not recursive, so the lock is taken only after
  // it returns. An empty path leaves the recording stopped.
  FinishWavRecording(true);
  std::lock_guard<std::mutex> lock(gRecordMutex);
  gRecordPath = wavFile;
}

bool WavRecording() {
  std::lock_guard<std::mutex> lock(gRecordMutex);
  return !gRecordPath.empty();
}

namespace {
// Its destructor runs when static objects are destroyed at exit and writes any recording still
// under way.
struct RecordingFinisher {
  ~RecordingFinisher() { FinishWavRecording(true); }
} gRecordingFinisher;
}  // namespace

}  // namespace platform
