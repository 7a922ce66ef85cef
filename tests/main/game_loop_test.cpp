// The sections of the game loop one at a time, on a prepared game between
// two shipped teams: the heads of innings and half-innings, the end of each
// event, the pitch events, the manager turn, the key loops and the
// pitch-count and tally displays.
#include "main/game_loop.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/game_counters.h"
#include "engine/pitcher_endurance.h"
#include "engine/scoring.h"
#include "game_loop_fixture.h"
#include "main/batter_up.h"
#include "main/engine_diagnostics.h"
#include "main/game_windows.h"
#include "main/half_inning.h"
#include "main/manager_key_loop.h"
#include "main/manager_turn.h"
#include "main/pitch_events.h"
#include "managers/pinch_moves.h"
#include "platform/clock.h"
#include "platform/headless.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "screen/input.h"
#include "screen/screen_stack.h"
#include "shared/game_counters.h"

using namespace bb;
using namespace looptest;

namespace {

// Every test starts from the game that SetUp prepares, then writes the shared global records
// directly and calls one section of the loop. A section's result is the GameStep it returns plus
// what it left in those records, so a test that calls several sections in a row depends on the
// state left by the earlier ones.
class GameLoopTest : public LeagueGameTest {
protected:
    void SetUp() override {
        LeagueGameTest::SetUp();
        PrepareGame("25ABEA.DAT", "25ADRO.DAT", "N", "N");
        BeginInnings();
    }
    void TearDown() override {
        // The hooks live in a global, so they go back to their defaults here and none stays
        // installed for the next test.
        GameWindows = GameWindowHooks{};
        LeagueGameTest::TearDown();
    }
    // The batter in `slot` of team `it` is up in `inning` with `outs` out.
    static void AtBat(int32_t inning, int32_t it, int32_t slot, int32_t outs = 0) {
        GameStateRecord& g = GameState;
        g.Inning = inning;
        g.it = it;
        // Teams are numbered 1 (visitor) and 2 (home), so 3 - it names the other side: with team 1
        // at bat, id is 2 and ip becomes team 2's current pitcher.
        g.id = 3 - it;
        g.ip = TeamState.TeamCurrentPitcher[g.id];
        ResetHalfInning();
        // Set after ResetHalfInning so that the requested number of outs stands whatever the reset
        // clears.
        g.Outs = outs;
        TeamState.BattingOrderPointer[it] = slot;
        g.BattingSlot = slot;
        // The event reset comes last, so tests put runners and strategy requests in place after
        // calling AtBat, not before it.
        ResetEvent();
    }
    // Sets just the run totals; the runs by inning are left as they were.
    static void Score(int32_t visitor, int32_t home) {
        LineScore.TeamRuns[1] = visitor;
        LineScore.TeamRuns[2] = home;
    }
    // Searches the 1-based log from the newest entry back and returns 0 when nothing matches. A
    // result above an earlier PlayLogCount therefore proves that the entry is new.
    static int32_t LastLogIndexWith(std::string_view text) {
        for (int32_t i = PlayLog.PlayLogCount; i >= 1; --i)
            if (PlayLog[i].Text.view().find(text) != std::string_view::npos) return i;
        return 0;
    }
    // Joins the whole console into one string, so two calls can be compared to show that a window
    // gave back what it covered.
    static std::string ScreenText() {
        std::string text;
        for (int r = 1; r <= plat::Con().Rows(); ++r) text += plat::Con().RowBytes(r) + "\n";
        return text;
    }
    // A row of UTF-8 text cell by cell.
    static std::u32string U32(const std::string& utf8) {
        std::u32string out;
        for (size_t i = 0; i < utf8.size();) {
            const auto b = static_cast<unsigned char>(utf8[i]);
            // The lead byte gives the length of the sequence: below 0x80 one byte, below 0xE0 two,
            // below 0xF0 three, otherwise four.
            const int n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
            // The mask keeps the payload bits of the lead byte and each following byte adds six
            // more. For E2 94 82, n is 3 and the mask 0x0F leaves 2; then 2 << 6 with 0x14 gives
            // 0x94, and 0x94 << 6 with 0x02 gives 0x2502.
            char32_t cp = n == 1 ? b : b & (0xFF >> (n + 1));
            // The size test keeps a sequence cut off at the end of the string from reading past
            // it.
            for (int k = 1; k < n && i + k < utf8.size(); ++k) cp = (cp << 6) | (utf8[i + k] & 0x3F);
            out.push_back(cp);
            i += n;
        }
        return out;
    }
    static std::string BottomRowFrom(int32_t col) {
        // Screen columns count from 1 and string positions from 0, hence col - 1. Eight characters
        // are the width of the percentage field checked by the pitch-count test.
        return plat::Con().RowText(ScreenLayout.ConsoleRows).substr(static_cast<size_t>(col - 1), 8);
    }
};

}  // namespace

TEST_F(GameLoopTest, TheGameEndsBetweenHalvesAsTheScoreSays) {
    // Each case enters HalfInningHead with the home half due. The game is over there when the
    // inning is at least the ninth and the home team leads; a tie, a visitor lead or the eighth
    // inning plays on.
    struct Case {
        int32_t inning, it, visitor, home;
        GameStep expected;
    } cases[] = {
        {9, 2, 3, 5, GameStep::GameOver},   // home ahead after the top of the ninth
        {9, 2, 5, 3, GameStep::AfterPlay},  // visitor ahead: the bottom half is played
        {9, 2, 3, 3, GameStep::AfterPlay}, {8, 2, 3, 5, GameStep::AfterPlay}, {12, 2, 2, 4, GameStep::GameOver},
    };
    for (const Case& c : cases) {
        GameState.Inning = c.inning;
        GameState.it = c.it;
        Score(c.visitor, c.home);
        EXPECT_EQ(HalfInningHead(), c.expected) << c.inning << " " << c.visitor << "-" << c.home;
    }

    // A full extra inning with the visitor ahead ends the game in the last one played.
    GameState.Inning = 10;
    Score(5, 3);
    EXPECT_EQ(InningHead(), GameStep::GameOver);
    // InningHead was entered with 10 although the tenth was not played, so the number steps back
    // to 9, the last inning that counts.
    EXPECT_EQ(GameState.Inning, 9);
    // The call above changed the inning, so it is set again before the tied case.
    GameState.Inning = 10;
    Score(3, 3);
    EXPECT_EQ(InningHead(), GameStep::HalfInningHead);
    EXPECT_EQ(GameState.it, 1);
    // A half number of 3 means both halves are done: HalfInningHead raises the inning from 10 to
    // 11 and hands over to InningHead.
    GameState.it = 3;
    EXPECT_EQ(HalfInningHead(), GameStep::InningHead);
    EXPECT_EQ(GameState.Inning, 11);
}

