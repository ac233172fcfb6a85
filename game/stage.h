#pragma once
// The stage frame: what every stage script shares (entry, pause and continue, music start,
// present and the calls after it), the passes of moves and draws that several stages run in
// the same order, the window tests of the timelines and the escort schedules of the carriers.
// The stage scripts themselves are Stage1Run..Stage8Run (declared in game/game.h).
#include <cstdint>
#include <ctime>

#include "enemies/enemies.h"
#include "game/trace.h"

// Frames since the stage (or the ending) started; 0 after StageReset.
inline int32_t StageFrameCounter = 0;
constexpr int32_t StageFrameCounterWrap = 10009999;

// The calendar clock the random source is seeded from, at start-up and by StageReset; tests
// and replays set a fixed one.
inline std::time_t (*StageResetClock)() = nullptr;

// A call of the stage frame: reports the callee's name to the call trace, then calls it.
#define STAGE_CALL(fn, ...) (TraceCall(#fn), fn(__VA_ARGS__))

// Spawn windows and boss phases are open intervals of a clock.
constexpr bool Inside(float clock, float low, float high) { return low < clock && clock < high; }
// Power-up windows and the forced boss end are closed intervals of a clock.
constexpr bool Within(float clock, float low, float high) { return low <= clock && clock <= high; }
// The power-up carrier's spawn windows of stages 2 to 8.
constexpr bool LaterPowerCarrierWindow(float t) {
  return Within(t, 20, 50) || Within(t, 300, 350) || Within(t, 500, 550) || Within(t, 800, 850) ||
         Within(t, 1000, 1050);
}
// Attack-schedule windows are inclusive ranges of a frame counter.
constexpr bool InCount(int32_t counter, int32_t low, int32_t high) {
  return low <= counter && counter <= high;
}

// The frame's opening for stages 2 and 3: a scene entry sets IntroFlag; while paused, only
// the continue check runs. Returns false when the frame ends here because the game is paused.
bool StageEnterOrPause();
// While paused, 'Y' at the continue prompt continues in place, with `bombs` bombs: five in
// every stage but stage 7, which gives 3.
constexpr int32_t ContinueBombs = 5;
void StageContinueCheck(int32_t bombs = ContinueBombs);
// The frame's opening for stages 4 to 8: a scene entry starts the stage's music (none for
// stage 8: nullptr) and sets IntroFlag; while paused, only the continue check runs. Returns
// false when the frame ends here because the game is paused.
bool NarrowStageEnterOrPause(const char* midiFile, int32_t continueBombs);
// The clear and the clock of stages 4 to 8: elDraw::Clear, StageClock += rate x FrameTime,
// and IntroFlag falls once the clock reaches 16.
void StageClearAndClock(float rate);
// Counts the frame and starts the stage's music (looping) on its first frame.
void StageMusicStep(const char* midiFile);
// The background and the bomb: the star field (80 stars), the stage's middle layer and the
// upper layer, or with the simple background the star field alone with `simpleStars` stars;
// then the bomb's fragments.
void StageBackground(void (*middleLayer)(), const char* middleName, int simpleStars);
// The end of the drawing: HUD, time-up banner, game-over check, then the present.
void StagePresent();
// After the present, up to the lock-on flights: PlayerMove, the bomb sequence while a bomb
// runs (stage 1 also requires BombReadyA 0), BombHitCheck, ShotHitCheck.
void StageAfterPresent(bool bombNeedsReadyA);
// The lightning draws and the bolt flights of the ten lockable kinds after Zak2A and Zak3A
// (stages 2 and 3 start their lists with DiverL).
void KindLockOnDraws();
void KindLockOnMoves();
// The same for the first six of them, the narrow-field kinds DiverL to SwooperR (stages 7
// and 8 stop there).
void NarrowLockOnDraws();
void NarrowLockOnMoves();

