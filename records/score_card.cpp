/*
 * Turns the play log into numbered text lines and shows them in a two-column scrolling window.
 * BuildScoreCardNotes walks the log in order, puts a heading in front when the team at bat
 * changes, and has EntryLine format the entry by its code. ShowScoreCard builds the lines afresh
 * on each call, opens a text hole in the graphics window when there is one, and hands the lines
 * and the dump file name to ListPicker.
 */
#include "records/score_card.h"

#include <algorithm>
#include <string>

#include "screen/boxes.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "screen/graphics_window.h"
#include "screen/list_picker.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/game_counters.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr int32_t kScoreCardHole = 30;

// A player or team number out of range gives an empty name, so the entry still gets its line.
std::string EntryName(int32_t player, int32_t team) {
    if (player <= 0 || player > RosterSlots || team < 0 || team > 2) return {};
    return ShortNameByRef(player, team);
}

std::string TeamNameOf(int32_t team) { return team >= 0 && team <= 2 ? TeamInfo.TeamName[team] : std::string(); }

std::string EntryLine(const PlayLogEntry& e) {
    const std::string name = EntryName(e.Player, e.Team);
    const std::string text10 = Left(e.Text.view(), 10);
    const std::string tail = text10 + e.ThirdBase.str() + e.SecondBase.str() + e.FirstBase.str() + e.Runs.str();
    // Where bases and runs follow, prefix and padded name fill 18 columns together ("*PH:" 4 + 14,
    // "- " 2 + 16), so the event text starts in column 19 on those rows.
    switch (e.Code) {
        case ' ': return LeftJustify(name, 18) + tail;
        case '8': return "*PH:" + LeftJustify(name, 14) + tail;
        case '6': return "*SB:" + LeftJustify(name, 14) + tail;
        case '5': return LeftJustify(name, 18) + tail;
        case '4':
        case '3':
        case '2':
        case '1': return std::string("X@") + e.Code + ":" + LeftJustify(name, 14) + tail;
        case '0': return LeftJustify(name, 17) + " " + text10;
        case '7': return "*PR:" + name;
        case '9': return "*EX:" + name + " " + text10;
        // The pitcher entering belongs to the fielding side.
        case 'A': return RTrim(e.Text.view()) + " " + EntryName(e.Player, 3 - e.Team);
        case 'X': return e.Text.str();
        default: return "- " + LeftJustify(name, 16) + tail;
    }
}

}  // namespace

void BuildScoreCardNotes(ListLines& lines, int32_t& count) {
    count = 0;
    if (lines.Size() < ScoreCardMaxLines) lines.Resize(ScoreCardMaxLines);
    // Lines past 300, headings included, are dropped; the count moves first because the list
    // starts at 1.
    auto add = [&](const std::string& s) {
        if (count >= ScoreCardMaxLines) return;
        ++count;
        lines[count] = FixLen(s, ScoreCardLineWidth);
    };
    // Starting at 2 lets a first entry of team 1 open a heading. Teams 1, 1, 2, 1 get headings
    // before entries 1, 3 and 4; codes 'X' and '0' open none and leave lastTeam alone, so the next
    // other entry does it.
    int32_t lastTeam = 2;
    const int32_t entries = std::min(PlayLog.PlayLogCount, PlayLogRecord::kCapacity);
    for (int32_t i = 1; i <= entries; ++i) {
        const PlayLogEntry& e = PlayLog[i];
        if (e.Team != lastTeam && e.Code != 'X' && e.Code != '0') {
            lastTeam = e.Team;
            add("~     Inn." + Str(static_cast<int32_t>(e.Inning)) + ": " + TeamNameOf(e.Team));
        }
        add(EntryLine(e));
    }
}

void ShowScoreCard() {
    ListLines lines;
    int32_t count = 0;
    BuildScoreCardNotes(lines, count);

    const ScreenLayoutRecord& s = ScreenLayout;
    // With 25 rows and 80 columns the box spans rows 6-23 and columns 1-79; its 16 inner rows are
    // the ConsoleRows - 9 given to the picker, so change both together.
    const int32_t top = 6, bottom = s.ConsoleRows - 2;
    const int32_t left = IntDiv(s.ConsoleCols - 78, 2), right = s.ConsoleCols - left;
    const bool hole = s.GraphicsWindow;
    if (hole) OpenTextHole(kScoreCardHole, top, left, bottom, right);

    DrawBox({top, left, bottom, right}, ColorSet.NormalAttr,
            {.title = "Score Card", .caption = "ESC PgUp PgDown [P]rint [F]ile"});
    const ConfigSettingsRecord& g = ConfigSettings;
    const std::string marks[4] = {Chr(193), g.GlyphUp, g.GlyphDown, Chr(194)};
    // The marks go over the right border, so they must follow DrawBox.
    for (int32_t k = 0; k < 4; ++k) PrintAt(s.CenterRow + k, right, marks[k], ColorSet.NormalAttr);

    const std::string dump = IsSet(RunOptions.ScoreCardFile) ? RunOptions.ScoreCardFile : std::string(ScoreCardLogFile);
    PickerChoice choice{.mode = PickerNoBar};
    ListPicker(lines, count,
               {.rowsPerColumn = s.ConsoleRows - 9,
                .columns = 2,
                .itemWidth = 37,
                .box = {top, left, bottom, right},
                .normalAttr = ColorSet.DimAttr,
                .selectAttr = ColorSet.InputAttr},
               choice, dump);

    if (hole) CloseTextHole(kScoreCardHole);
}

}  // namespace bb
