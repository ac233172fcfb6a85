// The mixer: sound buffers as voices (rate, pan, volume, fades that keep cuts from
// clicking), the music under them and the limiter over the whole mix.
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <type_traits>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform {

// Frames over which a cut sound fades out, a started one fades in and a gain change glides:
// about 1.5 ms, short enough to keep an attack sharp, long enough not to click.
constexpr int kRampFrames = 64;
constexpr int kBlockFrames = 512;

struct SoundBuffer::Voice {
  PcmFormat format;
  uint32_t size = 0;             // bytes
  uint32_t frames = 0;           // whole frames
  int channels = 1;
  std::vector<uint8_t> raw;      // the bytes as written
  std::vector<float> pcm;        // frames + 1 guard frame, interleaved, -1..1

  // Set by the game's thread under the lock, read by the mixer under it.
  bool playing = false;
  bool looping = false;
  uint64_t pos = 0;    // 32.32 fixed point, in source frames
  uint64_t step = 0;   // 32.32 source frames per output frame
  uint32_t rate = 0;
  int32_t volume = 0;
  int32_t pan = 0;
  float targetL = 1.0f, targetR = 1.0f;
  // Owned by the mixer (touched by the game's thread only under the lock).
  float gainL = 0.0f, gainR = 0.0f;
  int rampLeft = 0;
  // The fading tail of a sound that was cut while it played.
  int tailLeft = 0;
  uint64_t tailPos = 0;
  uint64_t tailStep = 0;
  float tailL = 0.0f, tailR = 0.0f;
  bool tailLooping = false;
};

namespace {

// The mutexes and the list of voices are never destroyed: sound buffers that live in static
// storage leave the list while the process ends, after this file's own statics are gone.
constinit std::mutex gMixMutex;     // voices and their fields
constinit std::mutex gMusicMutex;   // the music source; held while it renders
static_assert(std::is_trivially_destructible_v<std::mutex>);
std::vector<SoundBuffer::Voice*>& Voices() {
  static auto* voices = new std::vector<SoundBuffer::Voice*>;
  return *voices;
}
MusicSource* gMusic = nullptr;

float GainOf(int32_t hundredthsDb) {
  if (hundredthsDb <= kVolumeMin) return 0.0f;
  if (hundredthsDb >= 0) return 1.0f;
  return static_cast<float>(std::pow(10.0, hundredthsDb / 2000.0));
}

void UpdateTargets(SoundBuffer::Voice& v) {
  float g = kEffectsGain * GainOf(v.volume);
  v.targetL = g * (v.pan > 0 ? GainOf(-v.pan) : 1.0f);
  v.targetR = g * (v.pan < 0 ? GainOf(v.pan) : 1.0f);
  v.rampLeft = kRampFrames;
}

uint64_t StepOf(uint32_t hz) { return (uint64_t(hz) << 32) / uint64_t(kMixRate); }

// Mixes n output frames of one run of a voice (no end inside the run) into out.
template <int CH, bool INTERP>
void MixRun(const float* __restrict pcm, uint64_t pos, uint64_t step, float* __restrict out, int n,
            float gl, float gr, float dl, float dr) {
  if (dl == 0.0f && dr == 0.0f) {
    if constexpr (!INTERP) {
      const float* __restrict s = pcm + (pos >> 32) * CH;
      for (int i = 0; i < n; i++) {
        if constexpr (CH == 1) {
          out[2 * i] += s[i] * gl;
          out[2 * i + 1] += s[i] * gr;
        } else {
          out[2 * i] += s[2 * i] * gl;
          out[2 * i + 1] += s[2 * i + 1] * gr;
        }
      }
    } else {
      for (int i = 0; i < n; i++, pos += step) {
        const float* s = pcm + (pos >> 32) * CH;
        float f = float(uint32_t(pos)) * (1.0f / 4294967296.0f);
        if constexpr (CH == 1) {
          float v = s[0] + (s[1] - s[0]) * f;
          out[2 * i] += v * gl;
          out[2 * i + 1] += v * gr;
        } else {
          out[2 * i] += (s[0] + (s[2] - s[0]) * f) * gl;
          out[2 * i + 1] += (s[1] + (s[3] - s[1]) * f) * gr;
        }
      }
    }
    return;
  }
  for (int i = 0; i < n; i++, pos += step) {
    const float* s = pcm + (pos >> 32) * CH;
    float f = INTERP ? float(uint32_t(pos)) * (1.0f / 4294967296.0f) : 0.0f;
    float l, r;
    if constexpr (CH == 1) {
      l = r = INTERP ? s[0] + (s[1] - s[0]) * f : s[0];
    } else {
      l = INTERP ? s[0] + (s[2] - s[0]) * f : s[0];
      r = INTERP ? s[1] + (s[3] - s[1]) * f : s[1];
    }
    out[2 * i] += l * gl;
    out[2 * i + 1] += r * gr;
    gl += dl;
    gr += dr;
  }
}

void MixSpan(const SoundBuffer::Voice& v, uint64_t pos, uint64_t step, float* out, int n, float gl,
             float gr, float dl, float dr) {
  bool interp = step != (uint64_t(1) << 32) || uint32_t(pos) != 0;
  if (v.channels == 1) {
    interp ? MixRun<1, true>(v.pcm.data(), pos, step, out, n, gl, gr, dl, dr)
           : MixRun<1, false>(v.pcm.data(), pos, step, out, n, gl, gr, dl, dr);
  } else {
    interp ? MixRun<2, true>(v.pcm.data(), pos, step, out, n, gl, gr, dl, dr)
           : MixRun<2, false>(v.pcm.data(), pos, step, out, n, gl, gr, dl, dr);
  }
}

// Output frames from pos until the voice passes its end (at least 1).
int FramesToEnd(uint64_t pos, uint64_t step, uint32_t frames, int limit) {
  uint64_t end = uint64_t(frames) << 32;
  if (pos >= end) return 0;
  uint64_t n = (end - pos + step - 1) / step;
  return n < uint64_t(limit) ? int(n) : limit;
}

// Plays a stretch of one position: a voice's tail or its main sound. Returns false when
// the sound ended (not looping) within the n frames. Gains glide per frame while rampLeft.
bool MixPosition(const SoundBuffer::Voice& v, uint64_t& pos, uint64_t step, bool looping, float* out,
                 int n, float& gl, float& gr, float targetL, float targetR, int& rampLeft) {
  int done = 0;
  while (done < n) {
    int run = FramesToEnd(pos, step, v.frames, n - done);
    if (run == 0) {
      if (!looping || v.frames == 0) return false;
      pos -= uint64_t(v.frames) << 32;
      if (pos >= uint64_t(v.frames) << 32) pos %= uint64_t(v.frames) << 32;
      continue;
    }
    bool silent = gl == 0.0f && gr == 0.0f && targetL == 0.0f && targetR == 0.0f;
    if (rampLeft > 0) {
      int r = std::min(run, rampLeft);
      float dl = (targetL - gl) / float(rampLeft), dr = (targetR - gr) / float(rampLeft);
      if (!silent) MixSpan(v, pos, step, out + 2 * done, r, gl, gr, dl, dr);
      rampLeft -= r;
      if (rampLeft == 0) {
        gl = targetL;
        gr = targetR;
      } else {
        gl += dl * float(r);
        gr += dr * float(r);
      }
      run = r;
    } else if (!silent) {
      MixSpan(v, pos, step, out + 2 * done, run, gl, gr, 0.0f, 0.0f);
    }
    pos += step * uint64_t(run);
    done += run;
  }
  return true;
}

void MixVoice(SoundBuffer::Voice& v, float* out, int frames) {
  if (v.tailLeft > 0) {
    int n = std::min(frames, v.tailLeft);
    int ramp = v.tailLeft;
    float l = v.tailL, r = v.tailR;
    MixPosition(v, v.tailPos, v.tailStep, v.tailLooping, out, n, l, r, 0.0f, 0.0f, ramp);
    v.tailL = l;
    v.tailR = r;
    v.tailLeft -= n;
  }
  if (!v.playing) return;
  if (!MixPosition(v, v.pos, v.step, v.looping, out, frames, v.gainL, v.gainR, v.targetL,
                   v.targetR, v.rampLeft)) {
    v.playing = false;
    v.pos = 0;
  }
}

// Mixes every voice that sounds into out; the caller holds gMixMutex. False when none did.
bool MixAllLocked(float* out, int frames) {
  bool any = false;
  for (SoundBuffer::Voice* v : Voices()) {
    if (v->playing || v->tailLeft > 0) {
      MixVoice(*v, out, frames);
      any = true;
    }
  }
  return any;
}

// Adds at most kBlockFrames of music to the mix. False when there was none to add.
bool AddMusic(float* mix, int frames) {
  std::lock_guard<std::mutex> lock(gMusicMutex);
  if (!gMusic) return false;
  float music[kBlockFrames * 2];
  if (!gMusic->Render(music, frames, kMixRate)) return false;
  for (int i = 0; i < 2 * frames; i++) mix[i] += music[i] * kMusicGain;
  return true;
}

// Many sounds started together can add up past full scale. Rather than clip them into a
// harsh square, the whole mix is turned down at once and comes back over a tenth of a
// second; a mix that stays within full scale passes untouched.
float gLimiterGain = 1.0f;  // audio thread only
constexpr float kCeiling = 0.98f;
constexpr float kRelease = 1.0f / (0.1f * kMixRate);

float Released(float gain) { return std::min(1.0f, gain + (1.0f - gain) * kRelease * 8.0f); }

void Limit(float* mix, int frames) {
  if (gLimiterGain == 1.0f) {
    // At unity the gain stays there, and the mix passes untouched, unless a sample is over.
    bool over = false;
    for (int i = 0; i < 2 * frames; i++) over |= std::fabs(mix[i]) > kCeiling;
    if (!over) return;
  }
  for (int i = 0; i < frames; i++) {
    float peak = std::max(std::fabs(mix[2 * i]), std::fabs(mix[2 * i + 1]));
    float target = peak * gLimiterGain > kCeiling ? kCeiling / peak : 1.0f;
    if (target < gLimiterGain) {
      gLimiterGain = target;
    } else {
      gLimiterGain = Released(gLimiterGain);
    }
    mix[2 * i] *= gLimiterGain;
    mix[2 * i + 1] *= gLimiterGain;
  }
}

// The limiter over frames of silence: the gain comes back as it would over silent frames.
void LimitSilence(int frames) {
  for (int i = 0; i < frames && gLimiterGain != 1.0f; i++) gLimiterGain = Released(gLimiterGain);
}

// The mix as 16-bit samples: scaled, held within range and rounded to the nearest (ties to
// even, as lrint in the default rounding mode does).
void ToPcm16(const float* mix, int16_t* out, int count) {
  int i = 0;
#if defined(__SSE2__)
  const __m128 scale = _mm_set1_ps(32767.0f), hi = _mm_set1_ps(32767.0f),
               lo = _mm_set1_ps(-32768.0f);
  for (; i + 8 <= count; i += 8) {
    __m128 a = _mm_mul_ps(_mm_loadu_ps(mix + i), scale);
    __m128 b = _mm_mul_ps(_mm_loadu_ps(mix + i + 4), scale);
    a = _mm_max_ps(_mm_min_ps(a, hi), lo);
    b = _mm_max_ps(_mm_min_ps(b, hi), lo);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i),
                     _mm_packs_epi32(_mm_cvtps_epi32(a), _mm_cvtps_epi32(b)));
  }
#endif
  for (; i < count; i++) {
    float s = mix[i] * 32767.0f;
    s = s > 32767.0f ? 32767.0f : (s < -32768.0f ? -32768.0f : s);
    out[i] = int16_t(std::lrint(s));
  }
}

