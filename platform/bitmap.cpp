#include "platform/bitmap.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>

// BMP reading. The header, palette, bit fields, pixel offset and every RLE run are checked
// against the file here first; only a file that passes goes to SDL's loader, whose surface
// is then turned into 0x00RRGGBB pixels.
namespace platform {
namespace {

// Largest picture we accept: far above anything the game draws, small enough that a
// forged header cannot make us allocate gigabytes.
constexpr int64_t MaxSide = 16384;
constexpr int64_t MaxPixels = 4096 * 4096;

// A run-length picture codes at most 255 pixels in two bytes. One that declares more pixels
// than its whole file could code that way (the rest skipped by moves or an early end) would
// have us make and fill a large picture out of a few bytes: such a file is refused as
// malformed.
constexpr int64_t MaxRlePixelsPerByte = 128;

constexpr uint32_t CompRgb = 0, CompRle8 = 1, CompRle4 = 2, CompBitfields = 3;

uint16_t U16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t U32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
         (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}

// A usable channel mask: not empty and its bits in one run.
bool ContiguousMask(uint32_t m) {
  if (m == 0) return false;
  while ((m & 1u) == 0) m >>= 1;
  return (m & (m + 1)) == 0;
}

// Walks an RLE stream without writing anything: every run must stay inside its row and
// the picture, every byte it needs must be in the file, and the stream must end with the
// end-of-picture mark.
bool CheckRle(const uint8_t* data, size_t size, size_t offset, int64_t width, int64_t height,
              bool four) {
  size_t pos = offset;
  int64_t x = 0, y = 0;
  for (;;) {
    if (pos + 2 > size) return false;
    const uint8_t count = data[pos], value = data[pos + 1];
    pos += 2;
    if (count > 0) {  // encoded run
      if (y >= height || x + count > width) return false;
      x += count;
      continue;
    }
    switch (value) {
      case 0:  // end of row
        x = 0;
        ++y;
        break;
      case 1:  // end of picture
        return true;
      case 2: {  // move
        if (pos + 2 > size) return false;
        x += data[pos];
        y += data[pos + 1];
        pos += 2;
        if (x > width || y > height) return false;
        break;
      }
      default: {  // literal run of `value` pixels, padded to a 16-bit boundary
        const size_t bytes = four ? (value + 1u) / 2u : value;
        const size_t padded = (bytes + 1u) & ~size_t{1};
        if (y >= height || x + value > width) return false;
        if (pos + padded > size) return false;
        pos += padded;
        x += value;
        break;
      }
    }
  }
}

bool CheckHeader(const uint8_t* data, size_t size) {
  if (data == nullptr || size < 26) return false;
  if (data[0] != 'B' || data[1] != 'M') return false;
  const uint32_t offBits = U32(data + 10);
  const uint32_t infoSize = U32(data + 14);
  const bool core = infoSize == 12;
  if (!core && infoSize != 40 && infoSize != 52 && infoSize != 56 && infoSize != 108 &&
      infoSize != 124)
    return false;
  if (14u + infoSize > size) return false;

  int64_t width, height;
  uint32_t bpp, compression = CompRgb, colorsUsed = 0;
  if (core) {
    width = U16(data + 18);
    height = U16(data + 20);
    bpp = U16(data + 24);
  } else {
    width = static_cast<int32_t>(U32(data + 18));
    height = static_cast<int32_t>(U32(data + 22));
    bpp = U16(data + 28);
    compression = U32(data + 30);
    colorsUsed = U32(data + 46);
  }
  const bool topDown = height < 0;
  if (topDown) height = -height;
  if (width <= 0 || height <= 0 || width > MaxSide || height > MaxSide ||
      width * height > MaxPixels)
    return false;

  switch (bpp) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
  }
  switch (compression) {
    case CompRgb: break;
    case CompRle8: if (bpp != 8 || topDown) return false; break;
    case CompRle4: if (bpp != 4 || topDown) return false; break;
    case CompBitfields: if (bpp != 16 && bpp != 32) return false; break;
    default: return false;
  }

