/*
 * Appends plays to the shared PlayLog as a snapshot of inning, bases and runs at the moment of the
 * call, so a caller has to move the runners and score the runs first if the entry is to show them.
 */
#include "engine/play_log.h"

#include "shared/basic.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"

namespace bb {

namespace {
std::string_view BaseMark(int32_t runner) { return runner != 0 ? " X" : " ."; }
}  // namespace

void LogPlay(int32_t team, int32_t player, std::string_view code, std::string_view text) {
    if (PlayLog.PlayLogCount >= PlayLogRecord::kCapacity) return;
    PlayLog.PlayLogCount += 1;
    // Entries are numbered from 1: the count goes up first and then names the new entry.
    PlayLogEntry& e = PlayLog[PlayLog.PlayLogCount];
    const GameStateRecord& g = GameState;
    e.Inning = static_cast<int16_t>(g.Inning);
    e.Team = static_cast<int16_t>(team);
    e.Player = static_cast<int16_t>(player);
    e.Code = code.empty() ? ' ' : code[0];
    e.Text.Set(text);
    e.FirstBase.Set(BaseMark(g.RunnerOnFirst));
    e.SecondBase.Set(BaseMark(g.RunnerOnSecond));
    e.ThirdBase.Set(BaseMark(g.RunnerOnThird));
    // Always the team at bat, whatever team the entry names.
    const int32_t runs = LineScore.TeamRuns[g.it] - PlayState.RunsBeforePlay;
    if (runs == 0)
        e.Runs.Set("  ");
    else
        e.Runs.Set(Str(runs));  // cut to two characters: ten runs read " 1"
}

}  // namespace bb
