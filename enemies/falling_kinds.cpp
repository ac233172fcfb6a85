// The kinds that come down from above the narrow field and drop shots beneath them: Zak9
// falls straight down with five groups of single shots and five groups of shot rows; the
// droppers fall straight down, DropperA with three groups, DropperB with five; Zak51A and
// Zak51B slide down across the field at 45 degrees from its top corners, each with five
// groups, and drift on while they explode. All of them leave below y 480.
#include "enemies/falling_kinds.h"

#include "enemies/enemy_template.h"
#include "engine/random.h"
#include "world/pictures.h"

namespace {

using enemy::Blit;
using enemy::Copy;
using enemy::CopyMode;
using enemy::KindLook;
using enemy::Drift;
using enemy::FallingGroup;
using enemy::Open;
using enemy::PlainGroup;
using enemy::RowGroup;

// ---------------------------------------------------------------- explosions

// Zak9: six copies of the blast frame spreading from (X + 20, Y + 20); both modes place them
// alike.
constexpr Copy Zak9Copies[] = {
    {&Zbak2bPicture, 80, 20, 6, 20, -1, Blit::Put, 20, 6, 20, -1},
    {&Zbak2bPicture, 80, 20, 6, 20, 6, Blit::PutHalf, 20, 6, 20, 6},
    {&Zbak2bPicture, 80, 20, -6, 20, 4, Blit::PutAdd, 20, -6, 20, 4},
    {&Zbak2bPicture, 80, 20, 2, 20, -6, Blit::PutHalf, 20, 2, 20, -6},
    {&Zbak2bPicture, 80, 0, 0, 0, 0, Blit::PutAdd, 0, 0, 0, 0},
    {&Zbak2bPicture, 80, 20, -6, 20, -6, Blit::PutAdd, 20, -6, 20, -6},
};

// DropperA's single copy comes from enemy::BlastAt on the blast frame; DropperALook's copyCount of
// 1 has to stay equal to this array's length.
constexpr Copy DropperACopies[] = {enemy::BlastAt(&Zbak2bPicture)};

// DropperB: five copies of the smoke frame; both modes place them alike.
constexpr Copy DropperBCopies[] = {
    {&Zbak3bPicture, 80, 20, -6, 20, 4, Blit::Put, 20, -6, 20, 4},
    {&Zbak3bPicture, 80, 20, 9, 20, -2, Blit::Put, 20, 9, 20, -2},
    {&Zbak3bPicture, 80, 0, 0, 0, 0, Blit::PutAdd, 0, 0, 0, 0},
    {&Zbak3bPicture, 80, 20, -6, 20, -6, Blit::PutAdd, 20, -6, 20, -6},
    {&Zbak3bPicture, 80, 20, 6, 20, 8, Blit::PutAdd, 20, 6, 20, 8},
};

// Zak51A and Zak51B: a fixed cluster of eight blasts around the large body, drawn with Put
// whatever EffectMode holds; the two kinds differ in the picture of the seventh copy.
constexpr Copy Zak51Copy(const int32_t* picture, int x, int y) {
  // Both modes get the same x and y offsets, with zero in the two fields per mode that the Zak9
  // and DropperB rows fill with values such as 6 or -6, so each Zak51 blast keeps its fixed
  // offset; 80 matches every other copy in this file.
  return {picture, 80, x, 0, y, 0, Blit::Put, x, 0, y, 0};
}
// The offsets run from -25 to 135 across and from -45 to 115 down around the 200x160 body;
// Zak51ALook's copyCount of 8 must match the eight entries here.
constexpr Copy Zak51ACopies[] = {
    Zak51Copy(&Zbak2bPicture, -25, 35), Zak51Copy(&Zbak3bPicture, 135, 35),
    Zak51Copy(&Zbak2bPicture, 55, -45), Zak51Copy(&Zbak2bPicture, 55, 115),
    Zak51Copy(&Zbak2bPicture, -2, -22), Zak51Copy(&Zbak2bPicture, 112, -22),
    Zak51Copy(&Zbak3bPicture, -2, 92),  Zak51Copy(&Zbak3bPicture, 112, 92),
};
// Equal to Zak51ACopies except the seventh entry at (-2, 92), which uses the blast frame in place
// of the smoke frame.
constexpr Copy Zak51BCopies[] = {
    Zak51Copy(&Zbak2bPicture, -25, 35), Zak51Copy(&Zbak3bPicture, 135, 35),
    Zak51Copy(&Zbak2bPicture, 55, -45), Zak51Copy(&Zbak2bPicture, 55, 115),
    Zak51Copy(&Zbak2bPicture, -2, -22), Zak51Copy(&Zbak2bPicture, 112, -22),
    Zak51Copy(&Zbak2bPicture, -2, 92),  Zak51Copy(&Zbak3bPicture, 112, 92),
};

// ---------------------------------------------------------------- looks
// All of them count their blast in spare, explode whether active or not, and draw their
// body at the park position when free.

constexpr KindLook<EnemyRecord> Zak9Look{.body = &Zak9Picture, .cell = {0, 0, 90, 60},
    .frames = 8, .cycles = 3, .copies = Zak9Copies, .copyCount = 6, .stopsWhenHit = true,
    .explodeNeedsActive = false, .bodyNeedsActive = false, .counter = &EnemyRecord::spare};
// The 60x80 cell matches DropperAPicture's size; DropperA runs four cycles where the other kinds
// here run three, and its copyCount of 1 matches DropperACopies.
constexpr KindLook<EnemyRecord> DropperALook{.body = &DropperAPicture, .cell = {0, 0, 60, 80},
    .frames = 8, .cycles = 4, .copies = DropperACopies, .copyCount = 1, .stopsWhenHit = true,
    .explodeNeedsActive = false, .bodyNeedsActive = false, .counter = &EnemyRecord::spare};
// The 100x60 cell matches DropperBPicture, and copyCount 5 matches the five entries of
// DropperBCopies.
constexpr KindLook<EnemyRecord> DropperBLook{.body = &DropperBPicture, .cell = {0, 0, 100, 60},
    .frames = 8, .cycles = 3, .copies = DropperBCopies, .copyCount = 5, .stopsWhenHit = true,
    .explodeNeedsActive = false, .bodyNeedsActive = false, .counter = &EnemyRecord::spare};
// The Zak51 wrecks drift on along the diagonal while they explode.
constexpr KindLook<EnemyRecord> Zak51ALook{.body = &Zak51Picture, .cell = {0, 0, 200, 160},
    .frames = 8, .cycles = 3, .copies = Zak51ACopies, .copyCount = 8, .stopsWhenHit = false,
    .explodeNeedsActive = false, .bodyNeedsActive = false, .counter = &EnemyRecord::spare,
    .copyMode = CopyMode::PutAlways};
// Identical to Zak51ALook except for its copies table, so both wrecks share the body picture and
// the 200x160 cell.
constexpr KindLook<EnemyRecord> Zak51BLook{.body = &Zak51Picture, .cell = {0, 0, 200, 160},
    .frames = 8, .cycles = 3, .copies = Zak51BCopies, .copyCount = 8, .stopsWhenHit = false,
    .explodeNeedsActive = false, .bodyNeedsActive = false, .counter = &EnemyRecord::spare,
    .copyMode = CopyMode::PutAlways};

// ---------------------------------------------------------------- entry values
// Random values are drawn in the order of the statements; vx is never read by these kinds.

float RandF(int range) { return static_cast<float>(Rand() % range); }

// Zak9 enters 100 above the top edge at an x of 80 to 479; for example, a Rand() result of 1234
// gives 1234 % 400 = 34, so x = 114.
void Zak9Enter(EnemyRecord& e) {
  e.x = 80.0f + RandF(400);
  e.y = -100.0f;
  // Removing this draw would change which Rand() result vy receives.
  e.vx = 50.0f + RandF(50);
  // vy ends up in 52..119.
  e.vy = 52.0f + RandF(68);
}
// DropperA gets an x of 100..479, so its 60-wide cell ends by x 539 inside the 540-wide field; its
// entry y of -80 equals its cell height.
void DropperAEnter(EnemyRecord& e) {
  e.x = 100.0f + RandF(380);
  e.y = -80.0f;
  e.vx = 50.0f + RandF(50);
  // vy ends up in 50..119.
  e.vy = 50.0f + RandF(70);
}
// DropperB gets an x of 100..439, which keeps its 100-wide cell within x 539; its entry y of -60
// equals its cell height.
void DropperBEnter(EnemyRecord& e) {
  e.x = 100.0f + RandF(340);
  e.y = -60.0f;
  e.vx = 50.0f + RandF(50);
  // vy ends up in 52..121.
  e.vy = 52.0f + RandF(70);
}
// EntryX chooses the corner: -100 for Zak51A and 540 for Zak51B, both entering at y -160, which
// equals their cell height.
template <int EntryX>
void Zak51Enter(EnemyRecord& e) {
  e.x = static_cast<float>(EntryX);
  e.y = -160.0f;
  // vx (100..179) is drawn, but the slides move x by vy.
  e.vx = 100.0f + RandF(80);
  // vy (80..159) sets both the fall and the sideways step.
  e.vy = 80.0f + RandF(80);
}

// ---------------------------------------------------------------- steps and exits

void Fall(EnemyRecord& e, float dt) { e.y += e.vy * dt; }
// The Zak51 pair steps across by their falling speed vy as well: 45 degrees.
void SlideRight(EnemyRecord& e, float dt) {
  // Example: vy 100 with dt 0.02 moves the wreck 2 px down and 2 px right.
  e.y += e.vy * dt;
  // Starting from x -100 and y -160, the wreck has moved 640 px right by the time y passes 480,
  // which puts x at about 540, the field's right edge.
  e.x += e.vy * dt;
}
void SlideLeft(EnemyRecord& e, float dt) {
  e.y += e.vy * dt;
  // Mirror of SlideRight: over the same 640 px of fall, Zak51B goes from x 540 to about -100.
  e.x -= e.vy * dt;
}

// Freed below y 480, then left of x 20.
void ExitBottomOrLeft(EnemyRecord& e, LockMarker*) {
  // A record is freed only once its y is past 480, the field's bottom; both tests run on every
  // call, so a record that meets both reaches Park twice.
  if (e.y > 480.0f) Park(e);
  if (e.x < 20.0f) Park(e);
}
void ExitBottom(EnemyRecord& e, LockMarker*) {
  // Used by the Zak51 pair because Zak51A enters at x -100 and Zak51B's x drops below 20 once y
  // reaches 360; a left exit would free them at once or midway.
  if (e.y > 480.0f) Park(e);
}

// ---------------------------------------------------------------- shot groups

// Every falling shot leaves only at the top and bottom edges; Zak51's fly on through a bomb.
constexpr enemy::ShotBounds FallBounds{-Open, Open, -16.0f, 480.0f};
// Zak9's single shots use 16-px cells over 16 frames; the -16 top bound in FallBounds equals that
// size.
constexpr enemy::ShotLook Zak9Shots{.picture = &Val2Picture, .size = 16, .frames = 16,
    .bounds = FallBounds, .contact = Shot16Box};
// Row shots are 20 px, and this is the only look here that uses Shot20Box.
constexpr enemy::ShotLook RowLook{
    .picture = &ShotPicture, .size = 20, .frames = 0, .bounds = FallBounds, .contact = Shot20Box};
constexpr enemy::ShotLook DropperAShots{
    .picture = &Val13Picture, .size = 16, .frames = 0, .bounds = FallBounds, .contact = Shot16Box};
// This look differs from DropperA's in its picture, its 16 frames and drawsFree.
constexpr enemy::ShotLook DropperBShots{.picture = &Val1Picture, .size = 16, .frames = 16,
    .bounds = FallBounds, .contact = Shot16Box, .drawsFree = true};
// Zak51A and Zak51B share this look and every Zak51 group below.
constexpr enemy::ShotLook Zak51Shots{.picture = &Val11Picture, .size = 16, .frames = 0,
    .bounds = FallBounds, .contact = Shot16Box, .bulletClear = false};

// Start offset, fall (and its random range, drawn at Fire), drift.
constexpr PlainGroup Zak9Shot1 = FallingGroup(32, 20, 100, 50, 0, Drift::None, Zak9Shots);
// Groups 2 and 3 mirror each other with drift 30, and groups 4 and 5 with drift 46; all five share
// the (x + 32, y + 20) start and a fall of 100 with range 50.
constexpr PlainGroup Zak9Shot2 = FallingGroup(32, 20, 100, 50, 30, Drift::Left, Zak9Shots);
constexpr PlainGroup Zak9Shot3 = FallingGroup(32, 20, 100, 50, 30, Drift::Right, Zak9Shots);
constexpr PlainGroup Zak9Shot4 = FallingGroup(32, 20, 100, 50, 46, Drift::Left, Zak9Shots);
constexpr PlainGroup Zak9Shot5 = FallingGroup(32, 20, 100, 50, 46, Drift::Right, Zak9Shots);

// Rows of five from (x + 30, y + 70 - lift), drifting by their signed vx.
constexpr RowGroup Zak9Shot6{.ox = 30.0f, .oy = 70.0f, .lift = 0.0f, .vx = 0, .look = RowLook};
// Example: Zak9Shot7 starts its row at (x + 30, y + 67), 3 above the straight row of Zak9Shot6,
// and drifts left at 8.
constexpr RowGroup Zak9Shot7{.ox = 30.0f, .oy = 70.0f, .lift = 3.0f, .vx = -8, .look = RowLook};
constexpr RowGroup Zak9Shot8{.ox = 30.0f, .oy = 70.0f, .lift = 3.0f, .vx = 8, .look = RowLook};
// Wider drifts start higher: groups 9 and 10 lift 7, to y + 63, and drift at 17.
constexpr RowGroup Zak9Shot9{.ox = 30.0f, .oy = 70.0f, .lift = 7.0f, .vx = -17, .look = RowLook};
constexpr RowGroup Zak9Shot10{.ox = 30.0f, .oy = 70.0f, .lift = 7.0f, .vx = 17, .look = RowLook};

// DropperA's groups have no random range: the straight group falls at 100 and the two drifting
// ones at 90 with drift 20, all from (x + 22, y + 50).
constexpr PlainGroup DropperAShot1 = FallingGroup(22, 50, 100, 0, 0, Drift::None, DropperAShots);
constexpr PlainGroup DropperAShot2 = FallingGroup(22, 50, 90, 0, 20, Drift::Left, DropperAShots);
constexpr PlainGroup DropperAShot3 = FallingGroup(22, 50, 90, 0, 20, Drift::Right, DropperAShots);
// DropperB slows the fall as the drift grows: 110 with no drift, 105 with 10 and 96 with 20, all
// from (x + 42, y + 50).
constexpr PlainGroup DropperBShot1 = FallingGroup(42, 50, 110, 0, 0, Drift::None, DropperBShots);
constexpr PlainGroup DropperBShot2 = FallingGroup(42, 50, 105, 0, 10, Drift::Left, DropperBShots);
constexpr PlainGroup DropperBShot3 = FallingGroup(42, 50, 105, 0, 10, Drift::Right, DropperBShots);
constexpr PlainGroup DropperBShot4 = FallingGroup(42, 50, 96, 0, 20, Drift::Left, DropperBShots);
constexpr PlainGroup DropperBShot5 = FallingGroup(42, 50, 96, 0, 20, Drift::Right, DropperBShots);

// These use the same falls and drifts as DropperB, from x + 112 across the 200-wide body; Zak51A
// and Zak51B fire them into separate tables.
constexpr PlainGroup Zak51Shot1 = FallingGroup(112, 50, 110, 0, 0, Drift::None, Zak51Shots);
constexpr PlainGroup Zak51Shot2 = FallingGroup(112, 50, 105, 0, 10, Drift::Left, Zak51Shots);
constexpr PlainGroup Zak51Shot3 = FallingGroup(112, 50, 105, 0, 10, Drift::Right, Zak51Shots);
constexpr PlainGroup Zak51Shot4 = FallingGroup(112, 50, 96, 0, 20, Drift::Left, Zak51Shots);
constexpr PlainGroup Zak51Shot5 = FallingGroup(112, 50, 96, 0, 20, Drift::Right, Zak51Shots);

}  // namespace

