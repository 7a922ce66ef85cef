#include <gtest/gtest.h>

#include <string>

#include "managers/batter_value.h"
#include "managers/manage_fixture.h"
#include "platform/console.h"
#include "records/stat_files.h"
#include "shared/run_options.h"
#include "shared/sim_line.h"
#include "shared/stat_records.h"

using namespace bb;
using managetest::ManageTest;
using managetest::Moves;

namespace {

class FieldTest : public ManageTest {
protected:
    void SetUp() override {
        ManageTest::SetUp();
        FieldOnly();
    }
    static std::string Line(int32_t i) { return PlayByPlay.PlayByPlayLines[i]; }
};

TEST_F(FieldTest, InfieldInWithARunnerOnThird) {
    struct Case {
        int inning, outs, first, lead;
        bool third, in;
    };
    const Case cases[] = {
        {7, 1, 0, 1, true, true},                                // late: a lead of one or less
        {7, 1, 0, 2, true, false},                               // a two-run lead plays back
        {7, 2, 0, -3, true, false},                              // two outs: play for the out at first
        {7, 0, 0, -3, false, false}, {4, 1, 0, -2, true, true},  // early, trailing enough that the run matters
        {4, 1, 0, -1, true, false},                              //
        {4, 1, 1, -3, true, false},                              // a runner on first and an out: go for two
        {4, 0, 1, -3, true, true},                               // ... but not with nobody out
        {10, 1, 0, 1, true, true},
    };
    for (const Case& c : cases) {
        StrategyFlags = {};
        GameState.Inning = c.inning;
        GameState.Outs = c.outs;
        Bases(c.first, 0, c.third ? 3 : 0);
        Lead(c.lead);
        Run(c.first != 0 && !c.third && c.lead >= -4 && c.lead <= 2 ? std::vector<float>{0.0f} : std::vector<float>{});
        EXPECT_EQ(StrategyFlags.InfieldInCalled, c.in) << c.inning << " " << c.outs << " " << c.first << " " << c.lead;
    }
}

TEST_F(FieldTest, PitchOutOnARunnerOnFirst) {
    // Ashby C (slot 1, player 1) on first; threshold by his speed, raised by
    // pitch-outs already thrown, lowered when his team or he has run a lot.
    struct Case {
        int speed, pitchOuts, teamTally, runnerTally, inning, lead;
        std::vector<float> draws;
        bool called;
    };
    const Case cases[] = {
        {6, 0, 0, 0, 1, 0, {IntDraw(76, 100)}, true},  // 60 + 76 > 135
        {6, 0, 0, 0, 1, 0, {IntDraw(75, 100)}, false},
        {5, 0, 0, 0, 1, 0, {IntDraw(86, 100)}, true},  // 135
        {5, 0, 0, 0, 1, 0, {IntDraw(85, 100)}, false},
        {4, 0, 0, 0, 1, 0, {IntDraw(100, 100)}, false},  // 140: a slow runner is never worth it
        {7, 0, 0, 0, 1, 0, {IntDraw(75, 100)}, false},   // 145
        {7, 0, 0, 0, 1, 0, {IntDraw(76, 100)}, true},
        {8, 0, 0, 0, 1, 0, {IntDraw(71, 100)}, true},  // 150
        {8, 0, 0, 0, 1, 0, {IntDraw(70, 100)}, false},
        {9, 0, 0, 0, 1, 0, {IntDraw(76, 100)}, true},  // 165
        {9, 0, 0, 0, 1, 0, {IntDraw(75, 100)}, false},
        {12, 0, 0, 0, 1, 0, {IntDraw(46, 100)}, true},  // 165, and 10 x 12 counts in full
        {6, 1, 0, 0, 1, 0, {IntDraw(95, 100)}, false},  // 155
        {6, 1, 0, 0, 1, 0, {IntDraw(96, 100)}, true},
        {6, 2, 0, 0, 1, 0, {}, false},                 // two pitch-outs thrown: no more
        {6, 0, 5, 0, 1, 0, {IntDraw(66, 100)}, true},  // 125
        {6, 0, 4, 0, 1, 0, {IntDraw(66, 100)}, false},
        {6, 0, 5, 3, 1, 0, {IntDraw(46, 100)}, true},  // 105
        {6, 0, 0, 2, 1, 0, {IntDraw(46, 100)}, false},
        // Late and close with a fast runner, a second chance.
        {6, 0, 0, 0, 8, 1, {IntDraw(1, 100), IntDraw(6, 10)}, true},
        {6, 0, 0, 0, 8, 1, {IntDraw(1, 100), IntDraw(5, 10)}, false},
        {5, 0, 0, 0, 8, 1, {IntDraw(1, 100)}, false},
        {6, 0, 0, 0, 8, 2, {IntDraw(1, 100)}, false},
        {6, 1, 0, 0, 7, 0, {IntDraw(1, 100)}, false},
        // Out of range of the score: nothing is drawn.
        {9, 0, 0, 0, 1, 3, {}, false},
        {9, 0, 0, 0, 1, -5, {}, false},
        {9, 0, 0, 0, 9, 2, {}, false},  // last inning: only within a run
        {9, 0, 0, 0, 9, -1, {IntDraw(1, 100), IntDraw(6, 10)}, true},
    };
    for (const Case& c : cases) {
        StrategyFlags = {};
        ManagerTally = {};
        Bases(1, 0, 0);
        Roster.Speed(1, 1) = c.speed;
        GameState.PitchOutCount = c.pitchOuts;
        ManagerTally.TeamManageTally[1] = c.teamTally;
        ManagerTally.BatterManageTally(1, 1) = c.runnerTally;
        GameState.Inning = c.inning;
        Lead(c.lead);
        Run(c.draws);
        EXPECT_EQ(StrategyFlags.PitchOutCalled, c.called)
            << c.speed << " " << c.pitchOuts << " " << c.teamTally << " " << c.runnerTally << " " << c.inning;
    }
}

TEST_F(FieldTest, PitchOutOnARunnerOnSecond) {
    // Baker (slot 2) on second, speed 9: threshold by outs, +20 against a
    // right-handed pitcher.
    struct Case {
        int outs, first, inning, lead;
        char hand;
        std::vector<float> draws;
        bool called;
    };
    const Case cases[] = {
        {1, 0, 1, 0, 'R', {IntDraw(71, 100)}, true},  // 160
        {1, 0, 1, 0, 'R', {IntDraw(70, 100)}, false},
        {1, 0, 1, 0, 'l', {IntDraw(51, 100)}, true},   // 140
        {1, 0, 1, 0, 'r', {IntDraw(70, 100)}, false},  // the hand is upper-cased
        {0, 0, 1, 0, 'L', {IntDraw(70, 100)}, false},  // 160
        {0, 0, 1, 0, 'L', {IntDraw(71, 100)}, true},
        {2, 0, 1, 0, 'L', {IntDraw(91, 100)}, true},  // 180
        {2, 0, 1, 0, 'L', {IntDraw(90, 100)}, false},
        {1, 1, 1, 0, 'R', {IntDraw(71, 100)}, true},  // with first occupied the runner on second decides
        {1, 0, 8, 0, 'R', {}, false},                 // tied late: no pitch-out
        {1, 0, 8, 1, 'R', {IntDraw(71, 100)}, true},
    };
    for (const Case& c : cases) {
        StrategyFlags = {};
        Bases(c.first, 2, 0);
        Roster.Speed(2, 1) = 9;
        Roster.Speed(1, 1) = 9;
        Roster.BatsThrows(10, 2) = c.hand;
        GameState.Outs = c.outs;
        GameState.Inning = c.inning;
        Lead(c.lead);
        Run(c.draws);
        EXPECT_EQ(StrategyFlags.PitchOutCalled, c.called) << c.outs << " " << c.first << " " << c.hand;
    }
    // A runner on third: no pitch-out at all.
    StrategyFlags = {};
    Bases(1, 2, 3);
    Run();
    EXPECT_FALSE(StrategyFlags.PitchOutCalled);
}

class HomeBatsTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        TeamState = {};
        StartGame(1, 10, 9);  // the home team bats
        TeamState.ComputerManages[1] = true;
    }
};

