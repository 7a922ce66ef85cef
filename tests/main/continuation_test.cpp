// Between games and after them: the next game of a pairing, a series and a
// schedule; the post-game and end-of-run menus; quitting during a game; and
// what the way back to the main menu keeps.
#include "main/continuation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "main/game_setup.h"
#include "main/program_end.h"
#include "main/quitting.h"
#include "main/run_fixture.h"
#include "main/stat_panels.h"
#include "platform/console.h"
#include "platform/files.h"
#include "records/restart_data.h"
#include "records/schedule_file.h"
#include "records/standings.h"
#include "records/stat_files.h"
#include "screen/layout.h"
#include "screen/play_catalogue.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_reset.h"
#include "shared/game_state.h"
#include "shared/highlights.h"
#include "shared/roster.h"
#include "shared/run_flow.h"
#include "shared/run_options.h"
#include "shared/run_setup.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "shared/standings.h"

namespace {

using bb::QuitChoice;
using bb::RunStep;

class ContinuationTest : public bbtest::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        bb::FillBuiltInTables();
        bb::ComputeOrigin();
        bb::LPP();
        bb::RunOptions.RotationMethod = "S5";
        bb::ComputerManagesBoth();
    }
    // TEST.SCH: a game on 04/01, a deleted line with a game on 04/02, a game
    // in slot 2 on 04/03; the header lists the statistics files given. The
    // run stands at the first game, played.
    void StartScheduleRun(const std::vector<std::string>& listed = {}) {
        std::string header = "D " + std::string(8, '\0') + std::string(8, ' ');
        for (const std::string& name : listed) header += (name + std::string(16, ' ')).substr(0, 16);
        header.resize(210, ' ');
        const std::string first = SchedLine("04/01/25", 1, "25NHER", "25AKES");
        ASSERT_TRUE(plat::ReplaceFile("TEST.SCH", header + first + SchedLine("04/02/25", 1, "25NCOM", "25ADRO", true) +
                                                      SchedLine("04/03/25", 2, "25NFOX", "25ABEA")));
        bb::RunOptions.ScheduleFile = "TEST.SCH";
        bb::ScheduleRunRecord& r = bb::ScheduleRun;
        r.ScheduleRunning = true;
        r.SchedLine = first;
        r.SchedDate = "04/01/25";
        r.SchedGameSlot = 1;
        r.SchedGamesPerLine = 7;
        r.GamesInEntry = 1;
        bb::RunSetup.SchedLineNo = 2;
    }
    void UseStatFile(const std::string& name) {
        bb::RunOptions.StatFile = name;
        ASSERT_TRUE(bb::OpenStatFiles());
    }
    static std::vector<std::string> ListedStatFiles() {
        bb::ReadSchedStatList();
        std::vector<std::string> names;
        for (int32_t i = 1; i <= bb::ScheduleRun.SchedStatFileCount; ++i)
            names.push_back(bb::RTrim(bb::ScheduleRun.StatFileNames[i]));
        return names;
    }
    // A 210-byte schedule line: the date, and one game's teams at slot k.
    static std::string SchedLine(const std::string& date, int slot, const std::string& visitor, const std::string& home,
                                 bool deleted = false) {
        std::string l(210, ' ');
        if (deleted) l[0] = 'D';
        l.replace(2, 8, date);
        const size_t base = static_cast<size_t>(10 + 28 * (slot - 1));
        l.replace(base, 8, (visitor + "        ").substr(0, 8));
        l.replace(base + 8, 8, (home + "        ").substr(0, 8));
        return l;
    }
};

int ProgramEndCode(RunStep (*section)()) {
    try {
        section();
    } catch (const bb::ProgramEndRequest& end) {
        return end.exitCode;
    }
    ADD_FAILURE() << "the program did not end";
    return -1;
}

TEST_F(ContinuationTest, FurtherGameOfThePairingReusesTheLoadedTeams) {
    bb::RunOptions.VisitorTeamFile = "25NHER";
    bb::RunOptions.HomeTeamFile = "25AKES";
    bb::ScheduleRun.GamesInEntry = 2;
    ASSERT_EQ(bb::PrepareNextGame(), RunStep::StartGame);
    bb::TeamInfo.TeamFile[1] = "CHANGED";  // a reload would fail on this name
    EXPECT_EQ(bb::ContinueRun(), RunStep::StartGame);
    EXPECT_EQ(bb::ScheduleRun.GamesPlayed, 1);
    EXPECT_EQ(bb::ScheduleRun.GamesDoneInEntry, 1);
    EXPECT_EQ(bb::TeamInfo.TeamFile[1], "CHANGED");
    EXPECT_EQ(bb::ContinueRun(), RunStep::PostGameMenu);  // the pairing is done
    EXPECT_EQ(bb::ScheduleRun.GamesPlayed, 2);
}

