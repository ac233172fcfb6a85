#pragma once
// The engine's drawing class: screen and object table, blits, present and transitions,
// pixel effects, text and primitives, and the groups built on them (wipes, back-buffer
// effects, transform blits, picture packs, screenshots, double-size text).
#include "engine/elDraw_screen.h"
#include "engine/elDraw_effects.h"
#include "engine/elDraw_text.h"
#include "engine/elDraw_aatext.h"
#include "engine/elDraw_backbuffer.h"
#include "engine/elDraw_pack.h"
#include "engine/elDraw_screenshot.h"
#include "engine/elDraw_transform.h"
#include "engine/elDraw_wipe.h"
