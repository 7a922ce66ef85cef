// The pitching staff of a team: five starters, a closer, set-up men, middle
// and long relievers, with starts and innings that fill a 162-game season;
// a full-season staff adds the depth arms who came up for a few games.
#include <algorithm>
#include <array>
#include <numeric>

#include "tools/league_gen/drafts.h"

namespace leaguegen {

namespace {

// Three independent skill draws, each shifted by quality, set the rates per batter faced, so a
// good pitcher leans toward more strikeouts, fewer walks and fewer homers without being good at
// all three. Changing the number of draws here shifts the random sequence for everything generated
// later from the same seed.
void DrawPitcherRates(Random& random, PitcherDraft& d, double quality, bool reliever, bool noDH) {
    const double stuff = random.Normal(0, 1) + 0.35 * quality;
    const double control = random.Normal(0, 1) + 0.3 * quality;
    const double homers = random.Normal(0, 1) + 0.3 * quality;
    // A starter with stuff 1 in a league without the DH gets 0.220 + 0.034 + 0.008 = 0.262
    // strikeouts per batter; the clamp catches extreme draws.
    d.k = std::clamp(0.220 + 0.034 * stuff + (reliever ? 0.022 : 0) + (noDH ? 0.008 : 0), 0.13, 0.38);
    d.walk = std::clamp(0.082 - 0.013 * control + (reliever ? 0.006 : 0), 0.045, 0.13);
    d.homer = std::clamp(0.031 - 0.005 * homers - (reliever ? 0.002 : 0) - (noDH ? 0.0015 : 0), 0.014, 0.05);
    d.babip = std::clamp(0.297 - 0.004 * stuff + random.Normal(0, 0.010), 0.262, 0.33);
    d.doubleShare = random.Normal(0.232, 0.02, 0.17, 0.30);
    d.tripleShare = random.Normal(0.020, 0.006, 0.004, 0.04);
}

// Turns the rates into season totals, so d.out.ip and the drawn rates must be set before the call.
void PitcherCounts(PitcherDraft& d) {
    Pitcher& p = d.out;
    const double bipShare = 1 - d.k - d.walk - kHitByPitch - d.homer;
    const double hitShare = d.homer + bipShare * d.babip;
    const double outShare = 1 - hitShare - d.walk - kHitByPitch + kBaseOuts;
    // Innings fix the outs, and the outs fix the batters faced: 180 innings are 540 outs, which at
    // 0.7 outs per batter means about 771 batters.
    const double pa = 3.0 * p.ip / outShare;
    p.h = Rounded(pa * hitShare);
    p.hr = Rounded(pa * d.homer);
    p.bb = Rounded(pa * d.walk);
    p.so = Rounded(pa * d.k);
    // The double and triple shares apply to hits other than homers.
    const double hbip = p.h - p.hr;
    p.doubles = Rounded(hbip * d.doubleShare);
    p.triples = Rounded(hbip * d.tripleShare);
    d.abAgainst = pa * (1 - kHitByPitch - kSacrifices) - p.bb;
    d.runValue = BaseRuns(d.abAgainst, p.h, p.doubles, p.triples, p.hr, p.bb, pa * kHitByPitch);
}

// The limits lie halfway between steps of 0.050, so 0.180 is nearest to 0.200 and earns a B.
char GradeOf(double average) {
    if (average >= 0.225) return 'A';
    if (average >= 0.175) return 'B';
    if (average >= 0.125) return 'C';
    if (average >= 0.075) return 'D';
    return 'E';
}

// Reads p.starts and p.hand, so both must be set first. The grade is drawn for every pitcher, the
// batting counts only without the DH.
void PitcherBatting(Random& random, Pitcher& p, bool noDH) {
    const double average = random.Normal(noDH ? 0.125 : 0.10, 0.045, 0.02, 0.27);
    p.battingGrade = GradeOf(average);
    // Lower case marks a minority of each hand. The tests run left to right, so a pitcher marked
    // 'L' or 'R' uses exactly one random draw here.
    if (p.hand == 'R' && random.Chance(0.08))
        p.hand = 'r';
    else if (p.hand == 'L' && random.Chance(0.04))
        p.hand = 'l';
    if (!noDH) return;
    // Anyone with a start bats by his starts, 32 of them giving about 59 at-bats; a man without
    // starts gets 1 to 4 at-bats in 45 percent of cases, otherwise none.
    p.batAB = p.starts > 0 ? Rounded(p.starts * random.Normal(1.85, 0.15, 1.4, 2.3))
                           : (random.Chance(0.45) ? random.Between(1, 4) : 0);
    if (p.batAB == 0) return;
    p.batH = Rounded(p.batAB * average);
    p.batHR = p.batH >= 4 && random.Chance(0.2) ? 1 : 0;
    p.batBB = Rounded(p.batAB * random.Normal(0.04, 0.02, 0.0, 0.1));
    // Strikeouts cannot exceed the at-bats that were not hits: 10 at-bats with 3 hits allow at
    // most 7.
    p.batSO = std::min(p.batAB - p.batH, Rounded(p.batAB * random.Normal(0.40, 0.07, 0.2, 0.6)));
}

}  // namespace

// Works in stages that depend on each other: roles and rates, then starts, then innings from the
// starts, then games and counts from both. The stages find their men by index into td.staff, so
// its order must not change in between.
void BuildStaff(Random& random, NameMaker& names, TeamDraft& td) {
    const bool noDH = !td.team.usesDH;
    // The fixed roles make twelve men, which leaves one or two long men.
    const int staffSize = random.Between(13, 14);
    std::vector<PitcherRole> roles(5, PitcherRole::Starter);
    roles.push_back(PitcherRole::Closer);
    roles.push_back(PitcherRole::Setup);
    roles.push_back(PitcherRole::Setup);
    for (int i = 0; i < 4; ++i) roles.push_back(PitcherRole::Middle);
    while (static_cast<int>(roles.size()) < staffSize) roles.push_back(PitcherRole::Long);
    if (td.fullSeason) roles.resize(roles.size() + static_cast<size_t>(random.Between(4, 10)), PitcherRole::Depth);

    for (PitcherRole role : roles) {
        PitcherDraft d;
        d.out.name = names.Next();
        d.out.role = role;
        d.out.hand = random.Chance(0.29) ? 'L' : 'R';
        const double quality = 0.7 * td.pitching + random.Normal(0, 0.9) + (role == PitcherRole::Closer ? 0.6 : 0) +
                               (role == PitcherRole::Long ? -0.4 : 0) + (role == PitcherRole::Depth ? -0.8 : 0);
        // Long men and depth arms get the reliever's rates even if they start games later.
        DrawPitcherRates(random, d, quality, role != PitcherRole::Starter, noDH);
        td.staff.push_back(d);
    }

    // Games started: the rotation takes nearly all of them, the long men the rest.
    const std::array<int, 5> base = {33, 32, 31, 30, 28};
    std::vector<int> starters, longMen;
    int started = 0;
    for (size_t i = 0; i < td.staff.size(); ++i) {
        if (td.staff[i].out.role == PitcherRole::Starter) {
            // The index into base is the number of starters seen so far, so there may be no more
            // than five. The first always gets 33, the fifth 24 to 28, and the five together 144
            // to 154.
            td.staff[i].out.starts = base[starters.size()] - random.Between(0, static_cast<int>(starters.size()));
            started += td.staff[i].out.starts;
            starters.push_back(static_cast<int>(i));
        } else if (td.staff[i].out.role == PitcherRole::Long) {
            longMen.push_back(static_cast<int>(i));
        }
    }
    int rest = 162 - started;
    for (size_t j = 0; j < longMen.size(); ++j) {
        // The last long man is offered all that is left, one before him half: 17 starts split into
        // 8 and 9. With a single long man the cap of 9 can leave some over.
        const int share = j + 1 == longMen.size() ? rest : rest / 2;
        const int given = std::min(share, 9);
        td.staff[static_cast<size_t>(longMen[j])].out.starts = given;
        rest -= given;
    }
    // Leftover starts go round the rotation one at a time, which brings the team to exactly 162.
    for (size_t j = 0; rest > 0; j = (j + 1) % starters.size(), --rest)
        ++td.staff[static_cast<size_t>(starters[j])].out.starts;
    // A depth arm's spot starts come from the starter with the most.
    for (auto& d : td.staff) {
        if (d.out.role != PitcherRole::Depth) continue;
        for (int k = random.Between(0, 3); k > 0; --k) {
            auto most = std::max_element(starters.begin(), starters.end(), [&](int a, int b) {
                return td.staff[static_cast<size_t>(a)].out.starts < td.staff[static_cast<size_t>(b)].out.starts;
            });
            // Each start given is also taken away, so the total stays at 162.
            --td.staff[static_cast<size_t>(*most)].out.starts;
            ++d.out.starts;
        }
    }

    // Innings: the starters by their starts, the bullpen the rest of the
    // team's innings, each reliever within 40..80 and each depth arm within
    // five innings a start (at least three) and 45. A full-season rotation
    // gives up starts to the depth arms, so its floor is lower.
    const int teamInnings = Rounded(random.Normal(1441, 8, 1422, 1460));
    const int starterLeast = td.fullSeason ? 120 : 150, starterMost = 210;
    int starterInnings = 0;
    for (int i : starters) {
        Pitcher& p = td.staff[static_cast<size_t>(i)].out;
        const double perStart = random.Normal(5.75 + 0.1 * td.pitching, 0.3, 5.1, 6.5);
        // The floor can lift a man with few starts: 24 starts at 5.1 innings make 122, raised to
        // 150 on a regular staff.
        p.ip = std::clamp(Rounded(p.starts * perStart), starterLeast, starterMost);
        starterInnings += p.ip;
    }
    // These lists run in parallel: entry j of least, most, weights and later parts belongs to the
    // man at td.staff[relievers[j]].
    std::vector<int> relievers, least, most;
    std::vector<double> weights;
    for (size_t i = 0; i < td.staff.size(); ++i) {
        const Pitcher& p = td.staff[i].out;
        if (p.role == PitcherRole::Starter) continue;
        relievers.push_back(static_cast<int>(i));
        const bool depth = p.role == PitcherRole::Depth;
        least.push_back(depth ? std::max(3, 5 * p.starts) : 40);
        most.push_back(depth ? 45 : 80);
        const double w = depth ? 16 : p.role == PitcherRole::Long ? 74 : p.role == PitcherRole::Middle ? 57 : 66;
        weights.push_back(w + random.Normal(0, 6));
    }
    const int lo = std::accumulate(least.begin(), least.end(), 0), hi = std::accumulate(most.begin(), most.end(), 0);
    int reliefInnings = teamInnings - starterInnings;
    // Move innings between rotation and bullpen when the bullpen cannot take them.
    for (size_t j = 0, guard = 0; (reliefInnings > hi - 4 || reliefInnings < lo + 4) && guard < 2000;
         j = (j + 1) % starters.size(), ++guard) {
        Pitcher& p = td.staff[static_cast<size_t>(starters[j])].out;
        // The margin of 4 keeps the bullpen total strictly inside the sum of its bounds. Eight
        // relievers at 40 to 80 can hold 640, so 661 innings shrink to 636 and the rotation takes
        // 25 more.
        if (reliefInnings > hi - 4 && p.ip < starterMost)
            ++p.ip, --reliefInnings;
        else if (reliefInnings < lo + 4 && p.ip > starterLeast)
            --p.ip, ++reliefInnings;
    }
    std::vector<int> parts = Apportion(reliefInnings, weights);
    // Clamp to each man's bounds and pass what was cut to the others.
    for (int pass = 0; pass < 20; ++pass) {
        // Positive excess is innings still to hand out, negative is innings to take back. With
        // bounds of 40 and 80, parts of 84 and 37 give 4 - 3 = 1 to hand out.
        int excess = 0;
        for (size_t j = 0; j < parts.size(); ++j) {
            int& x = parts[j];
            if (x > most[j]) excess += x - most[j], x = most[j];
            if (x < least[j]) excess -= least[j] - x, x = least[j];
        }
        if (excess == 0) break;
        // Moves one inning per step and only within the bounds; the guard ends the loop when
        // nobody has room.
        for (size_t j = 0, guard = 0; excess != 0 && guard < 100 * parts.size(); j = (j + 1) % parts.size(), ++guard) {
            if (excess > 0 && parts[j] < most[j])
                ++parts[j], --excess;
            else if (excess < 0 && parts[j] > least[j])
                --parts[j], ++excess;
        }
    }
    for (size_t j = 0; j < relievers.size(); ++j) td.staff[static_cast<size_t>(relievers[j])].out.ip = parts[j];

    for (auto& d : td.staff) {
        Pitcher& p = d.out;
        switch (p.role) {
            case PitcherRole::Starter: p.games = p.starts + (random.Chance(0.2) ? 1 : 0); break;
            case PitcherRole::Closer: p.games = std::clamp(Rounded(p.ip * random.Normal(0.98, 0.05)), 45, 75); break;
            case PitcherRole::Setup: p.games = std::clamp(Rounded(p.ip * random.Normal(1.02, 0.06)), 45, 78); break;
            case PitcherRole::Middle:
                p.games = std::clamp(Rounded(p.ip / random.Normal(1.15, 0.1, 0.9, 1.5)), 32, 75);
                break;
            case PitcherRole::Long:
                // Starts are charged at 4.6 innings and the remainder becomes relief games: 80
                // innings with 5 starts leave 57, or about 34 relief games at 1.7 each, 39 in all.
                // The floor of 15 covers men whose starts use up nearly all their innings.
                p.games = p.starts + std::max(15, Rounded((p.ip - p.starts * 4.6) / random.Normal(1.7, 0.2, 1.3, 2.2)));
                break;
            case PitcherRole::Depth:
                p.games = p.starts + std::max(2, Rounded((p.ip - p.starts * 4.8) / random.Normal(1.2, 0.2, 0.8, 1.8)));
                break;
        }
        // Innings, starts and hand are final by now, as both calls need.
        PitcherCounts(d);
        PitcherBatting(random, p, noDH);
    }
}

}  // namespace leaguegen
