// Singles, doubles, triples and home runs: where the ball goes, the runners'
// decisions, the throws, the batter's extra base, and the crediting.
#include "engine/hits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bases.h"
#include "engine/plays.h"
#include "engine_fixture.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "scripted_play.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/play_by_play.h"
#include "shared/play_results.h"
#include "shared/roster.h"

using namespace bb;
using namespace enginetest;

namespace {

// Draws of the fixture's right-handed batter against the right-handed
// pitcher (left-side share 0.552), in quick play.
constexpr float kInTheAir = 0.3f, kOnTheGround = 0.7f;
constexpr float kToLeft = 0.1f, kToCenter = 0.5f, kToRight = 0.9f;  // FlyBallFielder
constexpr float kNoError = 0.5f;                                    // FieldingErrorCheck
// RandomInt(13) = 7 and RandomInt(15) = 8: the runners' chances 80 (from
// second) and 73 (from first) for speed 5 with nobody out.
constexpr float kEven = 0.5f;

// Home-team fielders by position (slot s plays position s + 1).
int32_t HomePlayerAt(int32_t position) { return position - 1; }
int32_t Putouts(int32_t position) { return FieldingCredits.GamePutouts(HomePlayerAt(position), 2)[position]; }
int32_t Assists(int32_t position) { return FieldingCredits.GameAssists(HomePlayerAt(position), 2)[position]; }

class HitsTest : public EngineTest {
protected:
    enginetest::WaitRecorder* ui = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        ui = &enginetest::UseWaitRecorder();
        PlayResults.HitType = 1;
    }
    void Single(const std::vector<float>& draws) { PlayScripted(HitSingle, draws); }
    void Double(const std::vector<float>& draws) {
        PlayResults.HitType = 2;
        PlayScripted(HitDouble, draws);
    }
    // A close game late: the visitors at bat in the eighth, a run behind.
    void LateAndCloseForHuman(int32_t behind) {
        TeamState.ComputerManages[1] = false;
        GameState.Inning = 8;
        if (behind > 0) GiveScore(2, behind);
        if (behind < 0) GiveScore(1, -behind);
    }
};

}  // namespace

TEST_F(HitsTest, BackingOutfielder) {
    const int32_t expected[] = {0, 8, 8, 9, 9, 7, 7, 7, 8, 9};
    for (int32_t position = 1; position <= 9; ++position) {
        EXPECT_EQ(BackingOutfielder(position, false), expected[position]) << position;
        EXPECT_EQ(BackingOutfielder(position, true), 8) << position;
    }
}

TEST_F(HitsTest, SingleWithTheBasesLoaded) {
    PutOn(Base::Third, 7);
    PutOn(Base::Second, 8);
    PutOn(Base::First, 9);
    // The runner from second is sent (80 % with nobody out) and beats the
    // throw; the runner from first (73 %) stops at second.
    Single({kInTheAir, kToCenter, kEven, kEven, 0.5f, kNoError});
    EXPECT_EQ(Bases(), "1 9 0");
    EXPECT_EQ(LineScore.TeamRuns[1], 2);
    EXPECT_EQ(GameBattingLine.GameRBI(1, 1), 2);
    EXPECT_EQ(GameBattingLine.GameHits(1, 1), 1);
    EXPECT_EQ(PlayState.ScoringNotation, "1B");
    EXPECT_EQ(GameState.Outs, 0);
    EXPECT_EQ(PlayState.RunnerOutPlayer, 0);
}

TEST_F(HitsTest, RunnerFromSecondThrownOutAtThePlate) {
    PutOn(Base::Third, 7);
    PutOn(Base::Second, 8);
    PutOn(Base::First, 9);
    // Out chance 20 %: the throw beats him; nobody throws on the runner from
    // first, and the batter cannot take second, which is taken.
    Single({kInTheAir, kToCenter, kEven, kEven, 0.1f});
    EXPECT_EQ(Bases(), "1 9 0");
    EXPECT_EQ(LineScore.TeamRuns[1], 1);
    EXPECT_EQ(GameState.Outs, 1);
    EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), 1);
    EXPECT_EQ(PlayState.RunnerOutPlayer, 8);
    EXPECT_EQ(PlayState.RunnerOutNotation, "8-2");
    EXPECT_EQ(PlayState.RunnerOutBase, 4);
    EXPECT_EQ(Assists(8), 1);
    EXPECT_EQ(Putouts(2), 1);
}

