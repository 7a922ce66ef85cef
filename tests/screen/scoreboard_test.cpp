// The scoreboard, the ticker frame and the runner labels, alone and through
// a few plays as the game loop redraws them.
#include "screen/scoreboard.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/clock.h"
#include "screen/banners.h"
#include "screen/boxes.h"
#include "screen/field_diagram.h"
#include "screen/game_fixture.h"
#include "screen/play_text.h"
#include "screen/play_ticker.h"
#include "screen/screen_stack.h"
#include "shared/basic.h"

namespace bbtest {
namespace {

using bb::Chr;

// Text-mode attributes: the low four bits are the foreground and the bits above them the
// background. 112 is hex 70, black on light grey, and 15 is bright white on black.
constexpr int kStatus = 15, kTicker = 7, kHotKey = 14, kInput = 112, kField = 63, kPanel = 111;

// Each test starts in the top of the third with two out, the visitors at bat and runners on first
// and third. The tests write straight to the global game state and line score, then draw and read
// cells back, so a test sets just the fields it is about.
class ScoreboardTest : public GameScreenTest {
protected:
    void SetUp() override {
        // The base set-up runs first and the game position is laid over it.
        GameScreenTest::SetUp();
        TopOfThird();
    }
    // Bytes and attributes of n cells.
    static std::string Attrs(int row, int col, int n) {
        // One character per cell, so the colours of a whole stretch can be compared as one string
        // with what Same builds.
        std::string a;
        for (int c = col; c < col + n; ++c) a += static_cast<char>(At(row, c));
        return a;
    }
    static std::string Same(int n, int attr) { return std::string(static_cast<size_t>(n), static_cast<char>(attr)); }
};

TEST_F(ScoreboardTest, FrameAndTickerFrameReachTheRightEdge) {
    // The score part always fills columns 1 to 43, while the ticker takes what is left: 36 cells
    // inside the frame at 80 columns, 58 at 102.
    for (const auto& [rows, cols] : {std::pair{25, 80}, std::pair{44, 102}}) {
        SCOPED_TRACE(cols);
        SetConsole(rows, cols);
        bb::DrawScoreboard(true, false);
        // Line characters of code page 437: 213 and 184 are the top corners, 205 (hex cd) is the
        // double bar, and 209 is the tee from which the divider in column 43 runs down.
        EXPECT_EQ(Bytes(1, 1, 43), Chr(213) + std::string(41, '\xcd') + Chr(209));
        EXPECT_EQ(Bytes(1, 44, cols - 43), std::string(static_cast<size_t>(cols - 44), '\xcd') + Chr(184));
        // Inning k has the two cells from column 12 + 2k, so inning 3 is at columns 18 and 19. The
        // R, H and E totals follow from column 34, three cells each. The tests below read the
        // board at these places.
        EXPECT_EQ(Bytes(2, 1, 43), Chr(179) + "             1 2 3 4 5 6 7 8 9 10 R  H  E" + Chr(179));
        for (int r = 2; r <= 4; ++r) {
            EXPECT_EQ(Ch(r, 1), 179);
            EXPECT_EQ(Ch(r, 43), 179);
            EXPECT_EQ(Ch(r, cols), 179);
            EXPECT_EQ(Bytes(r, 44, cols - 44), std::string(static_cast<size_t>(cols - 44), ' '));
            EXPECT_EQ(Attrs(r, 44, cols - 44), Same(cols - 44, kTicker));
            EXPECT_EQ(At(r, 43), kStatus);
        }
        EXPECT_EQ(Bytes(5, 1, 12), Chr(212) + Chr(205) + Chr(181) + " Out: 2 " + Chr(198));
        // The highlighted cells are columns 5 to 10, exactly "Out: 2". The number ends in column
        // 10, which is why later tests read columns 9 and 10 for the outs.
        EXPECT_EQ(Attrs(5, 1, 12), Same(4, kStatus) + Same(6, kHotKey) + Same(2, kStatus));
        // 207 is the tee that closes the divider in column 43 from below.
        EXPECT_EQ(Bytes(5, 13, 31), std::string(30, '\xcd') + Chr(207));
        EXPECT_EQ(Ch(5, cols), 190);
        EXPECT_EQ(Attrs(1, 1, cols), Same(cols, kStatus));
    }
}

TEST_F(ScoreboardTest, FullRedrawShowsTheInningsTotalsAndTheHalfInPlay) {
    bb::DrawScoreboard(true, true);
    // Visitors bat in the third with one run so far; the home team has not batted.
    EXPECT_EQ(Bytes(3, 2, 41),
              bb::FixLen("27 Aces", 12) + " 0 2" + Chr(219) + "1" + std::string(14, ' ') + "  3  5  0");
    // The home team's third is blank, not 0: a zero there would say that it had batted without
    // scoring.
    EXPECT_EQ(Bytes(4, 2, 41), bb::FixLen("27 Comets", 12) + " 1 0" + std::string(16, ' ') + "  1  3  1");
    // The name of the team at bat has the brighter attribute, the other team's the plain one.
    EXPECT_EQ(Attrs(3, 2, 12), Same(12, kStatus));
    EXPECT_EQ(Attrs(4, 2, 12), Same(12, kTicker));
    // Columns 14 to 17 are the two finished innings, 18 and 19 the half in play, which stands out
    // in reverse colours along with its block mark (219).
    EXPECT_EQ(Attrs(3, 14, 6), Same(4, kTicker) + Same(2, kInput));
    EXPECT_EQ(Attrs(3, 34, 9), Same(9, kTicker));
}

TEST_F(ScoreboardTest, TopOfTheFirstMarksTheVisitorsCellOnly) {
    bb::LineScore = {};
    // Inning is the real inning and InningColumn its column on the board. The two agree up to the
    // tenth and part in extra innings, so both have to be set.
    bb::GameState.Inning = 1;
    bb::GameState.InningColumn = 1;
    bb::DrawScoreboard(true, false);
    // Before the first run the cell holds the mark and a blank, not a zero.
    EXPECT_EQ(Bytes(3, 14, 2), Chr(219) + " ");
    EXPECT_EQ(Attrs(3, 14, 2), Same(2, kInput));
    EXPECT_EQ(Bytes(4, 14, 20), std::string(20, ' '));
    EXPECT_EQ(Attrs(4, 14, 20), Same(20, kTicker));
}

TEST_F(ScoreboardTest, HalfInningChangesMoveTheMark) {
    auto& g = bb::GameState;
    auto& runs = bb::LineScore.ScoreboardRuns;
    // Bottom of the second, the home team having scored once.
    g.InningColumn = 2;
    g.Inning = 2;
    g.it = 2;
    // The starting position has a visitors' run in the third, which must go when the game is set
    // back to the second.
    runs(1, 3) = 0;
    runs(2, 2) = 1;
    bb::DrawScoreboard(true, true);
    EXPECT_EQ(Bytes(4, 16, 2), Chr(219) + "1");

    // The visitors come to bat in the third.
    g.Inning = g.InningColumn = 3;
    g.it = 1;
    bb::DrawScoreboard(false, false);
    // The update has to take the mark and the reverse colours off the half that has ended, one
    // column to the left of the new one; its run stays.
    EXPECT_EQ(Bytes(4, 16, 4), " 1  ");
    EXPECT_EQ(Attrs(4, 16, 2), Same(2, kTicker));
    EXPECT_EQ(Bytes(3, 18, 2), Chr(219) + " ");
    EXPECT_EQ(Attrs(3, 18, 2), Same(2, kInput));

    // Then the home team.
    g.it = 2;
    bb::DrawScoreboard(false, false);
    EXPECT_EQ(Bytes(4, 18, 2), Chr(219) + " ");
    EXPECT_EQ(Attrs(4, 18, 2), Same(2, kInput));
    // The visitors' third is over without a run, so its blank now becomes a 0.
    EXPECT_EQ(Bytes(3, 18, 2), " 0");
    EXPECT_EQ(Attrs(3, 18, 2), Same(2, kTicker));
    EXPECT_EQ(Attrs(3, 2, 12), Same(12, kTicker));
    EXPECT_EQ(Attrs(4, 2, 12), Same(12, kStatus));
}

TEST_F(ScoreboardTest, TotalsAndBigInningsKeepTheirColumns) {
    bb::LineScore.TeamRuns[1] = 12;
    bb::LineScore.ScoreboardRuns(1, 3) = 10;
    bb::DrawScoreboard(true, false);
    EXPECT_EQ(Bytes(3, 34, 3), " 12");
    EXPECT_EQ(Bytes(3, 18, 2), "10");  // no room for the mark from ten runs on
    // With both cells taken by the digits, the reverse colours alone show which half is in play.
    EXPECT_EQ(Attrs(3, 18, 2), Same(2, kInput));
}

TEST_F(ScoreboardTest, InningElevenStartsANewPage) {
    auto& g = bb::GameState;
    auto& runs = bb::LineScore.ScoreboardRuns;
    g.Inning = g.InningColumn = 10;
    g.it = 2;
    for (int k = 1; k <= 10; ++k) runs(1, k) = runs(2, k) = 1;
    bb::DrawScoreboard(true, true);
    // The tenth inning is the last column, 12 + 20 = 32.
    EXPECT_EQ(Bytes(3, 32, 2), " 1");

    // The game loop empties the columns at the top of the eleventh.
    g.Inning = 11;
    // The inning goes on to 11 while the column starts again at 1.
    g.InningColumn = 1;
    g.it = 1;
    runs.Clear();
    runs(1, 1) = 1;
    // This is only an update, yet it has to wipe the ones left in all ten columns of both rows, or
    // the tenth inning's page would show through.
    bb::DrawScoreboard(false, false);
    EXPECT_EQ(Bytes(3, 14, 20), Chr(219) + "1" + std::string(18, ' '));
    EXPECT_EQ(Bytes(4, 14, 20), std::string(20, ' '));
}

TEST_F(ScoreboardTest, HomeRunThatLeavesTheHomeTeamShortOnlyUpdatesTheOuts) {
    auto& g = bb::GameState;
    auto& ls = bb::LineScore;
    g.Inning = g.InningColumn = 9;
    g.it = 2;
    ls.TeamRuns[1] = 5;
    ls.TeamRuns[2] = 3;
    bb::DrawScoreboard(true, true);
    // The two score rows as they stand at 5 to 3, to be compared after the home run.
    const std::string row3 = Bytes(3, 1, 42), row4 = Bytes(4, 1, 42);

    bb::PlayState.HomeRunHit = true;
    ls.TeamRuns[2] = 5;  // tied
    ls.ScoreboardRuns(2, 9) = 2;
    // The outs change together with the score, so the test can tell an update that skipped the
    // score rows from one that did nothing at all.
    g.Outs = 1;
    bb::DrawScoreboard(false, false);
    EXPECT_EQ(Bytes(3, 1, 42), row3);
    EXPECT_EQ(Bytes(4, 1, 42), row4);
    EXPECT_EQ(Bytes(5, 9, 2), " 1");

    // HomeRunHit is still set; the lead of 6 to 5 is what lets the rows be drawn. The ninth
    // inning's cell is at 12 + 18 = 30.
    ls.TeamRuns[2] = 6;  // ahead: drawn as usual
    bb::DrawScoreboard(false, false);
    EXPECT_EQ(Bytes(4, 34, 3), "  6");
    EXPECT_EQ(Bytes(4, 30, 2), Chr(219) + "2");
}

TEST(ClipLabelTest, CutsLabelsAtThePanels) {
    // The two corner panels of a 25 x 80 console.
    struct Case {
        const char* label;
        int row, col;
        const char* shown;  // nullptr: wholly covered
        // First and last column of what is left of the label. When nothing is left, left is 0 and
        // neither the text nor right is compared.
        int left, right;
    } cases[] = {
        {"Baker/6", 5, 10, "Baker/6", 10, 16},        // above the panels
        {"Baker/6", 12, 12, "Baker/6", 12, 18},       // right above the lower-left panel
        {"Abcdefghi/5", 15, 16, "defghi/5", 19, 26},  // first three cells inside the left panel
        {"Baker/6", 15, 4, nullptr, 0, 0},            // wholly inside
        {"Abcdefghi/5", 15, 58, "Abcde", 58, 62},     // runs into the home panel
        {"Abcdefghi/5", 23, 75, "fghi/5", 80, 85},    // starts inside the home panel
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.label) + " at " + std::to_string(c.col));
        std::string text = c.label;
        // Start values that no case expects, so a result that was never written would fail.
        int32_t left = -1, right = -1;
        // The rectangles are top, left, bottom, right: rows 13 to 23, columns 2 to 18 and 63 to
        // 79. "Abcdefghi/5" at column 16 covers 16 to 26, loses the three cells up to 18 and
        // starts at 19. The last case ends at column 85: the clipping looks at the panels, not at
        // the edge of the console.
        bb::ClipLabelToPanels(text, c.row, c.col, {13, 2, 23, 18}, {13, 63, 23, 79}, left, right);
        EXPECT_EQ(left, c.left);
        if (c.shown) {
            EXPECT_EQ(text, c.shown);
            EXPECT_EQ(right, c.right);
        }
    }
}

