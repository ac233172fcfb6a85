#pragma once
// The pictures of the game, drawn in code, and the small vocabulary they share.
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "text.h"

namespace assetgen {

struct Picture {
  std::string file;  // name inside IMAGE/
  int w, h;
  std::function<void(Canvas&)> draw;
};

// Every picture the game loads, in its load order.
std::vector<Picture> AllPictures();

// ---- shared palette: one look across the game
namespace pal {
inline const Col kPlayerHull = Hex(0xC8D4E6);
inline const Col kPlayerAccent = Hex(0x2EC8FF);
inline const Col kGlass = Hex(0x3A9BE8);
inline const Col kEnemyHull = Hex(0x6A5C78);
inline const Col kEnemyDark = Hex(0x3C3448);
inline const Col kEnemyAccent = Hex(0xD8344A);
inline const Col kEnemyEye = Hex(0xFF3050);
inline const Col kBossHull = Hex(0x76707E);
inline const Col kBossPlate = Hex(0x8E3440);
inline const Col kFlame = Hex(0xFF9A30);
inline const Col kFlameHot = Hex(0xFFE8A0);
inline const Col kPlasmaBlue = Hex(0x40B0FF);
inline const Col kWhite = Col(1, 1, 1);
}  // namespace pal

// ---- helpers (art_common.cpp)
// A glowing light with a white-hot centre.
void Lamp(Canvas& c, float x, float y, float r, Col col);
// Exhaust flame pointing in direction dir (+1 right, -1 left) from (x, y).
void Exhaust(Canvas& c, float x, float y, float len, float rad, Col col, int dir);
// Thin dark line engraved into a surface (panel seams).
void Seam(Canvas& c, float x0, float y0, float x1, float y1, float k = 0.55f, float width = 0.8f);
// Bright thin line (highlight edges, stripes).
void Stripe(Canvas& c, float x0, float y0, float x1, float y1, Col col, float width = 1.f);
// A lit shape in one call.
void LitPoly(Canvas& c, const Poly& p, const Material& m);
void LitEllipse(Canvas& c, float cx, float cy, float rx, float ry, const Material& m);
void LitRound(Canvas& c, float x0, float y0, float x1, float y1, float r, const Material& m);
// Glass dome with a reflection.
void Canopy(Canvas& c, float cx, float cy, float rx, float ry, Col col);
// Gun barrel pointing left ending at (x, y).
void Barrel(Canvas& c, float x, float y, float len, float rad, Col col);
Material Metal(Col base, float bevel = 5, float specular = 0.5f);

// Explosion cell: t from 0 (flash) to 1 (gone), drawn centred in a size x size cell at (ox, oy).
void Blast(Canvas& c, int ox, int oy, int size, float t, uint32_t seed, int hue = 0);

}  // namespace assetgen
