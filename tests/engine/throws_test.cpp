// The outfielder's throw on the runners after a single or a double.
#include "engine/throws.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/bases.h"
#include "engine_fixture.h"
#include "platform/console.h"
#include "scripted_play.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/play_results.h"

using namespace bb;
using namespace enginetest;

namespace {

class ThrowsTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        PlayResults.HitType = 1;
        PlayState.WhoAtPos = 9;  // the right fielder throws
    }
    // The throw alone moves nobody but the runner put out; the out itself
    // is the caller's, so the invariants are checked around a whole play.
    void Throw(int32_t b1, int32_t b2, int32_t c2, int32_t c1, std::vector<float> draws, bool t3 = false,
               bool hold = false) {
        rng::Script(draws);
        const uint64_t before = rng::DrawCount();
        THROWOUT(b1, b2, c2, c1, t3, hold);
        EXPECT_EQ(rng::DrawCount() - before, draws.size());
        rng::ClearScript();
    }
    int32_t Putouts(int32_t position) const { return FieldingCredits.GamePutouts(position - 1, 2)[position]; }
    int32_t Assists(int32_t position) const { return FieldingCredits.GameAssists(position - 1, 2)[position]; }
};

}  // namespace

TEST_F(ThrowsTest, RunnerFromSecondThrownOutAtHomeEndsTheThrows) {
    PutOn(Base::Second, 8);
    PutOn(Base::First, 9);
    Throw(2, 2, 30, 50, {0.29f});
    EXPECT_EQ(Bases(), "9 0 0");  // the runner from first is not thrown on
    EXPECT_EQ(PlayState.RunnerOutPlayer, 8);
    EXPECT_EQ(PlayState.RunnerOutNotation, "9-2");
    EXPECT_EQ(PlayState.RunnerOutBase, 4);
    EXPECT_EQ(GamePitchingLine.GameOuts(10, 2), 1);
    EXPECT_EQ(GameState.Outs, 0);  // the caller adds the out
    EXPECT_EQ(Assists(9), 1);
    EXPECT_EQ(Putouts(2), 1);
    EXPECT_EQ(Putouts(5), 0);
}

TEST_F(ThrowsTest, RunnerFromFirstThrownOutAtThird) {
    PutOn(Base::Second, 8);
    PutOn(Base::First, 9);
    Throw(2, 2, 30, 50, {0.49f});  // safe at home, out at third
    EXPECT_EQ(Bases(), "0 8 0");
    EXPECT_EQ(PlayState.RunnerOutPlayer, 9);
    EXPECT_EQ(PlayState.RunnerOutNotation, "9-5");
    EXPECT_EQ(PlayState.RunnerOutBase, 3);
    EXPECT_TRUE(PlayState.RunScoredAnnounced);
    EXPECT_EQ(Putouts(5), 1);
}

TEST_F(ThrowsTest, OutChancesAndTheHitAndRun) {
    struct {
        bool hitAndRun;
        int32_t chance;
        float r;
        bool out;
    } cases[] = {
        {false, 0, 0.0f, false},  // no chance: always safe
        {false, 30, 0.31f, false}, {false, 100, 0.999f, true},
        {true, 98, 0.0f, false},  // off with the pitch: safe below 99.9 %
        {true, 100, 0.0f, true},
    };
    for (const auto& c : cases) {
        BuildGame();
        PlayResults.HitType = 1;
        PlayState.WhoAtPos = 9;
        StrategyFlags.HitAndRunCalled = c.hitAndRun;
        PutOn(Base::Second, 8);
        Throw(1, 2, c.chance, 0, c.hitAndRun ? std::vector<float>{} : std::vector<float>{c.r});
        EXPECT_EQ(PlayState.RunnerOutPlayer != 0, c.out) << c.hitAndRun << " " << c.chance;
    }
}

