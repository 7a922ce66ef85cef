/*
 * Records the line-ups of two prepared teams, disturbs the shared roster and checks what
 * RESTFRSNAP puts back. The snapshot must be taken before the disturbance, because the restore
 * works from it. Each test changes players or fielding positions directly in the roster, then
 * reads names and positions back. The console's list of message boxes shows whether the restore
 * complained.
 */
#include "main/lineup_snapshot.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/game_counters.h"
#include "engine/roster.h"
#include "main/two_teams_fixture.h"

using namespace bb;

namespace {

class LineupSnapshotTest : public teamtest::TwoTeamsTest {
protected:
    void SetUp() override {
        // The base set-up comes first, as the pitcher is then moved within the teams it prepared.
        TwoTeamsTest::SetUp();
        // Irwin bats ninth for both teams.
        PitcherToBattingSlot(9, 1);
        PitcherToBattingSlot(9, 2);
    }
    // Searches only the nine batting slots and returns 0 when none has the position, so callers
    // must check the result before using it as an index.
    static int32_t SlotWithPosition(int32_t pos, int32_t team) {
        for (int32_t s = 1; s <= 9; ++s)
            if (Roster.LineupPosition(s, team) == pos) return s;
        return 0;
    }
};

TEST_F(LineupSnapshotTest, SnapshotRecordsEverySlotAndStartsTheBattingLists) {
    // Plants a stale substitution history, so that the "03" expected below proves the snapshot
    // rewrites it.
    LineupNumbers(3, 1) = "0399";
    TakeLineupSnapshot();
    for (int32_t team = 1; team <= 2; ++team) {
        for (int32_t s = 1; s <= RosterSlots; ++s) {
            // The casts are needed because brace initialisation does not allow narrowing to
            // int16_t.
            const SnapshotEntry want{static_cast<int16_t>(Roster.SlotPlayerNo(s, team)),
                                     static_cast<int16_t>(Roster.LineupPosition(s, team))};
            EXPECT_EQ(LineupSnapshot(s, team), want) << s;
            EXPECT_EQ(StartingLineup(s, team), want) << s;
        }
    }
    EXPECT_EQ(LineupSnapshot(9, 1).PlayerNo, 10);
    EXPECT_EQ(LineupSnapshot(9, 1).Position, 1);
    EXPECT_EQ(LineupNumbers(3, 1), "03");
    EXPECT_EQ(LineupNumbers(9, 2), "10");
    EXPECT_EQ(LineupNumbers(0, 1), "");

    AppendSlotHistory(4, 1, 20);
    // Each player adds two digits: slot 4 began with player 04, and appending 20 gives "0420".
    EXPECT_EQ(LineupNumbers(4, 1), "0420");
    RecordStartingLineups();
    EXPECT_EQ(LineupNumbers(4, 1), "04");
}

TEST_F(LineupSnapshotTest, RestoreUndoesAPinchHitterAndAPositionSwap) {
    TakeLineupSnapshot();
    // Stone pinch-hit for Dunn (slot 4, first base) and stayed in at first.
    PlayerSwitch(4, 20, 1);
    Roster.LineupPosition(4, 1) = 3;
    // The home side's shortstop and second baseman changed places.
    std::swap(Roster.LineupPosition(2, 2), Roster.LineupPosition(3, 2));

    RESTFRSNAP();
    EXPECT_TRUE(console->boxes.empty());
    EXPECT_EQ(Roster.PlayerName(4, 1), "Dunn, Ed");
    EXPECT_EQ(Roster.LineupPosition(4, 1), 3);
    EXPECT_EQ(Roster.PlayerName(20, 1), "Stone, Max");
    // The bench player's position must return as well, not only that of the starter.
    EXPECT_EQ(Roster.LineupPosition(20, 1), LineupSnapshot(20, 1).Position);
    EXPECT_EQ(Roster.LineupPosition(2, 2), 6);
    EXPECT_EQ(Roster.LineupPosition(3, 2), 4);
    EXPECT_EQ(Roster.PlayerName(2, 2), "Baker, Tom");
    EXPECT_EQ(GameState.it, 3);
}

TEST_F(LineupSnapshotTest, PitcherSlotsAreNeverSearchedOrExchanged) {
    TakeLineupSnapshot();
    // A reliever now bats in the pitcher's place.
    TeamState.TeamCurrentPitcher[1] = 12;
    PitcherToBattingSlot(9, 1);
    RESTFRSNAP();
    EXPECT_EQ(Roster.SlotPlayerNo(9, 1), 12);
    EXPECT_EQ(Roster.LineupPosition(9, 1), 1);
    EXPECT_EQ(Roster.PlayerName(10, 1), "Irwin, Lee");
    EXPECT_EQ(Roster.PlayerName(12, 1), "Kane, Bud");
    EXPECT_TRUE(console->boxes.empty());
}

TEST_F(LineupSnapshotTest, TheChecksReportOnlyEmptyFieldingPositions) {
    // The designated hitters are added before the snapshot, so the recorded line-ups already have
    // no batting pitcher.
    AddDH(1);
    AddDH(2);
    TakeLineupSnapshot();
    // No pitcher bats (a designated-hitter line-up): nothing to report.
    RESTFRSNAP();
    EXPECT_TRUE(console->boxes.empty());

    const int32_t third = SlotWithPosition(5, 1);
    ASSERT_GT(third, 0);
    // Position 11 is not a place in the field, so third base, position 5, is left without a
    // fielder.
    Roster.LineupPosition(third, 1) = 11;
    RESTFRSNAP();
    ASSERT_EQ(console->boxes.size(), 1u);  // the restore mends it before the second check
    EXPECT_NE(console->boxes[0].find("RESTFRSNAP1 error: Defense position  5 is empty "), std::string::npos);
    EXPECT_EQ(Roster.LineupPosition(third, 1), 5);
}

}  // namespace
