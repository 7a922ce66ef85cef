/*
 * Adds up batting and pitching counts, derives rates from them and sets both into fixed columns of
 * a report line. Of turns one record into sums, Add joins sums, and RatesOf works from the
 * finished counts. A team's or league's average is therefore hits over at-bats of the whole group,
 * not an average of player averages. The two totals-line functions call RatesOf themselves, so a
 * caller supplies only the sums.
 */
#include "records/stat_report_figures.h"

#include <algorithm>
#include <limits>

#include "records/season_to_date.h"
#include "shared/basic.h"

namespace bb {

namespace {

// Both widths leave room behind the last field: the batting line's starts at column 177 and ends
// at 181, the pitching line's starts at 152 and ends at 156.
constexpr int32_t kBattingTotalsWidth = 185;
constexpr int32_t kPitchingWidth = 175;

// Sums and rates in 64 bits: the counts come from files and may stand anywhere.
float Ratio(int64_t a, int64_t b) { return static_cast<float>(static_cast<double>(a) / static_cast<double>(b)); }

// Limits a 64-bit sum to the 32-bit range instead of letting it wrap: 3,000,000,000 becomes
// 2,147,483,647.
int32_t HeldToCount(int64_t n) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(n, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

// A count added to BattingSums needs a line here and one in Add. Without the first it stays 0 for
// a single player, without the second it is lost from the totals.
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
    AddToCount(Games, o.Games);
    AddToCount(AtBats, o.AtBats);
    AddToCount(Runs, o.Runs);
    AddToCount(Hits, o.Hits);
    AddToCount(RBI, o.RBI);
    AddToCount(Doubles, o.Doubles);
    AddToCount(Triples, o.Triples);
    AddToCount(HomeRuns, o.HomeRuns);
    AddToCount(StolenBases, o.StolenBases);
    AddToCount(CaughtStealing, o.CaughtStealing);
    AddToCount(Walks, o.Walks);
    AddToCount(HitByPitch, o.HitByPitch);
    AddToCount(Strikeouts, o.Strikeouts);
    AddToCount(Errors, o.Errors);
    AddToCount(GIDP, o.GIDP);
    AddToCount(SacrificeHits, o.SacrificeHits);
    AddToCount(SacrificeFlies, o.SacrificeFlies);
}

BattingRates RatesOf(const BattingSums& s) {
    BattingRates r;
    // A hit already counts one base, so a double adds one more, a triple two and a home run three.
    // With 10 hits, of which 2 doubles, 1 triple and 1 home run, this is 10 + 2 + 2 + 3 = 17.
    const int64_t totalBases = int64_t{s.Hits} + s.Doubles + 2 * int64_t{s.Triples} + 3 * int64_t{s.HomeRuns};
    r.TotalBases = HeldToCount(totalBases);
    // Without at-bats these four rates keep their 0 and nothing is divided by zero.
    if (s.AtBats > 0) {
        r.Average = Ratio(s.Hits, s.AtBats);
        r.Slugging = Ratio(totalBases, s.AtBats);
        r.HomeRunRate = Ratio(100 * int64_t{s.HomeRuns}, s.AtBats);
        r.OnBase = Ratio(int64_t{s.Hits} + s.Walks + s.HitByPitch, int64_t{s.AtBats} + s.Walks + s.HitByPitch);
    }
    r.OPS = r.OnBase + r.Slugging;
    // A percentage of attempts: 30 steals and 10 times caught give 75. The test also keeps a
    // player without any attempt from dividing 0 by 0.
    if (s.StolenBases != 0) r.StealPct = Ratio(100 * int64_t{s.StolenBases}, int64_t{s.StolenBases} + s.CaughtStealing);
    // Bases gained for each out made. With 400 at-bats, 120 hits and 10 times caught there are 290
    // outs; 200 total bases, 50 walks, 5 hit by pitch and 15 steals make 270, so the result is
    // about .931. A player without outs keeps 0.
    const int64_t outs = int64_t{s.AtBats} - s.Hits + s.CaughtStealing;
    if (outs > 0) r.TotalAverage = Ratio(totalBases + s.Walks + s.HitByPitch + s.StolenBases, outs);
    r.RC27 = RunsCreated27(s.AtBats, s.Hits, s.Doubles, s.Triples, s.HomeRuns, s.Walks, s.HitByPitch, s.SacrificeHits,
                           s.SacrificeFlies, s.StolenBases, s.CaughtStealing, s.GIDP);
    return r;
}

// The record's "Allowed" counts lose that word here, so Runs, Hits and HomeRuns in these sums are
// those given up by the pitcher.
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
    AddToCount(Wins, o.Wins);
    AddToCount(Losses, o.Losses);
    AddToCount(Saves, o.Saves);
    AddToCount(BlownSaves, o.BlownSaves);
    AddToCount(Games, o.Games);
    AddToCount(Started, o.Started);
    AddToCount(Complete, o.Complete);
    AddToCount(Shutouts, o.Shutouts);
    // Whole innings and odd outs are added separately, with no carry from outs to innings. Two
    // pitchers with 6 innings 2 outs and 1 inning 2 outs give 7 and 4, which RatesOf turns into 7
    // + 4/3 = 8.33 innings.
    AddToCount(InningsWhole, o.InningsWhole);
    AddToCount(InningsOuts, o.InningsOuts);
    AddToCount(Runs, o.Runs);
    AddToCount(EarnedRuns, o.EarnedRuns);
    AddToCount(Hits, o.Hits);
    AddToCount(Doubles, o.Doubles);
    AddToCount(Triples, o.Triples);
    AddToCount(HomeRuns, o.HomeRuns);
    AddToCount(Walks, o.Walks);
    AddToCount(HitBatsmen, o.HitBatsmen);
    AddToCount(Strikeouts, o.Strikeouts);
    AddToCount(BattersFaced, o.BattersFaced);
}

PitchingRates RatesOf(const PitchingSums& s) {
    PitchingRates r;
    // The floor of 0.1 keeps the two divisions by innings below from meeting zero. A pitcher with
    // 2 earned runs and no out would get 9 * 2 / 0.1 = 180, which the ERA limit holds to 99.99.
    r.Innings = std::max(0.1f, static_cast<float>(s.InningsWhole) + static_cast<float>(s.InningsOuts) / 3.0f);
    r.ERA = std::min(99.99f, 9.0f * static_cast<float>(s.EarnedRuns) / r.Innings);
    // At-bats against the pitcher are not stored, so they are taken as batters faced less walks
    // and hit batsmen. The on-base rate below divides by all batters faced instead.
    const int64_t atBats = int64_t{s.BattersFaced} - s.Walks - s.HitBatsmen;
    const int64_t totalBases = int64_t{s.Hits} + s.Doubles + 2 * int64_t{s.Triples} + 3 * int64_t{s.HomeRuns};
    if (atBats > 0) {
        r.Average = Ratio(s.Hits, atBats);
        r.Slugging = Ratio(totalBases, atBats);
    }
    if (s.BattersFaced > 0) r.OnBase = Ratio(int64_t{s.Hits} + s.Walks + s.HitBatsmen, s.BattersFaced);
    r.OPS = r.OnBase + r.Slugging;
    r.SO9 = static_cast<float>(s.Strikeouts) / (r.Innings / 9.0f);
    return r;
}

std::string BattingTotalsLine(std::string_view label, const BattingSums& s, bool league) {
    const BattingRates r = RatesOf(s);
    ReportLine line(kBattingTotalsWidth);
    line.Put(1, label).Num(20, ".####", r.Average);
    // Both forms end at column 37, so the league's wider number still stands under the team
    // figures.
    if (league)
        line.Int(30, 8, s.AtBats);
    else
        line.Int(31, 7, s.AtBats);
    // Most count fields touch, each starting where the one before ends (38 + 7 = 45, 45 + 7 = 52).
    // Widening one means moving all that follow, and the headings and sort columns of the league
    // summaries with them.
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
    // The league form leaves the won-lost and save columns blank. Its complete games start one
    // column later but end at column 64 like the team's.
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
    // With 68 putouts, 30 assists and 2 errors this is 98 / 100 = .98. Errors come first among
    // three arguments of the same type, so a wrong order compiles but changes the result.
    const int64_t chances = int64_t{putouts} + assists + errors;
    return chances == 0 ? 1.0f : Ratio(int64_t{putouts} + assists, chances);
}

}  // namespace bb
