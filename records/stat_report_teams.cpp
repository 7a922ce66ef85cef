/*
 * Walks the batting, pitching and fielding tables side by side, one team at a time, and writes the
 * team lists while gathering the league summaries and leaders. The batting table leads: its
 * records decide which league and team come next, and the other two are read as far as they match
 * that team. This needs all three tables to hold their teams in the same order. Every record read
 * also goes into the sums, even when its line is not printed, so the report options change the
 * text but not the totals. A walk that stops early leaves out the summaries of the league it was
 * in.
 */
#include "records/stat_report_teams.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/console.h"
#include "records/stat_report_figures.h"
#include "records/stat_report_leaders.h"
#include "screen/console_output.h"
#include "screen/formatting.h"
#include "shared/basic.h"
#include "shared/constants.h"
#include "shared/screen_layout.h"

namespace bb {

namespace {

constexpr int32_t kBatterWidth = 195;
constexpr int32_t kSplitWidth = 170;
constexpr int32_t kPitcherWidth = 175;
constexpr int32_t kFielderWidth = 143;
constexpr int32_t kDetailWidth = 126;
constexpr int32_t kTeamRuleLength = 181;
constexpr int32_t kFieldPositions = 10;  // P to DH
// One fewer than kFieldPositions: DH has its column and counts in a fielder's sums, but gets no
// detail line.
constexpr int32_t kDetailPositions = 9;  // P to RF

std::string Name15(const PlayerKeyFields& r) { return Left(r.PlayerName.view(), 15); }

// The part before the first comma, or the first 15 characters without one.
std::string ReportLastName(std::string_view name) {
    // InStr counts from 1 and gives 0 when there is no comma. In "Smith, Bob" it gives 6, so the
    // first 5 characters, "Smith", are kept.
    const int32_t comma = InStr(name, ",");
    return comma > 0 ? Left(name, comma - 1) : Left(name, 15);
}

// With the league in front, teams of the same name in two leagues stay apart. The walk uses this
// text to match records across the three tables.
std::string TeamOf(const PlayerKeyFields& r) { return std::string(r.League.view()) + std::string(r.TeamName.view()); }

// The batting line of a player, or of the "[Other]" group (no batting side).
std::string BatterLine(std::string_view name, char side, const BattingSums& s) {
    const BattingRates r = RatesOf(s);
    ReportLine line(kBatterWidth);
    line.Put(1, Left(name, 15)).Put(17, std::string(1, side));
    // Without at-bats the average stays blank instead of showing as zero.
    if (s.AtBats > 0) line.Num(19, "#.###", r.Average);
    line.Int(25, 6, s.Games).Int(32, 6, s.AtBats).Int(39, 6, s.Runs).Int(46, 6, s.Hits).Int(53, 6, r.TotalBases);
    line.Int(60, 5, s.Doubles).Int(66, 5, s.Triples).Int(72, 6, s.HomeRuns).Int(79, 6, s.RBI);
    line.Int(86, 5, s.SacrificeHits).Int(92, 5, s.SacrificeFlies).Int(98, 5, s.HitByPitch).Int(104, 6, s.Walks);
    line.Int(111, 6, s.Strikeouts).Int(118, 5, s.StolenBases).Int(124, 5, s.CaughtStealing);
    line.Num(130, "##0.#", r.StealPct).Int(136, 5, s.GIDP).Int(142, 5, s.Errors);
    line.Num(148, "#.###", r.OnBase).Num(154, "#.###", r.Slugging).Num(160, "#0.#", r.HomeRunRate);
    line.Num(165, "#.###", r.OPS).Num(171, "#.###", r.TotalAverage).Num(177, "#0.##", r.RC27);
    line.Put(183, ReportLastName(name));
    return line.str();
}

// WriteSplitLines fills this by position, so the order of the members must match its two lists.
struct SplitFigures {
    int32_t AtBats, Hits, Doubles, Triples, HomeRuns, Walks, Strikeouts;
};

std::string SplitLine(std::string_view label, const SplitFigures& f, const BatterStatRecord& rec) {
    // Hit-by-pitch has no split: the share of the season's by the split's at-bats.
    // The figures are taken in 64 bits: the counts come from the files and may stand anywhere.
    const double share =
        rec.HitByPitch == 0 || rec.AtBats == 0
            ? 0.0
            : std::nearbyint(static_cast<double>(rec.HitByPitch) * f.AtBats / static_cast<double>(rec.AtBats));
    // Limited before the cast, because converting a double outside the range of int32_t is
    // undefined.
    const int32_t hbp = static_cast<int32_t>(std::clamp(share, -2147483648.0, 2147483647.0));
    // Each hit already counts one base, so a double adds one more, a triple two and a home run
    // three. Ten hits with 2 doubles, 1 triple and 3 home runs make 10 + 2 + 2 + 9 = 23.
    const int64_t tb = int64_t{f.Hits} + f.Doubles + 2 * int64_t{f.Triples} + 3 * int64_t{f.HomeRuns};
    float avg = 0, slg = 0, hrRate = 0, ob = 0;
    if (f.AtBats > 0) {
        avg = static_cast<float>(f.Hits) / static_cast<float>(f.AtBats);
        slg = static_cast<float>(tb) / static_cast<float>(f.AtBats);
        hrRate = static_cast<float>(100 * int64_t{f.HomeRuns}) / static_cast<float>(f.AtBats);
    }
    // Nothing to divide by also counts as no on-base share.
    const int64_t chances = int64_t{f.AtBats} + f.Walks + hbp;
    // A batter without season at-bats shows zero here even when the split has walks.
    if (rec.AtBats != 0 && chances > 0)
        ob = static_cast<float>(int64_t{f.Hits} + f.Walks + hbp) / static_cast<float>(chances);
    // Columns repeat those of BatterLine, so the figures stand under the same headings. Those not
    // split, such as games, runs and RBI, stay blank; a column moved there must be moved here.
    ReportLine line(kSplitWidth);
    line.Put(1, label);
    if (avg > 0) line.Num(19, "#.###", avg);
    line.Int(32, 6, f.AtBats)
        .Int(46, 6, f.Hits)
        .Int(53, 6, static_cast<int32_t>(std::clamp<int64_t>(tb, INT32_MIN, INT32_MAX)));
    line.Int(60, 5, f.Doubles).Int(66, 5, f.Triples);
    line.Int(72, 6, f.HomeRuns).Int(104, 6, f.Walks).Int(111, 6, f.Strikeouts);
    line.Num(148, "#.###", ob).Num(154, "#.###", slg).Num(160, "#0.#", hrRate).Num(165, "#.###", ob + slg);
    return line.str();
}

void WriteSplitLines(ReportText& out, const BatterStatRecord& r) {
    out.Add(SplitLine("  .vs RHP",
                      {r.AtBatsVsRight, r.HitsVsRight, r.DoublesVsRight, r.TriplesVsRight, r.HomeRunsVsRight,
                       r.WalksVsRight, r.StrikeoutsVsRight},
                      r));
    out.Add(SplitLine("  .vs LHP",
                      {r.AtBatsVsLeft, r.HitsVsLeft, r.DoublesVsLeft, r.TriplesVsLeft, r.HomeRunsVsLeft, r.WalksVsLeft,
                       r.StrikeoutsVsLeft},
                      r));
}

std::string PitcherLine(const PitcherStatRecord& rec) {
    const PitchingSums s = PitchingSums::Of(rec);
    const PitchingRates r = RatesOf(s);
    ReportLine line(kPitcherWidth);
    line.Put(1, Name15(rec)).Put(17, std::string(1, rec.Hand.c[0]));
    line.Int(18, 5, s.Wins).Int(24, 5, s.Losses).Int(30, 5, s.Saves).Int(36, 4, s.BlownSaves);
    line.Num(41, "#0.###", r.ERA).Int(48, 5, s.Games).Int(54, 5, s.Started).Int(60, 5, s.Complete);
    // Innings below 0.3 print as zero; a figure of 0.2 would show as 0.0.
    line.Int(66, 4, s.Shutouts).Num(71, "######.#", r.Innings < 0.3f ? 0.0f : r.Innings);
    line.Int(80, 6, s.Hits).Int(87, 6, s.Runs).Int(94, 6, s.EarnedRuns).Int(101, 6, s.HomeRuns);
    line.Int(108, 5, s.HitBatsmen).Int(114, 6, s.Walks).Int(121, 6, s.Strikeouts).Num(128, "#0.##", r.SO9);
    line.Num(134, "#.###", r.Average).Num(140, "#.###", r.Slugging).Num(146, "#.###", r.OnBase);
    line.Num(152, "#.###", r.OPS).Put(159, Left(ReportLastName(rec.PlayerName.view()), 15));
    return line.str();
}

struct FieldingSums {
    int32_t Errors = 0, Assists = 0, Putouts = 0;
};

// Errors, assists, putouts and share at their columns.
void PutFielding(ReportLine& line, const FieldingSums& s) {
    line.Int(96, 7, s.Errors).Int(104, 7, s.Assists).Int(112, 7, s.Putouts);
    line.Num(120, "#.####", FieldingPct(s.Errors, s.Assists, s.Putouts));
}

// Six-character fields with a blank between them: position 1 starts at column 24 and position 10
// at 87, ending at 92, clear of the errors at 96.
int32_t PositionCol(int32_t p) { return 17 + 7 * p; }

FieldingSums FielderSums(const FielderStatRecord& rec) {
    FieldingSums s;
    for (int32_t p = 1; p <= kFieldPositions; ++p) {
        AddToCount(s.Errors, rec.ErrorsAt[p]);
        AddToCount(s.Assists, rec.AssistsAt[p]);
        AddToCount(s.Putouts, rec.PutoutsAt[p]);
    }
    return s;
}

void WriteFielder(ReportText& out, const FielderStatRecord& rec, bool detail) {
    ReportLine line(kFielderWidth);
    line.Put(1, Name15(rec)).Int(17, 6, rec.FieldGames);
    int32_t positions = 0;
    for (int32_t p = 1; p <= kFieldPositions; ++p) {
        if (rec.GamesAt[p] > 0)
            line.Int(PositionCol(p), 6, rec.GamesAt[p]);
        else
            line.Put(PositionCol(p) + 5, "-");
        if (p <= kDetailPositions && rec.GamesAt[p] > 0) ++positions;
    }
    PutFielding(line, FielderSums(rec));
    line.Put(128, Left(ReportLastName(rec.PlayerName.view()), 15));
    out.Add(line);
    // With a single position the detail would repeat the player's own line. Shortstop and DH count
    // as one, so nothing follows; left and centre field count as two and give two detail lines.
    if (!detail || positions < 2) return;
    for (int32_t p = 1; p <= kDetailPositions; ++p) {
        if (rec.GamesAt[p] <= 0) continue;
        ReportLine d(kDetailWidth);
        d.Put(4, StartupTables.PositionAbbrev[p]).Int(PositionCol(p), 6, rec.GamesAt[p]);
        PutFielding(d, {rec.ErrorsAt[p], rec.AssistsAt[p], rec.PutoutsAt[p]});
        out.Add(d);
    }
}

// Escape pressed since the last look; other keys are dropped.
bool EscapePressed() {
    plat::InputEvent ev;
    // Events ahead of the Escape are discarded and those behind it stay queued. The walk calls
    // this for each batting record, so other keys do not pile up.
    while (plat::PollEvent(ev))
        if (!ev.IsMouse() && ev.ch == KeyEsc) return true;
    return false;
}

// Good for one pass: the positions in the three tables only move forward and are not set back. It
// holds references, so the report text, tables, choices and marks must outlive it.
class TeamWalk {
public:
    TeamWalk(ReportText& out, const StatReportFiles& files, const TeamSectionChoices& choices,
             const LeaderThresholds& marks)
        : out_(out), files_(files), c_(choices), marks_(marks) {}

