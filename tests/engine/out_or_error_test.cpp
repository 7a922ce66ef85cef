#include "engine/out_or_error.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bases.h"
#include "engine/pitcher_endurance.h"
#include "engine_fixture.h"
#include "platform/console.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"
#include "shared/play_results.h"

using namespace bb;
using namespace enginetest;

namespace {

// Draws after the first that settle each kind of ball (quick play, the
// left-side share 0.552 of the fixture's right-handed batter and pitcher).
const std::vector<float> kFieldedBySS = {0.5f, 0.5f, 0.0f};  // fielder draws, fielded
const std::vector<float> kCaughtInCenter = {0.9f, 0.5f, 0.5f, 0.5f, 0.5f, 0.3f, 0.9f, 0.0f};
const std::vector<float> kStrikeoutStands = {0.99f};

class OutOrErrorTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A batter striking out in 0.2 of his outs: p = 0.2181, split 0.6408.
        Roster.SeasonStrikeouts(1, 1) = 70;
    }
    void Play(float first, const std::vector<float>& rest) {
        std::vector<float> script = {first};
        script.insert(script.end(), rest.begin(), rest.end());
        rng::Script(script);
        OUTorERR();
        rng::ClearScript();
    }
    std::string Bases() const {
        return std::to_string(GameState.RunnerOnFirst) + std::to_string(GameState.RunnerOnSecond) +
               std::to_string(GameState.RunnerOnThird);
    }
    // Credits of the home team's player in a slot (slot s plays position s + 1).
    int32_t Putouts(int32_t player, int32_t position) const { return FieldingCredits.GamePutouts(player, 2)[position]; }
};

}  // namespace

TEST_F(OutOrErrorTest, StrikeoutGroundBallOrBallInTheAir) {
    struct {
        float r;
        const std::vector<float>* rest;
        const char* notation;
    } cases[] = {
        {0.218f, &kStrikeoutStands, "K"}, {0.2185f, &kFieldedBySS, "6-3"}, {0.64f, &kFieldedBySS, "6-3"},
        {0.6412f, &kCaughtInCenter, "8"}, {0.7f, &kCaughtInCenter, "8"},
    };
    for (auto c : cases) {
        BuildGame();
        Roster.SeasonStrikeouts(1, 1) = 70;
        Play(c.r, *c.rest);
        EXPECT_EQ(PlayState.ScoringNotation, c.notation) << c.r;
        EXPECT_EQ(GameState.Outs, 1) << c.r;
        EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), 1) << c.r;
    }
}

TEST_F(OutOrErrorTest, StrikeoutRateFallbacks) {
    // At-bats equal to hits: the batter's rate is 0.25 (p = 0.2711).
    Roster.SeasonAtBats(1, 1) = Roster.SeasonHits(1, 1) = 150;
    Play(0.271f, kStrikeoutStands);
    EXPECT_EQ(PlayState.ScoringNotation, "K");
    BuildGame();
    Roster.SeasonAtBats(1, 1) = Roster.SeasonHits(1, 1) = 150;
    Play(0.2715f, kFieldedBySS);
    EXPECT_EQ(PlayState.ScoringNotation, "6-3");

    // A league without a strikeout rate counts as 0.239 (p = 0.2097).
    BuildGame();
    Roster.SeasonStrikeouts(1, 1) = 70;
    LeagueAverages.LeagueStrikeoutsPerOut[2] = 0;
    Play(0.2095f, kStrikeoutStands);
    EXPECT_EQ(PlayState.ScoringNotation, "K");
    BuildGame();
    Roster.SeasonStrikeouts(1, 1) = 70;
    LeagueAverages.LeagueStrikeoutsPerOut[2] = 0;
    Play(0.2100f, kFieldedBySS);
    EXPECT_EQ(PlayState.ScoringNotation, "6-3");
}

TEST_F(OutOrErrorTest, HitAndRunPutsTheBallInPlay) {
    TeamState.ComputerManages[1] = false;  // the line is queued for a human manager
    StrategyFlags.HitAndRunCalled = true;
    // RandomInt(782) = 782: r = 0.218, below the strikeout chance, yet in play.
    Play(0.999f, kFieldedBySS);
    EXPECT_EQ(PlayState.ScoringNotation, "6-3");
    EXPECT_EQ(GameBattingLine.GameStrikeouts(1, 1), 0);
    EXPECT_NE(QueuedLines().find("250002001"), std::string::npos);
}

