// The bunt pitch: the pitch-out, bunt hits, the batter thrown out, the
// sacrifice and its failures, and the squeeze with its failure at the plate.
#include "engine/bunts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/bases.h"
#include "engine_fixture.h"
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

// BuntFielder 1..4: the pitcher, the catcher, the first and the third baseman.
constexpr int32_t kPitcher = 1, kCatcher = 2, kFirstBaseman = 3, kThirdBaseman = 4;
constexpr float kNoBuntHit = 0.99f;

int32_t HomePlayerAt(int32_t position) { return position == 1 ? 10 : position - 1; }
int32_t Putouts(int32_t position) { return FieldingCredits.GamePutouts(HomePlayerAt(position), 2)[position]; }
int32_t Assists(int32_t position) { return FieldingCredits.GameAssists(HomePlayerAt(position), 2)[position]; }

class BuntTest : public EngineTest {
protected:
    enginetest::WaitRecorder* ui = nullptr;
    void SetUp() override {
        EngineTest::SetUp();
        ui = &enginetest::UseWaitRecorder();
    }
    // The fixture's batter: 95 singles in 560 chances against a league of
    // 0.16 make 1.06, less 0.2: the sacrifice chance is the ceiling 0.85.
    void Bunt(int32_t buntFielder, const std::vector<float>& draws, bool plateAppearance = true) {
        PlayState.BuntFielder = buntFielder;
        PlayScripted(BUNT, draws, plateAppearance);
    }
    static std::string Notation() { return PlayState.ScoringNotation; }
    static int32_t BattersFaced() { return GamePitchingLine.GameBattersFaced(10, 2); }
};

}  // namespace

TEST_F(BuntTest, SacrificeBunts) {
    struct {
        int32_t buntFielder, onFirst, onSecond, onThird;
        const char* notation;
        const char* bases;
        int32_t putoutAt, assistAt;
    } cases[] = {
        {kPitcher, 4, 0, 0, "1-3 SAC", "0 4 0", 3, 1},
        {kCatcher, 4, 5, 0, "2-3 SAC", "0 4 5", 3, 2},
        {kThirdBaseman, 0, 5, 0, "5-3 SAC", "0 0 5", 3, 5},
        {kFirstBaseman, 4, 0, 0, "3-1 SAC", "0 4 0", 1, 0},  // the pitcher covers first
    };
    for (const auto& c : cases) {
        BuildGame();
        if (c.onFirst) PutOn(Base::First, c.onFirst);
        if (c.onSecond) PutOn(Base::Second, c.onSecond);
        if (c.onThird) PutOn(Base::Third, c.onThird);
        Bunt(c.buntFielder, {kNoBuntHit, 0.84f});
        EXPECT_EQ(Notation(), c.notation);
        EXPECT_EQ(Bases(), c.bases) << c.notation;
        EXPECT_EQ(GameState.Outs, 1) << c.notation;
        EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), 1) << c.notation;
        EXPECT_EQ(GameBattingLine.GameSacrificeHits(1, 1), 1) << c.notation;
        EXPECT_EQ(GameBattingLine.GameAtBats(1, 1), -1) << c.notation;  // the loop adds it back
        EXPECT_EQ(BattersFaced(), 1) << c.notation;
        EXPECT_EQ(EngineDiagnostics.DiagSacrificeOK, 1) << c.notation;
        EXPECT_EQ(Putouts(c.putoutAt), 1) << c.notation;
        if (c.assistAt) {
            EXPECT_EQ(Assists(c.assistAt), 1) << c.notation;
        }
    }
    EXPECT_EQ(Assists(3), 0);
}

