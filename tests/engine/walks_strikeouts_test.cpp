/*
 * Plays walks, hit batsmen and strikeouts on a freshly built game and checks what they leave in
 * the shared records: bases, batting and pitching lines, scoring notation, event lists and
 * narration queue. Team 1 bats against pitcher 10 of team 2, so the batter's figures are read
 * under index 1 and those of the pitcher and catcher under index 2. The records are global and add
 * up from play to play, so BuildGame comes between cases that must count from zero. Where chance
 * decides the play, rng::Script fixes the draws beforehand.
 */
#include "engine/walks_strikeouts.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/bases.h"
#include "engine_fixture.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/play_results.h"

using namespace bb;
using namespace enginetest;

namespace {

class WalksTest : public EngineTest {
protected:
    // One digit per base, first to third, with 0 for an empty one: "620" is player 6 on first and
    // player 2 on second. Nothing separates the digits, so the cases keep to runners numbered 1 to
    // 9.
    std::string Bases() const {
        return std::to_string(GameState.RunnerOnFirst) + std::to_string(GameState.RunnerOnSecond) +
               std::to_string(GameState.RunnerOnThird);
    }
    // The catcher is the home team's slot 1 (player 1).
    int32_t CatcherPutouts() const { return FieldingCredits.GamePutouts(1, 2)[2]; }
};

}  // namespace

// Only forced runners move; the batter (slot 6) takes first.
TEST_F(WalksTest, ForcedRunnersOnAWalkOrAHitBatsman) {
    // A runner is forced only when every base behind him is taken. From "203" the runner on first
    // goes to second and the one on third stays, giving "623"; from "034" nobody is forced; from
    // "234" player 4 is pushed home for the one run.
    struct {
        const char* before;  // runners on first, second, third
        const char* after;
        int32_t runs;
    } cases[] = {
        {"000", "600", 0}, {"200", "620", 0}, {"203", "623", 0}, {"230", "623", 0},
        {"034", "634", 0}, {"234", "623", 1}, {"004", "604", 0},
    };
    // Both plays must advance the runners alike, so they share the table.
    for (void (*play)() : {&Walk, &HitByPitch}) {
        for (auto c : cases) {
            BuildGame();
            Bat(6);
            // The character's place gives the base and its digit the runner, so '3' at index 2
            // puts player 3 on third.
            for (int b = 0; b < 3; ++b)
                if (c.before[b] != '0') PutOn(static_cast<Base>(b + 1), c.before[b] - '0');
            play();
            EXPECT_EQ(Bases(), c.after) << c.before;
            EXPECT_EQ(LineScore.TeamRuns[1], c.runs) << c.before;
            EXPECT_EQ(PlayResults.ResponsiblePitcher[6], 10) << c.before;
            // A forced-in run is batted in and earned.
            EXPECT_EQ(GameBattingLine.GameRBI(6, 1), c.runs) << c.before;
            EXPECT_EQ(GamePitchingLine.GameEarnedRuns(10, 2), c.runs) << c.before;
        }
    }
}

TEST_F(WalksTest, WalkCounters) {
    // The pitcher's entry decides which split the batter's walk goes to: with 'l' the vs-left
    // counters move, and after the next BuildGame the vs-right ones do.
    Roster.BatsThrows(10, 2) = 'l';
    Walk();
    EXPECT_EQ(PlayState.ScoringNotation, "BB");
    EXPECT_EQ(GameBattingLine.GameAtBats(1, 1), -1);  // the loop adds the plate appearance afterwards
    EXPECT_EQ(GameBattingLine.GameAtBatsVsLeft(1, 1), -1);
    EXPECT_EQ(GameBattingLine.GameWalks(1, 1), 1);
    EXPECT_EQ(GameBattingLine.GameWalksVsLeft(1, 1), 1);
    EXPECT_EQ(GamePitchingLine.GameWalksAllowed(10, 2), 1);

    BuildGame();
    StrategyFlags.IntentionalWalkCalled = true;
    Walk();
    EXPECT_EQ(PlayState.ScoringNotation, "Int BB");
    EXPECT_EQ(GameBattingLine.GameAtBatsVsRight(1, 1), -1);
}

TEST_F(WalksTest, HitBatsmanIsNoWalk) {
    Bat(5);
    HitByPitch();
    EXPECT_EQ(PlayState.ScoringNotation, "HBP");
    EXPECT_EQ(GameBattingLine.GameAtBats(5, 1), -1);
    EXPECT_EQ(GameBattingLine.GameHitByPitch(5, 1), 1);
    EXPECT_EQ(GameBattingLine.GameWalks(5, 1), 0);
    EXPECT_EQ(GamePitchingLine.GameHitBatsmen(10, 2), 1);
    EXPECT_EQ(GamePitchingLine.GameWalksAllowed(10, 2), 0);
    // The event list is kept under the pitcher's team, not the batter's.
    EXPECT_EQ(GameEventLists.HitByPitchList[2], "1005");
    EXPECT_EQ(EngineDiagnostics.DiagHitByPitch, 1);
}

