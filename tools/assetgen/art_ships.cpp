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
  auto P = [&](std::initializer_list<Pt> uv) {
    Poly p;
    for (Pt q : uv) p.push_back({X(q.x), Y(q.y)});
    return p;
  };
  const float cy = Y(0.5f);
  Material hull = Metal(s.hull, std::max(3.f, h * 0.12f), 0.6f);
  hull.rim = 0.35f;
  hull.rimCol = Hex(0xFF6080);
  Material fin = Metal(s.hull * 0.72f, std::max(2.f, h * 0.05f), 0.45f);
  Material accent = Metal(s.accent, 2, 0.7f);
  Material dark = Metal(Hex(0x2E2838), 3, 0.4f);
  // Engine glow behind the nacelle.
  Exhaust(c, X(0.94f), cy, w * 0.1f, h * 0.11f, s.engine, +1);
  // Wings.
  Poly wing;
  Poly tip;
  if (s.finShape == 0) {  // swept back
    wing = P({{0.42f, 0.4f}, {0.66f, 0.04f}, {0.8f, 0.04f}, {0.78f, 0.4f}});
    tip = P({{0.6f, 0.13f}, {0.66f, 0.04f}, {0.8f, 0.04f}, {0.79f, 0.13f}});
  } else if (s.finShape == 1) {  // forward swept
    wing = P({{0.5f, 0.4f}, {0.3f, 0.03f}, {0.42f, 0.03f}, {0.8f, 0.4f}});
    tip = P({{0.3f, 0.03f}, {0.42f, 0.03f}, {0.48f, 0.12f}, {0.35f, 0.12f}});
  } else {  // weapon pods on pylons
    wing = P({{0.5f, 0.4f}, {0.56f, 0.2f}, {0.7f, 0.2f}, {0.72f, 0.4f}});
    tip = P({{0.38f, 0.06f}, {0.92f, 0.06f}, {0.95f, 0.2f}, {0.4f, 0.24f}});
  }
  Mask wm(c.w(), c.h());
  wm.AddPoly(wing).AddPoly(MirrorY(wing, cy));
  c.Lit(wm, fin);
  Mask tm(c.w(), c.h());
  tm.AddPoly(tip).AddPoly(MirrorY(tip, cy));
  c.Lit(tm, s.finShape == 2 ? fin : accent);
  if (s.finShape == 2) {
    Lamp(c, X(0.41f), Y(0.15f), 1.3f, s.eye);
    Lamp(c, X(0.41f), Y(0.85f), 1.3f, s.eye);
  }
  // Engine nacelle.
  LitRound(c, X(0.7f), Y(0.36f), X(0.97f), Y(0.64f), h * 0.08f, dark);
  // Hull: an arrowhead with a raised spine.
  Poly body = SymHull(P({{0.01f, 0.5f}, {0.12f, 0.4f}, {0.34f, 0.3f}, {0.62f, 0.3f},
                         {0.82f, 0.37f}, {0.88f, 0.5f}}), cy);
  Mask bm(c.w(), c.h());
  bm.AddPoly(body);
  c.Lit(bm, hull);
  // Darker belly under the centre line.
  Mask belly = bm;
  belly.SubRect(x - 1, y - 1, x + w + 1, cy + 1);
  c.Shade(belly, 0.72f);
  Seam(c, X(0.12f), cy + 0.5f, X(0.86f), cy + 0.5f, 0.5f, std::max(0.8f, h * 0.02f));
  Seam(c, X(0.5f), Y(0.31f), X(0.5f), Y(0.69f), 0.6f);
  // Accent plate along the flank.
  Mask plate(c.w(), c.h());
  plate.AddPoly(P({{0.3f, 0.6f}, {0.64f, 0.6f}, {0.6f, 0.66f}, {0.34f, 0.66f}}));
  plate.Intersect(bm);
  c.Lit(plate, accent);
  // The eye: a visor slit near the nose with a red glow.
  Mask eye(c.w(), c.h());
  eye.AddPoly(P({{0.14f, 0.46f}, {0.3f, 0.38f}, {0.36f, 0.4f}, {0.22f, 0.48f}}));
  c.Fill(eye, Hex(0x200810));
  Lamp(c, X(0.24f), Y(0.43f), std::max(1.4f, h * 0.045f), s.eye);
  if (s.guns) {
    Barrel(c, X(0.02f), Y(0.3f), w * 0.34f, std::max(1.f, h * 0.03f), Hex(0x807888));
    Barrel(c, X(0.02f), Y(0.7f), w * 0.34f, std::max(1.f, h * 0.03f), Hex(0x807888));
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
