/*
 * Turns roster slots into fixed-column text lines and paints a window onto those lines. RosterView
 * walks a team's slots, has them formatted as pitchers or batters, and collects the results with
 * "~" headings in a RosterViewLines. BattingOrderPart and BenchPart then select a stretch of that
 * list, and DrawRosterTable prints it. The list is a snapshot of the shared Roster and TeamInfo,
 * so it has to be filled again after a roster change before it is drawn.
 */
#include "managers/roster_view.h"

#include <algorithm>

#include "screen/console_output.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/roster.h"
#include "shared/screen_layout.h"

namespace bb {

// The columns fit the PutText columns of PitcherViewLine once RosterView has put "~" in front: W
// is character 28 here, moves to 29, and so stands over the last digit of the two-digit field that
// starts at 28.
const std::string_view PitcherViewHeading = "    Name             L/R   W  L  S  G  St   Inn  Hits HR  BB  SO  ERA";
const std::string_view BatterViewHeading =
    "    Name           Pos AB Hit  2B 3B HR RBI  BB  SO B S  SB CS Def  Avg Games@Pos";

namespace {

// An unset '\0' becomes a blank, so that no NUL character gets into the line.
std::string Hand(int32_t slot, int32_t team) {
    const char c = Roster.BatsThrows(slot, team);
    return std::string(1, c == '\0' ? ' ' : c);
}

std::string Abbrev(int32_t position) {
    return position >= 1 && position <= 11 ? StartupTables.PositionAbbrev[position] : std::string("  ");
}

// Slot number and the "x" of a player who has left the game.
std::string LineStart(int32_t slot, int32_t team) {
    std::string line = Spaces(RosterViewWidth);
    PutText(line, 1, FormatInt(slot, "##"));
    if (Roster.OutOfGame(slot, team)) PutText(line, 4, "x");
    return line;
}

// Both conditions count: a player at position 1 whose slot lies outside the staff's range gets a
// batter's line.
bool ListedAsPitcher(int32_t slot, int32_t team) {
    return Roster.LineupPosition(slot, team) == 1 && slot >= FirstPitcherSlot && slot <= TeamInfo.LastPitcherSlot[team];
}

}  // namespace

// A pitcher's record sits in the fields that hold batting figures for other players: wins in
// DefenseRating, losses in SeasonSteals, saves in SeasonCaughtStealing, innings in SeasonAtBats.
// The accessor names therefore don't match the headings, and these fields must not be read as
// batting figures for a pitcher's slot.
std::string PitcherViewLine(int32_t slot, int32_t team) {
    const auto& r = Roster;
    std::string line = LineStart(slot, team);
    PutText(line, 5, LeftJustify(r.PlayerName(slot, team), 17));
    PutText(line, 24, Hand(slot, team));
    PutText(line, 28, FormatInt(r.DefenseRating(slot, team), "##"));
    PutText(line, 31, FormatInt(r.SeasonSteals(slot, team), "##"));
    PutText(line, 34, FormatInt(r.SeasonCaughtStealing(slot, team), "##"));
    PutText(line, 37, FormatInt(r.SeasonGames(slot, team), "##"));
    PutText(line, 41, FormatInt(r.GamesAtPosition(slot, team)[1], "##"));
    PutText(line, 45, FormatInt(r.SeasonAtBats(slot, team), "####"));
    PutText(line, 51, FormatInt(r.SeasonHits(slot, team), "####"));
    PutText(line, 56, FormatInt(r.SeasonHomeRuns(slot, team), "##"));
    PutText(line, 59, FormatInt(r.SeasonWalks(slot, team), "###"));
    PutText(line, 63, FormatInt(r.SeasonStrikeouts(slot, team), "###"));
    // The earned run average is kept in hundredths in the RBI field: 345 is shown as 3.45.
    PutText(line, 67, FormatNumber(static_cast<float>(r.SeasonRBI(slot, team)) / 100.0f, "#.##"));
    return line;
}

std::string BatterViewLine(int32_t slot, int32_t team) {
    const auto& r = Roster;
    std::string line = LineStart(slot, team);
    PutText(line, 5, LeftJustify(r.PlayerName(slot, team), 15));
    PutText(line, 21, Abbrev(r.LineupPosition(slot, team)));
    const int32_t ab = r.SeasonAtBats(slot, team), hits = r.SeasonHits(slot, team);
    PutText(line, 24, FormatInt(ab, "###"));
    PutText(line, 28, FormatInt(hits, "###"));
    PutText(line, 32, FormatInt(r.SeasonDoubles(slot, team), "###"));
    PutText(line, 36, FormatInt(r.SeasonTriples(slot, team), "##"));
    PutText(line, 39, FormatInt(r.SeasonHomeRuns(slot, team), "##"));
    PutText(line, 42, FormatInt(r.SeasonRBI(slot, team), "###"));
    PutText(line, 46, FormatInt(r.SeasonWalks(slot, team), "###"));
    PutText(line, 50, FormatInt(r.SeasonStrikeouts(slot, team), "###"));
    PutText(line, 54, Hand(slot, team));
    PutText(line, 56, FormatInt(r.Speed(slot, team), "#"));
    PutText(line, 58, FormatInt(r.SeasonSteals(slot, team), "###"));
    PutText(line, 62, FormatInt(r.SeasonCaughtStealing(slot, team), "##"));
    PutText(line, 65, FormatInt(r.DefenseRating(slot, team), "###"));
    // Without at-bats the average is shown as zero instead of dividing by zero.
    PutText(line, 69, FormatNumber(ab > 0 ? static_cast<float>(hits) / static_cast<float>(ab) : 0.0f, ".###"));
    int32_t col = 73;
    // Up to four positions, ten characters apart from column 73: four for the games, three for "
    // at" and three for the position. Unused entries are skipped without moving col, so the list
    // has no gaps.
    for (int32_t k = 1; k <= 4; ++k) {
        const int32_t pos = r.PositionList(slot, team)[k];
        if (pos <= 0) continue;
        PutText(line, col,
                FormatInt(r.GamesAtPosition(slot, team)[k], "####") + " at" +
                    (pos == 10 ? std::string(" DH") : RightJustify(LTrim(Str(pos)), 3)));
        col += 10;
    }
    return line;
}

void RosterView(int32_t team, int32_t first, int32_t last, bool headings, RosterViewLines& lines, int32_t& count) {
    lines.LineCount = 0;
    count = first - 1;
    bool pitcherHeading = false, batterHeading = false;
    // Lines beyond the table's capacity are dropped, which keeps the index inside Line.
    auto add = [&](std::string line) {
        if (lines.LineCount >= RosterSlots + 4) return;
        lines.Line[++lines.LineCount] = std::move(line);
    };
    auto heading = [&](std::string_view text) {
        std::string line = "~" + std::string(text);
        // Column 65 is where "Def" begins after the "~" is added, so "ERR" replaces it exactly.
        if (TeamInfo.TeamErrorColumn[team] && text == BatterViewHeading) PutText(line, 65, "ERR");
        add(FixLen(line, RosterViewWidth));
    };
    // The range is clamped to real slots. The heading flags are set at the first line of their
    // kind, so a batter listed after the pitchers brings no second batters' heading.
    for (int32_t s = std::max(first, 1); s <= std::min(last, RosterSlots); ++s) {
        if (!IsSet(Roster.PlayerName(s, team))) break;
        if (ListedAsPitcher(s, team)) {
            if (headings && !pitcherHeading) heading(PitcherViewHeading);
            pitcherHeading = true;
            add(PitcherViewLine(s, team));
        } else {
            if (headings && !batterHeading) heading(BatterViewHeading);
            batterHeading = true;
            add(BatterViewLine(s, team));
        }
        count = s;
    }
}

void DrawRosterTable(const RosterViewLines& lines, const RosterTableView& view) {
    const CellRect& w = view.window;
    const int32_t width = w.Cols();
    const bool batch = ScreenLayout.ConsoleRows == 25 && ScreenLayout.ConsoleCols == 80;
    if (batch) BeginScreenBatch();
    // Cuts one line to the window: the fixed part, then the rest from colOffset on. With
    // fixedWidth 20 and colOffset 10, characters 1 to 20 are followed by character 31 onwards.
    // Headings pass through here too and so scroll sideways with their columns; their "~" also
    // keeps them from counting as blank in the five-character test.
    auto shown = [&](int32_t index) -> std::string {
        if (index < 1 || index > lines.LineCount) return Spaces(width);
        const std::string& line = lines.Line[index];
        if (Trim(Left(line, 5)).empty()) return Spaces(width);
        const int32_t fixed = std::min(view.fixedWidth, width);
        return FixLen(Left(line, fixed) + Mid(line, fixed + 1 + view.colOffset), width);
    };
    int32_t row = w.top;
    for (int32_t i = 0; i < view.headingLines && row <= w.bottom; ++i, ++row) {
        std::string text = shown(view.firstHeading + i);
        if (!text.empty() && text[0] == '~') text[0] = ' ';
        PrintAt(row, w.left, text, view.headingAttr);
    }
    for (int32_t index = view.firstLine + view.rowOffset; row <= w.bottom; ++index, ++row) {
        std::string text = shown(index);
        const bool heading = !text.empty() && text[0] == '~';
        if (heading) text[0] = ' ';
        PrintAt(row, w.left, text, heading ? view.headingAttr : view.attr);
    }
    if (batch) EndScreenBatch();
}

RosterTableView BattingOrderPart(const CellRect& window) {
    return {.window = window,
            .firstHeading = 1,
            .headingLines = 1,
            .firstLine = 2,
            .attr = ColorSet.DimAttr,
            .headingAttr = ColorSet.InputAttr};
}

RosterTableView BenchPart(const RosterViewLines& lines, const CellRect& window) {
    RosterTableView view = BattingOrderPart(window);
    const int32_t next = 2 + LineupSlots;
    const bool heading = lines.LineCount >= next && Left(lines.Line[next], 1) == "~";
    view.firstHeading = next;
    view.headingLines = heading ? 1 : 0;
    view.firstLine = heading ? next + 1 : next;
    return view;
}

int32_t LastRowOffset(const RosterViewLines& lines, const RosterTableView& view) {
    const int32_t shown = view.window.Rows() - view.headingLines;
    return std::max(0, lines.LineCount - view.firstLine + 1 - shown);
}

}  // namespace bb
