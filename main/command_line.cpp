/*
 * Joins the program's arguments into one text, parses it into the shared option records, and
 * starts the run those records name. ParseCommandLine has to run before AutoStart, which looks at
 * the schedule and series flags and the two team files to choose between a run and the title
 * screen. PlayNamedRun prepares the schedule or series first, then the statistics files, and hands
 * the first step of the game to PlayRun. A failure on the way is kept in RunSetup.RunFailed, which
 * later decides the exit code.
 */
#include "main/command_line.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/league_averages.h"
#include "main/continuation.h"
#include "main/field_photograph.h"
#include "main/game_windows.h"
#include "main/main_menu.h"
#include "main/program_end.h"
#include "main/quitting.h"
#include "main/title_screen.h"
#include "platform/console.h"
#include "platform/ending_signals.h"
#include "platform/files.h"
#include "records/human_teams.h"
#include "records/option_strings.h"
#include "records/restart_data.h"
#include "records/schedule_file.h"
#include "records/series_file.h"
#include "records/stat_files.h"
#include "screen/boxes.h"
#include "screen/graphics_window.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/rotation.h"
#include "shared/run_options.h"
#include "shared/run_setup.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

// Where a run started here would go to the main menu: without a terminal the
// program ends instead.
[[noreturn]] void EndOrMainMenu() {
    if (plat::NonInteractiveRun()) ProgramEnd(RunSetup.RunFailed ? 1 : 0);
    MainMenuLoop();
    ProgramEnd(0);
}

// A run that cannot start: the user is told, and the run's state is reset
// for the main menu.
bool RunCannotStart(const std::string& message) {
    RunSetup.RunFailed = true;
    // An empty message means the user has already been told, as with the statistics-file failures
    // in PlayNamedRun.
    if (!message.empty()) MessageBox(message);
    CleanUpForMainMenu();
    return false;
}

void InstallQuitPending() { GameWindows.QuitPending = QuitPending; }

// From here to the end of the program an ending signal saves the run first.
struct RunSignalScope {
    RunSignalScope() { plat::SetEndingSignalAction(QuitOnSignal); }
    ~RunSignalScope() { plat::SetEndingSignalAction(nullptr); }
    // A copy would clear the signal action when it was destroyed, while the first object still
    // counted on it.
    RunSignalScope(const RunSignalScope&) = delete;
    RunSignalScope& operator=(const RunSignalScope&) = delete;
};

bool StartSchedule() {
    ScheduleRunRecord& r = ScheduleRun;
    if (!plat::FileExists(SchedFilePath())) return RunCannotStart("The schedule file was not found.");
    r.GamesInRun =
        CountSchedGames("", "", "", "", SchedSlotWidth, SchedVisitorOffset, SchedHomeOffset, SchedOptionsOffset);
    ClearHumanTeamList();
    // Emptied before the restart data are loaded, because they fill the table; clearing it
    // afterwards would lose the rotations.
    ClearRotationTable();
    // Every outcome but a game to play has been told to the user.
    const RestartLoad loaded = LoadRestartData();
    if (loaded != RestartLoad::GameTaken) {
        // A schedule with no game left is a normal end, so a run without a terminal exits with 0;
        // the other outcomes that give no game exit with 1.
        RunSetup.RunFailed = loaded != RestartLoad::NoGameLeft;
        CleanUpForMainMenu();
        return false;
    }
    ComputerManagesBoth();
    return true;
}

bool StartSeries() {
    ScheduleRunRecord& r = ScheduleRun;
    if (!plat::FileExists(SeriesFilePath())) return RunCannotStart("The series file was not found.");
    r.GamesInRun = CountSeriesGames();
    ClearRotationTable();
    if (!OpenSeriesFile()) return RunCannotStart("The series file " + SeriesFilePath() + " cannot be read.");
    // Skips lines without games and parses the first real entry into RunOptions; this is where the
    // team files that PlayNamedRun checks come from.
    if (!ReadNextSeriesEntry()) return RunCannotStart("The series file " + SeriesFilePath() + " holds no games.");
    ComputerManagesBoth();
    return true;
}

