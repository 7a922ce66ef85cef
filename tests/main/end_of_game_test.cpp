// The end of a game on the scripted game of postgame_fixture.h: the pitchers
// of record, the highlight triggers, the outputs of the run, the standings
// and the pause decision.
#include "main/end_of_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/console.h"
#include "platform/headless.h"
#include "records/postgame_fixture.h"
#include "records/save_stats.h"
#include "shared/engine_diagnostics.h"
#include "shared/highlights.h"
#include "shared/run_flow.h"
#include "shared/standings.h"

namespace {

using postgame::SetBatting;
using postgame::SetPitching;

class EndOfGameTest : public postgame::PostGameTest {
protected:
    void SetUp() override {
        PostGameTest::SetUp();
        PlayGameOne();
    }
    std::string Out(const std::string& name) const { return stattest::ReadAll(dir / name); }
    std::vector<std::string> HighlightTexts() const {
        std::vector<std::string> out;
        for (int32_t k = 1; k <= bb::Highlights.HighlightCount; ++k) out.push_back(RTrim(bb::Highlights[k].Text));
        return out;
    }
    static std::string RTrim(const std::string& s) { return s.substr(0, s.find_last_not_of(' ') + 1); }
};

TEST_F(EndOfGameTest, OutputsOfTheRunMatchTheGoldenFiles) {
    ASSERT_TRUE(Open());
    bb::RunOptions.LineScoreFile = "LINES.TXT";
    bb::RunOptions.BoxScoreFile = "GAMES.BOX";
    bb::RunOptions.ScoreCardFile = "CARD.TXT";
    bb::ConfigSettings.HiliteHits = 3;  // Adams's three hits make the star box
    EXPECT_EQ(bb::EndOfGame(), bb::AfterGame::ContinueRun);
    EXPECT_EQ(HighlightTexts(), std::vector<std::string>{"Al Adams, 3 hits"});
    postgame::ExpectGolden("eog_LINES.TXT", Out("LINES.TXT"));
    postgame::ExpectGolden("eog_STARBOX.TXT", Out("STARBOX.TXT"));
    postgame::ExpectGolden("eog_GAMES.BOX", Out("GAMES.BOX"));
    postgame::ExpectGolden("eog_CARD.TXT", Out("CARD.TXT"));
    EXPECT_EQ(bb::Highlights.GameHighlightCount, 0) << "emptied once the star box was written";
    EXPECT_EQ(Out("SEASON.STH"), "1     Al Adams, 3 hits\r\n");
    EXPECT_EQ(stattest::ReadAll(dir / "SEASON.STS").size(), 112u);
    EXPECT_FALSE(std::filesystem::exists(dir / "SEASON.STB")) << "a run of mode S saves when it ends";
}

TEST_F(EndOfGameTest, LineScoreIsTheSameWithOrWithoutStatistics) {
    bb::RunOptions.LineScoreFile = "LINES.TXT";
    bb::RunOptions.StatFile.clear();
    bb::EndOfGame();
    const std::string without = Out("LINES.TXT");
    std::filesystem::remove(dir / "LINES.TXT");
    PlayGameOne();
    bb::RunOptions.StatFile = "SEASON";
    ASSERT_TRUE(Open());
    bb::EndOfGame();
    EXPECT_EQ(Out("LINES.TXT"), without);
    EXPECT_NE(without.find("25Bays       001 000 010   2  6  0"), std::string::npos) << without;
}

TEST_F(EndOfGameTest, APrinterLineScoreHoldsOneGamePerPrint) {
    postgame::FakePrinter printer(dir);
    bb::RunOptions.LineScoreFile = "LPT1";
    bb::EndOfGame();
    const std::string first = printer.Printed();
    EXPECT_EQ(first, stattest::ReadAll(postgame::GoldenPath("eog_LINES.TXT")));
    PlayGameOne();
    bb::EndOfGame();
    EXPECT_EQ(printer.Printed(), first + first) << "each game is a print of its own four lines";
    EXPECT_FALSE(std::filesystem::exists(dir / "LPT1"));
}

TEST_F(EndOfGameTest, SavesForTheReliefPitcherWhoFinished) {
    struct Case {
        const char* what;
        int outs;
        bool threeRun, tyingRun;
        int savePitcher;
    } cases[] = {
        {"three outs with a lead of 1 to 3", 3, true, false, 11},
        {"two outs with a lead of 1 to 3", 2, true, false, 0},
        {"two outs with the tying run up", 2, false, true, 11},
        {"nine outs", 9, false, false, 11},
        {"eight outs", 8, false, false, 0},
    };
    for (const Case& c : cases) {
        PlayGameOne();
        auto& por = bb::PitchersOfRecord;
        por.SaveThreeRunPitcher = c.threeRun ? 11 : 0;
        por.SaveThreeRunTeam = c.threeRun ? 1 : 0;
        por.SaveTyingRunPitcher = c.tyingRun ? 11 : 0;
        por.SaveTyingRunTeam = c.tyingRun ? 1 : 0;
        bb::GamePitchingLine.GameOuts(11, 1) = c.outs;
        bb::SettlePitchersOfRecord();
        EXPECT_EQ(por.WinningTeam, 1) << c.what;
        EXPECT_EQ(por.SavePitcher, c.savePitcher) << c.what;
        EXPECT_EQ(por.SaveTeam, c.savePitcher ? 1 : 0) << c.what;
        EXPECT_EQ(por.WinPitcher, 10) << c.what;
    }
}

TEST_F(EndOfGameTest, AShortStartLosesTheWin) {
    bb::GamePitchingLine.GameOuts(10, 1) = 14;  // 4 2/3 innings
    bb::SettlePitchersOfRecord();
    EXPECT_EQ(bb::PitchersOfRecord.WinPitcher, 11);
    EXPECT_EQ(bb::PitchersOfRecord.SavePitcher, 11) << "the save was settled before the win moved";

    PlayGameOne();
    bb::TeamState.PitchersUsedCount[1] = 1;
    bb::GamePitchingLine.GameOuts(10, 1) = 14;
    bb::SettlePitchersOfRecord();
    EXPECT_EQ(bb::PitchersOfRecord.WinPitcher, 0) << "a starter alone with 14 outs";

    PlayGameOne();
    bb::LineScore.TeamRuns[1] = 2;  // a tie goes to the visitor
    bb::SettlePitchersOfRecord();
    EXPECT_EQ(bb::PitchersOfRecord.WinningTeam, 1);
    bb::LineScore.TeamRuns[1] = 1;
    bb::SettlePitchersOfRecord();
    EXPECT_EQ(bb::PitchersOfRecord.WinningTeam, 2);
}

TEST_F(EndOfGameTest, HighlightTriggers) {
    auto& c = bb::ConfigSettings;
    c.HiliteHits = 4;
    c.HiliteStrikeouts = 3;
    c.HiliteHomeRuns = 2;
    c.HiliteSteals = 2;
    c.HiliteRBIs = 9;
    c.HiliteFewHits = 1;
    SetBatting(1, 1, {.ab = 5, .h = 4, .d = 1, .t = 1, .hr = 1});           // the cycle and 4 hits
    SetBatting(2, 1, {.ab = 5, .h = 4, .d = 2, .t = 1, .hr = 1, .sb = 2});  // no single: no cycle
    SetBatting(40, 2, {.ab = 1, .hr = 2});  // a bench player's two home runs (home number 40)
    Player(2, 40, "Nash, Ned", 'R');
    bb::LineScore.TeamHits[2] = 0;  // the home team held hitless by two pitchers
    bb::RecordGameHighlights();
    EXPECT_EQ(HighlightTexts(),
              (std::vector<std::string>{"Dan Dunn, 3 K's", "Al Adams, 4 hits", "Al Adams, hit for cycle",
                                        "Bo Baker, 4 hits", "Bo Baker, 2 SB's", "Ian Gray, 2 SB's", "Ned Nash, 2 HR's",
                                        "25Aces, multi-pit. No-Hitter"}));
    EXPECT_TRUE(bb::Highlights.HighlightsFound);
}

TEST_F(EndOfGameTest, FewHitsByOnePitcherOrSeveral) {
    bb::ConfigSettings.HiliteFewHits = 2;
    bb::ConfigSettings.HiliteHits = 99;
    bb::ConfigSettings.HiliteStrikeouts = 99;
    bb::ConfigSettings.HiliteHomeRuns = 99;
    bb::ConfigSettings.HiliteSteals = 99;
    bb::ConfigSettings.HiliteRBIs = 99;
    bb::LineScore.TeamHits[2] = 2;  // a two-hitter by two pitchers: nothing
    bb::RecordGameHighlights();
    EXPECT_EQ(bb::Highlights.HighlightCount, 0);
    EXPECT_FALSE(bb::Highlights.HighlightsFound);
    bb::TeamState.PitchersUsedCount[1] = 1;  // by Dunn alone
    bb::LineScore.TeamHits[2] = 0;
    bb::RecordGameHighlights();
    EXPECT_EQ(HighlightTexts(), std::vector<std::string>{"Dan Dunn, No-Hitter"});
    bb::LineScore.TeamHits[2] = 2;
    bb::RecordGameHighlights();
    EXPECT_EQ(HighlightTexts().back(), "Dan Dunn, 2-Hitter");
}

TEST_F(EndOfGameTest, StandingsAndTallies) {
    const int32_t shutouts = bb::ProgramTallies.DiagShutouts;
    bb::EndOfGame();
    ASSERT_EQ(bb::StandingsTable.StandingsCount, 2);
    EXPECT_EQ(bb::StandingsTable[1].TeamName.str(), "25Aces      ");
    EXPECT_EQ(bb::StandingsTable[1].Won, 1);
    EXPECT_EQ(bb::StandingsTable[2].Lost, 1);
    EXPECT_EQ(bb::ProgramTallies.DiagShutouts, shutouts);
    EXPECT_TRUE(bb::Roster.OutOfGame(11, 2)) << "the last pitchers are out of the game";
    EXPECT_EQ(bb::EngineDiagnostics.DiagDoublePlays, 1);
    EXPECT_EQ(bb::EngineDiagnostics.DiagStaffRatioCount, 1);

    PlayGameOne();
    bb::LineScore.TeamRuns[1] = 0;
    bb::LineScore.TeamRuns[2] = 0;  // a tie at 0: the visitor wins, a shutout is counted
    bb::EndOfGame();
    EXPECT_EQ(bb::StandingsTable[1].Won, 2);
    EXPECT_EQ(bb::StandingsTable[2].Lost, 2);
    EXPECT_EQ(bb::ProgramTallies.DiagShutouts, shutouts + 1);
}

TEST_F(EndOfGameTest, PauseDecisionAndTheSave) {
    ASSERT_TRUE(Open());
    bb::ScreenLayout.ModeLetter = "M";
    bb::StatFiles.StatsSaved = false;
    EXPECT_EQ(bb::EndOfGame(), bb::AfterGame::ContinueRun);
    EXPECT_TRUE(std::filesystem::exists(dir / "SEASON.STB")) << "a manual game saves at once";
    EXPECT_TRUE(bb::StatFiles.StatsSaved);

    struct Case {
        const char* what;
        const char* mode;
        int delay;
        const char* pauseGame;
        const char* pauseDay;
        bool endOfLine;
        bool pause;
    } cases[] = {
        {"a narrated two-team game", "T", 3, "N", "N", false, true},
        {"a quick two-team game", "T", 0, "N", "N", false, false},
        {"pause after every game", "S", 0, "Y", "N", false, true},
        {"pause after the day, mid-day", "S", 0, "N", "Y", false, false},
        {"pause after the day, its last game", "S", 0, "N", "Y", true, true},
    };
    for (const Case& c : cases) {
        PlayGameOne();
        bb::RunFlow = bb::RunFlowRecord{};
        bb::ScreenLayout.ModeLetter = c.mode;
        bb::GameState.PlayDelay = c.delay;
        bb::RunOptions.PauseGameOption = c.pauseGame;
        bb::RunOptions.PauseDayOption = c.pauseDay;
        bb::ScheduleRun.EndOfSchedLine = c.endOfLine;
        const bb::AfterGame next = bb::EndOfGame();
        EXPECT_EQ(bb::RunFlow.PauseAfterGame, c.pause) << c.what;
        EXPECT_EQ(next, c.pause ? bb::AfterGame::PostGameMenu : bb::AfterGame::ContinueRun) << c.what;
        EXPECT_FALSE(bb::ScheduleRun.EndOfSchedLine) << c.what;
    }
    PlayGameOne();
    bb::RunFlow = bb::RunFlowRecord{};
    bb::RunFlow.QuitAfterGame = true;
    bb::RunOptions.PauseGameOption = "N";
    bb::RunOptions.PauseDayOption = "N";
    EXPECT_EQ(bb::EndOfGame(), bb::AfterGame::PostGameMenu);
}

class StandingsModeTest : public EndOfGameTest {
protected:
    void SetUp() override {
        EndOfGameTest::SetUp();
        plat::UseHeadless(true);
        plat::Con().SetSize(25, 80);
        bb::ScreenLayout.ConsoleRows = 25;
        bb::ScreenLayout.ConsoleCols = 80;
        bb::ScreenLayout.CenterCol = 40;
        bb::ScreenLayout.GameScreenOn = false;
        bb::ScheduleRun.GamesInRun = 10;
    }
    static bool Shown() {
        const bool shown = plat::Con().RowBytes(1).find("Standings") != std::string::npos;
        plat::Con().Clear(7);
        return shown;
    }
};

TEST_F(StandingsModeTest, RefreshEveryFewGamesOutsideASchedule) {
    bb::ConfigSettings.RefreshStandingsEvery = 2;
    bb::ScheduleRun.GamesPlayed = 0;
    bb::EndOfGame();
    EXPECT_FALSE(Shown()) << "game 1";
    PlayGameOne();
    bb::ScheduleRun.GamesPlayed = 1;
    bb::EndOfGame();
    EXPECT_TRUE(Shown()) << "game 2";
    PlayGameOne();
    bb::ScheduleRun.GamesPlayed = 9;
    bb::EndOfGame();
    EXPECT_FALSE(Shown()) << "the last game of the run";
    PlayGameOne();
    bb::ConfigSettings.RefreshStandingsEvery = 0;  // no periodic refresh
    bb::ScheduleRun.GamesPlayed = 1;
    bb::EndOfGame();
    EXPECT_FALSE(Shown());
}

TEST_F(StandingsModeTest, RefreshOnANewScheduleDate) {
    bb::RunOptions.ScheduleFile = "SEASON";
    bb::ScheduleRun.SchedDate = "07/04/24";
    bb::EndOfGame();
    EXPECT_TRUE(Shown());
    EXPECT_EQ(bb::RunFlow.LastStandingsDate, "07/04/24");
    PlayGameOne();
    bb::EndOfGame();
    EXPECT_FALSE(Shown()) << "the same date";
    PlayGameOne();
    bb::HumanTeamList.ManualTeamCount = 1;
    bb::EndOfGame();
    EXPECT_TRUE(Shown()) << "after every game with human-managed teams";
    PlayGameOne();
    bb::HumanTeamList.ManualTeamCount = 0;
    bb::RunOptions.ExitWhenDone = "Y";
    bb::ScheduleRun.SchedDate = "07/05/24";
    bb::EndOfGame();
    EXPECT_FALSE(Shown());
    EXPECT_EQ(bb::RunFlow.LastStandingsDate, "07/05/24");
}

}  // namespace