TEST(ClipLabelTest, TheFirstRectangleTouchedDecides) {
    // The label fills columns 1 to 12 of row 1, so it crosses both rectangles, at columns 5 to 6
    // and 10 to 12.
    const bb::CellRect near{1, 5, 1, 6}, far{1, 10, 1, 12};
    std::string text = "ABCDEFGHIJKL";
    int32_t left = 0, right = 0;
    const bb::CellRect nearFirst[2] = {near, far};
    bb::ClipLabel(text, 1, 1, nearFirst, 2, left, right);
    EXPECT_EQ(text, "ABCD");
    EXPECT_EQ(right, 4);

    text = "ABCDEFGHIJKL";
    const bb::CellRect farFirst[2] = {far, near};
    bb::ClipLabel(text, 1, 1, farFirst, 2, left, right);
    // Cut in front of column 10, the text still runs over columns 5 and 6. The nearer rectangle is
    // second in the list and is no longer applied, so the order of the list matters.
    EXPECT_EQ(text, "ABCDEFGHI");
    EXPECT_EQ(right, 9);
}

TEST_F(ScoreboardTest, RunnersAreLabelledBesideTheirBases) {
    bb::Defens(0);
    bb::DrawRunners();
    // Spots from the text diamond: first (15, 48), second (13, 31), third (15, 22).
    EXPECT_EQ(Bytes(15, 48, 15), "Baker/6        ");
    EXPECT_EQ(Attrs(15, 48, 7), Same(7, kPanel));
    EXPECT_EQ(Attrs(15, 55, 8), Same(8, kField));
    EXPECT_EQ(Bytes(15, 22, 8), "Abbott/7");
    EXPECT_EQ(Bytes(13, 31, 15), std::string(15, ' '));
    EXPECT_EQ(Attrs(13, 31, 15), Same(15, kField));

    // The home team's runners wear its colour; names are cut to nine letters.
    auto& g = bb::GameState;
    g.it = 2;
    g.id = 1;
    g.RunnerOnFirst = 4;  // Montgomery
    // The runner fields hold a lineup slot, 0 for an empty base. The label drawn at third before
    // must now disappear.
    g.RunnerOnThird = 0;
    bb::DrawRunners();
    EXPECT_EQ(Bytes(15, 48, 11), "Montgomer/5");
    EXPECT_EQ(Attrs(15, 48, 11), Same(11, kHomeColor));
    EXPECT_EQ(Bytes(15, 22, 15), std::string(15, ' '));
}

