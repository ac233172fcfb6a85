#pragma once
// The engine's drawing class: screen and object table, blits, present and transitions,
// pixel effects, text and primitives.
#include "engine/elDraw_screen.h"
#include "engine/elDraw_effects.h"
#include "engine/elDraw_text.h"
#include "engine/elDraw_more.h"
