/*
 * A small software rasterizer for generated sprite art. Shapes are inside-tests that are sampled
 * on a 4x4 grid per pixel into float coverage Masks, which combine by max to add, by min with the
 * complement to subtract, and by min to intersect. Canvas keeps a premultiplied RGBA float buffer
 * for painted colour and a separate additive RGB buffer for glow; Fill, Lit and Shade write the
 * first, the Glow calls write the second. PixelAt merges both into 0xRRGGBB with 0 meaning
 * transparent, and Pixels feeds the BMP and PNG encoders. Hash, PNoise and PFbm give repeatable
 * noise that tiles horizontally.
 */
#include "canvas.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace assetgen {

namespace {
// Each pixel is tested at 16 points, so coverage moves in steps of one sixteenth.
constexpr int kSub = 4;  // supersampling per axis

// Boxes are half-open, so x1 and y1 are one past the last pixel; a box that clips to nothing makes
// the loops in Add and Sub skip.
Box Clip(Box b, int w, int h) {
  return {std::max(0, b.x0), std::max(0, b.y0), std::min(w, b.x1), std::min(h, b.y1)};
}

// Samples the centres of a kSub by kSub grid inside pixel (x, y); for example, 12 of 16 points
// inside gives 0.75.
float Coverage(const Inside& f, int x, int y) {
  int n = 0;
  for (int j = 0; j < kSub; ++j)
    for (int i = 0; i < kSub; ++i)
      if (f(x + (i + 0.5f) / kSub, y + (j + 0.5f) / kSub)) ++n;
  return float(n) / (kSub * kSub);
}
}  // namespace

// ---------------------------------------------------------------- shapes

Inside InPoly(const Poly& p) {
  // Even-odd test that counts how many edges a ray toward +x crosses, so vertex order does not
  // matter; the polygon is captured by value so the test outlives p, and an empty polygon is never
  // inside.
  return [p](float x, float y) {
    bool in = false;
    size_t n = p.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
      const Pt& a = p[i];
      const Pt& b = p[j];
      // The strict comparison skips horizontal edges, so the division never has a zero
      // denominator, and a vertex exactly at y is counted for only one of its two edges.
      if ((a.y > y) != (b.y > y)) {
        float xi = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x < xi) in = !in;
      }
    }
    return in;
  };
}

Inside InEllipse(float cx, float cy, float rx, float ry) {
  return [=](float x, float y) {
    float dx = (x - cx) / rx, dy = (y - cy) / ry;
    return dx * dx + dy * dy <= 1.f;
  };
}

// Rounds outward and widens by pad on every side; an empty polygon yields an inverted box, so Add
// then touches no pixel.
Box BoxOf(const Poly& p, int pad) {
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const Pt& q : p) {
    x0 = std::min(x0, q.x);
    y0 = std::min(y0, q.y);
    x1 = std::max(x1, q.x);
    y1 = std::max(y1, q.y);
  }
  return {int(std::floor(x0)) - pad, int(std::floor(y0)) - pad, int(std::ceil(x1)) + pad,
          int(std::ceil(y1)) + pad};
}

// Reflects about the line y = cy, for example y 25 with cy 30 becomes 35; the order is kept, which
// the even-odd test ignores.
Poly MirrorY(const Poly& p, float cy) {
  Poly r;
  for (const Pt& q : p) r.push_back({q.x, 2 * cy - q.y});
  return r;
}

// The mirrored points are appended in reverse, so the outline runs along the upper edge and back
// along the lower one as a single closed polygon.
Poly SymHull(const Poly& upper, float cy) {
  Poly r = upper;
  for (auto it = upper.rbegin(); it != upper.rend(); ++it) r.push_back({it->x, 2 * cy - it->y});
  return r;
}

// Coverage is sampled only inside the clipped box, so the box must enclose the shape; taking the
// max keeps values at or below 1 when shapes overlap.
Mask& Mask::Add(const Inside& f, Box b) {
  b = Clip(b, w_, h_);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      float c = Coverage(f, x, y);
      float& v = ref(x, y);
      v = std::max(v, c);
    }
  return *this;
}

// A fully covered pixel drops to 0, and a half covered one is capped at 0.5.
Mask& Mask::Sub(const Inside& f, Box b) {
  b = Clip(b, w_, h_);
  for (int y = b.y0; y < b.y1; ++y)
    for (int x = b.x0; x < b.x1; ++x) {
      float c = Coverage(f, x, y);
      float& v = ref(x, y);
      v = std::min(v, 1.f - c);
    }
  return *this;
}

