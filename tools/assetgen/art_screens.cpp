// Backgrounds, the full-screen pictures with their text, and the HUD sheets.
#include <cmath>
#include <string_view>

#include "fx.h"
#include "screens.h"
#include "ships.h"
#include "title_text.h"

namespace assetgen {

namespace {
constexpr float kPi = 3.14159265f;

// Paint text with a vertical gradient, a dark outline and a drop shadow.
void FancyText(Canvas& c, const std::string& s, float cx, float y, const TextStyle& style, Col top,
               Col bottom, Col outline, int outlinePx = 2, bool chrome = false) {
  // Shrink the text until it fits the picture with its outline.
  TextStyle st = style;
  // The space allowed is the canvas width less the outline plus three pixels on each side: 630 on
  // a 640-wide canvas with outlinePx 2.
  const float room = c.w() - 2.f * (outlinePx + 3);
  // The size drops one pixel at a time, thinning embolden by 3% each step, and stops at 8 px even
  // if the text still does not fit.
  while (st.px > 8 && MeasureText(s, st) > room) {
    st.px -= 1;
    st.embolden *= 0.97f;
  }
  Mask m(c.w(), c.h());
  DrawTextCentred(m, s, cx, y, st);
  if (outlinePx > 0) {
    // The shadow is the grown outline shifted two pixels right and down. It is painted first, then
    // the outline, then the letters, each covering the one before.
    Mask o = m.Grown(outlinePx);
    Mask sh(c.w(), c.h());
    for (int yy = 0; yy < c.h(); ++yy)
      for (int xx = 0; xx < c.w(); ++xx) sh.ref(xx, yy) = o.at(xx - 2, yy - 2);
    c.Fill(sh, Hex(0x101018));
    c.Fill(o, outline);
  }
  // The gradient runs from 0.8 of the pixel size above y to 0.1 below it. The fraction is clamped,
  // so parts outside that span keep the end colours.
  float y0 = y - st.px * 0.8f, y1 = y + st.px * 0.1f;
  if (!chrome) {
    c.FillShader(m, [&](float, float py) { return Mix(top, bottom, Clamp01((py - y0) / (y1 - y0))); });
    return;
  }
  // Chrome: sky above a bright horizon line, dark ground below rising to the edge colour.
  c.FillShader(m, [&](float, float py) {
    float t = Clamp01((py - y0) / (y1 - y0));
    // The top 52% blends from top to the midpoint colour, a 4% band is pure white, and the rest
    // rises from 45% of bottom to bottom.
    if (t < 0.52f) return Mix(top, Mix(top, bottom, 0.5f), t / 0.52f);
    if (t < 0.56f) return Col(1, 1, 1);
    return Mix(bottom * 0.45f, bottom, (t - 0.56f) / 0.44f);
  });
  // Bevel light on the upper edges of the letters.
  Mask edge(c.w(), c.h());
  // A letter pixel counts as an edge when the pixel above or to the left lies outside the letter,
  // so only the upper and left sides are lit. The loops start at 1 so both neighbours exist.
  for (int yy = 1; yy < c.h(); ++yy)
    for (int xx = 1; xx < c.w(); ++xx)
      if (m.at(xx, yy) >= 0.5f && (m.at(xx, yy - 1) < 0.5f || m.at(xx - 1, yy) < 0.5f)) edge.ref(xx, yy) = 1;
  c.Fill(edge, Col(1, 1, 1), 0.8f);
}

// Stars that are part of a picture (not the game's star field).
void Stars(Canvas& c, int n, uint32_t seed, float y0, float y1) {
  // x covers the whole canvas width and y the span y0 to y1. Stars brighter than 0.85 get a small
  // glow disc; the rest are single pixels.
  Rng r(seed);
  for (int i = 0; i < n; ++i) {
    float x = r.Range(0, c.w()), y = r.Range(y0, y1);
    float b = r.Range(0.25f, 1.f);
    Col col = Mix(Hex(0xA0C0FF), Hex(0xFFF0D0), r.Uni()) * b;
    if (b > 0.85f) c.GlowDisc(x, y, 2.5f, col, 1.5f);
    else c.Glow(int(x), int(y), col);
  }
}

// A planet lit from the right with an atmosphere rim.
void Planet(Canvas& c, float cx, float cy, float r, Col land, Col sea, Col atmo, uint32_t seed) {
  // The loop covers the bounding square plus one pixel. dx and dy are in units of r, z is the
  // sphere's height, and the light term favours positive dx, negative dy and positive z.
  for (int y = int(cy - r) - 1; y <= int(cy + r) + 1; ++y)
    for (int x = int(cx - r) - 1; x <= int(cx + r) + 1; ++x) {
      float dx = (x + 0.5f - cx) / r, dy = (y + 0.5f - cy) / r;
      float d2 = dx * dx + dy * dy;
      if (d2 > 1) continue;
      float z = std::sqrt(1 - d2);
      float light = Clamp01(0.15f + 0.95f * (dx * 0.75f - dy * 0.35f + z * 0.55f));
      float n = PFbm(dx * 3 + 10, dy * 3 + 10, 64, 5, seed);
      // Land and sea are split by a hard threshold at 0.52. Clouds come from a second noise
      // sampled faster in y than in x, and whiten the surface by up to 80%.
      Col base = n > 0.52f ? land : sea;
      float cloud = Smooth(0.55f, 0.75f, PFbm(dx * 5 + 3, dy * 9 + 3, 128, 4, seed + 9));
      base = Mix(base, Col(0.95f, 0.95f, 1), cloud * 0.8f);
      // The atmosphere term grows as (1 - z)^3, so it only shows near the edge: at d2 = 0.75, z =
      // 0.5 and the factor is 0.125.
      Col col = base * light + atmo * (std::pow(1 - z, 3.f) * light * 1.4f);
      c.Blend(x, y, col, 1);
    }
  // Atmosphere: a thin glowing rim on the lit side.
  for (int y = int(cy - r * 1.1f); y <= int(cy + r * 1.1f); ++y)
    for (int x = int(cx - r * 1.1f); x <= int(cx + r * 1.1f); ++x) {
      float dx = (x + 0.5f - cx) / r, dy = (y + 0.5f - cy) / r;
      float d = std::sqrt(dx * dx + dy * dy);
      // k is a Gaussian of the distance from the rim in pixels with a 5-pixel scale, so the rim
      // keeps the same width for any r. lit uses only the direction, with d floored at 0.01 before
      // dividing.
      float k = std::exp(-std::pow((d - 1.f) * r / 5.f, 2.f));
      float lit = Clamp01(0.3f + 0.9f * (dx * 0.75f - dy * 0.35f) / std::max(d, 0.01f));
      if (k * lit > 0.02f) c.Glow(x, y, atmo * (k * lit * 0.8f));
    }
}
}  // namespace

// ---------------------------------------------------------------- scrolling layers

// Far layer: drifting nebula over the star field, repeating every 640 pixels.
void DrawBack1(Canvas& c) {
  // The band wanders 60 pixels either side of y = 250 and repeats every 640 in x. Pixels whose
  // density is at or below 0.12 are left as they are.
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      float u = x / 640.f * 5, v = y / 640.f * 5;
      float n = PFbm(u, v, 5, 5, 101);
      float band = std::exp(-std::pow((y - 250.f - 60 * std::sin(x / 640.f * 2 * kPi)) / 150.f, 2));
      float d = (n - 0.5f) * 2.2f + band * 0.55f - 0.25f;
      if (d <= 0.12f) continue;
      float t = Clamp01((d - 0.12f) / 0.7f);
      float hue = PFbm(u * 0.6f + 7, v * 0.6f, 3, 3, 202);
      // t blends from the dark base toward a hue-mixed colour, a highlight joins above t = 0.75,
      // and the thinnest parts are dimmed to 55%.
      Col col = Mix(Hex(0x1E1848), Mix(Hex(0x3C58B0), Hex(0x8A40A8), hue), t);
      col = Mix(col, Hex(0xC0D0FF), Smooth(0.75f, 1.f, t) * 0.5f);
      c.Blend(x, y, col * (0.55f + 0.45f * t), 1);
    }
}

