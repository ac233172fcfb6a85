// Empty bodies of the lock-on draws and flights. No bolt is ever armed in play, so these do
// what the full weapon would do there: nothing visible. They are removed from here when the
// lock-on weapon gets its code.
#include "weapons/lockon.h"

void Zak2ALockOnDraw(int) {}
void Zak2ALockOnMove(int) {}
void Zak3ALockOnDraw(int) {}
void Zak3ALockOnMove(int) {}
void DiverLLockOnDraw(int) {}
void DiverLLockOnMove(int) {}
void DiverRLockOnDraw(int) {}
void DiverRLockOnMove(int) {}
void GliderLLockOnDraw(int) {}
void GliderLLockOnMove(int) {}
void GliderRLockOnDraw(int) {}
void GliderRLockOnMove(int) {}
void SwooperLLockOnDraw(int) {}
void SwooperLLockOnMove(int) {}
void SwooperRLockOnDraw(int) {}
void SwooperRLockOnMove(int) {}
void Zak4ALockOnDraw(int) {}
void Zak4ALockOnMove(int) {}
void Zak4BLockOnDraw(int) {}
void Zak4BLockOnMove(int) {}
void Zak4CLockOnDraw(int) {}
void Zak4CLockOnMove(int) {}
void Zak4DLockOnDraw(int) {}
void Zak4DLockOnMove(int) {}
void Boss1LockOnDrawA(int) {}
void Boss1LockOnDrawB(int) {}
void Boss1LockOnMoveA(int) {}
void Boss1LockOnMoveB(int) {}
void Boss2LockOnDrawA(int) {}
void Boss2LockOnDrawB(int) {}
void Boss2LockOnMoveA(int) {}
void Boss2LockOnMoveB(int) {}
void Boss3LockOnMoveA(int) {}
void Boss3LockOnMoveB(int) {}