TEST_F(ContinuationTest, SeriesReadsItsNextLineAndEndsWhenOnlyBlanksRemain) {
    bb::ScheduleRun.SeriesRunning = true;
    bb::RunSetup.SeriesFileOpen = true;
    bb::RunSetup.SeriesLines = {"/V:25NHER /H:25AKES",      "   ", "/V:25AKES /H:25NHER /N:0",
                                "/V:25AKES /H:25NHER /N:2", "",    "  "};
    bb::RunSetup.SeriesNextLine = 1;
    bb::ScheduleRun.GamesInEntry = 1;
    EXPECT_EQ(bb::ContinueRun(), RunStep::PrepareNextGame);
    EXPECT_EQ(bb::RunOptions.VisitorTeamFile, "25AKES");
    EXPECT_EQ(bb::ScheduleRun.GamesInEntry, 2);  // the line of 0 games was passed over
    EXPECT_EQ(bb::ScheduleRun.GamesDoneInEntry, 0);

    bb::ScheduleRun.GamesDoneInEntry = 1;
    EXPECT_EQ(bb::ContinueRun(), RunStep::EndOfRunMenu);
    EXPECT_FALSE(bb::RunSetup.SeriesFileOpen);
    EXPECT_EQ(bb::ScheduleRun.GamesPlayed, 2);
}

TEST_F(ContinuationTest, ScheduleSkipsDeletedLinesAndEndsAtTheFileEnd) {
    StartScheduleRun({"T6"});
    UseStatFile("T6");
    ASSERT_TRUE(plat::ReplaceFile("T6.RES", std::string(30, ' ')));
    bb::ScheduleRunRecord& r = bb::ScheduleRun;

    EXPECT_EQ(bb::ContinueRun(), RunStep::PrepareNextGame);
    EXPECT_EQ(bb::RunOptions.VisitorTeamFile, "25NFOX");
    EXPECT_EQ(bb::RunOptions.HomeTeamFile, "25ABEA");
    EXPECT_EQ(r.SchedDate, "04/03/25");
    EXPECT_EQ(r.SchedGameSlot, 2);
    EXPECT_EQ(bb::RunSetup.SchedLineNo, 4);

    // The end of the schedule removes the restart files and takes the
    // statistics file off the schedule's list.
    EXPECT_EQ(bb::ContinueRun(), RunStep::EndOfRunMenu);
    EXPECT_EQ(r.GamesPlayed, 2);
    EXPECT_EQ(Size("T6.RES"), -1);
    EXPECT_TRUE(ListedStatFiles().empty());
}

TEST_F(ContinuationTest, LeavingTheEndOfATwoTeamRunKeepsItsStatistics) {
    bb::RunOptions.StatFile = "T2";
    ASSERT_TRUE(bb::OpenStatFiles());
    bb::ScheduleRun.GamesInEntry = bb::ScheduleRun.GamesDoneInEntry = 3;
    ASSERT_EQ(Size("T2.STB"), -1);

    // F3 on "Play again with same teams?" goes back to the menu; the second
    // time Esc takes the proposed "N".
    backend->PushKeys("\r");
    backend->PushExtended(61);
    backend->PushKeys(" \x1b");
    EXPECT_EQ(bb::PostGameMenu(), RunStep::MainMenu);
    int asked = 0;
    for (const std::string& s : backend->screens)
        asked += s.find("Play again with same teams? [y/N]") != std::string::npos;
    EXPECT_EQ(asked, 2);
    EXPECT_GE(Size("T2.STB"), 0);
    EXPECT_TRUE(backend->Saw("That's the ballgame!"));
    EXPECT_EQ(bb::RunOptions.StatFile, "");
}