TEST_F(HomeBatsTest, LoadsTheBasesForTheWinningRunOnThird) {
    // A batter with two home runs would be pitched around, but the walk to
    // set up the force comes first.
    GameBattingLine.GameHomeRuns(Roster.SlotPlayerNo(1, 2), 2) = 2;
    GameState.Outs = 1;
    Bases(1, 0, 3);
    Lead(0);
    Run();
    EXPECT_TRUE(StrategyFlags.IntentionalWalkCalled);
    EXPECT_FALSE(StrategyFlags.PitchAroundCalled);
    EXPECT_EQ(EngineDiagnostics.DiagIWalkLoadN, 1);
    EXPECT_EQ(PlayByPlay.PlayTextCount, 0);  // quick play says nothing

    StrategyFlags = {};
    GameState.PlayDelay = 1;
    GameState.DHInUse = true;
    GameState.Inning = 11;
    Bases(0, 2, 3);
    Run();
    EXPECT_TRUE(StrategyFlags.IntentionalWalkCalled);
    EXPECT_EQ(EngineDiagnostics.DiagIWalkLoadA, 1);
    ASSERT_EQ(PlayByPlay.PlayTextCount, 2);
    EXPECT_EQ(RTrim(Line(1)), "A critical point has been reached!");
    EXPECT_EQ(RTrim(Line(2)), "They're gonna load 'em up!");
}

