// Missiles: missile trios (a straight, a falling and a rising lane fired side by side),
// straight missiles and drifting missiles. Every missile moves a whole number of pixels per
// Move, is freed only once it has passed the left edge, flies on through a bomb, and takes
// 2,000 points from the score on every frame it lies on the ship.
#include "bosses/boss_families.h"
#include "bosses/boss_weapons.h"
#include "bosses/missiles.h"
#include "world/contact.h"

namespace bossmissile {

// Counts one call per Launch. On counts 4, 8, ..., 48 it fires slot counter / 4, so each 48-call
// cycle arms slots 1 to 12 once, one every fourth call, and slot 0 is never handed out. For
// example, a counter at 11 becomes 12 and fires slot 3. At 48 the counter goes back to 0 after
// firing slot 12. The counter is held by reference in the boss's launchCounters, so it keeps its
// place from frame to frame.
void Launch(int32_t& counter, void (*fire)(int)) {
  counter += 1;
  for (int k = 1; k <= 12; ++k) {
    if (counter == 4 * k) fire(k);
  }
  if (counter == 48) counter = 0;
}

// Arms slot k in every lane at once. A lane whose slot k is still flying is skipped on its own
// while the other lanes still fire. Positions start from the boss position truncated to whole
// pixels.
void Fire(const Family& f, int k) {
  const int bx = static_cast<int>(f.boss->x);
  const int by = static_cast<int>(f.boss->y);
  for (int l = 0; l < f.laneCount; ++l) {
    const Lane& lane = f.lanes[l];
    MissileSlot& m = lane.slots[k];
    if (m.active != 0) continue;
    m.active = 1;
    m.x = bx + f.startX;
    m.y = by + lane.yOffset;
    m.stepX = f.stepX;
    // A straight lane keeps whatever stepY it held. Move multiplies stepY by dir, which is 0
    // there, so that value never moves it.
    if (lane.dir != 0) m.stepY = lane.stepY;
  }
}

// Walks slot by slot and, within each slot, lane by lane. Steps are whole pixels per call and are
// not scaled by FrameTime, so speed follows the call rate. For example, a trio missile starting at
// boss x + 170 with stepX 20 reaches boss x + 10 after 8 Moves.
void Move(const Family& f) {
  for (int i = 0; i < Slots; ++i) {
    for (int l = 0; l < f.laneCount; ++l) {
      const Lane& lane = f.lanes[l];
      MissileSlot& m = lane.slots[i];
      if (m.active == 0) continue;
      m.x -= m.stepX;
      m.y += lane.dir * m.stepY;
      // Only the left edge frees a missile. One that leaves by the top or the bottom stays active
      // until its x passes LeftGone.
      if (m.x <= LeftGone) m.active = 0;
      // Also tested in the pass that freed the missile, where it lies.
      MissileStrike(m.x, m.y, f.box);
    }
  }
}

// For three lanes, n % laneCount visits lanes 1, 2, 0, so the straight lane is drawn last, on top
// of the other two. With one lane, 1 % 1 is 0. Each picture is drawn from its top-left corner, 60
// pixels wide and srcH high.
void Draw(const Family& f) {
  for (int i = 0; i < Slots; ++i) {
    for (int n = 1; n <= f.laneCount; ++n) {
      const Lane& lane = f.lanes[n % f.laneCount];
      const MissileSlot& m = lane.slots[i];
      if (m.active == 0) continue;
      elDraw::Put(m.x, m.y, *lane.picture, 0, 0, 60, lane.srcH);
    }
  }
}

}  // namespace bossmissile