TEST_F(HitsTest, RunnersDecisionsOnASingle) {
    // clang-format off
    struct {
        const char* what;
        int32_t outs, behind, speedSecond, speedFirst;
        bool second, first;
        std::vector<float> draws;
        const char* bases;
        int32_t runs, outsAfter;
    } cases[] = {
        // RandomInt(13) = 13: 74 % is not enough with nobody out; the runner
        // behind him stays at second without a decision.
        {"held at third", 0, 0, 5, 5, true, true, {kInTheAir, kToCenter, 0.99f, 0.5f, kNoError}, "1 9 8", 0, 0},
        // One out: 73 % sends the runner from first to third; he is safe.
        {"first to third", 1, 0, 5, 5, false, true, {kInTheAir, kToCenter, kEven, 0.5f, kNoError}, "1 0 9", 0, 1},
        // ... or thrown out (27 %), and the batter takes second on the throw
        // (RandomInt(10) = 8 and speed 5 exceed 12).
        {"out at third", 1, 0, 5, 5, false, true, {kInTheAir, kToCenter, kEven, 0.2f, 0.75f}, "0 1 0", 0, 2},
        // A run behind with the runner from second: the batter takes second on the throw home.
        {"batter on the throw", 0, 0, 5, 5, true, false, {kInTheAir, kToCenter, kEven, 0.5f, 0.75f}, "0 1 0", 1, 0},
        // Three behind: a slow runner on first makes the defence throw to
        // third; the run scores, the runner from first (44 %) stays at second.
        {"defence throws to third", 0, 3, 5, 3, true, true, {kInTheAir, kToCenter, kEven, 0.5f, kNoError}, "1 9 0", 1, 0},
        // Three behind, nobody on first, a fast runner on second: the defence
        // concedes the run and holds the batter at first.
        {"defence holds the batter", 0, 3, 7, 5, true, false, {kInTheAir, kToCenter, 0.5f, kNoError}, "1 0 0", 1, 0},
        // Two outs, a run behind: the tying run from second goes at 50 %; a
        // slow one (76 %) is a gamble, and the runner from first goes too.
        {"gamble", 2, 1, 1, 5, true, true, {kInTheAir, kToCenter, kEven, kEven, 0.5f, 0.1f}, "1 0 9", 1, 2},
    };
    // clang-format on
    for (const auto& c : cases) {
        BuildGame();
        PlayResults.HitType = 1;
        GameState.Outs = c.outs;
        GiveScore(2, c.behind);
        Roster.Speed(8, 1) = c.speedSecond;
        Roster.Speed(9, 1) = c.speedFirst;
        if (c.second) PutOn(Base::Second, 8);
        if (c.first) PutOn(Base::First, 9);
        SCOPED_TRACE(c.what);
        Single(c.draws);
        EXPECT_EQ(Bases(), c.bases);
        EXPECT_EQ(LineScore.TeamRuns[1], c.runs);
        EXPECT_EQ(GameState.Outs, c.outsAfter);
    }
}

TEST_F(HitsTest, HitAndRunSingleMovesTheRunnersTwoBasesNineTimesInTen) {
    StrategyFlags.HitAndRunCalled = true;
    PutOn(Base::First, 9);
    // No decision and no throw draw: the runner is safe at third.
    Single({kInTheAir, kToCenter, 0.89f, kNoError});
    EXPECT_EQ(Bases(), "1 0 9");

    BuildGame();
    PlayResults.HitType = 1;
    StrategyFlags.HitAndRunCalled = true;
    PutOn(Base::First, 9);
    Single({kInTheAir, kToCenter, 0.9f, kNoError});
    EXPECT_EQ(Bases(), "1 9 0");
}

