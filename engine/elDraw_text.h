#pragma once
// Fonts, text, primitives, debug text and the frame-rate overlay.
namespace elDraw {
int InitFont();
void FreeFont();
}  // namespace elDraw
