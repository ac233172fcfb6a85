// Playing sound objects through the null device: mix rotation, volume, pan, frequency, the
// play cursor, the echo steps, restarts without clicks, and the handles that name nothing.
#include <cmath>

#include "support/sound.h"

using namespace soundtest;

namespace {
constexpr int16_t kLevel = 16000;  // the samples' value: the mix shows it scaled by the gains
// What one voice of kLevel at full volume gives in the mix.
const int kHeard = int(std::lround(kLevel * platform::kEffectsGain));
}

class PlayTest : public SoundTest {
protected:
  void SetUp() override {
    SoundTest::SetUp();
    Write("SOUND/L.WAV", Wave16(22050, 22050, kLevel));  // one second of a constant level
    Write("SOUND/S.WAV", Wave16(20000, 2000, kLevel));   // 0.1 s at 20000 Hz
  }
  bool Playing(int h, int mix) { return elSound::SoundObjects[h].buffers[mix]->IsPlaying(); }
  // Output frames until the mix falls silent (after starting it).
  static int SoundingFrames(const std::vector<int16_t>& s) {
    int last = -1;
    for (size_t i = 0; i < s.size(); i += 2)
      if (s[i] != 0 || s[i + 1] != 0) last = int(i / 2);
    return last + 1;
  }
};

TEST_F(PlayTest, NegativeMixTakesTheNextMixInTurn) {
  int h = elSound::LoadObject("SOUND/L.WAV", 3);
  const int expectedNext[] = {1, 2, 0, 1};
  uint32_t positions[4][3];
  for (int i = 0; i < 4; i++) {
    elSound::Play(h, -1);
    EXPECT_EQ(elSound::SoundObjects[h].nextMix, expectedNext[i]);
    Render(441);
    for (int m = 0; m < 3; m++) positions[i][m] = elSound::SoundObjects[h].buffers[m]->Position();
  }
  // The fourth play restarted mix 0: it is now the youngest of the three.
  EXPECT_LT(positions[3][0], positions[3][2]);
  EXPECT_LT(positions[3][2], positions[3][1]);
  EXPECT_EQ(positions[3][0], 440u);  // 441 frames at 44100 Hz = 220.5 frames of 2 bytes at 22050
  // A play with a mix number leaves the turn alone.
  elSound::Play(h, 2);
  EXPECT_EQ(elSound::SoundObjects[h].nextMix, 1);
  EXPECT_EQ(elSound::SoundObjects[h].looping, 0);
}

TEST_F(PlayTest, PlayCursorAdvancesAtTheSoundsOwnRate) {
  struct Case { uint32_t rate; uint16_t channels; int outFrames; uint32_t bytes; } cases[] = {
      {22050, 1, 4410, 4410},   // 2205 frames of 2 bytes
      {44100, 1, 4410, 8820},
      {44100, 2, 1000, 4000},
      {11025, 2, 4000, 4000},   // 1000 frames of 4 bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rate);
    elSound::ClearObjects();
    Write("SOUND/C.WAV", Wave16(c.rate, c.rate, 100, c.channels));
    int h = elSound::LoadObject("SOUND/C.WAV", 1);
    elSound::Play(h, 0);
    Render(c.outFrames);
    EXPECT_EQ(elSound::GetPosition(h), c.bytes);
  }
}

TEST_F(PlayTest, AOneShotStopsAtItsEndAndALoopGoesOn) {
  int h = elSound::LoadObject("SOUND/S.WAV", 2);
  elSound::Play(h, 0);
  elSound::PlayLoop(h, 1);
  Render(44100 / 5);  // 0.2 s: twice the sound's length
  EXPECT_FALSE(Playing(h, 0));
  EXPECT_TRUE(Playing(h, 1));
  EXPECT_EQ(elSound::SoundObjects[h].looping, 1);
}

TEST_F(PlayTest, VolumeMinus600HalvesTheAmplitude) {
  int h = elSound::LoadObject("SOUND/L.WAV", 2);
  elSound::Play(h, 0);
  int full = Peak(Render(2000), 0, 1000);
  EXPECT_NEAR(full, kHeard, 2);
  elSound::SetVolume(h, -6, 0);
  int half = Peak(Render(2000), 0, 1000);
  EXPECT_NEAR(double(half) / full, 0.5012, 0.002);
  elSound::SetVolume(h, -100, 0);
  EXPECT_EQ(elSound::SoundObjects[h].volume[0], -10000);  // clamped: silence
  EXPECT_EQ(Peak(Render(2000), 0, 1000), 0);
  EXPECT_EQ(elSound::SoundObjects[h].volume[1], 0);  // the other mix kept its own
}

