#pragma once
// Drawing surface of the asset generator.
//
// A Canvas holds premultiplied colour with coverage (C, A) plus an additive glow buffer G.
// When it is written out, a pixel is opaque where the painted coverage is at least one half
// (its colour is then C/A, so antialiased edges keep their colour instead of fading into a
// dark fringe) or where the glow is bright enough to be seen; everything else is the colour
// key, exact black. Opaque pixels are lifted just far enough that 16-bit conversion can never
// turn them into the key.
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace assetgen {

struct Col {
  float r = 0, g = 0, b = 0;
  constexpr Col() = default;
  constexpr Col(float r_, float g_, float b_) : r(r_), g(g_), b(b_) {}
  Col operator+(Col o) const { return {r + o.r, g + o.g, b + o.b}; }
  Col operator-(Col o) const { return {r - o.r, g - o.g, b - o.b}; }
  Col operator*(float k) const { return {r * k, g * k, b * k}; }
  Col operator*(Col o) const { return {r * o.r, g * o.g, b * o.b}; }
};
inline Col Hex(uint32_t rgb) {
  return {((rgb >> 16) & 255) / 255.f, ((rgb >> 8) & 255) / 255.f, (rgb & 255) / 255.f};
}
inline Col Mix(Col a, Col b, float t) { return a * (1 - t) + b * t; }
inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Smooth(float e0, float e1, float x) {
  float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}
inline float Lum(Col c) { return 0.3f * c.r + 0.55f * c.g + 0.15f * c.b; }

struct Pt {
  float x = 0, y = 0;
};
using Poly = std::vector<Pt>;

// A shape's inside test, in pixel coordinates (pixel (i,j) covers [i,i+1)x[j,j+1)).
using Inside = std::function<bool(float, float)>;

struct Box {
  int x0, y0, x1, y1;  // inclusive-exclusive
};

// Coverage of shapes, 0..1 per pixel, built by 4x4 supersampling.
class Mask {
 public:
  Mask(int w, int h) : w_(w), h_(h), v_(size_t(w) * h, 0.f) {}
  int w() const { return w_; }
  int h() const { return h_; }
  float at(int x, int y) const {
    return (x < 0 || y < 0 || x >= w_ || y >= h_) ? 0.f : v_[size_t(y) * w_ + x];
  }
  float& ref(int x, int y) { return v_[size_t(y) * w_ + x]; }

  Mask& Add(const Inside& f, Box b);
  Mask& Sub(const Inside& f, Box b);
  Mask& AddPoly(const Poly& p);
  Mask& SubPoly(const Poly& p);
  Mask& AddEllipse(float cx, float cy, float rx, float ry);
  Mask& SubEllipse(float cx, float cy, float rx, float ry);
  Mask& AddRect(float x0, float y0, float x1, float y1);
  Mask& SubRect(float x0, float y0, float x1, float y1);
  Mask& AddRound(float x0, float y0, float x1, float y1, float r);
  Mask& AddCapsule(float x0, float y0, float x1, float y1, float r);
  Mask& Intersect(const Mask& o);
  Mask Grown(int px) const;  // dilated by px pixels (binary at 0.5)

 private:
  int w_, h_;
  std::vector<float> v_;
};

// Surface look for Canvas::Lit.
struct Material {
  Col base{0.5f, 0.5f, 0.55f};
  float bevel = 6;       // width of the rounded edge in pixels
  float ambient = 0.38f;
  float diffuse = 0.8f;
  float specular = 0.55f;     // strength of the highlight
  float shininess = 18;
  Col specCol{1, 1, 1};
  float gradient = 0.25f; // extra top-to-bottom darkening over the shape's box
  float rim = 0.0f;       // back light on the lower-right edge
  Col rimCol{0.4f, 0.7f, 1.0f};
  float panel = 0;        // plate height in pixels (0 = smooth surface)
  uint32_t panelSeed = 1;
};

class Canvas {
 public:
  Canvas(int w, int h);
  int w() const { return w_; }
  int h() const { return h_; }

  // Paint colour through a coverage (normal "over" blend).
  void Blend(int x, int y, Col c, float a);
  void Fill(const Mask& m, Col c, float alpha = 1);
  void FillShader(const Mask& m, const std::function<Col(float, float)>& shader, float alpha = 1);
  // Shade a shape as a raised, bevelled surface lit from the upper left.
  void Lit(const Mask& m, const Material& mat,
           const std::function<Col(float, float)>& tex = nullptr);
  // Multiply the colour inside m by k (darkening panel lines, shadows).
  void Shade(const Mask& m, float k);
  // Additive light (glows, flames, beams); does not need coverage.
  void Glow(int x, int y, Col c);
  void GlowDisc(float cx, float cy, float r, Col c, float power = 2.f);
  void GlowEllipse(float cx, float cy, float rx, float ry, Col c, float power = 2.f);
  void GlowLine(float x0, float y0, float x1, float y1, float r, Col c, float power = 2.f);
  // Turn the glow into painted colour so that later painting covers it.
  void Flatten();

  // Final pixels: 0x00RRGGBB, key = 0, opaque pixels never 0 in 5-6-5 or 5-5-5.
  std::vector<uint32_t> Pixels() const;
  // Opaque test and colour of one pixel as written.
  uint32_t PixelAt(int x, int y) const;

  float glowThreshold = 20.f / 255.f;
  // Shapes continue across the left and right edges (tiles that scroll sideways).
  bool wrapX = false;

 private:
  friend class Text;
  int w_, h_;
  std::vector<float> c_;  // premultiplied r,g,b,a
  std::vector<float> g_;  // glow r,g,b
};

// Inside tests for common shapes.
Inside InPoly(const Poly& p);
Inside InEllipse(float cx, float cy, float rx, float ry);
Box BoxOf(const Poly& p, int pad = 1);

// Mirror a polygon around the horizontal line y = cy.
Poly MirrorY(const Poly& p, float cy);
// Symmetric outline from its upper half (points from left to right), closed through the lower.
Poly SymHull(const Poly& upper, float cy);

std::vector<uint8_t> EncodeBmp24(int w, int h, const std::vector<uint32_t>& px);
std::vector<uint8_t> EncodePng(int w, int h, const std::vector<uint32_t>& px);
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes);

// Deterministic hashing noise.
uint32_t Hash(uint32_t a, uint32_t b = 0, uint32_t c = 0);
float Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0);
// Value noise that repeats every `cells` lattice cells in x (tiles seamlessly).
float PNoise(float x, float y, int cells, uint32_t seed);
// Fractal sum of PNoise over `oct` octaves, x and y in lattice units of the first octave.
float PFbm(float x, float y, int cells, int oct, uint32_t seed);

class Rng {
 public:
  explicit Rng(uint32_t seed) : s_(seed * 2654435761u + 1013904223u) {}
  uint32_t Next() {
    s_ ^= s_ << 13;
    s_ ^= s_ >> 17;
    s_ ^= s_ << 5;
    return s_;
  }
  float Uni() { return (Next() >> 8) * (1.f / 16777216.f); }
  float Range(float a, float b) { return a + (b - a) * Uni(); }
  int Int(int n) { return int(Next() % uint32_t(n)); }

 private:
  uint32_t s_;
};

}  // namespace assetgen
