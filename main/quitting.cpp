#include "main/quitting.h"

#include <cstdint>
#include <string>

#include "main/program_end.h"
#include "platform/console.h"
#include "records/output_names.h"
#include "records/restart_data.h"
#include "records/schedule_file.h"
#include "records/stat_files.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/highlights.h"
#include "shared/run_flow.h"
#include "shared/run_options.h"
#include "shared/run_setup.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "shared/standings.h"
#include "shared/stat_records.h"

namespace bb {

namespace {

// The pop-up's key, upper-cased (a click gives the character under the pointer).
int32_t AskKey(int32_t row, int32_t col, const std::string& text) {
    int32_t key = 0;
    PopupBox(row, col, ApostrophesToQuotes(text), ColorSet.PromptAttr, 0, key);
    return Asc(UCase(Chr(key)));
}

}  // namespace

bool SaveRunOrStop(RunSavePoint point, bool announce, bool mayAsk) {
    while (!SaveRunState(point, announce)) {
        // Games that cannot be stored are not played on: a run without a
        // terminal stops at once, and nobody is asked during a signal.
        if (mayAsk && !plat::NonInteractiveRun()) {
            const ScreenLayoutRecord& L = ScreenLayout;
            if (AskKey(L.OriginRow + 18, L.OriginCol + 9,
                       " Hit 'R' to try the save again; any other key stops the run ") == 'R')
                continue;
        }
        GoBackToLastSave();
        MessageBox("The run stops here: its statistics files are as the last good save left them.");
        ProgramEnd(SaveFailedExitCode);
    }
    return true;
}

void SaveRunForQuit(bool mayAsk) {
    if (!ScheduleRun.ScheduleRunning) {
        SaveRunStatistics(mayAsk);
        return;
    }
    if (!IsSet(RunOptions.StatFile)) return;
    // A game over but not yet counted is in the statistics: the save counts it.
    const RunSavePoint point =
        RunSetup.GameUnderWay && !RunSetup.GameAwaitingCount ? RunSavePoint::DuringGame : RunSavePoint::BetweenGames;
    if (SaveRunOrStop(point, true, mayAsk)) StatFiles.StatsSaved = true;
    UpdateSchedStatList(" ");
}

void SaveRunStatistics(bool mayAsk) {
    if (!IsSet(RunOptions.StatFile) || !StatFiles.TablesLoaded) return;
    if (SaveRunOrStop(RunSavePoint::BetweenGames, true, mayAsk)) StatFiles.StatsSaved = true;
}

void CountFinishedGame() {
    ++ScheduleRun.GamesDoneInEntry;
    ++ScheduleRun.GamesPlayed;
    RunSetup.GameAwaitingCount = false;
}

void ShowQuitPendingMark() {
    const ScreenLayoutRecord& L = ScreenLayout;
    if (!RunFlow.QuitAfterGame || L.GameScreenOn || !ScheduleRun.ScheduleRunning) return;
    // On the title row of the standings, between the title and the date:
    // the rows below hold the league and division labels.
    const auto width = static_cast<int32_t>(kQuitPendingMark.size());
    PrintButton(1, L.ConsoleCols - 9 - width, ColorSet.PromptAttr, kQuitPendingMark, 0);
}

QuitChoice QuitPending() {
    const ScreenLayoutRecord& L = ScreenLayout;
    if (ScheduleRun.ScheduleRunning) {
        if (!L.GameScreenOn) {
            RunFlow.QuitAfterGame = true;
            ShowQuitPendingMark();
            return QuitChoice::PlayOn;
        }
        const int32_t key = AskKey(L.OriginRow + 18, L.OriginCol + 5,
                                   " Hit 'Q' again to CANCEL this game NOW; any other to finish this game. ");
        if (key == 'Q') {
            // The game in progress is not counted: the restart data resumes at it.
            SaveRunForQuit();
            return QuitChoice::EndProgram;
        }
        RunFlow.QuitAfterGame = true;
        return QuitChoice::PlayOn;
    }
    const int32_t key =
        AskKey(L.OriginRow + 18, L.OriginCol + 9, " Hit 'Q' again to Quit; 'N' for Main Menu; otherwise continue ");
    if (key != 'Q' && key != 'N') return QuitChoice::PlayOn;
    SaveRunStatistics();
    return key == 'N' ? QuitChoice::MainMenu : QuitChoice::EndProgram;
}

void CleanUpForMainMenu() {
    RunSetupRecord& s = RunSetup;
    ScheduleRunRecord& r = ScheduleRun;
    RunOptionsRecord& o = RunOptions;

    // Every file of the run closed.
    StatFiles.GameResultsOpen = false;
    ReleaseStatFiles();
    s.SeriesFileOpen = false;
    s.SeriesLines.clear();
    s.SeriesNextLine = 0;

    // No schedule date equals it, so the next schedule run refreshes its standings first.
    RunFlow.LastStandingsDate = "qwertyui";

    // The run's flags and counters.
    r.ScheduleRunning = r.SeriesRunning = false;
    RunFlow.QuitAfterGame = RunFlow.PauseAfterGame = RunFlow.ManualGame = false;
    r.GamesInEntry = r.GamesDoneInEntry = r.GamesPlayed = r.GamesInRun = 0;
    s.CommandLineGame = false;
    s.GameAwaitingCount = false;
    s.GameUnderWay = false;
    s.OutputsFailed.clear();
    // Outputs of games that no save holds go with those games.
    DropHeldOutputs();
    s.HoldOutputs = false;

    // The run's names, filter and per-team options.
    for (std::string* t : {&o.VisitorTeamFile,    &o.HomeTeamFile,        &o.StatFile,
                           &o.BoxScoreFile,       &o.ScoreCardFile,       &o.LineScoreFile,
                           &o.ScheduleFile,       &o.SeriesFile,          &r.FilterTeam,
                           &r.FilterLeague,       &r.FilterDateFrom,      &r.FilterDateTo,
                           &r.SchedDate,          &o.EraNormalization,    &o.VisitorRotationMethod,
                           &o.HomeRotationMethod, &o.VisitorAutoLineup,   &o.HomeAutoLineup,
                           &o.VisitorOrderOption, &o.HomeOrderOption,     &o.VisitorAutoManage,
                           &o.HomeAutoManage,     &o.VisitorSpotStarters, &o.HomeSpotStarters})
        t->clear();
    o.PauseGameOption = o.PauseDayOption = "N";
    ScreenLayout.PhotoFile = ConfigSettings.FieldPhoto;

    // The per-run tables.
    ClearStandings();
    ClearHighlights();
    o.AutoLineupOption.Clear();
    HumanTeamList.ManualTeamCount = 0;
}

void QuitOnSignal(int sig) {
    // A finished game not yet counted is in the statistics, and the restart
    // data counts it too.
    SaveRunForQuit(false);
    ProgramEnd(128 + sig);
}

}  // namespace bb
