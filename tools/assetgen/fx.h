#pragma once
#include "art.h"

namespace assetgen {

// Glowing bullet centred at (cx, cy); phase 0..1 turns its spark ring.
void Orb(Canvas& c, float cx, float cy, float r, Col col, float phase, int spikes = 4);
// Laser bolt from (x0,y0) to (x1,y1).
void Bolt(Canvas& c, float x0, float y0, float x1, float y1, float r, Col col);
// Missile with its nose at (x, y) pointing along angle (radians, pi = left).
void Missile(Canvas& c, float x, float y, float len, float rad, float angle, Col body, Col band);
// Horizontal beam strip with a bright head at x0 (left), body to x1.
void BeamStrip(Canvas& c, float x0, float x1, float cy, float r, Col col, uint32_t seed, bool head);
// Metal debris tumbling in a cell.
void Debris(Canvas& c, int ox, int oy, int size, float t, uint32_t seed);
// Rotating blade for the rotated blit.
void Blade(Canvas& c, int arms, Col col, uint32_t seed);

}  // namespace assetgen
