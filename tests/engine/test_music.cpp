// MIDI music: the engine's play, stop, close and loop rules over a fake player, and the
// FluidSynth player rendering a small generated song to its end, its sound font loaded on a
// thread of its own while songs are asked for.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/elSound.h"
#include "engine/elSystem.h"
#include "platform/files.h"
#include "platform/headless/music_headless.h"
#include "platform/music.h"
#include "platform/platform.h"
#include "platform/sdl/music_sdl.h"
#include "platform/window.h"

namespace {

namespace fs = std::filesystem;

// A Standard MIDI File, format 0, 96 ticks per quarter, 120 beats per minute: one middle C
// held for `quarters` quarter notes, then the end of the track.
std::vector<uint8_t> TinySong(int quarters) {
  const uint32_t len = 96u * uint32_t(quarters);
  std::vector<uint8_t> track = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20,  // tempo 500000 us
                                0x00, 0xC0, 0x00,                          // piano
                                0x00, 0x90, 0x3C, 0x64};                   // note on
  // delta time as a variable-length quantity
  std::vector<uint8_t> vlq;
  uint32_t v = len;
  vlq.insert(vlq.begin(), uint8_t(v & 0x7F));
  while (v >>= 7) vlq.insert(vlq.begin(), uint8_t(0x80 | (v & 0x7F)));
  track.insert(track.end(), vlq.begin(), vlq.end());
  track.insert(track.end(), {0x80, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00});
  std::vector<uint8_t> file = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96,
                               'M', 'T', 'r', 'k'};
  const uint32_t n = uint32_t(track.size());
  file.insert(file.end(), {uint8_t(n >> 24), uint8_t(n >> 16), uint8_t(n >> 8), uint8_t(n)});
  file.insert(file.end(), track.begin(), track.end());
  return file;
}

void WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// The peak of rendered music on the 16-bit scale.
int Peak16(const std::vector<float>& samples) {
  float peak = 0.0f;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return int(peak * 32768.0f);
}

// Takes every waiting event and counts the music ends.
int DrainMusicEnds(std::vector<int>* values = nullptr) {
  platform::Event e;
  int ends = 0;
  while (platform::GetWindow().PollEvent(e)) {
    if (e.type != platform::EventType::MusicEnd) continue;
    ends++;
    if (values) values->push_back(e.value);
  }
  return ends;
}

class MusicTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::Init(platform::Backend::Headless);
    folder_ = fs::temp_directory_path() /
              ("tvx_music_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
               "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
    WriteFile(folder_ / "MIDI" / "TVX1.MID", TinySong(1));
    WriteFile(folder_ / "MIDI" / "TVX2.MID", TinySong(1));
    platform::SetProgramFolder(folder_);
    platform::SetMusicPlayer(&player_);
    elSound::InitMidi();
    DrainMusicEnds();
  }
  void TearDown() override {
    platform::SetMusicPlayer(nullptr);
    platform::SetProgramFolder({});
    fs::remove_all(folder_);
  }
  std::string Open(const std::string& name) const {
    return "open " + (folder_ / name).string();
  }
  // The window procedure's part: every waiting music end goes to the handler.
  void Dispatch() {
    std::vector<int> values;
    DrainMusicEnds(&values);
    for (int v : values) elSound::MidiNotifyMessage(v);
  }

  fs::path folder_;
  platform::FakeMusicPlayer player_;
};

TEST_F(MusicTest, PlayOpensSeeksAndPlaysWithNotify) {
  elSound::PlayMidi("MIDI/TVX1.MID", 1);
  EXPECT_EQ(player_.log, (std::vector<std::string>{Open("MIDI/TVX1.MID"), "seek to start",
                                                   "play"}));
  EXPECT_EQ(elSound::MidiOpen, 1);
  EXPECT_EQ(elSound::MidiLoop, 1);
  EXPECT_EQ(elSound::MidiStatus(), "playing");
}

