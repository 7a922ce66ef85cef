// Builds the two leagues. Every player gets rates drawn around those of a
// modern major-league season; the counts follow from his playing time. The
// pitching staffs are built first and their totals become the league line;
// the hitters of each league are then scaled so that their totals come to
// the same figures, as a real league's batting and pitching totals do.
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <span>

#include "tools/league_gen/drafts.h"

namespace leaguegen {

// Splits total into whole parts in proportion to the weights, by largest remainder. Ten over three
// equal weights gives 3 each with one left over, which goes to the first: 4, 3, 3. If the total or
// the sum of the weights is not positive, every part is zero. Weights are expected not to be
// negative.
std::vector<int> Apportion(int total, const std::vector<double>& weights) {
    std::vector<int> parts(weights.size(), 0);
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    if (sum <= 0 || total <= 0) return parts;
    std::vector<std::pair<double, size_t>> fractions;
    int given = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        const double exact = total * weights[i] / sum;
        parts[i] = static_cast<int>(std::floor(exact));
        given += parts[i];
        fractions.emplace_back(exact - parts[i], i);
    }
    // The stable sort settles equal fractions by index, so the same input gives the same split.
    std::stable_sort(fractions.begin(), fractions.end(), [](auto& a, auto& b) { return a.first > b.first; });
    // The leftover is normally smaller than the number of parts; the modulo keeps the index in
    // range should floating-point error make it larger.
    for (size_t i = 0; given < total; ++i, ++given) ++parts[fractions[i % fractions.size()].second];
    return parts;
}

// Estimates runs from a batting line: a is the runners other than homer hitters, b their
// advancement and c the outs. The share b / (b + c) of the runners scores, and each homer adds its
// own run. With 5500 at-bats, 1400 hits, 280 doubles, 25 triples, 180 homers, 500 walks and 60 hit
// batsmen, it gives about 742. h must include the extra-base hits.
double BaseRuns(double ab, double h, double d, double t, double hr, double bb, double hbp) {
    const double singles = h - d - t - hr;
    const double tb = singles + 2 * d + 3 * t + 4 * hr;
    const double a = h + bb + hbp - hr;
    const double b = (1.4 * tb - 0.6 * h - 3 * hr + 0.1 * (bb + hbp)) * 1.02;
    const double c = ab - h;
    // An empty line would divide zero by zero without this test.
    return (b + c > 0 ? a * b / (b + c) : 0) + hr;
}

