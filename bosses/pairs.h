/*
 * Declares the shot tables of the pair and trio families of bosses 1, 2, 3, 4, 6 and 7, and the
 * operations of the families of bosses 1, 2 and 3. Each table is an inline array of PlainShot
 * slots, so every file that includes this header works on the same slots. BossTablesReset puts
 * every one of these tables back to its start values with a random start frame. Fire takes two
 * ints, the slot to arm and first; Launch, Move and Draw take one int.
 */
#pragma once
// The falling pairs and trios of the bosses.
#include <cstdint>

#include "bosses/records.h"

// Pair tables hold 20 slots, room for ten pairs; the trio tables below hold 30, room for ten
// trios.
inline PlainShot Boss1PairsATable[20];
inline PlainShot Boss1PairsBTable[20];
inline PlainShot Boss1PairsCTable[20];
inline PlainShot Boss1PairsDTable[20];
inline PlainShot Boss1TriosATable[30];
inline PlainShot Boss1TriosBTable[30];
inline PlainShot Boss2PairsATable[20];
inline PlainShot Boss2PairsBTable[20];
inline PlainShot Boss2TriosATable[30];
inline PlainShot Boss2TriosBTable[30];
inline PlainShot Boss3PairsATable[20];
inline PlainShot Boss3PairsBTable[20];
inline PlainShot Boss4PairsATable[20];
inline PlainShot Boss4PairsBTable[20];
inline PlainShot Boss4PairsCTable[20];
inline PlainShot Boss6PairsATable[20];
inline PlainShot Boss6PairsBTable[20];
inline PlainShot Boss7PairsATable[20];
inline PlainShot Boss7PairsBTable[20];

void Boss1PairsAMove(int);
void Boss1PairsADraw(int);
void Boss1PairsBMove(int);
void Boss1PairsBDraw(int);
void Boss1PairsCMove(int);
void Boss1PairsCDraw(int);
void Boss1PairsDMove(int);
void Boss1PairsDDraw(int);
void Boss1TriosAMove(int);
void Boss1TriosADraw(int);
void Boss1TriosBMove(int);
void Boss1TriosBDraw(int);
// Fire has the same (slot, first) signature as the volley families' Fire functions.
void Boss1PairsAFire(int slot, int first);
void Boss1PairsALaunch(int);
void Boss1PairsBFire(int slot, int first);
void Boss1PairsBLaunch(int);
void Boss1PairsCFire(int slot, int first);
void Boss1PairsCLaunch(int);
void Boss1PairsDFire(int slot, int first);
void Boss1PairsDLaunch(int);
void Boss2PairsADraw(int);
void Boss2PairsAFire(int slot, int first);
void Boss2PairsALaunch(int);
void Boss2PairsAMove(int);
void Boss2PairsBDraw(int);
void Boss2PairsBFire(int slot, int first);
void Boss2PairsBLaunch(int);
void Boss2PairsBMove(int);
void Boss3PairsADraw(int);
void Boss3PairsAFire(int slot, int first);
void Boss3PairsALaunch(int);
void Boss3PairsAMove(int);
void Boss3PairsBDraw(int);
void Boss3PairsBFire(int slot, int first);
void Boss3PairsBLaunch(int);
void Boss3PairsBMove(int);
void Boss1TriosAFire(int slot, int first);
void Boss1TriosALaunch(int);
void Boss1TriosBFire(int slot, int first);
void Boss1TriosBLaunch(int);
void Boss2TriosADraw(int);
void Boss2TriosAFire(int slot, int first);
void Boss2TriosALaunch(int);
void Boss2TriosAMove(int);
void Boss2TriosBDraw(int);
void Boss2TriosBFire(int slot, int first);
void Boss2TriosBLaunch(int);
void Boss2TriosBMove(int);
