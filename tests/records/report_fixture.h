// A small run's statistics files for the statistics report, written by hand:
// two leagues with divisions, a tie game, a batter without at-bats, batters
// under a minimum of 5 at-bats, a pitcher with one out and one with none, a
// fielder who only played DH and pinch-hit, a hitting streak, highlights.
#pragma once

#include <string>
#include <vector>

#include "records/stat_report.h"
#include "stats_fixture.h"

namespace reporttest {

// Builds the input of a statistics report test in two stages: short rows of literals become bb
// records, and lists of records become the bytes of a file. A row struct such as GameLine, one
// side of a game, is filled by position, so its field order is a contract with the rows below:
// swapping two int32_t fields still compiles and silently moves the numbers. The player builders
// pass league, team, name and hand to stattest::Player and then copy the row over the result. The
// Fixture functions return fresh vectors by value, so a test may change its copy before turning it
// into bytes.
struct GameLine {
    const char* league;
    const char* division;
    const char* name;
    int32_t runs, hits, errors, lob, dp;
};

// Both sides go through one lambda. The pitchers of record are the same two names in each game,
// whatever the teams or the score, so they are set even for the 4-4 tie and for games of league N.
inline bb::GameResultRecord Game(const GameLine& v, const GameLine& h) {
    bb::GameResultRecord g;
    auto fill = [](bb::GameResultTeam& t, const GameLine& l) {
        t.League.Set(l.league);
        t.Division.Set(l.division);
        t.Name.Set(l.name);
        t.Runs = l.runs;
        t.Hits = l.hits;
        t.Errors = l.errors;
        t.LeftOnBase = l.lob;
        t.DoublePlays = l.dp;
    };
    fill(g.Visitor, v);
    fill(g.Home, h);
    g.WinningPitcher.Set("Baker, Bo");
    g.LosingPitcher.Set("Gray, Gus");
    return g;
}

// The season line of a batter: G AB R H RBI 2B 3B HR SB CS BB HBP SO E GIDP SH SF.
struct BatLine {
    // h counts the extra-base hits too. Abbot's 6 hits with d 2, t 1 and hr 1 leave 2 singles.
    int32_t g, ab, r, h, rbi, d, t, hr, sb, cs, bb, hbp, so, e, gidp, sh, sf;
};

// Sets only what the row holds. The splits and HitStreak stay as stattest::Player returned them
// until the caller sets them.
inline bb::BatterStatRecord Batter(const char* league, const char* team, const char* name, char hand,
                                   const BatLine& l) {
    auto b = stattest::Player<bb::BatterStatRecord>(league, team, name, hand);
    b.Games = l.g;
    b.AtBats = l.ab;
    b.Runs = l.r;
    b.Hits = l.h;
    b.RBI = l.rbi;
    b.Doubles = l.d;
    b.Triples = l.t;
    b.HomeRuns = l.hr;
    b.StolenBases = l.sb;
    b.CaughtStealing = l.cs;
    b.Walks = l.bb;
    b.HitByPitch = l.hbp;
    b.Strikeouts = l.so;
    b.Errors = l.e;
    b.GIDP = l.gidp;
    b.SacrificeHits = l.sh;
    b.SacrificeFlies = l.sf;
    return b;
}

// Splits against right-handed pitchers; the rest is against left-handers.
inline void VsRight(bb::BatterStatRecord& b, int32_t ab, int32_t h, int32_t d, int32_t t, int32_t hr, int32_t bb,
                    int32_t so) {
    b.AtBatsVsRight = ab;
    b.HitsVsRight = h;
    b.DoublesVsRight = d;
    b.TriplesVsRight = t;
    b.HomeRunsVsRight = hr;
    b.WalksVsRight = bb;
    b.StrikeoutsVsRight = so;
    // The left-hand side is the season total minus the right-hand side, so the totals must be in
    // the record before this call. Nothing is clamped: a right-hand number above its total would
    // give a negative split.
    b.AtBatsVsLeft = b.AtBats - ab;
    b.HitsVsLeft = b.Hits - h;
    b.DoublesVsLeft = b.Doubles - d;
    b.TriplesVsLeft = b.Triples - t;
    b.HomeRunsVsLeft = b.HomeRuns - hr;
    b.WalksVsLeft = b.Walks - bb;
    b.StrikeoutsVsLeft = b.Strikeouts - so;
}

// W L S BS G GS CG ShO, innings and outs, R ER H 2B 3B HR BB HBP SO BF.
struct PitchLine {
    // ip holds whole innings and outs the outs beyond them: 20 and 2 mean 20 2/3 innings, or 62
    // outs.
    int32_t w, l, s, bs, g, gs, cg, sho, ip, outs, r, er, h, d, t, hr, bb, hbp, so, bf;
};

inline bb::PitcherStatRecord Pitcher(const char* league, const char* team, const char* name, char hand,
                                     const PitchLine& l) {
    auto p = stattest::Player<bb::PitcherStatRecord>(league, team, name, hand);
    p.Wins = l.w;
    p.Losses = l.l;
    p.Saves = l.s;
    p.BlownSaves = l.bs;
    p.Games = l.g;
    p.GamesStarted = l.gs;
    p.CompleteGames = l.cg;
    p.Shutouts = l.sho;
    p.InningsWhole = l.ip;
    p.InningsOuts = l.outs;
    p.RunsAllowed = l.r;
    p.EarnedRuns = l.er;
    p.HitsAllowed = l.h;
    p.DoublesAllowed = l.d;
    p.TriplesAllowed = l.t;
    p.HomeRunsAllowed = l.hr;
    p.Walks = l.bb;
    p.HitBatsmen = l.hbp;
    p.Strikeouts = l.so;
    p.BattersFaced = l.bf;
    return p;
}

// Games at a position, with its errors, putouts and assists.
struct PositionLine {
    // The position is used directly as the index into the record's per-position arrays.
    int32_t position, games, errors, putouts, assists;
};

inline bb::FielderStatRecord Fielder(const char* league, const char* team, const char* name, char hand, int32_t games,
                                     const std::vector<PositionLine>& at) {
    auto f = stattest::Player<bb::FielderStatRecord>(league, team, name, hand);
    // The total is passed separately and is not the sum of the position rows: Dunn has 3 here, but
    // 3 games at position 10 and 1 at position 11.
    f.FieldGames = games;
    for (const PositionLine& p : at) {
        f.GamesAt[p.position] = p.games;
        // Position 11 has a games count only. Dunn's row {11, 1, 0, 0, 0} sets GamesAt[11] to 1
        // and touches none of the other three arrays.
        if (p.position <= 10) {
            f.ErrorsAt[p.position] = p.errors;
            f.PutoutsAt[p.position] = p.putouts;
            f.AssistsAt[p.position] = p.assists;
        }
    }
    return f;
}

// A player file: the header, the records (in key order), the sentinel.
template <class Rec>
std::string PlayerFile(const std::vector<Rec>& records) {
    // The count in the header includes the sentinel: nine batters give 10, and an empty list gives
    // 1. The records are written in the order given, without sorting, so the caller must supply
    // key order.
    std::string bytes = stattest::Bytes(stattest::Header<Rec>(static_cast<int32_t>(records.size()) + 1));
    for (const Rec& r : records) bytes += stattest::Bytes(r);
    return bytes + stattest::Bytes(stattest::Sentinel<Rec>());
}

// Unlike a player file, this has neither header nor sentinel: no games give an empty string, and
// the games keep the order of the list.
inline std::string ResultsFile(const std::vector<bb::GameResultRecord>& games) {
    std::string bytes;
    for (const auto& g : games) bytes += stattest::Bytes(g);
    return bytes;
}

// The scores give the Ospreys 3 wins and a tie, the Herons a win, a loss and a tie, and the
// Condors 3 losses. In league N the Foxes and Wolves split their two games. Changing a score
// shifts these standings.
inline std::vector<bb::GameResultRecord> FixtureGames() {
    return {
        Game({"A", "E", "Herons", 3, 8, 1, 6, 1}, {"A", "E", "Ospreys", 5, 9, 0, 7, 2}),
        Game({"A", "E", "Herons", 4, 7, 2, 5, 0}, {"A", "E", "Ospreys", 4, 6, 1, 8, 1}),  // a tie
        Game({"A", "E", "Ospreys", 6, 11, 0, 9, 1}, {"A", "W", "Condors", 2, 5, 3, 4, 0}),
        Game({"A", "W", "Condors", 1, 4, 1, 3, 2}, {"A", "E", "Herons", 7, 10, 0, 6, 1}),
        Game({"N", "E", "Foxes", 2, 6, 1, 5, 1}, {"N", "W", "Wolves", 3, 7, 0, 6, 0}),
        Game({"N", "W", "Wolves", 5, 9, 2, 8, 1}, {"N", "E", "Foxes", 8, 12, 1, 7, 2}),
        Game({"A", "W", "Condors", 0, 3, 0, 2, 0}, {"A", "E", "Ospreys", 1, 5, 0, 5, 1}),
    };
}

// The list is sorted by league, team and name, as PlayerFile needs; a new batter must go in at
// that place. With a minimum of 5 at-bats, Gray (2), Baker (0) and Cole (3) drop out. Abbot (6 for
// 16) and Lane (3 for 8) both bat .375, in different leagues.
inline std::vector<bb::BatterStatRecord> FixtureBatters() {
    auto abbot = Batter("A", "Ospreys", "Abbot, Ann", 'R', {4, 16, 4, 6, 5, 2, 1, 1, 3, 1, 2, 1, 3, 1, 1, 0, 1});
    VsRight(abbot, 12, 5, 2, 1, 1, 2, 2);
    // Set by hand, not derived from the row: the streak of 11 is longer than Abbot's 4 games.
    abbot.HitStreak = 11;
    auto cole = Batter("A", "Ospreys", "Cole, Cy", 'L', {2, 3, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0});
    VsRight(cole, 3, 1, 0, 0, 0, 0, 1);  // never faced a left-hander
    auto dunn = Batter("A", "Ospreys", "Dunn, Dee", 'S', {4, 14, 3, 4, 4, 1, 0, 2, 0, 0, 3, 0, 4, 0, 2, 0, 0});
    // Leaves 4 at-bats, 1 hit, 1 home run, 1 walk and 1 strikeout against left-handers.
    VsRight(dunn, 10, 3, 1, 0, 1, 2, 3);
    return {
        Batter("A", "Condors", "Kemp, Kit", 'R', {3, 10, 1, 2, 1, 0, 0, 0, 0, 1, 1, 0, 2, 1, 0, 1, 0}),
        Batter("A", "Herons", "Gray, Gus", 'L', {1, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0}),
        Batter("A", "Herons", "Hale, Hal", 'R', {3, 12, 5, 5, 6, 1, 0, 2, 1, 0, 1, 0, 2, 0, 0, 0, 1}),
        abbot,
        Batter("A", "Ospreys", "Baker, Bo", 'L', {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0}),
        cole,
        dunn,
        Batter("N", "Foxes", "Lane, Lou", 'R', {2, 8, 3, 3, 2, 1, 0, 0, 2, 0, 1, 0, 1, 0, 0, 0, 0}),
        Batter("N", "Wolves", "Moss, Max", 'L', {2, 7, 2, 2, 3, 0, 0, 1, 0, 0, 2, 1, 3, 1, 1, 0, 0}),
    };
}

// Eddy's 0 and 1 are a single out. Fay has no out but 2 earned runs, so an earned run average for
// her would divide by zero innings. The order is again league, team, name.
inline std::vector<bb::PitcherStatRecord> FixturePitchers() {
    return {
        Pitcher("A", "Condors", "Kemp, Kit", 'R', {0, 3, 0, 0, 3, 3, 1, 0, 20, 2, 14, 11, 30, 5, 1, 3, 6, 1, 12, 92}),
        Pitcher("A", "Herons", "Gray, Gus", 'L', {2, 1, 0, 0, 3, 3, 1, 0, 25, 1, 12, 10, 24, 4, 0, 2, 7, 0, 18, 104}),
        Pitcher("A", "Ospreys", "Baker, Bo", 'R', {3, 0, 0, 0, 3, 3, 1, 1, 24, 0, 6, 5, 18, 3, 1, 1, 5, 1, 20, 92}),
        Pitcher("A", "Ospreys", "Eddy, Ed", 'L', {0, 1, 1, 1, 2, 0, 0, 0, 0, 1, 1, 1, 2, 0, 0, 0, 0, 0, 0, 3}),
        Pitcher("A", "Ospreys", "Fay, Flo", 'R', {0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 2, 2, 1, 0, 0, 0, 2, 0, 0, 3}),
        Pitcher("N", "Foxes", "Lane, Lou", 'R', {1, 1, 0, 0, 2, 2, 0, 0, 17, 0, 8, 7, 16, 2, 0, 1, 3, 0, 9, 70}),
        Pitcher("N", "Wolves", "Moss, Max", 'L', {1, 1, 1, 0, 2, 2, 1, 0, 17, 2, 10, 9, 18, 3, 1, 2, 4, 1, 11, 76}),
    };
}

// Abbot is the one fielder split over two fielding positions, 1 game at 4 and 3 at 6, which add up
// to her 4 games.
inline std::vector<bb::FielderStatRecord> FixtureFielders() {
    return {
        Fielder("A", "Condors", "Kemp, Kit", 'R', 3, {{1, 3, 1, 2, 5}}),
        Fielder("A", "Herons", "Gray, Gus", 'L', 3, {{1, 3, 0, 1, 6}}),
        Fielder("A", "Herons", "Hale, Hal", 'R', 3, {{3, 3, 0, 27, 2}}),
        Fielder("A", "Ospreys", "Abbot, Ann", 'R', 4, {{4, 1, 0, 2, 3}, {6, 3, 1, 5, 9}}),
        Fielder("A", "Ospreys", "Baker, Bo", 'R', 3, {{1, 3, 0, 2, 4}}),
        Fielder("A", "Ospreys", "Cole, Cy", 'L', 2, {{7, 2, 0, 3, 0}}),
        Fielder("A", "Ospreys", "Dunn, Dee", 'S', 3, {{10, 3, 0, 0, 0}, {11, 1, 0, 0, 0}}),
        Fielder("N", "Foxes", "Lane, Lou", 'R', 2, {{1, 2, 0, 1, 3}}),
        Fielder("N", "Wolves", "Moss, Max", 'L', 2, {{1, 2, 1, 0, 2}}),
    };
}

// One string of two lines, each ending in CR LF, including the last.
inline const char* const kFixtureHighlights =
    "3     Ann Abbot, 4 hits\r\n"
    "6     Lou Lane, 2 stolen bases\r\n";

}  // namespace reporttest