TEST_F(MusicTest, SecondPlayStopsAndClosesTheFirst) {
  elSound::PlayMidi("MIDI/TVX1.MID", 1);
  elSound::PlayMidi("MIDI/TVX2.MID", 0);
  EXPECT_EQ(player_.log,
            (std::vector<std::string>{Open("MIDI/TVX1.MID"), "seek to start",
                                      "play", "stop", "close",
                                      Open("MIDI/TVX2.MID"), "seek to start",
                                      "play"}));
  EXPECT_EQ(player_.file, folder_ / "MIDI" / "TVX2.MID");
  EXPECT_EQ(elSound::MidiLoop, 0);
}

TEST_F(MusicTest, StopTwiceSendsTheCommandsOnce) {
  elSound::PlayMidi("MIDI/TVX1.MID", 1);
  player_.log.clear();
  elSound::StopMidi();
  elSound::StopMidi();
  EXPECT_EQ(player_.log, (std::vector<std::string>{"stop", "close"}));
  EXPECT_EQ(elSound::MidiOpen, 0);
  EXPECT_EQ(elSound::MidiStatus(), "");
}

TEST_F(MusicTest, CloseMidiSendsEvenWhenClosedAndKeepsTheFlag) {
  elSound::CloseMidi();
  EXPECT_EQ(player_.log, (std::vector<std::string>{"stop", "close"}));
  EXPECT_EQ(elSound::MidiOpen, 0);
  elSound::PlayMidi("MIDI/TVX1.MID", 1);
  elSound::CloseMidi();
  EXPECT_EQ(elSound::MidiOpen, 1);
  EXPECT_EQ(elSound::MidiStatus(), "");
}

TEST_F(MusicTest, LoopingSongRestartsOnEachNaturalEnd) {
  elSound::PlayMidi("MIDI/TVX1.MID", 1);
  for (int round = 0; round < 3; ++round) {
    player_.log.clear();
    player_.EndSong();
    EXPECT_EQ(elSound::MidiStatus(), "stopped");
    Dispatch();
    EXPECT_EQ(player_.log, (std::vector<std::string>{"seek to start", "play"}));
    EXPECT_EQ(elSound::MidiStatus(), "playing");
    EXPECT_EQ(elSound::MidiEnded, 1);
  }
}

TEST_F(MusicTest, SongWithoutLoopClosesAtItsEnd) {
  elSound::PlayMidi("MIDI/TVX1.MID", 1);
  elSound::EndMidiLoop();
  player_.log.clear();
  player_.EndSong();
  Dispatch();
  EXPECT_EQ(player_.log, (std::vector<std::string>{"stop", "close"}));
  EXPECT_EQ(elSound::MidiOpen, 0);
  EXPECT_EQ(elSound::MidiEnded, 1);
}

