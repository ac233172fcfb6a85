#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/surface.h"

// Text and 2D drawing on a Surface: fonts by face name (FreeType through fontconfig, glyphs
// rendered monochrome so that nothing grey fringes them against a black colour key), text,
// its size, word-wrapped boxes, and pens, brushes, lines, rectangles, polygons, Bezier
// curves and pixels. Colours are pixel values of the surface (RGB565).
//
// The faces "標準ゴシック" and "標準明朝" are IPA Gothic and IPA Mincho. The face
// FixedMetricFace is built in: every printable ASCII character is a box half the cell height
// wide, every other character one cell height wide; it gives tests exact metrics.
namespace platform {

constexpr const char* GothicFace = "標準ゴシック";
constexpr const char* MinchoFace = "標準明朝";
constexpr const char* FixedMetricFace = "TvxFixedMetric";

struct FontDesc {
  std::string face;
  int height = 0;       // > 0: cell height (ascent + descent); < 0: em height; 0: 16-pixel cell
  int angle = 0;        // direction of the text, tenths of a degree anticlockwise
  int weight = 0;       // 0 or 400 regular, 700 bold (synthesised when the face has no bold)
  bool italic = false;  // synthesised as a slant when the face has no italic
  bool underline = false;
};

class Font;
// Makes a font; never null (an unknown face falls back to what fontconfig offers, and
// without any font file to the fixed-metric face). Fonts are cached by description.
std::shared_ptr<Font> MakeFont(const FontDesc& desc);
const FontDesc& FontDescription(const Font& font);
// Ascent, descent and cell height in pixels.
struct FontMetrics {
  int ascent = 0;
  int descent = 0;
  int height = 0;
};
FontMetrics GetFontMetrics(Font& font);

// What a face is for: Japanese text, symbols (its glyphs sit in the private use area), or
// any other text.
enum class FontScript { Other, Japanese, Symbol };

// The installed font faces, sorted by name. The two Japanese standard faces come first.
struct FontFace {
  std::string name;
  FontScript script = FontScript::Other;
};
std::vector<FontFace> ListFontFaces();
// Tests replace the list (nullptr: the installed faces again). The caller keeps the list.
void SetFontFaceListForTest(const std::vector<FontFace>* faces);

// ---- UTF-8 ----
// Decodes the code point at pos and returns the position after it. A malformed sequence
// yields U+FFFD and moves one byte on.
size_t NextCodePoint(std::string_view text, size_t pos, char32_t& codePoint);

struct Point {
  int x = 0, y = 0;
};
struct TextSize {
  int width = 0, height = 0;
};

// Hollow draws no inside; CrossHatch draws diagonal lines crossing every 8 pixels (the gaps
// take the background colour unless the background is transparent).
enum class BrushStyle { Solid, Hollow, CrossHatch };

enum class TextAlign { Left, Centre, Right };

// Drawing on a surface with a font, text and background colours, a background that is
// transparent or opaque, a pen and a brush. Everything it draws is clipped to the surface
// (and to the clip rectangle). A canvas on a null surface draws nothing.
class Canvas {
public:
  explicit Canvas(Surface* surface = nullptr);
  Surface* GetSurface() const { return surface_; }

  // Sets the font; returns the one it replaces (null at first: the default font is then the
  // 16-pixel Gothic).
  std::shared_ptr<Font> SetFont(std::shared_ptr<Font> font);
  void SetTextColor(uint16_t pixel) { textColor_ = pixel; }
  void SetBackColor(uint16_t pixel) { backColor_ = pixel; }
  // Transparent: text cells and hatch gaps are left untouched; opaque: filled with the
  // background colour. Opaque at first.
  void SetBackTransparent(bool transparent) { transparent_ = transparent; }
  uint16_t TextColor() const { return textColor_; }
  uint16_t BackColor() const { return backColor_; }

  // The text with the top-left of its first cell at (x, y).
  void DrawText(int x, int y, std::string_view text);
  // Width (the sum of the advances) and height (the cell height) of the text on one line.
  TextSize MeasureText(std::string_view text);
  // Text broken into lines ('\n' always; also at spaces and between non-ASCII characters
  // when a line would pass the right edge; a unit wider than the box keeps a line of its
  // own), each line aligned, drawn from the top and clipped to the rectangle. Returns the
  // height of the text.
  int DrawTextBox(const Rect& rect, std::string_view text, TextAlign align);
  // The height DrawTextBox would return; draws nothing.
  int MeasureTextBox(const Rect& rect, std::string_view text);

  // Pen: a solid line of the colour; width 1 or less is a one-pixel line that leaves out its
  // end point, wider is a stroke with round ends. SetNullPen draws no outlines.
  void SetPen(uint16_t pixel, int width);
  void SetNullPen();
  void SetBrush(BrushStyle style, uint16_t pixel);

  // A line with the pen from (x0, y0) to (x1, y1); a one-pixel pen leaves out the end point.
  void Line(int x0, int y0, int x1, int y1);
  // The rectangle filled with the brush and outlined with the pen on its inner edge (left to
  // right - 1, top to bottom - 1); a reversed rectangle is turned round. Without a pen the
  // filled area is one pixel smaller on the right and bottom.
  void FillRect(const Rect& rect);
  // Closed polygon, filled with the brush by the alternate (even-odd) rule, outlined with the
  // pen.
  void FillPolygon(const Point* points, int count);
  // Cubic Bezier segments through 1 + 3n points with the pen; other counts draw nothing.
  void Curve(const Point* points, int count);
  // False outside the surface.
  bool ReadPixel(int x, int y, uint16_t& pixel) const;
  void WritePixel(int x, int y, uint16_t pixel);
  // Inverts every bit of the pixels of the rectangle (twice restores them).
  void Invert(const Rect& rect);

  // Clip rectangle inside the surface (the whole surface at first).
  void SetClip(const Rect& rect);
  void ResetClip();

private:
  Font& CurrentFont();
  int LayOutTextBox(const Rect& rect, std::string_view text, TextAlign align, bool draw);
  void Plot(int x, int y, uint16_t pixel);
  void FillSpan(int y, int x0, int x1);  // brush over [x0, x1) of row y
  void StrokeSegment(double x0, double y0, double x1, double y1, bool lastPixel);
  // The area inside the polygon (alternate rule), with the brush or in one solid colour.
  void FillArea(const std::vector<double>& xs, const std::vector<double>& ys, bool withBrush,
                uint16_t solid);

  Surface* surface_;
  Rect clip_;
  std::shared_ptr<Font> font_;
  uint16_t textColor_ = 0;
  uint16_t backColor_ = 0xFFFF;
  bool transparent_ = false;
  bool penNull_ = false;
  uint16_t penColor_ = 0;
  int penWidth_ = 1;
  BrushStyle brushStyle_ = BrushStyle::Solid;
  uint16_t brushColor_ = 0xFFFF;
};

// ---- simple text for other parts of the program (message boxes, tools) ----

// Draws the UTF-8 text in the face at the given cell height, in one colour, transparent
// background, monochrome, with the top-left of its cell at (x, y). Returns its width.
int DrawString(Surface& surface, int x, int y, std::string_view text, const std::string& face,
               int pixelHeight, uint16_t pixel);
TextSize MeasureString(std::string_view text, const std::string& face, int pixelHeight);
// Word-wrapped into the rectangle; returns the height. With draw false only measures.
int DrawStringBox(Surface& surface, const Rect& rect, std::string_view text,
                  const std::string& face, int pixelHeight, uint16_t pixel, TextAlign align,
                  bool draw = true);

}  // namespace platform
