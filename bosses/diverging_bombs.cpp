// Diverging bombs: two, three or four small bombs dropped together from one point below a
// boss; they fall straight down while the outer ones drift apart, opening into a fan. No
// launcher: whoever wants bombs calls Fire.
#include <array>

#include "bosses/boss_families.h"
#include "bosses/boss_weapons.h"
#include "bosses/diverging_bombs.h"
#include "world/park.h"

namespace {

using namespace bossweapon;

// One constant row per bomb family, read by the three engines below; the row never changes, only
// the PlainShot slots it points at do. The table must hold at least slots entries, and slots must
// stay at most 4, because Move indexes drift by slot.
struct BombsRow {
  // The first of the slots this family owns. Fire, Move and Draw all walk the same first slots
  // entries, so slot i is the same bomb in every call.
  PlainShot* table;
  int slots;  // 2, 3 or 4
  // Read only by Fire to place the drop point. Move and Draw never look at the boss, so bombs
  // already falling do not follow it.
  BossState* boss;
  // For Boss1BombsA, a boss at (100, 40) drops both bombs at (312, 240).
  float dx, dy;  // the drop point, from the boss's top-left corner
  // Copied into each live slot's vy on every Move pass. y grows by fall times FrameTime per pass,
  // with no acceleration.
  float fall;    // px/s
  // Per slot, px/s per pass; Move makes one pass per slot. 2 slots: -D, +D; 3 slots: -D, 0,
  // +D; 4 slots: -Di, +Di, -Do, +Do.
  std::array<float, 4> drift;
  // Passed whole to DrawShots; each row uses one of the three looks below.
  ShotLook look;
};

// Move parks a bomb once its y passes this value. Only y is tested, so a bomb drifting sideways
// stays live until it falls past 480. With Boss1BombsA's drop at boss y plus 200 and fall 190, a
// boss at y 0 sends its bombs 280 pixels, about 1.5 seconds at 190 px/s.
constexpr float BombsGone = 480.0f;  // the same in both builds
// The side passed twice to each look below, matching the Shot16Box that Move uses for contact.
constexpr int BombCell = 16;
// Bosses 1 to 3 draw one fixed cell of VAL12, bosses 4 and 5 of VAL13; bosses 6 to 8 turn
// every slot, free or not, through the sixteen cells of VAL1.
constexpr ShotLook Val12Fixed{DrawMode::EveryFixed, {&Val12Picture, BombCell, BombCell, 1}};
// Differs from Val12Fixed only in its picture.
constexpr ShotLook Val13Fixed{DrawMode::EveryFixed, {&Val13Picture, BombCell, BombCell, 1}};
// Passes sixteen cells and DrawMode::EveryCell, where the other two looks pass one cell and
// EveryFixed.
constexpr ShotLook Val1Every{DrawMode::EveryCell, {&Val1Picture, BombCell, BombCell, 16}};

// Fills every free slot of the family at once, all at the same drop point, so a full volley of
// slots bombs appears only when all slots are free. A slot still falling is left alone, and with
// no slot free the call does nothing. Nothing else is set: vy comes from the next Move, and the
// spread grows from drift. Calling Fire while some bombs still fall refills just the free ones,
// from the boss's current position.
void BombsFire(const BombsRow& r) {
  for (int i = 0; i < r.slots; ++i) {
    PlainShot& b = r.table[i];
    if (b.active != 0) continue;
    b.active = 1;
    // Setting x here also discards whatever drift the slot gathered while free, since Move drifts
    // every slot.
    b.x = r.boss->x + r.dx;
    b.y = r.boss->y + r.dy;
  }
}

// Drifts, drops, parks and tests contact for the family in one call. The drift loop sits inside
// the slot loop, so each call shifts slot k by drift[k] times FrameTime times slots. With three
// slots and drift 23, the outer bombs move 69 times FrameTime each way per call, while the middle
// one stays put.
void BombsMove(const BombsRow& r) {
  for (int i = 0; i < r.slots; ++i) {
    // Covers every slot, free or not, and runs before slot i's own fall, so slot i has drifted i+1
    // times by the time its contact test runs.
    for (int k = 0; k < r.slots; ++k) {
      // Zero drift is skipped. That covers the middle bomb of three and the unused tail of the
      // array, which stays zero because the rows give fewer than four values.
      if (r.drift[static_cast<size_t>(k)] != 0.0f) {
        r.table[k].x += r.drift[static_cast<size_t>(k)] * FrameTime;
      }
    }
    PlainShot& b = r.table[i];
    // Free slots only drift; they neither fall nor touch the ship.
    if (b.active == 0) continue;
    // Rewritten on every pass, so Move always falls at the row's speed, whatever vy held before.
    b.vy = r.fall;
    b.y += FrameTime * b.vy;
    // When BulletClear is exactly 1, every live bomb of the family is parked on this call,
    // whatever its height; any other value leaves the bombs falling.
    if (b.y > BombsGone || BulletClear == 1) {
      Park(b);
      // A bomb parked on this pass gets no contact test.
      continue;
    }
    // Contact is tested at the bomb's position after this pass's fall, using the 16-pixel box.
    TouchesShip(b.x, b.y, Shot16Box);
  }
}

// Hands DrawShots only the first slots entries, so no slot past the family's count is drawn.
// Whether free slots are drawn depends on the look's mode.
void BombsDraw(const BombsRow& r) { DrawShots(r.table, static_cast<size_t>(r.slots), r.look); }

// Boss 1 drops from 212 to the right of and 200 below the boss's corner. The more bombs, the
// faster they fall: 190, 220 and 260 px/s for two, three and four.
const BombsRow Boss1BombsA{Boss1BombsATable, 2, &Boss1State, 212.0f, 200.0f, 190.0f,
                           {-30.0f, 30.0f}, Val12Fixed};
const BombsRow Boss1BombsB{Boss1BombsBTable, 3, &Boss1State, 212.0f, 200.0f, 220.0f,
                           {-23.0f, 0.0f, 23.0f}, Val12Fixed};
// With four slots, each call moves the inner pair 28 and the outer pair 80 times FrameTime outward
// from the centre.
const BombsRow Boss1BombsC{Boss1BombsCTable, 4, &Boss1State, 212.0f, 200.0f, 260.0f,
                           {-7.0f, 7.0f, -20.0f, 20.0f}, Val12Fixed};
// Boss 2's slowest family: two bombs at 140 px/s, spreading at 20.
const BombsRow Boss2BombsA{Boss2BombsATable, 2, &Boss2State, 212.0f, 200.0f, 140.0f,
                           {-20.0f, 20.0f}, Val12Fixed};
const BombsRow Boss2BombsB{Boss2BombsBTable, 3, &Boss2State, 212.0f, 200.0f, 220.0f,
                           {-33.0f, 0.0f, 33.0f}, Val12Fixed};
// C and D sit 50 pixels either side of E's 232 and 50 higher, at 150; E's 232 is 20 pixels right
// of A and B's 212.
const BombsRow Boss2BombsC{Boss2BombsCTable, 3, &Boss2State, 182.0f, 150.0f, 220.0f,
                           {-23.0f, 0.0f, 23.0f}, Val12Fixed};
const BombsRow Boss2BombsD{Boss2BombsDTable, 3, &Boss2State, 282.0f, 150.0f, 220.0f,
                           {-23.0f, 0.0f, 23.0f}, Val12Fixed};
const BombsRow Boss2BombsE{Boss2BombsETable, 4, &Boss2State, 232.0f, 200.0f, 210.0f,
                           {-17.0f, 17.0f, -30.0f, 30.0f}, Val12Fixed};
// Boss 3's seven rows equal the nine-family table below with base 222. A and B are families A and
// D, C and D are E and F, E and F are G and H, and G is I. They stay written out, so changing Nine
// leaves boss 3 as it is.
const BombsRow Boss3BombsA{Boss3BombsATable, 2, &Boss3State, 222.0f, 200.0f, 140.0f,
                           {-15.0f, 15.0f}, Val12Fixed};
const BombsRow Boss3BombsB{Boss3BombsBTable, 3, &Boss3State, 222.0f, 200.0f, 120.0f,
                           {-13.0f, 0.0f, 13.0f}, Val12Fixed};
const BombsRow Boss3BombsC{Boss3BombsCTable, 3, &Boss3State, 172.0f, 150.0f, 120.0f,
                           {-13.0f, 0.0f, 13.0f}, Val12Fixed};
const BombsRow Boss3BombsD{Boss3BombsDTable, 3, &Boss3State, 272.0f, 150.0f, 120.0f,
                           {-13.0f, 0.0f, 13.0f}, Val12Fixed};
const BombsRow Boss3BombsE{Boss3BombsETable, 3, &Boss3State, 142.0f, 110.0f, 120.0f,
                           {-13.0f, 0.0f, 13.0f}, Val12Fixed};
const BombsRow Boss3BombsF{Boss3BombsFTable, 3, &Boss3State, 302.0f, 110.0f, 120.0f,
                           {-13.0f, 0.0f, 13.0f}, Val12Fixed};
const BombsRow Boss3BombsG{Boss3BombsGTable, 4, &Boss3State, 222.0f, 200.0f, 110.0f,
                           {-7.0f, 7.0f, -20.0f, 20.0f}, Val12Fixed};

// Bosses 4 to 8 place their nine families alike about a base x offset b: A, D and I drop at
// (b, 200); B and C 30 pixels left and right of b at 110; E and F 50 pixels at 150; G and H 80
// pixels at 110. A to C hold 2 bombs, D to H 3 and I 4.
struct NineFamilies {
  // Read by OfNine as the row's slots: 2, 3 or 4.
  int slots;
  float dx, dy;  // from (b, 0)
  // Falls slower as the family grows: 140 for two bombs, 120 for three, 110 for four, the reverse
  // of boss 1's rows.
  float fall;
  // Brace lists shorter than four leave the remaining entries zero, which Move skips.
  std::array<float, 4> drift;
};
constexpr NineFamilies Nine[9] = {
    {2, 0, 200, 140, {-15, 15}},       {2, -30, 110, 140, {-15, 15}},
    {2, 30, 110, 140, {-15, 15}},      {3, 0, 200, 120, {-13, 0, 13}},
    {3, -50, 150, 120, {-13, 0, 13}},  {3, 50, 150, 120, {-13, 0, 13}},
    {3, -80, 110, 120, {-13, 0, 13}},  {3, 80, 110, 120, {-13, 0, 13}},
    {4, 0, 200, 110, {-7, 7, -20, 20}},
};

// Builds a row from a base x offset and a family letter. Only dx depends on the boss; dy, fall and
// drift come straight from Nine. The family must be 'A' to 'I', since any other letter indexes
// outside Nine. For example, base 212 with 'G' gives 3 slots, a drop at (132, 110), fall 120 and
// drift -13, 0, 13.
constexpr BombsRow OfNine(PlainShot* table, BossState* boss, float base, char family,
                          ShotLook look) {
  const NineFamilies& n = Nine[family - 'A'];
  return {table, n.slots, boss, base + n.dx, n.dy, n.fall, n.drift, look};
}

const BombsRow Boss4BombsA = OfNine(Boss4BombsATable, &Boss4State, 212, 'A', Val13Fixed);
const BombsRow Boss4BombsB = OfNine(Boss4BombsBTable, &Boss4State, 212, 'B', Val13Fixed);
const BombsRow Boss4BombsC = OfNine(Boss4BombsCTable, &Boss4State, 212, 'C', Val13Fixed);
const BombsRow Boss4BombsD = OfNine(Boss4BombsDTable, &Boss4State, 212, 'D', Val13Fixed);
const BombsRow Boss4BombsE = OfNine(Boss4BombsETable, &Boss4State, 212, 'E', Val13Fixed);
const BombsRow Boss4BombsF = OfNine(Boss4BombsFTable, &Boss4State, 212, 'F', Val13Fixed);
const BombsRow Boss4BombsG = OfNine(Boss4BombsGTable, &Boss4State, 212, 'G', Val13Fixed);
const BombsRow Boss4BombsH = OfNine(Boss4BombsHTable, &Boss4State, 212, 'H', Val13Fixed);
const BombsRow Boss4BombsI = OfNine(Boss4BombsITable, &Boss4State, 212, 'I', Val13Fixed);
// Boss 5 shifts the same layout 30 pixels left, to base 182, with the same Val13 look as boss 4.
const BombsRow Boss5BombsA = OfNine(Boss5BombsATable, &Boss5State, 182, 'A', Val13Fixed);
const BombsRow Boss5BombsB = OfNine(Boss5BombsBTable, &Boss5State, 182, 'B', Val13Fixed);
const BombsRow Boss5BombsC = OfNine(Boss5BombsCTable, &Boss5State, 182, 'C', Val13Fixed);
const BombsRow Boss5BombsD = OfNine(Boss5BombsDTable, &Boss5State, 182, 'D', Val13Fixed);
const BombsRow Boss5BombsE = OfNine(Boss5BombsETable, &Boss5State, 182, 'E', Val13Fixed);
const BombsRow Boss5BombsF = OfNine(Boss5BombsFTable, &Boss5State, 182, 'F', Val13Fixed);
const BombsRow Boss5BombsG = OfNine(Boss5BombsGTable, &Boss5State, 182, 'G', Val13Fixed);
const BombsRow Boss5BombsH = OfNine(Boss5BombsHTable, &Boss5State, 182, 'H', Val13Fixed);
const BombsRow Boss5BombsI = OfNine(Boss5BombsITable, &Boss5State, 182, 'I', Val13Fixed);
// Boss 6's B and C pair about 212, ten pixels left of its other families' 222.
const BombsRow Boss6BombsA = OfNine(Boss6BombsATable, &Boss6State, 222, 'A', Val1Every);
// Family B's -30 from 212 puts it at 182, and C's +30 at 242, where base 222 would give 192 and
// 252.
const BombsRow Boss6BombsB = OfNine(Boss6BombsBTable, &Boss6State, 212, 'B', Val1Every);
const BombsRow Boss6BombsC = OfNine(Boss6BombsCTable, &Boss6State, 212, 'C', Val1Every);
const BombsRow Boss6BombsD = OfNine(Boss6BombsDTable, &Boss6State, 222, 'D', Val1Every);
const BombsRow Boss6BombsE = OfNine(Boss6BombsETable, &Boss6State, 222, 'E', Val1Every);
const BombsRow Boss6BombsF = OfNine(Boss6BombsFTable, &Boss6State, 222, 'F', Val1Every);
const BombsRow Boss6BombsG = OfNine(Boss6BombsGTable, &Boss6State, 222, 'G', Val1Every);
const BombsRow Boss6BombsH = OfNine(Boss6BombsHTable, &Boss6State, 222, 'H', Val1Every);
const BombsRow Boss6BombsI = OfNine(Boss6BombsITable, &Boss6State, 222, 'I', Val1Every);
// Boss 7 uses base 242 and boss 8 uses 232; both draw with the sixteen-cell look, as boss 6 does.
const BombsRow Boss7BombsA = OfNine(Boss7BombsATable, &Boss7State, 242, 'A', Val1Every);
const BombsRow Boss7BombsB = OfNine(Boss7BombsBTable, &Boss7State, 242, 'B', Val1Every);
const BombsRow Boss7BombsC = OfNine(Boss7BombsCTable, &Boss7State, 242, 'C', Val1Every);
const BombsRow Boss7BombsD = OfNine(Boss7BombsDTable, &Boss7State, 242, 'D', Val1Every);
const BombsRow Boss7BombsE = OfNine(Boss7BombsETable, &Boss7State, 242, 'E', Val1Every);
const BombsRow Boss7BombsF = OfNine(Boss7BombsFTable, &Boss7State, 242, 'F', Val1Every);
const BombsRow Boss7BombsG = OfNine(Boss7BombsGTable, &Boss7State, 242, 'G', Val1Every);
const BombsRow Boss7BombsH = OfNine(Boss7BombsHTable, &Boss7State, 242, 'H', Val1Every);
const BombsRow Boss7BombsI = OfNine(Boss7BombsITable, &Boss7State, 242, 'I', Val1Every);
const BombsRow Boss8BombsA = OfNine(Boss8BombsATable, &Boss8State, 232, 'A', Val1Every);
const BombsRow Boss8BombsB = OfNine(Boss8BombsBTable, &Boss8State, 232, 'B', Val1Every);
const BombsRow Boss8BombsC = OfNine(Boss8BombsCTable, &Boss8State, 232, 'C', Val1Every);
const BombsRow Boss8BombsD = OfNine(Boss8BombsDTable, &Boss8State, 232, 'D', Val1Every);
const BombsRow Boss8BombsE = OfNine(Boss8BombsETable, &Boss8State, 232, 'E', Val1Every);
const BombsRow Boss8BombsF = OfNine(Boss8BombsFTable, &Boss8State, 232, 'F', Val1Every);
const BombsRow Boss8BombsG = OfNine(Boss8BombsGTable, &Boss8State, 232, 'G', Val1Every);
const BombsRow Boss8BombsH = OfNine(Boss8BombsHTable, &Boss8State, 232, 'H', Val1Every);
const BombsRow Boss8BombsI = OfNine(Boss8BombsITable, &Boss8State, 232, 'I', Val1Every);

}  // namespace

