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

class Xvfb {
public:
  Xvfb() {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
      why_ = "no pipe for Xvfb's display number";
      return;
    }
    const std::string fd = std::to_string(pipeFds[1]);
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
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24",
             "-nolisten", "tcp", static_cast<char*>(nullptr));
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
  const std::string& WhyNot() const { return why_; }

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