TEST_F(PlayTest, SoundsAddingUpPastFullScaleAreTurnedDownNotClipped) {
  constexpr int16_t kLoud = 32000;
  Write("SOUND/F.WAV", Wave16(22050, 22050, kLoud));  // one second near full scale
  int h[3];
  for (int& one : h) {
    one = elSound::LoadObject("SOUND/F.WAV", 3);
    for (int m = 0; m < 3; m++) elSound::Play(one, m);
  }
  ASSERT_GT(9 * kLoud * platform::kEffectsGain, 32767.0f);  // nine voices: past full scale
  std::vector<int16_t> out = Render(4410);
  int clipped = 0;
  for (int16_t v : out) clipped += (v >= 32767 || v <= -32768);
  EXPECT_EQ(clipped, 0);
  EXPECT_GT(Peak(out, 0, 100), 30000);  // still loud: turned down to just under full scale
  for (int one : h) elSound::Stop(one, -1);
  elSound::Play(h[0], 0);  // one alone comes back to its own level
  std::vector<int16_t> later = Render(44100 / 2);
  EXPECT_NEAR(Peak(later, 0, 44100 / 4), std::lround(kLoud * platform::kEffectsGain), 2);
}

TEST_F(PlayTest, PanRightSilencesTheLeftAndPanLeftTheRight) {
  int h = elSound::LoadObject("SOUND/L.WAV", 1);
  elSound::Play(h, 0);
  elSound::PanRight(h, 0);
  auto s = Render(2000);
  EXPECT_EQ(Peak(s, 0, 1000), 0);
  EXPECT_NEAR(Peak(s, 1, 1000), kHeard, 2);
  elSound::SetPan(h, -6, -1);  // 6 dB to the left: the right halves
  s = Render(2000);
  EXPECT_NEAR(Peak(s, 0, 1000), kHeard, 2);
  EXPECT_NEAR(Peak(s, 1, 1000), kHeard * 0.5012, 30);
  elSound::PanLeft(h, -1);
  EXPECT_EQ(Peak(Render(2000), 1, 1000), 0);
}

TEST_F(PlayTest, DoubledFrequencyHalvesTheDuration) {
  int h = elSound::LoadObject("SOUND/S.WAV", 2);
  elSound::Play(h, 0);
  int normal = SoundingFrames(Render(10000));
  elSound::SetFrequency(h, 200, 0);  // 20000 Hz + 200 x 100 Hz
  EXPECT_EQ(elSound::SoundObjects[h].frequency[0], 40000u);
  elSound::Play(h, 0);
  int fast = SoundingFrames(Render(10000));
  EXPECT_NEAR(normal, 4410, 2);
  EXPECT_NEAR(fast, 2205, 2);
}

TEST_F(PlayTest, SettersClampAndNameTheirMixes) {
  int h = elSound::LoadObject("SOUND/S.WAV", 3);
  const auto& o = elSound::SoundObjects[h];
  elSound::AddFrequency(h, -100000, -1);
  for (int m = 0; m < 3; m++) EXPECT_EQ(o.frequency[m], 100u);
  elSound::AddFrequency(h, 100000, 1);
  EXPECT_EQ(o.frequency[1], 100000u);
  EXPECT_EQ(o.buffers[1]->Rate(), 100000u);
  elSound::ResetFrequency(h, -1);
  for (int m = 0; m < 3; m++) EXPECT_EQ(o.frequency[m], 20000u);
  elSound::AddPan(h, 150, -2);  // -2: the next mix (0) alone
  EXPECT_EQ(o.pan[0], 10000);
  EXPECT_EQ(o.pan[1], 0);
  elSound::AddPan(h, -30, 0);
  EXPECT_EQ(o.pan[0], 7000);
  elSound::AddVolume(h, -3, -1);
  elSound::AddVolume(h, 10, 2);
  EXPECT_EQ(o.volume[0], -300);
  EXPECT_EQ(o.volume[2], 0);
  EXPECT_EQ(o.buffers[0]->Volume(), -300);
}

