// Clip wipes: the edges of PlayArea move a few pixels a frame, so that everything drawn
// through the Put family is revealed or covered edge by edge.
#include "engine/elDraw_wipe.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "engine/random.h"

namespace elDraw {

namespace {

// Moves v by step towards target without passing it; true once it is there.
bool Toward(int& v, int target, int step) {
  if (v < target) v = static_cast<int>(std::min<int64_t>(int64_t(v) + step, target));
  else if (v > target) v = static_cast<int>(std::max<int64_t>(int64_t(v) - step, target));
  return v == target;
}

// Opening of a pair of edges (lo moves to sLo, hi to sHi); when either arrives, both take
// their full values. True when the pair is open.
bool OpenPair(int& lo, int& hi, int sLo, int sHi, int step) {
  if (lo == sLo && hi == sHi) return true;
  const bool a = Toward(lo, sLo, step);
  const bool b = Toward(hi, sHi, step);
  if (a || b) {
    lo = sLo;
    hi = sHi;
    return true;
  }
  return false;
}

// Closing of a pair of edges towards each other; when they meet both take mid.
bool ClosePair(int& lo, int& hi, int mid, int step) {
  if (lo == mid && hi == mid) return true;
  const int64_t nlo = int64_t(lo) + step, nhi = int64_t(hi) - step;
  if (nlo >= nhi) {
    lo = hi = mid;
    return true;
  }
  lo = static_cast<int>(nlo);
  hi = static_cast<int>(nhi);
  return false;
}

int Step() {
  const double s = std::trunc(double(FrameTime) * double(WipeSpeed));
  // A speed of 0 (or a negative or absurd one) still moves one pixel a frame.
  if (!(s >= 0.0)) return 1;
  if (s >= double(std::numeric_limits<int>::max() / 2)) return std::numeric_limits<int>::max() / 2;
  return static_cast<int>(s) + 1;
}

void Opened() {
  WipeState = 0;
  WipeOpened = 1;
}
void Closed() {
  WipeState = -1;
  WipeClosed = 1;
}

}  // namespace

int StartWipe(int closing, int pattern, float speed, int band) {
  if (WipeState > 0) return 0;
  platform::Rect& p = PlayArea;
  if (WipeState == -1) p = SavedPlayArea;
  SavedPlayArea = p;
  const platform::Rect& s = SavedPlayArea;
  if (pattern == 0) pattern = Rand() % 9 + 1;
  pattern = std::clamp(pattern, 1, 9);
  if (band < 0) band = 0;
  WipeOpened = 0;
  WipeClosed = 0;
  WipeMode = closing;
  WipePattern = pattern;
  WipeSpeed = speed;
  WipeBand = band;
  const int mx = (s.right - s.left) / 2 + s.left;
  const int my = (s.bottom - s.top) / 2 + s.top;
  if (closing != 0) {
    WipeState = 2;
    return 1;
  }
  WipeState = 1;
  switch (pattern) {
    case 1: p.top = s.bottom; break;
    case 2: p.bottom = s.top; break;
    case 3: p.left = s.right; break;
    case 4: p.right = s.left; break;
    case 5: p.top = p.bottom = my; break;
    case 6: p.left = p.right = mx; break;
    default:  // 7, 8, 9: a point in the middle, 8 and 9 widened into a band
      p.top = p.bottom = my;
      p.left = p.right = mx;
      if (pattern == 8) {
        p.left = std::max(s.left, mx - band / 2);
        p.right = std::min(s.right, mx + band / 2);
      } else if (pattern == 9) {
        p.top = std::max(s.top, my - band / 2);
        p.bottom = std::min(s.bottom, my + band / 2);
      }
      break;
  }
  return 1;
}

void CloseWipe() {
  SavedPlayArea = PlayArea;
  PlayArea.right = PlayArea.left;
  PlayArea.bottom = PlayArea.top;
  WipeState = -1;
}

int StepWipe() {
  if (WipeState <= 0) return 0;
  const int step = Step();
  platform::Rect& p = PlayArea;
  const platform::Rect& s = SavedPlayArea;
  const int mx = (s.right - s.left) / 2 + s.left;
  const int my = (s.bottom - s.top) / 2 + s.top;
  const int half = WipeBand / 2;

  if (WipeState == 1) {
    bool done = false;
    switch (WipePattern) {
      case 1: done = Toward(p.top, s.top, step); break;
      case 2: done = Toward(p.bottom, s.bottom, step); break;
      case 3: done = Toward(p.left, s.left, step); break;
      case 4: done = Toward(p.right, s.right, step); break;
      case 5: done = OpenPair(p.top, p.bottom, s.top, s.bottom, step); break;
      case 6: done = OpenPair(p.left, p.right, s.left, s.right, step); break;
      case 7: {
        const bool v = OpenPair(p.top, p.bottom, s.top, s.bottom, step);
        const bool h = OpenPair(p.left, p.right, s.left, s.right, step);
        done = v && h;
        break;
      }
      case 8:  // the band grows to full height first, then widens
        if (p.top != s.top || p.bottom != s.bottom) OpenPair(p.top, p.bottom, s.top, s.bottom, step);
        else done = OpenPair(p.left, p.right, s.left, s.right, step);
        break;
      default:  // 9: the band grows to full width first, then heightens
        if (p.left != s.left || p.right != s.right) OpenPair(p.left, p.right, s.left, s.right, step);
        else done = OpenPair(p.top, p.bottom, s.top, s.bottom, step);
        break;
    }
    if (done) Opened();
    return 1;
  }

  bool done = false;
  switch (WipePattern) {
    case 1: done = Toward(p.top, s.bottom, step); break;
    case 2: done = Toward(p.bottom, s.top, step); break;
    case 3: done = Toward(p.left, s.right, step); break;
    case 4: done = Toward(p.right, s.left, step); break;
    case 5: done = ClosePair(p.top, p.bottom, my, step); break;
    case 6: done = ClosePair(p.left, p.right, mx, step); break;
    case 7: {
      const bool h = ClosePair(p.left, p.right, mx, step);
      const bool v = ClosePair(p.top, p.bottom, my, step);
      done = h && v;
      break;
    }
    case 8: {  // the sides close to the centre band first, then top and bottom meet
      const int bl = std::max(mx - half, s.left), br = std::min(mx + half, s.right);
      if (p.left < bl || p.right > br) {
        if (p.left < bl) Toward(p.left, bl, step);
        if (p.right > br) Toward(p.right, br, step);
      } else {
        done = ClosePair(p.top, p.bottom, my, step);
      }
      break;
    }
    default: {  // 9: top and bottom close to the centre band first, then the sides meet
      const int bt = std::max(my - half, s.top), bb = std::min(my + half, s.bottom);
      if (p.top < bt || p.bottom > bb) {
        if (p.top < bt) Toward(p.top, bt, step);
        if (p.bottom > bb) Toward(p.bottom, bb, step);
      } else {
        done = ClosePair(p.left, p.right, mx, step);
      }
      break;
    }
  }
  if (done) Closed();
  return 1;
}

}  // namespace elDraw
