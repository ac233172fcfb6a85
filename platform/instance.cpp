#include "platform/instance.h"

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

std::string SafeFileName(const std::string& name) {
  std::string out;
  for (unsigned char c : name) {
    out += (std::isalnum(c) || c == '-' || c == '_') ? static_cast<char>(c) : '_';
  }
  if (out.empty()) out = "instance";
  return out;
}

// A folder of ours that nobody else may write to: another user who could write there could
// put his own lock or socket in place of ours.
bool IsPrivateDir(const std::string& path) {
  struct stat st{};
  if (lstat(path.c_str(), &st) != 0) return false;
  return S_ISDIR(st.st_mode) && st.st_uid == getuid() && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

// Asks the copy that holds the lock, through the socket beside it, to come to the front.
void AskToRaise(const std::string& socketPath) {
  int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return;
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (socketPath.size() < sizeof addr.sun_path) {
    std::memcpy(addr.sun_path, socketPath.c_str(), socketPath.size() + 1);
    if (connect(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
      (void)!write(s, "raise\n", 6);
    }
  }
  close(s);
}

struct Listener {
  int listenFd;
  int wakeFd;
  std::function<void()> onRaise;
};

void ListenLoop(Listener* l) {
  for (;;) {
    pollfd fds[2] = {{l->listenFd, POLLIN, 0}, {l->wakeFd, POLLIN, 0}};
    int n = poll(fds, 2, -1);
    if (n < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (fds[1].revents) break;
    if (fds[0].revents & POLLIN) {
      int c = accept4(l->listenFd, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      char buf[16];
      pollfd cp{c, POLLIN, 0};
      if (poll(&cp, 1, 500) > 0) {
        ssize_t r = read(c, buf, sizeof buf);
        if (r >= 5 && std::memcmp(buf, "raise", 5) == 0 && l->onRaise) l->onRaise();
      }
      close(c);
    }
  }
  delete l;
}

// The folders the lock may live in, in the order they are tried: $XDG_RUNTIME_DIR, then
// ~/.cache (each made if missing). A folder is passed over when it is not a private folder of
// ours, or when we may not make files in it (read-only); `passed` gathers why, for the line
// that says the game runs unguarded.
std::vector<std::string> LockFolders(std::string* passed) {
  std::vector<std::string> folders;
  auto consider = [&](const std::string& dir) {
    mkdir(dir.c_str(), 0700);
    const char* why = nullptr;
    if (!IsPrivateDir(dir))
      why = "not a private folder of ours";
    else if (access(dir.c_str(), W_OK | X_OK) != 0)
      why = "not writable";
    if (!why) {
      folders.push_back(dir);
    } else if (passed) {
      *passed += (passed->empty() ? "" : ", ") + dir + " " + why;
    }
  };
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime && *runtime) consider(runtime);
  const char* home = std::getenv("HOME");
  std::string base;
  if (home && *home) {
    base = home;
  } else if (passwd* pw = getpwuid(getuid())) {
    base = pw->pw_dir;
  }
  if (!base.empty()) consider(base + "/.cache");
  return folders;
}

// Said once a copy starts without the lock: nothing then keeps a second copy from starting.
void SayUnguarded(const std::string& passed) {
  std::fprintf(stderr,
               "instance: no lock file could be made (%s); running without the guard against a "
               "second copy\n",
               passed.empty() ? "no folder for it" : passed.c_str());
}

}  // namespace

std::string InstanceLock::LockFolder() {
  std::vector<std::string> folders = LockFolders(nullptr);
  return folders.empty() ? std::string() : folders.front();
}

InstanceLock::~InstanceLock() { Release(); }

int InstanceLock::Acquire(const std::string& name, std::function<void()> onRaise) {
  Release();
  std::string passed;
  int fd = -1;
  for (const std::string& folder : LockFolders(&passed)) {
    const std::string stem = folder + "/" + SafeFileName(name);
    const std::string lockPath = stem + ".lock";
    fd = open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0 && errno == ELOOP) {
      // A link where our lock file belongs is neither followed nor stepped round: the folder
      // is ours alone, so the link is no accident.
      passed += (passed.empty() ? "" : ", ") + lockPath + " is a link";
      break;
    }
    if (fd < 0) {
      passed += (passed.empty() ? "" : ", ") + lockPath + ": " + std::strerror(errno);
      continue;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) == 0) {
      socketPath_ = stem + ".sock";
      break;
    }
    const int err = errno;
    close(fd);
    fd = -1;
    if (err == EWOULDBLOCK) {
      // Another copy runs: ask it to come to the front.
      AskToRaise(stem + ".sock");
      return 0;
    }
    passed += (passed.empty() ? "" : ", ") + lockPath + ": " + std::strerror(err);
  }
  if (fd < 0) {
    SayUnguarded(passed);
    return -1;
  }
  fd_ = fd;

  // We hold the lock, so any socket file left at our path is stale.
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  if (socketPath_.size() >= sizeof addr.sun_path) return 1;
  unlink(socketPath_.c_str());
  std::memcpy(addr.sun_path, socketPath_.c_str(), socketPath_.size() + 1);
  int s = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (s < 0) return 1;
  mode_t old = umask(077);
  int bound = bind(s, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
  umask(old);
  if (bound != 0 || listen(s, 4) != 0 || pipe2(wakeFd_, O_CLOEXEC) != 0) {
    close(s);
    return 1;
  }
  listenFd_ = s;
  auto* l = new Listener{listenFd_, wakeFd_[0], std::move(onRaise)};
  thread_ = new std::thread(ListenLoop, l);
  return 1;
}

void InstanceLock::Release() {
  if (thread_) {
    auto* t = static_cast<std::thread*>(thread_);
    (void)!write(wakeFd_[1], "x", 1);
    t->join();
    delete t;
    thread_ = nullptr;
  }
  for (int& f : wakeFd_) {
    if (f >= 0) close(f);
    f = -1;
  }
  if (listenFd_ >= 0) {
    close(listenFd_);
    listenFd_ = -1;
    unlink(socketPath_.c_str());
  }
  if (fd_ >= 0) {
    flock(fd_, LOCK_UN);
    close(fd_);
    fd_ = -1;
  }
}

}  // namespace platform