namespace {

// The league letter is more than a label: BuildTeam gives 'A' teams the designated hitter, and
// BuildLeagues picks its teams by it.
struct TeamSeed {
    char league, division;
    const char* nickname;
    const char* abbreviation;
    const char* color;
};

// Two divisions of four in each league. Teams draw from one shared random stream in table order,
// so moving a row changes the players generated after it.
constexpr std::array<TeamSeed, 16> kTeams = {{
    {'A', 'E', "Kestrels", "KES", "BLUE"},
    {'A', 'E', "Ironclads", "IRN", "GRAY"},
    {'A', 'E', "Harriers", "HAR", "RED"},
    {'A', 'E', "Beacons", "BEA", "YELLOW"},
    {'A', 'W', "Drovers", "DRO", "BROWN"},
    {'A', 'W', "Stokers", "STO", "BRIGHT RED"},
    {'A', 'W', "Quarrymen", "QUA", "CYAN"},
    {'A', 'W', "Sentries", "SEN", "GREEN"},
    {'N', 'E', "Herons", "HER", "BRIGHT CYAN"},
    {'N', 'E', "Millers", "MIL", "MAGENTA"},
    {'N', 'E', "Anchors", "ANC", "BRIGHT BLUE"},
    {'N', 'E', "Voyagers", "VOY", "WHITE"},
    {'N', 'W', "Comets", "COM", "BRIGHT MAGENTA"},
    {'N', 'W', "Wranglers", "WRA", "BRIGHT GREEN"},
    {'N', 'W', "Condors", "CON", "RED"},
    {'N', 'W', "Foxhounds", "FOX", "BROWN"},
}};

// The large league: three divisions of five in each league.
constexpr std::array<TeamSeed, 30> kFullTeams = {{
    {'A', 'E', "Kestrels", "KES", "BLUE"},         {'A', 'E', "Ironclads", "IRN", "GRAY"},
    {'A', 'E', "Harriers", "HAR", "RED"},          {'A', 'E', "Beacons", "BEA", "YELLOW"},
    {'A', 'E', "Ferrymen", "FER", "CYAN"},         {'A', 'C', "Drovers", "DRO", "BROWN"},
    {'A', 'C', "Stokers", "STO", "BRIGHT RED"},    {'A', 'C', "Quarrymen", "QUA", "CYAN"},
    {'A', 'C', "Sentries", "SEN", "GREEN"},        {'A', 'C', "Lancers", "LAN", "BRIGHT BLUE"},
    {'A', 'W', "Thrushes", "THR", "MAGENTA"},      {'A', 'W', "Bargemen", "BAR", "WHITE"},
    {'A', 'W', "Tanners", "TAN", "BROWN"},         {'A', 'W', "Glaziers", "GLA", "BRIGHT CYAN"},
    {'A', 'W', "Coopers", "COO", "RED"},           {'N', 'E', "Herons", "HER", "BRIGHT CYAN"},
    {'N', 'E', "Millers", "MIL", "MAGENTA"},       {'N', 'E', "Anchors", "ANC", "BRIGHT BLUE"},
    {'N', 'E', "Voyagers", "VOY", "WHITE"},        {'N', 'E', "Wardens", "WAR", "GRAY"},
    {'N', 'C', "Comets", "COM", "BRIGHT MAGENTA"}, {'N', 'C', "Wranglers", "WRA", "BRIGHT GREEN"},
    {'N', 'C', "Condors", "CON", "RED"},           {'N', 'C', "Foxhounds", "FOX", "BROWN"},
    {'N', 'C', "Surveyors", "SUR", "YELLOW"},      {'N', 'W', "Lynxes", "LYN", "GREEN"},
    {'N', 'W', "Otters", "OTT", "BLUE"},           {'N', 'W', "Drummers", "DRU", "BRIGHT RED"},
    {'N', 'W', "Weavers", "WEA", "CYAN"},          {'N', 'W', "Smelters", "SME", "GRAY"},
}};

// Builds one team up to fractional hitter counts. The order matters: staff and regulars come first
// because the bench size is what they leave of the roster, plate appearances must be settled
// before HitterCounts, and TagPlatoons needs both lineup and bench.
TeamDraft BuildTeam(Random& random, NameMaker& names, const TeamSeed& seed, bool fullSeason) {
    TeamDraft td;
    td.fullSeason = fullSeason;
    Team& t = td.team;
    t.league = seed.league;
    t.division = seed.division;
    t.nickname = seed.nickname;
    // A season ending in 24 gives the Kestrels "24AKES".
    t.fileBase = std::to_string(SeasonYear % 100) + std::string(1, seed.league) + seed.abbreviation;
    t.usesDH = seed.league == 'A';
    t.color = seed.color;
    // Team strength in standard deviations, held to 2.2 either way. The offense figure shifts the
    // skill of regulars and bench as well as the team's plate appearances.
    td.offense = random.Normal(0, 1, -2.2, 2.2);
    td.pitching = random.Normal(0, 1, -2.2, 2.2);
    names.NewTeam();

    BuildStaff(random, names, td);
    BuildRegulars(random, names, td);
    const int staffSize = static_cast<int>(td.staff.size());
    const int regulars = static_cast<int>(td.lineup.size());
    // 25 to 28 players, the pitchers' batting row not counted; a full-season
    // roster 34 to 49, the bench then at least nine deep.
    const RosterRange range = PlayersPerTeam(fullSeason ? FullLeagueTeamCount : ShippedTeamCount);
    const int players = random.Between(range.least, range.most);
    // The clamp has the last word over the drawn roster size. In the small league, 26 players less
    // 9 regulars and a staff of 11 leave 6, which becomes 5 for a team with the designated hitter.
    const int benchSize = fullSeason ? std::clamp(players - regulars - staffSize, 9, range.most - regulars - staffSize)
                                     : std::clamp(players - regulars - staffSize, t.usesDH ? 4 : 5, t.usesDH ? 5 : 6);
    BuildBench(random, names, td, benchSize);

    // Playing time: the bench gets what the regulars and the pitchers leave
    // of the team's plate appearances.
    double pitcherPA = 0;
    // With a designated hitter the pitchers do not bat, and their share stays zero.
    if (!t.usesDH)
        for (auto& p : td.staff) pitcherPA += p.out.batAB * 1.12 + p.out.batBB;
    double regularPA = 0;
    for (auto& d : td.lineup) regularPA += d.pa;
    const double teamPA = random.Normal(6130 + 55 * td.offense, 25);
    double benchWeight = 0;
    for (auto& d : td.bench) benchWeight += d.pa;
    // A full-season bench is deep in men who came up for a few games.
    const double benchFloor = fullSeason ? 30 : 70;
    // When regulars and pitchers use up nearly everything, the floor still gives the bench 70
    // plate appearances a man, or 350 for five men; the team then goes over its drawn total.
    const double benchPA = std::max(teamPA - regularPA - pitcherPA, benchFloor * static_cast<double>(td.bench.size()));
    // Until here d.pa held a weight. A man with 100 of a total weight of 400 gets a quarter of
    // benchPA.
    for (auto& d : td.bench) d.pa = benchPA * d.pa / benchWeight;
    for (auto& d : td.lineup) HitterCounts(d);
    for (auto& d : td.bench) HitterCounts(d);
    TagPlatoons(td);
    return td;
}

// The pitchers' batting row of a team without the designated hitter: the
// staff's own batting lines added together.
Batter PitcherRow(const TeamDraft& td) {
    // The row is flagged so that it is not taken for a player. Doubles, triples and runs batted in
    // are derived from the hits: 24 hits give 3 doubles, no triple and 10 runs batted in.
    Batter b;
    b.name = "Pitcher";
    b.cardPosition = 1;
    b.pitcherRow = true;
    for (auto& d : td.staff) {
        b.ab += d.out.batAB;
        b.h += d.out.batH;
        b.hr += d.out.batHR;
        b.bb += d.out.batBB;
        b.so += d.out.batSO;
    }
    b.doubles = Rounded(0.14 * b.h);
    b.triples = b.h >= 25 ? 1 : 0;
    b.rbi = Rounded(b.h / 2.4);
    b.games = 162;
    return b;
}

// Scales the league's hitters so that their totals meet its pitching totals
// (less what the pitchers' batting rows already hold), then fixes their counts.
void ScaleHitters(std::vector<TeamDraft>& teams) {
    // Sums what the staffs allowed. At-bats come from the draft's abAgainst, the rest from the
    // finished pitcher lines.
    double pAB = 0, pH = 0, p2 = 0, p3 = 0, pHR = 0, pBB = 0, pSO = 0;
    for (auto& td : teams)
        for (auto& d : td.staff) {
            pAB += d.abAgainst;
            pH += d.out.h, p2 += d.out.doubles, p3 += d.out.triples, pHR += d.out.hr;
            pBB += d.out.bb, pSO += d.out.so;
        }
    for (auto& td : teams) {
        // The pitcher rows must be in place before this call, or their hits would be shared out
        // among the other hitters as well.
        if (!td.hasPitcherRow) continue;
        const Batter& r = td.pitcherRow;
        pAB -= r.ab, pH -= r.h, p2 -= r.doubles, p3 -= r.triples, pHR -= r.hr, pBB -= r.bb, pSO -= r.so;
    }
    double bAB = 0, b1 = 0, b2 = 0, b3 = 0, bHR = 0, bBB = 0, bSO = 0;
    // Visits every hitter, team by team, lineup before bench. The list of pointers built below
    // follows this order, and the whole-number results are matched to it by index.
    auto each = [&](auto fn) {
        for (auto& td : teams) {
            for (auto& d : td.lineup) fn(d);
            for (auto& d : td.bench) fn(d);
        }
    };
    each([&](HitterDraft& d) {
        bAB += d.ab, b1 += d.singles, b2 += d.doubles, b3 += d.triples, bHR += d.hr, bBB += d.bb, bSO += d.so;
    });
    // One factor per statistic for the whole league. If the staffs allowed 2000 doubles and the
    // hitters have 1900, every hitter's doubles grow by 2000 / 1900. Singles are what is left of
    // the hits after the extra-base ones.
    const double fAB = pAB / bAB, f1 = (pH - p2 - p3 - pHR) / b1, f2 = p2 / b2, f3 = p3 / b3, fHR = pHR / bHR,
                 fBB = pBB / bBB, fSO = pSO / bSO;
    std::vector<HitterDraft*> all;
    each([&](HitterDraft& d) {
        d.ab *= fAB, d.singles *= f1, d.doubles *= f2, d.triples *= f3, d.hr *= fHR, d.bb *= fBB, d.so *= fSO;
        // Regulars keep an everyday player's at-bats.
        if (d.out.regular) {
            // The whole line is scaled with the at-bats, so a regular's averages survive: 700
            // at-bats come down to 648, and 30 homers with them to about 27.8.
            const double target = std::clamp(d.ab, 452.0, 648.0);
            const double c = target / d.ab;
            d.ab *= c, d.singles *= c, d.doubles *= c, d.triples *= c, d.hr *= c, d.bb *= c, d.so *= c;
        }
        // These pointers lead into the teams' lineup and bench vectors, which must not grow or
        // shrink while they are in use.
        all.push_back(&d);
    });
    // Whole numbers that keep the league's totals: rounding each player alone
    // would lose the many fractions of a triple on the bench.
    auto whole = [&](double HitterDraft::*field) {
        std::vector<double> w;
        double sum = 0;
        for (HitterDraft* d : all) w.push_back(d->*field), sum += d->*field;
        return Apportion(Rounded(sum), w);
    };
    const std::vector<int> ab = whole(&HitterDraft::ab), singles = whole(&HitterDraft::singles),
                           doubles = whole(&HitterDraft::doubles), triples = whole(&HitterDraft::triples),
                           hr = whole(&HitterDraft::hr), bb = whole(&HitterDraft::bb), so = whole(&HitterDraft::so);
    for (size_t i = 0; i < all.size(); ++i) {
        Batter& b = all[i]->out;
        b.ab = ab[i];
        b.doubles = doubles[i];
        b.triples = triples[i];
        b.hr = hr[i];
        // Hits are added up again from the whole parts, so they cannot disagree with the singles
        // and extra-base hits.
        b.h = singles[i] + b.doubles + b.triples + b.hr;
        b.bb = bb[i];
        // Each statistic is rounded on its own, so in a very short line strikeouts could otherwise
        // exceed the outs.
        b.so = std::min(so[i], b.ab - b.h);
    }
}

// Steals, errors and runs batted in, once the counts are fixed.
void FinishHitters(Random& random, TeamDraft& td) {
    // Works on the whole counts from ScaleHitters. The lambda fills in steals and errors and
    // gathers the team totals and weights; runs scored come from those totals, and runs batted in
    // from the runs.
    std::vector<Batter*> all;
    std::vector<double> rbiWeights;
    double ab = 0, h = 0, d2 = 0, d3 = 0, hr = 0, bb = 0, pa = 0;
    auto finish = [&](HitterDraft& d) {
        Batter& b = d.out;
        const int speed = d.talent.speed;
        // Times on first base: singles, walks and hit batsmen.
        const double onFirst = (b.h - b.doubles - b.triples - b.hr) + b.bb + d.pa * kHitByPitch;
        // The power makes fast men run far more often: speed 4 tries about 0.077 times per time on
        // first, speed 9 about 0.26.
        const double attempts = onFirst * 0.0096 * std::pow(speed, 1.5) * random.Normal(1, 0.25, 0.3, 1.8);
        const double success = random.Normal(0.655 + 0.026 * speed, 0.05, 0.5, 0.93);
        b.sb = Rounded(attempts * success);
        b.cs = Rounded(attempts - attempts * success);
        double errors = 0;
        // The table is indexed by position code, so it must reach code 10. Free entries have zero
        // games and add nothing.
        for (auto& e : b.positions) errors += kErrorsPerGame[static_cast<size_t>(e.code)] * e.games;
        b.errors = Rounded(errors * d.talent.errorFactor);
        // Slots 3 to 5 bat with more men on base and the first two with fewer; the bench, slot 0,
        // counts like the lower order.
        const double slotFactor = d.slot == 0 ? 0.95 : d.slot <= 2 ? 0.86 : d.slot <= 5 ? 1.12 : 0.95;
        rbiWeights.push_back((b.hr * 1.45 + (b.h - b.hr) * 0.29 + b.bb * 0.03) * slotFactor);
        all.push_back(&b);
        ab += b.ab, h += b.h, d2 += b.doubles, d3 += b.triples, hr += b.hr, bb += b.bb, pa += d.pa;
    };
    for (auto& d : td.lineup) finish(d);
    for (auto& d : td.bench) finish(d);
    int pitcherRbi = 0;
    if (td.hasPitcherRow) {
        const Batter& b = td.pitcherRow;
        ab += b.ab, h += b.h, d2 += b.doubles, d3 += b.triples, hr += b.hr, bb += b.bb, pa += b.ab * 1.1;
        pitcherRbi = b.rbi;
    }
    td.team.runsScored = Rounded(BaseRuns(ab, h, d2, d3, hr, bb, pa * kHitByPitch));
    // About 95.5% of the runs are batted in, and the pitchers' row takes its part first: 720 runs
    // give 688, and with 40 for the pitchers, 648 remain for the hitters.
    const std::vector<int> rbi = Apportion(Rounded(0.955 * td.team.runsScored) - pitcherRbi, rbiWeights);
    for (size_t i = 0; i < all.size(); ++i) all[i]->rbi = rbi[i];
}

// Earned-run averages from the runs each pitcher's line is worth.
void FinishRuns(Random& random, TeamDraft& td, double& earnedRuns) {
    // Computes the team's runs allowed from its pitching line, then divides the earned ones among
    // the pitchers. FinishStandings needs the result. The earnedRuns argument is added to, not
    // reset, so it gathers the whole league.
    double ab = 0, h = 0, d2 = 0, d3 = 0, hr = 0, bb = 0, ip = 0;
    std::vector<double> weights;
    for (auto& d : td.staff) {
        ab += d.abAgainst, h += d.out.h, d2 += d.out.doubles, d3 += d.out.triples, hr += d.out.hr, bb += d.out.bb;
        ip += d.out.ip;
        const double spread = d.out.role == PitcherRole::Starter ? 0.06 : 0.16;
        // Only the proportions of these weights count. The noise is wider for relievers than for
        // starters, so their averages stray further from their lines.
        weights.push_back(d.runValue * random.Normal(1, spread, 0.55, 1.6));
    }
    // Hit batsmen and sacrifices are estimated from the outs, three to an inning, since the line
    // does not carry them.
    const double pa = ab + bb + ip * 3 * (kHitByPitch + kSacrifices);
    td.team.runsAllowed = Rounded(BaseRuns(ab, h, d2, d3, hr, bb, pa * kHitByPitch));
    const double teamEarned = 0.915 * td.team.runsAllowed;
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (size_t i = 0; i < td.staff.size(); ++i) {
        Pitcher& p = td.staff[i].out;
        const double er = teamEarned * weights[i] / sum;
        // The average is held as a whole number of hundredths: 70 earned runs in 180 innings give
        // 350, meaning 3.50. The cap of 999 affects only this figure; the uncapped runs go into
        // the league sum. Innings must be above zero.
        p.eraX100 = std::min(999, Rounded(900.0 * er / p.ip));
        earnedRuns += er;
    }
}

// Wins, losses and saves of a staff, adding up to the team's record.
void FinishDecisions(Random& random, TeamDraft& td) {
    // Needs the record from FinishStandings and the averages from FinishRuns.
    const Team& t = td.team;
    double teamEra = 0, ip = 0;
    // Weighted by innings and in hundredths like eraX100, so the two can be compared directly
    // below.
    for (auto& d : td.staff) teamEra += d.out.eraX100 * d.out.ip, ip += d.out.ip;
    teamEra /= ip;
    std::vector<double> winWeights, lossWeights, saveWeights;
    for (auto& d : td.staff) {
        const Pitcher& p = d.out;
        const double relief = p.games - p.starts;
        const double leverage = p.role == PitcherRole::Closer || p.role == PitcherRole::Setup ? 0.12
                                : p.role == PitcherRole::Depth                                ? 0.05
                                                                                              : 0.08;
        // Thirty starts are worth 19.2 decisions, sixty relief games by a closer 7.2.
        const double decisions = p.starts * 0.64 + relief * leverage;
        const double wpct = static_cast<double>(t.wins) / 162.0;
        // Starts from the team's winning percentage. A pitcher whose average is 20% below the
        // team's gains 0.09, and the clamp leaves every pitcher some weight for both wins and
        // losses.
        const double share =
            std::clamp(wpct + 0.45 * (teamEra - p.eraX100) / teamEra + random.Normal(0, 0.05), 0.15, 0.85);
        winWeights.push_back(decisions * share);
        lossWeights.push_back(decisions * (1 - share));
        // The closer takes about three saves in four; the set-up men most of the rest.
        double save = 0;
        if (p.role == PitcherRole::Closer)
            save = 75 * random.Normal(1, 0.06, 0.9, 1.1);
        else if (p.role == PitcherRole::Setup)
            save = 9 * random.Normal(1, 0.2, 0.4, 1.6);
        else if (p.role == PitcherRole::Middle)
            save = 1.5 * random.Normal(1, 0.2, 0.4, 1.6);
        // Starters and depth men keep the weight zero and so get no saves.
        saveWeights.push_back(save);
    }
    const std::vector<int> wins = Apportion(t.wins, winWeights), losses = Apportion(t.losses, lossWeights);
    // A team with 90 wins centres on about 42 saves.
    const int teamSaves = std::clamp(Rounded(0.47 * t.wins + random.Normal(0, 3)), 32, 60);
    const std::vector<int> saves = Apportion(teamSaves, saveWeights);
    for (size_t i = 0; i < td.staff.size(); ++i) {
        Pitcher& p = td.staff[i].out;
        p.wins = wins[i];
        p.losses = losses[i];
        // A save needs a relief appearance, so the share is capped at the games not started.
        p.saves = std::min(saves[i], p.games - p.starts);
    }
}

// Each team's record from its runs, the league's wins made equal to its losses.
void FinishStandings(std::vector<TeamDraft>& teams) {
    // Raises runs scored and allowed to the power 1.83: 750 scored against 700 allowed is a
    // winning share of about 0.53, or 86 wins.
    std::vector<double> expected;
    for (auto& td : teams) {
        const double rs = std::pow(td.team.runsScored, 1.83), ra = std::pow(td.team.runsAllowed, 1.83);
        expected.push_back(std::clamp(162.0 * rs / (rs + ra), 58.0, 104.0));
    }
    // Half of each team's 162 games must be wins across the league, so eight teams share 648.
    // Apportion rescales the expected figures to that total, and a team may end slightly off its
    // own.
    const std::vector<int> wins = Apportion(81 * static_cast<int>(teams.size()), expected);
    for (size_t i = 0; i < teams.size(); ++i) {
        teams[i].team.wins = wins[i];
        teams[i].team.losses = 162 - wins[i];
    }
}

void ParkEffects(Random& random, std::vector<TeamDraft>& teams) {
    std::vector<int> parks;
    for (size_t i = 0; i < teams.size(); ++i) parks.push_back(Rounded(random.Normal(100, 3.5, 91, 110)));
    // Re-centres the parks so that the league averages about 100: a mean of 101.4 takes one point
    // off each.
    const int shift =
        Rounded(std::accumulate(parks.begin(), parks.end(), 0.0) / static_cast<double>(parks.size()) - 100);
    for (size_t i = 0; i < teams.size(); ++i) {
        teams[i].team.parkBat = parks[i] - shift;
        // The pitching figure stays within 3 points of the batting one, as both describe the same
        // park.
        teams[i].team.parkPitch = teams[i].team.parkBat + Rounded(random.Normal(0, 1.2, -3, 3));
    }
}

}  // namespace

