/*
 * Books a hit or takes back a plate appearance across the shared tallies, and edits each slot's
 * batting history, a string of two-digit player numbers. Hits and at-bats are kept both as a total
 * and split by the pitcher's hand, so each change touches both.
 */
#include "engine/game_counters.h"

#include <string>

#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"

namespace bb {

void CreditHit() {
    const GameStateRecord& g = GameState;
    GamePitchingLine.GameHitsAllowed(g.ip, g.id) += 1;
    GameBattingLine.GameHits(g.Ref, g.it) += 1;
    if (PitcherIsLeftHanded())
        GameBattingLine.GameHitsVsLeft(g.Ref, g.it) += 1;
    else
        GameBattingLine.GameHitsVsRight(g.Ref, g.it) += 1;
    LineScore.TeamHits[g.it] += 1;
    GameState.HalfHits += 1;
}

// Expects the at-bat to be counted already, as it subtracts one.
void VoidPlateAppearance() {
    const GameStateRecord& g = GameState;
    PlayState.PlateAppearanceVoided = true;
    // The leadoff batter's pointer goes to 0, so the loop's +1 brings slot 1 up again.
    TeamState.BattingOrderPointer[g.it] -= 1;
    GameBattingLine.GameAtBats(g.Ref, g.it) -= 1;
    if (PitcherIsLeftHanded())
        GameBattingLine.GameAtBatsVsLeft(g.Ref, g.it) -= 1;
    else
        GameBattingLine.GameAtBatsVsRight(g.Ref, g.it) -= 1;
}

void AppendSlotHistory(int32_t slot, int32_t team, int32_t playerNo) {
    if (slot < 1 || slot > 9) return;
    // Player 7 is stored as "07"; DropLastSlotHistory relies on this width.
    LineupNumbers(slot, team) += ZeroPad(std::to_string(playerNo), 2);
}

void DropLastSlotHistory(int32_t slot, int32_t team) {
    if (slot < 1 || slot > 9) return;
    std::string& history = LineupNumbers(slot, team);
    // "0712" becomes "07"; two characters or fewer leave an empty history.
    history = history.size() <= 2 ? std::string() : history.substr(0, history.size() - 2);
}

}  // namespace bb