TEST_F(BuntTest, FailedSacrifices) {
    // The lead runner is put out: with runners on first and second the third
    // baseman's bunt is scored as the pitcher's throw to him at third.
    PutOn(Base::First, 4);
    PutOn(Base::Second, 5);
    Bunt(kThirdBaseman, {kNoBuntHit, 0.9f, 0.1f});
    EXPECT_EQ(Notation(), "1-5 FO");
    EXPECT_EQ(PlayState.WhoAtPos, 1);
    EXPECT_EQ(Bases(), "1 4 0");
    EXPECT_EQ(Assists(1), 1);
    EXPECT_EQ(Putouts(5), 1);
    EXPECT_EQ(GameBattingLine.GameSacrificeHits(1, 1), 0);
    EXPECT_EQ(EngineDiagnostics.DiagSacrificeFail, 1);
    EXPECT_EQ(BattersFaced(), 1);

    // A runner on second alone: a fielder's choice at third.
    BuildGame();
    PutOn(Base::Second, 5);
    Bunt(kCatcher, {kNoBuntHit, 0.9f, 0.1f});
    EXPECT_EQ(Notation(), "2-5 FC");
    EXPECT_EQ(Bases(), "1 0 0");

    // A runner on first: forced at second.
    BuildGame();
    PutOn(Base::First, 4);
    Bunt(kPitcher, {kNoBuntHit, 0.9f, 0.1f});
    EXPECT_EQ(Notation(), "1-4 FO");
    EXPECT_EQ(Bases(), "1 0 0");
    EXPECT_EQ(Putouts(4), 1);

    // Popped up: caught in the air, nobody moves.
    BuildGame();
    PutOn(Base::First, 4);
    Bunt(kPitcher, {kNoBuntHit, 0.9f, 0.6f});
    EXPECT_EQ(Notation(), "1");
    EXPECT_EQ(Bases(), "4 0 0");
    EXPECT_EQ(Putouts(1), 1);
    EXPECT_EQ(GameState.Outs, 1);
}

TEST_F(BuntTest, BuntHitsAndTheBatterThrownOut) {
    struct {
        int32_t speed, onFirst, outs;
        bool infieldIn;
        float r;
        const char* notation;
        const char* bases;
    } cases[] = {
        {9, 0, 0, false, 0.27f, "1B", "1 0 0"},   // bases empty: 0.28
        {9, 0, 0, false, 0.29f, "2-3", "0 0 0"},  // thrown out, no sacrifice
        {9, 4, 0, false, 0.10f, "1B", "1 4 0"},   // runners on: 0.28 - 0.17
        {2, 0, 0, false, 0.12f, "1B", "1 0 0"},   // speed below 4: 0.13
        {5, 0, 0, false, 0.17f, "1B", "1 0 0"},   // 4 to 6: 0.18
        {7, 0, 0, true, 0.0f, "2-3", "0 0 0"},    // never with the infield in
        {5, 4, 2, false, 0.5f, "2-3", "4 0 0"},   // two outs: nothing to sacrifice
    };
    for (const auto& c : cases) {
        BuildGame();
        Roster.Speed(1, 1) = c.speed;
        GameState.Outs = c.outs;
        StrategyFlags.InfieldInCalled = c.infieldIn;
        if (c.onFirst) PutOn(Base::First, c.onFirst);
        Bunt(kCatcher, {c.r});
        EXPECT_EQ(Notation(), c.notation) << c.speed << " " << c.r;
        EXPECT_EQ(Bases(), c.bases) << c.speed << " " << c.r;
        EXPECT_EQ(GameBattingLine.GameHits(1, 1), c.notation[0] == '1' ? 1 : 0) << c.speed << " " << c.r;
        EXPECT_EQ(GameBattingLine.GameSacrificeHits(1, 1), 0);
        EXPECT_EQ(BattersFaced(), 1);
    }
    // The first baseman's own throw-out is unassisted.
    BuildGame();
    Bunt(kFirstBaseman, {0.99f});
    EXPECT_EQ(Notation(), "3UN");
    EXPECT_EQ(Putouts(3), 1);
    EXPECT_EQ(Assists(3), 0);
}

