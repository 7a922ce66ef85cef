#include "managers/lineup_check.h"

#include "engine/roster.h"
#include "managers/lineup_rules.h"
#include "screen/boxes.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

const char kOutOfPosition[] = "Note: ";
const char kMissing[] = "Lineup error: No Position ";

// The pitcher and the designated hitter are always in position; a player
// with games at his first listed position is judged by his listed positions,
// any other by the position of his team-file line.
bool InPosition(int32_t slot, int32_t team) {
    const auto& r = Roster;
    const int32_t p = r.LineupPosition(slot, team);
    if (p == 1 || p == 10) return true;
    if (r.PositionList(slot, team)[1] > 0 && r.GamesAtPosition(slot, team)[1] > 0) return HasPosition(p, slot, team);
    return FitsByCardPosition(p, PlayerTables.RatedPosition(r.SlotPlayerNo(slot, team), team));
}

}  // namespace

std::vector<std::string> LineupNotes(bool showNotes) {
    const int32_t team = GameState.id;
    const auto& r = Roster;
    std::vector<std::string> notes;
    if (showNotes)
        for (int32_t i = 1; i <= LineupSlots; ++i)
            if (!InPosition(i, team))
                notes.push_back(kOutOfPosition + LastName(r.PlayerName(i, team)) + " is playing out-of-position. ");
    const int32_t first = GameState.DHInUse ? 2 : 1;
    for (int32_t code = first; code <= first + 8; ++code) {
        bool held = false;
        for (int32_t i = 1; i <= LineupSlots; ++i) held = held || r.LineupPosition(i, team) == code;
        if (!held) notes.push_back(kMissing + std::to_string(code));
    }
    return notes;
}

void CheckLineup(bool showNotes) {
    const auto& L = ScreenLayout;
    for (const std::string& note : LineupNotes(showNotes)) {
        const bool missing = note.rfind(kMissing, 0) == 0;
        int32_t key = 0;
        PopupBox(L.OriginRow + (missing ? 10 : 9), L.OriginCol + 20, note, ColorSet.PromptAttr, 2, key);
    }
}

}  // namespace bb
