// The outer part of the game loop: the head of each inning and half-inning
// (the end of the game between innings, the half-inning resets, the fielding
// team's line-up check and pitching change, the anthem, the automatic runner)
// and what follows every event (walk-off, three outs, the next batter).
#pragma once

#include <cstdint>
#include <string>

#include "main/game_loop.h"

namespace bb {

GameStep InningHead();
GameStep HalfInningHead();
GameStep AfterPlay();

// The player (by player number) has played the position in this game: a
// position not yet marked gets its mark (errors made there are kept).
void MarkPositionPlayed(int32_t player, int32_t team, int32_t position);

// " [SS/2B]": the listed positions of a player, "" when he has none.
std::string ListedPositions(int32_t slot, int32_t team);

// The ticker line of the inning summary: runs, hits, errors, left on base.
std::string InningSummaryLine(int32_t runs, int32_t hits, int32_t errors, int32_t leftOnBase);

}  // namespace bb
