// The statistics report of a real run, checked against the run's files: the
// first days of the shipped season are played, then the report's standings,
// team totals, league lines and leaders are compared with figures this test
// computes from the statistics files itself. BASEBALL_REPORT_RUN=folder/base
// checks the files of a run made beforehand (the whole shipped season)
// instead.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "main/run_fixture.h"
#include "platform/files.h"
#include "records/stat_report.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/stat_records.h"

namespace {

using namespace bb;

// Cuts the bytes into records of Rec::kBytes, starting at record number `from`, which counts from
// 0. A remainder shorter than one record fails the loop's test and is left out, and a file with no
// bytes beyond the skipped records gives an empty vector.
template <class Rec>
std::vector<Rec> Decode(const std::vector<uint8_t>& bytes, size_t from) {
    std::vector<Rec> out;
    for (size_t at = from * Rec::kBytes; at + Rec::kBytes <= bytes.size(); at += Rec::kBytes) {
        Rec r;
        DecodeRecord(std::span<const uint8_t>(bytes.data() + at, Rec::kBytes), r);
        out.push_back(r);
    }
    return out;
}

// The player records of a file: after the header, without the sentinel.
template <class Rec>
std::vector<Rec> Players(const std::string& path) {
    std::vector<uint8_t> bytes;
    // An ASSERT would need a function returning void, so a failed read is only recorded here and
    // the caller goes on with what `bytes` holds.
    EXPECT_TRUE(plat::ReadFileBytes(path, bytes)) << path;
    // The header takes up exactly one record's length, so decoding from record 1 skips it.
    std::vector<Rec> all = Decode<Rec>(bytes, 1);
    // The test looks at the league letter, not at the place in the file. Were such a record kept,
    // "Z" would count as a third league below.
    std::erase_if(all, [](const Rec& r) { return r.League.view() == "Z"; });
    return all;
}

// Reads a number out of a report line by its print columns. Columns count from 1, as in BASIC,
// while indexes into `lines` count from 0.
int32_t Field(const std::string& line, int col, int width) { return ValInt(Mid(line, col, width)); }

std::string Upper(const std::string& s) { return UCase(RTrim(s)); }

// One leader entry as the report shows it: the name and the value's text.
struct Entry {
    std::string name, value;
    // Lets EXPECT_EQ compare two whole lists at once, so order, length, names and value texts must
    // all match.
    bool operator==(const Entry&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Entry& e) { return o << "[" << e.name << "|" << e.value << "]"; }

struct Candidate {
    std::string name;
    // Holds counts and float rates alike. A float survives the trip to double and back unchanged,
    // so TopFifteen formats the very value that was computed.
    double value;
};

// The first fifteen by value in file order, as shown: counts above 0, rates
// above 0.001, the ascending lists below their empty mark.
std::vector<Entry> TopFifteen(std::vector<Candidate> c, bool ascending, const char* mask, int width) {
    // The sort has to be stable: players with equal values keep their file order, and that decides
    // who gets the last places. Values 5, 7, 5 come out as 7, first 5, second 5.
    std::stable_sort(c.begin(), c.end(), [&](const Candidate& a, const Candidate& b) {
        return ascending ? a.value < b.value : a.value > b.value;
    });
    // Cutting before the empty values are dropped loses nothing, because the sort has already put
    // them behind the values that are shown.
    if (c.size() > 15) c.resize(15);
    std::vector<Entry> out;
    for (const Candidate& x : c) {
        // No mask means a count: the number is formatted with as many "#" as the column is wide,
        // so width 6 gives "######".
        if (mask == nullptr) {
            if (x.value > 0) out.push_back({x.name, FormatInt(static_cast<int32_t>(x.value), std::string(width, '#'))});
        } else if (ascending ? x.value < 99.999 : x.value > 0.001) {
            out.push_back({x.name, FormatNumber(static_cast<float>(x.value), mask)});
        }
    }
    return out;
}

// Runs created per 27 outs, at most 99.99.
float RunsCreated(const BatterStatRecord& b) {
    const int32_t chances = b.AtBats + b.Walks + b.HitByPitch + b.SacrificeHits + b.SacrificeFlies;
    const int32_t outs = b.AtBats - b.Hits + b.CaughtStealing + b.SacrificeHits + b.SacrificeFlies + b.GIDP;
    // Guards both divisions. The 0 returned here is below the 0.001 limit in TopFifteen, so such a
    // batter is not listed.
    if (chances == 0 || outs <= 0) return 0.0f;
    // Total bases: each hit already counts one, so a double adds one more, a triple two and a home
    // run three. Ten hits with two doubles, a triple and a home run give 10 + 2 + 2 + 3 = 17.
    const int32_t tb = b.Hits + b.Doubles + 2 * b.Triples + 3 * b.HomeRuns;
    // Worked in double and rounded to float here, then again in the return; rounding elsewhere
    // could move the last digit shown. Example: 500 at-bats, 150 hits, 30 doubles, 5 triples, 20
    // home runs and 50 walks, the rest 0, give 250 total bases, 200 * 263 / 550 = 95.64 runs, and
    // over 350 outs 27 * 95.64 / 350 = 7.38.
    const auto rc = static_cast<float>(
        (b.Hits + b.Walks + b.HitByPitch - b.CaughtStealing - b.GIDP) *
        (tb + 0.26 * (b.Walks + b.HitByPitch) + 0.52 * (b.SacrificeHits + b.SacrificeFlies + b.StolenBases)) / chances);
    return std::min(99.99f, static_cast<float>(27.0 * rc / outs));
}

// Leaves the finished report in `lines` before the test body runs. Both ways of getting a run end
// in the same `base`, so everything after that point is the same for a short run and for one made
// beforehand.
class ReportOfARun : public bbtest::RunTest {
protected:
    std::string base;  // folder and base name of the run's files
    std::vector<std::string> lines;

