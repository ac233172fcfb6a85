// Temporary empty bodies of game operations whose real code has not landed yet. Each is
// removed from here when its real implementation arrives; this file then goes away.
#include "engine/elDraw.h"
#include "game/game.h"

namespace {
void BlankFrame() {
  elDraw::Clear();
  elDraw::SetVSync(1);
  elDraw::Flip();
}
}  // namespace

void EndingScene() { BlankFrame(); }
void NewGameReset() {}
