// "Q" during a game, the way back to the main menu after a game or a run, and
// what the ending signals do while a run is going on.
#pragma once

#include <string_view>

#include "main/game_windows.h"
#include "records/restart_data.h"

namespace bb {

// Asks what a "Q" during a game means and does the saving that goes with it:
// in a schedule run in Standings Mode the run only stops after this game; in
// a schedule run with the game screen a second "Q" saves the statistics and
// the restart data (EndProgram), any other key lets the game finish and stops
// the run after it; in any other run "Q" (EndProgram) or "N" (MainMenu) saves
// the statistics, any other key plays on. The caller abandons the game for
// MainMenu and EndProgram.
QuitChoice QuitPending();

// The mark of a schedule run that stops after this game, on the Standings
// Mode screen; redrawn whenever that screen is drawn afresh.
inline constexpr std::string_view kQuitPendingMark = " Quit Pending ";
void ShowQuitPendingMark();

// Resets the run's state before every return to the main menu after a game or
// a run: files closed, the run's counters, names and per-run tables emptied.
// The options that are not the run's own (SpotStarters, AutoLineupAll,
// AutoOrderAll, DHOption, AutoRunnerOption, StarBoxFile) keep their values.
void CleanUpForMainMenu();

// The exit code of a run stopped by a save that failed.
inline constexpr int SaveFailedExitCode = 3;

// SaveRunState, and when it fails: with a terminal (and mayAsk) the user may
// try again; otherwise the files go back to the last good save, a message
// says the run stops, and the program ends with SaveFailedExitCode. True
// once the state is saved.
bool SaveRunOrStop(RunSavePoint point, bool announce, bool mayAsk = true);

// Writes the statistics tables of the run when a statistics file is in use
// (SaveRunOrStop).
void SaveRunStatistics(bool mayAsk = true);

// What a quit saves: the statistics, and in a schedule run the restart data
// with them (one checkpoint; during a game the run resumes at that game) and
// the statistics file on the schedule's list of unfinished runs.
void SaveRunForQuit(bool mayAsk = true);

// The finished game counted in GamesDoneInEntry and GamesPlayed.
void CountFinishedGame();

// An ending signal during a run: what "Q" and "Q" again would do. The
// statistics are saved (in a schedule run the restart data too) and the
// program ends with code 128 + sig.
[[noreturn]] void QuitOnSignal(int sig);

}  // namespace bb
