#pragma once
// The three calls a boss defeat makes into the game above it: the tables back to their start
// values, then the next scene. The game (game/) defines them; the floors below only call them.

// Starts the transition to `scene` (`kind` picks the wipe, `length` its frames).
void ChangeScene(int scene, int kind, int length);
// Every per-stage table back to its start values; reseeds the random source.
void StageReset();
// Every boss record and weapon table back to its start values, then the star field.
void BossReset();