TEST_F(ScoreboardTest, RunnerLabelsStayOutOfThePanels) {
    // Moves third base to (15, 16) and first to (15, 5), the corner of the screen under the
    // lower-left panel, which reaches column 18. "Abbott/7" loses its first three cells and
    // "Baker/6" is covered completely.
    bb::FieldSpots.FieldSpotA[3] = 15;
    bb::FieldSpots.FieldSpotB[3] = 16;
    bb::FieldSpots.FieldSpotA[1] = 15;
    bb::FieldSpots.FieldSpotB[1] = 5;
    bb::DrawRunners();
    EXPECT_EQ(Bytes(15, 19, 5), "ott/7");
    EXPECT_EQ(Ch(15, 18), ' ');  // cleared, but nothing printed inside the panel
    EXPECT_EQ(Bytes(15, 5, 7), std::string(7, ' '));
}

// A play as the game loop shows it: the lines on the ticker, then the board
// and the runners redrawn.
class PlaySequenceTest : public ScoreboardTest {
protected:
    void SetUp() override {
        ScoreboardTest::SetUp();
        auto& g = bb::GameState;
        g.Outs = 1;
        g.RunnerOnThird = 0;
        g.RunnerOnFirst = 2;  // Baker
        g.BattingSlot = 3;    // Carver
        // The inning and the total are lowered together, so the row still adds up: 0 + 2 + 0 = 2.
        bb::LineScore.ScoreboardRuns(1, 3) = 0;
        bb::LineScore.TeamRuns[1] = 2;
        // The full draw comes before any play, because Redraw merely updates a board that is
        // already on the screen.
        bb::DrawScoreboard(true, true);
        bb::Defens(0);
        bb::DrawRunners();
    }
    static void Narrate(std::initializer_list<const char*> lines, bool blink) {
        for (const char* l : lines) bb::AddPlayByPlayLine(1, std::string_view(l));
        bb::ShowPlayByPlay(true, blink);
        // Emptying the list makes the next call start again on the first ticker row; otherwise its
        // lines would be added behind the old ones.
        bb::PlayByPlay.PlayTextCount = 0;
    }
    static void Redraw() {
        bb::DrawScoreboard(false, false);
        bb::DrawRunners();
    }
};