TEST_F(HitsTest, InfieldSingles) {
    // A grounder to short beaten out, thrown wildly into the dugout: a hit
    // and an error, and everybody one base more.
    PutOn(Base::First, 9);
    Single({kOnTheGround, 0.5f, 0.5f, 0.1f, 0.001f, 0.5f});
    EXPECT_EQ(Bases(), "0 1 9");
    EXPECT_EQ(PlayState.ScoringNotation, "1B/E-6");
    EXPECT_EQ(GameBattingLine.GameHits(1, 1), 1);
    EXPECT_EQ(LineScore.TeamErrors[2], 1);
    EXPECT_EQ(GameBattingLine.GameErrors(HomePlayerAt(6), 2), 1);
    EXPECT_EQ(GameState.HalfAdvanceErrors, 1);
    EXPECT_FALSE(PlayState.ErrorAdvance);

    // A ball to the catcher is always an infield single; it ends the play
    // (no outfielder can err on it).
    BuildGame();
    PlayResults.HitType = 1;
    Single({kOnTheGround, 0.99f, 0.72f, 0.9f, 0.5f});
    EXPECT_EQ(Bases(), "1 0 0");
    EXPECT_EQ(PlayState.ScoringNotation, "1B");
    EXPECT_EQ(LineScore.TeamErrors[2], 0);
}

TEST_F(HitsTest, GroundBallThroughTheInfieldGoesToTheBackingOutfielder) {
    struct {
        float g1, g2, side;
        int32_t outfielder;
    } cases[] = {
        {0.5f, 0.5f, 0.4f, 7},  // short, in the hole
        {0.5f, 0.5f, 0.6f, 8},  // short, up the middle
        {0.9f, 0.5f, 0.4f, 8},  // second, up the middle
        {0.9f, 0.5f, 0.6f, 9},  // second, to right
    };
    for (const auto& c : cases) {
        BuildGame();
        PlayResults.HitType = 1;
        Single({kOnTheGround, c.g1, c.g2, 0.5f, c.side, kNoError});
        EXPECT_EQ(PlayState.WhoAtPos, c.outfielder) << c.g1 << " " << c.side;
        EXPECT_EQ(Bases(), "1 0 0");
    }
}

TEST_F(HitsTest, MisplayedBallsCreditNoHitAndLeaveTheRunsUnearned) {
    struct {
        const char* what;
        bool infieldHit, reachedOnError;
        std::vector<float> draws;
        const char* bases;
    } cases[] = {
        {"infield hit: one base", true, false, {}, "1 9 0"},
        {"reached on error: two bases", false, true, {}, "1 0 9"},
        // Through to the outfield: the runners decide (73 % stays), and no
        // throw is made on a misplay.
        {"through to left", false, false, {kEven, kNoError}, "1 9 0"},
    };
    for (const auto& c : cases) {
        BuildGame();
        SCOPED_TRACE(c.what);
        PlayResults.HitType = 0;
        PutOn(Base::Third, 7);
        PutOn(Base::First, 9);
        PlayState.ErrorAdvance = true;
        PlayState.InfieldHit = c.infieldHit;
        PlayState.ReachedOnError = c.reachedOnError;
        PlayState.WhoAtPos = 6;
        PlayState.ScoringNotation = "E-6";
        Single(c.draws);
        EXPECT_EQ(Bases(), c.bases);
        EXPECT_EQ(LineScore.TeamRuns[1], 1);
        EXPECT_EQ(GameBattingLine.GameRBI(1, 1), 0);
        EXPECT_EQ(GamePitchingLine.GameEarnedRuns(10, 2), 0);
        EXPECT_EQ(GameBattingLine.GameHits(1, 1), 0);
        EXPECT_EQ(ResponsibleEntry(BatSlot(1)), -10);
        EXPECT_EQ(PlayState.ScoringNotation, "E-6");
    }
    EXPECT_EQ(PlayState.WhoAtPos, 7);
    EXPECT_EQ(PlayState.FirstFielder, 6);

    // A fly ball dropped in the outfield: the batter on second, no double.
    BuildGame();
    PlayResults.HitType = 0;
    PutOn(Base::First, 9);
    PlayState.ErrorAdvance = true;
    PlayState.WhoAtPos = 8;
    PlayScripted(HitDouble, {kEven});
    EXPECT_EQ(Bases(), "0 1 9");
    EXPECT_EQ(GameBattingLine.GameDoubles(1, 1), 0);
    EXPECT_EQ(GameBattingLine.GameHits(1, 1), 0);
    EXPECT_EQ(ResponsibleEntry(BatSlot(1)), -10);
}

