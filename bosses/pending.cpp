// Empty bodies of the boss operations whose behaviour comes with later work. When a boss or
// a weapon family gets its real code, its lines here are removed; this file then shrinks to
// nothing.
#include "bosses/bosses.h"

void Boss1Hit() {}
void Boss2Hit() {}
void Boss3Hit() {}
void Boss4Hit() {}
void Boss5Hit() {}
void Boss6Hit() {}
void Boss7Hit() {}
void Boss8Hit() {}
void Boss1Script() {}
void Boss1Draw() {}
void Boss1Defeat() {}
void Boss1CannonStep() {}
void Boss1Fan5ALaunch(int) {}
void Boss1Fan5AMove(int) {}
void Boss1Fan5ADraw(int) {}
void Boss1Fan5BLaunch(int) {}
void Boss1Fan5BMove(int) {}
void Boss1Fan5BDraw(int) {}
void Boss1Fan7Launch(int) {}
void Boss1Fan7Move(int) {}
void Boss1Fan7Draw(int) {}
void Boss1MuzzleLaunch(int) {}
void Boss1MuzzleMove(int) {}
void Boss1MuzzleDraw(int) {}
void Boss1Aimed5AMove(int) {}
void Boss1Aimed5ADraw(int) {}
void Boss1Aimed5BMove(int) {}
void Boss1Aimed5BDraw(int) {}
void Boss2Script() {}
void Boss2Draw() {}
void Boss2Defeat() {}
void Boss3Script() {}
void Boss3Draw() {}
void Boss3Defeat() {}
void Boss3Fan5AMove(int) {}
void Boss3Fan5ADraw(int) {}
void Boss3Fan5BMove(int) {}
void Boss3Fan5BDraw(int) {}
void Boss3Fan5CMove(int) {}
void Boss3Fan5CDraw(int) {}
void Boss3Fan7ALaunch(int) {}
void Boss3Fan7AMove(int) {}
void Boss3Fan7ADraw(int) {}
void Boss3Fan7BLaunch(int) {}
void Boss3Fan7BMove(int) {}
void Boss3Fan7BDraw(int) {}
void Boss3Fan7CLaunch(int) {}
void Boss3Fan7CMove(int) {}
void Boss3Fan7CDraw(int) {}
void Boss3Ring20Launch(int) {}
void Boss3Ring20Move(int) {}
void Boss3Ring20Draw(int) {}