Mask& Mask::AddPoly(const Poly& p) { return Add(InPoly(p), BoxOf(p)); }
Mask& Mask::SubPoly(const Poly& p) { return Sub(InPoly(p), BoxOf(p)); }
// int() truncates, so the box starts one pixel early and ends two late; cx 10.5 with rx 3 scans x
// 6 through 14.
Mask& Mask::AddEllipse(float cx, float cy, float rx, float ry) {
  return Add(InEllipse(cx, cy, rx, ry),
             {int(cx - rx) - 1, int(cy - ry) - 1, int(cx + rx) + 2, int(cy + ry) + 2});
}
Mask& Mask::SubEllipse(float cx, float cy, float rx, float ry) {
  return Sub(InEllipse(cx, cy, rx, ry),
             {int(cx - rx) - 1, int(cy - ry) - 1, int(cx + rx) + 2, int(cy + ry) + 2});
}
Mask& Mask::AddRect(float x0, float y0, float x1, float y1) {
  return AddPoly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}
Mask& Mask::SubRect(float x0, float y0, float x1, float y1) {
  return SubPoly({{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}});
}
// A point is inside when it lies in the rectangle and within r of its clamp into the rectangle
// shrunk by r, which rounds only the corners.
Mask& Mask::AddRound(float x0, float y0, float x1, float y1, float r) {
  auto f = [=](float x, float y) {
    float cx = std::clamp(x, x0 + r, x1 - r), cy = std::clamp(y, y0 + r, y1 - r);
    float dx = x - cx, dy = y - cy;
    return x >= x0 && x <= x1 && y >= y0 && y <= y1 && dx * dx + dy * dy <= r * r;
  };
  return Add(f, {int(x0) - 1, int(y0) - 1, int(x1) + 2, int(y1) + 2});
}
// t is the projection onto the segment clamped to 0..1; a zero-length segment becomes a disc
// around (x0, y0).
Mask& Mask::AddCapsule(float x0, float y0, float x1, float y1, float r) {
  auto f = [=](float x, float y) {
    float vx = x1 - x0, vy = y1 - y0;
    float l2 = vx * vx + vy * vy;
    float t = l2 > 0 ? std::clamp(((x - x0) * vx + (y - y0) * vy) / l2, 0.f, 1.f) : 0.f;
    float dx = x - (x0 + vx * t), dy = y - (y0 + vy * t);
    return dx * dx + dy * dy <= r * r;
  };
  return Add(f, {int(std::min(x0, x1) - r) - 1, int(std::min(y0, y1) - r) - 1,
                 int(std::max(x0, x1) + r) + 2, int(std::max(y0, y1) + r) + 2});
}
// Indexes o with this mask's size, so both masks must have the same dimensions.
Mask& Mask::Intersect(const Mask& o) {
  for (size_t i = 0; i < v_.size(); ++i) v_[i] = std::min(v_[i], o.v_[i]);
  return *this;
}
// Dilates over a disc of offsets with i*i + j*j <= px*px + px, then thresholds at 0.5, so the
// result is hard 0 or 1; px 1 admits the full 3x3 block. The scan stops early once a value of 1 is
// found.
Mask Mask::Grown(int px) const {
  Mask r(w_, h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      float best = 0;
      for (int j = -px; j <= px && best < 1; ++j)
        for (int i = -px; i <= px; ++i)
          if (i * i + j * j <= px * px + px) best = std::max(best, at(x + i, y + j));
      r.ref(x, y) = best >= 0.5f ? 1.f : 0.f;
    }
  return r;
}

// ---------------------------------------------------------------- canvas

Canvas::Canvas(int w, int h) : w_(w), h_(h), c_(size_t(w) * h * 4, 0.f), g_(size_t(w) * h * 3, 0.f) {}

// Over-compositing into premultiplied colour: painting 0.5 alpha on an empty pixel stores half the
// colour and alpha 0.5, which PixelAt later divides back out.
void Canvas::Blend(int x, int y, Col c, float a) {
  if (x < 0 || y < 0 || x >= w_ || y >= h_ || a <= 0) return;
  a = std::min(a, 1.f);
  float* p = &c_[(size_t(y) * w_ + x) * 4];
  p[0] = c.r * a + p[0] * (1 - a);
  p[1] = c.g * a + p[1] * (1 - a);
  p[2] = c.b * a + p[2] * (1 - a);
  p[3] = a + p[3] * (1 - a);
}