TEST_F(HitsTest, TheOutfielderMayMisplayTheSingle) {
    Single({kInTheAir, kToCenter, 0.995f});
    EXPECT_EQ(Bases(), "0 1 0");
    EXPECT_EQ(PlayState.ScoringNotation, "1B/E-8");
    EXPECT_EQ(GameState.HalfAdvanceErrors, 1);
}

TEST_F(HitsTest, StretchingASingle) {
    // Speed 5: 55 %. Safe: the single is a double and the batter stands on second.
    LateAndCloseForHuman(1);
    ui->PushKeys("y");
    Single({kInTheAir, kToCenter, kNoError, 0.54f});
    EXPECT_EQ(Bases(), "0 1 0");
    EXPECT_EQ(PlayState.ScoringNotation, "2B");
    EXPECT_EQ(GameBattingLine.GameDoubles(1, 1), 1);
    EXPECT_EQ(GamePitchingLine.GameDoublesAllowed(10, 2), 1);

    // Out at second: the batter is off the bases, the centre fielder throws
    // to the shortstop.
    BuildGame();
    PlayResults.HitType = 1;
    LateAndCloseForHuman(1);
    ui->PushKeys("Y");
    Single({kInTheAir, kToCenter, kNoError, 0.56f});
    EXPECT_EQ(Bases(), "0 0 0");
    EXPECT_EQ(GameState.Outs, 1);
    EXPECT_EQ(PlayState.ScoringNotation, "1B");
    EXPECT_EQ(PlayState.RunnerOutNotation, "8-6");
    EXPECT_EQ(PlayState.RunnerOutBase, 2);
    EXPECT_EQ(PlayState.RunnerOutPlayer, 1);
    EXPECT_EQ(Putouts(6), 1);
    EXPECT_EQ(Assists(8), 1);

    // Any other key keeps him on first.
    BuildGame();
    PlayResults.HitType = 1;
    LateAndCloseForHuman(1);
    ui->PushKeys("n");
    Single({kInTheAir, kToCenter, kNoError});
    EXPECT_EQ(Bases(), "1 0 0");
}

TEST_F(HitsTest, TheStretchIsOfferedOnlyToAHumanLateInACloseGame) {
    struct {
        bool human;
        int32_t inning, behind;
    } cases[] = {{false, 8, 1}, {true, 5, 1}, {true, 8, 3}, {true, 8, -1}};
    for (const auto& c : cases) {
        BuildGame();
        PlayResults.HitType = 1;
        LateAndCloseForHuman(c.behind);
        TeamState.ComputerManages[1] = !c.human;
        GameState.Inning = c.inning;
        Single({kInTheAir, kToCenter, kNoError});  // no key is asked for
        EXPECT_EQ(Bases(), "1 0 0");
    }
}

TEST_F(HitsTest, TheStretchQuestion) {
    LateAndCloseForHuman(1);
    rng::Script({kInTheAir, kToCenter, kNoError});
    EXPECT_THROW(HitSingle(), plat::InputScriptExhausted);
    rng::ClearScript();
    const std::string row = ui->Row(10);
    EXPECT_EQ(row.substr(23 - 1, 38), " Stretch hit to a double? [y/N]  (55%)") << row;
}

TEST_F(HitsTest, DoubleWithRunnersOn) {
    // Both runners ahead score; the runner from first (73 %) stops at third.
    PutOn(Base::Third, 7);
    PutOn(Base::Second, 8);
    PutOn(Base::First, 9);
    Double({kToCenter, kEven, 0.5f, kNoError});
    EXPECT_EQ(Bases(), "0 1 9");
    EXPECT_EQ(LineScore.TeamRuns[1], 2);
    EXPECT_EQ(PlayState.ScoringNotation, "2B");
    EXPECT_EQ(GameBattingLine.GameDoubles(1, 1), 1);
    EXPECT_EQ(GamePitchingLine.GameDoublesAllowed(10, 2), 1);
}