// "Y" on "Play again with same teams?": a game started from the command
// line keeps the managers it named, also one that the computer managed on
// both sides (not a manual game, so not marked as one); a game of the menu,
// whose run options are empty, hands both teams to people again.
TEST_F(ContinuationTest, PlayAgainKeepsTheCommandLineManagers) {
    struct {
        bool commandLine;
        const char *visitorAuto, *homeAuto;
        bool visitorComputer, homeComputer;
    } cases[] = {{true, "Y", "", true, false},
                 {true, "", "Y", false, true},
                 {false, "Y", "Y", true, true},
                 {false, "", "", false, false}};
    for (auto k : cases) {
        SCOPED_TRACE(std::string(k.commandLine ? "command line " : "menu ") + k.visitorAuto + "/" + k.homeAuto);
        UseBackend(false);
        bb::ComputerManagesBoth();
        bb::RunSetup.CommandLineGame = k.commandLine;
        bb::RunOptions.VisitorAutoManage = k.visitorAuto;
        bb::RunOptions.HomeAutoManage = k.homeAuto;
        backend->PushKeys("\rY\r");
        EXPECT_EQ(bb::PostGameMenu(), RunStep::SetUpGameAtPitchers);
        EXPECT_EQ(bb::TeamState.ComputerManages[1], k.visitorComputer);
        EXPECT_EQ(bb::TeamState.ComputerManages[2], k.homeComputer);
    }
}

// "Y" after a game started from the command line: the replay's title reads
// as its own first game, and a two-team run asked for again plays every game
// of its form.
TEST_F(ContinuationTest, PlayAgainCountsTheReplaysGamesFromOne) {
    bb::ScheduleRunRecord& r = bb::ScheduleRun;
    bb::RunSetup.CommandLineGame = true;
    bb::ScreenLayout.ModeLetter = "M";
    r.GamesInEntry = r.GamesPlayed = r.GamesDoneInEntry = 1;
    backend->PushKeys("\rY\r");
    EXPECT_EQ(bb::PostGameMenu(), RunStep::SetUpGameAtPitchers);
    bb::ScreenLayout.GameScreenOn = false;
    bb::ShowGameTitle();
    EXPECT_EQ(plat::Con().RowBytes(1).substr(0, 12), "Game: 1 of 1");
    // None of the games asked for in a two-team run's form is taken as done.
    EXPECT_EQ(r.GamesDoneInEntry, 0);
}

// "Y" after a game of the command line that was finished in quick play: the
// replay plays at the command line's delay again.
TEST_F(ContinuationTest, PlayAgainOfACommandLineGameTakesItsDelay) {
    bb::RunSetup.CommandLineGame = true;
    bb::ScreenLayout.ModeLetter = "M";
    bb::ConfigSettings.ManualDelay = 2;
    bb::GameState.PlayDelay = 0;
    backend->PushKeys("\rY\r");
    EXPECT_EQ(bb::PostGameMenu(), RunStep::SetUpGameAtPitchers);
    EXPECT_EQ(bb::GameState.PlayDelay, 2);
}

TEST_F(ContinuationTest, StatisticsReportOpensFromThePostGameMenuInTheViewer) {
    ASSERT_EQ(Run({"/V:25NHER", "/H:25AKES", "/N:2", "/ST:T3", "/X"}), 0);
    bbtest::ResetRunRecords();
    UseBackend(false);
    UseStatFile("T3");
    // The games are in the tables but were never saved to the player files.
    for (const char* ext : {".STB", ".STP", ".STF"}) std::filesystem::remove(dir->File(std::string("T3") + ext));
    bb::StatFiles.StatsSaved = false;
    bb::ScheduleRun.GamesPlayed = bb::ScheduleRun.GamesInEntry = bb::ScheduleRun.GamesDoneInEntry = 2;
    // "S", then Esc for every wait: the options form generates the report,
    // the viewer is closed, the menu is left and "Play again" keeps its "N".
    backend->PushKeys("S");
    EXPECT_EQ(bb::PostGameMenu(), RunStep::MainMenu);
    EXPECT_TRUE(backend->Saw("Statistics Report Options"));
    EXPECT_TRUE(backend->Saw("League Leaders            [Y,n] Y"));
    // The viewer's first screen and its key bar.
    EXPECT_TRUE(backend->Saw("Kavrin Baseball Statistics"));
    EXPECT_TRUE(backend->Saw("T3.PRN"));
    // The report holds the games: they were saved before it was made.
    const std::vector<std::string> report = Lines("T3.PRN");
    EXPECT_NE(
        std::find_if(report.begin(), report.end(), [](const std::string& l) { return l.starts_with("25 HERONS ---"); }),
        report.end());
}