float SampleOf(const PcmFormat& f, const uint8_t* p) {
  if (f.bits == 8) return (float(p[0]) - 128.0f) * (1.0f / 128.0f);
  return float(int16_t(uint16_t(p[0] | (p[1] << 8)))) * (1.0f / 32768.0f);
}

// Converts the bytes [from, to) of the raw samples into the float mirror.
void Convert(SoundBuffer::Voice& v, uint32_t from, uint32_t to) {
  uint32_t align = v.format.frameBytes;
  uint32_t bytesPer = v.format.bits / 8;
  uint32_t first = from / align, last = std::min((to + align - 1) / align, v.frames);
  for (uint32_t fr = first; fr < last; fr++)
    for (int c = 0; c < v.channels; c++)
      v.pcm[size_t(fr) * v.channels + c] = SampleOf(v.format, &v.raw[size_t(fr) * align + c * bytesPer]);
}

void SetGuard(SoundBuffer::Voice& v) {
  for (int c = 0; c < v.channels; c++)
    v.pcm[size_t(v.frames) * v.channels + c] = (v.looping && v.frames > 0) ? v.pcm[c] : 0.0f;
}

// Starts the tail of a voice that is cut while it sounds. Caller holds gMixMutex.
void CutLocked(SoundBuffer::Voice& v) {
  if (!v.playing) return;
  v.tailLeft = kRampFrames;
  v.tailPos = v.pos;
  v.tailStep = v.step;
  v.tailL = v.gainL;
  v.tailR = v.gainR;
  v.tailLooping = v.looping;
}

}  // namespace

