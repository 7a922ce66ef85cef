/*
 * Keeps the best players of a league in short ranked lists and prints them two lists side by side,
 * and prints the league's summaries by team from lines that are already formatted. The two Update
 * functions take one player record at a time, compute its rates and offer the values to the lists.
 * WriteLeaders prints the lists as they stand, so all players must have been offered before it
 * runs. Most rates are offered only for players who reach the thresholds, while counts and innings
 * are open to everyone.
 */
#include "records/stat_report_leaders.h"

#include <algorithm>
#include <span>

#include "screen/formatting.h"
#include "screen/record_search.h"
#include "shared/basic.h"

namespace bb {

namespace {

// A leader line holds two halves, with names starting at columns 1 and 41.
constexpr int32_t kLeaderWidth = 80;
constexpr int32_t kFieldingSummaryWidth = 46;
// The start value of a list that ranks the lowest first. It is far above any real figure, so the
// first players offered replace it, and Put recognises an entry still holding it as empty.
constexpr float kNoAscendingValue = 100000.0f;

// Sorts kept lines by the text of columns first..last: descending or ascending,
// equal keys in the order the teams came.
void SortLines(std::vector<std::string>& lines, int32_t first, int32_t last, bool descending) {
    // The keys are compared as text, which gives numeric order only while the numbers are
    // right-aligned in the same columns: "    98" sorts below "   101" because a blank comes
    // before a digit. The stable sort keeps equal keys in their order of arrival.
    std::stable_sort(lines.begin(), lines.end(), [&](const std::string& a, const std::string& b) {
        const int c = CompareBytes(Mid(a, first, last - first + 1), Mid(b, first, last - first + 1));
        return descending ? c > 0 : c < 0;
    });
}

// One side of a leader pair: a list and where and how its values stand.
struct LeaderColumn {
    // One of the two pointers is set and the other stays null; Put looks at counts first.
    const CountLeaders* counts = nullptr;
    const RateLeaders* rates = nullptr;
    int32_t valueCol = 0;
    const char* mask = "";  // rates only
    // Tells Put how to recognise an entry that no player has filled, which depends on the start
    // value of the list.
    enum class Shown { Positive, ERA, OPS } shown = Shown::Positive;

