// The run's standings: finding a team's entry in the won-lost table
// (StandingsTable, shared/standings.h) and the standings screen, grouped by
// league and division, with the run's highlights below it when new ones came.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace bb {

// The winning percentage x 1000 as four digits ("0000" to "1000"), the share
// rounded to three places; "0000" without games.
std::string WonLostPercentage(int32_t won, int32_t lost);

// "A.L.", "N.L." and "Federal" for the league letters "A", "N" and "F"; any
// other letter as it stands.
std::string LeagueLabel(char letter);

// index: the entry of the team (same league letter and team name), appended
// when it is not in the table yet; 0 when the table is full (the user is told).
void SearchSta(std::string_view league, std::string_view division, std::string_view teamName, int32_t& index);

// Draws the standings screen. interactive: the user asked for it, and it
// waits for him; otherwise it is drawn and left (between games).
void Standings(bool interactive);

}  // namespace bb
