// Where every player of both teams stood before the first game of a pairing:
// the starting line-up the box score prints, and the snapshot a further game
// of the pairing restores the rosters from.
#pragma once

#include <cstdint>

#include "shared/roster.h"

namespace bb {

// One roster slot: the player in it and his line-up position (1 P .. 9 RF,
// 10 DH, other values as the roster holds them). Stored as two 16-bit numbers.
struct SnapshotEntry {
    int16_t PlayerNo = 0;
    int16_t Position = 0;
    bool operator==(const SnapshotEntry&) const = default;
};

// Per roster slot 0..RosterSlots and team 0..2. StartingLineup is rewritten
// for every game of a pairing; LineupSnapshot only before its first game.
extern SlotTable<SnapshotEntry> StartingLineup;
extern SlotTable<SnapshotEntry> LineupSnapshot;

}  // namespace bb
