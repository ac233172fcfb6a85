#pragma once
// DiverL and DiverR, GliderL and GliderR: the lockable small kinds of the narrow field (540 by
// 480 at the screen's top-left corner, the same in both builds), with their tables, markers
// and shot groups. The divers own two volleys (groups 1 and 2), three falling groups (3 to 5)
// and a timed fan (6); the gliders two volleys and three falling groups. Operations take one
// integer they ignore; Hit takes the slot index and ignores one outside the table.
#include <cstdint>

#include "enemies/records.h"

// Picture handles that no code stores: they stay 0 and draw from object slot 0.
inline int32_t DiverPicture = 0;   // body of both divers, 80x80
inline int32_t GliderPicture = 0;  // body of both gliders, 80x60

// DiverL and DiverR.
inline EnemyRecord44 DiverLTable[3];
inline LockMarker DiverLMarkers[3];
inline AimedShot DiverLShot1Table[4];
inline AimedShot DiverLShot2Table[5];
inline PlainShot DiverLShot3Table[3];
inline PlainShot DiverLShot4Table[3];
inline PlainShot DiverLShot5Table[3];
inline TimedAimedShot DiverLShot6Table[25];
inline EnemyRecord44 DiverRTable[3];
inline LockMarker DiverRMarkers[3];
inline AimedShot DiverRShot1Table[4];
inline AimedShot DiverRShot2Table[5];
inline PlainShot DiverRShot3Table[3];
inline PlainShot DiverRShot4Table[3];
inline PlainShot DiverRShot5Table[3];
inline TimedAimedShot DiverRShot6Table[25];

// GliderL and GliderR.
inline EnemyRecord GliderLTable[3];
inline LockMarker GliderLMarkers[3];
inline AimedShot GliderLShot1Table[4];
inline AimedShot GliderLShot2Table[5];
inline PlainShot GliderLShot3Table[3];
inline PlainShot GliderLShot4Table[3];
inline PlainShot GliderLShot5Table[3];
inline EnemyRecord GliderRTable[3];
inline LockMarker GliderRMarkers[3];
inline AimedShot GliderRShot1Table[4];
inline AimedShot GliderRShot2Table[5];
inline PlainShot GliderRShot3Table[3];
inline PlainShot GliderRShot4Table[3];
inline PlainShot GliderRShot5Table[3];

// ---------------------------------------------------------------- operations

void DiverLSpawn(int);
void DiverLMove(int);
void DiverLDraw(int);
void DiverLHit(int slot);
void DiverLShot1Fire(int);
void DiverLShot1Move(int);
void DiverLShot1Draw(int);
void DiverLShot2Fire(int);
void DiverLShot2Move(int);
void DiverLShot2Draw(int);
void DiverLShot3Fire(int);
void DiverLShot3Move(int);
void DiverLShot3Draw(int);
void DiverLShot4Fire(int);
void DiverLShot4Move(int);
void DiverLShot4Draw(int);
void DiverLShot5Fire(int);
void DiverLShot5Move(int);
void DiverLShot5Draw(int);
void DiverLShot6Fire(int);
void DiverLShot6Move(int);
void DiverLShot6Draw(int);

void DiverRSpawn(int);
void DiverRMove(int);
void DiverRDraw(int);
void DiverRHit(int slot);
void DiverRShot1Fire(int);
void DiverRShot1Move(int);
void DiverRShot1Draw(int);
void DiverRShot2Fire(int);
void DiverRShot2Move(int);
void DiverRShot2Draw(int);
void DiverRShot3Fire(int);
void DiverRShot3Move(int);
void DiverRShot3Draw(int);
void DiverRShot4Fire(int);
void DiverRShot4Move(int);
void DiverRShot4Draw(int);
void DiverRShot5Fire(int);
void DiverRShot5Move(int);
void DiverRShot5Draw(int);
void DiverRShot6Fire(int);
void DiverRShot6Move(int);
void DiverRShot6Draw(int);

void GliderLSpawn(int);
void GliderLMove(int);
void GliderLDraw(int);
void GliderLHit(int slot);
void GliderLShot1Fire(int);
void GliderLShot1Move(int);
void GliderLShot1Draw(int);
void GliderLShot2Fire(int);
void GliderLShot2Move(int);
void GliderLShot2Draw(int);
void GliderLShot3Fire(int);
void GliderLShot3Move(int);
void GliderLShot3Draw(int);
void GliderLShot4Fire(int);
void GliderLShot4Move(int);
void GliderLShot4Draw(int);
void GliderLShot5Fire(int);
void GliderLShot5Move(int);
void GliderLShot5Draw(int);

void GliderRSpawn(int);
void GliderRMove(int);
void GliderRDraw(int);
void GliderRHit(int slot);
void GliderRShot1Fire(int);
void GliderRShot1Move(int);
void GliderRShot1Draw(int);
void GliderRShot2Fire(int);
void GliderRShot2Move(int);
void GliderRShot2Draw(int);
void GliderRShot3Fire(int);
void GliderRShot3Move(int);
void GliderRShot3Draw(int);
void GliderRShot4Fire(int);
void GliderRShot4Move(int);
void GliderRShot4Draw(int);
void GliderRShot5Fire(int);
void GliderRShot5Move(int);
void GliderRShot5Draw(int);
