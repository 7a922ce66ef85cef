// How many pitches a pitcher can throw in this game before he tires,
// estimated from his season pitching line.
#pragma once

#include <cstdint>

#include "shared/config_settings.h"
#include "shared/engine_memo.h"
#include "shared/game_state.h"
#include "shared/roster.h"
#include "shared/slots.h"

namespace bb {

// What the endurance is worked out from, as it stands now.
inline EnduranceInputs CurrentEnduranceInputs(RosterSlot pitcher, int32_t team) {
    const RosterRecord& r = Roster;
    const int32_t slot = pitcher.value();
    EnduranceInputs in;
    in.Games = r.SeasonGames(slot, team);
    in.Starts = r.GamesAtPosition(slot, team)[1];
    in.Innings = r.SeasonAtBats(slot, team);
    in.Hits = r.SeasonHits(slot, team);
    in.Walks = r.SeasonWalks(slot, team);
    in.Strikeouts = r.SeasonStrikeouts(slot, team);
    in.Started = TeamState.PitchersUsedCount[team] == 1;
    in.DeadballAdj = ConfigSettings.DeadballAdj;
    in.StaffGamesPerStart = TeamInfo.StaffGamesPerStart[team];
    return in;
}

// Works the endurance out and keeps it for the team with its inputs.
int32_t KeepEndurance(const EnduranceInputs& in, int32_t team);

// The team's PitchersUsedCount tells whether the pitcher started this game
// (1) or came in later. Worked out twice a plate appearance from the same
// line: kept per team with its inputs, and the kept figure is read here
// without a call.
inline int32_t PitcherEndurance(RosterSlot pitcher, int32_t team) {
    const EnduranceInputs in = CurrentEnduranceInputs(pitcher, team);
    const EnduranceMemo& kept = EngineMemo.Endurance[team];
    if (kept.Known && kept.Inputs == in) return kept.Endurance;
    return KeepEndurance(in, team);
}

}  // namespace bb
