// The main program's values that decide what follows a finished game: whether
// the run stops at the post-game menu, and when the standings were last
// refreshed between the games of a schedule.
#pragma once

#include <string>

namespace bb {

struct RunFlowRecord {
    bool ManualGame = false;      // the current game has a human-managed team
    bool PauseAfterGame = false;  // the run stops at the post-game menu after this game
    bool QuitAfterGame = false;   // the user asked to stop the run after this game
    // Schedule date of the last standings refresh; a value no date equals, so
    // that the first refresh of a schedule run happens.
    std::string LastStandingsDate = "qwertyui";
};
extern RunFlowRecord RunFlow;

}  // namespace bb
