#pragma once
#include <functional>
#include <string>

// One running copy per user and name: an flock on a lock file in a per-user folder
// ($XDG_RUNTIME_DIR, or ~/.cache; a folder that is not ours, is a link, that others may
// write to or that we may not write to is passed over, as is one where the lock file cannot
// be made or locked), opened without following links, mode 0600; beside it a
// Unix socket on which the running copy listens for a second copy's request to come to
// the front.
namespace platform {

class InstanceLock {
public:
  InstanceLock() = default;
  ~InstanceLock();
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;

  // 1: this is the first copy and now holds the lock (and listens for raise requests, which
  // call onRaise on a listener thread). 0: another copy holds it; a raise request was sent.
  // -1: no lock file could be made in any folder (the caller may run on unguarded); a line on
  // stderr says so.
  int Acquire(const std::string& name, std::function<void()> onRaise);
  void Release();
  bool Held() const { return fd_ >= 0; }

  // The folder the lock lives in (for tests).
  static std::string LockFolder();

private:
  int fd_ = -1;
  int listenFd_ = -1;
  int wakeFd_[2] = {-1, -1};
  void* thread_ = nullptr;
  std::string socketPath_;
};

}  // namespace platform