TEST_F(PlaySequenceTest, SingleSendsTheRunnerToThird) {
    auto& g = bb::GameState;
    // Taken as a difference, so pauses from the set-up do not count.
    const int64_t before = plat::SleptMs();
    // No play is simulated here: the test writes the outcome into the state by hand, the runner in
    // slot 2 to third and the batter in slot 3 to first, then checks how it is shown.
    g.RunnerOnThird = 2;
    g.RunnerOnFirst = 3;
    bb::LineScore.TeamHits[1] = 6;
    bb::PlayState.FirstFielder = 9;
    Narrate({"Carver singles to right.", "Baker goes to third!"}, true);
    Redraw();

    EXPECT_EQ(Bytes(2, 44, 36), bb::FixLen("Carver singles to right.", 36));
    EXPECT_EQ(Bytes(3, 44, 36), bb::FixLen("Baker goes to third!", 36));
    EXPECT_EQ(Bytes(4, 44, 36), std::string(36, ' '));
    EXPECT_EQ(Attrs(2, 44, 36), Same(36, kTicker));
    // The right fielder blinked six times (100 ms each) and shows as before.
    EXPECT_EQ(plat::SleptMs() - before, 600 + 600);
    EXPECT_EQ(Bytes(9, 56, 10), "Montgomery");
    EXPECT_EQ(Attrs(9, 56, 10), Same(10, kHomeColor));

    EXPECT_EQ(Bytes(3, 34, 9), "  2  6  0");
    EXPECT_EQ(Bytes(3, 18, 2), Chr(219) + " ");
    EXPECT_EQ(Bytes(15, 48, 15), "Carver/4       ");
    EXPECT_EQ(Bytes(15, 22, 15), "Baker/6        ");
    EXPECT_EQ(Bytes(13, 31, 15), std::string(15, ' '));
    EXPECT_EQ(Bytes(5, 9, 2), " 1");
}

