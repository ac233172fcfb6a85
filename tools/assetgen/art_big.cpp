// Larger enemy craft and the three end bosses (all facing left).
#include <cmath>

#include "fx.h"
#include "ships.h"

namespace assetgen {

namespace {
// Float pi for the radian angles passed to cos and sin.
constexpr float kPi = 3.14159265f;

// Builds on Metal with specular 0.5 and adds a panel value (0 unless given) and a fixed rim
// strength and colour, so every hull made with it shares the same rim.
Material HullMat(Col c, float bevel, float panel = 0) {
  Material m = Metal(c, bevel, 0.5f);
  m.panel = panel;
  m.rim = 0.3f;
  m.rimCol = Hex(0xFF7090);
  return m;
}

// Rows of small windows or vents.
void Lights(Canvas& c, float x0, float y, float x1, float step, Col col) {
  // Puts lamps from x0 to x1 inclusive: Lights(c, 70, 106, 110, 10) lights x 70, 80, 90, 100 and
  // 110.
  for (float x = x0; x <= x1; x += step) Lamp(c, x, y, 0.9f, col);
}

void Vents(Canvas& c, float x0, float y0, float x1, float y1, int n) {
  for (int i = 0; i < n; ++i) {
    // Each seam sits in the middle of one of n equal slices. For x 50..100 with n 6, the slices
    // are about 8.33 wide and the first seam is at about 54.2.
    float x = x0 + (x1 - x0) * (i + 0.5f) / n;
    Seam(c, x, y0, x, y1, 0.45f, 1.4f);
  }
}
// Small machinery scattered over a hull: hatches, vents and pipes, only where they fit inside.
void Greebles(Canvas& c, const Mask& hull, Box area, int count, uint32_t seed, Col tint) {
  // A fixed seed gives the same layout on every generation, so the pictures can be reproduced.
  Rng r(seed);
  // i counts only the pieces placed, and tries caps the attempts at 20 × count. A hull with little
  // room therefore gets fewer pieces rather than an endless loop.
  for (int i = 0, tries = 0; i < count && tries < count * 20; ++tries) {
    int kind = r.Int(4);
    // Kind 2 is long and flat (20–44 by 4–6); the other kinds are compact (8–18 by 6–12).
    float w = kind == 2 ? r.Range(20, 44) : r.Range(8, 18);
    float h = kind == 2 ? r.Range(4, 6) : r.Range(6, 12);
    // The range keeps the whole piece inside area, as long as area is wider and taller than the
    // piece.
    float x = r.Range(float(area.x0), float(area.x1) - w), y = r.Range(float(area.y0), float(area.y1) - h);
    // A piece is kept only if all four corners, pushed out by 2 px, land on the hull mask at value
    // 1 or more.
    bool fits = hull.at(int(x) - 2, int(y) - 2) >= 1 && hull.at(int(x + w) + 2, int(y) - 2) >= 1 &&
                hull.at(int(x) - 2, int(y + h) + 2) >= 1 && hull.at(int(x + w) + 2, int(y + h) + 2) >= 1;
    if (!fits) continue;
    ++i;
    switch (kind) {
      case 0:  // raised hatch
        LitRound(c, x, y, x + w, y + h, 2, Metal(tint * 1.1f, 2, 0.6f));
        break;
      case 1:  // vent grille
        LitRound(c, x, y, x + w, y + h, 1.5f, Metal(tint * 0.6f, 1.5f, 0.3f));
        // Slats every 3 px, starting 2.5 px in and stopping 1.5 px short of the right edge.
        for (float vx = x + 2.5f; vx < x + w - 1.5f; vx += 3) Seam(c, vx, y + 1.5f, vx, y + h - 1.5f, 0.35f, 1.2f);
        break;
      case 2:  // pipe
        LitRound(c, x, y, x + w, y + h, h / 2, Metal(Hex(0x8A8070), h / 2, 0.8f));
        break;
      default: {  // recessed panel with a light
        // A fresh mask for this one rectangle, so the shading darkens only the panel. The lamp
        // colour is drawn from the same generator, so this kind also moves the sequence that later
        // pieces use.
        Mask m(c.w(), c.h());
        m.AddRect(x, y, x + w, y + h);
        c.Shade(m, 0.65f);
        Lamp(c, x + w / 2, y + h / 2, 0.9f, r.Uni() < 0.5f ? Hex(0xFFC060) : Hex(0x60D0FF));
      }
    }
  }
}

// Shade the lower part of a hull and light a band near its top: a rounded, faceted body.
void Facet(Canvas& c, const Mask& hull, float splitY, float k) {
  // Works on a copy of the hull. Removing everything above splitY across the full width leaves
  // only the rows below it, and those are shaded with factor k.
  Mask lower = hull;
  lower.SubRect(-1, -1, float(c.w()) + 1, splitY);
  c.Shade(lower, k);
}

}  // namespace

// Drone that enters from the top or bottom: symmetric top-down saucer.
void DrawZak4(Canvas& c) {
  const float cx = 45, cy = 35;
  Material arm = HullMat(pal::kEnemyDark * 1.3f, 3);
  for (int k = 0; k < 4; ++k) {
    // The arms point at 45°, 135°, 225° and 315°, reaching an ellipse 40 wide and 30 tall. For k =
    // 0 the end is at about (73.3, 56.2).
    float a = kPi / 4 + k * kPi / 2;
    float ex = cx + std::cos(a) * 40, ey = cy + std::sin(a) * 30;
    Mask m(c.w(), c.h());
    m.AddCapsule(cx, cy, ex, ey, 5);
    c.Lit(m, arm);
    Lamp(c, ex, ey, 2, Hex(0xB060FF));
  }
  // The body is drawn after the arms so that it covers their inner ends.
  LitEllipse(c, cx, cy, 30, 22, HullMat(pal::kEnemyHull, 9));
  Mask ring(c.w(), c.h());
  // Subtracting the smaller ellipse leaves a 3 px band that is shaded as a groove.
  ring.AddEllipse(cx, cy, 22, 16).SubEllipse(cx, cy, 19, 13);
  c.Shade(ring, 0.5f);
  LitEllipse(c, cx, cy, 12, 9, HullMat(pal::kEnemyAccent, 5));
  Lamp(c, cx, cy, 4, pal::kEnemyEye);
}

// Path craft body (140x100 at the left) and three claw frames for the hook kind.
void DrawZak12(Canvas& c) {
  // Body.
  LitPoly(c, {{96, 38}, {132, 8}, {138, 10}, {124, 44}}, HullMat(pal::kEnemyDark * 1.3f, 4));
  // The lower fin mirrors the upper one about y 50 (38↔62, 8↔92).
  LitPoly(c, {{96, 62}, {132, 92}, {138, 90}, {124, 56}}, HullMat(pal::kEnemyDark * 1.3f, 4));
  Exhaust(c, 130, 50, 9, 7, Hex(0xB060FF), +1);
  Poly body = SymHull({{4, 50}, {20, 36}, {50, 28}, {95, 28}, {128, 36}, {134, 50}}, 50);
  LitPoly(c, body, HullMat(pal::kEnemyHull, 10));
  LitRound(c, 40, 62, 110, 74, 5, HullMat(pal::kEnemyDark * 1.4f, 4));
  Vents(c, 50, 64, 100, 72, 6);
  Stripe(c, 24, 42, 100, 40, pal::kEnemyAccent, 2);
  Canopy(c, 40, 40, 14, 6, Hex(0xC03050));
  Barrel(c, 0, 58, 30, 3, Hex(0x807888));
  Lamp(c, 12, 50, 2.5f, pal::kEnemyEye);
  // Claw frames at x 200, 300, 400: a grabber drone opening its claws.
  for (int f = 0; f < 3; ++f) {
    // Frame f is centred at x 256 + 100f. The claw opening grows from 0.25 to 0.55 to 0.85
    // radians.
    float cx = 256 + 100 * f, cy = 50;
    float open = 0.25f + 0.3f * f;
    Material claw = HullMat(Hex(0x8A7E98), 3);
    // s = -1 draws the upper claw and s = +1 the lower one. Every y offset and turn is multiplied
    // by s, so the two are mirror images.
    for (int s = -1; s <= 1; s += 2) {
      Mask m(c.w(), c.h());
      float px = cx - 8, py = cy + s * 8;
      float a = kPi + s * open;  // starts pointing left, bent outwards
      // Five segments, 9 down to 5 long and 4.5 down to about 1.7 thick. Each one turns back by
      // 0.22 + 0.1k, which adds up to 2.1 radians of curl.
      for (int k = 0; k < 5; ++k) {
        float len = 9 - k;
        float nx = px + std::cos(a) * len, ny = py + std::sin(a) * len;
        m.AddCapsule(px, py, nx, ny, 4.5f - k * 0.7f);
        px = nx, py = ny;
        a -= s * (0.22f + 0.1f * k);  // curl back in towards the middle
      }
      c.Lit(m, claw);
      // After the loop, px and py hold the tip of the last segment.
      Lamp(c, px, py, 1.2f, pal::kEnemyEye);
    }
    // The body is drawn after the claws so that it covers their roots.
    LitEllipse(c, cx + 8, cy, 24, 22, HullMat(pal::kEnemyHull, 9, 8));
    Mask ring(c.w(), c.h());
    ring.AddEllipse(cx + 8, cy, 24, 22).SubEllipse(cx + 8, cy, 21, 19);
    c.Shade(ring, 0.6f);
    LitEllipse(c, cx, cy, 9, 9, HullMat(pal::kEnemyAccent, 4));
    Lamp(c, cx - 1, cy, 3, pal::kEnemyEye);
    Exhaust(c, cx + 32, cy, 10, 5, Hex(0xB060FF), +1);
  }
}

// Gunship: the fan muzzle sits at (92, 70).
void DrawZak50(Canvas& c) {
  Material plate = HullMat(pal::kEnemyDark * 1.35f, 5);
  // The two fins mirror each other about y 80 (52↔108, 10↔150), matching the body's axis.
  LitPoly(c, {{70, 52}, {150, 10}, {186, 12}, {168, 58}}, plate);
  LitPoly(c, {{70, 108}, {150, 150}, {186, 148}, {168, 102}}, plate);
  Exhaust(c, 188, 80, 11, 12, Hex(0xB060FF), +1);
  Exhaust(c, 178, 30, 10, 5, Hex(0xB060FF), +1);
  Exhaust(c, 178, 130, 10, 5, Hex(0xB060FF), +1);
  Poly body = SymHull({{6, 80}, {26, 58}, {70, 46}, {140, 44}, {184, 60}, {190, 80}}, 80);
  // Drawn after the fins and exhausts so that it overlaps their inner edges.
  LitPoly(c, body, HullMat(pal::kEnemyHull, 12, 12));
  Stripe(c, 30, 96, 150, 98, pal::kEnemyAccent, 3);
  Seam(c, 60, 48, 60, 112);
  Seam(c, 120, 45, 120, 115);
  Vents(c, 130, 100, 175, 112, 6);
  LitRound(c, 84, 60, 150, 96, 10, HullMat(Hex(0x5E5268), 6));
  Turret(c, 92, 78, 18, pal::kEnemyAccent);
  Canopy(c, 36, 70, 16, 6, Hex(0xC03050));
  Lights(c, 70, 106, 110, 10, Hex(0xFFB040));
  Barrel(c, 2, 92, 28, 3, Hex(0x807888));
}

// Heavy gunship; the beam emitter sits at (85, 95).
void DrawZak51(Canvas& c) {
  Material plate = HullMat(pal::kEnemyDark * 1.35f, 6);
  // The fins mirror each other about y 95 (60↔130, 8↔182), the body's axis.
  LitPoly(c, {{100, 60}, {200, 8}, {250, 10}, {232, 70}}, plate);
  LitPoly(c, {{100, 130}, {200, 182}, {250, 180}, {232, 120}}, plate);
  Exhaust(c, 256, 95, 13, 14, Hex(0xB060FF), +1);
  Poly body = SymHull({{60, 95}, {90, 66}, {150, 52}, {220, 56}, {256, 74}, {262, 95}}, 95);
  LitPoly(c, body, HullMat(pal::kEnemyHull, 14, 12));
  // Beam emitter pod reaching forward to the muzzle.
  LitRound(c, 84, 80, 170, 110, 14, HullMat(Hex(0x5A5066), 8));
  LitPoly(c, SymHull({{78, 95}, {84, 84}, {100, 80}, {102, 95}}, 95), Metal(Hex(0x9A8EA8), 4, 0.8f));
  // The glow and the lamp are centred at (86, 95), over the tip of the pod.
  c.GlowEllipse(86, 95, 10, 8, Hex(0xFF60C0), 1.2f);
  Lamp(c, 86, 95, 3, Hex(0xFFA0E0));
  Stripe(c, 110, 120, 230, 120, pal::kEnemyAccent, 3);
  Seam(c, 150, 54, 150, 136);
  Seam(c, 200, 55, 200, 135);
  Vents(c, 180, 60, 240, 72, 8);
  Canopy(c, 190, 86, 18, 7, Hex(0xC03050));
  Lights(c, 120, 70, 180, 12, Hex(0xFFB040));
  Lamp(c, 226, 26, 2, Hex(0xFF4040));
  Lamp(c, 226, 164, 2, Hex(0xFF4040));
}

// Carrier: a long hangar hull with launch bays.
void DrawCarrier(Canvas& c, int w, int h, Col tint) {
  // Every position is a fraction of w and h apart from a few fixed pixel insets, so one drawing
  // fits carriers of any size and tint.
  float cy = h * 0.5f;
  Material plate = HullMat(pal::kEnemyDark * 1.3f, 6);
  // The upper and lower fins mirror each other about cy.
  LitPoly(c, {{w * 0.55f, cy - h * 0.3f}, {w * 0.82f, 6}, {w * 0.97f, 8}, {w * 0.9f, cy - h * 0.28f}}, plate);
  LitPoly(c, {{w * 0.55f, cy + h * 0.3f}, {w * 0.82f, h - 6.f}, {w * 0.97f, h - 8.f}, {w * 0.9f, cy + h * 0.28f}}, plate);
  Exhaust(c, w - 10.f, cy - h * 0.15f, 9, 10, Hex(0xB060FF), +1);
  Exhaust(c, w - 10.f, cy + h * 0.15f, 9, 10, Hex(0xB060FF), +1);
  Poly body = SymHull({{4, cy}, {w * 0.1f, cy - h * 0.2f}, {w * 0.3f, cy - h * 0.32f},
                       {w * 0.92f, cy - h * 0.32f}, {w - 6.f, cy - h * 0.2f}, {w - 6.f, cy}}, cy);
  LitPoly(c, body, HullMat(tint, 14, 12));
  // Hangar bays.
  for (int i = 0; i < 3; ++i) {
    // Bays start at 0.30w, 0.48w and 0.66w and are each 0.13w wide. With w = 400, they start at
    // 120, 192 and 264 and are 52 wide.
    float x0 = w * (0.3f + 0.18f * i);
    LitRound(c, x0, cy - h * 0.08f, x0 + w * 0.13f, cy + h * 0.1f, 4, Metal(Hex(0x3A3444), 3, 0.3f));
    Mask bay(c.w(), c.h());
    // The dark opening sits 4 px inside the bay frame on each side.
    bay.AddRect(x0 + 4, cy - h * 0.05f, x0 + w * 0.13f - 4, cy + h * 0.07f);
    c.Fill(bay, Hex(0x1A1220));
    // Each glow is centred in its bay, half a bay width (0.065w) in from x0.
    c.GlowEllipse(x0 + w * 0.065f, cy + h * 0.01f, w * 0.05f, h * 0.05f, Hex(0xFF8030) * 0.8f, 1.5f);
  }
  Stripe(c, w * 0.12f, cy - h * 0.2f, w * 0.9f, cy - h * 0.2f, pal::kEnemyAccent, 3);
  Stripe(c, w * 0.12f, cy + h * 0.2f, w * 0.9f, cy + h * 0.2f, pal::kEnemyAccent, 3);
  Lights(c, w * 0.3f, cy - h * 0.26f, w * 0.85f, 12, Hex(0xFFC060));
  Lights(c, w * 0.3f, cy + h * 0.26f, w * 0.85f, 12, Hex(0xFFC060));
  // Bridge tower on the spine and a keel below.
  LitPoly(c, {{w * 0.56f, cy - h * 0.32f}, {w * 0.62f, cy - h * 0.44f}, {w * 0.8f, cy - h * 0.44f},
              {w * 0.84f, cy - h * 0.32f}}, HullMat(Hex(0x5A5066), 5));
  Lights(c, w * 0.64f, cy - h * 0.39f, w * 0.79f, 6, Hex(0x80E0FF));
  LitPoly(c, {{w * 0.4f, cy + h * 0.32f}, {w * 0.46f, cy + h * 0.4f}, {w * 0.76f, cy + h * 0.4f},
              {w * 0.8f, cy + h * 0.32f}}, HullMat(Hex(0x4A4456), 4));
  LitRound(c, w * 0.12f, cy - h * 0.1f, w * 0.28f, cy + h * 0.1f, 8, HullMat(Hex(0x5A5066), 6));
  Canopy(c, w * 0.16f, cy - h * 0.02f, w * 0.05f, h * 0.045f, Hex(0xC03050));
  Lamp(c, 10, cy, 3, pal::kEnemyEye);
}

// Beam ship: beams leave at (100, 40) and (120, 95).
void DrawZak54(Canvas& c) {
  // Fin and body shapes, then the emitter arms whose ends carry the ports.
  Material plate = HullMat(pal::kEnemyDark * 1.35f, 5);
  LitPoly(c, {{120, 60}, {170, 14}, {196, 16}, {180, 70}}, plate);
  LitPoly(c, {{120, 100}, {170, 140}, {196, 138}, {180, 90}}, plate);
  Exhaust(c, 192, 76, 7, 10, Hex(0xB060FF), +1);
  Poly body = SymHull({{30, 76}, {50, 56}, {110, 48}, {170, 52}, {192, 64}, {194, 76}}, 76);
  LitPoly(c, body, HullMat(pal::kEnemyHull, 12, 12));
  // Emitter arms reaching forward.
  LitRound(c, 96, 30, 170, 50, 9, HullMat(Hex(0x5E5268), 6));
  LitRound(c, 116, 85, 180, 105, 9, HullMat(Hex(0x5E5268), 6));
  // The ports sit 2 px right of the stated beam points (100, 40) and (120, 95).
  Port(c, 102, 40, 6, 7, Hex(0x60FFB0));
  Port(c, 122, 95, 6, 7, Hex(0x60FFB0));
  Stripe(c, 60, 84, 170, 86, pal::kEnemyAccent, 2.5f);
  Canopy(c, 60, 70, 14, 5, Hex(0xC03050));
  Vents(c, 130, 60, 180, 70, 6);
  Lamp(c, 34, 76, 2.5f, pal::kEnemyEye);
}

// Small turret pods (loaded, never shown).
void DrawPod(Canvas& c, int variant) {
  LitEllipse(c, 52, 52, 34, 30, HullMat(pal::kEnemyHull, 10));
  // Each step of variant moves the turret 4 px to the right.
  Turret(c, 10 + variant * 4, 50, 16, pal::kEnemyAccent);
  Lamp(c, 60, 40, 3, pal::kEnemyEye);
}

// Power-up capsule: a rotating cell with a bright core.
void DrawPower(Canvas& c) {
  // The glow fills most of a 60×60 cell around the capsule.
  c.GlowDisc(30, 30, 29, Hex(0x40FF90) * 0.35f, 2.0f);
  LitRound(c, 12, 16, 48, 44, 12, Metal(Hex(0xE0E6F0), 8, 0.9f));
  Mask band(c.w(), c.h());
  band.AddRect(22, 14, 38, 46);
  Mask caps(c.w(), c.h());
  caps.AddRound(12, 16, 48, 44, 12);
  // Intersecting with the capsule outline keeps the green band inside its rounded ends.
  band.Intersect(caps);
  c.Lit(band, Metal(Hex(0x30D070), 6, 0.9f));
  Mask p(c.w(), c.h());
  TextStyle st;
  st.px = 16;
  st.embolden = 1.2f;
  // The letter is drawn into a mask and then filled white on top of the band.
  DrawTextCentred(p, "P", 30.5f, 36, st);
  c.Fill(p, Hex(0xFFFFFF));
  Lamp(c, 14, 30, 2, Hex(0x80FFC0));
  Lamp(c, 46, 30, 2, Hex(0x80FFC0));
}

// ---------------------------------------------------------------- bosses

// Stage 1: a battleship built round a great laser cannon whose mouth is at (80, 130).
void DrawBoss1(Canvas& c) {
  Material dark = HullMat(Hex(0x4A4456), 8);
  Material hull = HullMat(pal::kBossHull, 18, 16);
  Material plate = HullMat(pal::kBossPlate, 10);
  // Engines at the back.
  for (int i = 0; i < 3; ++i) Exhaust(c, 388, 90.f + 60 * i, 11, 14, Hex(0xB060FF), +1);
  // Dorsal and ventral fins.
  LitPoly(c, {{220, 70}, {330, 4}, {372, 6}, {350, 80}}, dark);
  LitPoly(c, {{220, 200}, {330, 292}, {372, 290}, {350, 190}}, dark);
  // Main hull.
  Poly body{{100, 100}, {150, 60}, {260, 44}, {360, 54}, {392, 90}, {392, 200},
            {360, 236}, {260, 250}, {150, 236}, {100, 190}};
  Mask bodyM(c.w(), c.h());
  bodyM.AddPoly(body);
  c.Lit(bodyM, hull);
  // Rows below y 160 are darkened with factor 0.78.
  Facet(c, bodyM, 160, 0.78f);
  // 40 pieces with seed 11, tried inside the box 110..395 × 50..250 but kept only where they fit
  // on the hull.
  Greebles(c, bodyM, {110, 50, 395, 250}, 40, 11, pal::kBossHull);
  // Engine block at the stern.
  for (int i = 0; i < 3; ++i) {
    float ey = 90.f + 60 * i;
    LitRound(c, 360, ey - 14, 396, ey + 14, 6, HullMat(Hex(0x4A4456), 6));
    c.GlowEllipse(394, ey, 5, 11, Hex(0xD090FF), 1.2f);
  }
  // Armour plates.
  LitPoly(c, {{160, 66}, {250, 52}, {300, 60}, {290, 90}, {170, 96}}, plate);
  LitPoly(c, {{160, 226}, {250, 240}, {300, 232}, {290, 204}, {170, 196}}, plate);
  LitRound(c, 300, 110, 380, 180, 16, HullMat(Hex(0x5E5868), 10));
  // The great cannon: a long barrel along the middle ending in the mouth at x 80.
  LitRound(c, 78, 104, 250, 156, 20, HullMat(Hex(0x8A8696), 14));
  // Seams at x 120, 144, 168, 192 and 216.
  for (int i = 0; i < 5; ++i) Seam(c, 120.f + 24 * i, 106, 120.f + 24 * i, 154, 0.5f, 2);
  LitEllipse(c, 84, 130, 14, 30, Metal(Hex(0xA09CB0), 8, 0.9f));
  Mask mouth(c.w(), c.h());
  // The mouth is filled dark first, so the two glows drawn next read as light coming out of it.
  mouth.AddEllipse(82, 130, 8, 22);
  c.Fill(mouth, Hex(0x201018));
  c.GlowEllipse(82, 130, 10, 24, Hex(0xFF3060), 1.2f);
  c.GlowEllipse(82, 130, 4, 12, Hex(0xFFC0D0), 1.0f);
  // Energy core behind the cannon.
  LitEllipse(c, 270, 130, 26, 26, Metal(Hex(0x60606C), 10, 0.8f));
  c.GlowDisc(270, 130, 20, Hex(0xFF4070), 1.2f);
  c.GlowDisc(270, 130, 9, Hex(0xFFE0F0), 1.0f);
  // Turrets: muzzles at (150,100), (270,100), (90,150), (330,150).
  Turret(c, 150, 100, 16, pal::kBossPlate);
  Turret(c, 270, 98, 16, pal::kBossPlate);
  Turret(c, 330, 152, 16, pal::kBossPlate);
  Port(c, 96, 168, 7, 6, Hex(0xFF6030));
  // Fan muzzles (210,130) and (145,220); missile bays at x 170.
  Port(c, 214, 136, 6, 6, Hex(0xFFA030));
  Port(c, 150, 222, 8, 7, Hex(0xFFA030));
  // Bay ports at y 76, 106 and 136.
  for (int i = 0; i < 3; ++i) Port(c, 178, 76.f + 30 * i - (i == 1 ? 0 : 0), 4, 3, Hex(0xFF5030));
  Port(c, 136, 56, 6, 5, Hex(0xFF5030));
  Port(c, 136, 214, 6, 5, Hex(0xFF5030));
  Stripe(c, 150, 116, 390, 116, pal::kEnemyAccent * 0.9f, 2);
  // Rows of lights along the lower and upper edges, every 14 px from x 190 to 340.
  Lights(c, 190, 244, 340, 14, Hex(0xFFC060));
  Lights(c, 190, 50, 340, 14, Hex(0xFFC060));
  Canopy(c, 330, 80, 22, 8, Hex(0xC03050));
  Lamp(c, 368, 8, 3, Hex(0xFF4040));
  Lamp(c, 368, 290, 3, Hex(0xFF4040));
}

// Stage 2: a crab-like assault carrier with missile racks and a blade launcher at (170,120).
void DrawBoss2(Canvas& c) {
  const Material dark = HullMat(Hex(0x4A4456), 9, 8);
  Material hull = HullMat(Hex(0x6E7A80), 18, 14);
  Material plate = HullMat(Hex(0x2E7A70), 10);
  for (int i = 0; i < 2; ++i) Exhaust(c, 386, 110.f + 80 * i, 12, 16, Hex(0x60C0FF), +1);
  // Pincer arms reaching forward above and below.
  for (int s = -1; s <= 1; s += 2) {
    const float cy = 150;
    // Yv mirrors a y offset about y 150, so Yv(104) is 46 for the upper arm and 254 for the lower
    // one.
    auto Yv = [&](float v) { return cy + s * v; };
    Mask upper(c.w(), c.h());
    upper.AddCapsule(210, Yv(62), 130, Yv(104), 13);
    c.Lit(upper, dark);
    Mask fore(c.w(), c.h());
    fore.AddCapsule(130, Yv(104), 52, Yv(116), 10);
    c.Lit(fore, HullMat(Hex(0x56506A), 8));
    Seam(c, 100, Yv(103), 100, Yv(121), 0.5f, 1.5f);
    Seam(c, 80, Yv(106), 80, Yv(124), 0.5f, 1.5f);
    LitEllipse(c, 130, Yv(104), 15, 15, Metal(Hex(0x8A8696), 7, 0.9f));
    Lamp(c, 130, Yv(104), 3, Hex(0x40FFD0));
    // The pincer: two prongs closing towards the front.
    LitPoly(c, {{56, Yv(106)}, {22, Yv(96)}, {6, Yv(102)}, {30, Yv(110)}, {50, Yv(114)}}, plate);
    LitPoly(c, {{56, Yv(126)}, {20, Yv(132)}, {4, Yv(124)}, {28, Yv(120)}, {50, Yv(118)}}, plate);
    Lamp(c, 56, Yv(116), 3, pal::kEnemyEye);
  }
  Poly body = SymHull({{110, 150}, {140, 96}, {200, 66}, {300, 58}, {370, 80}, {392, 120}, {392, 150}}, 150);
  Mask bodyM(c.w(), c.h());
  bodyM.AddPoly(body);
  c.Lit(bodyM, hull);
  // Rows below y 170 are darkened with factor 0.8.
  Facet(c, bodyM, 170, 0.8f);
  // 36 pieces with seed 22. A different seed from the other bosses gives each boss its own layout.
  Greebles(c, bodyM, {120, 56, 395, 244}, 36, 22, Hex(0x6E7A80));
  LitPoly(c, SymHull({{180, 150}, {200, 110}, {280, 92}, {350, 104}, {370, 150}}, 150), plate);
  // Missile racks: ports at x 170, y 70..130 and volley ports at x 120..160.
  for (int i = 0; i < 3; ++i) Port(c, 178, 78.f + 28 * i, 5, 4, Hex(0xFF5030));
  Port(c, 130, 160, 7, 7, Hex(0xFFA030));
  Port(c, 140, 200, 7, 7, Hex(0xFFA030));
  Port(c, 150, 240, 6, 6, Hex(0xFFA030));
  // Blade launcher.
  LitRound(c, 170, 110, 230, 134, 10, Metal(Hex(0x9A96A8), 8, 0.8f));
  Port(c, 176, 122, 8, 9, Hex(0x60FFFF));
  // Eye cluster.
  for (int i = 0; i < 3; ++i) Lamp(c, 136.f + 10 * i, 134.f - 4 * i, 2.2f, pal::kEnemyEye);
  // The core is drawn with two glows on top, the outer one larger and the inner one brighter.
  LitEllipse(c, 300, 150, 30, 30, Metal(Hex(0x505060), 10, 0.8f));
  c.GlowDisc(300, 150, 24, Hex(0x40FFD0), 1.3f);
  c.GlowDisc(300, 150, 10, Hex(0xE0FFF8), 1.0f);
  Vents(c, 230, 200, 340, 216, 10);
  Vents(c, 230, 84, 340, 100, 10);
  Lights(c, 210, 236, 350, 14, Hex(0xFFC060));
}

// Stage 3: a fortress with three stacked fan muzzles at x 210 and a ring muzzle at (220,220).
void DrawBoss3(Canvas& c) {
  Material dark = HullMat(Hex(0x4A4456), 8);
  Material hull = HullMat(Hex(0x8A7C70), 20, 18);
  Material plate = HullMat(Hex(0x9A6A28), 10);
  // Four engines at y 60, 120, 180 and 240.
  for (int i = 0; i < 4; ++i) Exhaust(c, 388, 60.f + 60 * i, 11, 12, Hex(0xFF8040), +1);
  // Wings swept back.
  LitPoly(c, {{230, 40}, {300, 2}, {390, 4}, {380, 60}}, dark);
  LitPoly(c, {{230, 260}, {300, 298}, {390, 296}, {380, 240}}, dark);
  Poly body{{160, 60}, {230, 30}, {380, 34}, {394, 70}, {394, 230}, {380, 266}, {230, 270}, {160, 240}, {140, 150}};
  Mask bodyM(c.w(), c.h());
  bodyM.AddPoly(body);
  c.Lit(bodyM, hull);
  Facet(c, bodyM, 160, 0.8f);
  Greebles(c, bodyM, {150, 30, 395, 270}, 44, 33, Hex(0x8A7C70));
  // Command tower at the front.
  Poly tower{{60, 150}, {90, 100}, {170, 84}, {200, 100}, {200, 200}, {170, 216}, {90, 200}};
  Mask towerM(c.w(), c.h());
  towerM.AddPoly(tower);
  c.Lit(towerM, plate);
  // The tower's own rows below y 150 are darkened.
  Facet(c, towerM, 150, 0.8f);
  // Armour ribs and a wide visor.
  for (int i = 0; i < 4; ++i) Seam(c, 120.f + 18 * i, 92.f - i * 2, 120.f + 18 * i, 208.f + i * 2, 0.55f, 2);
  // Ten pieces with seed 44, placed only where they fit on the tower mask, on top of the ribs.
  Greebles(c, towerM, {110, 90, 200, 210}, 10, 44, Hex(0x9A6A28));
  Mask visor(c.w(), c.h());
  visor.AddPoly({{72, 150}, {92, 136}, {112, 136}, {112, 164}, {92, 164}});
  c.Fill(visor, Hex(0x200810));
  c.GlowEllipse(96, 150, 18, 10, Hex(0xFF3050), 1.2f);
  Stripe(c, 84, 146, 108, 146, Hex(0xFF90A0), 2);
  // Fan batteries.
  for (int i = 0; i < 3; ++i) {
    // Battery rows at y 90, 140 and 190, with a port near the front of each.
    float y = 90.f + 50 * i;
    LitRound(c, 206, y - 12, 262, y + 12, 8, Metal(Hex(0x6A6470), 6, 0.7f));
    Port(c, 216, y, 7, 7, Hex(0xFFB030));
  }
  // Ring emitter.
  LitEllipse(c, 236, 230, 22, 18, Metal(Hex(0x6A6470), 8, 0.8f));
  Mask ring(c.w(), c.h());
  // Only the band between the two ellipses is filled dark, leaving a ring with an open centre.
  ring.AddEllipse(232, 230, 14, 12).SubEllipse(232, 230, 8, 6);
  c.Fill(ring, Hex(0x201018));
  c.GlowEllipse(232, 230, 14, 12, Hex(0x60A0FF), 1.2f);
  // Missile silos at x 170.
  for (int i = 0; i < 6; ++i) Port(c, 182, 100.f + 30 * i, 4, 3, Hex(0xFF5030));
  LitRound(c, 280, 100, 370, 200, 14, HullMat(Hex(0x5E5868), 10));
  c.GlowDisc(325, 150, 26, Hex(0xFF8030), 1.3f);
  c.GlowDisc(325, 150, 10, Hex(0xFFF0C0), 1.0f);
  Vents(c, 270, 44, 370, 60, 10);
  Vents(c, 270, 240, 370, 256, 10);
  // Lights along the top and bottom edges, every 13 px from x 240 to 370.
  Lights(c, 240, 36, 370, 13, Hex(0xFFC060));
  Lights(c, 240, 264, 370, 13, Hex(0xFFC060));
}

}  // namespace assetgen
