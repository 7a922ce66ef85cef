// Balls in the air caught: the out, the line drive that doubles a runner
// off, the sacrifice fly, the runner thrown out at the plate, the tag from
// second, and the human manager's tag-up questions.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/bases.h"
#include "engine/fielding_credits.h"
#include "engine/notation.h"
#include "engine/plays.h"
#include "engine_fixture.h"
#include "platform/console.h"
#include "platform/headless.h"
#include "screen/play_text.h"
#include "scripted_play.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"

using namespace bb;
using namespace enginetest;

namespace {

int32_t HomePlayerAt(int32_t position) { return position == 1 ? 10 : position - 1; }
int32_t Putouts(int32_t position) { return FieldingCredits.GamePutouts(HomePlayerAt(position), 2)[position]; }
int32_t Assists(int32_t position) { return FieldingCredits.GameAssists(HomePlayerAt(position), 2)[position]; }

struct Ball {
    int32_t position;
    bool lineDrive = false, deep = false, quickTag = false;
    std::string_view variant = "01";
};

class FlyBallTest : public EngineTest {
protected:
    enginetest::WaitRecorder* ui = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        ui = &enginetest::UseWaitRecorder();
    }
    // The catch as the out-or-error play hands it over: the fielder's digit
    // and putout, and the out added to the pitcher after.
    static void Catch(const Ball& b) {
        PlayState.WhoAtPos = b.position;
        SetFielderNotation(b.position);
        CreditPutout(FielderAt(b.position), b.position);
        FLY(b.lineDrive, b.deep, b.quickTag, b.variant);
        CreditPitcherOuts(1);
    }
    void Caught(const Ball& b, const std::vector<float>& draws) {
        PlayScripted([b] { Catch(b); }, draws);
    }
    static std::string Notation() { return PlayState.ScoringNotation; }
    // The question on the pop-up at row OriginRow + 10, column OriginCol + 25.
    std::string Question() const { return ui->Row(10).substr(24, 30); }
};

}  // namespace

TEST_F(FlyBallTest, ALineDriveDoublesARunnerOff) {
    struct {
        int32_t position, onFirst, onSecond, outs;
        bool hitAndRun;
        float r;
        const char* notation;
        const char* bases;
        int32_t outsAfter, base;  // the fielder who took the throw
    } cases[] = {
        {4, 4, 5, 1, false, 0.9f, "4-6 DP!", "4 0 0", 3, 6},  // off second, the shortstop covering
        {3, 4, 0, 0, false, 0.9f, "3UN DP!", "0 0 0", 2, 3},  // the first baseman steps on first
        {6, 4, 5, 0, false, 0.9f, "6-4 DP!", "4 0 0", 2, 4}, {6, 4, 0, 0, false, 0.4f, "6-3 DP!", "0 0 0", 2, 3},
        {5, 4, 0, 0, true, 0.6f, "5-3 DP!", "0 0 0", 2, 3},  // the runner was off with the pitch
        {6, 4, 0, 0, false, 0.6f, "6", "4 0 0", 1, 0},       // he gets back in time
    };
    for (const auto& c : cases) {
        BuildGame();
        GameState.Outs = c.outs;
        StrategyFlags.HitAndRunCalled = c.hitAndRun;
        if (c.onFirst) PutOn(Base::First, c.onFirst);
        if (c.onSecond) PutOn(Base::Second, c.onSecond);
        Caught({.position = c.position, .lineDrive = true, .variant = "00"}, {c.r});
        EXPECT_EQ(Notation(), c.notation);
        EXPECT_EQ(Bases(), c.bases) << c.notation;
        EXPECT_EQ(GameState.Outs, c.outsAfter) << c.notation;
        EXPECT_EQ(LineScore.TeamDoublePlays[2], c.base ? 1 : 0) << c.notation;
        EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), c.outsAfter - c.outs) << c.notation;
        if (c.base) {
            EXPECT_EQ(Assists(c.position), 1) << c.notation;
            EXPECT_EQ(Putouts(c.base), c.base == c.position ? 2 : 1) << c.notation;
        }
    }
    // With two outs the catch ends the inning: no draw.
    BuildGame();
    GameState.Outs = 2;
    PutOn(Base::First, 4);
    Caught({.position = 4, .lineDrive = true, .variant = "00"}, {});
    EXPECT_EQ(GameState.Outs, 3);
    EXPECT_EQ(Bases(), "4 0 0");
}