void SetMusicSource(MusicSource* source) {
  std::lock_guard<std::mutex> lock(gMusicMutex);
  gMusic = source;
}

bool CanPlayFormat(const PcmFormat& f) {
  if (f.encoding != 1) return false;
  if (f.channels != 1 && f.channels != 2) return false;
  if (f.bits != 8 && f.bits != 16) return false;
  if (f.frameBytes != f.channels * f.bits / 8) return false;
  return f.rate >= kRateMin && f.rate <= kRateMax;
}

std::unique_ptr<SoundBuffer> AddVoice(const PcmFormat& format, uint32_t bytes) {
  if (!CanPlayFormat(format) || bytes == 0) return nullptr;
  auto* v = new SoundBuffer::Voice;
  v->format = format;
  v->size = bytes;
  v->channels = format.channels;
  v->frames = bytes / format.frameBytes;
  v->raw.assign(bytes, format.bits == 8 ? 0x80 : 0);
  v->pcm.assign(size_t(v->frames + 1) * v->channels, 0.0f);
  v->rate = format.rate;
  v->step = StepOf(v->rate);
  UpdateTargets(*v);
  v->rampLeft = 0;
  v->gainL = v->targetL;
  v->gainR = v->targetR;
  {
    std::lock_guard<std::mutex> lock(gMixMutex);
    Voices().push_back(v);
  }
  return std::unique_ptr<SoundBuffer>(new SoundBuffer(v));
}

