// The present, the screen transitions over the captured old screen, and the picture viewer.
#include "engine/elDraw.h"

#include "engine/elSystem.h"
#include "platform/display.h"

namespace elDraw {
namespace {

// A shift of rand() % span - (half): none when the span is empty (a length that does not
// fit the counter), so that nothing divides by zero.
int Jitter(int n, int c) {
  // The span is 2 * (n - c) + 2 shifts wide and is centred by subtracting n - c + 1. For example,
  // n = 10 and c = 4 give span 14, so the shift is Random() % 14 - 7.
  const int span = 2 * (n - c) + 2;
  if (span <= 0) return 0;
  return Random() % span - (n - c + 1);
}

// Draws step c of transition kind over the back buffer, mostly from the old screen held in
// ScreenSlot. Kinds 0, 1 and 3 do not use n. The others stop here when n is 0 or less, because
// they step by n or divide by it.
void DrawTransition(int kind, int n, int c) {
  const int W = ScreenWidth, H = ScreenHeight;
  const int old = ScreenSlot;
  switch (kind) {
    case 0:
      // A 10 x 10 grid of 64 x 48 cells, each cut from column c - 1 of FadePicture, so counter
      // values 1..10 pick the ten frames.
      for (int i = 0; i < 10; ++i)
        for (int j = 0; j < 10; ++j)
          Put(i * 64, j * 48, FadePicture, (c - 1) * 64, 0, (c - 1) * 64 + 64, 48);
      return;
    case 1:
      // Keeps every old row whose index is not a multiple of c. With c = 3, rows 0, 3, 6 and so on
      // show the new frame.
      for (int y = 0; y < H; ++y)
        if (y % c != 0) PutSolid(0, y, old, 0, y, W, y + 1);
      return;
    case 3:
      for (int y = 0; y < H; ++y)
        if (y % c != 0) PutSolid(Jitter(n, c), y, old, 0, y, W, y + 1);
      return;
    default:
      break;
  }
  // The banded and sliding kinds step or divide by the length.
  if (n <= 0) return;
  // With H = 480 and n = 10, the step H / n is 48. c = 1 gives k = 10 and an offset of -480 for
  // kind 5, so the old screen lies fully off the top; c = 10 gives k = 1 and an offset of -48.
  const int k = n - c + 1;
  switch (kind) {
    case 2:
      // A band of c + 1 old rows at the start of every n rows.
      for (int y = 0; y < H; y += n) PutSolid(0, y, old, 0, y, W, y + c + 1);
      break;
    case 4:
      for (int y = 0; y < H; y += n) PutSolid(Jitter(n, c), y, old, 0, y, W, y + c + 1);
      break;
    case 5: PutSolid(0, (-H / n) * k, old, 0, 0, W, H); break;
    case 6: PutSolid(0, (H / n) * k, old, 0, 0, W, H); break;
    case 7: PutSolid((-W / n) * k, 0, old, 0, 0, W, H); break;
    case 8: PutSolid((W / n) * k, 0, old, 0, 0, W, H); break;
    case 9:
      PutSolid(0, ((-H / 2) / n) * k, old, 0, 0, W, H / 2);
      PutSolid(0, H / 2 + ((H / 2) / n) * k, old, 0, H / 2, W, H);
      break;
    case 10:
      PutSolid(((-W / 2) / n) * k, 0, old, 0, 0, W / 2, H);
      PutSolid(W / 2 + ((W / 2) / n) * k, 0, old, W / 2, 0, W, H);
      break;
    case 11: PutSolid(0, 0, old, 0, 0, (W / n) * c, H); break;
    case 12: {
      // The old screen from column x to the right edge; x shrinks as c grows.
      const int x = (W / n) * k;
      PutSolid(x, 0, old, x, 0, W, H);
      break;
    }
    default: break;  // any other kind draws nothing
  }
}

// The tile offsets move by 10 pixels per unit of FrameTime and wrap into (-64, 0] and (-48, 0].
// With those offsets, the 11 x 11 grid still covers the screen.
void DrawViewer() {
  const int tx = static_cast<int>(ViewerTileX), ty = static_cast<int>(ViewerTileY);
  for (int i = 0; i < 11; ++i)
    for (int j = 0; j < 11; ++j) Put(i * 64 + tx, j * 48 + ty, ViewerTiles, 0, 0, 64, 48);
  ViewerTileX -= 10.0f * FrameTime;
  ViewerTileY -= 10.0f * FrameTime;
  if (ViewerTileX <= -64.0f) ViewerTileX += 64.0f;
  if (ViewerTileY <= -48.0f) ViewerTileY += 48.0f;

  const int pw = PlayArea.Width(), ph = PlayArea.Height();
  const int scroll = static_cast<int>(ViewerScroll);
  Put(PlayArea.left, PlayArea.top, ViewerPicture, 0, scroll, pw, scroll + ph);
  switch (elSystem::ViewerKey) {
    case platform::key::Up: ViewerScroll -= 100.0f * FrameTime; break;
    case platform::key::Left: ViewerScroll -= 300.0f * FrameTime; break;
    case platform::key::Down: ViewerScroll += 100.0f * FrameTime; break;
    case platform::key::Right: ViewerScroll += 300.0f * FrameTime; break;
    default: break;
  }
  // The upper clamp runs last, so a ViewerHeight smaller than the play area leaves the scroll at
  // the negative limit.
  if (ViewerScroll < 0.0f) ViewerScroll = 0.0f;
  const float limit = static_cast<float>(ViewerHeight - ph);
  if (ViewerScroll > limit) ViewerScroll = limit;
}

}  // namespace

// Each call draws one step and then moves the counter by TransitionDir. FadeOut runs steps 1 to 10
// and FadeIn runs steps 10 to 1. Leaving that range ends the transition.
void Flip() {
  // The running transition over the frame the scene drew, then the picture viewer.
  if (TransitionCounter != 0) {
    int c = TransitionCounter;
    DrawTransition(TransitionKind, TransitionLength, c);
    c += TransitionDir;
    if ((TransitionDir == -1 && c < 1) || (TransitionDir == 1 && c > 10)) {
      TransitionCounter = 0;
      TransitionDir = 0;
    } else {
      TransitionCounter = c;
    }
  }
  if (ViewerOn) DrawViewer();
  // The back buffer to the display, which waits for the vertical blank itself when asked to.
  platform::Surface* back = BackBuffer.get();
  if (back == nullptr) return;
  // A lost back buffer is restored and the frame is not presented.
  if (back->lost) {
    Restore();  // this frame is lost
    return;
  }
  const platform::Rect& src = PresentSource;
  if (!back->Contains(src) || src.Width() == 0 || src.Height() == 0) return;
  platform::GetDisplay().Present(back->Row(src.top) + src.left, src.Width(), src.Height(),
                                 back->pitch, VSyncOn != 0);
}

void SetVSync(int flag) { VSyncOn = flag; }

// Copies the back-buffer rectangle to (0, 0) of the slot without the colour key. A lost surface is
// restored and the call returns 0.
int CaptureScreen(int slot, int left, int top, int right, int bottom) {
  platform::Surface* dst = ObjectSurface(slot);
  platform::Surface* back = BackBuffer.get();
  if (dst == nullptr || back == nullptr) return 0;
  const platform::BlitResult result =
      platform::CopyRect(*dst, 0, 0, *back, platform::Rect{left, top, right, bottom}, false);
  if (result == platform::BlitResult::Lost) {
    Restore();
    return 0;
  }
  return result == platform::BlitResult::Ok ? 1 : 0;
}

void FadeOut() {
  TransitionCounter = 1;
  TransitionDir = 1;
}

void FadeIn() {
  TransitionCounter = 10;
  TransitionDir = -1;
}

void LoadFade(const std::string& name) {
  SetColorKey(0);
  FadePicture = LoadObject(name, 2);
}

void LoadViewer(const std::string& name, const std::string& tileName, int height) {
  SetColorKey(0);
  // Slot value 0 means not loaded yet; later calls replace the pictures in the same slots.
  if (ViewerPicture == 0) {
    ViewerPicture = LoadObject(name, 2);
    ViewerTiles = LoadObject(tileName, 2);
  } else {
    SwapObject(name, ViewerPicture, 2);
    SwapObject(tileName, ViewerTiles, 2);
  }
  ViewerScroll = 0.0f;
  ViewerHeight = height;
}

// The viewer turns on only after LoadViewer has set a nonzero height.
void ToggleViewer() {
  if (ViewerOn) ViewerOn = 0;
  else if (ViewerHeight != 0) ViewerOn = 1;
}

}  // namespace elDraw