// alpha scales the mask coverage; pixels with no coverage are left untouched.
void Canvas::Fill(const Mask& m, Col c, float alpha) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      float a = m.at(x, y);
      if (a > 0) Blend(x, y, c, a * alpha);
    }
}

// The shader is evaluated at each pixel centre.
void Canvas::FillShader(const Mask& m, const std::function<Col(float, float)>& shader,
                        float alpha) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      float a = m.at(x, y);
      if (a > 0) Blend(x, y, shader(x + 0.5f, y + 0.5f), a * alpha);
    }
}

namespace {
// Exact squared Euclidean distance in one dimension (lower envelope of parabolas).
void Edt1(const double* f, double* d, int n, std::vector<int>& v, std::vector<double>& z) {
  // Computes d[q] = min over p of (q - p)^2 + f[p]; v holds the parabolas on the lower envelope
  // and z the boundaries between them, both passed in so one allocation serves every row and
  // column.
  v.assign(size_t(n), 0);
  z.assign(size_t(n) + 1, 0);
  int k = 0;
  v[0] = 0;
  z[0] = -1e20;
  z[1] = 1e20;
  for (int q = 1; q < n; ++q) {
    double s;
    while (true) {
      int p = v[size_t(k)];
      // Where parabola q meets the envelope's last parabola; if that lies at or left of that
      // parabola's start, the parabola is hidden and is popped.
      s = ((f[q] + double(q) * q) - (f[p] + double(p) * p)) / (2.f * (q - p));
      if (s <= z[size_t(k)] && k > 0) --k;
      else break;
    }
    if (s <= z[size_t(k)]) {  // k == 0 and still dominated
      v[0] = q;
      z[0] = -1e20;
      z[1] = 1e20;
      continue;
    }
    ++k;
    v[size_t(k)] = q;
    z[size_t(k)] = s;
    z[size_t(k) + 1] = 1e20;
  }
  k = 0;
  // The boundaries rise left to right, so one forward walk finds the covering parabola for each q.
  for (int q = 0; q < n; ++q) {
    while (z[size_t(k) + 1] < q) ++k;
    int p = v[size_t(k)];
    d[q] = double(q - p) * (q - p) + f[p];
  }
}
}  // namespace

