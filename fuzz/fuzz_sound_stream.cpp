// The sound pack reader and the streams played from it, from raw pack bytes: the record walk
// of LoadPack and LoadStream for a few names, then a stream played through the null device
// for some frames while Streaming refills its ring, as a game would.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/elSound.h"
#include "engine/elSystem.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/headless/msgbox_headless.h"
#include "platform/platform.h"

namespace {

constexpr int kFrames = 20;        // game frames a stream plays
constexpr int kFrameOut = 735;     // output frames of one game frame

std::filesystem::path Folder() {
  static const std::filesystem::path folder = [] {
    platform::Init(platform::Backend::Headless);
    const std::filesystem::path f =
        std::filesystem::temp_directory_path() / ("tvx-fuzz-stream-" + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    platform::SetProgramFolder(f);
    elSound::Init();
    // The platform goes before the statics it keeps (the alert tone, the mixer's lists).
    std::atexit([] { platform::Shutdown(); });
    return f;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::filesystem::path folder = Folder();
  std::ofstream(folder / "SE.PAK", std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), std::streamsize(size));
  elSound::SetPack("SE.PAK");
  elSound::ClearObjects();
  platform::RecordedBoxes().clear();

  // The first record's name, as far as it reads like one, besides two fixed names.
  std::string first;
  for (size_t i = 4; i < size && i < 4 + 30 && data[i] != 0; ++i) first.push_back(char(data[i]));
  const int offsets[] = {0, int(size / 3)};
  int streams = 0;
  for (const std::string& name : {std::string("LONG.WAV"), std::string("A.WAV"), first}) {
    elSound::LoadPack(name, 2);
    const int h = elSound::LoadStream(name, offsets[streams % 2]);
    if (h < 0) continue;
    if (elSound::SoundObjects[h].stream.dataLength != 0) ++streams;
    if (streams % 2) elSound::PlayLoop(h, 0);
    else elSound::Play(h, 0);
  }
  std::vector<int16_t> out(kFrameOut * 2);
  for (int i = 0; i < kFrames && streams > 0; ++i) {
    platform::RenderAudio(out.data(), kFrameOut);
    elSound::Streaming();
  }
  elSound::ClearObjects();
  return 0;
}
