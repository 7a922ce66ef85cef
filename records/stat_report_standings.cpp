/*
 * Turns the game results into a sorted team table and prints it as standings, along with the title
 * block, the highlights and the current hitting streaks. BuildTeamTable must run before
 * WriteStandings: it adds each game to the rows of its two teams, then sorts them so that leagues
 * and divisions stand together. WriteStandings finds its groups merely by watching for a change of
 * letter, and takes the first row of a division as its leader. Team lines and total lines share
 * one column layout, and the totals are summed from the rows while these are printed.
 */
#include "records/stat_report_standings.h"

#include <algorithm>

#include "platform/clock.h"
#include "records/standings.h"
#include "records/stat_report_files.h"
#include "screen/boxes.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr int32_t kDefaultTeamLimit = 750;
constexpr int32_t kStandingsWidth = 139;

std::string Plain(int32_t n) { return LTrim(Str(n)); }

// League and division take one character each, so the percentages line up and are compared only
// between teams of the same division.
std::string SortKey(const TeamTableRow& r) { return std::string{r.League, r.Division} + r.PercentKey; }

// 1000 x W / (W + L) + 0.5, rounded: the order of the standings.
std::string PercentKey(int32_t won, int32_t lost) {
    // The sum is taken in 64 bits so that two large counts cannot overflow it.
    const int64_t games = static_cast<int64_t>(won) + lost;
    if (games <= 0) return "0000";
    // Zero padding makes text order agree with number order: unpadded, "667" would sort above
    // "1000". A 2-1 team gives 666.67 + 0.5 = 667.17, hence "0667".
    return ZeroPad(Plain(Round(1000.0 * won / games + 0.5)), 4);
}

// Adds one game from the view of one side, so a game takes two calls with team and other
// exchanged. The division is taken from the latest game added, as FindTeamRow leaves it blank in a
// new row.
void AddGame(TeamTableRow& row, const GameResultTeam& team, const GameResultTeam& other, bool home, bool won) {
    row.Division = team.Division.c[0];
    AddToCount(row.Scored, team.Runs);
    AddToCount(row.Allowed, other.Runs);
    AddToCount(home ? row.HomeScored : row.RoadScored, team.Runs);
    AddToCount(home ? row.HomeAllowed : row.RoadAllowed, other.Runs);
    AddToCount(row.Hits, team.Hits);
    AddToCount(row.Errors, team.Errors);
    AddToCount(row.LeftOnBase, team.LeftOnBase);
    AddToCount(row.DoublePlays, team.DoublePlays);
    AddToCount(won ? row.Won : row.Lost, 1);
    if (home)
        AddToCount(won ? row.HomeWon : row.HomeLost, 1);
    else
        AddToCount(won ? row.RoadWon : row.RoadLost, 1);
}

char StoredLeague(const GameResultTeam& t) { return t.League.c[0] == 'A' ? 'a' : t.League.c[0]; }

// Names are kept without their league, so teams of the same name in two leagues share one entry.
// Every new name is recorded, but the box appears for the first one alone.
void TellTableFull(ReportTeamTable& table, const GameResultTeam& team) {
    const std::string name = RTrim(team.Name.view());
    if (std::find(table.LeftOut.begin(), table.LeftOut.end(), name) != table.LeftOut.end()) return;
    table.LeftOut.push_back(name);
    if (table.LeftOut.size() > 1) return;
    const std::string text =
        " ERR: Number of Teams in a Stat printout may not exceed " + Plain(table.Rows.Size()) + " ";
    int32_t key = 0;
    PopupBox(ScreenLayout.OriginRow + 11, ScreenLayout.CenterCol - static_cast<int32_t>(text.size()) / 2, text,
             ColorSet.PromptAttr, 0, key);
}

// "    -" for the leader and teams level with him, blank for a team ahead of
// him, else the games behind with ".5" for a half game.
std::string GamesBehind(const TeamTableRow& leader, const TeamTableRow& team, bool first) {
    // The difference in games over .500 is twice the games behind. A 10-5 leader (+5) and an 8-6
    // team (+2) give d = 3, whole = 1 and half = 1.5, shown as "1.5".
    const int32_t d = (leader.Won - leader.Lost) - (team.Won - team.Lost);
    const int32_t whole = d / 2;
    const double half = d / 2.0;
    if (first || (whole == 0 && half < 0.002)) return "    -";
    // Rows are ordered by percentage, so a lower row can still be ahead in games: under a 3-1
    // leader (+2), a 10-6 team (+4) gives d = -2 and a blank.
    if (whole < 0) return Spaces(5);
    std::string s = Plain(whole);
    if (half - 0.002 > whole) s += ".5";
    return RightJustify(s, 5);
}

