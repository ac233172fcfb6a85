/*
 * Declares the drawers for backgrounds, title, menus, HUD and digits; each takes only a canvas, so
 * the picture list sets its size.
 */
#pragma once
#include "art.h"

namespace assetgen {
void DrawBack1(Canvas& c);
void DrawBack2(Canvas& c);
void DrawBack1U(Canvas& c);
void DrawTitle(Canvas& c);
void DrawLevel(Canvas& c);
void DrawContinue(Canvas& c);
void DrawGreeting(Canvas& c);
void DrawEnding(Canvas& c);
void DrawEmblem(Canvas& c);
void DrawHudSheet(Canvas& c);
void DrawBigDigits(Canvas& c);
}  // namespace assetgen