TEST_F(GameLoopTest, TheHalfInningHeadResetsAndLogsTheStarters) {
    GameState.Inning = 1;
    GameState.it = 1;
    // Leftovers of a previous half, put here so that the zeros expected below prove a reset and
    // not just a fresh game.
    PlayByPlay.PlayTextCount = 3;
    GameState.RunnerOnSecond = 4;
    GameState.Outs = 3;
    EXPECT_EQ(HalfInningHead(), GameStep::AfterPlay);
    EXPECT_EQ(PlayByPlay.PlayTextCount, 0);
    EXPECT_EQ(GameState.RunnerOnSecond, 0);
    EXPECT_EQ(GameState.Outs, 0);
    EXPECT_EQ(GameState.id, 2);
    EXPECT_EQ(GameState.ip, TeamState.TeamCurrentPitcher[2]);
    EXPECT_EQ(GameLoop.HalfInningCode, 11);
    const int32_t i = LastLogIndexWith("[Starter]");
    // A search result of 0 would make the next lines read an entry that is not there, so the test
    // stops here instead.
    ASSERT_GT(i, 0);
    EXPECT_EQ(PlayLog[i].Player, TeamState.TeamCurrentPitcher[2]);
    EXPECT_EQ(PlayLog[i].Code, 'A');
    // The head falls through to the first batter of the half.
    EXPECT_EQ(AfterPlay(), GameStep::BatterUp);
    EXPECT_EQ(GameState.BattingSlot, 1);
}

TEST_F(GameLoopTest, TheAutomaticRunnerIsThePreviousBatterAndScoresUnearned) {
    GameState.AutoRunnerInUse = true;
    GameState.Inning = 10;
    GameState.it = 1;
    // The pointer holds the slot that batted last. Slot 5 is therefore the runner put on second,
    // and slot 6 is the first to bat.
    TeamState.BattingOrderPointer[1] = 5;
    Score(2, 2);
    ASSERT_EQ(HalfInningHead(), GameStep::AfterPlay);
    EXPECT_EQ(GameState.RunnerOnSecond, 5);
    // The pitcher's number is stored negated for this runner. That is how the run is told apart
    // when he scores: it is charged to the pitcher as a run but not as an earned run.
    EXPECT_EQ(PlayResults.ResponsiblePitcher[5], -GameState.ip);
    const int32_t i = LastLogIndexWith("Auto-R");
    ASSERT_GT(i, 0);
    EXPECT_EQ(PlayLog[i].Player, Roster.SlotPlayerNo(5, 1));
    ASSERT_EQ(AfterPlay(), GameStep::BatterUp);
    EXPECT_EQ(GameState.BattingSlot, 6);

    // Moves the runner on second two bases, which brings him home and takes the visitor from 2
    // runs to 3.
    Advance(0, 2, 0);
    EXPECT_EQ(LineScore.TeamRuns[1], 3);
    EXPECT_EQ(GamePitchingLine.GameRunsAllowed(GameState.ip, 2), 1);
    EXPECT_EQ(GamePitchingLine.GameEarnedRuns(GameState.ip, 2), 0);

    // A leadoff batter's turn taken back for the last out left the pointer at 0.
    GameState.it = 2;
    TeamState.BattingOrderPointer[2] = 0;
    ASSERT_EQ(HalfInningHead(), GameStep::AfterPlay);
    // The batter before slot 1 is slot 9, so a pointer of 0 has to wrap round and not give runner
    // 0, which means an empty base.
    EXPECT_EQ(GameState.RunnerOnSecond, 9);
    EXPECT_EQ(AfterPlay(), GameStep::BatterUp);
    EXPECT_EQ(GameState.BattingSlot, 1);

    // Not in regulation innings.
    GameState.Inning = 9;
    GameState.it = 1;
    ASSERT_EQ(HalfInningHead(), GameStep::AfterPlay);
    EXPECT_EQ(GameState.RunnerOnSecond, 0);
}

TEST_F(GameLoopTest, AfterPlayEndsTheGameTheHalfOrTheBatter) {
    AtBat(9, 2, 4, 1);
    Score(3, 4);
    EXPECT_EQ(AfterPlay(), GameStep::GameOver);  // walk-off before the third out

    // The visitor leads in the ninth but the home team has yet to bat, so play goes on. The
    // batting order wraps from slot 9 to slot 1, and the pointer follows it.
    AtBat(9, 1, 9, 1);
    Score(4, 3);
    EXPECT_EQ(AfterPlay(), GameStep::BatterUp);
    EXPECT_EQ(GameState.BattingSlot, 1);
    EXPECT_EQ(TeamState.BattingOrderPointer[1], 1);

    AtBat(4, 1, 3, 3);
    GameState.RunnerOnFirst = 1;
    GameState.RunnerOnThird = 2;
    GameState.HalfLOB = 1;  // a runner left by the run scoring of the last play
    LineScore.TeamLeftOnBase[1] = 5;
    EXPECT_EQ(AfterPlay(), GameStep::HalfInningHead);
    // 5 from earlier innings, 1 already counted in HalfLOB and the 2 runners still on base make 8.
    EXPECT_EQ(LineScore.TeamLeftOnBase[1], 8);
    EXPECT_EQ(GameState.it, 2);
}

TEST_F(GameLoopTest, InningSummaryLines) {
    // The arguments are runs, hits, errors and runners left. Zero and one have wordings of their
    // own, which is why all three sizes are tried.
    EXPECT_EQ(InningSummaryLine(0, 0, 0, 0), "No runs - no hits - no errors, nobody left");
    EXPECT_EQ(InningSummaryLine(1, 1, 1, 1), "1 run - 1 hit - 1 error, 1 left on base");
    EXPECT_EQ(InningSummaryLine(3, 4, 2, 2), "3 runs - 4 hits - 2 errors, 2 left on base");
}

