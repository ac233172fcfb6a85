/*
 * Renders and measures UTF-8 text through FreeType into a coverage mask. A process-wide Library
 * loads each face on first use, trying the fixed paths in order and then a fontconfig match, and
 * caches the result, including failure, so each face is looked up once. Run does both jobs: with a
 * mask it rasterises each glyph and keeps the larger coverage per pixel, and with null it only
 * sums advances. A mutex inside Run lets one caller through at a time, and DrawTextCentred
 * measures first, then draws from the rounded left edge.
 */
#include "text.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <fontconfig/fontconfig.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <mutex>
#include <vector>

namespace assetgen {

namespace {

// Fixed places first, so that the bytes never depend on what a font lookup prefers today.
const char* const kGothicPaths[] = {
    "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-gothic.ttf",
    "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
    "/usr/share/fonts/truetype/ipafont-gothic/ipag.ttf",
};
const char* const kMinchoPaths[] = {
    "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf",
    "/usr/share/fonts/truetype/fonts-japanese-mincho.ttf",
    "/usr/share/fonts/opentype/ipafont-mincho/ipamp.ttf",
    "/usr/share/fonts/truetype/ipafont-mincho/ipam.ttf",
};

// Returns an empty string if fontconfig fails to start, the name does not parse or no file
// matches. Both patterns are destroyed on every path after creation.
std::string LookupFontconfig(const char* family) {
  std::string out;
  if (!FcInit()) return out;
  FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(family));
  if (!pat) return out;
  FcConfigSubstitute(nullptr, pat, FcMatchPattern);
  FcDefaultSubstitute(pat);
  FcResult res;
  FcPattern* match = FcFontMatch(nullptr, pat, &res);
  if (match) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file)
      out = reinterpret_cast<const char*>(file);
    FcPatternDestroy(match);
  }
  FcPatternDestroy(pat);
  return out;
}

struct Library {
  FT_Library lib = nullptr;
  std::map<Face, FT_Face> faces;
  std::map<Face, std::string> paths;
  Library() {
    if (FT_Init_FreeType(&lib)) lib = nullptr;
  }
  ~Library() {
    for (auto& [k, f] : faces)
      if (f) FT_Done_Face(f);
    if (lib) FT_Done_FreeType(lib);
  }
  // A null face and an empty path are cached too, so a missing font is reported once and never
  // searched for again.
  FT_Face Get(Face which) {
    auto it = faces.find(which);
    if (it != faces.end()) return it->second;
    FT_Face face = nullptr;
    std::string path;
    if (lib) {
      const auto& list = which == Face::Gothic ? kGothicPaths : kMinchoPaths;
      for (const char* p : list)
        if (std::filesystem::exists(p)) {
          path = p;
          break;
        }
      // fontconfig is asked only when none of the fixed paths exist.
      if (path.empty()) path = LookupFontconfig(which == Face::Gothic ? "IPAGothic" : "IPAMincho");
      // FT_New_Face returns nonzero on error; the face is then reset so the warning below fires.
      if (!path.empty() && FT_New_Face(lib, path.c_str(), 0, &face)) face = nullptr;
      if (!face) {
        std::fprintf(stderr, "assetgen: no font for %s text; pictures will lack it\n",
                     which == Face::Gothic ? "gothic" : "mincho");
        path.clear();
      }
    }
    faces[which] = face;
    paths[which] = path;
    return face;
  }
};

Library& Lib() {
  static Library l;
  return l;
}