  size_t headerEnd = 14u + infoSize;
  if (compression == CompBitfields) {
    // The masks follow a 40-byte header; the longer headers hold them inside.
    const size_t maskAt = 14u + 40u;
    if (infoSize == 40) headerEnd += 12;
    if (maskAt + 12 > size) return false;
    const uint32_t r = U32(data + maskAt), g = U32(data + maskAt + 4), b = U32(data + maskAt + 8);
    if (!ContiguousMask(r) || !ContiguousMask(g) || !ContiguousMask(b)) return false;
    if ((r & g) || (r & b) || (g & b)) return false;
    if (bpp == 16 && ((r | g | b) > 0xFFFFu)) return false;
  }
  if (bpp <= 8) {
    const uint64_t maxColors = 1ull << bpp;
    const uint64_t colors = colorsUsed ? colorsUsed : maxColors;
    if (colors > maxColors) return false;
    headerEnd += colors * (core ? 3u : 4u);
  }
  if (headerEnd > size) return false;
  if (offBits < headerEnd || offBits >= size) return false;

  if (compression == CompRle8 || compression == CompRle4) {
    if (width * height > MaxRlePixelsPerByte * static_cast<int64_t>(size)) return false;
    return CheckRle(data, size, offBits, width, height, compression == CompRle4);
  }

  const uint64_t rowBytes = ((static_cast<uint64_t>(width) * bpp + 31u) / 32u) * 4u;
  return offBits + rowBytes * static_cast<uint64_t>(height) <= size;
}

std::optional<Image> FromSurface(SDL_Surface* surface) {
  Image image;
  image.width = surface->w;
  image.height = surface->h;
  if (image.width <= 0 || image.height <= 0) return std::nullopt;
  image.pixels.resize(static_cast<size_t>(image.width) * image.height);

  SDL_Palette* palette = surface->format->palette;
  if (palette != nullptr && surface->format->BitsPerPixel == 8) {
    // Indexed picture (SDL widens 1- and 4-bit pictures to 8 bits). An index past the
    // palette reads as black.
    if (SDL_LockSurface(surface) != 0) return std::nullopt;
    for (int y = 0; y < image.height; ++y) {
      const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
      for (int x = 0; x < image.width; ++x) {
        uint32_t rgb = 0;
        if (row[x] < palette->ncolors) {
          const SDL_Color& c = palette->colors[row[x]];
          rgb = (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b;
        }
        image.pixels[static_cast<size_t>(y) * image.width + x] = rgb;
      }
    }
    SDL_UnlockSurface(surface);
    return image;
  }

  if (SDL_BYTEORDER == SDL_LIL_ENDIAN && (surface->format->format == SDL_PIXELFORMAT_BGR24 ||
      surface->format->format == SDL_PIXELFORMAT_RGB24)) {
    // A 24-bit picture (the common kind): its bytes straight into 0x00RRGGBB, without a
    // converted copy of the whole surface in between.
    if (SDL_LockSurface(surface) != 0) return std::nullopt;
    const SDL_PixelFormat* f = surface->format;
    const int rAt = f->Rshift / 8, gAt = f->Gshift / 8, bAt = f->Bshift / 8;
    for (int y = 0; y < image.height; ++y) {
      const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
      uint32_t* out = image.pixels.data() + static_cast<size_t>(y) * image.width;
      for (int x = 0; x < image.width; ++x, row += 3)
        out[x] = (uint32_t{row[rAt]} << 16) | (uint32_t{row[gAt]} << 8) | row[bAt];
    }
    SDL_UnlockSurface(surface);
    return image;
  }

  SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB888, 0);
  if (rgb == nullptr) return std::nullopt;
  if (SDL_LockSurface(rgb) != 0) {
    SDL_FreeSurface(rgb);
    return std::nullopt;
  }
  for (int y = 0; y < image.height; ++y) {
    const uint32_t* row = reinterpret_cast<const uint32_t*>(
        static_cast<const uint8_t*>(rgb->pixels) + y * rgb->pitch);
    for (int x = 0; x < image.width; ++x)
      image.pixels[static_cast<size_t>(y) * image.width + x] = row[x] & 0x00FFFFFFu;
  }
  SDL_UnlockSurface(rgb);
  SDL_FreeSurface(rgb);
  return image;
}

// An open file descriptor, closed on leaving.
struct FileHandle {
  int fd = -1;
  explicit FileHandle(const std::filesystem::path& path)
      : fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {}
  ~FileHandle() {
    if (fd >= 0) ::close(fd);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  // Reads exactly `count` bytes at `offset`.
  bool ReadAt(void* out, size_t count, uint64_t offset) const {
    auto* p = static_cast<uint8_t*>(out);
    while (count > 0) {
      const ssize_t n = ::pread(fd, p, count, static_cast<off_t>(offset));
      if (n <= 0) return false;
      p += n;
      count -= static_cast<size_t>(n);
      offset += static_cast<uint64_t>(n);
    }
    return true;
  }
};

// The file's rows read straight from it when it is an uncompressed 24-bit picture.
// Returns nullopt when the file is of another kind (the caller takes the general path).
std::optional<bool> ReadPlain24Rows(const std::filesystem::path& path,
                                    const std::function<bool(int, int)>& size,
                                    const std::function<void(int, const uint32_t*)>& row) {
  FileHandle file(path);
  struct stat st {};
  if (file.fd < 0 || ::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode)) return false;
  const uint64_t fileSize = static_cast<uint64_t>(st.st_size);
  // The longest header the check takes: the file header and a 124-byte information header.
  constexpr size_t MaxHeader = 14 + 124;
  uint8_t header[MaxHeader] = {};
  const size_t headerBytes = static_cast<size_t>(std::min<uint64_t>(fileSize, MaxHeader));
  if (headerBytes < 34 || !file.ReadAt(header, headerBytes, 0)) return std::nullopt;
  const uint32_t infoSize = U32(header + 14);
  if (infoSize < 40 || 14u + infoSize > headerBytes || U16(header + 28) != 24 ||
      U32(header + 30) != CompRgb)
    return std::nullopt;
  // An uncompressed 24-bit header: the check reads nothing past it, the rest it only
  // measures against the file's size.
  if (!CheckHeader(header, static_cast<size_t>(fileSize))) return false;
  const int width = static_cast<int32_t>(U32(header + 18));
  const int32_t rawHeight = static_cast<int32_t>(U32(header + 22));
  const bool topDown = rawHeight < 0;
  const int height = topDown ? -rawHeight : rawHeight;
  if (!size(width, height)) return false;