TEST_F(FlyBallTest, SacrificeFlies) {
    // Quick play: the fly reads as deep enough, the runner scores at once.
    GameState.Outs = 1;
    PutOn(Base::Third, 7);
    Caught({.position = 8, .quickTag = true}, {0.9f});
    EXPECT_EQ(Notation(), "8 SACF");
    EXPECT_EQ(Bases(), "0 0 0");
    EXPECT_EQ(LineScore.TeamRuns[1], 1);
    EXPECT_EQ(GameBattingLine.GameRBI(1, 1), 1);
    EXPECT_EQ(GameBattingLine.GameSacFlies(1, 1), 1);
    EXPECT_EQ(GameBattingLine.GameAtBats(1, 1), -1);  // the loop adds the at-bat afterwards
    EXPECT_EQ(GameBattingLine.GameAtBatsVsRight(1, 1), -1);
    EXPECT_TRUE(PlayState.RunScoredAnnounced);

    // Shown: "deep" in the first line sends him without a decision.
    BuildGame();
    GameState.PlayDelay = 1;
    PutOn(Base::Third, 7);
    AddPlayByPlayLine(2, std::string_view("A deep drive to center..."));
    Caught({.position = 8, .deep = true}, {0.9f});
    EXPECT_EQ(Notation(), "8 SACF");
    EXPECT_NE(QueuedLines().find("170004"), std::string::npos) << QueuedLines();

    // The runner on second moves up behind him on a fly to centre or right.
    BuildGame();
    PutOn(Base::Second, 5);
    PutOn(Base::Third, 7);
    Caught({.position = 9, .quickTag = true}, {0.1f});
    EXPECT_EQ(Bases(), "0 0 5");
}

TEST_F(FlyBallTest, TheComputersTagUpFromThird) {
    struct {
        const char* what;
        int32_t position, outs;
        std::vector<float> draws;
        const char* notation;
        const char* bases;
        int32_t runs, outsAfter;
    } cases[] = {
        // 0 outs + speed 5 + RandomInt(10) = 6: he goes; out with 8 %.
        {"out at the plate", 9, 0, {0.5f, 0.05f}, "9", "0 4 0", 0, 2},  // the runner on first moves up
        {"scores", 9, 0, {0.5f, 0.5f, 0.9f}, "9 SACF", "4 0 0", 1, 1},
        {"holds", 9, 0, {0.0f}, "9", "4 0 7", 0, 1},       // 0 + 5 + 1 is short of 8
        {"infield pop-up", 6, 0, {}, "6", "4 0 7", 0, 1},  // nobody tags on an infielder's catch
        {"third out", 8, 2, {}, "8", "4 0 7", 0, 3},
    };
    for (const auto& c : cases) {
        BuildGame();
        GameState.Outs = c.outs;
        PutOn(Base::First, 4);
        PutOn(Base::Third, 7);
        Caught({.position = c.position}, c.draws);
        EXPECT_EQ(Notation(), c.notation) << c.what;
        EXPECT_EQ(Bases(), c.bases) << c.what;
        EXPECT_EQ(LineScore.TeamRuns[1], c.runs) << c.what;
        EXPECT_EQ(GameState.Outs, c.outsAfter) << c.what;
    }
}

TEST_F(FlyBallTest, ARunnerThrownOutAtThePlateOnTheTagUp) {
    PutOn(Base::Second, 5);
    PutOn(Base::Third, 7);
    Caught({.position = 9}, {0.5f, 0.05f});
    EXPECT_EQ(PlayState.RunnerOutPlayer, 7);
    EXPECT_EQ(PlayState.RunnerOutNotation, "9-2 DP");
    EXPECT_EQ(PlayState.RunnerOutBase, 4);
    EXPECT_EQ(Bases(), "0 0 5");  // the runner on second moves up on the throw
    EXPECT_EQ(GameState.Outs, 2);
    EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), 2);
    EXPECT_EQ(LineScore.TeamDoublePlays[2], 1);
    EXPECT_EQ(Putouts(2), 1);
    EXPECT_EQ(Assists(9), 1);
}

