/*
 * Builds the text of a highlight and records it in up to three places: the run's list, the
 * highlights file and the current game's list. MakeHighlightText leaves its text in the shared
 * Highlights record, where RecordHighlight picks it up, so it must be called first.
 */
#include "records/highlights.h"

#include <vector>

#include "platform/files.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/highlights.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/schedule_run.h"

namespace bb {

std::string HighlightsFilePath() { return ConfigSettings.WritePath + RunOptions.StatFile + std::string(HighlightsExt); }

void MakeHighlightText(int32_t playerNo, int32_t team, std::string_view event) {
    // Out of range, the earlier HighlightText stays in place.
    if (playerNo < 0 || playerNo > RosterSlots || team < 0 || team > 2) return;
    Highlights.HighlightText = FullName(PlayerTables.NameByPlayerNo(playerNo, team)) + "," + std::string(event);
}

void RecordHighlight() {
    HighlightsRecord& h = Highlights;
    const int32_t game = ScheduleRun.GamesPlayed + 1;
    // A full list only stops the copy in memory; the file below still gets the line.
    if (h.HighlightCount < HighlightsRecord::kCapacity) {
        h.HighlightsFound = true;
        ++h.HighlightCount;
        h[h.HighlightCount].GameNumber = game;
        h[h.HighlightCount].Text = FixLen(h.HighlightText, HighlightEntry::kTextWidth);
    }
    if (IsSet(RunOptions.StatFile)) {
        // Padded to six columns: game 12 gives "12" and four blanks before the text.
        std::string number = LTrim(Str(game));
        if (number.size() < 6) number += Spaces(6 - static_cast<int>(number.size()));
        plat::AppendTextLines(HighlightsFilePath(), {number + h.HighlightText});
    }
    if (h.GameHighlightCount < HighlightsRecord::kGameCapacity) {
        ++h.GameHighlightCount;
        h.GameHighlights[h.GameHighlightCount] = h.HighlightText;
    }
}

}  // namespace bb
