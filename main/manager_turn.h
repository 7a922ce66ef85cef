// After the key loop: the computer's decisions for the teams it manages and
// every move either manager asked for. Each move is carried out and
// announced, and the pass starts again at batter up so that both managers
// may answer it; with no move pending the intentional walk is issued or the
// pitch follows.
#pragma once

#include "main/game_loop.h"

namespace bb {

GameStep ComputerManagerTurn();

}  // namespace bb