// Works on the mask's bounding box plus a 3-pixel margin, so the distance passes find outside
// pixels at the edges; with wrapX it uses three side-by-side copies of the full width, so
// distances and blur carry across the seam.
void Canvas::Lit(const Mask& m, const Material& mat,
                 const std::function<Col(float, float)>& tex) {
  // Work on the shape's box with a margin; with wrapX the whole width, tiled.
  int bx0 = w_, by0 = h_, bx1 = -1, by1 = -1;
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x)
      if (m.at(x, y) > 0) {
        bx0 = std::min(bx0, x);
        by0 = std::min(by0, y);
        bx1 = std::max(bx1, x);
        by1 = std::max(by1, y);
      }
  // A mask with no coverage draws nothing.
  if (bx1 < 0) return;
  const bool wrap = wrapX;
  const int ox = wrap ? -w_ : bx0 - 3, oy = by0 - 3;
  const int W = wrap ? 3 * w_ : bx1 - bx0 + 7, H = by1 - by0 + 7;
  auto inside = [&](int lx, int ly) {
    int x = lx + ox, y = ly + oy;
    if (wrap) x = ((x % w_) + w_) % w_;
    // The distance field follows the half-coverage edge, while the final blend still uses the soft
    // coverage.
    return m.at(x, y) >= 0.5f;
  };
  // Distance from each inside pixel to the nearest outside one.
  const double inf = 1e12;
  std::vector<double> g(size_t(W) * H), line(size_t(std::max(W, H))), out(size_t(std::max(W, H)));
  std::vector<int> v;
  std::vector<double> z;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) g[size_t(y) * W + x] = inside(x, y) ? inf : 0.f;
  for (int x = 0; x < W; ++x) {
    for (int y = 0; y < H; ++y) line[size_t(y)] = g[size_t(y) * W + x];
    Edt1(line.data(), out.data(), H, v, z);
    for (int y = 0; y < H; ++y) g[size_t(y) * W + x] = out[size_t(y)];
  }
  for (int y = 0; y < H; ++y) {
    Edt1(&g[size_t(y) * W], out.data(), W, v, z);
    for (int x = 0; x < W; ++x) g[size_t(y) * W + x] = std::sqrt(out[size_t(x)]);
  }
  // Height: a rounded profile over the capped distance, lightly smoothed.
  const float bev = std::max(1.f, mat.bevel);
  std::vector<float> hf(size_t(W) * H), tmp(size_t(W) * H);
  for (size_t i = 0; i < hf.size(); ++i) {
    // A quarter-circle profile capped at the bevel width: with bev 7 and distance 3.5, t is 0.5
    // and the height is 0.9 * 7 * sqrt(0.75), about 5.46.
    float t = std::min(float(g[i]), bev) / bev;
    hf[i] = bev * 0.9f * std::sqrt(std::max(0.f, 1 - (1 - t) * (1 - t)));
  }
  auto at = [&](const std::vector<float>& a, int x, int y) {
    return a[size_t(std::clamp(y, 0, H - 1)) * W + std::clamp(x, 0, W - 1)];
  };
  // A separable 1-2-1 blur run bev/3 times, clamped to 1..6, so bev 7 gives 2 passes; the edges
  // repeat through the clamped lookup.
  const int passes = std::clamp(int(bev / 3), 1, 6);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        tmp[size_t(y) * W + x] = (at(hf, x - 1, y) + 2 * at(hf, x, y) + at(hf, x + 1, y)) * 0.25f;
    for (int y = 0; y < H; ++y)
      for (int x = 0; x < W; ++x)
        hf[size_t(y) * W + x] = (at(tmp, x, y - 1) + 2 * at(tmp, x, y) + at(tmp, x, y + 1)) * 0.25f;
  }

  // Negative x and y point left and up in image space, so light falls from the upper left toward
  // the viewer.
  const float Lx = -0.5f, Ly = -0.62f, Lz = 0.6f;
  const float ll = std::sqrt(Lx * Lx + Ly * Ly + Lz * Lz);
  // With wrapX only the middle copy, which maps to x 0..w-1, is drawn; otherwise the margin is
  // skipped.
  const int sx0 = wrap ? w_ : 3, sx1 = wrap ? 2 * w_ : W - 3;
  for (int ly = 3; ly < H - 3; ++ly)
    for (int lx = sx0; lx < sx1; ++lx) {
      const int x = lx + ox, y = ly + oy;
      float a = m.at(x, y);
      if (a <= 0) continue;
      // Central differences of the height give the normal (-gx, -gy, 1), so flat tops face the
      // viewer and bevels tilt outward.
      float gx = (at(hf, lx + 1, ly) - at(hf, lx - 1, ly)) * 0.5f;
      float gy = (at(hf, lx, ly + 1) - at(hf, lx, ly - 1)) * 0.5f;
      float nx = -gx, ny = -gy, nz = 1.f;
      float nl = std::sqrt(nx * nx + ny * ny + nz * nz);
      nx /= nl, ny /= nl, nz /= nl;
      float diff = std::max(0.f, (nx * Lx + ny * Ly + nz * Lz) / ll);
      // Half vector with the viewer straight ahead.
      float hx = Lx / ll, hy = Ly / ll, hz = Lz / ll + 1;
      float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
      float ndh = std::max(0.f, (nx * hx + ny * hy + nz * hz) / hl);
      // Blinn-Phong highlight: the normal-half-vector cosine is raised to the shininess.
      float sp = mat.specular * std::pow(ndh, mat.shininess);
      // A texture, when given, replaces the flat base colour and is sampled at the pixel centre.
      Col base = tex ? tex(x + 0.5f, y + 0.5f) : mat.base;
      if (mat.panel > 0) {
        // Hull plating: rows of plates of varying length and tone, with fine seams.
        int row = int(std::floor(y / mat.panel));
        float off = Hash01(uint32_t(row), 17, mat.panelSeed) * mat.panel * 3;
        float pw = mat.panel * 1.5f;
        int col = int(std::floor((x + off) / pw));
        float fx = (x + off) - col * pw, fy = y - row * mat.panel;
        // A plate edge is cut with a 35% hash chance; without a cut, the loop walks left up to 4
        // columns to the nearest cut so merged plates share one tone.
        bool cut = Hash01(uint32_t(col), uint32_t(row), mat.panelSeed + 5) < 0.35f;
        // Plates merge where there is no cut; the tone follows the merged plate.
        int plate = col;
        while (!cut && plate > col - 4) {
          --plate;
          cut = Hash01(uint32_t(plate), uint32_t(row), mat.panelSeed + 5) < 0.35f;
        }
        // The tone varies between 0.95 and 1.05 per merged plate.
        float tone = 0.95f + 0.1f * Hash01(uint32_t(plate), uint32_t(row), mat.panelSeed);
        base = base * tone;
        // Vertical seams darken only at cut edges; the first row of each panel is a dark seam and
        // the second a faint highlight.
        bool vseam = fx < 1 && Hash01(uint32_t(col), uint32_t(row), mat.panelSeed + 5) < 0.35f;
        if (vseam || fy < 1) base = base * 0.78f;
        else if (fy < 2) base = base * 1.06f;
      }
      // Shading grades over the mask's box: the top row gets 1 + gradient/2 and the bottom row 1 -
      // gradient/2.
      float gy01 = by1 > by0 ? float(y - by0) / float(by1 - by0) : 0.5f;
      float grad = 1.f + mat.gradient * (0.5f - gy01);
      Col c = base * ((mat.ambient + mat.diffuse * diff) * grad) + mat.specCol * sp;
      if (mat.rim > 0) {
        // The rim lights normals facing right and down, away from the light, and squaring sharpens
        // the falloff.
        float rimt = std::max(0.f, nx * 0.6f + ny * 0.8f);
        c = c + mat.rimCol * (mat.rim * rimt * rimt);
      }
      Blend(x, y, c, a);
    }
}

