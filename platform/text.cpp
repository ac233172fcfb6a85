// Fonts and text on a Surface: FreeType glyphs found through fontconfig, rendered
// monochrome; text output, extents and word-wrapped boxes.
#include "platform/text.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <tuple>
#include <unordered_map>

namespace platform {

// ------------------------------------------------------------------ UTF-8

size_t NextCodePoint(std::string_view s, size_t pos, char32_t& cp) {
  // Decodes one UTF-8 code point at pos (which must be below s.size()) and returns where the next
  // one starts. A malformed lead byte, a truncated sequence, a bad continuation byte, an overlong
  // form, a surrogate or a value past U+10FFFF gives U+FFFD and advances one byte, so decoding
  // always moves on. Example: C3 A9 gives (0x03 << 6) | 0x29 = U+00E9 and pos + 2, while C0 80
  // decodes to 0, below min 0x80, and is rejected.
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char b0 = byte(pos);
  int extra = 0;
  char32_t value = 0;
  char32_t min = 0;
  if (b0 < 0x80) {
    cp = b0;
    return pos + 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    extra = 1; value = b0 & 0x1F; min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    extra = 2; value = b0 & 0x0F; min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    extra = 3; value = b0 & 0x07; min = 0x10000;
  } else {
    cp = 0xFFFD;
    return pos + 1;
  }
  // pos + extra is the last byte the sequence needs; if that is at or past the end, the sequence
  // is cut short.
  if (pos + extra >= s.size()) {
    cp = 0xFFFD;
    return pos + 1;
  }
  for (int i = 1; i <= extra; ++i) {
    const unsigned char b = byte(pos + i);
    if ((b & 0xC0) != 0x80) {
      cp = 0xFFFD;
      return pos + 1;
    }
    value = (value << 6) | (b & 0x3F);
  }
  if (value < min || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
    cp = 0xFFFD;
    return pos + 1;
  }
  cp = value;
  return pos + extra + 1;
}

// ------------------------------------------------------------------ fonts

namespace {

FT_Library Library() {
  // Made once. A failed init leaves it null, and every Font then falls back to the fixed-metric
  // face.
  static FT_Library lib = [] {
    FT_Library l = nullptr;
    if (FT_Init_FreeType(&l) != 0) l = nullptr;
    return l;
  }();
  return lib;
}

// fontconfig keeps its configuration until FcFini; without it every process that looked up
// a font would end with fontconfig's blocks still allocated.
bool FontconfigReady() {
  static const bool ready = [] {
    if (!FcInit()) return false;
    std::atexit(FcFini);
    return true;
  }();
  return ready;
}

struct FaceFile {
  std::string path;
  int index = 0;
};

// The file of a face name, through fontconfig; the two Japanese standard faces are the IPA
// faces (or any Japanese face when those are missing).
FaceFile FindFaceFile(const std::string& face) {
  // Results are cached by name, failures with an empty path included, so fontconfig is asked only
  // once per face.
  static std::map<std::string, FaceFile> cache;
  if (auto it = cache.find(face); it != cache.end()) return it->second;
  FaceFile result;
  if (FontconfigReady()) {
    std::string query;
    if (face == GothicFace)
      query = "IPAGothic:lang=ja";
    else if (face == MinchoFace)
      query = "IPAMincho:lang=ja";
    FcPattern* pattern = nullptr;
    if (!query.empty()) {
      pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.c_str()));
    } else {
      // Other names go in as the family, and fontconfig's substitution picks its best match for
      // them.
      pattern = FcPatternCreate();
      if (pattern && !face.empty())
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
    }
    if (pattern) {
      // Only scalable faces are accepted, so FreeType can size the outline to any em.
      FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
      FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
      FcDefaultSubstitute(pattern);
      FcResult res = FcResultNoMatch;
      if (FcPattern* match = FcFontMatch(nullptr, pattern, &res)) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file) {
          result.path = reinterpret_cast<const char*>(file);
          // FC_INDEX picks the face inside a collection file; it stays 0 when absent.
          if (FcPatternGetInteger(match, FC_INDEX, 0, &index) == FcResultMatch) result.index = index;
        }
        FcPatternDestroy(match);
      }
      FcPatternDestroy(pattern);
    }
  }
  cache[face] = result;
  return result;
}

