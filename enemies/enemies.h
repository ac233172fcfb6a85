#pragma once
// The enemy kinds, one header per family: the records (records.h), the small kinds, the
// divers and gliders, the falling kinds (Zak9, the droppers, Zak51A and Zak51B), the
// narrow-field kinds, the wave kinds (Hook, Zak12, Zak4), the gunships, the carriers and the
// beam ships. This umbrella header is what the stage scripts, the resets and the hit table
// include; a kind's own source includes its family's header.
//
// A kind is a global table of slots and operations named after it (Zak1ASpawn, Zak1AMove,
// Zak1ADraw, Zak1AHit); a kind that shoots owns shot-group tables with Fire/Move/Draw.
// Only the kinds' own operations and StageReset write these tables; the collision passes
// read x, y and noHit of every slot and call the Hit operations. Operations of the wave
// kinds, gunships, carriers and beam ships take no argument.
#include "enemies/beam_ships.h"
#include "enemies/carriers.h"
#include "enemies/divers_gliders.h"
#include "enemies/falling_kinds.h"
#include "enemies/gunships.h"
#include "enemies/hooks.h"
#include "enemies/narrow_kinds.h"
#include "enemies/records.h"
#include "enemies/small_kinds.h"
#include "enemies/zak12.h"
#include "enemies/zak4.h"

// Every enemy table back to its start values (a stage reset); draws the random start frames.
void EnemyTablesReset();