TEST_F(HomeBatsTest, NoWalkToLoadTheBasesOtherwise) {
    struct Case {
        int inning, outs, lead, first, second;
    };
    const Case cases[] = {
        {8, 1, 0, 1, 0},  // not yet the last inning
        {9, 2, 0, 1, 0},  // two outs
        {9, 1, 1, 1, 0},  // not tied
        {9, 1, 0, 1, 2},  // bases loaded already
    };
    for (const Case& c : cases) {
        StrategyFlags = {};
        EngineDiagnostics = {};
        GameState.Inning = c.inning;
        GameState.Outs = c.outs;
        Bases(c.first, c.second, 3);
        Lead(c.lead);
        Run();
        EXPECT_EQ(EngineDiagnostics.DiagIWalkLoadN, 0) << c.inning << " " << c.outs << " " << c.lead;
    }
    // The visitors at bat in the same spot: no walk.
    TeamState = {};
    StartGame(2, 10, 9);
    TeamState.ComputerManages[2] = true;
    StrategyFlags = {};
    GameState.Outs = 1;
    Bases(1, 0, 3);
    Lead(0);
    Run();
    EXPECT_FALSE(StrategyFlags.IntentionalWalkCalled);
}

TEST_F(FieldTest, TwoHomeRunsInTheGameArePitchedAround) {
    GameBattingLine.GameHomeRuns(Roster.SlotPlayerNo(1, 1), 1) = 2;
    GameState.Inning = 2;
    Bases(1, 0, 0);  // first occupied, any inning
    Lead(0);
    Run({0.99f});  // the pitch-out draw for the runner on first
    EXPECT_TRUE(StrategyFlags.PitchAroundCalled);
    EXPECT_FALSE(StrategyFlags.IntentionalWalkCalled);

    // With the bases loaded he gets his pitches.
    StrategyFlags = {};
    Bases(1, 2, 3);
    Run();
    EXPECT_FALSE(StrategyFlags.PitchAroundCalled);
    EXPECT_FALSE(StrategyFlags.IntentionalWalkCalled);
}

