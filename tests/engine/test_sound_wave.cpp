// Reading WAV files and loading them into sound objects: the file cases, the limits of the
// table, and the silent behaviour without a device.
#include "support/sound.h"

using namespace soundtest;

namespace {

// One file for ReadWave and what it should give back. The two sizes are zero in every failing row
// because the table test expects a failed read to leave both sizes at zero and both vectors empty.
struct WaveCase {
  const char* name;
  Bytes file;
  bool ok;
  uint32_t formatSize;  // when ok
  uint32_t sampleSize;  // when ok
};

// Builds the table fresh on each call. The expected format size is 18 for a 16-byte or 18-byte PCM
// head and for a 16-byte non-PCM head, so a 16-byte block comes back grown by a zero extra-size
// field; a block with extra bytes keeps them, 16 + 2 + 2 = 20.
std::vector<WaveCase> WaveCases() {
  Bytes data8 = Level16(4, 1000);  // 8 bytes
  Bytes odd = {1, 2, 3};
  Bytes fmtExtra = Fmt(2, 1, 22050, 4);  // ADPCM-like: a 16-byte head, extra size 2, 2 bytes
  Put16(fmtExtra, 2);
  fmtExtra.push_back(0xAA);
  fmtExtra.push_back(0xBB);
  Bytes fmtExtraOverrun = Fmt(2, 1, 22050, 4);
  Put16(fmtExtraOverrun, 40);  // says 40 extra bytes, holds none
  Bytes pcm = Fmt(1, 1, 22050, 16);
  // Two bytes short of the 16-byte head, which the reader refuses.
  Bytes fmt14(pcm.begin(), pcm.begin() + 14);
  Bytes canonical = Riff({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", data8)});
  // The last three bytes are cut off, so the data chunk claims more than the file holds.
  Bytes truncated(canonical.begin(), canonical.end() - 3);
  // In the odd-chunk row the reader has to step over the pad byte after the 3-byte junk chunk to
  // find fmt, yet the 3-byte data chunk still yields 3 samples.
  return {
      {"canonical", canonical, true, 18, 8},
      {"fmt of 18 bytes", Riff({Chunk("fmt ", Fmt(1, 1, 22050, 16, 2)), Chunk("data", data8)}), true, 18, 8},
      {"data before fmt", Riff({Chunk("data", data8), Chunk("fmt ", Fmt(1, 1, 22050, 16))}), true, 18, 8},
      {"odd chunk with its pad byte", Riff({Chunk("junk", odd), Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", odd)}), true, 18, 3},
      {"non-PCM with extra bytes", Riff({Chunk("fmt ", fmtExtra), Chunk("data", data8)}), true, 20, 8},
      {"non-PCM fmt of 16 bytes", Riff({Chunk("fmt ", Fmt(3, 1, 22050, 32)), Chunk("data", data8)}), true, 18, 8},
      {"extra size past the fmt chunk", Riff({Chunk("fmt ", fmtExtraOverrun), Chunk("data", data8)}), false, 0, 0},
      {"fmt of 14 bytes", Riff({Chunk("fmt ", fmt14), Chunk("data", data8)}), false, 0, 0},
      {"truncated", truncated, false, 0, 0},
      {"data chunk overruns the form", Riff({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", data8, 4000)}), false, 0, 0},
      {"form overruns the file", Riff({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", data8)}, "WAVE", 9000), false, 0, 0},
      {"no data chunk", Riff({Chunk("fmt ", Fmt(1, 1, 22050, 16))}), false, 0, 0},
      {"no fmt chunk", Riff({Chunk("data", data8)}), false, 0, 0},
      {"not RIFF", Chunk("RIFX", Bytes{'W', 'A', 'V', 'E'}), false, 0, 0},
      {"RIFF but not WAVE", Riff({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", data8)}, "AVI "), false, 0, 0},
      {"empty file", Bytes{}, false, 0, 0},
  };
}

}  // namespace

class ReadWaveTest : public SoundTest {};

TEST_F(ReadWaveTest, FilesAsTable) {
  for (const WaveCase& c : WaveCases()) {
    SCOPED_TRACE(c.name);
    Write("case.wav", c.file);
    // Both outputs start filled with junk (9 and 77), so each row shows that the reader sets them
    // on failure as well as on success.
    std::vector<uint8_t> format = {9}, samples = {9};
    uint32_t formatSize = 77, sampleSize = 77;
    int r = elSound::ReadWave(folder_ / "case.wav", format, formatSize, samples, sampleSize);
    EXPECT_EQ(r, c.ok ? 0 : 1);
    EXPECT_EQ(formatSize, c.formatSize);
    EXPECT_EQ(sampleSize, c.sampleSize);
    EXPECT_EQ(format.size(), c.formatSize);
    EXPECT_EQ(samples.size(), c.sampleSize);
    if (c.ok) {
      // Bytes 16 and 17 of the returned block hold the extra size, little-endian: 0 for an 18-byte
      // block, 2 for the 20-byte one.
      EXPECT_EQ(format[16] | format[17] << 8, int(c.formatSize) - 18);  // extra size field
    }
  }
}

TEST_F(ReadWaveTest, KeepsSamplesAndExtraBytes) {
  Bytes fmt = Fmt(2, 1, 22050, 4);
  Put16(fmt, 2);
  fmt.push_back(0xAA);
  fmt.push_back(0xBB);
  // Data comes before fmt, in a non-PCM block with two extra bytes; the samples and the bytes
  // after the 18-byte head must come through as written.
  Write("x.wav", Riff({Chunk("data", {1, 2, 3, 4}), Chunk("fmt ", fmt)}));
  std::vector<uint8_t> format, samples;
  uint32_t fs = 0, ss = 0;
  ASSERT_EQ(elSound::ReadWave(folder_ / "x.wav", format, fs, samples, ss), 0);
  EXPECT_EQ(samples, (Bytes{1, 2, 3, 4}));
  EXPECT_EQ(format[18], 0xAA);
  EXPECT_EQ(format[19], 0xBB);
  EXPECT_EQ(elSound::ReadWave(folder_ / "missing.wav", format, fs, samples, ss), 1);
}

// What LoadObject makes of files the reader refuses or the mixer cannot play.
TEST_F(ReadWaveTest, LoadFailuresGiveTheirMessageAndLeaveTheObjectFree) {
  // A missing file and a data chunk longer than the file both give the resource message; the other
  // rows, which the mixer cannot play (float, 24-bit, six channels, no samples), give the buffer
  // message.
  struct Case {
    const char* file;
    Bytes bytes;
    const char* message;
  } cases[] = {
      {"SOUND/MISSING.WAV", {}, "WAVEリソースが見つかりません"},
      {"SOUND/TRUNC.WAV", Riff({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", Level16(4, 1), 400)}), "WAVEリソースが見つかりません"},
      {"SOUND/FLOAT.WAV", Riff({Chunk("fmt ", Fmt(3, 1, 22050, 32)), Chunk("data", Level16(4, 1))}), "サウンドバッファが生成できません"},
      {"SOUND/BITS24.WAV", Riff({Chunk("fmt ", Fmt(1, 1, 22050, 24)), Chunk("data", Level16(6, 1))}), "サウンドバッファが生成できません"},
      {"SOUND/SIX.WAV", Riff({Chunk("fmt ", Fmt(1, 6, 22050, 16)), Chunk("data", Level16(6, 1))}), "サウンドバッファが生成できません"},
      {"SOUND/EMPTY.WAV", Riff({Chunk("fmt ", Fmt(1, 1, 22050, 16)), Chunk("data", {})}), "サウンドバッファが生成できません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The missing-file row has no bytes, so nothing is written for it.
    if (!c.bytes.empty()) Write(c.file, c.bytes);
    platform::RecordedBoxes().clear();
    EXPECT_EQ(elSound::LoadObject(c.file, 3), -1);
    EXPECT_EQ(LastBoxText(), std::string("elSound::LoadObject : ") + c.message);
    // A failed load takes no slot: object 0 stays unloaded and without a buffer, and the error
    // flag is set.
    EXPECT_EQ(elSound::SoundObjects[0].loaded, 0);
    EXPECT_FALSE(elSound::SoundObjects[0].buffers[0]);
    EXPECT_EQ(elSystem::ErrorFlag, 1);
  }
}

// Every test here loads the same 16-bit wave at 22050 Hz from SOUND/S.WAV.
class LoadLimitsTest : public SoundTest {
protected:
  void SetUp() override {
    SoundTest::SetUp();
    Write("SOUND/S.WAV", Wave16(22050, 100, 1000));
  }
};

TEST_F(LoadLimitsTest, MixCounts) {
  // Objects pile up across the rows, so each load that succeeds takes the next handle, 0 to 4,
  // while the two refused loads take none. A negative count gives as many mixes as its size with
  // echoState -1, as a count of one does; 10 and 3 leave echoState at 0. Eleven is refused with
  // either sign.
  struct Case { int mixes; int handle; int mixCount; int echoState; const char* message; } cases[] = {
      {10, 0, 10, 0, nullptr}, {-10, 1, 10, -1, nullptr}, {1, 2, 1, -1, nullptr}, {-1, 3, 1, -1, nullptr},
      {3, 4, 3, 0, nullptr},   {11, -1, 0, 0, "ミックス数が多過ぎます"},
      {-11, -1, 0, 0, "ミックス数が多過ぎます"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mixes);
    platform::RecordedBoxes().clear();
    int h = elSound::LoadObject("SOUND/S.WAV", c.mixes);
    EXPECT_EQ(h, c.handle);
    if (h < 0) {
      EXPECT_EQ(LastBoxText(), std::string("elSound::LoadObject : ") + c.message);
      continue;
    }
    EXPECT_TRUE(platform::RecordedBoxes().empty());
    const auto& o = elSound::SoundObjects[h];
    EXPECT_EQ(o.mixCount, c.mixCount);
    EXPECT_EQ(o.echoState, c.echoState);
    EXPECT_EQ(o.defaultFrequency, 22050u);
    EXPECT_EQ(o.name, "SOUND/S.WAV");
    // Only the first mixCount of the ten buffers exist.
    for (int m = 0; m < 10; m++) EXPECT_EQ(bool(o.buffers[m]), m < c.mixCount);
  }
}

TEST_F(LoadLimitsTest, NameOf30CharactersLoadsAnd31Fails) {
  std::string name30 = "SOUND/" + std::string(20, 'A') + ".WAV";  // 30
  std::string name31 = "SOUND/" + std::string(21, 'A') + ".WAV";  // 31
  ASSERT_EQ(name30.size(), 30u);
  Write(name30, Wave16(22050, 10, 1));
  Write(name31, Wave16(22050, 10, 1));
  EXPECT_EQ(elSound::LoadObject(name30, 1), 0);
  EXPECT_EQ(elSound::LoadObject(name31, 1), -1);
  EXPECT_EQ(LastBoxText(), "elSound::LoadObject : ファイル名またはリソース名が長すぎます");
}

TEST_F(LoadLimitsTest, The70thObjectLoadsAndThe71stFails) {
  // The table holds 70 objects, handed out as 0 to 69 in order.
  for (int i = 0; i < 70; i++) ASSERT_EQ(elSound::LoadObject("SOUND/S.WAV", 1), i);
  EXPECT_TRUE(platform::RecordedBoxes().empty());
  EXPECT_EQ(elSound::LoadObject("SOUND/S.WAV", 1), -1);
  EXPECT_EQ(LastBoxText(), "elSound::LoadObject : オブジェクト数が多過ぎます");
  // A freed object is taken again by the next load.
  elSound::ReleaseObject(42);
  // Releasing clears the name as well as freeing the slot.
  EXPECT_EQ(elSound::SoundObjects[42].name, "");
  EXPECT_EQ(elSound::LoadObject("sound/s.wav", 1), 42);  // names resolve case-insensitively
}

TEST_F(LoadLimitsTest, WithoutADeviceEverythingIsSilentAndUnannounced) {
  // Release comes first so that Init runs again with the device reported missing; Init still
  // returns 0 but leaves SoundOn at 0.
  elSound::Release();
  platform::SetAudioDeviceMissing(true);
  EXPECT_EQ(elSound::Init(), 0);
  EXPECT_EQ(elSound::SoundOn, 0);
  // Without a device, loads fail without a box, even for a missing file with a mix count that
  // would otherwise be refused.
  EXPECT_EQ(elSound::LoadObject("SOUND/S.WAV", 3), -1);
  EXPECT_EQ(elSound::LoadObject("SOUND/NONE.WAV", 30), -1);
  EXPECT_TRUE(platform::RecordedBoxes().empty());
  // Play on a bad handle and on an unloaded one, GetPosition and SelectFormat all return without a
  // device, and RenderAudio gives nothing.
  elSound::Play(-1, -1);
  elSound::Play(0, -1);
  EXPECT_EQ(elSound::GetPosition(0), 0u);
  EXPECT_EQ(elSound::SelectFormat(2, 44, 16), 1);
  std::vector<int16_t> out(64);
  EXPECT_FALSE(platform::RenderAudio(out.data(), 32));
}

TEST_F(LoadLimitsTest, GameSoundsLoadWithThreeMixes) {
  // LoadSounds loads the shot and then the blast, each with three mixes, into handles 0 and 1.
  Write("SOUND/SHOT.WAV", Wave16(22050, 2000, 8000));
  Write("SOUND/BOM.WAV", Wave16(22050, 9000, 8000));
  LoadSounds();
  EXPECT_EQ(ShotSound, 0);
  EXPECT_EQ(BlastSound, 1);
  EXPECT_EQ(elSound::SoundObjects[ShotSound].mixCount, 3);
  EXPECT_EQ(elSound::SoundObjects[BlastSound].mixCount, 3);
  // Once the blast file is gone and the table is cleared, the shot takes handle 0 again and the
  // blast handle is -1.
  std::filesystem::remove(folder_ / "SOUND/BOM.WAV");
  elSound::ClearObjects();
  LoadSounds();
  EXPECT_EQ(ShotSound, 0);
  EXPECT_EQ(BlastSound, -1);
  elSound::Play(BlastSound, -1);  // the game plays a failed handle on every hit
}