TEST_F(ThrowsTest, NoThrowWhenTheWinningRunScoresFromThird) {
    GameState.Inning = 9;
    GameState.it = 2;
    GameState.id = 1;
    Bat(1);
    PutOn(Base::Third, 7);
    PutOn(Base::Second, 8);
    Throw(1, 2, 100, 0, {0.5f});
    EXPECT_EQ(PlayState.RunnerOutPlayer, 0);
    EXPECT_EQ(Bases(), "0 8 7");

    // A run behind, the throws are made.
    GiveScore(1, 1);
    Throw(1, 2, 100, 0, {0.5f});
    EXPECT_EQ(PlayState.RunnerOutPlayer, 8);
}

TEST_F(ThrowsTest, DoubleThrowsOnlyOnTheRunnerFromFirst) {
    PlayResults.HitType = 2;
    PutOn(Base::First, 9);
    Throw(3, 2, 20, 0, {0.19f});
    EXPECT_EQ(PlayState.RunnerOutNotation, "9-2");
    EXPECT_EQ(PlayState.RunnerOutBase, 4);
    EXPECT_EQ(Bases(), "0 0 0");

    // Safe, or holding at third: the runner stays for the caller's Advance.
    BuildGame();
    PlayResults.HitType = 2;
    PlayState.WhoAtPos = 8;
    PutOn(Base::First, 9);
    Throw(3, 2, 20, 0, {0.2f});
    EXPECT_EQ(PlayState.RunnerOutPlayer, 0);
    EXPECT_TRUE(PlayState.RunScoredAnnounced);
    Throw(2, 2, 0, 0, {0.0f});
    EXPECT_EQ(PlayState.RunnerOutPlayer, 0);
    EXPECT_EQ(Bases(), "9 0 0");

    // The winning run would score from second: no throw.
    BuildGame();
    PlayResults.HitType = 2;
    GameState.Inning = 10;
    GameState.it = 2;
    GameState.id = 1;
    PutOn(Base::Second, 8);
    PutOn(Base::First, 9);
    Throw(3, 2, 100, 0, {0.5f});
    EXPECT_EQ(PlayState.RunnerOutPlayer, 0);
}

TEST_F(ThrowsTest, NoThrowOnAMisplayedBall) {
    PlayResults.HitType = 0;
    PutOn(Base::Second, 8);
    PutOn(Base::First, 9);
    Throw(2, 2, 100, 100, {});
    EXPECT_EQ(PlayState.RunnerOutPlayer, 0);
    EXPECT_EQ(Bases(), "9 8 0");
}

TEST_F(ThrowsTest, NarrationOfTheThrows) {
    GameState.PlayDelay = 1;
    PutOn(Base::Second, 8);
    PutOn(Base::First, 9);
    Throw(2, 2, 10, 40, {0.5f});  // both safe, the play at third close
    const std::string lines = QueuedLines();
    const char* expected[] = {"310001", "He is....", "150009", "310002", "310013", "He is...", "150009"};
    size_t at = 0;
    for (const char* e : expected) {
        const size_t found = lines.find(e, at);
        ASSERT_NE(found, std::string::npos) << e << " in\n" << lines;
        at = found + 1;
    }

    // The defence's choices tell the throw home differently.
    BuildGame();
    GameState.PlayDelay = 1;
    PlayResults.HitType = 1;
    PutOn(Base::Second, 8);
    Throw(1, 2, 0, 0, {0.5f}, true, false);
    EXPECT_NE(QueuedLines().find("310012"), std::string::npos) << QueuedLines();
    EXPECT_EQ(QueuedLines().find("150009"), std::string::npos) << QueuedLines();
    PlayByPlay.PlayTextCount = 0;
    Throw(1, 2, 0, 0, {0.5f}, false, true);
    EXPECT_NE(QueuedLines().find("310015"), std::string::npos) << QueuedLines();
}

TEST_F(ThrowsTest, AFailureIsTrappedAndReported) {
    PutRunner(Base::Second, BatSlot(60));  // no such batting slot
    Throw(1, 2, 100, 0, {0.5f});
    EXPECT_NE(plat::Con().RowText(10).find("THROWOUT_Error 9"), std::string::npos) << plat::Con().RowText(10);
}