    void SetUp() override {
        RunTest::SetUp();
        // A variable that is set but empty counts as not given, and the short run is played.
        if (const char* given = std::getenv("BASEBALL_REPORT_RUN"); given != nullptr && *given != '\0') {
            base = given;
        } else {
            // The shipped season's header and its first eight days.
            std::vector<uint8_t> sched;
            ASSERT_TRUE(plat::ReadFileBytes(dir->File("SEASON25.SCH"), sched));
            // Nine records of 430 bytes, 3870 in all: the header and eight days. The min keeps
            // resize from padding a shorter file with zeros.
            sched.resize(std::min<size_t>(sched.size(), 9 * 430));
            ASSERT_TRUE(plat::ReplaceFile(dir->File("SHORT.SCH"), sched));
            // The run writes its files under the base name R1, which `base` takes up next. A
            // failed ASSERT in SetUp also keeps the test body from running.
            ASSERT_EQ(Run({"/SCH:SHORT.SCH", "/ST:R1", "/X"}), 0);
            base = dir->File("R1");
        }
        StatReportChoices all;
        // Both optional parts are switched on, so the searches below have to find their lines with
        // these in the report too.
        all.SplitLines = true;
        all.FieldingDetail = true;
        std::string report;
        ASSERT_TRUE(StatReport(base, report, all));
        ASSERT_TRUE(plat::ReadTextLines(report, lines));
    }