// Scales colour from 1 at zero coverage to k at full coverage, so k 0.72 at coverage 0.5 gives
// 0.86; alpha stays, and with premultiplied values the hue is kept.
void Canvas::Shade(const Mask& m, float k) {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      float a = m.at(x, y);
      if (a <= 0) continue;
      float f = 1 - a * (1 - k);
      float* p = &c_[(size_t(y) * w_ + x) * 4];
      p[0] *= f, p[1] *= f, p[2] *= f;
    }
}

// Glow adds without alpha; with wrapX, x folds around the width, while y is still clipped.
void Canvas::Glow(int x, int y, Col c) {
  if (wrapX) x = ((x % w_) + w_) % w_;
  if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
  float* p = &g_[(size_t(y) * w_ + x) * 3];
  p[0] += c.r, p[1] += c.g, p[2] += c.b;
}

// Falloff is (1 - r)^power, where r is the normalized distance of the pixel centre, so it reaches
// 0 at the rim.
void Canvas::GlowEllipse(float cx, float cy, float rx, float ry, Col c, float power) {
  for (int y = int(cy - ry) - 1; y <= int(cy + ry) + 1; ++y)
    for (int x = int(cx - rx) - 1; x <= int(cx + rx) + 1; ++x) {
      float dx = (x + 0.5f - cx) / rx, dy = (y + 0.5f - cy) / ry;
      float r = std::sqrt(dx * dx + dy * dy);
      if (r >= 1) continue;
      Glow(x, y, c * std::pow(1 - r, power));
    }
}
void Canvas::GlowDisc(float cx, float cy, float r, Col c, float power) {
  GlowEllipse(cx, cy, r, r, c, power);
}
// Same falloff as GlowEllipse, using the distance to the segment divided by r.
void Canvas::GlowLine(float x0, float y0, float x1, float y1, float r, Col c, float power) {
  int bx0 = int(std::min(x0, x1) - r) - 1, bx1 = int(std::max(x0, x1) + r) + 1;
  int by0 = int(std::min(y0, y1) - r) - 1, by1 = int(std::max(y0, y1) + r) + 1;
  float vx = x1 - x0, vy = y1 - y0, l2 = vx * vx + vy * vy;
  for (int y = by0; y <= by1; ++y)
    for (int x = bx0; x <= bx1; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float t = l2 > 0 ? std::clamp(((px - x0) * vx + (py - y0) * vy) / l2, 0.f, 1.f) : 0.f;
      float dx = px - (x0 + vx * t), dy = py - (y0 + vy * t);
      float d = std::sqrt(dx * dx + dy * dy) / r;
      if (d >= 1) continue;
      Glow(x, y, c * std::pow(1 - d, power));
    }
}

