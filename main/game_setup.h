// Preparing a pairing of two teams for play and starting every game: the
// first game of every pairing (PrepareNextGame), the teams picked on the
// screen (SelectTeams), the per-game questions of a manual or two-team game
// (SetUpGame), and the common start of every game (StartGame).
#pragma once

namespace bb {

// The sections of a run. Each section does its part and names the one that
// follows, so that a run of any length never grows the call stack.
enum class RunStep {
    PrepareNextGame,      // the first game of a pairing whose team files are known
    SelectTeams,          // the teams are picked on the screen
    SetUpGame,            // the picked teams are loaded and the game's questions asked
    SetUpGameAtPitchers,  // "play again with same teams": from the starting pitchers on
    StartGame,            // every game: the game's tables, the screen, then the game itself
    ContinueRun,          // a game is over: the next one, or a menu
    PostGameMenu,         // the run has stopped after a game
    EndOfRunMenu,         // the run has no more games
    MainMenu,             // the run is over; the main menu follows
};

// Clears the game's tables, loads both team files (a file that cannot be
// loaded ends the run: "Return to Main Menu?"), marks the human-managed teams,
// chooses the starting pitchers, line-ups and batting orders of the computer's
// teams, opens the "Manual Manage Options" screens of the human's, and takes
// the line-up snapshot. Blank team file names lead to SelectTeams.
RunStep PrepareNextGame();

// The statistics recording dialog and the team pickers of the "M" and "T"
// modes. A schedule or series run that names no teams cannot go on: it says
// so and returns to the main menu.
RunStep SelectTeams();

// Loads the picked teams and asks the per-game questions of the "M" and "T"
// modes: starting pitchers (atPitchers: start here), the designated-hitter
// and automatic-runner answers or the "Simulation Options", line-ups, the
// manager options and the two-player question. A manual game started from
// the command line asks none of them.
RunStep SetUpGame(bool atPitchers = false);

// The common start of every game (season-to-date lines, the game results
// file, the human-managed teams of the run, the screen, the starting line-ups
// in the play log), then the game itself to its end.
RunStep StartGame();

// Asks " Return to Main Menu? [y/N]   ": "Y" resets the run and returns to
// the main menu, anything else ends the program.
RunStep ReturnToMainMenuOrEnd();

}  // namespace bb
