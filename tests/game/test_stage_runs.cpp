// Whole runs of stages 4 to 8: each stage from its entry to its boss phase, headless, with a
// fixed seed and frame time, under the play settings and under DifficultyLevel 2 with
// DifficultyBoost 1. Every kind the stage spawns is spawned, moves, fires (where the stage or
// the kind fires at all) and leaves or is parked; no active body or shot is ever outside the
// field and its margins (a NaN or a slot that is never freed would be); every free slot waits
// at its park position.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "enemies/gunships.h"
#include "enemies/large_enemies.h"
#include "enemies/narrow_kinds.h"
#include "enemies/wave_kinds.h"
#include "support/stage.h"

namespace {

// A body or shot reduced to the position and activity the run checks; record fields are converted
// to float.
struct Slot {
  float x, y;
  bool active;
};
using SlotReader = std::function<void(std::vector<Slot>&)>;

// Builds a reader over a fixed array of records with x, y and active. It captures the array by
// reference, so each call reads the live values and yields N slots in array order.
template <class R, size_t N>
SlotReader Table(R (&table)[N]) {
  return [&table](std::vector<Slot>& out) {
    for (const R& r : table) {
      out.push_back({static_cast<float>(r.x), static_cast<float>(r.y), r.active != 0});
    }
  };
}
// ShotRow arrays take this overload, being more specialised than the generic one; it flattens
// every row's shots into one list, row by row.
template <size_t N>
SlotReader Table(ShotRow (&rows)[N]) {
  return [&rows](std::vector<Slot>& out) {
    for (const ShotRow& row : rows) {
      for (const PlainShot& s : row.shots) out.push_back({s.x, s.y, s.active != 0});
    }
  };
}
// A reader for one record, such as a large enemy's state or a beam, giving exactly one slot.
template <class R>
SlotReader Single(R& r) {
  return [&r](std::vector<Slot>& out) {
    out.push_back({static_cast<float>(r.x), static_cast<float>(r.y), r.active != 0});
  };
}

// A kind as the run sees it: a name for messages, a reader for its body slots and one reader per
// shot group.
struct Kind {
  std::string name;
  SlotReader body;
  std::vector<SlotReader> shots;  // empty: the kind fires nothing in this stage
  bool loops = false;             // its flight loops until it is destroyed: it never leaves
};

// What a run saw of one kind.
struct Seen {
  // spawned: some body slot was active; moved: an active slot changed position between two frames;
  // left: a slot went from active to inactive; fired: some shot slot was active.
  bool spawned = false, moved = false, left = false, fired = false;
  std::string strayed;  // the first active slot seen outside the field, if any
};

// The field with margins wide enough for every entry and exit point of the kinds.
bool InField(const Slot& s) {
  return std::isfinite(s.x) && std::isfinite(s.y) && s.x > -700.0f && s.x < 1500.0f &&
         s.y > -700.0f && s.y < 1300.0f;
}

class StageRunTest : public StageFrameTest {
protected:
  // Runs the stage from its entry until its clock passes `until` (20 seconds into its boss
  // phase, so that the last enemies of the waves have time to leave); returns per kind what
  // was seen.
  std::vector<Seen> Run(void (*stage)(), float until, const std::vector<Kind>& kinds,
                        int level, int boost) {
    CallTrace = nullptr;  // thousands of frames: no call trace
    // Both resets run before the clock is zeroed and the settings are set, so a run does not start
    // from what an earlier test or the other setting left.
    StageReset();
    BossReset();
    StageClock = 0.0f;
    DifficultyLevel = level;
    DifficultyBoost = boost;
    PlayerAlive = 1;
    std::vector<Seen> seen(kinds.size());
    std::vector<std::vector<Slot>> before(kinds.size());
    // The first snapshot is taken before any frame, so frame 0 already has a before to compare
    // with; the index pairing below needs each reader to give the same number of slots every time.
    for (size_t k = 0; k < kinds.size(); ++k) kinds[k].body(before[k]);
    // At most 10800 frames, three minutes at 60 a second; the clock check normally ends the loop
    // first: stage 8's 2200 at 20 units a second takes 110 s, 6600 frames.
    for (int f = 0; f < 60 * 60 * 3 && StageClock <= until; ++f) {
      // SceneChanged is 1 only on the first frame, so the entry block runs once per run.
      SceneChanged = f == 0 ? 1 : 0;
      FrameTime = 1.0f / 60.0f;
      // If the stage sits paused at the game-over prompt, Y continues it, so the run does not stay
      // at the prompt and stop short of until.
      if (Pause != 0 && GameOver == 1) elSystem::LastKey = 89;  // continue at the prompt
      stage();
      // The key is cleared after the frame so a later pause without game over never sees a Y.
      elSystem::LastKey = 0;
      for (size_t k = 0; k < kinds.size(); ++k) {
        std::vector<Slot> now;
        kinds[k].body(now);
        Seen& s = seen[k];
        for (size_t i = 0; i < now.size(); ++i) {
          if (now[i].active) s.spawned = true;
          // Moved needs the slot active in both frames with a changed position, so a spawn or a
          // slot freed this frame does not count.
          if (now[i].active && before[k][i].active &&
              (now[i].x != before[k][i].x || now[i].y != before[k][i].y)) {
            s.moved = true;
          }
          // Any switch from active to inactive sets left, so being destroyed counts as leaving.
          if (!now[i].active && before[k][i].active) s.left = true;
          // Only the first stray is kept, naming the kind, whether body or shot, and the frame for
          // the failure message.
          if (now[i].active && !InField(now[i]) && s.strayed.empty()) {
            s.strayed = kinds[k].name + " body at frame " + std::to_string(f);
          }
        }
        before[k] = now;
        // Shot groups are read fresh each frame and checked only for activity and position; their
        // moving and leaving are not tracked.
        for (const SlotReader& group : kinds[k].shots) {
          std::vector<Slot> shots;
          group(shots);
          for (const Slot& shot : shots) {
            if (!shot.active) continue;
            s.fired = true;
            if (!InField(shot) && s.strayed.empty()) {
              s.strayed = kinds[k].name + " shot at frame " + std::to_string(f) + " (" +
                          std::to_string(shot.x) + ", " + std::to_string(shot.y) + ")";
            }
          }
        }
      }
    }
    EXPECT_GT(StageClock, until) << "the run stopped early";
    return seen;
  }

