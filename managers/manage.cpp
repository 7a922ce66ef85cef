#include "managers/manage.h"

#include <string>

#include "engine/error_trap.h"
#include "engine/game_counters.h"
#include "managers/manage_steps.h"
#include "screen/console_output.h"
#include "shared/basic.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// The name in a slot, or nothing when the slot or team cannot be one: the
// trap must not fail on the values that made the turn fail.
std::string NameForReport(int32_t slot, int32_t team) {
    if (slot < 0 || slot > 51 || team < 0 || team > 2) return "";
    return Roster.PlayerName(slot, team);
}

void ReportManageError(const ManageWork& w, const RunTimeError& e) {
    const GameStateRecord& g = GameState;
    const int32_t attr = ColorSet.NormalAttr;
    PrintAt(11, 10, w.ManageTrace(), attr);
    PrintAt(12, 10,
            "Av:" + Str(w.Av) + " i:" + Str(w.i) + " it:" + Str(g.it) + " id:" + Str(g.id) + " ip:" + Str(g.ip) + " " +
                NameForReport(g.BattingSlot, g.it) + " " + NameForReport(g.ip, g.id),
            attr);
    ReportTrappedError("ERROR in Manage ", e, 10, 10);
}

}  // namespace

int32_t NextBattingSlot() {
    const int32_t s = GameState.BattingSlot + 1;
    return s == 10 ? 1 : s;
}

void Manage(int32_t& substitute, int32_t& reliever, int32_t& runner) {
    substitute = 0;
    reliever = 0;
    runner = 0;
    ManageWork w;
    w.Trace('1');
    try {
        w.n = RunnersOnBase();
        if (TeamState.ComputerManages[GameState.id] && ManageField(w)) return;
        if (TeamState.ComputerManages[GameState.it]) ManageBat(w, substitute, runner);
    } catch (const RunTimeError& e) {
        ReportManageError(w, e);
    }
}

}  // namespace bb
