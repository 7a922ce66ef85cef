/*
 * Draws the line score in the top five rows of the game screen, the empty frame of the ticker
 * beside it, and the labels of the base runners on the field. What is shown is read from the
 * shared game state, line score, roster and layout at each call; nothing is remembered here
 * between calls. DrawScoreboard puts down the frame first when asked and then fills in names,
 * inning cells, totals and outs. DrawRunners erases the three base spots and prints each runner's
 * label after ClipLabel has cut it to stay clear of a team panel, so the field spots must be set
 * beforehand.
 */
#include "screen/scoreboard.h"

#include "platform/console.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "screen/graphics_window.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/game_screen.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr int32_t kBoardWidth = 42;  // the scoreboard's columns 1..42; the ticker starts at 43
// The frame's left edge; the ticker's own text starts one column further right, at 44, so the two
// must be moved together.
constexpr int32_t kTickerLeft = 43;
constexpr int32_t kRunnerHole = 13;  // holes 14, 15, 16: first, second, third
// A label is at most 9 characters of name, a slash and the speed, so 15 blanks erase it while the
// speed takes no more than five characters.
constexpr int32_t kRunnerClear = 15;

int32_t TeamRow(int32_t team) { return team == 1 ? 3 : 4; }

// The cell of the half-inning in play: a block, then the runs when there are
// any; two digits from ten runs on.
std::string MarkedRuns(int32_t runs) {
    // Each form fills the two columns of a cell: 0 gives the block and a blank, 7 the block and
    // "7", 12 just "12".
    if (runs == 0) return Chr(219) + " ";
    if (runs >= 1 && runs <= 9) return Chr(219) + LTrim(Str(runs));
    return FormatInt(runs, "##");
}

void DrawFrame() {
    const auto& cs = ColorSet;
    const int32_t cols = ScreenLayout.ConsoleCols;
    PrintAt(1, 1, Chr(213) + Repeat(kBoardWidth - 1, '\xcd'), cs.StatusAttr);
    // The headings must line up with the numbers printed later: inning 1 has its digit in column
    // 15, the right half of the cell at 14, and R, H and E stand in columns 36, 39 and 42, the
    // last columns of the three totals printed from 34.
    PrintAt(2, 1, Chr(179) + "             1 2 3 4 5 6 7 8 9 10 R  H  E", cs.StatusAttr);
    PrintAt(3, 1, Chr(179), cs.StatusAttr);
    PrintAt(4, 1, Chr(179), cs.StatusAttr);
    PrintAt(5, 1, Chr(212) + Chr(205) + Chr(181) + " ", cs.StatusAttr);
    PrintAt(5, 5, "Out:", cs.HotKeyAttr);
    PrintAt(5, 11, " " + Chr(198) + Repeat(30, '\xcd'), cs.StatusAttr);

    // The ticker's frame, to the console's right edge.
    const std::string run = Repeat(cols - 44, '\xcd');
    PrintAt(1, kTickerLeft, Chr(209) + run + Chr(184), cs.StatusAttr);
    // This also blanks the ticker's three rows, so redrawing the frame wipes any play text on
    // show.
    for (int32_t r = 2; r <= 4; ++r) {
        PrintAt(r, kTickerLeft, Chr(179), cs.StatusAttr);
        PrintAt(r, kTickerLeft + 1, Spaces(cols - 44), cs.TickerAttr);
        PrintAt(r, cols, Chr(179), cs.StatusAttr);
    }
    PrintAt(5, kTickerLeft, Chr(207) + run + Chr(190), cs.StatusAttr);
}

// Without all, only the cells that can have changed are printed: the column in play and the home
// cell before it. When the visitors come to bat in column 4, the home cell of column 3 is printed
// again to lose its mark and highlight.
void DrawInningCells(bool all) {
    const auto& g = GameState;
    const auto& cs = ColorSet;
    const auto& runs = LineScore.ScoreboardRuns;
    const int32_t now = g.InningColumn;
    for (int32_t k = 1; k <= 10 && k <= now; ++k) {
        const int32_t col = 12 + 2 * k;
        // Visitor.
        const bool visitorInPlay = k == now && g.it == 1;
        if (all || k == now) {
            const int32_t r = runs(1, k);
            PrintAt(TeamRow(1), col, visitorInPlay ? MarkedRuns(r) : FormatInt(r, "##"),
                    visitorInPlay ? cs.InputAttr : cs.TickerAttr);
        }
        // Home: its cell of the inning in play only once it bats.
        if (k == now) {
            if (g.it == 2) PrintAt(TeamRow(2), col, MarkedRuns(runs(2, k)), cs.InputAttr);
        } else if (all || k == now - 1) {
            PrintAt(TeamRow(2), col, FormatInt(runs(2, k), "##"), cs.TickerAttr);
        }
    }
}

}  // namespace

// Edges are inclusive, in the order top, left, bottom, right. On a console of 25 rows and 80
// columns this is rows 13 to 23, columns 2 to 18; the home panel mirrors it in columns 63 to 79.
CellRect VisitorPanelRect() {
    const int32_t rows = ScreenLayout.ConsoleRows;
    return {rows - 12, 2, rows - 2, 18};
}

CellRect HomePanelRect() {
    const int32_t rows = ScreenLayout.ConsoleRows, cols = ScreenLayout.ConsoleCols;
    return {rows - 12, cols - 17, rows - 2, cols - 1};
}