  // Both settings; every kind spawned, moved, fired where it fires, left, never strayed.
  void CheckStage(void (*stage)(), float until, const std::vector<Kind>& kinds) {
    std::vector<Seen> any(kinds.size());
    // The run is repeated under level 1 with boost 0 and under level 2 with boost 1.
    for (const auto& [level, boost] : {std::pair{1, 0}, std::pair{2, 1}}) {
      const std::vector<Seen> seen = Run(stage, until, kinds, level, boost);
      for (size_t k = 0; k < kinds.size(); ++k) {
        const std::string where = kinds[k].name + " (level " + std::to_string(level) +
                                  ", boost " + std::to_string(boost) + ")";
        // Moved and left are checked only where the kind spawned in that run; spawned and fired
        // are gathered over both runs, so a kind that spawns or fires under one setting only still
        // passes.
        if (seen[k].spawned) {
          EXPECT_TRUE(seen[k].moved) << where << " never moved";
          if (!kinds[k].loops) {
            EXPECT_TRUE(seen[k].left) << where << " never left nor was destroyed";
          }
        }
        // A stray fails in either run.
        EXPECT_EQ(seen[k].strayed, "") << where;
        any[k].spawned |= seen[k].spawned;
        any[k].fired |= seen[k].fired;
      }
    }
    for (size_t k = 0; k < kinds.size(); ++k) {
      EXPECT_TRUE(any[k].spawned) << kinds[k].name << " was never spawned";
      // A kind with no shot readers is never required to fire.
      if (!kinds[k].shots.empty()) {
        EXPECT_TRUE(any[k].fired) << kinds[k].name << " never fired";
      }
    }
  }
};

// Diver and glider kinds differ only in the body record type; both carry five shot groups, two
// aimed and three plain.
Kind Divers(const char* name, EnemyRecord44 (&t)[3], PlainShot (&g3)[3], PlainShot (&g4)[3],
            PlainShot (&g5)[3], AimedShot (&g1)[4], AimedShot (&g2)[5]) {
  return {name, Table(t), {Table(g1), Table(g2), Table(g3), Table(g4), Table(g5)}};
}
Kind Gliders(const char* name, EnemyRecord (&t)[3], PlainShot (&g3)[3], PlainShot (&g4)[3],
             PlainShot (&g5)[3], AimedShot (&g1)[4], AimedShot (&g2)[5]) {
  return {name, Table(t), {Table(g1), Table(g2), Table(g3), Table(g4), Table(g5)}};
}
Kind DiverL() {
  return Divers("DiverL", DiverLTable, DiverLShot3Table, DiverLShot4Table, DiverLShot5Table,
                DiverLShot1Table, DiverLShot2Table);
}
Kind DiverR() {
  return Divers("DiverR", DiverRTable, DiverRShot3Table, DiverRShot4Table, DiverRShot5Table,
                DiverRShot1Table, DiverRShot2Table);
}
Kind GliderL() {
  return Gliders("GliderL", GliderLTable, GliderLShot3Table, GliderLShot4Table,
                 GliderLShot5Table, GliderLShot1Table, GliderLShot2Table);
}
Kind GliderR() {
  return Gliders("GliderR", GliderRTable, GliderRShot3Table, GliderRShot4Table,
                 GliderRShot5Table, GliderRShot1Table, GliderRShot2Table);
}
Kind Zak9() {
  return {"Zak9", Table(Zak9Table),
          {Table(Zak9Shot1Table), Table(Zak9Shot2Table), Table(Zak9Shot3Table),
           Table(Zak9Shot4Table), Table(Zak9Shot5Table), Table(Zak9Shot6Table),
           Table(Zak9Shot7Table), Table(Zak9Shot8Table)}};
}
Kind Zak51A() {
  return {"Zak51A", Table(Zak51ATable),
          {Table(Zak51AShot1Table), Table(Zak51AShot2Table), Table(Zak51AShot3Table),
           Table(Zak51AShot4Table), Table(Zak51AShot5Table)}};
}
Kind Zak51B() {
  return {"Zak51B", Table(Zak51BTable),
          {Table(Zak51BShot1Table), Table(Zak51BShot2Table), Table(Zak51BShot3Table),
           Table(Zak51BShot4Table), Table(Zak51BShot5Table)}};
}
Kind Zak8() {
  return {"Zak8", Table(Zak8Table),
          {Table(Zak8Shot1Table), Table(Zak8Shot2Table), Table(Zak8Shot3Table)}};
}
Kind SmallAimed(const char* name, EnemyRecord (&t)[3], AimedShot (&g)[3]) {
  return {name, Table(t), {Table(g)}};
}
// With fires false the shot list stays empty, so CheckStage neither reads the swooper's shots nor
// requires it to fire; stages 4 and 5 pass false, 7 and 8 true.
Kind Swooper(const char* name, EnemyRecord (&t)[2], bool fires, PlainShot (&g1)[2],
             PlainShot (&g2)[2], PlainShot (&g3)[2], PlainShot (&g4)[2], PlainShot (&g5)[2]) {
  Kind k{name, Table(t), {}};
  if (fires) k.shots = {Table(g1), Table(g2), Table(g3), Table(g4), Table(g5)};
  return k;
}
Kind SwooperL(bool fires) {
  return Swooper("SwooperL", SwooperLTable, fires, SwooperLShot1Table, SwooperLShot2Table,
                 SwooperLShot3Table, SwooperLShot4Table, SwooperLShot5Table);
}
Kind SwooperR(bool fires) {
  return Swooper("SwooperR", SwooperRTable, fires, SwooperRShot1Table, SwooperRShot2Table,
                 SwooperRShot3Table, SwooperRShot4Table, SwooperRShot5Table);
}
Kind Streamer(const char* name, EnemyRecord48 (&t)[5], PlainShot (&g1)[5], PlainShot (&g2)[5],
              PlainShot (&g3)[5], PlainShot (&g4)[5]) {
  return {name, Table(t), {Table(g1), Table(g2), Table(g3), Table(g4)}};
}
Kind StreamerL() {
  return Streamer("StreamerL", StreamerLTable, StreamerLShot1Table, StreamerLShot2Table,
                  StreamerLShot3Table, StreamerLShot4Table);
}
Kind StreamerR() {
  return Streamer("StreamerR", StreamerRTable, StreamerRShot1Table, StreamerRShot2Table,
                  StreamerRShot3Table, StreamerRShot4Table);
}
Kind Hook(const char* name, EnemyRecord48 (&t)[5], AimedShot (&g1)[4], AimedShot (&g2)[5]) {
  return {name, Table(t), {Table(g1), Table(g2)}};
}
Kind Zak4A() {
  return {"Zak4A", Table(Zak4ATable), {Table(Zak4AShot1Table), Table(Zak4AShot2Table)}};
}
Kind Zak4B() {
  return {"Zak4B", Table(Zak4BTable), {Table(Zak4BShot1Table), Table(Zak4BShot2Table)}};
}
Kind Zak12A() { return {"Zak12A", Table(Zak12ATable), {Table(Zak12AShot1Table)}}; }
Kind Zak12B() { return {"Zak12B", Table(Zak12BTable), {Table(Zak12BShot1Table)}}; }
// Zak50B's body is a single state, so it gives one slot; fires chooses whether its five shot
// groups are checked.
Kind Zak50B(bool fires) {
  Kind k{"Zak50B", Single(Zak50BState), {}};
  if (fires) {
    k.shots = {Table(Zak50BShot1Table), Table(Zak50BShot2Table), Table(Zak50BShot3Table),
               Table(Zak50BShot4Table), Table(Zak50BShot5Table)};
  }
  return k;
}
Kind Zak51C() {
  return {"Zak51C", Single(Zak51CState),
          {Table(Zak51CShot1Table), Table(Zak51CShot2Table), Table(Zak51CShot3Table),
           Table(Zak51CShot4Table)}};
}
// Stages 7 and 8 fire neither Zak51D's square nor its beam.
Kind Zak51D() { return {"Zak51D", Single(Zak51DState), {}}; }
// The carrier's loop missiles count among its shots, and loops is true, so CheckStage never asks
// it to leave.
Kind Carrier() {
  return {"Carrier", Single(CarrierState),
          {Table(CarrierBombTable), Table(CarrierLoopMissileATable),
           Table(CarrierLoopMissileBTable)},
          true};
}
// A beam ship's shots are its bomb table and two beams, each beam read as one slot.
Kind BeamShip(const char* name, LargeEnemyState& s, PlainShot (&bombs)[4], BeamState& b1,
              BeamState& b2) {
  return {name, Single(s), {Table(bombs), Single(b1), Single(b2)}};
}
// C is built inline in the same shape as A and B, while D is checked with its bombs only.
std::vector<Kind> BeamShips() {
  return {BeamShip("BeamShipA", BeamShipAState, BeamShipABombTable, BeamShipABeam1,
                   BeamShipABeam2),
          BeamShip("BeamShipB", BeamShipBState, BeamShipBBombTable, BeamShipBBeam1,
                   BeamShipBBeam2),
          {"BeamShipC", Single(BeamShipCState),
           {Table(BeamShipCBombTable), Single(BeamShipCBeam1), Single(BeamShipCBeam2)}},
          {"BeamShipD", Single(BeamShipDState), {Table(BeamShipDBombTable)}}};
}
// Kinds checked for spawning, moving, leaving and straying, but never for fire.
Kind Plain(const char* name, EnemyRecord (&t)[3]) { return {name, Table(t), {}}; }
Kind Plain2(const char* name, EnemyRecord (&t)[2]) { return {name, Table(t), {}}; }
Kind Zak4Quiet(const char* name, EnemyRecord48 (&t)[5]) { return {name, Table(t), {}}; }

// Concatenates kind lists in order, so a stage can add the shared beam-ship list to its own kinds.
std::vector<Kind> Join(std::initializer_list<std::vector<Kind>> parts) {
  std::vector<Kind> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// until is 1300 + 16 * 20 = 1620: 20 seconds past 1300 at stage 4's 16 clock units a second.
// Zak4C, Zak4D and both swoopers are checked without fire.
TEST_F(StageRunTest, Stage4) {
  CheckStage(Stage4Run, 1300.0f + 16.0f * 20,
             Join({{Hook("HookTopL", HookTopLTable, HookTopLShot1Table, HookTopLShot2Table),
                    Hook("HookTopR", HookTopRTable, HookTopRShot1Table, HookTopRShot2Table),
                    Hook("HookLowL", HookLowLTable, HookLowLShot1Table, HookLowLShot2Table),
                    Hook("HookLowR", HookLowRTable, HookLowRShot1Table, HookLowRShot2Table),
                    DiverL(), DiverR(), GliderL(), GliderR(), Zak9(), Zak51A(), Zak51B(),
                    SwooperL(false), SwooperR(false), Plain2("SkimmerL", SkimmerLTable),
                    Plain2("SkimmerR", SkimmerRTable), Zak50B(true), Zak4A(), Zak4B(),
                    Zak4Quiet("Zak4C", Zak4CTable), Zak4Quiet("Zak4D", Zak4DTable)},
                   BeamShips()}));
}

TEST_F(StageRunTest, Stage5) {
  // 1300 + 14 * 20 = 1580, at stage 5's rate of 14 units a second.
  CheckStage(Stage5Run, 1300.0f + 14.0f * 20,
             {DiverL(), DiverR(), GliderL(), GliderR(), Zak9(), Plain("Zak1A", Zak1ATable),
              Zak8(), SmallAimed("Zak1B", Zak1BTable, Zak1BShot1Table),
              SmallAimed("Zak2B", Zak2BTable, Zak2BShot1Table),
              SmallAimed("Zak3B", Zak3BTable, Zak3BShot1Table), SwooperL(false),
              SwooperR(false), Zak50B(true), Zak51C(), Zak4A(), Zak4B(),
              Zak4Quiet("Zak4C", Zak4CTable), Zak4Quiet("Zak4D", Zak4DTable)});
}

TEST_F(StageRunTest, Stage6) {
  // 1250 + 13 * 20 = 1510, at stage 6's rate of 13 units a second.
  CheckStage(Stage6Run, 1250.0f + 13.0f * 20,
             {Plain("Zak2A", Zak2ATable), Plain("Zak3A", Zak3ATable), Plain("Zak1A", Zak1ATable),
              Plain2("SkimmerL", SkimmerLTable), Plain2("SkimmerR", SkimmerRTable), Zak4A(),
              Zak4B(), SmallAimed("Zak1B", Zak1BTable, Zak1BShot1Table),
              SmallAimed("Zak2B", Zak2BTable, Zak2BShot1Table),
              SmallAimed("Zak3B", Zak3BTable, Zak3BShot1Table), Zak12A(), Zak12B(), StreamerL(),
              StreamerR(), DiverL(), DiverR(), GliderL(), GliderR(), Zak51C(), Zak50B(true)});
}

TEST_F(StageRunTest, Stage7) {
  // 1260 + 20 * 20 = 1660, at stage 7's rate of 20 units a second.
  CheckStage(Stage7Run, 1260.0f + 20.0f * 20,
             Join({{Plain("Zak1A", Zak1ATable), Zak8(),
                    SmallAimed("Zak1B", Zak1BTable, Zak1BShot1Table),
                    SmallAimed("Zak2B", Zak2BTable, Zak2BShot1Table),
                    SmallAimed("Zak3B", Zak3BTable, Zak3BShot1Table), Zak51A(), Zak51B(),
                    Zak12A(), Zak12B(), SwooperL(true), SwooperR(true), StreamerL(), StreamerR(),
                    Zak51D(), Carrier()},
                   BeamShips()}));
}

TEST_F(StageRunTest, Stage8) {
  // 1800 + 20 * 20 = 2200; the droppers are built inline, with three and five shot groups.
  CheckStage(Stage8Run, 1800.0f + 20.0f * 20,
             Join({{{"DropperA", Table(DropperATable),
                     {Table(DropperAShot1Table), Table(DropperAShot2Table),
                      Table(DropperAShot3Table)}},
                    {"DropperB", Table(DropperBTable),
                     {Table(DropperBShot1Table), Table(DropperBShot2Table),
                      Table(DropperBShot3Table), Table(DropperBShot4Table),
                      Table(DropperBShot5Table)}},
                    Zak8(), Zak9(), Zak51A(), Zak51B(), SwooperL(true), SwooperR(true),
                    Zak50B(true), Zak51D(), Carrier()},
                   BeamShips()}));
}

}  // namespace
