#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "managers/manage_fixture.h"

using namespace bb;
using managetest::ManageTest;
using managetest::Moves;

namespace {

// Only the batting team (the visitors) is the computer's; Irwin pitches for
// the home team (right-handed).
class BatTest : public ManageTest {
protected:
    void SetUp() override {
        ManageTest::SetUp();
        BatOnly();
        LineScore.TeamHits[2] = 3;
    }
    // The batting team's margin.
    static void Margin(int32_t m) {
        LineScore.TeamRuns[1] = 5 + m;
        LineScore.TeamRuns[2] = 5;
    }
    // The pitcher (slot 9) at bat.
    static void PitcherUp() { GameState.BattingSlot = 9; }
};

// ---- pinch hitters ------------------------------------------------------------------

TEST_F(BatTest, NoPinchHitterForANoHitterOrWithoutRelievers) {
    PitcherUp();
    GameState.Inning = 9;
    Margin(-5);
    GamePitchingLine.PitchCount[1] = 140;  // long past his limit
    SetValue(20, 1, 1.5f);                 // and a great bat on the bench
    LineScore.TeamHits[2] = 0;
    Moves m = Run({0.9f, 0.9f});  // the sacrifice and squeeze draws
    EXPECT_FALSE(StrategyFlags.PinchHitCalled);
    EXPECT_EQ(m.substitute, 0);
    EXPECT_TRUE(ManagerTally.ManageHalfFlag[1]);  // the pitcher bats for himself

    StrategyFlags = {};
    LineScore.TeamHits[2] = 4;
    for (int32_t s = 11; s <= 19; ++s) Roster.OutOfGame(s, 1) = true;
    Run({0.9f, 0.9f});
    EXPECT_FALSE(StrategyFlags.PinchHitCalled);

    // With a reliever left he goes.
    StrategyFlags = {};
    Roster.OutOfGame(19, 1) = false;
    m = Run({0.0f});
    EXPECT_TRUE(StrategyFlags.PinchHitCalled);
    EXPECT_EQ(m.substitute, 20);
}

TEST_F(BatTest, ATiredPitcherIsHitForByTheBestRatedBenchPlayer) {
    // Irwin lasts 114 pitches. Ratings against a right-hander: Todd .80
    // (left-handed, used to the bench), Upton .75, Stone .65, Ashby D .65, Vance .07.
    PitcherUp();
    GameState.Inning = 3;
    Margin(-1);
    GamePitchingLine.PitchCount[1] = 108;
    struct Case {
        float draw;
        char hand;
        int32_t substitute;
    };
    const Case cases[] = {
        {0.69f, 'R', 21},
        {0.70f, 'R', 22},
        {0.84f, 'R', 22},
        {0.85f, 'R', 20},
        {0.99f, 'R', 20},
        // Against a left-hander Todd (left) drops behind Upton, Stone and Ashby D.
        {0.69f, 'L', 22},
        {0.70f, 'L', 20},
        {0.85f, 'L', 24},
    };
    for (const Case& c : cases) {
        StrategyFlags = {};
        EngineDiagnostics = {};
        Roster.BatsThrows(10, 2) = c.hand;
        Moves m = Run({c.draw});
        EXPECT_TRUE(StrategyFlags.PinchHitCalled);
        EXPECT_EQ(m.substitute, c.substitute) << c.draw << " " << c.hand;
        EXPECT_EQ(m.runner, 0);
        EXPECT_EQ(EngineDiagnostics.DiagPinchHits, 1);
        EXPECT_EQ(EngineDiagnostics.PitchChangeReasons[8], 1);
        EXPECT_FALSE(ManagerTally.ManageHalfFlag[1]);
    }
    // One pitch fewer and he bats (and the inning is too early for a pinch hitter anyway).
    StrategyFlags = {};
    GamePitchingLine.PitchCount[1] = 107;
    Run({0.9f, 0.9f});
    EXPECT_FALSE(StrategyFlags.PinchHitCalled);
    EXPECT_TRUE(ManagerTally.ManageHalfFlag[1]);
}

TEST_F(BatTest, APitcherWithAShutoutAndTheLeadStaysIn) {
    PitcherUp();
    GameState.Inning = 3;
    GamePitchingLine.PitchCount[1] = 108;
    LineScore.TeamRuns[1] = 2;
    LineScore.TeamRuns[2] = 0;
    Run({0.9f, 0.9f});
    EXPECT_FALSE(StrategyFlags.PinchHitCalled);
    EXPECT_TRUE(ManagerTally.ManageHalfFlag[1]);
    // After nine innings, no more.
    GamePitchingLine.GameOuts(10, 1) = 27;
    Run({0.0f});
    EXPECT_TRUE(StrategyFlags.PinchHitCalled);
}

TEST_F(BatTest, TheStarterIsSometimesHitForTwoInningsFromTheEnd) {
    // 3.1 games per start: the early hook about 46% of the time in the 7th.
    PitcherUp();
    GameState.Inning = 7;
    Margin(0);
    Moves m = Run({0.40f, 0.99f});  // hooked; then the third-rated candidate
    EXPECT_TRUE(StrategyFlags.PinchHitCalled);
    EXPECT_EQ(m.substitute, 20);
    EXPECT_EQ(EngineDiagnostics.PitchChangeReasons[6], 1);
    EXPECT_EQ(EngineDiagnostics.PitchChangeReasons[8], 1);

    StrategyFlags = {};
    EngineDiagnostics = {};
    Run({0.50f, 0.9f, 0.9f});  // not hooked; tied in the 7th is not late enough
    EXPECT_FALSE(StrategyFlags.PinchHitCalled);
    EXPECT_EQ(EngineDiagnostics.PitchChangeReasons[6], 0);
}

TEST_F(BatTest, ThePitcherIsHitForWhenTheCloserWillComeIn) {
    PitcherUp();
    GameState.Inning = 8;
    GamePitchingLine.GameOuts(10, 1) = 21;
    LineScore.TeamRuns[1] = 3;
    LineScore.TeamRuns[2] = 1;
    Moves m = Run({0.0f});
    EXPECT_TRUE(StrategyFlags.PinchHitCalled);
    EXPECT_EQ(m.substitute, 21);
    EXPECT_EQ(EngineDiagnostics.PitchChangeReasons[7], 1);

    // Not with a lead of four, nor when the closer has been used.
    StrategyFlags = {};
    LineScore.TeamRuns[1] = 5;
    Run({0.9f, 0.9f});
    EXPECT_FALSE(StrategyFlags.PinchHitCalled);
    LineScore.TeamRuns[1] = 3;
    BullpenGame.CloserUsed[1] = true;
    Run({0.9f, 0.9f});
    EXPECT_FALSE(StrategyFlags.PinchHitCalled);
}

TEST_F(BatTest, WhenThePinchHitWindowOpens) {
    // A bench bat far better than the pitcher is sent whenever candidates are rated.
    SetValue(20, 1, 1.5f);
    PitcherUp();
    struct Case {
        float gamesPerStart;
        int inning, deficit, outs, first, second;
        bool rated;
    };
    const Case cases[] = {
        {3.0f, 8, 0, 0, 0, 0, true},  {3.0f, 7, 0, 0, 0, 0, false},
        {3.0f, 7, 1, 0, 0, 0, true},  {3.0f, 7, 0, 1, 0, 2, true},  // a lone runner in scoring position counts two
        {3.0f, 7, 0, 1, 1, 0, false},                               // on first, one
        {3.0f, 7, 0, 1, 1, 2, true},  {3.0f, 12, 0, 0, 0, 0, true},
        {2.0f, 5, 5, 0, 0, 0, false},  // a staff of starters: not before the 6th
        {2.0f, 6, 1, 0, 0, 0, false}, {2.0f, 6, 2, 0, 0, 0, true},
        {1.5f, 6, 5, 0, 0, 0, false}, {1.5f, 7, 1, 0, 0, 0, false},
        {1.5f, 7, 2, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        StrategyFlags = {};
        TeamInfo.StaffGamesPerStart[1] = c.gamesPerStart;
        GameState.Inning = c.inning;
        GameState.Outs = c.outs;
        Bases(c.first, c.second, 0);
        Margin(-c.deficit);
        // The early hook in the 7th is kept away; the rest are free.
        RunAny(c.inning == 7 ? std::vector<float>{0.99f, 0.0f} : std::vector<float>{0.0f});
        EXPECT_EQ(StrategyFlags.PinchHitCalled, c.rated)
            << c.gamesPerStart << " " << c.inning << " " << c.deficit << " " << c.outs;
    }
}

TEST_F(BatTest, AFielderIsHitForOnlyByAClearlyBetterBatWhoCanPlayHisPosition) {
    // Hall (.693) catches; of the bench only Stone can catch.
    GameState.BattingSlot = 8;
    GameState.Inning = 9;
    Margin(0);
    SetValue(20, 1, 0.880f);
    Moves m = Run({0.99f});
    EXPECT_TRUE(StrategyFlags.PinchHitCalled);
    EXPECT_EQ(m.substitute, 20);  // the one candidate, whatever the draw
    EXPECT_EQ(EngineDiagnostics.PitchChangeReasons[8], 0);

    StrategyFlags = {};
    SetValue(20, 1, 0.870f);
    Run({0.9f, 0.9f});
    EXPECT_FALSE(StrategyFlags.PinchHitCalled);

    // Too early in the game for a pinch hitter at all.
    StrategyFlags = {};
    SetValue(20, 1, 1.5f);
    GameState.Inning = 5;
    Run({0.9f, 0.9f});
    EXPECT_FALSE(StrategyFlags.PinchHitCalled);

    // Gray (3B): Upton lists short and second only, but without games at his
    // first position his own position decides.
    GameState.Inning = 9;
    GameState.BattingSlot = 7;
    SetValue(22, 1, 1.5f);
    Run({0.9f, 0.9f});
    EXPECT_FALSE(StrategyFlags.PinchHitCalled);
    Roster.GamesAtPosition(22, 1)[1] = 0;
    m = Run({0.9f});
    EXPECT_TRUE(StrategyFlags.PinchHitCalled);
    EXPECT_EQ(m.substitute, 22);
}

TEST_F(BatTest, BenchPlayersWhoCannotComeInAreNotCandidates) {
    PitcherUp();
    GameState.Inning = 3;
    GamePitchingLine.PitchCount[1] = 108;     // forced: every candidate would do
    Roster.OutOfGame(21, 1) = true;           // left the game
    Roster.SlotPlayerNo(22, 1) = 15;          // loaded as a pitcher
    Roster.PlayerName(23, 1) = "!";           // no player
    Roster.PlayerName(24, 1) = "Irwin, Lee";  // pitched today
    Moves m = Run({0.99f});
    EXPECT_TRUE(StrategyFlags.PinchHitCalled);
    EXPECT_EQ(m.substitute, 20);

    // Stone gone as well: nobody.
    StrategyFlags = {};
    Roster.OutOfGame(20, 1) = true;
    Run({0.9f, 0.9f});
    EXPECT_FALSE(StrategyFlags.PinchHitCalled);
}

TEST_F(BatTest, ThePitcherWhoAlsoHitsIsKeptWhenHeIsTheLastReliever) {
    // Todd also pitches (slot 11); every other reliever is used up.
    TeamInfo.PitcherAlsoBatter[1] = true;
    Roster.PlayerName(11, 1) = "Todd, Vic";
    for (int32_t s = 12; s <= 19; ++s) Roster.OutOfGame(s, 1) = true;
    GameState.BattingSlot = 6;  // Ford (RF): only Todd plays right
    GameState.Inning = 9;
    Margin(0);
    SetValue(21, 1, 1.5f);
    Run({0.9f, 0.9f});
    EXPECT_FALSE(StrategyFlags.PinchHitCalled);

    // With another arm in the bullpen he may hit.
    Roster.OutOfGame(12, 1) = false;
    Moves m = Run({0.9f});
    EXPECT_TRUE(StrategyFlags.PinchHitCalled);
    EXPECT_EQ(m.substitute, 21);
}

TEST_F(BatTest, OnlyTheFirstFifteenBenchPlayersAreRated) {
    // Slots 25 to 40 hold sixteen more bench players; the last is the best.
    for (int32_t s = 25; s <= 40; ++s) {
        Roster.PlayerName(s, 1) = "Extra" + std::to_string(s) + ", X";
        Roster.SlotPlayerNo(s, 1) = s;
        Roster.LineupPosition(s, 1) = 7;
        Roster.BatsThrows(s, 1) = 'R';
        SetValue(s, 1, 0.5f);
    }
    for (int32_t s = 20; s <= 24; ++s) Roster.OutOfGame(s, 1) = true;
    SetValue(25, 1, 0.6f);
    SetValue(40, 1, 1.9f);
    PitcherUp();
    GameState.Inning = 3;
    GamePitchingLine.PitchCount[1] = 108;
    Moves m = Run({0.0f});
    EXPECT_EQ(m.substitute, 25);
    // Sent all the same: he is better than the pitcher by a wide margin.
    Roster.OutOfGame(25, 1) = true;
    m = Run({0.0f});
    EXPECT_EQ(m.substitute, 40);
}

// ---- bunts and squeezes --------------------------------------------------------------

TEST_F(BatTest, SacrificeAndSqueeze) {
    for (int32_t s = 20; s <= 24; ++s) Roster.OutOfGame(s, 1) = true;  // no pinch hitters
    struct Case {
        int batter, inning, outs, margin, first, second, third;
        std::vector<float> draws;
        bool bunt;
    };
    const Case cases[] = {
        // The pitcher bunts a runner over unless two are out or it is late and the team is well behind.
        {9, 5, 1, 0, 1, 0, 0, {0.79f}, true},
        {9, 5, 1, 0, 1, 2, 0, {0.79f}, true},
        {9, 5, 2, 0, 1, 0, 0, {0.0f, 0.0f}, false},
        {9, 8, 1, -2, 1, 0, 0, {0.0f, 0.0f}, false},
        {9, 8, 1, -1, 1, 0, 0, {0.0f}, true},
        // ... or squeezes a run home.
        {9, 5, 1, 0, 1, 0, 3, {0.0f, 0.24f}, true},
        // Cole (8 home runs): a sacrifice with nobody out late in a close game.
        {3, 7, 0, 1, 1, 0, 0, {0.69f}, true},
        {3, 7, 0, 1, 1, 0, 0, {0.71f, 0.0f, 0.99f}, false},
        {3, 6, 0, 0, 1, 0, 0, {0.0f, 0.0f, 0.99f}, false},
        {3, 7, 0, -2, 1, 0, 0, {0.0f, 0.0f}, false},
        {3, 7, 1, 0, 1, 0, 0, {0.0f, 0.0f, 0.99f}, false},
        {1, 7, 0, 0, 1, 0, 0, {0.0f, 0.0f, 0.99f}, false},  // Ashby C hits 20 home runs
        // The squeeze with one out, a runner on third and second open.
        {3, 3, 1, -1, 0, 0, 3, {0.9f, 0.24f}, true},
        {3, 3, 1, -1, 0, 0, 3, {0.9f, 0.26f}, false},
        {3, 3, 1, 1, 1, 0, 3, {0.9f, 0.0f}, true},
        {3, 3, 0, 0, 0, 0, 3, {0.9f, 0.0f}, false},
        {3, 3, 1, 2, 0, 0, 3, {0.9f, 0.0f}, false},
        {3, 3, 1, 0, 0, 2, 3, {0.9f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        StrategyFlags = {};
        GameState.BattingSlot = c.batter;
        GameState.Inning = c.inning;
        GameState.Outs = c.outs;
        Bases(c.first, c.second, c.third);
        Margin(c.margin);
        RunAny(c.draws);
        EXPECT_EQ(StrategyFlags.BuntCalled, c.bunt) << c.batter << " " << c.inning << " " << c.outs << " " << c.margin;
        if (c.bunt) {
            EXPECT_FALSE(StrategyFlags.StealCalled);
            EXPECT_FALSE(StrategyFlags.HitAndRunCalled);
        }
    }
}

TEST_F(BatTest, APinchHitterInThePitchersPlaceDoesNotBunt) {
    Roster.PlayerName(9, 1) = "Stone, Max";
    GameState.BattingSlot = 9;
    GameState.Inning = 3;
    Bases(1, 0, 0);
    Margin(0);
    RunAny({0.0f});  // the first draw is the steal's
    EXPECT_FALSE(StrategyFlags.BuntCalled);
    EXPECT_TRUE(StrategyFlags.StealCalled);
}

// ---- steals and the hit-and-run -----------------------------------------------------------

class RunGameTest : public BatTest {
protected:
    void SetUp() override {
        BatTest::SetUp();
        GameState.BattingSlot = 3;  // Cole
        GameState.Inning = 3;
        Margin(0);
    }
    // The sacrifice and squeeze draws that do not fire, then these.
    static void RunAfterBunt(std::vector<float> draws) {
        draws.insert(draws.begin(), {0.99f, 0.99f});
        RunAny(draws);
    }
};

TEST_F(RunGameTest, StealChanceFromTheRunnersRecord) {
    // Ashby C on first: 28 attempts in 60 walks and 100 singles, .175, times
    // 1.1 against a right-hander.
    struct Case {
        int speed, steals, caught, hits, homeRuns, walks, first, second, outs, inning;
        char hand;
        float threshold;
    };
    const Case cases[] = {
        {6, 20, 8, 150, 20, 60, 1, 0, 0, 3, 'R', 0.1925f},
        {6, 20, 8, 150, 20, 60, 1, 0, 1, 3, 'l', 0.07f},   // a left-hander holds runners
        {6, 20, 0, 150, 20, 60, 1, 0, 0, 3, 'R', 0.176f},  // never caught: by speed
        {9, 20, 0, 150, 20, 60, 1, 0, 0, 3, 'R', 0.462f},
        {14, 20, 0, 150, 20, 60, 1, 0, 0, 3, 'R', 0.462f},  // as fast as the table goes
        {0, 20, 0, 150, 20, 60, 1, 0, 0, 3, 'R', 0.011f},
        {8, 20, 8, 150, 20, 60, 1, 0, 0, 3, 'R', 0.21175f},
        {9, 20, 8, 150, 20, 60, 1, 0, 0, 3, 'R', 0.221375f},
        {11, 20, 8, 150, 20, 60, 1, 0, 0, 3, 'R', 0.221375f},
        {6, 40, 8, 150, 20, 60, 1, 0, 0, 8, 'R', 0.495f},  // .33 x 1.1, late and close: x 1.5
        // Baker stealing third with one out: 15 in 147, times .2 against a right-hander.
        {5, 10, 5, 140, 5, 40, 0, 2, 1, 3, 'R', 0.020408f},
        {5, 10, 5, 140, 5, 40, 1, 2, 1, 3, 'L', 0.081633f},
        // More extra-base hits than hits: one time on base.
        {5, 1, 1, 2, 3, 0, 1, 0, 0, 3, 'R', 2.2f},
    };
    for (const Case& c : cases) {
        for (float margin : {-0.0005f, 0.0005f}) {
            // A chance of one or more: the highest draw steals.
            const float draw = c.threshold < 1 ? c.threshold + margin : 0.99f;
            const bool steals = c.threshold < 1 ? margin < 0 : true;
            StrategyFlags = {};
            GameState.Inning = c.inning;
            GameState.Outs = c.outs;
            Bases(c.first, c.second, 0);
            const int32_t runner = c.second ? 2 : 1;
            auto& r = Roster;
            r.Speed(runner, 1) = c.speed;
            r.SeasonSteals(runner, 1) = c.steals;
            r.SeasonCaughtStealing(runner, 1) = c.caught;
            r.SeasonHits(runner, 1) = c.hits;
            r.SeasonHomeRuns(runner, 1) = c.homeRuns;
            r.SeasonWalks(runner, 1) = c.walks;
            if (c.hits < c.homeRuns) r.SeasonDoubles(runner, 1) = r.SeasonTriples(runner, 1) = 0;
            r.BatsThrows(10, 2) = c.hand;
            RunAfterBunt({draw, 0.0f, 0.99f});
            EXPECT_EQ(StrategyFlags.StealCalled, steals) << c.speed << " " << c.caught << " " << c.threshold;
        }
    }
    // Only walks plus singles: one single made of nothing counts as one.
    Roster.SeasonHits(1, 1) = 5;
    Roster.SeasonHomeRuns(1, 1) = 5;
    Roster.SeasonDoubles(1, 1) = Roster.SeasonTriples(1, 1) = Roster.SeasonWalks(1, 1) = 0;
    Roster.SeasonSteals(1, 1) = 0;
    Roster.SeasonCaughtStealing(1, 1) = 1;
    Roster.BatsThrows(10, 2) = 'R';
    Bases(1, 0, 0);
    StrategyFlags = {};
    RunAfterBunt({0.99f});
    EXPECT_TRUE(StrategyFlags.StealCalled);
}

TEST_F(RunGameTest, APitcherOnBaseRunsLess) {
    // Irwin (slot 9) on first after a hit: .16 x .33 x 1.1 by his speed 6.
    Roster.Speed(9, 1) = 6;
    Roster.SeasonCaughtStealing(9, 1) = 0;
    GameState.BattingSlot = 1;
    Bases(9, 0, 0);
    Roster.SeasonHomeRuns(1, 1) = 10;
    RunAfterBunt({0.0580f});
    EXPECT_TRUE(StrategyFlags.StealCalled);
    EXPECT_EQ(EngineDiagnostics.DiagStealAttemptsP, 1);
    StrategyFlags = {};
    RunAfterBunt({0.0581f, 0.99f, 0.99f});
    EXPECT_FALSE(StrategyFlags.StealCalled);
    EXPECT_EQ(EngineDiagnostics.DiagStealAttemptsP, 1);
}

TEST_F(RunGameTest, SituationsWithoutASteal) {
    // The runners would always go, and every batter would hit and run
    // (contact 1.0), on any draw: these situations hold them.
    Roster.SeasonSteals(1, 1) = Roster.SeasonSteals(2, 1) = 200;
    for (int32_t s : {3, 8, 9}) Roster.SeasonStrikeouts(s, 1) = Roster.SeasonHomeRuns(s, 1) = 0;
    struct Case {
        int batter, inning, outs, margin, first, second, third;
        bool hitAndRun;  // the hit-and-run is still looked at, and called
    };
    const Case cases[] = {
        {3, 3, 0, 0, 0, 0, 0, false},  {3, 3, 1, 0, 0, 0, 3, false},  // nobody to steal
        {3, 3, 1, 0, 0, 2, 3, false},  {3, 3, 1, 0, 1, 2, 3, false},
        {3, 3, 0, 0, 1, 2, 0, true},    // third is stolen only with one out
        {3, 3, 2, 0, 0, 2, 0, false},   // ... and the hit-and-run needs a runner on first
        {3, 8, 1, 0, 0, 2, 0, false},   // tied late
        {3, 3, 0, -3, 1, 0, 0, false},  // too far behind
        {3, 3, 0, 5, 1, 0, 0, false},   // too far ahead
        {3, 8, 0, -2, 1, 0, 0, false},  // behind late
        {9, 3, 0, 0, 1, 0, 0, false},   // the pitcher bats, nobody out
        {8, 3, 1, 0, 1, 0, 0, false},   // he bats next, early
    };
    for (const Case& c : cases) {
        StrategyFlags = {};
        GameState.BattingSlot = c.batter;
        GameState.Inning = c.inning;
        GameState.Outs = c.outs;
        Bases(c.first, c.second, c.third);
        Margin(c.margin);
        RunAny(std::vector<float>(8, 0.99f));
        EXPECT_FALSE(StrategyFlags.BuntCalled);
        EXPECT_FALSE(StrategyFlags.StealCalled) << c.batter << " " << c.inning << " " << c.outs << " " << c.margin;
        EXPECT_EQ(StrategyFlags.HitAndRunCalled, c.hitAndRun)
            << c.batter << " " << c.inning << " " << c.outs << " " << c.margin;
    }
    // The same draws with a runner on first early in a tie: he goes.
    StrategyFlags = {};
    GameState.BattingSlot = 3;
    GameState.Inning = 3;
    GameState.Outs = 0;
    Bases(1, 0, 0);
    Margin(0);
    RunAny(std::vector<float>(8, 0.99f));
    EXPECT_TRUE(StrategyFlags.StealCalled);
    EXPECT_FALSE(StrategyFlags.HitAndRunCalled);
}

TEST_F(RunGameTest, HitAndRunByTheBattersContact) {
    // Ashby C (speed 6) on first; the steal draw fails first.
    struct Case {
        int strikeouts;  // of 100 at-bats: contact 1 - k / 100
        std::string year;
        float draw;
        bool called;
    };
    const Case cases[] = {
        {5, "1954", 0.66f, true},
        {5, "1954", 0.64f, false},
        {15, "1954", 0.81f, true},
        {15, "1954", 0.79f, false},
        {25, "1954", 0.91f, true},
        {25, "1954", 0.89f, false},
        {35, "1954", 0.99f, false},
        // Before 1920 only good contact hitters, and less often.
        {5, "1915", 0.79f, false},
        {5, "1915", 0.81f, true},
        {15, "1915", 0.94f, false},
        {15, "1915", 0.96f, true},
        {25, "1915", 0.999f, false},
    };
    for (const Case& c : cases) {
        StrategyFlags = {};
        auto& r = Roster;
        r.SeasonAtBats(3, 1) = 100;
        r.SeasonHomeRuns(3, 1) = 0;
        r.SeasonStrikeouts(3, 1) = c.strikeouts;
        TeamInfo.TeamYear[1] = c.year;
        Bases(1, 0, 0);
        RunAfterBunt({0.99f, c.draw});
        EXPECT_FALSE(StrategyFlags.StealCalled);
        EXPECT_EQ(StrategyFlags.HitAndRunCalled, c.called) << c.strikeouts << " " << c.year << " " << c.draw;
    }
}

TEST_F(RunGameTest, NoHitAndRunForASlowRunnerOrABatterWithoutAtBats) {
    Roster.SeasonStrikeouts(3, 1) = 0;
    Roster.SeasonHomeRuns(3, 1) = 0;
    Bases(1, 0, 0);
    Roster.Speed(1, 1) = 3;
    RunAfterBunt({0.99f, 0.99f});
    EXPECT_FALSE(StrategyFlags.HitAndRunCalled);
    Roster.Speed(1, 1) = 4;
    Roster.SeasonAtBats(3, 1) = 0;
    RunAfterBunt({0.99f, 0.99f});
    EXPECT_FALSE(StrategyFlags.HitAndRunCalled);
    // Two outs, or a runner on third: no hit-and-run.
    Roster.SeasonAtBats(3, 1) = 100;
    GameState.Outs = 2;
    RunAfterBunt({0.99f, 0.99f});
    EXPECT_FALSE(StrategyFlags.HitAndRunCalled);
    GameState.Outs = 1;
    Bases(1, 0, 3);
    RunAfterBunt({0.99f, 0.99f});
    EXPECT_FALSE(StrategyFlags.HitAndRunCalled);
    Bases(1, 0, 0);
    RunAfterBunt({0.99f, 0.99f});
    EXPECT_TRUE(StrategyFlags.HitAndRunCalled);
}

// ---- pinch runners -------------------------------------------------------------------

TEST_F(RunGameTest, AFastPinchRunnerLateInACloseGame) {
    // Baker (SS, speed 5) on second, Ashby C on first, two outs: no steal or
    // hit-and-run. Upton lists short.
    GameState.Inning = 8;
    GameState.Outs = 2;
    Bases(1, 2, 0);
    Roster.Speed(22, 1) = 8;
    Moves m = Run({0.99f, 0.99f, 0.79f});
    EXPECT_TRUE(StrategyFlags.PinchRunCalled);
    EXPECT_EQ(m.substitute, 22);
    EXPECT_EQ(m.runner, 2);  // the runner on second is replaced

    StrategyFlags = {};
    m = Run({0.99f, 0.99f, 0.80f});
    EXPECT_FALSE(StrategyFlags.PinchRunCalled);
    EXPECT_EQ(m.substitute, 0);

    // Not fast enough by three.
    StrategyFlags = {};
    Roster.Speed(22, 1) = 7;
    Run({0.99f, 0.99f, 0.0f});
    EXPECT_FALSE(StrategyFlags.PinchRunCalled);

    // Of two as fast, the first on the bench; a faster one first of all.
    Roster.Speed(22, 1) = 9;
    Roster.PositionList(21, 1)[2] = 6;
    Roster.Speed(21, 1) = 9;
    m = Run({0.99f, 0.99f, 0.0f});
    EXPECT_EQ(m.substitute, 21);
    Roster.Speed(22, 1) = 10;
    m = Run({0.99f, 0.99f, 0.0f});
    EXPECT_EQ(m.substitute, 22);
    // A player who has left the game does not come back.
    Roster.OutOfGame(22, 1) = true;
    m = Run({0.99f, 0.99f, 0.0f});
    EXPECT_EQ(m.substitute, 21);
}

TEST_F(RunGameTest, NoPinchRunnerEarlyOrInALopsidedGameOrForThePitcher) {
    Roster.Speed(22, 1) = 9;
    Roster.Speed(24, 1) = 9;
    Roster.PositionList(24, 1)[3] = 1;  // Ashby D could run for a pitcher
    GameState.Outs = 2;
    Bases(0, 2, 0);
    GameState.Inning = 6;
    Run({0.99f, 0.99f});
    EXPECT_FALSE(StrategyFlags.PinchRunCalled);
    GameState.Inning = 9;
    Margin(3);
    Run({0.99f, 0.99f});
    EXPECT_FALSE(StrategyFlags.PinchRunCalled);
    Margin(-2);
    Moves m = Run({0.99f, 0.99f, 0.0f});
    EXPECT_TRUE(StrategyFlags.PinchRunCalled);
    EXPECT_EQ(m.substitute, 22);
    // Irwin on second: a pitcher is not run for.
    StrategyFlags = {};
    Bases(0, 9, 0);
    GameState.BattingSlot = 1;
    Run({0.99f, 0.99f});
    EXPECT_FALSE(StrategyFlags.PinchRunCalled);
}

TEST_F(RunGameTest, HitAndRunAndPinchRunnerTogether) {
    GameState.Inning = 9;
    Bases(1, 0, 0);  // Ashby C (CF, speed 6)
    Roster.SeasonStrikeouts(3, 1) = 0;
    Roster.SeasonHomeRuns(3, 1) = 0;
    Roster.PositionList(21, 1)[2] = 8;
    Roster.Speed(21, 1) = 9;
    Moves m = Run({0.99f, 0.99f, 0.99f, 0.99f, 0.0f});
    EXPECT_TRUE(StrategyFlags.HitAndRunCalled);
    EXPECT_TRUE(StrategyFlags.PinchRunCalled);
    EXPECT_EQ(m.substitute, 21);
    EXPECT_EQ(m.runner, 1);
}

}  // namespace
