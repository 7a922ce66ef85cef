// The league generator: its default output is still the shipped league, and
// the 30-team league it writes for the season benchmark is one the game
// reads: every team loads cleanly with full-season rosters, the league lines
// are in its configuration, and its schedule, read with the run's own
// readers, gives each team 162 games, 81 at home, once a date.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/league_averages.h"
#include "engine/team_file.h"
#include "main/configuration.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "records/options_fixture.h"
#include "records/schedule_file.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/league_averages.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"
#include "support/temp_dir.h"
#include "tools/league_gen/league_folder.h"
#include "tools/league_gen/league_model.h"

using namespace bb;

namespace {

// Rooted at the source tree and not at the current directory, because TempDir makes its own folder
// current for the whole FullLeague suite. The trailing slash lets file names be appended directly.
const std::string kDataDir = std::string(BASEBALL_SOURCE_DIR) + "/data/";

// Compares whole files as text, so a single changed byte in a team fails. A file that can't be
// read stops the test, while a mismatch only records the team and goes on, so one run names every
// team that differs.
TEST(LeagueGenerator, TheDefaultIsTheShippedLeague) {
    const std::vector<leaguegen::League> leagues = leaguegen::BuildLeagues(leaguegen::DefaultSeed);
    int teams = 0;
    for (const leaguegen::League& l : leagues)
        for (const leaguegen::Team& t : l.teams) {
            std::string shipped;
            ASSERT_TRUE(plat::ReadFileText(kDataDir + t.fileBase + ".DAT", shipped)) << t.fileBase;
            EXPECT_EQ(leaguegen::TeamFileText(t), shipped) << t.fileBase;
            ++teams;
        }
    // Guards the loops above: a generator that built no teams would otherwise pass without
    // comparing anything.
    EXPECT_EQ(teams, leaguegen::ShippedTeamCount);
}

// The large league, written once into a folder that holds the shipped
// configuration, as the benchmark writes it.
class FullLeague : public optiontest::OptionsTest {
protected:
    // Runs once before the suite's first test. The shipped configuration has to be in the folder
    // before WriteLeagueFiles runs, since the tests later read that same file and expect the new
    // league's lines in it.
    static void SetUpTestSuite() {
        folder = new testsupport::TempDir;
        std::string config;
        ASSERT_TRUE(plat::ReadFileText(kDataDir + "BASEBALL.CFG", config));
        folder->Write("BASEBALL.CFG", config);
        leagues = leaguegen::BuildLeagues(leaguegen::DefaultSeed, leaguegen::FullLeagueTeamCount);
        std::string error;
        ASSERT_TRUE(leaguegen::WriteLeagueFiles(leagues, folder->path(), leaguegen::DefaultSeed, error)) << error;
    }
    // Deleting the folder object also puts back the earlier current directory and removes the
    // files.
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    // The base set-up goes first, so the data path and schedule name set here are the ones the
    // test sees. path() has no trailing slash, hence the one added.
    void SetUp() override {
        optiontest::OptionsTest::SetUp();
        FillBuiltInTables();
        ConfigSettings.DataPath = folder->path() + "/";
        RunOptions.ScheduleFile = leaguegen::FullLeagueScheduleFile;
    }
    void TearDown() override {
        ClearRosterArrays();
        optiontest::OptionsTest::TearDown();
    }
    // Names carry no extension; the shipped-league test has to add ".DAT" to the same field.
    static std::vector<std::string> TeamFiles() {
        std::vector<std::string> files;
        for (const auto& l : leagues)
            for (const auto& t : l.teams) files.push_back(t.fileBase);
        return files;
    }
    static int32_t Count(std::string_view team = "") {
        return CountSchedGames("", team, "", "", SchedSlotWidth, SchedVisitorOffset, SchedHomeOffset,
                               SchedOptionsOffset);
    }
    // Static because GoogleTest builds a new fixture object for each test, while the written
    // league has to outlast them all.
    static inline testsupport::TempDir* folder = nullptr;
    static inline std::vector<leaguegen::League> leagues;
};

TEST_F(FullLeague, EveryTeamLoadsCleanlyWithAFullSeasonRoster) {
    ReadConfigurationFile(folder->File("BASEBALL.CFG"));
    ASSERT_TRUE(console->boxes.empty());
    for (const char* key : {"2025A", "2025N"}) ASSERT_TRUE(FindLeagueAverages(key).LeagueFound) << key;
    std::map<std::string, int> perDivision;
    for (const std::string& file : TeamFiles()) {
        // The roster is global, so the previous team is wiped before the next one is loaded into
        // the same side, and the counts below belong to this file alone.
        ClearRosterArrays();
        TeamInfo.TeamFile[1] = file;
        const TeamLoadResult r = LoadTeam(1);
        ASSERT_TRUE(r.Loaded) << file;
        EXPECT_EQ(r.Message, "") << file;
        EXPECT_TRUE(console->boxes.empty()) << file;
        const bool dh = TeamInfo.TeamDHRule[1] == -1;
        // Without the designated hitter the roster holds one row more than it has players: a count
        // of 35 then means 34 players.
        const int players = TeamInfo.TeamPlayerCount[1] - (dh ? 0 : 1);  // the pitchers' batting row
        EXPECT_GE(players, 34) << file;
        EXPECT_LE(players, 49) << file;
        // Pitchers fill the slots up to the last one that carries a pitcher's batting.
        EXPECT_LE(TeamInfo.LastPitcherSlot[1], MaxPitcherSlot) << file;
        EXPECT_LT(TeamInfo.TeamPlayerCount[1], RosterSlots) << file;  // room for the designated hitter
        EXPECT_EQ(LeagueAverages.LeagueTeamCount[1], 15) << file;     // the new lines, not the shipped ones
        // The key joins league and division, so six keys with five teams each account for all 30
        // teams.
        ++perDivision[TeamInfo.TeamLeague[1] + TeamInfo.TeamDivision[1]];
    }
    EXPECT_EQ(perDivision.size(), 6u);
    for (const auto& [division, teams] : perDivision) EXPECT_EQ(teams, 5) << division;
}

// Checks the schedule twice: first through the game counter, then by parsing each slot of each
// line. With 30 teams at 162 games and two teams to a game, the total comes to 30 x 162 / 2 =
// 2430.
TEST_F(FullLeague, TheScheduleGivesEveryTeam162GamesHalfAtHome) {
    const std::vector<std::string> teams = TeamFiles();
    EXPECT_EQ(Count(), leaguegen::FullLeagueGames);
    for (const std::string& t : teams) EXPECT_EQ(Count(t), 162) << t;

    SchedFileView view;
    ASSERT_TRUE(OpenSchedFile(SchedFilePath(), view));
    ASSERT_EQ(view.LineLength, 430);
    ScheduleRun.SchedGamesPerLine = SchedSlotsPerLine(view.LineLength);
    const std::set<std::string> known(teams.begin(), teams.end());
    std::map<std::string, int> home;
    std::string lastDate;
    // Lines are numbered from 1, and the dated ones start at 2.
    for (int32_t n = 2; n <= view.LineCount; ++n) {
        ASSERT_TRUE(ReadSchedLine(view, n, ScheduleRun.SchedLine));
        ScheduleRun.SchedDate = Mid(ScheduleRun.SchedLine, 3, 8);
        ASSERT_TRUE(IsValidDate(ScheduleRun.SchedDate)) << ScheduleRun.SchedDate;
        // Compares the dates as text, which follows the calendar only because month and day come
        // first and the year stays the same. The strict comparison also rejects a date that
        // appears twice.
        EXPECT_GT(ScheduleRun.SchedDate, lastDate);
        lastDate = ScheduleRun.SchedDate;
        std::set<std::string> today;
        for (int32_t k = 1; k <= ScheduleRun.SchedGamesPerLine; ++k) {
            ScheduleRun.SchedGameSlot = k;
            // Takes the line and slot just stored in ScheduleRun and leaves the two teams in
            // RunOptions, so both must be set before the call.
            ParseSchedGame();
            const std::string v = RunOptions.VisitorTeamFile, h = RunOptions.HomeTeamFile;
            EXPECT_TRUE(known.count(v) && known.count(h)) << lastDate << " " << v << " at " << h;
            // insert reports false for a name already there, which catches a team in two games on
            // one date and also a team paired with itself.
            EXPECT_TRUE(today.insert(v).second && today.insert(h).second) << lastDate << " " << v << " at " << h;
            ++home[h];
        }
    }
    EXPECT_EQ(lastDate, "09/28/25");
    // Together with the 162 games counted above, 81 at home leaves 81 away.
    for (const std::string& t : teams) EXPECT_EQ(home[t], 81) << t;
}

}  // namespace
