// The statistics report: a golden report of a small hand-made run, its
// checks of the files, and the rules of its standings, lists and leaders.
#include "records/stat_report.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "platform/clock.h"
#include "platform/files.h"
#include "records/checkpoint.h"
#include "records/stat_report_figures.h"
#include "records/stat_report_leaders.h"
#include "records/stat_report_standings.h"
#include "records/stat_report_teams.h"
#include "report_fixture.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/screen_layout.h"

namespace {

using namespace bb;
using namespace reporttest;

std::string GoldenPath(const std::string& name) {
    return std::string(BASEBALL_SOURCE_DIR) + "/tests/golden/report/" + name;
}

// Compares whole byte strings, so line ends count too. A golden file that can't be opened reads as
// an empty string and so fails against a report with text in it. The failure is non-fatal.
void ExpectGolden(const std::string& name, const std::string& actual) {
    const std::string expected = stattest::ReadAll(GoldenPath(name));
    if (expected == actual) return;
    // The copy goes beside the scratch folder, not into it, because TearDown removes that folder
    // and the output must outlive the test for comparison.
    const auto out = std::filesystem::temp_directory_path() / ("report-actual-" + name);
    std::ofstream(out, std::ios::binary) << actual;
    ADD_FAILURE() << name << " differs from the golden file; actual output in " << out.string();
}

// Each test writes its input files into the scratch folder, runs Report, and then looks at the
// returned lines, at `written` and at the message boxes kept by the base class's console.
class StatReportTest : public stattest::StatFolderTest {
protected:
    void SetUp() override {
        // The base must come first: it installs the console, creates the empty scratch folder and
        // sets WritePath to it, which the file helpers below depend on.
        StatFolderTest::SetUp();
        FillBuiltInTables();
        // These two globals are not reset by the base SetUp, so a layout or colour changed by an
        // earlier test would otherwise carry over.
        ScreenLayout = ScreenLayoutRecord{};
        ColorSet = ColorSetRecord{};
        plat::UseVirtualClock(true);
        // A fixed moment keeps whatever the report takes from the clock equal from run to run, as
        // a byte-for-byte golden comparison needs. The time is in seconds after midnight: 75845 is
        // 21:04:05.
        plat::SetVirtualDate(2026, 6, 30);
        plat::SetVirtualTime(21 * 3600 + 4 * 60 + 5);
    }

    // Writing truncates what is there, so a second call in the same test restores files that were
    // removed or altered. Tests that loop over cases rely on this. It doesn't touch a .PRN left by
    // an earlier report.
    void WriteFixture() {
        WriteFile(".STS", ResultsFile(FixtureGames()));
        WriteFile(".STB", PlayerFile(FixtureBatters()));
        WriteFile(".STP", PlayerFile(FixturePitchers()));
        WriteFile(".STF", PlayerFile(FixtureFielders()));
        WriteFile(".STH", kFixtureHighlights);
    }

    // The minimum of 5 at-bats is what sends weaker batters of the fixture to the "[Other]" line;
    // choices not set here keep their defaults.
    static StatReportChoices Everything() {
        StatReportChoices c;
        c.MinAtBats = 5;
        c.SplitLines = true;
        c.FieldingDetail = true;
        return c;
    }

    // The report of the files; its lines (empty when none was written).
    // The report is made from inside the folder, so that the name it shows
    // is the same in every run of the test.
    std::vector<std::string> Report(const StatReportChoices& choices, const std::string& base = "SEASON") {
        const std::filesystem::path old = std::filesystem::current_path();
        // The current folder belongs to the whole process, so it is put back right after the call.
        // The report file is therefore read through `dir / name` further down.
        std::filesystem::current_path(dir);
        std::string name;
        // The result stays in a member because an empty vector alone would not tell a refused
        // report from one that could not be read back.
        written = StatReport(base, name, choices);
        std::filesystem::current_path(old);
        std::vector<std::string> lines;
        if (written) {
            EXPECT_EQ(name, "SEASON.PRN");
            plat::ReadTextLines((dir / name).string(), lines);
        }
        return lines;
    }

