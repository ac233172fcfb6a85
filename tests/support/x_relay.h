#pragma once
// A relay between X clients and an X server, for tests that need one client connection's
// requests to reach the server late: the relay listens as a display of its own, passes every
// connection made to it on to the server, and holds back what the client sends on one chosen
// connection for a while. The X protocol orders requests within a connection only; a busy
// server may handle one connection's request well after a later request of another. The relay
// makes that happen every time instead of now and then.
//
// It runs in the caller's thread: Pump() moves what is ready and returns.
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <vector>

class XRelay {
public:
  // `server` is the display to pass connections on to (":N"); what the client sends on its
  // connection number `lagged` (0 for the first made to the relay) reaches the server `lag`
  // after it was sent.
  XRelay(const std::string& server, int lagged, std::chrono::milliseconds lag)
      : server_(server), lagged_(lagged), lag_(lag) {
    // A display number of our own: the first whose socket name is free. High numbers, so
    // that servers picking the lowest free number never come near.
    for (int number = 600 + getpid() % 300; number < 1200 && display_.empty(); ++number) {
      const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
      if (fd < 0) return;
      sockaddr_un address{};
      const socklen_t length = Address(number, address);
      if (bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 && listen(fd, 8) == 0) {
        listen_ = fd;
        display_ = ':' + std::to_string(number);
      } else {
        close(fd);
      }
    }
  }
  ~XRelay() {
    if (listen_ >= 0) close(listen_);
    for (auto& link : links_) link->Close();
  }
  XRelay(const XRelay&) = delete;
  XRelay& operator=(const XRelay&) = delete;

  // The relay's display name (":N"), empty when it could not listen.
  const std::string& DisplayName() const { return display_; }

  // Accepts new connections and moves the data that can move, waiting at most `wait` for
  // something to do.
  void Pump(std::chrono::milliseconds wait) {
    const auto now = Clock::now();
    auto until = now + wait;
    std::vector<pollfd> fds;
    fds.push_back({listen_, POLLIN, 0});
    for (auto& link : links_) {
      if (link->client < 0) continue;
      short toServer = 0, toClient = POLLIN;
      if (!link->up.empty()) {
        if (link->up.front().due <= now) toServer |= POLLOUT;
        else if (link->up.front().due < until) until = link->up.front().due;
      }
      if (!link->down.empty()) toClient |= POLLOUT;
      fds.push_back({link->client, static_cast<short>(toClient), 0});
      fds.push_back({link->server, static_cast<short>(toServer | POLLIN), 0});
    }
    const auto timeout =
        std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
    if (poll(fds.data(), fds.size(), static_cast<int>(timeout < 0 ? 0 : timeout)) < 0) return;

    size_t at = 1;
    for (auto& link : links_) {
      if (link->client < 0) continue;
      const pollfd& c = fds[at++];
      const pollfd& s = fds[at++];
      char buffer[65536];
      if (c.revents & (POLLIN | POLLHUP | POLLERR)) {
        const ssize_t n = read(link->client, buffer, sizeof buffer);
        if (n <= 0) {
          link->Close();
          continue;
        }
        link->up.push_back({Clock::now() + (link->lagged ? lag_ : Duration::zero()),
                            std::string(buffer, static_cast<size_t>(n))});
      }
      if (s.revents & (POLLIN | POLLHUP | POLLERR)) {
        const ssize_t n = read(link->server, buffer, sizeof buffer);
        if (n <= 0) {
          link->Close();
          continue;
        }
        link->down.append(buffer, static_cast<size_t>(n));
      }
      if ((s.revents & POLLOUT) && !link->up.empty()) {
        Chunk& chunk = link->up.front();
        const ssize_t n = write(link->server, chunk.bytes.data(), chunk.bytes.size());
        if (n > 0) chunk.bytes.erase(0, static_cast<size_t>(n));
        if (chunk.bytes.empty()) link->up.pop_front();
      }
      if ((c.revents & POLLOUT) && !link->down.empty()) {
        const ssize_t n = write(link->client, link->down.data(), link->down.size());
        if (n > 0) link->down.erase(0, static_cast<size_t>(n));
      }
    }
    if (fds[0].revents & POLLIN) Accept();
  }

private:
  using Clock = std::chrono::steady_clock;
  using Duration = Clock::duration;
  struct Chunk {
    Clock::time_point due;
    std::string bytes;
  };
  struct Link {
    int client = -1;
    int server = -1;
    bool lagged = false;
    std::deque<Chunk> up;  // client to server
    std::string down;      // server to client
    void Close() {
      if (client >= 0) close(client);
      if (server >= 0) close(server);
      client = server = -1;
    }
  };

  // The abstract socket name of display `number`, where X clients on Linux look first.
  static socklen_t Address(int number, sockaddr_un& address) {
    address.sun_family = AF_UNIX;
    const int length = std::snprintf(address.sun_path + 1, sizeof address.sun_path - 1,
                                     "/tmp/.X11-unix/X%d", number);
    return static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + length);
  }

  void Accept() {
    const int client = accept4(listen_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (client < 0) return;
    const int server = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    const socklen_t length = Address(std::stoi(server_.substr(1)), address);
    if (server < 0 || connect(server, reinterpret_cast<sockaddr*>(&address), length) != 0) {
      close(client);
      if (server >= 0) close(server);
      return;
    }
    fcntl(server, F_SETFL, fcntl(server, F_GETFL) | O_NONBLOCK);
    auto link = std::make_unique<Link>();
    link->client = client;
    link->server = server;
    link->lagged = static_cast<int>(links_.size()) == lagged_;
    links_.push_back(std::move(link));
  }

  std::string server_;
  int lagged_;
  Duration lag_;
  int listen_ = -1;
  std::string display_;
  std::vector<std::unique_ptr<Link>> links_;
};
