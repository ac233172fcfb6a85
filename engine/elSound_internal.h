#pragma once
// Shared between the sound sources of the engine; not for the game.
#include <cstdint>
#include <string>
#include <vector>

namespace elSound {

// Builds the mixes of object SoundIndex from a format block and its samples: the mix count,
// echo state and next mix, one buffer per mix with the samples copied in, the settings read
// back (or re-applied while reloading). False after the error box titled `title`; what was
// made is released.
bool BuildMixes(const char* title, int mixes, const std::vector<uint8_t>& format,
                const std::vector<uint8_t>& samples, uint32_t bytes);
// The last part of every load: object SoundIndex marked loaded, from a file (fromPack 0) or
// the sound pack (1), not a stream, and named unless the table is being reloaded. Returns
// its handle.
int FinishLoad(const std::string& name, int fromPack);
// Reloads every loaded object into its own handle (Restore, SelectFormat).
void ReloadAll();

}  // namespace elSound
