#pragma once
#include <cstdint>

// The ship's launch intro: a picture that rises from the bottom of the screen and, while it
// passes the top, holds the ship at its start point. Nothing calls it yet; it is ready for a
// stage that gives the player the intro. Its records (ShipIntroRight, ShipIntroLeft) are
// parked by NewGameReset.

// The two launch pictures (one per facing). No code loads them: they stay 0 and draw from
// object slot 0.
inline int32_t ShipIntroRightPicture = 0;
inline int32_t ShipIntroLeftPicture = 0;

// One frame of the intro for the current Facing (1 right, 2 left; any other facing has no
// intro and draws nothing).
void ShipIntroDraw();
// Plays BlastSound on its next mix; the argument is not used.
void BlastSoundPlay(int n);