    WalkEnd Run() {
        lastBatter_ = LastPlayer(files_.Batting);
        lastPitcher_ = LastPlayer(files_.Pitching);
        lastFielder_ = LastPlayer(files_.Fielding);
        // A league lasts as long as its letter does not change, and its sums and leader lists
        // start empty with each new one. Team uses up at least the batting record it starts on, so
        // both loops end.
        while (b_ <= lastBatter_) {
            LeagueReport league;
            league.Letter = files_.Batting[b_].League.c[0];
            if (c_.TeamSections) {
                out_.Blank(2);
                out_.Add(ProgramHeading());
                out_.Blank(2);
                out_.Add("League: " + LeagueName(league.Letter));
            }
            int32_t teams = 0;
            while (b_ <= lastBatter_ && files_.Batting[b_].League.c[0] == league.Letter) {
                // Teams 0 to 19 of the league are kept for the summaries; from the twenty-first on
                // they are just counted. With the team sections off, neither happens.
                const bool keep = c_.TeamSections && teams < SummaryTeamsPerLeague;
                if (c_.TeamSections && !keep) ++league.TeamsNotListed;
                ++teams;
                // Leaving here skips the summaries and leaders of the current league, whose sums
                // would be incomplete; leagues already written stay in the report.
                if (!Team(league, keep)) return WalkEnd::Aborted;
            }
            WriteLeagueSummaries(out_, league, c_.TeamSections);
            if (c_.Leaders) WriteLeaders(out_, league, marks_);
        }
        return WalkEnd::Finished;
    }

private:
    // One team's lists; false when the walk ends inside it.
    bool Team(LeagueReport& league, bool keep) {
        // Key and name are copied first because Batting moves on to the next team's record, or
        // past the last one, before the other two tables are matched.
        const std::string team = TeamOf(files_.Batting[b_]);
        const std::string teamName = files_.Batting[b_].TeamName.str();
        BattingSums teamBatting;
        if (!Batting(league, team, teamBatting)) return false;
        const std::string battingTotals = BattingTotalsLine("TEAM TOTALS:", teamBatting, false);
        if (c_.TeamSections) out_.Add(battingTotals);
        // The label "TEAM TOTALS:" fits in the first 15 characters, so replacing these with the
        // team name leaves every figure in its column.
        if (keep) league.BattingLines.push_back(FixLen(teamName, 15) + battingTotals.substr(15));

        // Called even when no team sections are written: the leaders and league sums need the
        // records, and the position must move past this team to match the next one.
        const PitchingSums teamPitching = Pitching(league, team);
        const std::string pitchingTotals = PitchingTotalsLine("TEAM TOTALS:", teamPitching, false);
        if (c_.TeamSections) out_.Add(pitchingTotals);
        if (keep) league.PitchingLines.push_back(FixLen(teamName, 15) + pitchingTotals.substr(15));

        const FieldingSums teamFielding = Fielding(team);
        ReportLine fieldingTotals(kFielderWidth);
        fieldingTotals.Put(1, "TEAM TOTALS:");
        PutFielding(fieldingTotals, teamFielding);
        if (c_.TeamSections && c_.Fielding) out_.Add(fieldingTotals);
        // Offset 95 is column 96, where the errors start, and 30 characters reach column 125, the
        // end of the percentage. With 16 for the name this makes the 46 characters of a summary
        // line.
        if (keep) league.FieldingLines.push_back(FixLen(teamName, 16) + fieldingTotals.str().substr(95, 30));
        return true;
    }