// ---- the passes the stage scripts share (game/stage_passes.cpp) ----
// Each runs the moves and draws of one family in a fixed order.
void Zak7Pass();             // Zak7A, Zak7B
void Zak4Pass();             // Zak4A to Zak4D
void Zak12Pass();            // Zak12A to Zak12D
void CarrierPass();          // the Carrier's loop missiles A and B, then the Carrier
void CarrierVariantsPass();  // CarrierB to CarrierD
void Zak50Pass();            // Zak50A, Zak50B
void Zak51Pass();            // Zak51C's laser and body, Zak51D's laser and body (moved twice)
void BeamShipBeamsPass();    // both beams of BeamShipA to BeamShipC
void BeamShipsPass();        // BeamShipA to BeamShipC
void SmallKindShotsPass();   // the shots of Zak7A, Zak7B, Zak1B, Zak2B, Zak3B
void Zak12ShotsPass();       // the shots of Zak12A to Zak12D
void Zak4ShotsPass();        // both volleys of Zak4A and Zak4B
void StreamerShotsPass();    // shot groups 1 to 4 of StreamerL, then of StreamerR
// The passes of the stages of the narrow field (4 to 8).
void HookVolleysPass();      // both volleys of HookTopL, HookTopR, HookLowL, HookLowR
void GunshipShotsPass();     // Zak50B's groups (by the boost), then Zak51C's pairs 1 and 2
void DiverGliderShotsPass(); // groups 3 to 5 of DiverL, DiverR, GliderL, GliderR
void Zak9DropsPass();        // Zak9's groups 1 to 5
void Zak9RowsPass();         // Zak9's groups 6 to 10
void Zak51ABShotsPass();     // groups 1 to 5 of Zak51A, then of Zak51B
void SwooperShotsPass();     // groups 1 to 5 of SwooperL, then of SwooperR
void Zak8ShotsPass();        // Zak8's groups 1 to 3
// Passes with their spawn windows, which each stage gives: Zak4A to Zak4D, each moved and
// drawn and then released while its window holds; Zak51A then Zak51B, each moved and drawn
// and then, while the window holds, spawned with groups 1 to 5 fired.
void Zak4WavesPass(bool windowA, bool windowB, bool windowC, bool windowD);
void Zak51ABPass(bool window);
// The diver and the glider waves of stages 5 and 6: moved and drawn, and in their windows
// spawned with the groups that DifficultyBoost chooses.
void DiverWaveStage56(float clock);
void GliderWaveStage56(float clock);
// The power-up carrier as stages 3 to 8 run it: Draw, Move, then Spawn in its windows.
void PowerCarrierPass();

// An escort schedule of a carrier: while the carrier is not destroyed and 20 < hp < 250,
// schedule += 1 and the launcher runs while the schedule lies in one of the windows; a
// schedule of wrapFrom or more then becomes 9.
struct ScheduleWindow {
  int32_t low, high;
};
template <int N>
void CarrierEscortSchedule(LargeEnemyState& carrier, const ScheduleWindow (&windows)[N],
                           int32_t wrapFrom, void (*launch)(), const char* launchName) {
  if (carrier.exploding > 0 || !(20.0f < carrier.hp && carrier.hp < 250.0f)) return;
  carrier.schedule += 1;
  for (const ScheduleWindow& w : windows) {
    if (InCount(carrier.schedule, w.low, w.high)) {
      TraceCall(launchName);
      launch();
    }
  }
  if (carrier.schedule >= wrapFrom) carrier.schedule = 9;
}

// The escort windows of the carriers.
inline constexpr ScheduleWindow CarrierEscortWindows[] = {
    {10, 20}, {100, 110}, {250, 270}, {320, 350}, {500, 550}, {650, 700}, {900, 1000}, {1200, 1400}};
inline constexpr ScheduleWindow CarrierBEscortWindows[] = {
    {10, 20}, {100, 110}, {250, 270}, {320, 350}, {500, 550}, {650, 700}, {900, 1000}, {1200, 1400}};
inline constexpr ScheduleWindow CarrierCDEscortWindows[] = {
    {10, 90}, {100, 110}, {250, 270}, {320, 350}, {500, 550}, {650, 700}, {900, 1000}, {1200, 1400}};
// Stage 3's schedule of the stage-1 Carrier, which stage 3 never spawns.
inline constexpr ScheduleWindow CarrierStage3Windows[] = {{10, 20}, {100, 110}, {250, 270}};
