#include "managers/double_switch.h"

#include <gtest/gtest.h>

#include "managers/bullpen.h"
#include "managers/staff_fixture.h"
#include "shared/basic.h"

using namespace bb;
using stafftest::StaffTest;

namespace {

// The fixture team at home in the field; Nash has just come in for Irwin and
// bats ninth. OPS of the fielders: Dunn .918, Ellis .856, Ford .747, Hall
// .693; of the bench: Todd .658 (right field), Ashby D .646 (left field),
// Stone .617 (catcher), Vance 0 (first base).
class DoubleSwitchTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        LoadTeam(base, 1);
        LoadTeam(base, 2);
        StartGame(2, 10, 8);
        int32_t p = 0;
        BULL1(p, 2, 15, false);
        ASSERT_EQ(Roster.PlayerName(9, 2), "Nash, Ted");
    }
    bool Switch(int32_t pointer, const std::vector<float>& draws = {0.5f, 0.5f, 0.5f}) {
        TeamState.BattingOrderPointer[2] = pointer;
        rng::Script(draws);
        bool done = true;
        pitcherSlot = benchSlot = -1;
        DoubleSwitch(done, pitcherSlot, benchSlot);
        return done;
    }
    static std::vector<std::string> Log() {
        std::vector<std::string> v;
        for (int i = 1; i <= PlayLog.PlayLogCount; ++i) {
            const PlayLogEntry& e = PlayLog[i];
            EXPECT_EQ(e.Code, 'X');
            EXPECT_EQ(e.Team, 0);
            EXPECT_EQ(e.Player, 0);
            v.push_back(RTrim(e.Text.str()));
        }
        return v;
    }
    int32_t pitcherSlot = 0, benchSlot = 0;
};

TEST_F(DoubleSwitchTest, BenchPlayerTakesThePitchersTurn) {
    // Next up is the 7th: the pitcher bats third in the turn. The three who
    // batted last are Ford, Ellis and Dunn; Ford for Todd is the smallest loss.
    EXPECT_TRUE(Switch(6));
    EXPECT_EQ(pitcherSlot, 9);
    EXPECT_EQ(benchSlot, 21);
    auto& r = Roster;
    EXPECT_EQ(r.PlayerName(9, 2), "Todd, Vic");
    EXPECT_EQ(r.LineupPosition(9, 2), 9);
    EXPECT_EQ(r.PlayerName(6, 2), "Nash, Ted");
    EXPECT_EQ(r.LineupPosition(6, 2), 1);
    EXPECT_EQ(r.PlayerName(21, 2), "Ford, Sam");
    EXPECT_TRUE(r.OutOfGame(21, 2));
    EXPECT_EQ(LineupNumbers(9, 2), "1021");
    EXPECT_EQ(LineupNumbers(6, 2), "0615");
    EXPECT_EQ(Log(),
              (std::vector<std::string>{"[SUB]Todd(RF) for Ford", "[DBL-SW]Todd bats #9", "        Nash bats #6"}));
}

TEST_F(DoubleSwitchTest, RandomAdjustmentCanChangeThePair) {
    // Todd's draw of -0.1 and Ashby D's of +0.1 make Ellis the one to go.
    EXPECT_TRUE(Switch(6, {0.99f, 0.0f, 0.5f}));
    EXPECT_EQ(Roster.PlayerName(9, 2), "Ashby, Dan");
    EXPECT_EQ(Roster.LineupPosition(9, 2), 7);
    EXPECT_EQ(Roster.PlayerName(5, 2), "Nash, Ted");
    EXPECT_EQ(benchSlot, 24);
    EXPECT_EQ(Log().at(0), "[SUB]D.Ashby(LF) for Ellis");
}

TEST_F(DoubleSwitchTest, CountedRoundTheOrder) {
    // The pitcher bats first; with the 8th the last batter, next is the 9th,
    // so he is due second, and the slots considered are 8, 7 and 6.
    PlayerSwitch(1, 9, 2);
    EXPECT_TRUE(Switch(8, {0.5f, 0.5f}));
    EXPECT_EQ(pitcherSlot, 1);
    EXPECT_EQ(benchSlot, 20);
    EXPECT_EQ(Roster.PlayerName(1, 2), "Stone, Max");
    EXPECT_EQ(Roster.PlayerName(8, 2), "Nash, Ted");
}

TEST_F(DoubleSwitchTest, NothingToDo) {
    EXPECT_FALSE(Switch(5));  // the pitcher would bat fourth in the next turn
    EXPECT_EQ(PlayLog.PlayLogCount, 0);
    for (int s = 20; s <= 24; ++s) Roster.OutOfGame(s, 2) = true;
    EXPECT_FALSE(Switch(6));  // nobody on the bench can play
    EXPECT_EQ(PlayLog.PlayLogCount, 0);
    GameState.DHInUse = true;
    for (int s = 20; s <= 24; ++s) Roster.OutOfGame(s, 2) = false;
    EXPECT_FALSE(Switch(6));
    EXPECT_EQ(Roster.PlayerName(9, 2), "Nash, Ted");
}

TEST_F(DoubleSwitchTest, APitcherOnTheBenchIsNeverUsed) {
    // Irwin, who started, is also listed on the bench as a right fielder.
    std::vector<std::string> lines = base;
    teamtest::Put(lines[teamtest::PlayerLine(lines, "Todd, Vic")], 10, "Irwin, Lee        ");
    LoadTeam(lines, 2);
    TeamState = {};
    StartGame(2, 10, 8);
    int32_t p = 0;
    BULL1(p, 2, 15, false);
    EXPECT_TRUE(Switch(6, {0.5f, 0.5f}));
    EXPECT_EQ(Roster.PlayerName(9, 2), "Ashby, Dan");
}

}  // namespace
