/*
 * Keeps the won-lost table and draws it, with the run's highlights below when there is room.
 * SearchSta finds or adds a team; Standings refreshes the percentages, sorts the shared
 * StandingsTable in place, chooses one of two layouts from the division counts and prints. The
 * table also remembers the last layout and highlight count, which decide when the screen is
 * cleared and the highlights are shown again. Because sorting moves entries, an index from
 * SearchSta holds only until the next Standings call.
 */
#include "records/standings.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/error_trap.h"
#include "platform/console.h"
#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "screen/input.h"
#include "screen/layout.h"
#include "screen/list_picker.h"
#include "shared/basic.h"
#include "shared/highlights.h"
#include "shared/screen_layout.h"
#include "shared/standings.h"

namespace bb {

namespace {

constexpr int32_t kMaxCounted = 3;  // leagues, and divisions per league, that choose the layout
// Blocks that start here or further right are not drawn: with the 31-column step between leagues
// that is the third league (column 63), with the wide layout's 27-column step the fourth division
// (column 82).
constexpr int32_t kFirstHiddenCol = 56;

std::string Plain(int32_t n) { return LTrim(Str(n)); }

// League and division letter, then the zero-padded percentage: the parts have fixed widths, so
// comparing bytes compares them in that order.
std::string SortKey(const StandingsEntry& e) {
    return std::string(e.League.view()) + std::string(e.Division.view()) + std::string(e.Percentage.view());
}

// Must run before SortEntries, whose key reads the stored text and not Won and Lost.
void RefreshPercentages() {
    for (int32_t i = 1; i <= StandingsTable.StandingsCount; ++i) {
        StandingsEntry& e = StandingsTable[i];
        e.Percentage.Set(WonLostPercentage(e.Won, e.Lost));
    }
}

void SortEntries() {
    std::vector<StandingsEntry> v;
    for (int32_t i = 1; i <= StandingsTable.StandingsCount; ++i) v.push_back(StandingsTable[i]);
    // Descending in all parts: league N before A, division W before E, "0625" before "0500". Equal
    // keys keep their table order.
    std::stable_sort(v.begin(), v.end(), [](const StandingsEntry& a, const StandingsEntry& b) {
        return CompareBytes(SortKey(a), SortKey(b)) > 0;
    });
    for (size_t k = 0; k < v.size(); ++k) StandingsTable[static_cast<int32_t>(k) + 1] = v[k];
}

// A division of the sorted table: entries first..last (1-based, inclusive).
struct Block {
    // These numbers point into StandingsTable and hold only while it keeps its order.
    int32_t first = 0, last = 0;
};
struct League {
    std::vector<Block> divisions;
};

// The sorted entries grouped by league letter, then by division letter.
std::vector<League> GroupEntries() {
    // Works only on the sorted table, since a group ends where a letter changes. A new league
    // starts a new division even when the division letter is the same as before.
    std::vector<League> leagues;
    for (int32_t i = 1; i <= StandingsTable.StandingsCount; ++i) {
        const StandingsEntry& e = StandingsTable[i];
        const bool newLeague = i == 1 || e.League != StandingsTable[i - 1].League;
        if (newLeague) leagues.emplace_back();
        if (newLeague || e.Division != StandingsTable[i - 1].Division) leagues.back().divisions.push_back({i, i});
        leagues.back().divisions.back().last = i;
    }
    return leagues;
}

// Divisions of at most three leagues, three each; a fourth division starts
// the count of a next league. Only the choice of layout rests on it.
int32_t CountDivisions(Table<int32_t, 0, 3>& tally) {
    // Four divisions in one league give tallies 3 and 1 and a result of 2; after three such groups
    // the counting stops.
    tally.Clear();
    int32_t li = -1;
    for (int32_t i = 1; i <= StandingsTable.StandingsCount; ++i) {
        const StandingsEntry& e = StandingsTable[i];
        const StandingsEntry* prev = i > 1 ? &StandingsTable[i - 1] : nullptr;
        const bool otherDivision = prev != nullptr && e.Division != prev->Division;
        // The first entry is caught by prev == nullptr, before tally[li] could be read with li at
        // -1.
        if (prev == nullptr || e.League != prev->League || (otherDivision && tally[li] >= kMaxCounted)) {
            if (li + 1 >= kMaxCounted) break;
            ++li;
            tally[li] = 1;
        } else if (otherDivision) {
            ++tally[li];
        }
    }
    return li + 1;
}

std::string DivisionLabel(const FieldText<1>& letter) {
    switch (letter.c[0]) {
        case 'N': return FixLen("North", 16);
        case 'S': return FixLen("South", 16);
        case 'E': return FixLen("East", 16);
        case 'C': return FixLen("Central", 16);
        case 'W': return FixLen("West", 16);
        default: return Spaces(16);
    }
}

// Keeps the text at four characters: "0625" gives ".625", while "0999" and "1000" give "1.00".
std::string PercentText(const StandingsEntry& e) {
    const std::string p = e.Percentage.str();
    if (CompareBytes(p, "0998") > 0) return "1.00";
    return "." + Right(p, 3);
}

// Row widths match the headings in DrawTable, 29 columns in mode "T" and 24 otherwise; change them
// together.
std::string TeamRow(const StandingsEntry& e, bool twoTeamRun) {
    const std::string name = FixLen(e.TeamName.view(), 11);
    if (twoTeamRun)
        return name + RightJustify(Plain(e.Won), 6) + " " + RightJustify(Plain(e.Lost), 6) + " " + PercentText(e);
    return name + RightJustify(Plain(e.Won), 4) + RightJustify(Plain(e.Lost), 4) + " " + PercentText(e);
}

// Draws the leagues and returns the lowest row drawn.
int32_t DrawTable(const std::vector<League>& leagues, bool wide) {
    const bool twoTeamRun = ScreenLayout.ModeLetter == "T";
    const std::string heading = twoTeamRun ? "              Won   Lost  Pct" : "            Won Lost Pct";
    int32_t lowest = 1, ended = 2;
    for (size_t li = 0; li < leagues.size(); ++li) {
        const int32_t l = static_cast<int32_t>(li);
        const StandingsEntry& firstEntry = StandingsTable[leagues[li].divisions.front().first];
        // Normally leagues stand side by side with their divisions below each other; wide stacks
        // the leagues and sets the divisions side by side.
        int32_t labelRow = 2, labelCol = 1 + 31 * l;
        if (wide) {
            labelCol = 1;
            labelRow = l == 0 ? 2 : l == 1 ? 12 : ended;
        }
        if (labelCol < kFirstHiddenCol) {
            PrintAt(labelRow, labelCol, LeagueLabel(firstEntry.League.c[0]), ColorSet.NormalAttr);
            lowest = std::max(lowest, labelRow);
        }
        // Stops the first league of the wide layout at row 11, since the second league's label is
        // on row 12.
        const int32_t teamLimit = wide && l == 0 ? 11 : 19;
        for (size_t di = 0; di < leagues[li].divisions.size(); ++di) {
            const Block& b = leagues[li].divisions[di];
            const int32_t d = static_cast<int32_t>(di);
            int32_t blockRow = 3 + 9 * d, blockCol = 1 + 31 * l;
            if (wide) {
                blockRow = l == 0 ? 3 : l == 1 ? 12 : labelRow;
                blockCol = 1 + 27 * d;
            }
            int32_t row = blockRow;
            // In the wide layout later leagues get no division label: it would fall on the row of
            // the league label, and in the first column on top of it.
            if (blockCol < kFirstHiddenCol && blockRow < 13 && !(wide && l >= 1)) {
                PrintAt(blockRow, blockCol, DivisionLabel(StandingsTable[b.first].Division), ColorSet.NormalAttr);
                lowest = std::max(lowest, blockRow);
                // Only blocks at row 3 get column headings, so their teams start at row 5; other
                // blocks list teams right below the block row.
                if (blockRow == 3) {
                    PrintAt(4, blockCol, heading, ColorSet.NormalAttr);
                    lowest = std::max(lowest, 4);
                    row = 4;
                }
            }
            for (int32_t i = b.first; i <= b.last; ++i) {
                ++row;
                // Rows are counted even when not printed; lowest takes only printed ones, since
                // the highlights box is placed from it.
                if (row > teamLimit || blockCol >= kFirstHiddenCol) continue;
                PrintAt(row, blockCol, TeamRow(StandingsTable[i], twoTeamRun), ColorSet.DimAttr);
                lowest = std::max(lowest, row);
            }
            ended = row;
        }
    }
    return lowest;
}

// The run's highlights in a box below the standings; false when there is no
// room for one.
bool ShowHighlights(int32_t lowest, bool interactive) {
    const ScreenLayoutRecord& s = ScreenLayout;
    // With 25 rows and lowest at 11 the box runs from row 13 to 24 with 10 lines inside; from
    // lowest 21 on there would be none.
    const int32_t top = lowest + 2, bottom = s.ConsoleRows - 1, left = 2, right = s.ConsoleCols - 1;
    const int32_t rows = bottom - top - 1;
    if (rows < 1) return false;
    const int32_t n = Highlights.HighlightCount;
    ListLines lines(n);
    for (int32_t k = 1; k <= n; ++k)
        lines[k] =
            LeftJustify(Plain(Highlights[k].GameNumber), 6) + FixLen(Highlights[k].Text, HighlightEntry::kTextWidth);

    PrintAt(top - 1, 2, Spaces(s.ConsoleCols - 2), ColorSet.NormalAttr);
    DrawBox({top, left, bottom, right}, ColorSet.NormalAttr,
            {.title = "Hi-Lites", .caption = interactive ? "ESC PgUp/PgDown" : ""});
    PickerChoice choice{.mode = interactive ? PickerNoBar : PickerDrawOnly};
    ListPicker(lines, n,
               {.rowsPerColumn = rows,
                .columns = 2,
                .itemWidth = Int((right - left) / 2.0) - 2,
                .box = {top, left, bottom, right},
                .normalAttr = ColorSet.DimAttr,
                .selectAttr = ColorSet.InputAttr},
               choice);
    return true;
}

void DrawStandings(bool interactive) {
    StandingsTableRecord& st = StandingsTable;
    if (st.StandingsCount > 0) {
        RefreshPercentages();
        SortEntries();
        Table<int32_t, 0, 3> tally;
        const int32_t counted = CountDivisions(tally);
        bool wide = false;
        bool changed = counted > st.LeaguesShown;
        for (int32_t li = 0; li <= 3; ++li) {
            wide = wide || tally[li] > 2;
            changed = changed || tally[li] != st.StandingsLeagueTally[li];
        }
        // Rows are printed over the old ones, so the screen is cleared only when the counts that
        // choose the layout have changed since the last drawing.
        if (changed) {
            plat::Con().Clear(static_cast<uint8_t>(ColorSet.NormalAttr));
            DrawMenuBar(0);
        }
        st.LeaguesShown = std::max(st.LeaguesShown, counted);
        st.StandingsLeagueTally = tally;

        PrintAt(1, ScreenLayout.CenterCol - 5, "Standings", ColorSet.NormalAttr);
        const int32_t lowest = DrawTable(GroupEntries(), wide);

        const int32_t n = Highlights.HighlightCount;
        // The count is stored before drawing, so highlights that found no room are not tried again
        // until it changes. Once the list is shown, the return skips WaitKey, as the picker has
        // taken the keys.
        if (n > 0 && n != st.HighlightsShown) {
            st.HighlightsShown = n;
            if (ShowHighlights(lowest, interactive)) return;
        }
    }
    if (interactive) WaitKey();
}

}  // namespace

std::string WonLostPercentage(int32_t won, int32_t lost) {
    const int32_t games = won + lost;
    if (games <= 0) return "0000";
    const float share = static_cast<float>(won) / static_cast<float>(games);
    // The added 0.00005 lifts exact halves: 1 won and 15 lost give 62.5 + 0.05, rounded to "0063".
    // A perfect record gives "1000", so the sort key keeps its four digits.
    return ZeroPad(Plain(Round(1000.0f * (share + 0.00005f))), 4);
}

std::string LeagueLabel(char letter) {
    switch (letter) {
        case 'A': return "A.L.";
        case 'N': return "N.L.";
        case 'F': return "Federal";
        default: return std::string(1, letter);
    }
}

void SearchSta(std::string_view league, std::string_view division, std::string_view teamName, int32_t& index) {
    index = 0;
    try {
        StandingsTableRecord& st = StandingsTable;
        const std::string name = RTrim(FixLen(teamName, 12));
        const std::string letter = FixLen(league, 1);
        // A match needs league and name, not division, so a team already entered keeps the
        // division it has.
        for (int32_t i = 1; i <= st.StandingsCount; ++i) {
            if (st[i].League.view() == letter && RTrim(st[i].TeamName.view()) == name) {
                index = i;
                return;
            }
        }
        // index stays 0 here, so a caller must test it before using it as an entry number.
        if (st.StandingsCount >= StandingsTableRecord::kCapacity) {
            MessageBox("The standings table is full (" + Plain(StandingsTableRecord::kCapacity) + " teams):|" + name +
                       " is not entered in the standings.");
            return;
        }
        StandingsEntry e;
        e.TeamName.Set(teamName);
        e.League.Set(league);
        e.Division.Set(division);
        e.Percentage.Set("0000");
        ++st.StandingsCount;
        st[st.StandingsCount] = e;
        index = st.StandingsCount;
    } catch (const RunTimeError& e) {
        ReportTrappedError("ERROR: SearchSta", e);
    }
}

void Standings(bool interactive) {
    try {
        DrawStandings(interactive);
    } catch (const RunTimeError& e) {
        ReportTrappedError("ERROR: Standings", e);
    }
}

}  // namespace bb
