// The working figures of one plate appearance's matchup, from the batter's
// and the pitcher's season lines to the combined hit chances. The engine
// works them out; they stand here so that the engine's kept figures
// (shared/engine_memo.h) can hold them.
#pragma once

#include <cstdint>

namespace bb {

// The batter's and the pitcher's season lines, as single-precision numbers.
struct MatchupLines {
    int32_t AtBatCount = 0;
    float AtBats = 0, Hits = 0, Doubles = 0, Triples = 0, HomeRuns = 0, Walks = 0;
    float Innings = 0, HitsAllowed = 0, DoublesAllowed = 0, TriplesAllowed = 0, HomeRunsAllowed = 0, WalksAllowed = 0,
          Strikeouts = 0;
    float Faced = 0;  // the pitcher's batters faced as his line gives them, before any floor
};

// The five event rates of one side, per plate appearance or batter faced.
struct SideRates {
    float Singles = 0, Doubles = 0, Triples = 0, HomeRuns = 0, Walks = 0;
    void Scale(float f) {
        Singles *= f;
        Doubles *= f;
        Triples *= f;
        HomeRuns *= f;
        Walks *= f;
    }
};
struct MatchupRates {
    SideRates Batter, Pitcher;   // the walks without their intentional share
    float IntentionalShare = 0;  // of the batting team's season
    float IntentionalWalks = 0;  // the batter's estimate
    float HitByPitch = 0;        // the chance of a hit batsman
    float PlateAppearances = 1;  // the batter's, estimated
};

// The four hit chances by the odds ratio against the fielding team's league.
struct HitChances {
    float Single = 0, Double = 0, Triple = 0, HomeRun = 0;
};

}  // namespace bb