// Second far layer: a rust-red nebula with tumbling asteroids.
void DrawBack2(Canvas& c) {
  c.wrapX = true;
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) {
      float u = x / 640.f * 4, v = y / 640.f * 4;
      float n = PFbm(u, v, 4, 5, 303);
      float d = (n - 0.5f) * 2.4f - 0.05f;
      if (d <= 0.1f) continue;
      float t = Clamp01((d - 0.1f) / 0.7f);
      // Squaring t keeps the brightest tone to the densest parts.
      Col col = Mix(Hex(0x3A1418), Mix(Hex(0xA03C28), Hex(0xE09040), t * t), t);
      c.Blend(x, y, col * (0.5f + 0.5f * t), 1);
    }
  Rng r(404);
  for (int i = 0; i < 11; ++i) {
    // Position, radius and each asteroid's own noise seed all come from one generator seeded with
    // 404, so the layout never changes.
    float x = r.Range(0, 640), y = r.Range(30, 450), rad = r.Range(6, 26);
    uint32_t seed = r.Next();
    Mask m(c.w(), c.h());
    for (int k = -1; k <= 1; ++k) {
      float cx = x + 640 * k;
      // Copies lying wholly outside 0..640 are skipped. Each remaining copy adds a shape whose
      // radius varies with angle, inside the box passed with it.
      if (cx + rad * 1.3f < 0 || cx - rad * 1.3f > 640) continue;
      m.Add([&](float px, float py) {
        float dx = px - cx, dy = py - y;
        float a = std::atan2(dy, dx);
        float rr = rad * (0.8f + 0.35f * PNoise((a + kPi) / (2 * kPi) * 7, 3, 7, seed));
        return dx * dx + dy * dy < rr * rr;
      }, {int(cx - rad * 1.3f) - 2, int(y - rad * 1.3f) - 2, int(cx + rad * 1.3f) + 2, int(y + rad * 1.3f) + 2});
    }
    Material rock = Metal(Hex(0x6A5A50), rad * 0.6f, 0.15f);
    c.Lit(m, rock, [&](float px, float py) {
      // fmod measures px from the nearest copy: with x = 630 and px = 5, fmod(335, 640) - 320 =
      // 15, so the texture on the wrapped copy continues that of the right-hand one.
      float dx = std::fmod(px - x + 960.f, 640.f) - 320.f;  // from the nearest copy's centre
      float n = PNoise(dx * 0.3f + 50, py * 0.3f, 1000, seed);
      return Mix(Hex(0x4A3C36), Hex(0x8A7464), n);
    });
  }
}

