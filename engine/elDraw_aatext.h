#pragma once
#include <cstdint>
#include <string>

// Double-size text: drawn at twice the height and halved with soft edges.
namespace elDraw {

// Text drawn at twice the height on the FontBufferSlot surface and halved onto the FontSlot
// surface with soft edges blended into what the back buffer shows there, then copied to the
// back buffer like TextBox (the same character boxes, so RevealText works on it too).
// Between SetBigFont and EndBigFont, TextDC draws on FontBufferSlot and FontHeight is twice
// the height asked for.
void SetBigFont(int kind, int height);
void SetBigFontByName(const std::string& face, int height);
void EndBigFont();
void BigTextBox(int x, int y, int right, int bottom, const std::string& text, uint16_t flags);
void LayoutBigTextBox(int x, int y, int right, int bottom, const std::string& text,
                      uint16_t flags);
// Halves the rectangle (sourceLeft, sourceTop)-(sourceRight, sourceBottom) of FontBufferSlot
// onto FontSlot at (x, y), clipped to PlayArea: each output pixel blends the lit samples of
// its 3 x 3 neighbourhood with the back buffer's pixel there. 0 when a surface cannot be
// locked, else 1.
int HalveText(int x, int y, int sourceLeft, int sourceTop, int sourceRight, int sourceBottom);

}  // namespace elDraw
