/*
 * Checks the resets that run between innings, half innings, batters and events. They work on
 * global records, so each test fills those with leftovers, calls one reset, and looks both at what
 * was cleared and at what had to survive. GameState.it picks the team at bat, 1 for the visitors
 * and 2 for the home side, and a pickoff throw is the case in which some requests are carried
 * over.
 */
#include "shared/game_reset.h"

#include <gtest/gtest.h>

#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"

using namespace bb;

class GameResetTest : public ::testing::Test {
protected:
    // The records are global and would carry values from one test to the next. ManagerTally is not
    // among those emptied here, so a test that reads it must set it first.
    void SetUp() override {
        GameState = {};
        TeamState = {};
        PlayState = {};
        StrategyFlags = {};
        GameLoop = {};
        LineScore = {};
        Roster.SlotPlayerNo.Clear();
    }
};

// Ten columns serve innings 1 to 50 in turn, so 11 shares column 1 with inning 1. From 51 on the
// column stays at 1, as 77 shows.
TEST_F(GameResetTest, InningColumnRepeatsByTensUntilFifty) {
    const std::pair<int32_t, int32_t> cases[] = {{1, 1},   {9, 9},  {10, 10}, {11, 1}, {12, 2},  {20, 10}, {21, 1},
                                                 {30, 10}, {31, 1}, {40, 10}, {41, 1}, {50, 10}, {51, 1},  {77, 1}};
    for (auto [inning, column] : cases) EXPECT_EQ(InningColumnOf(inning), column) << inning;
}

TEST_F(GameResetTest, ScoreboardEmptiedOnceAtTheTopOfEachBlock) {
    // A run left in column 10 from the previous block shows that the whole row is emptied, not
    // just the column about to be used.
    LineScore.ScoreboardRuns(1, 10) = 2;
    GameState.Inning = 11;
    GameState.it = 1;
    SetInningColumn();
    EXPECT_EQ(GameState.InningColumn, 1);
    EXPECT_EQ(LineScore.ScoreboardRuns(1, 10), 0);

    // The visitors score in the top of the 11th; the bottom half keeps it.
    LineScore.ScoreboardRuns(1, 1) = 3;
    GameState.it = 2;
    SetInningColumn();
    EXPECT_EQ(LineScore.ScoreboardRuns(1, 1), 3);

    // The 12th is inside the block that began with the 11th, so the visitors' 3 runs in column 1
    // stay.
    GameState.Inning = 12;
    GameState.it = 1;
    SetInningColumn();
    EXPECT_EQ(GameState.InningColumn, 2);
    EXPECT_EQ(LineScore.ScoreboardRuns(1, 1), 3);
}

TEST_F(GameResetTest, HalfInningClearsTheTalliesOfTheHalf) {
    GameStateRecord& g = GameState;
    g.it = 2;
    g.Outs = 3;
    g.RunnerOnFirst = 4;
    g.RunnerOnSecond = 5;
    g.RunnerOnThird = 6;
    g.HalfRuns = g.HalfHits = g.HalfErrors = g.HalfAdvanceErrors = g.HalfLOB = 2;
    g.PitchOutCount = 1;
    GameLoop.WildPitchBalls = 2;
    GameLoop.AfterPickoffThrow = true;
    PlayState.PlateAppearanceVoided = true;
    ManagerTally.ManageHalfFlag[1] = true;
    ManagerTally.ManageHalfFlag[2] = true;
    ResetHalfInning();
    // One sum can stand for several fields because each was set above zero: any field left alone
    // makes it nonzero.
    EXPECT_EQ(g.Outs + g.RunnerOnFirst + g.RunnerOnSecond + g.RunnerOnThird, 0);
    EXPECT_EQ(g.HalfRuns + g.HalfHits + g.HalfErrors + g.HalfAdvanceErrors + g.HalfLOB, 0);
    EXPECT_EQ(g.PitchOutCount + GameLoop.WildPitchBalls, 0);
    EXPECT_FALSE(GameLoop.AfterPickoffThrow);
    EXPECT_FALSE(PlayState.PlateAppearanceVoided);
    EXPECT_FALSE(ManagerTally.ManageHalfFlag[2]);
    EXPECT_TRUE(ManagerTally.ManageHalfFlag[1]);  // only the team coming to bat
}