TEST_F(WalksTest, StrikeoutWithARunnerOnNeverDropsTheThirdStrike) {
    PutOn(Base::First, 4);
    // With first base taken the strikeout must not even ask for a random number; an extra draw
    // would shift every later one in a scripted game.
    EXPECT_EQ(DrawsOf([] { Strikeout(); }), 0u);
    EXPECT_EQ(PlayState.ScoringNotation, "K");
    EXPECT_EQ(GameState.Outs, 1);
    EXPECT_EQ(GameBattingLine.GameStrikeouts(1, 1), 1);
    EXPECT_EQ(GameBattingLine.GameStrikeoutsVsRight(1, 1), 1);
    EXPECT_EQ(GamePitchingLine.GameStrikeoutsPitched(10, 2), 1);
    EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), 1);
    EXPECT_EQ(CatcherPutouts(), 1);
    EXPECT_EQ(Bases(), "400");
}

// The pitcher walks 60 of 833.2 batters faced in a league of 0.085: a wild
// pitch below 0.0016; the catcher rates 0.9359: a passed ball below 0.0035.
TEST_F(WalksTest, DroppedThirdStrike) {
    // One draw is held against both bounds: 0.001 is under 0.0016, a wild pitch; 0.003 is past
    // that but under 0.0035, a passed ball; 0.004 is past both, an ordinary strikeout.
    struct {
        float u;
        const char* notation;
        bool reaches;
        const char* wildPitches;
        const char* passedBalls;
    } cases[] = {
        {0.001f, "K-DTS WP", true, "10", ""},
        {0.003f, "K-DTS PB", true, "", "01"},
        {0.004f, "K", false, "", ""},
    };
    for (auto c : cases) {
        BuildGame();
        // Starting from two outs, a completed strikeout shows as 3 and a batter who reaches leaves
        // 2. The pitcher's out and the catcher's putout must follow the same choice.
        GameState.Outs = 2;
        rng::Script({c.u});
        Strikeout();
        EXPECT_EQ(PlayState.ScoringNotation, c.notation) << c.u;
        EXPECT_EQ(GameState.Outs, c.reaches ? 2 : 3) << c.u;
        EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), c.reaches ? 0 : 1) << c.u;
        EXPECT_EQ(CatcherPutouts(), c.reaches ? 0 : 1) << c.u;
        EXPECT_EQ(GameState.RunnerOnFirst, c.reaches ? 1 : 0) << c.u;
        if (c.reaches) {
            // The pitcher is stored negated here, for the wild pitch and the passed ball alike,
            // where a walk stores plain 10.
            EXPECT_EQ(PlayResults.ResponsiblePitcher[1], -10) << c.u;
        }
        // The strikeout stays in both lines.
        EXPECT_EQ(GameBattingLine.GameStrikeouts(1, 1), 1) << c.u;
        EXPECT_EQ(GamePitchingLine.GameStrikeoutsPitched(10, 2), 1) << c.u;
        EXPECT_EQ(GameEventLists.WildPitchList[2], c.wildPitches) << c.u;
        EXPECT_EQ(GameEventLists.PassedBallList[2], c.passedBalls) << c.u;
    }
}

TEST_F(WalksTest, NarrationOnlyWhenPlaysAreShown) {
    Walk();
    HitByPitch();
    rng::Script({0.001f});
    Strikeout();
    EXPECT_EQ(PlayByPlay.PlayTextCount, 0);

    BuildGame();
    GameState.PlayDelay = 2;
    Walk();
    // The expected text is the fallback for a code without a catalogue entry, which lets the test
    // see exactly which codes were asked for.
    EXPECT_EQ(QueuedLines(), "Not found in baseball.msg:180001001\n");
    // Empties the queue so that the next check sees the hit batsman's lines alone.
    PlayByPlay.PlayTextCount = 0;
    HitByPitch();
    EXPECT_EQ(QueuedLines(), "Not found in baseball.msg:290016001\nNot found in baseball.msg:290017001\n");

    BuildGame();
    GameState.PlayDelay = 2;
    // The order matters: with narration on, the detail is drawn before the dropped strike is
    // decided.
    rng::Script({0.7f, 0.001f});  // detail "02", then a wild pitch
    Strikeout();
    EXPECT_EQ(QueuedLines(),
              "Not found in baseball.msg:190102001\nNot found in baseball.msg:190202001\n"
              "The ball gets away!\nAnd the batter is going to be safe at first!\n"
              "Score that one a 'wild pitch'\n");
}
