// The sound pack and the streams played from it: finding records, the short-record fallback,
// the ring buffer's fill decision, read sizes and wrap, and streams played through the null
// device to their end or round their loop.
#include "engine/elSound_internal.h"
#include "support/sound.h"

using namespace soundtest;

namespace {

constexpr uint32_t kRate = 11025;           // mono 16-bit: 22050 bytes a second
constexpr uint32_t kSecond = 2 * kRate;     // bytes
constexpr int kFrameOut = 735;              // output frames of one game frame at 44100 Hz

// A pack record: data size, name and NUL, format size, format block, samples.
Bytes Record(const std::string& name, const Bytes& format, const Bytes& samples) {
  Bytes b;
  Put32(b, uint32_t(samples.size()));
  b.insert(b.end(), name.begin(), name.end());
  b.push_back(0);
  Put32(b, uint32_t(format.size()));
  b.insert(b.end(), format.begin(), format.end());
  b.insert(b.end(), samples.begin(), samples.end());
  return b;
}

// The 18-byte format block of 16-bit mono PCM at kRate, with `extra` bytes after it.
Bytes Format(size_t extra = 0) {
  Bytes f = Fmt(1, 1, kRate, 16, 2 + extra);
  f[16] = uint8_t(extra);
  return f;
}

// `seconds` of one level, then `more` seconds of another.
Bytes Levels(double seconds, int16_t level, double more = 0, int16_t other = 0) {
  Bytes b = Level16(size_t(seconds * kRate), level);
  Bytes c = Level16(size_t(more * kRate), other);
  b.insert(b.end(), c.begin(), c.end());
  return b;
}

class StreamTest : public SoundTest {
protected:
  void Pack(const std::vector<Bytes>& records) {
    Bytes all;
    for (const Bytes& r : records) all.insert(all.end(), r.begin(), r.end());
    Write("SOUND/SE.PAK", all);
    elSound::SetPack("SOUND/SE.PAK");
  }
  // Plays game frames (output, then a fill) and returns the peak of each frame's output.
  std::vector<int> Frames(int count) {
    std::vector<int> peaks;
    for (int i = 0; i < count; ++i) {
      peaks.push_back(Peak(Render(kFrameOut), 0));
      EXPECT_EQ(elSound::Streaming(), 1);
    }
    return peaks;
  }
};

TEST_F(StreamTest, ShortRecordsBecomePackSoundsWhateverTheirLoopOffset) {
  struct Case {
    double seconds;
    int loopOffset;
    bool loads;
    bool stream;
  } cases[] = {
      {4.9, 0, true, false},
      {4.9, -5, true, false},  // the offset is never looked at for a short record
      {4.9, 1 << 30, true, false},
      {6.0, 0, true, true},
      {6.0, 3 * int(kSecond), true, true},
      {6.0, 6 * int(kSecond), false, false},  // past the data: it cannot be streamed
      {6.0, -2, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.seconds << " s, offset " << c.loopOffset);
    elSound::ClearObjects();
    platform::RecordedBoxes().clear();
    Pack({Record("A.WAV", Format(), Levels(1, 100)), Record("LONG.WAV", Format(), Levels(c.seconds, 100))});
    const int h = elSound::LoadStream("long.wav", c.loopOffset);
    if (!c.loads) {
      EXPECT_EQ(h, -1);
      EXPECT_EQ(LastBoxText(), "elSound::LoadStream : WAVEファイルを読み込めません");
      continue;
    }
    ASSERT_GE(h, 0);
    const elSound::SoundObject& o = elSound::SoundObjects[h];
    EXPECT_EQ(o.fromPack, 1);
    EXPECT_EQ(o.mixCount, 1);
    EXPECT_EQ(o.stream.dataLength, c.stream ? uint32_t(c.seconds * kSecond) : 0u);
    if (c.stream) {
      EXPECT_EQ(o.stream.ringSize, 4 * kSecond);
      EXPECT_EQ(o.stream.halfSize, 2 * kSecond);
      EXPECT_EQ(o.stream.writePos, 2 * kSecond);
      EXPECT_EQ(o.stream.loopPoint - o.stream.dataStart, c.loopOffset);
    }
    EXPECT_TRUE(platform::RecordedBoxes().empty());
  }
}

TEST_F(StreamTest, RecordsAreFoundByUpperCaseNamePastLongFormatBlocks) {
  Pack({Record("FIRST.WAV", Format(22), Levels(1, 100)), Record("lower.wav", Format(), Levels(1, 200)),
        Record("LAST.WAV", Format(), Levels(6, 300))});
  EXPECT_GE(elSound::LoadPack("first.wav", 1), 0);
  EXPECT_GE(elSound::LoadStream("Last.Wav", 0), 0);
  // A name stored in lower case is never found.
  EXPECT_EQ(elSound::LoadPack("lower.wav", 1), -1);
  EXPECT_EQ(LastBoxText(), "elSound::LoadPack : WAVEファイルを読み込めません");
  EXPECT_EQ(elSound::LoadStream("MISSING.WAV", 0), -1);
  EXPECT_EQ(LastBoxText(), "elSound::LoadStream : WAVEファイルを読み込めません");
}

TEST_F(StreamTest, TheFillIsDueOnceTheCursorEntersThePartFilledLast) {
  struct Case {
    int32_t wrapMark;
    uint32_t lastCursor, fillStart, cursor;
    bool due;
  } cases[] = {
      // No wrap: nothing to do while the cursor is between its last reading and the fill.
      {-1, 0, 200, 100, false},
      {-1, 0, 200, 200, true},
      {-1, 0, 200, 399, true},
      {-1, 50, 200, 20, true},   // behind its last reading: it went round the ring
      {-1, 250, 200, 100, true},
      // A fill that went back in the ring: due only between the fill and the wrap mark...
      {250, 0, 0, 100, true},
      {250, 0, 0, 300, false},
      // ...or, with the fill above the mark, from the fill on.
      {100, 0, 300, 350, true},
      {100, 0, 300, 50, false},
      {100, 0, 300, 200, false},
  };
  for (const Case& c : cases) {
    elSound::StreamRecord s;
    s.ringSize = 400;
    s.halfSize = 200;
    s.wrapMark = c.wrapMark;
    s.lastCursor = c.lastCursor;
    s.fillStart = c.fillStart;
    EXPECT_EQ(elSound::StreamFillDue(s, c.cursor), c.due)
        << c.wrapMark << " " << c.lastCursor << " " << c.fillStart << " " << c.cursor;
  }
}

TEST_F(StreamTest, ReadsTakeHalfTheRingAndSplitTheLastStretch) {
  struct Case {
    uint32_t readCount, size;
  } cases[] = {{200, 200}, {600, 200}, {700, 150}, {900, 100}, {1000, 0}};
  for (const Case& c : cases) {
    elSound::StreamRecord s;
    s.halfSize = 200;
    s.dataLength = 1000;
    s.readCount = c.readCount;
    EXPECT_EQ(elSound::StreamReadSize(s), c.size) << c.readCount;
  }
}

TEST_F(StreamTest, TheEndGoesBackToTheLoopPointAndMarksAStreamThatDoesNotLoop) {
  struct Case {
    uint32_t readCount, n;
    int looping;
    uint32_t readCountAfter;
    int32_t readOffsetAfter;
    uint8_t endState;
  } cases[] = {
      {200, 200, 0, 400, 777, 0},   // not at the end yet: the offset stays where the read left it
      {800, 200, 0, 300, 1300, 2},  // at the end: from the loop point again, marked
      {900, 100, 1, 300, 1300, 0},  // a looping one goes on
  };
  for (const Case& c : cases) {
    elSound::StreamRecord s;
    s.dataStart = 1000;
    s.loopPoint = 1300;
    s.dataLength = 1000;
    s.readOffset = 777;
    s.readCount = c.readCount;
    elSound::StreamAfterRead(s, c.n, c.looping);
    EXPECT_EQ(s.readCount, c.readCountAfter) << c.readCount;
    EXPECT_EQ(s.readOffset, c.readOffsetAfter) << c.readCount;
    EXPECT_EQ(s.endState, c.endState) << c.readCount;
  }
}

TEST_F(StreamTest, WritesGoRoundTheRingAndAFillThatWentBackKeepsTheCursor) {
  struct Case {
    uint32_t writePos, fillStart, cursor, n;
    int32_t wrapMark;
    uint32_t fillStartAfter, writePosAfter;
  } cases[] = {
      {200, 0, 10, 200, -1, 200, 0},     // the second half: the next write is at the start
      {0, 200, 210, 100, 210, 0, 100},   // back to a lower offset: the cursor is kept
      {350, 100, 120, 150, -1, 350, 100},  // a write across the ring's end
      {100, 0, 150, 200, -1, 100, 300},
  };
  for (const Case& c : cases) {
    elSound::StreamRecord s;
    s.ringSize = 400;
    s.halfSize = 200;
    s.writePos = c.writePos;
    s.fillStart = c.fillStart;
    elSound::StreamAdvance(s, c.cursor, c.n);
    EXPECT_EQ(s.wrapMark, c.wrapMark) << c.writePos;
    EXPECT_EQ(s.fillStart, c.fillStartAfter) << c.writePos;
    EXPECT_EQ(s.writePos, c.writePosAfter) << c.writePos;
  }
}

TEST_F(StreamTest, AStreamThatDoesNotLoopPlaysItsSixSecondsAndStops) {
  Pack({Record("LONG.WAV", Format(), Levels(6, 4000))});
  const int h = elSound::LoadStream("LONG.WAV", 0);
  ASSERT_GE(h, 0);
  elSound::Play(h, 0);
  const std::vector<int> peaks = Frames(60 * 9);
  int sounding = 0, lastSounding = -1;
  for (size_t i = 0; i < peaks.size(); ++i) {
    if (peaks[i] > 0) {
      sounding++;
      lastSounding = int(i);
    }
  }
  // Six seconds without a gap, then silence; the buffer stops once its cursor is in the
  // silent half.
  EXPECT_EQ(sounding, lastSounding + 1);
  EXPECT_NEAR(sounding, 360, 1);
  EXPECT_FALSE(elSound::SoundObjects[h].buffers[0]->IsPlaying());
  EXPECT_EQ(elSound::SoundObjects[h].stream.endState, 0);
  EXPECT_TRUE(platform::RecordedBoxes().empty());
}

TEST_F(StreamTest, ALoopingStreamGoesOnFromTheLoopPointWithoutAGap) {
  // Three seconds of a quiet level, then three of a loud one; the loop point at the second.
  Pack({Record("LOOP.WAV", Format(), Levels(3, 2000, 3, 6000))});
  const int h = elSound::LoadStream("LOOP.WAV", int(3 * kSecond));
  ASSERT_GE(h, 0);
  elSound::PlayLoop(h, 0);
  const std::vector<int> peaks = Frames(60 * 20);
  const int quiet = peaks[60], loud = peaks[4 * 60];
  EXPECT_GT(quiet, 0);
  EXPECT_GT(loud, quiet);
  // Quiet up to the change at three seconds (the two frames beside it blend the levels),
  // loud ever after: round the loop from six seconds back to three there is no seam.
  for (size_t i = 0; i < peaks.size(); ++i) {
    if (i == 179 || i == 180) continue;
    ASSERT_EQ(peaks[i], i < 180 ? quiet : loud) << "frame " << i;
  }
  EXPECT_TRUE(elSound::SoundObjects[h].buffers[0]->IsPlaying());
  EXPECT_TRUE(platform::RecordedBoxes().empty());
}

TEST_F(StreamTest, PackAndStreamsFailWithTheirMessages) {
  elSound::SetPack("SOUND/NONE.PAK");
  EXPECT_EQ(elSound::LoadStream("LONG.WAV", 0), -1);
  EXPECT_EQ(LastBoxText(), "elSound::LoadStream : パックファイル名が指定されていません");
  Pack({Record("LONG.WAV", Format(), Levels(6, 100))});
  EXPECT_EQ(elSound::LoadStream(std::string(31, 'A'), 0), -1);
  EXPECT_EQ(LastBoxText(), "elSound::LoadStream : ファイル名が長すぎます");
  const int h = elSound::LoadStream("LONG.WAV", 0);
  ASSERT_GE(h, 0);
  elSound::Play(h, 0);
  // The pack goes away while the stream plays: the next fill says so and ends that call.
  std::filesystem::remove(folder_ / "SOUND/SE.PAK");
  Render(2 * 44100 + 100);
  EXPECT_EQ(elSound::Streaming(), 0);
  EXPECT_EQ(LastBoxText(), "elSound::Streaming : パックファイル名が指定されていません");
}

}  // namespace
