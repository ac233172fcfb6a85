// Empty bodies of the boss operations whose behaviour comes with later work. When a boss or
// a weapon family gets its real code, its lines here are removed; this file then shrinks to
// nothing.
#include "bosses/bosses.h"

