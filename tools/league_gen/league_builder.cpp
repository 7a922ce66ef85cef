// Builds the two leagues. Every player gets rates drawn around those of a
// modern major-league season; the counts follow from his playing time. The
// pitching staffs are built first and their totals become the league line;
// the hitters of each league are then scaled so that their totals come to
// the same figures, as a real league's batting and pitching totals do.
#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

#include "tools/league_gen/league_model.h"
#include "tools/league_gen/names.h"
#include "tools/league_gen/random.h"

namespace leaguegen {

namespace {

constexpr double kHitByPitch = 0.011;  // per plate appearance
constexpr double kSacrifices = 0.009;  // sacrifice flies and bunts per plate appearance
constexpr double kBaseOuts = 0.018;    // outs on the bases and double plays, per plate appearance
// Errors per game at each position code (a modern season's rates).
constexpr std::array<double, 11> kErrorsPerGame = {0, 0, 0.035, 0.030, 0.055, 0.085, 0.090, 0.020, 0.022, 0.024, 0};

struct TeamSeed {
    char league, division;
    const char* nickname;
    const char* abbreviation;
    const char* color;
};

constexpr std::array<TeamSeed, 16> kTeams = {{
    {'A', 'E', "Kestrels", "KES", "BLUE"},          {'A', 'E', "Ironclads", "IRN", "GRAY"},
    {'A', 'E', "Harriers", "HAR", "RED"},           {'A', 'E', "Beacons", "BEA", "YELLOW"},
    {'A', 'W', "Drovers", "DRO", "BROWN"},          {'A', 'W', "Stokers", "STO", "BRIGHT RED"},
    {'A', 'W', "Quarrymen", "QUA", "CYAN"},         {'A', 'W', "Sentries", "SEN", "GREEN"},
    {'N', 'E', "Herons", "HER", "BRIGHT CYAN"},     {'N', 'E', "Millers", "MIL", "MAGENTA"},
    {'N', 'E', "Anchors", "ANC", "BRIGHT BLUE"},    {'N', 'E', "Voyagers", "VOY", "WHITE"},
    {'N', 'W', "Comets", "COM", "BRIGHT MAGENTA"},  {'N', 'W', "Wranglers", "WRA", "BRIGHT GREEN"},
    {'N', 'W', "Condors", "CON", "RED"},            {'N', 'W', "Foxhounds", "FOX", "BROWN"},
}};

// Rates of a hitter per plate appearance, before his playing time is known.
struct HitterTalent {
    double k = 0, walk = 0, homer = 0, babip = 0, doubleShare = 0, tripleShare = 0;
    int speed = 4;
    double errorFactor = 1;
};

// A hitter while he is built: his counts stay real numbers until the league's
// batting has been scaled to its pitching.
struct HitterDraft {
    Batter out;
    HitterTalent talent;
    double pa = 0, ab = 0, singles = 0, doubles = 0, triples = 0, hr = 0, bb = 0, so = 0;
    int slot = 0;  // batting-order row for regulars, 0 on the bench
};

struct PitcherDraft {
    Pitcher out;
    double k = 0, walk = 0, homer = 0, babip = 0, doubleShare = 0, tripleShare = 0;
    double abAgainst = 0;
    double runValue = 0;
};

struct TeamDraft {
    Team team;
    double offense = 0, pitching = 0;
    std::vector<HitterDraft> lineup, bench;
    std::vector<PitcherDraft> staff;
    bool hasPitcherRow = false;
    Batter pitcherRow;  // the staff's batting, in the batting order without the designated hitter
};

int Rounded(double x) { return static_cast<int>(std::nearbyint(x)); }

// Splits a whole-number total in proportion to the weights; the remainders
// go to the largest fractions, so the parts add up to the total exactly.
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
    std::stable_sort(fractions.begin(), fractions.end(), [](auto& a, auto& b) { return a.first > b.first; });
    for (size_t i = 0; given < total; ++i, ++given) ++parts[fractions[i % fractions.size()].second];
    return parts;
}

// Base runs: runs a line of events produces.
double BaseRuns(double ab, double h, double d, double t, double hr, double bb, double hbp) {
    const double singles = h - d - t - hr;
    const double tb = singles + 2 * d + 3 * t + 4 * hr;
    const double a = h + bb + hbp - hr;
    const double b = (1.4 * tb - 0.6 * h - 3 * hr + 0.1 * (bb + hbp)) * 1.02;
    const double c = ab - h;
    return (b + c > 0 ? a * b / (b + c) : 0) + hr;
}

// ---- hitters -------------------------------------------------------------

// Positions a player of one position is also seen at.
std::vector<int> RelatedPositions(int p) {
    switch (p) {
        case 2: return {3};
        case 3: return {5, 7, 9};
        case 4: return {6, 5};
        case 5: return {3, 6, 4};
        case 6: return {4, 5};
        case 7: return {9, 8, 3};
        case 8: return {7, 9};
        case 9: return {7, 3, 8};
        default: return {3, 7};
    }
}

std::pair<int, int> SpeedRange(int p) {
    switch (p) {
        case 2: return {1, 3};
        case 3: return {1, 4};
        case 4: return {3, 7};
        case 5: return {2, 6};
        case 6: return {3, 8};
        case 8: return {4, 9};
        case 10: return {1, 4};
        default: return {2, 7};
    }
}

// Power goes with the corners, contact and speed with the middle of the field.
double PositionPower(int p) {
    switch (p) {
        case 3: case 10: return 0.7;
        case 7: case 9: return 0.35;
        case 5: return 0.2;
        case 2: return -0.35;
        case 4: case 6: return -0.45;
        case 8: return -0.2;
        default: return 0;
    }
}

char BattingHand(Random& random, int p) {
    const bool infield = p == 2 || p == 4 || p == 5 || p == 6;
    const double u = random.Uniform();
    if (u < (infield ? 0.64 : 0.52)) return 'R';
    if (u < 0.90) return 'L';
    return 'S';
}

HitterTalent DrawHitterTalent(Random& random, int p, double skill) {
    HitterTalent t;
    const auto [slo, shi] = SpeedRange(p);
    t.speed = std::clamp(random.Between(slo, shi) + (random.Chance(0.15) ? 1 : 0), 1, 9);
    const double power = random.Normal(0, 1) + PositionPower(p) + 0.35 * skill;
    const double discipline = random.Normal(0, 1) + 0.3 * skill;
    const double contact = random.Normal(0, 1) + 0.3 * skill;
    t.homer = std::clamp(0.0305 + 0.0105 * power, 0.004, 0.072);
    t.k = std::clamp(0.224 + 0.017 * power - 0.034 * contact, 0.10, 0.36);
    t.walk = std::clamp(0.084 + 0.018 * discipline + 0.006 * power, 0.035, 0.17);
    t.babip = std::clamp(0.300 + 0.013 * contact + 0.004 * (t.speed - 4.5), 0.245, 0.36);
    t.doubleShare = std::clamp(0.234 + random.Normal(0, 0.025) + 0.008 * power, 0.15, 0.32);
    t.tripleShare = std::clamp(0.0025 + 0.0036 * t.speed + random.Normal(0, 0.004), 0.0, 0.06);
    t.errorFactor = random.Normal(1, 0.3, 0.35, 1.8);
    return t;
}

// Expected on-base plus slugging of a talent, for the batting order.
void ExpectedLine(const HitterTalent& t, double& obp, double& ops) {
    const double bip = 1 - t.k - t.walk - kHitByPitch - t.homer - kSacrifices;
    const double hbip = bip * t.babip;
    const double abShare = 1 - t.walk - kHitByPitch - kSacrifices;
    obp = (hbip + t.homer + t.walk + kHitByPitch) / (1 - kSacrifices);
    const double tb = hbip * (1 + t.doubleShare + 2 * t.tripleShare) + 4 * t.homer;
    ops = obp + tb / abShare;
}

void AddPosition(Batter& b, int code, int games) {
    if (games <= 0) return;
    for (auto& e : b.positions) {
        if (e.code == code) {
            e.games += games;
            return;
        }
        if (e.games == 0) {
            e = {games, code};
            return;
        }
    }
}

void SortPositions(Batter& b) {
    std::stable_sort(b.positions.begin(), b.positions.end(),
                     [](const PositionGames& x, const PositionGames& y) { return x.games > y.games; });
    b.cardPosition = b.positions[0].code;
}

// The counts of a hitter from his talent and plate appearances.
void HitterCounts(HitterDraft& d) {
    const HitterTalent& t = d.talent;
    d.bb = d.pa * t.walk;
    d.so = d.pa * t.k;
    d.hr = d.pa * t.homer;
    d.ab = d.pa * (1 - t.walk - kHitByPitch - kSacrifices);
    const double hbip = (d.ab - d.so - d.hr) * t.babip;
    d.doubles = hbip * t.doubleShare;
    d.triples = hbip * t.tripleShare;
    d.singles = hbip - d.doubles - d.triples;
}

HitterDraft MakeHitter(Random& random, NameMaker& names, int position, double skill, bool regular) {
    HitterDraft d;
    d.out.name = names.Next();
    d.out.hand = BattingHand(random, position);
    d.out.regular = regular;
    d.talent = DrawHitterTalent(random, position, skill);
    const double u = random.Uniform();
    if (u < 0.04) d.out.hbpCode = 'B';
    else if (u < 0.10) d.out.hbpCode = 'C';
    else if (u < 0.16) d.out.hbpCode = 'D';
    else if (u < 0.24) d.out.hbpCode = 'F';
    else if (u < 0.28) d.out.hbpCode = 'G';
    return d;
}

void BuildRegulars(Random& random, NameMaker& names, TeamDraft& td) {
    const bool dh = td.team.usesDH;
    std::vector<int> positions = {2, 3, 4, 5, 6, 7, 8, 9};
    if (dh) positions.push_back(10);
    for (int p : positions) {
        HitterDraft d = MakeHitter(random, names, p, 0.35 * td.offense + random.Normal(0, 0.9), true);
        Batter& b = d.out;
        if (p == 10) {
            AddPosition(b, 10, random.Between(108, 142));
            if (random.Chance(0.7)) AddPosition(b, random.Chance(0.6) ? 3 : 7, random.Between(5, 24));
        } else {
            AddPosition(b, p, p == 2 ? random.Between(112, 128) : random.Between(126, 155));
            if (random.Chance(0.35)) {
                const auto related = RelatedPositions(p);
                AddPosition(b, related[static_cast<size_t>(random.Between(0, static_cast<int>(related.size()) - 1))],
                            random.Between(3, 16));
            }
            if (dh && random.Chance(0.3)) AddPosition(b, 10, random.Between(2, 12));
        }
        SortPositions(b);
        int sum = 0;
        for (auto& e : b.positions) sum += e.games;
        b.games = std::min(162, sum + random.Between(0, 5));
        td.lineup.push_back(d);
    }

    // Batting order: the best hitter third, the most power fourth, speed and
    // on-base at the top, the rest by on-base plus slugging.
    std::vector<HitterDraft> pool = td.lineup, order(pool.size());
    auto take = [&](auto score) {
        size_t best = 0;
        for (size_t i = 1; i < pool.size(); ++i)
            if (score(pool[i]) > score(pool[best])) best = i;
        HitterDraft h = pool[best];
        pool.erase(pool.begin() + static_cast<long>(best));
        return h;
    };
    auto ops = [](const HitterDraft& h) {
        double obp, o;
        ExpectedLine(h.talent, obp, o);
        return o;
    };
    auto onBase = [](const HitterDraft& h) {
        double obp, o;
        ExpectedLine(h.talent, obp, o);
        return obp;
    };
    order[2] = take(ops);
    order[3] = take([](const HitterDraft& h) { return h.talent.homer; });
    order[0] = take([&](const HitterDraft& h) { return onBase(h) + 0.012 * h.talent.speed; });
    order[1] = take(onBase);
    for (size_t s = 4; s < order.size(); ++s) order[s] = take(ops);
    td.lineup = order;

    for (size_t s = 0; s < td.lineup.size(); ++s) {
        HitterDraft& d = td.lineup[s];
        d.slot = static_cast<int>(s) + 1;
        d.pa = d.out.games * (4.55 - 0.065 * static_cast<double>(s)) * 0.95;
    }
}

enum class BenchRole { Catcher, UtilityInfielder, Infielder, FourthOutfielder, Outfielder, CornerBat, DesignatedBat };

void BuildBench(Random& random, NameMaker& names, TeamDraft& td, int count) {
    std::vector<BenchRole> roles;
    if (td.team.usesDH) {
        roles = {BenchRole::Catcher, BenchRole::UtilityInfielder, BenchRole::FourthOutfielder, BenchRole::CornerBat,
                 BenchRole::Infielder};
    } else {
        // The first bench player becomes the designated hitter when the team
        // plays in a park that uses one, so he is a bat first.
        roles = {BenchRole::DesignatedBat, BenchRole::Catcher,  BenchRole::UtilityInfielder,
                 BenchRole::FourthOutfielder, BenchRole::Infielder, BenchRole::Outfielder};
    }
    roles.resize(static_cast<size_t>(count));
    for (BenchRole role : roles) {
        int main = 3;
        switch (role) {
            case BenchRole::Catcher: main = 2; break;
            case BenchRole::UtilityInfielder: main = 6; break;
            case BenchRole::Infielder: main = 5; break;
            case BenchRole::FourthOutfielder: main = 8; break;
            case BenchRole::Outfielder: main = 9; break;
            default: main = 3; break;
        }
        const double skill = (role == BenchRole::DesignatedBat ? -0.2 : -0.75) + 0.3 * td.offense;
        HitterDraft d = MakeHitter(random, names, main, skill + random.Normal(0, 0.8), false);
        Batter& b = d.out;
        double paPerGame = 2.4;
        switch (role) {
            case BenchRole::Catcher:
                AddPosition(b, 2, random.Between(38, 62));
                if (random.Chance(0.4)) AddPosition(b, 3, random.Between(1, 6));
                paPerGame = 3.0;
                break;
            case BenchRole::UtilityInfielder:
                AddPosition(b, 4, random.Between(20, 45));
                AddPosition(b, 6, random.Between(15, 40));
                AddPosition(b, 5, random.Between(10, 30));
                break;
            case BenchRole::Infielder:
                AddPosition(b, 5, random.Between(20, 45));
                AddPosition(b, 3, random.Between(10, 30));
                AddPosition(b, 4, random.Between(5, 20));
                break;
            case BenchRole::FourthOutfielder:
                AddPosition(b, 8, random.Between(20, 45));
                AddPosition(b, 7, random.Between(20, 45));
                AddPosition(b, 9, random.Between(15, 40));
                break;
            case BenchRole::Outfielder:
                AddPosition(b, 9, random.Between(20, 40));
                AddPosition(b, 7, random.Between(15, 35));
                break;
            case BenchRole::CornerBat:
                AddPosition(b, 3, random.Between(20, 45));
                AddPosition(b, 7, random.Between(15, 35));
                AddPosition(b, 9, random.Between(5, 25));
                break;
            case BenchRole::DesignatedBat:
                AddPosition(b, 3, random.Between(30, 55));
                AddPosition(b, 7, random.Between(20, 40));
                AddPosition(b, 10, random.Between(5, 10));
                paPerGame = 2.6;
                break;
        }
        SortPositions(b);
        int sum = 0;
        for (auto& e : b.positions) sum += e.games;
        b.games = std::min(162, sum + random.Between(6, 24));
        d.pa = b.games * paPerGame;  // a weight until the team's total is known
        td.bench.push_back(d);
    }
}

// A bench partner of the opposite hand for a left-handed regular: the two
// carry the same platoon tag.
void TagPlatoons(TeamDraft& td) {
    const std::array<char, 2> tags = {'*', 'X'};
    size_t used = 0;
    for (auto& reg : td.lineup) {
        if (used == tags.size()) break;
        const int p = reg.out.cardPosition;
        if (reg.out.hand != 'L' || p == 2 || p == 6 || p == 10) continue;
        for (auto& sub : td.bench) {
            if (sub.out.hand != 'R' || sub.out.platoonTag != ' ') continue;
            const bool fits = std::any_of(sub.out.positions.begin(), sub.out.positions.end(),
                                          [&](const PositionGames& e) { return e.code == p && e.games > 0; });
            if (!fits) continue;
            reg.out.platoonTag = sub.out.platoonTag = tags[used++];
            break;
        }
    }
}

// ---- pitchers ------------------------------------------------------------

void DrawPitcherRates(Random& random, PitcherDraft& d, double quality, bool reliever, bool noDH) {
    const double stuff = random.Normal(0, 1) + 0.35 * quality;
    const double control = random.Normal(0, 1) + 0.3 * quality;
    const double homers = random.Normal(0, 1) + 0.3 * quality;
    d.k = std::clamp(0.220 + 0.034 * stuff + (reliever ? 0.022 : 0) + (noDH ? 0.008 : 0), 0.13, 0.38);
    d.walk = std::clamp(0.082 - 0.013 * control + (reliever ? 0.006 : 0), 0.045, 0.13);
    d.homer = std::clamp(0.031 - 0.005 * homers - (reliever ? 0.002 : 0) - (noDH ? 0.0015 : 0), 0.014, 0.05);
    d.babip = std::clamp(0.297 - 0.004 * stuff + random.Normal(0, 0.010), 0.262, 0.33);
    d.doubleShare = random.Normal(0.232, 0.02, 0.17, 0.30);
    d.tripleShare = random.Normal(0.020, 0.006, 0.004, 0.04);
}

void PitcherCounts(PitcherDraft& d) {
    Pitcher& p = d.out;
    const double bipShare = 1 - d.k - d.walk - kHitByPitch - d.homer;
    const double hitShare = d.homer + bipShare * d.babip;
    const double outShare = 1 - hitShare - d.walk - kHitByPitch + kBaseOuts;
    const double pa = 3.0 * p.ip / outShare;
    p.h = Rounded(pa * hitShare);
    p.hr = Rounded(pa * d.homer);
    p.bb = Rounded(pa * d.walk);
    p.so = Rounded(pa * d.k);
    const double hbip = p.h - p.hr;
    p.doubles = Rounded(hbip * d.doubleShare);
    p.triples = Rounded(hbip * d.tripleShare);
    d.abAgainst = pa * (1 - kHitByPitch - kSacrifices) - p.bb;
    d.runValue = BaseRuns(d.abAgainst, p.h, p.doubles, p.triples, p.hr, p.bb, pa * kHitByPitch);
}

char GradeOf(double average) {
    if (average >= 0.225) return 'A';
    if (average >= 0.175) return 'B';
    if (average >= 0.125) return 'C';
    if (average >= 0.075) return 'D';
    return 'E';
}

void PitcherBatting(Random& random, Pitcher& p, bool noDH) {
    const double average = random.Normal(noDH ? 0.125 : 0.10, 0.045, 0.02, 0.27);
    p.battingGrade = GradeOf(average);
    if (p.hand == 'R' && random.Chance(0.08)) p.hand = 'r';
    else if (p.hand == 'L' && random.Chance(0.04)) p.hand = 'l';
    if (!noDH) return;
    p.batAB = p.starts > 0 ? Rounded(p.starts * random.Normal(1.85, 0.15, 1.4, 2.3))
                           : (random.Chance(0.45) ? random.Between(1, 4) : 0);
    if (p.batAB == 0) return;
    p.batH = Rounded(p.batAB * average);
    p.batHR = p.batH >= 4 && random.Chance(0.2) ? 1 : 0;
    p.batBB = Rounded(p.batAB * random.Normal(0.04, 0.02, 0.0, 0.1));
    p.batSO = std::min(p.batAB - p.batH, Rounded(p.batAB * random.Normal(0.40, 0.07, 0.2, 0.6)));
}

void BuildStaff(Random& random, NameMaker& names, TeamDraft& td) {
    const bool noDH = !td.team.usesDH;
    const int staffSize = random.Between(13, 14);
    std::vector<PitcherRole> roles(5, PitcherRole::Starter);
    roles.push_back(PitcherRole::Closer);
    roles.push_back(PitcherRole::Setup);
    roles.push_back(PitcherRole::Setup);
    for (int i = 0; i < 4; ++i) roles.push_back(PitcherRole::Middle);
    while (static_cast<int>(roles.size()) < staffSize) roles.push_back(PitcherRole::Long);

    for (PitcherRole role : roles) {
        PitcherDraft d;
        d.out.name = names.Next();
        d.out.role = role;
        d.out.hand = random.Chance(0.29) ? 'L' : 'R';
        const double quality = 0.35 * td.pitching + random.Normal(0, 0.9) + (role == PitcherRole::Closer ? 0.6 : 0) +
                               (role == PitcherRole::Long ? -0.4 : 0);
        DrawPitcherRates(random, d, quality, role != PitcherRole::Starter, noDH);
        td.staff.push_back(d);
    }

    // Games started: the rotation takes nearly all of them, the long men the rest.
    const std::array<int, 5> base = {33, 32, 31, 30, 28};
    std::vector<int> starters, longMen;
    int started = 0;
    for (size_t i = 0; i < td.staff.size(); ++i) {
        if (td.staff[i].out.role == PitcherRole::Starter) {
            td.staff[i].out.starts = base[starters.size()] - random.Between(0, static_cast<int>(starters.size()));
            started += td.staff[i].out.starts;
            starters.push_back(static_cast<int>(i));
        } else if (td.staff[i].out.role == PitcherRole::Long) {
            longMen.push_back(static_cast<int>(i));
        }
    }
    int rest = 162 - started;
    for (size_t j = 0; j < longMen.size(); ++j) {
        const int share = j + 1 == longMen.size() ? rest : rest / 2;
        const int given = std::min(share, 9);
        td.staff[static_cast<size_t>(longMen[j])].out.starts = given;
        rest -= given;
    }
    for (size_t j = 0; rest > 0; j = (j + 1) % starters.size(), --rest) ++td.staff[static_cast<size_t>(starters[j])].out.starts;

    // Innings: the starters by their starts, the bullpen the rest of the
    // team's innings, each reliever within 40..80.
    const int teamInnings = Rounded(random.Normal(1441, 8, 1422, 1460));
    int starterInnings = 0;
    for (int i : starters) {
        Pitcher& p = td.staff[static_cast<size_t>(i)].out;
        const double perStart = random.Normal(5.75 + 0.1 * td.pitching, 0.3, 5.1, 6.5);
        p.ip = std::clamp(Rounded(p.starts * perStart), 150, 210);
        starterInnings += p.ip;
    }
    std::vector<int> relievers;
    std::vector<double> weights;
    for (size_t i = 0; i < td.staff.size(); ++i) {
        const PitcherRole r = td.staff[i].out.role;
        if (r == PitcherRole::Starter) continue;
        relievers.push_back(static_cast<int>(i));
        const double w = r == PitcherRole::Long ? 74 : r == PitcherRole::Middle ? 57 : 66;
        weights.push_back(w + random.Normal(0, 6));
    }
    const int lo = 40 * static_cast<int>(relievers.size()), hi = 80 * static_cast<int>(relievers.size());
    int reliefInnings = teamInnings - starterInnings;
    // Move innings between rotation and bullpen when the bullpen cannot take them.
    for (size_t j = 0, guard = 0; (reliefInnings > hi - 4 || reliefInnings < lo + 4) && guard < 2000;
         j = (j + 1) % starters.size(), ++guard) {
        Pitcher& p = td.staff[static_cast<size_t>(starters[j])].out;
        if (reliefInnings > hi - 4 && p.ip < 210) ++p.ip, --reliefInnings;
        else if (reliefInnings < lo + 4 && p.ip > 150) --p.ip, ++reliefInnings;
    }
    std::vector<int> parts = Apportion(reliefInnings, weights);
    // Clamp to 40..80 and pass what was cut to the others.
    for (int pass = 0; pass < 20; ++pass) {
        int excess = 0;
        for (int& x : parts) {
            if (x > 80) excess += x - 80, x = 80;
            if (x < 40) excess -= 40 - x, x = 40;
        }
        if (excess == 0) break;
        for (size_t j = 0; excess != 0; j = (j + 1) % parts.size()) {
            if (excess > 0 && parts[j] < 80) ++parts[j], --excess;
            else if (excess < 0 && parts[j] > 40) --parts[j], ++excess;
        }
    }
    for (size_t j = 0; j < relievers.size(); ++j) td.staff[static_cast<size_t>(relievers[j])].out.ip = parts[j];

    for (auto& d : td.staff) {
        Pitcher& p = d.out;
        switch (p.role) {
            case PitcherRole::Starter: p.games = p.starts + (random.Chance(0.2) ? 1 : 0); break;
            case PitcherRole::Closer: p.games = std::clamp(Rounded(p.ip * random.Normal(0.98, 0.05)), 45, 75); break;
            case PitcherRole::Setup: p.games = std::clamp(Rounded(p.ip * random.Normal(1.02, 0.06)), 45, 78); break;
            case PitcherRole::Middle: p.games = std::clamp(Rounded(p.ip / random.Normal(1.15, 0.1, 0.9, 1.5)), 32, 75); break;
            case PitcherRole::Long:
                p.games = p.starts + std::max(15, Rounded((p.ip - p.starts * 4.6) / random.Normal(1.7, 0.2, 1.3, 2.2)));
                break;
        }
        PitcherCounts(d);
        PitcherBatting(random, p, noDH);
    }
}

// ---- the league ----------------------------------------------------------

TeamDraft BuildTeam(Random& random, NameMaker& names, const TeamSeed& seed) {
    TeamDraft td;
    Team& t = td.team;
    t.league = seed.league;
    t.division = seed.division;
    t.nickname = seed.nickname;
    t.fileBase = std::to_string(SeasonYear % 100) + std::string(1, seed.league) + seed.abbreviation;
    t.usesDH = seed.league == 'A';
    t.color = seed.color;
    td.offense = random.Normal(0, 1, -2.2, 2.2);
    td.pitching = random.Normal(0, 1, -2.2, 2.2);
    names.NewTeam();

    BuildStaff(random, names, td);
    BuildRegulars(random, names, td);
    const int staffSize = static_cast<int>(td.staff.size());
    const int regulars = static_cast<int>(td.lineup.size());
    // 25 to 28 players, the pitchers' batting row not counted.
    const int benchSize =
        std::clamp(random.Between(25, 28) - regulars - staffSize, t.usesDH ? 4 : 5, t.usesDH ? 5 : 6);
    BuildBench(random, names, td, benchSize);

    // Playing time: the bench gets what the regulars and the pitchers leave
    // of the team's plate appearances.
    double pitcherPA = 0;
    if (!t.usesDH)
        for (auto& p : td.staff) pitcherPA += p.out.batAB * 1.12 + p.out.batBB;
    double regularPA = 0;
    for (auto& d : td.lineup) regularPA += d.pa;
    const double teamPA = random.Normal(6130 + 55 * td.offense, 25);
    double benchWeight = 0;
    for (auto& d : td.bench) benchWeight += d.pa;
    const double benchPA = std::max(teamPA - regularPA - pitcherPA, 70.0 * static_cast<double>(td.bench.size()));
    for (auto& d : td.bench) d.pa = benchPA * d.pa / benchWeight;
    for (auto& d : td.lineup) HitterCounts(d);
    for (auto& d : td.bench) HitterCounts(d);
    TagPlatoons(td);
    return td;
}

// The pitchers' batting row of a team without the designated hitter: the
// staff's own batting lines added together.
Batter PitcherRow(const TeamDraft& td) {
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
    double pAB = 0, pH = 0, p2 = 0, p3 = 0, pHR = 0, pBB = 0, pSO = 0;
    for (auto& td : teams)
        for (auto& d : td.staff) {
            pAB += d.abAgainst;
            pH += d.out.h, p2 += d.out.doubles, p3 += d.out.triples, pHR += d.out.hr;
            pBB += d.out.bb, pSO += d.out.so;
        }
    for (auto& td : teams) {
        if (!td.hasPitcherRow) continue;
        const Batter& r = td.pitcherRow;
        pAB -= r.ab, pH -= r.h, p2 -= r.doubles, p3 -= r.triples, pHR -= r.hr, pBB -= r.bb, pSO -= r.so;
    }
    double bAB = 0, b1 = 0, b2 = 0, b3 = 0, bHR = 0, bBB = 0, bSO = 0;
    auto each = [&](auto fn) {
        for (auto& td : teams) {
            for (auto& d : td.lineup) fn(d);
            for (auto& d : td.bench) fn(d);
        }
    };
    each([&](HitterDraft& d) {
        bAB += d.ab, b1 += d.singles, b2 += d.doubles, b3 += d.triples, bHR += d.hr, bBB += d.bb, bSO += d.so;
    });
    const double fAB = pAB / bAB, f1 = (pH - p2 - p3 - pHR) / b1, f2 = p2 / b2, f3 = p3 / b3, fHR = pHR / bHR,
                 fBB = pBB / bBB, fSO = pSO / bSO;
    each([&](HitterDraft& d) {
        d.ab *= fAB, d.singles *= f1, d.doubles *= f2, d.triples *= f3, d.hr *= fHR, d.bb *= fBB, d.so *= fSO;
        // Regulars keep an everyday player's at-bats.
        if (d.out.regular) {
            const double target = std::clamp(d.ab, 452.0, 648.0);
            const double c = target / d.ab;
            d.ab *= c, d.singles *= c, d.doubles *= c, d.triples *= c, d.hr *= c, d.bb *= c, d.so *= c;
        }
        Batter& b = d.out;
        b.ab = Rounded(d.ab);
        b.doubles = Rounded(d.doubles);
        b.triples = Rounded(d.triples);
        b.hr = Rounded(d.hr);
        b.h = Rounded(d.singles) + b.doubles + b.triples + b.hr;
        b.bb = Rounded(d.bb);
        b.so = std::min(Rounded(d.so), b.ab - b.h);
    });
}

// Steals, errors and runs batted in, once the counts are fixed.
void FinishHitters(Random& random, TeamDraft& td) {
    std::vector<Batter*> all;
    std::vector<double> rbiWeights;
    double ab = 0, h = 0, d2 = 0, d3 = 0, hr = 0, bb = 0, pa = 0;
    auto finish = [&](HitterDraft& d) {
        Batter& b = d.out;
        const int speed = d.talent.speed;
        const double onFirst = (b.h - b.doubles - b.triples - b.hr) + b.bb + d.pa * kHitByPitch;
        const double attempts = onFirst * 0.0115 * std::pow(speed, 1.5) * random.Normal(1, 0.25, 0.3, 1.8);
        const double success = random.Normal(0.655 + 0.026 * speed, 0.05, 0.5, 0.93);
        b.sb = Rounded(attempts * success);
        b.cs = Rounded(attempts - attempts * success);
        double errors = 0;
        for (auto& e : b.positions) errors += kErrorsPerGame[static_cast<size_t>(e.code)] * e.games;
        b.errors = Rounded(errors * d.talent.errorFactor);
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
    const std::vector<int> rbi = Apportion(Rounded(0.955 * td.team.runsScored) - pitcherRbi, rbiWeights);
    for (size_t i = 0; i < all.size(); ++i) all[i]->rbi = rbi[i];
}

// Earned-run averages from the runs each pitcher's line is worth.
void FinishRuns(Random& random, TeamDraft& td, double& earnedRuns) {
    double ab = 0, h = 0, d2 = 0, d3 = 0, hr = 0, bb = 0, ip = 0;
    std::vector<double> weights;
    for (auto& d : td.staff) {
        ab += d.abAgainst, h += d.out.h, d2 += d.out.doubles, d3 += d.out.triples, hr += d.out.hr, bb += d.out.bb;
        ip += d.out.ip;
        const double spread = d.out.role == PitcherRole::Starter ? 0.06 : 0.16;
        weights.push_back(d.runValue * random.Normal(1, spread, 0.55, 1.6));
    }
    const double pa = ab + bb + ip * 3 * (kHitByPitch + kSacrifices);
    td.team.runsAllowed = Rounded(BaseRuns(ab, h, d2, d3, hr, bb, pa * kHitByPitch));
    const double teamEarned = 0.915 * td.team.runsAllowed;
    const double sum = std::accumulate(weights.begin(), weights.end(), 0.0);
    for (size_t i = 0; i < td.staff.size(); ++i) {
        Pitcher& p = td.staff[i].out;
        const double er = teamEarned * weights[i] / sum;
        p.eraX100 = std::min(999, Rounded(900.0 * er / p.ip));
        earnedRuns += er;
    }
}

// Wins, losses and saves of a staff, adding up to the team's record.
void FinishDecisions(Random& random, TeamDraft& td) {
    const Team& t = td.team;
    double teamEra = 0, ip = 0;
    for (auto& d : td.staff) teamEra += d.out.eraX100 * d.out.ip, ip += d.out.ip;
    teamEra /= ip;
    std::vector<double> winWeights, lossWeights, saveWeights;
    for (auto& d : td.staff) {
        const Pitcher& p = d.out;
        const double relief = p.games - p.starts;
        const double leverage = p.role == PitcherRole::Closer || p.role == PitcherRole::Setup ? 0.12 : 0.08;
        const double decisions = p.starts * 0.64 + relief * leverage;
        const double wpct = static_cast<double>(t.wins) / 162.0;
        const double share = std::clamp(wpct + 0.3 * (teamEra - p.eraX100) / teamEra + random.Normal(0, 0.05), 0.15, 0.85);
        winWeights.push_back(decisions * share);
        lossWeights.push_back(decisions * (1 - share));
        double save = 0;
        if (p.role == PitcherRole::Closer) save = 75;
        else if (p.role == PitcherRole::Setup) save = 9;
        else if (p.role == PitcherRole::Middle) save = 1.5;
        saveWeights.push_back(save * random.Normal(1, 0.2, 0.4, 1.6));
    }
    const std::vector<int> wins = Apportion(t.wins, winWeights), losses = Apportion(t.losses, lossWeights);
    const int teamSaves = std::clamp(Rounded(0.47 * t.wins + random.Normal(0, 3)), 28, 60);
    const std::vector<int> saves = Apportion(teamSaves, saveWeights);
    for (size_t i = 0; i < td.staff.size(); ++i) {
        Pitcher& p = td.staff[i].out;
        p.wins = wins[i];
        p.losses = losses[i];
        p.saves = std::min(saves[i], p.games - p.starts);
    }
}

// Each team's record from its runs, the league's wins made equal to its losses.
void FinishStandings(std::vector<TeamDraft>& teams) {
    std::vector<double> expected;
    for (auto& td : teams) {
        const double rs = std::pow(td.team.runsScored, 1.83), ra = std::pow(td.team.runsAllowed, 1.83);
        expected.push_back(std::clamp(162.0 * rs / (rs + ra), 58.0, 104.0));
    }
    const std::vector<int> wins = Apportion(81 * static_cast<int>(teams.size()), expected);
    for (size_t i = 0; i < teams.size(); ++i) {
        teams[i].team.wins = wins[i];
        teams[i].team.losses = 162 - wins[i];
    }
}

void ParkEffects(Random& random, std::vector<TeamDraft>& teams) {
    std::vector<int> parks;
    for (size_t i = 0; i < teams.size(); ++i) parks.push_back(Rounded(random.Normal(100, 3.5, 91, 110)));
    const int shift = Rounded(std::accumulate(parks.begin(), parks.end(), 0.0) / static_cast<double>(parks.size()) - 100);
    for (size_t i = 0; i < teams.size(); ++i) {
        teams[i].team.parkBat = parks[i] - shift;
        teams[i].team.parkPitch = teams[i].team.parkBat + Rounded(random.Normal(0, 1.2, -3, 3));
    }
}

}  // namespace

std::vector<League> BuildLeagues(uint32_t seed) {
    Random random(seed);
    NameMaker names(random);
    std::vector<League> leagues;
    for (char letter : {'A', 'N'}) {
        League league;
        league.letter = letter;
        std::vector<TeamDraft> drafts;
        for (const TeamSeed& s : kTeams)
            if (s.league == letter) drafts.push_back(BuildTeam(random, names, s));

        for (auto& td : drafts)
            if (!td.team.usesDH) td.hasPitcherRow = true, td.pitcherRow = PitcherRow(td);
        ScaleHitters(drafts);
        double earned = 0, innings = 0;
        for (auto& td : drafts) {
            FinishHitters(random, td);
            for (auto& d : td.lineup) td.team.lineup.push_back(d.out);
            if (td.hasPitcherRow) td.team.lineup.push_back(td.pitcherRow);
            for (auto& d : td.bench) td.team.bench.push_back(d.out);
            FinishRuns(random, td, earned);
            for (auto& d : td.staff) innings += d.out.ip;
        }
        FinishStandings(drafts);
        ParkEffects(random, drafts);
        for (auto& td : drafts) {
            FinishDecisions(random, td);
            for (auto& d : td.staff) td.team.staff.push_back(d.out);
            league.teams.push_back(td.team);
        }
        league.era = 9.0 * earned / innings;
        for (const Team& t : league.teams) {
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

Totals PitchingTotals(const Team& team) {
    Totals t;
    for (const Pitcher& p : team.staff) {
        t.ip += p.ip, t.h += p.h, t.doubles += p.doubles, t.triples += p.triples, t.hr += p.hr, t.bb += p.bb;
        t.so += p.so;
    }
    return t;
}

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

int PlayerCount(const Team& team) {
    int n = static_cast<int>(team.staff.size() + team.bench.size());
    for (const Batter& b : team.lineup)
        if (!b.pitcherRow) ++n;
    return n;
}

}  // namespace leaguegen
