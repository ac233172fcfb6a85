// The WAV reader over arbitrary bytes: it must fail cleanly, never read or write out of
// bounds, and whatever it accepts must fit the sizes it reports.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/elSound.h"
#include "platform/mixer.h"
#include "platform/riff.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  platform::RiffReader file(std::vector<uint8_t>(data, data + size));
  std::vector<uint8_t> format, samples;
  uint32_t formatSize = 0, sampleSize = 0;
  if (elSound::ReadWave(file, format, formatSize, samples, sampleSize) == 0) {
    if (format.size() != formatSize || samples.size() != sampleSize || formatSize < 18 || sampleSize > size)
      __builtin_trap();
    platform::PcmFormat f{uint16_t(format[0] | format[1] << 8), uint16_t(format[2] | format[3] << 8), 0, 0,
                          uint16_t(format[12] | format[13] << 8), uint16_t(format[14] | format[15] << 8)};
    f.rate = uint32_t(format[4] | format[5] << 8 | format[6] << 16) | uint32_t(format[7]) << 24;
    (void)platform::CanPlayFormat(f);
  }
  return 0;
}
