// A team's roster as table lines (pitchers and batters with their season
// lines) and the table that shows such lines with a fixed left part and a
// right part scrolled sideways. The line-up screen and the game's line-up
// views draw their tables with these.
#pragma once

#include <cstdint>
#include <string>

#include "screen/cell_rect.h"
#include "shared/constants.h"
#include "shared/table.h"

namespace bb {

constexpr int32_t RosterViewWidth = 140;

// Lines 1..LineCount in use, each RosterViewWidth characters; a line that
// starts with "~" is a heading.
struct RosterViewLines {
    Table<std::string, 0, RosterSlots + 4> Line;
    int32_t LineCount = 0;
};

// The two headings, without their "~".
extern const std::string_view PitcherViewHeading;
extern const std::string_view BatterViewHeading;

// The 140-character line of one roster slot, as a pitcher or as a batter.
std::string PitcherViewLine(int32_t slot, int32_t team);
std::string BatterViewLine(int32_t slot, int32_t team);

// Fills lines for roster slots first to last, stopping at the first empty
// slot; with headings, the pitchers' heading comes before the first pitcher
// line and the batters' heading before the first batter line. A slot is a
// pitcher's line when it holds a pitcher (position 1) among the pitcher
// slots. count: the last slot listed (first - 1 when none).
void RosterView(int32_t team, int32_t first, int32_t last, bool headings, RosterViewLines& lines, int32_t& count);

// Where and how DrawRosterTable shows lines: the headingLines lines from
// firstHeading always at the top of window, then the lines from firstLine +
// rowOffset; of every line the first fixedWidth characters stay in place and
// the rest is shown from colOffset on.
struct RosterTableView {
    CellRect window;
    int32_t firstHeading = 1, headingLines = 1;
    int32_t firstLine = 2;
    int32_t rowOffset = 0, colOffset = 0;
    int32_t fixedWidth = 20;
    int32_t attr = 0, headingAttr = 0;
};

// Draws the table; rows past the last line, and lines blank up to column 5,
// are drawn blank.
void DrawRosterTable(const RosterViewLines& lines, const RosterTableView& view);

// Of a view of the whole roster with headings: the batting order with its
// heading, and the pitchers and bench after it with theirs kept on top.
RosterTableView BattingOrderPart(const CellRect& window);
RosterTableView BenchPart(const RosterViewLines& lines, const CellRect& window);
// The largest rowOffset that still shows the view's last line in its window.
int32_t LastRowOffset(const RosterViewLines& lines, const RosterTableView& view);

}  // namespace bb
