// Picture pack: the engine's own archive of named 15-bit pictures, read entry by entry.
#include "engine/elDraw_pack.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "platform/text.h"

namespace elDraw {

namespace {

// Upper bound on each side of an entry. The header fields are uint16, so without this check
// OpenAndFind would accept sides up to 65535; an entry of 20000 x 10, for example, is rejected.
constexpr int MaxPackSide = 16384;  // what a surface may measure

// Restore reloads pack slots through this file's SwapPack.
const bool kReloaderSet = [] {
  // The lambda runs once, while this file's statics are initialised, and stores SwapPack as
  // PackReloader. SetPackFile reads the flag so that the object stays referenced.
  PackReloader = &SwapPack;
  return true;
}();

// Lets File close the stream on every return path; a null stream is skipped.
struct FileCloser {
  void operator()(std::FILE* f) const {
    if (f) std::fclose(f);
  }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Only ASCII a to z change and every other byte is kept, so "pic.bmp" becomes "PIC.BMP". Entry
// names are compared in this form.
std::string Upper(std::string s) {
  for (char& c : s)
    if (c >= 'a' && c <= 'z') c = char(c - 'a' + 'A');
  return s;
}

// Returns the size and leaves the stream at offset 0, where FindPackEntry's walk starts; it
// returns -1 when either seek fails.
long FileSize(std::FILE* f) {
  if (std::fseek(f, 0, SEEK_END) != 0) return -1;
  const long size = std::ftell(f);
  if (std::fseek(f, 0, SEEK_SET) != 0) return -1;
  return size;
}

// The key is stored both on the surface and in colorKey, so that the two agree.
void KeyObject(DrawObject& object) {
  if (KeyCornerFlag) {
    SetSurfaceKey(object.surface.get(), -1);
    object.colorKey = -1;
  } else {
    SetSurfaceKey(object.surface.get(), KeyColor);
    object.colorKey = KeyColor;
  }
}

// The second half of a pack load: the entry's pixels read into a temporary object and copied
// into `target` (a slot already holding its surface of the entry's size), which is then keyed
// and named.
int Build(const char* title, std::FILE* file, const PackEntry& entry, int target,
          const std::string& upperName) {
  // The pixels are read into a temporary object of memory kind 2 and then copied into the target
  // slot.
  const int temp = CreateObject(entry.width, entry.height, 2);
  if (temp == 0) return 0;
  platform::Surface* t = ObjectSurface(temp);
  platform::LockedPixels px;
  // A lock failure returns 0 without an error box.
  if (t == nullptr || !platform::Lock(*t, px)) {
    ReleaseObject(temp);
    return 0;
  }
  const bool read = ReadPackPixels(file, entry, px);
  // The surface is unlocked before the read result is checked, so a failed read never leaves it
  // locked.
  platform::Unlock(*t);
  if (!read) {
    ReleaseObject(temp);
    return elSystem::Error(title, "BMPファイルを読み込めません", 0,
                           elSystem::PackEntryDetail(upperName, PackFile));
  }
  const platform::Rect whole{0, 0, entry.width, entry.height};
  platform::BlitResult result = platform::BlitResult::Invalid;
  // Up to ten copy attempts. After a Lost result, Restore runs and the target surface is fetched
  // again on the next pass; a null surface ends the loop.
  for (int attempt = 0; attempt < 10; ++attempt) {
    platform::Surface* d = ObjectSurface(target);
    if (d == nullptr) break;
    result = platform::CopyRect(*d, 0, 0, *t, whole, false);
    if (result == platform::BlitResult::Ok) break;
    if (result == platform::BlitResult::Lost) Restore();
  }
  ReleaseObject(temp);
  if (result != platform::BlitResult::Ok)
    return elSystem::Error(title, "サーフェース間で展開できません", static_cast<int>(result),
                           elSystem::PackEntryDetail(upperName, PackFile));
  // The slot's record takes source 1 and memory kind 2 whatever kind the caller asked for.
  DrawObject& object = ObjectTable[target];
  KeyObject(object);
  object.name = upperName;
  object.source = 1;
  object.memoryKind = 2;
  object.width = entry.width;
  object.height = entry.height;
  return target;
}

// The first half of a pack load: the pack opened and the entry found, or 0 after the error
// box.
File OpenAndFind(const char* title, const std::string& upperName, PackEntry& entry, bool& ok) {
  ok = false;
  // An empty PackFile and a file that fails to open both get the same message. A returned File may
  // still hold an open stream when ok is false; the caller's File closes it.
  File f(PackFile.empty() ? nullptr : std::fopen(PackFile.c_str(), "rb"));
  if (!f) {
    elSystem::Error(title, "パックファイル名が指定されていません", 0,
                    elSystem::PackEntryDetail(upperName, PackFile));
    return f;
  }
  // Entries without pixels or larger than a surface may be cannot be pictures.
  if (!FindPackEntry(f.get(), upperName, entry) || entry.width == 0 || entry.height == 0 ||
      entry.width > MaxPackSide || entry.height > MaxPackSide) {
    elSystem::Error(title, "BMPファイルを読み込めません", 0,
                    elSystem::PackEntryDetail(upperName, PackFile));
    return f;
  }
  ok = true;
  return f;
}

}  // namespace

// pos mirrors the stream offset, so each size check compares against the file size without extra
// reads.
bool FindPackEntry(std::FILE* file, const std::string& upperName, PackEntry& entry) {
  const long size = FileSize(file);
  if (size < 0) return false;
  long pos = 0;
  for (;;) {
    uint8_t head[4];
    if (size - pos < 4 || std::fread(head, 1, 4, file) != 4) return false;
    pos += 4;
    const uint16_t w = uint16_t(head[0] | head[1] << 8);
    const uint16_t h = uint16_t(head[2] | head[3] << 8);
    std::string name;
    for (;;) {
      const int c = std::fgetc(file);
      if (c == EOF) return false;
      ++pos;
      if (c == 0) break;
      // A name may have 127 bytes; a 128th byte that is not NUL fails the walk.
      if (int(name.size()) == PackNameLimit) return false;  // no NUL where it must be
      name.push_back(char(c));
    }
    // Two bytes per pixel: 640 x 480 gives 614400.
    const long pixelBytes = long(w) * long(h) * 2;
    // Entries that do not match must be whole as well, or the walk stops here.
    if (size - pos < pixelBytes) return false;  // a truncated entry ends the walk
    if (name == upperName) {
      entry.width = w;
      entry.height = h;
      // The offset of the first pixel, just past the name's NUL.
      entry.pixelOffset = pos;
      return true;
    }
    if (std::fseek(file, pixelBytes, SEEK_CUR) != 0) return false;
    pos += pixelBytes;
  }
}

// The absolute seek means the stream position left by FindPackEntry does not matter. Each stored
// value is split into its 5-bit fields (bit 15 is dropped) and moved to the screen's RedPos,
// GreenPos and BluePos; 0x7C00, for example, is red 31 only. Stored 0 stays 0. pitch counts uint16
// elements.
bool ReadPackPixels(std::FILE* file, const PackEntry& entry, const platform::LockedPixels& dst) {
  if (dst.width < entry.width || dst.height < entry.height) return false;
  if (std::fseek(file, entry.pixelOffset, SEEK_SET) != 0) return false;
  std::vector<uint8_t> row(size_t(entry.width) * 2);
  for (int y = 0; y < entry.height; ++y) {
    if (std::fread(row.data(), 1, row.size(), file) != row.size()) return false;
    uint16_t* out = dst.pixels + size_t(y) * dst.pitch;
    for (int x = 0; x < entry.width; ++x) {
      const unsigned v = unsigned(row[size_t(x) * 2]) | unsigned(row[size_t(x) * 2 + 1]) << 8;
      out[x] = uint16_t(((v >> 10) & 31) << RedPos | ((v >> 5) & 31) << GreenPos |
                        (v & 31) << BluePos);
    }
  }
  return true;
}

void SetPackFile(const std::string& name) {
  static_cast<void>(kReloaderSet);
  // The name is taken relative to the program folder.
  PackFile = elSystem::GetPath(0) + name;
}

// Creates a slot of the entry's size in the requested memory kind. Build fills it, the slot is
// freed on failure, and the pack closes when f leaves scope.
int LoadPack(const std::string& name, int memoryKind) {
  static const char* const Title = "elDraw::LoadPack";
  const std::string upperName = Upper(name);
  PackEntry entry;
  bool ok = false;
  File f = OpenAndFind(Title, upperName, entry, ok);
  if (!ok) return 0;
  const int slot = CreateObject(entry.width, entry.height, memoryKind);
  if (slot == 0) return 0;
  const int result = Build(Title, f.get(), entry, slot, upperName);
  if (result == 0) ReleaseObject(slot);
  return result;
}

// memoryKind is not used: the slot simply gets a new Surface of the entry's size.
int SwapPack(const std::string& name, int slot, int /*memoryKind*/) {
  static const char* const Title = "elDraw::SwapPack";
  const std::string upperName = Upper(name);
  // Any slot of the table, the engine's own 0 to 3 included.
  if (slot < 0 || slot >= ObjectCount)
    return elSystem::Error(Title, "BMPファイルを読み込めません", 0,
                           elSystem::PackEntryDetail(upperName, PackFile));
  PackEntry entry;
  bool ok = false;
  File f = OpenAndFind(Title, upperName, entry, ok);
  if (!ok) return 0;
  // The slot keeps the entry's name while it is rebuilt, so that the temporary object cannot
  // take it; a rebuild that fails leaves it free.
  DrawObject& object = ObjectTable[slot];
  object.surface = std::make_unique<platform::Surface>(entry.width, entry.height);
  object.name = upperName;
  const int result = Build(Title, f.get(), entry, slot, upperName);
  if (result == 0) ReleaseObject(slot);
  return result;
}

// The picture is loaded with LoadObject(path, 1) and appended in "ab" mode. The name is kept as
// given; LoadPack only finds it when it is stored in upper case, as Convert supplies it.
int AppendPack(const std::string& packName, const std::string& path) {
  const int slot = LoadObject(path, 1);
  if (slot == 0) return 0;
  platform::Surface* surface = ObjectSurface(slot);
  File f(std::fopen((elSystem::GetPath(0) + packName).c_str(), "ab"));
  bool ok = false;
  if (f && surface != nullptr) {
    const size_t cut = path.find_last_of("\\/");
    std::string name = cut == std::string::npos ? path : path.substr(cut + 1);
    // Names longer than PackNameLimit are cut to 127 bytes, keeping FindPackEntry's limit.
    if (name.size() > size_t(PackNameLimit)) name.resize(PackNameLimit);
    const int w = surface->width, h = surface->height;
    std::vector<uint8_t> bytes;
    bytes.reserve(4 + name.size() + 1 + size_t(w) * h * 2);
    // Width and height are written as their low 16 bits, little-endian.
    bytes.insert(bytes.end(), {uint8_t(w), uint8_t(w >> 8), uint8_t(h), uint8_t(h >> 8)});
    bytes.insert(bytes.end(), name.begin(), name.end());
    bytes.push_back(0);
    platform::Canvas canvas(surface);
    // A channel whose maximum is 63 has 6 bits; every other channel is taken as 5.
    const int redBits = RedMax == 63 ? 6 : 5, greenBits = GreenMax == 63 ? 6 : 5,
              blueBits = BlueMax == 63 ? 6 : 5;
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        uint16_t p = 0;
        canvas.ReadPixel(x, y, p);
        // The pixel read back as 24-bit colour: each channel's bits at the top of eight.
        const int r8 = ((p & RedMask) >> RedShift) << (8 - redBits);
        const int g8 = ((p & GreenMask) >> GreenShift) << (8 - greenBits);
        const int b8 = ((p & BlueMask) >> BlueShift) << (8 - blueBits);
        int r5 = r8 >> 3, g5 = g8 >> 3, b5 = b8 >> 3;
        if (r5 == 0 && g5 == 0 && b5 == 0 && (r8 | g8 | b8) != 0) b5 = 1;
        const unsigned v = unsigned(r5 << 10 | g5 << 5 | b5);
        bytes.push_back(uint8_t(v));
        bytes.push_back(uint8_t(v >> 8));
      }
    }
    ok = std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
    // fclose can fail on buffered data, so its result counts too; release keeps File from closing
    // the stream a second time.
    ok = (std::fclose(f.release()) == 0) && ok;
  }
  // The loaded slot is freed whether or not the write succeeded.
  ReleaseObject(slot);
  return ok ? 1 : 0;
}