std::string DivisionTitle(char letter) {
    switch (letter) {
        case 'E': return "E Division";
        case 'C': return "C Division";
        case 'W': return "W Division";
        // Other letters still give a line of blanks, so the heading keeps its place above the
        // teams.
        default: return Spaces(16);
    }
}

float PerGame(int32_t runs, int32_t games) {
    return games > 0 ? static_cast<float>(runs) / static_cast<float>(games) : 0.0f;
}

// Home W to the runs per game: the columns that team lines and total lines share.
void PutTotals(ReportLine& line, const TeamTableRow& r) {
    line.Int(36, 6, r.HomeWon).Int(42, 6, r.HomeLost).Int(48, 7, r.HomeScored).Int(55, 7, r.HomeAllowed);
    line.Int(62, 6, r.RoadWon).Int(68, 6, r.RoadLost).Int(74, 7, r.RoadScored).Int(81, 7, r.RoadAllowed);
    line.Int(90, 7, r.Scored).Int(97, 7, r.Allowed).Int(104, 7, r.Hits).Int(111, 6, r.Errors);
    line.Int(117, 7, r.LeftOnBase).Int(124, 6, r.DoublePlays);
    const int32_t games = r.Won + r.Lost;
    line.Num(131, "##.#", PerGame(r.Scored, games)).Put(135, "-");
    // Trimmed so that the second average follows the dash directly, as in "5.0-4.2"; its four
    // places end at column 139, the full width of the line.
    line.Put(136, LTrim(FormatNumber(PerGame(r.Allowed, games), "##.#")));
}

// Names, letters and the sort key are not carried over. A new count in TeamTableRow must be added
// here too, or the league and grand totals will leave it at zero.
void AddInto(TeamTableRow& sum, const TeamTableRow& r) {
    AddToCount(sum.Won, r.Won);
    AddToCount(sum.Lost, r.Lost);
    AddToCount(sum.HomeWon, r.HomeWon);
    AddToCount(sum.HomeLost, r.HomeLost);
    AddToCount(sum.HomeScored, r.HomeScored);
    AddToCount(sum.HomeAllowed, r.HomeAllowed);
    AddToCount(sum.RoadWon, r.RoadWon);
    AddToCount(sum.RoadLost, r.RoadLost);
    AddToCount(sum.RoadScored, r.RoadScored);
    AddToCount(sum.RoadAllowed, r.RoadAllowed);
    AddToCount(sum.Scored, r.Scored);
    AddToCount(sum.Allowed, r.Allowed);
    AddToCount(sum.Hits, r.Hits);
    AddToCount(sum.Errors, r.Errors);
    AddToCount(sum.LeftOnBase, r.LeftOnBase);
    AddToCount(sum.DoublePlays, r.DoublePlays);
}

std::string TeamLine(const TeamTableRow& r, const TeamTableRow& leader, bool first) {
    ReportLine line(kStandingsWidth);
    line.Put(1, FixLen(r.Name, 12)).Int(13, 6, r.Won).Int(19, 6, r.Lost);
    // The share shown is rounded as the standings screen rounds it.
    const std::string shown = WonLostPercentage(r.Won, r.Lost);
    // The percentage is compared as text. "0667" prints as ".667", while anything above "0998"
    // takes one column more, for the leading 1.
    if (CompareBytes(shown, "0998") > 0)
        line.Put(26, "1.000");
    else
        line.Put(27, ".").Put(28, Right(shown, 3));
    line.Put(31, GamesBehind(leader, r, first));
    PutTotals(line, r);
    return line.str();
}

std::string TotalsLine(std::string_view label, const TeamTableRow& sum) {
    ReportLine line(kStandingsWidth);
    line.Put(1, label);
    PutTotals(line, sum);
    return line.str();
}

}  // namespace

int32_t TeamTableCapacity() {
    return ConfigSettings.StatTeamLimit > 0 ? ConfigSettings.StatTeamLimit : kDefaultTeamLimit;
}

int32_t FindTeamRow(ReportTeamTable& table, char league, std::string_view name) {
    // Stored names have this same fixed length, so the argument must be brought to it before
    // comparing.
    const std::string padded = FixLen(name, 12);
    for (int32_t i = 1; i <= table.Count; ++i)
        if (table.Rows[i].League == league && table.Rows[i].Name == padded) return i;
    // Tested after the search, so teams already in a full table go on collecting their games.
    if (table.Count >= table.Rows.Size()) return 0;
    ++table.Count;
    TeamTableRow& row = table.Rows[table.Count];
    row = TeamTableRow{};
    row.League = league;
    row.Name = padded;
    return table.Count;
}

