#pragma once
#include <string>
// MIDI music.
namespace elSound {
int InitMidi();
void MidiNotify();
}  // namespace elSound
