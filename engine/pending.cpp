// Temporary empty bodies of engine operations whose real code has not landed yet. Each is
// removed from here when its real implementation arrives; this file then goes away.
#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "engine/elSystem.h"

namespace elDraw {
int Screen(int width, int height, int) {
  ScreenWidth = width;
  ScreenHeight = height;
  SetArea(0, 0, width, height);
  elSound::Init();
  elSound::InitMidi();
  elSystem::Reset();
  InitFont();
  elSystem::InitJoystick();
  if (elSystem::MouseClipOn) elSystem::ClipMouse();
  return 1;
}
void SetArea(int left, int top, int right, int bottom) { PlayArea = {left, top, right, bottom}; }
int LoadObject(const std::string&, int) { return 0; }
int Clear() { return 1; }
int Put(int, int, int, int, int, int, int) { return 1; }
void Flip() {
  if (TransitionCounter > 0) {
    TransitionCounter--;
    if (TransitionCounter == 0) TransitionDir = 0;
  }
}
void SetVSync(int) {}
int CaptureScreen(int, int, int, int, int) { return 1; }
void FadeOut() { TransitionCounter = 1; TransitionDir = 1; }
int Restore() { return 1; }
int End() { return 1; }
int InitFont() { return 1; }
void FreeFont() {}
}  // namespace elDraw

namespace elSound {
int Init() { return 0; }
void Release() {}
int LoadObject(const std::string&, int) { return -1; }
void Play(int, int) {}
int InitMidi() { return 1; }
void MidiNotify() {}
}  // namespace elSound

namespace elSystem {
int InitJoystick() { return 1; }
}  // namespace elSystem