TEST_F(FieldTest, IntentionalWalkAndPitchAroundByTheGapToTheNextBatter) {
    // Cole (slot 3) bats, Dunn (slot 4) next; Hall (slot 8) bats before the
    // pitcher (slot 9, worth .452).
    struct Case {
        int inning, outs, lead, batter;
        float gap;
        int first;
        std::string year;
        bool walk, around;
        int32_t EngineDiagnosticsRecord::*counter;
    };
    using E = EngineDiagnosticsRecord;
    const Case cases[] = {
        {8, 1, 0, 3, 0.13f, 0, "1954", true, false, &E::DiagIWalkGenN},  // late: .12
        {7, 1, 0, 3, 0.125f, 0, "1954", false, false, nullptr},          // .13, and .14 to pitch around
        {7, 1, 0, 3, 0.135f, 0, "1954", true, false, &E::DiagIWalkGenN},
        {6, 1, 0, 3, 0.2f, 0, "1954", false, true, &E::DiagPitchAroundRegN},  // too early to walk
        {8, 0, 0, 3, 0.2f, 0, "1954", false, true, &E::DiagPitchAroundRegN},  // nobody out
        {8, 1, 3, 3, 0.2f, 0, "1954", false, true, &E::DiagPitchAroundRegN},  // a big lead
        {8, 1, 4, 3, 0.2f, 0, "1954", false, false, nullptr},
        {8, 1, 0, 3, 0.2f, 1, "1954", false, false, nullptr},            // first base taken
        {8, 1, 0, 8, 0.31f, 0, "1954", true, false, &E::DiagIWalkG2pN},  // the pitcher next: .30
        {6, 1, 0, 8, 0.34f, 0, "1954", false, false, nullptr},           // .35 to pitch around him
        {6, 1, 0, 8, 0.36f, 0, "1954", false, true, &E::DiagPitchAroundG2pN},
        // In a later era walks were given more sparingly (the gap grows by about a fifth).
        {7, 1, 0, 3, 0.15f, 0, "2020", false, true, &E::DiagPitchAroundRegN},
    };
    for (const Case& c : cases) {
        StrategyFlags = {};
        EngineDiagnostics = {};
        GameState.Inning = c.inning;
        GameState.Outs = c.outs;
        GameState.BattingSlot = c.batter;
        TeamInfo.TeamYear[2] = c.year;
        Bases(c.first, 2, 0);
        Lead(c.lead);
        const int32_t next = c.batter + 1;
        const float nextValue = c.batter == 8 ? BatterValue(RosterSlot(9), 1) : 0.7f;
        if (c.batter != 8) SetValue(next, 1, nextValue);
        SetValue(c.batter, 1, nextValue + c.gap);
        RunAny({0.99f, 0.99f});  // pitch-out draws for the runner on second, when made
        EXPECT_EQ(StrategyFlags.IntentionalWalkCalled, c.walk) << c.inning << " " << c.outs << " " << c.gap;
        EXPECT_EQ(StrategyFlags.PitchAroundCalled, c.around) << c.inning << " " << c.outs << " " << c.gap;
        int total = EngineDiagnostics.DiagIWalkGenN + EngineDiagnostics.DiagIWalkG2pN +
                    EngineDiagnostics.DiagPitchAroundRegN + EngineDiagnostics.DiagPitchAroundG2pN;
        EXPECT_EQ(total, c.counter ? 1 : 0);
        if (c.counter) {
            EXPECT_EQ(EngineDiagnostics.*c.counter, 1);
        }
    }
}

TEST_F(FieldTest, WalkAndPitchAroundAnnouncedWithTheDesignatedHitterCounted) {
    GameState.PlayDelay = 1;
    GameState.DHInUse = true;
    GameState.Inning = 8;
    GameState.Outs = 1;
    GameState.BattingSlot = 3;
    Bases(0, 0, 3);
    Lead(-5);
    SetValue(3, 1, 0.9f);
    SetValue(4, 1, 0.6f);
    Run();
    EXPECT_TRUE(StrategyFlags.IntentionalWalkCalled);
    EXPECT_EQ(EngineDiagnostics.DiagIWalkGenA, 1);
    ASSERT_EQ(PlayByPlay.PlayTextCount, 2);  // no catalogue loaded: the codes asked for are named
    EXPECT_NE(Line(1).find("290018"), std::string::npos) << Line(1);
    EXPECT_NE(Line(2).find("290019"), std::string::npos) << Line(2);

    StrategyFlags = {};
    PlayByPlay = {};
    GameState.Inning = 2;
    Run();
    EXPECT_TRUE(StrategyFlags.PitchAroundCalled);
    EXPECT_EQ(EngineDiagnostics.DiagPitchAroundRegA, 1);
    ASSERT_EQ(PlayByPlay.PlayTextCount, 2);
    EXPECT_NE(Line(1).find("290021"), std::string::npos) << Line(1);
    EXPECT_NE(Line(2).find("290022"), std::string::npos) << Line(2);
}

// ---- pitching changes ------------------------------------------------------------

class ChangeTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        GamePitchingLine.PitchCount[2] = 50;
        GameState.BattingSlot = 3;
    }
    static void Pitcher(int32_t runs, int32_t outs) {
        GamePitchingLine.GameRunsAllowed(GameState.ip, 2) = runs;
        GamePitchingLine.GameOuts(GameState.ip, 2) = outs;
    }
    // The starter has gone; slot 11 pitches now.
    static void Reliever() {
        TeamState.PitchersUsedCount[2] = 2;
        TeamState.PitchersUsed(2, 2) = 11;
        TeamState.TeamCurrentPitcher[2] = 11;
        GameState.ip = 11;
    }
    static int Reasons() {
        int n = 0;
        for (int k = 1; k <= 10; ++k) n += EngineDiagnostics.PitchChangeReasons[k];
        return n;
    }
};

