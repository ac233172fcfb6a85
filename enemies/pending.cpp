// Empty bodies of the enemy operations whose behaviour comes with later work. When a kind
// gets its real code, its lines here are removed; this file then shrinks to nothing.
#include "enemies/small_kinds.h"

void DiverLHit(int) {}
void DiverRHit(int) {}
void Zak9Hit(int) {}
void GliderLHit(int) {}
void GliderRHit(int) {}
void DropperAHit(int) {}
void DropperBHit(int) {}
void Zak51AHit(int) {}
void Zak51BHit(int) {}
