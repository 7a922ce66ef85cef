// Putouts, assists and errors of the fielding team (GameState.id), by the
// fielder's roster slot and the position he made the play at. The credits
// are kept by player number, so they stay with the player when slots change.
#pragma once

#include <cstdint>

#include "shared/slots.h"

namespace bb {

// Roster slot of the fielding team's player at a position (1: the pitcher).
RosterSlot FielderAt(int32_t position);

void CreditPutout(RosterSlot fielder, int32_t position);
void CreditAssist(RosterSlot fielder, int32_t position);
// Takes a credit back; a credit the fielder does not have is left at 0.
void TakeBackPutout(RosterSlot fielder, int32_t position);
void TakeBackAssist(RosterSlot fielder, int32_t position);

// What the error cost the defence. An error that cost an out counts only in
// HalfErrors; one that merely let runners advance also in HalfAdvanceErrors,
// so that the earned-run test replays the inning without the first kind only.
enum class ErrorCost { CostAnOut, LetRunnersAdvance };

// One error of the fielder at the position: his game errors and his errors
// at the position (which also marks the position as played, when it was not
// yet), the team's errors, the half-inning tallies and the engine tally.
void ChargeError(RosterSlot fielder, int32_t position, ErrorCost cost);

// The position digit of a fielder as the scorebook writes it ("1" .. "9").
char PositionDigit(int32_t position);

}  // namespace bb