TEST_F(GameLoopTest, TheBattersGameSoFar) {
    // One batter's line for the game and the sentences it should give. No at-bats gives none, and
    // a hitless batter is worded differently after two tries and after three.
    struct Case {
        int32_t ab, hits, rbi, hr;
        std::vector<std::string> lines;
    } cases[] = {
        {0, 0, 0, 0, {}},
        {2, 0, 0, 0, {"'s 0 for 2."}},
        {3, 0, 0, 0, {"'s hitless in 3 tries."}},
        {3, 1, 1, 0, {"'s 1 for 3 with an RBI."}},
        {4, 2, 3, 2, {"'s 2 for 4 with 3 RBI's!", "And 2 Home Runs!"}},
        {1, 1, 1, 1, {"'s 1 for 1 with an RBI.", "And a Home Run!"}},
    };
    AtBat(5, 1, 3);
    const int32_t ref = Roster.SlotPlayerNo(3, 1);
    const std::string name = LastName(Roster.PlayerName(3, 1));
    for (const Case& c : cases) {
        GameBattingLine.GameAtBats(ref, 1) = c.ab;
        GameBattingLine.GameHits(ref, 1) = c.hits;
        GameBattingLine.GameRBI(ref, 1) = c.rbi;
        GameBattingLine.GameHomeRuns(ref, 1) = c.hr;
        // Drops draws that the previous case did not use, so that every case starts with its own
        // 0.5.
        rng::ClearScript();
        rng::Script({0.5f});
        std::vector<std::string> expected;
        // A line that starts with an apostrophe continues the batter's last name, so the name is
        // put in front; the home run lines stand by themselves.
        for (const std::string& l : c.lines) expected.push_back(l[0] == '\'' ? name + l : l);
        EXPECT_EQ(BatterGameLines(), expected) << c.ab << " " << c.hits;
    }
    rng::ClearScript();
    // The figures of the last case, 1 for 1 with a home run, are still in place. Just the draw
    // differs, and 0.9 selects the other home run wording where 0.5 gave "And a Home Run!".
    rng::Script({0.9f});
    EXPECT_EQ(BatterGameLines().back(), "Including a Homer!");

    // Zero at-bats silences the sentences about this game, even though the hit, RBI and home run
    // of the last case are still stored. What is left to see is the streak.
    GameBattingLine.GameAtBats(ref, 1) = 0;
    SimLine.SimHitStreak(ref, 1) = 7;
    EXPECT_TRUE(BatterGameLines().empty());  // no statistics file: no streak
    RunOptions.StatFile = "SEASON";
    EXPECT_EQ(BatterGameLines(), std::vector<std::string>{"He's got a 7-game Hitting Streak."});
}

TEST_F(GameLoopTest, PitchCountLineAndPopUp) {
    AtBat(3, 1, 1);
    const int32_t e = PitcherEndurance(RosterSlot(GameState.ip), 2);
    // The percentages are taken against this endurance, and the cases use it as their unit: e
    // pitches read 100% and 10 * e read 1000%. An endurance of 0 would make them meaningless.
    ASSERT_GT(e, 0);
    // On an 80-column console this is column 63, so the field covers columns 63 to 70.
    const int32_t col = ScreenLayout.ConsoleCols - 17;
    struct Case {
        int32_t pitches;
        const char* shown;
    } cases[] = {{0, "(0%)    "}, {e, "(100%)  "}, {10 * e, "(1000%) "}};
    for (const Case& c : cases) {
        // Blanks the field first, so characters left by an earlier case cannot make the comparison
        // pass or fail.
        PrintAt(ScreenLayout.ConsoleRows, col, Spaces(8), 7);
        GamePitchingLine.PitchCount[2] = c.pitches;
        ShowPitchCountLine();
        EXPECT_EQ(BottomRowFrom(col), c.shown);
    }
    GamePitchingLine.PitchCount[2] = e;
    ShowPitcherPitchCount(2);
    EXPECT_TRUE(console->Saw("Current pitcher's pitch-count:" + Str(e) + "  (100%)"));
    // No pitcher: 0 rather than a division by nothing.
    TeamState.TeamCurrentPitcher[1] = 0;
    EXPECT_EQ(PitchCountPercent(1), 0);
}

TEST_F(GameLoopTest, TheTallyScreen) {
    EngineDiagnostics.DiagHitByPitch = 6;
    EngineDiagnostics.DiagMatchUps = 11;
    EngineDiagnostics.ErrorsByPosition[6] = 3;
    EngineDiagnostics.PositionTally[6] = 9;
    EngineDiagnostics.DiagSteal70 = 2;
    ProgramTallies.DiagWildPitches = 4;
    PrintEngineTallies();  // 25 x 80: two screens
    // The console keeps a copy of the screen for each wait for a key, so two waits mean two pages.
    ASSERT_EQ(console->waits.size(), 2u);
    const std::string& first = console->waits[0];
    EXPECT_NE(first.find("SB Attempts by Succ.Rate"), std::string::npos);
    EXPECT_NE(first.find("70-80:       2"), std::string::npos);
    // Position 6 was given 3 errors and a tally of 9. The second column is their sum, 12, and not
    // the tally itself.
    EXPECT_NE(first.find(" 6:    3       12"), std::string::npos);
    EXPECT_NE(first.find("100.0   100.0"), std::string::npos);
    EXPECT_NE(first.find("  0.0     0.0"), std::string::npos);  // no errors, no chances: 0
    EXPECT_EQ(first.find("Bombed early"), std::string::npos);
    EXPECT_EQ(plat::Con().RowText(1).find_first_not_of(' '), std::string::npos);  // cleared afterwards
    EXPECT_NE(console->waits[1].find("Tot MatchUps: 11"), std::string::npos);
    EXPECT_NE(console->waits[1].find("I-Walk1(load)A: 0 N: 0"), std::string::npos);  // too wide for 80 columns
    EXPECT_NE(first.find("Start. Pit. Removal"), std::string::npos);
    // Each row in the copy is 80 characters and a newline, 81 in all. Position 23 * 81 + 74 is
    // therefore row 24, column 75, and the six characters end exactly at the right edge.
    EXPECT_EQ(console->waits[0].substr(23 * 81 + 74, 6), "HBP: 6");

    console->waits.clear();
    // The console and the layout record hold their sizes separately, so both must be changed
    // together. At 44 by 102 everything fits on one page, including the items left out of the
    // narrow first page.
    plat::Con().SetSize(44, 102);
    ScreenLayout.ConsoleRows = 44;
    ScreenLayout.ConsoleCols = 102;
    PrintEngineTallies();
    ASSERT_EQ(console->waits.size(), 1u);
    EXPECT_NE(console->waits[0].find("Bombed early"), std::string::npos);
    EXPECT_NE(console->waits[0].find("Tot MatchUps: 11"), std::string::npos);

    ResetEngineTallies();
    EXPECT_EQ(EngineDiagnostics.DiagHitByPitch, 0);
    EXPECT_EQ(EngineDiagnostics.ErrorsByPosition[6], 0);
    // ProgramTallies is a separate record and keeps its count when the engine's tallies are reset.
    EXPECT_EQ(ProgramTallies.DiagWildPitches, 4);
}

