#pragma once
// The gunships' weapon routines that the stage scripts do not call and enemies.h therefore
// does not list: the fire routines (only each group's own launcher calls them), and the
// launchers, moves and draws of the groups that only later stages use.
#include <cstdint>

#include "enemies/enemies.h"

// The 40x40 cells of the gunship pairs. No picture is loaded into this handle: it stays 0 and
// the pairs draw from object slot 0.
inline int32_t PairPicture = 0;

// Fans of five: fire slot `slot` of the fan whose first slot is `first`.
void Zak50AShot1Fire(int slot, int first);
void Zak50BShot3Fire(int slot, int first);
void Zak50BShot4Launch();
void Zak50BShot4Fire(int slot, int first);
void Zak50BShot5Launch();
void Zak50BShot5Fire(int slot, int first);
void Zak51CShot3Launch();
void Zak51CShot3Fire(int slot, int first);

// Rings of twelve.
void Zak51CShot4Launch();
void Zak51CShot4Fire(int slot);
void Zak51CShot4Move();
void Zak51CShot4Draw();

// Falling and spreading pairs: fire slot `slot` of the pair whose first slot is `first`.
void Zak50BShot1Launch();
void Zak50BShot1Fire(int slot, int first);
void Zak50BShot2Launch();
void Zak50BShot2Fire(int slot, int first);
void Zak51CShot1Launch();
void Zak51CShot1Fire(int slot, int first);
void Zak51CShot2Launch();
void Zak51CShot2Fire(int slot, int first);

// The square of four shots dropped from inside Zak51D.
void Zak51DShot1Fire();
