#pragma once
// Running the real programs from a test: a child process with its own environment and its
// stderr kept in a file, waited for within a bound; and a private X server (Xvfb) whose
// screen the test can read, for the tests that need a display that comes and goes.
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

// A private X server on a display number it picks itself, its screen kept in a file that the
// test reads (Xvfb's -fbdir). Started() is false where Xvfb is not installed or did not start.
class Xvfb {
public:
  explicit Xvfb(const fs::path& folder, const std::string& screen = "1024x768x24",
                const std::vector<std::string>& extra = {})
      : folder_(folder) {
    int fds[2];
    if (pipe(fds) != 0) return;
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen",
                                     "0", screen, "-nolisten", "tcp", "-fbdir", folder.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    pid_ = fork();
    if (pid_ == 0) {
      close(fds[0]);
      const int null = open("/dev/null", O_RDWR);
      if (null >= 0) {
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
      }
      std::vector<char*> argv;
      for (std::string& a : args) argv.push_back(a.data());
      argv.push_back(nullptr);
      execvp("Xvfb", argv.data());
      _exit(127);
    }
    close(fds[1]);
    // The display number arrives on the pipe once the server listens.
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
      if (poll(&p, 1, 100) <= 0) continue;
      char c;
      const ssize_t n = read(fds[0], &c, 1);
      if (n <= 0 || c == '\n') break;
      number += c;
    }
    close(fds[0]);
    if (number.empty()) {
      Stop();
      return;
    }
    display_ = ":" + number;
  }
  ~Xvfb() { Stop(); }
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  bool Started() const { return !display_.empty(); }
  const std::string& Display() const { return display_; }

  // Ends the server at once, as a crash or a lost connection would.
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

  // The share of the screen's pixels that are not black (0 before the screen file exists).
  double LitShare() const {
    const std::string xwd = ReadFile(folder_ / "Xvfb_screen0");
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

private:
  fs::path folder_;
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace programs
