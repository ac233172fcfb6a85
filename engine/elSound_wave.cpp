// WAV reading and the output format.
#include <cstring>

#include "engine/elSound.h"
#include "engine/elSound_internal.h"
#include "engine/elSystem.h"

namespace elSound {

namespace {

// Empties both buffers and zeroes both sizes, then returns 1, the failure code; the readers return
// 0 on success.
int Fail(std::vector<uint8_t>& format, uint32_t& formatSize, std::vector<uint8_t>& samples,
         uint32_t& sampleSize) {
  format.clear();
  samples.clear();
  formatSize = 0;
  sampleSize = 0;
  return 1;
}

}  // namespace

int ReadWave(platform::RiffReader& file, std::vector<uint8_t>& format, uint32_t& formatSize,
             std::vector<uint8_t>& samples, uint32_t& sampleSize) {
  using platform::RiffReader;
  // Clearing first means every early return, even after a partial read, leaves empty buffers and
  // zero sizes instead of the caller's earlier contents.
  Fail(format, formatSize, samples, sampleSize);
  auto fail = [&] { return Fail(format, formatSize, samples, sampleSize); };
  RiffReader::Chunk form, fmt, data;
  file.Seek(0);
  // The first chunk must be the form "RIFF" of type "WAVE".
  if (!file.EnterChunk(form, nullptr, RiffReader::Id("RIFF"), RiffReader::Id("WAVE"))) return fail();
  // The fmt chunk must hold at least the 16 bytes of the basic header (tag, channels, rate, byte
  // rate, block align, bits).
  if (!file.EnterChunk(fmt, &form, RiffReader::Id("fmt ")) || fmt.size < 16) return fail();
  uint8_t head[16];
  if (file.Read(head, 16) != 16) return fail();
  // Little-endian format tag; tag 1 is plain PCM, which never reads an extra-size field.
  uint16_t tag = uint16_t(head[0] | head[1] << 8);
  uint16_t extra = 0;
  // The extra size follows the 16 bytes only when the chunk holds it.
  if (tag != 1 && fmt.size >= 18) {
    uint8_t b[2];
    if (file.Read(b, 2) != 2) return fail();
    extra = uint16_t(b[0] | b[1] << 8);
    // The extra bytes must fit in the chunk after its first 18; for example a fmt.size of 20
    // allows an extra of at most 2.
    if (uint32_t(extra) > fmt.size - 18) return fail();
  }
  // format is always 18 header bytes plus the extra bytes; for PCM, extra stays 0, so bytes 16 and
  // 17 are written as zero.
  format.resize(18 + size_t(extra));
  std::memcpy(format.data(), head, 16);
  format[16] = uint8_t(extra & 0xFF);
  format[17] = uint8_t(extra >> 8);
  if (extra > 0 && file.Read(format.data() + 18, extra) != extra) return fail();
  formatSize = 18 + uint32_t(extra);
  if (!file.LeaveChunk(fmt)) return fail();
  // "data" may stand before or after "fmt ": search from the form's first chunk.
  if (!file.Seek(form.dataOffset) || !file.EnterChunk(data, &form, RiffReader::Id("data"))) return fail();
  // The data chunk is read whole into samples; a short read fails the whole call.
  samples.resize(data.size);
  if (data.size > 0 && file.Read(samples.data(), data.size) != data.size) return fail();
  sampleSize = data.size;
  return 0;
}

int ReadWave(const std::filesystem::path& path, std::vector<uint8_t>& format, uint32_t& formatSize,
             std::vector<uint8_t>& samples, uint32_t& sampleSize) {
  platform::RiffReader file;
  // A path that cannot be opened gives the same empty outputs and return value 1 as a malformed
  // file.
  if (!file.Open(path)) return Fail(format, formatSize, samples, sampleSize);
  return ReadWave(file, format, formatSize, samples, sampleSize);
}

int SelectFormat(int channels, int rate, int bits) {
  if (!SoundOn || !SoundDevice) return 1;
  // The buffers of every loaded object are stopped and dropped before the device format changes;
  // ReloadAll below rebuilds them in the new format.
  for (SoundObject& o : SoundObjects) {
    if (!o.loaded) continue;
    for (auto& b : o.buffers) {
      if (b) b->Stop();
      b.reset();
    }
  }
  // 8, 11, 22 and 44 are shorthand for kHz rates (11 gives 11025); any other value is taken as Hz.
  uint32_t hz = rate == 8 ? 8000 : rate == 11 ? 11025 : rate == 22 ? 22050 : rate == 44 ? 44100 : uint32_t(rate);
  platform::PcmFormat f;
  f.encoding = 1;
  f.channels = uint16_t(channels);
  f.rate = hz;
  f.bits = uint16_t(bits);
  // Bytes per frame are channels times bytes per sample; for example, 2 channels of 16 bits give
  // 4, and at 44100 Hz that is 176400 bytes per second.
  f.frameBytes = uint16_t(channels * (bits / 8));
  f.bytesPerSecond = uint32_t(f.frameBytes) * hz;
  if (!platform::SetOutputFormat(f)) {
    elSystem::Error("elSound::SelectFormat", "再生フォーマットを変更できません", 0);
    // Here the buffers are already released and ReloadAll is not called.
    return 0;
  }
  ReloadAll();
  return 1;
}

}  // namespace elSound