// Near layer: a station's superstructure along the bottom edge; the rest stays clear so the
// HUD and the play above read cleanly.
void DrawBack1U(Canvas& c) {
  c.wrapX = true;
  const int W = 640;
  // Each shape is added three times, shifted by -640, 0 and +640, so anything crossing either edge
  // also appears at the other.
  auto wrapPoly = [&](Mask& m, const Poly& p) {
    for (int k = -1; k <= 1; ++k) {
      Poly q = p;
      for (Pt& pt : q) pt.x += W * k;
      m.AddPoly(q);
    }
  };
  auto wrapRect = [&](Mask& m, float x0, float y0, float x1, float y1) {
    wrapPoly(m, {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
  };
  Material hull = Metal(Hex(0x4E5670), 5, 0.45f);
  hull.panel = 10;
  hull.panelSeed = 9;
  hull.gradient = 0.3f;
  Material dark = Metal(Hex(0x363C50), 4, 0.4f);
  Material light = Metal(Hex(0x6A7490), 3, 0.6f);

  Rng r(505);
  // Back row: tall blocks with slanted shoulders, a little darker (further away).
  Mask back(c.w(), c.h());
  // Blocks are laid left to right with random widths and gaps until x passes 640. The last block
  // may overhang, and its wrapped copy carries the overhang to the left edge.
  for (float x = 0; x < W;) {
    float w = r.Range(50, 120), top = r.Range(380, 420);
    float s = r.Range(6, 16);
    // s is the size of the 45-degree corners, and the 3-pixel insets leave a gap between
    // neighbouring blocks.
    wrapPoly(back, {{x + 3, 470}, {x + 3, top + s}, {x + 3 + s, top}, {x + w - 3 - s, top},
                    {x + w - 3, top + s}, {x + w - 3, 470}});
    x += w + r.Range(0, 30);
  }
  // backMat copies hull and changes only the base colour and panel seed, so it keeps the hull's
  // bevel, panel size and gradient.
  Material backMat = hull;
  backMat.base = Hex(0x3C4258);
  backMat.panelSeed = 3;
  c.Lit(back, backMat);
  // Window rows on the back blocks.
  for (int i = 0; i < 40; ++i) {
    float x = r.Range(0, W), y = r.Range(395, 440);
    Col col = r.Uni() < 0.7f ? Hex(0xFFD070) : Hex(0x70D8FF);
    for (int k = 0; k < 4; ++k) c.Glow(int(x) + 3 * k, int(y), col * 0.8f);
  }
  // Towers and antenna masts.
  for (int i = 0; i < 3; ++i) {
    // Towers sit 213 pixels apart, give or take 20. Each has a shaft to y = 440, a wider cap 8
    // pixels tall, a 26-pixel mast with a lamp at its tip, and four small lamps 14 pixels apart.
    float tx = 100 + 213 * i + r.Range(-20, 20), th = r.Range(60, 110);
    Mask t(c.w(), c.h());
    wrapRect(t, tx - 7, 400 - th, tx + 7, 440);
    wrapPoly(t, {{tx - 12, 400 - th}, {tx + 12, 400 - th}, {tx + 7, 392 - th}, {tx - 7, 392 - th}});
    c.Lit(t, dark);
    Mask mast(c.w(), c.h());
    wrapRect(mast, tx - 0.8f, 392 - th - 26, tx + 0.8f, 392 - th);
    c.Lit(mast, light);
    Lamp(c, tx, 392 - th - 26, 1.8f, Hex(0xFF4040));
    for (int k = 0; k < 4; ++k) Lamp(c, tx, 410 - th + 14 * k, 0.9f, Hex(0x60D0FF));
  }
  // Front deck: a continuous plated band with bays.
  Mask deck(c.w(), c.h());
  // The deck fills rows 448 to 480 and is drawn after the back row, so it covers the back blocks
  // below 448.
  wrapRect(deck, 0, 448, 640, 480);
  c.Lit(deck, hull);
  for (int i = 0; i < 8; ++i) {
    // Eight bays, one every 80 pixels, fill the width. Each has five seams 8 pixels apart and a
    // lamp 16 pixels past its right edge.
    float bx = i * 80.f + 14;
    Mask bay(c.w(), c.h());
    wrapRect(bay, bx, 458, bx + 40, 472);
    c.Lit(bay, dark);
    for (int k = 0; k < 5; ++k) Seam(c, bx + 4 + 8 * k, 460, bx + 4 + 8 * k, 470, 0.5f, 1.5f);
    Lamp(c, bx + 56, 465, 1.2f, Hex(0xFFC860));
  }
  // Domes sitting on the deck.
  for (int i = 0; i < 2; ++i) {
    float dx = 200 + 320 * i;
    Mask d(c.w(), c.h());
    for (int k = -1; k <= 1; ++k) d.AddEllipse(dx + W * k, 448, 26, 20);
    // Each dome is a full ellipse centred on the deck's top edge, with the deck's rows from 448
    // down removed, so only its upper half shows.
    d.SubRect(-W, 448, 2 * W, 480);
    Material dm = Metal(Hex(0x5A84A8), 10, 0.9f);
    dm.shininess = 30;
    c.Lit(d, dm);
  }
  // A pipe along the deck's top edge.
  Mask pipe(c.w(), c.h());
  // The pipe band, rows 443 to 449, overlaps the deck's top and the domes' base. The clamps, one
  // every 40 pixels, stand two pixels proud of it above and below.
  wrapRect(pipe, 0, 443, 640, 449);
  c.Lit(pipe, Metal(Hex(0x7A6E60), 3, 0.8f));
  for (int i = 0; i < 16; ++i) {
    Mask clamp(c.w(), c.h());
    wrapRect(clamp, i * 40.f + 4, 441, i * 40.f + 8, 451);
    c.Lit(clamp, dark);
  }
}

// ---------------------------------------------------------------- screens

void DrawTitle(Canvas& c) {
  // Flatten is called after the backdrop, after the planet, and after the streak. The planet,
  // centred at y = 470 with radius 210, shows only its upper part at the lower right.
  Stars(c, 260, 11, 0, 480);
  c.GlowEllipse(320, 150, 330, 110, Hex(0x3A2A80) * 0.55f, 1.5f);
  c.GlowEllipse(150, 300, 260, 120, Hex(0x182860) * 0.5f, 1.5f);
  c.Flatten();
  Planet(c, 520, 470, 210, Hex(0x3A6A4A), Hex(0x1E3A78), Hex(0x60A0FF), 17);
  c.Flatten();
  DrawPlayerShip(c, 70, 220, 3.0f);
  // A light streak behind the name.
  c.GlowLine(60, 163, 580, 163, 4, Hex(0x60A0FF) * 0.7f, 1.5f);
  c.GlowLine(160, 163, 480, 163, 1.6f, Hex(0xE0F0FF), 1.0f);
  c.Flatten();
  TextStyle big;
  big.px = 92;
  big.embolden = 3;
  big.spacing = 4;
  // The name is shrunk if it does not fit the width with its 3-pixel outline, and it uses the
  // chrome ramp.
  FancyText(c, "TORVANEX", 320, 150, big, Hex(0xE8F4FF), Hex(0x58B0FF), Hex(0x0C2448), 3, true);
  TextStyle sub;
  sub.px = 30;
  sub.embolden = 1.2f;
  sub.spacing = 8;
  FancyText(c, "SF SHOOTING", 320, 200, sub, Hex(0xFFE090), Hex(0xE07020), Hex(0x401808), 2);
  TextStyle prompt;
  prompt.px = 22;
  prompt.embolden = 0.8f;
  prompt.spacing = 2;
  FancyText(c, "PRESS  ENTER  TO START", 320, 420, prompt, Hex(0xFFFFFF), Hex(0xA0D0FF), Hex(0x102040), 2);
  TextStyle small;
  small.px = 16;
  small.spacing = 1;
  FancyText(c, TitleStartHint, 320, 450, small, Hex(0xD0D8E0), Hex(0x8090A0), Hex(0x101820), 1);
}

void DrawLevel(Canvas& c) {
  // Framed panel with a see-through middle: the scrolling layer shows behind the text.
  Mask frame(c.w(), c.h());
  frame.AddRound(40, 30, 600, 450, 14);
  Mask inner(c.w(), c.h());
  inner.AddRound(46, 36, 594, 444, 10);
  // The frame is the outer rounded rectangle minus the inner one, taken per pixel as min(outer, 1
  // - inner). Edge pixels keep partial coverage, and the middle stays empty.
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) frame.ref(x, y) = std::min(frame.at(x, y), 1 - inner.at(x, y));
  c.Lit(frame, Metal(Hex(0x6A7A98), 3, 0.8f));
  TextStyle head;
  head.px = 40;
  head.embolden = 1.5f;
  head.spacing = 4;
  FancyText(c, "COURSE SELECT", 320, 92, head, Hex(0xF0F8FF), Hex(0x40A0F0), Hex(0x0A2040), 2);
  struct Line {
    const char* key;
    const char* text;
    float y;
  };
  // The gaps after F3 and after K leave room for the separator stripes at y 280 and 375.
  const Line lines[] = {
      {"F1", "STAGE 1", 160},          {"F2", "STAGE 1 - 2", 205},
      {"F3", "STAGE 1 - 3", 250},      {"M", "MOUSE CONTROL", 315},
      {"K", "KEYBOARD CONTROL", 355},  {"SPACE", "SIMPLE BACKGROUND", 405},
  };
  TextStyle key;
  key.px = 24;
  key.embolden = 1;
  TextStyle txt;
  txt.px = 24;
  txt.embolden = 0.6f;
  txt.spacing = 1;
  for (const Line& l : lines) {
    // Key cap.
    float kw = std::max(44.f, MeasureText(l.key, key) + 18);
    LitRound(c, 190 - kw, l.y - 24, 190, l.y + 8, 6, Metal(Hex(0x3A4C70), 5, 0.8f));
    FancyText(c, l.key, 190 - kw / 2, l.y, key, Hex(0xFFF0A0), Hex(0xFFB040), Hex(0x201008), 1);
    // Plate behind the text so that it reads over any background.
    float tw = MeasureText(l.text, txt);
    // The plate starts 16 pixels right of the caps and is the text width plus 24 wide, giving 12
    // pixels on each side, since the text starts at 218.
    LitRound(c, 206, l.y - 24, 206 + tw + 24, l.y + 8, 6, Metal(Hex(0x141C30), 3, 0.3f));
    Mask m(c.w(), c.h());
    DrawText(m, l.text, 218, l.y, txt);
    c.Fill(m, Hex(0xE8F0FF));
  }
  Stripe(c, 80, 280, 560, 280, Hex(0x4060A0), 2);
  Stripe(c, 80, 375, 560, 375, Hex(0x4060A0), 2);
}

void DrawContinue(Canvas& c) {
  // A dark lit rounded panel from 2,2 to 198,98 gets a 4-pixel rim, cut out as in DrawLevel's
  // frame and laid on top.
  LitRound(c, 2, 2, 198, 98, 10, Metal(Hex(0x1A2038), 5, 0.5f));
  Mask edge(c.w(), c.h());
  edge.AddRound(2, 2, 198, 98, 10);
  Mask in(c.w(), c.h());
  in.AddRound(6, 6, 194, 94, 7);
  for (int y = 0; y < c.h(); ++y)
    for (int x = 0; x < c.w(); ++x) edge.ref(x, y) = std::min(edge.at(x, y), 1 - in.at(x, y));
  c.Lit(edge, Metal(Hex(0x8090B0), 2, 0.9f));
  TextStyle big;
  big.px = 30;
  big.embolden = 1.2f;
  big.spacing = 2;
  FancyText(c, "CONTINUE?", 100, 44, big, Hex(0xFFF0B0), Hex(0xFF8030), Hex(0x301008), 1);
  TextStyle sm;
  sm.px = 16;
  sm.embolden = 0.4f;
  // Both option lines share one mask and are filled flat, with no outline and no size fitting.
  Mask m(c.w(), c.h());
  DrawTextCentred(m, "Y : CONTINUE", 100, 68, sm);
  DrawTextCentred(m, "T : TITLE", 100, 86, sm);
  c.Fill(m, Hex(0xE0ECFF));
}

// Both lines are centred on x = 150, and FancyText shrinks either to fit the canvas width.
void DrawGreeting(Canvas& c) {
  TextStyle big;
  big.px = 34;
  big.embolden = 1.5f;
  big.spacing = 2;
  FancyText(c, "CONGRATULATIONS!", 150, 46, big, Hex(0xFFFFFF), Hex(0xFFC040), Hex(0x402008), 2);
  TextStyle sm;
  sm.px = 18;
  sm.embolden = 0.6f;
  sm.spacing = 2;
  FancyText(c, "MISSION COMPLETE", 150, 80, sm, Hex(0xE0F4FF), Hex(0x60B0FF), Hex(0x0A1830), 1);
}

// The sky is painted over a fixed 640 by 480 area, whatever the canvas size; the stars then fill
// only the top 300 rows.
void DrawEnding(Canvas& c) {
  // Dawn over the home planet, the ship heading home.
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      float t = y / 480.f;
      Col sky = Mix(Hex(0x080A20), Hex(0x2A1848), Smooth(0.1f, 0.7f, t));
      c.Blend(x, y, sky, 1);
    }
  Stars(c, 200, 23, 0, 300);
  c.GlowEllipse(420, 330, 400, 120, Hex(0xFF9040) * 0.5f, 1.6f);
  c.GlowDisc(470, 318, 40, Hex(0xFFF0C0), 1.4f);
  c.Flatten();
  // A planet of radius 520 centred at y = 820 shows only its top 180 rows, as a curved horizon
  // along the bottom.
  Planet(c, 320, 820, 520, Hex(0x3A7A4A), Hex(0x1A4A90), Hex(0xFFA060), 31);
  c.Flatten();
  DrawPlayerShip(c, 150, 150, 2.0f);
  TextStyle big;
  big.px = 52;
  big.embolden = 2;
  big.spacing = 8;
  FancyText(c, "THE END", 320, 110, big, Hex(0xFFFFFF), Hex(0xFFC080), Hex(0x301830), 2);
}