// ---------------------------------------------------------------- Zak9
void Zak9Spawn(int) { enemy::KindSpawn(Zak9Table, Zak9Enter); }
// Zak9 falls straight and uses the bottom-or-left exit it shares with both droppers.
void Zak9Move(int) { enemy::KindMove(Zak9Table, Fall, ExitBottomOrLeft); }
void Zak9Draw(int) { enemy::KindDraw(Zak9Table, Zak9Look); }
// The slot index goes on to KindHit for Zak9Table's three records.
void Zak9Hit(int slot) { enemy::KindHit(Zak9Table, slot); }
// PlainFire gets Zak9Table as the source of the shots, and each group keeps its own three-slot
// table, sized like Zak9Table.
void Zak9Shot1Fire(int) { enemy::PlainFire(Zak9Shot1Table, Zak9Table, Zak9Shot1); }
void Zak9Shot1Move(int) { enemy::PlainMove(Zak9Shot1Table, Zak9Shot1); }
// ShotDraw needs only the group's look, not its start, fall or drift.
void Zak9Shot1Draw(int) { enemy::ShotDraw(Zak9Shot1Table, Zak9Shot1.look); }
void Zak9Shot2Fire(int) { enemy::PlainFire(Zak9Shot2Table, Zak9Table, Zak9Shot2); }
void Zak9Shot2Move(int) { enemy::PlainMove(Zak9Shot2Table, Zak9Shot2); }
void Zak9Shot2Draw(int) { enemy::ShotDraw(Zak9Shot2Table, Zak9Shot2.look); }
void Zak9Shot3Fire(int) { enemy::PlainFire(Zak9Shot3Table, Zak9Table, Zak9Shot3); }
void Zak9Shot3Move(int) { enemy::PlainMove(Zak9Shot3Table, Zak9Shot3); }
void Zak9Shot3Draw(int) { enemy::ShotDraw(Zak9Shot3Table, Zak9Shot3.look); }
void Zak9Shot4Fire(int) { enemy::PlainFire(Zak9Shot4Table, Zak9Table, Zak9Shot4); }
void Zak9Shot4Move(int) { enemy::PlainMove(Zak9Shot4Table, Zak9Shot4); }
void Zak9Shot4Draw(int) { enemy::ShotDraw(Zak9Shot4Table, Zak9Shot4.look); }
void Zak9Shot5Fire(int) { enemy::PlainFire(Zak9Shot5Table, Zak9Table, Zak9Shot5); }
void Zak9Shot5Move(int) { enemy::PlainMove(Zak9Shot5Table, Zak9Shot5); }
void Zak9Shot5Draw(int) { enemy::ShotDraw(Zak9Shot5Table, Zak9Shot5.look); }
// The row routines take two integers and pass neither of them on.
void Zak9Shot6Fire(int, int) { enemy::RowFire(Zak9Shot6Table, Zak9Table, Zak9Shot6); }
void Zak9Shot6Move(int, int) { enemy::RowMove(Zak9Shot6Table, Zak9Shot6); }
// RowDraw takes the whole row group, where ShotDraw takes only a look.
void Zak9Shot6Draw(int, int) { enemy::RowDraw(Zak9Shot6Table, Zak9Shot6); }
void Zak9Shot7Fire(int, int) { enemy::RowFire(Zak9Shot7Table, Zak9Table, Zak9Shot7); }
void Zak9Shot7Move(int, int) { enemy::RowMove(Zak9Shot7Table, Zak9Shot7); }
void Zak9Shot7Draw(int, int) { enemy::RowDraw(Zak9Shot7Table, Zak9Shot7); }
void Zak9Shot8Fire(int, int) { enemy::RowFire(Zak9Shot8Table, Zak9Table, Zak9Shot8); }
void Zak9Shot8Move(int, int) { enemy::RowMove(Zak9Shot8Table, Zak9Shot8); }
void Zak9Shot8Draw(int, int) { enemy::RowDraw(Zak9Shot8Table, Zak9Shot8); }
void Zak9Shot9Fire(int, int) { enemy::RowFire(Zak9Shot9Table, Zak9Table, Zak9Shot9); }
void Zak9Shot9Move(int, int) { enemy::RowMove(Zak9Shot9Table, Zak9Shot9); }
void Zak9Shot9Draw(int, int) { enemy::RowDraw(Zak9Shot9Table, Zak9Shot9); }
void Zak9Shot10Fire(int, int) { enemy::RowFire(Zak9Shot10Table, Zak9Table, Zak9Shot10); }
void Zak9Shot10Move(int, int) { enemy::RowMove(Zak9Shot10Table, Zak9Shot10); }
void Zak9Shot10Draw(int, int) { enemy::RowDraw(Zak9Shot10Table, Zak9Shot10); }

