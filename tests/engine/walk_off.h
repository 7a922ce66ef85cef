// The game's last play: a home team that goes ahead in the last inning has
// won, and the runners still to move on the play stay where they stood. The
// invariant checker's report on the runners is no fault then.
#pragma once

#include <string>

#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"

namespace enginetest {

// The home team was not ahead before the play and is now, in the last inning or later.
inline bool HomeTeamWonOnThePlay(int32_t homeRunsBefore, int32_t visitorsBefore) {
    const bb::GameStateRecord& g = bb::GameState;
    return g.it == 2 && g.Inning >= bb::ConfigSettings.ScheduledInnings && homeRunsBefore <= visitorsBefore &&
           bb::LineScore.TeamRuns[2] > bb::LineScore.TeamRuns[1];
}

// The report without its lines on the runners' bookkeeping.
inline std::string WithoutRunnerLines(const std::string& broken) {
    std::string out;
    size_t start = 0;
    while (start < broken.size()) {
        const size_t end = broken.find('\n', start);
        const std::string line = broken.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (line.rfind("runners ", 0) != 0 && line.rfind("slot ", 0) != 0) out += line + "\n";
        start = end == std::string::npos ? broken.size() : end + 1;
    }
    return out;
}

}  // namespace enginetest
