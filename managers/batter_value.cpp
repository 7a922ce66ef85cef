/*
 * Rates hitters and pitching staffs for the computer manager from the season lines in Roster, with
 * at-bats to date taken from SimLine or the batting statistics.
 */
#include "managers/batter_value.h"

#include <algorithm>

#include "engine/plate_appearance.h"
#include "records/stat_files.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/roster.h"
#include "shared/run_options.h"
#include "shared/sim_line.h"

namespace bb {

namespace {

// The player's at-bats so far this season: the season-to-date line when
// performance focusing keeps one, else his record in the batting statistics.
int32_t SeasonToDateAtBats(int32_t slot, int32_t team) {
    if (RunOptions.PerformanceFocusing == "Y") return SimLine.SimAtBats(Roster.SlotPlayerNo(slot, team), team);
    int32_t found = 0, insertAt = 0;
    // A player without a record counts as 0 at-bats, which leaves his rating untouched.
    FindBatterStat(StatRecordKey(team, Roster.PlayerName(slot, team)), found, insertAt);
    return found != 0 ? BattingStatTable[found].AtBats : 0;
}

}  // namespace

float BatterValue(RosterSlot slot, int32_t team) {
    const int32_t s = slot.value();
    const int32_t ab = Roster.SeasonAtBats(s, team);
    if (ab == 0) return 0;
    float v = BatterOPS(slot, team);
    if (ConfigSettings.BatterOveruse && IsSet(RunOptions.StatFile) && IsSet(RunOptions.ScheduleFile)) {
        const int32_t u = SeasonToDateAtBats(s, team);
        // With 400 season at-bats the cut starts above 460; at 500 the value is multiplied by 0.8.
        if (u > 0 && u > 1.15 * ab) v = v * static_cast<float>(ab) / static_cast<float>(u);
    }
    return v;
}

int32_t MaxPitcherSaves(int32_t team) {
    int32_t best = 0;
    const int32_t last = std::min(TeamInfo.LastPitcherSlot[team], RosterSlots);
    // For pitchers the caught-stealing field holds saves.
    for (int32_t s = FirstPitcherSlot; s <= last; ++s) best = std::max(best, Roster.SeasonCaughtStealing(s, team));
    return best;
}

}  // namespace bb