// Bakes each pixel to what PixelAt outputs, so glow merges into 8-bit colour and alpha becomes 0
// or 1; PixelAt must run before the glow is cleared.
void Canvas::Flatten() {
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) {
      uint32_t px = PixelAt(x, y);
      float* p = &c_[(size_t(y) * w_ + x) * 4];
      float* g = &g_[(size_t(y) * w_ + x) * 3];
      g[0] = g[1] = g[2] = 0;
      // 0 is PixelAt's transparent marker.
      if (px == 0) {
        p[0] = p[1] = p[2] = p[3] = 0;
      } else {
        p[0] = ((px >> 16) & 255) / 255.f;
        p[1] = ((px >> 8) & 255) / 255.f;
        p[2] = (px & 255) / 255.f;
        p[3] = 1;
      }
    }
}

// A pixel is solid when its alpha is at least 0.5, and its colour is then un-premultiplied. Glow
// alone makes it visible only once a channel reaches glowThreshold, and anything else returns 0.
uint32_t Canvas::PixelAt(int x, int y) const {
  const float* p = &c_[(size_t(y) * w_ + x) * 4];
  const float* g = &g_[(size_t(y) * w_ + x) * 3];
  bool solid = p[3] >= 0.5f;
  Col c{0, 0, 0};
  if (solid) c = Col{p[0], p[1], p[2]} * (1.f / p[3]);
  c = c + Col{g[0], g[1], g[2]};
  bool opaque = solid || std::max({g[0], g[1], g[2]}) >= glowThreshold;
  if (!opaque) return 0;
  auto q = [](float v) { return uint32_t(std::lround(Clamp01(v) * 255.f)); };
  uint32_t r = q(c.r), gg = q(c.g), b = q(c.b);
  // Keep clear of the key after truncation to 5 bits per channel.
  if (r < 8 && gg < 8 && b < 8) {
    r = std::max<uint32_t>(r, 8);
    gg = std::max<uint32_t>(gg, 8);
    b = std::max<uint32_t>(b, 10);
  }
  return (r << 16) | (gg << 8) | b;
}

std::vector<uint32_t> Canvas::Pixels() const {
  std::vector<uint32_t> out(size_t(w_) * h_);
  for (int y = 0; y < h_; ++y)
    for (int x = 0; x < w_; ++x) out[size_t(y) * w_ + x] = PixelAt(x, y);
  return out;
}

// ---------------------------------------------------------------- files

namespace {
// Little-endian writers for BMP; Put32BE is big-endian for PNG.
void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(uint8_t(x));
  v.push_back(uint8_t(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}
void Put32BE(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(uint8_t(x >> 24));
  v.push_back(uint8_t(x >> 16));
  v.push_back(uint8_t(x >> 8));
  v.push_back(uint8_t(x));
}

// The reflected CRC-32 that PNG chunks use; the table is built once on the first call, and crc
// lets runs be chained.
uint32_t Crc32(const uint8_t* d, size_t n, uint32_t crc = 0) {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  crc = ~crc;
  for (size_t i = 0; i < n; ++i) crc = table[(crc ^ d[i]) & 255] ^ (crc >> 8);
  return ~crc;
}
}  // namespace

std::vector<uint8_t> EncodeBmp24(int w, int h, const std::vector<uint32_t>& px) {
  // Rows are padded to 4 bytes: width 5 needs 15 bytes, so the stride is 16.
  const uint32_t stride = (uint32_t(w) * 3 + 3) & ~3u;
  const uint32_t image = stride * uint32_t(h);
  std::vector<uint8_t> v;
  v.reserve(54 + image);
  v.push_back('B');
  v.push_back('M');
  Put32(v, 54 + image);
  Put32(v, 0);
  Put32(v, 54);
  Put32(v, 40);
  Put32(v, uint32_t(w));
  Put32(v, uint32_t(h));  // positive: bottom row first
  Put16(v, 1);
  Put16(v, 24);
  Put32(v, 0);  // uncompressed
  Put32(v, image);
  Put32(v, 2835);
  Put32(v, 2835);
  Put32(v, 0);
  Put32(v, 0);
  // Rows are written bottom first, each pixel as blue, green, red.
  for (int y = h - 1; y >= 0; --y) {
    size_t row = v.size();
    for (int x = 0; x < w; ++x) {
      uint32_t p = px[size_t(y) * w + x];
      v.push_back(uint8_t(p));
      v.push_back(uint8_t(p >> 8));
      v.push_back(uint8_t(p >> 16));
    }
    while (v.size() - row < stride) v.push_back(0);
  }
  return v;
}

std::vector<uint8_t> EncodePng(int w, int h, const std::vector<uint32_t>& px) {
  std::vector<uint8_t> raw;
  raw.reserve(size_t(h) * (size_t(w) * 3 + 1));
  for (int y = 0; y < h; ++y) {
    // Each PNG scanline starts with filter type 0, meaning no filtering.
    raw.push_back(0);
    for (int x = 0; x < w; ++x) {
      uint32_t p = px[size_t(y) * w + x];
      raw.push_back(uint8_t(p >> 16));
      raw.push_back(uint8_t(p >> 8));
      raw.push_back(uint8_t(p));
    }
  }
  // zlib stream of stored blocks.
  std::vector<uint8_t> z{0x78, 0x01};
  // The do-while emits at least one block, so even empty data forms a valid stream; each stored
  // block holds at most 65535 bytes, with its length and one's-complement length, and the last
  // block sets the final flag.
  size_t pos = 0;
  do {
    size_t n = std::min<size_t>(65535, raw.size() - pos);
    z.push_back(pos + n == raw.size() ? 1 : 0);
    Put16(z, uint32_t(n));
    Put16(z, uint32_t(~n & 0xFFFF));
    z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + n);
    pos += n;
  } while (pos < raw.size());
  // The Adler-32 of the raw data, big-endian, ends the zlib stream.
  uint32_t a = 1, b = 0;
  for (uint8_t c : raw) {
    a = (a + c) % 65521;
    b = (b + a) % 65521;
  }
  Put32BE(z, (b << 16) | a);