bool IsBlank(char32_t cp) { return cp == 0x20 || cp == 0x3000 || cp == 0xA0; }

// Letters drawn by hand for the Gothic face at an 11-pixel em, the 12-pixel cell of the
// engine's debug text and of the ending's credits. The IPA faces carry no hand-tuned bitmaps,
// and at that size the hinted outlines of these letters squeezed into four or five pixels
// come out wrong: M a block with a notch ("GAME" reads "GAWE"), W and w a lattice, m a
// block, Q an O, @ a blot. Each row is one line of the bitmap, '#' ink; `top` is the first
// row's height above the baseline as FreeType counts it. The outline's advance is kept.
struct HandGlyph {
  char32_t cp;
  int left, top;
  const char* rows[8];
};
constexpr int HandGlyphPpem = 11;
constexpr HandGlyph HandGlyphs[] = {
    {'M', 0, 8, {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'W', 0, 8, {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'m', 0, 6, {"####.", "#.#.#", "#.#.#", "#.#.#", "#.#.#"}},
    {'w', 0, 6, {"#...#", "#...#", "#.#.#", "#.#.#", ".#.#."}},
    {'Q', 1, 8, {".##.", "#..#", "#..#", "#..#", "#..#", "#.##", ".##.", "...#"}},
    {'@', 0, 8, {".###.", "#...#", "#.###", "#.#.#", "#.###", "#....", ".###."}},
};

const HandGlyph* FindHandGlyph(char32_t cp) {
  for (const HandGlyph& h : HandGlyphs)
    if (h.cp == cp) return &h;
  return nullptr;
}

}  // namespace

struct Glyph {
  int left = 0, top = 0;  // bitmap offset from the pen position (top: up from the baseline)
  int width = 0, height = 0;
  std::vector<uint8_t> bits;  // one byte per pixel, 1 = ink
  double advanceX = 0.0, advanceY = 0.0;  // pixels, y downwards
};

// One opened face at one size and transform, with the metrics that text layout uses and a cache of
// glyphs rendered on first use. When no face file opens, the fixed-metric face draws every glyph
// as a box.
class Font {
public:
  explicit Font(const FontDesc& d) : desc(d) {
    // desc.angle is in tenths of a degree: 900 gives pi / 2.
    angle = d.angle / 10.0 * M_PI / 180.0;
    Load();
  }
  ~Font() {
    if (face) FT_Done_Face(face);
  }
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  const Glyph& GetGlyph(char32_t cp) {
    // unordered_map keeps references to its elements valid when it grows, so a returned glyph
    // stays usable while more are added.
    if (auto it = glyphs.find(cp); it != glyphs.end()) return it->second;
    Glyph g = face ? RenderGlyph(cp) : FixedGlyph(cp);
    return glyphs.emplace(cp, std::move(g)).first->second;
  }

  FontDesc desc;
  FT_Face face = nullptr;
  double angle = 0.0;  // radians, anticlockwise
  int ascent = 0, descent = 0;
  bool embolden = false, slant = false, transformed = false;
  int underlinePos = 1, underlineThickness = 1;  // pixels below the baseline
  std::unordered_map<char32_t, Glyph> glyphs;

private:
  int CellHeight() const { return desc.height == 0 ? 16 : desc.height; }

  void Load() {
    // FixedMetricFace skips FreeType entirely, and so does a face name for which fontconfig finds
    // no file.
    if (desc.face != FixedMetricFace && Library()) {
      FaceFile file = FindFaceFile(desc.face);
      if (!file.path.empty() &&
          FT_New_Face(Library(), file.path.c_str(), file.index, &face) != 0)
        face = nullptr;
    }
    if (!face) {
      // The fixed-metric face: a cell of h with the baseline at three quarters.
      const int h = std::abs(CellHeight());
      // For h = 16: ascent is (48 + 3) / 4 = 12, descent is 4, and the underline sits 2 pixels
      // below the baseline.
      ascent = (h * 3 + 3) / 4;
      descent = h - ascent;
      underlinePos = std::max(1, descent / 2);
      return;
    }
    FT_Select_Charmap(face, FT_ENCODING_UNICODE);
    double winAscent = face->ascender, winDescent = -face->descender;
    // The OS/2 table's Windows ascent and descent measure the cell when the table is present and
    // their sum is non-zero; otherwise the face's ascender and descender are used.
    if (auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
        os2 && os2->usWinAscent + os2->usWinDescent > 0) {
      winAscent = os2->usWinAscent;
      winDescent = os2->usWinDescent;
    }
    const double upem = face->units_per_EM ? face->units_per_EM : 1000;
    double em;
    // A negative height is the em size itself, and ascent and descent follow from it.
    if (desc.height < 0) {
      em = -desc.height;
      ascent = int(std::lround(winAscent * em / upem));
      descent = int(std::lround(winDescent * em / upem));
    } else {
      const int h = CellHeight();
      // A positive height is the whole cell. With upem 1000, winAscent 880, winDescent 120 and h =
      // 16, em is 16, ascent is lround(14.08) = 14 and descent is 16 - 14 = 2, so the cell always
      // adds up to h.
      em = h * upem / std::max(1.0, winAscent + winDescent);
      ascent = int(std::lround(winAscent * em / upem));
      descent = h - ascent;
    }
    // The size is given in 26.6 fixed point at 72 dpi, so one point is one pixel.
    FT_Set_Char_Size(face, 0, FT_F26Dot6(std::lround(em * 64)), 72, 72);
    // Emboldening and slanting are synthesised only when the face is not already bold or italic.
    embolden = desc.weight >= 600 && !(face->style_flags & FT_STYLE_FLAG_BOLD);
    slant = desc.italic && !(face->style_flags & FT_STYLE_FLAG_ITALIC);
    transformed = slant || desc.angle != 0;
    if (transformed) {
      // rotation (y up, as FreeType has it) times the slant
      const double c = std::cos(angle), s = std::sin(angle), k = slant ? 0.2 : 0.0;
      FT_Matrix m;
      m.xx = FT_Fixed(std::lround(c * 65536));
      m.xy = FT_Fixed(std::lround((c * k - s) * 65536));
      m.yx = FT_Fixed(std::lround(s * 65536));
      m.yy = FT_Fixed(std::lround((s * k + c) * 65536));
      FT_Set_Transform(face, &m, nullptr);
    }
    const double scale = em / upem;
    // FreeType gives underline_position as negative below the baseline, hence the negation; both
    // results are at least one pixel.
    underlinePos = std::max(1, int(std::lround(-face->underline_position * scale)));
    underlineThickness = std::max(1, int(std::lround(face->underline_thickness * scale)));
  }

  Glyph FixedGlyph(char32_t cp) {
    Glyph g;
    const int h = ascent + descent;
    // ASCII gets a narrow box and everything else a square one: with h = 16, 'A' advances 8 and a
    // kanji 16.
    const int w = (cp < 0x80) ? (h + 1) / 2 : h;
    g.advanceX = w * std::cos(angle);
    g.advanceY = -w * std::sin(angle);
    // Control characters, blanks and cells under 3 pixels take room but show nothing.
    if (cp < 0x20 || IsBlank(cp) || w < 3 || h < 3) return g;
    // a box inset by one pixel
    g.left = 1;
    g.top = ascent - 1;
    g.width = w - 2;
    g.height = h - 2;
    g.bits.assign(size_t(g.width) * g.height, 1);
    return g;
  }

  // g is taken by value to keep the outline's advance. Height is the number of rows before the
  // first null, at most 8, and width is the length of the first row.
  static Glyph DrawnByHand(const HandGlyph& hand, Glyph g) {
    g.left = hand.left;
    g.top = hand.top;
    g.height = 0;
    while (g.height < 8 && hand.rows[g.height]) ++g.height;
    g.width = int(std::string_view(hand.rows[0]).size());
    g.bits.assign(size_t(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x) g.bits[size_t(y) * g.width + x] = hand.rows[y][x] == '#';
    return g;
  }

  Glyph RenderGlyph(char32_t cp) {
    Glyph g;
    // Control characters load glyph index 0, the missing-glyph shape, so they advance by its width
    // while drawing nothing.
    const FT_UInt index = FT_Get_Char_Index(face, cp < 0x20 ? 0 : cp);
    FT_Int32 flags = FT_LOAD_DEFAULT | FT_LOAD_TARGET_MONO;
    // Outlines are forced, so the transform and emboldening act on a shape rather than on an
    // embedded bitmap.
    if (transformed || embolden) flags |= FT_LOAD_NO_BITMAP;
    if (FT_Load_Glyph(face, index, flags) != 0) return g;
    FT_GlyphSlot slot = face->glyph;
    if (embolden) FT_GlyphSlot_Embolden(slot);
    g.advanceX = slot->advance.x / 64.0;
    // FreeType's y runs up and Glyph's runs down, hence the sign.
    g.advanceY = -slot->advance.y / 64.0;
    if (cp < 0x20) return g;  // control characters take room but show nothing
    // Hand-drawn letters are used only for the Gothic face at exactly 11 pixels per em, upright
    // and not emboldened.
    if (desc.face == GothicFace && !transformed && !embolden &&
        face->size->metrics.y_ppem == HandGlyphPpem) {
      if (const HandGlyph* hand = FindHandGlyph(cp)) return DrawnByHand(*hand, g);
    }
    // An embedded bitmap is already rendered; an outline is rendered here at one bit per pixel.
    if (slot->format != FT_GLYPH_FORMAT_BITMAP && FT_Render_Glyph(slot, FT_RENDER_MODE_MONO) != 0)
      return g;
    const FT_Bitmap& bm = slot->bitmap;
    g.left = slot->bitmap_left;
    g.top = slot->bitmap_top;
    g.width = int(bm.width);
    g.height = int(bm.rows);
    g.bits.assign(size_t(g.width) * g.height, 0);
    for (int y = 0; y < g.height; ++y) {
      const unsigned char* row = bm.buffer + y * bm.pitch;
      for (int x = 0; x < g.width; ++x) {
        bool on;
        // Monochrome rows pack eight pixels into a byte, most significant bit first: x = 10 reads
        // byte 1 under mask 0x20.
        if (bm.pixel_mode == FT_PIXEL_MODE_MONO)
          on = row[x >> 3] & (0x80 >> (x & 7));
        else
          on = row[x] >= 128;  // a grey bitmap (embedded): thresholded, never blended
        g.bits[size_t(y) * g.width + x] = on ? 1 : 0;
      }
    }
    return g;
  }
};

namespace {

using FontKey = std::tuple<std::string, int, int, int, bool, bool>;

// Weights collapse to 400 or 700, so 600 and 900 share one cached Font; since both are 600 or
// more, they embolden alike.
FontKey KeyOf(const FontDesc& d) {
  const int weight = d.weight >= 600 ? 700 : 400;
  return {d.face, d.height, d.angle, weight, d.italic, d.underline};
}

const std::vector<FontFace>* testFaces = nullptr;

}  // namespace

std::shared_ptr<Font> MakeFont(const FontDesc& desc) {
  static std::map<FontKey, std::shared_ptr<Font>> cache;
  const FontKey key = KeyOf(desc);
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  // A full cache is emptied, not trimmed. A cleared font lives on while something holds it, and
  // the next request for it builds a new one.
  if (cache.size() >= 64) cache.clear();  // fonts in use stay alive through their owners
  auto font = std::make_shared<Font>(desc);
  cache.emplace(key, font);
  return font;
}

const FontDesc& FontDescription(const Font& font) { return font.desc; }

FontMetrics GetFontMetrics(Font& font) {
  return {font.ascent, font.descent, font.ascent + font.descent};
}

// Overrides ListFontFaces for tests; passing null goes back to the installed list.
void SetFontFaceListForTest(const std::vector<FontFace>* faces) { testFaces = faces; }

std::vector<FontFace> ListFontFaces() {
  if (testFaces) return *testFaces;
  // Built once per process, so fonts installed later are not seen.
  static std::vector<FontFace> installed = [] {
    std::map<std::string, FontScript> found;
    if (FontconfigReady()) {
      FcPattern* pattern = FcPatternCreate();
      FcObjectSet* set = FcObjectSetBuild(FC_FAMILY, FC_LANG, FC_CHARSET, nullptr);
      if (FcFontSet* fonts = FcFontList(nullptr, pattern, set)) {
        for (int i = 0; i < fonts->nfont; ++i) {
          FcPattern* p = fonts->fonts[i];
          FontScript script = FontScript::Other;
          FcLangSet* langs = nullptr;
          // Japanese when the pattern's language set holds ja itself; a ja entry with a territory
          // does not count.
          if (FcPatternGetLangSet(p, FC_LANG, 0, &langs) == FcResultMatch && langs &&
              FcLangSetHasLang(langs, reinterpret_cast<const FcChar8*>("ja")) == FcLangEqual)
            script = FontScript::Japanese;
          FcCharSet* chars = nullptr;
          if (script == FontScript::Other &&
              FcPatternGetCharSet(p, FC_CHARSET, 0, &chars) == FcResultMatch &&
              chars && !FcCharSetHasChar(chars, 'A') && FcCharSetHasChar(chars, 0xF041))
            script = FontScript::Symbol;  // its glyphs sit in the private use area
          FcChar8* family = nullptr;
          // A pattern may carry several family names, and each one is listed.
          for (int k = 0; FcPatternGetString(p, FC_FAMILY, k, &family) == FcResultMatch; ++k) {
            auto [it, inserted] = found.emplace(reinterpret_cast<const char*>(family), script);
            // std::map keeps one entry per family, sorted by name. A family marked Japanese by any
            // of its patterns stays Japanese.
            if (!inserted && script == FontScript::Japanese) it->second = script;
          }
        }
        FcFontSetDestroy(fonts);
      }
      FcObjectSetDestroy(set);
      FcPatternDestroy(pattern);
    }
    // The two standard Japanese faces always lead the list, whether installed or not.
    std::vector<FontFace> list = {{MinchoFace, FontScript::Japanese},
                                  {GothicFace, FontScript::Japanese}};
    for (const auto& [name, script] : found) list.push_back({name, script});
    return list;
  }();
  return installed;
}

// ------------------------------------------------------------------ canvas: text

Canvas::Canvas(Surface* surface) : surface_(surface) { ResetClip(); }

void Canvas::ResetClip() {
  clip_ = surface_ ? Rect{0, 0, surface_->width, surface_->height} : Rect{};
}

// Starts from the whole surface, so the clip never reaches outside it. A rectangle wholly outside
// leaves left past right, and Plot then draws nothing.
void Canvas::SetClip(const Rect& r) {
  ResetClip();
  clip_.left = std::max(clip_.left, r.left);
  clip_.top = std::max(clip_.top, r.top);
  clip_.right = std::min(clip_.right, r.right);
  clip_.bottom = std::min(clip_.bottom, r.bottom);
}

std::shared_ptr<Font> Canvas::SetFont(std::shared_ptr<Font> font) {
  // Returns the previous font so the caller can put it back.
  std::swap(font, font_);
  return font;
}

Font& Canvas::CurrentFont() {
  // With no font set, a 16-pixel Gothic font is made on first use.
  if (!font_) {
    FontDesc d;
    d.face = GothicFace;
    d.height = 16;
    font_ = MakeFont(d);
  }
  return *font_;
}

void Canvas::Plot(int x, int y, uint16_t pixel) {
  if (!surface_ || surface_->pixels.empty()) return;
  if (x < clip_.left || x >= clip_.right || y < clip_.top || y >= clip_.bottom) return;
  surface_->Row(y)[x] = pixel;
}

TextSize Canvas::MeasureText(std::string_view text) {
  Font& f = CurrentFont();
  double w = 0.0;
  for (size_t pos = 0; pos < text.size();) {
    char32_t cp;
    pos = NextCodePoint(text, pos, cp);
    const Glyph& g = f.GetGlyph(cp);
    // Each advance counts by its length, so rotated text is measured along its direction; the
    // total is rounded once at the end.
    w += std::hypot(g.advanceX, g.advanceY);
  }
  return {int(std::lround(w)), f.ascent + f.descent};
}

void Canvas::DrawText(int x, int y, std::string_view text) {
  if (!surface_) return;
  Font& f = CurrentFont();
  const double c = std::cos(f.angle), s = std::sin(f.angle);
  // "down" across the text is (s, c); along it (c, -s)
  const int cell = f.ascent + f.descent;
  // y is the top of the cell, and width is measured along the text.
  const int width = MeasureText(text).width;
  if (!transparent_) {
    // An upright background fills the rectangle pixel by pixel through Plot; a rotated one passes
    // FillArea the four corners of the rotated cell.
    if (f.angle == 0.0) {
      for (int yy = y; yy < y + cell; ++yy)
        for (int xx = x; xx < x + width; ++xx) Plot(xx, yy, backColor_);
    } else {
      std::vector<double> xs = {double(x), x + c * width, x + c * width + s * cell, x + s * cell};
      std::vector<double> ys = {double(y), y - s * width, y - s * width + c * cell, y + c * cell};
      FillArea(xs, ys, false, backColor_);
    }
  }
  // The pen starts ascent pixels down across the text, on the baseline: at angle 0 that is (x, y +
  // ascent).
  double penX = x + s * f.ascent, penY = y + c * f.ascent;
  const double startX = penX, startY = penY;
  for (size_t pos = 0; pos < text.size();) {
    char32_t cp;
    pos = NextCodePoint(text, pos, cp);
    const Glyph& g = f.GetGlyph(cp);
    const int ox = int(std::lround(penX)) + g.left;
    // g.top counts up from the baseline, so it is subtracted in screen y.
    const int oy = int(std::lround(penY)) - g.top;
    for (int gy = 0; gy < g.height; ++gy)
      for (int gx = 0; gx < g.width; ++gx)
        if (g.bits[size_t(gy) * g.width + gx]) Plot(ox + gx, oy + gy, textColor_);
    penX += g.advanceX;
    penY += g.advanceY;
  }
  if (f.desc.underline && width > 0) {
    for (int t = 0; t < f.underlineThickness; ++t) {
      // Each row of thickness lies underlinePos + t pixels below the baseline and is drawn width
      // pixels along the text.
      const double d = f.underlinePos + t;
      const double ax = startX + s * d, ay = startY + c * d;
      const int steps = width;
      for (int i = 0; i < steps; ++i)
        Plot(int(std::lround(ax + c * i)), int(std::lround(ay - s * i)), textColor_);
    }
  }
}

namespace {

struct TextLine {
  size_t begin, end;  // bytes
  int width;
};

}  // namespace

int Canvas::DrawTextBox(const Rect& rect, std::string_view text, TextAlign align) {
  return LayOutTextBox(rect, text, align, true);
}

int Canvas::MeasureTextBox(const Rect& rect, std::string_view text) {
  return LayOutTextBox(rect, text, TextAlign::Left, false);
}

// Breaks the text into lines across all paragraphs and returns their count times the cell height,
// drawing them only when draw is set. Each '\n' ends a paragraph and a '\r' before it is dropped,
// so empty text is one line and "a\n" is two. Within a paragraph, lines break only at blanks or
// around non-ASCII characters; a unit wider than the box still goes on a line of its own and is
// never split.
int Canvas::LayOutTextBox(const Rect& rect, std::string_view text, TextAlign align, bool draw) {
  Font& f = CurrentFont();
  const int cell = f.ascent + f.descent;
  const int boxWidth = rect.right - rect.left;
  const auto advance = [&](char32_t cp) {
    const Glyph& g = f.GetGlyph(cp);
    return std::hypot(g.advanceX, g.advanceY);
  };
  std::vector<TextLine> lines;
  size_t paraStart = 0;
  while (paraStart <= text.size()) {
    size_t paraEnd = text.find('\n', paraStart);
    if (paraEnd == std::string_view::npos) paraEnd = text.size();
    size_t contentEnd = paraEnd;
    if (contentEnd > paraStart && text[contentEnd - 1] == '\r') contentEnd--;
    // Units: a run of blanks, a word of ASCII, or one other character.
    size_t lineBegin = paraStart, lineEnd = paraStart;
    double lineWidth = 0.0, pendingBlank = 0.0;
    size_t blankBegin = paraStart;
    bool lineHasInk = false;
    size_t pos = paraStart;
    while (pos < contentEnd) {
      char32_t cp;
      size_t next = NextCodePoint(text, pos, cp);
      // Blanks and tabs only add to pendingBlank. They join the line only if the unit after them
      // fits, so blanks at a break are dropped.
      if (IsBlank(cp) || cp == '\t') {
        if (pendingBlank == 0.0) blankBegin = pos;
        pendingBlank += advance(cp);
        pos = next;
        continue;
      }
      size_t unitEnd = next;
      double unitWidth = advance(cp);
      // ASCII characters run together into one word until a blank, a tab or a non-ASCII character.
      if (cp < 0x80) {
        while (unitEnd < contentEnd) {
          char32_t c2;
          size_t n2 = NextCodePoint(text, unitEnd, c2);
          if (c2 >= 0x80 || IsBlank(c2) || c2 == '\t') break;
          unitWidth += advance(c2);
          unitEnd = n2;
        }
      }
      // Example with box 50, letters advancing 10 and a blank 5: "aaa bbb" puts "aaa" (30) on one
      // line, because 30 + 5 + 30 = 65 > 50, and starts the next line at "bbb" without the blank.
      if (lineHasInk && lineWidth + pendingBlank + unitWidth > boxWidth) {
        lines.push_back({lineBegin, lineEnd, int(std::lround(lineWidth))});
        lineBegin = pos;
        lineWidth = 0.0;
      } else {
        // Blanks that lead a paragraph are kept in its first line.
        if (pendingBlank > 0.0 && !lineHasInk) lineBegin = std::min(lineBegin, blankBegin);
        lineWidth += pendingBlank;
      }
      pendingBlank = 0.0;
      lineWidth += unitWidth;
      lineEnd = unitEnd;
      lineHasInk = true;
      pos = unitEnd;
    }
    // A paragraph that is empty or holds only blanks becomes one line holding all of them.
    if (!lineHasInk) lineEnd = contentEnd, lineWidth = pendingBlank;
    lines.push_back({lineBegin, lineEnd, int(std::lround(lineWidth))});
    if (paraEnd >= text.size()) break;
    paraStart = paraEnd + 1;
  }
  const int height = int(lines.size()) * cell;
  if (!draw) return height;
  const Rect saved = clip_;
  // The drawing clip is the box, cut to the surface by SetClip and to the clip in force before;
  // that clip is put back afterwards.
  SetClip(rect);
  clip_.left = std::max(clip_.left, saved.left);
  clip_.top = std::max(clip_.top, saved.top);
  clip_.right = std::min(clip_.right, saved.right);
  clip_.bottom = std::min(clip_.bottom, saved.bottom);
  for (size_t i = 0; i < lines.size(); ++i) {
    const TextLine& l = lines[i];
    int x = rect.left;
    // Centring uses integer division. A line wider than the box starts left of it and is clipped.
    if (align == TextAlign::Centre) x = rect.left + (boxWidth - l.width) / 2;
    if (align == TextAlign::Right) x = rect.right - l.width;
    DrawText(x, rect.top + int(i) * cell, text.substr(l.begin, l.end - l.begin));
  }
  clip_ = saved;
  return height;
}

// ------------------------------------------------------------------ simple text

namespace {
// Each simple call builds a throwaway canvas with a transparent background, so only ink pixels are
// written.
Canvas SimpleCanvas(Surface* surface, const std::string& face, int pixelHeight, uint16_t pixel) {
  Canvas canvas(surface);
  FontDesc d;
  d.face = face;
  d.height = pixelHeight;
  canvas.SetFont(MakeFont(d));
  canvas.SetTextColor(pixel);
  canvas.SetBackTransparent(true);
  return canvas;
}
}  // namespace

int DrawString(Surface& surface, int x, int y, std::string_view text, const std::string& face,
               int pixelHeight, uint16_t pixel) {
  Canvas canvas = SimpleCanvas(&surface, face, pixelHeight, pixel);
  canvas.DrawText(x, y, text);
  // The returned width is the rounded sum of advances, the distance the pen moved.
  return canvas.MeasureText(text).width;
}

TextSize MeasureString(std::string_view text, const std::string& face, int pixelHeight) {
  // With no surface the canvas only measures, and Plot would draw nothing.
  Canvas canvas = SimpleCanvas(nullptr, face, pixelHeight, 0);
  return canvas.MeasureText(text);
}

int DrawStringBox(Surface& surface, const Rect& rect, std::string_view text,
                  const std::string& face, int pixelHeight, uint16_t pixel, TextAlign align,
                  bool draw) {
  Canvas canvas = SimpleCanvas(&surface, face, pixelHeight, pixel);
  return draw ? canvas.DrawTextBox(rect, text, align) : canvas.MeasureTextBox(rect, text);
}

}  // namespace platform