// Only a natural end, while the device is open and says "stopped", restarts the song.
TEST_F(MusicTest, OnlyANaturalEndWhileStoppedRestarts) {
  struct Case {
    const char* what;
    int code;
    bool stopFirst;     // the boss defeat: StopMidi before the message is handled
    bool stillPlaying;  // the message arrives while the song plays again
    bool restarts;
  } cases[] = {
      {"natural end", platform::MusicEndNatural, false, false, true},
      {"superseded", 2, false, false, false},
      {"aborted", 4, false, false, false},
      {"failure", 8, false, false, false},
      {"natural end after StopMidi", platform::MusicEndNatural, true, false, false},
      {"natural end while playing", platform::MusicEndNatural, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    elSound::InitMidi();
    elSound::PlayMidi("MIDI/TVX1.MID", 1);
    player_.EndSong();
    DrainMusicEnds();
    if (c.stopFirst) elSound::StopMidi();
    if (c.stillPlaying) player_.Play();
    player_.log.clear();
    elSound::MidiNotifyMessage(c.code);
    const bool restarted = !player_.log.empty() && player_.log.back() == "play" &&
                           player_.log.front() == "seek to start";
    EXPECT_EQ(restarted, c.restarts);
    if (!c.restarts) {
      EXPECT_TRUE(player_.log.empty());
    }
    elSound::StopMidi();
  }
}

TEST_F(MusicTest, MissingFileLeavesTheStageSilent) {
  elSound::PlayMidi("MIDI/NOSUCH.MID", 1);
  EXPECT_EQ(elSound::MidiOpen, 1);
  EXPECT_EQ(elSound::MidiStatus(), "");
  player_.EndSong();  // nothing plays, so nothing can end
  EXPECT_EQ(DrainMusicEnds(), 0);
  elSound::MidiNotifyMessage(platform::MusicEndNatural);
  player_.log.clear();
  elSound::StopMidi();
  EXPECT_EQ(player_.log, (std::vector<std::string>{"stop", "close"}));
  EXPECT_EQ(elSound::MidiOpen, 0);
}

TEST_F(MusicTest, StopBeforeTheEndPostsNoEvent) {
  elSound::PlayMidi("MIDI/TVX1.MID", 1);
  elSound::StopMidi();
  player_.EndSong();
  EXPECT_EQ(DrainMusicEnds(), 0);
  EXPECT_EQ(player_.endEvents, 0);
}

// ---------------------------------------------------------------- the real synthesiser

class FluidMusicTest : public ::testing::Test {
protected:
  void SetUp() override {
    platform::Init(platform::Backend::Headless);
    DrainMusicEnds();
    if (platform::FindSoundFont().empty()) GTEST_SKIP() << "no sound font installed";
    file_ = fs::temp_directory_path() /
            ("tvx_fluid_" + std::string(
                                ::testing::UnitTest::GetInstance()->current_test_info()->name()) +
             ".mid");
    WriteFile(file_, TinySong(1));  // half a second
    player_.SetAttachToMixer(false);
    ASSERT_TRUE(player_.HasSynth());
  }
  void TearDown() override {
    if (!file_.empty()) fs::remove(file_);
  }
  // Renders up to `seconds` of audio in blocks; returns the peak sample (on the 16-bit scale)
  // and the number of frames rendered before the player stopped (or all of them).
  int Render(double seconds, int& framesUntilStop) {
    std::vector<float> block(2 * 512);
    int peak = 0;
    framesUntilStop = -1;
    const int total = int(seconds * platform::kMixRate);
    for (int done = 0; done < total; done += 512) {
      if (player_.Render(block.data(), 512, platform::kMixRate)) peak = std::max(peak, Peak16(block));
      if (framesUntilStop < 0 && player_.Mode() == platform::MusicMode::Stopped)
        framesUntilStop = done + 512;
    }
    return peak;
  }

  fs::path file_;
  platform::FluidMusicPlayer player_;
};

TEST_F(FluidMusicTest, TinySongPlaysToItsEndAndPostsOneEndEvent) {
  ASSERT_TRUE(player_.Open(file_));
  EXPECT_EQ(player_.Mode(), platform::MusicMode::Stopped);
  player_.SeekToStart();
  player_.Play();
  EXPECT_EQ(player_.Mode(), platform::MusicMode::Playing);
  int stoppedAt = 0;
  const int peak = Render(3.0, stoppedAt);
  EXPECT_GT(peak, 500) << "the note was not heard";
  ASSERT_GT(stoppedAt, 0) << "the song never ended";
  EXPECT_GE(stoppedAt, platform::kMixRate * 4 / 10);  // the note lasts half a second
  EXPECT_LE(stoppedAt, platform::kMixRate * 15 / 10);
  std::vector<int> values;
  EXPECT_EQ(DrainMusicEnds(&values), 1);
  EXPECT_EQ(values, std::vector<int>{platform::MusicEndNatural});
  EXPECT_EQ(player_.EndEvents(), 1);

  // Played again from the start, it ends again, once more.
  player_.SeekToStart();
  player_.Play();
  Render(3.0, stoppedAt);
  EXPECT_GT(stoppedAt, platform::kMixRate * 4 / 10);
  EXPECT_EQ(DrainMusicEnds(), 1);
}

TEST_F(FluidMusicTest, StopAndCloseEndThePlayWithoutAnEvent) {
  ASSERT_TRUE(player_.Open(file_));
  player_.Play();
  int stoppedAt = 0;
  Render(0.1, stoppedAt);
  player_.Stop();
  EXPECT_EQ(player_.Mode(), platform::MusicMode::Stopped);
  player_.Close();
  EXPECT_EQ(player_.Mode(), platform::MusicMode::NotReady);
  const int tail = Render(2.0, stoppedAt);
  EXPECT_LT(tail, 200) << "music went on after the stop";
  EXPECT_EQ(DrainMusicEnds(), 0);
}

// Once no song plays and the last notes and the reverb have died away, the player rests: it
// reports silence without running the synthesiser. Against a player that never rests, what
// it gives stays the same through a stop, an end, the rests after them and the songs started
// after the rests, each of which sounds from its first block. (The reverb's and the chorus's
// slow sweeps move only while the synthesiser runs, so a song after a rest meets them at
// another point of their sweep, as any song does depending on when it starts: they are off
// here, for the samples to be comparable.)
TEST_F(FluidMusicTest, RestingWhileSilentGivesWhatRenderingGives) {
  platform::FluidMusicPlayer resting, running;
  platform::SynthOptions dry;
  dry.reverb = dry.chorus = false;
  resting.SetSynthOptions(dry);
  dry.restWhenSilent = false;
  running.SetSynthOptions(dry);
  // The game's own set-up rests too, once its reverb has died away.
  platform::FluidMusicPlayer* players[] = {&resting, &running, &player_};
  for (platform::FluidMusicPlayer* p : players) {
    p->SetAttachToMixer(false);
    ASSERT_TRUE(p->HasSynth());
    ASSERT_TRUE(p->Open(file_));
    p->SeekToStart();
    p->Play();
  }
  enum Step { Render, Stop, StartOver };
  struct Case {
    Step step;
    double seconds;
  };
  const Case script[] = {{Render, 0.2}, {Stop, 0}, {Render, 4.0}, {StartOver, 0},
                         {Render, 5.0}, {StartOver, 0}, {Render, 0.3}};
  std::vector<float> a(2 * 512), b(2 * 512), game(2 * 512);
  float worst = 0.0f;
  int rested = 0, starts = 0, gameRested = 0;
  for (const Case& c : script) {
    if (c.step != Render) {
      for (platform::FluidMusicPlayer* p : players) {
        if (c.step == Stop) {
          p->Stop();
        } else {
          p->SeekToStart();
          p->Play();
        }
      }
      continue;
    }
    bool first = true;
    for (int done = 0; done < int(c.seconds * platform::kMixRate); done += 512) {
      std::fill(a.begin(), a.end(), 0.0f);
      const bool sounded = resting.Render(a.data(), 512, platform::kMixRate);
      ASSERT_TRUE(running.Render(b.data(), 512, platform::kMixRate));
      rested += sounded ? 0 : 1;
      gameRested += player_.Render(game.data(), 512, platform::kMixRate) ? 0 : 1;
      for (size_t i = 0; i < a.size(); i++) worst = std::max(worst, std::fabs(a[i] - b[i]));
      if (first && resting.Mode() == platform::MusicMode::Playing) {
        ++starts;
        EXPECT_TRUE(sounded);
        EXPECT_GT(Peak16(a), 500) << "a song after a rest was not heard from its first block";
      }
      first = false;
    }
  }
  EXPECT_EQ(starts, 3);
  EXPECT_LT(worst, 1e-5f);  // -100 dB: where the running player rings on under the rest
  // After the stop and after the end: more than 4 of the 9 s.
  EXPECT_GT(rested, 4 * platform::kMixRate / 512) << "the player never rested";
  EXPECT_GT(gameRested, 2 * platform::kMixRate / 512) << "the reverb kept the player awake";
  DrainMusicEnds();
}

// A song that is missing, not MIDI, or cut short does not open, and says so on stderr.
TEST_F(FluidMusicTest, SongsThatAreMissingOrNotWholeDoNotOpenAndSaySo) {
  const std::vector<uint8_t> song = TinySong(1);
  std::vector<uint8_t> noTrack(song.begin(), song.begin() + 14);
  std::vector<uint8_t> twoTracksCounted = song;
  twoTracksCounted[11] = 2;
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;  // empty: no file at all
  };
  const Case cases[] = {
      {"missing", {}},
      {"not MIDI", {'M', 'T', 'h', 'x', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96}},
      {"header alone", noTrack},
      {"track cut short", std::vector<uint8_t>(song.begin(), song.end() - 5)},
      {"fewer tracks than counted", twoTracksCounted},
      {"random bytes", std::vector<uint8_t>(300, 0xA7)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path bad = file_.string() + ".bad";
    fs::remove(bad);
    if (!c.bytes.empty()) WriteFile(bad, c.bytes);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(player_.Open(bad));
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_NE(err.find(bad.string()), std::string::npos) << err;
    EXPECT_EQ(player_.Mode(), platform::MusicMode::NotReady);
    fs::remove(bad);
  }
  EXPECT_TRUE(player_.Open(file_));  // the whole song still opens
}

// Through the mixer: the null device renders the music with the effects.
TEST_F(FluidMusicTest, TheMixerPlaysTheSongToItsEnd) {
  ASSERT_TRUE(platform::OpenAudioDevice());
  {
    platform::FluidMusicPlayer mixed;
    ASSERT_TRUE(mixed.HasSynth());
    ASSERT_TRUE(mixed.Open(file_));
    mixed.SeekToStart();
    mixed.Play();
    std::vector<int16_t> out(2 * 1024);
    int peak = 0, ends = 0;
    for (int block = 0; block < 3 * platform::kMixRate / 1024 && ends == 0; ++block) {
      ASSERT_TRUE(platform::RenderAudio(out.data(), 1024));
      for (int16_t s : out) peak = std::max(peak, std::abs(int(s)));
      ends += DrainMusicEnds();
    }
    EXPECT_EQ(ends, 1);
    EXPECT_GT(peak, 200);
    EXPECT_EQ(mixed.Mode(), platform::MusicMode::Stopped);
  }
  std::vector<int16_t> out(2 * 256);
  EXPECT_TRUE(platform::RenderAudio(out.data(), 256));  // the player is gone from the mixer
  platform::CloseAudioDevice();
}

// ------------------------------------------------- the sound font loaded on its own thread

// Holds the sound font's load at the start of the loading thread until the test opens it.
// A load that runs on the thread that made the gate (the test's own) is not held, as it
// would wait for itself; it is noted instead.
class FontLoadGate {
public:
  void Hold() {
    std::unique_lock lock(mutex_);
    if (std::this_thread::get_id() == maker_) {
      onMaker_ = true;
      return;
    }
    reached_ = true;
    reachedOrOpened_.notify_all();
    // A player that waited for its own load would wait here for good: the guard ends the
    // wait, and the test fails on it.
    if (!reachedOrOpened_.wait_for(lock, std::chrono::seconds(60), [&] { return open_; }))
      timedOut_ = true;
  }
  // Waits until the loader has reached the gate; false if it has not within a minute.
  bool WaitReached() {
    std::unique_lock lock(mutex_);
    return reachedOrOpened_.wait_for(lock, std::chrono::seconds(60), [&] { return reached_; });
  }
  void Open() {
    std::lock_guard lock(mutex_);
    open_ = true;
    reachedOrOpened_.notify_all();
  }
  bool LoadedOnTheTestsThread() {
    std::lock_guard lock(mutex_);
    return onMaker_;
  }
  bool TimedOut() {
    std::lock_guard lock(mutex_);
    return timedOut_;
  }

private:
  std::mutex mutex_;
  std::condition_variable reachedOrOpened_;
  bool open_ = false, reached_ = false, onMaker_ = false, timedOut_ = false;
  const std::thread::id maker_ = std::this_thread::get_id();
};

// A FluidSynth player whose sound font waits at a gate. The gate is opened before the player
// goes, so that a test that stops early does not leave the loader held.
struct GatedPlayer {
  GatedPlayer() {
    player.SetAttachToMixer(false);
    player.SetBeforeFontLoad([this] { gate.Hold(); });
  }
  ~GatedPlayer() { gate.Open(); }
  FontLoadGate gate;
  platform::FluidMusicPlayer player;
};

// What the engine asks of the player while the sound font still loads, and what is heard
// once it is ready: none of the calls waits for the font, Mode answers as it would with the
// font loaded, and a song that plays by then starts from its beginning, sample for sample as
// the same song played on a player whose font was ready; one stopped or closed stays silent.
TEST_F(FluidMusicTest, ASongAskedForWhileTheFontLoadsStartsOnceItIsReady) {
  const fs::path second = file_.string() + ".second.mid";
  WriteFile(second, TinySong(2));  // the same note held twice as long
  enum Call { OpenFirst, OpenSecond, Seek, Play, Stop, Close };
  using platform::MusicMode;
  struct Case {
    const char* what;
    std::vector<Call> calls;
    MusicMode mode;
    const fs::path* heard;  // the song heard once the font is ready; null: silence
  } cases[] = {
      {"open, seek to start, play", {OpenFirst, Seek, Play}, MusicMode::Playing, &file_},
      {"played, then stopped", {OpenFirst, Seek, Play, Stop}, MusicMode::Stopped, nullptr},
      {"played, then closed", {OpenFirst, Seek, Play, Close}, MusicMode::NotReady, nullptr},
      {"opened only", {OpenFirst}, MusicMode::Stopped, nullptr},
      {"stopped, played again", {OpenFirst, Play, Stop, Play}, MusicMode::Playing, &file_},
      {"one song, then another", {OpenFirst, Play, OpenSecond, Seek, Play}, MusicMode::Playing,
       &second},
  };
  constexpr int kBlock = 512;
  const int blocks = platform::kMixRate / kBlock;  // a second: past the first song's end
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrainMusicEnds();
    GatedPlayer late;
    for (Call call : c.calls) {
      switch (call) {
        case OpenFirst: ASSERT_TRUE(late.player.Open(file_)); break;
        case OpenSecond: ASSERT_TRUE(late.player.Open(second)); break;
        case Seek: late.player.SeekToStart(); break;
        case Play: late.player.Play(); break;
        case Stop: late.player.Stop(); break;
        case Close: late.player.Close(); break;
      }
    }
    EXPECT_FALSE(late.gate.LoadedOnTheTestsThread()) << "the font was loaded by the caller";
    EXPECT_EQ(late.player.Mode(), c.mode);
    std::vector<float> block(2 * kBlock, 0.0f);
    EXPECT_FALSE(late.player.Render(block.data(), kBlock, platform::kMixRate))
        << "the music sounded before its font was loaded";
    late.gate.Open();
    ASSERT_TRUE(late.player.HasSynth());
    EXPECT_FALSE(late.gate.TimedOut());
    EXPECT_EQ(late.player.Mode(), c.mode);

    platform::FluidMusicPlayer ready;  // the same song with the font loaded first
    ready.SetAttachToMixer(false);
    ASSERT_TRUE(ready.HasSynth());
    if (c.heard) {
      ASSERT_TRUE(ready.Open(*c.heard));
      ready.SeekToStart();
      ready.Play();
    }
    std::vector<float> expected(2 * kBlock);
    float worst = 0.0f;
    int peak = 0;
    for (int i = 0; i < blocks; ++i) {
      std::fill(block.begin(), block.end(), 0.0f);
      std::fill(expected.begin(), expected.end(), 0.0f);
      late.player.Render(block.data(), kBlock, platform::kMixRate);
      ready.Render(expected.data(), kBlock, platform::kMixRate);
      peak = std::max(peak, Peak16(block));
      for (size_t k = 0; k < block.size(); ++k)
        worst = std::max(worst, std::fabs(block[k] - expected[k]));
    }
    EXPECT_LT(worst, 1e-6f) << "not the song from its beginning";
    if (c.heard) {
      EXPECT_GT(peak, 500) << "the song was not heard";
    } else {
      EXPECT_EQ(peak, 0);
    }
    EXPECT_EQ(late.player.EndEvents(), ready.EndEvents());
  }
  DrainMusicEnds();
  fs::remove(second);
}

