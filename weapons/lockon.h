#pragma once
// The lock-on lightning weapon: the sight above the ship, the acquisition that locks the
// markers of the enemies and end bosses under it, the boss marker sets and their lock setters,
// and the homing bolts that fly at locked markers with a jagged lightning from the ship.
// Nothing in play arms it (no code calls the sight, the acquisitions or a launch); the stage
// scripts still run the bolt draws and flights every frame, and they find idle bolts. The
// markers of the lockable enemy kinds live with the kinds (enemies/enemies.h).
#include <cstdint>

#include "enemies/records.h"  // LockMarker
#include "weapons/weapons.h"  // LockOnBolt, the bolt tables, LockSight

// Marker sets of the end bosses, set A and set B each.
inline LockMarker Boss1MarkersA[3];
inline LockMarker Boss1MarkersB[3];
inline LockMarker Boss2MarkersA[3];
inline LockMarker Boss2MarkersB[3];
inline LockMarker Boss3MarkersA[5];
inline LockMarker Boss3MarkersB[5];
inline LockMarker Boss4MarkersA[3];
inline LockMarker Boss4MarkersB[3];
inline LockMarker Boss5MarkersA[5];
inline LockMarker Boss5MarkersB[5];
inline LockMarker Boss6MarkersA[9];
inline LockMarker Boss6MarkersB[9];
inline LockMarker Boss7MarkersA[5];
inline LockMarker Boss7MarkersB[5];
inline LockMarker Boss8MarkersA[5];
inline LockMarker Boss8MarkersB[5];
inline LockMarker SpareAMarkers[3];  // no kind uses them and no reset touches them
inline LockMarker SpareBMarkers[3];

// The sight, every marker of the kinds and bosses and every bolt back to its free state (a
// stage reset).
void LockOnReset();

// The 300x240 sight's picture. No code loads it, so it stays 0 and draws from object slot 0.
inline int32_t LockSightPicture = 0;

// ---------------------------------------------------------------- sight and acquisition
// Nothing in play calls these: no marker is ever locked by the weapon and no bolt flies.

// Draws the sight above the ship and records its corner in LockSight.
void LockOnSightDraw();
// Locks the marker of every slot of the twelve lockable kinds that lies inside the sight.
void LockOnAcquire();
// Locks and places both marker sets of every end boss whose box holds the sight's centre.
void BossLockOnAcquire();

// Lock setters of the kinds (and of the two spare marker tables): marker i is locked.
void Zak2ALockMark(int i);
void Zak3ALockMark(int i);
void DiverLLockMark(int i);
void DiverRLockMark(int i);
void GliderLLockMark(int i);
void GliderRLockMark(int i);
void SwooperLLockMark(int i);
void SwooperRLockMark(int i);
void Zak4ALockMark(int i);
void Zak4BLockMark(int i);
void Zak4CLockMark(int i);
void Zak4DLockMark(int i);
void SpareALockMark(int i);
void SpareBLockMark(int i);

// Lock setters of the end bosses, one per marker set: an unlocked marker i is locked and the
// set's markers are placed on the boss.
void Boss1LockMarkA(int i);
void Boss1LockMarkB(int i);
void Boss2LockMarkA(int i);
void Boss2LockMarkB(int i);
void Boss3LockMarkA(int i);
void Boss3LockMarkB(int i);
void Boss4LockMarkA(int i);
void Boss4LockMarkB(int i);
void Boss5LockMarkA(int i);
void Boss5LockMarkB(int i);
void Boss6LockMarkA(int i);
void Boss6LockMarkB(int i);
void Boss7LockMarkA(int i);
void Boss7LockMarkB(int i);
void Boss8LockMarkA(int i);
void Boss8LockMarkB(int i);

// ---------------------------------------------------------------- bolts
// Each takes one integer it ignores. Launch starts a bolt at every locked marker (nothing in
// play calls it); Move flies, drops and lands the bolts and Draw draws their lightning: the
// stage scripts call both every frame.
void Zak2ALockOnLaunch(int);
void Zak2ALockOnMove(int);
void Zak2ALockOnDraw(int);
void Zak3ALockOnLaunch(int);
void Zak3ALockOnMove(int);
void Zak3ALockOnDraw(int);
void DiverLLockOnLaunch(int);
void DiverLLockOnMove(int);
void DiverLLockOnDraw(int);
void DiverRLockOnLaunch(int);
void DiverRLockOnMove(int);
void DiverRLockOnDraw(int);
void GliderLLockOnLaunch(int);
void GliderLLockOnMove(int);
void GliderLLockOnDraw(int);
void GliderRLockOnLaunch(int);
void GliderRLockOnMove(int);
void GliderRLockOnDraw(int);
void SwooperLLockOnLaunch(int);
void SwooperLLockOnMove(int);
void SwooperLLockOnDraw(int);
void SwooperRLockOnLaunch(int);
void SwooperRLockOnMove(int);
void SwooperRLockOnDraw(int);
void Zak4ALockOnLaunch(int);
void Zak4ALockOnMove(int);
void Zak4ALockOnDraw(int);
void Zak4BLockOnLaunch(int);
void Zak4BLockOnMove(int);
void Zak4BLockOnDraw(int);
void Zak4CLockOnLaunch(int);
void Zak4CLockOnMove(int);
void Zak4CLockOnDraw(int);
void Zak4DLockOnLaunch(int);
void Zak4DLockOnMove(int);
void Zak4DLockOnDraw(int);
void Boss1LockOnLaunchA(int);
void Boss1LockOnMoveA(int);
void Boss1LockOnDrawA(int);
void Boss1LockOnLaunchB(int);
void Boss1LockOnMoveB(int);
void Boss1LockOnDrawB(int);
void Boss2LockOnLaunchA(int);
void Boss2LockOnMoveA(int);
void Boss2LockOnDrawA(int);
void Boss2LockOnLaunchB(int);
void Boss2LockOnMoveB(int);
void Boss2LockOnDrawB(int);
void Boss3LockOnLaunchA(int);
void Boss3LockOnMoveA(int);
void Boss3LockOnDrawA(int);
void Boss3LockOnLaunchB(int);
void Boss3LockOnMoveB(int);
void Boss3LockOnDrawB(int);
void Boss4LockOnLaunchA(int);
void Boss4LockOnMoveA(int);
void Boss4LockOnDrawA(int);
void Boss4LockOnLaunchB(int);
void Boss4LockOnMoveB(int);
void Boss4LockOnDrawB(int);
void Boss5LockOnLaunchA(int);
void Boss5LockOnMoveA(int);
void Boss5LockOnDrawA(int);
void Boss5LockOnLaunchB(int);
void Boss5LockOnMoveB(int);
void Boss5LockOnDrawB(int);
void Boss6LockOnLaunchA(int);
void Boss6LockOnMoveA(int);
void Boss6LockOnDrawA(int);
void Boss6LockOnLaunchB(int);
void Boss6LockOnMoveB(int);
void Boss6LockOnDrawB(int);
void Boss7LockOnLaunchA(int);
void Boss7LockOnMoveA(int);
void Boss7LockOnDrawA(int);
void Boss7LockOnLaunchB(int);
void Boss7LockOnMoveB(int);
void Boss7LockOnDrawB(int);
void Boss8LockOnLaunchA(int);
void Boss8LockOnMoveA(int);
void Boss8LockOnDrawA(int);
void Boss8LockOnLaunchB(int);
void Boss8LockOnMoveB(int);
void Boss8LockOnDrawB(int);
