#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "platform/mixer.h"
#include "platform/music.h"

// The SDL backend's music player: FluidSynth renders the song into the mixer. Tests make one
// of their own to render songs offline.
namespace platform {

// How the synthesiser is set up; the defaults are the game's.
struct SynthOptions {
  bool reverb = true;
  bool chorus = true;
  int interpolation = 4;  // FluidSynth's interpolation: 0 (none), 1 (linear), 4 or 7 points
  int polyphony = 256;    // voices at most
  // The synthesiser is not run while no song plays and its last output was silent; off,
  // it renders silence (benchmarks and tests compare the two).
  bool restWhenSilent = true;
};

// The FluidSynth player. It is also the mixer's music source: Render runs the synthesiser
// (and with it the MIDI file's clock) for the frames asked, and posts the end event when the
// song ran out during them. Once no song plays and the last notes and the reverb have died
// away, Render returns false (silence) without running the synthesiser.
//
// The sound font is loaded on a thread of the player's own, at a lower priority, started
// by StartLoading (the game's player starts it when it is made, to load a second later) or
// by the first Open; Open and HasSynth have it load at once. No call waits for it but HasSynth. A song
// opened and played before the font is ready is silent until then and starts from its
// beginning once it is; Mode answers as for a song that plays. When no font loads, a song
// open by then is closed, as Open would have refused it.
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
  bool Render(float* interleavedStereo, int frames, int sampleRate) override;

  // Starts the player's loading thread, once (later calls do nothing), which loads the sound
  // font after `delay`, or as soon as a song is opened or HasSynth asks; a player that goes
  // before then loads nothing. When no candidate exists it says so on stderr at once and
  // starts nothing.
  void StartLoading(std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  // Where the sound font is looked for, in order; the first that exists and loads is used.
  // The default list is the one of SoundFontCandidates(). Set before the load starts.
  void SetSoundFontCandidates(std::vector<std::filesystem::path> candidates);
  // The synthesiser's set-up (benchmarks compare others with the game's). Set before the
  // load starts.
  void SetSynthOptions(const SynthOptions& options);
  // Called on the loading thread before it loads the sound font (tests hold the load there).
  // Set before the load starts.
  void SetBeforeFontLoad(std::function<void()> hook);
  // Registers this player as the mixer's music source on its first successful Open (the
  // default). Tests that call Render themselves turn it off.
  void SetAttachToMixer(bool attach) { attachToMixer_ = attach; }
  // Has the sound font load at once if it has not, and waits until it has loaded or failed;
  // true when a synthesiser with a sound font is ready.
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
