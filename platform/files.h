#pragma once
#include <filesystem>
#include <string>

namespace platform {

// The folder of the running program (from /proc/self/exe), with no trailing separator.
std::filesystem::path ProgramFolder();
// Tests point the program folder elsewhere; an empty path restores the real one.
void SetProgramFolder(const std::filesystem::path& folder);

// Finds a data file such as "IMAGE/TITLEC.BMP" under base: the exact name first, then
// each component case-insensitively. Returns the exact path when nothing matches.
// Backslashes in the name are taken as separators. Names that climb out of base ("..")
// or are absolute are not resolved under base and are returned as given.
std::filesystem::path ResolveFile(const std::filesystem::path& base, const std::string& name);

}  // namespace platform
