// The two sound effects: a bright laser shot and an explosion whose punch is up front.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "audio.h"
#include "canvas.h"

namespace assetgen {

namespace {
constexpr int kRate = 22050;
constexpr double kTwoPi = 6.283185307179586;

void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(uint8_t(x));
  v.push_back(uint8_t(x >> 8));
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}

// Canonical 44-byte header, PCM, mono, 16-bit.
std::vector<uint8_t> EncodeWav(const std::vector<float>& s) {
  std::vector<uint8_t> v;
  uint32_t data = uint32_t(s.size() * 2);
  v.insert(v.end(), {'R', 'I', 'F', 'F'});
  Put32(v, 36 + data);
  v.insert(v.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(v, 16);
  Put16(v, 1);
  Put16(v, 1);
  Put32(v, kRate);
  Put32(v, kRate * 2);
  Put16(v, 2);
  Put16(v, 16);
  v.insert(v.end(), {'d', 'a', 't', 'a'});
  Put32(v, data);
  for (float x : s) {
    long q = std::lround(std::max(-1.f, std::min(1.f, x)) * 32767.f);
    Put16(v, uint32_t(int16_t(q)) & 0xFFFF);
  }
  return v;
}

// Deterministic white noise.
float Noise(uint32_t i, uint32_t seed) { return Hash01(i, seed) * 2 - 1; }

void Normalise(std::vector<float>& s, float peak) {
  float m = 0;
  for (float x : s) m = std::max(m, std::fabs(x));
  if (m > 0)
    for (float& x : s) x *= peak / m;
}
}  // namespace

std::vector<uint8_t> MakeShotWav() {
  // 120 ms: a falling square-ish zap with a click of noise at the start.
  const int n = kRate * 120 / 1000;
  std::vector<float> s(n);
  double ph = 0, ph2 = 0;
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    double f = 1900 * std::exp(-t * 18) + 380;
    ph += kTwoPi * f / kRate;
    ph2 += kTwoPi * f * 1.5 / kRate;
    double sq = std::tanh(3.0 * std::sin(ph));            // bright, rounded square
    double up = 0.4 * std::sin(ph2);                       // a fifth above
    double env = std::min(1.0, t / 0.002) * std::exp(-t * 26);
    double click = t < 0.006 ? Noise(uint32_t(i), 7) * (1 - t / 0.006) * 0.5 : 0;
    s[i] = float((sq * 0.7 + up) * env + click);
  }
  // Short fade at the very end so the cut is clean.
  for (int i = 0; i < 60; ++i) s[n - 1 - i] *= float(i) / 60;
  Normalise(s, 0.85f);
  return EncodeWav(s);
}

std::vector<uint8_t> MakeBlastWav() {
  // 600 ms: a hard transient, a falling sub thump and a noise body that decays.
  const int n = kRate * 600 / 1000;
  std::vector<float> s(n);
  double ph = 0;
  float lp = 0, lp2 = 0;
  for (int i = 0; i < n; ++i) {
    double t = double(i) / kRate;
    double f = 140 * std::exp(-t * 7) + 38;
    ph += kTwoPi * f / kRate;
    double thump = std::sin(ph) * std::exp(-t * 9);
    float w = Noise(uint32_t(i), 99);
    // Low-pass whose cutoff falls with time: bright crack, then rumble.
    float a = float(std::min(0.95, 0.9 * std::exp(-t * 5) + 0.05));
    lp += a * (w - lp);
    lp2 += 0.5f * a * (lp - lp2);
    double body = (lp * 0.6 + lp2 * 1.4) * std::exp(-t * 5.5);
    double crack = t < 0.02 ? w * (1 - t / 0.02) * 0.9 : 0;
    double env = std::min(1.0, t / 0.001);
    s[i] = float(env * (thump * 0.9 + body * 1.6 + crack));
  }
  for (int i = 0; i < 400; ++i) s[n - 1 - i] *= float(i) / 400;
  // Soft saturation to keep it loud from the first milliseconds.
  for (float& x : s) x = float(std::tanh(x * 1.8));
  Normalise(s, 0.9f);
  return EncodeWav(s);
}

}  // namespace assetgen