LeaderThresholds BuildTeamTable(std::span<const GameResultRecord> results, ReportTeamTable& table) {
    for (const GameResultRecord& g : results) {
        // One flag decides both sides, so each game gives exactly one win and one loss.
        const bool visitorWins = g.Visitor.Runs >= g.Home.Runs;  // a tie counts for the visitor
        const int32_t v = FindTeamRow(table, StoredLeague(g.Visitor), g.Visitor.Name.view());
        // The two sides are handled separately: when one team finds no row, its opponent still
        // gets the game.
        if (v == 0)
            TellTableFull(table, g.Visitor);
        else
            AddGame(table.Rows[v], g.Visitor, g.Home, false, visitorWins);
        const int32_t h = FindTeamRow(table, StoredLeague(g.Home), g.Home.Name.view());
        if (h == 0)
            TellTableFull(table, g.Home);
        else
            AddGame(table.Rows[h], g.Home, g.Visitor, true, !visitorWins);
    }

    int32_t maxGames = 0;
    for (int32_t i = 1; i <= table.Count; ++i) {
        TeamTableRow& r = table.Rows[i];
        r.PercentKey = PercentKey(r.Won, r.Lost);
        maxGames = std::max(maxGames, r.Won + r.Lost);
    }
    // The comparison is descending, which puts "a" before "N" and division W before E before C.
    // Equal keys keep the order in which the teams first appeared. Row numbers returned by
    // FindTeamRow before this point no longer hold afterwards.
    std::stable_sort(
        table.Rows.begin(), table.Rows.begin() + table.Count,
        [](const TeamTableRow& a, const TeamTableRow& b) { return CompareBytes(SortKey(a), SortKey(b)) > 0; });

    LeaderThresholds t;
    // With 162 games as the most, 3.05 x 162 = 494.1 gives 494 plate appearances and 0.9 x 162 =
    // 145.8 gives 146 innings. Without results the innings mark is held at 1.
    t.PlateAppearances = Round(3.05 * maxGames);
    t.Innings = std::max(1, Round(0.9 * maxGames));
    return t;
}

void WriteTitleBlock(ReportText& out, std::string_view baseName) {
    out.Blank();
    out.Add(ProgramHeading());
    out.Add("Date: " + plat::DateText());
    out.Add("Time: " + plat::TimeText());
    out.Add("File: " + std::string(baseName));
    out.Blank();
}

void WriteStandings(ReportText& out, const ReportTeamTable& table) {
    TeamTableRow grand;
    int32_t leagues = 0;
    // The index moves only in the innermost loop. Each outer pass starts on a row that meets the
    // inner conditions, so at least one row is used up and the loops end.
    for (int32_t i = 1; i <= table.Count;) {
        const char league = table.Rows[i].League;
        ++leagues;
        out.Blank();
        out.Add(LeagueName(league));
        out.Add(
            "                                      --------- Home --------   --------- Road --------                 "
            "                              Avg. ");
        out.Add(
            "Team             W     L   Pct   GB     W     L     RS     RA     W     L     RS     RA       RS     RA  "
            " Hits  Errs    LOB    DP    Score");
        TeamTableRow leagueSum;
        while (i <= table.Count && table.Rows[i].League == league) {
            const char division = table.Rows[i].Division;
            const TeamTableRow& leader = table.Rows[i];
            out.Blank();
            out.Add(DivisionTitle(division));
            for (bool first = true;
                 i <= table.Count && table.Rows[i].League == league && table.Rows[i].Division == division;
                 ++i, first = false) {
                out.Add(TeamLine(table.Rows[i], leader, first));
                AddInto(leagueSum, table.Rows[i]);
            }
        }
        out.Add(TotalsLine("League Totals", leagueSum));
        AddInto(grand, leagueSum);
    }
    // With a single league the grand totals would merely repeat the league totals.
    if (leagues > 1) out.Add(TotalsLine("**** Grand Totals ****", grand));
}

void WriteHighlights(ReportText& out, const std::vector<std::string>& highlightLines, const BatterStatTable& batting) {
    if (!highlightLines.empty()) {
        out.Blank();
        out.Add("Highlights of this Simulation");
        out.Blank();
        out.Add("Game/Event");
        for (const std::string& line : highlightLines) out.Add(line);
    }
    out.Blank();
    out.Add("Batting Streaks in Progress (at least 10 games)");
    out.Blank();
    bool any = false;
    const int32_t last = LastPlayer(batting);
    for (int32_t i = 1; i <= last; ++i) {
        const BatterStatRecord& b = batting[i];
        if (b.HitStreak > 9) {
            out.Add(b.TeamName.str() + " " + b.PlayerName.str() + " " + Plain(b.HitStreak));
            any = true;
        }
    }
    if (!any) out.Add("None");
}

}  // namespace bb
