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
void Boss4Fan3AFire(int, int) {}
void Boss4Fan3ALaunch(int) {}
void Boss4Fan3AMove(int) {}
void Boss4Fan3ADraw(int) {}
void Boss4Fan3BFire(int, int) {}
void Boss4Fan3BLaunch(int) {}
void Boss4Fan3BMove(int) {}
void Boss4Fan3BDraw(int) {}
void Boss5Fan7AFire(int, int) {}
void Boss5Fan7ALaunch(int) {}
void Boss5Fan7AMove(int) {}
void Boss5Fan7ADraw(int) {}
void Boss5Fan7BFire(int, int) {}
void Boss5Fan7BLaunch(int) {}
void Boss5Fan7BMove(int) {}
void Boss5Fan7BDraw(int) {}
void Boss5Fan5AFire(int, int) {}
void Boss5Fan5ALaunch(int) {}
void Boss5Fan5AMove(int) {}
void Boss5Fan5ADraw(int) {}
void Boss5Fan5BFire(int, int) {}
void Boss5Fan5BLaunch(int) {}
void Boss5Fan5BMove(int) {}
void Boss5Fan5BDraw(int) {}
void Boss4Ring12AFire(int) {}
void Boss4Ring12ALaunch(int) {}
void Boss4Ring12AMove(int) {}
void Boss4Ring12ADraw(int) {}
void Boss4Ring12BFire(int) {}
void Boss4Ring12BLaunch(int) {}
void Boss4Ring12BMove(int) {}
void Boss4Ring12BDraw(int) {}
void Boss6Ring30Fire(int) {}
void Boss6Ring30Launch(int) {}
void Boss6Ring30Move(int) {}
void Boss6Ring30Draw(int) {}
void Boss7Ring12AFire(int) {}
void Boss7Ring12ALaunch(int) {}
void Boss7Ring12AMove(int) {}
void Boss7Ring12ADraw(int) {}
void Boss7Ring12BFire(int) {}
void Boss7Ring12BLaunch(int) {}
void Boss7Ring12BMove(int) {}
void Boss7Ring12BDraw(int) {}
void Boss8Ring30Fire(int) {}
void Boss8Ring30Launch(int) {}
void Boss8Ring30Move(int) {}
void Boss8Ring30Draw(int) {}
void Boss4PairsAFire(int, int) {}
void Boss4PairsALaunch(int) {}
void Boss4PairsAMove(int) {}
void Boss4PairsADraw(int) {}
void Boss4PairsBFire(int, int) {}
void Boss4PairsBLaunch(int) {}
void Boss4PairsBMove(int) {}
void Boss4PairsBDraw(int) {}
void Boss4PairsCFire(int, int) {}
void Boss4PairsCLaunch(int) {}
void Boss4PairsCMove(int) {}
void Boss4PairsCDraw(int) {}
void Boss6PairsAFire(int, int) {}
void Boss6PairsALaunch(int) {}
void Boss6PairsAMove(int) {}
void Boss6PairsADraw(int) {}
void Boss6PairsBFire(int, int) {}
void Boss6PairsBLaunch(int) {}
void Boss6PairsBMove(int) {}
void Boss6PairsBDraw(int) {}
void Boss7PairsAFire(int, int) {}
void Boss7PairsALaunch(int) {}
void Boss7PairsAMove(int) {}
void Boss7PairsADraw(int) {}
void Boss7PairsBFire(int, int) {}
void Boss7PairsBLaunch(int) {}
void Boss7PairsBMove(int) {}
void Boss7PairsBDraw(int) {}
void Boss4VolleyAFire(int, int) {}
void Boss4VolleyALaunch(int) {}
void Boss4VolleyAMove(int) {}
void Boss4VolleyADraw(int) {}
void Boss4VolleyBFire(int, int) {}
void Boss4VolleyBLaunch(int) {}
void Boss4VolleyBMove(int) {}
void Boss4VolleyBDraw(int) {}
void Boss4VolleyCFire(int, int) {}
void Boss4VolleyCLaunch(int) {}
void Boss4VolleyCMove(int) {}
void Boss4VolleyCDraw(int) {}
void Boss4VolleyDFire(int, int) {}
void Boss4VolleyDLaunch(int) {}
void Boss4VolleyDMove(int) {}
void Boss4VolleyDDraw(int) {}
void Boss4VolleyEFire(int, int) {}
void Boss4VolleyELaunch(int) {}
void Boss4VolleyEMove(int) {}
void Boss4VolleyEDraw(int) {}
void Boss4VolleyFFire(int, int) {}
void Boss4VolleyFLaunch(int) {}
void Boss4VolleyFMove(int) {}
void Boss4VolleyFDraw(int) {}
void Boss4VolleyGFire(int, int) {}
void Boss4VolleyGLaunch(int) {}
void Boss4VolleyGMove(int) {}
void Boss4VolleyGDraw(int) {}
void Boss5VolleyAFire(int, int) {}
void Boss5VolleyALaunch(int) {}
void Boss5VolleyAMove(int) {}
void Boss5VolleyADraw(int) {}
void Boss5VolleyBFire(int, int) {}
void Boss5VolleyBLaunch(int) {}
void Boss5VolleyBMove(int) {}
void Boss5VolleyBDraw(int) {}
void Boss5VolleyCFire(int, int) {}
void Boss5VolleyCLaunch(int) {}
void Boss5VolleyCMove(int) {}
void Boss5VolleyCDraw(int) {}
void Boss5VolleyDFire(int, int) {}
void Boss5VolleyDLaunch(int) {}
void Boss5VolleyDMove(int) {}
void Boss5VolleyDDraw(int) {}
void Boss5VolleyEFire(int, int) {}
void Boss5VolleyELaunch(int) {}
void Boss5VolleyEMove(int) {}
void Boss5VolleyEDraw(int) {}
void Boss5VolleyFFire(int, int) {}
void Boss5VolleyFLaunch(int) {}
void Boss5VolleyFMove(int) {}
void Boss5VolleyFDraw(int) {}
void Boss5VolleyGFire(int, int) {}
void Boss5VolleyGLaunch(int) {}
void Boss5VolleyGMove(int) {}
void Boss5VolleyGDraw(int) {}
void Boss6VolleyAFire(int, int) {}
void Boss6VolleyALaunch(int) {}
void Boss6VolleyAMove(int) {}
void Boss6VolleyADraw(int) {}
void Boss6VolleyBFire(int, int) {}
void Boss6VolleyBLaunch(int) {}
void Boss6VolleyBMove(int) {}
void Boss6VolleyBDraw(int) {}
void Boss6VolleyCFire(int, int) {}
void Boss6VolleyCLaunch(int) {}
void Boss6VolleyCMove(int) {}
void Boss6VolleyCDraw(int) {}
void Boss6VolleyDFire(int, int) {}
void Boss6VolleyDLaunch(int) {}
void Boss6VolleyDMove(int) {}
void Boss6VolleyDDraw(int) {}
void Boss6VolleyEFire(int, int) {}
void Boss6VolleyELaunch(int) {}
void Boss6VolleyEMove(int) {}
void Boss6VolleyEDraw(int) {}
void Boss6VolleyFFire(int, int) {}
void Boss6VolleyFLaunch(int) {}
void Boss6VolleyFMove(int) {}
void Boss6VolleyFDraw(int) {}
void Boss6VolleyGFire(int, int) {}
void Boss6VolleyGLaunch(int) {}
void Boss6VolleyGMove(int) {}
void Boss6VolleyGDraw(int) {}
void Boss7VolleyAFire(int, int) {}
void Boss7VolleyALaunch(int) {}
void Boss7VolleyAMove(int) {}
void Boss7VolleyADraw(int) {}
void Boss7VolleyBFire(int, int) {}
void Boss7VolleyBLaunch(int) {}
void Boss7VolleyBMove(int) {}
void Boss7VolleyBDraw(int) {}
void Boss7VolleyCFire(int, int) {}
void Boss7VolleyCLaunch(int) {}
void Boss7VolleyCMove(int) {}
void Boss7VolleyCDraw(int) {}
void Boss7VolleyDFire(int, int) {}
void Boss7VolleyDLaunch(int) {}
void Boss7VolleyDMove(int) {}
void Boss7VolleyDDraw(int) {}
void Boss7VolleyEFire(int, int) {}
void Boss7VolleyELaunch(int) {}
void Boss7VolleyEMove(int) {}
void Boss7VolleyEDraw(int) {}
void Boss7VolleyFFire(int, int) {}
void Boss7VolleyFLaunch(int) {}
void Boss7VolleyFMove(int) {}
void Boss7VolleyFDraw(int) {}
void Boss7VolleyGFire(int, int) {}
void Boss7VolleyGLaunch(int) {}
void Boss7VolleyGMove(int) {}
void Boss7VolleyGDraw(int) {}
void Boss8VolleyAFire(int, int) {}
void Boss8VolleyALaunch(int) {}
void Boss8VolleyAMove(int) {}
void Boss8VolleyADraw(int) {}
void Boss8VolleyBFire(int, int) {}
void Boss8VolleyBLaunch(int) {}
void Boss8VolleyBMove(int) {}
void Boss8VolleyBDraw(int) {}
void Boss8VolleyCFire(int, int) {}
void Boss8VolleyCLaunch(int) {}
void Boss8VolleyCMove(int) {}
void Boss8VolleyCDraw(int) {}
void Boss8VolleyDFire(int, int) {}
void Boss8VolleyDLaunch(int) {}
void Boss8VolleyDMove(int) {}
void Boss8VolleyDDraw(int) {}
void Boss8VolleyEFire(int, int) {}
void Boss8VolleyELaunch(int) {}
void Boss8VolleyEMove(int) {}
void Boss8VolleyEDraw(int) {}
void Boss4BombsAFire(int) {}
void Boss4BombsAMove(int) {}
void Boss4BombsADraw(int) {}
void Boss4BombsBFire(int) {}
void Boss4BombsBMove(int) {}
void Boss4BombsBDraw(int) {}
void Boss4BombsCFire(int) {}
void Boss4BombsCMove(int) {}
void Boss4BombsCDraw(int) {}
void Boss4BombsDFire(int) {}
void Boss4BombsDMove(int) {}
void Boss4BombsDDraw(int) {}
void Boss4BombsEFire(int) {}
void Boss4BombsEMove(int) {}
void Boss4BombsEDraw(int) {}
void Boss4BombsFFire(int) {}
void Boss4BombsFMove(int) {}
void Boss4BombsFDraw(int) {}
void Boss4BombsGFire(int) {}
void Boss4BombsGMove(int) {}
void Boss4BombsGDraw(int) {}
void Boss4BombsHFire(int) {}
void Boss4BombsHMove(int) {}
void Boss4BombsHDraw(int) {}
void Boss4BombsIFire(int) {}
void Boss4BombsIMove(int) {}
void Boss4BombsIDraw(int) {}
void Boss5BombsAFire(int) {}
void Boss5BombsAMove(int) {}
void Boss5BombsADraw(int) {}
void Boss5BombsBFire(int) {}
void Boss5BombsBMove(int) {}
void Boss5BombsBDraw(int) {}
void Boss5BombsCFire(int) {}
void Boss5BombsCMove(int) {}
void Boss5BombsCDraw(int) {}
void Boss5BombsDFire(int) {}
void Boss5BombsDMove(int) {}
void Boss5BombsDDraw(int) {}
void Boss5BombsEFire(int) {}
void Boss5BombsEMove(int) {}
void Boss5BombsEDraw(int) {}
void Boss5BombsFFire(int) {}
void Boss5BombsFMove(int) {}
void Boss5BombsFDraw(int) {}
void Boss5BombsGFire(int) {}
void Boss5BombsGMove(int) {}
void Boss5BombsGDraw(int) {}
void Boss5BombsHFire(int) {}
void Boss5BombsHMove(int) {}
void Boss5BombsHDraw(int) {}
void Boss5BombsIFire(int) {}
void Boss5BombsIMove(int) {}
void Boss5BombsIDraw(int) {}
void Boss6BombsAFire(int) {}
void Boss6BombsAMove(int) {}
void Boss6BombsADraw(int) {}
void Boss6BombsBFire(int) {}
void Boss6BombsBMove(int) {}
void Boss6BombsBDraw(int) {}
void Boss6BombsCFire(int) {}
void Boss6BombsCMove(int) {}
void Boss6BombsCDraw(int) {}
void Boss6BombsDFire(int) {}
void Boss6BombsDMove(int) {}
void Boss6BombsDDraw(int) {}
void Boss6BombsEFire(int) {}
void Boss6BombsEMove(int) {}
void Boss6BombsEDraw(int) {}
void Boss6BombsFFire(int) {}
void Boss6BombsFMove(int) {}
void Boss6BombsFDraw(int) {}
void Boss6BombsGFire(int) {}
void Boss6BombsGMove(int) {}
void Boss6BombsGDraw(int) {}
void Boss6BombsHFire(int) {}
void Boss6BombsHMove(int) {}
void Boss6BombsHDraw(int) {}
void Boss6BombsIFire(int) {}
void Boss6BombsIMove(int) {}
void Boss6BombsIDraw(int) {}
void Boss7BombsAFire(int) {}
void Boss7BombsAMove(int) {}
void Boss7BombsADraw(int) {}
void Boss7BombsBFire(int) {}
void Boss7BombsBMove(int) {}
void Boss7BombsBDraw(int) {}
void Boss7BombsCFire(int) {}
void Boss7BombsCMove(int) {}
void Boss7BombsCDraw(int) {}
void Boss7BombsDFire(int) {}
void Boss7BombsDMove(int) {}
void Boss7BombsDDraw(int) {}
void Boss7BombsEFire(int) {}
void Boss7BombsEMove(int) {}
void Boss7BombsEDraw(int) {}
void Boss7BombsFFire(int) {}
void Boss7BombsFMove(int) {}
void Boss7BombsFDraw(int) {}
void Boss7BombsGFire(int) {}
void Boss7BombsGMove(int) {}
void Boss7BombsGDraw(int) {}
void Boss7BombsHFire(int) {}
void Boss7BombsHMove(int) {}
void Boss7BombsHDraw(int) {}
void Boss7BombsIFire(int) {}
void Boss7BombsIMove(int) {}
void Boss7BombsIDraw(int) {}
void Boss8BombsAFire(int) {}
void Boss8BombsAMove(int) {}
void Boss8BombsADraw(int) {}
void Boss8BombsBFire(int) {}
void Boss8BombsBMove(int) {}
void Boss8BombsBDraw(int) {}
void Boss8BombsCFire(int) {}
void Boss8BombsCMove(int) {}
void Boss8BombsCDraw(int) {}
void Boss8BombsDFire(int) {}
void Boss8BombsDMove(int) {}
void Boss8BombsDDraw(int) {}
void Boss8BombsEFire(int) {}
void Boss8BombsEMove(int) {}
void Boss8BombsEDraw(int) {}
void Boss8BombsFFire(int) {}
void Boss8BombsFMove(int) {}
void Boss8BombsFDraw(int) {}
void Boss8BombsGFire(int) {}
void Boss8BombsGMove(int) {}
void Boss8BombsGDraw(int) {}
void Boss8BombsHFire(int) {}
void Boss8BombsHMove(int) {}
void Boss8BombsHDraw(int) {}
void Boss8BombsIFire(int) {}
void Boss8BombsIMove(int) {}
void Boss8BombsIDraw(int) {}