TEST_F(ContinuationTest, QuitFromThePostGameMenuSavesTheScheduleRunAndAsksForTheMainMenu) {
    StartScheduleRun();
    UseStatFile("T7");
    bb::RunFlow.QuitAfterGame = true;
    bb::RunSetup.GameAwaitingCount = true;
    backend->PushKeys("qy");
    EXPECT_EQ(bb::PostGameMenu(), RunStep::MainMenu);
    EXPECT_TRUE(backend->Saw("Return to Main Menu? [y/N]"));
    EXPECT_FALSE(bb::ScheduleRun.ScheduleRunning);
    // The run resumes after the game it stopped at.
    bb::RestartRecord rec;
    ASSERT_EQ(bb::ReadRestartRecord("T7.RES", rec), bb::RestartFileRead::Read);
    EXPECT_EQ(rec.GamesPlayed, 1);
    EXPECT_EQ(rec.GamesDoneInEntry, 1);
    bb::RunOptions.ScheduleFile = "TEST.SCH";
    bb::ScheduleRun.ScheduleRunning = true;
    EXPECT_EQ(ListedStatFiles(), (std::vector<std::string>{"T7"}));
}

TEST_F(ContinuationTest, FinishedRunWithExitWhenDoneSavesAndEndsWithoutAMenu) {
    bb::RunOptions.StatFile = "T4";
    bb::RunOptions.ExitWhenDone = "Y";
    ASSERT_TRUE(bb::OpenStatFiles());
    bb::ScreenLayout.GameScreenOn = false;
    EXPECT_EQ(ProgramEndCode(bb::EndOfRunMenu), 0);
    EXPECT_GE(Size("T4.STB"), 0);
    EXPECT_TRUE(backend->screens.empty());
}

TEST_F(ContinuationTest, AFailedSaveIsTriedAgainOrStopsTheRun) {
    StartScheduleRun();
    UseStatFile("T9");
    bb::RunSetup.GameAwaitingCount = true;
    // The folder of the statistics files is gone: every save fails. The
    // user tries again once, then stops.
    bb::ConfigSettings.WritePath = "gone/";
    backend->PushKeys("\rr\rx\r");
    EXPECT_EQ(ProgramEndCode([] {
                  bb::SaveRunOrStop(bb::RunSavePoint::BetweenGames, false);
                  return RunStep::MainMenu;
              }),
              bb::SaveFailedExitCode);
    EXPECT_TRUE(backend->Saw("Hit \"R\" to try the save again; any other key stops the run"));
    EXPECT_TRUE(backend->Saw("The run stops here"));
    EXPECT_EQ(backend->Pending(), 0u);
    EXPECT_FALSE(std::filesystem::exists("gone"));
}

// Makes the missing folder at the given wait, as a user who frees room
// before answering would.
class FolderMadeAtWait : public bbtest::RecordingBackend {
public:
    explicit FolderMadeAtWait(int wait) : RecordingBackend(false), wait_(wait) {}
    plat::InputEvent Wait() override {
        if (++waits_ == wait_) std::filesystem::create_directory("gone");
        return RecordingBackend::Wait();
    }

private:
    int wait_, waits_ = 0;
};

TEST_F(ContinuationTest, ASaveTriedAgainAfterTheFaultIsMendedGoesOn) {
    StartScheduleRun();
    UseStatFile("T9");
    bb::RunSetup.GameAwaitingCount = true;
    bb::ConfigSettings.WritePath = "gone/";
    // The failure's message, then the question, answered once the folder is there.
    auto b = std::make_unique<FolderMadeAtWait>(2);
    FolderMadeAtWait& made = *b;
    plat::SetBackend(std::move(b));
    made.PushKeys("\rr");
    EXPECT_TRUE(bb::SaveRunOrStop(bb::RunSavePoint::BetweenGames, false));
    EXPECT_EQ(made.Pending(), 0u);
    EXPECT_TRUE(std::filesystem::exists("gone/T9.STB"));
    bb::RestartRecord rec;
    ASSERT_EQ(bb::ReadRestartRecord("gone/T9.RES", rec), bb::RestartFileRead::Read);
    EXPECT_EQ(rec.GamesPlayed, 1);
}

