// league_gen: writes a league's team files from a fixed seed, then loads
// every one of them with the game's loader and prints the totals.
//
//   league_gen [--seed N] [--teams 16|30] [--check-only] DATA_DIR
//
// 16 teams (the default) is the shipped league; the league-average lines it
// prints belong in DATA_DIR/BASEBALL.CFG. 30 teams is two leagues of fifteen
// with full-season rosters: it also sets its lines in DATA_DIR/BASEBALL.CFG
// (made when missing) and writes its schedule, LEAGUE30.SCH, so that the
// folder plays a season; the program wants data/'s BASEBALL.MSG and
// STADIUM.TXT beside them, so a copy of data/ without its team files serves:
//   mkdir L30 && cp data/*.CFG data/*.MSG data/*.TXT L30 && league_gen --teams 30 L30
//   cd L30 && baseball /SCH:LEAGUE30.SCH /ST:S1 /X
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/files.h"
#include "tools/league_gen/league_check.h"
#include "tools/league_gen/league_folder.h"
#include "tools/league_gen/league_model.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: league_gen [--seed N] [--teams 16|30] [--check-only] DATA_DIR\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    uint32_t seed = leaguegen::DefaultSeed;
    int teams = leaguegen::ShippedTeamCount;
    bool write = true;
    std::string dir;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--seed" && i + 1 < argc) {
            seed = static_cast<uint32_t>(std::strtoul(argv[++i], nullptr, 10));
        } else if (a == "--teams" && i + 1 < argc) {
            teams = std::atoi(argv[++i]);
            if (teams != leaguegen::ShippedTeamCount && teams != leaguegen::FullLeagueTeamCount) return Usage();
        } else if (a == "--check-only") {
            write = false;
        } else if (!a.empty() && a[0] != '-' && dir.empty()) {
            dir = a;
        } else {
            return Usage();
        }
    }
    if (dir.empty()) return Usage();
    while (dir.size() > 1 && dir.back() == '/') dir.pop_back();
    if (!plat::DirectoryExists(dir)) {
        std::fprintf(stderr, "league_gen: %s is not a folder\n", dir.c_str());
        return 1;
    }

    const std::vector<leaguegen::League> leagues = leaguegen::BuildLeagues(seed, teams);
    if (write) {
        std::string error;
        if (!leaguegen::WriteLeagueFiles(leagues, dir, seed, error)) {
            std::fprintf(stderr, "league_gen: %s\n", error.c_str());
            return 1;
        }
        std::printf("wrote %zu team files to %s\n", 2 * leagues.front().teams.size(), dir.c_str());
        if (teams == leaguegen::FullLeagueTeamCount)
            std::printf("set the league-average lines of %s/BASEBALL.CFG, wrote %s/%s (%d games)\n", dir.c_str(),
                        dir.c_str(), leaguegen::FullLeagueScheduleFile, leaguegen::FullLeagueGames);
    }
    std::printf("League-average lines (for BASEBALL.CFG):\n");
    for (const auto& l : leagues) std::printf("%s\n", leaguegen::LeagueAverageLine(l).c_str());

    const bool ok = leaguegen::CheckLeagues(leagues, dir);
    std::printf("\n%s\n", ok ? "every team loads cleanly and every league's pitching equals its line" : "CHECK FAILED");
    return ok ? 0 : 1;
}