// Two earlier pitch-outs and one ball from a wild pitch make three balls, and the pitch-out called
// now is the fourth. The batter in slot 5 takes first and forces runner 4 to second.
TEST_F(GameLoopTest, APitchOutForBallFourWalksTheBatter) {
    AtBat(2, 1, 5);
    GameState.RunnerOnFirst = 4;
    GameState.PitchOutCount = 2;
    GameLoop.WildPitchBalls = 1;
    StrategyFlags.PitchOutCalled = true;
    rng::Script({0.99f});
    EXPECT_EQ(PitchEvents(), GameStep::AfterPitch);
    EXPECT_EQ(GameState.RunnerOnFirst, 5);
    EXPECT_EQ(GameState.RunnerOnSecond, 4);
    EXPECT_EQ(GameBattingLine.GameWalks(GameState.Ref, 1), 1);
    // The count belongs to one batter, so it must be back at 0 before the next one.
    EXPECT_EQ(GameState.PitchOutCount, 0);
}

// One pitch-out and two wild-pitch balls make three, so the wild pitch is ball four. The runner
// moves up from second to third on the pitch itself, and then the batter takes first.
TEST_F(GameLoopTest, AFourthBallOnAWildPitchWalksTheBatterAfterTheRunnersMove) {
    AtBat(2, 1, 5);
    GameState.RunnerOnSecond = 3;
    GameState.PitchOutCount = 1;
    GameLoop.WildPitchBalls = 2;
    // The scripted 0.0 can bring about the wild pitch just when its chance is above zero, so this
    // is made certain first.
    ASSERT_GT(WildPitchChance(), 0.0f);
    rng::Script({0.99f, 0.0f, 0.5f});
    EXPECT_EQ(PitchEvents(), GameStep::AfterPitch);
    EXPECT_EQ(GameState.RunnerOnThird, 3);
    EXPECT_EQ(GameState.RunnerOnFirst, 5);
    // A wild pitch that ends in a walk completes the batter's turn, so the event must not be
    // marked as taken back.
    EXPECT_FALSE(PlayState.PlateAppearanceVoided);
    EXPECT_GT(LastLogIndexWith("WP"), 0);
    EXPECT_EQ(GameEventLists.WildPitchList[2], ZeroPad(LTrim(Str(GameState.ip)), 2));
}

// One draw settles both the throw and its result. For a runner of speed 9, 0.004 picks him off,
// 0.2 sends him back to the base and 0.23 brings no throw; for speed 4 even 0.0 brings none.
TEST_F(GameLoopTest, PickoffThrowsByTheRunnersSpeed) {
    struct Case {
        int32_t speed;
        float draw;
        int outcome;  // 0 the pitch, 1 picked off, 2 back safely
    } cases[] = {{4, 0.0f, 0}, {9, 0.004f, 1}, {9, 0.2f, 2}, {9, 0.23f, 0}};
    for (const Case& c : cases) {
        AtBat(2, 1, 5);
        GameState.RunnerOnFirst = 4;
        Roster.Speed(4, 1) = c.speed;
        // A throw that came back in an earlier case would leave this set, and it would affect the
        // next case.
        GameLoop.AfterPickoffThrow = false;
        const int32_t logged = PlayLog.PlayLogCount;
        rng::Script({c.draw, 0.99f});
        EXPECT_EQ(PitchEvents(), GameStep::AfterPitch);
        // The log carries over between cases, so a pickoff counts only if its entry lies beyond
        // the length noted before the pitch.
        const bool pickoff = LastLogIndexWith("1-3 PkOff") > logged;
        EXPECT_EQ(pickoff, c.outcome == 1) << c.speed << " " << c.draw;
        EXPECT_EQ(GameLoop.AfterPickoffThrow, c.outcome == 2) << c.speed << " " << c.draw;
        if (c.outcome == 1) {
            EXPECT_EQ(GameState.Outs, 1);
            EXPECT_EQ(GameState.RunnerOnFirst, 0);
        }
        if (c.outcome != 0) {
            // After either kind of throw no pitch was made to the batter, so his turn is taken
            // back and he stays up.
            EXPECT_TRUE(PlayState.PlateAppearanceVoided);
        }
        rng::ClearScript();
    }
}

TEST_F(GameLoopTest, AHitAndRunStrikeout) {
    // With two out the strikeout ends the half; the runner never goes.
    AtBat(3, 1, 5, 2);
    GameState.RunnerOnFirst = 4;
    Roster.Speed(4, 1) = 1;
    StrategyFlags.HitAndRunCalled = true;
    // With a positive chance the scripted 0.0 is sure to give the strikeout in both halves of this
    // test.
    ASSERT_GT(HitAndRunStrikeoutChance(), 0.0f);
    rng::Script({0.99f, 0.0f});
    EXPECT_EQ(PitchEvents(), GameStep::AfterPitch);
    EXPECT_EQ(GameState.Outs, 3);
    EXPECT_EQ(GameState.RunnerOnFirst, 4);
    // The manager's tally stays at 0 because the runner did not go.
    EXPECT_EQ(ManagerTally.TeamManageTally[1], 0);

    // With fewer outs the runner goes; the strikeout still counts as the batter's turn.
    rng::ClearScript();
    AtBat(3, 1, 5, 0);
    GameState.RunnerOnFirst = 4;
    StrategyFlags.HitAndRunCalled = true;
    rng::Script({0.99f, 0.0f});
    EXPECT_EQ(PitchEvents(), GameStep::AfterPitch);
    EXPECT_FALSE(PlayState.PlateAppearanceVoided);
    // The pointer stays on slot 5: a turn taken back would have moved it, and the same batter
    // would come up again.
    EXPECT_EQ(TeamState.BattingOrderPointer[1], 5);
    // rfind with position 0 looks only at the start, so this accepts any notation that begins with
    // K, whatever the runner's part adds after it.
    EXPECT_EQ(PlayState.ScoringNotation.rfind("K", 0), 0u) << PlayState.ScoringNotation;
    EXPECT_EQ(GameState.RunnerOnFirst, 0);  // the runner stole or was caught
    EXPECT_EQ(AfterPitch(), GameStep::AfterPlay);
    // The at-bat is credited in AfterPitch, which the first strikeout did not reach, so the count
    // is 1 and not 2.
    EXPECT_EQ(GameBattingLine.GameAtBats(GameState.Ref, 1), 1);
}

