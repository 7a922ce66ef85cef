// The figures of the statistics report: the sums of batting and pitching
// records (a player's own line, a team's or a league's), the rates computed
// from them, and the total lines of the team and league sections.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "records/stat_report_text.h"
#include "shared/stat_records.h"

namespace bb {

struct BattingSums {
    int32_t Games = 0, AtBats = 0, Runs = 0, Hits = 0, RBI = 0, Doubles = 0, Triples = 0, HomeRuns = 0;
    int32_t StolenBases = 0, CaughtStealing = 0, Walks = 0, HitByPitch = 0, Strikeouts = 0, Errors = 0;
    int32_t GIDP = 0, SacrificeHits = 0, SacrificeFlies = 0;

    static BattingSums Of(const BatterStatRecord& r);
    void Add(const BattingSums& o);
};

struct BattingRates {
    int32_t TotalBases = 0;
    float Average = 0, Slugging = 0, HomeRunRate = 0, OnBase = 0, OPS = 0, StealPct = 0, TotalAverage = 0, RC27 = 0;
};
BattingRates RatesOf(const BattingSums& s);

struct PitchingSums {
    int32_t Wins = 0, Losses = 0, Saves = 0, BlownSaves = 0, Games = 0, Started = 0, Complete = 0, Shutouts = 0;
    int32_t InningsWhole = 0, InningsOuts = 0, Runs = 0, EarnedRuns = 0, Hits = 0, Doubles = 0, Triples = 0;
    int32_t HomeRuns = 0, Walks = 0, HitBatsmen = 0, Strikeouts = 0, BattersFaced = 0;

    static PitchingSums Of(const PitcherStatRecord& r);
    void Add(const PitchingSums& o);
};

struct PitchingRates {
    float Innings = 0.1f;  // never below 0.1
    float ERA = 0, SO9 = 0, Average = 0, Slugging = 0, OnBase = 0, OPS = 0;
};
PitchingRates RatesOf(const PitchingSums& s);

// The batting line of a team's totals ("TEAM TOTALS:") or of a league's
// ("LEAGUE BAT.:", its at-bats one column wider).
std::string BattingTotalsLine(std::string_view label, const BattingSums& s, bool league);
// The pitching line of a team's totals, or of a league's (no won-lost and
// save columns, complete games a column narrower).
std::string PitchingTotalsLine(std::string_view label, const PitchingSums& s, bool league);

// The fielding share (PO + A) / (PO + A + E); 1 without chances.
float FieldingPct(int32_t errors, int32_t assists, int32_t putouts);

}  // namespace bb
