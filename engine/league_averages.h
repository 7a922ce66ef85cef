// Finding a league's averages for a team, the neutral league of the cross-era
// normalisation, the park adjustments of a game and the era's share of
// intentional walks.
#pragma once

#include <cstdint>
#include <string_view>

namespace bb {

struct LeagueLookup {
    bool LeagueFound = false;
    int32_t LeagueIndex = 0;  // entry of LeagueAverageTable, 0 when not found
};

// Looks up a five-character key (year + league letter) exactly, else the
// league's "DEF " entry.
LeagueLookup FindLeagueAverages(std::string_view key);

// Copies the found entry's rates, team count, strength and totals into the
// team's LeagueAverages, or the built-in defaults when none was found, then
// computes the hit shares.
void SetTeamLeagueAverages(int32_t team, const LeagueLookup& found);
void ComputeHitShares(int32_t team);

// Loads the neutral league named by the cross-era option (a year and a
// league letter); PlayState.EraNormFactor is 0 when none is loaded.
void LoadEraLeagueAverages(std::string_view eraNormalization);

// Both teams' park adjustments from their "PE=" values.
void ComputeParkFactors();

// The share of walks that were intentional in the given season.
float EraFactor(std::string_view year);

}  // namespace bb
