// The recording of the output as a WAV file: the canonical 44-byte header of 44.1 kHz stereo
// 16-bit PCM, then every captured sample little-endian, in the order captured.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/wav_recorder.h"

namespace {

std::vector<uint8_t> ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The file the recorder must write for these interleaved stereo samples, byte by byte.
std::vector<uint8_t> ExpectedWav(const std::vector<int16_t>& samples) {
  const uint32_t data = uint32_t(samples.size() * 2);
  auto le = [](std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; i++) out.push_back(uint8_t(v >> (8 * i)));
  };
  std::vector<uint8_t> out = {'R', 'I', 'F', 'F'};
  le(out, 36 + data, 4);
  for (char c : std::string("WAVEfmt ")) out.push_back(uint8_t(c));
  le(out, 16, 4);      // format block size
  le(out, 1, 2);       // PCM
  le(out, 2, 2);       // channels
  le(out, 44100, 4);   // frames per second
  le(out, 176400, 4);  // bytes per second
  le(out, 4, 2);       // bytes per frame
  le(out, 16, 2);      // bits per sample
  for (char c : std::string("data")) out.push_back(uint8_t(c));
  le(out, data, 4);
  for (int16_t s : samples) le(out, uint16_t(s), 2);
  return out;
}

class WavRecorderTest : public ::testing::Test {
protected:
  void TearDown() override {
    platform::StartWavRecording({});
    std::filesystem::remove(path);
  }
  std::filesystem::path path = std::filesystem::temp_directory_path() /
                               ("tvx-recorder-test-" + std::to_string(::getpid()) + ".wav");
};

// Sample counts around the size of one written block, the extremes of the sample range and
// both bytes of each sample distinct, captured in pieces as the device hands them over.
TEST_F(WavRecorderTest, WritesTheHeaderAndEverySampleLittleEndian) {
  for (const size_t frames : {size_t(0), size_t(1), size_t(735), size_t(32768), size_t(32769),
                              size_t(100000)}) {
    SCOPED_TRACE(frames);
    std::vector<int16_t> samples(2 * frames);
    for (size_t i = 0; i < samples.size(); i++) samples[i] = int16_t(uint16_t(i * 40503u + 0x8001u));
    if (!samples.empty()) samples.front() = INT16_MIN;
    if (samples.size() > 1) samples.back() = INT16_MAX;
    platform::StartWavRecording(path);
    for (size_t at = 0; at < frames; at += 735)
      platform::CaptureWavFrames(samples.data() + 2 * at, int(std::min<size_t>(735, frames - at)));
    platform::FinishWavRecording(true);
    EXPECT_EQ(ReadAll(path), ExpectedWav(samples));
  }
}

// A recording written while it goes on is written again, whole, when it is finished.
TEST_F(WavRecorderTest, AFileWrittenMidwayIsRewrittenWholeAtTheEnd) {
  const std::vector<int16_t> first = {1, -1, 256, -256}, second = {0x1234, -0x1234};
  platform::StartWavRecording(path);
  platform::CaptureWavFrames(first.data(), 2);
  platform::FinishWavRecording(false);
  EXPECT_EQ(ReadAll(path), ExpectedWav(first));
  platform::CaptureWavFrames(second.data(), 1);
  platform::FinishWavRecording(true);
  EXPECT_EQ(ReadAll(path), ExpectedWav({1, -1, 256, -256, 0x1234, -0x1234}));
  EXPECT_FALSE(platform::WavRecording());
}

}  // namespace
