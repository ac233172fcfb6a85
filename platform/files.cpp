/*
 * Finds the program's folder and resolves data-file names under a base folder. ProgramFolder
 * returns the path set by SetProgramFolder while it is non-empty; otherwise it returns the parent
 * of /proc/self/exe, or the working directory when that link cannot be read. ResolveFile tries the
 * exact path first, then walks the name's components, fixing the case of each one in turn.
 */
#include "platform/files.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <system_error>
#include <vector>

namespace platform {
namespace fs = std::filesystem;
namespace {

fs::path gOverride;

// Compares characters after tolower; the cast to unsigned char keeps bytes above 127 valid for
// tolower.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

fs::path ProgramFolder() {
  if (!gOverride.empty()) return gOverride;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return fs::current_path(ec);
  return exe.parent_path();
}

void SetProgramFolder(const fs::path& folder) { gOverride = folder; }

fs::path ResolveFile(const fs::path& base, const std::string& name) {
  std::string unified = name;
  std::replace(unified.begin(), unified.end(), '\\', '/');
  fs::path relative(unified);
  if (relative.is_absolute()) return relative;

  std::vector<std::string> parts;
  for (const auto& part : relative) {
    std::string s = part.string();
    if (s.empty() || s == ".") continue;
    if (s == "..") return base / relative;  // never searched for: taken as given
    parts.push_back(s);
  }

  fs::path exact = base / relative;
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;

  fs::path current = base;
  for (const auto& part : parts) {
    fs::path candidate = current / part;
    if (fs::exists(candidate, ec)) {
      current = candidate;
      continue;
    }
    bool found = false;
    // A folder that cannot be listed leaves found false, so the exact path is returned.
    for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
      if (SameIgnoringCase(it->path().filename().string(), part)) {
        current = it->path();
        found = true;
        break;
      }
    }
    if (!found) return exact;
  }
  return current;
}

}  // namespace platform
