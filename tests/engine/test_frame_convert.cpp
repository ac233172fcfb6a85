// The surface path's own conversion of the 16-bit frame to window pixels, with the full
// screen's scaling, aspect and bars in the same pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/random.h"
#include "platform/frame_convert.h"

namespace {

using platform::FitFrame;
using platform::FrameConverter;
using platform::FrameFit;

// The usual window layout: 0x00RRGGBB (alpha in the top byte) with each channel's top bits
// repeated into its low ones.
std::vector<uint32_t> XrgbTable(uint8_t alpha) {
  std::vector<uint32_t> t(65536);
  for (uint32_t p = 0; p < 65536; ++p) {
    const uint32_t r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    t[p] = (uint32_t(alpha) << 24) | (((r << 3) | (r >> 2)) << 16) | (((g << 2) | (g >> 4)) << 8) |
           ((b << 3) | (b >> 2));
  }
  return t;
}

std::vector<uint16_t> RandomFrame(int h, int pitch) {
  std::vector<uint16_t> f(size_t(pitch) * h);
  for (uint16_t& v : f) v = uint16_t(Rand() * 2 + (Rand() & 1));
  return f;
}

// What the target should hold: every pixel of the fit samples the frame pixel under its
// centre; everything else keeps `bar`.
std::vector<uint32_t> Expected(const std::vector<uint16_t>& frame, int w, int h, int pitch, int W,
                               int H, const std::vector<uint32_t>& table, uint32_t bar) {
  std::vector<uint32_t> out(size_t(W) * H, bar);
  const FrameFit f = FitFrame(w, h, W, H);
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      const int sx = int((2 * int64_t(x) + 1) * w / (2 * int64_t(f.w)));
      const int sy = int((2 * int64_t(y) + 1) * h / (2 * int64_t(f.h)));
      out[size_t(f.y + y) * W + f.x + x] = table[frame[size_t(sy) * pitch + sx]];
    }
  return out;
}

}  // namespace

TEST(FrameFit, LargestCentredRectangleWithTheFramesAspect) {
  struct Case {
    int w, h, W, H;
    FrameFit fit;
  };
  const Case cases[] = {
      {800, 600, 800, 600, {0, 0, 800, 600}},      // the window itself
      {800, 600, 1280, 1024, {0, 32, 1280, 960}},  // bars above and below
      {800, 600, 1920, 1080, {240, 0, 1440, 1080}},  // bars left and right
      {800, 480, 1920, 1080, {60, 0, 1800, 1080}},
      {800, 600, 640, 480, {0, 0, 640, 480}},      // smaller, same aspect
      {800, 600, 1600, 1200, {0, 0, 1600, 1200}},  // twice the size
      {800, 600, 0, 600, {0, 0, 0, 0}},            // nothing to fill
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.w << "x" << c.h << " in " << c.W << "x" << c.H);
    const FrameFit f = FitFrame(c.w, c.h, c.W, c.H);
    EXPECT_EQ(f.x, c.fit.x);
    EXPECT_EQ(f.y, c.fit.y);
    EXPECT_EQ(f.w, c.fit.w);
    EXPECT_EQ(f.h, c.fit.h);
  }
}

// Every target size, 4- and 2-byte targets, the vectorised expansion and widening and the
// table with one pixel at a time: each target pixel of the fit is the frame pixel under its
// centre, the bars are left alone.
TEST(FrameConverter, ScalesAndConvertsInOnePassLeavingTheBars) {
  SeedRand(5);
  struct Size {
    int w, h, W, H;
  };
  const Size sizes[] = {{40, 30, 40, 30},  {37, 23, 37, 23},  {40, 30, 64, 51},  {40, 30, 96, 54},
                        {40, 24, 96, 54},  {40, 30, 23, 17},  {40, 30, 41, 30},  {9, 7, 200, 13},
                        {37, 23, 61, 38},  {40, 30, 34, 26},  {800, 600, 1920, 1080}};
  const uint32_t bar = 0xDEADBEEFu;
  for (const Size& s : sizes) {
    const int pitch = s.w + 3;
    const std::vector<uint16_t> frame = RandomFrame(s.h, pitch);
    for (const int bytes : {4, 2}) {
      for (const bool vector : {false, true}) {
        SCOPED_TRACE(::testing::Message() << s.w << "x" << s.h << " in " << s.W << "x" << s.H
                                          << ", " << bytes << " bytes, vector " << vector);
        std::vector<uint32_t> table = XrgbTable(0xFF);
        if (bytes == 2)
          for (uint32_t& v : table) v &= 0xFFFF;
        FrameConverter c;
        c.SetTarget(bytes, table, vector, 0xFF);
        c.SetVectorScaling(vector);
        std::vector<uint32_t> expected = Expected(frame, s.w, s.h, pitch, s.W, s.H, table, bar);
        const int targetPitch = s.W * bytes + 8;
        std::vector<uint8_t> target(size_t(targetPitch) * s.H);
        auto at = [&](int x, int y) -> uint32_t {
          const uint8_t* p = &target[size_t(y) * targetPitch + size_t(x) * bytes];
          return bytes == 4 ? *reinterpret_cast<const uint32_t*>(p)
                            : *reinterpret_cast<const uint16_t*>(p);
        };
        const uint32_t barHere = bytes == 4 ? bar : (bar & 0xFFFF);
        for (int y = 0; y < s.H; ++y)
          for (int x = 0; x < s.W; ++x) {
            uint8_t* p = &target[size_t(y) * targetPitch + size_t(x) * bytes];
            if (bytes == 4) *reinterpret_cast<uint32_t*>(p) = bar;
            else *reinterpret_cast<uint16_t*>(p) = uint16_t(bar);
          }
        for (int round = 0; round < 2; ++round) {  // the second reuses the column plan
          c.Convert(frame.data(), s.w, s.h, pitch, target.data(), s.W, s.H, targetPitch);
          for (int y = 0; y < s.H; ++y)
            for (int x = 0; x < s.W; ++x) {
              const uint32_t want = expected[size_t(y) * s.W + x];
              ASSERT_EQ(at(x, y), want == bar ? barHere : want) << x << "," << y;
            }
        }
        c.ClearTarget(target.data(), s.W, s.H, targetPitch);
        for (int y = 0; y < s.H; ++y)
          for (int x = 0; x < s.W; ++x) ASSERT_EQ(at(x, y), 0u);
      }
    }
  }
}