  const size_t rowBytes = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  // A block of rows at a time (at least one), small enough to stay in the cache.
  constexpr size_t BlockBytes = 64 * 1024;
  const int rowsPerBlock = static_cast<int>(std::max<size_t>(1, BlockBytes / rowBytes));
  std::vector<uint8_t> block(rowBytes * static_cast<size_t>(rowsPerBlock));
  std::vector<uint32_t> rgb(static_cast<size_t>(width));
  uint64_t offset = U32(header + 10);
  for (int done = 0; done < height;) {
    const int rows = std::min(rowsPerBlock, height - done);
    if (!file.ReadAt(block.data(), rowBytes * static_cast<size_t>(rows), offset)) return false;
    offset += rowBytes * static_cast<size_t>(rows);
    for (int i = 0; i < rows; ++i) {
      const uint8_t* b = block.data() + rowBytes * static_cast<size_t>(i);
      for (int x = 0; x < width; ++x, b += 3)
        rgb[static_cast<size_t>(x)] =
            (uint32_t{b[2]} << 16) | (uint32_t{b[1]} << 8) | uint32_t{b[0]};
      const int index = done + i;
      row(topDown ? index : height - 1 - index, rgb.data());
    }
    done += rows;
  }
  return true;
}

}  // namespace

std::optional<Image> LoadBmpMemory(const void* data, size_t size) {
  if (!CheckHeader(static_cast<const uint8_t*>(data), size)) return std::nullopt;
  if (size > static_cast<size_t>(INT32_MAX)) return std::nullopt;
  SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
  if (rw == nullptr) return std::nullopt;
  SDL_Surface* surface = SDL_LoadBMP_RW(rw, 1);
  if (surface == nullptr) return std::nullopt;
  std::optional<Image> image = FromSurface(surface);
  SDL_FreeSurface(surface);
  return image;
}

std::optional<Image> LoadBmpFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
  const auto size = std::filesystem::file_size(path, ec);
  if (ec || size > static_cast<uintmax_t>(INT32_MAX)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The whole file in one read.
  std::unique_ptr<uint8_t[]> bytes(new uint8_t[size ? size : 1]);
  in.read(reinterpret_cast<char*>(bytes.get()), static_cast<std::streamsize>(size));
  if (static_cast<uintmax_t>(in.gcount()) != size) return std::nullopt;
  return LoadBmpMemory(bytes.get(), size);
}

bool ReadBmpFileRows(const std::filesystem::path& path,
                     const std::function<bool(int width, int height)>& size,
                     const std::function<void(int y, const uint32_t* rgb)>& row) {
  if (std::optional<bool> plain = ReadPlain24Rows(path, size, row)) return *plain;
  std::optional<Image> image = LoadBmpFile(path);
  if (!image || !size(image->width, image->height)) return false;
  for (int y = 0; y < image->height; ++y)
    row(y, image->pixels.data() + static_cast<size_t>(y) * image->width);
  return true;
}

}  // namespace platform
