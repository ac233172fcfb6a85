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

void TitleScene() { BlankFrame(); }
void CourseSelectScene() { BlankFrame(); }
void EndingScene() { BlankFrame(); }
void Stage1Run() { BlankFrame(); }
void Stage2Run() { BlankFrame(); }
void Stage3Run() { BlankFrame(); }
void NewGameReset() {}
void StageReset() {}
void BossReset() {}
