#pragma once
#include <filesystem>
#include <string>

// The music player: one Standard MIDI File at a time, mixed under the sound effects. It is
// driven like a tape deck: open a file, seek to its start, play, stop, close, and ask whether
// it is stopped or playing. A play started with Play() reports its natural end once, as a
// MusicEnd event (value MusicEndNatural) in the window's event queue; a play ended by Stop,
// Close, SeekToStart or a new Play reports nothing.
//
// The SDL backend's player renders the song with FluidSynth into the mixer
// (platform/sdl/music_sdl.h); the headless one plays nothing and keeps a log of what it was
// asked (platform/headless/music_headless.h).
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

// The player the engine uses: the backend's own, unless a test installed another.
MusicPlayer& GetMusicPlayer();
// Installs a player (tests); nullptr puts the backend's own back. The caller keeps ownership.
void SetMusicPlayer(MusicPlayer* player);

// For the players: posts the one MusicEnd event of a song that reached its natural end.
void PostMusicEnd();

}  // namespace platform
