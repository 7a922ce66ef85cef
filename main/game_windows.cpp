/*
 * Opens the windows a game needs while it is being played. Quitting goes through a hook that may
 * not be set, while the line-up and positioning windows are handed straight on to the managers'
 * code. The roster table is the one with logic here: it fetches its lines once, splits them into
 * an upper and a lower part, and redraws both after each key until the user leaves.
 */
#include "main/game_windows.h"

#include <algorithm>
#include <string>

#include "managers/defensive_positioning.h"
#include "managers/lineup_screen.h"
#include "managers/roster_view.h"
#include "screen/console_output.h"
#include "screen/input.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

// With no hook set the answer is PlayOn, so play simply continues.
QuitChoice AskQuitPending() { return GameWindows.QuitPending ? GameWindows.QuitPending() : QuitChoice::PlayOn; }

void OpenLineUp(int32_t team, bool& changed) {
    // Cleared first, so that the caller sees a swap only when LineUp reports one.
    changed = false;
    LineUp(team, changed);
}

void OpenDefensivePositioning(int32_t rowOffset, int32_t team) { DefensivePositioning(rowOffset, team); }

void ShowRosterTable(int32_t team, int32_t top, int32_t left, int32_t bottom, int32_t right) {
    const auto& C = ColorSet;
    const auto& G = ConfigSettings;
    RosterViewLines lines;
    int32_t last = 0;
    RosterView(team, 1, RosterSlots, true, lines, last);
    // The batting order with its heading on top; below the separator the
    // pitchers and the bench, whose heading stays while they scroll.
    RosterTableView upper = BattingOrderPart({top + 1, left + 1, top + 10, right - 1});
    RosterTableView lower = BenchPart(lines, {top + 12, left + 1, bottom - 1, right - 1});
    const int32_t lastRowOffset = LastRowOffset(lines, lower);
    const int32_t lastColOffset = std::max(0, RosterViewWidth - upper.window.Cols());
    PrintAt(top + 11, left + 1,
            Repeat(26, static_cast<char>(196)) + " Pitchers and Bench " + Repeat(28, static_cast<char>(196)),
            C.NormalAttr);
    for (;;) {
        DrawRosterTable(lines, upper);
        DrawRosterTable(lines, lower);
        int32_t key = GetKeyCode();
        // A click on an arrow of the frame scrolls like the arrow key.
        const std::string clicked = key > 0 ? std::string(1, static_cast<char>(key)) : std::string();
        // Clicked glyphs become arrow codes before the scrolling tests, so one set of limits
        // serves mouse and keyboard.
        if (clicked == G.GlyphUp) key = KeyUp;
        if (clicked == G.GlyphDown) key = KeyDown;
        if (clicked == G.GlyphLeft) key = KeyLeft;
        if (clicked == G.GlyphRight) key = KeyRight;
        if (key == KeyEnter || key == KeyEsc || clicked == GlyphClose) return;
        if (key == KeyUp && lower.rowOffset > 0) --lower.rowOffset;
        if (key == KeyDown && lower.rowOffset < lastRowOffset) ++lower.rowOffset;
        if (key == KeyLeft && upper.colOffset > 0) upper.colOffset = std::max(0, upper.colOffset - 10);
        if (key == KeyRight && upper.colOffset < lastColOffset) upper.colOffset += 10;
        // Rows scroll in the lower part only, but both parts share one column offset; without this
        // copy their columns would drift apart.
        lower.colOffset = upper.colOffset;
    }
}

}  // namespace bb
