#include <algorithm>
#include <cmath>

#include "art.h"

namespace assetgen {

void Lamp(Canvas& c, float x, float y, float r, Col col) {
  c.GlowDisc(x, y, r * 2.6f, col * 0.55f, 2.2f);
  c.GlowDisc(x, y, r, Mix(col, pal::kWhite, 0.6f), 1.2f);
}

void Exhaust(Canvas& c, float x, float y, float len, float rad, Col col, int dir) {
  float ex = x + dir * len;
  c.GlowEllipse(x + dir * len * 0.5f, y, len * 0.55f, rad * 1.3f, col * 0.5f, 1.6f);
  c.GlowLine(x, y, ex, y, rad, col, 1.3f);
  c.GlowLine(x, y, x + dir * len * 0.55f, y, rad * 0.55f, Mix(col, pal::kWhite, 0.7f), 1.0f);
}

void Seam(Canvas& c, float x0, float y0, float x1, float y1, float k, float width) {
  Mask m(c.w(), c.h());
  m.AddCapsule(x0, y0, x1, y1, width * 0.5f);
  c.Shade(m, k);
}

void Stripe(Canvas& c, float x0, float y0, float x1, float y1, Col col, float width) {
  Mask m(c.w(), c.h());
  m.AddCapsule(x0, y0, x1, y1, width * 0.5f);
  c.Fill(m, col);
}

Material Metal(Col base, float bevel, float spec) {
  Material m;
  m.base = base;
  m.bevel = bevel;
  m.spec = spec;
  return m;
}

void LitPoly(Canvas& c, const Poly& p, const Material& m) {
  Mask k(c.w(), c.h());
  k.AddPoly(p);
  c.Lit(k, m);
}
void LitEllipse(Canvas& c, float cx, float cy, float rx, float ry, const Material& m) {
  Mask k(c.w(), c.h());
  k.AddEllipse(cx, cy, rx, ry);
  c.Lit(k, m);
}
void LitRound(Canvas& c, float x0, float y0, float x1, float y1, float r, const Material& m) {
  Mask k(c.w(), c.h());
  k.AddRound(x0, y0, x1, y1, r);
  c.Lit(k, m);
}

void Canopy(Canvas& c, float cx, float cy, float rx, float ry, Col col) {
  Material g;
  g.base = col;
  g.bevel = std::max(2.f, ry);
  g.spec = 1.1f;
  g.shininess = 30;
  g.ambient = 0.3f;
  g.diffuse = 0.9f;
  LitEllipse(c, cx, cy, rx, ry, g);
  Stripe(c, cx - rx * 0.5f, cy - ry * 0.45f, cx + rx * 0.2f, cy - ry * 0.6f,
         Mix(col, pal::kWhite, 0.75f), std::max(1.f, ry * 0.25f));
}

void Barrel(Canvas& c, float x, float y, float len, float rad, Col col) {
  Material m = Metal(col, rad, 0.7f);
  m.gradient = 0;
  LitRound(c, x, y - rad, x + len, y + rad, rad * 0.6f, m);
  Seam(c, x + 2, y - rad, x + 2, y + rad, 0.4f, 1.2f);
}

// ---------------------------------------------------------------- explosions

void Blast(Canvas& c, int ox, int oy, int size, float t, uint32_t seed, int hue) {
  const float cx = ox + size * 0.5f, cy = oy + size * 0.5f;
  const float R = size * 0.5f - 1.5f;
  // Palettes: 0 fire, 1 hot blue-white (energy), 2 smoke-heavy.
  Col hot = hue == 1 ? Hex(0xE0F4FF) : Hex(0xFFF6C8);
  Col mid = hue == 1 ? Hex(0x50A8FF) : Hex(0xFF9A28);
  Col deep = hue == 1 ? Hex(0x3040C0) : Hex(0xC02810);
  Col smoke = hue == 1 ? Hex(0x283058) : Hex(0x4A3A36);
  // Radius grows fast then slows; heat falls away.
  float grow = 1 - std::pow(1 - std::min(1.f, t * 1.25f), 2.2f);
  float rad = R * (0.25f + 0.75f * grow);
  float heat = std::pow(1 - t, 1.3f);
  float smokeAmt = hue == 2 ? Smooth(0.1f, 0.6f, t) : Smooth(0.35f, 0.8f, t);
  for (int y = oy; y < oy + size; ++y)
    for (int x = ox; x < ox + size; ++x) {
      float px = x + 0.5f - cx, py = y + 0.5f - cy;
      float r = std::sqrt(px * px + py * py);
      float ang = std::atan2(py, px);
      // Lumpy edge: angular noise (periodic around the circle).
      float a01 = (ang + 3.14159265f) / 6.2831853f;
      float lump = PFbm(a01 * 8, t * 3 + 10, 8, 3, seed) - 0.5f;
      float edge = rad * (1 + 0.32f * lump);
      if (r > edge || r > R) continue;
      float u = r / edge;  // 0 centre .. 1 edge
      float turb = PFbm(px / size * 6 + 40, py / size * 6 + t * 4, 64, 4, seed + 7);
      float e = Clamp01((1 - u * 0.85f) * heat * (0.75f + 0.6f * turb));
      // Hollow out late: a ring that fades.
      if (t > 0.45f) e *= Smooth(0.0f, 0.9f, u + (1 - t) * 0.6f);
      Col col = e > 0.66f ? Mix(mid, hot, (e - 0.66f) / 0.34f)
                          : (e > 0.3f ? Mix(deep, mid, (e - 0.3f) / 0.36f) : deep * (0.4f + 2 * e));
      float sm = smokeAmt * Smooth(0.3f, 0.7f, turb + 0.1f);
      col = Mix(col, smoke * (0.7f + 0.6f * turb), Clamp01(sm));
      // Fade-out: pixels drop away as t nears 1 (dissolve with noise).
      float keep = (1 - t) * 1.6f + turb * 0.5f - u * 0.2f;
      if (keep < 0.2f) continue;
      float bright = Lum(col);
      if (bright < 0.06f) continue;
      c.Blend(x, y, col, 1);
    }
  // Sparks flying outwards.
  Rng rng(seed * 31 + 5);
  int n = size / 6;
  for (int i = 0; i < n; ++i) {
    float a = rng.Range(0, 6.2831853f);
    float sp = rng.Range(0.6f, 1.0f);
    float d = R * (0.2f + 0.85f * grow * sp);
    if (d > R - 2) d = R - 2;
    float sx = cx + std::cos(a) * d, sy = cy + std::sin(a) * d;
    float b = (1 - t) * rng.Range(0.5f, 1.f);
    if (b < 0.15f) continue;
    c.GlowDisc(sx, sy, 1.5f + size / 60.f, Mix(mid, hot, 0.5f) * b, 1.0f);
  }
  if (t < 0.25f) c.GlowDisc(cx, cy, R * (0.5f + 2 * t), hot * (1 - t * 4) * 0.9f, 1.5f);
}

}  // namespace assetgen