void DrawScoreboard(bool redrawFrame, bool redrawAll) {
    const auto& g = GameState;
    const auto& cs = ColorSet;
    const auto& ls = LineScore;
    plat::Con().SetCursorVisible(false);
    if (redrawFrame) DrawFrame();

    // A home run that has not put the home team ahead in the last inning: the
    // board keeps what it shows until the play is settled.
    const bool heldBack = PlayState.HomeRunHit && g.Inning >= ConfigSettings.ScheduledInnings && g.it == 2 &&
                          ls.TeamRuns[1] >= ls.TeamRuns[2];
    // A tie is held back too: 3-3 leaves the board alone, 3-4 lets it be drawn. The frame above
    // and the outs below do not wait.
    if (!heldBack) {
        // The 20 blanks cover ten cells of two columns. DrawInningCells prints nothing beyond the
        // column in play, so old runs would otherwise stay there.
        if (redrawAll || (g.InningColumn == 1 && g.it == 1)) {
            // A new page of ten innings, or a full redraw.
            PrintAt(3, 14, Spaces(20), cs.TickerAttr);
            PrintAt(4, 14, Spaces(20), cs.TickerAttr);
        }
        for (int32_t team = 1; team <= 2; ++team)
            PrintAt(TeamRow(team), 2, FixLen(TeamInfo.TeamName[team], 12),
                    team == g.it ? cs.StatusAttr : cs.TickerAttr);
        DrawInningCells(redrawAll);
        for (int32_t team = 1; team <= 2; ++team)
            PrintAt(TeamRow(team), 34,
                    FormatInt(ls.TeamRuns[team], "###") + FormatInt(ls.TeamHits[team], "###") +
                        FormatInt(ls.TeamErrors[team], "###"),
                    cs.TickerAttr);
    }
    PrintAt(5, 9, Str(g.Outs), cs.HotKeyAttr);
}

// Cuts a label to the part outside the first rectangle it touches; later rectangles are then not
// looked at. On return left and right are the columns to print. A left of 0 means wholly covered:
// text is then unchanged, and the caller must not print it.
void ClipLabel(std::string& text, int32_t row, int32_t col, const CellRect* rects, int32_t count, int32_t& left,
               int32_t& right) {
    const int32_t last = col + static_cast<int32_t>(text.size()) - 1;
    right = last;
    left = 0;
    int32_t blocked = 0;
    bool touched = false;
    for (int32_t i = 0; i < count && !touched; ++i) {
        const CellRect& r = rects[i];
        // Reset for each rectangle, because one that was missed has set left to the label's start,
        // which the next may cover.
        left = 0;
        bool haveLeft = false;
        for (int32_t c = col; c <= last; ++c) {
            const bool inside = row >= r.top && row <= r.bottom && c >= r.left && c <= r.right;
            if (inside) {
                if (!touched) blocked = c;
                touched = true;
            } else if (!haveLeft) {
                left = c;
                haveLeft = true;
            }
        }
    }
    if (!touched) {
        left = col;
        right = last;
        return;
    }
    if (left <= 0) {
        left = 0;  // wholly covered
        return;
    }
    // A label that starts in the open keeps what lies before the rectangle: "Smith/7" at column 60
    // against a panel from 63 becomes "Smi" in 60 to 62. One that starts covered keeps its tail:
    // at column 15 with a panel up to 18, "h/7" in 19 to 21.
    if (left < blocked) {
        text = Left(text, blocked - left);
        right = blocked - 1;
    } else {
        text = Mid(text, left - col + 1);
        right = last;
    }
}

void ClipLabelToPanels(std::string& text, int32_t row, int32_t col, const CellRect& first, const CellRect& second,
                       int32_t& left, int32_t& right) {
    const CellRect rects[2] = {first, second};
    ClipLabel(text, row, col, rects, 2, left, right);
}

void DrawRunners() {
    const auto& g = GameState;
    const auto& sl = ScreenLayout;
    const auto& spots = FieldSpots;
    const CellRect panels[2] = {VisitorPanelRect(), HomePanelRect()};

    // All three spots are erased before any label is drawn, since blanking one spot afterwards
    // could wipe a label already printed near it.
    for (int32_t k = 1; k <= 3; ++k) {
        if (sl.GraphicsWindow) {
            CloseTextHole(kRunnerHole + k);
        } else {
            const int32_t row = spots.FieldSpotA[k];
            if (row > 0 && row < sl.ConsoleRows)
                PrintAt(row, spots.FieldSpotB[k], Spaces(kRunnerClear), ColorSet.FieldAttr);
        }
    }

    // Element 0 is a filler so that the index is the base number.
    const int32_t runners[4] = {0, g.RunnerOnFirst, g.RunnerOnSecond, g.RunnerOnThird};
    const int32_t teamColor = TeamInfo.TeamColor[g.it];
    const int32_t attr = teamColor != 0 ? teamColor : ColorSet.PanelAttr;
    for (int32_t k = 1; k <= 3; ++k) {
        const int32_t slot = runners[k];
        if (slot == 0) continue;
        const int32_t row = spots.FieldSpotA[k], col = spots.FieldSpotB[k];
        // A spot the field diagram has not set is never drawn.
        if (row <= 0 || col <= 0) continue;
        std::string label = Left(ShortName(slot, g.it), 9) + "/" + Trim(Str(Roster.Speed(slot, g.it)));
        int32_t left = 0, right = 0;
        ClipLabel(label, row, col, panels, 2, left, right);
        if (left <= 0) continue;
        // The hole is opened over just the columns left after clipping, not the full label.
        if (sl.GraphicsWindow) OpenTextHole(kRunnerHole + k, row, left, row, right);
        PrintAt(row, left, label, attr);
    }
}

}  // namespace bb