// The game's player starts its loader to load a while later, once the title shows: a song
// asked for sooner has it load at once, and a player that goes before then loads nothing
// and does not wait.
TEST_F(FluidMusicTest, AWaitingLoaderLoadsAtOnceForASongAndNotAtAllForAPlayerThatGoes) {
  constexpr auto kLater = std::chrono::hours(1);
  {
    GatedPlayer soon;
    soon.player.StartLoading(kLater);
    ASSERT_TRUE(soon.player.Open(file_));
    soon.player.SeekToStart();
    soon.player.Play();
    ASSERT_TRUE(soon.gate.WaitReached()) << "the song did not have the font loaded";
    soon.gate.Open();
    ASSERT_TRUE(soon.player.HasSynth());
    EXPECT_EQ(soon.player.Mode(), platform::MusicMode::Playing);
    std::vector<float> block(2 * 512);
    int peak = 0;
    for (int i = 0; i < 20; ++i)
      if (soon.player.Render(block.data(), 512, platform::kMixRate))
        peak = std::max(peak, Peak16(block));
    EXPECT_GT(peak, 500) << "the song was not heard";
  }
  bool loaded = false;
  {
    platform::FluidMusicPlayer gone;
    gone.SetBeforeFontLoad([&] { loaded = true; });
    gone.StartLoading(kLater);
  }
  EXPECT_FALSE(loaded);
  DrainMusicEnds();
}

