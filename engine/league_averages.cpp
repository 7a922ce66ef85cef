/*
 * Finds a league's line in the shared table by year and league letter and copies its figures into
 * per-team slots of LeagueAverages, with slot 3 holding the neutral league. FindLeagueAverages
 * hands its result to SetTeamLeagueAverages, which fills a team's slot and derives its hit shares.
 * ComputeParkFactors reads the team counts stored there, so it must run after both teams are set.
 * EraFactor stands apart: it works from the year and the DH setting and remembers recent answers.
 */
#include "engine/league_averages.h"

#include <algorithm>
#include <array>
#include <string>

#include "shared/basic.h"
#include "shared/engine_memo.h"
#include "shared/game_state.h"
#include "shared/league_averages.h"

namespace bb {

namespace {

// Key (four characters) followed by the league letter, as the search compares it.
std::string EntryKey(const LeagueAverageRecord& r) { return FixLen(r.Key, 4) + FixLen(r.League, 1); }

// Caps the stored count at the table's capacity, so a count that is too large cannot lead the
// search past the end.
int32_t SearchLimit() {
    int32_t n = LeagueAverageLines.LeagueAverageCount;
    if (n > LeagueAverageCapacity) n = LeagueAverageCapacity;
    return n;
}

// Entries are numbered from 1, which leaves 0 free to mean no match. With duplicate keys the
// lowest entry wins.
int32_t SearchExact(std::string_view key) {
    for (int32_t i = 1; i <= SearchLimit(); ++i) {
        if (EntryKey(LeagueAverageLines.LeagueAverageTable[i]) == key) return i;
    }
    return 0;
}

}  // namespace

LeagueLookup FindLeagueAverages(std::string_view key) {
    LeagueLookup r;
    int32_t i = SearchExact(key);
    // The fifth character is the league letter, so "1995N" falls back to "DEF N".
    if (i == 0) i = SearchExact("DEF " + Mid(key, 5, 1));
    r.LeagueFound = i > 0;
    r.LeagueIndex = i;
    return r;
}

void SetTeamLeagueAverages(int32_t team, const LeagueLookup& found) {
    LeagueAveragesRecord& a = LeagueAverages;
    if (found.LeagueFound) {
        const LeagueAverageRecord& e = LeagueAverageLines.LeagueAverageTable[found.LeagueIndex];
        a.LeagueWalkRate[team] = e.WalkRate;
        a.LeagueStrikeoutsPerOut[team] = e.StrikeoutsPerOut;
        a.LeagueStrikeoutRate[team] = e.StrikeoutRate;
        a.LeagueSingleRate[team] = e.SingleRate;
        a.LeagueDoubleRate[team] = e.DoubleRate;
        a.LeagueTripleRate[team] = e.TripleRate;
        a.LeagueHomeRunRate[team] = e.HomeRunRate;
        a.LeagueTeamCount[team] = e.TeamsInLeague;
        a.LeagueStrength[team] = e.Strength;
        a.LeagueInnings[team] = e.Innings;
        a.LeagueHits[team] = e.Hits;
        a.LeagueDoubles[team] = e.Doubles;
        a.LeagueTriples[team] = e.Triples;
        a.LeagueHomeRuns[team] = e.HomeRuns;
        a.LeagueWalks[team] = e.Walks;
    } else {
        a.LeagueWalkRate[team] = 0.0815f;
        a.LeagueStrikeoutsPerOut[team] = 0.23f;
        a.LeagueStrikeoutRate[team] = 0.14f;
        a.LeagueSingleRate[team] = 0.1575f;
        a.LeagueDoubleRate[team] = 0.0385f;
        a.LeagueTripleRate[team] = 0.0053f;
        a.LeagueHomeRunRate[team] = 0.019f;
        // A count of 0 makes ComputeParkFactors skip this team.
        a.LeagueTeamCount[team] = 0;
        a.LeagueStrength[team] = 100;
        a.LeagueInnings[team] = 23107;
        a.LeagueHits[team] = 23624;
        a.LeagueDoubles[team] = 4622;
        a.LeagueTriples[team] = 516;
        a.LeagueHomeRuns[team] = 2997;
        a.LeagueWalks[team] = 9847;
    }
    // Must follow both branches, since the shares are worked out from the rates just stored.
    ComputeHitShares(team);
}

// Each share is a hit type's part of all hits. The built-in rates add up to 0.2203, so singles get
// 0.1575 / 0.2203, about 0.715.
void ComputeHitShares(int32_t team) {
    LeagueAveragesRecord& a = LeagueAverages;
    const float sum =
        a.LeagueSingleRate[team] + a.LeagueDoubleRate[team] + a.LeagueTripleRate[team] + a.LeagueHomeRunRate[team];
    // A league line without hits gives no shares rather than a division by zero.
    auto share = [sum](float rate) { return sum > 0 ? rate / sum : 0.0f; };
    a.LeagueSingleShare[team] = share(a.LeagueSingleRate[team]);
    a.LeagueDoubleShare[team] = share(a.LeagueDoubleRate[team]);
    a.LeagueTripleShare[team] = share(a.LeagueTripleRate[team]);
    a.LeagueHomeRunShare[team] = share(a.LeagueHomeRunRate[team]);
}

void LoadEraLeagueAverages(std::string_view eraNormalization) {
    // Cleared first, so that every early return below reports no neutral league. Slot 3 then keeps
    // its earlier totals.
    PlayState.EraNormFactor = 0;
    if (eraNormalization.size() != 5) return;
    const LeagueLookup found = FindLeagueAverages(eraNormalization);
    if (!found.LeagueFound) return;
    const LeagueAverageRecord& e = LeagueAverageLines.LeagueAverageTable[found.LeagueIndex];
    LeagueAveragesRecord& a = LeagueAverages;
    PlayState.EraNormFactor = e.HomeRunRate;
    a.LeagueInnings[3] = e.Innings;
    a.LeagueHits[3] = e.Hits;
    a.LeagueDoubles[3] = e.Doubles;
    a.LeagueTriples[3] = e.Triples;
    a.LeagueHomeRuns[3] = e.HomeRuns;
    a.LeagueWalks[3] = e.Walks;
}

void ComputeParkFactors() {
    LeagueAveragesRecord& a = LeagueAverages;
    // A park measured against the other parks of its league: the home park's
    // value over the mean of the parks the team plays in.
    auto factor = [&a](const Table<float, 0, 2>& effect, int32_t t) {
        // The formula takes the league's park values to average 1, so the other n - 1 parks
        // average (n - own) / (n - 1). Half the weight goes to the team's own park and half to the
        // others; 0 is neutral. With n = 10, own = 1 and a home park of 1.18, the result is 2 *
        // 1.18 / (1 + 1) - 1 = 0.18.
        const float n = static_cast<float>(a.LeagueTeamCount[t]);
        const float own = effect[t];
        return 2 * effect[2] / (own + (n - own) / (n - 1)) - 1;
    };
    for (int32_t t = 1; t <= 2; ++t) {
        // A count of 1 would divide by zero in factor. A skipped team keeps the factors it had.
        if (a.LeagueTeamCount[t] <= 1) continue;
        if (a.ParkEffectA[1] > 0 && a.ParkEffectA[2] > 0) a.ParkBatFactor[t] = factor(a.ParkEffectA, t);
        if (a.ParkEffectB[1] > 0 && a.ParkEffectB[2] > 0) a.ParkPitchFactor[t] = factor(a.ParkEffectB, t);
    }
}

namespace {

float WorkOutEraFactor(std::string_view year, bool dh) {
    // v is a percentage that falls with the years: 10 through 1979, 8.1 by 1999, 4.2 by 2021, then
    // a flat 3.3.
    const int32_t y = ValInt(year);
    double v;
    if (y < 1980)
        v = 10;
    else if (y <= 1999)
        v = 10 - 0.1 * (y - 1980);
    else if (y <= 2016)
        v = 8 - 0.12 * (y - 2000);
    else if (y <= 2021)
        v = 6 - 0.45 * (y - 2017);
    else
        v = 3.3;
    // Between 1974 and 2021 the DH lowers the share and its absence raises it. For 1985, v is 9.5,
    // giving about 0.078 with the DH and 0.114 without.
    double m;
    if (y < 1974 || y >= 2022)
        m = 1.0;
    else if (y <= 1976 || (y >= 1993 && y <= 1997) || y >= 2013)
        m = dh ? 0.92 : 1.08;
    else if (y <= 1992)
        m = dh ? 0.823 : 1.198;
    else
        m = dh ? 0.94 : 1.06;
    return static_cast<float>(v * m / 100);
}

}  // namespace

float EraFactor(std::string_view year) {
    const bool dh = GameState.DHInUse;
    decltype(EraShareMemo::Year) text{};
    // A text too long for the memo's buffer is worked out afresh each time.
    if (year.size() > text.size()) return WorkOutEraFactor(year, dh);
    std::copy(year.begin(), year.end(), text.begin());
    const auto length = static_cast<uint8_t>(year.size());
    // Read by the managers from a few texts in turn, and on every change of
    // matchup: kept with the text and the setting it came from.
    EngineMemoRecord& memo = EngineMemo;
    for (const EraShareMemo& kept : memo.EraShare)
        if (kept.Known && kept.DHInUse == dh && kept.YearLength == length && kept.Year == text) return kept.Share;
    EraShareMemo& kept = memo.EraShare[memo.EraShareNext];
    // Slots run from 1 to kSize and are replaced in turn; after the last one the index wraps to 1.
    memo.EraShareNext = memo.EraShareNext % decltype(memo.EraShare)::kSize + 1;
    kept.Share = WorkOutEraFactor(year, dh);
    kept.Year = text;
    kept.YearLength = length;
    kept.DHInUse = dh;
    kept.Known = true;
    return kept.Share;
}

}  // namespace bb