    bool Batting(LeagueReport& league, const std::string& team, BattingSums& sums) {
        if (c_.TeamSections) {
            out_.Blank(2);
            const std::string name = UCase(RTrim(files_.Batting[b_].TeamName.view())) + " ";
            // The name and the dashes together fill the rule length, so a longer name gets fewer
            // dashes.
            out_.Add(name + Repeat(kTeamRuleLength - static_cast<int32_t>(name.size()), '-'));
            out_.Blank();
            out_.Add("Batting");
            out_.Blank();
            out_.Add(
                "Name                Avg      G     AB   Runs   Hits     TB    2B    3B     HR    RBI    SH    SF    "
                "HBP "
                "   BB     SO    SB    CS   SB%  GIDP   ERR    OB   Slg   HR   OPS  TAvg RC/27");
        }
        BattingSums other;
        int32_t others = 0, othersLeftOut = 0;
        for (; b_ <= lastBatter_ && TeamOf(files_.Batting[b_]) == team; ++b_) {
            if (EscapePressed()) {
                plat::Con().SetCursor(ScreenLayout.OriginRow + 15, ScreenLayout.OriginCol + 10);
                PrintAt(ScreenLayout.OriginRow + 15, ScreenLayout.OriginCol + 10, "Report Aborted!",
                        ColorSet.PromptAttr);
                plat::SleepMs(1000);  // long enough to be read before the viewer opens
                return false;
            }
            // The count runs over all teams and leagues of the walk. The record that passes the
            // limit is not added to anything, and the caller gets the same Aborted result as after
            // Escape.
            if (++records_ > WalkRecordLimit) {
                out_.Add("The report ends here: it reads at most " + LTrim(Str(WalkRecordLimit)) + " batting records.");
                return false;
            }
            const BatterStatRecord& rec = files_.Batting[b_];
            const BattingSums s = BattingSums::Of(rec);
            // The minimum decides just between a line of one's own and the "[Other]" group.
            // Leaders, team sums and league sums below take the record either way.
            if (rec.AtBats >= c_.MinAtBats) {
                if (c_.TeamSections) {
                    out_.Add(BatterLine(rec.PlayerName.view(), rec.Hand.c[0], s));
                    if (c_.SplitLines) WriteSplitLines(out_, rec);
                }
            } else if (others < OtherGroupCapacity) {
                ++others;
                other.Add(s);
            } else {
                ++othersLeftOut;
            }
            UpdateBattingLeaders(league.Leaders, rec, marks_);
            sums.Add(s);
            league.Batting.Add(s);
        }
        if (others > 0 && c_.TeamSections) {
            // Cleared so that the group's line shows 0 games instead of its members' games added
            // together.
            other.Games = 0;
            out_.Add(BatterLine("[Other]", ' ', other));
        }
        if (othersLeftOut > 0 && c_.TeamSections)
            out_.Add("[Other] holds " + LTrim(Str(OtherGroupCapacity)) + " batters; " + LTrim(Str(othersLeftOut)) +
                     " more below the minimum at-bats are counted only in the team totals.");
        return true;
    }

