#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/text.h"

// Fonts and text (the font description, the font list, text output, wrapped boxes, the
// engine's own text-box layout with its line-start rules and the typewriter reveal), the 2D
// primitives, the debug text and the frame-rate overlay.
//
// Colours are 0x00BBGGRR values. Text is UTF-8; a "character" is one code point.
namespace elDraw {

// ---------------------------------------------------------------- fonts and text
// One font description, from which every text operation makes its font.
struct FontSpecRecord {
  int32_t height = 0;
  int32_t width = 0;        // always 0
  int32_t escapement = 0;   // tenths of a degree
  int32_t orientation = 0;  // stays 0
  int32_t weight = 0;
  uint8_t italic = 0;
  uint8_t underline = 0;
  uint8_t charSet = 0;
  std::string face;         // up to 32 bytes
};
// Made by InitFont, dropped by FreeFont; the text operations do nothing without it.
inline std::optional<FontSpecRecord> FontSpec;
inline int32_t FontHeight = 0;
inline uint32_t TextColorValue = 0;
inline uint32_t TextBackColor = 0;

// The drawing context text goes to while a font is open (the back buffer's between SetFont
// and EndFont), the font made from FontSpec, and the font it replaced.
inline std::optional<platform::Canvas> TextDC;
inline std::shared_ptr<platform::Font> TextFont;
inline std::shared_ptr<platform::Font> SavedFont;

constexpr int FontListSize = 200;
struct FontListEntry {
  std::string name;  // face name (up to 35 bytes)
  int32_t kind = -1; // -1 empty; 1 Japanese (set 128); 3 symbol (set 2); 2 any other
  uint8_t charSet = 0;
};
inline FontListEntry FontList[FontListSize];
inline int32_t FontCount = 0;

constexpr int CharBoxLimit = 3200;
struct CharBox {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};
// Entry 0: the bounding box of the last laid-out text; 1 .. CharBoxCount-1: its characters.
inline CharBox CharBoxes[CharBoxLimit];
inline int32_t CharBoxCount = 0;
inline int32_t LayoutCopy = 1;
inline int32_t RevealCount = 0;
inline float RevealTimer = 0.0f;

// Characters that may not begin a line: they hang at the end of the line instead.
constexpr int LineStartForbiddenCount = 15;
inline constexpr const char* LineStartForbidden[LineStartForbiddenCount] = {
    "、", "。", "，", "．", "・", "…", "‥", "”", "’", "（", "」", ",", ".", "　", " "};

// Flags of the text boxes: bits 0-7 extra line spacing, then shadow and emboldening.
constexpr uint16_t TextSpacingMask = 0xFF;
constexpr uint16_t TextShadow = 0x100;
constexpr uint16_t TextBoldSide = 0x200;
constexpr uint16_t TextBoldDown = 0x400;

int InitFont();
void FreeFont();
void SetFont(int kind, int height, int angle, int weight, int italic, int underline);
void SetFontByName(const std::string& face, int height, int angle, int weight, int italic,
                   int underline);
void EndFont();
void TextColor(uint32_t text, uint32_t background, int transparent);
void Text(int x, int y, const std::string& text);
void DrawText(int left, int top, int right, int bottom, const std::string& text, int align);
int MeasureText(int left, int top, int right, int bottom, const std::string& text);
void TextBox(int x, int y, int right, int bottom, const std::string& text, uint16_t flags);
void LayoutTextBox(int x, int y, int right, int bottom, const std::string& text,
                   uint16_t flags);
int RevealText(float seconds);

// ---------------------------------------------------------------- primitives and overlays
struct DrawPoint {
  int32_t x = 0, y = 0;
};

// The back buffer's drawing context between GetDC and ReleaseDC.
inline std::optional<platform::Canvas> DrawDC;

inline int32_t FpsFrames = 0;
inline float FpsValue = 0.0f;
inline float FpsMax = 0.0f;
inline float FpsMin = 999.9f;
// The end of the overlay's current period is elSystem::FpsClockStart.

void DebugText(int x, int y, const std::string& text);
void DebugFormat(int x, int y, const char* format, ...) __attribute__((format(printf, 3, 4)));
void ShowFps();
void GetDC();
void ReleaseDC();
void GetPixel(int x, int y, int& red, int& green, int& blue);
void SetPixel(int x, int y, uint32_t color);
void Line(int x1, int y1, int x2, int y2, uint32_t color, int width);
void Rect(int left, int top, int right, int bottom, uint32_t fillColor, uint32_t penColor,
          int penWidth);
void Polygon(const DrawPoint* points, int count, uint32_t color, uint32_t backColor,
             int penWidth, int style);
void Bezier(const DrawPoint* points, int count, uint32_t color, int width);

}  // namespace elDraw