TEST_F(OutOrErrorTest, ATiredPitcherGivesUpMoreBallsInTheAir) {
    struct {
        bool restRules;
        int32_t pitchCount;  // in units of his endurance
        float r;
        const char* notation;
    } cases[] = {
        {false, 0, 0.66f, "8"},   // split 0.6408
        {true, 0, 0.66f, "6-3"},  // fresh: divisor 1.7, split 0.6781
        {true, 2, 0.60f, "8"},    // tired: divisor 2.2 at most, split 0.5735
        {true, 2, 0.57f, "6-3"},
    };
    for (auto c : cases) {
        BuildGame();
        Roster.SeasonStrikeouts(1, 1) = 70;
        TeamInfo.TeamRestRules[2] = c.restRules;
        GamePitchingLine.PitchCount[2] = c.pitchCount * PitcherEndurance(RosterSlot(10), 2);
        Play(c.r, c.notation[0] == '8' ? kCaughtInCenter : kFieldedBySS);
        EXPECT_EQ(PlayState.ScoringNotation, c.notation) << c.restRules << c.pitchCount << " " << c.r;
    }
}

TEST_F(OutOrErrorTest, TheGroundBallPitcherHasTheLeaguesRating) {
    // Fielder draws for x = 0.552 - 0.13 - 0.20: the pitcher. His own line
    // would rate him 0.6; the league's pitchers field 0.952.
    Play(0.5f, {0.817f, 0.7469f, 0.93f});
    EXPECT_EQ(PlayState.WhoAtPos, 1);
    EXPECT_EQ(PlayState.ScoringNotation, "1-3");
    EXPECT_EQ(FieldingCredits.GameAssists(10, 2)[1], 1);

    BuildGame();
    Roster.SeasonStrikeouts(1, 1) = 70;
    Play(0.5f, {0.817f, 0.7469f, 0.935f});
    EXPECT_EQ(PlayState.ScoringNotation, "E-1");
}

TEST_F(OutOrErrorTest, GroundBallMisplays) {
    struct {
        int32_t buntFielder;
        float a, b;  // fielder draws: 0.5, 0.5 the shortstop; 0.0, 0.0 the third baseman
        int32_t position;
        bool reachedOnError, infieldHit;
    } cases[] = {
        {1, 0.5f, 0.5f, 6, true, false}, {2, 0.5f, 0.5f, 6, false, false},     {3, 0.5f, 0.5f, 6, false, true},
        {4, 0.0f, 0.0f, 5, false, true}, {2, 0.817f, 0.7469f, 1, false, true},
    };
    for (auto c : cases) {
        BuildGame();
        Roster.SeasonStrikeouts(1, 1) = 70;
        PlayState.BuntFielder = c.buntFielder;
        Play(0.5f, {c.a, c.b, 0.999f});
        const std::string name = std::to_string(c.buntFielder) + " at " + std::to_string(c.position);
        EXPECT_EQ(PlayState.ScoringNotation, "E-" + std::to_string(c.position)) << name;
        EXPECT_EQ(PlayState.ReachedOnError, c.reachedOnError) << name;
        EXPECT_EQ(PlayState.InfieldHit, c.infieldHit) << name;
        EXPECT_TRUE(PlayState.ErrorAdvance) << name;
        EXPECT_EQ(GameState.HalfErrors, 1) << name;
        EXPECT_EQ(GameState.HalfAdvanceErrors, 0) << name;
        EXPECT_EQ(LineScore.TeamErrors[2], 1) << name;
        EXPECT_EQ(EngineDiagnostics.ErrorsByPosition[c.position], 1) << name;
        // Not yet marked at the position: marked, with one error.
        const int32_t player = c.position == 1 ? 10 : c.position - 1;
        EXPECT_EQ(FieldingCredits.PositionErrors(player, 2)[c.position], 2) << name;
        EXPECT_EQ(GameBattingLine.GameErrors(player, 2), 1) << name;
        EXPECT_EQ(GameState.Outs, 0) << name;
        EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), 0) << name;
        EXPECT_EQ(GameState.RunnerOnFirst, 1) << name;
        EXPECT_EQ(PlayResults.ResponsiblePitcher[1], -10) << name;
        EXPECT_EQ(GameBattingLine.GameHits(1, 1), 0) << name;
    }
}

// A pop-up to the second baseman (r1 0.05 under a fly to centre), dropped.
TEST_F(OutOrErrorTest, InfieldFly) {
    const std::vector<float> droppedPopUp = {0.05f, 0.5f, 0.5f, 0.5f, 0.5f, 0.999999f};
    PutOn(Base::First, 7);
    PutOn(Base::Second, 8);
    GameState.Outs = 1;
    Play(0.7f, droppedPopUp);
    EXPECT_EQ(PlayState.ScoringNotation, "I-FLY-4");
    EXPECT_EQ(GameState.Outs, 2);
    EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), 1);
    EXPECT_EQ(Putouts(3, 4), 1);  // the out is his putout
    EXPECT_EQ(GameState.HalfErrors, 0);
    EXPECT_EQ(Bases(), "780");

    // With two outs the rule is off: an error.
    BuildGame();
    Roster.SeasonStrikeouts(1, 1) = 70;
    PutOn(Base::First, 7);
    PutOn(Base::Second, 8);
    GameState.Outs = 2;
    Play(0.7f, droppedPopUp);
    EXPECT_EQ(PlayState.ScoringNotation, "E-4");
    EXPECT_EQ(GameState.HalfErrors, 1);
    EXPECT_EQ(GameState.Outs, 2);
    EXPECT_TRUE(PlayState.InfieldHit);
}