    PitchingSums Pitching(LeagueReport& league, const std::string& team) {
        PitchingSums sums;
        // On a mismatch the position stays where it is, so a later team can still match. If
        // batting holds teams A, B and C but pitching only A and C, B gets this message and empty
        // sums, and C is read normally.
        if (p_ > lastPitcher_ || TeamOf(files_.Pitching[p_]) != team) {
            out_.Add("File Synchronization Problem");
            return sums;
        }
        if (c_.TeamSections) {
            out_.Blank();
            out_.Add("Pitching");
            out_.Add(Spaces(135) + "Opp   Opp   Opp   Opp");
            out_.Add(
                "Name                 W     L     S   BS    ERA     G    GS    CG  ShO     Inns   Hits   Runs   ERun   "
                "  "
                "HR    HBP    BB     SO  SO/9   Avg   Slg    OB   OPS");
        }
        for (; p_ <= lastPitcher_ && TeamOf(files_.Pitching[p_]) == team; ++p_) {
            const PitcherStatRecord& rec = files_.Pitching[p_];
            if (c_.TeamSections) out_.Add(PitcherLine(rec));
            UpdatePitchingLeaders(league.Leaders, rec, marks_);
            const PitchingSums s = PitchingSums::Of(rec);
            sums.Add(s);
            // The league sum is built from the records themselves, so it also covers teams beyond
            // the summary limit.
            league.Pitching.Add(s);
        }
        return sums;
    }

