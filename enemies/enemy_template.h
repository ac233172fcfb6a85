#pragma once
// The engine every small enemy kind runs on: Spawn fills every free slot, Move steps the
// active slots and frees those outside the kind's bounds, Draw plays the body or the
// explosion, Hit starts an explosion. Shot groups arm from their enemy slots (plain, aimed,
// volley, rows of five), fly, free themselves at their bounds or under BulletClear, and kill
// the ship on contact; launched groups (fans and rings) arm whole volleys on a timer. A kind's
// own code is its entry values, its step and its exit test; everything else is a constant
// row (KindLook, AimedGroup, PlainGroup, RowGroup, FanGroup) handed to the engine here.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>

#include "enemies/records.h"
#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "engine/elSystem.h"
#include "engine/random.h"
#include "world/contact.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/sounds.h"
#include "world/state.h"

// The 60x60 lock-on sight. No code loads it, so it stays 0 and draws from object slot 0.
inline int32_t LockMarkerPicture = 0;

namespace enemy {

// ---------------------------------------------------------------- markers

// Frees a marker: unlocked, at the park position of integer records.
inline void ResetMarker(LockMarker& m) {
  m.locked = 0;
  m.x = ParkIntX;
  m.y = ParkIntY;
}

// ---------------------------------------------------------------- blits and sound

enum class Blit : uint8_t { Put, PutAdd, PutHalf };

// What the engines draw and play, seen by the tests; both hooks stay null in play.
struct BlitRecord {
  Blit blit;
  int x, y;
  int picture;
  int left, top, right, bottom;
};
inline void (*BlitTrace)(const BlitRecord&) = nullptr;
inline void (*SoundTrace)(int handle, int mix) = nullptr;

inline void Draw(Blit blit, int x, int y, int picture, int left, int top, int right, int bottom) {
  if (BlitTrace) BlitTrace({blit, x, y, picture, left, top, right, bottom});
  switch (blit) {
    case Blit::Put: elDraw::Put(x, y, picture, left, top, right, bottom); break;
    case Blit::PutAdd: elDraw::PutAdd(x, y, picture, left, top, right, bottom); break;
    case Blit::PutHalf: elDraw::PutHalf(x, y, picture, left, top, right, bottom); break;
  }
}

inline void PlayBlast() {
  if (SoundTrace) SoundTrace(BlastSound, -1);
  elSound::Play(BlastSound, -1);
}

// ---------------------------------------------------------------- explosions

// One copy of an explosion: a square strip frame of `size` pixels of `*picture`, drawn with
// Put at (X + x0 + fx0 * f, Y + y0 + fy0 * f) while EffectMode is 0, and with `blit1` at the
// mode-1 position while EffectMode is 1.
struct Copy {
  const int32_t* picture;
  int size;
  int x0, fx0, y0, fy0;
  Blit blit1;
  int x1, fx1, y1, fy1;
};

// The single copy of most kinds: the 80x80 frame at (X, Y), added in mode 1.
constexpr Copy BlastAt(const int32_t* picture) {
  return {picture, 80, 0, 0, 0, 0, Blit::PutAdd, 0, 0, 0, 0};
}

// How a kind's copies follow EffectMode: the mode-0 list with Put and the mode-1 list with
// the blends (no copy under any other mode), or the mode-0 list with Put whatever the mode.
enum class CopyMode : uint8_t { ByEffectMode, PutAlways };

inline void DrawCopies(const Copy* copies, int count, int X, int Y, int f,
                       CopyMode mode = CopyMode::ByEffectMode) {
  const bool plain = mode == CopyMode::PutAlways || EffectMode == 0;
  if (!plain && EffectMode != 1) return;
  for (int i = 0; i < count; ++i) {
    const Copy& c = copies[i];
    const Cell cell{c.size * f, 0, c.size * f + c.size, c.size};
    if (plain) {
      Draw(Blit::Put, X + c.x0 + c.fx0 * f, Y + c.y0 + c.fy0 * f, *c.picture, cell.left, cell.top,
           cell.right, cell.bottom);
    } else {
      Draw(c.blit1, X + c.x1 + c.fx1 * f, Y + c.y1 + c.fy1 * f, *c.picture, cell.left, cell.top,
           cell.right, cell.bottom);
    }
  }
}

// ---------------------------------------------------------------- kinds

// The constant look of a kind: body, explosion and marker. `counter` is the field the kind
// counts its explosion frame in (frame or spare).
template <class Rec>
struct KindLook {
  const int32_t* body;
  Cell cell;
  int frames;  // F: frames of one explosion cycle
  int cycles;  // K: cycles of one death
  const Copy* copies;
  int copyCount;
  bool stopsWhenHit;        // the wreck stops: vx, vy := 0 on every explosion frame
  bool explodeNeedsActive;  // the explosion plays only while the slot is active
  bool bodyNeedsActive;     // a free slot's body is not drawn
  int32_t Rec::*counter;
  int markerX = 0, markerY = 0;  // sight offset from the body, for lockable kinds
  CopyMode copyMode = CopyMode::ByEffectMode;
};

// Spawn: every free slot gets the kind's entry values (enter draws its random values in
// its own order), becomes active and not exploding, with both frame counters at 0.
// `markers`, when given, has slot k's marker reset too.
template <class Rec, size_t N>
void KindSpawn(Rec (&table)[N], void (*enter)(Rec&), LockMarker* markers = nullptr) {
  for (size_t k = 0; k < N; ++k) {
    Rec& e = table[k];
    if (e.active != 0) continue;
    enter(e);
    e.active = 1;
    e.exploding = 0;
    e.frame = 0;
    e.spare = 0;
    if (markers) ResetMarker(markers[k]);
  }
}

// Move: `step` moves an active slot; `exit` then tests every slot, active or free, and
// frees it (and handles its marker) when it has left the kind's bounds.
template <class Rec, size_t N>
void KindMove(Rec (&table)[N], void (*step)(Rec&, float dt), void (*exit)(Rec&, LockMarker*),
              LockMarker* markers = nullptr) {
  for (size_t k = 0; k < N; ++k) {
    Rec& e = table[k];
    if (e.active != 0) step(e, FrameTime);
    exit(e, markers ? &markers[k] : nullptr);
  }
}

// Draw: an exploding slot plays one explosion frame per call and ends its death after
// F x K calls; any other slot draws its body, and a locked marker follows its enemy.
template <class Rec, size_t N>
void KindDraw(Rec (&table)[N], const KindLook<Rec>& look, LockMarker* markers = nullptr) {
  for (size_t k = 0; k < N; ++k) {
    Rec& e = table[k];
    int32_t& f = e.*look.counter;
    if (e.exploding > 0 && (!look.explodeNeedsActive || e.active != 0)) {
      DrawCopies(look.copies, look.copyCount, static_cast<int>(e.x), static_cast<int>(e.y), f,
                 look.copyMode);
      if (look.stopsWhenHit) {
        e.vx = 0.0f;
        e.vy = 0.0f;
      }
      if (ExplosionStep(f, e.cycles, look.frames, look.cycles)) {
        Park(e);
        e.noHit = 0;
        e.exploding = 0;
        f = 0;
        e.cycles = 0;
        if (markers) ResetMarker(markers[k]);
      }
      continue;
    }
    if (!look.bodyNeedsActive || e.active != 0) {
      Draw(Blit::Put, static_cast<int>(e.x), static_cast<int>(e.y), *look.body, look.cell.left,
           look.cell.top, look.cell.right, look.cell.bottom);
    }
    if (markers && markers[k].locked != 0 && e.active != 0) {
      LockMarker& m = markers[k];
      m.x = static_cast<int>(e.x) + look.markerX;
      m.y = static_cast<int>(e.y) + look.markerY;
      Draw(Blit::Put, m.x, m.y, LockMarkerPicture, 0, 0, 60, 60);
    }
  }
}

// Hit: the slot explodes (again, if it already does) and the blast sounds. A slot index
// outside the table is ignored.
template <class Rec, size_t N>
void KindHit(Rec (&table)[N], int slot) {
  if (slot < 0 || static_cast<size_t>(slot) >= N) return;
  table[slot].exploding = 1;
  PlayBlast();
}

// ---------------------------------------------------------------- shots

// The rectangle a shot must stay in: it is freed when x < left, x > right, y < top or
// y > bottom. An edge a group does not test is infinite.
struct ShotBounds {
  float left, right, top, bottom;
};
constexpr float Open = std::numeric_limits<float>::infinity();

constexpr float Pi = 3.14159265358979f;

// The flight direction towards (aimDx, aimDy): pi/2 straight down, turned half round into
// the left half and straight up; an aim point on the start gives 3pi/2. A fan turns its
// shots by `spread` - `back` (added, then taken, in that order) before the half turn.
inline float AimAngle(float aimDx, float aimDy, float spread = 0.0f, float back = 0.0f) {
  float angle = (aimDx == 0.0f) ? Pi / 2.0f : std::atan(aimDy / aimDx);
  angle = angle + spread - back;
  if ((aimDx <= 0.0f && aimDy <= 0.0f) || (aimDx < 0.0f && aimDy > 0.0f)) angle += Pi;
  return angle;
}

// Points an armed shot (AimedShot or TimedAimedShot) at the ship plus `offset` on both axes;
// a fan passes its turn.
template <class Shot>
void Aim(Shot& s, float offset, float spread = 0.0f, float back = 0.0f) {
  s.startX = s.x;
  s.startY = s.y;
  s.aimDx = PlayerX + offset - s.x;
  s.aimDy = PlayerY + offset - s.y;
  s.angle = AimAngle(s.aimDx, s.aimDy, spread, back);
}

// The look of a shot group: picture, square cell size, animation frames (0: one still cell
// (0, 0)-(size, size)), bounds and contact box.
struct ShotLook {
  const int32_t* picture;
  int size;
  int frames;
  ShotBounds bounds;
  ContactBox contact;
  bool bulletClear = true;  // freed while BulletClear is 1
  bool drawsFree = false;   // Draw blits (and animates) free slots too, at the park position
};

// An aimed group that shoots from every enemy slot: start offset and speed range.
struct AimedGroup {
  float ox, oy;
  int speedBase, speedRange;  // speed := base + Rand() % range
  float aimOffset;
  ShotLook look;
};

// A plain group that shoots from every enemy slot. The speeds are stored as given and
// applied with the signs: x += dirX * vx * dt after y += dirY * vy * dt.
struct PlainGroup {
  float ox, oy;
  int vxBase, vxRange;  // vx := base + Rand() % range when range > 0, else base
  int vyBase, vyRange;  // vy likewise, drawn before vx
  float dirX, dirY;
  ShotLook look;
};

// Which way a falling shot drifts while it falls.
enum class Drift : int8_t { Left = -1, None = 0, Right = 1 };

// A plain group whose shots fall from the enemy's corner plus (ox, oy) at vy + Rand() % vyRange
// px/s (no draw for a range of 0), drifting vx px/s the given way.
constexpr PlainGroup FallingGroup(float ox, float oy, int vy, int vyRange, int vx, Drift drift,
                                  const ShotLook& look) {
  return {.ox = ox, .oy = oy, .vxBase = vx, .vxRange = 0, .vyBase = vy, .vyRange = vyRange,
          .dirX = static_cast<float>(drift), .dirY = 1.0f, .look = look};
}

// A speed of base + Rand() % range; a range of 0 or less is no random part (and no draw).
inline float ShotSpeed(int base, int range) {
  return static_cast<float>(range > 0 ? base + Rand() % range : base);
}

// Fire from every enemy slot: every free shot k starts at enemy k's corner plus the offset,
// whatever enemy k is doing (from a free enemy it starts near the park position).
template <class Rec, size_t N>
void AimedFire(AimedShot (&shots)[N], const Rec (&enemies)[N], const AimedGroup& g) {
  for (size_t k = 0; k < N; ++k) {
    AimedShot& s = shots[k];
    if (s.active != 0) continue;
    s.active = 1;
    s.x = enemies[k].x + g.ox;
    s.y = enemies[k].y + g.oy;
    s.speed = ShotSpeed(g.speedBase, g.speedRange);
    Aim(s, g.aimOffset);
  }
}

// A volley: every free shot k of the table starts from enemy slot `from`, and every shot
// of the table gets its own speed base + step * k each time one is armed.
template <class Rec, size_t N, size_t M>
void VolleyFire(AimedShot (&shots)[N], const Rec (&enemies)[M], int from, float ox, float oy,
                float speedBase, float speedStep, float aimOffset) {
  for (size_t k = 0; k < N; ++k) {
    AimedShot& s = shots[k];
    if (s.active != 0) continue;
    s.active = 1;
    s.x = enemies[from].x + ox;
    s.y = enemies[from].y + oy;
    for (size_t j = 0; j < N; ++j)
      shots[j].speed = speedBase + speedStep * static_cast<float>(j);
    Aim(s, aimOffset);
  }
}

template <class Rec, size_t N>
void PlainFire(PlainShot (&shots)[N], const Rec (&enemies)[N], const PlainGroup& g) {
  for (size_t k = 0; k < N; ++k) {
    PlainShot& s = shots[k];
    if (s.active != 0) continue;
    s.active = 1;
    s.x = enemies[k].x + g.ox;
    s.y = enemies[k].y + g.oy;
    s.vy = ShotSpeed(g.vyBase, g.vyRange);
    s.vx = ShotSpeed(g.vxBase, g.vxRange);
  }
}

// After its step every slot is tested: outside the bounds or under BulletClear it is freed;
// then a shot on the ship kills it.
template <class Shot>
void ShotAfterStep(Shot& s, const ShotLook& look) {
  const ShotBounds& b = look.bounds;
  if (s.x < b.left || s.x > b.right || s.y < b.top || s.y > b.bottom ||
      (look.bulletClear && BulletClear == 1)) {
    Park(s);
  }
  TouchesShip(s.x, s.y, look.contact);
}

template <size_t N>
void AimedMove(AimedShot (&shots)[N], const ShotLook& look) {
  for (AimedShot& s : shots) {
    if (s.active != 0) {
      s.y += std::sin(s.angle) * s.speed * FrameTime;
      s.x += std::cos(s.angle) * s.speed * FrameTime;
    }
    ShotAfterStep(s, look);
  }
}

template <size_t N>
void PlainMove(PlainShot (&shots)[N], float dirX, float dirY, const ShotLook& look) {
  for (PlainShot& s : shots) {
    if (s.active != 0) {
      s.y += dirY * s.vy * FrameTime;
      s.x += dirX * s.vx * FrameTime;
    }
    ShotAfterStep(s, look);
  }
}

template <size_t N>
void PlainMove(PlainShot (&shots)[N], const PlainGroup& g) {
  PlainMove(shots, g.dirX, g.dirY, g.look);
}

// Draws the flying shots (every slot, for a group that draws free ones); an animated group
// steps each drawn shot's frame and wraps it.
template <class Shot, size_t N>
void ShotDraw(Shot (&shots)[N], const ShotLook& look) {
  for (Shot& s : shots) {
    if (s.active == 0 && !look.drawsFree) continue;
    const int cell = look.frames > 0 ? ((s.frame % look.frames) + look.frames) % look.frames : 0;
    Draw(Blit::Put, static_cast<int>(s.x), static_cast<int>(s.y), *look.picture, look.size * cell,
         0, look.size * cell + look.size, look.size);
    if (look.frames > 0 && ++s.frame >= look.frames) s.frame = 0;
  }
}

// ---------------------------------------------------------------- rows

// A row group: row k holds five plain shots armed together from enemy slot k at
// (x + ox, (y + oy) - lift); shot s falls at 140 + 20 s px/s and all five drift by the
// group's signed vx (x += vx * dt after y += vy * dt).
struct RowGroup {
  float ox, oy, lift;
  int vx;
  ShotLook look;
};

constexpr float RowFall(int s) { return static_cast<float>(140 + 20 * s); }

// Every free shot of every row is armed; arming one writes the fall speeds of its whole row
// (shots in flight keep the values they already have).
template <class Rec, size_t N>
void RowFire(ShotRow (&rows)[N], const Rec (&enemies)[N], const RowGroup& g) {
  for (size_t k = 0; k < N; ++k) {
    ShotRow& row = rows[k];
    for (PlainShot& s : row.shots) {
      if (s.active != 0) continue;
      s.active = 1;
      s.x = enemies[k].x + g.ox;
      s.y = enemies[k].y + g.oy - g.lift;
      for (int j = 0; j < 5; ++j) row.shots[j].vy = RowFall(j);
      s.vx = static_cast<float>(g.vx);
    }
  }
}

template <size_t N>
void RowMove(ShotRow (&rows)[N], const RowGroup& g) {
  for (ShotRow& row : rows) PlainMove(row.shots, 1.0f, 1.0f, g.look);
}

template <size_t N>
void RowDraw(ShotRow (&rows)[N], const RowGroup& g) {
  for (ShotRow& row : rows) ShotDraw(row.shots, g.look);
}

// ---------------------------------------------------------------- launched fans

// A launched group of aimed shots: its table is cut into volleys (fans of five, rings of
// twelve); every launcher call steps the timer of every slot, flying or not, back to 0 at
// the cycle, and arms the free slots of volley k when the timers reach its tick. The shots
// start at the origin record's corner plus the muzzle offset, whatever that record does.
template <class Shot, class Origin>
struct FanGroup {
  Shot* table;
  int slots;
  int volley;              // shots per volley
  int32_t Shot::*timer;    // the slot's launch counter
  const Origin* origin;
  int muzzleX, muzzleY;
  float speed;             // px/s
  float step;              // radians between neighbouring shots of a volley
  int cycle;               // launcher calls per cycle
  int ticks[10];           // tick of volley k
  const int32_t* picture;  // a row of 16x16 cells
  int cells;
  float right, bottom;     // freed beyond these (and left of x -16, above y -16)
};

constexpr float Deg12 = 2.0f * Pi / 30.0f;
constexpr float Deg30 = 2.0f * Pi / 12.0f;

template <class Shot, class Origin>
void FanLaunch(const FanGroup<Shot, Origin>& g, void (*fire)(int slot, int first)) {
  for (int s = 0; s < g.slots; ++s) {
    int32_t& t = g.table[s].*g.timer;
    t += 1;
    if (t >= g.cycle) t = 0;
  }
  const int volleys = g.volley > 0 ? g.slots / g.volley : 0;
  for (int k = 0; k < volleys; ++k) {
    const int first = k * g.volley;
    for (int s = first; s < first + g.volley; ++s) {
      if (g.table[s].*g.timer == g.ticks[k]) fire(s, first);
    }
  }
}

// Arms a free slot from the muzzle, aimed 20 pixels inside the ship's corner and turned by
// `turn` - `back`; a slot outside the table arms nothing.
template <class Shot, class Origin>
void FanArm(const FanGroup<Shot, Origin>& g, int slot, float turn, float back) {
  if (slot < 0 || slot >= g.slots) return;
  Shot& s = g.table[slot];
  if (s.active != 0) return;
  s.active = 1;
  s.x = g.origin->x + static_cast<float>(g.muzzleX);
  s.y = g.origin->y + static_cast<float>(g.muzzleY);
  s.speed = g.speed;
  Aim(s, 20.0f, turn, back);
}

// Flies the armed shots; a shot is freed beyond the group's edges or while a bomb runs, and
// one on the ship kills it and flies on.
template <class Shot, class Origin>
void FanMove(const FanGroup<Shot, Origin>& g) {
  for (int i = 0; i < g.slots; ++i) {
    Shot& s = g.table[i];
    if (s.active == 0) continue;
    s.y += std::sin(s.angle) * s.speed * FrameTime;
    s.x += std::cos(s.angle) * s.speed * FrameTime;
    if (s.x > g.right || s.x < -16.0f || s.y > g.bottom || s.y < -16.0f || BulletClear == 1) {
      Park(s);
    }
    TouchesShip(s.x, s.y, Shot16Box);
  }
}

// Every slot, free ones too (they lie outside the field); the animation runs on all of them.
template <class Shot, class Origin>
void FanDraw(const FanGroup<Shot, Origin>& g) {
  for (int i = 0; i < g.slots; ++i) {
    Shot& s = g.table[i];
    const int cell = g.cells > 0 ? ((s.frame % g.cells) + g.cells) % g.cells : 0;
    Draw(Blit::Put, static_cast<int>(s.x), static_cast<int>(s.y), *g.picture, 16 * cell, 0,
         16 * cell + 16, 16);
    s.frame += 1;
    if (s.frame >= g.cells) s.frame = 0;
  }
}

}  // namespace enemy
