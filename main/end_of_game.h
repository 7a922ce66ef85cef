// The end of a game: the last pitchers out of the game, the winner and the
// pitchers of record, the game's highlights, the statistics, the line score,
// box score and score card outputs of the run, the standings, the run's save
// (after every game of a schedule run), and whether the run pauses.
#pragma once

#include <cstdint>

namespace bb {

enum class AfterGame {
    PostGameMenu,  // the run stops after this game (a paused, manual or quitting run)
    ContinueRun,   // the next game of the run follows
};

// Runs once when the game is over; the caller goes on as the result says.
AfterGame EndOfGame();

// The steps of EndOfGame, in its order.
// WinningTeam, the save for the pitcher who finished the win, and the win
// moved from a starter with fewer than 15 outs to the team's second pitcher.
void SettlePitchersOfRecord();
// Tests the "HILITE" thresholds and records the game's highlights.
void RecordGameHighlights();
// Appends the game's four lines to the line score file (a printer for
// "LPT1".."LPT9", where only the last game is printed); false when they could
// not be written.
bool WriteLineScoreFile();
// Wins and losses of both teams in the standings.
void UpdateStandings();

}  // namespace bb
