/*
 * Checks the list of teams managed by people through its add, remove, look-up and clear calls,
 * which all work on the global HumanTeamList that the fixture empties around each test.
 */
#include "records/human_teams.h"

#include <gtest/gtest.h>

#include <string>

#include "records/options_fixture.h"
#include "shared/run_options.h"

using namespace bb;

namespace {

using HumanTeams = optiontest::OptionsTest;

// Names are held in eight columns, so "77BOS" gets three blanks. Look-up treats its argument
// alike, which is why the bare, extended and padded forms all match.
TEST_F(HumanTeams, NamesAreKeptWithoutTheirExtension) {
    AddTeamToList("77BOS.DAT");
    ASSERT_EQ(HumanTeamList.ManualTeamCount, 1);
    EXPECT_EQ(HumanTeamList[1], "77BOS   ");
    EXPECT_TRUE(TeamInList("77BOS"));
    EXPECT_TRUE(TeamInList("77BOS.DAT"));
    EXPECT_TRUE(TeamInList("77BOS   "));
    EXPECT_FALSE(TeamInList("77bos"));  // case counts
    EXPECT_FALSE(TeamInList("77BO"));
    AddTeamToList("77bos");
    EXPECT_EQ(HumanTeamList.ManualTeamCount, 2);
}

TEST_F(HumanTeams, RemovingMovesTheLaterEntriesDown) {
    for (const char* t : {"ONE", "TWO", "THREE"}) AddTeamToList(t);
    RemoveTeamFromList("TWO.DAT");
    ASSERT_EQ(HumanTeamList.ManualTeamCount, 2);
    EXPECT_EQ(HumanTeamList[1], "ONE     ");
    EXPECT_EQ(HumanTeamList[2], "THREE   ");
    // The slot freed at the end is blanked, so THREE does not remain there twice.
    EXPECT_EQ(HumanTeamList[3], "        ");
    EXPECT_FALSE(TeamInList("TWO"));

    RemoveTeamFromList("FOUR");
    EXPECT_EQ(HumanTeamList.ManualTeamCount, 2);
    EXPECT_TRUE(TeamInList("THREE"));
}

TEST_F(HumanTeams, AFullListRefusesTheNextTeam) {
    for (int i = 1; i <= 100; ++i) AddTeamToList("T" + std::to_string(i));
    // No box may have appeared while filling up to 100; the one found later then belongs to LATE.
    EXPECT_TRUE(console->boxes.empty());
    AddTeamToList("LATE");
    EXPECT_EQ(HumanTeamList.ManualTeamCount, 100);
    EXPECT_FALSE(TeamInList("LATE"));
    EXPECT_NE(OnlyBox().find("LATE stays managed by the computer."), std::string::npos);
    EXPECT_EQ(HumanTeamList[100], "T100    ");
}

TEST_F(HumanTeams, ClearEmptiesTheList) {
    AddTeamToList("ONE");
    ClearHumanTeamList();
    EXPECT_EQ(HumanTeamList.ManualTeamCount, 0);
    EXPECT_FALSE(TeamInList("ONE"));
}

}  // namespace
