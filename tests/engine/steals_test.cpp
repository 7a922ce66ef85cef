// Stolen-base attempts: the chance, the catcher's throw, double steals and
// steals of home; every attempt takes the plate appearance back.
#include "engine/steals.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bases.h"
#include "engine_fixture.h"
#include "platform/clock.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "scripted_play.h"
#include "shared/engine_diagnostics.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"

using namespace bb;
using namespace enginetest;

namespace {

// Draw handed to the catcher's throw when a runner is caught. A throw goes wild above a limit (in
// CatchersThrowingError 0.8 does and 0.79 does not), so the lowest draw keeps the out standing.
constexpr float kNoThrowingError = 0.0f;

// The play log as "player code text" lines.
std::string Log() {
    // Entries count from 1. The text comes padded with blanks, which are cut so that an expected
    // line can end right after its last word.
    std::string out;
    for (int32_t i = 1; i <= PlayLog.PlayLogCount; ++i) {
        std::string text = PlayLog[i].Text.str();
        while (!text.empty() && text.back() == ' ') text.pop_back();
        out += std::to_string(PlayLog[i].Player) + " " + PlayLog[i].Code + " " + text + "\n";
    }
    return out;
}

// Side 1 bats and side 2 fields throughout, so runners' figures are read with 1 and fielders' with
// 2.
int32_t Steals(int32_t player) { return GameBattingLine.GameStolenBases(player, 1); }
// In the fixture the fielder at position p stands in slot p - 1: the catcher, position 2, is slot
// 1. The pitcher is slot 10, so these two helpers do not serve position 1, which would ask for
// slot 0.
int32_t Putouts(int32_t position) { return FieldingCredits.GamePutouts(position - 1, 2)[position]; }
int32_t Assists(int32_t position) { return FieldingCredits.GameAssists(position - 1, 2)[position]; }

class StealsTest : public EngineTest {
protected:
    // Borrowed from the platform layer to push keys; the test does not delete it.
    plat::HeadlessBackend* ui = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        ui = &plat::UseHeadless();
    }
    // The draws are used up in the order STEAL asks for them: the lead runner's chance, then,
    // where the case needs them, the manager's answer and the catcher's throw. One draw too many
    // or too few shifts the meaning of those after it.
    void Steal(const std::vector<float>& draws) { PlayScripted(STEAL, draws, false); }
    // The at-bat is taken back by subtraction. No test here charges it first, so the batter in
    // slot 1 stands at -1 and not at 0.
    void ExpectVoided() {
        EXPECT_TRUE(PlayState.PlateAppearanceVoided);
        EXPECT_EQ(TeamState.BattingOrderPointer[1], 0);
        EXPECT_EQ(GameBattingLine.GameAtBats(1, 1), -1);
    }
};

}  // namespace

// With nobody on base the attempt needs no draw and logs nothing, but it still pauses two seconds
// and gives up the plate appearance. SleptMs is a running total, hence the difference.
TEST_F(StealsTest, NoBaserunners) {
    const int64_t slept = plat::SleptMs();
    Steal({});
    EXPECT_EQ(plat::SleptMs() - slept, 2000);
    ExpectVoided();
    EXPECT_EQ(PlayLog.PlayLogCount, 0);
}

