// 2D drawing on a Surface: pens, brushes, lines, rectangles, polygons, Bezier curves, pixels.
#include <algorithm>
#include <cmath>

#include "platform/text.h"

namespace platform {

// Clears any null pen. A width of 1 or less gives the one-pixel Bresenham line in StrokeSegment;
// anything wider gives the round-ended disc sweep. FillRect reads the same width to choose how it
// outlines.
void Canvas::SetPen(uint16_t pixel, int width) {
  penNull_ = false;
  penColor_ = pixel;
  penWidth_ = width;
}

// Only sets the flag. StrokeSegment then returns at once, FillRect skips its outline and fills one
// pixel less on the right and bottom. The next SetPen clears the flag.
void Canvas::SetNullPen() { penNull_ = true; }

// The brush is read pixel by pixel in FillSpan, so it applies to the next fill.
void Canvas::SetBrush(BrushStyle style, uint16_t pixel) {
  brushStyle_ = style;
  brushColor_ = pixel;
}

// In the one-pixel case the ends are truncated to int. Example (0,0) to (3,1): dx 3, dy -1, err 2;
// it plots (0,0), (1,0), (2,1) and stops at (3,1) without plotting it. A zero-length segment plots
// only when lastPixel is set. The wide case ignores lastPixel and covers both ends.
void Canvas::StrokeSegment(double x0, double y0, double x1, double y1, bool lastPixel) {
  if (penNull_) return;
  if (penWidth_ <= 1) {
    // One-pixel line, Bresenham; the end point is left out unless asked for.
    int ax = int(x0), ay = int(y0);
    const int bx = int(x1), by = int(y1);
    const int dx = std::abs(bx - ax), dy = -std::abs(by - ay);
    const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    int err = dx + dy;
    while (!(ax == bx && ay == by)) {
      Plot(ax, ay, penColor_);
      const int e2 = 2 * err;
      if (e2 >= dy) { err += dy; ax += sx; }
      if (e2 <= dx) { err += dx; ay += sy; }
    }
    if (lastPixel) Plot(bx, by, penColor_);
    return;
  }
  // A wide pen: every pixel whose centre lies within half the width of the segment.
  const double r = penWidth_ / 2.0;
  const int left = int(std::floor(std::min(x0, x1) - r)), right = int(std::ceil(std::max(x0, x1) + r));
  const int top = int(std::floor(std::min(y0, y1) - r)), bottom = int(std::ceil(std::max(y0, y1) + r));
  const int cl = std::max(left, clip_.left), cr = std::min(right, clip_.right - 1);
  const int ct = std::max(top, clip_.top), cb = std::min(bottom, clip_.bottom - 1);
  const double vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
  for (int y = ct; y <= cb; ++y) {
    for (int x = cl; x <= cr; ++x) {
      double t = len2 > 0 ? ((x - x0) * vx + (y - y0) * vy) / len2 : 0.0;
      t = std::clamp(t, 0.0, 1.0);
      const double ex = x0 + t * vx - x, ey = y0 + t * vy - y;
      if (ex * ex + ey * ey <= r * r) Plot(x, y, penColor_);
    }
  }
}

void Canvas::Line(int x0, int y0, int x1, int y1) { StrokeSegment(x0, y0, x1, y1, false); }

// The span is half-open and empty when x1 <= x0; clipping is left to the caller and Plot.
void Canvas::FillSpan(int y, int x0, int x1) {
  if (brushStyle_ == BrushStyle::Hollow) return;
  for (int x = x0; x < x1; ++x) {
    if (brushStyle_ == BrushStyle::Solid) {
      Plot(x, y, brushColor_);
      continue;
    }
    // diagonal cross hatch, an 8x8 pattern from the surface's origin
    const int px = x & 7, py = y & 7;
    if (px == py || px == 7 - py)
      Plot(x, y, brushColor_);
    else if (!transparent_)
      Plot(x, y, backColor_);
  }
}

// Each row is sampled at its centre, y + 0.5. An edge counts only when the sample lies in [lower
// end, upper end). A vertex shared by two edges is then met once, and horizontal edges never.
void Canvas::FillArea(const std::vector<double>& xs, const std::vector<double>& ys,
                             bool withBrush, uint16_t solid) {
  const size_t n = xs.size();
  if (n < 3 || !surface_) return;
  const double minY = *std::min_element(ys.begin(), ys.end());
  const double maxY = *std::max_element(ys.begin(), ys.end());
  const int y0 = std::max(clip_.top, int(std::floor(minY)));
  const int y1 = std::min(clip_.bottom - 1, int(std::ceil(maxY)));
  std::vector<double> cross;
  for (int y = y0; y <= y1; ++y) {
    const double sy = y + 0.5;
    cross.clear();
    for (size_t i = 0; i < n; ++i) {
      const size_t j = (i + 1) % n;
      const double ya = ys[i], yb = ys[j];
      if ((ya <= sy && yb > sy) || (yb <= sy && ya > sy))
        cross.push_back(xs[i] + (sy - ya) * (xs[j] - xs[i]) / (yb - ya));
    }
    std::sort(cross.begin(), cross.end());
    for (size_t k = 0; k + 1 < cross.size(); k += 2) {  // alternate rule
      // Pixel x is filled when its centre x + 0.5 lies between the crossings. Crossings 2.0 and
      // 5.0 give a = 2 and b = 5, pixels 2 to 4; a 0..4 square fills 4 × 4 pixels.
      const int a = std::max(clip_.left, int(std::ceil(cross[k] - 0.5)));
      const int b = std::min(clip_.right, int(std::ceil(cross[k + 1] - 0.5)));
      if (withBrush)
        FillSpan(y, a, b);
      else
        for (int x = a; x < b; ++x) Plot(x, y, solid);
    }
  }
}

// Example (0,0,4,3) without a pen: the fill covers x 0..2 and y 0..1. With a pen it covers 4 × 3,
// and the outline goes over it on x 0 and 3, y 0 and 2.
void Canvas::FillRect(const Rect& rect) {
  int left = rect.left, top = rect.top, right = rect.right, bottom = rect.bottom;
  if (left > right) std::swap(left, right);
  if (top > bottom) std::swap(top, bottom);
  // Without a pen the filled area is one pixel smaller on the right and bottom.
  const int fillRight = penNull_ ? right - 1 : right, fillBottom = penNull_ ? bottom - 1 : bottom;
  for (int y = std::max(top, clip_.top); y < std::min(fillBottom, clip_.bottom); ++y)
    FillSpan(y, std::max(left, clip_.left), std::min(fillRight, clip_.right));
  if (penNull_ || right - left < 1 || bottom - top < 1) return;
  const int r = right - 1, b = bottom - 1;
  // The loops include both ends, so the corners are drawn. StrokeSegment with lastPixel false
  // would leave them out.
  if (penWidth_ <= 1) {
    for (int x = left; x <= r; ++x) { Plot(x, top, penColor_); Plot(x, b, penColor_); }
    for (int y = top; y <= b; ++y) { Plot(left, y, penColor_); Plot(r, y, penColor_); }
    return;
  }
  // Each stroke is centred on the inner edge, so a wide pen reaches r pixels outside the rectangle
  // and rounds its corners.
  StrokeSegment(left, top, r, top, true);
  StrokeSegment(r, top, r, b, true);
  StrokeSegment(r, b, left, b, true);
  StrokeSegment(left, b, left, top, true);
}

void Canvas::FillPolygon(const Point* points, int count) {
  // Two points stroke only the line there and back, since FillArea needs at least three. The fill
  // comes first so the outline lies over it.
  if (!points || count < 2) return;
  std::vector<double> xs(static_cast<size_t>(count)), ys(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    xs[size_t(i)] = points[i].x;
    ys[size_t(i)] = points[i].y;
  }
  FillArea(xs, ys, true, 0);
  for (int i = 0; i < count; ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % count];
    StrokeSegment(a.x, a.y, b.x, b.y, false);
  }
}

