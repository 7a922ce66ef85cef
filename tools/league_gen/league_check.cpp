/*
 * Reads the written team files back through the game's loader and compares the sums with the
 * league-average lines. The lines are parsed first, because each team load is expected to leave
 * its league's record in the bb globals. Teams then go one at a time into the same global team 1,
 * where they are added up and joined into league sums. One team's numbers must therefore be taken
 * out before the next load.
 */
#include "tools/league_gen/league_check.h"

#include <cstdio>

#include "engine/league_averages.h"
#include "engine/team_file.h"
#include "main/configuration.h"
#include "main/league_average_lines.h"
#include "platform/files.h"
#include "platform/headless.h"
#include "shared/basic.h"
#include "shared/config_settings.h"
#include "shared/constants.h"
#include "shared/league_averages.h"
#include "shared/roster.h"

namespace leaguegen {

namespace {

struct Loaded {
    Totals pitching, batting;
};

// Adds one roster slot's season line to the sums. The at-bats field goes into both ip and ab
// because a pitcher's slot is read as holding his innings there. The caller uses ip for pitching
// sums and ab for batting sums.
void AddSlot(Totals& t, int32_t slot) {
    const bb::RosterRecord& r = bb::Roster;
    t.ip += r.SeasonAtBats(slot, 1);
    t.ab += r.SeasonAtBats(slot, 1);
    t.h += r.SeasonHits(slot, 1);
    t.doubles += r.SeasonDoubles(slot, 1);
    t.triples += r.SeasonTriples(slot, 1);
    t.hr += r.SeasonHomeRuns(slot, 1);
    t.bb += r.SeasonWalks(slot, 1);
    t.so += r.SeasonStrikeouts(slot, 1);
}

// The totals of team 1 as the loader holds them.
Loaded LoadedTotals() {
    Loaded out;
    const int32_t last = bb::TeamInfo.LastPitcherSlot[1];
    const int32_t count = bb::TeamInfo.TeamPlayerCount[1];
    // Slots count from 1, and the pitchers form one unbroken block. If it ran from 10 to 22, slots
    // 1 to 9 and 23 upward would count as batting.
    for (int32_t s = 1; s <= count; ++s)
        AddSlot(s >= bb::FirstPitcherSlot && s <= last ? out.pitching : out.batting, s);
    return out;
}

// The first column is passed separately because it is innings for pitchers but at-bats for
// batters. The casts make the 64-bit sums match %lld on platforms where int64_t is not long long.
void PrintRow(const char* label, int64_t first, const Totals& t) {
    std::printf("  %-22s %7lld %7lld %6lld %5lld %5lld %6lld %6lld\n", label, static_cast<long long>(first),
                static_cast<long long>(t.h), static_cast<long long>(t.doubles), static_cast<long long>(t.triples),
                static_cast<long long>(t.hr), static_cast<long long>(t.bb), static_cast<long long>(t.so));
}

}  // namespace

bool CheckLeagues(const std::vector<League>& leagues, const std::string& dataDir) {
    plat::HeadlessBackend& console = plat::UseHeadless(true);  // a wait is answered, a box goes to stderr
    bb::FillBuiltInTables();
    // The lines of the folder's configuration file when it carries them all,
    // else the lines just made.
    const std::string config = dataDir + "/BASEBALL.CFG";
    bool fromConfig = false;
    if (plat::FileExists(config)) {
        bb::ReadConfigurationFile(config);
        fromConfig = true;
        // The first five characters of a made line are its lookup key. One league missing from the
        // file is enough to drop to the lines just made, and then every league's line is parsed
        // again, not only the missing one.
        for (const League& l : leagues) {
            const std::string key = LeagueAverageLine(l).substr(0, 5);
            if (!bb::FindLeagueAverages(key).LeagueFound) fromConfig = false;
        }
    }
    if (!fromConfig) {
        bb::BeginLeagueAverageLines();
        for (const League& l : leagues) bb::ParseLeagueAverageLine(bb::UCase(LeagueAverageLine(l)));
    }
    std::printf("\nChecked against the league-average lines %s\n",
                fromConfig ? ("of " + config).c_str() : "just made (BASEBALL.CFG does not carry them yet)");
    bb::ConfigSettings.DataPath = dataDir + "\\";
    // Any beep up to here came from reading the configuration or its lines. It fails the whole
    // check, yet the teams are still loaded so that their results are printed.
    bool ok = console.beeps() == 0;
    if (!ok) std::printf("the configuration or its league-average lines gave a warning\n");

    size_t teams = 0;
    for (const League& l : leagues) teams += l.teams.size();
    // The allowed roster size depends on the teams of all leagues together, so two leagues of 15
    // ask for the range of 30.
    const RosterRange range = PlayersPerTeam(static_cast<int>(teams));
    for (const League& l : leagues) {
        Totals pitching, batting;
        bb::LeagueAveragesRecord line{};
        std::printf("\nLeague %c:\n", l.letter);
        for (const Team& t : l.teams) {
            // Every team reuses index 1, so the arrays are emptied before the next file is read
            // into them.
            bb::ClearRosterArrays();
            bb::TeamInfo.TeamFile[1] = t.fileBase;
            // The count from before the load is kept, so only a beep during this load marks this
            // team as failed, not one left by an earlier team.
            const int beeps = console.beeps();
            const bb::TeamLoadResult r = bb::LoadTeam(1);
            const Loaded got = LoadedTotals();
            // A team without the DH has a batting row for its pitchers, which is no real player:
            // 27 loaded rows count as 26.
            const int players = bb::TeamInfo.TeamPlayerCount[1] - (t.usesDH ? 0 : 1);
            const bool clean = r.Loaded && r.Message.empty() && console.beeps() == beeps;
            const bool league = bb::LeagueAverages.LeagueTeamCount[1] == static_cast<int32_t>(l.teams.size());
            std::printf("  %-12s %-12s %c %2d players  %3d-%-3d R %3d RA %3d  %s%s\n", bb::TeamInfo.TeamFile[1].c_str(),
                        bb::TeamInfo.TeamName[1].c_str(), t.division, players, t.wins, t.losses, t.runsScored,
                        t.runsAllowed, clean ? "loads cleanly" : "FAILED", league ? "" : ", league line NOT FOUND");
            if (!r.Message.empty()) std::printf("    message: %s\n", r.Message.c_str());
            // Both ends of the range are allowed. A failure stays in ok while the loop goes on to
            // the remaining teams.
            ok = ok && clean && league && players >= range.least && players <= range.most;
            // Copies the global record before the next load can change it. After the loop, the
            // copy from the league's last team stands for the whole league.
            line = bb::LeagueAverages;
            pitching.ip += got.pitching.ip, pitching.h += got.pitching.h, pitching.doubles += got.pitching.doubles;
            pitching.triples += got.pitching.triples, pitching.hr += got.pitching.hr, pitching.bb += got.pitching.bb;
            pitching.so += got.pitching.so;
            batting.ab += got.batting.ab, batting.h += got.batting.h, batting.doubles += got.batting.doubles;
            batting.triples += got.batting.triples, batting.hr += got.batting.hr, batting.bb += got.batting.bb;
            batting.so += got.batting.so;
        }
        Totals lt;
        lt.ip = line.LeagueInnings[1], lt.h = line.LeagueHits[1], lt.doubles = line.LeagueDoubles[1];
        lt.triples = line.LeagueTriples[1], lt.hr = line.LeagueHomeRuns[1], lt.bb = line.LeagueWalks[1];
        // The record keeps strikeouts only as a rate per estimated plate appearance.
        const double linePA = 3.0 * lt.ip + lt.h + lt.bb - 0.084 * lt.ip;
        // Turns the rate back into a count. With 1000 innings, 900 hits and 300 walks, linePA is
        // 3000 + 900 + 300 - 84 = 4116, and a rate of 0.2 gives 823.2, rounded to 823.
        lt.so = bb::Round(line.LeagueStrikeoutRate[1] * linePA);
        std::printf("  %-22s %7s %7s %6s %5s %5s %6s %6s\n", "", "IP/AB", "H", "2B", "3B", "HR", "BB", "SO");
        PrintRow("league-average line", lt.ip, lt);
        PrintRow("pitchers as loaded", pitching.ip, pitching);
        PrintRow("batters as loaded", batting.ab, batting);
        // Whole counts must match exactly, without tolerance. Only pitching is compared; the
        // batting sums are printed for the reader and do not affect the result.
        const bool equal = pitching.ip == lt.ip && pitching.h == lt.h && pitching.doubles == lt.doubles &&
                           pitching.triples == lt.triples && pitching.hr == lt.hr && pitching.bb == lt.bb &&
                           pitching.so == lt.so;
        std::printf("  pitching totals %s the league-average line\n", equal ? "equal" : "DO NOT EQUAL");
        std::printf("  per plate appearance: H %.4f  HR %.4f  BB %.4f  SO %.4f;  batting average %.3f\n", lt.h / linePA,
                    lt.hr / linePA, lt.bb / linePA, lt.so / linePA,
                    static_cast<double>(batting.h) / static_cast<double>(batting.ab));
        ok = ok && equal;
    }
    return ok;
}

}  // namespace leaguegen
