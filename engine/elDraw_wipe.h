#pragma once
#include <cstdint>

// Clip wipes: the play area opened or closed by one of nine patterns over several frames.
namespace elDraw {

// WipeState and SavedPlayArea live with PlayArea (elDraw_screen.h):
// WipeState 0 idle or opened, -1 closed, 1 opening, 2 closing.
inline int32_t WipeMode = 0;     // 0: the running wipe opens, otherwise it closes
inline int32_t WipePattern = 0;  // 1..9
inline float WipeSpeed = 0.0f;   // pixels per second
inline int32_t WipeBand = 0;     // width of the centre band of patterns 8 and 9
inline int32_t WipeOpened = 0;   // 1 once an opening wipe has finished
inline int32_t WipeClosed = 0;   // 1 once a closing wipe has finished

// Starts a wipe (pattern 0: a random one of 1..9; others outside 1..9 are brought into
// range; a negative band counts as 0). 0 when a wipe is running, else 1.
int StartWipe(int closing, int pattern, float speed, int band);
// Collapses the play area at once (WipeState -1).
void CloseWipe();
// Moves the edges by one frame's step; 0 when no wipe runs, else 1.
int StepWipe();

}  // namespace elDraw