// The font loads at a lower priority than the thread that asked for it, so that on a busy
// machine the game's frames come first.
TEST_F(FluidMusicTest, TheFontLoadsAtALowerPriorityThanTheGame) {
  errno = 0;
  const int gameNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid()));
  ASSERT_EQ(errno, 0);
  if (gameNice >= 10) GTEST_SKIP() << "the tests already run at niceness " << gameNice;
  int loaderNice = gameNice;
  platform::FluidMusicPlayer player;
  player.SetAttachToMixer(false);
  player.SetBeforeFontLoad(
      [&] { loaderNice = getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())); });
  ASSERT_TRUE(player.HasSynth());
  EXPECT_EQ(loaderNice, 10);
  EXPECT_EQ(getpriority(PRIO_PROCESS, static_cast<id_t>(gettid())), gameNice)
      << "the game's own thread was lowered";
}

// A song played while a sound font loads that then fails is closed, as Open would have
// refused it; the failure is told on stderr.
TEST_F(FluidMusicTest, ASongWaitingForAFontThatFailsIsClosed) {
  const fs::path corrupt = file_.string() + ".sf2";
  std::vector<uint8_t> bytes = {'R', 'I', 'F', 'F', 0, 1, 0, 0, 's', 'f', 'b', 'k'};
  bytes.resize(256, 0x5A);
  WriteFile(corrupt, bytes);
  GatedPlayer late;
  late.player.SetSoundFontCandidates({corrupt});
  ASSERT_TRUE(late.player.Open(file_));
  late.player.Play();
  EXPECT_EQ(late.player.Mode(), platform::MusicMode::Playing);
  testing::internal::CaptureStderr();
  late.gate.Open();
  EXPECT_FALSE(late.player.HasSynth());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(corrupt.string()), std::string::npos) << err;
  EXPECT_EQ(late.player.Mode(), platform::MusicMode::NotReady);
  std::vector<float> block(2 * 256);
  EXPECT_FALSE(late.player.Render(block.data(), 256, platform::kMixRate));
  EXPECT_FALSE(late.player.Open(file_));
  fs::remove(corrupt);
}

