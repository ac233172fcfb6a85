#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "platform/music.h"

// The headless backend's music player, which tests also install themselves.
namespace platform {

// A player that plays nothing and keeps a log of what it was asked: "open <file>",
// "seek to start", "play", "stop", "close". Open succeeds when the file exists. EndSong()
// stands for the song reaching its end.
class FakeMusicPlayer final : public MusicPlayer {
public:
  bool Open(const std::filesystem::path& file) override;
  void SeekToStart() override;
  void Play() override;
  void Stop() override;
  void Close() override;
  MusicMode Mode() override;

  // The song ends by itself: a playing song stops and posts its one end event.
  void EndSong();

  std::vector<std::string> log;
  std::filesystem::path file;
  bool open = false;
  bool playing = false;
  bool notifyPending = false;
  int endEvents = 0;  // end events posted
};

}  // namespace platform
