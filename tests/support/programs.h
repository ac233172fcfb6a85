#pragma once
// Running the real programs from a test: a child process with its own environment and its
// stderr kept in a file, waited for within a bound; and how much of a private X server's
// screen (support/xvfb.h) is lit, for the tests that need a display that comes and goes.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/xvfb.h"

namespace programs {

namespace fs = std::filesystem;

inline std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A private folder of the test's own (mode 0700), removed with everything in it.
class TempFolder {
public:
  explicit TempFolder(const std::string& stem) {
    std::string pattern = (fs::temp_directory_path() / (stem + "-XXXXXX")).string();
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const fs::path& path() const { return path_; }

private:
  fs::path path_;
};

// The environment changes of a child: a value sets the variable, nullopt removes it.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

// A program started with the test's environment and the changes, its standard input on
// /dev/null and its stderr written to `errFile`.
class Child {
public:
  Child(const fs::path& program, const EnvChanges& env, const fs::path& errFile,
        const std::vector<std::string>& args = {}) {
    const int err = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (err < 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      for (const auto& [name, value] : env) {
        if (value) setenv(name.c_str(), value->c_str(), 1);
        else unsetenv(name.c_str());
      }
      const int in = open("/dev/null", O_RDONLY);
      if (in < 0 || dup2(in, 0) < 0 || dup2(err, 2) < 0) _exit(126);
      std::vector<char*> argv;
      std::string name = program.string();
      argv.push_back(name.data());
      std::vector<std::string> copies(args);
      for (std::string& a : copies) argv.push_back(a.data());
      argv.push_back(nullptr);
      execv(name.c_str(), argv.data());
      _exit(127);
    }
    close(err);
  }
  ~Child() {
    if (Running()) {
      kill(pid_, SIGKILL);
      waitpid(pid_, &status_, 0);
    }
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  bool Started() const { return pid_ > 0; }
  bool Running() const { return pid_ > 0 && !ended_; }

  // True once the program has ended (its status then in Status()); false when it still runs
  // after `limit`.
  bool Wait(std::chrono::milliseconds limit) {
    if (!Started()) return false;
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!ended_) {
      const pid_t r = waitpid(pid_, &status_, WNOHANG);
      if (r == pid_) {
        ended_ = true;
        break;
      }
      if (r < 0 || std::chrono::steady_clock::now() >= until) return false;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
  }
  // Ends the program (SIGKILL) and waits for it.
  void Kill() {
    if (!Running()) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, &status_, 0);
    ended_ = true;
  }
  pid_t Pid() const { return pid_; }
  int Status() const { return status_; }

private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

// How a program ended, in words: "exit N" or "signal N".
inline std::string Ending(int status) {
  if (WIFEXITED(status)) return "exit " + std::to_string(WEXITSTATUS(status));
  if (WIFSIGNALED(status)) return "signal " + std::to_string(WTERMSIG(status));
  return "status " + std::to_string(status);
}

// The share of the pixels of a private Xvfb's screen that are not black, read from the file
// its -fbdir folder keeps (0 before the file exists).
inline double LitShare(const fs::path& fbdir) {
  const std::string xwd = ReadFile(fbdir / "Xvfb_screen0");
  auto field = [&](size_t i) -> uint32_t {
    if (xwd.size() < 4 * i + 4) return 0;
    const auto* b = reinterpret_cast<const unsigned char*>(xwd.data()) + 4 * i;
    return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
  };
  // The XWD header: its size, then the fields the pixels' place and layout follow from.
  const uint32_t headerSize = field(0), width = field(4), height = field(5),
                 msbFirst = field(7), bitsPerPixel = field(11), bytesPerLine = field(12),
                 colourBits = field(14) | field(15) | field(16), colours = field(19);
  const size_t start = size_t(headerSize) + size_t(colours) * 12;
  if (bitsPerPixel != 32 || width == 0 || start + size_t(bytesPerLine) * height > xwd.size())
    return 0.0;
  size_t lit = 0;
  for (uint32_t y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const unsigned char*>(xwd.data()) + start +
                      size_t(y) * bytesPerLine;
    for (uint32_t x = 0; x < width; ++x) {
      const unsigned char* b = row + 4 * size_t(x);
      const uint32_t pixel =
          msbFirst ? uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3]
                   : uint32_t(b[3]) << 24 | uint32_t(b[2]) << 16 | uint32_t(b[1]) << 8 | b[0];
      lit += (pixel & colourBits) != 0;
    }
  }
  return double(lit) / (double(width) * height);
}

}  // namespace programs
