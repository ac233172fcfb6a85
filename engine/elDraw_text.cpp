// elDraw fonts and text: the font description and list, text output, wrapped boxes, the
// engine's own text-box layout with its line-start rules, and the typewriter reveal.
#include "engine/elDraw_text.h"

#include <algorithm>
#include <cstring>

#include "engine/elDraw_screen.h"
#include "engine/elDraw_text_internal.h"
#include "engine/elSystem.h"

namespace elDraw {

namespace {

platform::FontDesc DescFromSpec() {
  platform::FontDesc d;
  const FontSpecRecord& s = *FontSpec;
  d.face = s.face;
  d.height = s.height;
  d.angle = s.escapement;
  d.weight = s.weight;
  d.italic = s.italic != 0;
  d.underline = s.underline != 0;
  return d;
}

// Fills FontSpec from the size and style arguments the font setters share.
void FillSpec(int height, int angle, int weight, int italic, int underline) {
  FontSpecRecord& s = *FontSpec;
  FontHeight = height;
  s.weight = weight == 0 ? 400 : weight == 1 ? 700 : 0;
  s.escapement = angle * 10;
  s.width = 0;
  s.height = height;
  s.italic = uint8_t(italic);
  s.underline = uint8_t(underline);
}

void CopyFromFontSurface(const CharBox& b) {
  Put(b.left, b.top, FontSlot, b.left, b.top, b.right, b.bottom);
}

}  // namespace

namespace textwork {

void OpenFontOn(platform::Surface* surface) {
  TextFont = platform::MakeFont(DescFromSpec());
  TextDC.emplace(surface);
  SavedFont = TextDC->SetFont(TextFont);
}

void CloseFont() {
  if (TextDC) {
    TextDC->SetFont(SavedFont);
    TextDC.reset();
  }
  SavedFont.reset();
  TextFont.reset();
}

uint32_t LiftOffBlack(uint32_t color) {
  const uint32_t r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
  return (r < 16 && g < 16 && b < 16) ? 0x101010u : color;
}

bool IsLineStartForbidden(std::string_view ch) {
  for (const char* f : LineStartForbidden)
    if (ch == f) return true;
  return false;
}

}  // namespace textwork

using textwork::CloseFont;
using textwork::IsLineStartForbidden;
using textwork::LiftOffBlack;
using textwork::OpenFontOn;

int InitFont() {
  FontSpec.emplace();
  for (FontListEntry& e : FontList) e = FontListEntry{};
  GetDC();
  FontCount = 0;
  for (const platform::FontFace& face : platform::ListFontFaces()) {
    if (FontCount == FontListSize) break;
    FontListEntry& e = FontList[FontCount];
    e.name = face.name.substr(0, 35);
    e.kind = face.script == platform::FontScript::Japanese ? 1
             : face.script == platform::FontScript::Symbol ? 3
                                                           : 2;
    e.charSet = face.script == platform::FontScript::Japanese ? 128
                : face.script == platform::FontScript::Symbol ? 2
                                                              : 0;
    FontCount++;
  }
  ReleaseDC();
  LayoutCopy = 1;
  return 1;
}

void FreeFont() {
  CloseFont();
  FontSpec.reset();
}

void SetFont(int kind, int height, int angle, int weight, int italic, int underline) {
  if (!FontSpec) return;
  if (kind == 0) FontSpec->face = platform::MinchoFace;
  if (kind == 1) FontSpec->face = platform::GothicFace;
  FillSpec(height, angle, weight, italic, underline);
  FontSpec->charSet = 128;
  CloseFont();  // a font left open is closed rather than leaked
  OpenFontOn(BackBufferSurface());
}

void SetFontByName(const std::string& face, int height, int angle, int weight, int italic,
                   int underline) {
  if (!FontSpec) return;
  FontSpec->face = face.substr(0, 31);
  FillSpec(height, angle, weight, italic, underline);
  FontSpec->charSet = 128;
  for (int i = 0; i < FontCount; ++i) {
    if (FontList[i].name == face) {
      FontSpec->charSet = FontList[i].charSet;
      break;
    }
  }
  CloseFont();
  OpenFontOn(BackBufferSurface());
}

void EndFont() { CloseFont(); }

void TextColor(uint32_t text, uint32_t background, int transparent) {
  TextColorValue = text;
  TextBackColor = background;
  if (!TextDC) return;
  TextDC->SetTextColor(ColorToPixel(text));
  TextDC->SetBackColor(ColorToPixel(background));
  TextDC->SetBackTransparent(transparent != 0);
}

void Text(int x, int y, const std::string& text) {
  if (TextDC) TextDC->DrawText(x, y, text);
}

void DrawText(int left, int top, int right, int bottom, const std::string& text, int align) {
  if (!TextDC || align < 0 || align > 2) return;
  const platform::TextAlign how = align == 1   ? platform::TextAlign::Centre
                                 : align == 2 ? platform::TextAlign::Right
                                              : platform::TextAlign::Left;
  TextDC->DrawTextBox({left, top, right, bottom}, text, how);
}

int MeasureText(int left, int top, int right, int bottom, const std::string& text) {
  if (!TextDC) return 0;
  return TextDC->MeasureTextBox({left, top, right, bottom}, text);
}

void TextBox(int x, int y, int right, int bottom, const std::string& text, uint16_t flags) {
  if (!FontSpec) return;
  // The layout draws on the text work surface, the font moved over to it.
  CloseFont();
  ClearObject(FontSlot);
  OpenFontOn(ObjectSurface(FontSlot));
  TextDC->SetBackTransparent(true);
  // The pen starts at the box's corner; a line is at least the spacing plus the font high.
  int curX = x, curY = y;
  int lineHeight = (flags & TextSpacingMask) + FontHeight;
  // Colour 0 is transparent in the copy, so ink and shadow are kept off pure black.
  TextColorValue = LiftOffBlack(TextColorValue);
  TextBackColor = LiftOffBlack(TextBackColor);
  const uint16_t ink = ColorToPixel(TextColorValue), shade = ColorToPixel(TextBackColor);
  // Box 0 grows to hold everything drawn; the characters' boxes follow from 1 on.
  CharBoxes[0] = {x, y, x, y};
  CharBoxCount = 1;
  const auto draw = [&](std::string_view ch, int w, int h) {
    const int cx = curX - w, cy = curY;
    platform::Canvas& canvas = *TextDC;
    if (flags & TextShadow) {
      canvas.SetTextColor(shade);
      canvas.DrawText(cx + 1 + ((flags & TextBoldSide) ? 1 : 0), cy + 1 + ((flags & TextBoldDown) ? 1 : 0), ch);
    }
    canvas.SetTextColor(ink);
    canvas.DrawText(cx, cy, ch);
    if (flags & TextBoldSide) {
      canvas.DrawText(cx + 1, cy, ch);
      if (flags & TextBoldDown) canvas.DrawText(cx + 1, cy + 1, ch);
    }
    if (flags & TextBoldDown) canvas.DrawText(cx, cy + 1, ch);
    CharBoxes[0].right = std::max(CharBoxes[0].right, curX + w);
    CharBoxes[0].bottom = std::max(CharBoxes[0].bottom, curY + h);
  };
  // One character (code point) at a time: its box, then either onto this line or, past the
  // right edge or at a line end, onto the next.
  size_t pos = 0;
  while (pos < text.size()) {
    if (CharBoxCount >= CharBoxLimit) break;  // the table is full: the rest is not laid out
    char32_t cp;
    const size_t next = platform::NextCodePoint(text, pos, cp);
    const std::string_view ch(text.data() + pos, next - pos);
    const bool newline = cp == '\n';
    int w = 0, h = 0;
    if (!newline) {
      const platform::TextSize e = TextDC->MeasureText(ch);
      w = e.width;
      h = e.height;
      if (flags & TextShadow) { w += 1; h += 1; }
      if (flags & TextBoldSide) w += 1;
      if (flags & TextBoldDown) h += 1;
    }
    const bool lineStart = curX == x;
    CharBoxes[CharBoxCount++] = {curX, curY, curX + w, curY + h};
    curX += w;
    lineHeight = std::max(lineHeight, h);
    // A character wider than the whole box stays on a line of its own (overhanging) rather
    // than being taken again on every following line.
    if (newline || (curX > right && !lineStart)) {
      CharBoxCount--;
      bool retake = false;
      if (!newline && curX > right && IsLineStartForbidden(ch))
        draw(ch, w, h);  // hangs past the right edge
      else if (!newline)
        retake = true;
      curX = x;
      curY += lineHeight;
      if (!retake) pos = next;
      if (curY + lineHeight >= bottom) break;
      continue;
    }
    draw(ch, w, h);
    pos = next;
  }
  // The laid-out text goes to the back buffer (unless only the layout was asked for).
  CloseFont();
  if (LayoutCopy == 1) CopyFromFontSurface(CharBoxes[0]);
  // The font goes back to the back buffer, where the caller's EndFont closes it; the
  // typewriter reveal starts over.
  OpenFontOn(BackBufferSurface());
  RevealCount = 0;
  RevealTimer = 0.0f;
  LayoutCopy = 1;
}

void LayoutTextBox(int x, int y, int right, int bottom, const std::string& text,
                   uint16_t flags) {
  LayoutCopy = 0;
  TextBox(x, y, right, bottom, text, flags);
}

int RevealText(float seconds) {
  if (seconds == 0.0f || RevealCount > CharBoxCount) {
    CopyFromFontSurface(CharBoxes[0]);
    RevealCount = CharBoxCount + 1;
  } else {
    for (int i = 1; i < RevealCount && i < CharBoxLimit; ++i) CopyFromFontSurface(CharBoxes[i]);
  }
  if (RevealCount > CharBoxCount) return 1;
  RevealTimer += FrameTime;
  if (RevealTimer >= seconds) {
    if (RevealCount <= CharBoxCount) RevealCount += 1;
    RevealTimer = 0.0f;
  }
  return 0;
}

}  // namespace elDraw