TEST_F(HitsTest, RunnerFromFirstOnADoubleWithTwoOut) {
    // A runner of speed 0 on a ball to left: 62 % + 9 - RandomInt(15).
    struct {
        int32_t visitors, home;
        float chanceDraw;  // RandomInt(15)
        bool sent;
    } cases[] = {
        {1, 0, 0.67f, true},   // 11: 60 %, the two-out threshold
        {1, 0, 0.74f, false},  // 12: 59 %
        {0, 0, 0.74f, true},   // the winning run: 50 % will do
        {0, 1, 0.74f, true},   // the tying run
        {0, 2, 0.74f, false},
    };
    for (const auto& c : cases) {
        BuildGame();
        GameState.Outs = 2;
        GiveScore(1, c.visitors);
        GiveScore(2, c.home);
        Roster.Speed(9, 1) = 0;
        PutOn(Base::First, 9);
        Double({kToLeft, c.chanceDraw, 0.99f, kNoError});
        EXPECT_EQ(Bases(), c.sent ? "0 1 0" : "0 1 9") << c.home << " " << c.chanceDraw;
        EXPECT_EQ(LineScore.TeamRuns[1], c.visitors + (c.sent ? 1 : 0));
    }
}

TEST_F(HitsTest, RunnerFromFirstThrownOutAtThePlateOnADouble) {
    GameState.Outs = 2;
    PutOn(Base::First, 9);
    // 87 % to score; the throw home beats him when the draw is below 13 %.
    Double({kToCenter, kEven, 0.1f});
    EXPECT_EQ(Bases(), "0 1 0");
    EXPECT_EQ(GameState.Outs, 3);
    EXPECT_EQ(LineScore.TeamRuns[1], 0);
    EXPECT_EQ(PlayState.RunnerOutNotation, "8-2");
    EXPECT_EQ(PlayState.RunnerOutBase, 4);
    EXPECT_EQ(PlayState.RunnerOutPlayer, 9);
    EXPECT_EQ(Putouts(2), 1);
}

TEST_F(HitsTest, HitAndRunDoubleScoresTheRunnerFromFirst) {
    StrategyFlags.HitAndRunCalled = true;
    PutOn(Base::First, 9);
    Double({kToCenter, kNoError});  // no decision, no throw draw
    EXPECT_EQ(Bases(), "0 1 0");
    EXPECT_EQ(LineScore.TeamRuns[1], 1);
    EXPECT_EQ(GameBattingLine.GameRBI(1, 1), 1);
}

TEST_F(HitsTest, StretchingADouble) {
    LateAndCloseForHuman(0);
    GameState.Inning = 7;
    ui->PushKeys("y");
    Double({kToCenter, kNoError, 0.5f});
    EXPECT_EQ(Bases(), "0 0 1");
    EXPECT_EQ(PlayState.ScoringNotation, "3B");
    EXPECT_EQ(GameBattingLine.GameDoubles(1, 1), 0);
    EXPECT_EQ(GameBattingLine.GameTriples(1, 1), 1);
    EXPECT_EQ(GamePitchingLine.GameTriplesAllowed(10, 2), 1);

    BuildGame();
    PlayResults.HitType = 2;
    LateAndCloseForHuman(0);
    ui->PushKeys("y");
    Double({kToCenter, kNoError, 0.6f});
    EXPECT_EQ(Bases(), "0 0 0");
    EXPECT_EQ(PlayState.ScoringNotation, "2B");
    EXPECT_EQ(PlayState.RunnerOutNotation, "8-5");
    EXPECT_EQ(PlayState.RunnerOutBase, 3);
    EXPECT_EQ(Putouts(5), 1);
    EXPECT_EQ(GameState.Outs, 1);

    // Never with two out.
    BuildGame();
    PlayResults.HitType = 2;
    LateAndCloseForHuman(0);
    GameState.Outs = 2;
    Double({kToCenter, kNoError});
    EXPECT_EQ(Bases(), "0 1 0");
}

