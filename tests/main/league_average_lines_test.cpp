/*
 * Checks how fixed-column text lines of league totals become records of rates in a global table,
 * and when a line brings up a warning box. Each test builds its lines from a set of totals, passes
 * them to the parser one at a time and reads back the record stored last. The table and its count
 * are global and grow with every accepted line, so the fixture empties them before each test.
 * Lookup by year and league, and a full table, are covered as well.
 */
#include "main/league_average_lines.h"

#include <gtest/gtest.h>

#include "engine/league_averages.h"
#include "main_fixture.h"
#include "shared/basic.h"
#include "shared/league_averages.h"

namespace bbtest {
namespace {

using namespace bb;

// These defaults parse without a warning, so a test changes just the total it is about. The last
// two fields are text because a blank strength, three spaces, must be expressible.
struct Totals {
    int ip = 1000, h = 1000, d = 150, t = 30, hr = 80, bb = 350, so = 500, n = 8;
    std::string spare = "1.5", m = "   ";
};

// A league-average line with each number right-justified in its columns.
std::string AverageLine(const std::string& key, const Totals& x) {
    // Padding the key to ten columns leaves a short one such as "1954" with a blank in column 5,
    // where the league letter is read.
    std::string line = FixLen(key, 10);
    // Columns count from 1: for column 18 the line is first filled to 17 characters. Fields must
    // be added from left to right, since resize would cut a longer line, and a text may not exceed
    // its width, because the unsigned subtraction would wrap.
    auto field = [&line](int col, const std::string& text, int width) {
        line.resize(static_cast<size_t>(col - 1), ' ');
        line += std::string(static_cast<size_t>(width) - text.size(), ' ') + text;
    };
    field(11, std::to_string(x.ip), 6);
    field(18, std::to_string(x.h), 6);
    field(25, std::to_string(x.d), 6);
    field(32, std::to_string(x.t), 6);
    field(39, std::to_string(x.hr), 6);
    field(46, std::to_string(x.bb), 6);
    field(53, std::to_string(x.so), 6);
    field(60, std::to_string(x.n), 6);
    field(67, x.spare, 6);
    field(74, x.m, 3);
    return line;
}

class LeagueAverageLinesTest : public MainTest {
protected:
    void SetUp() override {
        MainTest::SetUp();
        LeagueAverageLines = LeagueAverageLinesRecord{};
        BeginLeagueAverageLines();
    }
    // The table is used from index 1, so the count is also the index of the newest record.
    const LeagueAverageRecord& Last() const {
        return LeagueAverageLines.LeagueAverageTable[LeagueAverageLines.LeagueAverageCount];
    }
};

TEST_F(LeagueAverageLinesTest, StoresTheRatesAndTotals) {
    Totals x;
    ParseLeagueAverageLine(AverageLine("1954N", x));
    ASSERT_EQ(LeagueAverageLines.LeagueAverageCount, 1);
    EXPECT_TRUE(backend->screens.empty());
    const LeagueAverageRecord& r = Last();
    // Comes to 3000 + 1000 + 350 - 84 = 4266, the divisor of every rate here except strikeouts per
    // out, which uses the 3000 outs.
    const float pa = 3 * 1000.0f + 1000 + 350 - 0.084f * 1000;
    EXPECT_EQ(r.Key, "1954");
    EXPECT_EQ(r.League, "N");
    EXPECT_FLOAT_EQ(r.WalkRate, 350 / pa);
    EXPECT_FLOAT_EQ(r.StrikeoutsPerOut, 500 / 3000.0f);
    EXPECT_FLOAT_EQ(r.StrikeoutRate, 500 / pa);
    // Singles are what remains of the hits: 1000 - 150 - 30 - 80 = 740.
    EXPECT_FLOAT_EQ(r.SingleRate, (1000 - 150 - 30 - 80) / pa);
    EXPECT_FLOAT_EQ(r.DoubleRate, 150 / pa);
    EXPECT_FLOAT_EQ(r.TripleRate, 30 / pa);
    EXPECT_FLOAT_EQ(r.HomeRunRate, 80 / pa);
    EXPECT_FLOAT_EQ(r.SpareReal, 1.5f);
    EXPECT_EQ(r.TeamsInLeague, 8);
    EXPECT_EQ((std::vector<int>{r.Innings, r.Hits, r.Doubles, r.Triples, r.HomeRuns, r.Walks}),
              (std::vector<int>{1000, 1000, 150, 30, 80, 350}));
    EXPECT_EQ(r.Strength, 100);  // blank strength

    x.m = " 95";
    ParseLeagueAverageLine(AverageLine("1955N", x));
    EXPECT_EQ(Last().Strength, 95);
    x.m = "  0";
    ParseLeagueAverageLine(AverageLine("1956N", x));
    // A strength of zero is read like a blank one and becomes 100.
    EXPECT_EQ(Last().Strength, 100);

    // Other lines are not league-average lines.
    for (const char* other : {"HELLO WORLD", "19X4N", " 1954N", "DE"}) ParseLeagueAverageLine(other);
    EXPECT_EQ(LeagueAverageLines.LeagueAverageCount, 3);

    BeginLeagueAverageLines();
    EXPECT_EQ(LeagueAverageLines.LeagueAverageCount, 0);
}

TEST_F(LeagueAverageLinesTest, DefaultAndBlankLeagueLines) {
    ParseLeagueAverageLine(AverageLine("DEF A", Totals{}));
    EXPECT_EQ(Last().Key, "DEF ");
    EXPECT_EQ(Last().League, "A");
    ParseLeagueAverageLine(AverageLine("1954", Totals{}));
    EXPECT_EQ(Last().League, " ");
    EXPECT_EQ(FindLeagueAverages("1954 ").LeagueIndex, 2);
    // A line with a blank league does not answer for a named league of the same year.
    EXPECT_FALSE(FindLeagueAverages("1954N").LeagueFound);
    EXPECT_EQ(FindLeagueAverages("1960A").LeagueIndex, 1);  // the "DEF" fallback
}

TEST_F(LeagueAverageLinesTest, Warnings) {
    struct Case {
        Totals x;
        std::vector<std::string> shown;
    };
    Totals noTriples;
    noTriples.t = 0;
    Totals tooManyHits;
    tooManyHits.h = 2100;
    Totals noHits;
    noHits.h = 0;
    Totals noInnings;
    noInnings.ip = 0;
    Totals fewWalks;  // 13 in place of 4213: every pitch would be a wild one
    fewWalks.bb = 13;
    Totals manyStrikeouts;
    manyStrikeouts.so = 1600;
    Totals tooManyHitsAndFewWalks = tooManyHits;  // one box for the line
    tooManyHitsAndFewWalks.bb = 13;
    const std::string first = "Warning: Problem with League Average data in";
    const std::string second = "Warning: Possible problem with League Average data";
    const std::vector<Case> cases = {{noTriples, {first}},
                                     {tooManyHits, {second}},
                                     {noHits, {first}},
                                     {noInnings, {second}},
                                     {fewWalks, {second}},
                                     {manyStrikeouts, {second}},
                                     {tooManyHitsAndFewWalks, {second}},
                                     {Totals{}, {}}};
    int stored = 0;
    for (const Case& c : cases) {
        // Drops the boxes of the case before, so the count below belongs to this line alone.
        backend->screens.clear();
        ParseLeagueAverageLine(AverageLine("1961A", c.x));
        ++stored;
        // The key is the same in every case, so this also shows that a repeated key adds a record
        // and does not replace the earlier one.
        EXPECT_EQ(LeagueAverageLines.LeagueAverageCount, stored);  // kept whatever the warning
        // Must stop the test on a mismatch, as the loop below indexes the screens by the expected
        // count.
        ASSERT_EQ(backend->screens.size(), c.shown.size()) << AverageLine("1961A", c.x);
        for (size_t i = 0; i < c.shown.size(); ++i) {
            EXPECT_NE(backend->screens[i].find(c.shown[i]), std::string::npos) << backend->screens[i];
            EXPECT_NE(backend->screens[i].find("Line 1961A of BASEBALL.CFG!"), std::string::npos);
        }
    }
}

// With every total zero the divisors are zero too; the rates must still be exactly 0, not NaN.
TEST_F(LeagueAverageLinesTest, ZeroTotalsGiveZeroRates) {
    Totals zero;
    zero.ip = zero.h = zero.d = zero.t = zero.hr = zero.bb = zero.so = 0;
    ParseLeagueAverageLine(AverageLine("1900Z", zero));
    ASSERT_EQ(LeagueAverageLines.LeagueAverageCount, 1);
    const LeagueAverageRecord& r = Last();
    for (float rate :
         {r.WalkRate, r.StrikeoutsPerOut, r.StrikeoutRate, r.SingleRate, r.DoubleRate, r.TripleRate, r.HomeRunRate})
        EXPECT_EQ(rate, 0.0f);
}

TEST_F(LeagueAverageLinesTest, The301stLineTakesTheLastRecord) {
    Totals x;
    // Keys run from 1701 to 2000, so record i holds the year 1700 + i.
    for (int i = 1; i <= 300; ++i) ParseLeagueAverageLine(AverageLine(std::to_string(1700 + i) + "A", x));
    ASSERT_EQ(LeagueAverageLines.LeagueAverageCount, 300);
    EXPECT_EQ(Last().Key, "2000");
    x.h = 1234;
    ParseLeagueAverageLine(AverageLine("2001A", x));
    // Different hits tell the two extra lines apart: the second overwrites the first in record
    // 300.
    x.h = 1111;
    ParseLeagueAverageLine(AverageLine("2002A", x));
    EXPECT_EQ(LeagueAverageLines.LeagueAverageCount, 300);
    EXPECT_EQ(Last().Key, "2002");
    EXPECT_EQ(Last().Hits, 1111);
    // Record 299 keeps its year, so the overflow touches the last record and does not shift the
    // others down.
    EXPECT_EQ(LeagueAverageLines.LeagueAverageTable[299].Key, "1999");
}

}  // namespace
}  // namespace bbtest