    FieldingSums Fielding(const std::string& team) {
        FieldingSums sums;
        // Same matching rule as in Pitching, with a position of its own, so a gap in one table
        // does not shift the other.
        if (f_ > lastFielder_ || TeamOf(files_.Fielding[f_]) != team) {
            out_.Add("File Synchronization Problem");
            return sums;
        }
        // Controls the text alone. The records are still read and summed, because the summary's
        // fielding line is kept even when the fielding lists are turned off.
        const bool write = c_.TeamSections && c_.Fielding;
        if (write) {
            out_.Blank();
            out_.Add("Fielding");
            out_.Blank();
            out_.Add("                                                 Games-By-Position");
            out_.Add(
                "Name               Tot      P      C     1B     2B     3B     SS     LF     CF     RF     DH    "
                "Errors   "
                "Assts     POs   Pct%");
        }
        for (; f_ <= lastFielder_ && TeamOf(files_.Fielding[f_]) == team; ++f_) {
            const FielderStatRecord& rec = files_.Fielding[f_];
            if (write) WriteFielder(out_, rec, c_.FieldingDetail);
            const FieldingSums s = FielderSums(rec);
            AddToCount(sums.Errors, s.Errors);
            AddToCount(sums.Assists, s.Assists);
            AddToCount(sums.Putouts, s.Putouts);
        }
        return sums;
    }

    ReportText& out_;
    const StatReportFiles& files_;
    const TeamSectionChoices& c_;
    const LeaderThresholds& marks_;
    // Records are numbered from 1, and each position names the next record to be read.
    int32_t b_ = 1, p_ = 1, f_ = 1;
    // Filled in at the start of Run; while they are 0, every table counts as empty.
    int32_t lastBatter_ = 0, lastPitcher_ = 0, lastFielder_ = 0;
    int32_t records_ = 0;
};

}  // namespace

WalkEnd WriteTeamSections(ReportText& out, const StatReportFiles& files, const TeamSectionChoices& choices,
                          const LeaderThresholds& marks) {
    // A fresh walk for each call, so reading starts again at the first record of all three tables.
    return TeamWalk(out, files, choices, marks).Run();
}

}  // namespace bb
