/*
 * Runs the menu that the program comes back to between runs. Each round of MainMenuLoop resets the
 * per-run state, lets MainMenu wait for a choice, and starts the matching run, viewer or editor.
 * The chosen letter is kept in ScreenLayout.ModeLetter, where the code started from here reads it
 * again. In graphics mode MainMenu opens a text hole for its box and the loop closes it, so the
 * two must stay paired.
 */
#include "main/main_menu.h"

#include <cstdint>
#include <string_view>

#include "main/configuration.h"
#include "main/continuation.h"
#include "main/field_photograph.h"
#include "main/file_viewer.h"
#include "main/program_end.h"
#include "main/schedule_setup.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/files.h"
#include "records/human_teams.h"
#include "records/stat_files.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/files_programs.h"
#include "screen/graphics_window.h"
#include "screen/list_picker.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_screen.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/rotation.h"
#include "shared/run_setup.h"
#include "shared/screen_layout.h"
#include "shared/standings.h"

namespace bb {

namespace {

// The configuration file as it is named on disk.
constexpr std::string_view kConfigFile = "BASEBALL.CFG";

const ListLines kMenuLines = {
    "% ",
    "Manual [Single Game] Mode",
    "%  Challenge a friend or the computer manager",
    "% ",
    "Two Team Multi-Game Mode",
    "%  Quick-Play computer-managed simulation",
    "% ",
    "Schedule Mode",
    "%  Replay a season",
    "% ",
    "Series Mode",
    "%  Run a predetermined sequence of games",
    "% ",
    "Statistics Reports",
    "%  Create report for sims-in-progress",
    "% ",
    "File Viewer",
    "%  View documentation and report files",
    "% ",
    "Edit BASEBALL.CFG",
    "%  Edit game preferences",
};

// The letter of a chosen menu line, "" for a line that is not an item.
std::string LetterOfLine(int32_t line) {
    switch (line) {
        case 2: return "M";
        case 5: return "T";
        case 8: return "S";
        case 11: return "E";
        case 14: return "A";
        case 17: return "F";
        case 20: return "P";
        // MainMenu takes the empty letter as no choice and shows the menu again.
        default: return "";
    }
}

void BlankBackground() {
    plat::Con().SetTextAttr(static_cast<uint8_t>(ColorAttr(15, 3)));
    plat::Con().Clear(plat::Con().TextAttr());
}

void HideCursorAtTop() {
    plat::Con().SetCursor(1, 1);
    plat::Con().SetCursorVisible(false);
}

}  // namespace

void ResetForMainMenu() {
    ScreenLayoutRecord& L = ScreenLayout;
    StatFiles.GameResultsOpen = false;
    BlankBackground();
    // The first round skips the photograph steps, because FirstMenuEntry stays set until MainMenu
    // has returned once.
    if (L.GraphicsWindow && !RunSetup.FirstMenuEntry) {
        CloseAllTextHoles();
        ShowStartupPhoto();
        ShowGraphicsWindow();
    } else if (!L.GraphicsWindow) {
        plat::Con().CopyPage(2, 1);
    }
    TeamState.ComputerManages.Clear();
    ClearStatTables();
    StatPanelWidths.WidePitcherPanel = false;
    StatPanelWidths.WideBatterPanel = false;
    // Undoes any change a run made to DataPath. EditConfiguration moves DataPathAtStart along when
    // new settings are applied, so that this line does not bring the old path back.
    ConfigSettings.DataPath = RunSetup.DataPathAtStart;
    // A run that went wrong is over; the next one starts afresh.
    RunSetup.RunFailed = false;
}

[[noreturn]] void MainMenuLoop() {
    ScreenLayoutRecord& L = ScreenLayout;
    for (;;) {
        ResetForMainMenu();
        L.ModeLetter = MainMenu();
        RunSetup.FirstMenuEntry = false;
        if (L.GraphicsWindow) {
            BlankBackground();
            // Closes the hole that MainMenu opened under the same number, 32.
            CloseTextHole(32);
            LoadPhotoView();
            HideGraphicsWindow();
        }
        HideCursorAtTop();

        // A reference, not a copy: each test below sees ModeLetter as it stands at that moment.
        const std::string& mode = L.ModeLetter;
        if (mode == "Q") ProgramEnd(0);
        if (mode == "P") EditConfiguration();
        if (mode == "M" || mode == "T") ManualOrTwoTeamRun();
        if (mode == "S" || mode == "E") ScheduleOrSeriesRun();
        if (mode == "A") StatisticsReportsEntry();
        if (mode == "F") FileViewer();
    }
}

std::string MainMenu() {
    const ScreenLayoutRecord& L = ScreenLayout;
    ColorSetRecord& colors = ColorSet;
    // Centres a box 54 columns wide. On an 80 by 25 console left is 13 and right 67, top is 1 and
    // bottom 24, which leaves 22 rows inside for the 21 menu lines.
    const int32_t left = IntDiv(L.ConsoleCols - 54, 2), right = L.ConsoleCols - left;
    const int32_t top = IntDiv(L.ConsoleRows - 21, 2) - 1, bottom = L.ConsoleRows - top;
    const CellRect box{top, left, bottom, right};
    if (L.GraphicsWindow) OpenTextHole(32, top, left, bottom, right);

    // A choice that gives no letter comes back here, and the box is drawn afresh before the list
    // is offered again.
    for (;;) {
        DrawBox(box, colors.NormalAttr,
                {.title = "KVR Main Menu", .caption = "Make Selection or [Q]uit", .buttons = BoxButtons::Close});
        if (L.GraphicsWindow) RedrawGraphicsWindow();
        // The picker is given no hidden colour among its options, so the shared one is exchanged
        // for the dim colour during the call. It must be put back afterwards, or later screens
        // would draw their hidden text dim.
        const int32_t hidden = colors.HiddenAttr;
        colors.HiddenAttr = colors.DimAttr;
        PickerChoice choice;
        ListPicker(kMenuLines, kMenuLines.Size(),
                   {.rowsPerColumn = 21,
                    .columns = 1,
                    .itemWidth = right - left - 3,
                    .box = box,
                    .normalAttr = colors.NormalAttr,
                    .selectAttr = colors.InputAttr},
                   choice);
        colors.HiddenAttr = hidden;

        // The order of the tests matters. A click on the close sign quits whatever line is
        // current; next a chosen line gives its letter; any other click counts only on a "Q"; and
        // leaving by the keyboard without a line quits.
        std::string letter;
        if (choice.mouseUsed && choice.clickedChar == GlyphClose)
            letter = "Q";
        else if (choice.index > 0)
            letter = LetterOfLine(choice.index);
        else if (choice.mouseUsed)
            letter = UCase(choice.clickedChar) == "Q" ? "Q" : "";
        else
            letter = "Q";
        // The test for an empty letter is needed because find reports an empty string at position
        // 0, which would pass as a valid choice.
        if (!letter.empty() && std::string_view("MTSEAFPQ").find(letter) != std::string_view::npos) return letter;
    }
}

void EditConfiguration() {
    const ScreenLayoutRecord& L = ScreenLayout;
    const ColorSetRecord& colors = ColorSet;
    // The file is one argument of the editor: no shell sees its name.
    const std::string file = plat::ResolvePath(StartupTables.HomeDirectory + "/" + std::string(kConfigFile));
    // A result of 0 means that the editor did not start. The question below is asked in that case
    // too.
    if (RunProgram(ConfigSettings.EditorPath, file, 1) == 0)
        MessageBox("The editor " + Trim(ConfigSettings.EditorPath) + " could not be started.");
    plat::SleepMs(1000);

    const int32_t r = L.OriginRow, c = L.OriginCol;
    DrawBox({r + 10, c + 8, r + 21, c + 75}, colors.NormalAttr, {.title = "Editing BASEBALL.CFG"});
    PrintAt(r + 12, c + 10, " Changes to settings are made in the \"Preferences Section.\"", colors.DimAttr);
    PrintAt(r + 13, c + 10, " Save the file (File / Save) if you made any changes.", colors.DimAttr);
    PrintAt(r + 14, c + 10, " Close the editor when done.", colors.DimAttr);
    PrintAt(r + 16, c + 10, " If you made changes, do you wish to apply them now? [y/N] ", colors.NormalAttr);
    PrintAt(r + 18, c + 10, " Note: Changes to the console window size require closing ", colors.DimAttr);
    PrintAt(r + 19, c + 10, " and restarting KVR before they become effective.", colors.DimAttr);
    // The question starts at column c + 10 and is 59 characters long, its last blank included, so
    // c + 69 is the first free column after it.
    plat::Con().SetCursor(r + 16, c + 69);
    const std::string answer = YesNoPrompt(colors.InputFg, colors.InputBg, colors.NormalFg, colors.NormalBg, "N");
    // The edited file stays on disk, but this session keeps the settings it has.
    if (answer != "Y") return;
    // The command line's run options served the first run; the menu's later
    // runs take the file as it now stands.
    ReadConfiguration();
    // Without this, ResetForMainMenu would put the former path back on the next round of the menu.
    RunSetup.DataPathAtStart = ConfigSettings.DataPath;
}

void ManualOrTwoTeamRun() {
    plat::Con().CopyPage(2, 1);
    // "T" starts with empty rotation, human team and standings tables; "M" leaves them as they
    // are.
    if (ScreenLayout.ModeLetter == "T") {
        ClearRotationTable();
        ClearHumanTeamList();
        ClearStandings();
    }
    PlayRun(RunStep::PrepareNextGame);
}

}  // namespace bb