TEST_F(PlaySequenceTest, HomeRunBannerComesAndGoesThenTheBoardCounts) {
    auto& g = bb::GameState;
    auto& ls = bb::LineScore;
    g.BattingSlot = 4;  // Dawson
    g.RunnerOnThird = 2;
    g.RunnerOnFirst = 3;
    bb::DrawRunners();
    // Captured after the runners are drawn, so the comparison after the pop covers the whole
    // playing screen.
    const bb::ConsoleImage before = bb::CaptureConsole();

    // Three runs home.
    g.RunnerOnFirst = g.RunnerOnThird = 0;
    ls.ScoreboardRuns(1, 3) = 3;
    ls.TeamRuns[1] = 5;
    ls.TeamHits[1] = 6;
    bb::PlayState.HomeRunHit = true;
    bb::PushScreen();
    bb::HomeRunBanner();
    // Without this check a banner that drew nothing would pass the comparison after the pop.
    EXPECT_NE(bb::CaptureConsole(), before);
    bb::PopScreen();
    EXPECT_EQ(bb::CaptureConsole(), before);

    Narrate({"Dawson hits a long drive...", "It's outta here!", "Three runs score."}, false);
    Redraw();
    EXPECT_EQ(Bytes(4, 44, 17), "Three runs score.");
    // HomeRunHit is set here too, but the visitors lead, and the score is updated at once.
    EXPECT_EQ(Bytes(3, 18, 2), Chr(219) + "3");
    EXPECT_EQ(Attrs(3, 18, 2), Same(2, kInput));
    EXPECT_EQ(Bytes(3, 34, 9), "  5  6  0");
    EXPECT_EQ(Bytes(15, 48, 15), std::string(15, ' '));
    EXPECT_EQ(Bytes(15, 22, 15), std::string(15, ' '));
}

