#pragma once
// Text painted into pictures, rendered with FreeType from the installed IPA fonts.
#include <string>

#include "canvas.h"

namespace assetgen {

enum class Face { Gothic, Mincho };

struct TextStyle {
  Face face = Face::Gothic;
  int px = 16;             // pixel height (em size)
  float embolden = 0;      // extra stroke in pixels
  bool mono = false;       // hinted one-bit glyphs (small sizes)
  float spacing = 0;       // extra advance between characters
};

// Renders UTF-8 text into a coverage mask. x is the pen start, y the baseline.
// Returns the advance width. Without a usable font nothing is drawn and 0 returned.
float DrawText(Mask& m, const std::string& utf8, float x, float y, const TextStyle& st);
float MeasureText(const std::string& utf8, const TextStyle& st);
// Draws text centred on cx.
float DrawTextCentred(Mask& m, const std::string& utf8, float cx, float y, const TextStyle& st);

}  // namespace assetgen
