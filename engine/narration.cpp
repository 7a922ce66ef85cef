#include "engine/narration.h"

#include <array>

#include "screen/play_text.h"
#include "shared/game_state.h"

namespace bb {

namespace {
constexpr std::array<std::string_view, 10> kDigits = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

void Request(PlayKey key, RosterSlot player1, int32_t team1, RosterSlot player2, int32_t team2) {
    LookupPlayText(key.C, key.P, key.S, key.D, player1.value(), team1, player2.value(), team2);
}
}  // namespace

PlayKey AtPosition(PlayKey key, int32_t position) {
    key.P = position >= 0 && position <= 9 ? kDigits[static_cast<size_t>(position)] : kDigits[0];
    return key;
}

PlayKey WithDetail(PlayKey key, std::string_view detail) {
    key.D = detail;
    return key;
}

bool PlaysShown() { return GameState.PlayDelay != 0; }

void ShowText(PlayKey key, RosterSlot player1, int32_t team1, RosterSlot player2, int32_t team2) {
    if (PlaysShown()) Request(key, player1, team1, player2, team2);
}

void ShowLine(int32_t team, std::string_view text) {
    if (PlaysShown()) AddPlayByPlayLine(team, text);
}

void ShowSound(void (*effect)()) {
    if (PlaysShown()) effect();
}

void AlwaysText(PlayKey key, RosterSlot player1, int32_t team1, RosterSlot player2, int32_t team2) {
    Request(key, player1, team1, player2, team2);
}

void AlwaysLine(int32_t team, std::string_view text) { AddPlayByPlayLine(team, text); }

}  // namespace bb