TEST_F(ContinuationTest, QuitPendingByKindOfRun) {
    struct Case {
        bool schedule, gameScreen;
        std::string key;
        QuitChoice choice;
        bool stopsAfterGame, saved;
    };
    const Case cases[] = {
        {true, false, "", QuitChoice::PlayOn, true, false},
        {true, true, "q", QuitChoice::EndProgram, false, true},
        {true, true, "x", QuitChoice::PlayOn, true, false},
        {false, true, "n", QuitChoice::MainMenu, false, true},
        {false, false, "Q", QuitChoice::EndProgram, false, true},
        {false, true, "z", QuitChoice::PlayOn, false, false},
    };
    for (const Case& c : cases) {
        bbtest::ResetRunRecords();
        std::filesystem::remove("T8.STB");
        std::filesystem::remove("T8.RES");
        if (c.schedule) StartScheduleRun();
        UseStatFile("T8");
        bb::RunSetup.GameUnderWay = true;
        bb::ScreenLayout.GameScreenOn = c.gameScreen;
        UseBackend(false).PushKeys(c.key);
        EXPECT_EQ(bb::QuitPending(), c.choice) << c.schedule << c.gameScreen << c.key;
        EXPECT_EQ(bb::RunFlow.QuitAfterGame, c.stopsAfterGame) << c.key;
        EXPECT_EQ(Size("T8.STB") >= 0, c.saved) << c.key;
        // A schedule cancelled during a game resumes at that game.
        EXPECT_EQ(Size("T8.RES") >= 0, c.saved && c.schedule) << c.key;
        EXPECT_EQ(backend->Pending(), 0u);
        if (c.schedule && !c.gameScreen) {
            // In Standings Mode the mark is all there is: no question.
            EXPECT_TRUE(backend->screens.empty());
            EXPECT_NE(plat::Con().RowText(1).find(" Quit Pending "), std::string::npos);
        }
    }
    EXPECT_TRUE(backend->Saw("Hit \"Q\" again to Quit; \"N\" for Main Menu; otherwise continue"));
}

// The Standings Mode screen of a run: two leagues, and Hi-Lites below them.
void DrawStandingsWithHiLites() {
    bb::ScreenLayout.GameScreenOn = false;
    int32_t i = 0;
    bb::SearchSta("N", "E", "25Herons", i);
    bb::StandingsTable[i].Won = 2;
    bb::SearchSta("A", "E", "25Kestrels", i);
    bb::StandingsTable[i].Lost = 2;
    bb::HighlightsRecord& h = bb::Highlights;
    h.HighlightCount = 40;
    for (int32_t k = 1; k <= h.HighlightCount; ++k) {
        h[k].GameNumber = k;
        h[k].Text = ("Highlight number " + std::to_string(k) + std::string(40, '.')).substr(0, 40);
    }
    bb::Standings(false);
}

std::vector<std::string> Rows(int from, int to) {
    std::vector<std::string> rows;
    for (int r = from; r <= to; ++r) rows.push_back(plat::Con().RowText(r));
    return rows;
}

std::vector<std::string> ScreenLines(const std::string& screen) {
    std::vector<std::string> out;
    for (size_t at = 0, nl; (nl = screen.find('\n', at)) != std::string::npos; at = nl + 1)
        out.push_back(screen.substr(at, nl - at));
    return out;
}

// Keeps the screen at every present too, so that a text shown for a timed
// pause can be read.
class PresentRecorder : public bbtest::RecordingBackend {
public:
    PresentRecorder() : RecordingBackend(false) {}
    void Present() override {
        std::string screen;
        for (int r = 1; r <= plat::Con().Rows(); ++r) screen += plat::Con().RowText(r) + "\n";
        presented.push_back(screen);
    }
    std::vector<std::string> presented;
};

