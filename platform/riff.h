#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <vector>

// RIFF files (the container of WAV files), read whole into memory and walked chunk by chunk.
namespace platform {

// Reads chunks of a RIFF file held in memory. Every chunk is bounded by its parent and by
// the file: a chunk whose size overruns them is a failure, never a read out of bounds.
class RiffReader {
public:
  struct Chunk {
    uint32_t id = 0;          // four characters, first one in the low byte
    uint32_t size = 0;        // size of the chunk's data
    uint32_t formType = 0;    // for "RIFF" and "LIST": the form type
    size_t dataOffset = 0;    // file offset of the data (after the form type for a form)
    size_t end = 0;           // file offset just past the data (the pad byte is not counted)
  };

  RiffReader() = default;
  explicit RiffReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  // Reads the whole file; false when it cannot be read (or is larger than 1 GiB).
  bool Open(const std::filesystem::path& path);
  void Close() { bytes_.clear(); pos_ = 0; }

  static constexpr uint32_t Id(const char (&s)[5]) {
    return uint32_t(uint8_t(s[0])) | uint32_t(uint8_t(s[1])) << 8 | uint32_t(uint8_t(s[2])) << 16 |
           uint32_t(uint8_t(s[3])) << 24;
  }

  // Enters the chunk at the current position, which must lie inside `parent` (or the file
  // when parent is null). With findId set, chunks of other ids are skipped (their pad
  // byte honoured) until one matches; for a "RIFF" or "LIST" form, findForm (when set) must
  // match its form type too. On success the position stands at the chunk's data.
  bool EnterChunk(Chunk& chunk, const Chunk* parent, uint32_t findId = 0, uint32_t findForm = 0);
  // Moves past the end of the chunk and its pad byte. False when that lies past the file.
  bool LeaveChunk(const Chunk& chunk);
  // Reads up to `bytes` from the position; returns how many were read.
  size_t Read(void* out, size_t bytes);
  bool Seek(size_t offset);
  size_t Position() const { return pos_; }
  size_t FileSize() const { return bytes_.size(); }

private:
  std::vector<uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace platform
