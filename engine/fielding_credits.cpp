#include "engine/fielding_credits.h"

#include "engine/bases.h"
#include "engine/roster.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"

namespace bb {

namespace {
// The credits are single bytes: they stop at 255 and never wrap below 0.
uint8_t& Putouts(RosterSlot fielder, int32_t position) {
    const int32_t team = GameState.id;
    return FieldingCredits.GamePutouts(PlayerInSlot(fielder, team).value(), team)[position];
}
uint8_t& Assists(RosterSlot fielder, int32_t position) {
    const int32_t team = GameState.id;
    return FieldingCredits.GameAssists(PlayerInSlot(fielder, team).value(), team)[position];
}
void Up(uint8_t& c) {
    if (c < 255) ++c;
}
void Down(uint8_t& c) {
    if (c > 0) --c;
}
}  // namespace

RosterSlot FielderAt(int32_t position) { return RosterSlot(FielderSlot(position)); }

void CreditPutout(RosterSlot fielder, int32_t position) { Up(Putouts(fielder, position)); }
void CreditAssist(RosterSlot fielder, int32_t position) { Up(Assists(fielder, position)); }
void TakeBackPutout(RosterSlot fielder, int32_t position) { Down(Putouts(fielder, position)); }
void TakeBackAssist(RosterSlot fielder, int32_t position) { Down(Assists(fielder, position)); }

void ChargeError(RosterSlot fielder, int32_t position, ErrorCost cost) {
    GameStateRecord& g = GameState;
    const int32_t team = g.id;
    const PlayerNumber player = PlayerInSlot(fielder, team);
    // 0 means "did not play there"; a player charged there before he was
    // marked still gets his error (1 for having played, 1 for the error).
    uint8_t& marks = FieldingCredits.PositionErrors(player.value(), team)[position];
    if (marks == 0)
        marks = 2;
    else if (marks < 255)
        ++marks;
    GameBattingLine.GameErrors(player.value(), team) += 1;
    LineScore.TeamErrors[team] += 1;
    EngineDiagnostics.ErrorsByPosition[position] += 1;
    g.HalfErrors += 1;
    if (cost == ErrorCost::LetRunnersAdvance) g.HalfAdvanceErrors += 1;
}

char PositionDigit(int32_t position) {
    return position >= 0 && position <= 9 ? static_cast<char>('0' + position) : '0';
}

}  // namespace bb