TEST_F(ContinuationTest, EndOfAStandingsModeRunShowsItsMessageInABoxAndPutsTheHiLitesBack) {
    StartScheduleRun();
    DrawStandingsWithHiLites();
    bb::ScheduleRun.GamesPlayed = 1296;
    const int last = bb::ScreenLayout.ConsoleRows - 1;  // the bottom of the Hi-Lites box
    const std::vector<std::string> before = Rows(1, last);
    auto owned = std::make_unique<PresentRecorder>();
    PresentRecorder& rec = *owned;
    plat::SetBackend(std::move(owned));
    rec.PushKeys("n");

    EXPECT_EQ(bb::EndOfRunMenu(), RunStep::MainMenu);
    const std::string done = "Your 1296 game simulation is complete!";
    std::string shown;
    for (const std::string& screen : rec.presented)
        if (screen.find(done) != std::string::npos) shown = screen;
    ASSERT_FALSE(shown.empty());
    // Framed, one row above and below the text.
    const std::vector<std::string> lines = ScreenLines(shown);
    const int row = bb::ScreenLayout.OriginRow + 19;
    EXPECT_NE(lines[static_cast<size_t>(row - 2)].find("\u250c\u2500\u2500"), std::string::npos);
    EXPECT_NE(lines[static_cast<size_t>(row)].find("\u2514\u2500\u2500"), std::string::npos);

    // At the menu every cell of the standings and the Hi-Lites is back.
    ASSERT_FALSE(rec.screens.empty());
    const std::vector<std::string> menu = ScreenLines(rec.screens.back());
    EXPECT_EQ(std::vector<std::string>(menu.begin(), menu.begin() + last), before);
}

TEST_F(ContinuationTest, QuitPendingInStandingsModeLeavesTheLeagueLabelsAlone) {
    for (const auto& [rows, cols] : {std::pair{25, 80}, std::pair{44, 102}}) {
        bbtest::ResetRunRecords();
        plat::Con().SetSize(rows, cols);
        bb::ScreenLayout.ConsoleRows = rows;
        bb::ScreenLayout.ConsoleCols = cols;
        bb::ComputeOrigin();
        StartScheduleRun();
        bb::ScheduleRun.GamesInRun = 1296;
        DrawStandingsWithHiLites();
        bb::ShowGameTitle();
        const std::vector<std::string> before = Rows(2, rows);
        ASSERT_NE(before[0].find("A.L."), std::string::npos);

        EXPECT_EQ(bb::QuitPending(), QuitChoice::PlayOn);
        EXPECT_EQ(Rows(2, rows), before) << cols;
        // On the title row, clear of the game count, the title and the date.
        const std::string title = plat::Con().RowText(1);
        const size_t mark = title.find(" Quit Pending ");
        ASSERT_NE(mark, std::string::npos) << title;
        EXPECT_GT(mark, title.find("Standings") + 9) << title;
        EXPECT_NE(title.find("04/01/25", mark + 14), std::string::npos) << title;
    }
}

TEST_F(ContinuationTest, MainMenuForgetsTheRunButKeepsTheGeneralOptions) {
    bb::RunOptionsRecord& o = bb::RunOptions;
    o.BoxScoreFile = "BOX.TXT";
    o.LineScoreFile = "LS.TXT";
    o.ScoreCardFile = "SC.TXT";
    o.StatFile = "T5";
    o.VisitorTeamFile = "25NHER";
    o.PauseGameOption = "Y";
    o.AutoLineupOption[1] = true;
    o.SpotStarters = "Y";
    o.AutoLineupAll = "Y";
    o.AutoOrderAll = "F";
    o.DHOption = "A";
    o.AutoRunnerOption = "N";
    bb::ConfigSettings.StarBoxFile = "STARS.TXT";
    bb::ScheduleRun.FilterTeam = "25NHER";
    bb::ScheduleRun.GamesPlayed = 7;
    bb::RunSetup.CommandLineGame = true;

    bb::CleanUpForMainMenu();
    for (const std::string* gone : {&o.BoxScoreFile, &o.LineScoreFile, &o.ScoreCardFile, &o.StatFile,
                                    &o.VisitorTeamFile, &bb::ScheduleRun.FilterTeam})
        EXPECT_EQ(*gone, "");
    EXPECT_EQ(o.PauseGameOption, "N");
    EXPECT_FALSE(o.AutoLineupOption[1]);
    EXPECT_EQ(bb::ScheduleRun.GamesPlayed, 0);
    EXPECT_FALSE(bb::RunSetup.CommandLineGame);
    EXPECT_EQ(o.SpotStarters, "Y");
    EXPECT_EQ(o.AutoLineupAll, "Y");
    EXPECT_EQ(o.AutoOrderAll, "F");
    EXPECT_EQ(o.DHOption, "A");
    EXPECT_EQ(o.AutoRunnerOption, "N");
    EXPECT_EQ(bb::ConfigSettings.StarBoxFile, "STARS.TXT");
}

}  // namespace