TEST_F(PlayTest, EchoSoundsEachRepeatQuieterThenGoesIdle) {
  int h = elSound::LoadObject("SOUND/L.WAV", 3);
  auto& o = elSound::SoundObjects[h];
  SeedRand(1);
  elSound::SetVolume(h, -20, -1);
  elSound::Play(h, -2);  // arms the echo: settings reset, first sound on mix 0
  EXPECT_EQ(o.echoState, 1);
  EXPECT_EQ(o.volume[0], 0);
  FrameTime = 0.05f;  // 50 ms frames, echoes every 100 ms
  struct Step { int echoState; int mix; int volume; } steps[] = {
      {1, -1, 0}, {2, 1, -500}, {2, -1, 0}, {3, 2, -1000}, {3, -1, 0}, {0, 0, -1500}, {0, -1, 0},
  };
  for (const Step& s : steps) {
    Render(100);
    elSound::Echo(h, 100, 3, 5);
    EXPECT_EQ(o.echoState, s.echoState);
    if (s.mix >= 0) {
      EXPECT_EQ(o.volume[s.mix], s.volume);
      EXPECT_EQ(o.buffers[s.mix]->Position(), 0u);  // just restarted
      EXPECT_TRUE(o.buffers[s.mix]->IsPlaying());
    }
  }
  EXPECT_EQ(o.nextMix, 1);
}

TEST_F(PlayTest, EchoPanSwingsAndStopEndsTheEcho) {
  int h = elSound::LoadObject("SOUND/L.WAV", 3);
  auto& o = elSound::SoundObjects[h];
  SeedRand(1);
  elSound::Play(h, -2);
  int dir = o.panDirection;
  FrameTime = 0.1f;
  elSound::EchoPan(h, 50, 5, 2, 100.0f);  // +/- 0.1 x 100 x 100 = 1000 dB: pinned at 30
  EXPECT_EQ(o.echoPan, dir > 0 ? 30.0f : -30.0f);
  EXPECT_EQ(o.panDirection, -dir);
  EXPECT_EQ(o.pan[1], dir > 0 ? 3000 : -3000);
  EXPECT_EQ(o.volume[1], -200);
  elSound::Stop(h, -1);
  EXPECT_EQ(o.echoState, 0);
  for (int m = 0; m < 3; m++) EXPECT_FALSE(o.buffers[m]->IsPlaying());
  elSound::Echo(h, 50, 5, 2);  // idle: nothing happens
  EXPECT_FALSE(o.buffers[2]->IsPlaying());
  // One mix cannot echo: -2 simply plays.
  int one = elSound::LoadObject("SOUND/L.WAV", 1);
  elSound::Play(one, -2);
  EXPECT_EQ(elSound::SoundObjects[one].echoState, -1);
  EXPECT_TRUE(elSound::SoundObjects[one].buffers[0]->IsPlaying());
}

TEST_F(PlayTest, PauseKeepsThePlaceAndResumesThere) {
  int h = elSound::LoadObject("SOUND/L.WAV", 1);
  elSound::PlayLoop(h, 0);
  Render(4410);
  elSound::Pause(h, -1);
  uint32_t kept = elSound::SoundObjects[h].pausePosition[0];
  EXPECT_EQ(kept, 4410u);
  Render(4410);
  EXPECT_EQ(elSound::GetPosition(h), kept);
  elSound::Pause(h, 0);
  EXPECT_TRUE(Playing(h, 0));
  Render(4410);
  EXPECT_EQ(elSound::GetPosition(h), 2 * kept);
}

TEST_F(PlayTest, RestartingAPlayingSoundDoesNotClick) {
  int h = elSound::LoadObject("SOUND/L.WAV", 1);
  elSound::Play(h, 0);
  std::vector<int16_t> all = Render(1000);
  for (int i = 0; i < 5; i++) {
    elSound::SetVolume(h, i % 2 ? 0 : -20, 0);
    elSound::Play(h, 0);  // stop, rewind, start: the old sound fades under the new one
    auto s = Render(777);
    all.insert(all.end(), s.begin(), s.end());
  }
  elSound::Stop(h, 0);
  auto s = Render(500);
  all.insert(all.end(), s.begin(), s.end());
  int biggestStep = 0;
  for (size_t i = 2; i < all.size(); i += 2) biggestStep = std::max(biggestStep, std::abs(all[i] - all[i - 2]));
  // A hard cut would jump by the whole level (16000) in one sample; the ramps keep steps small.
  EXPECT_LT(biggestStep, 600);
  EXPECT_EQ(all[all.size() - 2], 0);
}

