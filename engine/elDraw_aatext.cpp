// Anti-aliased double-size text: each line segment is drawn twice as large on the
// FontBufferSlot surface and halved onto FontSlot with a 3 x 3 sampling that softens the
// glyph edges against the back buffer, then copied to the back buffer.
#include "engine/elDraw_aatext.h"

#include <algorithm>
#include <string_view>

#include "engine/elDraw.h"
#include "engine/elDraw_text_internal.h"
#include "engine/elSystem.h"

namespace elDraw {

using textwork::CloseFont;
using textwork::IsLineStartForbidden;
using textwork::LiftOffBlack;
using textwork::OpenFontOn;

namespace {

// Opens the font on the double-size work surface, background transparent.
void OpenBig() {
  OpenFontOn(ObjectSurface(FontBufferSlot));
  TextDC->SetBackTransparent(true);
}

void FillBigSpec(int height) {
  FontHeight = height * 2;
  FontSpecRecord& s = *FontSpec;
  s.weight = 400;
  s.escapement = 0;
  s.width = 0;
  s.height = FontHeight;
  s.italic = 0;
  s.underline = 0;
}

int Even(int v) { return v + (v & 1); }

}  // namespace

void SetBigFont(int kind, int height) {
  if (!FontSpec) return;
  if (kind == 0) FontSpec->face = platform::MinchoFace;
  if (kind == 1) FontSpec->face = platform::GothicFace;
  FillBigSpec(height);
  FontSpec->charSet = 128;
  CloseFont();
  OpenBig();
}

void SetBigFontByName(const std::string& face, int height) {
  if (!FontSpec) return;
  FontSpec->face = face.substr(0, 31);
  FillBigSpec(height);
  FontSpec->charSet = 128;
  for (int i = 0; i < FontCount; ++i) {
    if (FontList[i].name == face) {
      FontSpec->charSet = FontList[i].charSet;
      break;
    }
  }
  CloseFont();
  OpenBig();
}

void EndBigFont() { CloseFont(); }

void BigTextBox(int x, int y, int right, int bottom, const std::string& text, uint16_t flags) {
  if (!FontSpec) return;
  // Both text surfaces cleared, the font opened on the double-size one.
  ClearObject(FontSlot);
  CloseFont();
  ClearObject(FontBufferSlot);
  OpenBig();
  // The pen at the box's corner, an empty segment; ink and shadow kept off pure black, the
  // colour key of the copy.
  int curX = x, curY = y, lineW = 0;
  int lineH = (flags & TextSpacingMask) + FontHeight;
  TextColorValue = LiftOffBlack(TextColorValue);
  TextBackColor = LiftOffBlack(TextBackColor);
  const uint16_t ink = ColorToPixel(TextColorValue), shade = ColorToPixel(TextBackColor);
  const int sideX = (flags & TextBoldSide) ? 1 : 0, downY = (flags & TextBoldDown) ? 1 : 0;
  // Box 0 grows to hold everything drawn; the characters' boxes follow from 1 on.
  CharBoxes[0] = {x, y, x, y};
  CharBoxCount = 1;
  // Flushing a segment: drawn at double size from the left of FontBufferSlot, it is halved
  // into FontSlot at the pen (cut at the box's bottom).
  const auto halve = [&] {
    CloseFont();
    int h2 = lineH;
    if (curY + lineH / 2 > bottom) h2 -= 2 * (curY + lineH / 2 - bottom);
    CharBoxes[0].right = std::max(CharBoxes[0].right, curX + lineW / 2);
    CharBoxes[0].bottom = std::max(CharBoxes[0].bottom, curY + h2 / 2);
    HalveText(curX, curY, 0, 0, lineW, h2);
  };
  // One character (code point) at a time, drawn into the segment at double size.
  size_t pos = 0;
  while (pos < text.size()) {
    if (CharBoxCount >= CharBoxLimit) break;  // the table is full: the rest is not laid out
    char32_t cp;
    const size_t next = platform::NextCodePoint(text, pos, cp);
    const std::string_view ch(text.data() + pos, next - pos);
    const bool newline = cp == '\n';
    platform::Canvas& canvas = *TextDC;
    // The character with its shadow and bold copies.
    if (!newline) {
      if (flags & TextShadow) {
        canvas.SetTextColor(shade);
        canvas.DrawText(lineW + 2 + sideX, 2 + downY, ch);
      }
      canvas.SetTextColor(ink);
      canvas.DrawText(lineW, 0, ch);
      if (sideX) {
        canvas.DrawText(lineW + 1, 0, ch);
        if (downY) canvas.DrawText(lineW + 1, 1, ch);
      }
      if (downY) canvas.DrawText(lineW, 1, ch);
    }
    // Its size at double size, rounded up to even so that it halves whole.
    int w = 0, h = 0;
    if (!newline) {
      const platform::TextSize e = canvas.MeasureText(ch);
      w = Even(e.width);
      h = Even(e.height);
      if (flags & TextShadow) {
        w += 2;
        h += 2;
      }
      w += sideX;
      h += downY;
    }
    // Its box on screen, at half the segment's width from the pen.
    CharBoxes[CharBoxCount++] = {curX + lineW / 2, curY, curX + lineW / 2 + w / 2, curY + h / 2};
    lineW += w;
    lineH = std::max(lineH, h);
    // Past the right edge, past the work surface's width or at a line end the segment is
    // flushed, and the character is taken again on the next line unless it stays.
    const bool pastRight = curX + lineW / 2 >= right;
    if (!(pastRight || lineW >= ScreenWidth || newline)) {
      pos = next;
      continue;
    }
    CharBoxCount--;
    // A character alone in its segment that taking again would not move to a fresh line
    // (it is already at the line's start, or the segment only ran out of work surface)
    // could never fit: it stays, overhanging, like a character that may not begin a line.
    const bool alone = lineW == w && (curX == x || curX + w / 2 < right);
    const bool stays = newline || (pastRight && IsLineStartForbidden(ch)) || alone;
    if (!stays) lineW -= w;
    halve();
    ClearObject(FontBufferSlot);
    OpenBig();
    curX += lineW / 2;
    if (curX + w / 2 >= right || newline) {
      curX = x;
      curY += std::max(1, lineH / 2);
    }
    if (stays) pos = next;
    lineW = 0;
    lineH = (flags & TextSpacingMask) + FontHeight;
    if (curY >= bottom) break;
  }
  // The last segment.
  if (lineW != 0) {
    halve();
    OpenBig();
  }
  // The laid-out text goes to the back buffer (unless only the layout was asked for).
  if (LayoutCopy == 1) {
    const CharBox& b = CharBoxes[0];
    Put(b.left, b.top, FontSlot, b.left, b.top, b.right, b.bottom);
  }
  // The font stays open on FontBufferSlot for EndBigFont; the typewriter reveal starts over.
  RevealCount = 0;
  RevealTimer = 0.0f;
  LayoutCopy = 1;
}

void LayoutBigTextBox(int x, int y, int right, int bottom, const std::string& text,
                      uint16_t flags) {
  LayoutCopy = 0;
  BigTextBox(x, y, right, bottom, text, flags);
}

int HalveText(int x, int y, int sourceLeft, int sourceTop, int sourceRight, int sourceBottom) {
  // Half the source's size, clipped to the play area (the source moving twice as far).
  int64_t w = (int64_t(sourceRight) - sourceLeft) >> 1, h = (int64_t(sourceBottom) - sourceTop) >> 1;
  int64_t dx = x, dy = y, sx = sourceLeft, sy = sourceTop;
  const platform::Rect& a = PlayArea;
  if (dx + w > a.right) w = a.right - dx;
  if (dy + h > a.bottom) h = a.bottom - dy;
  if (dx < a.left) {
    const int64_t d = a.left - dx;
    dx = a.left;
    w -= d;
    sx += 2 * d;
  }
  if (dy < a.top) {
    const int64_t d = a.top - dy;
    dy = a.top;
    h -= d;
    sy += 2 * d;
  }
  if (w < 0 || h < 0) return 1;
  platform::Surface* big = ObjectSurface(FontBufferSlot);
  platform::Surface* out = ObjectSurface(FontSlot);
  platform::Surface* back = BackBufferSurface();
  platform::LockedPixels bp, op, kp;
  if (big == nullptr || !platform::Lock(*big, bp)) return 0;
  if (out == nullptr || !platform::Lock(*out, op)) {
    platform::Unlock(*big);
    return 0;
  }
  if (back == nullptr || !platform::Lock(*back, kp)) {
    platform::Unlock(*big);
    platform::Unlock(*out);
    return 0;
  }
  // Only destination pixels inside the output surface can be written.
  const int64_t rows = std::min<int64_t>(h, int64_t(op.height) - dy);
  const int64_t cols = std::min<int64_t>(w, int64_t(op.width) - dx);
  const int64_t r0 = std::max<int64_t>(0, -dy), c0 = std::max<int64_t>(0, -dx);
  const int64_t areaRight = sx + 2 * w, areaBottom = sy + 2 * h;  // the doubled area
  auto channels = [](uint16_t p, int& r, int& g, int& b) {
    r = (p >> RedPos) & 31;
    g = (p >> GreenPos) & 31;
    b = (p >> BluePos) & 31;
  };
  for (int64_t r = r0; r < rows; ++r) {
    for (int64_t c = c0; c < cols; ++c) {
      const int64_t cx = sx + 2 * c, cy = sy + 2 * r;
      int n = 0, sumR = 0, sumG = 0, sumB = 0;
      for (int64_t j = cy - 1; j <= cy + 1; ++j) {
        if (j < sy || j >= areaBottom || j < 0 || j >= bp.height) continue;
        for (int64_t i = cx - 1; i <= cx + 1; ++i) {
          if (i < sx || i >= areaRight || i < 0 || i >= bp.width) continue;
          const uint16_t p = bp.pixels[j * bp.pitch + i];
          if (p == 0) continue;
          int pr, pg, pb;
          channels(p, pr, pg, pb);
          ++n;
          sumR += pr;
          sumG += pg;
          sumB += pb;
        }
      }
      if (n == 0) continue;
      const int64_t X = dx + c, Y = dy + r;
      sumR += 31;
      sumG += 31;
      sumB += 31;
      if (n < 8) {
        int kr = 0, kg = 0, kb = 0;
        if (X >= 0 && Y >= 0 && X < kp.width && Y < kp.height)
          channels(kp.pixels[Y * kp.pitch + X], kr, kg, kb);
        sumR += kr * (8 - n);
        sumG += kg * (8 - n);
        sumB += kb * (8 - n);
      }
      op.pixels[Y * op.pitch + X] = uint16_t(std::min(sumR >> 3, 31) << RedPos |
                                             std::min(sumG >> 3, 31) << GreenPos |
                                             std::min(sumB >> 3, 31) << BluePos);
    }
  }
  platform::Unlock(*big);
  platform::Unlock(*out);
  platform::Unlock(*back);
  return 1;
}

}  // namespace elDraw
