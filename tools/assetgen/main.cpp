// assetgen: writes every picture, sound and music file the game loads into an output folder.
//
//   assetgen <output folder> [--contact-sheet <file.png>] [--only <NAME.BMP>]
//
// The output is the same, byte for byte, on every run.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "art.h"
#include "audio.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

int zoom = 1;

bool WriteContactSheet(const std::string& path, const std::vector<Picture>& pics,
                       const std::vector<std::vector<uint32_t>>& pixels) {
  // Shelf packing, each picture on a grey frame with its name under it.
  const int W = 1700, pad = 8, label = 16;
  struct Place { int x, y; };
  std::vector<Place> at;
  int x = pad, y = pad, rowH = 0;
  for (const Picture& p : pics) {
    int cw = std::min(p.w * zoom, W - 2 * pad), ch = p.h * zoom + label;
    if (x + cw + pad > W) {
      x = pad;
      y += rowH + pad;
      rowH = 0;
    }
    at.push_back({x, y});
    x += cw + pad;
    rowH = std::max(rowH, ch);
  }
  const int H = y + rowH + pad;
  Canvas sheet(W, H);
  Mask bg(W, H);
  bg.AddRect(0, 0, float(W), float(H));
  sheet.Fill(bg, Hex(0x303038));
  for (size_t i = 0; i < pics.size(); ++i) {
    const Picture& p = pics[i];
    for (int yy = 0; yy < p.h * zoom; ++yy)
      for (int xx = 0; xx < p.w * zoom && at[i].x + xx < W; ++xx) {
        uint32_t v = pixels[i][size_t(yy / zoom) * p.w + xx / zoom];
        // Key shown as pure black so that edges can be judged.
        sheet.Blend(at[i].x + xx, at[i].y + yy, v ? Hex(v) : Col(0, 0, 0), 1);
      }
    Mask t(W, H);
    TextStyle st;
    st.px = 12;
    st.mono = true;
    std::string name = p.file + " " + std::to_string(p.w) + "x" + std::to_string(p.h);
    DrawText(t, name, float(at[i].x), float(at[i].y + p.h * zoom + 12), st);
    sheet.Fill(t, Hex(0xF0F0A0));
  }
  return WriteFile(path, EncodePng(W, H, sheet.Pixels()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output folder> [--contact-sheet file.png] [--only NAME.BMP]\n", argv[0]);
    return 2;
  }
  fs::path out = argv[1];
  std::string sheet, only;
  for (int i = 2; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--contact-sheet")) sheet = argv[i + 1];
    else if (!std::strcmp(argv[i], "--only")) only = argv[i + 1];
    else if (!std::strcmp(argv[i], "--zoom")) zoom = std::max(1, std::atoi(argv[i + 1]));
  }
  std::error_code ec;
  for (const char* d : {"IMAGE", "SOUND", "MIDI"}) fs::create_directories(out / d, ec);

  int failures = 0;
  std::vector<Picture> pics = AllPictures();
  std::vector<Picture> drawn;
  std::vector<std::vector<uint32_t>> pixels;
  for (const Picture& p : pics) {
    if (!only.empty() && (" " + only + " ").find(" " + p.file + " ") == std::string::npos) continue;
    Canvas c(p.w, p.h);
    p.draw(c);
    std::vector<uint32_t> px = c.Pixels();
    if (!WriteFile((out / "IMAGE" / p.file).string(), EncodeBmp24(p.w, p.h, px))) {
      std::fprintf(stderr, "assetgen: cannot write IMAGE/%s\n", p.file.c_str());
      ++failures;
    }
    if (!sheet.empty()) {
      drawn.push_back(p);
      pixels.push_back(std::move(px));
    }
  }
  if (only.empty()) {
    failures += !WriteFile((out / "SOUND" / "SHOT.WAV").string(), MakeShotWav());
    failures += !WriteFile((out / "SOUND" / "BOM.WAV").string(), MakeBlastWav());
    for (const Song& s : AllSongs())
      if (!WriteFile((out / "MIDI" / s.file).string(), s.bytes)) {
        std::fprintf(stderr, "assetgen: cannot write MIDI/%s\n", s.file.c_str());
        ++failures;
      }
  }
  if (!sheet.empty() && !WriteContactSheet(sheet, drawn, pixels)) ++failures;
  return failures ? 1 : 0;
}