TEST_F(GameLoopTest, ARunnerWhoHoldsOnAStealCall) {
    // No pitch-out: the pitch goes on with the steal still called.
    AtBat(3, 1, 5);
    GameState.RunnerOnFirst = 4;
    Roster.Speed(4, 1) = 1;
    StrategyFlags.StealCalled = true;
    const int32_t faced = GamePitchingLine.GameBattersFaced(GameState.ip, 2);
    // In both parts the draw of 0.05 makes this slow runner hold. The closing 0.99 belongs to the
    // pitch that follows here and has no counterpart in the pitch-out part.
    rng::Script({0.99f, 0.05f, 0.99f});
    EXPECT_EQ(PitchEvents(), GameStep::AfterPitch);
    EXPECT_EQ(GamePitchingLine.GameBattersFaced(GameState.ip, 2), faced + 1);
    EXPECT_TRUE(StrategyFlags.StealCalled);
    EXPECT_EQ(ManagerTally.TeamManageTally[1], 1);

    // With a pitch-out the pitch was the pitch-out: the batter bats again.
    rng::ClearScript();
    AtBat(3, 1, 6);
    GameState.RunnerOnFirst = 4;
    StrategyFlags.StealCalled = true;
    StrategyFlags.PitchOutCalled = true;
    rng::Script({0.99f, 0.05f});
    EXPECT_EQ(PitchEvents(), GameStep::AfterPitch);
    EXPECT_TRUE(PlayState.PlateAppearanceVoided);
    // The pitch-out still costs the pitcher a ball, although the batter's turn is taken back.
    EXPECT_EQ(GameState.PitchOutCount, 1);
    // Still the figure from the first part: a pitch-out that does not end the turn is not counted
    // as another batter faced.
    EXPECT_EQ(GamePitchingLine.GameBattersFaced(GameState.ip, 2), faced + 1);
}

// Sets up a finished event by hand and checks the order of its log rows: the batter first, then
// the runner put out on the bases, whose code is the base, here 3.
TEST_F(GameLoopTest, AfterPitchLogsTheBatterAndARunnerPutOut) {
    AtBat(3, 1, 5);
    PlayState.ScoringNotation = "1B";
    PlayState.RunnerOutPlayer = Roster.SlotPlayerNo(4, 1);
    PlayState.RunnerOutBase = 3;
    PlayState.RunnerOutNotation = "9-5";
    GameLoop.PinchHitterUp = true;
    const int32_t n = PlayLog.PlayLogCount;
    EXPECT_EQ(AfterPitch(), GameStep::AfterPlay);
    ASSERT_EQ(PlayLog.PlayLogCount, n + 2);
    EXPECT_EQ(PlayLog[n + 1].Code, '8');
    EXPECT_EQ(PlayLog[n + 1].Player, GameState.Ref);
    EXPECT_EQ(RTrim(PlayLog[n + 1].Text.view()), "1B");
    EXPECT_EQ(PlayLog[n + 2].Code, '3');
    EXPECT_EQ(PlayLog[n + 2].Player, Roster.SlotPlayerNo(4, 1));
    EXPECT_EQ(RTrim(PlayLog[n + 2].Text.view()), "9-5");
    // Cleared once logged, so the same out is not written again after the next pitch.
    EXPECT_EQ(PlayState.RunnerOutPlayer, 0);
    EXPECT_FALSE(GameLoop.PinchHitterUp);
    EXPECT_EQ(GameBattingLine.GameAtBats(GameState.Ref, 1), 1);

    // A taken-back event logs nothing; the pinch hitter is still up.
    GameLoop.PinchHitterUp = true;
    PlayState.PlateAppearanceVoided = true;
    EXPECT_EQ(AfterPitch(), GameStep::AfterPlay);
    EXPECT_EQ(PlayLog.PlayLogCount, n + 2);
    EXPECT_TRUE(GameLoop.PinchHitterUp);
}

// The newer request replaces the saved one: the bunt from before the key loop gives way to the
// steal asked for now.
TEST_F(GameLoopTest, TheManagerTurnKeepsOneOfBuntStealAndHitAndRun) {
    TeamState.ComputerManages[1] = TeamState.ComputerManages[2] = false;  // no Manage
    AtBat(3, 1, 5);
    GameState.RunnerOnFirst = 4;
    GameLoop.SavedBunt = StrategyFlags.BuntCalled = true;  // kept from before the key loop
    StrategyFlags.StealCalled = true;                      // asked for now
    EXPECT_EQ(ComputerManagerTurn(), GameStep::PitchEvents);
    EXPECT_FALSE(StrategyFlags.BuntCalled);
    EXPECT_TRUE(StrategyFlags.StealCalled);
    EXPECT_GE(PlayState.BuntFielder, 1);
    EXPECT_LE(PlayState.BuntFielder, 4);

    // An intentional walk is issued before any pitch.
    AtBat(3, 1, 6);
    StrategyFlags.IntentionalWalkCalled = true;
    const int32_t matchUps = EngineDiagnostics.DiagMatchUps;
    EXPECT_EQ(ComputerManagerTurn(), GameStep::AfterPitch);
    EXPECT_EQ(GameState.RunnerOnFirst, 6);
    // The walk counts as a match-up even though the pitch events are skipped.
    EXPECT_EQ(EngineDiagnostics.DiagMatchUps, matchUps + 1);

    // After a throw to first that came back the requests stand and Manage waits.
    AtBat(3, 1, 7);
    TeamState.ComputerManages[1] = TeamState.ComputerManages[2] = true;
    GameLoop.AfterPickoffThrow = true;
    StrategyFlags.HitAndRunCalled = true;
    // AtBat ran its own reset before the pickoff flag was set, so the reset is repeated here with
    // the flag on. That is the case in which requests must survive it.
    ResetEvent();
    EXPECT_TRUE(StrategyFlags.HitAndRunCalled);
    ComputerManagerTurn();
    // The flag holds for one turn: this turn uses it up, and the next one is an ordinary turn
    // again.
    EXPECT_FALSE(GameLoop.AfterPickoffThrow);
    EXPECT_TRUE(StrategyFlags.HitAndRunCalled);
}

