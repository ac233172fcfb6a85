#pragma once
#include <cstdint>
#include <string>

// MIDI music: one Standard MIDI file at a time, played by the platform's music player and
// restarted from its beginning when it ends while looping is on.
namespace elSound {

inline int32_t MidiOpen = 0;   // 1 from PlayMidi to StopMidi (also when the open failed)
inline int32_t MidiLoop = 1;   // restart the file when it ends
inline int32_t MidiEnded = 0;  // set when the file ended (nothing reads it)

int InitMidi();
// Opens the file under the program folder and plays it; loop 1 restarts it at its end.
void PlayMidi(const std::string& file, int loop);
// The end-of-play handler: restart while looping, else stop and close.
void MidiNotify();
void StopMidi();
// Stops and closes without looking at MidiOpen.
void CloseMidi();
// Lets the current file play to its end and then close.
void EndMidiLoop();

// The music player's mode as text: "stopped", "playing", or "" when no file is open.
std::string MidiStatus();
// What the window procedure does with a music-end message of the given code (1: the play
// ended by itself): while MidiOpen is 1 and the mode text begins with "st", MidiNotify.
void MidiNotifyMessage(int code);

}  // namespace elSound
