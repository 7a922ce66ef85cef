// The managers' turn at the keyboard before each pitch. When the computer
// manages both teams the loop only polls a few hot keys and pauses for the
// play delay; when a human manages either team it waits for keys and clicks
// (hot keys, strategy menus and panels, player cards) until the pitch.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "main/game_loop.h"

namespace bb {

GameStep ManagerKeyLoop();

// The lines of a player card: the team-file line and, with a statistics
// file, the season-to-date lines (each heading followed by its figures).
std::vector<std::string> PlayerCardLines(int32_t slot, int32_t team);

}  // namespace bb
