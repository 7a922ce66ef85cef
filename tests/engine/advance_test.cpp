/*
 * Checks how runners move and how their runs are booked. A test sets up the shared game state,
 * puts runners on base and calls Advance with the number of bases for the runners on first, second
 * and third, in that order. It then reads the same globals back: bases, line score, player lines,
 * pitchers of record and queued text. Tests that play several situations call BuildGame between
 * them, so that nothing counted in one reaches the next.
 */
#include "engine/scoring.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/bases.h"
#include "engine_fixture.h"
#include "platform/console.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/play_results.h"

using namespace bb;
using namespace enginetest;

namespace {

class AdvanceTest : public EngineTest {
protected:
    // The home team at bat in the given inning, score visitors - home.
    void HomeBatting(int32_t inning, int32_t visitors, int32_t home) {
        GameState.it = 2;
        GameState.id = 1;
        GameState.Inning = inning;
        // Innings up to the tenth use their own number as the column; later ones get column 1
        // here.
        GameState.InningColumn = inning <= 10 ? inning : 1;
        LineScore.TeamRuns[1] = visitors;
        LineScore.TeamRuns[2] = home;
    }
    // Each base gets a different runner, so Bases() reads "432" before the play and shows
    // afterwards who went where.
    void LoadTheBases() {
        PutOn(Base::First, 4);
        PutOn(Base::Second, 3);
        PutOn(Base::Third, 2);
    }
    std::string Bases() const {
        // One digit for each base from first to third, 0 for an empty one. This stays readable
        // only with runner numbers below 10.
        return std::to_string(GameState.RunnerOnFirst) + std::to_string(GameState.RunnerOnSecond) +
               std::to_string(GameState.RunnerOnThird);
    }
};

}  // namespace

TEST_F(AdvanceTest, WalkOffStopsAfterTheWinningRun) {
    struct {
        const char* name;
        int first, second, third;
        bool homeRun;
        int32_t runs;       // home runs after the call (from 3-3)
        const char* bases;  // first, second, third after the call
    } cases[] = {
        {"forced walk", 1, 1, 1, false, 4, "043"},
        {"two bases each", 2, 2, 1, false, 4, "430"},
        {"home run counts every run", 3, 2, 1, true, 6, "000"},
    };
    // From 3-3 the runner on third makes it 4-3 and ends the game. After the walk the others have
    // moved up one base ("043"). With two bases each, runner 3 would have scored as well, but he
    // and runner 4 are expected to stay where they were ("430"). On a home run all three count: 3
    // + 3 = 6.
    for (auto c : cases) {
        BuildGame();
        HomeBatting(9, 3, 3);
        LoadTheBases();
        PlayState.HomeRunHit = c.homeRun;
        Advance(c.first, c.second, c.third);
        EXPECT_EQ(LineScore.TeamRuns[2], c.runs) << c.name;
        EXPECT_EQ(Bases(), c.bases) << c.name;
        EXPECT_EQ(GameState.HalfRuns, c.runs - 3) << c.name;
    }
}

TEST_F(AdvanceTest, TheVisitorsAreNeverStopped) {
    GameState.Inning = 12;
    LineScore.TeamRuns[1] = 5;
    LoadTheBases();
    // All three runners score, 5 + 3 = 8, where the home team's play would have ended at the
    // winning run.
    Advance(3, 2, 1);
    EXPECT_EQ(LineScore.TeamRuns[1], 8);
    EXPECT_EQ(Bases(), "000");
}

TEST_F(AdvanceTest, AfterTheThirdOutTheRunnerOnThirdIsLeftOnBase) {
    GameState.Outs = 3;
    PutOn(Base::Third, 5);
    PutOn(Base::First, 6);
    // Runner 5 would score from third, but with three outs he counts as left on base. Runner 6
    // still moves from first to second, hence "060".
    Advance(1, 0, 1);
    EXPECT_EQ(LineScore.TeamRuns[1], 0);
    EXPECT_EQ(GameState.HalfLOB, 1);
    EXPECT_EQ(Bases(), "060");
}

