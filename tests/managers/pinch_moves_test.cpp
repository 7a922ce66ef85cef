#include "managers/pinch_moves.h"

#include <gtest/gtest.h>

#include "managers/bullpen.h"
#include "managers/staff_fixture.h"
#include "shared/basic.h"

using namespace bb;
using stafftest::Recorder;
using stafftest::StaffTest;

namespace {

// The fixture team at bat as the visitors, Irwin pitching for it and batting
// ninth; bench: 20 Stone, 21 Todd, 22 Upton, 23 Vance, 24 Ashby D.
class PinchTest : public StaffTest {
protected:
    void SetUp() override {
        StaffTest::SetUp();
        LoadTeam(base, 1);
        LoadTeam(base, 2);
        StartGame(2, 10, 7);
        TeamState.ComputerManages[1] = TeamState.ComputerManages[2] = true;
    }
    static int32_t Hit(int32_t slot, int32_t substitute) {
        GameState.BattingSlot = slot;
        PinchH(substitute);
        return substitute;
    }
    static int32_t Run(int32_t runner, int32_t substitute) {
        PinchR(substitute, runner);
        return substitute;
    }
    struct Logged {
        int team, player;
        char code;
        std::string text;
        bool operator==(const Logged&) const = default;
    };
    static std::vector<Logged> Log() {
        std::vector<Logged> v;
        for (int i = 1; i <= PlayLog.PlayLogCount; ++i)
            v.push_back({PlayLog[i].Team, PlayLog[i].Player, PlayLog[i].Code, RTrim(PlayLog[i].Text.str())});
        return v;
    }
    static void Human() { TeamState.ComputerManages[1] = false; }
};

TEST_F(PinchTest, ComputerPinchHitsForThePitcher) {
    EXPECT_EQ(Hit(9, 20), 20);
    auto& r = Roster;
    EXPECT_EQ(r.PlayerName(9, 1), "Stone, Max");
    EXPECT_EQ(r.LineupPosition(9, 1), 1);  // he bats in the pitcher's place
    EXPECT_EQ(r.PlayerName(20, 1), "Irwin, Lee");
    EXPECT_TRUE(r.OutOfGame(20, 1));
    EXPECT_TRUE(r.OutOfGame(10, 1));  // the pitcher is done
    EXPECT_EQ(LineupNumbers(9, 1), "1020");
    ASSERT_EQ(PlayLog.PlayLogCount, 1);
    EXPECT_EQ(PlayLog[1].Team, 1);
    EXPECT_EQ(PlayLog[1].Player, 10);
    EXPECT_EQ(PlayLog[1].Code, '9');
    EXPECT_EQ(RTrim(PlayLog[1].Text.str()), "(for PH)");

    // When the team takes the field the new pitcher takes the place, and the
    // pinch hitter goes back to the bench, used, at his own position.
    GameState.id = 1;
    GameState.it = 2;
    GameState.ip = 10;
    int32_t p = 0;
    BULL1(p, 1, 0, false);
    ASSERT_GE(p, 11);
    EXPECT_EQ(r.PlayerName(9, 1), r.PlayerName(p, 1));
    EXPECT_EQ(r.LineupPosition(9, 1), 1);
    EXPECT_EQ(r.PlayerName(20, 1), "Stone, Max");
    EXPECT_TRUE(r.OutOfGame(20, 1));
    EXPECT_EQ(r.LineupPosition(20, 1), 2);
}

TEST_F(PinchTest, ComputerPinchHitterForAFielderAndNoMove) {
    EXPECT_EQ(Hit(4, 23), 23);
    EXPECT_EQ(Roster.PlayerName(4, 1), "Vance, Guy");
    EXPECT_EQ(Roster.LineupPosition(4, 1), 3);
    EXPECT_FALSE(Roster.OutOfGame(10, 1));
    // A slot that is no bench slot is no pinch hitter.
    EXPECT_EQ(Hit(4, 0), 0);
    EXPECT_EQ(Hit(4, 15), 0);
    EXPECT_EQ(PlayLog.PlayLogCount, 1);
}

TEST_F(PinchTest, ComputerPinchRunner) {
    GameState.RunnerOnSecond = 3;
    EXPECT_EQ(Run(3, 24), 24);
    EXPECT_EQ(Roster.PlayerName(3, 1), "Ashby, Dan");
    EXPECT_EQ(Roster.LineupPosition(3, 1), 4);
    EXPECT_TRUE(Roster.OutOfGame(24, 1));
    EXPECT_EQ(LineupNumbers(3, 1), "0324");
    EXPECT_EQ(Log(), (std::vector<Logged>{{1, 3, '9', "(for PR)"}, {1, 24, '7', ""}}));

    // Running for the pitcher: the runner takes the pitcher's place.
    GameState.RunnerOnFirst = 9;
    EXPECT_EQ(Run(9, 21), 21);
    EXPECT_EQ(Roster.LineupPosition(9, 1), 1);
    EXPECT_TRUE(Roster.OutOfGame(10, 1));
}

TEST_F(PinchTest, PitchersPlaceNeedsAReliever) {
    for (int s = 11; s <= 19; ++s) Roster.OutOfGame(s, 1) = true;
    Roster.OutOfGame(15, 1) = false;
    ConfigSettings.DaysOffRule = true;
    SimLine.RestDays(15, 1) = -1;  // the one left needs the day off
    EXPECT_EQ(Hit(9, 20), 0);      // the computer will not call on him
    EXPECT_EQ(Roster.PlayerName(9, 1), "Irwin, Lee");
    EXPECT_EQ(PlayLog.PlayLogCount, 0);

    // A human manager may.
    Human();
    Recorder& rec = Record();
    rec.PushKeys("\r");
    EXPECT_EQ(Hit(9, 0), 20);
    EXPECT_EQ(Roster.PlayerName(9, 1), "Stone, Max");

    // With nobody at all left, he is told so and the pitcher bats.
    Roster.OutOfGame(15, 1) = true;
    rec.PushExtended(80);  // Irwin heads the bench, used
    rec.PushKeys("\r");
    EXPECT_EQ(Hit(9, 0), 0);
    EXPECT_TRUE(rec.Shown(" You don't have any pitchers left! "));
    EXPECT_EQ(PlayLog.PlayLogCount, 1);
    EXPECT_EQ(ScreenStackDepth(), 0);
}

TEST_F(PinchTest, BenchLines) {
    Roster.Speed(20, 1) = 4;
    EXPECT_EQ(BenchLine(20, 1), "  Stone, Max       C  150  35   5  0   3  15  12  25 R  4   0  1   4 .233");
    Roster.OutOfGame(21, 1) = true;
    EXPECT_EQ(BenchLine(21, 1)[0], 'x');
    EXPECT_EQ(BenchLine(22, 1)[0], ' ');
    Roster.PlayerName(22, 1) = "Irwin, Lee";  // has pitched in this game
    EXPECT_EQ(BenchLine(22, 1)[0], 'x');
}

TEST_F(PinchTest, HumanBenchDialog) {
    Human();
    Recorder& rec = Record();
    Roster.OutOfGame(20, 1) = true;
    Roster.PlayerName(21, 1) = "Kane, Bud";  // pitched earlier (as far as names go)
    TeamState.PitchersUsedCount[1] = 2;
    TeamState.PitchersUsed(2, 1) = 12;
    rec.PushKeys("\r");
    rec.PushExtended(80);
    rec.PushKeys("\r");
    rec.PushExtended(80);
    rec.PushKeys("\r");
    EXPECT_EQ(Hit(4, 0), 22);
    EXPECT_TRUE(rec.Shown("'54Tigers Bench"));
    EXPECT_TRUE(rec.Shown("   Name              P  AB HIT  2B 3B  HR RBI  BB  SO B  S  SB CS ERR  Avg"));
    EXPECT_TRUE(rec.Shown(" Player has already hit the showers! Try again. "));
    EXPECT_TRUE(rec.Shown(" Already used as a pitcher! Try again. "));
    EXPECT_EQ(Roster.PlayerName(4, 1), "Upton, Ned");
    EXPECT_EQ(ScreenStackDepth(), 0);

    rec.PushKeys("\x1b");
    EXPECT_EQ(Hit(5, 0), 0);
    EXPECT_EQ(Roster.PlayerName(5, 1), "Ellis, Joe");
}

TEST_F(PinchTest, HumanChoosesTheRunner) {
    Human();
    Recorder& rec = Record();
    rec.PushKeys("");
    EXPECT_EQ(Run(0, 0), 0);
    EXPECT_TRUE(rec.Shown(" There are no baserunners! "));

    // One runner: straight to the bench.
    GameState.RunnerOnSecond = 2;
    rec.PushKeys("\r");
    int32_t runner = 0, sub = 0;
    PinchR(sub, runner);
    EXPECT_EQ(runner, 2);
    EXPECT_EQ(sub, 20);
    EXPECT_EQ(Roster.PlayerName(2, 1), "Stone, Max");

    // Runners on first and third: the question lists them on two rows; an
    // empty base is not an answer.
    GameState.RunnerOnSecond = 0;
    GameState.RunnerOnFirst = 1;
    GameState.RunnerOnThird = 7;
    rec.shots.clear();
    const int beeps = rec.beeps();
    rec.PushKeys("2\r3\r");
    rec.PushExtended(80);  // Baker, replaced by Stone, heads the bench now
    rec.PushKeys("\r");
    runner = 0;
    sub = 0;
    PinchR(sub, runner);
    EXPECT_EQ(runner, 7);
    EXPECT_EQ(sub, 21);
    EXPECT_EQ(rec.beeps() - beeps, 1);
    const std::string& shot = rec.shots.at(0);
    EXPECT_EQ(shot.substr(3 * 81 + 26, 22), "1) First Base  - Ashby");
    EXPECT_EQ(shot.substr(4 * 81 + 26, 21), "3) Third Base  - Gray");
    EXPECT_EQ(Roster.PlayerName(7, 1), "Todd, Vic");
    EXPECT_EQ(Roster.LineupPosition(7, 1), 5);

    // Answer 0 (or Esc): nobody runs.
    rec.PushKeys("0\r");
    runner = 0;
    sub = 0;
    PinchR(sub, runner);
    EXPECT_EQ(sub, 0);
    EXPECT_EQ(ScreenStackDepth(), 0);
}

}  // namespace
