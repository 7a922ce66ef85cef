// Season-to-date lines: loading SimLine, rest days, pitchers' records and
// runs created.
#include "records/season_to_date.h"

#include <gtest/gtest.h>

#include "stats_fixture.h"

namespace {

using namespace bb;

// Each test starts from statistics opened from fixture files in a scratch folder, so a name such
// as "Baker, Tom" already has a record there. Tests that need exact pitching figures overwrite a
// table row through StorePitcher instead.
class SeasonToDate : public stattest::StatFolderTest {
protected:
    void SetUp() override {
        StatFolderTest::SetUp();
        // The files must be in the folder before Open runs. A failed ASSERT here also keeps the
        // test body from running against empty tables.
        CopyFixtures();
        ASSERT_TRUE(Open());
    }
    // Outs are stored as given, without carrying every third one into a whole inning, so a case
    // can pass 6.
    static PitcherStatRecord Pitcher(int32_t whole, int32_t outs, int32_t earned) {
        PitcherStatRecord p;
        p.InningsWhole = whole;
        p.InningsOuts = outs;
        p.EarnedRuns = earned;
        return p;
    }
    // Puts a record for team 1's player number 20 into the pitching table.
    static void StorePitcher(PitcherStatRecord p, const std::string& name = "Test, Arm") {
        // The lookup under test takes a player number while the table is keyed by team and name,
        // so number 20 has to lead to this name first.
        PlayerTables.NameByPlayerNo(20, 1) = name;
        const int32_t at = FindOrInsertPitcherStat(StatRecordKey(1, name), 'R');
        // The assignment below replaces the entire row, including its key. The key therefore goes
        // into the copy first, or the record could no longer be found.
        SetPlayerKey(p, StatRecordKey(1, name), 'R');
        PitchingStatTable[at] = p;
    }
};

// The day of the last outing and the day after it both leave the full debt; each later day takes
// one off, down to zero. With 3 owed since day 120 (04/30), 05/02 is day 122, so 3 - (122 - 120 -
// 1) = 2.
TEST_F(SeasonToDate, RestDaysCountDownByCalendarDaysInAScheduleRun) {
    PitcherStatRecord p;
    p.RestDaysOwed = 3;
    p.LastDay = 120;
    RunOptions.ScheduleFile = "SEASON.SCH";
    struct Case {
        const char* date;
        int32_t need;
    } cases[] = {{"04/30/25", 3}, {"05/01/25", 3}, {"05/02/25", 2}, {"05/03/25", 1}, {"05/04/25", 0}, {"06/30/25", 0}};
    for (const auto& c : cases) {
        ScheduleRun.SchedDate = c.date;
        EXPECT_EQ(RestDaysNeeded(p), c.need) << c.date;
    }
    // Outside a schedule run the owed days stand, limited to 0..4.
    RunOptions.ScheduleFile.clear();
    // This date gave 0 in the loop above; getting 3 now shows that the date is ignored without a
    // schedule file.
    ScheduleRun.SchedDate = "05/04/25";
    EXPECT_EQ(RestDaysNeeded(p), 3);
    p.RestDaysOwed = 5;
    EXPECT_EQ(RestDaysNeeded(p), 4);
    p.RestDaysOwed = -2;
    EXPECT_EQ(RestDaysNeeded(p), 0);
}

// The average is 9 x earned runs / innings, an out being a third of an inning: 8 innings and 1 out
// with 3 runs give 27 / 8.333 = 3.24. Without a whole inning it is 0, though 5 runs in 2 outs
// would be 67.5. 12 runs in one inning make 108, cut to 99.9, and 3 innings with 6 outs count as
// 5.
TEST_F(SeasonToDate, PitcherRecordAndEarnedRunAverage) {
    struct Case {
        int32_t whole, outs, earned;
        float era;
    } cases[] = {{8, 1, 3, 3.24f}, {0, 2, 5, 0.0f}, {1, 0, 12, 99.9f}, {9, 0, 0, 0.0f}, {3, 6, 5, 9.0f}};
    for (const auto& c : cases) {
        PitcherStatRecord p = Pitcher(c.whole, c.outs, c.earned);
        p.Wins = 4;
        p.Losses = 2;
        p.Saves = 1;
        StorePitcher(p);
        // Starting at -1 tells a written zero from an output that was left alone.
        int32_t w = -1, l = -1, s = -1;
        float era = -1;
        GetSimPitcherRecord(1, 20, w, l, s, era);
        EXPECT_EQ(w, 4);
        EXPECT_EQ(l, 2);
        EXPECT_EQ(s, 1);
        EXPECT_FLOAT_EQ(era, c.era) << c.whole << " " << c.outs << " " << c.earned;
    }
    int32_t w = -1, l = -1, s = -1;
    float era = -1;
    GetSimPitcherRecord(1, 21, w, l, s, era);  // no record
    EXPECT_EQ(w + l + s, 0);
    EXPECT_EQ(era, 0.0f);
    GetSimPitcherRecord(1, 99, w, l, s, era);  // not a player number
    EXPECT_EQ(w + l + s, 0);
    // Player 20 still has the 4-2 record from the loop, so the zeros below come from the missing
    // file name alone.
    RunOptions.StatFile.clear();  // no statistics in this run
    GetSimPitcherRecord(1, 20, w, l, s, era);
    EXPECT_EQ(w + l + s, 0);
    EXPECT_EQ(era, 0.0f);
}

// The result is runs created x 27 / outs. In the first case 2 on base x 3 total bases / 4
// appearances = 1.5 runs, and over 2 outs that is 20.25.
TEST_F(SeasonToDate, RunsCreatedPer27Outs) {
    EXPECT_FLOAT_EQ(RunsCreated27(4, 2, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0), 20.25f);
    EXPECT_EQ(RunsCreated27(1, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0), 0.0f);    // no outs
    // The ninth argument adds the one out and the fourth appearance: 3 x 12.52 / 4 = 9.39 runs,
    // times 27.
    EXPECT_EQ(RunsCreated27(3, 3, 0, 0, 3, 0, 0, 0, 1, 0, 0, 0), 99.99f);  // 253.53 capped
    EXPECT_EQ(RunsCreated27(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0), 0.0f);    // no plate appearances
    // There are two outs here but no appearances, so the zero check on outs alone would not
    // prevent a division by zero.
    EXPECT_EQ(RunsCreated27(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0), 0.0f);    // caught stealing only
    // A full season: RC = 198 x 275.74 / 572 = 95.44846, 374 outs.
    EXPECT_NEAR(RunsCreated27(500, 150, 30, 5, 20, 60, 5, 3, 4, 10, 5, 12), 6.890665f, 1e-5f);
}

TEST_F(SeasonToDate, LoadSIMDataCopiesTheFiguresOfEveryListedPlayer) {
    // Slots 10 and 11 are loaded as pitchers; the slots after them are the bench.
    TeamInfo.LastPitcherSlot[1] = 11;
    // The third argument is the player number, and SimLine is indexed by that number, not by the
    // slot: Baker in slot 1 is read back at 3.
    SetSlot(1, 1, 3, "Baker, Tom");
    SetSlot(1, 2, 1, "Cole, Jim");
    SetSlot(1, 3, 2, "Nobody, Ned");  // no record: zeros
    for (int32_t k = 4; k <= 9; ++k) SetSlot(1, k, k, "Other" + std::to_string(k));
    SetSlot(1, 10, 10, "Dunn, Al");
    SetSlot(1, 11, 11, "Evans, Bo");
    SetSlot(1, 12, 12, "Fox, Ed");
    SetSlot(1, 13, 13, "");  // the bench ends here
    SetSlot(1, 14, 14, "Late, Lou");
    // Leftover values: number 2 must be reset to zero although it has no record, while number 14
    // must keep its 77 because loading stops at the empty name in slot 13.
    SimLine.SimGames(2, 1) = 77;
    SimLine.SimGames(14, 1) = 77;
    RunOptions.ScheduleFile = "SEASON.SCH";
    ScheduleRun.SchedDate = "05/02/25";  // day 122

    LoadSIMData(1);
    EXPECT_TRUE(console->boxes.empty());
    const SimLineRecord& s = SimLine;
    EXPECT_EQ(s.SimGames(3, 1), 6);
    EXPECT_EQ(s.SimAtBats(3, 1), 20);
    EXPECT_EQ(s.SimHits(3, 1), 7);
    EXPECT_EQ(s.SimWalks(3, 1), 3);
    EXPECT_EQ(s.SimStrikeouts(3, 1), 4);
    EXPECT_EQ(s.SimHomeRuns(3, 1), 2);
    EXPECT_EQ(s.SimRBI(3, 1), 5);
    EXPECT_EQ(s.SimHitStreak(3, 1), 4);
    EXPECT_EQ(s.SimStrikeouts(1, 1), 6);
    EXPECT_EQ(s.SimGames(2, 1), 0);
    EXPECT_EQ(s.SimAtBats(10, 1), 5);  // the pitcher's own batting record
    EXPECT_FLOAT_EQ(s.SimInnings(10, 1), 15.0f + 2.0f / 3.0f);
    EXPECT_EQ(s.SimWins(10, 1), 1);
    EXPECT_EQ(s.SimLosses(10, 1), 1);
    EXPECT_EQ(s.SimHitsAllowed(10, 1), 14);
    EXPECT_EQ(s.SimEarnedRuns(10, 1), 5);
    EXPECT_EQ(s.SimWalksAllowed(10, 1), 4);
    EXPECT_EQ(s.SimStrikeoutsPitched(10, 1), 9);
    EXPECT_EQ(s.RestDays(10, 1), 2);  // owed 3, last pitched on day 120
    EXPECT_EQ(s.SimSaves(11, 1), 3);
    EXPECT_EQ(s.RestDays(11, 1), 1);   // owed 1, last pitched on day 121
    EXPECT_EQ(s.SimGames(14, 1), 77);  // after the gap: not loaded
    // The direct query must agree with the value that LoadSIMData stored in RestDays.
    EXPECT_EQ(PitcherRestDays(10, 1), 2);
    EXPECT_EQ(PitcherRestDays(12, 1), 0);
}

TEST_F(SeasonToDate, LoadSIMDataReportsPlayerNumbersOutOfRange) {
    TeamInfo.LastPitcherSlot[1] = 36;
    SetSlot(1, 1, 0, "Baker, Tom");
    SetSlot(1, 2, 1, "Cole, Jim");
    // These numbers are all valid and leave no gap in the list, so the two boxes come from slots 1
    // and 36 alone. Number 35 still passes as a pitcher; 36 is the first that does not.
    for (int32_t k = 3; k <= 35; ++k) SetSlot(1, k, k, "Other" + std::to_string(k));
    SetSlot(1, 36, 36, "Huge, Al");
    console->boxes.clear();
    LoadSIMData(1);
    ASSERT_EQ(console->boxes.size(), 2u);
    EXPECT_NE(console->boxes[0].find("Reference ptr out of bounds in LoadSIMData."), std::string::npos);
    EXPECT_NE(console->boxes[0].find("Ref: 0 Max: 51"), std::string::npos);
    EXPECT_NE(console->boxes[0].find("Baker, Tom 25Aces"), std::string::npos);
    EXPECT_NE(console->boxes[1].find("Reference ptr not in pitcher range."), std::string::npos);
    EXPECT_NE(console->boxes[1].find("Ref: 36"), std::string::npos);
    EXPECT_EQ(SimLine.SimStrikeouts(1, 1), 6);  // the next slot was loaded all the same
}

TEST_F(SeasonToDate, NoStatisticsMeansZeros) {
    // Baker and Dunn have records in the opened files, so the zeros below depend on emptying the
    // tables first.
    ClearStatTables();
    TeamInfo.LastPitcherSlot[1] = 10;
    SetSlot(1, 1, 3, "Baker, Tom");
    SetSlot(1, 10, 10, "Dunn, Al");
    SimLine.SimGames(3, 1) = 5;
    LoadSIMData(1);
    EXPECT_EQ(SimLine.SimGames(3, 1), 0);
    EXPECT_EQ(SimLine.RestDays(10, 1), 0);
    EXPECT_EQ(PitcherRestDays(10, 1), 0);
    // A table without any rows must be answered with 0 before it is indexed.
    PitchingStatTable = PitcherStatTable{};  // never dimensioned
    EXPECT_EQ(PitcherRestDays(10, 1), 0);
}

}  // namespace