// The sequence length comes from the lead byte and its payload bits are shifted in six at a time.
// For example, 0xC3 0xA9 gives (0x03 << 6) | 0x29 = 0xE9. A sequence cut short at the end uses
// only the bytes present.
std::vector<uint32_t> Decode(const std::string& s) {
  std::vector<uint32_t> out;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    uint32_t cp;
    int n;
    if (c < 0x80) cp = c, n = 1;
    else if ((c >> 5) == 6) cp = c & 0x1F, n = 2;
    else if ((c >> 4) == 14) cp = c & 0x0F, n = 3;
    else cp = c & 0x07, n = 4;
    for (int k = 1; k < n && i + k < s.size(); ++k) cp = (cp << 6) | (s[i + k] & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

float Run(Mask* m, const std::string& utf8, float x, float y, const TextStyle& st) {
  // One FreeType library and its faces are shared by every picture: one caller at a time.
  static std::mutex lock;
  std::lock_guard<std::mutex> hold(lock);
  FT_Face face = Lib().Get(st.face);
  if (!face) return 0;
  // A width of 0 tells FreeType to use the same value as the height.
  FT_Set_Pixel_Sizes(face, 0, FT_UInt(st.px));
  float pen = x;
  for (uint32_t cp : Decode(utf8)) {
    FT_Int32 flags = st.mono ? (FT_LOAD_TARGET_MONO) : (FT_LOAD_NO_HINTING);
    if (FT_Load_Char(face, cp, flags)) continue;
    FT_GlyphSlot g = face->glyph;
    if (st.embolden > 0 && g->format == FT_GLYPH_FORMAT_OUTLINE)
      FT_Outline_Embolden(&g->outline, FT_Pos(st.embolden * 64));
    // advance.x is in 26.6 units. For example, 768 / 64 = 12 px, and with embolden 1 and spacing
    // 0.5 the pen moves 13.5 px.
    float adv = g->advance.x / 64.f + st.embolden + st.spacing;
    if (m) {
      // Place the outline at the sub-pixel pen position, then render.
      if (!st.mono && g->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Only the fractional part is applied as an outline shift; the integer part goes into ox
        // through floor. With pen = 10.4 the outline moves 25 units and ox starts from 10.
        float fx = pen - std::floor(pen);
        FT_Outline_Translate(&g->outline, FT_Pos(fx * 64), 0);
      }
      // If rendering fails, the pen still advances, so later glyphs keep their places.
      if (FT_Render_Glyph(g, st.mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL)) {
        pen += adv;
        continue;
      }
      const FT_Bitmap& bm = g->bitmap;
      int ox = int(std::floor(pen)) + g->bitmap_left;
      int oy = int(std::lround(y)) - g->bitmap_top;
      for (unsigned r = 0; r < bm.rows; ++r)
        for (unsigned c = 0; c < bm.width; ++c) {
          float v;
          const unsigned char* row = bm.buffer + int(r) * bm.pitch;
          if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
            v = (row[c >> 3] & (0x80 >> (c & 7))) ? 1.f : 0.f;
          else
            v = row[c] / 255.f;
          int px = ox + int(c), py = oy + int(r);
          // Pixels outside the mask or with no coverage are skipped, and max keeps overlapping
          // glyph edges from adding up past their coverage.
          if (px < 0 || py < 0 || px >= m->w() || py >= m->h() || v <= 0) continue;
          float& d = m->ref(px, py);
          d = std::max(d, v);
        }
    }
    pen += adv;
  }
  // Returns the distance the pen moved, which is the measured width when m is null.
  return pen - x;
}

}  // namespace

float DrawText(Mask& m, const std::string& utf8, float x, float y, const TextStyle& st) {
  return Run(&m, utf8, x, y, st);
}
float MeasureText(const std::string& utf8, const TextStyle& st) {
  return Run(nullptr, utf8, 0, 0, st);
}
float DrawTextCentred(Mask& m, const std::string& utf8, float cx, float y, const TextStyle& st) {
  // Measuring and drawing each take the lock separately. The left edge is rounded to a whole
  // pixel: with cx = 100 and w = 45 it becomes round(77.5) = 78, so no sub-pixel shift is applied.
  float w = MeasureText(utf8, st);
  return DrawText(m, utf8, std::round(cx - w / 2), y, st);
}

}  // namespace assetgen