TEST_F(ChangeTest, BombedPitchersComeOut) {
    // The staff's 3.1 games per start allow 5 runs.
    struct Case {
        int runs, outs, inning, lead, bases;  // bases: 0 empty, 2 first and second
        bool relieved;
        int change, reason;
    };
    const Case cases[] = {
        {5, 8, 3, 5, 0, false, 1, 1},   // bombed early
        {5, 9, 3, 5, 0, false, 0, 0},   // the same runs after three innings
        {6, 9, 3, 5, 0, false, 1, 3},   // more than he may give up
        {6, 9, 3, 6, 0, false, 0, 0},   // ... unless the game is out of reach
        {6, 9, 3, -6, 0, false, 0, 0},  // either way
        {6, 9, 3, 6, 2, false, 1, 3},   // runners on make it closer
        {7, 9, 3, 5, 2, false, 1, 2},   // 7 and a runner in scoring position: more than 5 + 2
        {7, 9, 3, 9, 2, false, 1, 2},   // whatever the score
        {3, 3, 5, 5, 0, true, 0, 0},    // a reliever: 5 - 2 before the 6th
        {4, 3, 5, 5, 0, true, 1, 0},    // counted only for starters
        {3, 3, 6, 5, 0, true, 1, 0},    // 5 - 3 from the 6th
    };
    for (const Case& c : cases) {
        StrategyFlags = {};
        EngineDiagnostics = {};
        TeamState = {};
        StartGame(2, 10, c.inning);
        TeamState.ComputerManages[2] = true;
        if (c.relieved) Reliever();
        Pitcher(c.runs, c.outs);
        Lead(c.lead);
        Bases(c.bases ? 1 : 0, c.bases ? 2 : 0, 0);
        Moves m = Run();
        EXPECT_EQ(StrategyFlags.VisitMoundCalled, c.change != 0) << c.runs << " " << c.outs << " " << c.lead;
        EXPECT_EQ(m.reliever, 0);
        EXPECT_EQ(Reasons(), c.reason != 0 ? 1 : 0) << c.runs << " " << c.outs << " " << c.lead;
        if (c.reason) {
            EXPECT_EQ(EngineDiagnostics.PitchChangeReasons[c.reason], 1);
        }
    }
}

TEST_F(ChangeTest, RunToleranceFollowsTheStaffsUseOfStarters) {
    struct Case {
        float gamesPerStart;
        int tolerance;
    };
    const Case cases[] = {{2.25f, 6}, {1.1f, 10}, {3.0f, 5}, {2.5f, 5}, {1.2f, 9}, {2.0f, 7}};
    for (const Case& c : cases) {
        TeamInfo.StaffGamesPerStart[2] = c.gamesPerStart;
        for (int runs : {c.tolerance - 1, c.tolerance}) {
            StrategyFlags = {};
            Pitcher(runs, 6);
            Lead(-2);
            Run();
            EXPECT_EQ(StrategyFlags.VisitMoundCalled, runs == c.tolerance) << c.gamesPerStart << " " << runs;
        }
    }
}

TEST_F(ChangeTest, TiredPitchersComeOutAtTheStartOfAnInning) {
    // Irwin lasts 114 pitches; the stamina roll scales that.
    struct Case {
        int pitches, outs, bases, hits, runs;
        float stamina;
        bool change;
    };
    const Case cases[] = {
        {115, 0, 0, 2, 1, 1.0f, true},  {114, 0, 0, 2, 1, 1.0f, false}, {115, 1, 0, 2, 1, 1.0f, false},
        {115, 0, 1, 2, 1, 1.0f, false}, {115, 0, 0, 1, 1, 1.0f, false}, {115, 0, 0, 2, 0, 1.0f, false},
        {100, 0, 0, 2, 1, 0.8f, true},  {130, 0, 0, 2, 1, 1.2f, false},
    };
    for (const Case& c : cases) {
        StrategyFlags = {};
        EngineDiagnostics = {};
        GamePitchingLine.PitchCount[2] = c.pitches;
        PitcherStamina[2] = c.stamina;
        GameState.Outs = c.outs;
        Bases(0, 0, c.bases ? 3 : 0);
        LineScore.TeamHits[1] = c.hits;
        LineScore.TeamRuns[1] = c.runs;
        LineScore.TeamRuns[2] = 6;
        Run();
        EXPECT_EQ(StrategyFlags.VisitMoundCalled, c.change) << c.pitches << " " << c.outs << " " << c.stamina;
        EXPECT_EQ(EngineDiagnostics.PitchChangeReasons[4], c.change ? 1 : 0);
    }
}