TEST_F(HitsTest, TripleClearsTheBases) {
    PutOn(Base::Third, 7);
    PutOn(Base::Second, 8);
    PutOn(Base::First, 9);
    PlayScripted(HitTriple, {kToRight});
    EXPECT_EQ(Bases(), "0 0 1");
    EXPECT_EQ(LineScore.TeamRuns[1], 3);
    EXPECT_EQ(PlayState.WhoAtPos, 9);
    EXPECT_EQ(PlayState.ScoringNotation, "3B");
    EXPECT_EQ(GameBattingLine.GameTriples(1, 1), 1);
    EXPECT_EQ(GameBattingLine.GameTriplesVsRight(1, 1), 1);
}

TEST_F(HitsTest, GrandSlamWithAnUnearnedRunner) {
    PutOn(Base::Third, 7, true);  // reached on an error
    PutOn(Base::Second, 8);
    PutOn(Base::First, 9);
    PlayScripted(HomeRun, {kToLeft});
    EXPECT_EQ(Bases(), "0 0 0");
    EXPECT_EQ(LineScore.TeamRuns[1], 4);
    EXPECT_EQ(GameBattingLine.GameRBI(1, 1), 4);
    EXPECT_EQ(GameBattingLine.GameRuns(1, 1), 1);
    EXPECT_EQ(GameBattingLine.GameHomeRuns(1, 1), 1);
    EXPECT_EQ(GamePitchingLine.GameRunsAllowed(10, 2), 4);
    EXPECT_EQ(GamePitchingLine.GameEarnedRuns(10, 2), 3);
    EXPECT_EQ(GamePitchingLine.GameHomeRunsAllowed(10, 2), 1);
    EXPECT_EQ(PlayState.ScoringNotation, "HR");
    EXPECT_TRUE(PlayState.HomeRunHit);
    // The line is queued in quick play too.
    EXPECT_NE(QueuedLines().find("Home Run by Vic Batter1"), std::string::npos) << QueuedLines();
}

TEST_F(HitsTest, HomeRunAfterAnErrorThatCostAnOut) {
    GameState.Outs = 2;
    GameState.HalfErrors = 1;
    PlayScripted(HomeRun, {kToCenter});
    EXPECT_EQ(GamePitchingLine.GameRunsAllowed(10, 2), 1);
    EXPECT_EQ(GamePitchingLine.GameEarnedRuns(10, 2), 0);
}

TEST_F(HitsTest, SoloHomeRunBreakingATieDecidesThePitchersOfRecord) {
    TeamState.TeamCurrentPitcher[1] = 12;
    TeamState.TeamCurrentPitcher[2] = GameState.ip = 11;
    PlayScripted(HomeRun, {kToCenter});
    EXPECT_EQ(PitchersOfRecord.WinTeam, 1);
    EXPECT_EQ(PitchersOfRecord.WinPitcher, 12);
    EXPECT_EQ(PitchersOfRecord.LossTeam, 2);
    EXPECT_EQ(PitchersOfRecord.LossPitcher, 11);
}

TEST_F(HitsTest, NarratedSingleAsksForItsLinesInOrder) {
    GameState.PlayDelay = 1;
    PutOn(Base::Second, 8);
    // Not a liner (0.5), variant RandomInt(4) = 3; the runner is sent and safe.
    Single({kInTheAir, kToCenter, 0.5f, 0.6f, kEven, 0.5f, 0.75f});
    const std::string lines = QueuedLines();
    const char* expected[] = {
        "128103", "128203", "128303", "310001", "He is....", "150009", "Runner moves up on the throw."};
    size_t at = 0;
    for (const char* e : expected) {
        const size_t found = lines.find(e, at);
        ASSERT_NE(found, std::string::npos) << e << " in\n" << lines;
        at = found;
    }
    // The run was announced by the throw: not again by the runners' move.
    EXPECT_EQ(lines.find("150007"), std::string::npos) << lines;
    EXPECT_EQ(Bases(), "0 1 0");
}
