#pragma once
// The engine every small enemy kind runs on: Spawn fills every free slot, Move steps the
// active slots and frees those outside the kind's bounds, Draw plays the body or the
// explosion, Hit starts an explosion. Shot groups arm from their enemy slots (plain, aimed,
// volley), fly, free themselves at their bounds or under BulletClear, and kill the ship on
// contact. A kind's own code is its entry values, its step and its exit test; everything
// else is a constant row (KindLook, AimedGroup, PlainGroup) handed to the engine here.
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

inline void DrawCopies(const Copy* copies, int count, int X, int Y, int f) {
  if (EffectMode != 0 && EffectMode != 1) return;
  for (int i = 0; i < count; ++i) {
    const Copy& c = copies[i];
    const Cell cell{c.size * f, 0, c.size * f + c.size, c.size};
    if (EffectMode == 0) {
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
      DrawCopies(look.copies, look.copyCount, static_cast<int>(e.x), static_cast<int>(e.y), f);
      if (look.stopsWhenHit) {
        e.vx = 0.0f;
        e.vy = 0.0f;
      }
      f += 1;
      if (f > look.frames - 1) {
        f = 0;
        e.cycles += 1;
      }
      if (e.cycles > look.cycles - 1) {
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
// the left half and straight up; an aim point on the start gives 3pi/2. `spread` is the
// extra turn of a fan, added before the half turn.
inline float AimAngle(float aimDx, float aimDy, float spread = 0.0f) {
  float angle = (aimDx == 0.0f) ? Pi / 2.0f : std::atan(aimDy / aimDx);
  angle += spread;
  if ((aimDx <= 0.0f && aimDy <= 0.0f) || (aimDx < 0.0f && aimDy > 0.0f)) angle += Pi;
  return angle;
}

// Points an armed shot (AimedShot or TimedAimedShot) at the ship plus `offset` on both axes;
// a fan passes its spread.
template <class Shot>
void Aim(Shot& s, float offset, float spread = 0.0f) {
  s.startX = s.x;
  s.startY = s.y;
  s.aimDx = PlayerX + offset - s.x;
  s.aimDy = PlayerY + offset - s.y;
  s.angle = AimAngle(s.aimDx, s.aimDy, spread);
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
  float vy;
  float dirX, dirY;
  ShotLook look;
};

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
    s.speed = static_cast<float>(g.speedBase + Rand() % g.speedRange);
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
    s.vx = static_cast<float>(g.vxRange > 0 ? g.vxBase + Rand() % g.vxRange : g.vxBase);
    s.vy = g.vy;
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
void PlainMove(PlainShot (&shots)[N], const PlainGroup& g) {
  for (PlainShot& s : shots) {
    if (s.active != 0) {
      s.y += g.dirY * s.vy * FrameTime;
      s.x += g.dirX * s.vx * FrameTime;
    }
    ShotAfterStep(s, g.look);
  }
}

// Draws the flying shots; an animated group steps each drawn shot's frame and wraps it.
template <class Shot, size_t N>
void ShotDraw(Shot (&shots)[N], const ShotLook& look) {
  for (Shot& s : shots) {
    if (s.active == 0) continue;
    const int cell = look.frames > 0 ? ((s.frame % look.frames) + look.frames) % look.frames : 0;
    Draw(Blit::Put, static_cast<int>(s.x), static_cast<int>(s.y), *look.picture, look.size * cell,
         0, look.size * cell + look.size, look.size);
    if (look.frames > 0 && ++s.frame >= look.frames) s.frame = 0;
  }
}

}  // namespace enemy