TEST_F(AdvanceTest, ScoringCounters) {
    GameState.Inning = 3;
    GameState.InningColumn = 3;
    Bat(7);
    PutOn(Base::Third, 5);
    // One run has to show up in every total: the run goes to runner 5, the RBI to batter 7, and
    // the run allowed and earned run to pitcher 10 of the other team.
    Advance(0, 0, 1);
    EXPECT_EQ(LineScore.TeamRuns[1], 1);
    EXPECT_EQ(LineScore.ScoreboardRuns(1, 3), 1);
    EXPECT_EQ(LineScore.InningRuns(1, 3), 1);
    EXPECT_EQ(GameBattingLine.GameRuns(5, 1), 1);
    EXPECT_EQ(GameBattingLine.GameRBI(7, 1), 1);
    EXPECT_EQ(GamePitchingLine.GameRunsAllowed(10, 2), 1);
    EXPECT_EQ(GamePitchingLine.GameEarnedRuns(10, 2), 1);
    EXPECT_EQ(GameState.HalfRuns, 1);
    EXPECT_EQ(GameState.RunnerOnThird, 0);
}

TEST_F(AdvanceTest, RunsBattedInAndEarnedRuns) {
    struct {
        const char* name;
        bool errorAdvance, noRbi, unearnedRunner;
        int32_t outs, halfErrors, halfAdvanceErrors;
        bool rbi, earned;
    } cases[] = {
        {"clean", false, false, false, 1, 0, 0, true, true},
        {"on an error", true, false, false, 0, 0, 0, false, false},
        {"no RBI on the play", false, true, false, 0, 0, 0, false, true},
        {"runner reached on an error", false, false, true, 0, 0, 0, true, false},
        {"two errors that cost outs, one out", false, false, false, 1, 2, 0, true, false},
        {"two errors that only let runners advance", false, false, false, 1, 2, 2, true, true},
    };
    // The last two cases differ only in the kind of error. One out and two errors that cost outs
    // make three, so the inning should be over and the run is unearned. If both errors only let
    // runners advance, 1 + 2 - 2 leaves one out and the run is earned.
    for (auto c : cases) {
        BuildGame();
        PlayState.ErrorAdvance = c.errorAdvance;
        PlayState.NoRbiOnPlay = c.noRbi;
        GameState.Outs = c.outs;
        GameState.HalfErrors = c.halfErrors;
        GameState.HalfAdvanceErrors = c.halfAdvanceErrors;
        PutOn(Base::Second, 3, c.unearnedRunner);
        GameState.ip = 11;  // a reliever now: the run is charged to the pitcher who let him on
        Advance(0, 2, 0);
        EXPECT_EQ(GameBattingLine.GameRBI(1, 1), c.rbi ? 1 : 0) << c.name;
        // The run is charged in every case, also when it is not earned.
        EXPECT_EQ(GamePitchingLine.GameRunsAllowed(10, 2), 1) << c.name;
        EXPECT_EQ(GamePitchingLine.GameEarnedRuns(10, 2), c.earned ? 1 : 0) << c.name;
    }
}

TEST_F(AdvanceTest, RunsPastTheThirtiethInningKeepNoInningTotal) {
    GameState.Inning = 31;
    GameState.InningColumn = 1;
    PutOn(Base::Third, 5);
    Advance(0, 0, 1);
    EXPECT_EQ(LineScore.TeamRuns[1], 1);
    EXPECT_EQ(LineScore.ScoreboardRuns(1, 1), 1);
    // The run still counts in the team total and the scoreboard column; the thirtieth inning's
    // total must not pick it up.
    EXPECT_EQ(LineScore.InningRuns(1, 30), 0);
}

TEST_F(AdvanceTest, PitchersOfRecord) {
    GameState.Inning = 7;
    LineScore.TeamRuns[2] = 1;
    PitchersOfRecord.SaveTyingRunPitcher = 11;
    PitchersOfRecord.SaveTyingRunTeam = 2;
    TeamState.TeamCurrentPitcher[1] = 12;
    GameState.ip = 11;

    PutOn(Base::Third, 5);
    PutOn(Base::Second, 6);
    // Runner 6 is charged to pitcher 10 while the save candidate is 11, so the checks can tell the
    // loser from the pitcher who blew the save.
    ChargeRunner(BatSlot(6), RosterSlot(10), false);
    // The order of scoring matters: runner 5 from third makes it 1-1, then runner 6 from second
    // makes it 2-1.
    Advance(0, 2, 1);
    // The first run ties the game in the seventh: a blown save, the candidates cleared.
    EXPECT_EQ(GamePitchingLine.GameBlownSaves(11, 2), 1);
    EXPECT_EQ(PitchersOfRecord.SaveTyingRunPitcher, 0);
    // The second puts the visitors ahead by one: his pitcher loses, theirs wins.
    EXPECT_EQ(PitchersOfRecord.WinTeam, 1);
    EXPECT_EQ(PitchersOfRecord.WinPitcher, 12);
    EXPECT_EQ(PitchersOfRecord.LossTeam, 2);
    EXPECT_EQ(PitchersOfRecord.LossPitcher, 10);
    // A lead of two leaves them.
    PutOn(Base::Third, 7);
    Advance(0, 0, 1);
    EXPECT_EQ(PitchersOfRecord.LossPitcher, 10);

    // A tie in the sixth clears a pending save without a blown save.
    BuildGame();
    // The score is 1-0 as before; the earlier inning is what keeps the tie from being a blown
    // save.
    GameState.Inning = 6;
    LineScore.TeamRuns[2] = 1;
    PitchersOfRecord.SaveThreeRunPitcher = 10;
    PutOn(Base::Third, 5);
    Advance(0, 0, 1);
    EXPECT_EQ(PitchersOfRecord.SaveThreeRunPitcher, 0);
    EXPECT_EQ(GamePitchingLine.GameBlownSaves(10, 2), 0);
}