// Brackets the chance p: a draw 0.002 below it must be safe, one 0.002 above it caught. The
// figures can be checked by hand: 40-10 is a rate of 0.8, which gives 0.8 x 1.02 = 0.816 for third
// against a left-hander and 0.8 x 0.84 = 0.672 for third against a right-hander. For second the
// two hands change places.
TEST_F(StealsTest, SuccessChance) {
    struct {
        const char* what;
        // `columns` is the steal-column mark of the team header: -1 for steals and caught
        // stealing, 1 for steals alone, 0 for neither.
        int32_t columns, sb, cs, speed;
        bool pitcherRunner, lineupHasCaught, leftHander, pitchOut, toThird;
        float p;
    } cases[] = {
        {"speed only", 0, 40, 10, 7, false, true, false, false, false, 0.714f},
        {"3 SB, no caught figures", 1, 3, 0, 5, false, false, false, false, false, 0.714f},
        {"30 SB, no caught figures", 1, 30, 0, 5, false, false, false, false, false, 30.0f / 38 * 1.02f},
        {"40-10 against a left-hander", -1, 40, 10, 5, false, true, true, false, false, 0.672f},
        {"40-10 against a pitch-out", -1, 40, 10, 5, false, true, false, true, false, 0.475f},
        {"4-6 against a pitch-out", -1, 4, 6, 5, false, true, false, true, false, 0.128f},
        {"a pitcher running", -1, 2, 1, 5, true, true, false, false, false, 0.612f},
        {"no record", -1, 0, 0, 5, false, true, false, false, false, 0.612f},
        {"third against a right-hander", -1, 40, 10, 5, false, true, false, false, true, 0.672f},
        {"third against a left-hander", -1, 40, 10, 5, false, true, true, false, true, 0.816f},
        {"never below 2 %", 0, 0, 0, 0, false, true, false, true, false, 0.02f},
    };
    for (const auto& c : cases) {
        for (const float du : {-0.002f, 0.002f}) {
            // A new game for each draw, or the steal and the out of the previous run would be
            // counted again.
            BuildGame();
            SCOPED_TRACE(std::string(c.what) + (du < 0 ? ", safe" : ", caught"));
            TeamInfo.TeamStealColumns[1] = c.columns;
            Roster.SeasonSteals(9, 1) = c.sb;
            Roster.SeasonCaughtStealing(9, 1) = c.cs;
            Roster.Speed(9, 1) = c.speed;
            if (c.pitcherRunner) Roster.LineupPosition(9, 1) = 1;
            // One team-mate with a caught-stealing figure shows that the line-up has such figures,
            // so the runner's own 0 counts as a real 0. Without him, 30 steals and 0 caught are
            // rated 30 / 38, as if he had been caught 8 times.
            if (c.lineupHasCaught) Roster.SeasonCaughtStealing(2, 1) = 3;
            Roster.BatsThrows(10, 2) = c.leftHander ? 'l' : 'R';
            StrategyFlags.PitchOutCalled = c.pitchOut;
            PutOn(c.toThird ? Base::Second : Base::First, 9);
            const bool safe = du < 0;
            // A safe runner uses one draw. A caught one needs a second for the throw, which could
            // otherwise turn the out into an error.
            Steal(safe ? std::vector<float>{c.p + du} : std::vector<float>{c.p + du, kNoThrowingError});
            EXPECT_EQ(Steals(9), safe ? 1 : 0);
            EXPECT_EQ(GameState.Outs, safe ? 0 : 1);
        }
    }
}

// A draw of 0.1 is far below the 0.475 of a 40-10 runner against a pitch-out, so the steal
// succeeds. The attempt must be tallied on the pitch-out side and not on the other.
TEST_F(StealsTest, PitchOutTallies) {
    StrategyFlags.PitchOutCalled = true;
    TeamInfo.TeamStealColumns[1] = -1;
    Roster.SeasonSteals(9, 1) = 40;
    Roster.SeasonCaughtStealing(9, 1) = 10;
    PutOn(Base::First, 9);
    Steal({0.1f});
    EXPECT_EQ(EngineDiagnostics.DiagPitchOut, 1);
    EXPECT_EQ(EngineDiagnostics.DiagSteal80, 1);
    EXPECT_EQ(EngineDiagnostics.DiagNoPitchOut, 0);
}

TEST_F(StealsTest, StealOfSecond) {
    PutOn(Base::First, 9);
    Steal({0.5f});  // speed 5 against a right-hander: 51 %
    // Bases() lists first, second and third from left to right, with 0 for an empty base.
    EXPECT_EQ(Bases(), "0 9 0");
    EXPECT_EQ(Steals(9), 1);
    EXPECT_EQ(Log(), "9 6 SB\n");
    EXPECT_EQ(EngineDiagnostics.DiagStolenBases, 1);
    ExpectVoided();
}

// The batter's hand decides who takes the throw at second: position 4 for a right-handed batter, 6
// for a left-handed one or a switch hitter. The draw of 0.6 lies above the 51 % chance.
TEST_F(StealsTest, CaughtStealingSecond) {
    struct {
        char batterHand;
        int32_t cover;
        const char* log;
    } cases[] = {{'R', 4, "9 2 CS 2-4\n"}, {'L', 6, "9 2 CS 2-6\n"}, {'S', 6, "9 2 CS 2-6\n"}};
    for (const auto& c : cases) {
        BuildGame();
        Roster.BatsThrows(1, 1) = c.batterHand;
        PutOn(Base::First, 9);
        Steal({0.6f, kNoThrowingError});
        EXPECT_EQ(Bases(), "0 0 0");
        EXPECT_EQ(GameState.Outs, 1);
        // The out is credited to the pitcher in slot 10 of the fielding side as well as to the
        // inning.
        EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), 1);
        EXPECT_EQ(GameBattingLine.GameCaughtStealing(9, 1), 1);
        EXPECT_EQ(Assists(2), 1);
        EXPECT_EQ(Putouts(c.cover), 1);
        EXPECT_EQ(PlayState.ForcedPlayCode, 90);
        EXPECT_EQ(Log(), c.log);
        ExpectVoided();
    }
}

