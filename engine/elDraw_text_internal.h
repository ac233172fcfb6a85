#pragma once
// What the text and the double-size text share: opening the font described by FontSpec on a
// work surface, closing it, keeping colours off the black colour key, and the line-start rule.
#include <cstdint>
#include <string_view>

#include "platform/surface.h"

namespace elDraw::textwork {

// Makes TextFont from FontSpec and opens it on the surface as TextDC, keeping the font it
// replaced in SavedFont.
void OpenFontOn(platform::Surface* surface);
// Puts SavedFont back into TextDC and lets go of TextDC, TextFont and SavedFont.
void CloseFont();
// A colour with each of red, green and blue below 16 becomes 0x101010: pure black is the
// colour key of the text work surfaces.
uint32_t LiftOffBlack(uint32_t color);
// True for a character that may not begin a line (LineStartForbidden).
bool IsLineStartForbidden(std::string_view ch);

}  // namespace elDraw::textwork
