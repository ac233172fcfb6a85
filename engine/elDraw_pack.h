#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/surface.h"

// Picture packs: many pictures in one file, loaded by name into object slots.
namespace elDraw {

// A pack is entries back to back: width and height (uint16 little-endian), the name with its
// NUL (at most 127 bytes before it, upper case), then width x height pixels R5 << 10 |
// G5 << 5 | B5. Pixel 0 is pure black (transparent); other colours too dark for 5 bits are
// stored with blue 1.
constexpr int PackNameLimit = 127;
inline std::string PackFile;  // full path of the pack in use; empty until SetPackFile

void SetPackFile(const std::string& name);
// Loads the named entry (any case) into a new slot; the slot's handle, or 0 after an error box.
int LoadPack(const std::string& name, int memoryKind);
// Reloads the named entry into the given slot (Restore uses it for pack slots); the slot, or
// 0 after an error box.
int SwapPack(const std::string& name, int slot, int memoryKind);
// Appends every BMP of the folder (beside the program) to the pack; 1, or 0 after an error
// box (the desktop must be deeper than 16 bits).
int Convert(const std::string& packName, const std::string& folder, int deleteFirst);
// Appends one picture (path relative to the program folder) under its last path component.
// 1 when appended, 0 when the picture cannot be loaded or the pack cannot be written.
int AppendPack(const std::string& packName, const std::string& path);

// The two halves of the pack reader, visible for the tests and the fuzz target.
struct PackEntry {
  uint16_t width = 0, height = 0;
  long pixelOffset = 0;  // where the entry's pixels start in the file
};
// Walks the entries from the start of the file for the upper-case name. False when it is not
// there or the walk meets a truncated or malformed entry first (or the entry found is itself
// cut short).
bool FindPackEntry(std::FILE* file, const std::string& upperName, PackEntry& entry);
// Reads the entry's pixels into a locked surface of at least its size, in the screen format.
bool ReadPackPixels(std::FILE* file, const PackEntry& entry, const platform::LockedPixels& dst);

}  // namespace elDraw