TEST_F(PlaySequenceTest, ThirdOutSummaryThenTheHomeHalf) {
    auto& g = bb::GameState;
    g.Outs = 3;
    g.HalfRuns = 0;
    g.HalfHits = 1;
    g.HalfLOB = 1;
    Narrate({"Carver grounds out to second."}, false);
    Redraw();
    EXPECT_EQ(Bytes(5, 5, 6), "Out: 3");

    // The inning loop's summary window, and the cells it covered put back.
    const bb::ConsoleImage before = bb::CaptureConsole();
    std::string saved;
    // Saving, drawing and restoring use the same rectangle. If the box were larger than the saved
    // part, its border would stay on the screen and the last comparison would fail.
    bb::SaveScreenRect(saved, 7, 30, 19, 53);
    bb::DrawBox({7, 30, 19, 53}, bb::ColorSet.NormalAttr, {.title = "Inning Summary"});
    bb::ShowInningSummary(9, 34);
    EXPECT_EQ(Bytes(9, 34, 15), "Inning....... 3");
    EXPECT_EQ(Bytes(16, 34, 15), "'27 Aces      2");
    bb::RestoreScreenRect(saved, 7, 30, 19, 53);
    EXPECT_EQ(bb::CaptureConsole(), before);

    // Bottom of the third.
    g.it = 2;
    g.id = 1;
    g.Outs = 0;
    g.RunnerOnFirst = 0;
    g.ip = 10;
    // The other side takes the field, so the fielders' labels have to be drawn anew; Redraw covers
    // only the board and the runners.
    bb::Defens(0);
    Redraw();
    EXPECT_EQ(Bytes(3, 18, 2), " 0");
    EXPECT_EQ(Attrs(3, 18, 2), Same(2, kTicker));
    EXPECT_EQ(Bytes(4, 18, 2), Chr(219) + " ");
    EXPECT_EQ(Attrs(4, 18, 2), Same(2, kInput));
    EXPECT_EQ(Attrs(4, 2, 12), Same(12, kStatus));
    EXPECT_EQ(Bytes(5, 9, 2), " 0");
    EXPECT_EQ(Bytes(15, 48, 15), std::string(15, ' '));
    // The visitors now field: their right-handed pitcher's label leads with "[R]".
    EXPECT_EQ(Bytes(16, 34, 8), "[R]Irwin");
}

}  // namespace
}  // namespace bbtest
