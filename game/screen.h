#pragma once
// Every constant that differs between the 800x600 full-screen build and the 800x480
// windowed build lives here; the game480 build defines TVX_SCREEN_480.

namespace screen {

#if defined(TVX_SCREEN_480)
constexpr bool Is480 = true;
constexpr int Height = 480;
constexpr int PlayTop = 0;       // first row of the play field
constexpr int PlayBottom = 480;  // row below the play field
constexpr bool FullScreen = false;
constexpr int YShift = -60;      // most screen y positions move up by this much
#else
constexpr bool Is480 = false;
constexpr int Height = 600;
constexpr int PlayTop = 60;
constexpr int PlayBottom = 540;
constexpr bool FullScreen = true;
constexpr int YShift = 0;
#endif

constexpr int Width = 800;
constexpr int PlayLeft = 0;
constexpr int PlayRight = 800;

}  // namespace screen
