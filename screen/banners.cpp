/*
 * Paints the show pieces straight onto the console and paces them with sleeps, so the caller is
 * blocked until the last step is done. The banner takes its position and the batter from the
 * global screen and game state, and can end by starting the fireworks. Each burst is a set of
 * growing rings around a random centre, computed point by point and clipped at the console's
 * edges. The inning summary only prints the current counters and does not wait.
 */
#include "screen/banners.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/clock.h"
#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "screen/graphics_window.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr int32_t kBannerHole = 30;
constexpr int32_t kBannerLines = 15;

// Design rows 7..21 at design column 17.
constexpr const char* kBanner[kBannerLines] = {
    "                                                 ", "   HHHH  HHHH   OOOOOO    MMMM  MMMM   EEEEEEEE  ",
    "    HH    HH   OO    OO   MM MMMM MM    EE       ", "    HHHHHHHH   OO    OO   MM  MM  MM    EEEEE    ",
    "    HH    HH   OO    OO   MM      MM    EE       ", "   HHHH  HHHH   OOOOOO   MMMM    MMMM  EEEEEEEE  ",
    "                                                 ", "        RRRRRRR   UUUU  UUUU  NNNN   NNNN        ",
    "         RR  RR    UU    UU    NN N   NN         ", "         RRRRRR    UU    UU    NN  N  NN         ",
    "         RR   R    UU    UU    NN   N NN         ", "        RRR   RR    UUUUUU    NNNN   NNNN        ",
    "                                                 ", "                                                 ",
    "                                                 ",
};

// One point of a ring, where it lies inside the console's last row and column.
void Plot(int32_t row, int32_t col, const std::string& ch, int32_t attr) {
    // Points outside are dropped, not moved: on a 25 by 80 console rows 1 to 24 and columns 1 to
    // 79 are used. Rings do run over the edge, since a centre may lie in row 4 while a ring of
    // radius 11 reaches 4 rows up, to row 0.
    if (row > 0 && row < ScreenLayout.ConsoleRows && col > 0 && col < ScreenLayout.ConsoleCols)
        PrintAt(row, col, ch, attr);
}

// A ring's colour, kept among the console's sixteen.
int32_t RingAttr(int32_t colour) { return ColorAttr(std::clamp(colour, 0, 15), 0); }

// Draws the circle in two passes that meet near 45 degrees (0.707 is its cosine). The first steps
// through y and finds the left and right arcs, the second steps through x and finds the top and
// bottom; one pass alone would leave gaps where the curve runs along the other axis. The factor
// 0.4 flattens the rows, because a text cell is taller than it is wide. With radius 5, m is 4 and
// the top lies Round(0.4 * 5) = 2 rows above the centre.
void DrawRing(int32_t r0, int32_t c0, int32_t radius, const std::string& ch, int32_t attr) {
    const float rr = static_cast<float>(radius);
    const int32_t m = Round(0.707f * rr);
    for (int32_t y = -m; y <= m; ++y) {
        const int32_t x = Round(std::sqrt(rr * rr - static_cast<float>(y * y)));
        const int32_t row = Round(static_cast<float>(r0) + 0.4f * static_cast<float>(y));
        Plot(row, c0 + x, ch, attr);
        Plot(row, c0 - x, ch, attr);
    }
    for (int32_t x = -m; x <= m; ++x) {
        const int32_t d = Round(0.4f * std::sqrt(rr * rr - static_cast<float>(x * x)));
        Plot(r0 + d, c0 + x, ch, attr);
        Plot(r0 - d, c0 + x, ch, attr);
    }
}

}  // namespace

