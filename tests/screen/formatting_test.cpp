/*
 * Checks the text helpers behind the screens and printouts: numbers fitted to masks, rounding and
 * padding, player names, dates, and the line score. Most tests are tables of input and expected
 * text, with the input printed on failure. The short name and line score tests fill the global
 * roster and game records first and clear them afterwards, because the functions read those
 * records instead of taking the data as arguments.
 */
#include "screen/formatting.h"

#include <gtest/gtest.h>

#include <cmath>

#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"

using namespace bb;

// The mask's length is the width of the result, and the places after its point are the decimals:
// 0.3157 with ".###" rounds to 316 thousandths. A zero before the point shows only where the mask
// has "0" there, so 0.25 gives "0.25" with "0.##", while 0 gives " .00" with "#.##". A minus sign
// takes up one of the places.
TEST(Formatting, FormatNumberFitsTheMask) {
    struct {
        float x;
        const char* mask;
        const char* want;
    } cases[] = {
        {0.3157f, ".###", ".316"},
        {1.0f, ".###", "1.00"},  // "1.000" cut to the mask's four characters
        {0.0f, "#.##", " .00"},
        {3.5f, "##.#", " 3.5"},
        {0.25f, "0.##", "0.25"},
        {2.0f, "#.##", "2.00"},
        {0.5f, ".###", ".500"},
        {12.345f, "##.##", "12.35"},
        {-0.25f, "#.##", "-.25"},
        {-1.25f, "##.#", "-1.2"},  // halves round up, towards zero for negatives
        {2.999f, "#.##", "3.00"},
        {7.0f, "###", "  7"},
        {100.0f, "##", "10"},  // too wide: the first characters are kept
        {3.0f, "", ""},
    };
    for (auto c : cases) EXPECT_EQ(FormatNumber(c.x, c.mask), c.want) << c.x << " " << c.mask;
}

TEST(Formatting, IntegersRoundingAndPadding) {
    EXPECT_EQ(FormatInt(7, "###"), "  7");
    EXPECT_EQ(FormatInt(1234, "##"), "12");
    EXPECT_EQ(FormatInt(-5, "###"), " -5");
    EXPECT_EQ(FormatInt(0, ""), "");

    EXPECT_NEAR(RoundTo(2.345f, 2), 2.35f, 1e-6);
    // Halves go up: -1.25 x 10 = -12.5 becomes -12, hence -1.2 and not -1.3.
    EXPECT_NEAR(RoundTo(-1.25f, 1), -1.2f, 1e-6);
    EXPECT_EQ(RoundTo(2.5f, 0), 3.0f);
    EXPECT_EQ(RoundTo(-2.5f, 0), -2.0f);
    // Scaling by 1000 gives 1e13, far beyond a 32-bit integer.
    EXPECT_EQ(RoundTo(1e10f, 3), 1e10f);  // no integer overflow

    // Text that is too long keeps its last n characters here, "12345" giving "345", whereas
    // RightJustify and LeftJustify below keep the first ones.
    struct {
        const char* text;
        int n;
        const char* want;
    } pads[] = {{"7", 3, "007"}, {"12345", 3, "345"}, {"", 2, "00"}, {"123", 3, "123"}};
    for (auto c : pads) EXPECT_EQ(ZeroPad(c.text, c.n), c.want) << c.text;

    // Ties go to the even number, unlike in RoundTo. 0.3125 and 0.0625 are exact in binary, so
    // 312.5 and 62.5 are true ties.
    EXPECT_EQ(FormatThousandths(0.3125f), "0312");  // 312.5 to the even 312
    EXPECT_EQ(FormatThousandths(0.0625f), "0062");
    EXPECT_EQ(FormatThousandths(0.315f), "0315");
    EXPECT_EQ(FormatThousandths(1.0f), "1000");

    EXPECT_EQ(RightJustify("ab", 4), "  ab");
    EXPECT_EQ(RightJustify("abcdef", 4), "abcd");
    EXPECT_EQ(LeftJustify("ab", 4), "ab  ");
    EXPECT_EQ(LeftJustify("abcdef", 4), "abcd");
}

// The comma splits the name, and the first name loses its outer blanks. A comma in the first place
// does not split: the whole text then counts as the last name and the first name is empty.
TEST(Formatting, NameParts) {
    struct {
        const char* name;
        const char* last;
        const char* first;
        const char* full;
    } cases[] = {
        {"Smith, John", "Smith", "John", "John Smith"},
        {"Smith,John   ", "Smith", "John", "John Smith"},
        {"Smith , John ", "Smith ", "John", "John Smith "},  // the last name is not trimmed
        {"Cher    ", "Cher", "", "Cher"},
        {",John ", ",John", "", ",John"},
        {"", "", "", ""},
    };
    for (auto c : cases) {
        EXPECT_EQ(LastName(c.name), c.last) << c.name;
        EXPECT_EQ(FirstName(c.name), c.first) << c.name;
        EXPECT_EQ(FullName(c.name), c.full) << c.name;
    }
}

