// elDraw's pixels, lines, rectangles, polygons and curves on the back buffer, the debug text
// and the frame-rate overlay.
#include <bit>
#include <cstdarg>
#include <cstdio>
#include <vector>

#include "engine/elDraw_screen.h"
#include "engine/elDraw_text.h"
#include "engine/elSystem.h"

namespace elDraw {

namespace {

// A pixel of the screen format as a colour 0x00BBGGRR, each channel widened by a shift as a
// 16-bit surface reads back (5-bit 31 reads 248, 6-bit 63 reads 252).
uint32_t PixelToColor(uint16_t p) {
  const auto channel = [p](uint32_t mask) -> uint32_t {
    if (mask == 0) return 0;
    const int shift = std::countr_zero(mask), bits = std::popcount(mask);
    const uint32_t v = (p & mask) >> shift;
    return bits >= 8 ? (v >> (bits - 8)) : (v << (8 - bits));
  };
  uint32_t rm = uint32_t(RedMask), gm = uint32_t(GreenMask), bm = uint32_t(BlueMask);
  if (rm == 0 && gm == 0 && bm == 0) rm = 0xF800, gm = 0x07E0, bm = 0x001F;
  return channel(rm) | channel(gm) << 8 | channel(bm) << 16;
}

// Each shape draws with a canvas of its own on the back buffer: pen and brush last one call.
struct ShapeCanvas {
  platform::Canvas canvas;
  ShapeCanvas() : canvas(BackBufferSurface()) {}
};

}  // namespace

void GetDC() { DrawDC.emplace(BackBufferSurface()); }

void ReleaseDC() { DrawDC.reset(); }

void DebugText(int x, int y, const std::string& text) {
  SetFont(1, 12, 0, 0, 0, 0);
  TextColor(0xFFFFFF, 0x800000, 0);  // white on navy, opaque
  Text(x, y, text);
  EndFont();
}

void DebugFormat(int x, int y, const char* format, ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  DebugText(x, y, buffer);
}

void ShowFps() {
  const uint32_t now = elSystem::TimeGetTime();
  if (int32_t(now - elSystem::FpsClockStart) >= 0) {
    FpsValue = float(FpsFrames) / 2.0f;
    if (FpsValue > FpsMax) FpsMax = FpsValue;
    if (FpsValue > 0 && FpsValue < FpsMin) FpsMin = FpsValue;
    elSystem::FpsClockStart = now + 2000;
    FpsFrames = 0;
  }
  FpsFrames += 1;
  if (FpsFrames > 999) FpsFrames = 999;
  DebugFormat(0, 0, "%3.1f fps ( max %3.1f / min %3.1f )", double(FpsValue), double(FpsMax),
              double(FpsMin));
}

void GetPixel(int x, int y, int& red, int& green, int& blue) {
  ShapeCanvas s;
  uint16_t p = 0;
  // A point outside the surface reads as the invalid colour, every byte set.
  const uint32_t color = s.canvas.ReadPixel(x, y, p) ? PixelToColor(p) : 0xFFFFFFFFu;
  red = int(color & 0xFF);
  green = int((color >> 8) & 0xFF);
  blue = int((color >> 16) & 0xFF);
}

void SetPixel(int x, int y, uint32_t color) {
  ShapeCanvas s;
  s.canvas.WritePixel(x, y, ColorToPixel(color));
}

void Line(int x1, int y1, int x2, int y2, uint32_t color, int width) {
  ShapeCanvas s;
  s.canvas.SetPen(ColorToPixel(color), width);
  s.canvas.Line(x1, y1, x2, y2);
}

void Rect(int left, int top, int right, int bottom, uint32_t fillColor, uint32_t penColor,
          int penWidth) {
  ShapeCanvas s;
  s.canvas.SetBrush(platform::BrushStyle::Solid, ColorToPixel(fillColor));
  s.canvas.SetPen(ColorToPixel(penColor), penWidth);
  s.canvas.FillRect({left, top, right, bottom});
}

void Polygon(const DrawPoint* points, int count, uint32_t color, uint32_t backColor,
             int penWidth, int style) {
  if (!points || count <= 0) return;
  ShapeCanvas s;
  const uint16_t pixel = ColorToPixel(color);
  s.canvas.SetBrush(style == 0 ? platform::BrushStyle::Hollow : platform::BrushStyle::CrossHatch, pixel);
  s.canvas.SetPen(pixel, penWidth);
  s.canvas.SetBackTransparent(style == 2);
  s.canvas.SetBackColor(ColorToPixel(backColor));
  std::vector<platform::Point> pts(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) pts[size_t(i)] = {points[i].x, points[i].y};
  s.canvas.FillPolygon(pts.data(), count);
}

void Bezier(const DrawPoint* points, int count, uint32_t color, int width) {
  if (!points || count <= 0) return;
  ShapeCanvas s;
  s.canvas.SetPen(ColorToPixel(color), width);
  std::vector<platform::Point> pts(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) pts[size_t(i)] = {points[i].x, points[i].y};
  s.canvas.Curve(pts.data(), count);
}

}  // namespace elDraw