namespace {

using bossmissile::Family;

// The start x sits this far right of the boss's x. Every Fire copies TrioStep into stepX, so all
// these families move left by 20 pixels per Move.
constexpr int TrioX = 170;
constexpr int TrioStep = 20;
// Fall and Rise are the lane dir signs that multiply stepY: +1 adds it to y each Move, -1
// subtracts it.
constexpr int Fall = 1;
constexpr int Rise = -1;
// Bosses 1 and 2.
constexpr ContactBoxInt BoxA{10, 40, -60, 50};
// Boss 3: the point (ship + 30, ship + 30) inside the missile's 60-pixel square.
constexpr ContactBoxInt BoxB{-30, 30, -30, 30};

// A trio's lanes: straight, falling, rising.
const Family Boss1Missiles{&Boss1State, TrioX, TrioStep, 3,
                           {{Boss1MissilesTable[0], 100, 0, 0, &Blz1Picture, 60},
                            {Boss1MissilesTable[1], 70, 4, Fall, &Blz2Picture, 60},
                            {Boss1MissilesTable[2], 130, 4, Rise, &Blz3Picture, 60}},
                           BoxA};
// The same trio as boss 1's, except that the falling and rising lanes swap the Blz2 and Blz3
// pictures.
const Family Boss2Missiles{&Boss2State, TrioX, TrioStep, 3,
                           {{Boss2MissilesTable[0], 100, 0, 0, &Blz1Picture, 60},
                            {Boss2MissilesTable[1], 70, 4, Fall, &Blz3Picture, 60},
                            {Boss2MissilesTable[2], 130, 4, Rise, &Blz2Picture, 60}},
                           BoxA};
// The diagonal lanes take stepY 10, so over 8 Moves they drift 80 pixels off the straight lane,
// against 32 for the other trios.
const Family Boss3MissilesA{&Boss3State, TrioX, TrioStep, 3,
                            {{Boss3MissilesATable[0], 120, 0, 0, &Blz1Picture, 60},
                             {Boss3MissilesATable[1], 90, 10, Fall, &Blz3Picture, 60},
                             {Boss3MissilesATable[2], 150, 10, Rise, &Blz2Picture, 60}},
                            BoxB};
// The lanes start near the boss's top, at y offsets 10, -20 and 40. B and C share the 30-pixel
// spacing of A but sit 110 pixels higher and lower.
const Family Boss3MissilesB{&Boss3State, TrioX, TrioStep, 3,
                            {{Boss3MissilesBTable[0], 10, 0, 0, &Blz1Picture, 60},
                             {Boss3MissilesBTable[1], -20, 4, Fall, &Blz3Picture, 60},
                             {Boss3MissilesBTable[2], 40, 4, Rise, &Blz2Picture, 60}},
                            BoxB};
const Family Boss3MissilesC{&Boss3State, TrioX, TrioStep, 3,
                            {{Boss3MissilesCTable[0], 230, 0, 0, &Blz1Picture, 60},
                             {Boss3MissilesCTable[1], 200, 4, Fall, &Blz3Picture, 60},
                             {Boss3MissilesCTable[2], 260, 4, Rise, &Blz2Picture, 60}},
                            BoxB};
// One lane each; the drifting lanes carry their signed drift.
const Family Boss2StraightMissile{&Boss2State, TrioX, TrioStep, 1,
                                  {{Boss2StraightMissileTable, 70, 0, 0, &Bslz2Picture, 120}},
                                  BoxA};
// The lane holds a negative stepY with the Fall sign, so y changes by -4 per Move and this missile
// climbs. B's +4 makes it sink. The straight missile above draws a 120-high cell where the others
// draw 60.
const Family Boss2DriftMissileA{&Boss2State, TrioX, TrioStep, 1,
                                {{Boss2DriftMissileATable, 100, -4, Fall, &Bslz2Picture, 60}},
                                BoxA};
const Family Boss2DriftMissileB{&Boss2State, TrioX, TrioStep, 1,
                                {{Boss2DriftMissileBTable, 70, 4, Fall, &Bslz2Picture, 60}},
                                BoxA};

}  // namespace

