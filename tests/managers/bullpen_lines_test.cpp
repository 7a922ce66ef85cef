#include "managers/bullpen_lines.h"

#include <gtest/gtest.h>

#include "managers/staff_fixture.h"
#include "shared/basic.h"

using namespace bb;
using stafftest::StaffTest;

namespace {

class BullpenLinesTest : public StaffTest {
protected:
    std::vector<int> Listed(int32_t team) {
        BullpenPickLines lines;
        int32_t count = -1;
        BullpenList(team, lines, count, false);
        std::vector<int> v;
        for (int i = 1; i <= count; ++i) {
            v.push_back(lines[i].Tag);
            EXPECT_EQ(lines[i].Text.size(), 80u);
            EXPECT_EQ(lines[i].Text.substr(0, 66), BullpenLine(lines[i].Tag, team, false));
        }
        return v;
    }
    std::string Mark(int32_t slot, bool warmUpOnly = false) { return BullpenLine(slot, 1, warmUpOnly).substr(0, 2); }
};

TEST_F(BullpenLinesTest, LineColumnsSitUnderTheHeader) {
    LoadTeam(base, 1);
    EXPECT_EQ(BullpenLine(14, 1, false), "   Mays, Rob         R    6  4 20 60   0    90    85   30  60 3.00");
    EXPECT_EQ(BullpenLine(11, 1, false), "   Jones, Hal        l   15 10  0 32  31   220   210   60 120 3.50");
    EXPECT_EQ(BullpenLine(16, 1, false), "   Owen, Jim         L    3  4  2 45   2    70    72   25  40 4.10");
}

TEST_F(BullpenLinesTest, StatusMarks) {
    LoadTeam(base, 1);
    TeamState.TeamCurrentPitcher[1] = 10;
    auto& g = BullpenGame;
    auto& rest = SimLine.RestDays;
    EXPECT_EQ(Mark(12), "  ");
    rest(12, 1) = -2;
    rest(13, 1) = 2;
    EXPECT_EQ(Mark(12), "  ");  // rest is shown only under the days-off rule
    ConfigSettings.DaysOffRule = true;
    EXPECT_EQ(Mark(12), "--");
    EXPECT_EQ(Mark(13), "2 ");

    ConfigSettings.WarmupRule = true;
    g.WarmUp(13, 1) = 12;
    g.WarmUp(14, 1) = 10;
    g.WarmUp(15, 1) = 1;
    EXPECT_EQ(Mark(13), "T ");  // throwing covers the rest days
    EXPECT_EQ(Mark(14), "W ");
    EXPECT_EQ(Mark(14, true), "T ");  // told to throw from the warm-up window
    EXPECT_EQ(Mark(15, true), "W ");

    // The pitcher on the mound and the used ones are "x" whatever else holds.
    g.WarmUp(10, 1) = 5;
    rest(10, 1) = 3;
    Roster.OutOfGame(13, 1) = true;
    EXPECT_EQ(Mark(10), "x ");
    EXPECT_EQ(Mark(13), "x ");
}

TEST_F(BullpenLinesTest, RelieversComeFirstWithUsageFigures) {
    // Eleven pitchers (slots 10 to 20); the 3rd and 5th never relieved.
    std::vector<std::string> lines = Staff(11, 30, 5);
    SetUsage(lines, "Arm03, P", 30, 30);
    SetUsage(lines, "Arm05, P", 28, 28);
    LoadTeam(lines, 1);
    ASSERT_EQ(TeamInfo.LastPitcherSlot[1], 20);
    ASSERT_TRUE(TeamInfo.TeamRestRules[1]);
    EXPECT_EQ(Listed(1), (std::vector<int>{15, 16, 17, 18, 19, 20, 10, 11, 13}));

    // Three pitchers: the last first, then those of the others who relieved.
    lines = Staff(3, 30, 5);
    SetUsage(lines, "Arm01, P", 30, 30);
    LoadTeam(lines, 1);
    EXPECT_EQ(Listed(1), (std::vector<int>{12, 11}));
}

TEST_F(BullpenLinesTest, WithoutUsageFiguresBigStaffsStartAtSlot14) {
    LoadTeam(Staff(9, 0, 0), 1);  // slots 10 to 18
    ASSERT_FALSE(TeamInfo.TeamRestRules[1]);
    EXPECT_EQ(Listed(1), (std::vector<int>{14, 15, 16, 17, 18}));
    LoadTeam(Staff(8, 0, 0), 1);  // slots 10 to 17
    EXPECT_EQ(Listed(1), (std::vector<int>{10, 11, 12, 13, 14, 15, 16, 17}));
}

TEST_F(BullpenLinesTest, AtMostTwentyFiveLines) {
    LoadTeam(Staff(26, 30, 5), 1);  // slots 10 to 35
    std::vector<int> expected;
    for (int s = 15; s <= 35; ++s) expected.push_back(s);
    for (int s = 10; s <= 13; ++s) expected.push_back(s);
    EXPECT_EQ(Listed(1), expected);
}

}  // namespace
