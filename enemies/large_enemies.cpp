// The pieces the carriers and the beam ships share: the explosion, the body's draw and hit,
// and the falling bombs' arming and draw.
#include "enemies/large_enemies.h"

#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "world/sounds.h"

namespace large {

// Each sprite reads cell `frame` of its picture, so the source strip starts at cell * frame: an
// 80-pixel cell at frame 2 reads x 160 to 240. Debris moves out by (ax, ay) per cell, so with ax 5
// it sits 15 pixels further at frame 3. The drawing happens before ExplosionStep advances the
// frame and cycles.
bool DrawExplosion(LargeEnemyState& e, std::span<const ExplosionSprite> sprites) {
  const int x = static_cast<int>(e.x);
  const int y = static_cast<int>(e.y);
  const int f = e.frame;
  for (const ExplosionSprite& s : sprites) {
    elDraw::Put(x + s.dx + s.ax * f, y + s.dy + s.ay * f, *s.picture, s.cell * f, 0,
                s.cell * f + s.cell, s.cell);
  }
  return ExplosionStep(e.frame, e.cycles);
}

// The vertical speed is the same 280 for every caller; only the horizontal speed comes from the
// caller.
void Enter(LargeEnemyState& e, float speedX) {
  e.speedX = speedX;
  e.speedY = 280.0f;
  e.active = 1;
  e.exploding = 0;
  e.frame = 0;
  e.spare = 0;
  e.scriptTimer = 0.0f;
}

// On the explosion's last step the frame and cycles go back to 0, so the next explosion starts
// from cell 0.
void Draw(LargeEnemyState& e, const Look& look) {
  if (e.exploding > 0) {
    if (DrawExplosion(e, look.bursts)) {
      if (!look.staysDestroyed) e.exploding = 0;
      e.frame = 0;
      e.cycles = 0;
      Park(e);
    }
    return;
  }
  elDraw::Put(static_cast<int>(e.x), static_cast<int>(e.y), *look.body, 0, 0, look.bodyW,
              look.bodyH);
}

void Hit(LargeEnemyState& e) {
  e.exploding = 1;
  elSound::Play(BlastSound, -1);
}

// Positions are set only after at least one idle slot was armed, so with every bomb in flight
// nothing moves. The pattern is read by bomb index and needs at least as many entries as there are
// bombs.
void ArmBombs(std::span<PlainShot> bombs, const LargeEnemyState& from,
              std::span<const Offset> pattern) {
  bool armed = false;
  for (PlainShot& b : bombs) {
    if (b.active == 0) {
      b.active = 1;
      armed = true;
    }
  }
  if (!armed) return;
  for (size_t i = 0; i < bombs.size(); ++i) {
    bombs[i].x = from.x + pattern[i].x;
    bombs[i].y = from.y + pattern[i].y;
  }
}

// The cell wraps by `cells`: with 4 cells the frames run 0, 1, 2, 3, 0, and the source x is 20
// times the frame.
void DrawBombs(std::span<PlainShot> bombs, int32_t picture, int cells) {
  for (PlainShot& b : bombs) {
    elDraw::Put(static_cast<int>(b.x), static_cast<int>(b.y), picture, 20 * b.frame, 0,
                20 * b.frame + 20, 20);
    b.frame += 1;
    if (b.frame >= cells) b.frame = 0;
  }
}

}  // namespace large