SoundBuffer::~SoundBuffer() {
  {
    std::lock_guard<std::mutex> lock(gMixMutex);
    std::vector<Voice*>& voices = Voices();
    auto it = std::find(voices.begin(), voices.end(), voice_);
    if (it != voices.end()) {
      *it = voices.back();
      voices.pop_back();
    }
  }
  delete voice_;
}

namespace {

// Copies bytes in at offset (silence when data is null), carrying on at the start of the
// buffer past its end, and brings the float mirror up to date with what was written.
bool WriteVoice(SoundBuffer::Voice& v, uint32_t offset, const uint8_t* data, uint32_t bytes) {
  if (offset >= v.size || bytes > v.size) return false;
  const uint32_t first = std::min(bytes, v.size - offset), second = bytes - first;
  const uint8_t silence = v.format.bits == 8 ? 0x80 : 0;
  if (data) {
    std::memcpy(v.raw.data() + offset, data, first);
    std::memcpy(v.raw.data(), data + first, second);
  } else {
    std::memset(v.raw.data() + offset, silence, first);
    std::memset(v.raw.data(), silence, second);
  }
  if (first > 0) Convert(v, offset, offset + first);
  if (second > 0) Convert(v, 0, second);
  std::lock_guard<std::mutex> lock(gMixMutex);
  SetGuard(v);
  return true;
}

}  // namespace

bool SoundBuffer::Write(uint32_t offset, const uint8_t* data, uint32_t bytes) {
  return WriteVoice(*voice_, offset, data, bytes);
}

