#pragma once
// The laser cannon of boss 1.
#include <cstdint>

#include "bosses/records.h"

inline CannonState Boss1Cannon;

void Boss1CannonStep();
void Boss1CannonFire();
