// The score display: the HUD, and the timed mode that no scene turns on.
#include <cstdio>

#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "engine/elSystem.h"
#include "game/player.h"
#include "world/pictures.h"
#include "world/screen.h"

namespace {

// Draws the first `count` characters of `text` as digit cells; any other character (a minus
// sign, the end of a short text) leaves its cell empty.
template <typename DrawDigit>
void DrawDigits(const char* text, int count, DrawDigit draw) {
  for (int i = 0; i < count && text[i] != '\0'; ++i) {
    if (text[i] >= '0' && text[i] <= '9') draw(i, text[i] - '0');
  }
}

void SmallDigits(const char* text, int count, int x) {
  DrawDigits(text, count, [x](int i, int d) {
    elDraw::Put(x + 10 * i, screen::HudSmallY, MymyPicture, 7 * d + 8, 70, 7 * d + 15, 80);
  });
}

}  // namespace

void HudDraw() {
  char text[24];
  std::snprintf(text, sizeof text, "%09d", static_cast<int>(Score));
  DrawDigits(text, 9, [](int i, int d) {
    elDraw::Put(70 + 20 * i, screen::HudScoreY, Suji09Picture, 20 * d, 0, 20 * d + 20, 25);
  });
  std::snprintf(text, sizeof text, "%09d", static_cast<int>(HiScore));
  SmallDigits(text, 9, 300);
  if (Lives >= 0) {
    std::snprintf(text, sizeof text, "%03d", static_cast<int>(Lives));
    SmallDigits(text, 3, 440);
  }
  if (BombStock >= 0) {
    std::snprintf(text, sizeof text, "%02d", static_cast<int>(BombStock));
    SmallDigits(text, 2, 520);
  }
  elDraw::Put(490, screen::HudSmallY, MymyPicture, 170, 70, 194, 80);  // before the bombs
  elDraw::Put(410, screen::HudSmallY, MymyPicture, 200, 70, 224, 80);  // before the lives
}

void TimeUpBannerDraw() {
  if (TimeUp != 1) return;
  const int h = static_cast<int>(TimeUpBannerHeight);
  elDraw::Stretch(170, (480 - h) / 2, MymyPicture, 81, 70, 136, 80, 300, h);
  TimeUpBannerHeight += 30.0f * FrameTime;
}

void TimeUpCheck() {
  if (elSystem::CheckWait(1)) {
    if (TimeUp == 0 && TimedMode == 1) {
      if (TimeLeft > 0) TimeLeft -= 1;
      if (TimeLeft > 0) {
        elSystem::SetWait(1, 1000);
      } else {
        TimeUp = 1;
        elSound::StopMidi();
        elSystem::SetWait(1, 3000);
      }
    } else {
      Scene = 1;
      PrevScene = 0;
    }
  }
  if (TimeUp == 0 && TimedMode == 1 && Lives <= 0) {
    TimeUp = 1;
    elSound::StopMidi();
    elSystem::SetWait(1, 9000);
  }
}