TEST_F(PlayTest, HandlesAndMixesThatNameNothingAreIgnored) {
  int h = elSound::LoadObject("SOUND/L.WAV", 3);
  for (int handle : {-1, 70, 1000, 5 /* free */}) {
    elSound::Play(handle, -1);
    elSound::PlayLoop(handle, 0);
    elSound::Stop(handle, -1);
    elSound::Pause(handle, -1);
    elSound::SetVolume(handle, -10, -1);
    elSound::AddFrequency(handle, 5, -2);
    elSound::Echo(handle, 1, 1, 1);
    elSound::ReleaseObject(handle);
    EXPECT_EQ(elSound::GetPosition(handle), 0u);
  }
  elSound::Play(h, 3);
  elSound::Play(h, 10);
  elSound::Pause(h, 7);
  elSound::SetPan(h, 10, 9);
  for (int m = 0; m < 3; m++) EXPECT_FALSE(Playing(h, m));
  EXPECT_EQ(Peak(Render(500), 0), 0);
  // A count of 0 makes an object without buffers; its plays do nothing.
  int none = elSound::LoadObject("SOUND/L.WAV", 0);
  elSound::Play(none, -1);
  elSound::Play(none, -2);
  EXPECT_EQ(elSound::SoundObjects[none].nextMix, 0);
  EXPECT_EQ(elSound::SoundObjects[none].buffers[0], nullptr);
}

TEST_F(PlayTest, ReleaseSilencesAndLaterCallsDoNothing) {
  int h = elSound::LoadObject("SOUND/L.WAV", 3);
  elSound::Play(h, -1);
  elSound::Release();
  EXPECT_EQ(elSound::SoundOn, 1);
  EXPECT_FALSE(elSound::SoundObjects[h].buffers[0]);
  elSound::Play(h, -1);
  EXPECT_EQ(elSound::LoadObject("SOUND/L.WAV", 3), -1);
  EXPECT_TRUE(platform::RecordedBoxes().empty());
}

TEST_F(PlayTest, RestoreAndSelectFormatReloadIntoTheSameHandles) {
  elSound::LoadObject("SOUND/S.WAV", 1);
  int h = elSound::LoadObject("SOUND/L.WAV", 3);
  elSound::SetVolume(h, -6, 1);
  elSound::SetFrequency(h, 10, 2);
  elSound::Play(h, -1);
  elSound::Release();
  elSound::Restore();
  auto& o = elSound::SoundObjects[h];
  EXPECT_EQ(o.nextMix, 1);
  EXPECT_EQ(o.buffers[1]->Volume(), -600);
  EXPECT_EQ(o.buffers[2]->Rate(), 23050u);
  struct Case { int channels, rate, bits; uint32_t hz; uint16_t align; uint32_t avg; } cases[] = {
      {2, 44, 16, 44100, 4, 176400}, {1, 22, 8, 22050, 1, 22050}, {2, 48000, 16, 48000, 4, 192000},
      {1, 8, 16, 8000, 2, 16000},     {2, 11, 8, 11025, 2, 22050},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(elSound::SelectFormat(c.channels, c.rate, c.bits), 1);
    platform::PcmFormat f = platform::OutputFormat();
    EXPECT_EQ(f.rate, c.hz);
    EXPECT_EQ(f.frameBytes, c.align);
    EXPECT_EQ(f.bytesPerSecond, c.avg);
  }
  EXPECT_EQ(o.buffers[1]->Volume(), -600);
  elSound::Play(h, 0);
  EXPECT_GT(Peak(Render(500), 0), 0);
  EXPECT_EQ(elSound::SelectFormat(3, 44, 16), 0);
  EXPECT_EQ(LastBoxText(), "elSound::SelectFormat : 再生フォーマットを変更できません");
  elSound::Play(h, -1);  // its buffers are gone: nothing, no crash
}

TEST_F(PlayTest, PlaySyncPlaysToTheEndAndRestoresTheObjects) {
  int h = elSound::LoadObject("SOUND/L.WAV", 2);
  std::filesystem::path rec = folder_ / "rec.wav";
  platform::SetAudioRecording(rec);
  elSound::PlaySync((folder_ / "SOUND/S.WAV").string());
  EXPECT_TRUE(elSound::SoundObjects[h].buffers[1]);
  std::vector<uint8_t> format, samples;
  uint32_t fs = 0, ss = 0;
  ASSERT_EQ(elSound::ReadWave(rec, format, fs, samples, ss), 0);
  EXPECT_GE(ss, 4410u * 4);  // the whole 0.1 s was rendered
  int before = platform::AlertCount();
  elSound::Beep();
  EXPECT_EQ(platform::AlertCount(), before + 1);
}

TEST_F(PlayTest, MusicIsMixedUnderTheEffects) {
  struct Square : platform::MusicSource {
    bool Render(float* out, int frames, int rate) override {
      EXPECT_EQ(rate, platform::kMixRate);
      for (int i = 0; i < 2 * frames; i++) out[i] = 20000.0f / 32768.0f;
      return true;
    }
  } music;
  platform::SetMusicSource(&music);
  int music1 = Peak(Render(256), 0);
  platform::SetMusicSource(nullptr);
  EXPECT_EQ(Peak(Render(256), 0), 0);
  EXPECT_NEAR(music1, 20000 * platform::kMusicGain, 2);
}

