#include "records/stat_report_figures.h"

#include <algorithm>

#include "records/season_to_date.h"

namespace bb {

namespace {

constexpr int32_t kBattingTotalsWidth = 185;
constexpr int32_t kPitchingWidth = 175;

float Ratio(int32_t a, int32_t b) { return static_cast<float>(a) / static_cast<float>(b); }

}  // namespace

BattingSums BattingSums::Of(const BatterStatRecord& r) {
    BattingSums s;
    s.Games = r.Games;
    s.AtBats = r.AtBats;
    s.Runs = r.Runs;
    s.Hits = r.Hits;
    s.RBI = r.RBI;
    s.Doubles = r.Doubles;
    s.Triples = r.Triples;
    s.HomeRuns = r.HomeRuns;
    s.StolenBases = r.StolenBases;
    s.CaughtStealing = r.CaughtStealing;
    s.Walks = r.Walks;
    s.HitByPitch = r.HitByPitch;
    s.Strikeouts = r.Strikeouts;
    s.Errors = r.Errors;
    s.GIDP = r.GIDP;
    s.SacrificeHits = r.SacrificeHits;
    s.SacrificeFlies = r.SacrificeFlies;
    return s;
}

void BattingSums::Add(const BattingSums& o) {
    Games += o.Games;
    AtBats += o.AtBats;
    Runs += o.Runs;
    Hits += o.Hits;
    RBI += o.RBI;
    Doubles += o.Doubles;
    Triples += o.Triples;
    HomeRuns += o.HomeRuns;
    StolenBases += o.StolenBases;
    CaughtStealing += o.CaughtStealing;
    Walks += o.Walks;
    HitByPitch += o.HitByPitch;
    Strikeouts += o.Strikeouts;
    Errors += o.Errors;
    GIDP += o.GIDP;
    SacrificeHits += o.SacrificeHits;
    SacrificeFlies += o.SacrificeFlies;
}

BattingRates RatesOf(const BattingSums& s) {
    BattingRates r;
    r.TotalBases = s.Hits + s.Doubles + 2 * s.Triples + 3 * s.HomeRuns;
    if (s.AtBats > 0) {
        r.Average = Ratio(s.Hits, s.AtBats);
        r.Slugging = Ratio(r.TotalBases, s.AtBats);
        r.HomeRunRate = Ratio(100 * s.HomeRuns, s.AtBats);
        r.OnBase = Ratio(s.Hits + s.Walks + s.HitByPitch, s.AtBats + s.Walks + s.HitByPitch);
    }
    r.OPS = r.OnBase + r.Slugging;
    if (s.StolenBases != 0) r.StealPct = Ratio(100 * s.StolenBases, s.StolenBases + s.CaughtStealing);
    const int32_t outs = s.AtBats - s.Hits + s.CaughtStealing;
    if (outs > 0) r.TotalAverage = Ratio(r.TotalBases + s.Walks + s.HitByPitch + s.StolenBases, outs);
    r.RC27 = RunsCreated27(s.AtBats, s.Hits, s.Doubles, s.Triples, s.HomeRuns, s.Walks, s.HitByPitch, s.SacrificeHits,
                           s.SacrificeFlies, s.StolenBases, s.CaughtStealing, s.GIDP);
    return r;
}

PitchingSums PitchingSums::Of(const PitcherStatRecord& r) {
    PitchingSums s;
    s.Wins = r.Wins;
    s.Losses = r.Losses;
    s.Saves = r.Saves;
    s.BlownSaves = r.BlownSaves;
    s.Games = r.Games;
    s.Started = r.GamesStarted;
    s.Complete = r.CompleteGames;
    s.Shutouts = r.Shutouts;
    s.InningsWhole = r.InningsWhole;
    s.InningsOuts = r.InningsOuts;
    s.Runs = r.RunsAllowed;
    s.EarnedRuns = r.EarnedRuns;
    s.Hits = r.HitsAllowed;
    s.Doubles = r.DoublesAllowed;
    s.Triples = r.TriplesAllowed;
    s.HomeRuns = r.HomeRunsAllowed;
    s.Walks = r.Walks;
    s.HitBatsmen = r.HitBatsmen;
    s.Strikeouts = r.Strikeouts;
    s.BattersFaced = r.BattersFaced;
    return s;
}

void PitchingSums::Add(const PitchingSums& o) {
    Wins += o.Wins;
    Losses += o.Losses;
    Saves += o.Saves;
    BlownSaves += o.BlownSaves;
    Games += o.Games;
    Started += o.Started;
    Complete += o.Complete;
    Shutouts += o.Shutouts;
    InningsWhole += o.InningsWhole;
    InningsOuts += o.InningsOuts;
    Runs += o.Runs;
    EarnedRuns += o.EarnedRuns;
    Hits += o.Hits;
    Doubles += o.Doubles;
    Triples += o.Triples;
    HomeRuns += o.HomeRuns;
    Walks += o.Walks;
    HitBatsmen += o.HitBatsmen;
    Strikeouts += o.Strikeouts;
    BattersFaced += o.BattersFaced;
}

PitchingRates RatesOf(const PitchingSums& s) {
    PitchingRates r;
    r.Innings = std::max(0.1f, static_cast<float>(s.InningsWhole) + static_cast<float>(s.InningsOuts) / 3.0f);
    r.ERA = std::min(99.99f, 9.0f * static_cast<float>(s.EarnedRuns) / r.Innings);
    const int32_t atBats = s.BattersFaced - s.Walks - s.HitBatsmen;
    const int32_t totalBases = s.Hits + s.Doubles + 2 * s.Triples + 3 * s.HomeRuns;
    if (atBats > 0) {
        r.Average = Ratio(s.Hits, atBats);
        r.Slugging = Ratio(totalBases, atBats);
    }
    if (s.BattersFaced > 0) r.OnBase = Ratio(s.Hits + s.Walks + s.HitBatsmen, s.BattersFaced);
    r.OPS = r.OnBase + r.Slugging;
    r.SO9 = static_cast<float>(s.Strikeouts) / (r.Innings / 9.0f);
    return r;
}

std::string BattingTotalsLine(std::string_view label, const BattingSums& s, bool league) {
    const BattingRates r = RatesOf(s);
    ReportLine line(kBattingTotalsWidth);
    line.Put(1, label).Num(20, ".####", r.Average);
    if (league)
        line.Int(30, 8, s.AtBats);
    else
        line.Int(31, 7, s.AtBats);
    line.Int(38, 7, s.Runs).Int(45, 7, s.Hits).Int(52, 7, r.TotalBases).Int(59, 6, s.Doubles).Int(65, 6, s.Triples);
    line.Int(71, 7, s.HomeRuns).Int(78, 7, s.RBI).Int(85, 6, s.SacrificeHits).Int(91, 6, s.SacrificeFlies);
    line.Int(97, 6, s.HitByPitch).Int(103, 7, s.Walks).Int(110, 7, s.Strikeouts).Int(117, 6, s.StolenBases);
    line.Int(123, 6, s.CaughtStealing).Num(130, "##0.#", r.StealPct).Int(135, 6, s.GIDP).Int(141, 6, s.Errors);
    line.Num(148, "#.###", r.OnBase).Num(154, "#.###", r.Slugging).Num(160, "#0.#", r.HomeRunRate);
    line.Num(165, "#.###", r.OPS).Num(171, "#.###", r.TotalAverage).Num(177, "#0.##", r.RC27);
    return line.str();
}

std::string PitchingTotalsLine(std::string_view label, const PitchingSums& s, bool league) {
    const PitchingRates r = RatesOf(s);
    ReportLine line(kPitchingWidth);
    line.Put(1, label);
    if (league) {
        line.Int(60, 5, s.Complete);
    } else {
        line.Int(17, 6, s.Wins).Int(23, 6, s.Losses).Int(29, 6, s.Saves).Int(35, 5, s.BlownSaves);
        line.Int(59, 6, s.Complete);
    }
    line.Num(41, "#0.###", r.ERA).Int(65, 5, s.Shutouts).Num(70, "#######.#", r.Innings);
    line.Int(79, 7, s.Hits).Int(86, 7, s.Runs).Int(93, 7, s.EarnedRuns).Int(100, 7, s.HomeRuns);
    line.Int(107, 6, s.HitBatsmen).Int(113, 7, s.Walks).Int(120, 7, s.Strikeouts).Num(128, "#0.##", r.SO9);
    line.Num(134, "#.###", r.Average).Num(140, "#.###", r.Slugging).Num(146, "#.###", r.OnBase);
    line.Num(152, "#.###", r.OPS);
    return line.str();
}

float FieldingPct(int32_t errors, int32_t assists, int32_t putouts) {
    const int32_t chances = putouts + assists + errors;
    return chances == 0 ? 1.0f : Ratio(putouts + assists, chances);
}

}  // namespace bb