void DrawEmblem(Canvas& c) {
  LitEllipse(c, 30, 30, 26, 26, Metal(Hex(0x3050A0), 8, 0.8f));
  Mask m(c.w(), c.h());
  TextStyle st;
  st.px = 34;
  st.embolden = 1.5f;
  DrawTextCentred(m, "T", 30, 42, st);
  c.Fill(m, Hex(0xF0F4FF));
}

namespace {

// The HUD labels' letters, 5 by 7 pixels. A font's outlines squeezed to that size lose
// letters (M comes out a block with a notch), so these are drawn by hand.
const char* const* PixelLetter(char ch) {
  struct Letter {
    char ch;
    const char* rows[7];
  };
  static constexpr Letter Letters[] = {
      {' ', {".....", ".....", ".....", ".....", ".....", ".....", "....."}},
      {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
      {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
      {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
      {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
      {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
      {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
      {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
      {'S', {".###.", "#...#", "#....", ".###.", "....#", "#...#", ".###."}},
      {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
      {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
  };
  // The lookup is a linear scan. Any character without an entry, lowercase letters included, falls
  // back to the blank at index 0.
  for (const Letter& l : Letters)
    if (l.ch == ch) return l.rows;
  return Letters[0].rows;
}

}  // namespace

// HUD sheet: everything the game reads lies on rows 70..79.
void DrawHudSheet(Canvas& c) {
  TextStyle st;
  st.px = 11;
  st.mono = true;
  for (int d = 0; d < 10; ++d) {
    Mask m(c.w(), c.h());
    // Digit d fills the 7-pixel cell starting at x = 7d + 8, on rows 70 to 79. For d = 3 that is x
    // 29 to 35, centred at 32.5.
    DrawTextCentred(m, std::string(1, char('0' + d)), 7 * d + 8 + 3.5f, 79, st);
    // Keep each glyph inside its own cell.
    for (int y = 0; y < c.h(); ++y)
      for (int x = 0; x < c.w(); ++x)
        if (x < 7 * d + 8 || x >= 7 * d + 15 || y < 70 || y >= 80) m.ref(x, y) = 0;
    // The gradient runs from the first colour at y = 70 to the second at y = 80.
    c.FillShader(m, [](float, float y) { return Mix(Hex(0xFFFFFF), Hex(0x90D0FF), (y - 70) / 10); });
  }
  // The labels in pixel letters on the digits' rows, 71 to 77, centred in their cells.
  auto label = [&](const char* s, int x0, int x1, Col top, Col bot) {
    Mask m(c.w(), c.h());
    const int n = static_cast<int>(std::string_view(s).size());
    // Letters are 5 pixels wide with a blank column between them, so n letters take 6n - 1 pixels.
    // TIME UP takes 41 pixels and starts at 81 + 7 = 88 within 81..136.
    const int left = x0 + (x1 - x0 - (6 * n - 1)) / 2;
    for (int i = 0; i < n; ++i) {
      const char* const* rows = PixelLetter(s[i]);
      for (int y = 0; y < 7; ++y)
        for (int x = 0; x < 5; ++x)
          if (rows[y][x] == '#') m.ref(left + 6 * i + x, 71 + y) = 1;
    }
    c.FillShader(m, [&](float, float y) { return Mix(top, bot, (y - 70) / 10); });
  };
  label("TIME UP", 81, 136, Hex(0xFFF0A0), Hex(0xFF6020));
  label("BOMB", 170, 194, Hex(0xFFE080), Hex(0xFF8030));
  label("SHIP", 200, 224, Hex(0xB0FFC0), Hex(0x30C060));
  // Stars: one bright point per 3x10 cell, different colours and sizes.
  const uint32_t cols[7] = {0xFFFFFF, 0xA0C8FF, 0xFFE0A0, 0x8090C0, 0xFFB0B0, 0x607090, 0xD0F0FF};
  for (int k = 0; k < 7; ++k) {
    // Star k sits one column into the 3-wide cell at 139 + 3k, on row 74 + (3k mod 4): rows 74,
    // 77, 76, 75, 74, 77, 76.
    int x = 139 + 3 * k + 1, y = 74 + (k * 3) % 4;
    c.Blend(x, y, Hex(cols[k]), 1);
    // Stars 0 and 2 get a dimmer plus-shaped cross around their centre pixel.
    if (k == 0 || k == 2) {
      c.Blend(x, y + 1, Hex(cols[k]) * 0.6f, 1);
      c.Blend(x - 1, y, Hex(cols[k]) * 0.5f, 1);
      c.Blend(x + 1, y, Hex(cols[k]) * 0.5f, 1);
      c.Blend(x, y - 1, Hex(cols[k]) * 0.6f, 1);
    }
  }
}

// Large score digits, 20x25 each.
void DrawBigDigits(Canvas& c) {
  TextStyle st;
  st.px = 26;
  st.embolden = 1.6f;
  // Digit d lives in the 20-pixel cell starting at 20d. The glyph is clipped one pixel inside it,
  // so its one-pixel outline fits, and the outline is then clipped to the whole cell.
  for (int d = 0; d < 10; ++d) {
    Mask m(c.w(), c.h());
    DrawTextCentred(m, std::string(1, char('0' + d)), 20 * d + 10, 23, st);
    for (int y = 0; y < c.h(); ++y)
      for (int x = 0; x < c.w(); ++x)
        if (x < 20 * d + 1 || x >= 20 * d + 19) m.ref(x, y) = 0;
    Mask o = m.Grown(1);
    for (int y = 0; y < c.h(); ++y)
      for (int x = 0; x < c.w(); ++x)
        if (x < 20 * d || x >= 20 * d + 20) o.ref(x, y) = 0;
    c.Fill(o, Hex(0x102850));
    // Two ramps meet at y = 12, the first colour pair above it and the second below, so the colour
    // steps at that row.
    c.FillShader(m, [](float, float y) {
      return y < 12 ? Mix(Hex(0xFFFFFF), Hex(0xB0E0FF), y / 12) : Mix(Hex(0x60B0FF), Hex(0x2060D0), (y - 12) / 13);
    });
  }
}

}  // namespace assetgen