TEST_F(OutOrErrorTest, FoulPopUps) {
    // Dropped by the third baseman (a fly to left taken by the infield), foul.
    TeamState.BattingOrderPointer[1] = 1;
    PutOn(Base::First, 7);
    Play(0.7f, {0.1f, 0.2746f, 0.75f, 0.5f, 0.1f, 0.5f, 0.999999f});
    EXPECT_EQ(PlayState.WhoAtPos, 5);
    EXPECT_EQ(GameState.HalfErrors, 1);
    EXPECT_EQ(FieldingCredits.PositionErrors(4, 2)[5], 2);
    ASSERT_EQ(PlayLog.PlayLogCount, 1);
    EXPECT_EQ(PlayLog[1].Text.str().substr(0, 10), "E-5 (Foul)");
    EXPECT_TRUE(PlayState.PlateAppearanceVoided);
    EXPECT_EQ(TeamState.BattingOrderPointer[1], 0);
    EXPECT_EQ(Bases(), "700");
    // The taken-back play leaves no error flag for the same batter's next ball.
    EXPECT_FALSE(PlayState.ErrorAdvance);
    EXPECT_FALSE(PlayState.ReachedOnError);
    EXPECT_FALSE(PlayState.ErrorCommitted);

    // Caught by the catcher behind the plate: a foul out, and the fly play still runs.
    BuildGame();
    Roster.SeasonStrikeouts(1, 1) = 70;
    Play(0.7f, {0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f});
    EXPECT_EQ(PlayState.ScoringNotation, "2 (Foul)");
    EXPECT_EQ(Putouts(1, 2), 1);
    EXPECT_EQ(GameState.Outs, 1);
    EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), 1);
}

TEST_F(OutOrErrorTest, ALongDriveIsAlwaysCaught) {
    EXPECT_EQ(DrawsOf([this] { Play(0.7f, {0.9f, 0.5f, 0.5f, 0.5f, 0.01f}); }), 6u);
    EXPECT_EQ(PlayState.ScoringNotation, "8");
    EXPECT_EQ(Putouts(7, 8), 1);
    EXPECT_EQ(GameState.Outs, 1);
}

TEST_F(OutOrErrorTest, NarratedPlaysRequestTheirTexts) {
    GameState.PlayDelay = 3;
    PlayState.BuntFielder = 3;
    Play(0.5f, {0.5f, 0.5f, 0.999f});
    EXPECT_EQ(QueuedLines(),
              "Not found in baseball.msg:026100001\nNot found in baseball.msg:216001001\n"
              "Not found in baseball.msg:300009001\n");
}

TEST_F(OutOrErrorTest, FieldingErrorCheck) {
    // The centre fielder (slot 7) fields .980: he errs on a draw of .99 or more.
    Bat(2);
    PutOn(Base::Third, 4);
    PutOn(Base::First, 2);
    PlayState.ScoringNotation = "1B";
    rng::Script({0.989f});
    FieldingErrorCheck(8);
    EXPECT_FALSE(PlayState.ErrorCommitted);
    EXPECT_EQ(Bases(), "204");

    rng::Script({0.991f});
    FieldingErrorCheck(8);
    EXPECT_TRUE(PlayState.ErrorCommitted);
    EXPECT_EQ(Bases(), "020");
    EXPECT_EQ(LineScore.TeamRuns[1], 1);
    EXPECT_EQ(GameBattingLine.GameRBI(2, 1), 0);
    EXPECT_EQ(GamePitchingLine.GameEarnedRuns(10, 2), 0);
    EXPECT_EQ(PlayState.ScoringNotation, "1B/E-8");
    EXPECT_EQ(GameState.HalfErrors, 1);
    EXPECT_EQ(GameState.HalfAdvanceErrors, 1);
    EXPECT_FALSE(PlayState.ErrorAdvance);
    EXPECT_EQ(GameBattingLine.GameErrors(7, 2), 1);
}

TEST_F(OutOrErrorTest, ATrappedErrorLeavesThePlayAsFarAsItGot) {
    // The shortstop's slot names no player: his assist cannot be recorded.
    // The ground-ball play traps it itself (its report starts at column 10).
    Roster.SlotPlayerNo(5, 2) = 0;
    Play(0.5f, kFieldedBySS);
    EXPECT_NE(plat::Con().RowText(10).find("ERROR: Ground  9"), std::string::npos);
    EXPECT_EQ(GameState.Outs, 1);
}
