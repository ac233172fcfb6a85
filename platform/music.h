#pragma once
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

// The music player: one Standard MIDI File at a time, rendered by FluidSynth into the same
// mixer as the sound effects. It is driven like a tape deck: open a file, seek to its start,
// play, stop, close, and ask whether it is stopped or playing. A play started with Play()
// reports its natural end once, as a MusicEnd event (value MusicEndNatural) in the window's
// event queue; a play ended by Stop, Close, SeekToStart or a new Play reports nothing.
namespace platform {

enum class MusicMode { NotReady, Stopped, Playing };

constexpr int MusicEndNatural = 1;

// The mode as the engine's status query answers it: "stopped", "playing", or "" when no
// file is open.
std::string MusicModeText(MusicMode mode);

class MusicPlayer {
public:
  virtual ~MusicPlayer() = default;
  // Closes what was open, then opens the file. False (and nothing open) when the file cannot
  // be read, is not a MIDI file, or no synthesiser is available.
  virtual bool Open(const std::filesystem::path& file) = 0;
  virtual void SeekToStart() = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual void Close() = 0;
  virtual MusicMode Mode() = 0;
};

// The player the engine uses. By default a FluidSynth player on the SDL backend and a
// FakeMusicPlayer on the headless one.
MusicPlayer& GetMusicPlayer();
// Installs a player (tests); nullptr puts the default back. The caller keeps ownership.
void SetMusicPlayer(MusicPlayer* player);

// A player that plays nothing and keeps a log of what it was asked, in the words of the
// sequencer's command strings ("open \"<file>\" type sequencer alias midi", "seek midi to
// start", "play midi notify", "stop midi", "close midi"). Open succeeds when the file exists.
// EndSong() stands for the song reaching its end.
class FakeMusicPlayer final : public MusicPlayer {
public:
  bool Open(const std::filesystem::path& file) override;
  void SeekToStart() override;
  void Play() override;
  void Stop() override;
  void Close() override;
  MusicMode Mode() override;

  // The song ends by itself: a playing song stops and posts its one end event.
  void EndSong();

  std::vector<std::string> log;
  std::filesystem::path file;
  bool open = false;
  bool playing = false;
  bool notifyPending = false;
  int endEvents = 0;  // end events posted
};

// The FluidSynth player. It is also the mixer's music source: Render runs the synthesiser
// (and with it the MIDI file's clock) for the frames asked, and posts the end event when the
// song ran out during them.
class FluidMusicPlayer final : public MusicPlayer, public MusicSource {
public:
  FluidMusicPlayer();
  ~FluidMusicPlayer() override;
  FluidMusicPlayer(const FluidMusicPlayer&) = delete;
  FluidMusicPlayer& operator=(const FluidMusicPlayer&) = delete;

  bool Open(const std::filesystem::path& file) override;
  void SeekToStart() override;
  void Play() override;
  void Stop() override;
  void Close() override;
  MusicMode Mode() override;
  void Render(int16_t* interleavedStereo, int frames, int sampleRate) override;

  // Where the sound font is looked for, in order; the first that exists is loaded. The
  // default list is the one of SoundFontCandidates(). Set before the first Open.
  void SetSoundFontCandidates(std::vector<std::filesystem::path> candidates);
  // Registers this player as the mixer's music source on its first successful Open (the
  // default). Tests that call Render themselves turn it off.
  void SetAttachToMixer(bool attach) { attachToMixer_ = attach; }
  // True once a synthesiser with a sound font is ready.
  bool HasSynth();
  // End events posted so far.
  int EndEvents();

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool attachToMixer_ = true;
};

// The sound fonts tried: $TVX_SOUNDFONT when set, then default-GM.sf2, TimGM6mb.sf2 and
// FluidR3_GM.sf2 under /usr/share/sounds/sf2/.
std::vector<std::filesystem::path> SoundFontCandidates();
// The first candidate that exists, or an empty path.
std::filesystem::path FindSoundFont();

}  // namespace platform