// Both teams named: a run of computer-managed games, or a manual game.
RunStep StartTwoTeams() {
    RunOptionsRecord& o = RunOptions;
    TeamStateRecord& t = TeamState;
    plat::Con().CopyPage(2, 1);
    // A schedule run has its rotations from the restart data by now; a
    // schedule or series run emptied the table before that.
    if (!ScheduleRun.ScheduleRunning && !ScheduleRun.SeriesRunning) ClearRotationTable();
    if (ScheduleRun.GamesInEntry > 1 || plat::NonInteractiveRun()) {
        // True for a single two-team game in which at least one side lacks "Y". One game with "Y"
        // for the visitors only prints the notice below when there is no terminal; an entry of ten
        // games does not, as the computer would manage it anyway.
        const bool wouldBeManual = ScheduleRun.GamesInEntry <= 1 && !ScheduleRun.ScheduleRunning &&
                                   !ScheduleRun.SeriesRunning &&
                                   !(o.VisitorAutoManage == "Y" && o.HomeAutoManage == "Y");
        if (plat::NonInteractiveRun() && wouldBeManual)
            std::fputs("baseball: no terminal, so the computer manages both teams.\n", stderr);
        ComputerManagesBoth();
    } else {
        // These lines only switch management on, so a schedule or series that has already given
        // both teams to the computer keeps it.
        if (o.VisitorAutoManage == "Y") t.ComputerManages[1] = true;
        if (o.HomeAutoManage == "Y") t.ComputerManages[2] = true;
    }
    for (std::string* option : {&o.SpotStarters, &o.VisitorSpotStarters, &o.HomeSpotStarters, &o.PerformanceFocusing})
        if (option->empty()) *option = "N";

    ConfigSettingsRecord& c = ConfigSettings;
    if (t.ComputerManages[1] && t.ComputerManages[2]) {
        LoadEraLeagueAverages(o.EraNormalization);
        // Without a delay on the command line a computer-managed run plays at full speed, whatever
        // the configuration says. This must precede the screen test and the copy into PlayDelay.
        if (!o.DelayGiven) c.ManualDelay = 0;
        // The game screen goes off only if nothing would stop for the user: with a delay of 0 but
        // PauseGameOption "Y", it stays on.
        if (c.ManualDelay == 0 && o.PauseGameOption == "N" && o.PauseDayOption == "N")
            ScreenLayout.GameScreenOn = false;
        GameState.PlayDelay = c.ManualDelay;
        return RunStep::PrepareNextGame;
    }
    // EndOfPairing reads this flag when the game is played again, to keep the managers and the
    // delay of the command line.
    RunSetup.CommandLineGame = true;
    ScreenLayout.ModeLetter = "M";
    TeamInfo.TeamFile[1] = o.VisitorTeamFile;
    TeamInfo.TeamFile[2] = o.HomeTeamFile;
    TeamInfo.TeamFolder[1].clear();
    TeamInfo.TeamFolder[2].clear();
    GameState.PlayDelay = c.ManualDelay;
    ClearRosterArrays();
    ClearGameArrays();
    return RunStep::SetUpGame;
}

}  // namespace

void ParseCommandLine(int argc, char** argv) {
    std::string text;
    for (int i = 1; i < argc; ++i) {
        // One blank between arguments and none in front: "/V:A" and "/H:B" become "/V:A /H:B".
        if (i > 1) text += ' ';
        text += argv[i];
    }
    RunSetup.CommandLineText = text;
    ParseCommandLine();
}

void ParseCommandLine() {
    int32_t count = 0;
    SplitOptions(RunSetup.CommandLineText, count);
    // Held as a copy, so the name stays put while SplitOptions runs again on the file's line.
    const std::string commandFile = RunOptions.CommandFile;
    if (IsSet(commandFile) && plat::FileExists(commandFile)) {
        std::string first;
        plat::TextReader reader(commandFile);
        // An empty command file gives an empty line, which still replaces the options split from
        // the command line.
        if (!reader.ReadLine(first)) first.clear();
        SplitOptions(first, count);
    }
    ParseOptions(count, OptionSource::CommandLine);
    // Taken after ParseOptions, so that it records the path in force once the options have been
    // applied.
    RunSetup.DataPathAtStart = ConfigSettings.DataPath;
}

bool PlayNamedRun() {
    ScheduleRunRecord& r = ScheduleRun;
    r.GamesInRun = 0;
    if (r.ScheduleRunning && !StartSchedule()) return false;
    if (r.SeriesRunning && !StartSeries()) return false;
    if (IsSet(RunOptions.StatFile)) {
        // A schedule's restart data has mended a crash of an earlier run by now.
        if (!r.ScheduleRunning && RecoverRunFiles() != RunFilesState::Ready) return RunCannotStart("");
        if (!OpenStatFiles()) return RunCannotStart("");
    }
    // Checked this late because a schedule or series fills in the team files while it starts.
    if (!IsSet(RunOptions.VisitorTeamFile) || !IsSet(RunOptions.HomeTeamFile))
        return RunCannotStart("The run names no teams for its first game.");
    // PlayRun returns when a step leads to the main menu, so true means that the run got started,
    // not that all its games were played.
    PlayRun(StartTwoTeams());
    return true;
}

void AutoStart() {
    InstallQuitPending();
    const RunSignalScope signals;
    const ScheduleRunRecord& r = ScheduleRun;
    const bool named = IsSet(RunOptions.VisitorTeamFile) && IsSet(RunOptions.HomeTeamFile);
    if (r.ScheduleRunning || r.SeriesRunning || named) {
        // The result can be ignored: a failed start has set RunFailed, and EndOrMainMenu follows
        // either way. That call does not return, so the title screen below is for a start without
        // a run.
        PlayNamedRun();
        EndOrMainMenu();
    }

    if (ScreenLayout.GraphicsWindow)
        ShowFieldPhoto();
    else
        plat::Con().CopyPage(2, 1);
    const std::string key = SplashScreen();
    if (ScreenLayout.GraphicsWindow) CloseTextHole(32);
    if (key == "Q") ProgramEnd(0);
    EndOrMainMenu();
}

}  // namespace bb
