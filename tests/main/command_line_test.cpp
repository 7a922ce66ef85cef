// The command line: options over the configuration, the "/CMD:" file, and the
// runs it starts at once (computer-managed games, a manual game, a series)
// or refuses.
#include "main/command_line.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "main/configuration.h"
#include "main/run_fixture.h"
#include "platform/console.h"
#include "platform/ending_signals.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/run_setup.h"
#include "shared/schedule_run.h"
#include "shared/screen_layout.h"
#include "shared/stat_records.h"

namespace {

using bbtest::RunTest;

class CommandLineTest : public RunTest {};

// Line score blocks: line 1 of each block holds "#n"; lines 3 and 4 the teams.
std::vector<std::string> Visitors(const std::vector<std::string>& lineScores) {
    std::vector<std::string> v;
    for (size_t i = 2; i < lineScores.size(); i += 4) v.push_back(lineScores[i].substr(0, 12));
    return v;
}

TEST_F(CommandLineTest, TwoTeamsAndGamesPlayAtOnceInStandingsMode) {
    EXPECT_EQ(Run({"/V:25NHER", "/H:25AKES", "/N:3", "/LS:LS.TXT"}), 0);
    EXPECT_EQ(Lines("LS.TXT").size(), 12u);
    EXPECT_FALSE(bb::ScreenLayout.GameScreenOn);
    EXPECT_EQ(bb::GameState.PlayDelay, 0);
    // Nothing waited before the post-game menu: no title screen, no prompt during the games.
    ASSERT_FALSE(backend->screens.empty());
    EXPECT_NE(backend->screens.front().find("That's the ballgame!"), std::string::npos);
    EXPECT_FALSE(backend->Saw("S I M U L A T O R"));
}

TEST_F(CommandLineTest, CommandFileGivesItsFirstLineOnly) {
    dir->Write("run.cmd", "/V:25NHER /H:25AKES /N:2 /LS:CMD.TXT /X\r\n/N:5 /LS:OTHER.TXT\r\n");
    EXPECT_EQ(Run({"/CMD:RUN.CMD"}), 0);
    EXPECT_EQ(Lines("CMD.TXT").size(), 8u);
    EXPECT_EQ(Size("OTHER.TXT"), -1);
    EXPECT_TRUE(backend->screens.empty());  // "/X": no menu at the end

    // A "/CMD:" file that is not there: the command line alone, which names no run.
    bbtest::ResetRunRecords();
    UseBackend(false);
    EXPECT_EQ(Run({"/CMD:NONE.CMD"}), 0);
    EXPECT_TRUE(backend->Saw("S I M U L A T O R"));
    EXPECT_EQ(bb::ScheduleRun.GamesPlayed, 0);
}

TEST_F(CommandLineTest, OptionsOverrideEveryConfigurationRead) {
    char name[] = "baseball";
    char del[] = "/DEL:4";
    char* argv[] = {name, del, nullptr};
    bb::ReadConfiguration();
    bb::ParseCommandLine(2, argv);
    EXPECT_EQ(bb::ConfigSettings.ManualDelay, 4);
    bb::ConfigSettings.DataPath = "PLAY\\";
    bb::ParseCommandLine(2, argv);
    EXPECT_EQ(bb::RunSetup.DataPathAtStart, "PLAY\\");
    bb::ReadConfiguration();
    EXPECT_NE(bb::ConfigSettings.ManualDelay, 4);
    bb::ParseCommandLine();
    EXPECT_EQ(bb::ConfigSettings.ManualDelay, 4);
    EXPECT_TRUE(bb::RunOptions.DelayGiven);
}

TEST_F(CommandLineTest, OneGameWithTheVisitorAutoManagedIsAManualGameForTheHome) {
    // Both starters picked from the top of their lists; the script ends on
    // the home team's line-up screen.
    backend->PushKeys("\r\r");
    backend->stopWhenScriptEnds = true;
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"/V:25NHER", "/H:25AKES", "/N:1", "/VAM:Y"}), 1);
    testing::internal::GetCapturedStderr();

    EXPECT_TRUE(bb::RunSetup.CommandLineGame);
    EXPECT_EQ(bb::ScreenLayout.ModeLetter, "M");
    EXPECT_TRUE(bb::TeamState.ComputerManages[1]);
    EXPECT_FALSE(bb::TeamState.ComputerManages[2]);
    // Without "/VP:" and "/HP:" a manual game picks both starters by hand.
    EXPECT_TRUE(backend->Saw("Select Starting Pitcher for '25 Herons"));
    EXPECT_TRUE(backend->Saw("Select Starting Pitcher for '25 Kestrels"));
    EXPECT_GE(bb::TeamState.TeamCurrentPitcher[1], bb::FirstPitcherSlot);
    EXPECT_GE(bb::TeamState.TeamCurrentPitcher[2], bb::FirstPitcherSlot);
    EXPECT_TRUE(backend->Saw("Lineup for '25 Kestrels"));
    EXPECT_FALSE(backend->Saw("Lineup for '25 Herons"));
    // No question was asked: the rules take the home team's defaults.
    EXPECT_FALSE(backend->Saw("Use Designated Hitter?"));
    EXPECT_EQ(bb::RunOptions.DHOption, "Y");
}