// The lead runner's draw settles the play, and the manager agrees to send the second runner on
// 0.74 but not on 0.75. When the lead runner is caught, the man from first still ends on second,
// without a steal, whether he was sent or not.
TEST_F(StealsTest, DoubleSteal) {
    struct {
        const char* what;
        std::vector<float> draws;  // u, the manager's answer, the catcher's throw
        const char* bases;
        int32_t leadSteals, trailSteals;
        const char* log;
    } cases[] = {
        // Speed 5 stealing third against a right-hander: 42 %.
        {"both safe", {0.3f, 0.74f}, "0 9 8", 1, 1, "8 6 SB\n9 6 SB\n"},
        {"lead runner caught", {0.5f, 0.74f, kNoThrowingError}, "0 9 0", 0, 0, "8 3 CS 2-5\n"},
        {"refused, safe", {0.3f, 0.75f}, "9 0 8", 1, 0, "8 6 SB\n"},
        {"refused, caught at third", {0.5f, 0.75f, kNoThrowingError}, "0 9 0", 0, 0, "8 3 CS 2-5\n"},
    };
    for (const auto& c : cases) {
        BuildGame();
        SCOPED_TRACE(c.what);
        PutOn(Base::Second, 8);
        PutOn(Base::First, 9);
        Steal(c.draws);
        EXPECT_EQ(Bases(), c.bases);
        EXPECT_EQ(Steals(8), c.leadSteals);
        EXPECT_EQ(Steals(9), c.trailSteals);
        EXPECT_EQ(Log(), c.log);
    }
}

// The key replaces the manager's draw, so the script holds just the runner's 0.3. It has to be
// queued before Steal, which runs the whole play before it returns.
TEST_F(StealsTest, AHumanManagerIsAskedForTheDoubleSteal) {
    TeamState.ComputerManages[1] = false;
    PutOn(Base::Second, 8);
    PutOn(Base::First, 9);
    ui->PushKeys("y");
    Steal({0.3f});
    EXPECT_EQ(Bases(), "0 9 8");
}

TEST_F(StealsTest, CatchersThrowingError) {
    // Catcher rated 0.9359, team speed 3: a throw above 0.795 is wild.
    PutOn(Base::First, 9);
    // 0.9 would be an out at second, but the wild throw turns it into a steal plus one more base,
    // so the runner ends on third.
    Steal({0.9f, 0.8f});
    EXPECT_EQ(Bases(), "0 0 9");
    EXPECT_EQ(Steals(9), 1);
    EXPECT_EQ(Log(), "9 6 SB/E-2\n");
    EXPECT_EQ(LineScore.TeamErrors[2], 1);
    EXPECT_EQ(GameBattingLine.GameErrors(1, 2), 1);
    EXPECT_EQ(GameState.HalfAdvanceErrors, 1);
    EXPECT_EQ(EngineDiagnostics.DiagCatcherThrowErrors, 1);
    EXPECT_FALSE(PlayState.ErrorAdvance);

    // The runner ahead scores on it, unearned and batted in by nobody.
    BuildGame();
    PutOn(Base::Second, 8);
    PutOn(Base::First, 9);
    // Three draws: 0.9 beats the lead runner, 0.9 refuses the double steal, 0.8 throws the ball
    // away. The lead runner gets the steal and scores; the other takes two bases on the error
    // without one.
    Steal({0.9f, 0.9f, 0.8f});
    EXPECT_EQ(Bases(), "0 0 9");
    EXPECT_EQ(LineScore.TeamRuns[1], 1);
    EXPECT_EQ(GameBattingLine.GameRBI(1, 1), 0);
    EXPECT_EQ(GamePitchingLine.GameEarnedRuns(10, 2), 0);
    EXPECT_EQ(Steals(8), 1);
    EXPECT_EQ(Steals(9), 0);

    // Not wild at the limit.
    BuildGame();
    PutOn(Base::First, 9);
    Steal({0.9f, 0.79f});
    EXPECT_EQ(Bases(), "0 0 0");
}