TEST_F(BuntTest, TheInfieldInMakesTheSacrificeHarder) {
    StrategyFlags.InfieldInCalled = true;
    PutOn(Base::First, 4);
    Bunt(kPitcher, {0.0f, 0.54f});
    EXPECT_EQ(Notation(), "1-3 SAC");
    BuildGame();
    StrategyFlags.InfieldInCalled = true;
    PutOn(Base::First, 4);
    Bunt(kPitcher, {0.0f, 0.56f, 0.89f});  // failed; the lead runner out 9 times in 10
    EXPECT_EQ(Notation(), "1-4 FO");
}

TEST_F(BuntTest, TheSacrificeChance) {
    // 4 singles in 50 chances are half the league's rate: 0.5 less 0.1 for a
    // pitcher batting (0.4), less 0.2 for anybody else (0.3, kept at 0.35).
    const BatterLine weak = {.ab = 48, .h = 4, .d = 0, .t = 0, .hr = 0, .bb = 2, .so = 20};
    Roster.LineupPosition(1, 1) = 1;
    Roster.SlotPlayerNo(1, 1) = 10;
    GameState.Ref = 10;
    SetBatter(1, 1, weak);
    PutOn(Base::First, 4);
    Bunt(kPitcher, {kNoBuntHit, 0.38f});
    EXPECT_EQ(Notation(), "1-3 SAC");

    BuildGame();
    SetBatter(1, 1, weak);
    PutOn(Base::First, 4);
    Bunt(kPitcher, {kNoBuntHit, 0.38f, 0.1f});
    EXPECT_EQ(Notation(), "1-4 FO");

    // A batter with no season line, or a league without singles: the floor.
    BuildGame();
    SetBatter(1, 1, {.ab = 0, .h = 0, .d = 0, .t = 0, .hr = 0, .bb = 0, .so = 0});
    PutOn(Base::First, 4);
    Bunt(kPitcher, {kNoBuntHit, 0.34f});
    EXPECT_EQ(Notation(), "1-3 SAC");
    BuildGame();
    LeagueAverages.LeagueSingleRate[1] = 0;
    PutOn(Base::First, 4);
    Bunt(kPitcher, {kNoBuntHit, 0.36f, 0.1f});
    EXPECT_EQ(Notation(), "1-4 FO");
}

TEST_F(BuntTest, TheSqueeze) {
    // Runners on second and third: the squeeze is always on.
    PutOn(Base::Second, 5);
    PutOn(Base::Third, 7);
    Bunt(kThirdBaseman, {kNoBuntHit, 0.5f});
    EXPECT_EQ(Notation(), "5-3 SQZ");
    EXPECT_EQ(Bases(), "0 0 5");
    EXPECT_EQ(LineScore.TeamRuns[1], 1);
    EXPECT_EQ(GameBattingLine.GameRBI(1, 1), 1);
    EXPECT_EQ(GameBattingLine.GameSacrificeHits(1, 1), 1);
    EXPECT_EQ(GameBattingLine.GameAtBats(1, 1), -1);
    EXPECT_EQ(GameState.Outs, 1);
    EXPECT_EQ(BattersFaced(), 1);

    // The first baseman fields it: the second baseman covers first.
    BuildGame();
    PutOn(Base::Third, 7);
    Bunt(kFirstBaseman, {kNoBuntHit, 0.5f});
    EXPECT_EQ(Notation(), "3-4 SQZ");
    EXPECT_EQ(Putouts(4), 1);
}