TEST_F(GameLoopTest, AComputerPitchingChangeRestartsThePass) {
    AtBat(6, 1, 5);
    const int32_t old = GameState.ip;
    StrategyFlags.VisitMoundCalled = true;
    TeamState.ComputerManages[1] = false;  // Manage decides only for the fielding team
    // The current pitcher has changed in the middle of the pass, so control goes back to BatterUp
    // instead of on to the pitch.
    EXPECT_EQ(ComputerManagerTurn(), GameStep::BatterUp);
    EXPECT_NE(TeamState.TeamCurrentPitcher[2], old);
    EXPECT_EQ(GameState.ip, TeamState.TeamCurrentPitcher[2]);
    // The starter and the reliever.
    EXPECT_EQ(TeamState.PitchersUsedCount[2], 2);
    const int32_t i = LastLogIndexWith("[Relief]");
    ASSERT_GT(i, 0);
    EXPECT_EQ(PlayLog[i].Player, GameState.ip);
    EXPECT_EQ(FieldingCredits.PositionErrors(GameState.ip, 2)[1], 1);
    EXPECT_TRUE(PlayState.DoubleSwitchOffer);
    // The restarted pass clears the request, so the change is made once.
    EXPECT_EQ(BatterUp(), GameStep::KeyLoop);
    EXPECT_FALSE(StrategyFlags.VisitMoundCalled);
}

TEST_F(GameLoopTest, AComputerTeamReplacesAPitcherWhoWasBattedFor) {
    // The home team's pitcher is pinch-hit for in the bottom of the first.
    AtBat(1, 2, 9);
    // Position 1 is the pitcher, and his batting slot is looked up because it depends on the
    // line-up file.
    int32_t pitcherSlot = 0;
    for (int32_t s = 1; s <= 9; ++s)
        if (Roster.LineupPosition(s, 2) == 1) pitcherSlot = s;
    ASSERT_GT(pitcherSlot, 0);
    GameState.BattingSlot = pitcherSlot;
    // The first roster slot after the team's pitchers. It is a variable because PinchH can change
    // it, and the check after the call stops the test if no substitute went in.
    int32_t substitute = TeamInfo.LastPitcherSlot[2] + 1;
    PinchH(substitute);
    ASSERT_GT(substitute, 0);
    const int32_t old = TeamState.TeamCurrentPitcher[2];

    GameState.Inning = 2;
    GameState.it = 1;
    // Team 2 takes the field in this half without its pitcher in the line-up. The head of the half
    // has to bring in a reliever, who takes over the pinch hitter's batting slot.
    EXPECT_EQ(HalfInningHead(), GameStep::AfterPlay);
    EXPECT_NE(TeamState.TeamCurrentPitcher[2], old);
    EXPECT_EQ(GameState.ip, TeamState.TeamCurrentPitcher[2]);
    EXPECT_EQ(Roster.SlotPlayerNo(pitcherSlot, 2), GameState.ip);
    EXPECT_GT(LastLogIndexWith("[Relief]"), 0);
    EXPECT_TRUE(GameLoop.DefenceChanged);
}

TEST_F(GameLoopTest, TheAllComputerKeyLoop) {
    // The cast is unchecked, so it holds only while the headless backend is installed.
    auto& keys = static_cast<plat::HeadlessBackend&>(plat::Out());
    AtBat(2, 1, 1);
    const int64_t slept = plat::SleptMs();
    EXPECT_EQ(ManagerKeyLoop(), GameStep::ManagerTurn);
    EXPECT_EQ(plat::SleptMs(), slept);  // quick play: no pause, no wait
    GameState.PlayDelay = 2;
    EXPECT_EQ(ManagerKeyLoop(), GameStep::ManagerTurn);
    // The delay is in seconds and the platform counts milliseconds, so 2 adds 2000.
    EXPECT_EQ(plat::SleptMs(), slept + 2000);

    // "T" switches to Standings Mode and back, only in quick play.
    GameState.PlayDelay = 0;
    ScreenLayout.GameScreenOn = true;
    keys.PushKeys("t");
    ManagerKeyLoop();
    EXPECT_FALSE(ScreenLayout.GameScreenOn);
    keys.PushKeys("T");
    ManagerKeyLoop();
    EXPECT_TRUE(ScreenLayout.GameScreenOn);
    // With a pause after each play set, "T" is refused: the game screen stays on and a message
    // says why.
    RunOptions.PauseGameOption = "Y";
    console->recordShots = true;
    keys.PushKeys("T");
    ManagerKeyLoop();
    EXPECT_TRUE(ScreenLayout.GameScreenOn);
    EXPECT_TRUE(console->Shown("Can't switch to Standings Mode if either 'PauseAfter' = Y"));
}