TEST_F(GameResetTest, NewBatterMovesThePointerAndClearsThePlayFlags) {
    GameState.it = 1;
    TeamState.BattingOrderPointer[1] = 9;
    LineScore.TeamRuns[1] = 4;
    PlayState.HomeRunHit = PlayState.ErrorAdvance = PlayState.ReachedOnError = true;
    GameLoop.MoveAnnounced = true;
    StrategyFlags.InfieldInCalled = true;
    ResetNewBatter();
    // The order has nine places, so the pointer goes from 9 back to 1. The second call below moves
    // it on to 2.
    EXPECT_EQ(TeamState.BattingOrderPointer[1], 1);
    EXPECT_EQ(GameState.BattingSlot, 1);
    // The score is noted before the play so that runs can be counted afterwards; here it is the 4
    // from TeamRuns.
    EXPECT_EQ(PlayState.RunsBeforePlay, 4);
    EXPECT_FALSE(PlayState.HomeRunHit || PlayState.ErrorAdvance || PlayState.ReachedOnError);
    EXPECT_FALSE(GameLoop.MoveAnnounced);
    EXPECT_FALSE(StrategyFlags.InfieldInCalled);

    // After a throw to first the infield stays in.
    StrategyFlags.InfieldInCalled = true;
    GameLoop.AfterPickoffThrow = true;
    ResetNewBatter();
    EXPECT_EQ(GameState.BattingSlot, 2);
    EXPECT_TRUE(StrategyFlags.InfieldInCalled);
}

TEST_F(GameResetTest, EventKeepsThePitchRequestsAfterAPickoffThrow) {
    GameState.it = 2;
    GameState.BattingSlot = 3;
    Roster.SlotPlayerNo(3, 2) = 17;
    // Without a throw comes first: it leaves the saved copies false, so finding them true in the
    // second round proves that the call itself wrote them.
    for (bool pickoff : {false, true}) {
        StrategyFlagsRecord& s = StrategyFlags;
        s.PitchOutCalled = s.PitchAroundCalled = s.BuntCalled = s.StealCalled = s.HitAndRunCalled = true;
        s.PinchHitCalled = s.PinchRunCalled = s.VisitMoundCalled = s.IntentionalWalkCalled = true;
        PlayState.RunnerOutPlayer = 5;
        PlayState.PlateAppearanceVoided = true;
        GameLoop.LineupProblem = 1;
        GameLoop.AfterPickoffThrow = pickoff;
        ResetEvent();
        // Found through the roster by batting slot 3 and team 2.
        EXPECT_EQ(GameState.Ref, 17);
        EXPECT_EQ(PlayState.RunnerOutPlayer, 0);
        EXPECT_FALSE(PlayState.PlateAppearanceVoided);
        EXPECT_EQ(GameLoop.LineupProblem, 0);
        EXPECT_FALSE(s.PinchHitCalled || s.PinchRunCalled || s.VisitMoundCalled || s.IntentionalWalkCalled);
        for (bool f : {s.PitchOutCalled, s.PitchAroundCalled, s.BuntCalled, s.StealCalled, s.HitAndRunCalled})
            EXPECT_EQ(f, pickoff);
        // The copies match the requests as they stand after the reset. In the first round the
        // requests were true on entry, yet the copies are false.
        const GameLoopRecord& l = GameLoop;
        for (bool f : {l.SavedPitchOut, l.SavedPitchAround, l.SavedBunt, l.SavedSteal, l.SavedHitAndRun})
            EXPECT_EQ(f, pickoff);
    }
}
