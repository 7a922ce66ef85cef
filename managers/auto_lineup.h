// The computer's line-up before a game: who plays each field position,
// platoon partners against the opposing starter's hand, and the batting order.
// The starting pitchers must already be chosen.
#pragma once

#include <cstdint>

namespace bb {

// Re-draws the fielders of batting slots 1 to 9, favouring the players who
// played each position most; changed: any player moved.
void AutoLineup(int32_t team, bool& changed);

// Orders batting slots 1 to 9 by the players' season lines (or, with the
// team's batting-order option "F", as in the team file where it can).
void AdjustBattingOrder(int32_t team);

// Both teams: a tagged platoon player who bats with the hand the opposing
// starter throws with gives way to his bench partner. Uses it and id as its
// loop counters and leaves it = 3, id = 1.
void AutoPlatoon();

// One of batting slots 1 to 9 holds a designated hitter.
bool TeamHasDH(int32_t team);

}  // namespace bb