TEST_F(GameLoopTest, TheHumanKeyLoop) {
    auto& keys = static_cast<plat::HeadlessBackend&>(plat::Out());
    TeamState.ComputerManages[1] = false;
    ScreenLayout.GameScreenOn = true;
    AtBat(2, 1, 1);

    // A click on the visitor's line-up panel shows that slot's card; the next
    // key only closes it; Enter pitches.
    const int32_t row = ScreenLayout.ConsoleRows - 12 + 3;
    keys.PushClick(row, 5);
    keys.PushKeys("x\r");
    EXPECT_EQ(ManagerKeyLoop(), GameStep::ManagerTurn);
    // The copies follow the keys: 0 is the screen before the click, 1 shows the card, and 2 is
    // after "x" has closed it. Enter then ends the loop.
    ASSERT_GE(console->waits.size(), 3u);
    EXPECT_NE(console->waits[1].find(".DAT File"), std::string::npos);
    EXPECT_NE(console->waits[1].find(FullName(Roster.PlayerName(3, 1))), std::string::npos);
    EXPECT_EQ(console->waits[2].find(".DAT File"), std::string::npos);

    // The strategy menu opens with "V" over the field and leaves it as it
    // was; a computer-managed home team leaves nothing more to wait for.
    console->waits.clear();
    const std::string before = ScreenText();
    keys.PushKeys("v\x1b");
    EXPECT_EQ(ManagerKeyLoop(), GameStep::ManagerTurn);
    // One wait for "v" and one for the menu. If the loop asked for another key after the menu
    // closed, there would be a third.
    ASSERT_EQ(console->waits.size(), 2u);
    EXPECT_NE(console->waits[1].find(" Pinch Hit "), std::string::npos);
    EXPECT_EQ(ScreenText(), before);

    // Two players who conceal their strategy: "V" and "H" do nothing.
    TeamState.ComputerManages[2] = false;
    ScreenLayout.StrategyVisible = false;
    console->waits.clear();
    keys.PushKeys("vh\r");
    EXPECT_EQ(ManagerKeyLoop(), GameStep::ManagerTurn);
    // Each of the three keys answers one wait: the first two are taken and ignored, and Enter ends
    // the loop.
    EXPECT_EQ(console->waits.size(), 3u);
    for (const std::string& w : console->waits) EXPECT_EQ(w.find("Pinch Hit"), std::string::npos);

    keys.PushKeys("b");
    EXPECT_EQ(ManagerKeyLoop(), GameStep::ManagerTurn);
    EXPECT_TRUE(GameLoop.BoxScoreRequested);
}

TEST_F(GameLoopTest, ConcealedPanelsShowNoChoiceOfOnePlayerToTheOther) {
    auto& keys = static_cast<plat::HeadlessBackend&>(plat::Out());
    TeamState.ComputerManages[1] = TeamState.ComputerManages[2] = false;
    ScreenLayout.StrategyVisible = false;
    ScreenLayout.GameScreenOn = true;
    ConfigSettings.WarmupRule = true;
    AtBat(3, 1, 4);
    GameState.RunnerOnFirst = 3;
    const std::string before = ScreenText();
    console->waits.clear();
    // The visitor opens his panel, steps down to Steal (past the separator)
    // and turns it On; the home player opens his, turns the walk On and Off
    // again and then the pitch-out On; both say EXIT.
    keys.PushKeys("S");
    keys.PushKeys("XXXXXXA");
    // The two players' keys are mixed on purpose: S, X, A and W work the visitor's panel, the
    // digits the home player's.
    keys.PushKeys("5");
    keys.PushKeys("2222224622");
    // The leading 4 is still the home player's and turns the pitch-out On; the rest is the visitor
    // moving back up to EXIT.
    keys.PushKeys("4WWWWWWWA");
    keys.PushKeys("888888884");
    EXPECT_EQ(ManagerKeyLoop(), GameStep::ManagerTurn);
    EXPECT_TRUE(StrategyFlags.StealCalled);
    EXPECT_FALSE(StrategyFlags.IntentionalWalkCalled);
    EXPECT_TRUE(StrategyFlags.PitchOutCalled);
    // Keys left over would mean that a panel closed early and the choices above were not reached
    // as planned.
    EXPECT_EQ(keys.Pending(), 0u);

    // Both panels were on the screen together, and at no wait did either
    // column of either panel show a mark.
    const int32_t r = ScreenLayout.OriginRow, c = ScreenLayout.OriginCol;
    bool both = false;
    for (const std::string& w : console->waits) {
        // Cuts the copy into rows at each newline, so that a row can be looked up by its number
        // less one.
        std::vector<std::string> rows;
        size_t at = 0;
        for (size_t nl; (nl = w.find('\n', at)) != std::string::npos; at = nl + 1)
            rows.push_back(w.substr(at, nl - at));
        both = both || (w.find("Offense") != std::string::npos && w.find("Defense") != std::string::npos);
        // Item 7 is left out because it is the separator row.
        for (int32_t item : {1, 2, 3, 4, 5, 6, 8, 9, 10}) {
            const int32_t row = r + 11 + item;
            // The frame characters take several bytes in UTF-8, so a column has to be looked up in
            // decoded cells and not in bytes.
            const std::u32string cells = U32(rows[static_cast<size_t>(row - 1)]);
            // Each panel has two mark columns 18 apart: c + 16 and c + 34 in one, c + 47 and c +
            // 65 in the other.
            for (int32_t col : {c + 16, c + 34, c + 47, c + 65})
                EXPECT_EQ(cells[static_cast<size_t>(col - 1)], U' ') << "row " << row << " col " << col << "\n" << w;
        }
    }
    EXPECT_TRUE(both);
    // Closed, the panels gave back what they covered.
    EXPECT_EQ(ScreenText(), before);

    // With the other team managed by the computer, Esc closes a panel too.
    TeamState.ComputerManages[2] = true;
    keys.PushKeys("S\x1b");
    EXPECT_EQ(ManagerKeyLoop(), GameStep::ManagerTurn);
    EXPECT_EQ(ScreenText(), before);
}

