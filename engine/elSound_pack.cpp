// The sound pack (WAV sounds back to back in one file) and streams played from it through a
// ring buffer that Streaming keeps filling.
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/elSound.h"
#include "engine/elSound_internal.h"
#include "engine/elSystem.h"

namespace elSound {

namespace {

// FindRecord accepts at most 127 name bytes; a 128th byte before the NUL makes the record
// malformed and ends the search.
constexpr size_t kPackNameMax = 127;  // bytes of a record's name before its NUL
// Format blocks are an 18-byte block plus at most 65535 extra bytes; FindRecord rejects any format
// size outside 18..18+65535.
constexpr uint32_t kFormatMax = 18 + 65535;

// The deleter lets File close the stream on every early return of the loaders.
struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

// Returns an empty File when fopen fails; callers test it with !f.
File OpenRead(const std::filesystem::path& path) { return File(std::fopen(path.c_str(), "rb")); }

// Assembles the value little-endian byte by byte, so the result does not depend on the host's byte
// order. On a short read it returns false and leaves v unchanged.
bool ReadU32(std::FILE* f, uint32_t& v) {
  uint8_t b[4];
  if (std::fread(b, 1, 4, f) != 4) return false;
  v = uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
  return true;
}

// Seeks to the end and back to the saved position, so FindRecord keeps reading from where it
// stood. Returns -1 if ftell or the first seek fails.
long FileSize(std::FILE* f) {
  long here = std::ftell(f);
  if (here < 0 || std::fseek(f, 0, SEEK_END) != 0) return -1;
  long size = std::ftell(f);
  std::fseek(f, here, SEEK_SET);
  return size;
}

// Each byte goes through unsigned char so that bytes above 127 never reach toupper as negative
// values.
std::string Upper(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Finds the record of `name` (compared in upper case); the file then stands at its format
// block. A malformed record (a name without NUL within 127 bytes, a format size outside
// 18..18+65535, sizes past the end of the file) ends the search.
bool FindRecord(std::FILE* f, const std::string& name, uint32_t& dataSize, uint32_t& formatSize) {
  // Each record is a 32-bit sample size, a NUL-terminated name, a 32-bit format size, the format
  // block and then the samples. The search starts at the current position, the start of a freshly
  // opened file.
  const std::string wanted = Upper(name);
  const long size = FileSize(f);
  // Each pass reads one record header. Running out of file at a record boundary makes ReadU32
  // fail, which returns false.
  while (true) {
    uint32_t d = 0, fs = 0;
    if (!ReadU32(f, d)) return false;
    std::string recordName;
    int c;
    while ((c = std::fgetc(f)) != EOF && c != 0) {
      if (recordName.size() >= kPackNameMax) return false;
      recordName.push_back(char(c));
    }
    // EOF before the NUL means a truncated name.
    if (c == EOF || !ReadU32(f, fs)) return false;
    if (fs < 18 || fs > kFormatMax) return false;
    long here = std::ftell(f);
    // The sum is taken in 64 bits so it cannot wrap: with here 40, fs 18 and d 1000, the file must
    // hold at least 1058 bytes. An unknown size (-1) also fails.
    if (here < 0 || size < 0 || uint64_t(here) + fs + d > uint64_t(size)) return false;
    // On a match the file stands just after the format size, at the format block that the callers
    // read next.
    if (recordName == wanted) {
      dataSize = d;
      formatSize = fs;
      return true;
    }
    // Skips this record's format block and samples to reach the next header.
    if (std::fseek(f, long(d) + long(fs), SEEK_CUR) != 0) return false;
  }
}

// Puts the lowest unloaded slot into SoundIndex. While reloading, SoundIndex already names the
// object being rebuilt, so it is kept as it is.
bool TakeFreeObject(const char* title, const std::string& source) {
  if (SoundReloading) return true;
  for (int i = 0; i < kObjectCount; i++) {
    if (!SoundObjects[i].loaded) {
      SoundIndex = i;
      return true;
    }
  }
  elSystem::Error(title, "オブジェクト数が多過ぎます", 0, source);
  return false;
}

// Returns null unless the device is up and the handle is a loaded stream with a ring buffer;
// Streaming and ResetStream then do nothing for it.
SoundObject* StreamOf(int handle) {
  if (!SoundOn || !SoundDevice || handle < 0 || handle >= kObjectCount) return nullptr;
  SoundObject& o = SoundObjects[handle];
  if (!o.loaded || o.stream.dataLength == 0 || !o.buffers[0]) return nullptr;
  return &o;
}

// Copies bytes into the ring at `at`, wrapping at its end; zeros when data is null.
void WriteRing(platform::SoundBuffer& b, uint32_t at, const uint8_t* data, uint32_t n) {
  // A read size of 0 writes nothing. A null data pointer writes silence, which Streaming uses
  // while endState is 1.
  if (n == 0) return;
  if (data)
    b.Write(at, data, n);
  else
    b.WriteSilence(at, n);
}

// Reads bytes 8..11 of the format block little-endian. FindRecord guarantees at least 18 bytes, so
// the read stays inside the block.
uint32_t AvgBytesOf(const std::vector<uint8_t>& format) {
  return uint32_t(format[8]) | uint32_t(format[9]) << 8 | uint32_t(format[10]) << 16 |
         uint32_t(format[11]) << 24;
}

}  // namespace

// LoadStream copies this path into the stream's record, so a later SetPack does not move a running
// stream to another pack.
void SetPack(const std::string& name) { SoundPackPath = elSystem::GamePath(name); }

int LoadPack(const std::string& name, int mixes) {
  static const char* kTitle = "elSound::LoadPack";
  if (!SoundOn || !SoundDevice) return -1;
  const std::string entry = elSystem::PackEntryDetail(name, SoundPackPath);
  // The absolute value bounds negative mix counts as well; BuildMixes receives the signed value.
  if (std::abs(mixes) > kMaxMixes) {
    elSystem::Error(kTitle, "ミックス数が多過ぎます", 0, entry);
    return -1;
  }
  if (name.size() > kNameMax) {
    elSystem::Error(kTitle, "ファイル名が長すぎます", 0, entry);
    return -1;
  }
  // The slot is only chosen here; it is marked loaded by FinishLoad, so every failure below leaves
  // it free.
  if (!TakeFreeObject(kTitle, entry)) return -1;
  File f = OpenRead(SoundPackPath);
  if (!f) {
    elSystem::Error(kTitle, "パックファイル名が指定されていません", 0, entry);
    return -1;
  }
  uint32_t d = 0, fs = 0;
  std::vector<uint8_t> format, samples;
  bool ok = FindRecord(f.get(), name, d, fs);
  if (ok) {
    format.resize(fs);
    samples.resize(d);
    ok = std::fread(format.data(), 1, fs, f.get()) == fs &&
         (d == 0 || std::fread(samples.data(), 1, d, f.get()) == d);
  }
  // The file is closed before BuildMixes, which works only on the vectors.
  f.reset();
  if (!ok) {
    elSystem::Error(kTitle, "WAVEファイルを読み込めません", 0, entry);
    return -1;
  }
  if (!BuildMixes(kTitle, mixes, format, samples, d, entry)) return -1;
  return FinishLoad(name, 1);
}

int LoadStream(const std::string& name, int loopOffset) {
  static const char* kTitle = "elSound::LoadStream";
  if (!SoundOn || !SoundDevice) return -1;
  const std::string entry = elSystem::PackEntryDetail(name, SoundPackPath);
  if (name.size() > kNameMax) {
    elSystem::Error(kTitle, "ファイル名が長すぎます", 0, entry);
    return -1;
  }
  if (!TakeFreeObject(kTitle, entry)) return -1;
  StreamRecord s;
  s.packPath = SoundPackPath;
  File f = OpenRead(s.packPath);
  if (!f) {
    elSystem::Error(kTitle, "パックファイル名が指定されていません", 0, entry);
    return -1;
  }
  uint32_t d = 0, fs = 0;
  std::vector<uint8_t> format;
  bool ok = FindRecord(f.get(), name, d, fs);
  if (ok) {
    format.resize(fs);
    ok = std::fread(format.data(), 1, fs, f.get()) == fs;
  }
  // A rate of 0 bytes per second has no length in seconds.
  if (ok) ok = AvgBytesOf(format) != 0;
  // For example, at 176400 bytes per second a 705600-byte record is 4 seconds long. That is under
  // 5, so it is loaded as an ordinary pack sound with one mix.
  if (ok && d / AvgBytesOf(format) < 5) {
    f.reset();
    return LoadPack(name, 1);  // a short sound becomes a plain pack sound with one mix
  }
  // A stream whose loop point lies outside its data would read past the record.
  if (ok) ok = loopOffset >= 0 && uint32_t(loopOffset) < d;
  uint32_t avg = ok ? AvgBytesOf(format) : 0;
  // The ring holds 4 seconds, so 4 × avg must fit in 32 bits and stay at or below 1 << 30 bytes.
  if (ok) ok = avg <= UINT32_MAX / 4 && 4ull * avg <= (1ull << 30);
  std::vector<uint8_t> half;
  if (ok) {
    s.dataLength = d;
    // For example, avg 176400 gives a ring of 705600 bytes with halves of 352800.
    s.ringSize = 4 * avg;
    s.halfSize = s.ringSize / 2;
    s.fillStart = 0;
    // The first half is filled here, so the first fill Streaming makes writes the second half.
    s.writePos = s.halfSize;
    // After FindRecord and the format read, the file stands at the first sample byte.
    s.dataStart = int32_t(std::ftell(f.get()));
    s.loopPoint = s.dataStart + loopOffset;
    half.assign(s.halfSize, 0);
    std::fread(half.data(), 1, s.halfSize, f.get());
    s.readOffset = int32_t(std::ftell(f.get()));
    // readCount is counted from dataStart, matching the half just read.
    s.readCount = s.halfSize;
    s.wrapMark = -1;
    s.lastCursor = 0;
    s.endState = 0;
  }
  f.reset();
  if (!ok) {
    elSystem::Error(kTitle, "WAVEファイルを読み込めません", 0, entry);
    return -1;
  }
  SoundObject& o = SoundObjects[SoundIndex];
  // Drops any buffers the slot still holds, which matters when an object is reloaded into its own
  // handle.
  for (auto& b : o.buffers) b.reset();
  // The fields are taken little-endian from bytes 0-1, 2-3, 4-7 and 12-15 of the format block,
  // with avg as checked above.
  auto wf = platform::PcmFormat{uint16_t(format[0] | format[1] << 8), uint16_t(format[2] | format[3] << 8),
                                 uint32_t(format[4] | format[5] << 8 | format[6] << 16 | uint32_t(format[7]) << 24),
                                 avg, uint16_t(format[12] | format[13] << 8), uint16_t(format[14] | format[15] << 8)};
  auto buffer = platform::MakeSoundBuffer(wf, s.ringSize);
  if (!buffer) {
    elSystem::Error(kTitle, "サウンドバッファが生成できません", 0, entry);
    return -1;
  }
  o.mixCount = 1;
  o.echoState = -1;
  // While reloading, nextMix and the stored settings are kept and re-applied to the new buffer
  // instead of being read from it.
  if (!SoundReloading) o.nextMix = 0;
  WriteRing(*buffer, 0, half.data(), s.halfSize);
  o.buffers[0] = std::move(buffer);
  if (!SoundReloading) {
    o.frequency[0] = o.buffers[0]->Rate();
    o.defaultFrequency = o.frequency[0];
    o.volume[0] = 0;
    o.pan[0] = 0;
  } else {
    o.buffers[0]->SetVolume(o.volume[0]);
    o.buffers[0]->SetRate(o.frequency[0]);
    o.buffers[0]->SetPan(o.pan[0]);
  }
  // The record is stored only after the buffer exists, so a failed load never leaves a stream
  // record on the slot.
  o.stream = s;
  o.loaded = 1;
  o.fromPack = 1;
  if (!SoundReloading) o.name = name;
  return SoundIndex;
}

// Rewinds the stream to dataStart and refills the ring's first half, restoring the state
// LoadStream sets. Returns 0 if the handle is not a stream or the pack cannot be read.
int ResetStream(int handle) {
  static const char* kTitle = "elSound::ResetStream";
  SoundObject* o = StreamOf(handle);
  if (!o) return 0;
  StreamRecord& s = o->stream;
  const std::string named = elSystem::PackEntryDetail(o->name, s.packPath);
  File f = OpenRead(s.packPath);
  if (!f) {
    elSystem::Error(kTitle, "パックファイル名が指定されていません", 0, named);
    return 0;
  }
  if (std::fseek(f.get(), s.dataStart, SEEK_SET) != 0) {
    elSystem::Error(kTitle, "ストリーミング再生できません", 0, named);
    return 0;
  }
  s.fillStart = 0;
  s.writePos = s.halfSize;
  std::vector<uint8_t> half(s.halfSize, 0);
  std::fread(half.data(), 1, s.halfSize, f.get());
  s.readOffset = int32_t(std::ftell(f.get()));
  f.reset();
  s.readCount = s.halfSize;
  s.wrapMark = -1;
  s.lastCursor = 0;
  s.endState = 0;
  WriteRing(*o->buffers[0], 0, half.data(), s.halfSize);
  return 1;
}

// Tops up each playing stream whose fill is due. A pack error returns 0 at once and skips the
// remaining handles.
int Streaming() {
  static const char* kTitle = "elSound::Streaming";
  if (!SoundOn || !SoundDevice) return 0;
  for (int h = 0; h < kObjectCount; h++) {
    SoundObject* o = StreamOf(h);
    if (!o || !o->buffers[0]->IsPlaying()) continue;
    StreamRecord& s = o->stream;
    platform::SoundBuffer& b = *o->buffers[0];
    uint32_t cur = b.Position();
    if (!StreamFillDue(s, cur)) continue;
    s.lastCursor = cur;
    // When the end is reached without looping, endState becomes 2 and that last data is still
    // written. The next due fill counts it down to 1 and writes silence. The one after counts it
    // to 0 and stops every mix.
    if (s.endState > 0) {
      s.endState--;
      if (s.endState == 0) {
        Stop(h, -1);
        continue;
      }
    }
    File f = OpenRead(s.packPath);
    if (!f) {
      elSystem::Error(kTitle, "パックファイル名が指定されていません", 0,
                      elSystem::PackEntryDetail(o->name, s.packPath));
      return 0;
    }
    if (std::fseek(f.get(), s.readOffset, SEEK_SET) != 0) {
      elSystem::Error(kTitle, "ストリーミング再生できません", 0,
                      elSystem::PackEntryDetail(o->name, s.packPath));
      return 0;
    }
    const uint32_t n = StreamReadSize(s);
    std::vector<uint8_t> data(n, 0);
    if (n > 0) std::fread(data.data(), 1, n, f.get());
    // The position comes from where the read actually ended; StreamAfterRead may then replace it
    // with the loop point.
    s.readOffset = int32_t(std::ftell(f.get()));
    f.reset();
    StreamAfterRead(s, n, o->looping);
    WriteRing(b, s.writePos, s.endState == 1 ? nullptr : data.data(), n);
    StreamAdvance(s, cur, n);
  }
  return 1;
}

// Traced with a ring of 705600 after load: fillStart is 0 and lastCursor 0, so a cursor of 1000 is
// due. The fill then writes at 352800, after which cursors below 352800 wait. At cursor 352800 the
// fill goes back to offset 0 and sets wrapMark to 352800. The next fill waits until the cursor is
// back inside 0..352799.
bool StreamFillDue(const StreamRecord& s, uint32_t cur) {
  if (s.wrapMark == -1) return !(s.lastCursor <= cur && cur < s.fillStart);
  if (s.fillStart < uint32_t(s.wrapMark)) return s.fillStart <= cur && cur < uint32_t(s.wrapMark);
  return cur >= s.fillStart;
}

// For example, dataLength 1000000 and readCount 352800 leave 647200 bytes. Reading a full half
// would leave only 294400, so this fill reads 323600 and the last 323600 come next.
uint32_t StreamReadSize(const StreamRecord& s) {
  const uint32_t left = s.dataLength > s.readCount ? s.dataLength - s.readCount : 0;
  const uint32_t n = s.halfSize;
  if (n > left) return left;
  if (left - n < n) return left / 2;
  return n;
}

// At the end, reading resumes at the loop point, and readCount becomes the loop offset, so an
// offset of 0 restarts at 0.
void StreamAfterRead(StreamRecord& s, uint32_t n, int looping) {
  s.readCount += n;
  if (s.readCount >= s.dataLength) {
    s.readOffset = s.loopPoint;
    s.readCount = uint32_t(s.loopPoint - s.dataStart);
    if (looping == 0) s.endState = 2;
  }
}

// wrapMark records the cursor whenever this fill went to a lower ring offset than the last one.
// writePos then advances by n modulo the ring size.
void StreamAdvance(StreamRecord& s, uint32_t cur, uint32_t n) {
  s.wrapMark = s.writePos < s.fillStart ? int32_t(cur) : -1;
  s.fillStart = s.writePos >= s.ringSize ? s.writePos - s.ringSize : s.writePos;
  s.writePos += n;
  if (s.writePos >= s.ringSize) s.writePos -= s.ringSize;
}

// Optionally deletes the pack first, ignoring errors, then appends every regular file whose
// extension is .WAV in any case. The folder is the game folder when none is given, and files are
// taken in the directory iterator's order. Always returns 1.
int MakePack(const std::string& packName, const std::string& folder, int deleteFirst) {
  if (deleteFirst) {
    std::error_code ec;
    std::filesystem::remove(elSystem::GamePath(packName), ec);
  }
  std::filesystem::path dir = folder.empty() ? elSystem::GamePath(".") : elSystem::GamePath(folder);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    std::string file = entry.path().filename().string();
    if (!entry.is_regular_file(ec) || Upper(entry.path().extension().string()) != ".WAV") continue;
    AddToPack(packName, Upper(folder.empty() ? file : folder + "\\" + file));
  }
  return 1;
}

// Appends one record in the layout FindRecord reads. It stores only the last part of the path, so
// packed sounds are looked up by file name alone. An unreadable WAV or pack file skips the entry
// without a message.
void AddToPack(const std::string& packName, const std::string& relativePath) {
  std::vector<uint8_t> format, samples;
  uint32_t formatSize = 0, sampleSize = 0;
  if (ReadWave(elSystem::GamePath(relativePath), format, formatSize, samples, sampleSize) != 0) return;
  File f(std::fopen(elSystem::GamePath(packName).c_str(), "ab"));
  if (!f) return;
  size_t cut = relativePath.find_last_of("\\/");
  std::string name = cut == std::string::npos ? relativePath : relativePath.substr(cut + 1);
  auto put32 = [&](uint32_t v) {
    uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    std::fwrite(b, 1, 4, f.get());
  };
  put32(sampleSize);
  // The name is written with its terminating NUL, the terminator FindRecord's name loop stops at.
  std::fwrite(name.c_str(), 1, name.size() + 1, f.get());
  put32(formatSize);
  std::fwrite(format.data(), 1, format.size(), f.get());
  std::fwrite(samples.data(), 1, samples.size(), f.get());
}

}  // namespace elSound
