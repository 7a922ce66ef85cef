// The key "O" during a game: the options form opens from either key loop and
// its answers change the game at once.
#include <gtest/gtest.h>

#include "game_loop_fixture.h"
#include "main/game_loop.h"
#include "main/manager_key_loop.h"
#include "platform/clock.h"

using namespace bb;
using namespace looptest;

namespace {

class OptionsKeyTest : public LeagueGameTest {
protected:
    void SetUp() override {
        LeagueGameTest::SetUp();
        PrepareGame("25ABEA.DAT", "25ADRO.DAT", "N", "N");
        BeginInnings();
        GameState.Inning = 1;
        GameState.it = 1;
        GameState.id = 2;
        ResetHalfInning();
        ResetEvent();
    }
};

TEST_F(OptionsKeyTest, AVisitorHandedToAPersonWaitsForHimAtTheNextPitch) {
    // Quick play: "O", then visitor "N", home "Y", delay 3.
    console->PushKeys("ONNY3\x1b");
    const int64_t slept = plat::SleptMs();
    EXPECT_EQ(ManagerKeyLoop(), GameStep::ManagerTurn);
    EXPECT_TRUE(console->Saw("Quick-Play game:      [Y/N] "));
    EXPECT_FALSE(TeamState.ComputerManages[1]);
    EXPECT_TRUE(TeamState.ComputerManages[2]);
    EXPECT_EQ(GameState.PlayDelay, 3);
    EXPECT_TRUE(ScreenLayout.GameScreenOn);  // a delay brings the game screen back
    EXPECT_EQ(plat::SleptMs(), slept + 2400);

    // The next pass is the human's: it waits for his Enter.
    const size_t waits = console->waits.size();
    console->PushKeys("\r");
    EXPECT_EQ(ManagerKeyLoop(), GameStep::ManagerTurn);
    EXPECT_GT(console->waits.size(), waits);

    // Back to the computer from the human loop: the loop ends at once, and
    // the new colour scheme and the background choice are not forgotten.
    ScreenLayout.GameScreenOn = true;
    console->PushKeys("ONYY32Y\x1b");
    EXPECT_EQ(ManagerKeyLoop(), GameStep::ManagerTurn);
    EXPECT_TRUE(TeamState.ComputerManages[1]);
    EXPECT_EQ(ConfigSettings.ColorScheme, 2);
    EXPECT_EQ(GameLoop.SchemeShown, 2);
    EXPECT_EQ(GameLoop.ChangeBackground, "N");
}

TEST_F(OptionsKeyTest, NoOptionsRefusesTheKey) {
    RunOptions.NoOptions = "Y";
    console->PushKeys("O");
    EXPECT_EQ(ManagerKeyLoop(), GameStep::ManagerTurn);
    EXPECT_FALSE(console->Saw("Quick-Play game:"));
    EXPECT_TRUE(TeamState.ComputerManages[1]);
}

}  // namespace