TEST_F(GameLoopTest, EachWindowOfAHumanMoveGivesTheScreenBackOnEveryWayOut) {
    // One window and one way out of it. The pointer to member lets the table name the request to
    // raise, and a null key string makes the first wait run out of input.
    struct Case {
        const char* name;
        bool StrategyFlagsRecord::*request;
        bool fielding;     // the person's team fields
        const char* keys;  // the way out; none: the wait fails
    };
    const Case cases[] = {
        {"bullpen", &StrategyFlagsRecord::CallBullpenCalled, false, " \x1b"},
        {"mound", &StrategyFlagsRecord::VisitMoundCalled, true, " \x1b"},
        {"pinch hit", &StrategyFlagsRecord::PinchHitCalled, false, "\x1b"},
        {"line-up", &StrategyFlagsRecord::ViewHomeLineupCalled, false, "\x1b"},
        {"bullpen", &StrategyFlagsRecord::CallBullpenCalled, false, nullptr},
        {"mound", &StrategyFlagsRecord::VisitMoundCalled, true, nullptr},
        {"pinch hit", &StrategyFlagsRecord::PinchHitCalled, false, nullptr},
        {"line-up", &StrategyFlagsRecord::ViewHomeLineupCalled, false, nullptr},
    };
    ScreenLayout.GameScreenOn = true;
    for (const Case& c : cases) {
        // A new backend for each case, so keys or failures of one case cannot reach the next.
        auto backend = std::make_unique<plat::HeadlessBackend>(false);
        // Taken before the pointer is moved away. The object itself stays where it is, so the
        // reference holds as long as this backend is installed.
        plat::HeadlessBackend& keys = *backend;
        plat::SetBackend(std::move(backend));
        TeamState.ComputerManages[1] = false;
        // The person manages team 1, so team 2 bats when the case needs his team in the field.
        AtBat(4, c.fielding ? 2 : 1, 3);
        PrintAt(10, 10, "under the windows", ColorSet.NormalAttr);
        std::string before;
        for (int r = 1; r <= plat::Con().Rows(); ++r) before += plat::Con().RowBytes(r);
        StrategyFlags.*c.request = true;
        if (c.keys) keys.PushKeys(c.keys);
        bool failed = false;
        try {
            ComputerManagerTurn();
        } catch (const plat::InputScriptExhausted&) {
            failed = true;
        }
        EXPECT_EQ(failed, c.keys == nullptr) << c.name;
        EXPECT_EQ(ScreenStackDepth(), 0) << c.name;
        std::string after;
        for (int r = 1; r <= plat::Con().Rows(); ++r) after += plat::Con().RowBytes(r);
        if (c.keys) {
            EXPECT_EQ(keys.Pending(), 0u) << c.name;
        }
        // The way out by a failure leaves the screen as it was; Esc also
        // redraws the field, which the text under the windows is not part of.
        if (!c.keys) {
            EXPECT_EQ(after, before) << c.name;
        }
        // A turn cut short by the exception may leave its request set, which would open the wrong
        // window in the next case.
        StrategyFlags = {};
    }
}

TEST_F(GameLoopTest, AHumanManagerKeepsThePlayerWhoBattedForHisPitcher) {
    auto& keys = static_cast<plat::HeadlessBackend&>(plat::Out());
    AtBat(1, 2, 9);
    int32_t pitcherSlot = 0;
    for (int32_t s = 1; s <= 9; ++s)
        if (Roster.LineupPosition(s, 2) == 1) pitcherSlot = s;
    ASSERT_GT(pitcherSlot, 0);
    GameState.BattingSlot = pitcherSlot;
    int32_t substitute = TeamInfo.LastPitcherSlot[2] + 1;
    PinchH(substitute);
    ASSERT_GT(substitute, 0);
    const std::string name = Roster.PlayerName(pitcherSlot, 2);
    int32_t shortstop = 0;
    for (int32_t s = 1; s <= 9; ++s)
        if (Roster.LineupPosition(s, 2) == 6) shortstop = s;
    ASSERT_GT(shortstop, 0);

    TeamState.ComputerManages[2] = false;
    GameState.Inning = 2;
    GameState.it = 1;
    // Keep him; "P" is no answer to the position question, "SS" is.
    keys.PushKeys("yP\rSS\r");
    EXPECT_EQ(HalfInningHead(), GameStep::AfterPlay);
    EXPECT_TRUE(console->Saw("You have pinch hit/run for your pitcher."));
    EXPECT_TRUE(console->Saw("Do you want " + LastName(name)));
    EXPECT_TRUE(console->Saw("Enter a position: C 1B 2B SS 3B LF CF RF "));
    // He plays short; the shortstop's batting slot goes to the new pitcher.
    EXPECT_EQ(Roster.LineupPosition(pitcherSlot, 2), 6);
    // The former shortstop is out of the game and the new pitcher bats in his place, so this slot
    // now holds position 1.
    EXPECT_EQ(Roster.LineupPosition(shortstop, 2), 1);
    EXPECT_GT(LastLogIndexWith(" stays in at SS"), 0);
}

TEST_F(GameLoopTest, AMarathonGamePlaysOnPastEveryTable) {
    // Inning 31 is the first beyond the 30 that the line score keeps, and 55 is far beyond it.
    for (const int32_t inning : {31, 55}) {
        PrepareGame("25AHAR.DAT", "25NFOX.DAT", "N", "Y");
        BeginInnings();
        GameState.Inning = inning;
        // A tie makes the game go on from the head of the inning instead of ending there.
        Score(4, 4);
        PlayLog.PlayLogCount = PlayLogRecord::kCapacity - 5;  // the log fills up on the way
        GameStep step = GameStep::InningHead;
        // Caps the steps, so a game that does not end fails the check below instead of running
        // forever.
        int32_t guard = 0;
        while (!GameStopped(step) && ++guard < 100000) step = RunGameStep(step);
        EXPECT_EQ(step, GameStep::GameOver);
        EXPECT_GE(GameState.Inning, inning);
        EXPECT_NE(LineScore.TeamRuns[1], LineScore.TeamRuns[2]);
        // Rows beyond the capacity are dropped and the count stops there, while the game itself
        // plays on.
        EXPECT_EQ(PlayLog.PlayLogCount, PlayLogRecord::kCapacity);
        EXPECT_EQ(LineScore.InningRuns(1, inning), 0);  // past the line score's 30 innings
    }
}

// The request cannot be carried out, and asking the computer again straight away could give the
// same request without end. The turn therefore sets SkipManageOnce and restarts the pass, BatterUp
// clears the request, and the next turn uses up the skip.
TEST_F(GameLoopTest, AComputerMoveThatChangesNothingIsNotAskedForAgainAtOnce) {
    AtBat(7, 1, 5);
    StrategyFlags.PinchRunCalled = true;  // but nobody is on base to run for
    GameLoop.MoveRunner = 0;
    TeamState.ComputerManages[2] = false;
    EXPECT_EQ(ComputerManagerTurn(), GameStep::BatterUp);
    EXPECT_TRUE(GameLoop.SkipManageOnce);
    EXPECT_EQ(BatterUp(), GameStep::KeyLoop);
    EXPECT_FALSE(StrategyFlags.PinchRunCalled);
    ComputerManagerTurn();
    EXPECT_FALSE(GameLoop.SkipManageOnce);
}

TEST_F(GameLoopTest, WithoutATerminalTheComputerManagesBothTeams) {
    TeamState.ComputerManages[1] = false;
    plat::UseHeadless(true);  // a run without a terminal
    // Who manages is settled in BeginInnings, so it has to run again after the backend is changed;
    // it overrides the human manager set above.
    BeginInnings();
    EXPECT_TRUE(TeamState.ComputerManages[1]);
    EXPECT_TRUE(TeamState.ComputerManages[2]);
}
