// The headless music player: it plays nothing and logs what it was asked.
#include "platform/headless/music_headless.h"

#include <memory>

#include "platform/backend.h"

namespace platform {

bool FakeMusicPlayer::Open(const std::filesystem::path& path) {
  // Every Open starts from closed, so a failed Open leaves no file and no playback, though the
  // request is still logged.
  open = playing = notifyPending = false;
  file.clear();
  log.push_back("open " + path.string());
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  file = path;
  open = true;
  return true;
}

void FakeMusicPlayer::SeekToStart() {
  log.push_back("seek to start");
  // Calls made while closed are logged but change nothing.
  if (!open) return;
  playing = false;
  notifyPending = false;
}

void FakeMusicPlayer::Play() {
  log.push_back("play");
  if (!open) return;
  playing = true;
  // Each Play arms exactly one end notification, which EndSong consumes.
  notifyPending = true;
}

void FakeMusicPlayer::Stop() {
  log.push_back("stop");
  playing = false;
  notifyPending = false;
}

void FakeMusicPlayer::Close() {
  log.push_back("close");
  open = false;
  playing = false;
  notifyPending = false;
  file.clear();
}

MusicMode FakeMusicPlayer::Mode() {
  if (!open) return MusicMode::NotReady;
  return playing ? MusicMode::Playing : MusicMode::Stopped;
}

void FakeMusicPlayer::EndSong() {
  if (!open || !playing) return;
  playing = false;
  // Open, SeekToStart, Stop and Close all clear notifyPending, so a song halted before its end
  // posts no event.
  if (notifyPending) {
    notifyPending = false;
    endEvents++;
    PostMusicEnd();
  }
}

std::unique_ptr<MusicPlayer> MakeHeadlessMusicPlayer() { return std::make_unique<FakeMusicPlayer>(); }

}  // namespace platform
