// Pinch hitters and pinch runners for the team at bat. The computer manager
// hands in its choice; a human manager picks from the bench in a dialog.
// Either way the substitute takes over the batting slot and the player
// replaced leaves the game.
#pragma once

#include <cstdint>
#include <string>

namespace bb {

// substitute: the roster slot of the pinch hitter (the computer's choice, or
// set by the dialog); 0 on return when nobody came in.
void PinchH(int32_t& substitute);

// runner: the batting slot of the runner replaced (the computer's choice, or
// set by the dialog); substitute as for PinchH.
void PinchR(int32_t& substitute, int32_t& runner);

// The 73-character bench dialog line of a roster slot of the team at bat.
std::string BenchLine(int32_t slot, int32_t team);

}  // namespace bb