// ---------------------------------------------------------------- DropperA
void DropperASpawn(int) { enemy::KindSpawn(DropperATable, DropperAEnter); }
// DropperA moves with Fall and ExitBottomOrLeft, as Zak9 and DropperB do.
void DropperAMove(int) { enemy::KindMove(DropperATable, Fall, ExitBottomOrLeft); }
void DropperADraw(int) { enemy::KindDraw(DropperATable, DropperALook); }
void DropperAHit(int slot) { enemy::KindHit(DropperATable, slot); }
// DropperA's three groups fire from DropperATable into three-slot tables.
void DropperAShot1Fire(int) { enemy::PlainFire(DropperAShot1Table, DropperATable, DropperAShot1); }
void DropperAShot1Move(int) { enemy::PlainMove(DropperAShot1Table, DropperAShot1); }
void DropperAShot1Draw(int) { enemy::ShotDraw(DropperAShot1Table, DropperAShot1.look); }
void DropperAShot2Fire(int) { enemy::PlainFire(DropperAShot2Table, DropperATable, DropperAShot2); }
void DropperAShot2Move(int) { enemy::PlainMove(DropperAShot2Table, DropperAShot2); }
void DropperAShot2Draw(int) { enemy::ShotDraw(DropperAShot2Table, DropperAShot2.look); }
void DropperAShot3Fire(int) { enemy::PlainFire(DropperAShot3Table, DropperATable, DropperAShot3); }
void DropperAShot3Move(int) { enemy::PlainMove(DropperAShot3Table, DropperAShot3); }
void DropperAShot3Draw(int) { enemy::ShotDraw(DropperAShot3Table, DropperAShot3.look); }

