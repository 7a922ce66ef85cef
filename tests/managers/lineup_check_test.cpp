#include "managers/lineup_check.h"

#include <gtest/gtest.h>

#include "managers/staff_fixture.h"

using namespace bb;
using stafftest::Recorder;
using stafftest::StaffTest;

namespace {

using Notes = std::vector<std::string>;

std::string Note(const std::string& last) { return "Note: " + last + " is playing out-of-position. "; }

// The fixture team in the field; in the second form the batters' lines have
// no listed positions, so each is judged by the position of his line.
class LineupCheckTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        LoadTeam(base, 1);
        LoadTeam(base, 2);
        StartGame(2, 10);
    }
    void WithoutListedPositions() {
        std::vector<std::string> lines = base;
        for (size_t i = teamtest::PlayerLine(lines, "Ashby, Carl"); i <= teamtest::PlayerLine(lines, "Hall, Bo"); ++i)
            teamtest::Put(lines[i], 76, std::string(24, ' '));
        LoadTeam(lines, 2);
    }
    // Moves the player of a slot to another field position.
    static void Play(int32_t slot, int32_t position) { Roster.LineupPosition(slot, 2) = position; }
};

TEST_F(LineupCheckTest, JudgedByTheTeamFilePosition) {
    WithoutListedPositions();
    struct Case {
        int slot, position;  // slot's player: 2 Baker SS, 3 Cole 2B, 4 Dunn 1B, 5 Ellis LF, 7 Gray 3B, 8 Hall C
        bool note;
    };
    const Case cases[] = {{2, 4, false}, {2, 5, false}, {7, 3, false}, {4, 5, true}, {8, 3, true},
                          {5, 9, false}, {5, 8, false}, {3, 6, true},  {1, 2, true}, {8, 10, false}};
    for (const Case& c : cases) {
        StartGame(2, 10);
        const int32_t keep = Roster.LineupPosition(c.slot, 2);
        Play(c.slot, c.position);
        const Notes notes = LineupNotes(true);
        const std::string last = LastName(Roster.PlayerName(c.slot, 2));
        EXPECT_EQ(!notes.empty() && notes[0] == Note(last), c.note) << c.slot << " at " << c.position;
        Play(c.slot, keep);
    }
}

TEST_F(LineupCheckTest, JudgedByListedPositionsWhenTheyHaveGames) {
    Play(5, 9);  // Ellis lists left and right field
    EXPECT_EQ(LineupNotes(true), (Notes{"Lineup error: No Position 7"}));
    Play(5, 8);  // not centre field, though his line's position would allow it
    EXPECT_EQ(LineupNotes(true), (Notes{Note("Ellis"), "Lineup error: No Position 7"}));
    Play(2, 4);  // Baker lists only shortstop
    EXPECT_EQ(LineupNotes(true),
              (Notes{Note("Baker"), Note("Ellis"), "Lineup error: No Position 6", "Lineup error: No Position 7"}));
    EXPECT_EQ(LineupNotes(false), (Notes{"Lineup error: No Position 6", "Lineup error: No Position 7"}));
}

TEST_F(LineupCheckTest, MissingPositionsWithAndWithoutTheDesignatedHitter) {
    EXPECT_EQ(LineupNotes(true), Notes{});
    Play(9, 10);  // a designated hitter bats for the pitcher in a game without one
    EXPECT_EQ(LineupNotes(true), (Notes{"Lineup error: No Position 1"}));
    GameState.DHInUse = true;
    EXPECT_EQ(LineupNotes(true), Notes{});
    Play(9, 1);
    EXPECT_EQ(LineupNotes(true), (Notes{"Lineup error: No Position 10"}));
}

TEST_F(LineupCheckTest, NotesAreShownWhereTheGameScreenHasRoom) {
    ScreenLayout.OriginRow = 2;
    ScreenLayout.OriginCol = 0;
    Play(7, 3);  // Gray lists only third base; Dunn is at first as well
    Recorder& rec = Record();
    CheckLineup(true);
    EXPECT_EQ(rec.waits, 0);  // timed notes read no keys
    const auto at = [&](int shot, int row, int col, size_t n) {
        const std::string& s = rec.shots.at(static_cast<size_t>(shot));
        return s.substr(static_cast<size_t>((row - 1) * 81 + col - 1), n);
    };
    ASSERT_EQ(rec.shots.size(), 2u);
    EXPECT_EQ(at(0, 11, 20, Note("Gray").size()), Note("Gray"));
    EXPECT_EQ(at(1, 12, 20, 27), "Lineup error: No Position 5");
}

}  // namespace
