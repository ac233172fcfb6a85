// The picture list: file names, sizes and frame layouts the game cuts, in load order.
#include <cmath>

#include "fx.h"
#include "screens.h"
#include "ships.h"

namespace assetgen {

namespace {
constexpr float kPi = 3.14159265f;

// Explosion strip of n square cells.
Picture Strip(const char* file, int n, int size, uint32_t seed, int hue) {
  // The picture is n cells wide and one cell tall. Cell f starts at x = f * size and gets progress
  // (f + 0.5) / n, so with n = 10 the frames sample 0.05, 0.15 … 0.95 and never reach exactly 0 or
  // 1.
  return {file, n * size, size, [=](Canvas& c) {
            // Faint light around the flash and ring would only darken what lies behind.
            c.glowThreshold = 0.22f;
            // Every frame passes the same seed and hue; only the cell offset and the progress
            // argument change from cell to cell.
            for (int f = 0; f < n; ++f) Blast(c, f * size, 0, size, (f + 0.5f) / n, seed, hue);
          }};
}

// Animated bullet strip: n cells of size x size, side by side.
Picture Bullets(const char* file, int n, int size, Col col, int spikes) {
  return {file, n * size, size, [=](Canvas& c) {
            for (int f = 0; f < n; ++f) {
              // The cosine runs through two full cycles across the strip, so pulse swings between
              // 1.0 and 0.7. With n = 16 and size 16: f = 0 gives radius 16 * 0.46 * 1.0 = 7.36,
              // and f = 4 gives cos(pi) = -1, pulse 0.7 and radius 5.15.
              float pulse = 0.85f + 0.15f * std::cos(f * 2 * kPi / n * 2);
              // The phase argument f / n advances evenly from 0 toward 1 across the cells,
              // separate from the size pulse.
              Orb(c, f * size + size / 2.f, size / 2.f, size * 0.46f * pulse, col, float(f) / n, spikes);
            }
          }};
}

Picture Single(const char* file, int size, Col col, int spikes) {
  // One cell with a fixed phase of 0.125 and a radius of 0.45 * size, slightly smaller than the
  // 0.46 peak used by Bullets.
  return {file, size, size, [=](Canvas& c) { Orb(c, size / 2.f, size / 2.f, size * 0.45f, col, 0.125f, spikes); }};
}

// Player main shot at an angle (degrees, positive = rising).
Picture MainShot(const char* file, float deg, Col col) {
  return {file, 60, 60, [=](Canvas& c) {
            float a = deg * kPi / 180;
            // The y offset is negated because canvas y grows downward, so a positive angle lifts
            // the front end. The half-length is 25 around centre 30, so the bolt spans 50 px of
            // the 60 px cell. At 11.3 degrees dx is about 24.5 and dy about -4.9.
            float dx = std::cos(a) * 25, dy = -std::sin(a) * 25;
            Bolt(c, 30 - dx, 30 - dy, 30 + dx, 30 + dy, 4.5f, col);
          }};
}

Picture SecondShot(const char* file, int h, float deg) {
  return {file, 60, h, [=](Canvas& c) {
            float a = deg * kPi / 180;
            float cx = 30, cy = h / 2.f;
            float ux = std::cos(a), uy = -std::sin(a);
            // A plasma lance: bright head at the front, a fading wake.
            for (int i = 0; i < 12; ++i) {
              // t runs from 0 to 1 over the 12 discs. The distance d goes from 22 ahead of the
              // centre to 18 behind it, and the radius shrinks from 6.5 to 3.0.
              float t = i / 11.f;
              float d = 22 - 40 * t;
              // Brightness falls from 0.5 at the head to 0.15 at the tail end.
              c.GlowDisc(cx + ux * d, cy + uy * d, 6.5f - 3.5f * t, Hex(0x60FF70) * (1 - t * 0.7f) * 0.5f, 1.4f);
            }
            // The core bolt is drawn after the glow discs, from 8 px behind the centre to 24 px
            // ahead, so it sits on top of the wake.
            Bolt(c, cx - ux * 8, cy - uy * 8, cx + ux * 24, cy + uy * 24, 3.5f, Hex(0x80FF60));
          }};
}

Picture HeavyMissile(const char* file, Col band) {
  // All heavy missiles share one shape and body colour; only the band colour passed in differs.
  return {file, 60, 60, [=](Canvas& c) { Missile(c, 4, 30, 40, 6, kPi, Hex(0xB0A8B8), band); }};
}

Picture Escort(const char* file, int w, int h, float deg, Col body, Col band) {
  return {file, w, h, [=](Canvas& c) {
            // Adding pi points the nose left. With deg = 20 the sine of a is negative, so the nose
            // also tilts upward on the canvas.
            float a = kPi + deg * kPi / 180;  // positive: nose up-left (rising lane)
            float len = w * 0.62f;
            // The centre is shifted left by 0.175 * len. For w = 60, h = 40, deg = 0: len = 37.2,
            // cx is about 23.5, and the first point passed is x about 4.9, y = 20, with thickness
            // 5.2.
            float cx = w / 2.f - 0.175f * len, cy = h / 2.f;
            Missile(c, cx + std::cos(a) * len / 2, cy + std::sin(a) * len / 2, len, h * 0.13f, a, body, band);
          }};
}

Picture Debris(const char* file, int n, int size, uint32_t seed) {
  return {file, n * size, size, [=](Canvas& c) {
            // The call is qualified so it reaches the Debris drawer in assetgen. Unqualified
            // lookup from here would stop at this same-named Picture builder.
            for (int f = 0; f < n; ++f) assetgen::Debris(c, f * size, 0, size, (f + 0.5f) / n, seed);
          }};
}

Picture Fighter(const char* file, int w, int h, FighterStyle s, std::function<void(Canvas&)> extra = nullptr) {
  return {file, w, h, [=](Canvas& c) {
            // The optional extra layer is drawn first, so the fighter, which fills the whole w by
            // h area, lies on top of it.
            if (extra) extra(c);
            DrawFighter(c, 0, 0, float(w), float(h), s);
          }};
}

// Long horizontal beam cells stacked top to bottom.
void BeamCell(Canvas& c, int oy, int ch, float width, Col col, uint32_t seed) {
  // cy is the vertical middle of the cell starting at oy. The beam spans x from 2 to 598 of the
  // 600 px picture, leaving a 2 px margin at each side.
  float cy = oy + ch / 2.f;
  BeamStrip(c, 2, 598, cy, width, col, seed, true);
  // Muzzle flare at the right end (inside the boss).
  c.GlowEllipse(590, cy, 14, width * 1.6f, Mix(col, pal::kWhite, 0.5f), 1.2f);
}
}  // namespace

std::vector<Picture> AllPictures() {
  // zak1 keeps every default from FighterStyle; the styles below override only the fields they
  // set.
  FighterStyle zak1;
  FighterStyle zak2;
  zak2.finShape = 1;
  zak2.hull = Hex(0x5C6A7E);
  zak2.guns = true;
  FighterStyle zak3;
  zak3.finShape = 2;
  zak3.hull = Hex(0x7A5E5A);
  FighterStyle zak7;
  zak7.finShape = 1;
  zak7.hull = Hex(0x6E5A8A);
  zak7.accent = Hex(0xF0A030);
  FighterStyle zak8;
  zak8.finShape = 2;
  zak8.guns = true;
  FighterStyle zak9;
  zak9.hull = Hex(0x5A7068);
  zak9.accent = Hex(0x40D0A0);
  FighterStyle zak5;
  zak5.finShape = 1;
  zak5.hull = Hex(0x706070);

  // These three shot colours are shared by the Single and Bullets entries below, so related
  // bullets stay the same hue.
  const Col enemyShot = Hex(0xFF40A0);
  const Col enemyShot2 = Hex(0xFF7020);
  const Col enemyShot3 = Hex(0xC060FF);

  // Each entry holds a file name, a width, a height and a drawing callable; the helper builders
  // above return the same triple.
  std::vector<Picture> p = {
      Strip("ZBAK1B.BMP", 10, 60, 11, 0),
      Strip("ZBAK2B.BMP", 8, 80, 22, 0),
      Strip("ZBAK3B.BMP", 10, 80, 33, 2),
      Strip("ZBAK4B.BMP", 10, 80, 44, 2),
      Strip("ZBAK5B.BMP", 10, 80, 55, 1),
      Debris("ZBAK6B.BMP", 8, 40, 66),
      Strip("BBAK1.BMP", 4, 160, 77, 0),
      {"GFBAK1.BMP", 480, 120, [](Canvas& c) {
         // Particle of the ship's burst: row 0 cells 0..7 then row 1 cells 1..7.
         for (int i = 0; i < 16; ++i) {
           // Entry i maps to row i / 8 and column i % 8. t is col / 15 in row 0 and (7 + col) / 15
           // in row 1. For example, i = 10 gives row 1, col 2, t = 9/15 = 0.6, and rad = 9 + 14 *
           // sin(0.6 pi), about 22.3.
           int r = i / 8, col = i % 8;
           float t = r == 0 ? col / 15.f : (7 + col) / 15.f;
           float cx = col * 60 + 30.f, cy = r * 60 + 30.f;
           float rad = 9 + 14 * std::sin(t * kPi) ;
           // The wide blue halo is drawn before the smaller pale core. Both dim as t grows, the
           // halo faster (0.6 against 0.5).
           c.GlowDisc(cx, cy, rad * 1.6f, Hex(0x3080FF) * (1 - t * 0.6f), 1.8f);
           c.GlowDisc(cx, cy, rad * 0.8f, Hex(0xC0E8FF) * (1 - t * 0.5f), 1.2f);
           for (int k = 0; k < 4; ++k) {
             // The four spokes are 90 degrees apart, and the whole cross turns 4 radians as t goes
             // from 0 to 1.
             float a = t * 4 + k * kPi / 2;
             c.GlowLine(cx, cy, cx + std::cos(a) * rad * 1.5f, cy + std::sin(a) * rad * 1.5f, 2.5f, Hex(0x80C0FF) * (1 - t * 0.5f), 1.2f);
           }
         }
       }},
      {"MY.BMP", 80, 60, [](Canvas& c) { DrawPlayerShip(c); }},
      {"MYME1.BMP", 80, 60, [](Canvas& c) { DrawPlayerShip(c); }},
      {"FBOM1.BMP", 80, 80, [](Canvas& c) {
         c.GlowDisc(40, 40, 38, Hex(0x4080FF) * 0.6f, 1.6f);
         for (int k = 0; k < 6; ++k) {
           // Six spokes 60 degrees apart, offset by 0.3 rad, are drawn over the outer glow; the
           // bright core at 154 comes last and covers their inner ends.
           float a = k * kPi / 3 + 0.3f;
           c.GlowLine(40, 40, 40 + std::cos(a) * 36, 40 + std::sin(a) * 36, 4, Hex(0x80D0FF), 1.3f);
         }
         c.GlowDisc(40, 40, 20, Hex(0xE0F4FF), 1.0f);
       }},
      {"MYMY.BMP", 224, 80, DrawHudSheet},
      {"MYGOODN.BMP", 300, 100, DrawGreeting},
      {"SUJI09.BMP", 200, 25, DrawBigDigits},
      Debris("HAHEN.BMP", 8, 40, 88),
      MainShot("MYLZ1.BMP", 0, Hex(0x40C8FF)),
      MainShot("MYLZ2.BMP", 11.3f, Hex(0x40C8FF)),
      MainShot("MYLZ3.BMP", -11.3f, Hex(0x40C8FF)),
      MainShot("MYLZ1_1.BMP", 0, Hex(0x8080FF)),
      MainShot("MYLZ2_1.BMP", 11.3f, Hex(0x8080FF)),
      MainShot("MYLZ3_1.BMP", -11.3f, Hex(0x8080FF)),
      SecondShot("MYSHOT1.BMP", 30, 0),
      SecondShot("MYSHOT1_1.BMP", 40, 8.1f),
      SecondShot("MYSHOT1_2.BMP", 40, -8.1f),
      SecondShot("MYSHOT1_3.BMP", 40, 21.8f),
      SecondShot("MYSHOT1_4.BMP", 40, -21.8f),
      {"POWER.BMP", 60, 60, DrawPower},
      Fighter("ZAK1.BMP", 60, 50, zak1),
      {"ZAK2.BMP", 80, 100, [=](Canvas& c) {
         // The larger craft rises from below: a lifter body under the fighter in the corner.
         Exhaust(c, 26, 96, 5, 6, Hex(0xB060FF), +1);
         // These glows sit at the bottom edges of the two foot blocks drawn at 181 and 182, whose
         // centres are x = 26 and x = 58.
         c.GlowEllipse(26, 98, 7, 3, Hex(0xB060FF), 1.2f);
         c.GlowEllipse(58, 98, 7, 3, Hex(0xB060FF), 1.2f);
         Material body = Metal(Hex(0x5A5070), 8, 0.55f);
         body.panel = 9;
         LitPoly(c, {{6, 66}, {18, 54}, {66, 54}, {78, 66}, {74, 94}, {10, 94}}, body);
         LitRound(c, 16, 88, 36, 98, 4, Metal(Hex(0x2E2838), 3, 0.4f));
         LitRound(c, 48, 88, 68, 98, 4, Metal(Hex(0x2E2838), 3, 0.4f));
         Stripe(c, 14, 74, 70, 74, pal::kEnemyAccent, 2);
         Lamp(c, 20, 64, 2.2f, pal::kEnemyEye);
         Lamp(c, 64, 64, 2.2f, pal::kEnemyEye);
         // The fighter is drawn last into the top-left 60 by 50 area, above the lifter body, whose
         // outline starts at y = 54.
         DrawFighter(c, 0, 0, 60, 50, zak2);
       }},
      {"ZAK3.BMP", 100, 120, [=](Canvas& c) {
         c.GlowEllipse(30, 118, 9, 3, Hex(0xFF8040), 1.2f);
         c.GlowEllipse(70, 118, 9, 3, Hex(0xFF8040), 1.2f);
         Material body = Metal(Hex(0x6A5050), 10, 0.55f);
         body.panel = 10;
         LitPoly(c, {{4, 76}, {20, 56}, {80, 56}, {96, 76}, {90, 112}, {10, 112}}, body);
         // The turret block spans x 64 to 96, to the right of the 60 px wide fighter corner, so
         // the two do not overlap.
         LitRound(c, 64, 8, 96, 48, 8, Metal(Hex(0x4A3838), 6, 0.5f));
         Turret(c, 66, 28, 12, pal::kEnemyAccent);
         Port(c, 30, 88, 6, 6, Hex(0xFF8040));
         Port(c, 70, 88, 6, 6, Hex(0xFF8040));
         Stripe(c, 16, 102, 84, 102, pal::kEnemyAccent, 2.5f);
         // As in ZAK2, the fighter goes last, into the top-left 60 by 50 corner.
         DrawFighter(c, 0, 0, 60, 50, zak3);
       }},
      {"ZAK4.BMP", 90, 70, DrawZak4},
      Fighter("ZAK5.BMP", 90, 70, zak5),
      Fighter("ZAK7.BMP", 80, 60, zak7),
      Fighter("ZAK8.BMP", 90, 60, zak8),
      Fighter("ZAK9.BMP", 90, 60, zak9),
      {"ZAK12.BMP", 500, 100, DrawZak12},
      {"ZAK50.BMP", 200, 160, DrawZak50},
      {"ZAK51.BMP", 270, 190, DrawZak51},
      {"ZAK52.BMP", 260, 200, [](Canvas& c) { DrawCarrier(c, 260, 200, pal::kEnemyHull); }},
      {"ZAK54.BMP", 200, 150, DrawZak54},
      {"ZAK53_1.BMP", 100, 100, [](Canvas& c) { DrawPod(c, 0); }},
      {"ZAK53_2.BMP", 100, 100, [](Canvas& c) { DrawPod(c, 1); }},
      {"ZAK53_3.BMP", 100, 100, [](Canvas& c) { DrawPod(c, 2); }},
      {"ZAK60.BMP", 240, 180, [](Canvas& c) { DrawCarrier(c, 240, 180, Hex(0x5E6E7A)); }},
      Single("VAL11.BMP", 16, enemyShot, 4),
      Single("VAL12.BMP", 16, enemyShot2, 4),
      Single("VAL13.BMP", 16, enemyShot3, 4),
      Bullets("VAL1.BMP", 16, 16, enemyShot2, 3),
      Bullets("VAL2.BMP", 16, 16, enemyShot3, 3),
      Bullets("VAL3.BMP", 16, 16, Hex(0xFFD020), 4),
      {"BOSS1.BMP", 400, 300, DrawBoss1},
      {"BOSS2.BMP", 400, 300, DrawBoss2},
      {"BOSS3.BMP", 400, 300, DrawBoss3},
      Bullets("VAL2014.BMP", 14, 20, enemyShot, 4),
      Bullets("VAL201.BMP", 7, 20, Hex(0xFF5060), 4),
      Bullets("VAL2024.BMP", 24, 20, enemyShot, 4),
      Bullets("VAL1624.BMP", 24, 16, enemyShot2, 3),
      {"HLB1.BMP", 600, 480, [](Canvas& c) {
         // Six 80 px cells fill the 480 px height. Widths 3 + 4.5k give 3, 7.5, 12, 16.5, 21 and
         // 25.5, and each cell has its own seed, 900 + k.
         c.glowThreshold = 0.25f;  // the faint halo would darken the scene behind the beam
         // Charging beam: grows over the first cells, then flickers.
         for (int k = 0; k < 6; ++k) BeamCell(c, k * 80, 80, 3.f + 4.5f * k, Hex(0xFF4080), 900 + k);
       }},
      {"HLB11.BMP", 600, 480, [](Canvas& c) {
         c.glowThreshold = 0.25f;
         // The width follows one full sine cycle over the six cells (24, about 26.6, 26.6, 24,
         // 21.4, 21.4), so the last cell leads smoothly back to the first.
         for (int k = 0; k < 6; ++k) BeamCell(c, k * 80, 80, 24.f + 3 * std::sin(k * kPi / 3), Hex(0xFF3070), 950 + k);
       }},
      {"HLBT1.BMP", 600, 180, [](Canvas& c) {
         // Only the bright sparks are opaque: the flare is drawn over the beam itself.
         c.glowThreshold = 0.55f;
         for (int k = 0; k < 4; ++k) {
           // Reseeding with 1200 + k for each row makes every row's sparks repeatable and
           // independent of how many values the other rows used.
           Rng r(1200 + k);
           // Four rows of 45 px fill the 180 px height; cy is the middle of row k.
           float cy = k * 45 + 22.5f;
           for (int i = 0; i < 40; ++i) {
             // Each spark is a horizontal line with a start in 10 to 590, a length in 10 to 40 and
             // a small vertical jitter.
             float x = r.Range(10, 590), len = r.Range(10, 40);
             float y = cy + r.Range(-14, 14);
             c.GlowLine(x, y, x + len, y, r.Range(1.5f, 3.5f), Hex(0xFFC0E0) * r.Range(0.9f, 1.4f), 0.8f);
           }
         }
       }},
      HeavyMissile("BLZ1.BMP", Hex(0xD03040)),
      HeavyMissile("BLZ2.BMP", Hex(0xF0A020)),
      HeavyMissile("BLZ3.BMP", Hex(0x30C070)),
      {"LZ1.BMP", 240, 20, [](Canvas& c) { c.glowThreshold = 0.2f; BeamStrip(c, 0, 240, 10, 5, Hex(0xFF50C0), 1300, true); }},
      Escort("BLZS1.BMP", 60, 40, 0, Hex(0xA8A0B0), Hex(0xD03040)),
      Escort("BLZS2.BMP", 60, 40, 20, Hex(0xA8A0B0), Hex(0xD03040)),
      Escort("BLZS3.BMP", 60, 40, -20, Hex(0xA8A0B0), Hex(0xD03040)),
      Escort("BLZS1_1.BMP", 60, 40, 0, Hex(0x90B0B0), Hex(0x30C0A0)),
      Escort("BLZS1_2.BMP", 60, 40, 20, Hex(0x90B0B0), Hex(0x30C0A0)),
      Escort("BLZS1_3.BMP", 60, 40, -20, Hex(0x90B0B0), Hex(0x30C0A0)),
      {"BLZS10.BMP", 60, 60, [](Canvas& c) {
         c.GlowDisc(30, 30, 28, Hex(0xFF4040) * 0.5f, 2);
         for (int k = 0; k < 8; ++k) {
           float a = k * kPi / 4;
           // Each spoke gets its own full-size mask and is lit separately, so the spokes are
           // shaded one at a time rather than as one merged shape.
           Mask m(c.w(), c.h());
           m.AddCapsule(30, 30, 30 + std::cos(a) * 22, 30 + std::sin(a) * 22, 2.5f);
           c.Lit(m, Metal(Hex(0x9890A0), 2, 0.8f));
         }
         // The hub, radius 15, is drawn after the spokes, which reach radius 22, so it covers
         // their inner ends; the lamp sits on top of the hub.
         LitEllipse(c, 30, 30, 15, 15, Metal(Hex(0x8A3040), 7, 0.9f));
         Lamp(c, 30, 30, 4, Hex(0xFF6040));
       }},
      {"BLZS11.BMP", 60, 60, [](Canvas& c) {
         LitEllipse(c, 30, 30, 16, 16, Metal(Hex(0x3A6A8A), 7, 0.9f));
         Lamp(c, 30, 30, 4, Hex(0x40C0FF));
       }},
      {"BLZS12.BMP", 200, 20, [](Canvas& c) { c.glowThreshold = 0.2f; BeamStrip(c, 0, 200, 10, 5, Hex(0x40FFA0), 1400, true); }},
      {"BSLZ2.BMP", 60, 120, [](Canvas& c) {
         // Two identical missiles at y = 30 and y = 90, each centred in one 60 px half of the 120
         // px picture.
         Missile(c, 4, 30, 40, 7, kPi, Hex(0x90B0B0), Hex(0x30C0A0));
         Missile(c, 4, 90, 40, 7, kPi, Hex(0x90B0B0), Hex(0x30C0A0));
       }},
      {"BSLZ2_1.BMP", 60, 120, [](Canvas& c) {
         Missile(c, 4, 30, 40, 7, kPi, Hex(0xB0A0A0), Hex(0xD04030));
         Missile(c, 4, 90, 40, 7, kPi, Hex(0xB0A0A0), Hex(0xD04030));
       }},
      {"BSLZ2_2.BMP", 60, 120, [](Canvas& c) {
         Missile(c, 4, 30, 40, 7, kPi, Hex(0xA0A0C0), Hex(0x4060E0));
         Missile(c, 4, 90, 40, 7, kPi, Hex(0xA0A0C0), Hex(0x4060E0));
       }},
      Escort("BLZS2_1.BMP", 140, 40, 0, Hex(0xB0A8A0), Hex(0xE08020)),
      Escort("BLZS2_2.BMP", 140, 40, 8, Hex(0xB0A8A0), Hex(0xE08020)),
      Escort("BLZS2_3.BMP", 140, 40, -8, Hex(0xB0A8A0), Hex(0xE08020)),
      {"BLZBS2_5.BMP", 40, 200, [](Canvas& c) {
         // Five 40 px cells stacked vertically; the radius grows 12 to 16 and the phase steps by
         // 1/5.
         for (int k = 0; k < 5; ++k) Orb(c, 20, k * 40 + 20.f, 12 + k, Hex(0x40D0FF), k / 5.f, 6);
       }},
      {"BLZBS2_7.BMP", 40, 280, [](Canvas& c) {
         // Seven 40 px cells fill the 280 px height, with a fixed radius of 14 and the phase
         // stepping by 1/7.
         for (int k = 0; k < 7; ++k) Orb(c, 20, k * 40 + 20.f, 14, Hex(0xFF60A0), k / 7.f, 6);
       }},
      {"BLW21.BMP", 59, 59, [](Canvas& c) { Blade(c, 3, Hex(0xB8C0D0), 1); }},
      {"BLW31.BMP", 59, 59, [](Canvas& c) { Blade(c, 4, Hex(0xD0B070), 2); }},
      {"BACK1.BMP", 640, 480, DrawBack1},
      {"BACK2.BMP", 640, 480, DrawBack2},
      {"BACK1U.BMP", 640, 480, DrawBack1U},
      {"TITLEC.BMP", 640, 480, DrawTitle},
      {"CG0.BMP", 60, 60, DrawEmblem},
      {"ENDCG1.BMP", 640, 480, DrawEnding},
      {"LEVEL.BMP", 640, 480, DrawLevel},
      {"CONTINU1.BMP", 200, 100, DrawContinue},
  };
  return p;
}

}  // namespace assetgen