// ---------------------------------------------------------------- DropperB
void DropperBSpawn(int) { enemy::KindSpawn(DropperBTable, DropperBEnter); }
void DropperBMove(int) { enemy::KindMove(DropperBTable, Fall, ExitBottomOrLeft); }
void DropperBDraw(int) { enemy::KindDraw(DropperBTable, DropperBLook); }
void DropperBHit(int slot) { enemy::KindHit(DropperBTable, slot); }
// DropperB's five groups fire from DropperBTable, each into its own three-slot table.
void DropperBShot1Fire(int) { enemy::PlainFire(DropperBShot1Table, DropperBTable, DropperBShot1); }
void DropperBShot1Move(int) { enemy::PlainMove(DropperBShot1Table, DropperBShot1); }
void DropperBShot1Draw(int) { enemy::ShotDraw(DropperBShot1Table, DropperBShot1.look); }
void DropperBShot2Fire(int) { enemy::PlainFire(DropperBShot2Table, DropperBTable, DropperBShot2); }
void DropperBShot2Move(int) { enemy::PlainMove(DropperBShot2Table, DropperBShot2); }
void DropperBShot2Draw(int) { enemy::ShotDraw(DropperBShot2Table, DropperBShot2.look); }
void DropperBShot3Fire(int) { enemy::PlainFire(DropperBShot3Table, DropperBTable, DropperBShot3); }
void DropperBShot3Move(int) { enemy::PlainMove(DropperBShot3Table, DropperBShot3); }
void DropperBShot3Draw(int) { enemy::ShotDraw(DropperBShot3Table, DropperBShot3.look); }
void DropperBShot4Fire(int) { enemy::PlainFire(DropperBShot4Table, DropperBTable, DropperBShot4); }
void DropperBShot4Move(int) { enemy::PlainMove(DropperBShot4Table, DropperBShot4); }
void DropperBShot4Draw(int) { enemy::ShotDraw(DropperBShot4Table, DropperBShot4.look); }
void DropperBShot5Fire(int) { enemy::PlainFire(DropperBShot5Table, DropperBTable, DropperBShot5); }
void DropperBShot5Move(int) { enemy::PlainMove(DropperBShot5Table, DropperBShot5); }
void DropperBShot5Draw(int) { enemy::ShotDraw(DropperBShot5Table, DropperBShot5.look); }

