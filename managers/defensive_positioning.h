// The human manager exchanges the field positions of two players of the
// batting order; a player moved to the mound becomes the team's pitcher.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

// The positioning window of team 1 or 2, its rows rowOffset rows below
// OriginRow. Before the first pitch a move to the mound replaces the
// starter; during the game it is a pitching change with its bookkeeping.
// The window draws over what is shown: a caller that needs the screen back
// pushes it first.
void DefensivePositioning(int32_t rowOffset, int32_t team);

// "Want to change defensive positioning? [y/N] ": key is the key that ended
// the question (F3 when it was cancelled), answer "Y" or "N".
void AskChangeDefense(int32_t& key, std::string& answer);

// The line of a batting slot in the positioning window, and its header.
std::string PositioningLine(int32_t slot, int32_t team);
std::string PositioningHeader(int32_t team);

}  // namespace bb
