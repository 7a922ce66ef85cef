// Taking the line-up snapshot before the first game of a pairing, and
// restoring both rosters from it before a further game, so that the
// substitutions and position swaps of the game before are undone.
#pragma once

namespace bb {

// Records both teams in StartingLineup and LineupSnapshot, and restarts each
// batting slot's list of batters (LineupNumbers) with its starter.
void TakeLineupSnapshot();
// StartingLineup afresh from both teams' roster slots as they stand now.
void FillStartingLineup();
// Each batting slot's list of batters becomes just its current player.
void RecordStartingLineups();
// Restores both teams from LineupSnapshot: every non-pitcher slot gets its
// player back (exchanging slots) and its position. The defence is checked
// before and after; an empty position 2..9 is reported in a message box.
// Leaves GameState.it at 3.
void RESTFRSNAP();

}  // namespace bb
