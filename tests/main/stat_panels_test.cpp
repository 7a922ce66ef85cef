// The batter and pitcher panels, the batter's season-to-date figures, the
// game title, the era note, the batter's tag, the warm-up prompt, and the
// whole game screen against golden dumps.
#include "main/stat_panels.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/clock.h"
#include "screen/banners.h"
#include "screen/boxes.h"
#include "screen/game_fixture.h"
#include "screen/play_text.h"
#include "screen/screen_dump.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"

namespace bbtest {
namespace {

// Attribute bytes are background times 16 plus foreground: 63 is 3 * 16 + 15, white on the field,
// and 48 is 3 * 16 + 0, black on it.
constexpr int kInput = 112, kFieldDark = 48, kField = 63, kNormal = 31, kPanel = 111;

// After the set-up the batter is slot 3 of team 1 and the pitcher slot 10 of team 2, hence the
// indexes (3, 1) and (10, 2) in the tests. Season-to-date figures stay out until a test calls
// SeasonToDate.
class StatPanelsTest : public GameScreenTest {
protected:
    void SetUp() override {
        GameScreenTest::SetUp();
        TopOfThird();
        SeasonLines();
    }
    // Packs one attribute into each character, so a stretch of colours can be compared with a
    // string built by Same.
    static std::string Attrs(int row, int col, int n) {
        std::string a;
        for (int c = col; c < col + n; ++c) a += static_cast<char>(At(row, c));
        return a;
    }
    static std::string Same(int n, int attr) { return std::string(static_cast<size_t>(n), static_cast<char>(attr)); }
};

TEST_F(StatPanelsTest, WithoutStatisticsOnlyTheTeamFileLines) {
    // Stale figures of 99 show that drawing sets them to 0 instead of leaving them.
    bb::PlayState.BatterSimAB = bb::PlayState.BatterSimHits = bb::PlayState.BatterSimHR = 99;
    bb::DrawStatPanels();
    EXPECT_EQ(bb::PlayState.BatterSimAB, 0);
    EXPECT_EQ(bb::PlayState.BatterSimHits, 0);
    EXPECT_EQ(bb::PlayState.BatterSimHR, 0);
    // 80 x 25: the pitcher's panel at (17, 21), the batter's at (22, 22), black on the field.
    EXPECT_EQ(Bytes(17, 21, 39), "       G Inn Hit  BB  SO  W  L  S   ERA");
    EXPECT_EQ(Bytes(18, 21, 39), ".DAT  32 210 190  60 150 14  9  0  3.25");
    EXPECT_EQ(Bytes(19, 21, 39), std::string(39, ' '));
    EXPECT_EQ(Attrs(17, 21, 39), Same(39, kFieldDark));
    // Of the 39 columns the first 5 hold the label and keep the field's colour; the other 34 are
    // the figures.
    EXPECT_EQ(Attrs(18, 21, 39), Same(5, kFieldDark) + Same(34, kInput));
    EXPECT_EQ(Bytes(22, 22, 37), "       G  AB Hit  BB  SO  HR RBI  Avg");
    EXPECT_EQ(Bytes(23, 22, 37), ".DAT 150 540 162  60  80  25  95 .300");
    EXPECT_EQ(Bytes(24, 22, 37), std::string(37, ' '));
}

TEST_F(StatPanelsTest, SeasonToDateLinesAddThisGame) {
    SeasonToDate();
    bb::DrawStatPanels();
    // 150 at-bats before today plus one in this game; 46 hits in 151 give the .305 below.
    EXPECT_EQ(bb::PlayState.BatterSimAB, 151);
    EXPECT_EQ(bb::PlayState.BatterSimHits, 46);
    EXPECT_EQ(bb::PlayState.BatterSimHR, 6);
    EXPECT_EQ(bb::GameState.Ref, 3);
    // 100 1/3 + 7 outs = 102 2/3 innings; 43 earned runs: 3.77.
    EXPECT_EQ(Bytes(19, 21, 39), " Sim  16 102  99  32  73  8  5  0  3.77");
    EXPECT_EQ(Attrs(19, 21, 39), Same(5, kFieldDark) + Same(34, kInput));
    EXPECT_EQ(Bytes(24, 22, 37), " Sim  41 151  46  20  30   6  26 .305");
}

TEST_F(StatPanelsTest, QuickPlayComputesWithoutDrawing) {
    SeasonToDate();
    bb::ScreenLayout.GameScreenOn = false;
    const bb::ConsoleImage before = bb::CaptureConsole();
    bb::DrawStatPanels();
    EXPECT_EQ(bb::CaptureConsole(), before);
    EXPECT_EQ(bb::PlayState.BatterSimAB, 151);
    // The figures alone, as the game loop asks for them in quick play.
    bb::PlayState = {};
    bb::GameState.BattingSlot = 3;
    // PlayState was just emptied, so the figures checked next can only come from this call.
    bb::ComputeBatterSimFigures();
    EXPECT_EQ(bb::PlayState.BatterSimHits, 46);
    EXPECT_EQ(bb::PlayState.BatterSimHR, 6);
    EXPECT_EQ(bb::CaptureConsole(), before);
}

TEST_F(StatPanelsTest, ReliefPitcherWithoutInningsIsRatedOverAThird) {
    SeasonToDate();
    auto& s = bb::SimLine;
    auto& gp = bb::GamePitchingLine;
    // No outs before or in this game would mean dividing by zero, so 0.33 innings stand in. A true
    // third would give 27.00 rather than 27.27.
    s.SimInnings(10, 2) = 0;
    gp.GameOuts(10, 2) = 0;
    s.SimEarnedRuns(10, 2) = 0;
    gp.GameEarnedRuns(10, 2) = 1;  // 9 / 0.33 = 27.27
    bb::DrawStatPanels();
    EXPECT_EQ(Bytes(19, 55, 5), "27.27");
    // 5 * 9 / 0.33 is 136.36, which the five-column field shows as 99.99.
    gp.GameEarnedRuns(10, 2) = 5;  // capped
    bb::DrawStatPanels();
    EXPECT_EQ(Bytes(19, 55, 5), "99.99");
    EXPECT_EQ(Bytes(19, 30, 3), "  0");
}

TEST_F(StatPanelsTest, PanelsWidenOnceAndStayWideUntilTheMainMenu) {
    SeasonToDate();
    bb::SimLine.SimAtBats(3, 1) = 999;  // 1000 with this game's at-bat
    bb::DrawStatPanels();
    EXPECT_TRUE(bb::StatPanelWidths.WideBatterPanel);
    EXPECT_FALSE(bb::StatPanelWidths.WidePitcherPanel);
    // Six columns more, three on each side: the narrow panel covers columns 22 to 58, the wide one
    // 19 to 61.
    EXPECT_EQ(Bytes(22, 19, 43), "        G   AB  Hit   BB   SO  HR  RBI  Avg");
    EXPECT_EQ(Bytes(24, 19, 43), " Sim   41 1000   46   20   30   6   26 .046");

    // The next batter has far fewer at-bats: still wide.
    bb::GameState.BattingSlot = 4;
    bb::DrawStatPanels();
    EXPECT_TRUE(bb::StatPanelWidths.WideBatterPanel);
    EXPECT_EQ(Bytes(22, 19, 8), "        ");
    // With no at-bats the average prints as 0.00 and nothing is divided.
    EXPECT_EQ(Bytes(23, 19, 43), ".DAT    -    0    0    0    0   0    0 0.00");

    // Saves alone widen the pitcher's panel; on 80 x 25 its labels lose two columns.
    bb::SimLine.SimSaves(10, 2) = 100;
    bb::DrawStatPanels();
    EXPECT_TRUE(bb::StatPanelWidths.WidePitcherPanel);
    // The full wide panel has 46 columns. Two label columns go, leaving 44, so the labels shrink
    // to DT and Sm and only three columns keep the dark colour.
    EXPECT_EQ(Bytes(17, 19, 44), "     G  Inn  Hit   BB   SO   W   L   S   ERA");
    EXPECT_EQ(Bytes(18, 19, 44), "DT  32  210  190   60  150  14   9   0  3.25");
    EXPECT_EQ(Bytes(19, 19, 44), "Sm  16  102   99   32   73   8   5 100  3.77");
    EXPECT_EQ(Attrs(18, 19, 4), Same(3, kFieldDark) + Same(1, kInput));

    bb::ResetStatPanelWidths();
    // Saves go back below 100 first, or this draw would widen the pitcher's panel again. The
    // batter is still slot 4, whose few at-bats do not widen his.
    bb::SimLine.SimSaves(10, 2) = 0;
    bb::DrawStatPanels();
    EXPECT_FALSE(bb::StatPanelWidths.WidePitcherPanel || bb::StatPanelWidths.WideBatterPanel);
}

TEST_F(StatPanelsTest, TeamFileGamesOfZeroShowADash) {
    bb::Roster.SeasonGames(10, 2) = 0;
    bb::Roster.SeasonGames(3, 1) = 0;
    // Set by hand so that the dash is checked at both widths: three columns in the pitcher's
    // panel, four in the batter's.
    bb::StatPanelWidths.WideBatterPanel = true;
    bb::DrawStatPanels();
    EXPECT_EQ(Bytes(18, 26, 3), "  -");
    EXPECT_EQ(Bytes(23, 24, 4), "   -");
}

TEST_F(StatPanelsTest, PitcherBeyondTheTablesShowsZeros) {
    SeasonToDate();
    // Slot 40 has no place in the pitching tables, so its figures show as zeros, though the G
    // column still reads 1.
    bb::GameState.ip = 40;
    bb::Roster.SlotPlayerNo(40, 2) = 40;
    bb::DrawStatPanels();
    EXPECT_EQ(Bytes(19, 21, 39), " Sim   1   0   0   0   0  0  0  0  0.00");
    EXPECT_EQ(bb::PlayState.BatterSimAB, 151);
}

TEST_F(StatPanelsTest, LargeConsolesPutEachTeamAtItsEdge) {
    SeasonToDate();
    struct Case {
        int rows, cols, it;
        // Team 1 keeps the left edge and team 2 the right. With team 1 batting the pitcher's panel
        // is therefore on the right, and with team 2 batting the panels swap.
        int pitcherCol, batterCol, pitcherAttr, batterAttr;
        bool wide;
        const char* pitcherHeader;
    } cases[] = {
        {44, 102, 1, 63, 2, kHomeColor, kField, false, "       G Inn Hit  BB  SO  W  L  S   ERA"},
        {44, 102, 2, 2, 65, kField, kHomeColor, false, "       G Inn Hit  BB  SO  W  L  S   ERA"},
        {44, 102, 1, 56, 2, kHomeColor, kField, true, "       G  Inn  Hit   BB   SO   W   L   S   ERA"},
        {35, 88, 1, 47, 2, kHomeColor, kField, true, "  G  Inn  Hit   BB   SO   W   L   S   ERA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.cols) + " it " + std::to_string(c.it) + (c.wide ? " wide" : ""));
        SetConsole(c.rows, c.cols);
        auto& g = bb::GameState;
        g.it = c.it;
        g.id = 3 - c.it;
        g.ip = 10;
        g.BattingSlot = 3;
        // The wide flags stick from one draw to the next, so each case sets both.
        bb::StatPanelWidths.WidePitcherPanel = bb::StatPanelWidths.WideBatterPanel = c.wide;
        bb::DrawStatPanels();
        const std::string header = c.pitcherHeader;
        EXPECT_EQ(Bytes(9, c.pitcherCol, static_cast<int>(header.size())), header);
        EXPECT_EQ(At(9, c.pitcherCol), c.pitcherAttr);
        EXPECT_EQ(At(9, c.batterCol), c.batterAttr);
        EXPECT_EQ(At(10, c.batterCol + 5), kInput);
        // The panel at the right edge stops one column short, so the last column stays blank.
        EXPECT_EQ(Ch(9, c.cols), ' ');
    }
    // With the five label columns cut there is nothing left to recolour.
    EXPECT_EQ(Bytes(10, 47, 8), " 32  210");
    // At 88 columns the wide batter's panel ends at 44. A full 46-column pitcher's panel ending at
    // 87 would start at 42 and overlap it; without its 5 label columns it starts at 47.
    EXPECT_EQ(At(10, 47), kInput);
}

// A switch hitter, S or B, stands on the side away from the pitcher's throwing hand, whichever
// case the pitcher's letter is in. The tag starts at column 29 for the right side and 42 for the
// left.
TEST_F(StatPanelsTest, BatterTagSideFollowsTheHands) {
    auto& r = bb::Roster;
    struct Case {
        char batter, pitcher;
        const char* side;
    } cases[] = {{'S', 'l', "R"}, {'S', 'L', "R"}, {'B', 'r', "L"}, {'S', 'R', "L"},
                 {'L', 'R', "L"}, {'R', 'L', "R"}, {'l', 'R', "R"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(1, c.batter) + " vs " + c.pitcher);
        r.BatsThrows(3, 1) = c.batter;
        r.BatsThrows(10, 2) = c.pitcher;
        bb::ShowBatterTag();
        if (std::string(c.side) == "R") {
            EXPECT_EQ(Bytes(20, 29, 8), "Carver/4");
            // The case before may have left its tag on the other side, and that has to be wiped.
            EXPECT_EQ(Bytes(20, 42, 8), std::string(8, ' '));
        } else {
            EXPECT_EQ(Bytes(20, 42, 8), "Carver/4");
            EXPECT_EQ(Bytes(20, 29, 8), std::string(8, ' '));
        }
        // Column 36 is the last one of the tag at 29, and 42 is the first of the other.
        EXPECT_EQ(At(20, 36 + (std::string(c.side) == "L" ? 6 : 0)), kPanel);
    }
    bb::GameState.PlayDelay = 0;
    bb::ShowBatterTag();
    EXPECT_EQ(Bytes(20, 42, 8), std::string(8, ' '));
}

TEST_F(StatPanelsTest, GameTitleOfARun) {
    auto& sr = bb::ScheduleRun;
    sr.GamesInEntry = 0;  // nothing outside a run of several games
    bb::ShowGameTitle();
    EXPECT_EQ(Bytes(7, 2, 14), std::string(14, ' '));

    // GamesPlayed counts finished games, so the title shows one more: 1 gives "2 of 3".
    sr.GamesPlayed = 1;
    sr.GamesInEntry = 3;
    bb::ShowGameTitle();
    EXPECT_EQ(Bytes(7, 2, 14), " Game: 2 of 3 ");
    EXPECT_EQ(Attrs(7, 2, 14), Same(14, kNormal));

    sr.ScheduleRunning = true;
    sr.GamesPlayed = 40;
    // A schedule run takes its total from here, 162, though GamesInEntry still holds 3.
    sr.GamesInRun = 162;
    sr.SchedDate = "05/14/27";
    bb::ShowGameTitle();
    EXPECT_EQ(Bytes(7, 2, 17), " Game: 41 of 162 ");
    EXPECT_EQ(Bytes(7, 70, 8), "05/14/27");

    // Standings mode: at the top left, the date at the right edge.
    bb::ScreenLayout.GameScreenOn = false;
    bb::ShowGameTitle();
    EXPECT_EQ(Bytes(1, 1, 16), "Game: 41 of 162 ");
    EXPECT_EQ(Bytes(1, 72, 8), "05/14/27");

    sr.GamesInRun = 0;
    // Dots on the row tell "printed nothing" apart from "printed blanks".
    bb::PrintAt(1, 1, std::string(16, '.'), 7);
    bb::ShowGameTitle();
    EXPECT_EQ(Bytes(1, 1, 16), std::string(16, '.'));
}

// V shows 2027A, while H and B both show 2027N. An era already written as year and league is shown
// as it stands.
TEST_F(StatPanelsTest, NormalizationNote) {
    struct Case {
        const char* era;
        float factor;
        const char* shown;  // nullptr: nothing
    } cases[] = {{"", 0, nullptr},
                 {"N", 1, nullptr},
                 {"V", 0, "NORM YR/L = 2027A"},
                 {"H", 0, "NORM YR/L = 2027N"},
                 {"B", 0, "NORM YR/L = 2027N"},
                 {"1927A", 1.0f, "NORM YR/L = 1927A"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.era);
        bb::PrintAt(6, 63, std::string(17, '.'), 7);
        bb::RunOptions.EraNormalization = c.era;
        bb::PlayState.EraNormFactor = c.factor;
        bb::ShowNormalizationNote();
        EXPECT_EQ(Bytes(6, 63, 17), c.shown ? c.shown : std::string(17, '.'));
        if (c.shown) {
            EXPECT_EQ(At(6, 63), kField);
        }
    }
}

// The prompt opens the real bullpen window, answered here with keys.
class BullpenPromptTest : public StatPanelsTest {
protected:
    void SetUp() override {
        StatPanelsTest::SetUp();
        bb::TeamInfo.LastPitcherSlot[1] = 14;
        snaps = &UseSnapshots();
    }
    // The waits for a key while the bullpen window was shown.
    int WaitsAtTheWindow() const {
        // The window's title stands in row 5, so a shot counts when that row holds it.
        int n = 0;
        for (const auto& shot : snaps->shots) {
            std::string row;
            for (int c = 1; c <= 80; ++c) row += static_cast<char>(ShotCell(shot, 5, c).ch);
            if (row.find(" Bullpen") != std::string::npos) ++n;
        }
        return n;
    }
    SnapshotBackend* snaps = nullptr;
};

TEST_F(BullpenPromptTest, SomeoneAlreadyThrowingNeedsNoPrompt) {
    bb::BullpenGame.WarmUp(13, 1) = 12;
    const long long t0 = plat::SleptMs();
    bb::EnsureBullpenThrowing();
    // The pitcher already throwing is cut back from 12 to 8, and with no prompt shown no time is
    // slept.
    EXPECT_EQ(bb::BullpenGame.WarmUp(13, 1), 8);
    EXPECT_EQ(WaitsAtTheWindow(), 0);
    EXPECT_EQ(plat::SleptMs(), t0);
}

TEST_F(BullpenPromptTest, PromptsUntilSomeoneGetsUp) {
    const bb::ConsoleImage before = bb::CaptureConsole();
    long long t0 = plat::SleptMs();
    snaps->PushKeys("\x1b\x1b\x1b");  // the window left three times with nobody up
    // Leaving the window with nobody up brings the prompt again; after the third time the call
    // returns.
    bb::EnsureBullpenThrowing();
    EXPECT_EQ(WaitsAtTheWindow(), 3);       // one Esc each
    EXPECT_EQ(plat::SleptMs() - t0, 6000);  // three two-second prompts
    EXPECT_EQ(bb::CaptureConsole(), before);

    snaps->shots.clear();
    bb::ConfigSettings.WarmupRule = true;
    // SleptMs is a running total, so the starting point has to be read again.
    t0 = plat::SleptMs();
    bb::Roster.PlayerName(11, 1) = "Kemp, Kit";
    snaps->PushExtended(80);    // past Irwin, who is pitching, to the first reliever
    snaps->PushKeys("\r\x1b");  // told to throw
    bb::EnsureBullpenThrowing();
    EXPECT_EQ(WaitsAtTheWindow(), 3);       // its three keys, in one opening
    // Three waits could also mean three openings, as above. The time settles it: 2000 for a single
    // prompt and 2000 for the message.
    EXPECT_EQ(plat::SleptMs() - t0, 4000);  // the prompt and the window's "start throwing"
    EXPECT_EQ(snaps->Pending(), 0u);
    EXPECT_EQ(bb::BullpenGame.WarmUp(11, 1), 10);  // not cut back: he was only just told to throw
}

// ---- the whole game screen -------------------------------------------------

class GameScreenGoldenTest : public StatPanelsTest {
protected:
    void SetUp() override {
        StatPanelsTest::SetUp();
        SeasonToDate();
        bb::ScheduleRun.GamesPlayed = 1;
        bb::ScheduleRun.GamesInEntry = 3;
        bb::RunOptions.EraNormalization = "V";
        bb::PlayState.EraNormFactor = 0;
        bb::ScreenLayout.ModeLetter = "T";
        bb::ConfigSettings.Fireworks = false;
        // The batter's introduction in the catalogue.
        bb::MessageRecord intro;
        // The number fills columns 1 to 9 and the text begins at column 10, counting from 1.
        intro.SetColumns(1, 9, "330000001");
        intro.SetColumns(10, 71, "Now batting: @");
        bb::MessageTable.Records.push_back(intro);
        // The count is kept apart from Records and has to be raised with it.
        bb::MessageTable.MessageCount = 1;
    }
    void Show(int rows, int cols) {
        SetConsole(rows, cols);
        bb::ScreenLayout.ModeLetter = "T";
        bb::AddPlayByPlayLine(1, std::string_view("Abbott singles to center."));
        bb::AddPlayByPlayLine(1, std::string_view("Baker walks. Abbott to third."));
        bb::RefreshGameScreen();
        // RefreshGameScreen has to empty the queue of lines, so that the second size starts
        // without the text of the first.
        EXPECT_EQ(bb::PlayByPlay.PlayTextCount, 0);
    }
    static std::string Size(int rows, int cols) { return std::to_string(rows) + "x" + std::to_string(cols); }
};

TEST_F(GameScreenGoldenTest, GameScreen) {
    for (const auto& [rows, cols] : {std::pair{25, 80}, std::pair{44, 102}}) {
        Show(rows, cols);
        ExpectScreenMatchesGolden("game_screen_" + Size(rows, cols) + ".txt");
    }
}

TEST_F(GameScreenGoldenTest, HomeRunBannerOverTheGameScreen) {
    for (const auto& [rows, cols] : {std::pair{25, 80}, std::pair{44, 102}}) {
        Show(rows, cols);
        // Taken before the screen is pushed, to check that PopScreen puts everything back. The
        // golden comparison has to come before the pop, while the banner is still up.
        const bb::ConsoleImage screen = bb::CaptureConsole();
        bb::PushScreen();
        bb::HomeRunBanner();
        ExpectScreenMatchesGolden("home_run_banner_" + Size(rows, cols) + ".txt");
        bb::PopScreen();
        EXPECT_EQ(bb::CaptureConsole(), screen);
    }
}

TEST_F(GameScreenGoldenTest, InningSummaryOverTheGameScreen) {
    auto& g = bb::GameState;
    g.HalfRuns = 1;
    g.HalfHits = 2;
    g.HalfErrors = 0;
    g.HalfLOB = 2;
    for (const auto& [rows, cols] : {std::pair{25, 80}, std::pair{44, 102}}) {
        Show(rows, cols);
        // Offsets are counted from the origin, so the same numbers place the box within the 80 by
        // 25 area at both sizes.
        const int r = bb::ScreenLayout.OriginRow, c = bb::ScreenLayout.OriginCol;
        const bb::ConsoleImage screen = bb::CaptureConsole();
        std::string saved;
        bb::SaveScreenRect(saved, r + 7, c + 30, r + 19, c + 53);
        bb::DrawBox({r + 7, c + 30, r + 19, c + 53}, bb::ColorSet.NormalAttr, {.title = "Inning Summary"});
        // The text starts two rows and four columns in from the corner of the box, clear of its
        // frame.
        bb::ShowInningSummary(r + 9, c + 34);
        ExpectScreenMatchesGolden("inning_summary_" + Size(rows, cols) + ".txt");
        // This has to be the rectangle that was saved, 13 rows by 24 columns, or the picture would
        // not go back where it came from.
        bb::RestoreScreenRect(saved, r + 7, c + 30, r + 19, c + 53);
        EXPECT_EQ(bb::CaptureConsole(), screen);
    }
}

}  // namespace
}  // namespace bbtest
