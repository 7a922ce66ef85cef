// The working records of the league builder, shared by its parts: a player
// is a draft until the league's totals are fixed, then his line is whole numbers.
#pragma once

#include <array>
#include <cmath>
#include <vector>

#include "tools/league_gen/league_model.h"
#include "tools/league_gen/names.h"
#include "tools/league_gen/random.h"

namespace leaguegen {

constexpr double kHitByPitch = 0.011;  // per plate appearance
constexpr double kSacrifices = 0.009;  // sacrifice flies and bunts per plate appearance
constexpr double kBaseOuts = 0.018;    // outs on the bases and double plays, per plate appearance
// Errors per game at each position code (a modern season's rates).
constexpr std::array<double, 11> kErrorsPerGame = {0, 0, 0.035, 0.030, 0.055, 0.085, 0.090, 0.020, 0.022, 0.024, 0};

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
    bool fullSeason = false;  // every man who played, not only the active roster
    double offense = 0, pitching = 0;
    std::vector<HitterDraft> lineup, bench;
    std::vector<PitcherDraft> staff;
    bool hasPitcherRow = false;
    Batter pitcherRow;  // the staff's batting, in the batting order without the designated hitter
};

// Whole-number rounding, halves to even.
inline int Rounded(double x) { return static_cast<int>(std::nearbyint(x)); }

// Splits a whole-number total in proportion to the weights; the remainders
// go to the largest fractions, so the parts add up to the total exactly.
std::vector<int> Apportion(int total, const std::vector<double>& weights);
// Base runs: the runs a line of events is worth.
double BaseRuns(double ab, double h, double d, double t, double hr, double bb, double hbp);

// Hitters: the everyday line-up in batting order, the bench, the platoon tags.
void BuildRegulars(Random& random, NameMaker& names, TeamDraft& td);
void BuildBench(Random& random, NameMaker& names, TeamDraft& td, int count);
void HitterCounts(HitterDraft& d);
void TagPlatoons(TeamDraft& td);

// Pitchers: roles, starts, innings and the season lines of the staff.
void BuildStaff(Random& random, NameMaker& names, TeamDraft& td);

}  // namespace leaguegen
