#pragma once
#include <cstdint>
#include <filesystem>

// A recording of the audio output as a WAV file (44.1 kHz stereo 16-bit, up to ten minutes):
// the output device hands every block it plays to Capture, and the file is written whenever
// the recording is finished. One recording at a time; safe to use from the device's thread
// and the game's thread at once.
namespace platform {

// Starts recording for the file (finishing any recording under way first); an empty path
// stops recording.
void StartWavRecording(const std::filesystem::path& wavFile);
// True while a recording is under way.
bool WavRecording();
// Adds `frames` stereo frames of output to the recording, if one is under way.
void CaptureWavFrames(const int16_t* interleavedStereo, int frames);
// Writes what was recorded so far to the file; `stop` also ends the recording. A recording
// still under way at exit is written then.
void FinishWavRecording(bool stop);

}  // namespace platform