  std::vector<uint8_t> v{0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  // The CRC covers the chunk type and data but not the length.
  auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
    Put32BE(v, uint32_t(data.size()));
    size_t start = v.size();
    v.insert(v.end(), type, type + 4);
    v.insert(v.end(), data.begin(), data.end());
    Put32BE(v, Crc32(&v[start], v.size() - start));
  };
  std::vector<uint8_t> ihdr;
  Put32BE(ihdr, uint32_t(w));
  Put32BE(ihdr, uint32_t(h));
  // Bit depth 8, colour type 2 (RGB), and default compression, filter and no interlace.
  ihdr.insert(ihdr.end(), {8, 2, 0, 0, 0});
  chunk("IHDR", ihdr);
  chunk("IDAT", z);
  chunk("IEND", {});
  return v;
}

// Returns false if opening fails, the write is short or closing fails; close is attempted whenever
// open succeeded.
bool WriteFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = (std::fclose(f) == 0) && ok;
  return ok;
}

// ---------------------------------------------------------------- noise

uint32_t Hash(uint32_t a, uint32_t b, uint32_t c) {
  // Mixes three inputs into 32 bits deterministically, so the same arguments always produce the
  // same art.
  uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}
// Keeps the top 24 bits and scales by 2^-24, giving [0, 1).
float Hash01(uint32_t a, uint32_t b, uint32_t c) { return (Hash(a, b, c) >> 8) * (1.f / 16777216.f); }

// Value noise with smoothstep blending between hashed lattice values; x wraps with period cells,
// so it tiles horizontally, while y does not wrap. cells must be positive.
float PNoise(float x, float y, int cells, uint32_t seed) {
  float fx = std::floor(x), fy = std::floor(y);
  int ix = int(fx), iy = int(fy);
  float tx = x - fx, ty = y - fy;
  tx = tx * tx * (3 - 2 * tx);
  ty = ty * ty * (3 - 2 * ty);
  auto wrap = [cells](int i) { return uint32_t(((i % cells) + cells) % cells); };
  auto v = [&](int i, int j) { return Hash01(wrap(i), uint32_t(j + 100000), seed); };
  float a = v(ix, iy), b = v(ix + 1, iy), c = v(ix, iy + 1), d = v(ix + 1, iy + 1);
  return (a * (1 - tx) + b * tx) * (1 - ty) + (c * (1 - tx) + d * tx) * ty;
}

// Each octave halves the amplitude and doubles the frequency and cells, keeping the same
// horizontal period; dividing by the summed amplitudes keeps the result in [0, 1).
float PFbm(float x, float y, int cells, int oct, uint32_t seed) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < oct; ++o) {
    sum += amp * PNoise(x, y, cells, seed + uint32_t(o) * 1013u);
    norm += amp;
    amp *= 0.5f;
    x *= 2, y *= 2, cells *= 2;
  }
  return sum / norm;
}

}  // namespace assetgen
