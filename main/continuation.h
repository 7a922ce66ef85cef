// What follows a finished game: the next game of the run, the post-game menu
// when the run pauses or a manual game ends, and the end-of-run menu when the
// run has no more games. PlayRun drives a run through all of it.
#pragma once

#include "main/game_setup.h"

namespace bb {

// Counts the finished game and starts the next: a further game of the same
// pairing reuses the loaded teams; a series run reads its next line; a
// schedule run walks to its next selected game. A two-team run whose games
// are all played ends the program with "/X" (its statistics saved), else
// stops at the post-game menu.
RunStep ContinueRun();

// "That's the ballgame!" and the post-game menu bar: box score, score card,
// standings, statistics report, documentation, going on, or quitting.
RunStep PostGameMenu();

// The end-of-simulation box: the statistics are saved, "/X" ends the
// program, otherwise the menu of the post-game menu.
RunStep EndOfRunMenu();

// Runs the sections of a run from `first` until the run returns to the main
// menu (the program may also end on the way).
void PlayRun(RunStep first);

// The series file of the run (DataPath + SeriesFile), read whole and kept
// open for the run; false when it cannot be read.
bool OpenSeriesFile();
// Applies the next series line that holds games (blank lines and lines of 0
// games are skipped); false, with the file closed, when none is left.
bool ReadNextSeriesEntry();

}  // namespace bb
