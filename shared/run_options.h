// The options of the current run, set by option strings from the command
// line (and its "/CMD:" file), series lines and schedule games. Options
// accumulate: a value stays until a later option sets it again.
//
// Several values an option sets live with the records that own them, so that
// there is one copy of each: DataPath, WritePath, StarBoxFile, SoundOption,
// SoundOn, ManualDelay and HomeFieldFactor in ConfigSettings; ConsoleRows and
// ConsoleCols in ScreenLayout; GamesInEntry, ScheduleRunning and SeriesRunning
// in ScheduleRun.
#pragma once

#include <cstdint>
#include <string>

#include "shared/table.h"

namespace bb {

// Texts hold upper-case values; one-letter switches hold "Y" or "N"; an unset
// text is empty.
struct RunOptionsRecord {
    std::string CommandFile;                    // named by a lone "/CMD:" token of the text last split
    std::string VisitorTeamFile, HomeTeamFile;  // base names, at most 8 characters
    std::string ScheduleFile;                   // ".SCH"; a schedule run while set
    std::string SeriesFile;                     // ".SER"
    // Statistics base name (no extension); statistics are recorded while it is set.
    std::string StatFile;
    std::string BoxScoreFile, ScoreCardFile, LineScoreFile;
    std::string RotationMethod;                             // default rotation method; "S5" after any option string
    std::string VisitorRotationMethod, HomeRotationMethod;  // one-shot starting-pitcher choice
    std::string AutoLineupAll, VisitorAutoLineup, HomeAutoLineup;
    std::string AutoOrderAll, VisitorOrderOption, HomeOrderOption;  // "Y", "C" or "F"
    std::string PerformanceFocusing;
    std::string SpotStarters, VisitorSpotStarters, HomeSpotStarters;
    std::string VisitorAutoManage, HomeAutoManage;  // "Y": the computer manages that team
    std::string VisitorManual, HomeManual;          // "+" or "-" for the human-managed list; per call
    std::string DHOption;          // "Y"/"A" always, "N" never, "H" home rules, "E" either; "" unanswered
    std::string AutoRunnerOption;  // "Y"/"A" always, "N" never, "H" home rules; "" unanswered
    // "/DEL:" was given. Option strings from schedule and series files do not
    // clear it, so a delay given on the command line stays in force.
    bool DelayGiven = false;
    std::string FireworksColor;                   // "C": multi-coloured fireworks
    std::string PauseGameOption, PauseDayOption;  // "Y" or "N"
    std::string EraNormalization;
    std::string DebugReport, NoOptions, ExitWhenDone;

    // Per team 1 and 2: the computer builds the line-up; the batting-order
    // option "Y", "C" or "F" (anything else leaves the order alone).
    Table<bool, 0, 2> AutoLineupOption;
    Table<std::string, 0, 2> BattingOrderOption;

    // Set by the statistics code while the statistics files of the run are
    // open (from opening them until the tables are cleared for the main menu).
    // While set, no option string can switch StatFile or WritePath to other
    // files: such tokens are refused with a warning.
    bool StatFilesInUse = false;

    // Tokens beyond the capacity of OptionTokens found by the last split;
    // they are not applied, and the next ParseOptions says so.
    int32_t TokensDropped = 0;
};
extern RunOptionsRecord RunOptions;

// The tokens of the text last split, entries 1..count; each a fixed text of
// OptionTokenWidth characters, blank-padded. Entry 0 is not used.
constexpr int32_t MaxOptionTokens = 20;
constexpr int32_t OptionTokenWidth = 25;
extern Table<std::string, 0, MaxOptionTokens> OptionTokens;

// The team files a human manages in a schedule run: entries 1..ManualTeamCount,
// each a base name (no extension) blank-padded to 8 characters.
struct HumanTeamListRecord {
    static constexpr int32_t kCapacity = 100;
    static constexpr int32_t kNameWidth = 8;
    Table<std::string, 0, kCapacity> Teams;
    int32_t ManualTeamCount = 0;
    std::string& operator[](int32_t i) { return Teams[i]; }
    const std::string& operator[](int32_t i) const { return Teams[i]; }
};
extern HumanTeamListRecord HumanTeamList;

}  // namespace bb
