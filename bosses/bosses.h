#pragma once
// The end bosses, one header per family that the sources follow: the records (records.h),
// the hit, draw and defeat of every boss (boss_core.h), the flight scripts (boss_scripts.h)
// and one header per weapon family (fans, rings, volleys, pairs and trios, column spreads,
// lightning bolts, missiles, loop missiles, blades, diverging bombs, aimed lines and muzzle
// volleys, the laser cannon). Every weapon family is a fixed table of slots with
// Draw/Fire/Launch/Move named after it. The stage scripts alone advance a boss's
// attackCounter; BossReset puts every record and table back to its start values. This
// umbrella header is what the stage scripts, the resets and the hit table include; a
// family's own source includes its family's header.
#include "bosses/blades.h"
#include "bosses/boss_core.h"
#include "bosses/boss_scripts.h"
#include "bosses/column_spread.h"
#include "bosses/diverging_bombs.h"
#include "bosses/fans.h"
#include "bosses/laser_cannon.h"
#include "bosses/lightning.h"
#include "bosses/line_shots.h"
#include "bosses/loop_missiles.h"
#include "bosses/missiles.h"
#include "bosses/pairs.h"
#include "bosses/records.h"
#include "bosses/rings.h"
#include "bosses/volleys.h"

// Every boss record and table back to its start values (a boss reset); draws the random
// start frames.
void BossTablesReset();