TEST_F(FlyBallTest, TheTagFromSecond) {
    struct {
        const char* what;
        int32_t position, outs;
        bool quickTag;
        std::vector<float> draws;
        const char* bases;
        int32_t outsAfter;
    } cases[] = {
        // RandomInt(10) = 6, + speed 5: he goes; out with 15 % on a deep fly.
        {"safe", 9, 0, true, {0.5f, 0.5f}, "0 0 5", 1},    {"out at third", 9, 0, true, {0.5f, 0.1f}, "0 0 0", 2},
        {"to left", 7, 0, true, {}, "0 5 0", 1},           {"not deep", 8, 0, false, {}, "0 5 0", 1},
        {"two outs now", 8, 1, true, {0.99f}, "0 5 0", 2},  // the computer never tries with two outs
    };
    for (const auto& c : cases) {
        BuildGame();
        GameState.Outs = c.outs;
        PutOn(Base::Second, 5);
        Caught({.position = c.position, .quickTag = c.quickTag}, c.draws);
        EXPECT_EQ(Bases(), c.bases) << c.what;
        EXPECT_EQ(GameState.Outs, c.outsAfter) << c.what;
    }
    EXPECT_EQ(PlayState.RunnerOutPlayer, 0);

    BuildGame();
    PutOn(Base::Second, 5);
    Caught({.position = 9, .quickTag = true}, {0.5f, 0.1f});
    EXPECT_EQ(PlayState.RunnerOutNotation, "9-5 DP");
    EXPECT_EQ(PlayState.RunnerOutBase, 3);
    EXPECT_EQ(Putouts(5), 1);

    // A human may send him with two outs.
    BuildGame();
    TeamState.ComputerManages[1] = false;
    GameState.Outs = 1;
    PutOn(Base::Second, 5);
    ui->PushKeys("y");
    Caught({.position = 9, .quickTag = true}, {0.5f});
    EXPECT_EQ(Bases(), "0 0 5");
}

TEST_F(FlyBallTest, TheHumanManagersQuestions) {
    struct {
        const char* what;
        const char* firstLine;
        int32_t speed;
        const char* question;
    } cases[] = {
        {"short fly", "A shallow fly to right...", 5, " Tag-up at 3rd? [y/N]  (55.0%)"},
        {"fast runner", "A fly to right...", 9, " Tag-up at 3rd? [y/N]  (99.9%)"},
        {"slow runner", "A fly to right...", 1, " Tag-up at 3rd? [y/N]  (84.0%)"},
    };
    for (const auto& c : cases) {
        BuildGame();
        GameState.PlayDelay = 1;
        TeamState.ComputerManages[1] = false;
        Roster.Speed(7, 1) = c.speed;
        PutOn(Base::Third, 7);
        AddPlayByPlayLine(2, std::string_view(c.firstLine));
        EXPECT_THROW(Catch({.position = 9}), plat::InputScriptExhausted) << c.what;
        EXPECT_EQ(Question(), c.question) << c.what;
    }

    // From second: 15 % out on a deep fly for a runner of speed 5.
    BuildGame();
    GameState.PlayDelay = 1;
    TeamState.ComputerManages[1] = false;
    PutOn(Base::Second, 5);
    AddPlayByPlayLine(2, std::string_view("A long fly to right..."));
    EXPECT_THROW(Catch({.position = 9, .deep = true}), plat::InputScriptExhausted);
    EXPECT_EQ(Question(), " Tag-up at 2nd? [y/N]  (85.0%)");

    // Any key but "Y" holds the runner.
    BuildGame();
    TeamState.ComputerManages[1] = false;
    PutOn(Base::Third, 7);
    ui->PushKeys("n");
    Caught({.position = 9}, {});
    EXPECT_EQ(Bases(), "0 0 7");

    // The automatic coach decides for him.
    BuildGame();
    TeamState.ComputerManages[1] = false;
    ConfigSettings.AutoCoach = true;
    PutOn(Base::Third, 7);
    Caught({.position = 9}, {0.0f});  // 0 + 5 + 1: he holds
    EXPECT_EQ(Bases(), "0 0 7");
}

TEST_F(FlyBallTest, RunnersOnAHitAndRunScrambleBack) {
    GameState.PlayDelay = 1;
    StrategyFlags.HitAndRunCalled = true;
    PutOn(Base::First, 4);
    Caught({.position = 8}, {});
    EXPECT_NE(QueuedLines().find("310008"), std::string::npos) << QueuedLines();
    EXPECT_EQ(Bases(), "4 0 0");
}
