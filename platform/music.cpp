// The music service's own part: the player in use and the end event the players post.
#include "platform/music.h"

#include "platform/backend.h"
#include "platform/window.h"

namespace platform {

std::string MusicModeText(MusicMode mode) {
  switch (mode) {
    case MusicMode::Stopped: return "stopped";
    case MusicMode::Playing: return "playing";
    case MusicMode::NotReady: break;
  }
  return "";
}

namespace {
MusicPlayer* gInstalledPlayer = nullptr;
}  // namespace

MusicPlayer& GetMusicPlayer() {
  return gInstalledPlayer ? *gInstalledPlayer : *Installed().music;
}

void SetMusicPlayer(MusicPlayer* player) { gInstalledPlayer = player; }

void PostMusicEnd() {
  Event event;
  event.type = EventType::MusicEnd;
  event.value = MusicEndNatural;
  GetWindow().PostEvent(event);
}

}  // namespace platform
