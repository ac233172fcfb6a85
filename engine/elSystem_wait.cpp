// Wait timers, the game folder and number files.
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/elSystem.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace elSystem {
namespace {

// Number files live in GetPath(1), which is under InstallPath when one was read.
std::filesystem::path NumberFilePath(const std::string& name) {
  return std::filesystem::path(GetPath(1)) / name;
}

}  // namespace

int SetWait(int number, uint32_t ms) {
  // Only slots 1 to 10 can be set; slot 11 belongs to Delay.
  if (number < 1 || number > 10) return Error("elSystem::SetWait", "ウェイトNoが範囲外です", 0);
  // Deadline on the engine's millisecond clock; CheckWait reports 1 once the clock reaches it.
  WaitTable[number] = TimeGetTime() + ms;
  return 1;
}

int InitWait(int number) {
  if (number < 1 || number > 10) return Error("elSystem::InitWait", "ウェイトNoが範囲外です", 0);
  WaitTable[number] = WaitNever;
  return 1;
}

// Slot 0 is never set here and stays 0, so it always reads as due.
int CheckWait(int number) {
  if (number < 0 || number > 11) return 0;
  return TimeGetTime() >= WaitTable[number] ? 1 : 0;
}

void Delay(uint32_t ms) {
  // Sleeps in 1 ms steps until the deadline has passed, then restarts frame timing so the delay
  // does not count as one long frame.
  WaitTable[11] = TimeGetTime() + ms;
  while (TimeGetTime() <= WaitTable[11]) platform::GetClock().SleepMs(1);
  ResetFrameTime();
}

std::string GetPath(int flag) {
  std::string folder = platform::ProgramFolder().string();
  if (folder.empty() || folder.back() != '/') folder += '/';
  // Otherwise the result is InstallPath plus the program folder's own name; for example, a program
  // folder of /opt/game/ and an InstallPath of /srv give /srv/game/.
  if (flag == 0 || InstallPath.empty()) return folder;
  std::filesystem::path own = std::filesystem::path(folder).parent_path().filename();
  std::string out = InstallPath;
  if (out.back() != '/') out += '/';
  if (!own.empty()) out += own.string() + '/';
  return out;
}

std::filesystem::path GamePath(const std::string& name) {
  return platform::ResolveFile(std::filesystem::path(GetPath(0)), name);
}

void ReadInstallPath(const std::string& name) {
  // The system-wide folder of this platform.
  std::ifstream in(std::filesystem::path("/etc") / name);
  std::string line;
  if (!in || !std::getline(in, line)) {
    InstallPath.clear();
    return;
  }
  // Strips a CR left by a CRLF line and one trailing separator; GetPath adds its own slash.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  if (!line.empty() && (line.back() == '/' || line.back() == '\\')) line.pop_back();
  InstallPath = line;
}

void SaveNumber(const std::string& name, int number) { WriteNumber(name, number); }

int WriteNumber(const std::string& name, int number) {
  std::FILE* f = std::fopen(NumberFilePath(name).c_str(), "w");
  if (!f) return 0;
  // Writes the number in decimal with no newline; the result is 1 only if both the write and the
  // close succeed.
  bool ok = std::fprintf(f, "%d", number) > 0;
  ok = (std::fclose(f) == 0) && ok;
  return ok ? 1 : 0;
}

int LoadNumber(const std::string& name) {
  std::ifstream in(NumberFilePath(name));
  if (!in) return 0;
  std::stringstream buffer;
  buffer << in.rdbuf();
  std::string text = buffer.str();
  const char* begin = text.c_str();
  while (*begin == ' ' || *begin == '\t' || *begin == '\n' || *begin == '\r') ++begin;
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(begin, &end, 10);
  // A missing file, no digits, or a value outside int range gives 0; text after the number is
  // ignored, so "42abc" reads as 42.
  if (end == begin || errno == ERANGE || value < INT_MIN || value > INT_MAX) return 0;
  return static_cast<int>(value);
}

int ReadNumber(const std::string& name) { return LoadNumber(name); }

}  // namespace elSystem