// ShortName takes a lineup slot and finds the shared-name flag through the slot's player number;
// ShortNameByRef takes the player number itself. Slot 3 holds player 12, so mixing up the two
// indexes would show.
TEST(Formatting, ShortNamesCarryTheInitialWhenALastNameIsShared) {
    ClearRosterArrays();
    PlayerTables.SharedLastName.Clear();
    Roster.PlayerName(3, 1) = "Smith, John";
    Roster.SlotPlayerNo(3, 1) = 12;
    PlayerTables.NameByPlayerNo(12, 1) = "Smith, John";
    Roster.PlayerName(4, 1) = "Jones, Al";
    Roster.SlotPlayerNo(4, 1) = 4;
    EXPECT_EQ(ShortName(3, 1), "Smith");
    PlayerTables.SharedLastName(12, 1) = true;
    EXPECT_EQ(ShortName(3, 1), "J.Smith");
    EXPECT_EQ(ShortNameByRef(12, 1), "J.Smith");
    EXPECT_EQ(ShortName(4, 1), "Jones");
    PlayerTables.SharedLastName.Clear();
}

// The two flags allow blanks and a decimal point. Empty text counts as numeric, and a minus sign
// is refused even with both flags set.
TEST(Formatting, DigitsDatesAndQuotes) {
    struct {
        const char* text;
        bool blank, dot, want;
    } cases[] = {{"123", false, false, true}, {"", false, false, true},   {"1 2", false, false, false},
                 {"1 2", true, false, true},  {"1.5", false, true, true}, {"1.5", false, false, false},
                 {"-1", true, true, false}};
    for (auto c : cases) EXPECT_EQ(IsNumeric(c.text, c.blank, c.dot), c.want) << c.text;

    // 31 + 28 + 1 = 60 in a leap year as in any other; the year plays no part and may be left out.
    EXPECT_EQ(DayOfYear("03/01/1996"), 60);  // February is always 28 days
    EXPECT_EQ(DayOfYear("03/01/1999"), 60);
    EXPECT_EQ(DayOfYear("01/01"), 1);
    EXPECT_EQ(DayOfYear("12/31/2000"), 365);
    EXPECT_EQ(DayOfYear("13/05"), 5);  // a bad month adds nothing instead of failing
    EXPECT_EQ(DayOfYear(""), 0);

    EXPECT_EQ(ApostrophesToQuotes("It's 'x'"), "It\"s \"x\"");
}

class LineScoreTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        ClearGameArrays();
        ConfigSettings.ScheduledInnings = 9;
        TeamInfo.TeamName[1] = "24 Aces";
        TeamInfo.TeamName[2] = "24 Bluebirds";
    }
    void TearDown() override {
        ClearGameArrays();
        TeamInfo.TeamName.Clear();
        GameState.it = 1;
    }
    // Runs of innings 1.. for a team, also counted into its score.
    void Innings(int team, std::initializer_list<int> runs) {
        // Innings count from 1. The runs are added to TeamRuns, so a second game in the same test
        // needs ClearGameArrays first.
        int i = 1;
        for (int r : runs) {
            LineScore.InningRuns.Add(team, i++, r);
            LineScore.TeamRuns[team] += r;
        }
    }
};

// Innings stand in groups of three after a 13-column name field, and the runs total ends in column
// 28. A scoreless half still being played shows "*" instead of 0.
TEST_F(LineScoreTextTest, BottomOfTheNinthMarksTheHalfUnderWay) {
    Innings(1, {0, 1, 0, 2, 0, 0, 0, 0, 1});
    Innings(2, {1, 0, 0, 0, 0, 0, 0, 2, 0});
    LineScore.TeamHits[1] = 8;
    LineScore.TeamErrors[1] = 1;
    LineScore.TeamHits[2] = 11;
    GameState.Inning = 9;
    GameState.it = 2;
    EXPECT_EQ(LineScoreText(1), "24 Aces      010 200 001   4  8  1");
    EXPECT_EQ(LineScoreText(2), "24 Bluebirds 100 000 02*   3 11  0");
    // The game over with the home team ahead before batting: "-".
    PitchersOfRecord.WinningTeam = 2;
    EXPECT_EQ(LineScoreText(2), "24 Bluebirds 100 000 02-   3 11  0");
    // Lost in the bottom half: the zero shows.
    PitchersOfRecord.WinningTeam = 1;
    EXPECT_EQ(LineScoreText(2), "24 Bluebirds 100 000 020   3 11  0");
}

// An inning of ten or more runs has only one column and shows "#", while the total still reads 12.
// The home half of the fourth has not begun, so it stays blank.
TEST_F(LineScoreTextTest, TopOfTheInningBigInningsAndExtraInnings) {
    Innings(1, {12, 0, 0, 0});
    Innings(2, {0, 3, 0});
    GameState.Inning = 4;
    GameState.it = 1;
    EXPECT_EQ(LineScoreText(1), "24 Aces      #00 *        12  0  0");
    EXPECT_EQ(LineScoreText(2), "24 Bluebirds 030           3  0  0");

    ClearGameArrays();
    Innings(1, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
    GameState.Inning = 11;
    GameState.it = 2;
    // Innings past the ninth widen the line: the runs total now ends in column 30 instead of 28.
    EXPECT_EQ(LineScoreText(1), "24 Aces      000 000 000 01  1  0  0");
}

// Before the first inning the innings area is blank but keeps its width. In inning 31 it is left
// out altogether, and the totals follow the name field directly.
TEST_F(LineScoreTextTest, BeforeTheGameAndPastTheThirtiethInning) {
    EXPECT_EQ(LineScoreText(1), "24 Aces                    0  0  0");
    GameState.Inning = 31;
    LineScore.InningRuns.Add(1, 31, 1);  // a marathon game: the run has no inning entry
    // Set directly, which shows that the printed total comes from TeamRuns and is not summed from
    // the innings.
    LineScore.TeamRuns[1] = 5;
    EXPECT_EQ(LineScoreText(1), "24 Aces        5  0  0");
}
