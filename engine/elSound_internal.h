#pragma once
// Shared between the sound sources of the engine; not for the game.
#include <cstdint>
#include <vector>

namespace elSound {

// Builds the mixes of object SoundIndex from a format block and its samples: the mix count,
// echo state and next mix, one buffer per mix with the samples copied in, the settings read
// back (or re-applied while reloading). False after the error box titled `title`; what was
// made is released.
bool BuildMixes(const char* title, int mixes, const std::vector<uint8_t>& format,
                const std::vector<uint8_t>& samples, uint32_t bytes);
// Reloads every loaded object into its own handle (Restore, SelectFormat).
void ReloadAll();

}  // namespace elSound
