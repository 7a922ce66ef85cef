// The team pickers of the "M" and "T" modes: a pane of the team files of the
// picker's folder beside the folder list, the visiting team picked first,
// then the home team.
#pragma once

namespace bb {

// True when both teams were picked: TeamInfo.TeamFile and TeamFolder of
// teams 1 and 2 are set. False for the main menu (Esc, F3 or no choice). The
// home directory is current again on return either way.
bool PickTeams();

}  // namespace bb
