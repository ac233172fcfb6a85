#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"
#include "platform/riff.h"

// Sound objects with their mixes, playback, WAV reading and the output format; the sound
// pack and its streams.
namespace elSound {

constexpr int kObjectCount = 70;  // sound handles 0..69
constexpr int kMaxMixes = 10;
constexpr size_t kNameMax = 30;   // characters of a sound's name

// Streaming state of an object played from the sound pack; dataLength 0 for every other.
struct StreamRecord {
  int32_t dataStart = 0;    // file offset of the record's samples in the pack
  int32_t loopPoint = 0;    // dataStart + loop offset: where reading resumes after the end
  int32_t readOffset = 0;   // file offset of the next read
  uint32_t dataLength = 0;  // sample byte count; not 0 marks a stream
  uint32_t readCount = 0;   // bytes read so far, counted from dataStart
  uint32_t fillStart = 0;   // ring offset where the last fill began
  uint32_t writePos = 0;    // ring offset of the next fill
  uint32_t halfSize = 0;    // half the ring: 2 seconds of sound
  uint32_t ringSize = 0;    // 4 x average bytes per second
  int32_t wrapMark = -1;    // -1, or the play cursor at a fill that went back in the ring
  uint32_t lastCursor = 0;  // play cursor when the last fill was decided
  uint8_t endState = 0;     // 0 streaming; 2 end read, no loop; 1 one silent half written
  std::filesystem::path packPath;
};

struct SoundObject {
  int32_t loaded = 0;
  int32_t fromPack = 0;
  int32_t mixCount = 1;
  int32_t nextMix = 0;
  std::unique_ptr<platform::SoundBuffer> buffers[kMaxMixes];
  uint32_t frequency[kMaxMixes] = {};
  uint32_t defaultFrequency = 0;
  int32_t pan[kMaxMixes] = {};
  int32_t volume[kMaxMixes] = {};
  uint32_t pausePosition[kMaxMixes] = {};
  int32_t looping = 0;
  int32_t echoState = -1;  // -1 cannot echo; 0 idle; n >= 1 number of the next echo
  float echoTimer = 0.0f;  // ms since the last echo
  int32_t echoLooped = 0;
  float echoPan = 0.0f;    // dB, -30..30
  int32_t panDirection = 1;
  std::string name;        // up to kNameMax characters; "" when free
  StreamRecord stream;
};

// ---- process-wide state ----
inline int32_t SoundOn = 0;         // 1 while the sound device exists
inline int32_t SoundDevice = 0;     // 1 while the device is open
inline int32_t PrimaryBuffer = 0;   // 1 while the device's output format can be set
inline int32_t SoundReloading = 0;  // 1 while Restore or SelectFormat reloads the table
inline int32_t SoundIndex = 0;      // the object a loader fills
inline SoundObject SoundObjects[kObjectCount];
inline std::filesystem::path SoundPackPath;  // the current sound pack (full path)

// ---- device and table ----
int Init();           // 1, or 0 without a sound device (no message)
void ClearObjects();  // the start values of all 70 objects (elDraw::Screen, after Init)
void Release();
void Restore();

// ---- loading ----
int LoadObject(const std::string& name, int mixes);  // handle, or -1
void ReleaseObject(int handle);

// ---- playing ----
void Play(int handle, int mix);
void PlayLoop(int handle, int mix);
void Stop(int handle, int mix);
void Pause(int handle, int mix);

// ---- settings (mix >= 0 one mix, -2 the next mix, other negatives every mix) ----
void AddFrequency(int handle, int delta, int mix);   // delta in 100 Hz
void ResetFrequency(int handle, int mix);
void SetFrequency(int handle, int offset, int mix);  // 100 Hz from defaultFrequency
void AddPan(int handle, int delta, int mix);         // dB
void ResetPan(int handle, int mix);
void SetPan(int handle, int pan, int mix);           // dB
void PanLeft(int handle, int mix);
void PanRight(int handle, int mix);
void AddVolume(int handle, int delta, int mix);      // dB
void ResetVolume(int handle, int mix);
void SetVolume(int handle, int volume, int mix);     // dB

// ---- echo steps (once per frame while an echo runs) ----
void Echo(int handle, int interval, int repeats, int step);
void EchoPan(int handle, int interval, int repeats, int step, float panSpeed);

uint32_t GetPosition(int handle);  // play cursor of mix 0 in bytes
void PlaySync(const std::string& file);
void Beep();

// ---- WAV reading and output format ----

// Reads a RIFF WAVE file into its format block (18 + extra size bytes) and its samples.
// 0 on success, 1 on failure with every output emptied.
int ReadWave(const std::filesystem::path& path, std::vector<uint8_t>& format, uint32_t& formatSize,
             std::vector<uint8_t>& samples, uint32_t& sampleSize);
// The same over a file image already in memory.
int ReadWave(platform::RiffReader& file, std::vector<uint8_t>& format, uint32_t& formatSize,
             std::vector<uint8_t>& samples, uint32_t& sampleSize);
// Rate code 8, 11, 22, 44 or the rate in Hz. 1 on success or without a device; 0 after a box.
int SelectFormat(int channels, int rate, int bits);

// ---- sound pack and streams ----
void SetPack(const std::string& name);
int LoadPack(const std::string& name, int mixes);         // handle, or -1
int LoadStream(const std::string& name, int loopOffset);  // handle, or -1
int Streaming();
int ResetStream(int handle);
int MakePack(const std::string& packName, const std::string& folder, int deleteFirst);
void AddToPack(const std::string& packName, const std::string& relativePath);

}  // namespace elSound