TEST_F(AdvanceTest, HomeRunBatterGoesThroughTheSameScoring) {
    GameState.Inning = 8;
    GameState.InningColumn = 8;
    GameState.Outs = 2;
    GameState.HalfErrors = 1;  // an error that cost an out: the inning should be over
    TeamState.TeamCurrentPitcher[1] = 12;
    Bat(4);
    PlayState.HomeRunHit = true;
    PlayState.NoRbiOnPlay = true;  // the batter's own run is always batted in
    // The batter is on no base, so Advance cannot bring him in; this call scores him and has to
    // fill the same totals.
    ScoreHomeRunBatter();
    EXPECT_EQ(LineScore.TeamRuns[1], 1);
    EXPECT_EQ(LineScore.InningRuns(1, 8), 1);
    EXPECT_EQ(GameBattingLine.GameRuns(4, 1), 1);
    EXPECT_EQ(GameBattingLine.GameRBI(4, 1), 1);
    EXPECT_EQ(GamePitchingLine.GameRunsAllowed(10, 2), 1);
    // Two outs and one error that cost an out make three, so the run is allowed but not earned.
    EXPECT_EQ(GamePitchingLine.GameEarnedRuns(10, 2), 0);
    EXPECT_EQ(PitchersOfRecord.WinPitcher, 12);
    EXPECT_EQ(PitchersOfRecord.LossPitcher, 10);
}

TEST_F(AdvanceTest, RunsAreAnnouncedOnlyWhenShown) {
    PutOn(Base::Third, 5);
    PutOn(Base::Second, 6);
    Advance(0, 2, 1);
    EXPECT_EQ(PlayByPlay.PlayTextCount, 0);

    BuildGame();
    GameState.PlayDelay = 1;
    PutOn(Base::Third, 5);
    PutOn(Base::Second, 6);
    Advance(0, 2, 1);
    // Two runs queue two lines. No catalogue text is found for them in this test, so each line is
    // the notice with the key that was looked up.
    EXPECT_EQ(QueuedLines(), "Not found in baseball.msg:150007001\nNot found in baseball.msg:150007001\n");

    // A handler that announced the run itself: no second announcement.
    BuildGame();
    GameState.PlayDelay = 1;
    PutOn(Base::Third, 5);
    // This queues the one expected line and marks the run as announced, so Advance adds none of
    // its own.
    AnnounceRunScores(BatSlot(5));
    Advance(0, 0, 1);
    EXPECT_EQ(PlayByPlay.PlayTextCount, 1);
    EXPECT_TRUE(PlayState.RunScoredAnnounced);
}

TEST_F(AdvanceTest, ATrappedErrorIsReportedAndTheGameGoesOn) {
    // A runner nobody was charged with: the run has no pitcher to go to.
    PutOn(Base::Second, 3);
    // The runner is set directly and his pitcher cleared, a state in which the run cannot be
    // charged.
    GameState.RunnerOnThird = 5;
    PlayResults.ResponsiblePitcher[5] = 0;
    Advance(0, 1, 1);
    EXPECT_NE(plat::Con().RowText(10).find("ERROR: Advance  9"), std::string::npos);
    EXPECT_EQ(LineScore.TeamRuns[1], 0);  // nothing half-counted
    EXPECT_EQ(Bases(), "035");            // nobody moved

    // Counts that would put a runner onto a base whose runner stays.
    BuildGame();
    PutOn(Base::Second, 3);
    PutOn(Base::Third, 5);
    // Runner 3 would go from second to third while runner 5 stays there, so the move is refused
    // and both keep their bases.
    Advance(0, 1, 0);
    EXPECT_EQ(Bases(), "035");
    EXPECT_NE(plat::Con().RowText(10).find("ERROR: Advance  5"), std::string::npos);
}