    // Returns a pointer into the caller's vector, or null when no line matches. It is valid only
    // while that vector lives unchanged; tests also step to the next line with `+ 1` or turn it
    // into an index by subtracting `lines.data()`. `from` limits the search to what follows a
    // known line.
    static const std::string* LineStarting(const std::vector<std::string>& lines, const std::string& start,
                                           size_t from = 0) {
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].starts_with(start)) return &lines[i];
        return nullptr;
    }

    bool written = false;
};

TEST_F(StatReportTest, FixtureRunGivesTheGoldenReport) {
    WriteFixture();
    // The returned lines are not needed here: the comparison takes the raw bytes of the file.
    Report(Everything());
    ASSERT_TRUE(written);
    ExpectGolden("FIXTURE.PRN", FileBytes(".PRN"));
}

// Games of one team against a filler team of its league: won, then lost.
std::vector<GameResultRecord> WonLost(const char* league, const char* division, const char* name, int won, int lost) {
    std::vector<GameResultRecord> games;
    for (int i = 0; i < won + lost; ++i) {
        // The first `won` games end 5-3 and the rest 1-3. The filler team gets the opposite
        // record, so 5 won and 3 lost leaves it at 3-5 in division Z of the same league.
        const bool win = i < won;
        games.push_back(
            Game({league, division, name, win ? 5 : 1, 8, 0, 5, 1}, {league, "Z", "Filler", 3, 7, 1, 6, 0}));
    }
    return games;
}

