// The small counter operations the play procedures share.
#pragma once

#include <cstdint>

#include "shared/basic.h"
#include "shared/game_state.h"
#include "shared/roster.h"

namespace bb {

// The current pitcher (ip of team id) throws left-handed: his hand letter,
// upper-cased, is "L". Decides which hand split of the batting line counts.
inline bool PitcherIsLeftHanded() { return UChar(Roster.BatsThrows(GameState.ip, GameState.id)) == 'L'; }
// A base hit by the batter Ref off the pitcher ip.
void CreditHit();
// Takes the current plate appearance back; the same batter comes up again.
void VoidPlateAppearance();
// The number of occupied bases, 0..3.
inline int32_t RunnersOnBase() {
    const GameStateRecord& g = GameState;
    return (g.RunnerOnFirst != 0) + (g.RunnerOnSecond != 0) + (g.RunnerOnThird != 0);
}
// Appends the player number, as two digits, to the slot's batting history
// (slots 1-9; other slots are ignored).
void AppendSlotHistory(int32_t slot, int32_t team, int32_t playerNo);
// Takes the last player number off the slot's batting history.
void DropLastSlotHistory(int32_t slot, int32_t team);

}  // namespace bb
