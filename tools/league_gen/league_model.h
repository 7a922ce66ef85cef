// A league as the generator builds it: the shipped one of two leagues of
// eight teams with their active rosters, or two leagues of fifteen with
// full-season rosters; each team with its batting order, pitching staff and
// bench, and the league-average line that the pitching staffs add up to.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace leaguegen {

constexpr int SeasonYear = 2025;
constexpr uint32_t DefaultSeed = 20250330;

// One listed position of a hitter: games played there and the position code
// (2 C .. 9 RF, 10 DH).
struct PositionGames {
    int games = 0;
    int code = 0;
};

struct Batter {
    std::string name;  // "Last, First"
    char platoonTag = ' ';
    int cardPosition = 0;  // 1 for the pitchers' batting row, 2..9 fielders, 10 DH
    char hand = 'R';       // 'L', 'R' or 'S'
    char hbpCode = ' ';    // hit-by-pitch propensity letter, blank for none
    int ab = 0, h = 0, doubles = 0, triples = 0, hr = 0, bb = 0, so = 0, rbi = 0;
    int errors = 0, sb = 0, cs = 0, games = 0;
    std::array<PositionGames, 4> positions{};
    bool regular = false;     // plays every day (450..650 at-bats)
    bool pitcherRow = false;  // the batting order's pitcher row (no-DH league)
};

// Depth: a full-season roster's arms beyond the active staff, a few starts
// and a few innings each.
enum class PitcherRole { Starter, Closer, Setup, Middle, Long, Depth };

struct Pitcher {
    std::string name;
    char hand = 'R';  // 'L' or 'R'; lower case when he bats with the other hand
    PitcherRole role = PitcherRole::Middle;
    int ip = 0, h = 0, doubles = 0, triples = 0, hr = 0, bb = 0, so = 0;
    int eraX100 = 0, wins = 0, losses = 0, saves = 0, games = 0, starts = 0;
    char battingGrade = 'D';  // 'A' (best) .. 'E'
    // His own batting line; only pitchers of the no-DH league carry one.
    int batAB = 0, batH = 0, batHR = 0, batBB = 0, batSO = 0;
};

struct Team {
    char league = 'A';
    char division = 'E';
    std::string nickname;  // up to 9 characters
    std::string fileBase;  // up to 8 characters; the third is the league letter
    bool usesDH = true;
    std::vector<Batter> lineup;  // rows 1-9
    std::vector<Pitcher> staff;  // rows 10 up to the separator
    std::vector<Batter> bench;   // rows after the separator
    int wins = 0, losses = 0;
    int parkBat = 100, parkPitch = 100;  // per cent
    std::string color;
    int runsScored = 0, runsAllowed = 0;
};

// Totals of one side of a league (its batters or its pitchers).
struct Totals {
    int64_t ip = 0, ab = 0, h = 0, doubles = 0, triples = 0, hr = 0, bb = 0, so = 0;
};

struct League {
    char letter = 'A';
    std::vector<Team> teams;
    Totals pitching;  // equal to the league-average line
    Totals batting;
    double era = 0;
};

// The teams of the shipped league, and of the large one: two leagues of
// fifteen whose rosters hold every man who played in the season.
constexpr int ShippedTeamCount = 16;
constexpr int FullLeagueTeamCount = 30;

// Real players a team carries (the pitchers' batting row not counted).
struct RosterRange {
    int least = 0, most = 0;
};
RosterRange PlayersPerTeam(int teamCount);

// Builds both leagues of ShippedTeamCount or FullLeagueTeamCount teams from
// the seed; the same seed gives the same files.
std::vector<League> BuildLeagues(uint32_t seed, int teamCount = ShippedTeamCount);

// The text of a team file, lines ending in CR LF.
std::string TeamFileText(const Team& team);
// The league-average line of the configuration file (no line ending).
std::string LeagueAverageLine(const League& league);

Totals PitchingTotals(const Team& team);
Totals BattingTotals(const Team& team);
int PlayerCount(const Team& team);  // real players, the pitchers' batting row not counted

}  // namespace leaguegen
