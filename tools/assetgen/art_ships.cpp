// The player's ship, the enemy craft and the three end bosses.
#include <cmath>

#include "art.h"
#include "ships.h"

namespace assetgen {

// ---------------------------------------------------------------- player

void DrawPlayerShip(Canvas& c, float ox, float oy, float s) {
  auto X = [&](float v) { return ox + v * s; };
  auto Y = [&](float v) { return oy + v * s; };
  auto P = [&](Poly p) {
    for (Pt& q : p) q = {X(q.x), Y(q.y)};
    return p;
  };
  const float cy = Y(30);
  Material wing = Metal(Hex(0x8C9AB4), 4 * s, 0.45f);
  Material hull = Metal(pal::kPlayerHull, 7 * s, 0.7f);
  hull.rim = 0.35f;
  Material dark = Metal(Hex(0x505A6E), 3 * s, 0.4f);
  Exhaust(c, X(7), cy, 9 * s, 4.5f * s, Hex(0x4088FF), -1);
  // Swept wings above and below the hull.
  Poly up = P({{14, 27}, {42, 25}, {32, 12}, {22, 7}, {13, 7}, {17, 16}});
  LitPoly(c, up, wing);
  LitPoly(c, MirrorY(up, cy), wing);
  Stripe(c, X(18), Y(10), X(27), Y(10), pal::kPlayerAccent, 2 * s);
  Stripe(c, X(18), Y(50), X(27), Y(50), pal::kPlayerAccent, 2 * s);
  // Engine block and hull.
  LitRound(c, X(5), Y(22), X(22), Y(38), 3 * s, dark);
  LitPoly(c, SymHull(P({{9, 23}, {24, 20}, {42, 19}, {56, 22}, {68, 26}, {79, 30}}), cy), hull);
  Seam(c, X(24), Y(21), X(24), Y(39), 0.55f, 0.8f * s);
  Seam(c, X(40), Y(20), X(40), Y(40), 0.55f, 0.8f * s);
  Seam(c, X(26), Y(35), X(62), Y(34), 0.55f, 0.8f * s);
  Stripe(c, X(26), Y(31), X(66), Y(30.5f), pal::kPlayerAccent, 1.6f * s);
  Canopy(c, X(52), Y(25.5f), 10 * s, 4.2f * s, pal::kGlass);
  // Nose gun, wing-tip lights and the engine core.
  Barrel(c, X(64), Y(35), 12 * s, 1.5f * s, Hex(0x9098A8));
  Lamp(c, X(14), Y(8), 1.4f * s, Hex(0x40FF90));
  Lamp(c, X(14), Y(52), 1.4f * s, Hex(0xFF4040));
  Lamp(c, X(8), cy, 2.2f * s, Hex(0x80C0FF));
}

// ---------------------------------------------------------------- enemy fighters

// A small hostile craft facing left inside the box (x, y, w, h).
void DrawFighter(Canvas& c, float x, float y, float w, float h, const FighterStyle& s) {
  auto X = [&](float u) { return x + u * w; };
  auto Y = [&](float v) { return y + v * h; };
  const float cy = Y(0.5f);
  Material hull = Metal(s.hull, std::max(3.f, h * 0.12f), 0.55f);
  hull.rim = 0.3f;
  hull.rimCol = Hex(0xFF6080);
  Material fin = Metal(s.hull * 0.75f, 3, 0.4f);
  Exhaust(c, X(0.93f), cy, w * 0.12f, h * 0.1f, s.engine, +1);
  if (s.finShape == 0) {
    Poly f{{X(0.55f), Y(0.38f)}, {X(0.78f), Y(0.04f)}, {X(0.92f), Y(0.06f)}, {X(0.86f), Y(0.4f)}};
    LitPoly(c, f, fin);
    LitPoly(c, MirrorY(f, cy), fin);
  } else if (s.finShape == 1) {
    Poly f{{X(0.3f), Y(0.4f)}, {X(0.62f), Y(0.02f)}, {X(0.74f), Y(0.02f)}, {X(0.7f), Y(0.4f)}};
    LitPoly(c, f, fin);
    LitPoly(c, MirrorY(f, cy), fin);
  } else {
    LitRound(c, X(0.45f), Y(0.04f), X(0.95f), Y(0.24f), h * 0.08f, fin);
    LitRound(c, X(0.45f), Y(0.76f), X(0.95f), Y(0.96f), h * 0.08f, fin);
    Lamp(c, X(0.47f), Y(0.14f), 1.3f, s.accent);
    Lamp(c, X(0.47f), Y(0.86f), 1.3f, s.accent);
  }
  Poly body = SymHull({{X(0.02f), cy}, {X(0.14f), Y(0.34f)}, {X(0.4f), Y(0.26f)},
                       {X(0.75f), Y(0.28f)}, {X(0.95f), Y(0.38f)}, {X(0.97f), cy}},
                      cy);
  LitPoly(c, body, hull);
  Seam(c, X(0.38f), Y(0.28f), X(0.38f), Y(0.72f));
  Seam(c, X(0.66f), Y(0.28f), X(0.66f), Y(0.72f));
  Stripe(c, X(0.16f), Y(0.62f), X(0.6f), Y(0.64f), s.accent, std::max(1.f, h * 0.04f));
  // The eye: a glowing sensor near the nose.
  Mask eye(c.w(), c.h());
  eye.AddEllipse(X(0.2f), Y(0.45f), w * 0.07f, h * 0.07f);
  c.Fill(eye, Hex(0x200810));
  Lamp(c, X(0.2f), Y(0.45f), std::max(1.5f, h * 0.05f), s.eye);
  if (s.guns) {
    Barrel(c, X(0.0f), Y(0.22f), w * 0.3f, std::max(1.f, h * 0.03f), Hex(0x707080));
    Barrel(c, X(0.0f), Y(0.78f), w * 0.3f, std::max(1.f, h * 0.03f), Hex(0x707080));
  }
}

// ---------------------------------------------------------------- bosses

// A turret dome with a barrel pointing left; the barrel ends at (mx, my).
void Turret(Canvas& c, float mx, float my, float size, Col col) {
  Barrel(c, mx, my, size * 1.4f, size * 0.22f, Hex(0x8A8A96));
  LitEllipse(c, mx + size * 1.5f, my, size * 0.75f, size * 0.6f, Metal(col, size * 0.5f, 0.8f));
  Lamp(c, mx + size * 1.35f, my - size * 0.1f, size * 0.14f, Hex(0xFF5030));
}

// A weapon port: dark opening with an inner glow.
void Port(Canvas& c, float x, float y, float rx, float ry, Col glow) {
  LitEllipse(c, x, y, rx + 3, ry + 3, Metal(Hex(0x5A5664), 3, 0.6f));
  Mask m(c.w(), c.h());
  m.AddEllipse(x, y, rx, ry);
  c.Fill(m, Hex(0x181420));
  c.GlowEllipse(x, y, rx * 0.9f, ry * 0.9f, glow, 1.5f);
}

}  // namespace assetgen