TEST_F(CommandLineTest, ManualGameSetsUpOnTheHumanScreens) {
    struct Case {
        std::vector<std::string> args;
        std::string keys;
        bool picked;
    };
    // Each team: its starter (unless named), its line-up screen left with
    // ESC, the positioning question left with ESC.
    const Case cases[] = {
        {{"/V:25NHER", "/H:25AKES"}, "\r\r\x1b\x1b\x1b\x1b", true},
        {{"/V:25NHER", "/H:25AKES", "/VP:2", "/HP:3"}, "\x1b\x1b\x1b\x1b", false},
    };
    for (const Case& c : cases) {
        bbtest::ResetRunRecords();
        UseBackend(false).PushKeys(c.keys);
        backend->stopWhenScriptEnds = true;
        testing::internal::CaptureStderr();
        Run(c.args);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(backend->Pending(), 0u);
        EXPECT_EQ(backend->Saw("Select Starting Pitcher"), c.picked);
        EXPECT_TRUE(backend->Saw("Lineup for '25 Herons"));
        EXPECT_TRUE(backend->Saw("Lineup for '25 Kestrels"));
        EXPECT_TRUE(backend->Saw("Want to change defensive positioning? "));
        if (!c.picked) {
            EXPECT_EQ(bb::TeamState.TeamCurrentPitcher[1], 11);
            EXPECT_EQ(bb::TeamState.TeamCurrentPitcher[2], 12);
        }
        EXPECT_EQ(bb::ScheduleRun.GamesPlayed, 0);
    }
}

TEST_F(CommandLineTest, WithoutATerminalTheComputerManagesEveryGame) {
    UseBackend(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"/V:25NHER", "/H:25AKES", "/LS:ONE.TXT"}), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("computer manages both teams"), std::string::npos);
    EXPECT_EQ(Lines("ONE.TXT").size(), 4u);
}

TEST_F(CommandLineTest, MissingScheduleOrSeriesFileSaysSo) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/SCH:NOSUCH", "The schedule file was not found."},
        {"/SER:NOSUCH", "The series file was not found."},
    };
    for (const auto& [option, message] : cases) {
        // With a terminal the main menu follows (Esc there ends the program);
        // without one the program ends with code 1.
        for (const bool terminal : {true, false}) {
            SCOPED_TRACE(option + (terminal ? " with a terminal" : " without one"));
            bbtest::ResetRunRecords();
            UseBackend(!terminal);
            testing::internal::CaptureStderr();
            EXPECT_EQ(Run({option}), terminal ? 0 : 1);
            const std::string err = testing::internal::GetCapturedStderr();
            if (terminal) {
                EXPECT_TRUE(backend->Saw(message));
                EXPECT_TRUE(backend->Saw("KVR Main Menu"));
            } else {
                EXPECT_NE(err.find(message), std::string::npos);
            }
        }
    }
}

TEST_F(CommandLineTest, SeriesRunPlaysEveryLineWithItsTeams) {
    UseBackend(true);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"/SER:FINALS7", "/LS:SER.TXT"}), 0);
    testing::internal::GetCapturedStderr();
    const std::vector<std::string> lines = Lines("SER.TXT");
    ASSERT_EQ(lines.size(), 28u);
    const std::string herons = "25 Herons   ", kestrels = "25 Kestrels ";
    EXPECT_EQ(Visitors(lines),
              (std::vector<std::string>{herons, herons, kestrels, kestrels, kestrels, herons, herons}));
    EXPECT_NE(lines[24].find("# 7 "), std::string::npos);
    EXPECT_EQ(bb::ScheduleRun.GamesPlayed, 0);  // cleaned up for the main menu
}

