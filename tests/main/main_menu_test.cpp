// The main menu and the screens it opens, driven by scripted keys on a copy
// of the shipped home folder: the way from the title screen to the menu and
// out, the team pickers' ways back to the menu, the folder list, the file
// viewer's delete, the configuration editor and the report entry's folder.
#include "main/main_menu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "main/configuration.h"
#include "main/file_viewer.h"
#include "main/folder_list.h"
#include "main/program_end.h"
#include "main/run_fixture.h"
#include "main/startup.h"
#include "platform/files.h"
#include "platform/process.h"
#include "screen/input.h"
#include "screen/layout.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_reset.h"
#include "shared/game_screen.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"

namespace {

constexpr uint8_t kScanF3 = 61, kScanF4 = 62, kScanDown = 80, kScanDel = 83;

class MainMenuTest : public bbtest::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        bb::FillBuiltInTables();
        bb::StartupTables.HomeDirectory = dir->path();
        bb::ComputeOrigin();
    }
    void Down(int times) {
        for (int i = 0; i < times; ++i) backend->PushExtended(kScanDown);
    }
    // The program from a start without arguments; its exit code.
    int RunProgram() { return Run({}); }
    // How many waits showed the text.
    int TimesSeen(const std::string& text) const {
        int n = 0;
        for (const std::string& s : backend->screens) n += s.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(MainMenuTest, TitleKeyLeadsToTheMenuAndEscEndsTheProgram) {
    backend->PushKeys(" ");
    backend->PushKeys("\x1b");
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_TRUE(backend->Saw("KVR Main Menu"));
    EXPECT_TRUE(backend->Saw("Manual [Single Game] Mode"));
    EXPECT_TRUE(backend->Saw("Make Selection or [Q]uit"));
    EXPECT_EQ(backend->Pending(), 0u);
}

TEST_F(MainMenuTest, QOnTheTitleEndsWithoutTheMenu) {
    backend->PushKeys("q");
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_FALSE(backend->Saw("KVR Main Menu"));
}

TEST_F(MainMenuTest, MenuClicksAndKeys) {
    // 80 x 25: the menu spans columns 13..67, rows 1..24.
    bb::ScreenLayout.ConsoleRows = 25;
    bb::ScreenLayout.ConsoleCols = 80;
    plat::Con().SetSize(25, 80);
    bb::ComputeOrigin();
    // A click on the frame away from the close button and from a "Q" shows
    // the menu again; the close button quits.
    backend->PushClick(24, 14);
    backend->PushClick(1, 15);
    EXPECT_EQ(bb::MainMenu(), "Q");
    EXPECT_EQ(backend->Pending(), 0u);
    // Enter on each item gives its letter; the bar starts on the first item.
    const char* letters[] = {"M", "T", "S", "E", "A", "F", "P"};
    for (int item = 0; item < 7; ++item) {
        SCOPED_TRACE(item);
        Down(item);
        backend->PushKeys("\r");
        EXPECT_EQ(bb::MainMenu(), letters[item]);
    }
    backend->PushKeys("Q");
    EXPECT_EQ(bb::MainMenu(), "Q");
}

// Each time round the menu finds the per-run state of a run that never was.
TEST_F(MainMenuTest, EachTimeRoundTheRunStartsAfresh) {
    bb::RunSetup.DataPathAtStart = "teams\\";
    bb::ConfigSettings.DataPath = "elsewhere\\";
    bb::ComputerManagesBoth();
    bb::RunSetup.RunFailed = true;
    bb::StatPanelWidths.WidePitcherPanel = bb::StatPanelWidths.WideBatterPanel = true;
    bb::StatFiles.GameResultsOpen = true;
    bb::ResetForMainMenu();
    EXPECT_EQ(bb::ConfigSettings.DataPath, "teams\\");
    EXPECT_FALSE(bb::TeamState.ComputerManages[1]);
    EXPECT_FALSE(bb::TeamState.ComputerManages[2]);
    EXPECT_FALSE(bb::RunSetup.RunFailed);
    EXPECT_FALSE(bb::StatPanelWidths.WidePitcherPanel);
    EXPECT_FALSE(bb::StatPanelWidths.WideBatterPanel);
    EXPECT_FALSE(bb::StatFiles.GameResultsOpen);
    EXPECT_EQ(bb::BattingStatTable.RecordCount(), 0);
}

// "M" or "T" opens the team pickers; every way out of them, and out of the
// set-up steps that lead back to them, ends at the menu, which Esc leaves.
TEST_F(MainMenuTest, TeamPickersAndSetUpReturnToTheMenu) {
    using namespace std::string_literals;
    const std::string down = "\0P"s, f3 = "\0="s, f4 = "\0>"s;
    // The mode, then Esc accepts the statistics recording dialog.
    const std::string manual = " \r\x1b"s, twoTeams = " "s + down + "\r\x1b";
    const std::string bothTeams = "\r"s + down + "\r";
    struct Case {
        const char* name;
        std::string keys;
        const char* seen;  // a screen on the way
    } cases[] = {
        {"Esc in the file pane", manual + "\x1b", "VISITING TEAM"},
        {"F3 in the file pane", manual + f3, "VISITING TEAM"},
        {"Q in the file pane of a two-team run", twoTeams + "Q", "VISITING TEAM"},
        {"F4, Esc in the folders, then Esc", manual + f4 + "\x1b\x1b", "VISITING TEAM"},
        {"Esc after the visiting team", manual + "\r\x1b", "Visiting Team: 25ABEA.DAT"},
        // A cancelled starting pitcher goes back to the pickers.
        {"Esc on the starting pitcher, then in the pickers", manual + bothTeams + "\x1b\x1b",
         "Select Starting Pitcher for"},
        {"Cancel on the rotation, then Esc in the pickers",
         twoTeams + bothTeams +
             "\x1b"
             "C\x1b",
         "Select Pitching Rotation"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        bbtest::ResetRunRecords();
        UseBackend(false);
        backend->PushKeys(k.keys);
        backend->PushKeys("\x1b");
        EXPECT_EQ(RunProgram(), 0);
        EXPECT_TRUE(backend->Saw("Dbl-click (or Enter) VISITING TEAM"));
        EXPECT_TRUE(backend->Saw(k.seen));
        // The last wait, answered by the final Esc, was the menu's.
        ASSERT_FALSE(backend->screens.empty());
        EXPECT_NE(backend->screens.back().find("KVR Main Menu"), std::string::npos);
        EXPECT_EQ(backend->Pending(), 0u);
        EXPECT_EQ(plat::CurrentDirectory(), dir->path());
    }
}

// The statistics name the set-up's dialog gave is forgotten when the
// pickers are left for the menu.
TEST_F(MainMenuTest, LeavingThePickersForgetsTheStatisticsName) {
    backend->PushKeys(" \rT9\x1b\x1b");
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_TRUE(backend->Saw("Dbl-click (or Enter) VISITING TEAM"));
    EXPECT_EQ(bb::RunOptions.StatFile, "");
}

TEST_F(MainMenuTest, PickingBothTeamsNamesThemAndTheirFolder) {
    backend->PushKeys(" \r\x1b\r");  // the mode, the statistics recording dialog, the visitor
    Down(1);
    backend->PushKeys("\r");
    // Esc, once the script has run out, cancels the starting pitcher and
    // leaves the pickers and the menu.
    EXPECT_EQ(RunProgram(), 0);
    EXPECT_TRUE(backend->Saw("Select Starting Pitcher for '25 Beacons"));
    EXPECT_TRUE(backend->Saw("Visiting Team: 25ABEA.DAT"));
    EXPECT_TRUE(backend->Saw("Dbl-click (or Enter) HOME TEAM"));
    EXPECT_EQ(bb::TeamInfo.TeamFile[1], "25ABEA.DAT");
    EXPECT_EQ(bb::TeamInfo.TeamFile[2], "25ADRO.DAT");
    EXPECT_EQ(plat::ResolvePath(bb::TeamInfo.TeamFolder[2]), dir->path() + "/");
}

TEST_F(MainMenuTest, FolderListAtTheRootAndBelowIt) {
    bb::ListLines lines(20);
    int32_t count = 0;
    bb::ScreenLayout.PickerFolder = "/";
    bb::ShowFolderList(lines, count);
    ASSERT_GE(count, 2);
    EXPECT_EQ(lines[1], "/");
    for (int32_t i = 1; i <= count; ++i) EXPECT_NE(lines[i], "..");

    dir->Write("zeta/x", "");
    dir->Write("Alpha/x", "");
    bb::ConfigSettings.DataPath.clear();
    bb::InitPickerFolder();
    bb::ShowFolderList(lines, count);
    const std::string prefix = bb::Chr(192) + bb::Chr(196) + " ";
    ASSERT_EQ(count, 4);
    EXPECT_EQ(lines[1], "..");
    EXPECT_EQ(lines[2], dir->path() + "/");
    EXPECT_EQ(lines[3], prefix + "Alpha");
    EXPECT_EQ(lines[4], prefix + "zeta");

    // Into a sub-folder and back up by "..".
    ASSERT_TRUE(bb::ChooseFolderLine(lines[4], lines, count));
    EXPECT_EQ(bb::ScreenLayout.PickerFolder, dir->path() + "/zeta/");
    EXPECT_FALSE(bb::ChooseFolderLine("   ", lines, count));
    ASSERT_TRUE(bb::ChooseFolderLine("..", lines, count));
    EXPECT_EQ(bb::ScreenLayout.PickerFolder, dir->path() + "/");

    // A list that cannot hold every sub-folder says so and keeps the first.
    bb::ListLines small(3);
    bb::ShowFolderList(small, count);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(small[3], prefix + "Alpha");
    EXPECT_TRUE(backend->Saw("more sub-folders than the list can show"));
}

// The viewer's list holds the write folder's files and the current folder's
// documents; Del asks before deleting, in the folder the file was listed
// from, and never deletes the shipped documentation.
TEST_F(MainMenuTest, FileViewerDeletesOnlyInTheListedFolder) {
    dir->Write("out/GAME.PRN", "report");
    dir->Write("GAME.PRN", "another folder's report");
    dir->Write("out/READ_ME.TXT", "kept");
    dir->Write("NOTES.TXT", "not listed: not in the write folder");
    dir->Write("MANUAL.RTF", "listed: a document of the current folder");
    bb::ConfigSettings.WritePath = "out\\";

    // List order: GAME.PRN, MANUAL.RTF, READ_ME.TXT. Del on READ_ME.TXT asks
    // nothing; Del on GAME.PRN asks, and "Y" deletes it.
    Down(2);
    backend->PushExtended(kScanDel);
    backend->PushExtended(kScanDel);
    backend->PushKeys("Y\x1b");
    bb::FileViewer();
    EXPECT_EQ(backend->Pending(), 0u);
    EXPECT_TRUE(backend->Saw("View Misc. Files"));
    EXPECT_TRUE(backend->Saw("MANUAL.RTF"));
    EXPECT_FALSE(backend->Saw("NOTES.TXT"));
    EXPECT_EQ(TimesSeen(" Are you sure? "), 1);
    EXPECT_TRUE(plat::FileExists(dir->File("out/READ_ME.TXT")));
    EXPECT_FALSE(plat::FileExists(dir->File("out/GAME.PRN")));
    EXPECT_TRUE(plat::FileExists(dir->File("GAME.PRN")));

    // "N" deletes nothing; F3 leaves as Esc does.
    dir->Write("out/GAME.PRN", "report");
    UseBackend(false);
    backend->PushExtended(kScanDel);
    backend->PushKeys("N");
    backend->PushExtended(kScanF3);
    bb::FileViewer();
    EXPECT_EQ(backend->Pending(), 0u);
    EXPECT_TRUE(plat::FileExists(dir->File("out/GAME.PRN")));
}

TEST_F(MainMenuTest, ViewerShowsATextFileOfTheWriteFolder) {
    dir->Write("out/LOG.TXT", "first line of the log\r\n");
    bb::ConfigSettings.WritePath = "out/";
    backend->PushKeys("\r\x1b\x1b");
    bb::FileViewer();
    EXPECT_TRUE(backend->Saw("first line of the log"));
}

// "P": the editor gets the configuration file as one argument; the file is
// read again only after "Y".
TEST_F(MainMenuTest, EditConfigurationReadsTheFileAgainAfterYes) {
    const std::string editor = dir->File("test editor.sh");
    dir->Write("test editor.sh", "#!/bin/sh\nprintf 'M-MODE-DELAY=6\\r\\n' >> \"$1\"\n");
    std::filesystem::permissions(editor, std::filesystem::perms::owner_all);
    // Quoted, as the name holds a blank: the editor is then known as one that
    // uses the terminal, and the menu waits for it to end.
    ::setenv("EDITOR", ("\"" + editor + "\"").c_str(), 1);
    bb::ConfigSettings.EditorPath = "\"" + editor + "\" ";
    struct {
        const char* answer;
        int32_t delay;
    } cases[] = {{"N", 3}, {"y", 6}};
    const std::string shipped = dir->Read("BASEBALL.CFG");
    for (auto k : cases) {
        SCOPED_TRACE(k.answer);
        dir->Write("BASEBALL.CFG", shipped);
        bb::ReadConfiguration();
        bb::ConfigSettings.EditorPath = "\"" + editor + "\" ";
        ASSERT_EQ(bb::ConfigSettings.ManualDelay, 3);
        plat::ClearStartedPrograms();
        backend->PushKeys(k.answer);
        bb::EditConfiguration();
        EXPECT_TRUE(backend->Saw("Editing BASEBALL.CFG"));
        EXPECT_TRUE(backend->Saw(" If you made changes, do you wish to apply them now? [y/N] "));
        ASSERT_EQ(plat::StartedPrograms().size(), 1u);
        EXPECT_EQ(plat::StartedPrograms()[0], (std::vector<std::string>{editor, dir->File("BASEBALL.CFG")}));
        EXPECT_EQ(bb::ConfigSettings.ManualDelay, k.delay);
    }
    ::unsetenv("EDITOR");
}

// "A": Esc or F3 goes back; a file picked in another folder is reported
// from that folder, and the statistics name is empty again afterwards.
TEST_F(MainMenuTest, ReportEntryKeepsThePickedFolder) {
    dir->Write("league/SEASON.STS", "");
    backend->PushKeys("\x1b");
    bb::StatisticsReportsEntry();
    EXPECT_TRUE(backend->Saw("Statistics Files"));
    EXPECT_TRUE(backend->Saw("Dbl-click folder"));

    // F4 to the folders, down to "league", Enter, Esc back to the files,
    // Enter on SEASON.STS, then F3 on the report form.
    UseBackend(false);
    backend->PushExtended(kScanF4);
    Down(2);
    backend->PushKeys("\r\x1b\r");
    backend->PushExtended(kScanF3);
    bb::StatisticsReportsEntry();
    EXPECT_EQ(backend->Pending(), 0u);
    EXPECT_TRUE(backend->Saw("Statistics Report Options"));
    EXPECT_TRUE(backend->Saw("league/SEASON.STS"));
    EXPECT_EQ(bb::RunOptions.StatFile, "");
    EXPECT_EQ(bb::ConfigSettings.WritePath, "");
    EXPECT_EQ(plat::CurrentDirectory(), dir->path());
}

}  // namespace