// The limit for the draw is speed / 10 - k: 0.9 - 0.48 = 0.42 alone and 0.9 - 0.28 = 0.62 with the
// runner on first going too, hence the draws of 0.61 and 0.63. The manager sends that runner on
// 0.09 and not on 0.1. Against a pitch-out even a draw of 0 is out, and with the bases loaded
// nobody is asked.
TEST_F(StealsTest, StealOfHome) {
    struct {
        const char* what;
        bool second, first, pitchOut;
        std::vector<float> draws;
        const char* bases;
        int32_t runs, outs;
        const char* log;
    } cases[] = {
        // Speed 9 alone: k = 0.48, safe when u < 0.42.
        {"alone, safe", false, false, false, {0.41f}, "0 0 0", 1, 0, "7 6 SB\n"},
        {"alone, caught", false, false, false, {0.43f}, "0 0 0", 0, 1, "7 4 CS 4-2\n"},
        {"pitch-out", false, false, true, {0.0f}, "0 0 0", 0, 1, "7 4 CS 4-2\n"},
        // With the runner on first going too: k = 0.28.
        {"double steal, safe", false, true, false, {0.61f, 0.09f}, "0 9 0", 1, 0, "7 6 SB\n9 6 SB\n"},
        {"double steal, caught", false, true, false, {0.63f, 0.09f}, "0 9 0", 0, 1, "7 4 CS 4-2\n"},
        // Refused: the runner on first steals second alone (51 %), with the same draw.
        {"runner on first alone", false, true, false, {0.5f, 0.1f}, "0 9 7", 0, 0, "9 6 SB\n"},
        // Bases loaded: the runners behind move up with a steal each.
        {"bases loaded, safe", true, true, false, {0.4f}, "0 9 8", 1, 0, "7 6 SB\n8 6 SB\n9 6 SB\n"},
        {"bases loaded, caught", true, true, false, {0.9f}, "0 9 8", 0, 1, "7 4 CS 4-2\n"},
    };
    for (const auto& c : cases) {
        BuildGame();
        SCOPED_TRACE(c.what);
        Roster.Speed(7, 1) = 9;
        StrategyFlags.PitchOutCalled = c.pitchOut;
        PutOn(Base::Third, 7);
        if (c.second) PutOn(Base::Second, 8);
        if (c.first) PutOn(Base::First, 9);
        Steal(c.draws);
        EXPECT_EQ(Bases(), c.bases);
        EXPECT_EQ(LineScore.TeamRuns[1], c.runs);
        EXPECT_EQ(GameState.Outs, c.outs);
        EXPECT_EQ(GameBattingLine.GameRBI(1, 1), 0);
        EXPECT_EQ(Log(), c.log);
        if (c.outs == 1) {
            EXPECT_EQ(Putouts(2), 1);
            EXPECT_EQ(Assists(4), 1);
            EXPECT_EQ(PlayState.ForcedPlayCode, 90);
        }
        ExpectVoided();
    }
}

// A left-handed batter moves the assist from position 4 to 6. The runners behind are credited with
// steals although the log holds just the out at home.
TEST_F(StealsTest, CaughtStealingHomeWithTheBasesLoadedAgainstALeftHandedBatter) {
    Roster.BatsThrows(1, 1) = 'L';
    PutOn(Base::Third, 7);
    PutOn(Base::Second, 8);
    PutOn(Base::First, 9);
    Steal({0.9f});
    EXPECT_EQ(Bases(), "0 9 8");
    EXPECT_EQ(Steals(8), 1);
    EXPECT_EQ(Steals(9), 1);
    EXPECT_EQ(GameBattingLine.GameCaughtStealing(7, 1), 1);
    EXPECT_EQ(Log(), "7 4 CS 6-2\n");
    EXPECT_EQ(Assists(6), 1);
}

// The run stands on the lead runner's entry and the other entry's field stays blank. It is earned,
// unlike a run let in by the catcher's wild throw.
TEST_F(StealsTest, TheStolenRunIsLoggedOnce) {
    PutOn(Base::Third, 7);
    PutOn(Base::Second, 8);
    Roster.Speed(7, 1) = 9;
    Steal({0.4f});
    ASSERT_EQ(PlayLog.PlayLogCount, 2);
    EXPECT_EQ(PlayLog[1].Runs.str(), " 1");
    EXPECT_EQ(PlayLog[2].Runs.str(), "  ");
    EXPECT_EQ(GamePitchingLine.GameEarnedRuns(10, 2), 1);
}

// Both passes get the same script, so a narration step that took a draw of its own would make the
// results differ. The announcement is queued with a delay of 1 and not with 0.
TEST_F(StealsTest, QuickPlayAndNarratedPlayAgree) {
    std::string results[2];
    for (int32_t delay = 0; delay <= 1; ++delay) {
        BuildGame();
        GameState.PlayDelay = delay;
        Roster.Speed(7, 1) = 9;
        PutOn(Base::Third, 7);
        PutOn(Base::First, 9);
        Steal({0.61f, 0.09f});
        results[delay] = Bases() + "\n" + Log();
        const bool announced = QueuedLines().find("The 'Steal' is on!!") != std::string::npos;
        EXPECT_EQ(announced, delay == 1) << QueuedLines();
    }
    EXPECT_EQ(results[0], results[1]);
}

TEST_F(StealsTest, AFailureIsReportedAndThePlateAppearanceStillTakenBack) {
    PutRunner(Base::First, BatSlot(60));  // no such batting slot
    // STEAL is called directly here, so the test sets the script and clears it again itself; draws
    // left over could reach a later test.
    rng::Script({0.5f});
    STEAL();
    rng::ClearScript();
    EXPECT_NE(plat::Con().RowText(10).find("STEAL_Error 9"), std::string::npos) << plat::Con().RowText(10);
    ExpectVoided();
}