TEST_F(CommandLineTest, SeriesWithoutGamesSaysSo) {
    UseBackend(true);
    dir->Write("EMPTY.SER", "   \r\n\r\n");
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"/SER:EMPTY"}), 1);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("holds no games"), std::string::npos);
}

// A schedule file of one day: its header line, then one line of slots
// (visitor, home, options: 8, 8 and 12 columns).
std::string OneDaySchedule(const std::vector<std::string>& slots) {
    std::string header(430, ' ');
    header.replace(0, 10, std::string("D ") + std::string(8, '\0'));
    std::string day = "  04/01/25";
    for (const std::string& slot : slots) day += slot + std::string(28 - slot.size(), ' ');
    day.resize(430, ' ');
    return header + day;
}

// The records of a statistics file, the header and the sentinel left out.
template <class R>
std::vector<R> StatRecords(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<R> records;
    for (size_t at = R::kBytes; at + R::kBytes <= bytes.size(); at += R::kBytes) {
        R r;
        bb::DecodeRecord(std::span<const uint8_t>(bytes.data() + at, R::kBytes), r);
        if (r.League.str() != "Z") records.push_back(r);
    }
    return records;
}

TEST_F(CommandLineTest, ScheduleWithoutQuestionsPlaysByTheHomeTeamsRules) {
    // The Kestrels' file fills all 51 rows and bats a designated hitter; at
    // the Herons (league "N", "DH=N") he has no bench row to go to.
    std::vector<std::string> kestrels = Lines("25AKES.DAT");
    size_t end = 0;
    while (end < kestrels.size() && kestrels[end].rfind("*DH=", 0) != 0) ++end;
    ASSERT_LT(end, kestrels.size());
    std::string extra = kestrels[end - 1];
    std::string file;
    for (size_t i = 0; i < kestrels.size(); ++i) {
        if (i == end)
            for (int k = 0; k < 23; ++k)
                file +=
                    extra.replace(9, 16, "Extra, Player " + std::string(1, static_cast<char>('A' + k)) + " ") + "\r\n";
        file += kestrels[i] + "\r\n";
    }
    dir->Write("25AKES.DAT", file);
    // Enough games at the "N" parks that their pitchers surely come to bat.
    dir->Write("ONEDAY.SCH", OneDaySchedule({"25AKES  25NHER  /N:4", "25NHER  25AKES  /N:2", "25AIRN  25AHAR",
                                             "25NCON  25NANC  /N:3"}));
    UseBackend(true);
    setenv("BASEBALL_SEED", "18", 1);
    testing::internal::CaptureStderr();
    EXPECT_EQ(Run({"/SCH:ONEDAY.SCH", "/ST:T1", "/X"}), 0);
    const std::string said = testing::internal::GetCapturedStderr();
    unsetenv("BASEBALL_SEED");
    EXPECT_EQ(said.find("ERROR"), std::string::npos) << said;
    EXPECT_EQ(said.find("designated hitter"), std::string::npos) << said;

    // Pitchers bat in the league "N" home games only.
    std::set<std::string> pitchers;
    for (const auto& p : StatRecords<bb::PitcherStatRecord>(dir->File("T1.STP")))
        pitchers.insert(p.TeamName.str() + p.PlayerName.str());
    std::map<std::string, int32_t> pitcherAtBats;
    for (const auto& b : StatRecords<bb::BatterStatRecord>(dir->File("T1.STB")))
        if (pitchers.count(b.TeamName.str() + b.PlayerName.str())) pitcherAtBats[b.TeamName.str()] += b.AtBats;
    EXPECT_EQ(pitcherAtBats["25 Ironclads"], 0);
    EXPECT_EQ(pitcherAtBats["25 Harriers "], 0);
    EXPECT_GT(pitcherAtBats["25 Condors  "] + pitcherAtBats["25 Anchors  "], 0);
    EXPECT_GT(pitcherAtBats["25 Kestrels "], 0);  // at the Herons
}

int gActedOn = 0;

TEST_F(CommandLineTest, EndingSignalWaitsForTheNextInput) {
    gActedOn = 0;
    plat::SetEndingSignalAction([](int sig) { gActedOn = sig; });
    std::raise(SIGTERM);
    EXPECT_EQ(plat::PendingEndingSignal(), SIGTERM);
    EXPECT_EQ(gActedOn, 0);
    plat::InputEvent ev;
    plat::PollEvent(ev);
    EXPECT_EQ(gActedOn, SIGTERM);
    EXPECT_EQ(plat::PendingEndingSignal(), 0);
    plat::SetEndingSignalAction(nullptr);
}

}  // namespace
