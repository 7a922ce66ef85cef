/*
 * Takes a schedule or series run from the choice of its file to its first game. Both set-ups pick
 * a file and a rotation method, ask the rule and recording questions, count the games and open the
 * files, and end in StartComputerRun. Their answers travel through the shared records RunOptions,
 * ScheduleRun and ConfigSettings, not through return values. A set-up that cannot go on leaves
 * through GiveUp, which resets those records for the main menu. PlayRun starts after a set-up that
 * returned true.
 */
#include "main/schedule_setup.h"

#include <algorithm>

#include "engine/league_averages.h"
#include "main/continuation.h"
#include "main/dh_rules.h"
#include "main/folder_list.h"
#include "main/quitting.h"
#include "main/rotation_and_play_again.h"
#include "main/simulation_options.h"
#include "platform/console.h"
#include "platform/files.h"
#include "records/file_manager.h"
#include "records/human_teams.h"
#include "records/restart_data.h"
#include "records/schedule_file.h"
#include "records/schedule_filter.h"
#include "records/series_file.h"
#include "records/stat_files.h"
#include "records/stat_recording.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/input.h"
#include "screen/list_picker.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/rotation.h"
#include "shared/run_options.h"
#include "shared/run_setup.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "shared/standings.h"

namespace bb {

namespace {

// The size of both the folder list and the file list, and the limit handed to FileManager; the
// three have to agree.
constexpr int32_t kListLines = 150;
constexpr int32_t KeyF10 = -68;

// Makes the start-up folder the current one again, so that relative paths resolve from there after
// the pickers or an abandoned set-up.
void GoHome() { plat::ChangeDirectory(StartupTables.HomeDirectory); }

// "Stat Files for this .SCH": the statistics files of the schedule's
// unfinished runs; a choice becomes StatFile, F10 empties the list.
void OfferScheduleStatFiles() {
    const ScheduleRunRecord& run = ScheduleRun;
    // The count must be up to date here: SetUpScheduleRun calls ReadSchedStatList just before.
    if (run.SchedStatFileCount == 0 || ConfigSettings.ProtectSch) return;
    const auto& L = ScreenLayout;
    const ColorSetRecord& cs = ColorSet;
    const CellRect box{L.OriginRow + 8, L.OriginCol + 22, L.OriginRow + 16, L.OriginCol + 60};
    DrawBox(box, cs.NormalAttr, {.title = "Stat Files for this .SCH", .caption = "Dbl-click selection or ENTER"});
    PrintAt(L.OriginRow + 15, L.OriginCol + 31, "F10:Reset  ESC:None", cs.DimAttr);
    ListLines names(run.SchedStatFileCount);
    for (int32_t i = 1; i <= run.SchedStatFileCount; ++i) names[i] = run.StatFileNames[i];
    PickerChoice choice;
    ListPicker(names, run.SchedStatFileCount,
               {.rowsPerColumn = 5,
                .columns = 2,
                .itemWidth = 17,
                .box = {box.top, box.left, box.bottom - 1, box.right},
                .normalAttr = cs.NormalAttr,
                .selectAttr = cs.InputAttr},
               choice);
    // F10 is tested before the index, so the line under the highlight is not taken as StatFile
    // when the list is being emptied. Without F10 or a valid index, StatFile keeps its value.
    if (choice.mode == KeyF10) {
        ClearSchedStatList();
    } else if (names.InRange(choice.index)) {
        RunOptions.StatFile = RTrim(names[choice.index]);
    }
    plat::Con().CopyPage(2, 1);
}

// The rotation method of the run's teams: false when it was cancelled.
bool AskRotationMethod() {
    // The form is scratch space: the answer comes back in RunOptions.RotationMethod, which F3
    // empties.
    FormFields form;
    RotationMethodDialog(form);
    plat::Con().CopyPage(2, 1);
    return !RunOptions.RotationMethod.empty();
}

// The statistics recording dialog: false when it was left with F3.
bool RecordingNames() {
    const bool accepted = AskRecordingNames();
    plat::Con().CopyPage(2, 1);
    return accepted;
}

// Leaves a set-up that cannot go on: the user has been told.
bool GiveUp() {
    // Always returns false, so that a set-up can clean up and report failure in one statement. The
    // clean-up closes the run's files and clears its names, so nothing of the abandoned run
    // reaches the next one.
    CleanUpForMainMenu();
    GoHome();
    return false;
}

// Hands the set-up over to the run: the last form, the era averages, the
// screen and both teams to the computer manager.
void StartComputerRun() {
    FormFields form;
    // This form must come first: it sets the era passed to LoadEraLeagueAverages and the delay and
    // pause options that decide the game screen below.
    MoreSimulationOptions(8, form);
    plat::Con().CopyPage(2, 1);
    LoadEraLeagueAverages(RunOptions.EraNormalization);
    RunSetup.ClearScreenAtStart = true;
    const RunOptionsRecord& o = RunOptions;
    // The game screen stays off when nothing would hold the run up: delay 0 with both pauses "N"
    // gives Standings Mode, while a delay of 3 or a single pause turns the screen on.
    ScreenLayout.GameScreenOn = !(GameState.PlayDelay == 0 && o.PauseGameOption == "N" && o.PauseDayOption == "N");
    ComputerManagesBoth();
    // An option can still be empty here, for instance PerformanceFocusing when the form above was
    // left with F3; it then counts as "N".
    for (std::string* option : {&RunOptions.SpotStarters, &RunOptions.PerformanceFocusing})
        if (option->empty()) *option = "N";
}

}  // namespace

std::string ChooseRunFile(bool schedule) {
    const auto& L = ScreenLayout;
    const ColorSetRecord& cs = ColorSet;
    ScreenLayout.ModeLetter = schedule ? "S" : "E";
    const CellRect folderBox{L.OriginRow + 2, L.OriginCol + 48, L.OriginRow + 10, L.OriginCol + 78};
    const PickerLayout folderLayout{.rowsPerColumn = folderBox.Rows() - 2,
                                    .columns = 1,
                                    .itemWidth = folderBox.Cols() - 4,
                                    .box = folderBox,
                                    .normalAttr = cs.NormalAttr,
                                    .selectAttr = cs.InputAttr};
    ListLines folders(kListLines);
    int32_t folderCount = 0;
    // Repaints the folder pane without waiting for a key. The double frame shows that the pane has
    // the focus.
    const auto drawFolders = [&](bool active) {
        DrawBox(folderBox, cs.NormalAttr,
                {.title = "Dbl-click folder", .caption = "F4", .frame = active ? BoxFrame::Double : BoxFrame::Single});
        PickerChoice draw{.mode = PickerDrawOnly};
        ListPicker(folders, folderCount, folderLayout, draw);
        DrawPaneSwitchMarker(L.OriginCol + 78, L.OriginRow + 5, active, cs.NormalAttr);
    };

    // Done once, before the loop, so that a folder chosen in the pane stays chosen when the file
    // list is read again.
    InitPickerFolder();
    for (;;) {
        ShowFolderList(folders, folderCount);
        drawFolders(false);
        ListLines list(kListLines);
        PickerChoice choice;
        // The mask is joined straight to PickerFolder, as the file name is further down, so no
        // separator is added here.
        FileManager(ScreenLayout.PickerFolder + (schedule ? "*.SCH" : "*.SER"), kListLines, list, choice);
        const int32_t key = choice.mode;
        // A new schedule was made: the list is read again.
        if (schedule && key == 'N') continue;
        // A click outside the list arrives as Esc with mouseUsed set. It moves to the folder pane,
        // unless it fell on GlyphDot, which counts as a real Esc and leaves the picker.
        const bool clickedAway = key == KeyEsc && choice.mouseUsed && choice.clickedChar != GlyphDot;
        if (key == KeyF4 || clickedAway) {
            DrawBox(FileManagerBox(), cs.NormalAttr,
                    {.title = schedule ? "Schedule Files" : "Series Files",
                     .caption = schedule ? "[E]dit [N]ew  ESC:Menu" : "[V]iew [E]dit [N]ew  ESC:Menu"});
            // The folder pane until it is left without a choice.
            for (;;) {
                drawFolders(true);
                PickerChoice folder;
                ListPicker(folders, folderCount, folderLayout, folder);
                // Leaving the pane without a choice goes back to the outer loop, which lists the
                // run files of the folder now in PickerFolder.
                if (folder.index <= 0) break;
                ChooseFolderLine(folders[folder.index], folders, folderCount);
            }
            continue;
        }
        GoHome();
        plat::Con().CopyPage(2, 1);
        if (key == KeyEnter && list.InRange(choice.index)) {
            const std::string name = RTrim(list[choice.index]);
            // A blank line, ".." or a folder is no run file; like Esc, it falls through to the
            // empty name, which both set-ups treat as a return to the main menu.
            if (!name.empty() && name != ".." && !plat::DirectoryExists(ScreenLayout.PickerFolder + name)) return name;
        }
        return {};
    }
}

bool SetUpScheduleRun() {
    ScheduleRunRecord& run = ScheduleRun;
    // A cancelled rotation method comes round to the file choice again, so the tables are cleared
    // on each pass and not just once.
    for (;;) {
        plat::Con().CopyPage(2, 1);
        ClearRotationTable();
        ClearHumanTeamList();
        ClearStandings();
        const std::string name = ChooseRunFile(true);
        if (name.empty()) return GiveUp();
        RunOptions.ScheduleFile = name;
        // ChooseRunFile returns a bare name, so its folder has to be recorded separately, before
        // the filter and the later steps run.
        ConfigSettings.DataPath = ScreenLayout.PickerFolder;
        // F3 here abandons the whole set-up, whereas F3 in the rotation form goes back to the
        // choice of file.
        if (ScheduleFilter() == KeyF3) {
            RunOptions.ScheduleFile.clear();
            return GiveUp();
        }
        plat::Con().CopyPage(2, 1);
        run.ScheduleRunning = true;
        ReadSchedStatList();
        OfferScheduleStatFiles();
        if (AskRotationMethod()) break;
        // Undoes what this pass set before another schedule is chosen.
        RunOptions.ScheduleFile.clear();
        run.ScheduleRunning = false;
    }
    AskDesignatedHitter();
    AskAutoRunner();
    plat::Con().CopyPage(2, 1);
    if (!RecordingNames()) return GiveUp();

    // Counted before the restart data and the statistics files are opened, so a filter that lets
    // nothing through ends the set-up before either is touched.
    run.GamesInRun = CountSchedGames(run.FilterLeague, run.FilterTeam, run.FilterDateFrom, run.FilterDateTo,
                                     SchedSlotWidth, SchedVisitorOffset, SchedHomeOffset, SchedOptionsOffset);
    if (run.GamesInRun == 0) {
        MessageBox("No game of the schedule " + RunOptions.ScheduleFile + " passes the filter.");
        return GiveUp();
    }
    // Any result but GameTaken ends the set-up, because the run may start only with its first game
    // already taken.
    if (LoadRestartData() != RestartLoad::GameTaken) return GiveUp();
    if (IsSet(RunOptions.StatFile) && !OpenStatFiles()) return GiveUp();
    StartComputerRun();
    return true;
}

bool SetUpSeriesRun() {
    ScheduleRunRecord& run = ScheduleRun;
    std::string name;
    for (;;) {
        plat::Con().CopyPage(2, 1);
        ClearRotationTable();
        ClearHumanTeamList();
        ClearStandings();
        name = ChooseRunFile(false);
        if (name.empty()) return GiveUp();
        // SeriesFile and SeriesRunning are set after the loop, so a cancelled method leaves
        // neither to undo.
        if (AskRotationMethod()) break;
    }
    // Copied now because DataPath is set only after the dialogs: it gets the folder the series was
    // chosen from, whatever happens to PickerFolder in between.
    const std::string folder = ScreenLayout.PickerFolder;
    RunOptions.SeriesFile = name;
    run.SeriesRunning = true;
    AskDesignatedHitter();
    AskAutoRunner();
    plat::Con().CopyPage(2, 1);
    if (!RecordingNames()) return GiveUp();

    // The series' team files are looked for beside it.
    ConfigSettings.DataPath = folder;
    // A count of zero is not acted on until the file has been opened, so that an unreadable file
    // gets its own message and is not reported as holding no games.
    run.GamesInRun = CountSeriesGames();
    if (!OpenSeriesFile()) {
        MessageBox("The series file " + SeriesFilePath() + " cannot be read.");
        return GiveUp();
    }
    // This call also takes the first entry, which PlayRun expects to find ready; it is skipped
    // when the count is already zero.
    if (run.GamesInRun == 0 || !ReadNextSeriesEntry()) {
        MessageBox("The series file " + SeriesFilePath() + " holds no games.");
        return GiveUp();
    }
    if (IsSet(RunOptions.StatFile)) {
        // The order matters: the files are opened only once RecoverRunFiles has reported them
        // ready.
        if (RecoverRunFiles() != RunFilesState::Ready || !OpenStatFiles()) return GiveUp();
    }
    StartComputerRun();
    return true;
}

void ScheduleOrSeriesRun() {
    // Any letter other than "S" sets up a series. After a false result there is nothing left to
    // do, as GiveUp has already cleaned up.
    const bool ready = ScreenLayout.ModeLetter == "S" ? SetUpScheduleRun() : SetUpSeriesRun();
    if (ready) PlayRun(RunStep::PrepareNextGame);
}

}  // namespace bb
