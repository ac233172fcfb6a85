/*
 * Declares the ship drawers used by the picture list. FighterStyle holds the colours, fin shape
 * and gun flag passed to DrawFighter, with enemy-palette defaults, so a style sets only the fields
 * it changes. DrawPlayerShip's offset and scale have defaults, so it can be called with a canvas
 * alone.
 */
#pragma once
#include "art.h"

namespace assetgen {

struct FighterStyle {
  Col hull = pal::kEnemyHull;
  Col accent = pal::kEnemyAccent;
  Col eye = pal::kEnemyEye;
  Col engine = Hex(0xB060FF);
  int finShape = 0;
  bool guns = false;
};

void DrawPlayerShip(Canvas& c, float ox = 0, float oy = 0, float s = 1);
void DrawFighter(Canvas& c, float x, float y, float w, float h, const FighterStyle& s);
void Turret(Canvas& c, float mx, float my, float size, Col col);
void Port(Canvas& c, float x, float y, float rx, float ry, Col glow);
void DrawZak4(Canvas& c);
void DrawZak12(Canvas& c);
void DrawZak50(Canvas& c);
void DrawZak51(Canvas& c);
void DrawCarrier(Canvas& c, int w, int h, Col tint);
void DrawZak54(Canvas& c);
void DrawPod(Canvas& c, int variant);
void DrawPower(Canvas& c);
void DrawBoss1(Canvas& c);
void DrawBoss2(Canvas& c);
void DrawBoss3(Canvas& c);
}  // namespace assetgen
