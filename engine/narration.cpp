/*
 * Passes narration on to the play-text calls, the Show functions behind one PlayDelay test, the
 * Always functions without it.
 */
#include "engine/narration.h"

#include "screen/play_text.h"
#include "shared/game_state.h"

namespace bb {

bool PlaysShown() { return GameState.PlayDelay != 0; }

void ShowText(PlayKey key, RosterSlot player1, int32_t team1, RosterSlot player2, int32_t team2) {
    // Arguments are evaluated before this test, so a Rnd() among them is drawn even in quick play;
    // BallInTheAir checks PlaysShown() first for that.
    if (PlaysShown()) LookupPlayText(key, player1.value(), team1, player2.value(), team2);
}

void ShowLine(int32_t team, std::string_view text) {
    if (PlaysShown()) AddPlayByPlayLine(team, text);
}

void ShowSound(void (*effect)()) {
    if (PlaysShown()) effect();
}

void AlwaysText(PlayKey key, RosterSlot player1, int32_t team1, RosterSlot player2, int32_t team2) {
    LookupPlayText(key, player1.value(), team1, player2.value(), team2);
}

void AlwaysLine(int32_t team, std::initializer_list<std::string_view> pieces) { AddPlayByPlayLine(team, pieces); }

}  // namespace bb
