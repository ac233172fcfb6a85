// The sound pack reader and the streams played from it, from raw pack bytes: the record walk
// of LoadPack and LoadStream for a few names, then a stream played through the null device
// for some frames while Streaming refills its ring, as a game would.
//
// The engine opens the pack by its path with fopen on every load and every refill. Here that
// path is served from the input's bytes in memory: this program's own fopen hands out an
// fmemopen stream for it and passes every other path on to the C library. Nothing is written
// to disk, and the engine reads the same bytes through the same stdio calls as from a file.
// The engine's boxes are recorded but not echoed to stderr, which would otherwise fill the
// log with a line for nearly every input.
#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/elSound.h"
#include "engine/elSound_core.h"
#include "platform/audio.h"
#include "platform/headless/msgbox_headless.h"
#include "platform/msgbox.h"
#include "platform/platform.h"

namespace {

constexpr int kFrames = 20;        // game frames a stream plays
constexpr int kFrameOut = 735;     // output frames of one game frame

std::string gPackPath;              // the pack's full path, as the engine opens it
const uint8_t* gPackData = nullptr;  // the current input
size_t gPackSize = 0;

// The C library's fopen.
std::FILE* LibraryOpen(const char* path, const char* mode) {
  using Open = std::FILE* (*)(const char*, const char*);
  static const Open open = reinterpret_cast<Open>(dlsym(RTLD_NEXT, "fopen"));
  return open ? open(path, mode) : nullptr;
}

void SetUp() {
  static const bool done = [] {
    platform::Init(platform::Backend::Headless);
    platform::SetBoxEcho(false);
    elSound::Init();
    elSound::SetPack("SE.PAK");
    gPackPath = elSound::SoundPackPath.string();
    // The pack exists only through the fopen below: stop at once if the engine's calls would
    // not reach it.
    static const uint8_t probe[] = {'P'};
    gPackData = probe;
    gPackSize = sizeof probe;
    std::FILE* f = std::fopen(gPackPath.c_str(), "rb");
    const int first = f != nullptr ? std::fgetc(f) : EOF;
    if (f != nullptr) std::fclose(f);
    gPackData = nullptr;
    gPackSize = 0;
    if (first != 'P') {
      std::fprintf(stderr, "fuzz_sound_stream: the pack is not read from memory\n");
      std::abort();
    }
    // The platform goes before the statics it keeps (the alert tone, the mixer's lists).
    std::atexit([] { platform::Shutdown(); });
    return true;
  }();
  (void)done;
}

}  // namespace

// The pack's path reads the current input (unbuffered, so that no stdio buffer is made per
// open); a pack opened for writing, or any other file, goes to the C library.
extern "C" std::FILE* fopen(const char* path, const char* mode) {
  const bool pack = !gPackPath.empty() && path != nullptr && gPackPath == path;
  if (pack && mode != nullptr && mode[0] == 'r') {
    static uint8_t empty = 0;
    uint8_t* bytes = gPackSize != 0 ? const_cast<uint8_t*>(gPackData) : &empty;
    std::FILE* f = fmemopen(bytes, gPackSize, "r");
    if (f != nullptr) std::setvbuf(f, nullptr, _IONBF, 0);
    return f;
  }
  return LibraryOpen(path, mode);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SetUp();
  gPackData = data;
  gPackSize = size;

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
  static std::vector<int16_t> out(kFrameOut * 2);
  for (int i = 0; i < kFrames && streams > 0; ++i) {
    platform::RenderAudio(out.data(), kFrameOut);
    elSound::Streaming();
  }
  // Whatever this input made is freed before it ends, so that libFuzzer sees no growth.
  elSound::ClearObjects();
  platform::RecordedBoxes().clear();
  gPackData = nullptr;
  gPackSize = 0;
  return 0;
}
