// The league shipped in data/: every team file loads without a message, each
// team is a full roster, and each league's pitchers add up to the
// league-average line that data/BASEBALL.CFG carries for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "engine/roster.h"
#include "engine/team_file.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/roster.h"

using namespace bb;

namespace {

// Loads the shipped team files one after another into team 1 of the global roster and checks what
// arrived there. LoadsCleanly is the common step: it clears the roster, loads a file and turns a
// message or a beep into a failure, so the values a test reads afterwards belong to that one file.
// The tests look in turn at the makeup of the leagues, the size and workload of the rosters, and
// the pitching sums against the configuration file. The fixture puts the data path and the message
// backend back after each test.
const std::string kDataDir = std::string(BASEBALL_SOURCE_DIR) + "/data";

// The extension is compared in upper case, so .dat passes too. Sorting gives the failures a stable
// order, which directory iteration does not promise.
std::vector<std::string> ShippedTeamFiles() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(kDataDir)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && UCase(e.path().extension().string()) == ".DAT") files.push_back(name);
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct LeagueTotals {
    int64_t ip = 0, h = 0, doubles = 0, triples = 0, hr = 0, bb = 0, so = 0;
    int teams = 0;
    // The comparison takes in each field, the number of teams as well, so one hit too many or a
    // missing team breaks equality.
    bool operator==(const LeagueTotals&) const = default;
};

// GoogleTest finds this function by its name and argument type and uses it to show the values when
// a comparison fails. It must stay in the namespace of LeagueTotals.
void PrintTo(const LeagueTotals& t, std::ostream* os) {
    *os << "IP " << t.ip << " H " << t.h << " 2B " << t.doubles << " 3B " << t.triples << " HR " << t.hr << " BB "
        << t.bb << " SO " << t.so << " teams " << t.teams;
}

// The league-average line of the configuration file for a year and league, by its columns.
bool ConfigLeagueLine(const std::string& key, LeagueTotals& out) {
    // The key is the four-digit year followed by the league letter. The first matching line wins;
    // if the file cannot be read or has no such line, the result is false and out stays as it was.
    std::vector<std::string> lines;
    if (!plat::ReadTextLines(kDataDir + "/BASEBALL.CFG", lines)) return false;
    for (const std::string& raw : lines) {
        const std::string line = UCase(raw);
        if (Left(line, 5) != key) continue;
        // The starting columns are the ones the season test reads: 11 for innings, then steps of
        // seven up to 60 for the number of teams.
        out.ip = ValInt(Mid(line, 11, 6));
        out.h = ValInt(Mid(line, 18, 6));
        out.doubles = ValInt(Mid(line, 25, 6));
        out.triples = ValInt(Mid(line, 32, 6));
        out.hr = ValInt(Mid(line, 39, 6));
        out.bb = ValInt(Mid(line, 46, 6));
        out.so = ValInt(Mid(line, 53, 6));
        out.teams = ValInt(Mid(line, 60, 6));
        return true;
    }
    return false;
}

// The engine keeps its state in globals, so what SetUp changes here would reach later tests if
// TearDown did not undo it.
class ShippedLeague : public ::testing::Test {
protected:
    void SetUp() override {
        console = &plat::UseHeadless(true);  // a message box is answered instead of stopping the test
        FillBuiltInTables();
        savedDataPath = ConfigSettings.DataPath;
        ConfigSettings.DataPath = kDataDir + "\\";
    }
    void TearDown() override {
        ConfigSettings.DataPath = savedDataPath;
        ClearRosterArrays();
        plat::UseHeadless();  // the backend every other test starts with
    }
    // Loads a shipped file as team 1; false (with the reason) when it showed anything.
    ::testing::AssertionResult LoadsCleanly(const std::string& file) {
        // Clearing first keeps values of the previous file from passing as values of this one.
        ClearRosterArrays();
        TeamInfo.TeamFile[1] = file;
        // The backend's count runs on from file to file, so the load is judged by the difference.
        const int beeps = console->beeps();
        const TeamLoadResult r = LoadTeam(1);
        if (!r.Loaded) return ::testing::AssertionFailure() << file << " did not load: " << r.Message;
        if (!r.Message.empty()) return ::testing::AssertionFailure() << file << " showed: " << r.Message;
        if (console->beeps() != beeps) return ::testing::AssertionFailure() << file << " beeped";
        return ::testing::AssertionSuccess();
    }
    // Points to the backend that UseHeadless returned by reference; the fixture does not own it.
    plat::HeadlessBackend* console = nullptr;
    std::string savedDataPath;
};

