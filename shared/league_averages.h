// League totals and rates: the table of league-average lines read from the
// configuration file, each team's copy of its league's values, and the park
// values of the game.
#pragma once

#include <cstdint>
#include <string>

#include "shared/table.h"

namespace bb {

// One league and season of the configuration file. The rates are per
// estimated plate appearance, except StrikeoutsPerOut.
struct LeagueAverageRecord {
    std::string Key;     // four characters: a year, or "DEF "
    std::string League;  // one character
    float WalkRate = 0, StrikeoutsPerOut = 0, StrikeoutRate = 0, SingleRate = 0, DoubleRate = 0, TripleRate = 0,
          HomeRunRate = 0;
    float SpareReal = 0;  // kept with the record; nothing computes with it
    int32_t TeamsInLeague = 0;
    int32_t Innings = 0, Hits = 0, Doubles = 0, Triples = 0, HomeRuns = 0, Walks = 0;
    int32_t Strength = 100;  // per cent, 100 = normal
};

constexpr int32_t LeagueAverageCapacity = 300;

// Rebuilt by every read of the configuration file; records 1..LeagueAverageCount are in use.
struct LeagueAverageLinesRecord {
    Table<LeagueAverageRecord, 0, LeagueAverageCapacity> LeagueAverageTable;
    int32_t LeagueAverageCount = 0;
};
extern LeagueAverageLinesRecord LeagueAverageLines;

// Each team's league (team 1 visitor, 2 home); the totals have index 3 for the
// neutral league of the cross-era normalisation. The neutral league's
// home-run rate is PlayState.EraNormFactor.
struct LeagueAveragesRecord {
    Table<float, 0, 2> LeagueWalkRate, LeagueStrikeoutsPerOut, LeagueStrikeoutRate, LeagueSingleRate, LeagueDoubleRate,
        LeagueTripleRate, LeagueHomeRunRate;
    Table<int32_t, 0, 2> LeagueTeamCount, LeagueStrength;
    Table<int32_t, 0, 3> LeagueInnings, LeagueHits, LeagueDoubles, LeagueTriples, LeagueHomeRuns, LeagueWalks;
    // Each hit rate as a share of the four hit rates together.
    Table<float, 0, 2> LeagueSingleShare, LeagueDoubleShare, LeagueTripleShare, LeagueHomeRunShare;

    // Park values from the team files' "PE=" item: A batting, B pitching,
    // 0.2..5.0, 0 when the file gives none. The home team's pair is also the
    // game's park pair.
    Table<float, 0, 2> ParkEffectA, ParkEffectB;
    float HomeParkEffectA = 0, HomeParkEffectB = 0;
    // Additive adjustments of the outcome engine; 0 unless computed.
    Table<float, 0, 2> ParkBatFactor, ParkPitchFactor;
};
extern LeagueAveragesRecord LeagueAverages;

// The game set-up clears the four per-team park values before loading a pairing.
void ClearParkValues();

}  // namespace bb