void HomeRunBanner() {
    const auto& sl = ScreenLayout;
    const auto& g = GameState;
    const int32_t r = sl.OriginRow, c = sl.OriginCol;
    if (sl.GameScreenOn) plat::SleepMs(2000);
    plat::Con().SetTextAttr(static_cast<uint8_t>(ColorAttr(12, 0)));
    // The hole covers the same rectangle as the box drawn next, so the two sets of bounds must
    // change together.
    if (sl.GraphicsWindow) OpenTextHole(kBannerHole, r + 6, c + 16, r + 22, c + 66);
    DrawBox({r + 6, c + 16, r + 22, c + 66}, ColorSet.ReverseAttr);

    // Dark is black on black: the letters vanish when they are printed again in the same cells,
    // with nothing erased.
    const int32_t lit = ColorAttr(12, 0), dark = ColorAttr(0, 0);
    int32_t current = lit;
    // Lit, dark, lit, dark, lit: three flashes, and it stays lit.
    for (int32_t round = 1; round <= 5; ++round) {
        // The 15 lines fill rows 7 to 21 from the origin, exactly the inside of the box. The
        // colour is switched after each drawing, so the number of rounds must stay odd for the
        // banner to end lit.
        for (int32_t i = 0; i < kBannerLines; ++i) PrintAt(r + 7 + i, c + 17, kBanner[i], current);
        plat::SleepMs(200);
        current = current == lit ? dark : lit;
    }
    // This row is one of the blank lines at the foot of the banner (7 + 13 = 20), so the name has
    // to be printed after the last round, which would otherwise overwrite it.
    PrintAt(r + 20, c + 35, "...by " + FullName(Roster.PlayerName(g.BattingSlot, g.it)), lit);

    plat::SleepMs(3000);
    if (ConfigSettings.Fireworks) ShowFireworks(6);
    plat::Con().SetTextAttr(static_cast<uint8_t>(ColorAttr(ColorSet.FieldFg, ColorSet.FieldBg)));
}

void ShowFireworks(int32_t bursts) {
    const auto& sl = ScreenLayout;
    const bool coloured = RunOptions.FireworksColor == "C";
    for (int32_t burst = 1; burst <= bursts; ++burst) {
        // Keeps the centre off the edges: on a 25 by 80 console it falls in rows 4 to 22 and
        // columns 8 to 73.
        const int32_t r0 = Round(Rnd() * static_cast<float>(sl.ConsoleRows - 7) + 4.0f);
        const int32_t c0 = Round(Rnd() * static_cast<float>(sl.ConsoleCols - 15) + 8.0f);
        PrintAt(r0, c0, "*", ColorAttr(7, 0));
        const int32_t rings = Round(Rnd() * 5.0f + 5.0f);
        // The coloured base runs from 10 to 16; RingAttr brings the 16 down to 15.
        const int32_t base = coloured ? Round(Rnd() * 6.0f + 10.0f) : 7;
        for (int32_t k = 1; k <= rings; ++k) {
            std::string ch;
            int32_t colour = base;
            // The outermost ring is tested first so that it gets its own character whatever its
            // number. With a coloured base of 12 and 6 rings, rings 1 to 3 are colour 12, rings 4
            // and 5 are 11, and ring 6 is 10.
            if (k == rings) {
                ch = Chr(15);
                colour = base - 2;
            } else if (k == 1) {
                ch = Chr(250);
            } else if (k <= 3) {
                ch = Chr(249);
            } else {
                ch = "*";
                colour = base - 1;
            }
            // Radii start at 2, leaving the star at the centre visible, and reach 11 when there
            // are 10 rings.
            DrawRing(r0, c0, k + 1, ch, RingAttr(colour));
        }
        // About three bursts in ten are followed by a short pause, which makes the rhythm uneven.
        const float pause = Rnd();
        if (pause < 0.3f) plat::SleepMs(50);
    }
}

void ShowInningSummary(int32_t row, int32_t col) {
    const auto& g = GameState;
    const auto& cs = ColorSet;
    PrintAt(row, col, "Inning.......", cs.NormalAttr);
    PrintAt(row, col + 13, Str(g.Inning), cs.NormalAttr);
    // Each label is 13 characters long, to match the value column at col + 13; a label of another
    // length would leave a gap or be overwritten.
    const struct {
        int32_t offset;
        const char* label;
        int32_t value;
    } lines[4] = {{2, "Runs.........", g.HalfRuns},
                  {3, "Hits.........", g.HalfHits},
                  {4, "Errors.......", g.HalfErrors},
                  {5, "LOB..........", g.HalfLOB}};
    for (const auto& l : lines) {
        PrintAt(row + l.offset, col, l.label, cs.DimAttr);
        PrintAt(row + l.offset, col + 13, Str(l.value), cs.DimAttr);
    }
    // Teams are numbered from 1. Their lines go to row + 7 and row + 8, which leaves a blank row
    // under the LOB line.
    for (int32_t t = 1; t <= 2; ++t)
        PrintAt(row + 6 + t, col, "'" + Left(TeamInfo.TeamName[t], 12) + FormatInt(LineScore.TeamRuns[t], "##"),
                cs.NormalAttr);
}

}  // namespace bb
