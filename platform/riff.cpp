// The RIFF chunk reader behind WAV loading. The file is read whole; every chunk is checked
// against its parent and the file before anything is read from it.
#include <algorithm>
#include <fstream>

#include "platform/riff.h"

namespace platform {

namespace {
constexpr uintmax_t kMaxFile = uintmax_t(1) << 30;

uint32_t U32At(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}
}  // namespace

bool RiffReader::Open(const std::filesystem::path& path) {
  Close();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return false;
  uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec || size > kMaxFile) return false;
  std::ifstream f(path, std::ios::binary);
  if (!f) return false;
  bytes_.resize(size_t(size));
  if (size > 0 && !f.read(reinterpret_cast<char*>(bytes_.data()), std::streamsize(size))) {
    Close();
    return false;
  }
  return true;
}

bool RiffReader::EnterChunk(Chunk& chunk, const Chunk* parent, uint32_t findId, uint32_t findForm) {
  size_t limit = parent ? parent->end : bytes_.size();
  if (limit > bytes_.size()) return false;
  size_t at = pos_;
  while (true) {
    if (at > limit || limit - at < 8) return false;
    Chunk c;
    c.id = U32At(bytes_, at);
    c.size = U32At(bytes_, at + 4);
    if (c.size > limit - at - 8) return false;  // overruns the parent or the file
    c.dataOffset = at + 8;
    c.end = at + 8 + c.size;
    bool form = c.id == Id("RIFF") || c.id == Id("LIST");
    if (form) {
      if (c.size < 4) return false;
      c.formType = U32At(bytes_, at + 8);
      c.dataOffset += 4;
    }
    if (findId == 0 || (c.id == findId && (!form || findForm == 0 || c.formType == findForm))) {
      chunk = c;
      pos_ = c.dataOffset;
      return true;
    }
    if (findId == Id("RIFF") && parent == nullptr) return false;  // the form must come first
    at = c.end + (c.size & 1);
  }
}

bool RiffReader::LeaveChunk(const Chunk& chunk) {
  if (chunk.end > bytes_.size()) return false;
  size_t next = chunk.end + (chunk.size & 1);
  pos_ = next > bytes_.size() ? bytes_.size() : next;  // a missing last pad byte is forgiven
  return true;
}

size_t RiffReader::Read(void* out, size_t bytes) {
  size_t n = pos_ >= bytes_.size() ? 0 : std::min(bytes, bytes_.size() - pos_);
  if (n > 0) std::copy_n(bytes_.data() + pos_, n, static_cast<uint8_t*>(out));
  pos_ += n;
  return n;
}

bool RiffReader::Seek(size_t offset) {
  if (offset > bytes_.size()) return false;
  pos_ = offset;
  return true;
}

}  // namespace platform
