// The fielding team's line-up as it takes the field: players out of
// position and positions nobody holds are shown as short notes; nothing is
// changed.
#pragma once

#include <string>
#include <vector>

namespace bb {

// The notes for the fielding team id: out-of-position notes first (only when
// showNotes), then the missing positions, each as shown on the screen.
std::vector<std::string> LineupNotes(bool showNotes);

// Shows LineupNotes, each for two seconds.
void CheckLineup(bool showNotes);

}  // namespace bb
