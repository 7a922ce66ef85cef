// Reading a team file (".DAT"): one team of one season, its players with
// their season lines, and the keyword lines with the team's options.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

struct TeamLoadResult {
    bool Loaded = false;
    // The text of the last message box the load showed, "" when none. A
    // loaded team may still carry the line-up warning here.
    std::string Message;
};

// Loads the file TeamInfo.TeamFile[team] from ConfigSettings.DataPath into
// team 1 (visitor) or 2 (home). Every problem is shown in a message box and
// returned; a team that did not load sets TeamInfo.TeamLoadFailed.
TeamLoadResult LoadTeam(int32_t team);

// The game set-up's entry: loads the team GameState.it.
void LoadTeamFile();

}  // namespace bb