// Quitting while the font still loads: the player, its song playing in the mixer, goes
// while its loader is held or loading; it waits for the loader and leaves nothing behind
// (the sanitizer build checks the memory), and the mixer no longer renders it.
TEST_F(FluidMusicTest, APlayerGoesSafelyWhileItsFontLoads) {
  ASSERT_TRUE(platform::OpenAudioDevice());
  std::vector<int16_t> out(2 * 256);
  for (bool heldToTheEnd : {true, false}) {
    SCOPED_TRACE(heldToTheEnd ? "held at the gate" : "loading");
    {
      GatedPlayer late;
      late.player.SetAttachToMixer(true);
      ASSERT_TRUE(late.player.Open(file_));
      late.player.SeekToStart();
      late.player.Play();
      ASSERT_TRUE(platform::RenderAudio(out.data(), 256));
      EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; }));
      // Let go, the loader loads while the player goes; held, it is let go as the player
      // goes.
      if (!heldToTheEnd) late.gate.Open();
    }
    EXPECT_TRUE(platform::RenderAudio(out.data(), 256));
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](int16_t s) { return s == 0; }));
  }
  platform::CloseAudioDevice();
  DrainMusicEnds();
}

// A sound font that exists but cannot be read gives way to the next in the list.
TEST(FluidMusicFonts, ACorruptSoundFontFallsBackToTheNextOne) {
  platform::Init(platform::Backend::Headless);
  const fs::path good = platform::FindSoundFont();
  if (good.empty()) GTEST_SKIP() << "no sound font installed";
  const fs::path corrupt = fs::temp_directory_path() / "tvx_corrupt_font.sf2";
  std::vector<uint8_t> bytes = {'R', 'I', 'F', 'F', 0, 1, 0, 0, 's', 'f', 'b', 'k'};
  bytes.resize(256, 0x5A);
  WriteFile(corrupt, bytes);
  const fs::path song = fs::temp_directory_path() / "tvx_corrupt_font.mid";
  WriteFile(song, TinySong(1));

  platform::FluidMusicPlayer player;
  player.SetAttachToMixer(false);
  player.SetSoundFontCandidates({corrupt, "/nonexistent/none.sf2", good});
  testing::internal::CaptureStderr();
  EXPECT_TRUE(player.HasSynth());
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find(corrupt.string()), std::string::npos) << err;
  ASSERT_TRUE(player.Open(song));
  player.Play();
  std::vector<float> block(2 * 512);
  int peak = 0;
  for (int i = 0; i < 20; ++i)
    if (player.Render(block.data(), 512, platform::kMixRate)) peak = std::max(peak, Peak16(block));
  EXPECT_GT(peak, 500) << "the song was not heard";
  fs::remove(corrupt);
  fs::remove(song);
}

TEST(FluidMusicNoFont, WithoutASoundFontTheMusicStaysSilent) {
  platform::Init(platform::Backend::Headless);
  platform::FluidMusicPlayer player;
  player.SetAttachToMixer(false);
  player.SetSoundFontCandidates({"/nonexistent/none.sf2"});
  const fs::path file = fs::temp_directory_path() / "tvx_fluid_nofont.mid";
  WriteFile(file, TinySong(1));
  testing::internal::CaptureStderr();
  EXPECT_FALSE(player.Open(file));
  EXPECT_FALSE(player.Open(file));  // the warning is given once
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  std::vector<float> block(2 * 256);
  EXPECT_FALSE(player.Render(block.data(), 256, platform::kMixRate)) << "silence";
  fs::remove(file);
}

}  // namespace
