/*
 * Puts a built league on disk: the team files first, then, for the large league alone, the
 * configuration lines and the schedule. Each step returns at its first failure with the reason in
 * error, and files written before that stay in place.
 */
#include "tools/league_gen/league_folder.h"

#include <stdexcept>

#include "platform/files.h"
#include "shared/basic.h"

namespace leaguegen {

std::string WithLeagueLines(const std::string& config, const std::vector<League>& leagues) {
    std::vector<std::string> lines = plat::SplitLines(config);
    for (const League& l : leagues) {
        const std::string line = LeagueAverageLine(l);
        const std::string key = line.substr(0, 5);
        bool placed = false;
        for (auto it = lines.begin(); it != lines.end();) {
            if (bb::UCase(bb::Left(*it, 5)) != key) {
                ++it;
            } else if (!placed) {
                *it++ = line;
                placed = true;
            } else {
                it = lines.erase(it);  // the configuration reads the last of them
            }
        }
        if (!placed) lines.push_back(line);
    }
    std::string out;
    for (const std::string& line : lines) out += line + "\r\n";
    return out;
}

bool WriteLeagueFiles(const std::vector<League>& leagues, const std::string& dir, uint32_t seed, std::string& error) {
    size_t teams = 0;
    for (const League& l : leagues)
        for (const Team& t : l.teams) {
            const std::string path = dir + "/" + t.fileBase + ".DAT";
            if (!plat::ReplaceFile(path, TeamFileText(t))) {
                error = "cannot write " + path;
                return false;
            }
            ++teams;
        }
    // Any other team count ends here as a success, leaving the folder's configuration untouched.
    if (teams != FullLeagueTeamCount) return true;

    const std::string config = dir + "/BASEBALL.CFG";
    std::string text;
    // A file that exists but cannot be read stops the work, since going on with empty text would
    // replace the user's settings.
    if (plat::FileExists(config) && !plat::ReadFileText(config, text)) {
        error = "cannot read " + config;
        return false;
    }
    // Covers both a missing file and an empty one.
    if (text.empty()) text = "; BASEBALL.CFG of a league made by tools/league_gen: its league-average lines.\r\n";
    if (!plat::ReplaceFile(config, WithLeagueLines(text, leagues))) {
        error = "cannot write " + config;
        return false;
    }
    std::string schedule;
    try {
        schedule = FullLeagueSchedule(leagues, seed);
    } catch (const std::logic_error& e) {
        error = e.what();
        return false;
    }
    const std::string path = dir + "/" + FullLeagueScheduleFile;
    if (!plat::ReplaceFile(path, schedule)) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace leaguegen
