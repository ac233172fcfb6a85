// MIDI music of elSound, on the platform's music player.
#include "engine/elSound_midi.h"

#include "engine/elSystem.h"
#include "platform/music.h"

namespace elSound {

namespace {
platform::MusicPlayer& Midi() { return platform::GetMusicPlayer(); }
}  // namespace

int InitMidi() {
  MidiOpen = 0;
  MidiLoop = 1;
  MidiEnded = 0;
  return 1;
}

void PlayMidi(const std::string& file, int loop) {
  // The file is looked for below the game folder, each part of its name matched without
  // regard to case.
  const std::filesystem::path path = elSystem::GamePath(file);
  if (MidiOpen == 1) StopMidi();
  Midi().Open(path);   // a missing or unplayable file leaves the music silent
  Midi().SeekToStart();
  Midi().Play();
  MidiOpen = 1;        // also when the open failed: a later StopMidi still closes
  MidiEnded = 0;
  MidiLoop = loop;
}

void MidiNotify() {
  if (MidiLoop == 1) {
    Midi().SeekToStart();
    Midi().Play();
  } else {
    StopMidi();
  }
  MidiEnded = 1;
}

void StopMidi() {
  if (MidiOpen != 1) return;
  Midi().Stop();
  Midi().Close();
  MidiOpen = 0;
}

void CloseMidi() {
  Midi().Stop();
  Midi().Close();
}

void EndMidiLoop() { MidiLoop = 0; }

std::string MidiStatus() { return platform::MusicModeText(Midi().Mode()); }

void MidiNotifyMessage(int code) {
  if (code != platform::MusicEndNatural || MidiOpen != 1) return;
  const std::string mode = MidiStatus();
  if (mode.size() >= 2 && mode[0] == 's' && mode[1] == 't') MidiNotify();
}

}  // namespace elSound
