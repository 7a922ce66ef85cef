// The main program's values that carry a run from one game to the next: how
// the run was started, what the next game start must redraw, which teams of
// the pairing a person manages, and the series file the run reads.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "shared/table.h"

namespace bb {

struct RunSetupRecord {
    // The program's own command line, as one text.
    std::string CommandLineText;
    // DataPath as the command line left it; every return to the main menu
    // restores DataPath from it.
    std::string DataPathAtStart;

    // The main menu has not been left yet: with the picture window, later
    // entries close the text holes and draw the picture again.
    bool FirstMenuEntry = true;

    // The manual game was started from the command line: the set-up asks
    // none of its questions. Cleared on the way back to the main menu.
    bool CommandLineGame = false;
    // The next game start clears the screen and draws the scoreboard frame.
    bool ClearScreenAtStart = true;
    // The strategy-panel toggles leave their "x" (false once two players
    // conceal their strategy, until the program ends).
    bool PanelShowMark = true;
    // The game before the current one had a human-managed team.
    bool PreviousGameManual = false;
    // The keys that pop up the strategy window of the visitor and of the home
    // team ("S" and "5" once two players conceal their strategy).
    std::string VisitorPopupKey = "V", HomePopupKey = "H";

    // Per team 1 and 2: the team's file is in the human-managed team list.
    Table<bool, 0, 2> HumanTeamOfGame;
    // Per team 1 and 2: the automatic line-up changed the line-up.
    Table<bool, 0, 2> AutoLineupChanged;

    // The game just finished is in the statistics but not yet counted in
    // GamesPlayed and GamesDoneInEntry.
    bool GameAwaitingCount = false;
    // A game has been set up (its starting pitchers chosen) or is being
    // played; a save now resumes a schedule run at this game.
    bool GameUnderWay = false;
    // The run stopped because something went wrong (a team or statistics file
    // that could not be used); a non-interactive run then ends with code 1.
    bool RunFailed = false;
    // The game outputs (box score, line score files) that could not be
    // written and were reported: each is reported once per run.
    std::vector<std::string> OutputsFailed;
    // A schedule run that commits about once a second holds the lines of its
    // output files for the commit that counts their games, which appends
    // them: games played again after a crash neither lose them nor write
    // them twice.
    bool HoldOutputs = false;
    struct HeldOutput {
        std::string Name, What;
        std::vector<std::string> Lines;
    };
    std::vector<HeldOutput> HeldOutputs;

    // The schedule file's line that ScheduleRun.SchedLine holds (1 is the
    // header); the restart data sets it with the rest of the position.
    int32_t SchedLineNo = 1;

    // The series file of a series run, open from the start of the run to its
    // end: its lines, and the next one to read.
    bool SeriesFileOpen = false;
    std::vector<std::string> SeriesLines;
    size_t SeriesNextLine = 0;
};
extern RunSetupRecord RunSetup;

}  // namespace bb
