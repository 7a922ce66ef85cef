// The schedule of the large league. Fifteen teams a league means a bye in
// every round of a league's round robin; the two leagues' byes meet each
// other, so every round still has every team playing. A round is one series
// of the same length for every team, and a date holds fifteen games:
//   - the league's round robin twice in series of three, once at each park
//     (84 games, and two series of three against the other league);
//   - the division's round robin twice in series of four (32 games, and two
//     series of four against the other league);
//   - eight pairings with the other league, a two-game series at each park
//     (32 games): 162 games, 81 at home.
// The rounds are ordered so that the series lengths spread over the season
// and no two teams meet in consecutive series where it can be helped; the
// league rests on sixteen single days and three days in July.
#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <numeric>
#include <stdexcept>
#include <utility>

#include "tools/league_gen/league_folder.h"
#include "tools/league_gen/random.h"

namespace leaguegen {

namespace {

constexpr size_t kLineLength = 430;
constexpr int kSlots = 15;
constexpr int kNoTeam = -1;
constexpr int kSingleOffDays = 16;
constexpr int kBreakDays = 3;
constexpr int kOrderAttempts = 60;

struct Game {
    int visitor = 0, home = 0;
};
using Games = std::vector<Game>;

struct Round {
    int length = 0;
    Games games;
};

// One round of a round robin over an odd number of teams: its games and the
// team that rests.
struct Matching {
    Games games;
    int bye = kNoTeam;
};

Games Flipped(const Games& games) {
    Games out;
    for (const Game& g : games) out.push_back({g.home, g.visitor});
    return out;
}

// The circle method over the teams and one empty place: every pair meets
// once, and each team rests in one round.
std::vector<Matching> RoundRobin(const std::vector<int>& teams) {
    std::vector<int> ring = {kNoTeam};
    ring.insert(ring.end(), teams.begin(), teams.end());
    const size_t n = ring.size();
    std::vector<Matching> rounds;
    for (size_t r = 0; r + 1 < n; ++r) {
        std::vector<int> turn = {ring[0]};
        for (size_t i = 0; i + 1 < n; ++i) turn.push_back(ring[1 + (r + i) % (n - 1)]);
        Matching m;
        for (size_t i = 0; i < n / 2; ++i) {
            const int a = turn[i], b = turn[n - 1 - i];
            if (a == kNoTeam || b == kNoTeam) {
                m.bye = a == kNoTeam ? b : a;
                continue;
            }
            m.games.push_back((r + i) % 2 == 0 ? Game{a, b} : Game{b, a});
        }
        rounds.push_back(m);
    }
    return rounds;
}

// The standard shuffle's algorithm differs between libraries; this one does not.
template <class T>
void Shuffle(Random& random, std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i)
        std::swap(items[i - 1], items[static_cast<size_t>(random.Between(0, static_cast<int>(i) - 1))]);
}

std::vector<size_t> ShuffledIndices(Random& random, size_t n) {
    std::vector<size_t> order(n);
    std::iota(order.begin(), order.end(), size_t{0});
    Shuffle(random, order);
    return order;
}

// Round robins of the groups side by side, each group of league A beside the
// group of league N in the same place, in a shuffled order; the two groups'
// resting teams meet, at league A's park in the first pass and at league N's
// in the second, in which every home team of the groups' games is swapped.
void GroupRounds(Random& random, const std::vector<std::vector<int>>& groupsA,
                 const std::vector<std::vector<int>>& groupsN, int length, std::vector<Round>& rounds) {
    std::vector<std::vector<Matching>> a, n;
    for (const auto& g : groupsA) a.push_back(RoundRobin(g));
    for (const auto& g : groupsN) n.push_back(RoundRobin(g));
    for (int pass = 0; pass < 2; ++pass) {
        std::vector<std::vector<size_t>> orders;
        for (const auto& rr : n) orders.push_back(ShuffledIndices(random, rr.size()));
        for (size_t r = 0; r < a.front().size(); ++r) {
            Round round{length, {}};
            for (size_t g = 0; g < a.size(); ++g) {
                const Matching& ma = a[g][r];
                const Matching& mn = n[g][orders[g][r]];
                for (const Games& part : {ma.games, mn.games}) {
                    const Games games = pass == 0 ? part : Flipped(part);
                    round.games.insert(round.games.end(), games.begin(), games.end());
                }
                round.games.push_back(pass == 0 ? Game{mn.bye, ma.bye} : Game{ma.bye, mn.bye});
            }
            rounds.push_back(round);
        }
    }
}

std::vector<Round> BuildRounds(Random& random, const std::vector<int>& leagueA, const std::vector<int>& leagueN,
                               const std::vector<std::vector<int>>& divisionsA,
                               const std::vector<std::vector<int>>& divisionsN) {
    std::vector<Round> rounds;
    GroupRounds(random, {leagueA}, {leagueN}, 3, rounds);
    GroupRounds(random, divisionsA, divisionsN, 4, rounds);
    // Team i of league A meets team i + offset of league N, at each park.
    std::vector<size_t> offsets = ShuffledIndices(random, leagueN.size());
    offsets.resize(8);
    for (size_t offset : offsets) {
        Round round{2, {}};
        for (size_t i = 0; i < leagueA.size(); ++i)
            round.games.push_back({leagueN[(i + offset) % leagueN.size()], leagueA[i]});
        rounds.push_back(round);
        rounds.push_back({2, Flipped(round.games)});
    }
    return rounds;
}

// Greedy with random ties, best of several tries: each step takes a round of
// the length furthest behind its share, among them the one that least often
// repeats the last opponents or lengthens a long stretch at home or away.
std::vector<Round> OrderRounds(Random& random, const std::vector<Round>& rounds, int teamCount) {
    std::map<int, double> share;
    for (const Round& r : rounds) share[r.length] += 1.0 / static_cast<double>(rounds.size());
    std::vector<Round> best;
    int bestCost = -1;
    for (int attempt = 0; attempt < kOrderAttempts; ++attempt) {
        std::vector<Round> left = rounds;
        Shuffle(random, left);
        std::vector<int> lastOpponent(static_cast<size_t>(teamCount), kNoTeam);
        std::vector<int> streak(static_cast<size_t>(teamCount), 0);  // > 0 series at home in a row, < 0 away
        std::map<int, int> done;
        std::vector<Round> chosen;
        int cost = 0;
        auto penalty = [&](const Round& round) {
            int p = 0;
            for (const Game& g : round.games) {
                const int home = streak[static_cast<size_t>(g.home)], away = streak[static_cast<size_t>(g.visitor)];
                if (lastOpponent[static_cast<size_t>(g.visitor)] == g.home) p += 100;
                if (home >= 2) p += 3 * home;
                if (away <= -2) p += 3 * -away;
            }
            return p;
        };
        while (!left.empty()) {
            const double step = static_cast<double>(chosen.size() + 1);
            int want = 0;
            double behind = -1e9;
            for (const auto& [length, s] : share) {
                const bool available =
                    std::any_of(left.begin(), left.end(), [&](const Round& r) { return r.length == length; });
                const double b = s * step - done[length];
                if (available && b >= behind) want = length, behind = b;
            }
            std::vector<size_t> pool;
            int low = -1;
            for (size_t i = 0; i < left.size(); ++i) {
                if (left[i].length != want) continue;
                const int p = penalty(left[i]);
                if (low < 0 || p < low) pool.clear(), low = p;
                if (p == low) pool.push_back(i);
            }
            const size_t pick = pool[static_cast<size_t>(random.Between(0, static_cast<int>(pool.size()) - 1))];
            const Round round = left[pick];
            left.erase(left.begin() + static_cast<long>(pick));
            cost += low;
            ++done[round.length];
            for (const Game& g : round.games) {
                lastOpponent[static_cast<size_t>(g.visitor)] = g.home;
                lastOpponent[static_cast<size_t>(g.home)] = g.visitor;
                int& home = streak[static_cast<size_t>(g.home)];
                int& away = streak[static_cast<size_t>(g.visitor)];
                home = home > 0 ? home + 1 : 1;
                away = away < 0 ? away - 1 : -1;
            }
            chosen.push_back(round);
        }
        if (bestCost < 0 || cost < bestCost) best = chosen, bestCost = cost;
    }
    return best;
}

// Days of the season counted from 04/01 (day 0), as "MM/DD/YY".
std::string DateText(int day) {
    constexpr std::array<int, 6> kMonthDays = {30, 31, 30, 31, 31, 30};  // April to September
    int month = 4;
    for (int days : kMonthDays) {
        if (day < days) break;
        day -= days;
        ++month;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%02d/%02d/%02d", month, day + 1, SeasonYear % 100);
    return text;
}

struct Date {
    int day = 0;
    Games games;
};

// The dates of the season: sixteen single rest days between rounds, and the
// three-day break after the round that ends nearest 07/14.
std::vector<Date> Calendar(Random& random, const std::vector<Round>& rounds) {
    constexpr int kBreakNear = 30 + 31 + 30 + 13;  // 07/14
    const size_t gaps = rounds.size() - 1;
    std::vector<int> restAfter(rounds.size(), 0);
    std::vector<size_t> sample = ShuffledIndices(random, gaps);
    for (int i = 0; i < kSingleOffDays; ++i) ++restAfter[sample[static_cast<size_t>(i)]];
    int day = 0, nearest = 0, distance = 1 << 30;
    for (size_t i = 0; i < gaps; ++i) {
        day += rounds[i].length;
        if (std::abs(day - kBreakNear) < distance) distance = std::abs(day - kBreakNear), nearest = static_cast<int>(i);
        day += restAfter[i];
    }
    restAfter[static_cast<size_t>(nearest)] += kBreakDays;

    std::vector<Date> dates;
    day = 0;
    for (size_t i = 0; i < rounds.size(); ++i) {
        Games games = rounds[i].games;
        std::sort(games.begin(), games.end(), [](const Game& x, const Game& y) { return x.home < y.home; });
        for (int k = 0; k < rounds[i].length; ++k) dates.push_back({day++, games});
        day += restAfter[i];
    }
    return dates;
}

void CheckSeason(const std::vector<Date>& dates, int teamCount) {
    std::vector<int> games(static_cast<size_t>(teamCount), 0), home(static_cast<size_t>(teamCount), 0);
    for (const Date& d : dates) {
        std::vector<bool> playing(static_cast<size_t>(teamCount), false);
        for (const Game& g : d.games)
            for (int t : {g.visitor, g.home}) {
                if (playing[static_cast<size_t>(t)]) throw std::logic_error("a team plays twice on " + DateText(d.day));
                playing[static_cast<size_t>(t)] = true;
                ++games[static_cast<size_t>(t)];
            }
        for (const Game& g : d.games) ++home[static_cast<size_t>(g.home)];
    }
    for (int t = 0; t < teamCount; ++t)
        if (games[static_cast<size_t>(t)] != 162 || home[static_cast<size_t>(t)] != 81)
            throw std::logic_error("a team does not play 162 games, 81 at home");
    if (DateText(dates.back().day) != "09/28/" + std::to_string(SeasonYear % 100))
        throw std::logic_error("the season does not end on 09/28");
}

std::string Padded(const std::string& text, size_t width) {
    std::string out = text.substr(0, width);
    out.resize(width, ' ');
    return out;
}

}  // namespace

std::string FullLeagueSchedule(const std::vector<League>& leagues, uint32_t seed) {
    // Teams by number in the order of the leagues; each league's divisions
    // in the order they first appear.
    std::vector<std::string> names;
    std::vector<std::vector<int>> byLeague;
    std::vector<std::vector<std::vector<int>>> byDivision;
    for (const League& l : leagues) {
        std::vector<int> teams;
        std::vector<char> letters;
        std::vector<std::vector<int>> divisions;
        for (const Team& t : l.teams) {
            const int number = static_cast<int>(names.size());
            names.push_back(t.fileBase);
            teams.push_back(number);
            const auto at = std::find(letters.begin(), letters.end(), t.division);
            if (at == letters.end()) {
                letters.push_back(t.division);
                divisions.push_back({number});
            } else {
                divisions[static_cast<size_t>(at - letters.begin())].push_back(number);
            }
        }
        byLeague.push_back(teams);
        byDivision.push_back(divisions);
    }
    const bool shaped = byLeague.size() == 2 && byLeague[0].size() == 15 && byLeague[1].size() == 15 &&
                        byDivision[0].size() == 3 && byDivision[1].size() == 3 &&
                        std::all_of(byDivision.begin(), byDivision.end(), [](const auto& divisions) {
                            return std::all_of(divisions.begin(), divisions.end(),
                                               [](const std::vector<int>& d) { return d.size() == 5; });
                        });
    if (!shaped) throw std::logic_error("the schedule needs two leagues of three divisions of five teams");

    Random random(seed);
    const int teamCount = static_cast<int>(names.size());
    const std::vector<Round> rounds =
        OrderRounds(random, BuildRounds(random, byLeague[0], byLeague[1], byDivision[0], byDivision[1]), teamCount);
    const std::vector<Date> dates = Calendar(random, rounds);
    CheckSeason(dates, teamCount);

    // The header: "D", a blank, eight NUL bytes that sort it first, and an
    // empty list of statistics files; then one line of fifteen slots a date.
    std::string out = "D " + std::string(8, '\0');
    out.resize(kLineLength, ' ');
    for (const Date& d : dates) {
        std::string line = "  " + DateText(d.day);
        for (const Game& g : d.games)
            line += Padded(names[static_cast<size_t>(g.visitor)], 8) + Padded(names[static_cast<size_t>(g.home)], 8) +
                    std::string(12, ' ');
        if (d.games.size() > kSlots) throw std::logic_error("more games on a date than a line holds");
        line.resize(kLineLength, ' ');
        out += line;
    }
    return out;
}

}  // namespace leaguegen