// Each family exports three wrappers that bind one row to the shared engine; the int argument is
// ignored. Fire has no timer of its own, so how often bombs drop is set by whoever calls it, while
// Move advances the bombs by one FrameTime per call.
void Boss1BombsAFire(int) { BombsFire(Boss1BombsA); }
void Boss1BombsAMove(int) { BombsMove(Boss1BombsA); }
void Boss1BombsADraw(int) { BombsDraw(Boss1BombsA); }
void Boss1BombsBFire(int) { BombsFire(Boss1BombsB); }
void Boss1BombsBMove(int) { BombsMove(Boss1BombsB); }
void Boss1BombsBDraw(int) { BombsDraw(Boss1BombsB); }
void Boss1BombsCFire(int) { BombsFire(Boss1BombsC); }
void Boss1BombsCMove(int) { BombsMove(Boss1BombsC); }
void Boss1BombsCDraw(int) { BombsDraw(Boss1BombsC); }
void Boss2BombsAFire(int) { BombsFire(Boss2BombsA); }
void Boss2BombsAMove(int) { BombsMove(Boss2BombsA); }
void Boss2BombsADraw(int) { BombsDraw(Boss2BombsA); }
void Boss2BombsBFire(int) { BombsFire(Boss2BombsB); }
void Boss2BombsBMove(int) { BombsMove(Boss2BombsB); }
void Boss2BombsBDraw(int) { BombsDraw(Boss2BombsB); }
void Boss2BombsCFire(int) { BombsFire(Boss2BombsC); }
void Boss2BombsCMove(int) { BombsMove(Boss2BombsC); }
void Boss2BombsCDraw(int) { BombsDraw(Boss2BombsC); }
void Boss2BombsDFire(int) { BombsFire(Boss2BombsD); }
void Boss2BombsDMove(int) { BombsMove(Boss2BombsD); }
void Boss2BombsDDraw(int) { BombsDraw(Boss2BombsD); }
void Boss2BombsEFire(int) { BombsFire(Boss2BombsE); }
void Boss2BombsEMove(int) { BombsMove(Boss2BombsE); }
void Boss2BombsEDraw(int) { BombsDraw(Boss2BombsE); }
void Boss3BombsAFire(int) { BombsFire(Boss3BombsA); }
void Boss3BombsAMove(int) { BombsMove(Boss3BombsA); }
void Boss3BombsADraw(int) { BombsDraw(Boss3BombsA); }
void Boss3BombsBFire(int) { BombsFire(Boss3BombsB); }
void Boss3BombsBMove(int) { BombsMove(Boss3BombsB); }
void Boss3BombsBDraw(int) { BombsDraw(Boss3BombsB); }
void Boss3BombsCFire(int) { BombsFire(Boss3BombsC); }
void Boss3BombsCMove(int) { BombsMove(Boss3BombsC); }
void Boss3BombsCDraw(int) { BombsDraw(Boss3BombsC); }
void Boss3BombsDFire(int) { BombsFire(Boss3BombsD); }
void Boss3BombsDMove(int) { BombsMove(Boss3BombsD); }
void Boss3BombsDDraw(int) { BombsDraw(Boss3BombsD); }
void Boss3BombsEFire(int) { BombsFire(Boss3BombsE); }
void Boss3BombsEMove(int) { BombsMove(Boss3BombsE); }
void Boss3BombsEDraw(int) { BombsDraw(Boss3BombsE); }
void Boss3BombsFFire(int) { BombsFire(Boss3BombsF); }
void Boss3BombsFMove(int) { BombsMove(Boss3BombsF); }
void Boss3BombsFDraw(int) { BombsDraw(Boss3BombsF); }
void Boss3BombsGFire(int) { BombsFire(Boss3BombsG); }
void Boss3BombsGMove(int) { BombsMove(Boss3BombsG); }
void Boss3BombsGDraw(int) { BombsDraw(Boss3BombsG); }
// From boss 4 on, the rows come from OfNine, so each of bosses 4 to 8 has all nine families A to
// I.
void Boss4BombsAFire(int) { BombsFire(Boss4BombsA); }
void Boss4BombsAMove(int) { BombsMove(Boss4BombsA); }
void Boss4BombsADraw(int) { BombsDraw(Boss4BombsA); }
void Boss4BombsBFire(int) { BombsFire(Boss4BombsB); }
void Boss4BombsBMove(int) { BombsMove(Boss4BombsB); }
void Boss4BombsBDraw(int) { BombsDraw(Boss4BombsB); }
void Boss4BombsCFire(int) { BombsFire(Boss4BombsC); }
void Boss4BombsCMove(int) { BombsMove(Boss4BombsC); }
void Boss4BombsCDraw(int) { BombsDraw(Boss4BombsC); }
void Boss4BombsDFire(int) { BombsFire(Boss4BombsD); }
void Boss4BombsDMove(int) { BombsMove(Boss4BombsD); }
void Boss4BombsDDraw(int) { BombsDraw(Boss4BombsD); }
void Boss4BombsEFire(int) { BombsFire(Boss4BombsE); }
void Boss4BombsEMove(int) { BombsMove(Boss4BombsE); }
void Boss4BombsEDraw(int) { BombsDraw(Boss4BombsE); }
void Boss4BombsFFire(int) { BombsFire(Boss4BombsF); }
void Boss4BombsFMove(int) { BombsMove(Boss4BombsF); }
void Boss4BombsFDraw(int) { BombsDraw(Boss4BombsF); }
void Boss4BombsGFire(int) { BombsFire(Boss4BombsG); }
void Boss4BombsGMove(int) { BombsMove(Boss4BombsG); }
void Boss4BombsGDraw(int) { BombsDraw(Boss4BombsG); }
void Boss4BombsHFire(int) { BombsFire(Boss4BombsH); }
void Boss4BombsHMove(int) { BombsMove(Boss4BombsH); }
void Boss4BombsHDraw(int) { BombsDraw(Boss4BombsH); }
void Boss4BombsIFire(int) { BombsFire(Boss4BombsI); }
void Boss4BombsIMove(int) { BombsMove(Boss4BombsI); }
void Boss4BombsIDraw(int) { BombsDraw(Boss4BombsI); }
void Boss5BombsAFire(int) { BombsFire(Boss5BombsA); }
void Boss5BombsAMove(int) { BombsMove(Boss5BombsA); }
void Boss5BombsADraw(int) { BombsDraw(Boss5BombsA); }
void Boss5BombsBFire(int) { BombsFire(Boss5BombsB); }
void Boss5BombsBMove(int) { BombsMove(Boss5BombsB); }
void Boss5BombsBDraw(int) { BombsDraw(Boss5BombsB); }
void Boss5BombsCFire(int) { BombsFire(Boss5BombsC); }
void Boss5BombsCMove(int) { BombsMove(Boss5BombsC); }
void Boss5BombsCDraw(int) { BombsDraw(Boss5BombsC); }
void Boss5BombsDFire(int) { BombsFire(Boss5BombsD); }
void Boss5BombsDMove(int) { BombsMove(Boss5BombsD); }
void Boss5BombsDDraw(int) { BombsDraw(Boss5BombsD); }
void Boss5BombsEFire(int) { BombsFire(Boss5BombsE); }
void Boss5BombsEMove(int) { BombsMove(Boss5BombsE); }
void Boss5BombsEDraw(int) { BombsDraw(Boss5BombsE); }
void Boss5BombsFFire(int) { BombsFire(Boss5BombsF); }
void Boss5BombsFMove(int) { BombsMove(Boss5BombsF); }
void Boss5BombsFDraw(int) { BombsDraw(Boss5BombsF); }
void Boss5BombsGFire(int) { BombsFire(Boss5BombsG); }
void Boss5BombsGMove(int) { BombsMove(Boss5BombsG); }
void Boss5BombsGDraw(int) { BombsDraw(Boss5BombsG); }
void Boss5BombsHFire(int) { BombsFire(Boss5BombsH); }
void Boss5BombsHMove(int) { BombsMove(Boss5BombsH); }
void Boss5BombsHDraw(int) { BombsDraw(Boss5BombsH); }
void Boss5BombsIFire(int) { BombsFire(Boss5BombsI); }
void Boss5BombsIMove(int) { BombsMove(Boss5BombsI); }
void Boss5BombsIDraw(int) { BombsDraw(Boss5BombsI); }
// Boss 6's wrappers match the rest; the offset of B and C lives only in their rows.
void Boss6BombsAFire(int) { BombsFire(Boss6BombsA); }
void Boss6BombsAMove(int) { BombsMove(Boss6BombsA); }
void Boss6BombsADraw(int) { BombsDraw(Boss6BombsA); }
void Boss6BombsBFire(int) { BombsFire(Boss6BombsB); }
void Boss6BombsBMove(int) { BombsMove(Boss6BombsB); }
void Boss6BombsBDraw(int) { BombsDraw(Boss6BombsB); }
void Boss6BombsCFire(int) { BombsFire(Boss6BombsC); }
void Boss6BombsCMove(int) { BombsMove(Boss6BombsC); }
void Boss6BombsCDraw(int) { BombsDraw(Boss6BombsC); }
void Boss6BombsDFire(int) { BombsFire(Boss6BombsD); }
void Boss6BombsDMove(int) { BombsMove(Boss6BombsD); }
void Boss6BombsDDraw(int) { BombsDraw(Boss6BombsD); }
void Boss6BombsEFire(int) { BombsFire(Boss6BombsE); }
void Boss6BombsEMove(int) { BombsMove(Boss6BombsE); }
void Boss6BombsEDraw(int) { BombsDraw(Boss6BombsE); }
void Boss6BombsFFire(int) { BombsFire(Boss6BombsF); }
void Boss6BombsFMove(int) { BombsMove(Boss6BombsF); }
void Boss6BombsFDraw(int) { BombsDraw(Boss6BombsF); }
void Boss6BombsGFire(int) { BombsFire(Boss6BombsG); }
void Boss6BombsGMove(int) { BombsMove(Boss6BombsG); }
void Boss6BombsGDraw(int) { BombsDraw(Boss6BombsG); }
void Boss6BombsHFire(int) { BombsFire(Boss6BombsH); }
void Boss6BombsHMove(int) { BombsMove(Boss6BombsH); }
void Boss6BombsHDraw(int) { BombsDraw(Boss6BombsH); }
void Boss6BombsIFire(int) { BombsFire(Boss6BombsI); }
void Boss6BombsIMove(int) { BombsMove(Boss6BombsI); }
void Boss6BombsIDraw(int) { BombsDraw(Boss6BombsI); }
void Boss7BombsAFire(int) { BombsFire(Boss7BombsA); }
void Boss7BombsAMove(int) { BombsMove(Boss7BombsA); }
void Boss7BombsADraw(int) { BombsDraw(Boss7BombsA); }
void Boss7BombsBFire(int) { BombsFire(Boss7BombsB); }
void Boss7BombsBMove(int) { BombsMove(Boss7BombsB); }
void Boss7BombsBDraw(int) { BombsDraw(Boss7BombsB); }
void Boss7BombsCFire(int) { BombsFire(Boss7BombsC); }
void Boss7BombsCMove(int) { BombsMove(Boss7BombsC); }
void Boss7BombsCDraw(int) { BombsDraw(Boss7BombsC); }
void Boss7BombsDFire(int) { BombsFire(Boss7BombsD); }
void Boss7BombsDMove(int) { BombsMove(Boss7BombsD); }
void Boss7BombsDDraw(int) { BombsDraw(Boss7BombsD); }
void Boss7BombsEFire(int) { BombsFire(Boss7BombsE); }
void Boss7BombsEMove(int) { BombsMove(Boss7BombsE); }
void Boss7BombsEDraw(int) { BombsDraw(Boss7BombsE); }
void Boss7BombsFFire(int) { BombsFire(Boss7BombsF); }
void Boss7BombsFMove(int) { BombsMove(Boss7BombsF); }
void Boss7BombsFDraw(int) { BombsDraw(Boss7BombsF); }
void Boss7BombsGFire(int) { BombsFire(Boss7BombsG); }
void Boss7BombsGMove(int) { BombsMove(Boss7BombsG); }
void Boss7BombsGDraw(int) { BombsDraw(Boss7BombsG); }
void Boss7BombsHFire(int) { BombsFire(Boss7BombsH); }
void Boss7BombsHMove(int) { BombsMove(Boss7BombsH); }
void Boss7BombsHDraw(int) { BombsDraw(Boss7BombsH); }
void Boss7BombsIFire(int) { BombsFire(Boss7BombsI); }
void Boss7BombsIMove(int) { BombsMove(Boss7BombsI); }
void Boss7BombsIDraw(int) { BombsDraw(Boss7BombsI); }
// Boss 8's families, all built about base 232.
void Boss8BombsAFire(int) { BombsFire(Boss8BombsA); }
void Boss8BombsAMove(int) { BombsMove(Boss8BombsA); }
void Boss8BombsADraw(int) { BombsDraw(Boss8BombsA); }
void Boss8BombsBFire(int) { BombsFire(Boss8BombsB); }
void Boss8BombsBMove(int) { BombsMove(Boss8BombsB); }
void Boss8BombsBDraw(int) { BombsDraw(Boss8BombsB); }
void Boss8BombsCFire(int) { BombsFire(Boss8BombsC); }
void Boss8BombsCMove(int) { BombsMove(Boss8BombsC); }
void Boss8BombsCDraw(int) { BombsDraw(Boss8BombsC); }
void Boss8BombsDFire(int) { BombsFire(Boss8BombsD); }
void Boss8BombsDMove(int) { BombsMove(Boss8BombsD); }
void Boss8BombsDDraw(int) { BombsDraw(Boss8BombsD); }
void Boss8BombsEFire(int) { BombsFire(Boss8BombsE); }
void Boss8BombsEMove(int) { BombsMove(Boss8BombsE); }
void Boss8BombsEDraw(int) { BombsDraw(Boss8BombsE); }
void Boss8BombsFFire(int) { BombsFire(Boss8BombsF); }
void Boss8BombsFMove(int) { BombsMove(Boss8BombsF); }
void Boss8BombsFDraw(int) { BombsDraw(Boss8BombsF); }
void Boss8BombsGFire(int) { BombsFire(Boss8BombsG); }
void Boss8BombsGMove(int) { BombsMove(Boss8BombsG); }
void Boss8BombsGDraw(int) { BombsDraw(Boss8BombsG); }
void Boss8BombsHFire(int) { BombsFire(Boss8BombsH); }
void Boss8BombsHMove(int) { BombsMove(Boss8BombsH); }
void Boss8BombsHDraw(int) { BombsDraw(Boss8BombsH); }
void Boss8BombsIFire(int) { BombsFire(Boss8BombsI); }
void Boss8BombsIMove(int) { BombsMove(Boss8BombsI); }
void Boss8BombsIDraw(int) { BombsDraw(Boss8BombsI); }