bool SoundBuffer::WriteSilence(uint32_t offset, uint32_t bytes) {
  return WriteVoice(*voice_, offset, nullptr, bytes);
}

void SoundBuffer::Play(bool looping) {
  std::lock_guard<std::mutex> lock(gMixMutex);
  Voice& v = *voice_;
  if (v.looping != looping) {
    v.looping = looping;
    SetGuard(v);
  }
  if (v.playing) return;
  v.playing = true;
  v.gainL = v.gainR = 0.0f;  // fade in
  v.rampLeft = kRampFrames;
}

void SoundBuffer::Stop() {
  std::lock_guard<std::mutex> lock(gMixMutex);
  CutLocked(*voice_);
  voice_->playing = false;
}

bool SoundBuffer::IsPlaying() const {
  std::lock_guard<std::mutex> lock(gMixMutex);
  return voice_->playing;
}

uint32_t SoundBuffer::Position() const {
  std::lock_guard<std::mutex> lock(gMixMutex);
  uint64_t frame = std::min<uint64_t>(voice_->pos >> 32, voice_->frames);
  return uint32_t(frame * voice_->format.frameBytes);
}

void SoundBuffer::SetPosition(uint32_t bytes) {
  std::lock_guard<std::mutex> lock(gMixMutex);
  Voice& v = *voice_;
  uint64_t frame = std::min<uint64_t>(bytes / v.format.frameBytes, v.frames);
  if (v.playing && (v.pos >> 32) != frame) {
    CutLocked(v);
    v.gainL = v.gainR = 0.0f;
    v.rampLeft = kRampFrames;
  }
  v.pos = frame << 32;
}

uint32_t SoundBuffer::Rate() const {
  std::lock_guard<std::mutex> lock(gMixMutex);
  return voice_->rate;
}

void SoundBuffer::SetRate(uint32_t hz) {
  hz = std::clamp(hz, kRateMin, kRateMax);
  std::lock_guard<std::mutex> lock(gMixMutex);
  voice_->rate = hz;
  voice_->step = StepOf(hz);
}

int32_t SoundBuffer::Volume() const {
  std::lock_guard<std::mutex> lock(gMixMutex);
  return voice_->volume;
}

void SoundBuffer::SetVolume(int32_t v) {
  std::lock_guard<std::mutex> lock(gMixMutex);
  voice_->volume = std::clamp(v, kVolumeMin, kVolumeMax);
  UpdateTargets(*voice_);
}

int32_t SoundBuffer::Pan() const {
  std::lock_guard<std::mutex> lock(gMixMutex);
  return voice_->pan;
}

void SoundBuffer::SetPan(int32_t p) {
  std::lock_guard<std::mutex> lock(gMixMutex);
  voice_->pan = std::clamp(p, kPanLeft, kPanRight);
  UpdateTargets(*voice_);
}

uint32_t SoundBuffer::Size() const { return voice_->size; }
const PcmFormat& SoundBuffer::Format() const { return voice_->format; }

void MixOutput(int16_t* out, int frames) {
  float mix[kBlockFrames * 2];
  for (int done = 0; done < frames;) {
    int n = std::min(frames - done, kBlockFrames);
    std::fill(mix, mix + 2 * n, 0.0f);
    bool sounds;
    {
      std::lock_guard<std::mutex> lock(gMixMutex);
      sounds = MixAllLocked(mix, n);
    }
    sounds |= AddMusic(mix, n);
    int16_t* o = out + 2 * done;
    if (sounds) {
      Limit(mix, n);
      ToPcm16(mix, o, 2 * n);
    } else {
      LimitSilence(n);
      std::memset(o, 0, sizeof(int16_t) * 2 * size_t(n));
    }
    done += n;
  }
}

void ResetMixOutput() { gLimiterGain = 1.0f; }

void MixEffects(float* out, int frames) {
  std::lock_guard<std::mutex> lock(gMixMutex);
  for (int done = 0; done < frames;) {
    int n = std::min(frames - done, kBlockFrames);
    MixAllLocked(out + 2 * done, n);
    done += n;
  }
}

}  // namespace platform
