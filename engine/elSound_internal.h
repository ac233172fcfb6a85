#pragma once
// Shared between the sound sources of the engine; not for the game.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/elSound_core.h"

namespace elSound {

// Builds the mixes of object SoundIndex from a format block and its samples: the mix count,
// echo state and next mix, one buffer per mix with the samples copied in, the settings read
// back (or re-applied while reloading). False after the error box titled `title`, whose
// stderr line names `source` (the sound's file or pack entry); what was made is released.
bool BuildMixes(const char* title, int mixes, const std::vector<uint8_t>& format,
                const std::vector<uint8_t>& samples, uint32_t bytes, const std::string& source);
// The last part of every load: object SoundIndex marked loaded, from a file (fromPack 0) or
// the sound pack (1), not a stream, and named unless the table is being reloaded. Returns
// its handle.
int FinishLoad(const std::string& name, int fromPack);
// Reloads every loaded object into its own handle (Restore, SelectFormat).
void ReloadAll();

// The three steps of a stream's fill that depend on nothing but its record.
// Whether a fill is due: the play cursor has entered the part filled last, so the part
// before it is free.
bool StreamFillDue(const StreamRecord& s, uint32_t cursor);
// How many bytes the fill reads: half the ring, what is left of the data, or half of what is
// left when less than half the ring would remain after the read.
uint32_t StreamReadSize(const StreamRecord& s);
// After a read of n bytes at the play cursor `cursor`: the read count (back to the loop point
// at the end, where a stream that does not loop marks its end), then the wrap mark, the
// start of this fill and the next write position in the ring.
void StreamAfterRead(StreamRecord& s, uint32_t n, int looping);
void StreamAdvance(StreamRecord& s, uint32_t cursor, uint32_t n);

}  // namespace elSound
