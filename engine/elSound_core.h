#pragma once
#include <string>
// Sound objects with their mixes, playback and WAV reading.
namespace elSound {
int Init();
void Release();
int LoadObject(const std::string& name, int mixes);
void Play(int handle, int mix);
}  // namespace elSound
