#include "engine/roster.h"

#include <gtest/gtest.h>

#include "engine/team_fixture.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/game_state.h"
#include "shared/roster.h"

using namespace bb;
using teamtest::FixtureLines;
using teamtest::LineStarting;
using teamtest::PlayerLine;
using teamtest::Put;

namespace {

// The fixture team as the visitor: the pitcher bats ninth, slots 10-19 are
// the pitchers, 20-24 the bench; Irwin (slot 10) pitches.
class RosterTest : public teamtest::TeamFolderTest {
protected:
    std::vector<std::string> base = FixtureLines("BASE.DAT");
    void LoadTeam1(const std::vector<std::string>& lines) {
        ASSERT_TRUE(LoadLines(lines, 1).Loaded);
        TeamState.TeamCurrentPitcher[1] = 10;
        console->boxes.clear();
    }
    std::vector<std::string> Names(int from, int to) {
        std::vector<std::string> v;
        for (int s = from; s <= to; ++s) v.push_back(Roster.PlayerName(s, 1));
        return v;
    }
    std::vector<int> Positions(int from, int to) {
        std::vector<int> v;
        for (int s = from; s <= to; ++s) v.push_back(Roster.LineupPosition(s, 1));
        return v;
    }
    bool Shown(const std::string& text) const {
        for (const auto& b : console->boxes)
            if (b.find(text) != std::string::npos) return true;
        return false;
    }
};

TEST_F(RosterTest, AddDHThenRemoveDH) {
    LoadTeam1(base);
    AddDH(1);
    EXPECT_TRUE(console->boxes.empty());
    EXPECT_EQ(Names(1, 9), (std::vector<std::string>{"Ashby, Carl", "Baker, Tom", "Cole, Ray", "Dunn, Ed", "Stone, Max",
                                                     "Ellis, Joe", "Ford, Sam", "Gray, Al", "Hall, Bo"}));
    EXPECT_EQ(Positions(1, 9), (std::vector<int>{8, 6, 4, 3, 10, 7, 9, 5, 2}));
    EXPECT_EQ(Roster.SlotPlayerNo(5, 1), 20);
    EXPECT_EQ(Names(20, 24), (std::vector<std::string>{"Todd, Vic", "Upton, Ned", "Vance, Guy", "Ashby, Dan", ""}));
    EXPECT_EQ(Roster.PlayerName(RosterSlots, 1), Spaces(18));
    EXPECT_EQ(Roster.LineupPosition(RosterSlots, 1), 0);
    EXPECT_EQ(Roster.PlayerName(10, 1), "Irwin, Lee");  // the pitchers stay put

    AddDH(1);  // already has one: nothing changes
    EXPECT_EQ(Roster.PlayerName(5, 1), "Stone, Max");
    EXPECT_EQ(Roster.PlayerName(20, 1), "Todd, Vic");

    RemoveDH(1);
    EXPECT_TRUE(console->boxes.empty());
    EXPECT_EQ(Names(1, 9), (std::vector<std::string>{"Ashby, Carl", "Baker, Tom", "Cole, Ray", "Dunn, Ed", "Ellis, Joe",
                                                     "Ford, Sam", "Gray, Al", "Hall, Bo", "Irwin, Lee"}));
    EXPECT_EQ(Positions(1, 9), (std::vector<int>{8, 6, 4, 3, 7, 9, 5, 2, 1}));
    EXPECT_EQ(Roster.SlotPlayerNo(9, 1), 10);
    // The designated hitter is back at the head of the bench, as a left fielder.
    EXPECT_EQ(Names(20, 25),
              (std::vector<std::string>{"Stone, Max", "Todd, Vic", "Upton, Ned", "Vance, Guy", "Ashby, Dan", ""}));
    EXPECT_EQ(Roster.LineupPosition(20, 1), 7);
    EXPECT_EQ(Roster.SlotPlayerNo(20, 1), 20);
    EXPECT_EQ(Roster.SeasonAtBats(20, 1), 150);
    // Irwin bats with his own line.
    EXPECT_EQ(Roster.SeasonAtBats(9, 1), 80);
    EXPECT_EQ(Roster.SeasonHits(9, 1), 14);
}

TEST_F(RosterTest, AddDHWithoutBenchOrPitcher) {
    // No bench: the team keeps the pitcher batting and is told so.
    std::vector<std::string> lines = base;
    const size_t first = PlayerLine(lines, "Stone, Max");
    lines.erase(lines.begin() + static_cast<long>(first), lines.begin() + static_cast<long>(first + 5));
    LoadTeam1(lines);
    AddDH(1);
    EXPECT_EQ(console->boxes.size(), 1u);
    EXPECT_TRUE(Shown("No bench player to be the designated hitter"));
    EXPECT_EQ(Positions(1, 9), (std::vector<int>{8, 6, 4, 3, 7, 9, 5, 2, 1}));

    // No pitcher in the line-up: reported, the order still rotates.
    lines = base;
    Put(lines[PlayerLine(lines, "Pitcher")], 7, "10");
    LoadTeam1(lines);
    Roster.LineupPosition(9, 1) = 0;  // not a named designated hitter either
    AddDH(1);
    EXPECT_TRUE(Shown("No Pitcher Found in .DAT"));
    EXPECT_EQ(Roster.PlayerName(5, 1), "Pitcher");
    EXPECT_EQ(Roster.PlayerName(9, 1), "Hall, Bo");
}

TEST_F(RosterTest, RemoveDHFromAFullRoster) {
    // A line-up with a designated hitter and all 51 rows used: he has no row
    // to go to, so he sits the game out and the pitcher bats in his place.
    std::vector<std::string> lines = base;
    Put(lines[PlayerLine(lines, "Pitcher")], 7, "10");
    const std::string bench = lines[PlayerLine(lines, "Todd, Vic")];
    lines.insert(lines.begin() + static_cast<long>(PlayerLine(lines, "Todd, Vic")), 27, bench);
    LoadTeam1(lines);
    ASSERT_EQ(TeamInfo.TeamPlayerCount[1], RosterSlots);
    Roster.PlatoonTag(9, 1) = 'X';
    Roster.PlayerCode51(9, 1) = 'A';
    const std::vector<std::string> benchBefore = Names(20, RosterSlots);
    RemoveDH(1);
    EXPECT_TRUE(console->boxes.empty());
    EXPECT_EQ(Names(20, RosterSlots), benchBefore);
    EXPECT_EQ(Roster.PlayerName(9, 1), "Irwin, Lee");
    EXPECT_EQ(Roster.LineupPosition(9, 1), 1);
    EXPECT_EQ(Roster.SlotPlayerNo(9, 1), 10);
    EXPECT_EQ(Roster.SeasonAtBats(9, 1), 80);
    // Nothing of the designated hitter's row is left to the pitcher.
    EXPECT_EQ(Roster.PlatoonTag(9, 1), 0);
    EXPECT_EQ(Roster.PlayerCode51(9, 1), 0);
    EXPECT_EQ(Positions(1, 8), (std::vector<int>{8, 6, 4, 3, 7, 9, 5, 2}));

    // Without a designated hitter RemoveDH only seats the pitcher.
    LoadTeam1(base);
    RemoveDH(1);
    EXPECT_EQ(Roster.PlayerName(9, 1), "Irwin, Lee");
    EXPECT_EQ(Roster.LineupPosition(9, 1), 1);
}

TEST_F(RosterTest, PlayerSwitchMovesEverythingOfTheSlot) {
    LoadTeam1(base);
    Roster.OutOfGame(2, 1) = true;
    PlayerSwitch(2, 21, 1);
    EXPECT_EQ(Roster.PlayerName(2, 1), "Todd, Vic");
    EXPECT_EQ(Roster.SlotPlayerNo(2, 1), 21);
    EXPECT_EQ(Roster.LineupPosition(2, 1), 9);
    EXPECT_EQ(Roster.BatsThrows(2, 1), 'L');
    EXPECT_EQ(Roster.PositionList(2, 1)[1], 9);
    EXPECT_TRUE(Roster.OutOfGame(21, 1));
    EXPECT_EQ(Roster.PlayerName(21, 1), "Baker, Tom");
    EXPECT_EQ(PlayerTables.NameByPlayerNo(2, 1), "Baker, Tom");  // kept by player number

    struct Case {
        int p1, p2, team;
        std::string text;
    } bad[] = {{0, 2, 1, "Bad call to player switch: P1= 0"},
               {2, 52, 1, "Bad call to player switch: P2= 52"},
               {1, 2, 3, "Bad call to player switch: team= 3"}};
    for (const Case& c : bad) {
        console->boxes.clear();
        PlayerSwitch(c.p1, c.p2, c.team);
        EXPECT_TRUE(Shown(c.text)) << c.text;
    }
    EXPECT_EQ(Roster.PlayerName(1, 1), "Ashby, Carl");
}

TEST_F(RosterTest, Lookups) {
    LoadTeam1(base);
    EXPECT_EQ(FindPlayer(1, 24, 1, "Ford, Sam", 0), 6);
    EXPECT_EQ(FindPlayer(1, 24, 1, "Ford, Sam", 9), 6);
    EXPECT_EQ(FindPlayer(1, 24, 1, "Ford, Sam", 7), 0);
    EXPECT_EQ(FindPlayer(1, 24, 1, "ford, sam", 0), 0);   // exact compare
    EXPECT_EQ(FindPlayer(6, 5, 1, "Ford, Sam", 0), 0);    // end before start
    EXPECT_EQ(FindPlayer(25, 51, 1, "Ford, Sam", 0), 0);  // starts on a blank slot
    EXPECT_EQ(FindPlayer(20, 60, 1, "Nobody", 0), 0);
    EXPECT_EQ(FindPlayer(52, 60, 1, "Nobody", 0), 0);  // past the roster

    EXPECT_TRUE(HasPosition(7, 1, 1));
    EXPECT_FALSE(HasPosition(9, 1, 1));

    GameState.id = 1;
    GameState.ip = 12;
    EXPECT_EQ(FielderSlot(1), 12);
    EXPECT_EQ(FielderSlot(2), 8);
    Roster.LineupPosition(5, 1) = 9;  // nobody in left field any more
    EXPECT_EQ(FielderSlot(7), 9);
}

TEST_F(RosterTest, PitcherToBattingSlotGivesAPitchersLine) {
    LoadTeam1(base);
    // Kane throws right and bats left; code "D" and no batting line of his own.
    TeamState.TeamCurrentPitcher[1] = 12;
    PitcherToBattingSlot(9, 1);
    EXPECT_EQ(Roster.PlayerName(9, 1), "Kane, Bud");
    EXPECT_EQ(Roster.SlotPlayerNo(9, 1), 12);
    EXPECT_EQ(Roster.SeasonAtBats(9, 1), 100);
    EXPECT_EQ(Roster.SeasonHits(9, 1), 10);
    EXPECT_EQ(Roster.BatsThrows(9, 1), 'L');
    EXPECT_EQ(Roster.Speed(9, 1), 1);
    EXPECT_EQ(Roster.SeasonSteals(9, 1), 1);

    // Code "C": 15 hits, 0 home runs (0.375), 36 strikeouts (35.6), 2 doubles, 0 triples, 6 RBI.
    TeamState.TeamCurrentPitcher[1] = 16;
    PitcherToBattingSlot(9, 1);
    EXPECT_EQ((std::vector<int>{Roster.SeasonHits(9, 1), Roster.SeasonHomeRuns(9, 1), Roster.SeasonStrikeouts(9, 1),
                                Roster.SeasonDoubles(9, 1), Roster.SeasonTriples(9, 1), Roster.SeasonRBI(9, 1),
                                Roster.SeasonWalks(9, 1)}),
              (std::vector<int>{15, 0, 36, 2, 0, 6, 5}));
    EXPECT_EQ(Roster.BatsThrows(9, 1), 'L');  // "L" is copied

    // Another code: 16 or 17 hits by a draw.
    TeamState.TeamCurrentPitcher[1] = 15;  // code "X"
    rng::Script({0.3f});
    PitcherToBattingSlot(9, 1);
    EXPECT_EQ(Roster.SeasonHits(9, 1), 16);
    rng::Script({0.7f});
    PitcherToBattingSlot(9, 1);
    EXPECT_EQ(Roster.SeasonHits(9, 1), 17);
    rng::ClearScript();

    // A pitcher also listed on the bench bats with his bench line.
    Roster.PlayerName(23, 1) = "Nash, Ted";
    PitcherToBattingSlot(9, 1);
    EXPECT_EQ(Roster.SeasonAtBats(9, 1), 1);
    EXPECT_EQ(Roster.BatsThrows(9, 1), 'L');
    EXPECT_EQ(Roster.LineupPosition(9, 1), 1);

    const int beeps = console->beeps();
    PitcherToBattingSlot(0, 1);
    PitcherToBattingSlot(9, 3);
    EXPECT_EQ(console->beeps(), beeps + 2);
}

}  // namespace
