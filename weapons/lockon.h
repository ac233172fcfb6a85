#pragma once
// The lock-on lightning weapon: the boss marker sets and the per-frame operations. Nothing in
// play launches a bolt; the stage scripts still run the bolt draws and flights every frame.
// The markers of the lockable enemy kinds live with the kinds (enemies/enemies.h).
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

// The lightning draws and bolt flights the stage scripts call (one ignored integer each).
void Zak2ALockOnDraw(int);
void Zak2ALockOnMove(int);
void Zak3ALockOnDraw(int);
void Zak3ALockOnMove(int);
void DiverLLockOnDraw(int);
void DiverLLockOnMove(int);
void DiverRLockOnDraw(int);
void DiverRLockOnMove(int);
void GliderLLockOnDraw(int);
void GliderLLockOnMove(int);
void GliderRLockOnDraw(int);
void GliderRLockOnMove(int);
void SwooperLLockOnDraw(int);
void SwooperLLockOnMove(int);
void SwooperRLockOnDraw(int);
void SwooperRLockOnMove(int);
void Zak4ALockOnDraw(int);
void Zak4ALockOnMove(int);
void Zak4BLockOnDraw(int);
void Zak4BLockOnMove(int);
void Zak4CLockOnDraw(int);
void Zak4CLockOnMove(int);
void Zak4DLockOnDraw(int);
void Zak4DLockOnMove(int);
void Boss1LockOnDrawA(int);
void Boss1LockOnDrawB(int);
void Boss1LockOnMoveA(int);
void Boss1LockOnMoveB(int);
void Boss2LockOnDrawA(int);
void Boss2LockOnDrawB(int);
void Boss2LockOnMoveA(int);
void Boss2LockOnMoveB(int);
void Boss3LockOnMoveA(int);
void Boss3LockOnMoveB(int);