void Canvas::Curve(const Point* points, int count) {
  // Segments share end points. The step count is the control-polygon length over 3, kept within 4
  // to 1024: (0,0),(30,0),(60,0),(90,0) gives 30 steps. The last step lands exactly on p3, and
  // repeated rounded points are skipped.
  if (!points || count < 4 || (count - 1) % 3 != 0) return;
  for (int s = 0; s + 3 < count; s += 3) {
    const Point p0 = points[s], p1 = points[s + 1], p2 = points[s + 2], p3 = points[s + 3];
    const double span = std::hypot(p1.x - p0.x, p1.y - p0.y) + std::hypot(p2.x - p1.x, p2.y - p1.y) +
                        std::hypot(p3.x - p2.x, p3.y - p2.y);
    const int steps = std::clamp(int(span / 3.0), 4, 1024);
    int px = p0.x, py = p0.y;
    for (int i = 1; i <= steps; ++i) {
      const double t = double(i) / steps, u = 1.0 - t;
      const double x = u * u * u * p0.x + 3 * u * u * t * p1.x + 3 * u * t * t * p2.x + t * t * t * p3.x;
      const double y = u * u * u * p0.y + 3 * u * u * t * p1.y + 3 * u * t * t * p2.y + t * t * t * p3.y;
      const int ix = i == steps ? p3.x : int(std::lround(x));
      const int iy = i == steps ? p3.y : int(std::lround(y));
      if (ix == px && iy == py) continue;
      StrokeSegment(px, py, ix, iy, false);
      px = ix;
      py = iy;
    }
  }
}

bool Canvas::ReadPixel(int x, int y, uint16_t& pixel) const {
  // Checked against the surface, not the clip.
  if (!surface_ || x < 0 || y < 0 || x >= surface_->width || y >= surface_->height) return false;
  pixel = surface_->Row(y)[x];
  return true;
}

// Goes through the same Plot as every other drawing.
void Canvas::WritePixel(int x, int y, uint16_t pixel) { Plot(x, y, pixel); }

// Limited by the clip only, which lies inside the surface. A reversed rectangle inverts nothing.
void Canvas::Invert(const Rect& r) {
  if (!surface_) return;
  for (int y = std::max(r.top, clip_.top); y < std::min(r.bottom, clip_.bottom); ++y) {
    uint16_t* row = surface_->Row(y);
    for (int x = std::max(r.left, clip_.left); x < std::min(r.right, clip_.right); ++x)
      row[x] = uint16_t(~row[x]);
  }
}

}  // namespace platform
