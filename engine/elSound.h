#pragma once
// The engine's sound class: sound objects with their mixes, WAV reading, MIDI music.
#include "engine/elSound_core.h"
#include "engine/elSound_midi.h"
