#pragma once
// A private X server for a test that needs a real display: Xvfb on a display number it picks
// itself (-displayfd), so that tests running side by side never share one. Stopped with the
// object, and by the kernel if the test process dies first.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

class Xvfb {
public:
  // `screen` is the size and depth of its screen 0; `extra` are further arguments for it
  // (such as -fbdir, which keeps the screen in a file a test can read, or -auth).
  explicit Xvfb(const std::string& screen = "1024x768x24",
                const std::vector<std::string>& extra = {}) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
      why_ = "no pipe for Xvfb's display number";
      return;
    }
    std::vector<std::string> args = {"Xvfb", "-displayfd", std::to_string(pipeFds[1]),
                                     "-screen", "0", screen, "-nolisten", "tcp"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_ = fork();
    if (pid_ == 0) {
      close(pipeFds[0]);
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      const int quiet = open("/dev/null", O_RDWR);
      if (quiet >= 0) {
        dup2(quiet, STDIN_FILENO);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
      }
      execvp("Xvfb", argv.data());
      _exit(127);
    }
    close(pipeFds[1]);
    if (pid_ < 0) {
      close(pipeFds[0]);
      why_ = "cannot fork for Xvfb";
      return;
    }
    // Xvfb writes its display number once it accepts connections; nothing at all when it
    // is not installed or cannot start.
    std::string number;
    pollfd p{pipeFds[0], POLLIN, 0};
    while (number.empty() || number.back() != '\n') {
      if (poll(&p, 1, 20000) <= 0) break;
      char c;
      if (read(pipeFds[0], &c, 1) != 1) break;
      number += c;
    }
    close(pipeFds[0]);
    if (number.size() < 2 || number.back() != '\n') {
      why_ = "Xvfb is not installed or did not start";
      Stop();
      return;
    }
    number.pop_back();
    display_ = ":" + number;
  }
  ~Xvfb() { Stop(); }
  Xvfb(const Xvfb&) = delete;
  Xvfb& operator=(const Xvfb&) = delete;

  // The display name (":N"), empty when no server runs; then WhyNot() says why.
  const std::string& DisplayName() const { return display_; }
  bool Started() const { return !display_.empty(); }
  const std::string& WhyNot() const { return why_; }

  // Ends the server at once (SIGKILL), as a crash would: its clients lose their connection.
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

private:
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  pid_t pid_ = -1;
  std::string display_;
  std::string why_;
};
