/*
 * Judges a player by his listed positions or, when he has none, by a single position code, and
 * tells whether a man has pitched by searching the team's pitchers-used list.
 */
#include "managers/lineup_rules.h"

#include "engine/roster.h"
#include "shared/game_state.h"
#include "shared/roster.h"

namespace bb {

bool FitsByCardPosition(int32_t position, int32_t c) {
    switch (position) {
        case 2: return c == 2;
        case 3: return c == 3 || c == 5;
        case 4: return c == 4 || c == 6;
        case 5: return c == 5 || c == 6;
        case 6: return c == 6;
        case 7:
        case 8:
        case 9: return c >= 7 && c <= 9;
        default: return false;
    }
}

bool CanPlay(int32_t slot, int32_t team, int32_t position) {
    if (Roster.PositionList(slot, team)[1] > 0) return HasPosition(position, slot, team);
    return FitsByCardPosition(position, Roster.LineupPosition(slot, team));
}

// The search goes by name, since a man who both pitches and bats has a separate roster slot for
// each.
bool PitchedInGame(std::string_view name, int32_t team) {
    for (int32_t i = 1; i <= TeamState.PitchersUsedCount[team]; ++i)
        if (Roster.PlayerName(TeamState.PitchersUsed(i, team), team) == name) return true;
    return false;
}

}  // namespace bb