    // Returns the first line at or after `from` that begins with `start`, or lines.size(), which
    // is no valid index. A `from` past the end also gives lines.size(), so a search begun behind a
    // failed one fails as well.
    size_t Find(const std::string& start, size_t from = 0) const {
        for (size_t i = from; i < lines.size(); ++i)
            if (lines[i].starts_with(start)) return i;
        return lines.size();
    }
};

// Works from the standings down to the single players. The expected figures come from the result,
// batter and pitcher files, except for the league lines, which are added up from the report's own
// team lines once those have been compared with the records.
TEST_F(ReportOfARun, StandingsTotalsLeagueLinesAndLeadersAgreeWithTheFiles) {
    std::vector<uint8_t> resultBytes;
    ASSERT_TRUE(plat::ReadFileBytes(base + ".STS", resultBytes));
    // The results are read from record 0: unlike the player files, nothing is skipped at the
    // front.
    const auto results = Decode<GameResultRecord>(resultBytes, 0);
    ASSERT_FALSE(results.empty());
    // Wins first, losses second. A team's entry starts at 0-0 when its name first comes up.
    std::map<std::string, std::pair<int, int>> wonLost;
    int most = 0;
    for (const auto& g : results) {
        // Equal runs go down as a win for the visitor.
        const bool visitor = g.Visitor.Runs >= g.Home.Runs;
        ++(visitor ? wonLost[g.Visitor.Name.str()].first : wonLost[g.Visitor.Name.str()].second);
        ++(visitor ? wonLost[g.Home.Name.str()].second : wonLost[g.Home.Name.str()].first);
    }
    for (const auto& [name, wl] : wonLost) most = std::max(most, wl.first + wl.second);
    // The marks for the rate lists grow with the most games any team has played. After eight games
    // they are 24.4 -> 24 trips to the plate and 7.2 -> 7 innings; after 162 they are 494 and 146.
    const int paMark = Round(3.05 * most), innMark = std::max(1, Round(0.9 * most));

    // Standings: every team's wins and losses.
    const size_t streaks = Find("Batting Streaks in Progress");
    ASSERT_LT(streaks, lines.size());
    for (const auto& [name, wl] : wonLost) {
        // The name is padded to 12 columns, so a short name can't match a longer one that begins
        // with the same letters.
        const size_t at = Find(FixLen(name, 12) + " ");
        ASSERT_LT(at, streaks) << name;
        EXPECT_EQ(Field(lines[at], 13, 6), wl.first) << name;
        EXPECT_EQ(Field(lines[at], 19, 6), wl.second) << name;
    }

    const auto batters = Players<BatterStatRecord>(base + ".STB");
    const auto pitchers = Players<PitcherStatRecord>(base + ".STP");

    // Team totals: the sums of the team's records, column by column.
    struct Column {
        int col, width;
        // A pointer to the record's field, so one loop can sum every column through b.*field.
        int32_t BatterStatRecord::*field;
    };
    // The position in this table is also the key of the league sums, and the league line treats
    // entry 0 differently. At-bats must therefore stay first.
    const std::vector<Column> batting = {{31, 7, &BatterStatRecord::AtBats},
                                         {38, 7, &BatterStatRecord::Runs},
                                         {45, 7, &BatterStatRecord::Hits},
                                         {59, 6, &BatterStatRecord::Doubles},
                                         {65, 6, &BatterStatRecord::Triples},
                                         {71, 7, &BatterStatRecord::HomeRuns},
                                         {78, 7, &BatterStatRecord::RBI},
                                         {85, 6, &BatterStatRecord::SacrificeHits},
                                         {91, 6, &BatterStatRecord::SacrificeFlies},
                                         {97, 6, &BatterStatRecord::HitByPitch},
                                         {103, 7, &BatterStatRecord::Walks},
                                         {110, 7, &BatterStatRecord::Strikeouts},
                                         {117, 6, &BatterStatRecord::StolenBases},
                                         {123, 6, &BatterStatRecord::CaughtStealing},
                                         {135, 6, &BatterStatRecord::GIDP},
                                         {141, 6, &BatterStatRecord::Errors}};
    struct PColumn {
        int col, width;
        int32_t PitcherStatRecord::*field;
    };
    const std::vector<PColumn> pitching = {
        {17, 6, &PitcherStatRecord::Wins},          {23, 6, &PitcherStatRecord::Losses},
        {29, 6, &PitcherStatRecord::Saves},         {35, 5, &PitcherStatRecord::BlownSaves},
        {59, 6, &PitcherStatRecord::CompleteGames}, {65, 5, &PitcherStatRecord::Shutouts},
        {79, 7, &PitcherStatRecord::HitsAllowed},   {86, 7, &PitcherStatRecord::RunsAllowed},
        {93, 7, &PitcherStatRecord::EarnedRuns},    {100, 7, &PitcherStatRecord::HomeRunsAllowed},
        {107, 6, &PitcherStatRecord::HitBatsmen},   {113, 7, &PitcherStatRecord::Walks},
        {120, 7, &PitcherStatRecord::Strikeouts}};

    std::map<char, std::vector<std::string>> teamsOfLeague;
    for (const auto& b : batters) {
        auto& teams = teamsOfLeague[b.League.c[0]];
        if (std::find(teams.begin(), teams.end(), b.TeamName.str()) == teams.end()) teams.push_back(b.TeamName.str());
    }
    // Exactly two leagues are expected; a stray league letter in a batter's record stops the test
    // here.
    ASSERT_EQ(teamsOfLeague.size(), 2u);

    for (const auto& [league, teams] : teamsOfLeague) {
        const std::string leagueName = league == 'A' ? "A.L." : league == 'N' ? "N.L." : std::string(1, league);
        // The searches for this league begin at its heading, which keeps them off lines printed
        // before it.
        const size_t start = Find("League: " + leagueName);
        ASSERT_LT(start, lines.size()) << leagueName;
        std::map<size_t, int64_t> battingLeague, pitchingLeague;
        for (const std::string& team : teams) {
            const size_t header = Find(Upper(team) + " ---", start);
            ASSERT_LT(header, lines.size()) << team;
            const size_t batTotals = Find("TEAM TOTALS:", header);
            // Batting totals come first, pitching totals next. If the first is missing, this
            // search starts past the end and fails too, so the one check below covers both.
            const size_t pitTotals = Find("TEAM TOTALS:", batTotals + 1);
            ASSERT_LT(pitTotals, lines.size());
            for (size_t k = 0; k < batting.size(); ++k) {
                int64_t sum = 0;
                for (const auto& b : batters)
                    if (b.League.c[0] == league && b.TeamName.str() == team) sum += b.*batting[k].field;
                EXPECT_EQ(Field(lines[batTotals], batting[k].col, batting[k].width), sum)
                    << team << " col " << batting[k].col;
                // Adds the figure as printed, not the sum from the file, so the league line is
                // tested against what a reader would add up.
                battingLeague[k] += Field(lines[batTotals], batting[k].col, batting[k].width);
            }
            for (size_t k = 0; k < pitching.size(); ++k) {
                int64_t sum = 0;
                for (const auto& p : pitchers)
                    if (p.League.c[0] == league && p.TeamName.str() == team) sum += p.*pitching[k].field;
                EXPECT_EQ(Field(lines[pitTotals], pitching[k].col, pitching[k].width), sum)
                    << team << " pitching col " << pitching[k].col;
                pitchingLeague[k] += Field(lines[pitTotals], pitching[k].col, pitching[k].width);
            }
        }
        // League lines: the sums of the league's team lines.
        const size_t batLine = Find("LEAGUE BAT.:", start);
        const size_t pitLine = Find("LEAGUE PIT.:", start);
        ASSERT_LT(pitLine, lines.size());
        for (size_t k = 0; k < batting.size(); ++k) {
            // At-bats get one more column in the league line: 30 to 37 instead of 31 to 37, with
            // the same right edge.
            const int col = k == 0 ? 30 : batting[k].col, width = k == 0 ? 8 : batting[k].width;
            EXPECT_EQ(Field(lines[batLine], col, width), battingLeague[k]) << leagueName << " col " << col;
        }
        for (size_t k = 0; k < pitching.size(); ++k) {
            if (pitching[k].col < 41) continue;  // no won-lost or save columns
            // Complete games start one column later here but still end in column 64.
            const int col = pitching[k].col == 59 ? 60 : pitching[k].col;
            const int width = pitching[k].col == 59 ? 5 : pitching[k].width;
            EXPECT_EQ(Field(lines[pitLine], col, width), pitchingLeague[k]) << leagueName << " pitching col " << col;
        }

        // Leaders, computed here from the records of the league.
        std::map<std::string, std::vector<Candidate>> lists;
        for (const auto& b : batters) {
            if (b.League.c[0] != league) continue;
            const std::string name = b.TeamName.str() + " " + b.PlayerName.str();
            // Sacrifices don't count towards the mark, though RunsCreated includes them in its
            // chances.
            const bool qualifies = b.AtBats + b.Walks + b.HitByPitch >= paMark;
            const int32_t tb = b.Hits + b.Doubles + 2 * b.Triples + 3 * b.HomeRuns;
            const float ab = static_cast<float>(b.AtBats);
            for (auto [list, value] :
                 std::initializer_list<std::pair<const char*, int32_t>>{{"Runs", b.Runs},
                                                                        {"Hits", b.Hits},
                                                                        {"Home Runs", b.HomeRuns},
                                                                        {"Doubles", b.Doubles},
                                                                        {"Triples", b.Triples},
                                                                        {"RBI", b.RBI},
                                                                        {"Walks", b.Walks},
                                                                        {"Stolen Bases", b.StolenBases}})
                lists[list].push_back({name, static_cast<double>(value)});
            // The count lists above take every batter of the league; only the rates need the mark,
            // and the at-bats test guards their division.
            if (!qualifies || b.AtBats <= 0) continue;
            lists["Batting Avg"].push_back({name, static_cast<float>(b.Hits) / ab});
            lists["Slugging"].push_back({name, static_cast<float>(tb) / ab});
            lists["Runs Created"].push_back({name, RunsCreated(b)});
            lists["On-Base Pct."].push_back({name, static_cast<float>(b.Hits + b.Walks + b.HitByPitch) /
                                                       static_cast<float>(b.AtBats + b.Walks + b.HitByPitch)});
        }
        for (const auto& p : pitchers) {
            if (p.League.c[0] != league) continue;
            const std::string name = p.TeamName.str() + " " + p.PlayerName.str();
            // Outs are thirds of an inning: 6 innings and 2 outs make 6.667, shown as 6.7. The
            // floor of 0.1 keeps the divisor above zero.
            const float innings = std::max(0.1f, static_cast<float>(p.InningsWhole) + p.InningsOuts / 3.0f);
            for (auto [list, value] :
                 std::initializer_list<std::pair<const char*, int32_t>>{{"Wins", p.Wins},
                                                                        {"Strike Outs", p.Strikeouts},
                                                                        {"Saves", p.Saves},
                                                                        {"Complete Games", p.CompleteGames},
                                                                        {"ShutOuts", p.Shutouts}})
                lists[list].push_back({name, static_cast<double>(value)});
            // Entered before the mark is tested, so every pitcher of the league can appear under
            // innings, but only those who reach it under ERA and OPS.
            lists["Innings"].push_back({name, innings});
            if (innings < static_cast<float>(innMark)) continue;
            // Three earned runs in 6.667 innings give 27 / 6.667 = 4.05.
            lists["ERA"].push_back({name, std::min(99.99f, 9.0f * p.EarnedRuns / innings)});
            // Opponents' at-bats are taken as batters faced less walks and hit batsmen; sacrifices
            // are not taken off.
            const int32_t oppAb = p.BattersFaced - p.Walks - p.HitBatsmen;
            const int32_t tb = p.HitsAllowed + p.DoublesAllowed + 2 * p.TriplesAllowed + 3 * p.HomeRunsAllowed;
            const float ob = p.BattersFaced > 0 ? static_cast<float>(p.HitsAllowed + p.Walks + p.HitBatsmen) /
                                                      static_cast<float>(p.BattersFaced)
                                                : 0.0f;
            const float slg = oppAb > 0 ? static_cast<float>(tb) / static_cast<float>(oppAb) : 0.0f;
            lists["OPS"].push_back({name, ob + slg});
        }

        // Every list of the report: its title's side, its value's place and format.
        struct Shown {
            const char* title;  // start of the pair's title line
            bool right;
            const char* list;
            int valueCol, width;
            const char* mask;
            bool ascending;
        };
        // The report prints lists in pairs, left and right under one title line, so each title
        // stands here twice. Titles with a mark stop before the number, which changes with the
        // games played.
        const std::vector<Shown> shown = {
            {"Batting Avg (Based on ", false, "Batting Avg", 33, 4, ".###", false},
            {"Batting Avg (Based on ", true, "Runs", 72, 6, nullptr, false},
            {"Hits ===", false, "Hits", 31, 6, nullptr, false},
            {"Hits ===", true, "Home Runs", 72, 6, nullptr, false},
            {"Doubles ===", false, "Doubles", 31, 6, nullptr, false},
            {"Doubles ===", true, "Triples", 72, 6, nullptr, false},
            {"RBI ===", false, "RBI", 31, 6, nullptr, false},
            {"RBI ===", true, "Walks", 72, 6, nullptr, false},
            {"Stolen Bases ===", false, "Stolen Bases", 31, 6, nullptr, false},
            {"Stolen Bases ===", true, "On-Base Pct.", 74, 4, ".###", false},
            {"Slugging ===", false, "Slugging", 32, 5, "#.###", false},
            {"Slugging ===", true, "Runs Created", 73, 5, "#0.##", false},
            {"Innings ===", false, "Innings", 29, 8, "######.#", false},
            {"Innings ===", true, "Wins", 72, 6, nullptr, false},
            {"ERA (Based on ", false, "ERA", 32, 5, "#0.##", true},
            {"ERA (Based on ", true, "Strike Outs", 72, 6, nullptr, false},
            {"Saves ===", false, "Saves", 31, 6, nullptr, false},
            {"Saves ===", true, "Complete Games", 72, 6, nullptr, false},
            {"ShutOuts ===", false, "ShutOuts", 31, 6, nullptr, false},
            {"ShutOuts ===", true, "OPS", 73, 5, "#.###", true},
        };
        const size_t leaders = Find("League Batting Leaders - " + leagueName, start);
        ASSERT_LT(leaders, lines.size());
        // The number follows the title text directly: 22 characters before it here, 14 in the ERA
        // title.
        EXPECT_EQ(Field(lines[Find("Batting Avg (Based on ", leaders)], 23, 5), paMark);
        EXPECT_EQ(Field(lines[Find("ERA (Based on ", leaders)], 15, 5), innMark);
        for (const Shown& s : shown) {
            const size_t title = Find(s.title, leaders);
            ASSERT_LT(title, lines.size()) << s.title;
            // The innings stand over the name's last column.
            const int nameCol = s.right ? 41 : 1, nameWidth = std::min(29, s.valueCol - nameCol);
            std::vector<Entry> got;
            // A list runs until an empty line, the next line of "=" or the end of the report.
            for (size_t i = title + 1; i < lines.size() && !lines[i].empty() && !lines[i].starts_with("="); ++i) {
                const std::string name = Mid(lines[i], nameCol, nameWidth);
                // The two lists of a pair can differ in length, so a row may have a name on one
                // side only.
                if (IsSet(name)) got.push_back({name, Mid(lines[i], s.valueCol, s.width)});
            }
            std::vector<Entry> want = TopFifteen(lists[s.list], s.ascending, s.mask, s.width);
            // The report cuts long names, so the expected ones are cut to the same width: 28 for
            // the innings, whose values start in column 29, and 29 for the others.
            for (Entry& e : want) e.name = Left(e.name, nameWidth);
            EXPECT_EQ(got, want) << leagueName << " " << s.list;
        }
    }
}

}  // namespace