// ---------------------------------------------------------------- Zak51A
void Zak51ASpawn(int) { enemy::KindSpawn(Zak51ATable, Zak51Enter<-100>); }
// Zak51A moves with SlideRight and ExitBottom, so it is freed at y 480 near x 540.
void Zak51AMove(int) { enemy::KindMove(Zak51ATable, SlideRight, ExitBottom); }
void Zak51ADraw(int) { enemy::KindDraw(Zak51ATable, Zak51ALook); }
void Zak51AHit(int slot) { enemy::KindHit(Zak51ATable, slot); }
// Zak51A fires the shared Zak51 groups into its own two-slot tables, sized like Zak51ATable.
void Zak51AShot1Fire(int) { enemy::PlainFire(Zak51AShot1Table, Zak51ATable, Zak51Shot1); }
void Zak51AShot1Move(int) { enemy::PlainMove(Zak51AShot1Table, Zak51Shot1); }
void Zak51AShot1Draw(int) { enemy::ShotDraw(Zak51AShot1Table, Zak51Shot1.look); }
void Zak51AShot2Fire(int) { enemy::PlainFire(Zak51AShot2Table, Zak51ATable, Zak51Shot2); }
void Zak51AShot2Move(int) { enemy::PlainMove(Zak51AShot2Table, Zak51Shot2); }
void Zak51AShot2Draw(int) { enemy::ShotDraw(Zak51AShot2Table, Zak51Shot2.look); }
void Zak51AShot3Fire(int) { enemy::PlainFire(Zak51AShot3Table, Zak51ATable, Zak51Shot3); }
void Zak51AShot3Move(int) { enemy::PlainMove(Zak51AShot3Table, Zak51Shot3); }
void Zak51AShot3Draw(int) { enemy::ShotDraw(Zak51AShot3Table, Zak51Shot3.look); }
void Zak51AShot4Fire(int) { enemy::PlainFire(Zak51AShot4Table, Zak51ATable, Zak51Shot4); }
void Zak51AShot4Move(int) { enemy::PlainMove(Zak51AShot4Table, Zak51Shot4); }
void Zak51AShot4Draw(int) { enemy::ShotDraw(Zak51AShot4Table, Zak51Shot4.look); }
void Zak51AShot5Fire(int) { enemy::PlainFire(Zak51AShot5Table, Zak51ATable, Zak51Shot5); }
void Zak51AShot5Move(int) { enemy::PlainMove(Zak51AShot5Table, Zak51Shot5); }
void Zak51AShot5Draw(int) { enemy::ShotDraw(Zak51AShot5Table, Zak51Shot5.look); }

