#pragma once
#include <cstdint>
#include <vector>

// Our own conversion of the 16-bit RGB565 frame to a window's pixels, with the full-screen
// scaling in the same pass: nearest-neighbour, aspect kept, centred, black bars around. The
// display's surface path uses it where the only renderer would be a software rasteriser
// (platform/sdl/display_sdl.cpp). No SDL in here: the window's pixel layout comes in as a
// table of what each of the 65536 frame pixels becomes.
namespace platform {

// Where a frame of w x h goes in a target of W x H: as large as fits with the frame's aspect
// kept (the scale need not be a whole number), centred.
struct FrameFit {
  int x = 0, y = 0, w = 0, h = 0;
};
FrameFit FitFrame(int frameW, int frameH, int targetW, int targetH);

class FrameConverter {
public:
  // Target pixels of 4 or 2 bytes; toTarget[p] is the target pixel for the frame pixel p
  // (65536 entries). `xrgb` tells that toTarget is the usual 0x00RRGGBB expansion with the
  // channels' top bits repeated into the low ones (r8 = r5 << 3 | r5 >> 2 and so on) with
  // `alpha` in the top byte, which the converter may then compute instead of looking up.
  void SetTarget(int bytesPerPixel, std::vector<uint32_t> toTarget, bool xrgb, uint8_t alpha);
  // Whether the full screen's column widening may use vector permutes where the processor
  // has them (the default); off, it goes one pixel at a time (tests compare the two).
  void SetVectorScaling(bool on) { vectorScaling_ = on; }

  // Converts the frame (w x h, pitch in pixels) into the target area (W x H, pitch in
  // bytes) at the frame's fit. Bars are not touched: the caller clears the target once
  // (ClearTarget) and after every change of its size.
  void Convert(const uint16_t* frame, int w, int h, int framePitch, void* target, int W, int H,
               int targetPitchBytes);
  void ClearTarget(void* target, int W, int H, int targetPitchBytes) const;

  int BytesPerPixel() const { return bytes_; }

private:
  void Row(const uint16_t* src, int n, uint32_t* out) const;  // n frame pixels, 32-bit target

  int bytes_ = 4;
  std::vector<uint32_t> table_;
  bool xrgb_ = false;
  uint8_t alpha_ = 0;
  // The column of the frame each target column of the fit reads, for the last sizes.
  std::vector<int> columns_;
  // Per block of eight target columns: its first frame column, or -1 when its columns
  // spread over more than eight; and each column's place after that first one.
  std::vector<int> blockBases_;
  std::vector<int32_t> blockLanes_;
  bool vectorScaling_ = true;
  int planW_ = 0, planFitW_ = 0;
  std::vector<uint32_t> row_;  // one frame row in target pixels
};

}  // namespace platform
