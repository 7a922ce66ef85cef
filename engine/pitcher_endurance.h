// How many pitches a pitcher can throw in this game before he tires,
// estimated from his season pitching line.
#pragma once

#include <cstdint>

#include "shared/slots.h"

namespace bb {

// The team's PitchersUsedCount tells whether the pitcher started this game
// (1) or came in later. Kept per team with its inputs (shared/engine_memo.h).
int32_t PitcherEndurance(RosterSlot pitcher, int32_t team);

}  // namespace bb
