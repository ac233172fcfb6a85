// The WAV recording of the output: blocks gathered in memory, the file written at the end.
#include "platform/wav_recorder.h"

#include <fstream>
#include <mutex>
#include <vector>

#include "platform/mixer.h"

namespace platform {
namespace {

std::mutex gRecordMutex;
std::filesystem::path gRecordPath;
std::vector<int16_t> gRecorded;
constexpr size_t kRecordLimit = size_t(kMixRate) * 2 * 600;  // ten minutes

void WriteLe(std::ofstream& f, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; i++) f.put(char((v >> (8 * i)) & 0xFF));
}

}  // namespace

void CaptureWavFrames(const int16_t* samples, int frames) {
  std::lock_guard<std::mutex> lock(gRecordMutex);
  if (gRecordPath.empty() || gRecorded.size() >= kRecordLimit) return;
  gRecorded.insert(gRecorded.end(), samples, samples + 2 * size_t(frames));
}

void FinishWavRecording(bool stop) {
  std::lock_guard<std::mutex> lock(gRecordMutex);
  if (gRecordPath.empty()) return;
  std::ofstream f(gRecordPath, std::ios::binary | std::ios::trunc);
  if (f) {
    uint32_t data = uint32_t(gRecorded.size() * 2);
    f.write("RIFF", 4);
    WriteLe(f, 36 + data, 4);
    f.write("WAVEfmt ", 8);
    WriteLe(f, 16, 4);
    WriteLe(f, 1, 2);
    WriteLe(f, 2, 2);
    WriteLe(f, kMixRate, 4);
    WriteLe(f, kMixRate * 4, 4);
    WriteLe(f, 4, 2);
    WriteLe(f, 16, 2);
    f.write("data", 4);
    WriteLe(f, data, 4);
    for (int16_t s : gRecorded) WriteLe(f, uint16_t(s), 2);
  }
  if (stop) {
    gRecorded.clear();
    gRecordPath.clear();
  }
}

void StartWavRecording(const std::filesystem::path& wavFile) {
  FinishWavRecording(true);
  std::lock_guard<std::mutex> lock(gRecordMutex);
  gRecordPath = wavFile;
}

bool WavRecording() {
  std::lock_guard<std::mutex> lock(gRecordMutex);
  return !gRecordPath.empty();
}

namespace {
struct RecordingFinisher {
  ~RecordingFinisher() { FinishWavRecording(true); }
} gRecordingFinisher;
}  // namespace

}  // namespace platform