    // Places entry i on the line at nameCol; false when the entry holds no value.
    bool Put(ReportLine& line, int32_t nameCol, int32_t i) const {
        if (counts != nullptr) {
            // A count of zero or less is not printed, so a list with few players ends early
            // instead of showing blank names.
            if (counts->Values[i] <= 0) return false;
            line.Put(nameCol, counts->Names[i]).Int(valueCol, 6, counts->Values[i]);
            return true;
        }
        float v = rates->Values[i];
        switch (shown) {
            case Shown::Positive:
                if (v <= 0.001f) return false;
                break;
            case Shown::ERA:
                // An unfilled entry is lowered to 99.999 and then dropped. A real ERA is still
                // shown, because RatesOf never gives more than 99.99.
                v = std::min(v, 99.999f);
                if (v >= 99.999f) return false;
                break;
            case Shown::OPS:
                // A low value is a good one here and even 0 can be real, so only the high start
                // value is kept out.
                if (v >= 99999.0f) return false;
                break;
        }
        line.Put(nameCol, rates->Names[i]).Num(valueCol, mask, v);
        return true;
    }
};

LeaderColumn Count(const CountLeaders& list, int32_t col) { return {&list, nullptr, col}; }
LeaderColumn Rate(const RateLeaders& list, int32_t col, const char* mask,
                  LeaderColumn::Shown shown = LeaderColumn::Shown::Positive) {
    return {nullptr, &list, col, mask, shown};
}

void WritePair(ReportText& out, const std::string& title, const LeaderColumn& left, const LeaderColumn& right) {
    out.Add(title);
    for (int32_t i = 1; i <= LeadersPerList; ++i) {
        ReportLine line(kLeaderWidth);
        // Both halves are placed before either result is tested. Calling them inside the condition
        // would skip the right half whenever the left one had a value.
        const bool l = left.Put(line, 1, i);
        const bool r = right.Put(line, 41, i);
        if (l || r) out.Add(line);
    }
}

}  // namespace

void CountLeaders::Offer(int32_t value, const std::string& name) {
    // The last entry is the bar to pass. An equal value is turned away, so the player offered
    // earlier keeps the place; a higher one overwrites the entry, and the sort then moves it to
    // its rank.
    if (value <= Values[LeadersPerList]) return;
    Values[LeadersPerList] = value;
    Names[LeadersPerList] = name;
    SortByLongKey(std::span<int32_t>(Values), std::span<std::string>(Names));
}

RateLeaders::RateLeaders(bool ascending) : Ascending(ascending) { Values.fill(ascending ? kNoAscendingValue : 0.0f); }

void RateLeaders::Offer(float value, const std::string& name) {
    // The comparisons are negated so that a value that is not a number fails both of them and is
    // turned away. Ties with the last entry are refused in either direction.
    if (Ascending ? !(value < Values[LeadersPerList]) : !(value > Values[LeadersPerList])) return;
    Values[LeadersPerList] = value;
    Names[LeadersPerList] = name;
    SortByRealKey(std::span<float>(Values), std::span<std::string>(Names), Ascending ? "A" : "D");
}

std::string LeaderName(const PlayerKeyFields& rec) { return rec.TeamName.str() + " " + rec.PlayerName.str(); }

void UpdateBattingLeaders(LeaderLists& lists, const BatterStatRecord& rec, const LeaderThresholds& marks) {
    const BattingRates r = RatesOf(BattingSums::Of(rec));
    const std::string name = LeaderName(rec);
    // Reaching the mark exactly is enough: with a mark of 500, 430 at-bats, 65 walks and 5 hit by
    // pitch qualify. The sum is made in 64 bits so that large counts cannot overflow.
    const bool qualifies = int64_t{rec.AtBats} + rec.Walks + rec.HitByPitch >= marks.PlateAppearances;
    if (qualifies) lists.Average.Offer(r.Average, name);
    lists.Runs.Offer(rec.Runs, name);
    lists.Hits.Offer(rec.Hits, name);
    lists.HomeRuns.Offer(rec.HomeRuns, name);
    lists.Doubles.Offer(rec.Doubles, name);
    lists.Triples.Offer(rec.Triples, name);
    lists.RBI.Offer(rec.RBI, name);
    lists.Walks.Offer(rec.Walks, name);
    lists.StolenBases.Offer(rec.StolenBases, name);
    if (qualifies) {
        lists.OnBase.Offer(r.OnBase, name);
        lists.Slugging.Offer(r.Slugging, name);
        lists.RunsCreated.Offer(r.RC27, name);
    }
}

void UpdatePitchingLeaders(LeaderLists& lists, const PitcherStatRecord& rec, const LeaderThresholds& marks) {
    const PitchingRates r = RatesOf(PitchingSums::Of(rec));
    const std::string name = LeaderName(rec);
    // Thirds of an inning count: 161 innings and 2 outs are 161.67 and miss a mark of 162.
    const bool qualifies = r.Innings >= static_cast<float>(marks.Innings);
    lists.Innings.Offer(r.Innings, name);
    lists.Wins.Offer(rec.Wins, name);
    if (qualifies) lists.ERA.Offer(r.ERA, name);
    lists.Strikeouts.Offer(rec.Strikeouts, name);
    lists.Saves.Offer(rec.Saves, name);
    lists.CompleteGames.Offer(rec.CompleteGames, name);
    lists.Shutouts.Offer(rec.Shutouts, name);
    if (qualifies) lists.OpponentsOPS.Offer(r.OPS, name);
}

void WriteLeagueSummaries(ReportText& out, const LeagueReport& league, bool teamSections) {
    // The league is read-only here, so the sorting is done on a copy, which is used again for each
    // of the three summaries.
    std::vector<std::string> lines = league.BattingLines;
    out.Blank(3);
    out.Add("LEAGUE BATTING SUMMARY BY TEAM");
    out.Blank();
    out.Add(
        "Team                Avg            AB   Runs   Hits     TB    2B    3B     HR    RBI    SH    SF    HBP    BB "
        " "
        "   SO    SB    CS   SB%  GIDP   ERR    OB   Slg   HR   OPS  TAvg RC/27");
    // Columns 39 to 44 lie in the runs field of the batting layout, so the team with the most runs
    // comes first.
    SortLines(lines, 39, 44, true);
    for (const std::string& l : lines) out.Add(l);
    if (teamSections) out.Add(BattingTotalsLine("LEAGUE BAT.:", league.Batting, true));

    lines = league.PitchingLines;
    out.Blank(3);
    out.Add("LEAGUE PITCHING SUMMARY BY TEAM");
    out.Blank();
    out.Add(
        "Name                 W     L     S   BS    ERA                CG  ShO     Inns   Hits   Runs   ERun     HR    "
        "HBP    BB     SO  SO/9   Avg   Slg    OB   OPS");
    // Columns 87 to 92 lie in the field for runs allowed, not earned runs, and the lowest comes
    // first.
    SortLines(lines, 87, 92, false);
    for (const std::string& l : lines) out.Add(l);
    if (teamSections) out.Add(PitchingTotalsLine("LEAGUE PIT.:", league.Pitching, true));

    lines = league.FieldingLines;
    out.Blank(3);
    out.Add("LEAGUE FIELDING SUMMARY BY TEAM");
    out.Blank();
    out.Add("Team               Errs   Assts     POs   Pct%");
    // The key is the fielding percentage, best team first.
    SortLines(lines, 41, 46, true);
    int32_t errors = 0, assists = 0, putouts = 0;
    for (const std::string& l : lines) {
        out.Add(l);
        // The totals are read back from the text of the lines, so these columns must follow any
        // change in the layout of the fielding lines. The total line below uses the same
        // positions.
        AddToCount(errors, ValInt(Mid(l, 17, 7)));
        AddToCount(assists, ValInt(Mid(l, 25, 7)));
        AddToCount(putouts, ValInt(Mid(l, 33, 7)));
    }
    ReportLine total(kFieldingSummaryWidth);
    total.Int(17, 7, errors).Int(25, 7, assists).Int(33, 7, putouts);
    // The percentage is computed from the summed counts, so a team with more chances weighs more
    // than it would in an average of team percentages.
    total.Num(41, "#.####", FieldingPct(errors, assists, putouts));
    out.Add(total);
    if (league.TeamsNotListed > 0)
        out.Add("The summaries list the first " + LTrim(Str(SummaryTeamsPerLeague)) + " teams of the league; " +
                LTrim(Str(league.TeamsNotListed)) + " more are counted only in its lines.");
}

void WriteLeaders(ReportText& out, const LeagueReport& league, const LeaderThresholds& marks) {
    const LeaderLists& l = league.Leaders;
    const std::string name = LeagueName(league.Letter);
    using S = LeaderColumn::Shown;
    out.Blank(3);
    out.Add("=============================");
    out.Add("League Batting Leaders - " + name);
    out.Add("=============================");
    out.Blank();
    // The heading prints the mark itself, so marks must be the same thresholds that the Update
    // functions were given. The value columns differ with the masks so that all figures end at
    // column 36 on the left and 77 on the right: ".###" starts at 33, a six-wide count at 31.
    WritePair(out,
              "Batting Avg (Based on " + FormatInt(marks.PlateAppearances, "#####") +
                  " PA) ====    Runs ================================",
              Rate(l.Average, 33, ".###"), Count(l.Runs, 72));
    out.Blank();
    WritePair(out, "Hits ===============================    Home Runs ===========================", Count(l.Hits, 31),
              Count(l.HomeRuns, 72));
    out.Blank();
    WritePair(out,
              "Doubles ============================    Triples =============================", Count(l.Doubles, 31),
              Count(l.Triples, 72));
    out.Blank();
    WritePair(out, "RBI ================================    Walks ===============================", Count(l.RBI, 31),
              Count(l.Walks, 72));
    out.Blank();
    WritePair(out,
              "Stolen Bases =======================    On-Base Pct. ========================", Count(l.StolenBases, 31),
              Rate(l.OnBase, 74, ".###"));
    out.Blank();
    WritePair(out, "Slugging ===========================    Runs Created Per 27 Outs ============",
              Rate(l.Slugging, 32, "#.###"), Rate(l.RunsCreated, 73, "#0.##"));

    out.Add("==============================");
    out.Add("League Pitching Leaders - " + name);
    out.Add("==============================");
    out.Blank();
    WritePair(out, "Innings ============================    Wins ================================",
              Rate(l.Innings, 29, "######.#"), Count(l.Wins, 72));
    out.Blank();
    // S::ERA is needed because an unfilled entry of a lowest-first list holds a large number,
    // which the default test for positive values would print as if it were a player's figure.
    WritePair(out,
              "ERA (Based on " + FormatInt(marks.Innings, "#####") +
                  " Inn) ===========    Strike Outs =========================",
              Rate(l.ERA, 32, "#0.##", S::ERA), Count(l.Strikeouts, 72));
    out.Blank();
    WritePair(out, "Saves ==============================    Complete Games ======================", Count(l.Saves, 31),
              Count(l.CompleteGames, 72));
    out.Blank();
    // The opponents' OPS is also best when low, so it passes S::OPS for the same reason.
    WritePair(out,
              "ShutOuts ===========================    OPS (OBP + Slug.) ===================", Count(l.Shutouts, 31),
              Rate(l.OpponentsOPS, 73, "#.###", S::OPS));
}

}  // namespace bb
