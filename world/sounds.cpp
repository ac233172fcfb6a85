/*
 * Fills the two sound handles from their wave files through elSound::LoadObject.
 */
#include "world/sounds.h"

#include "engine/elSound.h"

void LoadSounds() {
  ShotSound = elSound::LoadObject("SOUND/SHOT.WAV", 3);
  BlastSound = elSound::LoadObject("SOUND/BOM.WAV", 3);
}