// Each weapon is four thin wrappers over one Family. Launch hands its own Fire wrapper to
// bossmissile::Launch as the callback that arms a slot.
void Boss1MissilesFire(int slot) { bossmissile::Fire(Boss1Missiles, slot); }
void Boss1MissilesLaunch() {
  bossmissile::Launch(Boss1State.launchCounters[0], Boss1MissilesFire);
}
void Boss1MissilesMove() { bossmissile::Move(Boss1Missiles); }
void Boss1MissilesDraw(int) { bossmissile::Draw(Boss1Missiles); }
void Boss2MissilesFire(int slot) { bossmissile::Fire(Boss2Missiles, slot); }
void Boss2MissilesLaunch() {
  // Boss 2's weapons use distinct entries of its launchCounters: 0 to 3 here and 6 for the escort
  // trio, so their cycles run independently.
  bossmissile::Launch(Boss2State.launchCounters[3], Boss2MissilesFire);
}
void Boss2MissilesMove() { bossmissile::Move(Boss2Missiles); }
void Boss2MissilesDraw(int) { bossmissile::Draw(Boss2Missiles); }
void Boss3MissilesAFire(int slot) { bossmissile::Fire(Boss3MissilesA, slot); }
void Boss3MissilesALaunch() {
  // Boss 3's three trios use counters 0, 1 and 2. They share a cycle length, so they stay in step
  // only if all three Launch functions run in the same frames.
  bossmissile::Launch(Boss3State.launchCounters[0], Boss3MissilesAFire);
}
void Boss3MissilesAMove() { bossmissile::Move(Boss3MissilesA); }
void Boss3MissilesADraw(int) { bossmissile::Draw(Boss3MissilesA); }
void Boss3MissilesBFire(int slot) { bossmissile::Fire(Boss3MissilesB, slot); }
void Boss3MissilesBLaunch() {
  bossmissile::Launch(Boss3State.launchCounters[1], Boss3MissilesBFire);
}
void Boss3MissilesBMove() { bossmissile::Move(Boss3MissilesB); }
void Boss3MissilesBDraw(int) { bossmissile::Draw(Boss3MissilesB); }
void Boss3MissilesCFire(int slot) { bossmissile::Fire(Boss3MissilesC, slot); }
void Boss3MissilesCLaunch() {
  bossmissile::Launch(Boss3State.launchCounters[2], Boss3MissilesCFire);
}
void Boss3MissilesCMove() { bossmissile::Move(Boss3MissilesC); }
void Boss3MissilesCDraw(int) { bossmissile::Draw(Boss3MissilesC); }
void Boss2StraightMissileFire(int slot) { bossmissile::Fire(Boss2StraightMissile, slot); }
void Boss2StraightMissileLaunch() {
  bossmissile::Launch(Boss2State.launchCounters[0], Boss2StraightMissileFire);
}
void Boss2StraightMissileMove() { bossmissile::Move(Boss2StraightMissile); }
void Boss2StraightMissileDraw(int) { bossmissile::Draw(Boss2StraightMissile); }
void Boss2DriftMissileAFire(int slot) { bossmissile::Fire(Boss2DriftMissileA, slot); }
void Boss2DriftMissileALaunch() {
  bossmissile::Launch(Boss2State.launchCounters[1], Boss2DriftMissileAFire);
}
void Boss2DriftMissileAMove() { bossmissile::Move(Boss2DriftMissileA); }
void Boss2DriftMissileADraw(int) { bossmissile::Draw(Boss2DriftMissileA); }
void Boss2DriftMissileBFire(int slot) { bossmissile::Fire(Boss2DriftMissileB, slot); }
void Boss2DriftMissileBLaunch() {
  bossmissile::Launch(Boss2State.launchCounters[2], Boss2DriftMissileBFire);
}
void Boss2DriftMissileBMove() { bossmissile::Move(Boss2DriftMissileB); }
void Boss2DriftMissileBDraw(int) { bossmissile::Draw(Boss2DriftMissileB); }
