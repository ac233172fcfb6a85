// Shots, bullets, missiles, beams, explosions and debris.
#include <cmath>

#include "fx.h"

namespace assetgen {

constexpr float kPi = 3.14159265f;

// phase rotates every spike by phase whole turns, so moving phase from 0 to 1/spikes advances the
// pattern by one spike spacing. With spikes = 0, only the disc and core are drawn.
void Orb(Canvas& c, float cx, float cy, float r, Col col, float phase, int spikes) {
  Col hot = Mix(col, pal::kWhite, 0.75f);
  c.GlowDisc(cx, cy, r * 1.05f, col * 0.9f, 1.3f);
  for (int k = 0; k < spikes; ++k) {
    float a = (phase + float(k) / spikes) * 2 * kPi;
    c.GlowLine(cx, cy, cx + std::cos(a) * r * 0.98f, cy + std::sin(a) * r * 0.98f, r * 0.22f,
               col * 0.8f, 1.2f);
  }
  // The core is filled flat at half the radius, then covered by a smaller glow leaning toward
  // white.
  Mask core(c.w(), c.h());
  core.AddEllipse(cx, cy, r * 0.5f, r * 0.5f);
  c.Fill(core, Mix(col, pal::kWhite, 0.35f));
  c.GlowDisc(cx, cy, r * 0.45f, hot, 0.8f);
}

void Bolt(Canvas& c, float x0, float y0, float x1, float y1, float r, Col col) {
  c.GlowLine(x0, y0, x1, y1, r * 1.8f, col * 0.45f, 1.6f);
  c.GlowLine(x0, y0, x1, y1, r, col, 1.0f);
  Mask core(c.w(), c.h());
  // The core capsule is pulled in by r at each end along the unit direction. l is a divisor, so
  // the two endpoints must differ.
  float dx = x1 - x0, dy = y1 - y0, l = std::sqrt(dx * dx + dy * dy);
  float ux = dx / l, uy = dy / l;
  core.AddCapsule(x0 + ux * r, y0 + uy * r, x1 - ux * r, y1 - uy * r, r * 0.38f);
  c.Fill(core, Mix(col, pal::kWhite, 0.8f));
}

void Missile(Canvas& c, float x, float y, float len, float rad, float angle, Col body, Col band) {
  float ux = std::cos(angle), uy = std::sin(angle);  // nose direction
  float px = -uy, py = ux;                            // across
  auto P = [&](float along, float side) {
    // along: 0 at nose, len at tail
    return Pt{x - ux * along + px * side, y - uy * along + py * side};
  };
  // Exhaust behind the tail.
  Pt tail = P(len, 0);
  // The flame line extends 35% of len further behind the tail, pointing away from the nose.
  c.GlowLine(tail.x, tail.y, tail.x - ux * len * 0.35f, tail.y - uy * len * 0.35f, rad * 0.9f,
             pal::kFlame, 1.3f);
  c.GlowDisc(tail.x, tail.y, rad * 0.8f, pal::kFlameHot, 1.0f);
  Material fin = Metal(body * 0.7f, 2, 0.4f);
  // The fins are drawn before the hull, so the hull covers their roots. The two polygons mirror
  // each other through the sign of side and reach out to 2.1 rad.
  LitPoly(c, {P(len * 0.62f, rad * 0.9f), P(len * 0.95f, rad * 2.1f), P(len, rad * 2.1f), P(len, rad * 0.9f)}, fin);
  LitPoly(c, {P(len * 0.62f, -rad * 0.9f), P(len * 0.95f, -rad * 2.1f), P(len, -rad * 2.1f), P(len, -rad * 0.9f)}, fin);
  Material m = Metal(body, rad, 0.8f);
  m.gradient = 0.1f;
  // The hull runs from a point at the nose to full width at a quarter of the length, then straight
  // to the tail.
  Poly hull{P(0, 0), P(len * 0.12f, rad * 0.75f), P(len * 0.25f, rad), P(len, rad),
            P(len, -rad), P(len * 0.25f, -rad), P(len * 0.12f, -rad * 0.75f)};
  LitPoly(c, hull, m);
  Mask b(c.w(), c.h());
  // The band is one pixel wider than the hull on each side, and intersecting it with the hull mask
  // trims it back to the hull's outline.
  b.AddPoly({P(len * 0.3f, rad + 1), P(len * 0.42f, rad + 1), P(len * 0.42f, -rad - 1), P(len * 0.3f, -rad - 1)});
  Mask hm(c.w(), c.h());
  hm.AddPoly(hull);
  b.Intersect(hm);
  Material bm = Metal(band, rad, 0.7f);
  c.Lit(b, bm);
  Pt tip = P(len * 0.06f, 0);
  // The nose lamp keeps a radius of at least 1 pixel on thin missiles.
  Lamp(c, tip.x, tip.y, std::max(1.f, rad * 0.3f), Hex(0xFF4040));
}

// Each column's width is jittered by noise along x. The core ends at 1/1.4 of that width and the
// halo at 1.6 widths, which matches the rows scanned. Columns run from int(x0) up to, but not
// including, int(x1).
void BeamStrip(Canvas& c, float x0, float x1, float cy, float r, Col col, uint32_t seed, bool head) {
  for (int x = int(x0); x < int(x1); ++x) {
    float n = PNoise(x * 0.15f, 0.5f, 1000, seed);
    float w = r * (0.85f + 0.3f * n);
    for (int y = int(cy - r * 1.6f); y <= int(cy + r * 1.6f); ++y) {
      float d = std::fabs(y + 0.5f - cy) / w;
      if (d > 1.6f) continue;
      float core = Clamp01(1 - d * 1.4f);
      float halo = Clamp01(1 - d / 1.6f);
      Col v = col * (halo * halo * 0.8f) + Mix(col, pal::kWhite, 0.8f) * (core * core);
      c.Glow(x, y, v);
    }
  }
  // head adds a bright bulge just inside x0, the end where the strip starts.
  if (head) {
    c.GlowEllipse(x0 + r * 1.4f, cy, r * 1.6f, r * 1.5f, Mix(col, pal::kWhite, 0.6f), 1.0f);
    c.GlowDisc(x0 + r * 1.2f, cy, r * 0.8f, pal::kWhite, 0.7f);
  }
}

// rng is reseeded from seed and its draws come in the same order whatever t is, so each fragment
// keeps its shape across frames while t moves it outward, spins it, and shrinks it by up to 30%.
void Debris(Canvas& c, int ox, int oy, int size, float t, uint32_t seed) {
  Rng rng(seed);
  float cx = ox + size * 0.5f, cy = oy + size * 0.5f;
  int n = 5;
  for (int i = 0; i < n; ++i) {
    float a = rng.Range(0, 2 * kPi);
    float d = size * (0.04f + 0.28f * t) * rng.Range(0.5f, 1.f);
    float px = cx + std::cos(a) * d, py = cy + std::sin(a) * d;
    float rot = rng.Range(0, 2 * kPi) + t * rng.Range(-6, 6);
    float s = size * rng.Range(0.13f, 0.22f) * (1 - 0.3f * t);
    Poly p;
    int k = 3 + rng.Int(3);
    for (int j = 0; j < k; ++j) {
      // Corners are spread evenly around rot with up to 0.3 radians of jitter and reach 0.6 to 1
      // times s, giving an irregular shard.
      float aa = rot + j * 2 * kPi / k + rng.Range(-0.3f, 0.3f);
      float rr = s * rng.Range(0.6f, 1.f);
      p.push_back({px + std::cos(aa) * rr, py + std::sin(aa) * rr});
    }
    Material m = Metal(Mix(Hex(0x8A7C88), Hex(0x5A4A50), rng.Uni()), 1.5f, 0.8f);
    LitPoly(c, p, m);
    // Embers clinging to the fragments.
    float heat = 1 - t;
    // The ember glow fades with 1 - t and is skipped after t = 0.9.
    if (heat > 0.1f) c.GlowDisc(px, py, s * 1.1f, pal::kFlame * (heat * 0.8f), 1.5f);
  }
  // A centre flash fades linearly over the first 30% of t.
  if (t < 0.3f) c.GlowDisc(cx, cy, size * 0.3f, pal::kFlameHot * (1 - t / 0.3f), 1.4f);
}

// The coordinates are fixed, with the centre at 29.5, 29.5 and an outer radius of 26.5, whatever
// the canvas size. Each arm is one polygon: out along a spiral edge from radius 6 to R, then back
// along a second edge that ends at R - 2.
void Blade(Canvas& c, int arms, Col col, uint32_t seed) {
  const float cx = 29.5f, cy = 29.5f, R = 26.5f;
  Mask m(c.w(), c.h());
  for (int k = 0; k < arms; ++k) {
    float a = k * 2 * kPi / arms;
    Poly p;
    for (int i = 0; i <= 10; ++i) {
      float t = i / 10.f;
      float rr = 6 + (R - 6) * t;
      float aa = a + t * 0.9f;
      p.push_back({cx + std::cos(aa) * rr, cy + std::sin(aa) * rr});
    }
    for (int i = 10; i >= 0; --i) {
      float t = i / 10.f;
      float rr = 6 + (R - 8) * t;
      // The back edge trails the front by 0.12 radians at the tip and by 0.67 at the hub, so each
      // arm widens toward the centre.
      float aa = a + t * 0.9f - 0.55f * (1 - t) - 0.12f;
      p.push_back({cx + std::cos(aa) * rr, cy + std::sin(aa) * rr});
    }
    m.AddPoly(p);
  }
  // The arms and a 10-pixel hub disc share one mask, so they are lit as a single shape.
  m.AddEllipse(cx, cy, 10, 10);
  Material mt = Metal(col, 3, 0.9f);
  mt.gradient = 0;
  c.Lit(m, mt);
  Mask hub(c.w(), c.h());
  hub.AddEllipse(cx, cy, 5, 5);
  // A flat dark hub is then filled over the lit disc and topped with a lamp.
  c.Fill(hub, Hex(0x302030));
  Lamp(c, cx, cy, 3, Hex(0xFF5050));
  (void)seed;
}

}  // namespace assetgen
