// The progress of a schedule or series run (and the game count of a two-team
// run), kept up to date between games and saved with the restart data.
//
// The schedule and series file names are RunOptions.ScheduleFile and
// RunOptions.SeriesFile, set by the option tokens; the layout of a game slot
// is SchedSlotWidth, SchedVisitorOffset, SchedHomeOffset and
// SchedOptionsOffset (shared/constants.h).
#pragma once

#include <cstdint>
#include <string>

#include "shared/table.h"

namespace bb {

struct ScheduleRunRecord {
    bool ScheduleRunning = false;  // a schedule run is in progress
    bool SeriesRunning = false;    // a series run is in progress
    // Games of the whole run ("n of m"): the schedule games that pass the
    // filter, the series games, or the games asked for; 0 outside such runs.
    int32_t GamesInRun = 0;
    int32_t GamesPlayed = 0;        // finished in this run; the current game is GamesPlayed + 1
    int32_t GamesInEntry = 1;       // games of the current pairing or entry ("/N:")
    int32_t GamesDoneInEntry = 0;   // of those, already played
    std::string SchedDate;          // MM/DD/YY of the current schedule line; empty outside a schedule run
    std::string SchedLine;          // the current schedule line
    int32_t SchedGameSlot = 0;      // game slot within the current line
    int32_t SchedGamesPerLine = 7;  // 7 or 15 game slots per line
    bool EndOfSchedLine = false;    // the last selected game of the line has been reached
    bool GameSelected = false;      // the current schedule game passes the filter
    std::string FilterLeague, FilterTeam, FilterDateFrom, FilterDateTo;
    // Statistics files recorded in the schedule file's header.
    int32_t SchedStatFileCount = 0;
    Table<std::string, 1, 10> StatFileNames;
};
extern ScheduleRunRecord ScheduleRun;

}  // namespace bb
