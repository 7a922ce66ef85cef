// How many pitches a pitcher can throw in this game before he tires,
// estimated from his season pitching line.
#pragma once

#include <cstdint>

#include "shared/slots.h"

namespace bb {

// Recomputed at every call; the team's PitchersUsedCount tells whether the
// pitcher started this game (1) or came in later.
int32_t PitcherEndurance(RosterSlot pitcher, int32_t team);

}  // namespace bb