TEST_F(ChangeTest, StartersGoingDeepAreSometimesTakenOutLate) {
    // 3.1 games per start: few complete games, a change about 46% of the time
    // once 80% of his pitches are thrown.
    struct Case {
        int inning, pitches, outs;
        bool halfFlag;
        std::vector<float> draws;
        bool change;
    };
    const Case cases[] = {
        {7, 100, 0, false, {0.40f}, true}, {7, 100, 0, false, {0.50f}, false}, {8, 100, 0, false, {0.40f}, true},
        {7, 91, 0, false, {}, false},      {6, 100, 0, false, {}, false},      {9, 100, 0, false, {}, false},
        {7, 100, 1, false, {}, false},     {7, 100, 0, true, {}, false},
    };
    for (const Case& c : cases) {
        StrategyFlags = {};
        EngineDiagnostics = {};
        GameState.Inning = c.inning;
        GameState.Outs = c.outs;
        GamePitchingLine.PitchCount[2] = c.pitches;
        ManagerTally.ManageHalfFlag[2] = c.halfFlag;
        LineScore.TeamHits[1] = 2;
        Lead(5);  // no closer's lead
        Run(c.draws);
        EXPECT_EQ(StrategyFlags.VisitMoundCalled, c.change) << c.inning << " " << c.pitches;
        EXPECT_EQ(EngineDiagnostics.PitchChangeReasons[5], c.change ? 1 : 0);
    }
}

TEST_F(ChangeTest, TheCloserComesInToSaveTheGame) {
    struct Case {
        bool strict;
        int inning, outs, lead, first, second, third, pitcherOuts;
        bool halfFlag;
        float draw;
        bool change;
    };
    const Case cases[] = {
        {true, 9, 0, 3, 0, 0, 0, 24, false, 0.69f, true},  // a three-run lead at the start of the 9th
        {true, 9, 0, 3, 0, 0, 0, 24, false, 0.71f, false},
        {true, 9, 1, 3, 1, 2, 0, 25, false, 0.99f, true},  // the tying run at bat
        {true, 9, 1, 3, 1, 0, 0, 25, false, 0.0f, false},
        {true, 9, 0, 1, 0, 0, 0, 24, false, 0.89f, true},
        {true, 9, 1, 1, 0, 0, 3, 25, false, 0.99f, true},
        {true, 9, 1, 1, 0, 0, 0, 25, false, 0.0f, false},  // one out, a one-run lead, nobody on
        {true, 9, 1, 0, 0, 0, 3, 25, false, 0.0f, false},  // a tie is no save
        {true, 8, 1, 2, 0, 0, 3, 22, false, 0.0f, false},  // nor is the 8th under the strict rule
        {false, 8, 1, 2, 0, 0, 3, 22, false, 0.79f, true},
        {false, 8, 1, 2, 0, 0, 3, 22, false, 0.81f, false},
        {false, 8, 0, 2, 0, 0, 3, 21, false, 0.0f, false},  // not at the start of the 8th
        {false, 8, 1, 2, 0, 0, 3, 1, false, 0.0f, false},   // nor for a pitcher who just came in
        {false, 8, 1, 1, 0, 0, 3, 22, false, 0.79f, true},
        {false, 9, 1, 0, 0, 0, 3, 25, false, 0.29f, true},  // a tie with runners on, now and then
        {false, 9, 1, 0, 0, 0, 3, 25, false, 0.31f, false},
        {false, 9, 1, 0, 0, 0, 0, 25, false, 0.0f, false},
        {false, 9, 0, 1, 0, 0, 0, 24, true, 0.0f, false},  // his pitcher batted last time: let him start
        {false, 9, 1, 1, 0, 0, 3, 25, true, 0.0f, true},
    };
    for (const Case& c : cases) {
        StrategyFlags = {};
        ConfigSettings.StrictCloserRule = c.strict;
        GameState.Inning = c.inning;
        GameState.Outs = c.outs;
        Bases(c.first, c.second, c.third);
        Pitcher(0, c.pitcherOuts);
        ManagerTally.ManageHalfFlag[2] = c.halfFlag;
        LineScore.TeamHits[1] = 2;
        Lead(c.lead);
        GameState.BattingSlot = 4;
        SetValue(4, 1, 0.7f);  // no walks: the next batter is as good
        SetValue(5, 1, 0.7f);
        RunAny({c.draw});
        EXPECT_EQ(StrategyFlags.VisitMoundCalled, c.change)
            << c.strict << " " << c.inning << " " << c.outs << " " << c.lead << " " << c.draw;
    }
    EXPECT_EQ(EngineDiagnostics.PitchChangeReasons[1] + EngineDiagnostics.PitchChangeReasons[5], 0);
}

