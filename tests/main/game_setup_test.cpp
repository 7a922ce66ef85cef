// Preparing a pairing and starting a game: team files that do not load, the
// human-managed teams' screens, the one-shot starting pitchers of a manual
// game, and what every game start puts in the play log.
#include "main/game_setup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main/program_end.h"
#include "main/run_fixture.h"
#include "platform/files.h"
#include "records/human_teams.h"
#include "records/stat_files.h"
#include "screen/layout.h"
#include "screen/play_catalogue.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_reset.h"
#include "shared/roster.h"
#include "shared/run_flow.h"
#include "shared/run_options.h"
#include "shared/run_setup.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"

namespace {

using bb::RunStep;

class GameSetupTest : public bbtest::RunTest {
protected:
    void SetUp() override {
        RunTest::SetUp();
        bb::FillBuiltInTables();
        bb::ComputeOrigin();
        bb::LPP();
        bb::RunOptions.VisitorTeamFile = "25NHER";
        bb::RunOptions.HomeTeamFile = "25AKES";
        bb::RunOptions.RotationMethod = "S5";
        bb::ComputerManagesBoth();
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

TEST_F(GameSetupTest, TeamThatDoesNotLoadEndsTheRunWithItsStatisticsSaved) {
    bb::RunOptions.HomeTeamFile = "NOSUCH";
    bb::RunOptions.StatFile = "T1";
    ASSERT_TRUE(bb::OpenStatFiles());
    backend->PushKeys(" y");  // the loader's message, then the question
    EXPECT_EQ(bb::PrepareNextGame(), RunStep::MainMenu);
    EXPECT_TRUE(backend->Saw("Return to Main Menu? [y/N]"));
    EXPECT_GE(Size("T1.STB"), 0);
    EXPECT_EQ(bb::RunOptions.VisitorTeamFile, "");  // the run was reset for the main menu

    // Any other answer ends the program, as after an error.
    bbtest::ResetRunRecords();
    bb::RunOptions.VisitorTeamFile = "NOSUCH";
    bb::RunOptions.HomeTeamFile = "25AKES";
    EXPECT_EQ(ProgramEndCode(bb::PrepareNextGame), 1);
}

TEST_F(GameSetupTest, HumanTeamsGetTheManualManageScreens) {
    struct Case {
        std::vector<std::string> humans;
        std::string keys;  // per human team: keep the starter, leave the line-up and the question
        bool opponentAsked;
    };
    const Case cases[] = {{{"25AKES"}, "n\x1b\x1bn", true}, {{"25NHER", "25AKES"}, "n\x1b\x1bn\x1b\x1b", false}};
    for (const Case& c : cases) {
        bb::ClearHumanTeamList();
        for (const std::string& t : c.humans) bb::AddTeamToList(t);
        UseBackend(false).PushKeys(c.keys);

        EXPECT_EQ(bb::PrepareNextGame(), RunStep::StartGame);
        EXPECT_EQ(backend->Pending(), 0u);
        EXPECT_TRUE(backend->Saw("Lineup for '25 Kestrels"));
        EXPECT_EQ(backend->Saw("Lineup for '25 Herons"), c.humans.size() == 2);
        EXPECT_TRUE(backend->Saw("Want to change defensive positioning? "));
        EXPECT_TRUE(backend->Saw("Manual Manage Options"));
        EXPECT_TRUE(backend->Saw("Scheduled to start for YOUR 25 Kestrels:"));
        EXPECT_TRUE(backend->Saw("W  L   ERA"));
        EXPECT_EQ(backend->Saw("Want to access your opponent's lineup?"), c.opponentAsked);
        EXPECT_FALSE(backend->Saw("Manually-Managed"));  // not before the run's first game
        EXPECT_TRUE(bb::RunFlow.ManualGame);
        EXPECT_TRUE(bb::ScreenLayout.GameScreenOn);
    }
}

TEST_F(GameSetupTest, QuitBeforeALaterManualGameSavesAndEnds) {
    bb::AddTeamToList("25NHER");
    bb::ScheduleRun.GamesPlayed = 3;
    bb::RunOptions.StatFile = "T3";
    ASSERT_TRUE(bb::OpenStatFiles());
    backend->PushKeys("q");
    EXPECT_EQ(ProgramEndCode(bb::PrepareNextGame), 0);
    EXPECT_TRUE(backend->Saw("The next game is \"Manually-Managed\"."));
    EXPECT_GE(Size("T3.STB"), 0);
}

TEST_F(GameSetupTest, OneShotPitcherOfAManualGameSkipsThePicker) {
    bb::ScreenLayout.ModeLetter = "M";
    bb::RunSetup.CommandLineGame = true;
    bb::TeamInfo.TeamFile[1] = "25NHER";
    bb::TeamInfo.TeamFile[2] = "25AKES";
    bb::RunOptions.VisitorRotationMethod = "3";
    bb::RunOptions.HomeRotationMethod = "40";  // no such pitcher: the picker decides
    backend->PushExtended(80);                 // the second pitcher of the list
    backend->PushKeys("\r");

    EXPECT_EQ(bb::SetUpGame(), RunStep::StartGame);
    EXPECT_EQ(bb::TeamState.TeamCurrentPitcher[1], 12);
    EXPECT_EQ(bb::TeamState.PitchersUsed(1, 1), 12);
    const int32_t home = bb::TeamState.TeamCurrentPitcher[2];
    EXPECT_TRUE(home >= bb::FirstPitcherSlot && home <= bb::TeamInfo.LastPitcherSlot[2]) << home;
    EXPECT_EQ(bb::TeamState.PitchersUsed(1, 2), home);
    // A command-line game asks nothing but the home team's starter.
    ASSERT_FALSE(backend->screens.empty());
    for (const std::string& shown : backend->screens)
        EXPECT_NE(shown.find("Select Starting Pitcher for '25 Kestrels"), std::string::npos);
    EXPECT_FALSE(backend->Saw("Select Starting Pitcher for '25 Herons"));
}

TEST_F(GameSetupTest, EveryGameStartsWithTheLineupsInThePlayLog) {
    // What the last play of a game before leaves behind.
    bb::PlayState.RunsBeforePlay = 5;
    bb::GameState.RunnerOnSecond = 4;
    bb::RunOptions.DHOption = "N";
    ASSERT_EQ(bb::PrepareNextGame(), RunStep::StartGame);
    bb::ScreenLayout.GameScreenOn = false;
    EXPECT_EQ(bb::StartGame(), RunStep::ContinueRun);
    EXPECT_TRUE(bb::RunSetup.GameAwaitingCount);

    const bb::PlayLogRecord& log = bb::PlayLog;
    ASSERT_GT(log.PlayLogCount, 20);
    EXPECT_EQ(log[1].Code, 'X');
    EXPECT_EQ(log[1].Text.str().substr(0, 18), "~Lineup: 25 Herons");
    EXPECT_EQ(log[11].Text.str().substr(0, 20), "~Lineup: 25 Kestrels");
    for (int32_t k = 2; k <= 10; ++k) {
        EXPECT_EQ(log[k].Team, 1);
        EXPECT_EQ(log[k].Code, '0');
        EXPECT_EQ(log[k].Runs.str(), "  ");
        EXPECT_EQ(log[k].SecondBase.str(), " .");
    }
    // The starters' positions, the pitcher batting.
    std::string positions;
    for (int32_t k = 12; k <= 20; ++k) positions += " " + bb::RTrim(log[k].Text.str());
    for (const char* p : {" P", " C", " 1B", " 2B", " 3B", " SS", " LF", " CF", " RF"})
        EXPECT_NE(positions.find(p), std::string::npos) << p << " in" << positions;
}

}  // namespace

TEST_F(GameSetupTest, ATwoTeamRunTakesItsAnswersFromBothSimulationForms) {
    bb::ScreenLayout.ModeLetter = "T";
    bb::TeamInfo.TeamFile[1] = "25NHER";
    bb::TeamInfo.TeamFile[2] = "25AKES";
    // Three games, both line-ups by the computer, the batting orders "C" and
    // "F", no designated hitter, the automatic runner, spot starters; then a
    // pause after every game and the delay 2. Before them each team's
    // rotation: the starter with the most starts, then OK.
    backend->PushKeys("\r\x1bO\r\x1bO");
    backend->PushKeys("3\tYYCFNYY\x1b");
    backend->PushKeys("\tY2\x1b");

    EXPECT_EQ(bb::SetUpGame(), RunStep::StartGame);
    EXPECT_TRUE(backend->Saw("How many games do you want to simulate?"));
    EXPECT_TRUE(backend->Saw("More Simulation Options"));
    const bb::RunOptionsRecord& o = bb::RunOptions;
    EXPECT_EQ(bb::ScheduleRun.GamesInEntry, 3);
    EXPECT_EQ(bb::ScheduleRun.GamesInRun, 3);
    EXPECT_TRUE(o.AutoLineupOption[1]);
    EXPECT_TRUE(o.AutoLineupOption[2]);
    EXPECT_EQ(o.BattingOrderOption[1], "C");
    EXPECT_EQ(o.BattingOrderOption[2], "F");
    EXPECT_EQ(o.DHOption, "N");
    EXPECT_EQ(o.AutoRunnerOption, "Y");
    EXPECT_EQ(o.SpotStarters, "Y");
    EXPECT_EQ(o.PauseGameOption, "Y");
    EXPECT_EQ(bb::GameState.PlayDelay, 2);
    EXPECT_EQ(bb::GameState.SavedDelay, 2);
    EXPECT_TRUE(bb::TeamState.ComputerManages[1] && bb::TeamState.ComputerManages[2]);
    EXPECT_TRUE(bb::ScreenLayout.GameScreenOn);
    EXPECT_TRUE(backend->Saw("Select Pitching Rotation for '25 Herons"));
    EXPECT_EQ(bb::RunOptions.RotationMethod, "S1");
}