// Any count other than that of the full league gets the small roster.
RosterRange PlayersPerTeam(int teamCount) {
    return teamCount == FullLeagueTeamCount ? RosterRange{34, 49} : RosterRange{25, 28};
}

// Works one league at a time, in stages that each need the whole league: all teams are drafted
// before ScaleHitters, and all runs are known before FinishStandings. Every stage draws from the
// one generator started from seed, so adding or moving a draw changes everything after it.
std::vector<League> BuildLeagues(uint32_t seed, int teamCount) {
    const bool full = teamCount == FullLeagueTeamCount;
    // The explicit span on one side gives the conditional a common type; the two arrays differ in
    // size and so in type.
    const std::span<const TeamSeed> seeds = full ? std::span<const TeamSeed>(kFullTeams) : kTeams;
    Random random(seed);
    NameMaker names(random);
    std::vector<League> leagues;
    for (char letter : {'A', 'N'}) {
        League league;
        league.letter = letter;
        std::vector<TeamDraft> drafts;
        for (const TeamSeed& s : seeds)
            if (s.league == letter) drafts.push_back(BuildTeam(random, names, s, full));

        // Must come before ScaleHitters, which subtracts these rows from the totals the hitters
        // have to meet.
        for (auto& td : drafts)
            if (!td.team.usesDH) td.hasPitcherRow = true, td.pitcherRow = PitcherRow(td);
        ScaleHitters(drafts);
        double earned = 0, innings = 0;
        for (auto& td : drafts) {
            FinishHitters(random, td);
            // The finished lines are copied into the team only now, after FinishHitters; later
            // changes to the drafts would not reach them.
            for (auto& d : td.lineup) td.team.lineup.push_back(d.out);
            // Follows the eight regulars, so the pitchers bat ninth.
            if (td.hasPitcherRow) td.team.lineup.push_back(td.pitcherRow);
            for (auto& d : td.bench) td.team.bench.push_back(d.out);
            FinishRuns(random, td, earned);
            for (auto& d : td.staff) innings += d.out.ip;
        }
        FinishStandings(drafts);
        ParkEffects(random, drafts);
        for (auto& td : drafts) {
            FinishDecisions(random, td);
            // Staffs are copied later than hitters because wins, losses and saves are filled in
            // just above.
            for (auto& d : td.staff) td.team.staff.push_back(d.out);
            league.teams.push_back(td.team);
        }
        // Taken from the unrounded earned runs, so neither rounding nor the cap on a single
        // pitcher's average shifts it.
        league.era = 9.0 * earned / innings;
        for (const Team& t : league.teams) {
            // The league lines are summed from the finished cards, so they agree with what the
            // teams show.
            const Totals p = PitchingTotals(t), b = BattingTotals(t);
            league.pitching.ip += p.ip, league.pitching.h += p.h, league.pitching.doubles += p.doubles;
            league.pitching.triples += p.triples, league.pitching.hr += p.hr, league.pitching.bb += p.bb;
            league.pitching.so += p.so;
            league.batting.ab += b.ab, league.batting.h += b.h, league.batting.doubles += b.doubles;
            league.batting.triples += b.triples, league.batting.hr += b.hr, league.batting.bb += b.bb;
            league.batting.so += b.so;
        }
        leagues.push_back(league);
    }
    return leagues;
}

// Leaves at-bats unfilled; the other fields are plain sums over the staff.
Totals PitchingTotals(const Team& team) {
    Totals t;
    for (const Pitcher& p : team.staff) {
        t.ip += p.ip, t.h += p.h, t.doubles += p.doubles, t.triples += p.triples, t.hr += p.hr, t.bb += p.bb;
        t.so += p.so;
    }
    return t;
}

// The lineup includes the pitchers' batting row where there is one, so their hitting counts in the
// league's batting line. Innings are not filled in.
Totals BattingTotals(const Team& team) {
    Totals t;
    auto add = [&](const Batter& b) {
        t.ab += b.ab, t.h += b.h, t.doubles += b.doubles, t.triples += b.triples, t.hr += b.hr, t.bb += b.bb;
        t.so += b.so;
    };
    for (const Batter& b : team.lineup) add(b);
    for (const Batter& b : team.bench) add(b);
    return t;
}

// The pitchers' batting row is skipped because those men are already counted in the staff.
int PlayerCount(const Team& team) {
    int n = static_cast<int>(team.staff.size() + team.bench.size());
    for (const Batter& b : team.lineup)
        if (!b.pitcherRow) ++n;
    return n;
}

}  // namespace leaguegen
