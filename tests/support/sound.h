#pragma once
// Sound fixtures: WAV images built in code, a program folder of their own, the null device.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/elSound.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/headless/msgbox_headless.h"
#include "platform/platform.h"
#include "world/sounds.h"

namespace soundtest {

using Bytes = std::vector<uint8_t>;

inline void Put16(Bytes& b, uint32_t v) { b.push_back(uint8_t(v)); b.push_back(uint8_t(v >> 8)); }
inline void Put32(Bytes& b, uint32_t v) { Put16(b, v & 0xFFFF); Put16(b, v >> 16); }
inline void PutId(Bytes& b, const char* id) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(id[i]));
}

// A chunk: id, size (as given, or the body's size), body, pad byte when odd.
inline Bytes Chunk(const char* id, const Bytes& body, int64_t sizeField = -1) {
  Bytes b;
  PutId(b, id);
  Put32(b, sizeField < 0 ? uint32_t(body.size()) : uint32_t(sizeField));
  b.insert(b.end(), body.begin(), body.end());
  if (body.size() & 1) b.push_back(0);
  return b;
}

inline Bytes Fmt(uint16_t tag, uint16_t channels, uint32_t rate, uint16_t bits, size_t extraBytes = 0) {
  Bytes b;
  uint16_t align = uint16_t(channels * bits / 8);
  Put16(b, tag);
  Put16(b, channels);
  Put32(b, rate);
  Put32(b, rate * align);
  Put16(b, align);
  Put16(b, bits);
  b.resize(b.size() + extraBytes, 0);
  return b;
}

inline Bytes Riff(const std::vector<Bytes>& chunks, const char* form = "WAVE", int64_t sizeField = -1) {
  Bytes body;
  PutId(body, form);
  for (const Bytes& c : chunks) body.insert(body.end(), c.begin(), c.end());
  return Chunk("RIFF", body, sizeField);
}

// 16-bit mono samples, all of one value (a level that is easy to measure after mixing).
inline Bytes Level16(size_t frames, int16_t value) {
  Bytes b;
  for (size_t i = 0; i < frames; i++) Put16(b, uint16_t(value));
  return b;
}

inline Bytes Wave16(uint32_t rate, size_t frames, int16_t value, uint16_t channels = 1) {
  return Riff({Chunk("fmt ", Fmt(1, channels, rate, 16)), Chunk("data", Level16(frames * channels, value))});
}

class SoundTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::Init(platform::Backend::Headless);
    platform::SetAudioDeviceMissing(false);
    folder_ = std::filesystem::temp_directory_path() /
              ("tvx_sound_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_ / "SOUND");
    platform::SetProgramFolder(folder_);
    platform::RecordedBoxes().clear();
    elSystem::ErrorFlag = 0;
    FrameTime = 0.0f;
    ASSERT_EQ(elSound::Init(), 1);
    elSound::ClearObjects();
  }
  void TearDown() override {
    elSound::ClearObjects();
    elSound::Release();
    platform::SetAudioDeviceMissing(false);
    platform::SetProgramFolder({});
    platform::Shutdown();
    std::filesystem::remove_all(folder_);
  }

  void Write(const std::string& name, const Bytes& bytes) {
    std::filesystem::create_directories((folder_ / name).parent_path());
    std::ofstream(folder_ / name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                         std::streamsize(bytes.size()));
  }

  // Renders `frames` stereo frames of the null device.
  std::vector<int16_t> Render(int frames) {
    std::vector<int16_t> out(size_t(frames) * 2);
    EXPECT_TRUE(platform::RenderAudio(out.data(), frames));
    return out;
  }

  static int Peak(const std::vector<int16_t>& s, int channel, size_t fromFrame = 0) {
    int peak = 0;
    for (size_t i = fromFrame * 2 + channel; i < s.size(); i += 2) peak = std::max(peak, std::abs(int(s[i])));
    return peak;
  }

  std::string LastBoxText() {
    auto& boxes = platform::RecordedBoxes();
    return boxes.empty() ? std::string() : boxes.back().text;
  }

  std::filesystem::path folder_;
};

// The blast sound as a loaded object on an open device without buffers, for the tests that
// count how often the game plays it: every play only moves the object's next mix on, round its
// kMaxMixes mixes. Disarm puts the sound state and BlastSound back.
class CountedBlast {
public:
  static constexpr int kHandle = 7;

  void Arm() {
    saved_ = BlastSound;
    BlastSound = kHandle;
    elSound::SoundOn = 1;
    elSound::SoundDevice = 1;
    elSound::SoundObjects[kHandle].loaded = 1;
    elSound::SoundObjects[kHandle].mixCount = elSound::kMaxMixes;
    elSound::SoundObjects[kHandle].nextMix = 0;
  }
  void Disarm() {
    elSound::SoundObjects[kHandle] = elSound::SoundObject{};
    elSound::SoundOn = 0;
    elSound::SoundDevice = 0;
    BlastSound = saved_;
  }
  // The plays since Arm, modulo kMaxMixes.
  static int NextMix() { return elSound::SoundObjects[kHandle].nextMix; }

private:
  int saved_ = -1;
};

}  // namespace soundtest
