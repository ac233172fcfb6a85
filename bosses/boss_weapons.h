#pragma once
// Shared pieces of the boss weapon families: the free slot and its park position, the
// bullet-clear free test, the ship boxes, the aim and motion rules, the lock-step launch
// timers and the animated strip draw. Each weapon template (fans, rings,
// volleys, ...) is a small engine over a constant row of these values, and every family's
// Draw/Fire/Launch/Move is a one-line call of its template's engine with its own row.
//
// Everything here is generic over the slot record (PlainShot, AimedShot, AimedShot64): a
// helper reads only the fields it names.
#include <cmath>
#include <cstdint>
#include <span>

#include "bosses/records.h"
#include "enemies/enemy_template.h"  // Draw: the blits the tests see
#include "engine/elDraw.h"
#include "engine/elSystem.h"
#include "world/contact.h"
#include "world/park.h"
#include "world/pictures.h"
#include "world/screen.h"
#include "world/state.h"

namespace bossweapon {

constexpr double Pi = 3.141592653589793;
constexpr double HalfPi = Pi / 2.0;


// The bottom free limit of the aimed shots: the bottom of the play field.
constexpr float FieldBottom = static_cast<float>(screen::PlayBottom);

// Free limits, each compared strictly (a shot exactly on a limit stays in flight).
struct Limits {
  float right;   // freed when x > right
  float left;    // freed when x < left
  float bottom;  // freed when y > bottom
  float top;     // freed when y < top
};
// The limits most aimed templates of bosses 1 to 3 use.
constexpr Limits FieldLimits{800.0f, -20.0f, FieldBottom, -20.0f};
// The limits of the aimed rings and fans of bosses 4 to 8: 640 across and 480 down in both
// builds, inside the field of either.
constexpr Limits InnerLimits{640.0f, -20.0f, 480.0f, -20.0f};


// A strip of equal cells laid side by side in one picture.
struct Strip {
  const int32_t* picture;  // the handle's address: handles are filled at start-up
  int32_t w, h;            // cell size
  int32_t cells;           // cell count; frame wraps to 0 at this count
};

// How a family draws its slots.
enum class DrawMode {
  ActiveCells,  // active slots only, cell `frame`, which then steps
  EveryCell,    // every slot, free or not, cell `frame`, which then steps
  EveryFixed,   // every slot, cell 0; frame stays
  EveryPlace,   // every slot, the cell of its place in its group (slot % cells); frame stays
};

struct ShotLook {
  DrawMode mode;
  Strip strip;
};

// A group of consecutive slots that fires when the table's launch count reaches `tick`.
struct Group {
  int first, last;  // inclusive slot range
  int tick;
};

// ---------------------------------------------------------------- slot ranges

// Whether slots first .. first + count - 1 all lie in a table of n slots. Fire and launch
// operations ignore a slot or a group outside their table.
constexpr bool InTable(int first, int count, size_t n) {
  return first >= 0 && count >= 0 && static_cast<size_t>(first) + static_cast<size_t>(count) <= n;
}

// ---------------------------------------------------------------- free slot

inline bool OutOf(const Limits& l, float x, float y) {
  return x > l.right || x < l.left || y > l.bottom || y < l.top;
}

// The free test of a Move, right after the slot's motion: beyond a limit or while a bomb
// clears the field. Returns true when the slot was freed.
template <class Slot>
bool FreeIfGone(Slot& s, const Limits& l) {
  if (OutOf(l, s.x, s.y) || BulletClear == 1) {
    Park(s);
    return true;
  }
  return false;
}

// ---------------------------------------------------------------- aim and motion

// The direction from the muzzle (x0, y0) to the ship's corner plus (a, a), turned by
// `offset` radians. Single-precision arctangent of the float quotient; offsets in double.
inline float AimAngle(float aimDx, float aimDy, double offset) {
  float angle = aimDx == 0.0f ? static_cast<float>(HalfPi + offset)
                              : static_cast<float>(static_cast<double>(std::atan(aimDy / aimDx)) +
                                                   offset);
  if ((aimDx <= 0.0f && aimDy <= 0.0f) || (aimDx < 0.0f && aimDy > 0.0f)) {
    angle = static_cast<float>(static_cast<double>(angle) + Pi);
  }
  return angle;
}

// Arms the aim fields of a slot fired at the muzzle (x0, y0): aimDx, aimDy, startX, startY
// and angle.
template <class Slot>
void Aim(Slot& s, float x0, float y0, float a, double offset) {
  s.aimDx = PlayerX + a - x0;
  s.aimDy = PlayerY + a - y0;
  s.startX = x0;
  s.startY = y0;
  s.angle = AimAngle(s.aimDx, s.aimDy, offset);
}

// One frame of flight along the slot's angle: y first, then x.
template <class Slot>
void StepAlongAngle(Slot& s) {
  s.y += std::sin(s.angle) * s.speed * FrameTime;
  s.x += std::cos(s.angle) * s.speed * FrameTime;
}

// The usual Move of an angle-driven family: motion, free test, contact test, for every
// active slot in index order. A shot that touches the ship flies on.
template <class Slot, size_t N>
void MoveAimed(Slot (&table)[N], const Limits& l, const ContactBox& b) {
  for (Slot& s : table) {
    if (s.active == 0) continue;
    StepAlongAngle(s);
    if (FreeIfGone(s, l)) continue;
    TouchesShip(s.x, s.y, b);
  }
}

// ---------------------------------------------------------------- launch timers

// Steps every slot's launchTimer by one (wrapping to 0 at `cycle`).
template <class Slot>
void StepLaunchTimers(Slot* table, size_t n, int cycle) {
  for (size_t i = 0; i < n; ++i) {
    table[i].launchTimer += 1;
    if (table[i].launchTimer >= cycle) table[i].launchTimer = 0;
  }
}

// One Launch call: step the timers, then for each group in order call fire(slot, first)
// for every slot of the group whose timer equals the group's tick. A slot outside the table
// ends its group.
template <class Slot, size_t N, size_t G, class FireFn>
void LaunchGroups(Slot (&table)[N], int cycle, const Group (&groups)[G], FireFn fire) {
  StepLaunchTimers(table, N, cycle);
  for (const Group& g : groups) {
    for (int i = g.first; i <= g.last; ++i) {
      if (!InTable(i, 1, N)) break;
      if (table[i].launchTimer == g.tick) fire(i, g.first);
    }
  }
}

// The same over groups of `size` consecutive slots, group g firing at ticks[g]: the fans,
// rings, pairs, trios and volleys. A group that does not lie wholly in the table is skipped.
template <class Slot, class FireFn>
void LaunchEvenGroups(Slot* table, size_t n, int cycle, std::span<const int> ticks, int size,
                      FireFn fire) {
  StepLaunchTimers(table, n, cycle);
  for (size_t g = 0; g < ticks.size(); ++g) {
    const int first = static_cast<int>(g) * size;
    if (!InTable(first, size, n)) break;
    for (int i = first; i < first + size; ++i) {
      if (table[i].launchTimer == ticks[g]) fire(i, first);
    }
  }
}

// ---------------------------------------------------------------- draw

// The animated draw of one slot: cell `frame` of the strip, then frame + 1 (wrapping).
template <class Slot>
void DrawCell(Slot& s, const Strip& p) {
  enemy::Draw(enemy::Blit::Put, static_cast<int>(s.x), static_cast<int>(s.y), *p.picture,
              s.frame * p.w, 0, s.frame * p.w + p.w, p.h);
  s.frame += 1;
  if (s.frame >= p.cells) s.frame = 0;
}

// A family's draw, slot by slot in index order, as its look says.
template <class Slot>
void DrawShots(Slot* table, size_t n, const ShotLook& look) {
  const Strip& p = look.strip;
  for (size_t i = 0; i < n; ++i) {
    Slot& s = table[i];
    switch (look.mode) {
      case DrawMode::ActiveCells:
        if (s.active != 0) DrawCell(s, p);
        break;
      case DrawMode::EveryCell:
        DrawCell(s, p);
        break;
      case DrawMode::EveryFixed:
        enemy::Draw(enemy::Blit::Put, static_cast<int>(s.x), static_cast<int>(s.y), *p.picture,
                    0, 0, p.w, p.h);
        break;
      case DrawMode::EveryPlace: {
        const int c = static_cast<int>(i % static_cast<size_t>(p.cells));
        enemy::Draw(enemy::Blit::Put, static_cast<int>(s.x), static_cast<int>(s.y), *p.picture,
                    c * p.w, 0, c * p.w + p.w, p.h);
        break;
      }
    }
  }
}

template <class Slot, size_t N>
void DrawShots(Slot (&table)[N], const ShotLook& look) {
  DrawShots(table, N, look);
}

}  // namespace bossweapon
