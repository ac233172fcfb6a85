#pragma once
// Sound effects (PCM WAV) and music (Standard MIDI Files), composed in code.
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

std::vector<uint8_t> MakeShotWav();
std::vector<uint8_t> MakeBlastWav();

struct Song {
  std::string file;  // name inside MIDI/
  std::vector<uint8_t> bytes;
};
std::vector<Song> AllSongs();

}  // namespace assetgen
