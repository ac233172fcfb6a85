// assetgen: writes every picture, sound and music file the game loads into an output folder.
//
//   assetgen <output folder> [--contact-sheet <file.png>] [--zoom N] [--preview <prefix>]
//            [--only "<NAME.BMP> ..."]
//
// The output is the same, byte for byte, on every run.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "art.h"
#include "audio.h"

namespace fs = std::filesystem;
using namespace assetgen;

namespace {

// Scale factor for the contact sheet, set by --zoom and never below 1; each source pixel becomes a
// zoom by zoom block.
int zoom = 1;

// Lays the pictures out in rows on a sheet 1700 pixels wide. A picture that would overflow the
// current row starts a new one, below the tallest cell of the row before. A picture wider than the
// sheet is cropped on the right rather than scaled. Returns false only if the PNG cannot be
// written.
bool WriteContactSheet(const std::string& path, const std::vector<Picture>& pics,
                       const std::vector<std::vector<uint32_t>>& pixels) {
  // Shelf packing, each picture on a grey frame with its name under it.
  const int W = 1700, pad = 8, label = 16;
  struct Place { int x, y; };
  std::vector<Place> at;
  // rowH holds the tallest cell (picture height plus label strip) seen so far in the current row.
  int x = pad, y = pad, rowH = 0;
  for (const Picture& p : pics) {
    // Example: a 640x480 picture at zoom 2 gives cw = min(1280, 1684) = 1280 and ch = 960 + 16 =
    // 976.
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
  // The sheet height is known only after the last row is placed, so the layout pass has to run
  // before the Canvas is made.
  const int H = y + rowH + pad;
  Canvas sheet(W, H);
  Mask bg(W, H);
  bg.AddRect(0, 0, float(W), float(H));
  sheet.Fill(bg, Hex(0x303038));
  for (size_t i = 0; i < pics.size(); ++i) {
    const Picture& p = pics[i];
    // Nearest-neighbour scaling: the source pixel is (xx/zoom, yy/zoom). The xx bound against W
    // keeps cropped pictures from writing past the right edge.
    for (int yy = 0; yy < p.h * zoom; ++yy)
      for (int xx = 0; xx < p.w * zoom && at[i].x + xx < W; ++xx) {
        uint32_t v = pixels[i][size_t(yy / zoom) * p.w + xx / zoom];
        // Key shown as pure black so that edges can be judged.
        sheet.Blend(at[i].x + xx, at[i].y + yy, v ? Hex(v) : Col(0, 0, 0), 1);
      }
    // A fresh full-size mask for each label, so text coverage from one label never leaks into the
    // next fill.
    Mask t(W, H);
    TextStyle st;
    st.px = 12;
    st.mono = true;
    std::string name = p.file + " " + std::to_string(p.w) + "x" + std::to_string(p.h);
    // The baseline sits 12 pixels below the picture, inside its 16-pixel label strip.
    DrawText(t, name, float(at[i].x), float(at[i].y + p.h * zoom + 12), st);
    sheet.Fill(t, Hex(0xF0F0A0));
  }
  return WriteFile(path, EncodePng(W, H, sheet.Pixels()));
}

// A mock frame of play (800x600) to judge how the pictures read together.
bool WritePreview(const std::string& path, const std::vector<Picture>& pics,
                  const std::vector<std::vector<uint32_t>>& pixels, int scene) {
  // Maps each file name to its position in pics; if a name appears twice, the later picture wins.
  std::map<std::string, size_t> idx;
  for (size_t i = 0; i < pics.size(); ++i) idx[pics[i].file] = i;
  Canvas f(800, 600);
  // Copies the source rectangle [sx0,sx1) x [sy0,sy1) of a named picture to (dx,dy). Key pixels
  // (0) are skipped, so whatever is below shows through. Output is clipped to x 0..799 and y
  // 60..539. Unknown names draw nothing.
  auto put = [&](int dx, int dy, const char* name, int sx0, int sy0, int sx1, int sy1) {
    auto it = idx.find(name);
    if (it == idx.end()) return;
    const Picture& p = pics[it->second];
    for (int y = sy0; y < sy1; ++y)
      for (int x = sx0; x < sx1; ++x) {
        int X = dx + x - sx0, Y = dy + y - sy0;
        if (X < 0 || Y < 60 || X >= 800 || Y >= 540) continue;
        uint32_t v = pixels[it->second][size_t(y) * p.w + x];
        if (v) f.Blend(X, Y, Hex(v), 1);
      }
  };
  // Copies a whole picture, looked up once more for its size.
  auto whole = [&](int dx, int dy, const char* name) {
    auto it = idx.find(name);
    if (it != idx.end()) put(dx, dy, name, 0, 0, pics[it->second].w, pics[it->second].h);
  };
  // A fixed seed makes the scattered specks the same in every preview: 140 pieces 3x10 pixels,
  // taken from one of seven columns of MYMY.BMP starting at x = 139.
  Rng r(5);
  for (int i = 0; i < 140; ++i) {
    int k = r.Int(7);
    put(r.Int(800), 60 + r.Int(480), "MYMY.BMP", 139 + 3 * k, 70, 142 + 3 * k, 80);
  }
  // Scene 0 and the else branch (scene 1) are mock play frames. Scene 2 shows only a background
  // and the level picture.
  if (scene == 0) {
    whole(-200, 61, "BACK1.BMP");
    whole(440, 61, "BACK1.BMP");
    whole(-300, 60, "BACK1U.BMP");
    whole(340, 60, "BACK1U.BMP");
    whole(520, 170, "BOSS1.BMP");
    whole(300, 120, "ZAK50.BMP");
    whole(260, 360, "ZAK1.BMP");
    whole(330, 380, "ZAK7.BMP");
    whole(220, 300, "ZAK4.BMP");
    put(420, 250, "ZBAK2B.BMP", 160, 0, 240, 80);
    put(470, 420, "BBAK1.BMP", 160, 0, 320, 160);
    // i * 3 % 24 picks every third 20-pixel frame (0, 3, 6 ... 21) of the strip.
    for (int i = 0; i < 8; ++i) put(250 + i * 22, 230 + (i % 3) * 18, "VAL2024.BMP", 20 * (i * 3 % 24), 0, 20 * (i * 3 % 24) + 20, 20);
    for (int i = 0; i < 5; ++i) put(200 + i * 30, 330 - i * 8, "VAL1624.BMP", 16 * i, 0, 16 * i + 16, 16);
    whole(80, 260, "MYME1.BMP");
    whole(140, 230, "MYLZ1.BMP");
    whole(200, 210, "MYLZ2.BMP");
    whole(130, 275, "MYSHOT1.BMP");
    whole(420, 90, "BLZS1.BMP");
    whole(470, 110, "BLZ2.BMP");
    put(180, 200, "LZ1.BMP", 0, 0, 160, 20);
  } else if (scene == 2) {
    whole(-100, 60, "BACK2.BMP");
    whole(540, 60, "BACK2.BMP");
    whole(80, 60, "LEVEL.BMP");
  } else {
    whole(-100, 60, "BACK2.BMP");
    whole(540, 60, "BACK2.BMP");
    whole(-500, 60, "BACK1U.BMP");
    whole(140, 60, "BACK1U.BMP");
    whole(400, 150, "BOSS3.BMP");
    whole(250, 250, "ZAK60.BMP");
    whole(90, 300, "MYME1.BMP");
    whole(150, 300, "MYLZ1.BMP");
    for (int i = 0; i < 10; ++i) put(300 + i * 15, 200 + i * 9, "VAL2024.BMP", 20 * i, 0, 20 * i + 20, 20);
    put(120, 160, "HLB11.BMP", 0, 80, 600, 160);
    put(120, 155, "HLBT1.BMP", 0, 0, 600, 45);
  }
  // Scene 2 returns here, so it gets no HUD.
  if (scene == 2) return WriteFile(path, EncodePng(800, 600, f.Pixels()));
  // HUD.
  for (int i = 0; i < 9; ++i) {
    // d runs 3, 0, 7, 4, 1, 8, 5, 2, 9, so the nine HUD positions show nine different digits.
    // Those are 20x25 glyphs in SUJI09.BMP and 7-pixel-wide glyphs at x = 8 + 7d in MYMY.BMP.
    int d = (i * 7 + 3) % 10;
    put(70 + 20 * i, 60, "SUJI09.BMP", 20 * d, 0, 20 * d + 20, 25);
    put(300 + 10 * i, 66, "MYMY.BMP", 7 * d + 8, 70, 7 * d + 15, 80);
  }
  put(410, 66, "MYMY.BMP", 200, 70, 224, 80);
  put(440, 66, "MYMY.BMP", 8 + 7 * 3, 70, 15 + 7 * 3, 80);
  put(490, 66, "MYMY.BMP", 170, 70, 194, 80);
  put(520, 66, "MYMY.BMP", 8 + 7 * 5, 70, 15 + 7 * 5, 80);
  return WriteFile(path, EncodePng(800, 600, f.Pixels()));
}

}  // namespace

// Returns 2 on a bad command line and 1 if any file failed to write; otherwise 0.
int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <output folder> [--contact-sheet file.png] [--only NAME.BMP]\n", argv[0]);
    return 2;
  }
  fs::path out = argv[1];
  std::string sheet, only, preview;
  // Options are read as name/value pairs. A trailing name without a value is ignored, and an
  // unknown name is skipped together with the word after it.
  for (int i = 2; i + 1 < argc; i += 2) {
    if (!std::strcmp(argv[i], "--contact-sheet")) sheet = argv[i + 1];
    else if (!std::strcmp(argv[i], "--only")) only = argv[i + 1];
    else if (!std::strcmp(argv[i], "--preview")) preview = argv[i + 1];
    else if (!std::strcmp(argv[i], "--zoom")) zoom = std::max(1, std::atoi(argv[i + 1]));
  }
  // Passing an error_code keeps a failed create_directories from throwing; such a failure surfaces
  // later as failed writes.
  std::error_code ec;
  for (const char* d : {"IMAGE", "SOUND", "MIDI"}) fs::create_directories(out / d, ec);

  int failures = 0;
  std::vector<Picture> pics;
  // Padding both the list and the name with spaces makes the match whole-word, so "A.BMP" does not
  // select "XA.BMP".
  for (const Picture& p : AllPictures())
    if (only.empty() || (" " + only + " ").find(" " + p.file + " ") != std::string::npos) pics.push_back(p);
  // Pictures are independent: draw them on all cores, then write them in order.
  std::vector<std::vector<uint32_t>> pixels(pics.size());
  // The atomic counter hands each index to exactly one thread, and each thread writes only its own
  // pixels[i]. No lock is needed, and the results do not depend on which thread drew what.
  std::atomic<size_t> next{0};
  auto worker = [&] {
    for (size_t i; (i = next++) < pics.size();) {
      Canvas c(pics[i].w, pics[i].h);
      pics[i].draw(c);
      pixels[i] = c.Pixels();
    }
  };
  // Between 1 and 8 threads; a hardware_concurrency() of 0 (unknown) gives 1.
  const unsigned n = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::vector<std::thread> threads;
  // The calling thread also runs worker, so only n - 1 extra threads are started.
  for (unsigned t = 1; t < n; ++t) threads.emplace_back(worker);
  worker();
  for (std::thread& t : threads) t.join();
  // Files are written one after another in list order, only after every thread has joined.
  for (size_t i = 0; i < pics.size(); ++i)
    if (!WriteFile((out / "IMAGE" / pics[i].file).string(), EncodeBmp24(pics[i].w, pics[i].h, pixels[i]))) {
      std::fprintf(stderr, "assetgen: cannot write IMAGE/%s\n", pics[i].file.c_str());
      ++failures;
    }
  const std::vector<Picture>& drawn = pics;
  // Sounds and music are written only when --only is not given.
  if (only.empty()) {
    // WriteFile's false converts to 1 here, adding one failure.
    failures += !WriteFile((out / "SOUND" / "SHOT.WAV").string(), MakeShotWav());
    failures += !WriteFile((out / "SOUND" / "BOM.WAV").string(), MakeBlastWav());
    for (const Song& s : AllSongs())
      if (!WriteFile((out / "MIDI" / s.file).string(), s.bytes)) {
        std::fprintf(stderr, "assetgen: cannot write MIDI/%s\n", s.file.c_str());
        ++failures;
      }
  }
  // The sheet and the previews use only the pictures selected by --only.
  if (!sheet.empty() && !WriteContactSheet(sheet, drawn, pixels)) ++failures;
  if (!preview.empty()) {
    // The prefix gets the suffixes 1, 2 and 3 for scenes 0, 1 and 2.
    failures += !WritePreview(preview + "1.png", drawn, pixels, 0);
    failures += !WritePreview(preview + "2.png", drawn, pixels, 1);
    failures += !WritePreview(preview + "3.png", drawn, pixels, 2);
  }
  return failures ? 1 : 0;
}
