/*
 * Wraps the shared GameState in typed reads and writes and keeps no state of its own, so a change
 * of batter, pitcher or runner shows in the very next call.
 */
#include "engine/bases.h"

#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/play_results.h"
#include "shared/roster.h"

namespace bb {

void PutRunner(Base base, BatSlot runner) { BaseField(base) = runner.value(); }
void ClearBase(Base base) { BaseField(base) = 0; }
bool BasesLoaded() { return Occupied(Base::First) && Occupied(Base::Second) && Occupied(Base::Third); }

BatSlot Batter() { return BatSlot(GameState.BattingSlot); }
PlayerNumber BatterNumber() { return PlayerNumber(GameState.Ref); }
RosterSlot Pitcher() { return RosterSlot(GameState.ip); }

PlayerNumber PlayerInSlot(RosterSlot slot, int32_t team) {
    return PlayerNumber(Roster.SlotPlayerNo(slot.value(), team));
}
PlayerNumber RunnerNumber(BatSlot runner) { return PlayerInSlot(AsRosterSlot(runner), GameState.it); }

// The entry belongs to the batting slot, not to a base, so it needs no update as the runner moves
// up. Pitcher slot 12 is stored as 12, or as -12 for an unearned runner.
void ChargeRunner(BatSlot runner, RosterSlot pitcher, bool unearned) {
    PlayResults.ResponsiblePitcher[runner.value()] = unearned ? -pitcher.value() : pitcher.value();
}
int32_t ResponsibleEntry(BatSlot runner) { return PlayResults.ResponsiblePitcher[runner.value()]; }

// Overwrites whoever stands on the base, so runners there must be advanced or cleared first.
void PlaceBatter(Base base, bool unearned) {
    PutRunner(base, Batter());
    ChargeRunner(Batter(), Pitcher(), unearned);
}

void AddHalfInningOut() { GameState.Outs += 1; }
void CreditPitcherOuts(int32_t n) { GamePitchingLine.GameOuts(GameState.ip, GameState.id) += n; }

}  // namespace bb
