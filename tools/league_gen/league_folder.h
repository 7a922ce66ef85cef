// Writing a built league into a folder, and the schedule of the large league.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/league_gen/league_model.h"

namespace leaguegen {

// The large league's schedule in the folder with its team files.
constexpr const char* FullLeagueScheduleFile = "LEAGUE30.SCH";
constexpr int FullLeagueGames = 2430;

// The bytes of the large league's schedule: 162 games a team, 81 at home,
// every team on every date, from 04/01 to 09/28. Throws std::logic_error
// when the leagues are not two of fifteen in three divisions of five.
std::string FullLeagueSchedule(const std::vector<League>& leagues, uint32_t seed);

// The configuration text with the leagues' lines: a line of the same season
// and league is replaced, a missing one is added at the end.
std::string WithLeagueLines(const std::string& config, const std::vector<League>& leagues);

// Writes the team files of the leagues into dir. For the large league also
// its lines into dir's BASEBALL.CFG (made when missing) and its schedule,
// so that the folder plays a season. False with the reason in error when a
// file could not be written.
bool WriteLeagueFiles(const std::vector<League>& leagues, const std::string& dir, uint32_t seed, std::string& error);

}  // namespace leaguegen