// While nothing sounds the mixer writes silence without mixing or limiting. The limiter's
// gain still comes back over such a stretch as it does over silent frames it works through,
// so what follows is the same to the sample; and an effect started after it is heard from
// the first block.
TEST_F(PlayTest, ARestingMixComesBackAsOneThatWorkedThroughTheSilence) {
  // A loud stretch the limiter must hold down, silence, then a quieter stretch.
  struct Music : platform::MusicSource {
    bool forceWork = false;  // silence rendered as zeros instead of reported
    int frame = 0;
    bool Render(float* out, int frames, int) override {
      bool any = false;
      for (int i = 0; i < frames; i++, frame++) {
        const bool loud = frame < 2048, silent = frame >= 2048 && frame < 2048 + 8192;
        const float v = silent ? 0.0f : (loud ? 1.6f : 0.5f) * ((frame / 37) % 2 ? 1.0f : -0.7f);
        out[2 * i] = v;
        out[2 * i + 1] = -v;
        any |= v != 0.0f;
      }
      return any || forceWork;
    }
  };
  int h = elSound::LoadObject("SOUND/S.WAV", 1);
  std::vector<int16_t> outputs[2];
  for (int run = 0; run < 2; run++) {
    Music music;
    music.forceWork = run == 1;
    platform::ResetMixOutput();
    platform::SetMusicSource(&music);
    for (int block = 0; block < 30; block++) {  // the effect (0.1 s) ends within the run
      if (block == 20) elSound::Play(h, 0);  // in the quieter stretch, after the silence
      std::vector<int16_t> out = Render(512);
      outputs[run].insert(outputs[run].end(), out.begin(), out.end());
    }
    platform::SetMusicSource(nullptr);
  }
  EXPECT_EQ(outputs[0], outputs[1]);
  EXPECT_LT(Peak(outputs[0], 0), 32767) << "the limiter did not hold the loud stretch";
  const std::vector<int16_t> silence(outputs[0].begin() + 2 * 2048, outputs[0].begin() + 2 * 10240);
  EXPECT_EQ(Peak(silence, 0) + Peak(silence, 1), 0);
  // Without the music the effect alone sounds from the first block it is started in.
  Render(4410);
  elSound::Play(h, 0);
  EXPECT_GT(Peak(Render(512), 0), 1000);
}

// The mix becomes 16-bit samples rounded to the nearest, ties to even (as lrint rounds), on
// every lane of the wide conversion and in the tail after it: ties of both signs, odd and
// even, and values just beside them.
TEST_F(PlayTest, TheMixIsRoundedToTheNearestSampleWithTiesToEven) {
  // Music values whose mixed level lands exactly on a half step (or just off it).
  std::vector<float> values;
  for (int k : {0, 1, 2, 3, 100, 101, -1, -2, -3, -100, -101, 20000, -20001}) {
    const float tie = float(k) + (k < 0 ? -0.5f : 0.5f);
    float v = tie / 32767.0f / platform::kMusicGain;
    for (int tries = 0; tries < 64 && v * platform::kMusicGain * 32767.0f != tie; tries++)
      v = std::nextafter(v, v * platform::kMusicGain * 32767.0f < tie ? 2.0f : -2.0f);
    ASSERT_EQ(v * platform::kMusicGain * 32767.0f, tie) << k;
    values.insert(values.end(), {v, std::nextafter(v, 2.0f), std::nextafter(v, -2.0f)});
  }
  struct Music : platform::MusicSource {
    const std::vector<float>* values = nullptr;
    bool Render(float* out, int frames, int) override {
      for (int i = 0; i < 2 * frames; i++) out[i] = (*values)[size_t(i) % values->size()];
      return true;
    }
  } music;
  music.values = &values;
  platform::ResetMixOutput();
  platform::SetMusicSource(&music);
  for (int frames : {509, 3}) {  // wide lanes and a tail; a tail alone
    const std::vector<int16_t> out = Render(frames);
    for (size_t i = 0; i < out.size(); i++) {
      const float level = values[i % values.size()] * platform::kMusicGain * 32767.0f;
      ASSERT_EQ(out[i], std::lrint(level)) << frames << " frames, sample " << i << " at " << level;
    }
  }
  platform::SetMusicSource(nullptr);
}
