#pragma once
#include <cstdint>

// The game's two sound objects, loaded once by InitGame. A sound that cannot be loaded
// keeps -1, which every sound operation ignores.
inline int32_t ShotSound = -1;   // "SOUND/SHOT.WAV": every player shot
inline int32_t BlastSound = -1;  // "SOUND/BOM.WAV": hits, deaths, the pick-up, the intro

// Loads both sounds with three mixes each, so that each can overlap itself three times.
void LoadSounds();