TEST_F(ChangeTest, NoCloserCalledWhenNoneCanComeIn) {
    GameState.Inning = 9;
    LineScore.TeamHits[1] = 2;
    Lead(1);
    Pitcher(0, 24);
    for (int32_t s = 15; s <= 19; ++s) Roster.OutOfGame(s, 2) = true;  // the men with saves are gone
    Run({0.0f});
    EXPECT_FALSE(StrategyFlags.VisitMoundCalled);

    // Used already in this game, or the hitters have hardly reached base: not even considered.
    BullpenGame.CloserUsed[2] = true;
    for (int32_t s = 15; s <= 19; ++s) Roster.OutOfGame(s, 2) = false;
    Run();
    EXPECT_FALSE(StrategyFlags.VisitMoundCalled);
    BullpenGame.CloserUsed[2] = false;
    LineScore.TeamHits[1] = 1;
    Run();
    EXPECT_FALSE(StrategyFlags.VisitMoundCalled);
    // A starter with a shutout going and the lead keeps it.
    LineScore.TeamHits[1] = 2;
    LineScore.TeamRuns[1] = 0;
    LineScore.TeamRuns[2] = 1;
    Run({0.0f});
    EXPECT_FALSE(StrategyFlags.VisitMoundCalled);
}

TEST_F(ChangeTest, TenInningsIsTheMostAndNineteenPitchesTheLeast) {
    Pitcher(0, 30);
    Lead(5);
    Run();
    EXPECT_TRUE(StrategyFlags.VisitMoundCalled);
    EXPECT_EQ(Reasons(), 0);

    StrategyFlags = {};
    Pitcher(0, 29);
    Run();
    EXPECT_FALSE(StrategyFlags.VisitMoundCalled);

    // Fewer than ten pitches with this pitcher: never, even after 35 outs.
    Pitcher(9, 35);
    GamePitchingLine.PitchCount[2] = 9;
    Run();
    EXPECT_FALSE(StrategyFlags.VisitMoundCalled);

    // Nobody left in the bullpen.
    GamePitchingLine.PitchCount[2] = 50;
    for (int32_t s = 11; s <= 19; ++s) Roster.OutOfGame(s, 2) = true;
    Run();
    EXPECT_FALSE(StrategyFlags.VisitMoundCalled);
}

TEST_F(ChangeTest, APitchingChangeEndsTheTurn) {
    // The batting team is the computer's too, and its pitcher would bunt the runner over.
    TeamState.ComputerManages[1] = true;
    GameState.BattingSlot = 9;
    Bases(1, 0, 0);
    Lead(5);  // no pitch-out
    Pitcher(0, 35);
    Moves m = Run();
    EXPECT_TRUE(StrategyFlags.VisitMoundCalled);
    EXPECT_FALSE(StrategyFlags.BuntCalled);
    EXPECT_EQ(m.substitute, 0);
    EXPECT_EQ(m.runner, 0);
    EXPECT_EQ(m.reliever, 0);
    EXPECT_FALSE(ManagerTally.ManageHalfFlag[1]);
}

TEST_F(FieldTest, AHumanInTheFieldGetsNothingWhileTheComputerAtBatDecides) {
    TeamState.ComputerManages[2] = false;
    TeamState.ComputerManages[1] = true;
    GameState.Inning = 8;
    GameState.Outs = 0;
    GameState.BattingSlot = 9;  // the pitcher bats with a runner on first
    Bases(1, 0, 3);
    GamePitchingLine.PitchCount[2] = 50;
    GamePitchingLine.GameOuts(10, 2) = 35;
    GamePitchingLine.GameRunsAllowed(10, 2) = 9;
    Lead(0);
    RunAny({0.9f, 0.0f});  // no sacrifice with a runner on third; the squeeze needs an out
    EXPECT_FALSE(StrategyFlags.InfieldInCalled);
    EXPECT_FALSE(StrategyFlags.VisitMoundCalled);
    EXPECT_FALSE(StrategyFlags.IntentionalWalkCalled);
    EXPECT_TRUE(ManagerTally.ManageHalfFlag[1]);  // the batting half ran
}