int Convert(const std::string& packName, const std::string& folder, int deleteFirst) {
  // Conversion needs a desktop of more than 16 bits.
  if (elSystem::GetColorBits() <= 16)
    return elSystem::Error("elDraw::Convert", "画面をフルカラーにして下さい", 0);
  const std::string base = elSystem::GetPath(0);
  if (deleteFirst) {
    // Deleting an existing pack ignores errors such as a missing file.
    std::error_code ec;
    std::filesystem::remove(base + packName, ec);
  }
  const std::filesystem::path dir = folder.empty() ? std::filesystem::path(base)
                                                   : elSystem::GamePath(folder);
  std::vector<std::string> files;
  std::error_code ec;
  // A directory error ends the listing quietly; failed appends are not reported either, so the
  // result is 1 once this point is reached.
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    if (!e.is_regular_file(ec)) continue;
    const std::string file = e.path().filename().string();
    // The name must be longer than four characters and end in .BMP in any case, so a file named
    // just ".bmp" is skipped.
    if (file.size() > 4 && Upper(file.substr(file.size() - 4)) == ".BMP") files.push_back(file);
  }
  // Sorting fixes the entry order in the pack.
  std::sort(files.begin(), files.end());
  for (const std::string& file : files)
    AppendPack(packName, Upper(folder.empty() ? file : folder + "\\" + file));
  return 1;
}

}  // namespace elDraw
