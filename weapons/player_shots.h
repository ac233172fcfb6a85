#pragma once
// The player's shot tables: filled by the player's fire routines (game/player.cpp), moved and
// tested against the kinds by the shot pass (weapons/shot_pass.cpp), drawn by the player.
#include <cstdint>

#include "world/park.h"

// One player shot; steps are whole pixels per frame, their signs fixed by the table.
// A free record waits at (-500, 500).
struct PlayerShot {
  int32_t x = ParkIntX;
  int32_t y = ParkIntY;
  int32_t dx = 0;
  int32_t dy = 0;
  int32_t active = 0;
};

constexpr int PlayerShotSlots = 13;  // slot 0 is never filled

inline PlayerShot MainShotTable[PlayerShotSlots];
inline PlayerShot MainShotUpTable[PlayerShotSlots];
inline PlayerShot MainShotDownTable[PlayerShotSlots];
inline PlayerShot SecondShotTable[PlayerShotSlots];
inline PlayerShot SecondShotUpTable[PlayerShotSlots];
inline PlayerShot SecondShotDownTable[PlayerShotSlots];
inline PlayerShot SecondShotSteepUpTable[PlayerShotSlots];
inline PlayerShot SecondShotSteepDownTable[PlayerShotSlots];
inline PlayerShot ThirdShotTable[PlayerShotSlots];
inline PlayerShot ThirdShotLeftTable[PlayerShotSlots];
inline PlayerShot ThirdShotRightTable[PlayerShotSlots];
inline PlayerShot ThirdShotWideLeftTable[PlayerShotSlots];   // filled, never moved
inline PlayerShot ThirdShotWideRightTable[PlayerShotSlots];  // filled, never moved
inline PlayerShot SpareShotLeftTable[PlayerShotSlots];       // nothing fills them
inline PlayerShot SpareShotRightTable[PlayerShotSlots];

// Every shot of the thirteen tables back to its free state (a stage reset).
void PlayerShotsReset();