// Keeps the parts in the order given, which is also the order in which the table meets the teams.
std::vector<GameResultRecord> Joined(std::initializer_list<std::vector<GameResultRecord>> parts) {
    std::vector<GameResultRecord> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The standings section of these games.
std::vector<std::string> StandingsOf(const std::vector<GameResultRecord>& games) {
    ReportTeamTable table;
    // The rows need their size before the games are read, since a table with no free row takes in
    // no further team.
    table.Rows.Resize(TeamTableCapacity());
    BuildTeamTable(games, table);
    ReportText out;
    WriteStandings(out, table);
    return out.Lines();
}

// The name is brought to the 12-character team column before comparing, so a longer name that
// merely begins with it does not match. The result refers into `lines`, which must outlive it.
const std::string& TeamLineOf(const std::vector<std::string>& lines, const std::string& name) {
    for (const std::string& l : lines)
        if (l.starts_with(FixLen(name, 12))) return l;
    // Static, so that the reference returned after a miss stays valid. The string is empty, so a
    // caller's substr at a later column throws out_of_range and ends that test as failed.
    static const std::string none;
    ADD_FAILURE() << "no line of " << name;
    return none;
}

TEST(ReportStandings, PercentageIsTheShareRoundedAsTheStandingsScreenShowsIt) {
    struct Case {
        int won, lost;
        const char* shown;
    };
    // 5-3 has the sort key 626 but shows the share rounded: .625.
    for (const Case& c :
         {Case{10, 0, "1.000"}, Case{3, 1, " .750"}, Case{5, 3, " .625"}, Case{0, 4, " .000"}, Case{2, 1, " .667"}}) {
        const auto lines = StandingsOf(WonLost("A", "E", "Alpha", c.won, c.lost));
        // The share fills columns 25 to 29. Only a perfect record needs all five characters, so
        // the others start with a blank: 2-1 is 2/3, shown as " .667".
        EXPECT_EQ(TeamLineOf(lines, "Alpha").substr(25, 5), c.shown) << c.won << "-" << c.lost;
    }
}

TEST(ReportStandings, GamesBehindTheDivisionLeader) {
    // Leader 5-3; one more loss is half a game, two more one game; the
    // 1-0 team sorts first on its share and leads with fewer games.
    const auto lines = StandingsOf(Joined({WonLost("N", "C", "Lead", 5, 3), WonLost("N", "C", "Half", 5, 4),
                                           WonLost("N", "C", "One", 5, 5), WonLost("N", "W", "Other", 1, 0)}));
    // Games behind is half the sum of the differences in wins and losses. For 5-4 against 5-3 that
    // is (0 + 1) / 2 = 0.5, for 5-5 it is (0 + 2) / 2 = 1, shown without a decimal. A leader gets
    // a dash.
    EXPECT_EQ(TeamLineOf(lines, "Lead").substr(30, 5), "    -");
    EXPECT_EQ(TeamLineOf(lines, "Half").substr(30, 5), "  0.5");
    EXPECT_EQ(TeamLineOf(lines, "One").substr(30, 5), "    1");
    EXPECT_EQ(TeamLineOf(lines, "Other").substr(30, 5), "    -");
    // Divisions in descending letter order: W, then Z (the fillers), then C.
    std::string titles;
    // Gathers the first letter of each division title in the order printed. No Z is expected,
    // although the filler team's rows carry that division.
    for (const std::string& l : lines)
        if (l.ends_with(" Division")) titles += l[0];
    EXPECT_EQ(titles, "WC");
}

TEST(ReportStandings, OneLeagueWithoutDivisionsIsOneUntitledGroupWithoutGrandTotals) {
    const auto lines = StandingsOf({Game({"B", " ", "Rams", 2, 5, 0, 4, 0}, {"B", " ", "Ewes", 3, 6, 1, 5, 1})});
    // Fatal on purpose: the fixed indexes below would read past the end of a shorter report.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[1], "B");
    EXPECT_EQ(lines[5], Spaces(16));
    // Wins and losses take six columns each from column 12; Rams lost their one game 2-3.
    EXPECT_TRUE(TeamLineOf(lines, "Rams").substr(12, 12) == "     0     1");
    // With a single league its totals must be the last line, so nothing such as grand totals may
    // follow.
    EXPECT_TRUE(lines.back().starts_with("League Totals"));
}

// FindTeamRow returns a row number counted from 1 and adds the team when it is new. Zero means
// there is no room. A team already in a full table is still found, and a refused one leaves Count
// alone.
TEST(ReportTeamTable, FullTableAddsNoRowAndLeavesTheGamesOut) {
    ReportTeamTable table;
    table.Rows.Resize(2);
    EXPECT_EQ(FindTeamRow(table, 'a', "Rams"), 1);
    EXPECT_EQ(FindTeamRow(table, 'N', "Rams"), 2);  // another league: another team
    EXPECT_EQ(FindTeamRow(table, 'a', "Rams"), 1);
    EXPECT_EQ(FindTeamRow(table, 'a', "Ewes"), 0);
    EXPECT_EQ(table.Count, 2);
}

TEST(ReportTeamTable, ThresholdsComeFromTheMostGamesOfAnyTeam) {
    ReportTeamTable table;
    table.Rows.Resize(10);
    // Alpha plays 12 + 8 = 20 games, and so does the filler, being the opponent in each of them.
    const LeaderThresholds t = BuildTeamTable(WonLost("A", "E", "Alpha", 12, 8), table);
    EXPECT_EQ(t.PlateAppearances, 61);
    EXPECT_EQ(t.Innings, 18);
    ReportTeamTable empty;
    // Without games the innings threshold is still 1, not 0. The unsized table is enough here
    // because no team asks for a row.
    EXPECT_EQ(BuildTeamTable({}, empty).Innings, 1);
}

TEST(ReportFigures, PitchersWithFewOutsAndTheirERA) {
    struct Case {
        int32_t whole, outs, earned;
        float era;
    };
    // One out is a third of an inning, so one earned run gives 9 / (1/3) = 27, and three runs in
    // nine innings give 9 * 3 / 9 = 3. With no out there is nothing to divide by; the expected
    // figures are then 90 for one run and 99.99 for two.
    for (const Case& c : {Case{0, 0, 1, 90.0f}, Case{0, 0, 2, 99.99f}, Case{0, 1, 1, 27.0f}, Case{9, 0, 3, 3.0f}}) {
        PitchingSums s;
        s.InningsWhole = c.whole;
        s.InningsOuts = c.outs;
        s.EarnedRuns = c.earned;
        EXPECT_NEAR(RatesOf(s).ERA, c.era, 1e-3) << c.whole << " " << c.outs << " " << c.earned;
    }
}

TEST(ReportLeaders, EqualValueDoesNotEnterAndTheFirstMetKeepsItsPlace) {
    CountLeaders hr;
    // Offers the fifteen values 20 down to 6, which fills places 1 to 15 exactly. The next offer
    // therefore has to beat the 6 in the last place to get in.
    for (int v = 20; v > 5; --v) hr.Offer(v, "P" + std::to_string(v));
    hr.Offer(6, "Late six");
    EXPECT_EQ(hr.Names[15], "P6");
    // A second 20 ranks behind the first but ahead of 19. Everyone below moves down one place, P6
    // drops out and the 7 becomes the fifteenth value.
    hr.Offer(20, "Second twenty");
    EXPECT_EQ(hr.Names[1], "P20");
    EXPECT_EQ(hr.Names[2], "Second twenty");
    EXPECT_EQ(hr.Values[15], 7);

    // With `true` the smaller rate ranks higher, as an earned run average needs: 2.5 goes ahead of
    // the 3.5 offered before it.
    RateLeaders era(true);
    era.Offer(3.5f, "A");
    era.Offer(2.5f, "B");
    EXPECT_EQ(era.Names[1], "B");
    EXPECT_EQ(era.Names[2], "A");
}

TEST_F(StatReportTest, BatterWithoutAtBatsShowsNoAverageWhenListed) {
    WriteFixture();
    StatReportChoices c = Everything();
    // With no minimum, nobody falls below it: a batter with 0 at-bats gets his own line and the
    // "[Other]" line disappears.
    c.MinAtBats = 0;
    const auto lines = Report(c);
    const std::string* baker = LineStarting(lines, "Baker, Bo       L");
    ASSERT_NE(baker, nullptr);
    // The average is left blank for lack of at-bats, while the rates further along the line print
    // as zeros. Columns 24 to 29 hold his 2 games and 30 to 36 his 0 at-bats.
    EXPECT_EQ(baker->substr(18, 5), "     ");
    EXPECT_EQ(baker->substr(24, 14), "     2      0 ");
    EXPECT_EQ(baker->substr(147, 34), " .000  .000  0.0  .000  .000  0.00");
    EXPECT_EQ(LineStarting(lines, "[Other]"), nullptr);
}

// Counts at the top of their range in the files: the team and league sums
// stay at the top and the rates come out of 64-bit figures.
TEST_F(StatReportTest, CountsAtTheTopOfTheirRangeAreSummedWithoutOverflow) {
    // This is 2147483647, so adding just two such counts in 32 bits would already overflow, which
    // is undefined behaviour for signed integers.
    constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
    WriteFixture();
    auto batters = FixtureBatters();
    for (auto& b : batters) {
        b.AtBats = b.Hits = b.HomeRuns = b.Walks = kTop;
        b.AtBatsVsRight = b.HitsVsRight = b.HomeRunsVsRight = b.HitByPitch = kTop;  // the split lines
    }
    auto pitchers = FixturePitchers();
    for (auto& p : pitchers) p.BattersFaced = p.HitsAllowed = p.TriplesAllowed = p.InningsWhole = kTop;
    auto fielders = FixtureFielders();
    // Two positions at the top make even one fielder's own putout total, 4294967294, too large for
    // 32 bits, before any team sum is formed.
    for (auto& f : fielders) f.PutoutsAt[3] = f.PutoutsAt[4] = kTop;
    WriteFile(".STB", PlayerFile(batters));
    WriteFile(".STP", PlayerFile(pitchers));
    WriteFile(".STF", PlayerFile(fielders));
    const auto lines = Report(Everything());
    ASSERT_TRUE(written);
    EXPECT_NE(LineStarting(lines, "LEAGUE FIELDING SUMMARY BY TEAM"), nullptr);
}

TEST_F(StatReportTest, WithoutHighlightsFileTheStreaksStillShow) {
    WriteFixture();
    // The highlights file is optional, unlike the other four, whose absence stops the report.
    std::filesystem::remove(File(".STH"));
    StatReportChoices c;
    // Team sections and leaders are what call for the walk through the player files, so both must
    // be off for the batting summary to be absent.
    c.TeamSections = false;
    c.Leaders = false;
    const auto lines = Report(c);
    EXPECT_EQ(LineStarting(lines, "Highlights of this Simulation"), nullptr);
    ASSERT_NE(LineStarting(lines, "Batting Streaks in Progress"), nullptr);
    EXPECT_NE(LineStarting(lines, "Ospreys      Abbot, Ann       11"), nullptr);
    EXPECT_EQ(LineStarting(lines, "LEAGUE BATTING SUMMARY"), nullptr);  // no walk at all
}

// The leaders still need the walk through the player files, so the summary headings appear, but no
// team lines or batting totals are written under them.
TEST_F(StatReportTest, LeadersAloneWriteSummaryTitlesWithoutTeamLines) {
    WriteFixture();
    StatReportChoices c;
    c.Standings = false;
    c.Highlights = false;
    c.TeamSections = false;
    const auto lines = Report(c);
    EXPECT_EQ(LineStarting(lines, "OSPREYS"), nullptr);
    EXPECT_EQ(LineStarting(lines, "LEAGUE BAT.:"), nullptr);
    const std::string* fielding = LineStarting(lines, "Team               Errs");
    ASSERT_NE(fielding, nullptr);
    // The line straight after the heading is the league line. With nothing summed its counts are
    // zero, and a fielding percentage without chances comes out as 1.0000.
    EXPECT_EQ(*(fielding + 1), Spaces(16) + "      0       0       0 1.0000");
    EXPECT_NE(LineStarting(lines, "League Batting Leaders - A.L."), nullptr);
}

TEST_F(StatReportTest, MissingOrOldFilesAreNamedAndNothingIsWritten) {
    struct Case {
        const char* remove;  // the file taken away, or "" for an old-format pitching file
        const char* said;
    };
    for (const Case& c : {Case{".STS", "SEASON.STS not found."}, Case{".STP", "No Pitcher File Found."},
                          Case{".STB", "No Batter File Found."}, Case{".STF", "No Fielder File Found."},
                          Case{"", "is an old format."}}) {
        // Brings back the file that the previous round removed or lengthened, so each round has a
        // single defect.
        WriteFixture();
        // The extra "x" leaves the pitching file one byte longer than its records, which is enough
        // for it to be reported as an old format.
        if (*c.remove != '\0')
            std::filesystem::remove(File(c.remove));
        else
            WriteFile(".STP", PlayerFile(FixturePitchers()) + "x");
        // Without this, a message from an earlier round could satisfy BoxSaid.
        console->boxes.clear();
        Report(Everything());
        EXPECT_FALSE(written) << c.said;
        EXPECT_TRUE(BoxSaid(c.said)) << c.said;
        // The .STS message already contains the file name; for the player files the name is looked
        // for separately.
        if (*c.remove != '\0' && std::string(c.remove) != ".STS") {
            EXPECT_TRUE(BoxSaid("SEASON" + std::string(c.remove))) << "the file's name";
        }
        EXPECT_FALSE(std::filesystem::exists(File(".PRN"))) << c.said;
        // Opening a file for update can create it, so a file that was missing must still be
        // missing after the check. The old-format case removes nothing and is passed over.
        if (*c.remove != '\0') {
            EXPECT_FALSE(std::filesystem::exists(File(c.remove))) << "created by the check";
        }
    }
}

TEST_F(StatReportTest, PlayerCountsComeFromTheHeaderCappedToTheRecordsPresent) {
    // The Herons' two batters stand at elements 2 and 3 of the batting file.
    struct Case {
        int32_t headerCount;
        bool halePresent;
    };
    // A count of 2 stops after element 2, so Gray is read and Hale, at element 3, is not. A count
    // of 1000 exceeds the records in the file and is cut to those present, which brings Hale back.
    for (const Case& c : {Case{2, false}, Case{1000, true}}) {
        WriteFixture();
        std::string bytes = PlayerFile(FixtureBatters());
        const std::string header = stattest::Bytes(stattest::Header<BatterStatRecord>(c.headerCount));
        // Overwrites the header record in place with one of equal length, so the file size still
        // fits whole records and only the count differs.
        bytes.replace(0, header.size(), header);
        WriteFile(".STB", bytes);
        const auto lines = Report(Everything());
        ASSERT_TRUE(written) << c.headerCount;
        EXPECT_EQ(LineStarting(lines, "Hale, Hal       R  .417") != nullptr, c.halePresent) << c.headerCount;
        EXPECT_NE(LineStarting(lines, "[Other]"), nullptr) << c.headerCount;  // Gray, element 2
    }
}

TEST_F(StatReportTest, TeamsBeyondTheLimitAreToldOnceAndLeftOut) {
    WriteFixture();
    // The fixture run has five teams, so two find no room. The base class resets this setting for
    // the next test.
    ConfigSettings.StatTeamLimit = 3;
    console->boxes.clear();
    const auto lines = Report(Everything());
    ASSERT_TRUE(written);
    // One box, although two teams were refused.
    ASSERT_EQ(console->boxes.size(), 1u);
    EXPECT_NE(console->boxes[0].find("ERR: Number of Teams in a Stat printout may not exceed 3"), std::string::npos);
    EXPECT_NE(LineStarting(lines, "This report holds the first 3 teams of the game results; 2 more are left out."),
              nullptr);
    // The standings stop at the first three teams met; the team sections,
    // driven by the player files, still hold every team.
    const auto highlights = std::find(lines.begin(), lines.end(), "Highlights of this Simulation");
    // The search ends at the highlights heading, so getting that position back means "N.L." does
    // not occur in the standings before it. Later occurrences don't matter.
    EXPECT_EQ(std::find(lines.begin(), highlights, "N.L."), highlights);
    EXPECT_NE(LineStarting(lines, "FOXES"), nullptr);
}

TEST_F(StatReportTest, OtherGroupHoldsItsCapacityAndSaysWhatIsLeftOut) {
    std::vector<BatterStatRecord> batters;
    // Makes 53 batters with one at-bat each, all under the minimum of 2 set below, so the group
    // receives two more than its 51 places. Starting at 100 keeps the names equally long and in
    // rising order.
    for (int k = 0; k < OtherGroupCapacity + 2; ++k)
        batters.push_back(Batter("A", "Ospreys", ("Sub" + std::to_string(100 + k)).c_str(), 'R',
                                 {1, 1, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    WriteFile(".STS", ResultsFile({FixtureGames()[0]}));
    WriteFile(".STB", PlayerFile(batters));
    // One pitcher and one fielder are enough: their files must exist or the report is refused.
    WriteFile(".STP", PlayerFile(std::vector<PitcherStatRecord>{Pitcher("A", "Ospreys", "Sub100", 'R', {})}));
    WriteFile(".STF", PlayerFile(std::vector<FielderStatRecord>{Fielder("A", "Ospreys", "Sub100", 'R', 1, {})}));
    StatReportChoices c;
    c.MinAtBats = 2;
    const auto lines = Report(c);
    const std::string* other = LineStarting(lines, "[Other]");
    ASSERT_NE(other, nullptr);
    // The group's at-bats cover just the 51 batters it holds, whereas the team totals further down
    // still count all 53.
    EXPECT_EQ(other->substr(31, 6), "    51");
    EXPECT_TRUE((other + 1)->starts_with("[Other] holds 51 batters; 2 more below the minimum at-bats"));
    EXPECT_EQ(LineStarting(lines, "TEAM TOTALS:")->substr(30, 7), "     53");
}

TEST_F(StatReportTest, SummariesListTwentyTeamsAndTheLeagueLineCountsAll) {
    std::vector<GameResultRecord> games;
    std::vector<BatterStatRecord> batters;
    std::vector<PitcherStatRecord> pitchers;
    std::vector<FielderStatRecord> fielders;
    for (int k = 0; k < 22; ++k) {
        const std::string team = "Team" + std::to_string(10 + k);
        // Each of the 22 teams beats Team99 by 1-0. Team99 has no player records, so it adds
        // nothing to the summaries.
        games.push_back(Game({"N", "E", team.c_str(), 1, 1, 0, 1, 0}, {"N", "E", "Team99", 0, 1, 0, 1, 0}));
        batters.push_back(
            Batter("N", team.c_str(), "Bat, Ty", 'R', {1, 4, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
        pitchers.push_back(Pitcher("N", team.c_str(), "Arm, Al", 'R', {}));
        fielders.push_back(Fielder("N", team.c_str(), "Bat, Ty", 'R', 1, {{2, 1, 0, 1, 0}}));
    }
    WriteFile(".STS", ResultsFile(games));
    WriteFile(".STB", PlayerFile(batters));
    WriteFile(".STP", PlayerFile(pitchers));
    WriteFile(".STF", PlayerFile(fielders));
    const auto lines = Report(StatReportChoices{});
    // Gives the index of the first line with this start, or `lines.size()` when there is none.
    auto at = [&](const std::string& start) {
        return static_cast<size_t>(
            std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(start); }) -
            lines.begin());
    };
    // The column headings stand two lines below the title, so the subtraction in the next check
    // counts the lines strictly between them and the league line.
    const size_t header = at("LEAGUE BATTING SUMMARY BY TEAM") + 2;
    EXPECT_EQ(at("LEAGUE BAT.:") - header - 1, 20u);
    // All 22 teams count here: 22 * 4 = 88 at-bats, where the 20 listed ones would give 80.
    EXPECT_EQ(lines[at("LEAGUE BAT.:")].substr(29, 8), "      88");
    const size_t fieldingHeader = at("Team               Errs");
    EXPECT_EQ(lines[fieldingHeader + 21].substr(24, 15), "      0      20");
    EXPECT_TRUE(lines[fieldingHeader + 22].starts_with("The summaries list the first 20 teams of the league; 2 more"));
}

TEST_F(StatReportTest, PitchingFileOutOfStepMarksTheTeam) {
    WriteFixture();
    auto pitchers = FixturePitchers();
    pitchers.erase(pitchers.begin() + 1);  // the Herons have no pitcher
    WriteFile(".STP", PlayerFile(pitchers));
    const auto lines = Report(Everything());
    const std::string* herons = LineStarting(lines, "HERONS");
    ASSERT_NE(herons, nullptr);
    // Searching from the Herons' heading onward keeps a message printed under an earlier team from
    // passing the test.
    EXPECT_NE(LineStarting(lines, "File Synchronization Problem", static_cast<size_t>(herons - lines.data())), nullptr);
    // The Ospreys' pitchers are found all the same.
    EXPECT_NE(LineStarting(lines, "Eddy, Ed        L"), nullptr);
}

TEST_F(StatReportTest, RunInProgressIsReadAsItsLastSaveLeftIt) {
    WriteFixture();
    const auto games = FixtureGames();
    // Only six games are in the file when the checkpoint is taken; the order of these steps is
    // what sets up the run in progress.
    WriteFile(".STS", ResultsFile({games.begin(), games.begin() + 6}));
    const std::string base = (dir / "SEASON").string();
    Checkpoint cp = BeginCheckpoint(base);
    for (const char* ext : {".STB", ".STP", ".STF"}) cp.KeepFile(File(ext).string());
    cp.KeepLength(File(".STS").string());
    // A kept length of 0 means that no highlight belonged to the save, so the section must be
    // missing even though the file has text.
    cp.KeepLength(File(".STH").string(), 0);
    ASSERT_TRUE(cp.Commit());
    // The seventh game and a highlight were written after the save.
    WriteFile(".STS", ResultsFile(games));
    const auto lines = Report(Everything());
    EXPECT_EQ(TeamLineOf(lines, "Ospreys").substr(12, 12), "     2     1");
    EXPECT_EQ(LineStarting(lines, "Highlights of this Simulation"), nullptr);
}

TEST_F(StatReportTest, EscapeEndsTheReportAndKeepsWhatWasWritten) {
    WriteFixture();
    // The key is already waiting when the report starts, so its look for Escape between records
    // finds it early in the walk.
    console->PushTypedAhead("\x1b");
    const auto lines = Report(Everything());
    // An aborted report still counts as written: the first team's heading is in the file, but
    // neither the later player nor the summaries.
    ASSERT_TRUE(written);
    EXPECT_NE(LineStarting(lines, "CONDORS"), nullptr);
    EXPECT_EQ(LineStarting(lines, "Kemp, Kit"), nullptr);
    EXPECT_EQ(LineStarting(lines, "LEAGUE BATTING SUMMARY"), nullptr);
    bool aborted = false;
    // The notice is looked for on the console itself, whose rows count from 1, because `boxes`
    // keeps only the screens shown at a wait.
    for (int r = 1; r <= plat::Con().Rows(); ++r)
        aborted = aborted || plat::Con().RowText(r).find("Report Aborted!") != std::string::npos;
    EXPECT_TRUE(aborted);
}

}  // namespace
