/*
 * Shared drawing helpers for the art generators. Each builds a temporary full-canvas Mask from one
 * shape and passes it to Canvas::Shade, Fill or Lit, or layers several Canvas glow calls, so
 * callers can build ships and effects from a few calls. Metal packs colour, bevel and specular
 * into a Material that the Lit helpers, Canopy and Barrel hand on. Blast paints one frame of an
 * explosion into a square cell at time t, reseeding its generators from seed on every call.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "art.h"

namespace assetgen {

// A wide dim halo at 2.6 times the radius is drawn first, then a smaller core mixed 60% toward
// white on top of it.
void Lamp(Canvas& c, float x, float y, float r, Col col) {
  c.GlowDisc(x, y, r * 2.6f, col * 0.55f, 2.2f);
  c.GlowDisc(x, y, r, Mix(col, pal::kWhite, 0.6f), 1.2f);
}

// dir sets the side the plume extends to: with x = 100, len = 10 and dir = -1 the plume ends at ex
// = 90 and its soft ellipse is centred at 95. The whitened core covers only the first 55% of the
// plume.
void Exhaust(Canvas& c, float x, float y, float len, float rad, Col col, int dir) {
  float ex = x + dir * len;
  c.GlowEllipse(x + dir * len * 0.5f, y, len * 0.55f, rad * 1.3f, col * 0.5f, 1.6f);
  c.GlowLine(x, y, ex, y, rad, col, 1.3f);
  c.GlowLine(x, y, x + dir * len * 0.55f, y, rad * 0.55f, Mix(col, pal::kWhite, 0.7f), 1.0f);
}

// The capsule radius is half of width, so width is the full stroke thickness; k is handed to
// Canvas::Shade unchanged.
void Seam(Canvas& c, float x0, float y0, float x1, float y1, float k, float width) {
  Mask m(c.w(), c.h());
  m.AddCapsule(x0, y0, x1, y1, width * 0.5f);
  c.Shade(m, k);
}

// Uses the same capsule as Seam, but fills it with a flat colour instead of shading it.
void Stripe(Canvas& c, float x0, float y0, float x1, float y1, Col col, float width) {
  Mask m(c.w(), c.h());
  m.AddCapsule(x0, y0, x1, y1, width * 0.5f);
  c.Fill(m, col);
}

// Sets only base, bevel and specular. Every other Material field keeps its default until a caller
// overrides it, as Barrel does with gradient.
Material Metal(Col base, float bevel, float specular) {
  Material m;
  m.base = base;
  m.bevel = bevel;
  m.specular = specular;
  return m;
}

// The three Lit helpers differ only in the shape added to the mask, and each call allocates a
// fresh mask the size of the canvas.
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

// The bevel follows the vertical radius with a floor of 2, so a flat canopy with ry = 1.5 still
// gets bevel 2.
void Canopy(Canvas& c, float cx, float cy, float rx, float ry, Col col) {
  Material g;
  g.base = col;
  g.bevel = std::max(2.f, ry);
  g.specular = 1.1f;
  g.shininess = 30;
  g.ambient = 0.3f;
  g.diffuse = 0.9f;
  LitEllipse(c, cx, cy, rx, ry, g);
  // The glint rises from 45% to 60% of ry above the centre, runs from the left half toward the
  // middle, and is at least one pixel wide.
  Stripe(c, cx - rx * 0.5f, cy - ry * 0.45f, cx + rx * 0.2f, cy - ry * 0.6f,
         Mix(col, pal::kWhite, 0.75f), std::max(1.f, ry * 0.25f));
}

// The body spans x to x + len and y - rad to y + rad. gradient is zeroed on the returned copy, and
// a seam runs two pixels in from x.
void Barrel(Canvas& c, float x, float y, float len, float rad, Col col) {
  Material m = Metal(col, rad, 0.7f);
  m.gradient = 0;
  LitRound(c, x, y - rad, x + len, y + rad, rad * 0.6f, m);
  Seam(c, x + 2, y - rad, x + 2, y + rad, 0.4f, 1.2f);
}

// ---------------------------------------------------------------- explosions

void Blast(Canvas& c, int ox, int oy, int size, float t, uint32_t seed, int hue) {
  // R stays 1.5 pixels inside the cell, so the clip at R keeps the cloud within it: size 64 gives
  // R = 30.5.
  const float cx = ox + size * 0.5f, cy = oy + size * 0.5f;
  const float R = size * 0.5f - 1.5f;
  // Palettes: 0 fire, 1 energy (blue-white), 2 fire that turns to heavy smoke.
  const Col white = hue == 1 ? Hex(0xF0FAFF) : Hex(0xFFFBE8);
  const Col yellow = hue == 1 ? Hex(0x90D8FF) : Hex(0xFFD860);
  const Col orange = hue == 1 ? Hex(0x4090FF) : Hex(0xFF8020);
  const Col red = hue == 1 ? Hex(0x3040D0) : Hex(0xC02810);
  const Col ember = hue == 1 ? Hex(0x201C70) : Hex(0x601810);
  // Hue 2 differs from hue 0 only in this smoke colour and in the earlier smoke ramp below; any
  // hue other than 1 or 2 draws like hue 0.
  const Col smoke = hue == 1 ? Hex(0x30385C) : (hue == 2 ? Hex(0x4A4440) : Hex(0x54403A));

  // The fireball is a cluster of puffs that swell, drift outwards and cool.
  struct Puff {
    float x, y, r, heat;
  };
  Rng rng(seed);
  std::vector<Puff> puffs;
  // grow eases out to 1 at t = 1/1.4, about 0.71, and stays there. At t = 0.35 it is 1 - 0.51^2.5,
  // about 0.81.
  const float grow = 1 - std::pow(1 - std::min(1.f, t * 1.4f), 2.5f);
  const int n = 9;
  for (int i = 0; i < n; ++i) {
    float a = rng.Range(0, 6.2831853f);
    // Puff 0 sits at the centre and is 30% larger. Its random draws are still made, so the
    // sequence seen by the other puffs is unchanged.
    float d = rng.Range(0.15f, 0.5f) * (i == 0 ? 0 : 1);
    float r0 = rng.Range(0.36f, 0.52f) * (i == 0 ? 1.3f : 1);
    // Offset and radius scale from 30% of their final value at t = 0 up to 110% once grow reaches
    // 1. The radius then shrinks by up to 20% as Smooth(0.7, 1, t) rises.
    float dist = R * d * (0.3f + 0.8f * grow);
    float rad = R * r0 * (0.3f + 0.8f * grow) * (1 - 0.2f * Smooth(0.7f, 1.f, t));
    // Heat falls with offset and with time: a puff with d = 0.5 starts at 0.4, and every puff
    // reaches 0 at t = 1.
    float heat = (1 - d * 1.2f) * std::pow(1 - t, 1.4f);
    puffs.push_back({cx + std::cos(a) * dist, cy + std::sin(a) * dist, rad, heat});
  }
  // Smoke ramps in over t 0.15 to 0.55 for hue 2, and later, over 0.4 to 0.85, for the others.
  const float smokeAmt = hue == 2 ? Smooth(0.15f, 0.55f, t) : Smooth(0.4f, 0.85f, t);
  for (int y = oy; y < oy + size; ++y)
    for (int x = ox; x < ox + size; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float dens = 0, heat = 0;
      for (const Puff& p : puffs) {
        float dx = px - p.x, dy = py - p.y;
        // q is 1 at a puff's centre and 0 at its rim. Densities add where puffs overlap, but heat
        // keeps only the hottest contribution, so overlaps thicken the cloud without overheating
        // it.
        float q = 1 - (dx * dx + dy * dy) / (p.r * p.r);
        if (q <= 0) continue;
        q *= q;
        dens += q;
        heat = std::max(heat, q * p.heat);
      }
      if (dens <= 0) continue;
      // Noise coordinates are taken relative to the cell, so the pattern is the same wherever the
      // cell sits; t * 3 scrolls it across frames.
      float turb = PFbm((px - ox) / size * 6 + 11, (py - oy) / size * 6 + t * 3, 64, 4, seed + 7);
      // This stretches contrast around 0.5: a value of 0.6 becomes 0.76, clamped to 0..1.
      turb = Clamp01((turb - 0.5f) * 2.6f + 0.5f);
      // Breaks up into wisps as it fades.
      dens = std::min(dens, 1.f);
      // The threshold rises from 0.1 to 0.95 as t goes from 0.35 to 1, so thin regions drop out
      // first. Because dens is capped at 1, v can be at most 1.35.
      float cut = 0.1f + 0.85f * Smooth(0.35f, 1.f, t);
      float v = dens * (0.45f + 0.9f * turb);
      if (v < cut) continue;
      float dx = px - cx, dy = py - cy;
      // Pixels beyond R are skipped even where a puff reaches them, which keeps the cloud round.
      if (dx * dx + dy * dy > R * R) continue;
      // e picks a band of the four-stop ramp: e = 0.7 falls between orange and yellow, 60% of the
      // way to yellow.
      float e = Clamp01(heat * (0.35f + 1.3f * turb) * 1.45f);
      Col col;
      if (e > 0.8f) col = Mix(yellow, white, (e - 0.8f) / 0.2f);
      else if (e > 0.55f) col = Mix(orange, yellow, (e - 0.55f) / 0.25f);
      else if (e > 0.3f) col = Mix(red, orange, (e - 0.3f) / 0.25f);
      else col = Mix(ember, red, e / 0.3f);
      // Cooler, thinner parts turn to smoke; edges of the cloud are darker.
      float sm = Clamp01(smokeAmt * (1.2f - e * 2) + (1 - Clamp01((v - cut) * 3)) * 0.25f * t);
      Col smk = smoke * (0.75f + 0.5f * turb);
      // The first term vanishes at e = 0.6 and grows for cooler pixels. The second darkens pixels
      // close to the cut threshold, more so as t grows.
      col = Mix(col, smk, sm);
      // Each surviving pixel is blended once; skipped pixels keep whatever the canvas already
      // held.
      c.Blend(x, y, col, 1);
    }
  // Sparks streak outwards early on.
  Rng sp(seed * 31 + 5);
  // Sparks draw from their own generator, derived from seed. Size 64 gives 12 sparks.
  const int sparks = size / 5;
  for (int i = 0; i < sparks; ++i) {
    float a = sp.Range(0, 6.2831853f);
    float speed = sp.Range(0.55f, 1.f);
    // The outer end moves out from 0.15R, faster for higher speed, and stops at 0.95R. Streaks are
    // 0.18R long, and shorter near the centre where d0 clamps to 0.
    float d1 = R * std::min(0.95f, 0.15f + 1.1f * t * speed);
    float d0 = std::max(0.f, d1 - R * 0.18f);
    // Brightness reaches zero at t of about 0.77, and streaks below 0.1 are skipped, so dimmer
    // sparks vanish earlier.
    float b = (1 - t * 1.3f) * sp.Range(0.6f, 1.f);
    if (b < 0.1f) continue;
    c.GlowLine(cx + std::cos(a) * d0, cy + std::sin(a) * d0, cx + std::cos(a) * d1,
               cy + std::sin(a) * d1, 1.2f + size / 80.f, Mix(yellow, white, 0.5f) * b, 1.0f);
  }
  // A flash and a shock ring on the first frames.
  if (t < 0.2f) c.GlowDisc(cx, cy, R * (0.55f + 2 * t), white * (1 - t * 5) * 0.9f, 1.6f);
  // The ring grows from 0.45R and fades linearly to nothing at t = 0.35. d measures the distance
  // from the ring in ring widths, and the Gaussian is cut off at two widths.
  if (t < 0.35f) {
    const float rr = R * (0.45f + 1.5f * t), wdt = 1.2f + size / 70.f;
    const float b = (1 - t / 0.35f) * 0.8f;
    for (int y = oy; y < oy + size; ++y)
      for (int x = ox; x < ox + size; ++x) {
        float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
        float d = (std::sqrt(dx * dx + dy * dy) - rr) / wdt;
        // The ring is dropped once its outer edge passes R + 1. For size 64, rr = 13.725 + 45.75t
        // and wdt is about 2.11, so it disappears at t of about 0.342.
        if (std::fabs(d) < 2 && rr + wdt < R + 1) c.Glow(x, y, Mix(orange, white, 0.6f) * (b * std::exp(-d * d)));
      }
  }
}

}  // namespace assetgen
