// Empty bodies of the operations of the bosses of stages 4 to 8 and their weapon families,
// so that the stage scripts can call them before they have their code. Each line goes when
// its operation gets its code; this file then goes too.
#include "bosses/bosses.h"

void Boss4Draw() {}
void Boss4Defeat() {}
void Boss5Draw() {}
void Boss5Defeat() {}
void Boss6Draw() {}
void Boss6Defeat() {}
void Boss7Draw() {}
void Boss7Defeat() {}
void Boss8Draw() {}
void Boss8Defeat() {}
void Boss4Script() {}
void Boss5Script() {}
void Boss6Script() {}
void Boss7Script() {}
void Boss8Script() {}
