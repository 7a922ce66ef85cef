// Checks the written team files by loading each with the game's own loader,
// the league lines read by the game's own parser.
#pragma once

#include <string>
#include <vector>

#include "tools/league_gen/league_model.h"

namespace leaguegen {

// Loads every team of the leagues from dataDir, prints each league's batting
// and pitching totals as loaded beside its league-average line, and returns
// false when a team did not load cleanly or a pitching total misses its line.
bool CheckLeagues(const std::vector<League>& leagues, const std::string& dataDir);

}  // namespace leaguegen
