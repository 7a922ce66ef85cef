// The two ratings only the computer manager uses: how good a hitter is for
// a pinch-hit or walk decision, and whether a staff has a real closer.
#pragma once

#include <cstdint>

#include "shared/slots.h"

namespace bb {

// The batting value of the player in a roster slot: his on-base plus
// slugging, 0 without at-bats. In a schedule run with statistics and the
// overuse rule on, a player who has already batted well beyond his season
// line is worth proportionally less.
float BatterValue(RosterSlot slot, int32_t team);

// The most saves of any of the team's pitchers (slots 10 to its last
// pitcher); 0 when none has any. A staff has a closer when this exceeds 9.
int32_t MaxPitcherSaves(int32_t team);

}  // namespace bb
