// Every pitching change of a game: the computer's choice of a closer or a
// reliever, the human manager's bullpen window (which also only gets
// pitchers up to throw), and the bookkeeping of a change.
#pragma once

#include <cstdint>
#include <string_view>

#include "shared/table.h"

namespace bb {

// newPitcher: the roster slot of the pitcher who came in, 0 when nobody did.
// preselected non-zero brings that pitcher in at once; forceWindow opens the
// window for warming up only, and no change is made.
void BULL1(int32_t& newPitcher, int32_t team, int32_t preselected, bool forceWindow);

// The team's available relievers: count, and lastSlot the highest slot
// counted (0 when none). The second form lets the caller set aside the
// days-off rule for the count. A team that has used as many pitchers as a
// game can record has none left.
void CountRelievers(int32_t team, int32_t& count, int32_t& lastSlot);
void CountRelievers(int32_t team, int32_t& count, int32_t& lastSlot, bool daysOffRule);

// False when a player of that name bats in slots 1 to 9, or sits on the bench
// having left the game.
bool PlayerAvailable(std::string_view name, int32_t team);

// A reliever p of team coming in with a lead his team could lose by the
// runners on base and the batter, or of three runs or less with the bases
// empty, is in line for a save.
void NoteSaveSituation(int32_t team, int32_t p);

// The computer's candidates for a relief appearance: weights in slot order.
struct ReliefList {
    static constexpr int32_t kCapacity = 25;
    int32_t Count = 0;
    Table<float, 1, kCapacity> Weight;
    Table<int32_t, 1, kCapacity> Slot;
    int32_t TopReliever = 0;  // general list: the one with the most weight, 0 for none
};

// The closers the computer may bring in for the team now (its current
// pitcher never among them), weighted by saves.
void BuildCloserList(int32_t team, ReliefList& list);
// The closer list has someone: the computer manager asks for a closer only
// when BULL1 can bring one in.
bool CloserAvailable(int32_t team);

// Capacity of the pitchers-used list of a game.
constexpr int32_t MaxPitchersUsed = 20;

}  // namespace bb