// ---------------------------------------------------------------- Zak51B
void Zak51BSpawn(int) { enemy::KindSpawn(Zak51BTable, Zak51Enter<540>); }
// Zak51B mirrors Zak51A with SlideLeft and is freed at y 480 near x -100.
void Zak51BMove(int) { enemy::KindMove(Zak51BTable, SlideLeft, ExitBottom); }
void Zak51BDraw(int) { enemy::KindDraw(Zak51BTable, Zak51BLook); }
void Zak51BHit(int slot) { enemy::KindHit(Zak51BTable, slot); }
// These use the same group constants as Zak51A, but with Zak51BTable as the source and Zak51B's
// own tables, so the two kinds' shots keep separate slots.
void Zak51BShot1Fire(int) { enemy::PlainFire(Zak51BShot1Table, Zak51BTable, Zak51Shot1); }
void Zak51BShot1Move(int) { enemy::PlainMove(Zak51BShot1Table, Zak51Shot1); }
void Zak51BShot1Draw(int) { enemy::ShotDraw(Zak51BShot1Table, Zak51Shot1.look); }
void Zak51BShot2Fire(int) { enemy::PlainFire(Zak51BShot2Table, Zak51BTable, Zak51Shot2); }
void Zak51BShot2Move(int) { enemy::PlainMove(Zak51BShot2Table, Zak51Shot2); }
void Zak51BShot2Draw(int) { enemy::ShotDraw(Zak51BShot2Table, Zak51Shot2.look); }
void Zak51BShot3Fire(int) { enemy::PlainFire(Zak51BShot3Table, Zak51BTable, Zak51Shot3); }
void Zak51BShot3Move(int) { enemy::PlainMove(Zak51BShot3Table, Zak51Shot3); }
void Zak51BShot3Draw(int) { enemy::ShotDraw(Zak51BShot3Table, Zak51Shot3.look); }
void Zak51BShot4Fire(int) { enemy::PlainFire(Zak51BShot4Table, Zak51BTable, Zak51Shot4); }
void Zak51BShot4Move(int) { enemy::PlainMove(Zak51BShot4Table, Zak51Shot4); }
void Zak51BShot4Draw(int) { enemy::ShotDraw(Zak51BShot4Table, Zak51Shot4.look); }
void Zak51BShot5Fire(int) { enemy::PlainFire(Zak51BShot5Table, Zak51BTable, Zak51Shot5); }
void Zak51BShot5Move(int) { enemy::PlainMove(Zak51BShot5Table, Zak51Shot5); }
void Zak51BShot5Draw(int) { enemy::ShotDraw(Zak51BShot5Table, Zak51Shot5.look); }