TEST_F(BuntTest, AFailedSqueeze) {
    // Runners on first and third: the computer squeezes with a runner of
    // speed 5 when its draw is below 5/9; the bunt is missed.
    PutOn(Base::First, 4);
    PutOn(Base::Third, 7);
    Bunt(kPitcher, {kNoBuntHit, 0.5f, 0.9f}, false);
    EXPECT_EQ(Bases(), "0 4 0");
    EXPECT_EQ(GameState.Outs, 1);
    EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), 1);
    EXPECT_EQ(Notation(), "");
    EXPECT_EQ(PlayState.WhoAtPos, 0);
    EXPECT_TRUE(PlayState.PlateAppearanceVoided);  // the batter stays at bat
    EXPECT_EQ(Putouts(2), 1);
    EXPECT_EQ(GameBattingLine.GameCaughtStealing(7, 1), 1);
    const PlayLogEntry& logged = PlayLog[PlayLog.PlayLogCount];
    EXPECT_EQ(logged.Player, 7);
    EXPECT_EQ(logged.Code, '4');
    EXPECT_EQ(logged.Text.str().substr(0, 11), "1-2 Bad SQZ");
    EXPECT_EQ(BattersFaced(), 0);

    // Without the squeeze the runner on first is bunted over.
    BuildGame();
    PutOn(Base::First, 4);
    PutOn(Base::Third, 7);
    Bunt(kPitcher, {kNoBuntHit, 0.6f, 0.5f});
    EXPECT_EQ(Notation(), "1-3 SAC");
    EXPECT_EQ(Bases(), "0 4 7");
}

TEST_F(BuntTest, PitchOuts) {
    // Nobody on third: the batter pulls the bat back and nothing else happens.
    StrategyFlags.PitchOutCalled = true;
    PutOn(Base::First, 4);
    Bunt(kPitcher, {}, false);
    EXPECT_TRUE(PlayState.PlateAppearanceVoided);
    EXPECT_EQ(Notation(), "");
    EXPECT_EQ(PlayState.WhoAtPos, 0);
    EXPECT_EQ(Bases(), "4 0 0");
    EXPECT_EQ(GameState.Outs, 0);

    // A runner on third with one out: any squeeze fails.
    BuildGame();
    GameState.PlayDelay = 1;
    StrategyFlags.PitchOutCalled = true;
    GameState.Outs = 1;
    PutOn(Base::Second, 5);
    PutOn(Base::Third, 7);
    Bunt(kPitcher, {0.0f}, false);
    EXPECT_EQ(Bases(), "0 0 5");
    EXPECT_EQ(GameState.Outs, 2);
    EXPECT_EQ(GameBattingLine.GameCaughtStealing(7, 1), 1);
    EXPECT_NE(QueuedLines().find("They Pitchout!"), std::string::npos) << QueuedLines();
}

TEST_F(BuntTest, TheHumanManagerDecidesTheSqueeze) {
    TeamState.ComputerManages[1] = false;
    PutOn(Base::First, 4);
    PutOn(Base::Third, 7);
    ui->PushKeys("y");
    Bunt(kPitcher, {kNoBuntHit, 0.5f});
    EXPECT_EQ(Notation(), "1-3 SQZ");

    BuildGame();
    TeamState.ComputerManages[1] = false;
    PutOn(Base::First, 4);
    PutOn(Base::Third, 7);
    ui->PushKeys("n");
    Bunt(kPitcher, {kNoBuntHit, 0.5f});
    EXPECT_EQ(Notation(), "1-3 SAC");

    // The question itself.
    BuildGame();
    TeamState.ComputerManages[1] = false;
    PutOn(Base::First, 4);
    PutOn(Base::Third, 7);
    PlayState.BuntFielder = kPitcher;
    rng::Script({kNoBuntHit});
    EXPECT_THROW(BUNT(), plat::InputScriptExhausted);
    rng::ClearScript();
    EXPECT_EQ(ui->Row(10).substr(29, 23), " Attempt squeeze? [y/N]");

    // Runners on second and third: no question, the squeeze is on.
    BuildGame();
    TeamState.ComputerManages[1] = false;
    PutOn(Base::Second, 5);
    PutOn(Base::Third, 7);
    Bunt(kPitcher, {kNoBuntHit, 0.5f});
    EXPECT_EQ(Notation(), "1-3 SQZ");
}
