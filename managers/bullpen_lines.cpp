/*
 * Builds the rows of the bullpen window. BullpenList decides which staff slots are listed and in
 * what order, and for each of them BullpenLine lays the status mark and the season figures into
 * fixed columns of a blank line. The slot travels with the text as Tag, since the order of the
 * list need not be slot order.
 */
#include "managers/bullpen_lines.h"

#include <algorithm>

#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/game_counters.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/sim_line.h"

namespace bb {

namespace {

// col counts from 1. The text overwrites as many characters as it has itself, so the line keeps
// its width as long as the text ends inside it.
void Put(std::string& line, int32_t col, const std::string& text) {
    line.replace(static_cast<size_t>(col - 1), text.size(), text);
}

// The two-column status mark: "x" used up or pitching; the rest days still
// owed ("--" once due the day off); "T" throwing, "W" warm.
std::string StatusMark(int32_t slot, int32_t team, bool warmUpOnly) {
    if (Roster.OutOfGame(slot, team) || slot == TeamState.TeamCurrentPitcher[team]) return "x";
    std::string mark = " ";
    if (ConfigSettings.DaysOffRule) {
        const int32_t rest = SimLine.RestDays(slot, team);
        if (rest > 0) mark = LTrim(Str(rest));
        // A negative count ends as two dashes: -1 gives "--1", cut to "--".
        if (rest < 0) mark = Left("-" + LTrim(Str(rest)), 2);
    }
    // The warm-up mark replaces the rest mark, so a pitcher who owes days but is throwing shows T.
    // The limit depends on the window: a count of 9 or 10 is T in the warm-up-only window and W in
    // the other.
    if (ConfigSettings.WarmupRule) {
        const int32_t warm = BullpenGame.WarmUp(slot, team);
        if (warm > (warmUpOnly ? 8 : 10))
            mark = "T";
        else if (warm > 0)
            mark = "W";
    }
    return mark;
}

}  // namespace

std::string BullpenLine(int32_t slot, int32_t team, bool warmUpOnly) {
    const auto& r = Roster;
    std::string line = Spaces(BullpenLineWidth);
    Put(line, 1, LeftJustify(StatusMark(slot, team, warmUpOnly), 2));
    Put(line, 4, LeftJustify(r.PlayerName(slot, team), 17));
    Put(line, 22, std::string(1, r.BatsThrows(slot, team) == '\0' ? ' ' : r.BatsThrows(slot, team)));
    Put(line, 26, FormatInt(r.DefenseRating(slot, team), "##"));
    Put(line, 29, FormatInt(r.SeasonSteals(slot, team), "##"));
    Put(line, 32, FormatInt(r.SeasonCaughtStealing(slot, team), "##"));
    Put(line, 35, FormatInt(r.SeasonGames(slot, team), "##"));
    Put(line, 39, FormatInt(r.GamesAtPosition(slot, team)[1], "##"));
    Put(line, 43, FormatInt(r.SeasonAtBats(slot, team), "####"));
    Put(line, 49, FormatInt(r.SeasonHits(slot, team), "####"));
    Put(line, 55, FormatInt(r.SeasonWalks(slot, team), "###"));
    Put(line, 59, FormatInt(r.SeasonStrikeouts(slot, team), "###"));
    // The earned run average is kept in hundredths in the field that holds a batter's runs batted
    // in: 345 prints as 3.45.
    Put(line, 63, FormatNumber(static_cast<float>(r.SeasonRBI(slot, team)) / 100.0f, "#.##"));
    return line;
}

void BullpenList(int32_t team, BullpenPickLines& lines, int32_t& count, bool warmUpOnly) {
    if (lines.Size() < BullpenLineCapacity) lines.Resize(BullpenLineCapacity);
    count = 0;
    auto add = [&](int32_t slot) {
        if (count >= BullpenLineCapacity) return;
        ++count;
        lines[count].Text = FixLen(BullpenLine(slot, team, warmUpOnly), 80);
        lines[count].Tag = static_cast<int16_t>(slot);
    };
    const int32_t last = TeamInfo.LastPitcherSlot[team];
    if (TeamInfo.TeamRestRules[team] && last > FirstPitcherSlot) {
        // Usage figures tell the relievers: the places from slot 15 on first,
        // then the starters' places of those who also relieved.
        const int32_t s0 = std::min(15, last);
        for (int32_t s = s0; s <= last; ++s) add(s);
        for (int32_t s = FirstPitcherSlot; s < s0; ++s)
            if (Roster.GamesAtPosition(s, team)[1] < Roster.SeasonGames(s, team)) add(s);
    } else {
        // With last at 18 the list is slots 14 to 18; with last at 17 it starts from the first
        // pitcher slot.
        const int32_t first = last > 17 ? 14 : FirstPitcherSlot;
        for (int32_t s = first; s <= last; ++s) add(s);
    }
}

}  // namespace bb
