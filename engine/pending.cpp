// Temporary empty bodies of engine operations whose real code has not landed yet. Each is
// removed from here when its real implementation arrives; this file then goes away.
#include "engine/elDraw.h"
#include "engine/elSound.h"
#include "engine/elSystem.h"

namespace elDraw {
}  // namespace elDraw

namespace elSystem {
int InitJoystick() { return 1; }
}  // namespace elSystem
