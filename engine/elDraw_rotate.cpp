// Rotated blits: integer rotation through the sine table, with a pattern and a zoom variant.
#include <cmath>
#include <cstdlib>

#include "engine/elDraw.h"
#include "engine/elDraw_effects_internal.h"

namespace elDraw {
namespace {

enum class RotateKind { Plain, Wrap, Zoom };

// Everything one rotated draw needs, in box coordinates.
struct RotateSetup {
  int64_t dl, dt;          // box corner on the back buffer
  int64_t x0, y0, xe, ye;  // visible columns x0 .. xe - 1 and rows y0 .. ye - 1 of the box
  int64_t cx, cy;          // centre of the box
  int64_t ox, oy;          // where the source starts within the box
  int64_t sl, st, sw, sh;  // source rectangle
  int64_t u0, u1, v0, v1;  // source columns and rows that lie inside the picture
  int32_t sn, cs;          // sine and cosine, times 360
};

// The walk over the visible box. U and V are positions in 1/360 pixel units; each column adds
// (cs, sn) to them. Plain and Wrap use only integer arithmetic; Int is int32_t when every
// position fits.
template <RotateKind Kind, class Int>
void RotateRows(const RotateSetup& r, const effects::LockedPair& p, float zoom) {
  const Int cs = r.cs, sn = r.sn;
  const Int ox = static_cast<Int>(r.ox), oy = static_cast<Int>(r.oy);
  const Int u0 = static_cast<Int>(r.u0), u1 = static_cast<Int>(r.u1);
  const Int v0 = static_cast<Int>(r.v0), v1 = static_cast<Int>(r.v1);
  const Int sw = static_cast<Int>(r.sw), sh = static_cast<Int>(r.sh);
  const Int cx = static_cast<Int>(r.cx), cy = static_cast<Int>(r.cy);
  const int pitch = p.src.pitch;
  const uint16_t* src = p.src.pixels;
  const int64_t base = r.st * pitch + r.sl;  // (sl, st) itself may lie outside the picture
  for (int64_t j = r.y0; j < r.ye; ++j) {
    const Int jj = static_cast<Int>(j), x0 = static_cast<Int>(r.x0);
    Int U = 360 * cx + cs * (x0 - cx) - sn * (jj - cy);
    Int V = 360 * cy + sn * (x0 - cx) + cs * (jj - cy);
    uint16_t* dst = p.DstRow(r.dt + j) + r.dl;
    for (int64_t i = r.x0; i < r.xe; ++i, U += cs, V += sn) {
      Int u, v;
      if constexpr (Kind == RotateKind::Plain) {
        u = U / 360 - ox;
        v = V / 360 - oy;
        if (u < u0 || u >= u1 || v < v0 || v >= v1) continue;
      } else if constexpr (Kind == RotateKind::Wrap) {
        u = U / 360 - ox;
        v = V / 360 - oy;
        u = (u < 0 ? -u : u) % sw;
        v = (v < 0 ? -v : v) % sh;
      } else {
        const float fu = static_cast<float>(U / 360 - ox) / zoom;
        const float fv = static_cast<float>(V / 360 - oy) / zoom;
        // trunc(f) lies in a..b-1 exactly when a - 1 < f < b (a, b >= 0).
        if (!(fu > static_cast<float>(u0) - 1.0f && fu < static_cast<float>(u1) &&
              fv > static_cast<float>(v0) - 1.0f && fv < static_cast<float>(v1)))
          continue;
        u = static_cast<Int>(fu);
        v = static_cast<Int>(fv);
      }
      const uint16_t px = src[base + static_cast<int64_t>(v) * pitch + u];
      if (px != 0) dst[i] = px;
    }
  }
}

int RotateBlit(RotateKind kind, int dl, int dt, int dr, int db, int angle, float zoom, int slot,
               int sl, int st, int sr, int sb) {
  const platform::Rect& area = PlayArea;
  RotateSetup r{};
  const int64_t bw = int64_t(dr) - dl, bh = int64_t(db) - dt;
  // 1. The visible part of the box.
  r.dl = dl;
  r.dt = dt;
  r.x0 = std::max<int64_t>(0, int64_t(area.left) - dl);
  r.y0 = std::max<int64_t>(0, int64_t(area.top) - dt);
  r.xe = dr > area.right ? int64_t(area.right) - dl : bw;
  r.ye = db > area.bottom ? int64_t(area.bottom) - dt : bh;
  if (r.xe < r.x0 || r.ye < r.y0) return 1;
  // A zoom of 0 or less (or not a number) has no picture to show.
  if (kind == RotateKind::Zoom && !(zoom > 0.0f)) return 1;
  // 2. Lock.
  effects::LockedPair p;
  if (!p.Lock(slot)) return 0;
  // Never write outside the back buffer, even when the play area reaches past it.
  r.x0 = std::max<int64_t>(r.x0, -r.dl);
  r.y0 = std::max<int64_t>(r.y0, -r.dt);
  r.xe = std::min<int64_t>(r.xe, p.dst.width - r.dl);
  r.ye = std::min<int64_t>(r.ye, p.dst.height - r.dt);
  // 3. Centre, source, offsets, sine and cosine.
  angle %= 360;
  if (angle < 0) angle += 360;
  r.cx = bw >> 1;
  r.cy = bh >> 1;
  r.sl = sl;
  r.st = st;
  r.sw = int64_t(sr) - sl;
  r.sh = int64_t(sb) - st;
  if (kind == RotateKind::Zoom) {
    const int64_t zw = effects::TruncClamp(double(float(r.sw) * zoom), -(1 << 30), 1 << 30);
    const int64_t zh = effects::TruncClamp(double(float(r.sh) * zoom), -(1 << 30), 1 << 30);
    r.ox = (bw - zw) >> 1;
    r.oy = (bh - zh) >> 1;
  } else {
    r.ox = (bw - r.sw) >> 1;
    r.oy = (bh - r.sh) >> 1;
  }
  r.sn = SineTable[angle];
  r.cs = SineTable[angle + 90];
  // Source positions u, v that read inside both the rectangle and the picture.
  r.u0 = std::max<int64_t>(0, -r.sl);
  r.v0 = std::max<int64_t>(0, -r.st);
  r.u1 = std::min<int64_t>(r.sw, p.src.width - r.sl);
  r.v1 = std::min<int64_t>(r.sh, p.src.height - r.st);
  bool draw = r.xe > r.x0 && r.ye > r.y0 && r.u1 > r.u0 && r.v1 > r.v0;
  // The pattern repeats the whole rectangle, so all of it must lie in the picture.
  if (kind == RotateKind::Wrap && (r.u0 != 0 || r.v0 != 0 || r.u1 != r.sw || r.v1 != r.sh))
    draw = false;
  if (draw) {
    // 32-bit positions suffice when box and source are below 2^20 pixels a side:
    // |U|, |V| <= 360 * 3 * 2^20 < 2^31, and the offsets stay below 2^21.
    constexpr int64_t Small = int64_t(1) << 20;
    const bool small = bw < Small && bh < Small && std::llabs(r.ox) < Small &&
                       std::llabs(r.oy) < Small && r.sw < Small && r.sh < Small;
    switch (kind) {
      case RotateKind::Plain:
        if (small) RotateRows<RotateKind::Plain, int32_t>(r, p, zoom);
        else RotateRows<RotateKind::Plain, int64_t>(r, p, zoom);
        break;
      case RotateKind::Wrap:
        if (small) RotateRows<RotateKind::Wrap, int32_t>(r, p, zoom);
        else RotateRows<RotateKind::Wrap, int64_t>(r, p, zoom);
        break;
      case RotateKind::Zoom:
        if (small) RotateRows<RotateKind::Zoom, int32_t>(r, p, zoom);
        else RotateRows<RotateKind::Zoom, int64_t>(r, p, zoom);
        break;
    }
  }
  // 5.
  p.Unlock();
  return 1;
}

}  // namespace

int PutRotate(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, int slot,
              int left, int top, int right, int bottom) {
  return RotateBlit(RotateKind::Plain, boxLeft, boxTop, boxRight, boxBottom, angle, 1.0f, slot,
                    left, top, right, bottom);
}

int PutRotateWrap(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, int slot,
                  int left, int top, int right, int bottom) {
  return RotateBlit(RotateKind::Wrap, boxLeft, boxTop, boxRight, boxBottom, angle, 1.0f, slot,
                    left, top, right, bottom);
}

int PutRotateZoom(int boxLeft, int boxTop, int boxRight, int boxBottom, int angle, float zoom,
                  int slot, int left, int top, int right, int bottom) {
  return RotateBlit(RotateKind::Zoom, boxLeft, boxTop, boxRight, boxBottom, angle, zoom, slot,
                    left, top, right, bottom);
}

}  // namespace elDraw
