// Sound objects and playback: the device, the table of 70 objects with their mixes, loading
// a WAV file into an object, playing, stopping, pausing, the setters and the echo steps.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/elSound.h"
#include "engine/elSound_internal.h"
#include "engine/elSystem.h"
#include "engine/random.h"

namespace elSound {

namespace {

// The device is usable: SoundOn and not released. After Release every operation does
// nothing, as it does without a device.
bool Active() { return SoundOn != 0 && SoundDevice != 0; }

// The loaded object behind a handle, or null: a handle outside 0..69 or of a free object
// (such as the -1 a failed load leaves) names nothing.
SoundObject* ObjectOf(int handle) {
  if (!Active() || handle < 0 || handle >= kObjectCount) return nullptr;
  SoundObject& o = SoundObjects[handle];
  return o.loaded ? &o : nullptr;
}

// The index must be below both mixCount and kMaxMixes. The slot can still be null after a release
// or a failed build, so callers test the pointer.
platform::SoundBuffer* BufferOf(SoundObject& o, int mix) {
  if (mix < 0 || mix >= o.mixCount || mix >= kMaxMixes) return nullptr;
  return o.buffers[mix].get();
}

// The mixes a setter's mix argument names: one mix, the next mix (-2) or every mix.
template <typename F>
void ForSetterMixes(SoundObject& o, int mix, F&& apply) {
  // Any negative value other than -2, such as the -1 ArmEcho passes, selects every mix. Mixes
  // without a buffer are passed over silently.
  if (mix >= 0) {
    if (BufferOf(o, mix)) apply(mix);
  } else if (mix == -2) {
    // Setters never advance nextMix. EchoStep relies on this: it sets pan and volume with -2, then
    // plays with -3, which starts that same mix.
    if (BufferOf(o, o.nextMix)) apply(o.nextMix);
  } else {
    for (int m = 0; m < std::min(o.mixCount, kMaxMixes); m++)
      if (BufferOf(o, m)) apply(m);
  }
}

void ApplyFrequency(SoundObject& o, int m, int64_t hz, bool clamp) {
  // Only the add and set paths clamp; a reset writes defaultFrequency as it is. The max with 0
  // keeps the uint32 from wrapping.
  if (clamp) hz = std::clamp<int64_t>(hz, platform::kRateMin, platform::kRateMax);
  o.frequency[m] = uint32_t(std::max<int64_t>(hz, 0));
  o.buffers[m]->SetRate(o.frequency[m]);
}

void ApplyPan(SoundObject& o, int m, int64_t pan, bool clamp) {
  if (clamp) pan = std::clamp<int64_t>(pan, platform::kPanLeft, platform::kPanRight);
  o.pan[m] = int32_t(pan);
  o.buffers[m]->SetPan(o.pan[m]);
}

void ApplyVolume(SoundObject& o, int m, int64_t volume, bool clamp) {
  // The public setters pass their argument times 100, and the result is clamped to
  // kVolumeMin..kVolumeMax.
  if (clamp) volume = std::clamp<int64_t>(volume, platform::kVolumeMin, platform::kVolumeMax);
  o.volume[m] = int32_t(volume);
  o.buffers[m]->SetVolume(o.volume[m]);
}

// Starts one mix from its beginning; a stream is rewound and always runs looping.
void StartMix(int handle, SoundObject& o, int mix, bool looping) {
  platform::SoundBuffer* b = BufferOf(o, mix);
  if (!b) return;
  // Stopping and rewinding makes a replay start from the beginning even while the mix is playing.
  b->Stop();
  b->SetPosition(0);
  if (o.stream.dataLength != 0) {
    ResetStream(handle);
    b->Play(true);
  } else {
    b->Play(looping);
  }
}

void ArmEcho(int handle, SoundObject& o, int looped) {
  // Arming resets every mix's rate, pan and volume. echoState 1 marks the first echo still to
  // come.
  ResetFrequency(handle, -1);
  ResetPan(handle, -1);
  ResetVolume(handle, -1);
  o.echoState = 1;
  o.echoTimer = 0.0f;
  o.echoLooped = looped;
  o.echoPan = (o.nextMix >= 0 && o.nextMix < kMaxMixes) ? float(o.pan[o.nextMix]) : 0.0f;
  // Picks the sign the pan sweep of EchoPan starts with.
  o.panDirection = (Rand() & 1) ? 1 : -1;
}

void PlayWith(int handle, int mix, bool looping) {
  SoundObject* o = ObjectOf(handle);
  if (!o) return;
  // A negative mix plays nextMix in rotation. Example: with 3 mixes, nextMix goes 0, 1, 2, 0.
  if (mix >= 0) {
    StartMix(handle, *o, mix, looping);
  } else {
    // -2 also arms the echo when the object has one (echoState -1 means a single mix). -3, used by
    // EchoStep, plays without re-arming.
    if (mix == -2 && o->echoState >= 0) ArmEcho(handle, *o, looping ? 1 : 0);
    if (o->mixCount > 0 && o->nextMix >= 0 && o->nextMix < o->mixCount) {
      StartMix(handle, *o, o->nextMix, looping);
      o->nextMix++;
      if (o->nextMix >= o->mixCount) o->nextMix = 0;
    }
  }
  // Remembered so that Pause resumes with the same looping.
  o->looping = looping ? 1 : 0;
}

void ReleaseBuffers(SoundObject& o) {
  for (auto& b : o.buffers) {
    // Each buffer is stopped before its pointer is released, leaving every slot null.
    if (b) b->Stop();
    b.reset();
  }
}

void EchoStep(int handle, int interval, int repeats, int step, const float* panSpeed) {
  SoundObject* o = ObjectOf(handle);
  if (!o || o->echoState < 1 || repeats < 1) return;
  // Called once per frame: each call adds FrameTime × 1000 and fires once the total reaches
  // interval. Example: FrameTime 0.016 with interval 100 fires on the 7th call (112).
  o->echoTimer = float(o->echoTimer + FrameTime * 1000.0);
  if (o->echoTimer < float(interval)) return;
  o->echoTimer = 0.0f;
  if (panSpeed) {
    // The pan moves by FrameTime × 100 × panSpeed, bounces between -30 and 30, and SetPan then
    // multiplies it by 100.
    o->echoPan = float(o->echoPan + o->panDirection * FrameTime * 100.0 * *panSpeed);
    if (o->echoPan < -30.0f) {
      o->echoPan = -30.0f;
      o->panDirection = -o->panDirection;
    }
    if (o->echoPan > 30.0f) {
      o->echoPan = 30.0f;
      o->panDirection = -o->panDirection;
    }
    SetPan(handle, int(o->echoPan), -2);
  }
  // Each echo is quieter by echoState × step. Example: step 5 gives -5, then -10, which SetVolume
  // turns into -500 and -1000.
  SetVolume(handle, int(std::clamp<int64_t>(-int64_t(o->echoState) * step, INT32_MIN, INT32_MAX)), -2);
  if (o->echoLooped)
    PlayLoop(handle, -3);
  else
    Play(handle, -3);
  // After repeats echoes echoState falls back to 0, which halts the steps until a Play with -2
  // arms them again. Example: repeats 3 runs states 1, 2, 3.
  o->echoState++;
  if (o->echoState > repeats) o->echoState = 0;
}

}  // namespace

// ---- device and table ----

int Init() {
  // Both start at 0 so that a failed open leaves no device marked.
  SoundDevice = 0;
  PrimaryBuffer = 0;
  if (!platform::OpenAudioDevice()) {
    SoundOn = 0;
    return 0;
  }
  SoundDevice = 1;
  PrimaryBuffer = 1;  // the output format stays the device's own
  // Buffers left from an earlier device are dropped; names and settings stay for ReloadAll.
  for (SoundObject& o : SoundObjects)
    for (auto& b : o.buffers) b.reset();
  SoundReloading = 0;
  SoundOn = 1;
  return 1;
}

// Returns every slot to the free state: unloaded, one mix, no echo, no stream.
void ClearObjects() {
  for (SoundObject& o : SoundObjects) {
    ReleaseBuffers(o);
    o.loaded = 0;
    o.mixCount = 1;
    o.nextMix = 0;
    o.defaultFrequency = 0;
    o.name.clear();
    o.echoState = -1;
    o.fromPack = 0;
    o.stream.dataLength = 0;
    for (int m = 0; m < kMaxMixes; m++) o.frequency[m] = 0, o.pan[m] = 0, o.volume[m] = 0;
  }
}

// Only buffers are released; loaded flags, names and settings remain so Restore can rebuild the
// objects. SoundOn stays set, and Active fails through SoundDevice.
void Release() {
  if (!SoundOn) return;
  for (SoundObject& o : SoundObjects)
    if (o.loaded) ReleaseBuffers(o);
  PrimaryBuffer = 0;
  if (SoundDevice) platform::CloseAudioDevice();
  SoundDevice = 0;
}

void ReloadAll() {
  // While set, the loaders use the SoundIndex this loop sets instead of searching for a free slot.
  // They keep the stored name and nextMix, and BuildMixes reapplies the stored volume, rate and
  // pan.
  SoundReloading = 1;
  for (SoundIndex = 0; SoundIndex < kObjectCount; SoundIndex++) {
    SoundObject& o = SoundObjects[SoundIndex];
    if (!o.loaded) continue;
    if (o.stream.dataLength != 0) {
      SoundPackPath = o.stream.packPath;
      // The stream's loop point is passed relative to its data start.
      LoadStream(o.name, o.stream.loopPoint - o.stream.dataStart);
    } else if (o.fromPack) {
      LoadPack(o.name, o.mixCount);
    } else {
      LoadObject(o.name, o.mixCount);
    }
  }
  SoundReloading = 0;
}

void Restore() {
  if (!SoundOn) return;
  // If Init fails, SoundOn drops to 0 and LoadObject returns at once.
  Init();
  ReloadAll();
}

// ---- loading ----

namespace {

// Reads the six little-endian fields of a WAV fmt chunk: format tag, channels, sample rate, bytes
// per second, block align, bits per sample. Fewer than 16 bytes gives a default-constructed
// format.
platform::PcmFormat FormatOf(const std::vector<uint8_t>& block) {
  auto u16 = [&](size_t i) { return uint16_t(block[i] | block[i + 1] << 8); };
  auto u32 = [&](size_t i) { return uint32_t(u16(i)) | uint32_t(u16(i + 2)) << 16; };
  if (block.size() < 16) return {};
  return platform::PcmFormat{u16(0), u16(2), u32(4), u32(8), u16(12), u16(14)};
}

}  // namespace

bool BuildMixes(const char* title, int mixes, const std::vector<uint8_t>& format,
                const std::vector<uint8_t>& samples, uint32_t bytes, const std::string& source) {
  SoundObject& o = SoundObjects[SoundIndex];
  ReleaseBuffers(o);
  // A negative count gives that many mixes without echo. Example: -3 gives 3 mixes with echoState
  // -1.
  o.mixCount = std::abs(mixes);
  o.echoState = mixes > 1 ? 0 : -1;
  // A reload keeps the rotation position.
  if (!SoundReloading) o.nextMix = 0;
  platform::PcmFormat wf = FormatOf(format);
  for (int m = 0; m < o.mixCount; m++) {
    // Each mix gets its own buffer filled with the same samples.
    auto buffer = platform::MakeSoundBuffer(wf, bytes);
    if (!buffer) {
      ReleaseBuffers(o);
      // On a reload the mix count is kept so that a later reload can try again.
      if (!SoundReloading) o.mixCount = 1, o.echoState = -1;
      elSystem::Error(title, "サウンドバッファが生成できません", 0, source);
      return false;
    }
    buffer->Write(0, samples.data(), bytes);
    o.buffers[m] = std::move(buffer);
    if (!SoundReloading) {
      // A fresh load takes the buffer's rate as the default and resets volume and pan. A reload
      // reapplies the stored values instead.
      o.frequency[m] = o.buffers[m]->Rate();
      o.defaultFrequency = o.frequency[m];
      o.volume[m] = 0;
      o.pan[m] = 0;
    } else {
      o.buffers[m]->SetVolume(o.volume[m]);
      o.buffers[m]->SetRate(o.frequency[m]);
      o.buffers[m]->SetPan(o.pan[m]);
    }
  }
  return true;
}

int LoadObject(const std::string& name, int mixes) {
  static const char* kTitle = "elSound::LoadObject";
  if (!Active()) return -1;
  const std::string named = elSystem::FileDetail(name);
  // The limit applies to the absolute value, since a negative count stands for the same number of
  // mixes.
  if (std::abs(mixes) > kMaxMixes) {
    elSystem::Error(kTitle, "ミックス数が多過ぎます", 0, named);
    return -1;
  }
  if (name.size() > kNameMax) {
    elSystem::Error(kTitle, "ファイル名またはリソース名が長すぎます", 0, named);
    return -1;
  }
  if (!SoundReloading) {
    // A fresh load takes the first free slot. With none free, SoundIndex is left at 0 and -1 is
    // returned.
    SoundIndex = -1;
    for (int i = 0; i < kObjectCount; i++) {
      if (!SoundObjects[i].loaded) {
        SoundIndex = i;
        break;
      }
    }
    if (SoundIndex < 0) {
      SoundIndex = 0;
      elSystem::Error(kTitle, "オブジェクト数が多過ぎます", 0, named);
      return -1;
    }
  }
  std::vector<uint8_t> format, samples;
  uint32_t formatSize = 0, sampleSize = 0;
  // There are no sound resources to fall back on: a file that cannot be read is missing.
  const std::filesystem::path path = elSystem::GamePath(name);
  // Any nonzero result counts as a missing file.
  if (ReadWave(path, format, formatSize, samples, sampleSize) != 0) {
    elSystem::Error(kTitle, "WAVEリソースが見つかりません", 0, elSystem::FileDetail(path));
    return -1;
  }
  if (!BuildMixes(kTitle, mixes, format, samples, sampleSize, elSystem::FileDetail(path)))
    return -1;
  // The handle returned is the slot index.
  return FinishLoad(name, 0);
}

int FinishLoad(const std::string& name, int fromPack) {
  SoundObject& o = SoundObjects[SoundIndex];
  o.loaded = 1;
  o.fromPack = fromPack;
  // A length of 0 marks the object as not a stream.
  o.stream.dataLength = 0;
  if (!SoundReloading) o.name = name;
  return SoundIndex;
}

void ReleaseObject(int handle) {
  SoundObject* o = ObjectOf(handle);
  if (!o) return;
  // The slot becomes free for the next LoadObject search.
  o->loaded = 0;
  o->defaultFrequency = 0;
  o->name.clear();
  o->fromPack = 0;
  o->stream.dataLength = 0;
  for (int m = 0; m < std::min(o->mixCount, kMaxMixes); m++) {
    o->volume[m] = 0;
    o->frequency[m] = 0;
    o->pan[m] = 0;
  }
  ReleaseBuffers(*o);
  o->mixCount = 1;
}

// ---- playing ----

void Play(int handle, int mix) { PlayWith(handle, mix, false); }
void PlayLoop(int handle, int mix) { PlayWith(handle, mix, true); }

void Stop(int handle, int mix) {
  SoundObject* o = ObjectOf(handle);
  if (!o) return;
  auto stop = [&](int m) {
    if (platform::SoundBuffer* b = BufferOf(*o, m)) {
      b->Stop();
      b->SetPosition(0);
    }
  };
  // A single mix is stopped without touching the echo. A negative mix stops every mix and cancels
  // a running echo.
  if (mix >= 0) {
    stop(mix);
    return;
  }
  if (o->echoState >= 0) o->echoState = 0;
  for (int m = 0; m < std::min(o->mixCount, kMaxMixes); m++) stop(m);
}

void Pause(int handle, int mix) {
  SoundObject* o = ObjectOf(handle);
  if (!o) return;
  auto toggle = [&](int m) {
    platform::SoundBuffer* b = BufferOf(*o, m);
    if (!b) return;
    // Toggles each mix on its own: a playing mix stores its position and stops, a stopped one
    // resumes from the stored position. Mixes in different states flip opposite ways.
    if (b->IsPlaying()) {
      o->pausePosition[m] = b->Position();
      b->Stop();
    } else {
      b->SetPosition(o->pausePosition[m]);
      b->Play(o->looping == 1);
    }
  };
  if (mix >= 0) {
    toggle(mix);
  } else {
    for (int m = 0; m < std::min(o->mixCount, kMaxMixes); m++) toggle(m);
  }
}

// ---- settings ----

void AddFrequency(int handle, int delta, int mix) {
  // Example: a default of 22050 with SetFrequency(h, 10) gives 23050, clamped to
  // kRateMin..kRateMax; AddFrequency steps from the current value instead.
  if (SoundObject* o = ObjectOf(handle))
    ForSetterMixes(*o, mix, [&](int m) { ApplyFrequency(*o, m, int64_t(o->frequency[m]) + int64_t(delta) * 100, true); });
}

// Reset restores defaultFrequency without clamping.
void ResetFrequency(int handle, int mix) {
  if (SoundObject* o = ObjectOf(handle))
    ForSetterMixes(*o, mix, [&](int m) { ApplyFrequency(*o, m, o->defaultFrequency, false); });
}

void SetFrequency(int handle, int offset, int mix) {
  if (SoundObject* o = ObjectOf(handle))
    ForSetterMixes(*o, mix, [&](int m) { ApplyFrequency(*o, m, int64_t(o->defaultFrequency) + int64_t(offset) * 100, true); });
}

void AddPan(int handle, int delta, int mix) {
  // Pan arguments count in hundreds and are clamped to kPanLeft..kPanRight.
  if (SoundObject* o = ObjectOf(handle))
    ForSetterMixes(*o, mix, [&](int m) { ApplyPan(*o, m, int64_t(o->pan[m]) + int64_t(delta) * 100, true); });
}

void ResetPan(int handle, int mix) {
  if (SoundObject* o = ObjectOf(handle)) ForSetterMixes(*o, mix, [&](int m) { ApplyPan(*o, m, 0, false); });
}

void SetPan(int handle, int pan, int mix) {
  if (SoundObject* o = ObjectOf(handle))
    ForSetterMixes(*o, mix, [&](int m) { ApplyPan(*o, m, int64_t(pan) * 100, true); });
}

void PanLeft(int handle, int mix) {
  // The extreme values are written without clamping.
  if (SoundObject* o = ObjectOf(handle))
    ForSetterMixes(*o, mix, [&](int m) { ApplyPan(*o, m, platform::kPanLeft, false); });
}

void PanRight(int handle, int mix) {
  if (SoundObject* o = ObjectOf(handle))
    ForSetterMixes(*o, mix, [&](int m) { ApplyPan(*o, m, platform::kPanRight, false); });
}

void AddVolume(int handle, int delta, int mix) {
  if (SoundObject* o = ObjectOf(handle))
    ForSetterMixes(*o, mix, [&](int m) { ApplyVolume(*o, m, int64_t(o->volume[m]) + int64_t(delta) * 100, true); });
}

void ResetVolume(int handle, int mix) {
  // A volume reset is 0.
  if (SoundObject* o = ObjectOf(handle)) ForSetterMixes(*o, mix, [&](int m) { ApplyVolume(*o, m, 0, false); });
}

void SetVolume(int handle, int volume, int mix) {
  if (SoundObject* o = ObjectOf(handle))
    ForSetterMixes(*o, mix, [&](int m) { ApplyVolume(*o, m, int64_t(volume) * 100, true); });
}

// ---- echo steps ----

void Echo(int handle, int interval, int repeats, int step) {
  // Echo without a pan sweep.
  EchoStep(handle, interval, repeats, step, nullptr);
}

void EchoPan(int handle, int interval, int repeats, int step, float panSpeed) {
  EchoStep(handle, interval, repeats, step, &panSpeed);
}

// ---- position, system play, beep ----

uint32_t GetPosition(int handle) {
  SoundObject* o = ObjectOf(handle);
  // Reports mix 0 only, and 0 when there is no object or buffer.
  if (!o) return 0;
  platform::SoundBuffer* b = BufferOf(*o, 0);
  return b ? b->Position() : 0;
}

void PlaySync(const std::string& file) {
  // The device is released while the file plays, then Restore reopens it and reloads every object.
  // Both do nothing when SoundOn is 0.
  Release();
  platform::PlayWaveFile(file);
  Restore();
}

// Does not depend on the device state.
void Beep() { platform::PlayAlert(); }

}  // namespace elSound