TEST_F(ShippedLeague, TwoLeaguesOfEightTeamsInTwoDivisions) {
    const std::vector<std::string> files = ShippedTeamFiles();
    ASSERT_EQ(files.size(), 16u);
    std::map<std::string, int> perDivision;
    // Used as a set: one entry at the end means that the teams share a single year.
    std::map<std::string, int> years;
    for (const std::string& file : files) {
        ASSERT_TRUE(LoadsCleanly(file));
        const TeamInfoRecord& t = TeamInfo;
        const std::string league = t.TeamLeague[1];
        // Option tokens, schedule slots and the schedule filter take the
        // league from the third character of a base name of at most 8.
        EXPECT_LE(file.find('.'), 8u) << file;
        EXPECT_EQ(file.substr(2, 1), league) << file;
        // League and division form the key, so divisions of the same name in the two leagues are
        // counted apart.
        ++perDivision[league + t.TeamDivision[1]];
        ++years[t.TeamYear[1]];
        // The name begins with the last two digits of the year, such as "90" for 1990.
        EXPECT_EQ(t.TeamName[1].substr(0, 2), t.TeamYear[1].substr(2, 2)) << file;
    }
    EXPECT_EQ(years.size(), 1u);
    EXPECT_EQ(perDivision.size(), 4u);
    // Four divisions of four account for the 16 files.
    for (const auto& [division, teams] : perDivision) EXPECT_EQ(teams, 4) << division;
}

TEST_F(ShippedLeague, EveryTeamIsAFullRoster) {
    for (const std::string& file : ShippedTeamFiles()) {
        ASSERT_TRUE(LoadsCleanly(file));
        const TeamInfoRecord& t = TeamInfo;
        const bool dhLeague = t.TeamLeague[1] == "A";
        EXPECT_EQ(t.TeamDHRule[1], dhLeague ? -1 : 1) << file;
        // The batting-order row that holds the pitchers' batting is no player.
        const int pitcherRow = FindPlayer(1, LineupSlots, 1, "Pitcher", 1);
        EXPECT_EQ(pitcherRow > 0, !dhLeague) << file;
        EXPECT_FALSE(t.PitcherAlsoBatter[1]) << file;
        // A row for the pitchers' batting is taken off the count, so 26 rows with such a row are
        // 25 players.
        const int players = t.TeamPlayerCount[1] - (pitcherRow > 0 ? 1 : 0);
        EXPECT_GE(players, 25) << file;
        EXPECT_LE(players, 28) << file;

        int starters = 0, closers = 0, relievers = 0;
        for (int s = FirstPitcherSlot; s <= t.LastPitcherSlot[1]; ++s) {
            // In a pitcher's row the at-bats column holds his innings, and entry 1 of the games by
            // position his starts. The limit of 20 starts is the one by which the season test
            // splits a staff.
            const int innings = Roster.SeasonAtBats(s, 1), starts = Roster.GamesAtPosition(s, 1)[1];
            if (starts >= 20) {
                ++starters;
                EXPECT_TRUE(innings >= 150 && innings <= 210) << file << " " << Roster.PlayerName(s, 1);
            } else {
                ++relievers;
                EXPECT_TRUE(innings >= 40 && innings <= 80) << file << " " << Roster.PlayerName(s, 1);
                // In a pitcher's row this column tells the closer from the other relievers: 20 or
                // more marks him.
                if (Roster.SeasonCaughtStealing(s, 1) >= 20) ++closers;
            }
        }
        EXPECT_EQ(starters, 5) << file;
        EXPECT_EQ(closers, 1) << file;
        EXPECT_GE(relievers, 7) << file;
        EXPECT_TRUE(t.TeamRestRules[1] && t.TeamHasClosers[1]) << file;
        for (int s = 1; s <= LineupSlots; ++s) {
            // The row at position 1 holds the pitchers' batting, so the at-bats range of a regular
            // does not apply to it.
            if (Roster.LineupPosition(s, 1) == 1) continue;
            const int ab = Roster.SeasonAtBats(s, 1);
            EXPECT_TRUE(ab >= 450 && ab <= 650) << file << " " << Roster.PlayerName(s, 1);
        }
        EXPECT_GT(t.LastPitcherSlot[1], 0) << file;
        EXPECT_GT(t.TeamPlayerCount[1], t.LastPitcherSlot[1]) << file;  // a bench
    }
}

TEST_F(ShippedLeague, PitchingTotalsEqualTheLeagueAverageLine) {
    std::map<std::string, LeagueTotals> pitching;
    std::string year;
    for (const std::string& file : ShippedTeamFiles()) {
        ASSERT_TRUE(LoadsCleanly(file));
        year = TeamInfo.TeamYear[1];
        // The first team of a league creates its entry with zeros, and the later ones add to it.
        LeagueTotals& l = pitching[year + TeamInfo.TeamLeague[1]];
        ++l.teams;
        for (int s = FirstPitcherSlot; s <= TeamInfo.LastPitcherSlot[1]; ++s) {
            l.ip += Roster.SeasonAtBats(s, 1);
            l.h += Roster.SeasonHits(s, 1);
            l.doubles += Roster.SeasonDoubles(s, 1);
            l.triples += Roster.SeasonTriples(s, 1);
            l.hr += Roster.SeasonHomeRuns(s, 1);
            l.bb += Roster.SeasonWalks(s, 1);
            l.so += Roster.SeasonStrikeouts(s, 1);
        }
    }
    ASSERT_EQ(pitching.size(), 2u);
    for (const auto& [key, totals] : pitching) {
        LeagueTotals line;
        // Without the line there is nothing to compare, so the test stops here and names the key
        // it looked for.
        ASSERT_TRUE(ConfigLeagueLine(key, line)) << "data/BASEBALL.CFG has no league-average line " << key;
        // Whole numbers are compared without tolerance, so a change to one pitcher's figures needs
        // the same change in the league line.
        EXPECT_EQ(totals, line) << key;
    }
}

}  // namespace
