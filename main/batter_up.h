// The start of every pass of the game loop: the batter and pitcher panels,
// the scoreboard, the batter's introduction and the per-event resets.
#pragma once

#include <string>
#include <vector>

#include "main/game_loop.h"

namespace bb {

GameStep BatterUp();

// The ticker lines about the batter's game so far (none before his first
// at-bat unless he carries a hitting streak of more than three games). Draws
// for the home-run line.
std::vector<std::string> BatterGameLines();

}  // namespace bb