TEST_F(ChangeTest, ARunTimeErrorIsReportedAndTheRequestsSoFarStand) {
    auto& rec = Record(true);
    GameState.ip = 0;  // no pitcher: his game line cannot be read
    GameState.Inning = 7;
    GameState.Outs = 1;
    Bases(0, 0, 3);
    Lead(0);
    Moves m = Run();
    EXPECT_TRUE(StrategyFlags.InfieldInCalled);
    EXPECT_FALSE(StrategyFlags.VisitMoundCalled);
    EXPECT_EQ(m.substitute, 0);
    EXPECT_EQ(m.reliever, 0);
    EXPECT_EQ(plat::Con().RowText(10).substr(9, 18), "ERROR in Manage  9");
    EXPECT_EQ(RTrim(plat::Con().RowText(11).substr(9)), "12567");
    EXPECT_EQ(RTrim(plat::Con().RowText(12).substr(9)), "Av: 9 i: 5 it: 1 id: 2 ip: 0 Cole, Ray");
    (void)rec;
}

// ---- the ratings -------------------------------------------------------------------

TEST_F(FieldTest, BatterValueIsOnBasePlusSluggingDiscountedForOveruse) {
    EXPECT_NEAR(BatterValue(RosterSlot(4), 1), 225.0f / 590 + 279.0f / 520, 1e-6);  // Dunn
    EXPECT_EQ(BatterValue(RosterSlot(25), 1), 0.0f);                                // an empty slot

    // In a schedule run with statistics, a player far past his season's at-bats
    // is worth proportionally less.
    const float full = BatterValue(RosterSlot(4), 1);
    ConfigSettings.BatterOveruse = true;
    RunOptions.StatFile = "LEAGUE";
    RunOptions.ScheduleFile = "SEASON.SCH";
    RunOptions.PerformanceFocusing = "Y";
    const int32_t no = Roster.SlotPlayerNo(4, 1);
    SimLine.SimAtBats(no, 1) = 650;
    EXPECT_NEAR(BatterValue(RosterSlot(4), 1), full * 520 / 650, 1e-5);
    SimLine.SimAtBats(no, 1) = 598;  // not above 1.15 x 520
    EXPECT_EQ(BatterValue(RosterSlot(4), 1), full);
    SimLine.SimAtBats(no, 1) = 650;
    RunOptions.ScheduleFile.clear();
    EXPECT_EQ(BatterValue(RosterSlot(4), 1), full);

    // Without performance focusing the batting statistics count.
    RunOptions.ScheduleFile = "SEASON.SCH";
    RunOptions.PerformanceFocusing = "N";
    EXPECT_EQ(BatterValue(RosterSlot(4), 1), full);  // no record: no discount
    BattingStatTable.Dimension(4);
    BatterStatRecord rec;
    SetPlayerKey(rec, StatRecordKey(1, Roster.PlayerName(4, 1)), 'L');
    rec.AtBats = 1040;
    BattingStatTable[1] = rec;
    SetPlayerKey(BattingStatTable[2], SentinelKey, ' ');
    BattingStatTable.SetRecordCount(2);
    EXPECT_NEAR(BatterValue(RosterSlot(4), 1), full / 2, 1e-5);
    ConfigSettings.BatterOveruse = false;
    EXPECT_EQ(BatterValue(RosterSlot(4), 1), full);
}

TEST_F(FieldTest, MaxPitcherSavesLooksAtTheWholeStaff) {
    EXPECT_EQ(MaxPitcherSaves(1), 20);  // Mays
    Roster.SeasonCaughtStealing(14, 1) = 0;
    EXPECT_EQ(MaxPitcherSaves(1), 5);
    for (int32_t s = 10; s <= 19; ++s) Roster.SeasonCaughtStealing(s, 1) = 0;
    Roster.SeasonCaughtStealing(20, 1) = 30;  // a bench player's caught stealing are no saves
    EXPECT_EQ(MaxPitcherSaves(1), 0);
}

}  // namespace
